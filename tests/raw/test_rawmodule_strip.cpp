// The exposure strip of the RAW adjust dialog on real in-memory series: which
// exposures get an entry and which is selected, a click choosing the exposure
// the image view really computes, thumbnails computed only while visible (a
// scroll move lets the hidden one start), the entry's title and the selection
// frame read back as pixels, and deleting the entries mid-calculation.
#include <gtest/gtest.h>

#include "raw/rawmoduleimage.h"
#include "rawmodule_fixture.h"
#include "support/engine_start.h"
#include "support/series_fill.h"
#include "views/exposure_theme_host.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace rawmoduletest;

namespace {

// The value at one site rises by 9000 from one exposure to the next, so the pictures differ by
// index: exposure 1 at x 10, y 5, channel 2 gets 5000 + 9000 + 800 + 300 + 5000 = 20100.
uint16_t Ramp(int i, unsigned x, unsigned y, unsigned c)
{
    return uint16_t(5000 + 9000 * i + 80 * x + 60 * y + 2500 * c);
}

// Both indices count positions in the whole series, synthetic exposures included, and may name the
// same exposure.
struct SeriesShape {
    int count;
    int synthetic; // index of a synthetic exposure; -1 none
    int master;    // index of the master; -1 none
};

class RawModuleStrip : public RawModuleTest {
protected:
    void SetUp() override
    {
        RawModuleTest::SetUp();
        testsupport::StartEngineOnce();
    }
    // The calculation has to end first, since its thread works on entries and buffers that the
    // following steps take away.
    void TearDown() override
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return Module().CalcThread() == nullptr; }, 60000));
        Strip().Exit();
        Strip().hide();
        // ShowAlone() may have made the strip a window without a parent; this hands it back to the
        // module.
        Strip().setParent(&Module());
        // The series is a member of this fixture and is destroyed before the base class, so the
        // host must not keep its address.
        host_.series = nullptr;
        // Qt stacks override cursors, so one restore could leave another active for the next test.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        RawModuleTest::TearDown();
    }
    void Load(const SeriesShape& shape)
    {
        ASSERT_TRUE(testsupport::FillSeries(
            series_, 320, 240, shape.count,
            {.sample = Ramp, .preview = true, .master = false, .finish = [&](CExposure& e, int i) {
                 e.m_strFileName = QStringLiteral("IMG_%1.CR2").arg(100 + i);
                 e.m_bSynthetic = i == shape.synthetic;
                 e.m_bMaster = i == shape.master;
             }}));
        // The flag set on the exposure and the pointer in the series must name the same master.
        // Without a master the pointer keeps its earlier value, which is why a caller that loads
        // again resets it.
        if (shape.master >= 0)
            series_.m_pMaster = series_.m_vecExposures[shape.master];
        host_.series = &series_;
        Open();
    }
    // The strip on its own, at a height that shows the first entry whole and
    // leaves the last out of view.
    void ShowAlone(int height)
    {
        // Without a parent the strip is a window whose height is its own. Qt hides a widget when
        // its parent changes, hence the show() that follows.
        Strip().setParent(nullptr);
        Strip().setFixedHeight(height);
        Strip().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Strip()));
    }
    // Maps entries to series positions: with exposure 1 of 3 synthetic the result is {0, 2}.
    std::vector<unsigned> SourceIndices()
    {
        std::vector<unsigned> v;
        for (int j = 0; j < Strip().GetNumExposures(); ++j)
            v.push_back(Strip().Exposure(j)->m_uiSourceIdx);
        return v;
    }
    // Takes the entry index, which differs from the series index once a synthetic exposure is
    // skipped.
    CRawModuleExposureLabel& Thumb(int j) { return *Strip().Exposure(j)->m_pLabel; }
    // Tells only that no thread exists at this moment; thumbnails may still be pending, so the
    // waits below also ask NeedsCalc().
    bool Idle() { return Module().CalcThread() == nullptr; }

    CExposureSeries series_;
};

