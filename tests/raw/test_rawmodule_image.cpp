// The RAW adjust image view inside the real dialog, driven by QTest mouse,
// wheel and shortcut events over pictures set directly: zoom limits, the
// clamped centre while panning, the double click, the source on the right
// button, the pipette through the controls panel, the grid step and the zoom
// keys of the shipped shortcuts file.
#include <gtest/gtest.h>

#include "app/ShortcutHelper.h"
#include "engine/MP_calc.h"
#include "raw/rawmodulehistogramm.h"
#include "raw/rawmoduleimage.h"
#include "rawmodule_fixture.h"

#include <QApplication>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace rawmoduletest;

namespace {

// Each test gets the opened dialog with its image view detached into a window of its own, so view
// coordinates are fixed and event positions can be written as plain numbers.
class RawModuleImage : public RawModuleTest {
protected:
    void SetUp() override
    {
        RawModuleTest::SetUp();
        Open();
        View().Init();
        // Safe area 400 x 300 inside the 3-pixel border.
        View().setParent(nullptr);
        // With 400 x 300 usable pixels a 200 x 150 picture at zoom 1 fills the rectangle (3, 3,
        // 400, 300) exactly. The coordinates and limits in the tests are worked out from this
        // size.
        View().setFixedSize(406, 306);
    }
    void TearDown() override
    {
        // The view goes back under the dialog before the base class tears down, so that the parent
        // owns it again. Init and EnableControls clear a mode or lock that a test left behind, for
        // example after a failed ASSERT.
        View().Init();
        View().hide();
        View().setParent(&Module());
        Module().EnableControls();
        // Override cursors form an application-wide stack. Popping a single one could leave others
        // in force for later tests, so the loop runs until the stack is empty.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        RawModuleTest::TearDown();
    }
    CRawModuleImage& View() { return *Module().m_pImage; }
    // CalcParam has to follow setPixmap here because At() reads m_rectTarget, which must belong to
    // the new picture before a test aims at it.
    void Picture(QSize size, QColor colour = QColor(40, 90, 160))
    {
        QPixmap pm(size);
        pm.fill(colour);
        View().setPixmap(pm);
        View().CalcParam();
    }
    // Maps a relative picture position to a view pixel, truncating to whole pixels. With the
    // target (3, 3, 400, 300), {0.25, 0.75} becomes (103, 228). The result is tied to the current
    // target, so it is stale after a zoom or pan.
    QPoint At(QPointF rel) const
    {
        const QRectF& T = const_cast<RawModuleImage*>(this)->View().m_rectTarget;
        return QPoint(int(T.x() + rel.x() * T.width()), int(T.y() + rel.y() * T.height()));
    }
    // Sends the event straight to the view at its centre, with the delta as vertical angle.
    // sendEvent returns after the handler has run, so the zoom factor can be checked at once.
    void Wheel(int delta)
    {
        QWheelEvent e(QPointF(200, 150), View().mapToGlobal(QPointF(200, 150)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&View(), &e);
    }
};

TEST_F(RawModuleImage, ZoomStopsAtTenScreenPixelsPerPixelAndNeverBelowTheWholePicture)
{
    struct Case {
        QSize picture;
        float maximum;
    };
    // 10 x 200 / 400 = 5; a picture under a tenth of the view never zooms.
    for (const Case& c : {Case{QSize(200, 150), 5.0f}, Case{QSize(30, 20), 1.0f}}) {
        // For 30 x 20 the same formula gives 10 x 30 / 400 = 0.75, which is raised to 1. Minimum
        // and maximum then coincide and zooming counts as disabled.
        Picture(c.picture);
        View().SetZoomFactor(1.0f);
        EXPECT_FLOAT_EQ(View().GetZoomFactorMax(), c.maximum);
        EXPECT_EQ(View().IsZoomEnabled(), c.maximum > 1.0f);
        // The steps go on after the limit is reached, so the check sees the clamped factor and not
        // one that happened to stop near it.
        for (int i = 0; i < 40; ++i)
            View().OnZoomIn();
        EXPECT_FLOAT_EQ(View().m_fZoomFactor, c.maximum);
        // Relative strength is the position between zoom 1 and the maximum. When both are 1 the
        // range is empty and the expected strength is 0, not the result of a division by zero.
        EXPECT_FLOAT_EQ(View().GetZoomStrengthRel(), c.maximum > 1.0f ? 1.0f : 0.0f);
        for (int i = 0; i < 40; ++i)
            View().OnZoomOut();
        EXPECT_FLOAT_EQ(View().m_fZoomFactor, 1.0f);
    }
    // Zoom 1 shows the whole picture centred.
    Picture(QSize(200, 150));
    EXPECT_EQ(View().m_rectTarget, QRectF(3, 3, 400, 300));
    // Setting a strength and reading it back passes through the zoom factor, so the comparison
    // allows for float rounding.
    View().SetZoomStrengthRel(0.5f);
    EXPECT_NEAR(View().GetZoomStrengthRel(), 0.5f, 1e-4);
}

TEST_F(RawModuleImage, TheWheelZoomsInAtDeltaZeroAndOnlyWhileIdle)
{
    Picture(QSize(200, 150));
    QSignalSpy updates(&View(), &CRawModuleLabel::SigUpdate);
    // A delta of 0 takes the zoom-in branch, so the factor goes 1.0, 1.1, 1.0, 1.1 over the three
    // events and each of them sends one update.
    Wheel(0);
    EXPECT_FLOAT_EQ(View().m_fZoomFactor, 1.1f);
    Wheel(-120);
    EXPECT_FLOAT_EQ(View().m_fZoomFactor, 1.0f);
    Wheel(120);
    EXPECT_FLOAT_EQ(View().m_fZoomFactor, 1.1f);
    EXPECT_EQ(updates.count(), 3);
    // Mode 1 is the one a left press enters for panning. It is set directly here, so the wheel
    // event meets a busy view without any mouse event before it.
    View().m_iMode = 1;
    Wheel(120);
    EXPECT_FLOAT_EQ(View().m_fZoomFactor, 1.1f);
}

TEST_F(RawModuleImage, PanningAtTheEdgeShowsNoBackground)
{
    Picture(QSize(200, 150));
    // At zoom 2 the target is 800 x 600 and half the picture is visible in each direction. The
    // relative centre can therefore run from 0.25 to 0.75 before background would show.
    View().SetZoomFactor(2.0f);
    View().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&View()));
    View().CalcParam();
    QTest::mousePress(&View(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_EQ(View().m_iMode, 1);
    // Drag far right and down: the picture follows until its top-left corner reaches the view's.
    QTest::mouseMove(&View(), QPoint(400, 300));
    // From the press at (200, 150) this is 205 x 155 pixels, or 0.256 and 0.258 of the target.
    // Unclamped, the centre would go from 0.5 to 0.244 and 0.242, so the limit of 0.25 has to take
    // effect.
    QTest::mouseMove(&View(), QPoint(405, 305));
    QTest::mouseRelease(&View(), Qt::LeftButton, Qt::NoModifier, QPoint(405, 305));
    EXPECT_EQ(View().m_iMode, 0);
    // The target rectangle is derived from centre and zoom, so it is recomputed before the edges
    // are compared.
    View().CalcParam();
    const QRectF T = View().m_rectTarget;
    EXPECT_DOUBLE_EQ(T.left(), 3.0);
    EXPECT_DOUBLE_EQ(T.top(), 3.0);
    EXPECT_FLOAT_EQ(float(View().m_ptCenterRel.x()), 0.25f);
    EXPECT_FLOAT_EQ(float(View().m_ptCenterRel.y()), 0.25f);
    const QImage shown = View().grab().toImage();
    // These are the four corner pixels inside the 3-pixel border: 3 + 400 - 1 = 402 and 3 + 300 -
    // 1 = 302. Picture colour in each of them means that no strip of background is left at an
    // edge.
    for (QPoint p : {QPoint(3, 3), QPoint(402, 3), QPoint(3, 302), QPoint(402, 302)})
        EXPECT_EQ(shown.pixelColor(p), QColor(40, 90, 160)) << p.x() << "," << p.y();
}

TEST_F(RawModuleImage, DoubleClickZoomsToActualSizeAndBackToTheWholePicture)
{
    Picture(QSize(800, 600));
    QSignalSpy updates(&View(), &CRawModuleLabel::SigUpdate);
    // Off the picture at zoom 1: nothing but the update.
    Picture(QSize(800, 200));
    // The 800 x 200 picture is shown as 400 x 100, centred from y = 103 to 203, so y = 20 lies
    // above it.
    QTest::mouseDClick(&View(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 20));
    EXPECT_FLOAT_EQ(View().m_fZoomFactor, 1.0f);
    // QTest surrounds a double click with further presses and releases, so the test asks for at
    // least one update and not for an exact count.
    EXPECT_GE(updates.count(), 1);

    Picture(QSize(800, 600));
    QTest::mouseDClick(&View(), Qt::LeftButton, Qt::NoModifier, At({0.25, 0.75}));
    // Actual size means one screen pixel per picture pixel. The 800 pixels were fitted into 400,
    // so the factor is 800 / 400 = 2, and the clicked spot becomes the centre.
    EXPECT_FLOAT_EQ(View().m_fZoomFactor, 2.0f);
    EXPECT_NEAR(View().m_ptCenterRel.x(), 0.25, 0.01);
    EXPECT_NEAR(View().m_ptCenterRel.y(), 0.75, 0.01);
    View().CalcParam();
    // Once zoomed in, a double click returns to zoom 1, even from a spot close to the corner.
    QTest::mouseDClick(&View(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FLOAT_EQ(View().m_fZoomFactor, 1.0f);
}

TEST_F(RawModuleImage, TheRightButtonShowsTheSourceOnlyWhenIdle)
{
    // Each pixel takes three 16-bit values. An all-white source and an all-black result make one
    // pixel enough to tell which is shown. The parameters are built from bare pointers, so both
    // vectors stay in scope for the whole test.
    std::vector<uint16_t> source(3 * 20 * 10, 65535), result(3 * 20 * 10, 0);
    View().m_SourceParam = SRawModuleImageParam(source.data(), QSize(20, 10));
    View().m_CalcParam = SRawModuleImageParam(result.data(), QSize(20, 10));
    View().ShowCalcImage();
    View().CalcParam();
    const QPoint centre = At({0.5, 0.5});

    QTest::mousePress(&View(), Qt::RightButton, Qt::NoModifier, centre);
    EXPECT_EQ(View().m_iShownImage, 1);
    EXPECT_EQ(View().pixmap().toImage().pixelColor(0, 0), QColor(Qt::white));
    // The histogram follows the shown picture.
    const QImage sourceHistogram = Module().Histogramm()->pixmap().toImage();
    QTest::mouseRelease(&View(), Qt::RightButton, Qt::NoModifier, centre);
    EXPECT_EQ(View().m_iShownImage, 2);
    EXPECT_EQ(View().pixmap().toImage().pixelColor(0, 0), QColor(Qt::black));
    EXPECT_NE(Module().Histogramm()->pixmap().toImage(), sourceHistogram);

    // A right press while panning keeps the result.
    QTest::mousePress(&View(), Qt::LeftButton, Qt::NoModifier, centre);
    ASSERT_EQ(View().m_iMode, 1);
    QTest::mousePress(&View(), Qt::RightButton, Qt::NoModifier, centre);
    EXPECT_EQ(View().m_iShownImage, 2);
    // No left release is sent: letting go of the right button is enough to leave the panning mode.
    QTest::mouseRelease(&View(), Qt::RightButton, Qt::NoModifier, centre);
    EXPECT_EQ(View().m_iMode, 0);
}

TEST_F(RawModuleImage, ThePipetteEndsBeforeItsColourArrives)
{
    Picture(QSize(200, 150), QColor(255, 0, 0));
    QStringList order;
    // Both handlers append to one list, which records the order between two different signals. Two
    // separate signal spies would give counts but not that order.
    QObject::connect(&View(), &CRawModuleImage::SigPipette, [&](bool b) { order << QString("pipette %1").arg(b); });
    QObject::connect(&View(), &CRawModuleImage::SigSetColor, [&](QColor c) { order << "colour " + c.name(); });

    // The panel's button starts picking: the view takes the lock as its receiver.
    Controls().PipetteButton()->click();
    ASSERT_EQ(View().m_iMode, 2);
    EXPECT_TRUE(Module().ControlsDisabled());
    EXPECT_EQ(Module().AbortReceiver(), &View());
    // Drops whatever the start of the pipette recorded, so that the list begins with the click.
    order.clear();
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, At({0.5, 0.5}));
    ASSERT_GE(order.size(), 2);
    // The end of picking has to come first, so a receiver of the colour finds the controls
    // unlocked. Later entries are left out of the comparison.
    EXPECT_EQ(order.mid(0, 2), (QStringList{"pipette 0", "colour #ff0000"}));
    EXPECT_EQ(View().m_iMode, 0);
    EXPECT_FALSE(Module().ControlsDisabled());
    EXPECT_FALSE(Controls().PipetteButton()->isChecked());
}

TEST_F(RawModuleImage, APipettePressOffThePictureEndsThePipetteOnRelease)
{
    Picture(QSize(400, 100));
    Controls().PipetteButton()->click();
    ASSERT_EQ(View().m_iMode, 2);
    // The 400 x 100 picture occupies y = 103 to 203, so the click at y = 10 hits no pixel. Picking
    // still ends, and lock, receiver and button state are all released with it.
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    EXPECT_EQ(View().m_iMode, 0);
    EXPECT_FALSE(Module().ControlsDisabled());
    EXPECT_EQ(Module().AbortReceiver(), nullptr);
    EXPECT_FALSE(Controls().PipetteButton()->isChecked());
}

TEST_F(RawModuleImage, APressElsewhereAbortsThePipette)
{
    Picture(QSize(200, 150));
    Controls().PipetteButton()->click();
    ASSERT_EQ(View().m_iMode, 2);
    // The spy is created after picking has started, so the one abort it counts comes from the
    // press on the grid button.
    QSignalSpy aborts(&Module(), &CRawModule::SigAbort);
    QTest::mousePress(Controls().GridButton(), Qt::LeftButton);
    EXPECT_EQ(aborts.count(), 1);
    EXPECT_EQ(View().m_iMode, 0);
    EXPECT_FALSE(Module().ControlsDisabled());
}

// The divisions are whole-number ones: 179 / 60 = 2 is raised to a = 3 and 179 / 5 gives b = 35.
// At size 0, t = 0.15 and 3 + 0.0225 x 32 = 3.72 rounds to 4; at size 1 the step is b itself. For
// d = 60 and size 0.5, t = 0.575 and 3 + 0.331 x 9 = 5.98 gives 6.
TEST_F(RawModuleImage, GridStep)
{
    struct Case {
        int d;
        float size;
        int step;
    };
    // a = max(d / 60, 3), b = max(d / 5, 3), step = a + t^2 (b - a) rounded, t = 0.15 .. 1.
    const Case cases[] = {{100, 0.0f, 3}, {179, 0.0f, 4}, {179, 1.0f, 35}, {60, 0.5f, 6},
                          {600, 0.0f, 12}, {600, 1.0f, 120}};
    for (const Case& c : cases)
        EXPECT_EQ(CRawModuleImage::GridStep(c.d, c.size), c.step) << c.d << " " << c.size;
}

TEST_F(RawModuleImage, TheShippedZoomKeysZoom)
{
    Picture(QSize(200, 150));
    CShortcutHelper helper(QStringLiteral(NOCTARO_SOURCE_DIR "/resources/settings/shortcuts.ini"));
    helper.SetCategory("Menu");
    Module().CreateShortcuts(&helper);
    // CreateShortcuts has to leave the helper in the category the caller had chosen, since the
    // same helper may be used further afterwards.
    EXPECT_EQ(helper.Category(), "Menu");
    // Emits the shortcut's signal directly, so the test does not depend on window focus. It
    // returns false when no shortcut of the view has the key, which makes a missing binding fail
    // the ASSERT.
    auto press = [&](Qt::Key key) {
        for (QShortcut* s : View().findChildren<QShortcut*>())
            if (s->key() == QKeySequence(key)) {
                emit s->activated();
                return true;
            }
        return false;
    };
    ASSERT_TRUE(press(Qt::Key_Plus));
    EXPECT_FLOAT_EQ(View().m_fZoomFactor, 1.1f);
    ASSERT_TRUE(press(Qt::Key_Minus));
    EXPECT_FLOAT_EQ(View().m_fZoomFactor, 1.0f);
}

TEST_F(RawModuleImage, EscapeWhileLockedAsksTheCalculationToStop)
{
    // This mode is global state outside the dialog. It is set to 0 before the test and again at
    // the end, so an earlier or later test does not see a stop request that is not its own.
    MP_UI_SetKeyPressedMode(0);
    ASSERT_TRUE(Module().DisableControls(nullptr));
    QTest::keyClick(&View(), Qt::Key_Escape);
    EXPECT_EQ(MP_UI_GetKeyPressedMode(), 1);
    // Rejecting the dialog while it is locked must not lift the lock; that takes EnableControls.
    Module().reject();
    EXPECT_TRUE(Module().ControlsDisabled());
    Module().EnableControls();
    MP_UI_SetKeyPressedMode(0);
}

} // namespace
