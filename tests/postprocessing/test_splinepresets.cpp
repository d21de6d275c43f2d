// Curve presets, their recognition, the curve clipboard spline.ini and curve files.
#include "pp_testsupport.h"

#include "postprocessing/hdrpositionpicker.h"
#include "widgets/GUI_Controls.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
using P = HDRPositionPicker;

// The array reference fixes the size at compile time: a table with another number of points
// doesn't compile. Each row is x, then y.
void SetCurve(P& p, const float (&points)[6][2])
{
    for (unsigned k = 0; k < 6; ++k)
        p.SetPos(points[k][0], points[k][1], k);
}

// The straight line y = x. The gradation box recognises it as item 1, which the recognition cases
// below start from.
const float kLinear[6][2] = {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}, {0.6f, 0.6f}, {0.8f, 0.8f}, {1, 1}};
} // namespace

TEST(SplinePresets, TablesHoldSixPointsFromZeroToOne)
{
    // Kind 0 holds the gradation curves and kind 1 the effect curves, as the preset tests below
    // index them.
    for (int kind = 0; kind < 2; ++kind) {
        for (int p = 0; p < P::PRESETS; ++p) {
            EXPECT_EQ(P::s_ppppfSplineDefaults[kind][p][0][0], 0.f);
            EXPECT_EQ(P::s_ppppfSplineDefaults[kind][p][5][0], 1.f);
            // The x values must rise strictly: two equal ones would leave no width between
            // neighbouring points.
            for (int k = 1; k < 6; ++k)
                EXPECT_GT(P::s_ppppfSplineDefaults[kind][p][k][0], P::s_ppppfSplineDefaults[kind][p][k - 1][0]);
            // Each curve has room for 128 points, of which the first six are used. The assertion
            // stops at the first bad entry instead of reporting up to 122 of them.
            for (int k = 6; k < 128; ++k)
                ASSERT_EQ(P::s_ppppfSplineDefaults[kind][p][k][0] + P::s_ppppfSplineDefaults[kind][p][k][1], 0.f);
        }
    }
    EXPECT_EQ(P::s_ppppfSplineDefaults[0][6][0][1], 0.2f);  // "overexpand" starts at 0.2
    EXPECT_EQ(P::s_ppppfSplineDefaults[1][10][0][1], 0.5f); // "centered"
}

TEST(SplinePresets, ChoosingAPresetAppliesIt)
{
    // A picker builds only the combo box of its own kind, so the other accessor returns null and
    // callers must check it.
    P p(P::eModeSpline, "", nullptr, P::eSplEffect);
    ASSERT_NE(p.EffectComboBox(), nullptr);
    EXPECT_EQ(p.GradationComboBox(), nullptr);
    EXPECT_EQ(p.EffectComboBox()->count(), 12);
    QSignalSpy spy(&p, &P::valueUpdated);
    // Item 0 stands for no preset, so item n applies table row n - 1: item 4 is row 3.
    p.EffectComboBox()->setCurrentIndex(4);
    EXPECT_EQ(spy.count(), 1);
    // Values() interleaves the coordinates: point k has x at 2k and y at 2k + 1.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(p.Values()[2 * k], P::s_ppppfSplineDefaults[1][3][k][0]);
        EXPECT_EQ(p.Values()[2 * k + 1], P::s_ppppfSplineDefaults[1][3][k][1]);
    }
    // Item 0 changes nothing and says nothing.
    p.EffectComboBox()->setCurrentIndex(0);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(p.Values()[3], P::s_ppppfSplineDefaults[1][3][1][1]);
}