TEST_F(RawModuleStrip, EntriesFollowTheNonSyntheticExposuresWithTheMasterSelected)
{
    struct Case {
        SeriesShape shape;
        std::vector<unsigned> entries;
        int selectedSource;
        bool stripShown;
    };
    const Case cases[] = {
        {{3, 1, 2}, {0, 2}, 2, true},   // entry index and series index differ past the synthetic one
        {{3, -1, 0}, {0, 1, 2}, 0, true},
        {{1, -1, 0}, {0}, 0, false},    // one exposure: hidden, but it still selects
        {{3, -1, 1}, {0, 1, 2}, 1, true},
        {{2, 0, 0}, {1}, -1, false},    // a synthetic master selects nothing
    };
    for (const Case& c : cases) {
        // All cases share one series, so the exposures of the previous case are freed and the
        // master pointer, which would now dangle, is cleared.
        qDeleteAll(series_.m_vecExposures);
        series_.m_vecExposures.clear();
        series_.m_pMaster = nullptr;
        Load(c.shape);
        EXPECT_EQ(SourceIndices(), c.entries) << c.shape.count << c.shape.synthetic << c.shape.master;
        EXPECT_EQ(Strip().GetSelectedExposureSourceIdx(), c.selectedSource);
        EXPECT_EQ(Module().SelectedExposure(), c.selectedSource);
        // isVisibleTo() answers whether the strip would show if the module did, so the module need
        // not be on screen.
        EXPECT_EQ(Strip().isVisibleTo(&Module()), c.stripShown);
        // With an expected source of -1 this demands that no entry is flagged.
        for (int j = 0; j < Strip().GetNumExposures(); ++j)
            EXPECT_EQ(Strip().Exposure(j)->m_bSelected, int(Strip().Exposure(j)->m_uiSourceIdx) == c.selectedSource);
    }

    host_.series = nullptr;
    Strip().Init();
    EXPECT_EQ(Strip().GetNumExposures(), 0);
    EXPECT_FALSE(Strip().isVisibleTo(&Module()));
    EXPECT_EQ(Module().SelectedExposure(), -1);
}

TEST_F(RawModuleStrip, AClickSelectsTheExposureTheImageViewComputesEvenWhenAlreadySelected)
{
    Load({3, -1, 0});
    ShowAlone(600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Strip().Exposure(2)->isVisible(); }, 60000));
    // Created after loading and showing, so the spy counts only what the clicks cause.
    QSignalSpy updates(&Strip(), &CRawModuleExposureSeries::SigUpdate);

    QTest::mouseClick(Strip().Exposure(2), Qt::LeftButton, {}, QPoint(20, 4));
    ASSERT_EQ(updates.count(), 1);
    // takeFirst() also empties the spy, so the counts after the next clicks start from 0 again.
    EXPECT_EQ(updates.takeFirst().first().toUInt(), 5u);
    EXPECT_EQ(Strip().GetSelectedExposureSourceIdx(), 2);
    EXPECT_FALSE(Strip().Exposure(0)->m_bSelected);
    // The dialog heard 5: the image view computes the clicked exposure's preview.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Idle() && !Module().m_pImage->NeedsCalc(); }, 60000));
    // Compares addresses: the view must read the clicked exposure's own buffer, not merely similar
    // pixels.
    EXPECT_EQ(Module().m_pImage->m_SourceParam.pusBuffer, series_.m_vecExposures[2]->m_pusPreviewBuffer);
    EXPECT_EQ(Module().m_pImage->m_iShownImage, 2);

    QTest::mouseClick(Strip().Exposure(2), Qt::RightButton, {}, QPoint(20, 4));
    EXPECT_EQ(updates.count(), 0);
    QTest::mouseClick(Strip().Exposure(2), Qt::LeftButton, {}, QPoint(20, 4));
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.first().first().toUInt(), 5u);
    EXPECT_EQ(Strip().GetSelectedExposureSourceIdx(), 2);
}

TEST_F(RawModuleStrip, ThumbnailsComputeOnlyInViewAndAScrollMoveStartsTheHiddenOne)
{
    Load({3, -1, -1});
    ShowAlone(200);
    QSignalSpy updates(&Strip(), &CRawModuleExposureSeries::SigUpdate);
    // Nothing pending: a scroll move asks for nothing.
    Strip().verticalScrollBar()->setValue(1);
    Strip().verticalScrollBar()->setValue(0);
    EXPECT_EQ(updates.count(), 0);
    // A widget scrolled out of the viewport still counts as visible to isVisible(); only its
    // visible region becomes empty.
    const auto inView = [&](int j) { return !Thumb(j).visibleRegion().isEmpty(); };
    ASSERT_TRUE(inView(0));
    ASSERT_FALSE(inView(2));

    // Each finish refreshes the dialog, which lets the next thumbnail in view start.
    Module().Update(2);
    // Whether the middle entry is in view at this height is left open, so it is waited for only if
    // it is.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Idle() && !Thumb(0).NeedsCalc() && (!inView(1) || !Thumb(1).NeedsCalc()); }, 60000));
    for (int j = 0; j < 3; ++j) {
        // Holds in both directions: what is in view has been computed, and what is out of view is
        // still pending.
        EXPECT_EQ(Thumb(j).NeedsCalc(), !inView(j)) << j;
        EXPECT_EQ(Thumb(j).m_iShownImage, inView(j) ? 2 : 0) << j;
    }
    EXPECT_TRUE(Thumb(2).pixmap().isNull());
    unsigned w = 0, h = 0;
    CExposureSeries::CalcRAWAdjustMinimumSize(series_.m_uiPreviewWidth, series_.m_uiPreviewHeight, &w, &h);
    EXPECT_EQ(Thumb(0).pixmap().size(), QSize(int(w), int(h)));

    Strip().verticalScrollBar()->setValue(Strip().verticalScrollBar()->maximum());
    // The signal must have arrived by the time setValue() returns; later ones may follow, so only
    // the first is examined.
    ASSERT_GE(updates.count(), 1);
    EXPECT_EQ(updates.first().first().toUInt(), 4u);
    ASSERT_TRUE(inView(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Idle() && !Thumb(2).NeedsCalc(); }, 60000));
    EXPECT_EQ(Thumb(2).m_iShownImage, 2);
    EXPECT_FALSE(Module().ControlsDisabled());
}