TEST(SplinePresets, SetSplineModeMakesTheValuesTheDefaults)
{
    P p(P::eModeSpline, "", nullptr, P::eSplGradation);
    QSignalSpy spy(&p, &P::valueUpdated);
    // The second argument is a box item, not a table row: 3 selects row 2. The change is reported
    // once, although it sets the box as well as the values.
    p.SetSplineMode(P::eSplGradation, 3);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(p.GradationComboBox()->currentIndex(), 3);
    // Room for all 128 points with two floats each, not just the six in use.
    float defaults[256];
    p.GetDefaultValues(defaults);
    EXPECT_EQ(defaults[3], P::s_ppppfSplineDefaults[0][2][1][1]);
    // Preset 0 keeps the values and makes them the defaults.
    SetCurve(p, kLinear);
    // Point 2 has its y at index 2 * 2 + 1 = 5, which is where the 0.9 is looked for in the
    // defaults.
    p.SetPos(0.5f, 0.9f, 2);
    p.SetSplineMode(P::eSplGradation, 0);
    p.GetDefaultValues(defaults);
    EXPECT_EQ(defaults[5], 0.9f);
    // Reset in curve mode re-applies the default preset only when the box moved away from it.
    P q(P::eModeSpline, "", nullptr, P::eSplGradation);
    // Item 2 is table row 1. The box stays on it when the point is moved by hand, so the first
    // reset leaves 0.99 alone. Only after the box goes to item 0 does the reset bring back the y
    // from row 1.
    q.SetSplineMode(P::eSplGradation, 2);
    q.SetPos(0.4f, 0.99f, 2);
    q.ResetToDefaultValues(false);
    EXPECT_EQ(q.Values()[5], 0.99f);
    q.GradationComboBox()->setCurrentIndex(0);
    q.ResetToDefaultValues(false);
    EXPECT_EQ(q.Values()[5], P::s_ppppfSplineDefaults[0][1][2][1]);
}

TEST(SplinePresets, RecognitionWithinTolerance)
{
    // The cases enclose the tolerance: 0.24 is 0.04 away from the straight line's 0.2 and still
    // counts, 0.26 is 0.06 away and gives item 0. Moving point 4 to 0.86 leaves the straight line
    // but comes close enough to item 8.
    struct Case {
        int point;
        float y;
        int item;
    } cases[] = {{1, 0.24f, 1}, {1, 0.26f, 0}, {4, 0.86f, 8}, {1, 0.2f, 1}};
    for (const Case& c : cases) {
        P p(P::eModeSpline, "", nullptr, P::eSplGradation);
        SetCurve(p, kLinear);
        p.SetPos(kLinear[c.point][0], c.y, c.point);
        // The spy starts after the points are set, so it sees only what the refresh does.
        // Recognition must stay silent and must not apply the preset, or a curve at 0.24 would
        // snap to 0.2.
        QSignalSpy spy(&p, &P::valueUpdated);
        p.RefreshComboBox();
        EXPECT_EQ(p.GradationComboBox()->currentIndex(), c.item) << c.point << " " << c.y;
        EXPECT_EQ(spy.count(), 0);
    }
    // Out-of-range kinds and presets never index past the tables.
    P odd(P::eModeSpline, "", nullptr, static_cast<P::ESplineMode>(7));
    EXPECT_EQ(odd.GradationComboBox(), nullptr);
    EXPECT_EQ(odd.EffectComboBox(), nullptr);
    odd.RefreshComboBox();
    odd.SetSplineMode(static_cast<P::ESplineMode>(7), 99);
    odd.ResetToDefaultValues(true);
    // An item beyond the list falls back to item 0 instead of selecting nothing.
    P big(P::eModeSpline, "", nullptr, P::eSplEffect);
    big.SetSplineMode(P::eSplEffect, 99);
    EXPECT_EQ(big.EffectComboBox()->currentIndex(), 0);
}

TEST(SplineFiles, ClipboardCarriesACurveToAnotherKind)
{
    // The scoped host supplies the per-user folder. Both pickers go through its spline.ini, the
    // only link between them.
    pptest::ScopedHost scoped;
    P from(P::eModeSpline, "", nullptr, P::eSplGradation);
    from.SetSplineMode(P::eSplGradation, 10);
    testing::internal::CaptureStdout();
    from.ToClipboardButton()->click();
    const std::string printed = testing::internal::GetCapturedStdout();
    // The printed numbers count from 1, so x3 and y3 belong to point 2 of the curve.
    EXPECT_NE(printed.find("x3: 0.27 - y3: 0.33"), std::string::npos) << printed;
    EXPECT_TRUE(QFileInfo::exists(scoped.host.PerUserFolder() + "spline.ini"));

    P to(P::eModeSpline, "", nullptr, P::eSplEffect);
    to.SetSplineMode(P::eSplEffect, 3);
    // Started after the preset is set, so the one signal counted below is for the whole pasted
    // curve, not one for each value. The box falls to item 0 because the pasted gradation curve
    // matches no effect preset.
    QSignalSpy spy(&to, &P::valueUpdated);
    to.FromClipboardButton()->click();
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(to.Values()[i], from.Values()[i]) << i;
    EXPECT_EQ(to.EffectComboBox()->currentIndex(), 0);
    EXPECT_EQ(spy.count(), 1);
}