TEST_F(RawModuleStrip, AHiddenStripComputesNothing)
{
    Load({1, -1, 0});
    Module().Update(2);
    // Unlike an entry merely scrolled out of view, the thumbnail of a hidden strip is not left
    // pending.
    EXPECT_FALSE(Thumb(0).NeedsCalc());
    EXPECT_TRUE(Idle());
}

TEST_F(RawModuleStrip, DeletingTheEntriesWhileAThumbnailComputesWaitsAndReleasesTheLock)
{
    Load({3, -1, 0});
    ShowAlone(600);
    Strip().Update(true, Current());
    ASSERT_FALSE(Idle());
    // The thread is a child of the thumbnail, so deleting the entry would delete the thread with
    // it; it must have finished before that.
    ASSERT_EQ(Module().CalcThread()->parent(), &Thumb(0));
    EXPECT_TRUE(Module().ControlsDisabled());

    Strip().Exit();
    // Checked without polling the event loop: Exit() itself has to wait for the thread.
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Strip().GetNumExposures(), 0);
    EXPECT_FALSE(Module().ControlsDisabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(RawModuleStrip, ALongNameIsShortenedInTheMiddleAndWholeInTheTooltip)
{
    Load({2, -1, 0});
    const QString name = QStringLiteral("Sommerabend_am_Hafen_mit_langen_Schatten_und_Booten_0042.CR2");
    // The name changes after the entry was built, so the title has to be refreshed by hand below.
    series_.m_vecExposures[1]->m_strFileName = name;
    ShowAlone(600);
    CRawModuleExposure& entry = *Strip().Exposure(1);
    entry.UpdateTitle();

    const QString title = entry.title();
    EXPECT_TRUE(title.contains(QStringLiteral("..."))) << title.toStdString();
    EXPECT_LT(title.size(), name.size());
    // The part before the dots must begin the name and the part after them must end it:
    // "Sommer...0042.CR2" would pass with "Sommer" and "0042.CR2".
    EXPECT_TRUE(name.startsWith(title.section(QStringLiteral("..."), 0, 0))) << title.toStdString();
    EXPECT_TRUE(name.endsWith(title.section(QStringLiteral("..."), 1))) << title.toStdString();
    EXPECT_LE(QFontMetrics(entry.font()).horizontalAdvance(title), entry.width());
    EXPECT_EQ(entry.toolTip(), "<H3><p>" + name + "</p></H3><p></p>");
    EXPECT_EQ(Strip().Exposure(0)->title(), QStringLiteral("IMG_100.CR2"));
    EXPECT_TRUE(Strip().Exposure(0)->m_pMasterLabel->isVisible());
    EXPECT_FALSE(entry.m_pMasterLabel->isVisible());
}

TEST_F(RawModuleStrip, TheSelectedThumbnailHasAFrameInTheThemeColour)
{
    Load({2, -1, 0});
    // Reads row 60 of the rendered thumbnail and masks off alpha, so 0xFF3D6FA8 compares as
    // 0x3D6FA8.
    const auto pixel = [&](int j, int x) { return Thumb(j).grab().toImage().pixel(x, 60) & 0xFFFFFFu; };
    {
        ExposureThemeHost theme;
        // Columns 0 to 3 read background, frame, frame, background: the frame is two pixels wide
        // and set in by one.
        EXPECT_EQ(pixel(0, 0), 0x2E2E2Eu);
        EXPECT_EQ(pixel(0, 1), 0x3D6FA8u);
        EXPECT_EQ(pixel(0, 2), 0x3D6FA8u);
        EXPECT_EQ(pixel(0, 3), 0x2E2E2Eu);
        EXPECT_NE(pixel(1, 1), 0x3D6FA8u);
    }
    // Without a theme colour there is no frame.
    EXPECT_EQ(pixel(0, 1), pixel(0, 6));
}

} // namespace