TEST(SplineFiles, PartialAndDamagedFiles)
{
    pptest::ScopedHost scoped;
    const QString path = scoped.host.PerUserFolder() + "curve.ini";
    {
        // The inner scope closes the file, so its text is written out before the picker reads it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x1=0\ny1=0.5\nx2=0.3\ny2=nan\nx3=0.45\ny3=abc\nx4=inf\ny4=0.1\nx6=1\n");
    }
    P p(P::eModeSpline, "", nullptr, P::eSplGradation);
    // The straight line gives every point a known value beforehand, so a kept point (x 0.2) can be
    // told from a read one (x 0.3). A point is taken over only when both of its numbers are
    // finite.
    SetCurve(p, kLinear);
    p.SplineFromSettings(path);
    const float* v = p.Values();
    EXPECT_EQ(v[1], 0.5f);              // point 0 read
    EXPECT_EQ(v[2], 0.2f);              // point 1: y is not a number, kept
    EXPECT_EQ(v[4], 0.45f);             // point 2: y "abc" reads as 0
    EXPECT_EQ(v[5], 0.f);
    EXPECT_EQ(v[6], 0.6f);              // point 3: x infinite, kept
    EXPECT_EQ(v[10], 1.f);              // point 5: y6 missing, kept
    EXPECT_EQ(v[11], 1.f);

    // Loading through the dialog redraws and reports even for a file without keys.
    QSignalSpy spy(&p, &P::valueUpdated);
    // The host answers the file dialog with this path. Clearing it further down plays a cancelled
    // dialog, after which the signal count must not grow.
    scoped.host.loadPath = scoped.host.PerUserFolder() + "nothing.ini";
    p.LoadButton()->click();
    EXPECT_EQ(spy.count(), 1);
    scoped.host.loadPath.clear();
    p.LoadButton()->click();
    EXPECT_EQ(spy.count(), 1);
}

TEST(SplineFiles, SaveRoundTripAndFailedSaveIsReported)
{
    pptest::ScopedHost scoped;
    pptest::MessageCollector messages;
    P p(P::eModeSpline, "", nullptr, P::eSplEffect);
    p.SetSplineMode(P::eSplEffect, 5);
    scoped.host.savePath = scoped.host.PerUserFolder() + "saved.ini";
    testing::internal::CaptureStdout();
    p.SaveButton()->click();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(messages.messages.isEmpty());
    {
        // The file is read with plain QSettings, independent of the picker's own loader, so an
        // error made alike in saving and loading would still show. Its keys count from 1: x2 is
        // point 1 and y5 is point 4.
        QSettings s(scoped.host.savePath, QSettings::IniFormat);
        EXPECT_FLOAT_EQ(s.value("x2").toFloat(), 0.15f);
        EXPECT_FLOAT_EQ(s.value("y5").toFloat(), 0.8f);
    }
    P q(P::eModeSpline, "", nullptr, P::eSplGradation);
    q.SplineFromSettings(scoped.host.savePath);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(q.Values()[i], p.Values()[i]) << i;

    // No file can be created under /proc, whatever rights the test runs with, so the save is sure
    // to fail and must give exactly one message.
    scoped.host.savePath = "/proc/noctaro-cannot-write/saved.ini";
    testing::internal::CaptureStdout();
    p.SaveButton()->click();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(messages.messages.size(), 1);
    // A cancelled dialog does nothing.
    scoped.host.savePath.clear();
    p.SaveButton()->click();
    EXPECT_EQ(messages.messages.size(), 1);
}
