// The stencil view's list rules: compact slots, ordering by radius, adding,
// deleting, selecting, the raw export, the best-match search (real and
// scripted) and the one-level collision cascade.
#include "support/engine_start.h"
#include "tools/retouch/stencil_testsupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Drives the list through its label without any mouse input: Put() writes a record straight into a
// slot, Script() replaces the image search with canned answers, and Radii() reads the slots back
// in order. m_Host is declared before m_Label because the label is handed its address, and members
// are destroyed in reverse, so the host outlives the label.
class StencilListTest : public ::testing::Test {
protected:
    // Runs before the first fixture object is built, so the engine is up when the label is
    // constructed.
    static void SetUpTestSuite() { testsupport::StartEngineOnce(); }
    StencilListTest() : m_Host(400, 300), m_Label(&m_Host, &m_Host)
    {
        // Must be set before Update(): without a label the host answers GetZoomRect() with its own
        // empty m_ZoomRect instead of the label's viewport.
        m_Host.m_pLabel = &m_Label;
        m_Label.resize(406, 306); // 400 x 300 inside the border: 1 image pixel per screen pixel
        m_Label.Update();
    }
    // A search that answers each call from a script and records the searched index.
    void Script(std::vector<int> results, QPointF found = QPointF(0.2, 0.3))
    {
        // The script and the answer are captured by value, since the callback is used long after
        // Script() has returned; the searched slots go to the fixture's m_Searched.
        m_Label.Stencils().SetSearch([this, results, found](int, int index, const float*, const float*, const float*, int, float,
                                                 int, const unsigned short*, float* x, float* y) {
            // Taken before the push_back, so the first call reads results[0].
            const size_t n = m_Searched.size();
            m_Searched.push_back(index);
            // A call beyond the end of the script succeeds. Only a zero writes x and y; any other
            // code leaves them as the caller set them.
            const int rc = n < results.size() ? results[n] : 0;
            if (rc == 0) {
                *x = float(found.x());
                *y = float(found.y());
            }
            return rc;
        });
    }
    void Put(unsigned int slot, float radius, QPointF dst, QPointF src = QPointF(0.5, 0.5), bool best = true)
    {
        // With best = false the record counts as having a source placed by hand, which the search
        // has to leave alone.
        SStencilData d;
        d.fRadiusRel = radius;
        d.DstPosRel = dst;
        d.SrcPosRel = src;
        d.bBestMatch = best;
        m_Label.Stencils().SetStencilData(slot, d);
    }
    std::vector<float> Radii() const
    {
        std::vector<float> r;
        // Counting from 0 is enough because the slots are compact: the number of stencils is also
        // the end of the index range.
        for (unsigned int i = 0; i < m_Label.Stencils().GetNumStencils(); ++i)
            r.push_back(m_Label.Stencils().GetStencilData(i).fRadiusRel);
        return r;
    }

    CStencilTestHost m_Host;
    CStencilLabel m_Label;
    std::vector<int> m_Searched;
};

TEST_F(StencilListTest, SortingOrdersByRadiusLargestFirst)
{
    // The order is neither rising nor falling, so merely reversing the slots would give 0.025,
    // 0.03, 0.02 and fail.
    Put(0, 0.02f, {0.1, 0.1});
    Put(1, 0.03f, {0.2, 0.2});
    Put(2, 0.025f, {0.3, 0.3});
    m_Label.Stencils().SortStencils();
    EXPECT_EQ(Radii(), (std::vector<float>{0.03f, 0.025f, 0.02f}));
}

TEST_F(StencilListTest, AddingPutsALargerStencilFirstAndReturnsItsSlot)
{
    Script({0, 0, 0, 0});
    // The template supplies the radius of the next stencil. It grows before each call, so every
    // new stencil goes in front of the earlier ones and slot 0 is returned three times.
    m_Host.m_Template.fRadiusRel = 0.02f;
    EXPECT_EQ(m_Label.Stencils().AddStencil({0.1, 0.1}), 0u);
    m_Host.m_Template.fRadiusRel = 0.03f;
    EXPECT_EQ(m_Label.Stencils().AddStencil({0.3, 0.3}), 0u);
    m_Host.m_Template.fRadiusRel = 0.04f;
    const unsigned int slot = m_Label.Stencils().AddStencil({0.7, 0.7});
    EXPECT_EQ(slot, 0u);
    EXPECT_EQ(Radii(), (std::vector<float>{0.04f, 0.03f, 0.02f}));
    EXPECT_EQ(m_Label.Stencils().GetStencilData(0).DstPosRel, QPointF(0.7, 0.7));
    // The expected point is built from floats on purpose: 0.3f widened to double is off by about
    // 1e-8, more than QPointF's comparison tolerates against 0.3.
    EXPECT_EQ(m_Label.Stencils().GetStencilData(0).SrcPosRel, QPointF(0.2f, 0.3f)); // the search's answer, widened
}

TEST_F(StencilListTest, DeletingSlotZeroSelectsTheFormerLastAndTheOnlyLeavesNothing)
{
    Put(0, 0.04f, {0.1, 0.1});
    Put(1, 0.03f, {0.4, 0.4});
    Put(2, 0.02f, {0.8, 0.8});
    ASSERT_TRUE(m_Label.Stencils().Select(0));
    // Attached only after the slots are filled and selected, so the count of 1 belongs to the
    // deletion alone.
    QSignalSpy pix(&m_Label, &CStencilLabel::SigCreatePixmap);
    // Slots 1 and 2 move down to 0 and 1. The selection steps back from 0 and wraps to the new
    // last slot, index 1, which now holds the stencil at (0.8, 0.8).
    m_Label.Stencils().DeleteSelected();
    EXPECT_EQ(m_Label.Stencils().GetNumStencils(), 2u);
    EXPECT_EQ(m_Label.Stencils().SelectedIdx(), 1u);
    EXPECT_EQ(m_Label.Stencils().GetStencilData(1).DstPosRel, QPointF(0.8, 0.8));
    EXPECT_EQ(pix.count(), 1);

    m_Label.Stencils().Clear();
    Put(0, 0.03f, {0.5, 0.5});
    m_Label.Stencils().Select(0);
    m_Label.Stencils().DeleteSelected();
    EXPECT_EQ(m_Label.Stencils().GetNumStencils(), 0u);
    EXPECT_FALSE(m_Label.Stencils().IsSelected());
}

TEST_F(StencilListTest, SelectOtherWrapsBothWays)
{
    Put(0, 0.04f, {0.1, 0.1});
    Put(1, 0.03f, {0.4, 0.4});
    Put(2, 0.02f, {0.8, 0.8});
    // kNO_SLOT enters the list at the first slot going forward and at the last going backward. The
    // start is the argument, not the current selection: the fifth case begins at 1 while slot 2 is
    // selected and must give 2, where stepping from the selection would give 0.
    struct Case {
        unsigned int from;
        bool forward;
        unsigned int want;
    } cases[] = {{CStencilList::kNO_SLOT, true, 0}, {CStencilList::kNO_SLOT, false, 2}, {2, true, 0},
                 {0, false, 2},                       {1, true, 2},                        {1, false, 0}};
    for (const Case& c : cases) {
        m_Label.Stencils().SelectOther(c.from, c.forward);
        EXPECT_EQ(m_Label.Stencils().SelectedIdx(), c.want) << c.from << " " << c.forward;
    }
    m_Label.Stencils().Clear();
    // An empty list has no slot to wrap to, so the call must end without a selection.
    m_Label.Stencils().SelectOther(CStencilList::kNO_SLOT, true);
    EXPECT_FALSE(m_Label.Stencils().IsSelected());
}

TEST_F(StencilListTest, OutOfRangeReadsGiveTheDefaultAndWritesAreIgnored)
{
    // Slot 0 differs from the default in radius, source and flag, so a read of slot 250 that fell
    // back to it would be noticed.
    Put(0, 0.04f, {0.1, 0.1}, {0.9, 0.9}, false);
    const SStencilData& d = m_Label.Stencils().GetStencilData(250);
    EXPECT_TRUE(d.bBestMatch);
    EXPECT_FLOAT_EQ(d.fRadiusRel, 0.025f);
    EXPECT_EQ(d.DstPosRel, QPointF(0.5, 0.5));
    EXPECT_EQ(d.SrcPosRel, QPointF(0.5, 0.5));
    // 200 is the first index past the capacity, while 7 and 3 below lie within it but hold no
    // stencil; all are refused.
    m_Label.Stencils().SetStencilData(200, SStencilData());
    EXPECT_EQ(m_Label.Stencils().GetNumStencils(), 1u);
    EXPECT_FALSE(m_Label.Stencils().IsStencilValid(200));
    EXPECT_FALSE(m_Label.Stencils().Select(7));
    EXPECT_FALSE(m_Label.Stencils().UpdateStencilData(3, true));
}

TEST_F(StencilListTest, AFailedSearchKeepsTheSourceAndClearsTheFlag)
{
    // A non-zero code is a failure. The source stays at the template's (0.5, 0.5), and with the
    // flag cleared the slot is from then on treated like a hand-placed one.
    Script({-3});
    const unsigned int slot = m_Label.Stencils().AddStencil({0.2, 0.2});
    ASSERT_EQ(slot, 0u);
    EXPECT_EQ(m_Label.Stencils().GetStencilData(0).SrcPosRel, QPointF(0.5, 0.5));
    EXPECT_FALSE(m_Label.Stencils().GetStencilData(0).bBestMatch);
    // A hand-placed source is never searched again.
    m_Searched.clear();
    m_Label.Stencils().FindBestMatch(0);
    EXPECT_TRUE(m_Searched.empty());
}

TEST_F(StencilListTest, TheCollisionCascadeSearchesOnlyAutomaticSourcesOnTheNewDestination)
{
    // Two stencils whose sources lie at (0.6, 0.6): slot 0 automatic, slot 1 placed by hand,
    // and slot 2 with its source far away.
    Put(0, 0.04f, {0.1, 0.1}, {0.6, 0.6}, true);
    Put(1, 0.03f, {0.2, 0.8}, {0.6, 0.6}, false);
    // Its source is automatic too but lies on no new destination, so distance alone must keep it
    // out of the cascade.
    Put(2, 0.02f, {0.9, 0.1}, {0.1, 0.9}, true);
    // The answer (0.3, 0.2) is away from all four destinations, so a source moved there rests on
    // none of them.
    Script({0, 0, 0, 0}, QPointF(0.3, 0.2));
    // Smaller than the three radii above, so the new stencil sorts to the end and the others keep
    // their slots. The expected order 3, 0 means: first its own search, then the one for slot 0.
    m_Host.m_Template.fRadiusRel = 0.01f;
    const unsigned int slot = m_Label.Stencils().AddStencil({0.6, 0.6});
    EXPECT_EQ(slot, 3u);
    EXPECT_EQ(m_Searched, (std::vector<int>{3, 0}));
    EXPECT_EQ(m_Label.Stencils().GetStencilData(0).SrcPosRel, QPointF(0.3f, 0.2f));
    EXPECT_EQ(m_Label.Stencils().GetStencilData(1).SrcPosRel, QPointF(0.6, 0.6));
    EXPECT_EQ(m_Label.Stencils().GetStencilData(2).SrcPosRel, QPointF(0.1, 0.9));
}

TEST_F(StencilListTest, RawExportIsCompactInSlotOrder)
{
    Put(0, 0.04f, {0.1, 0.2}, {0.3, 0.4});
    Put(1, 0.03f, {0.5, 0.6}, {0.7, 0.8});
    const SStencilRawData& raw = m_Label.Stencils().GetStencilRawData();
    ASSERT_EQ(raw.uiCount, 2u);
    // Both indices and both axes are sampled with distinct values, so a shifted slot or swapped x
    // and y shows: fDstX[1] is 0.5, while fDstX[0] is 0.1 and fDstY[1] is 0.6.
    EXPECT_FLOAT_EQ(raw.fDstX[1], 0.5f);
    EXPECT_FLOAT_EQ(raw.fSrcY[0], 0.4f);
    EXPECT_FLOAT_EQ(raw.fRadius[1], 0.03f);
}

TEST_F(StencilListTest, TheListHoldsTwoHundredAndNoMore)
{
    // Longer than the 200 additions to leave room for repeated searches after collisions.
    Script(std::vector<int>(300, 0));
    m_Host.m_Template.fRadiusRel = 0.009f;
    // Steps of 0.001 are 0.4 pixels at a width of 400, so the destinations overlap heavily; that
    // does not stop a stencil from being added.
    for (int i = 0; i < 200; ++i)
        ASSERT_LT(m_Label.Stencils().AddStencil({0.001 * i, 0.5}), 200u) << i;
    EXPECT_EQ(m_Label.Stencils().GetNumStencils(), 200u);
    // On a full list the returned slot is out of range, so a caller has to test it before using it
    // as an index.
    EXPECT_GE(m_Label.Stencils().AddStencil({0.9, 0.9}), 200u);
    EXPECT_EQ(m_Label.Stencils().GetNumStencils(), 200u);
}

// A textured picture with the block around (20, 20) copied around (60, 40): the
// real engine search finds the copy for a stencil placed on the original.
TEST_F(StencilListTest, TheRealSearchFindsTheCopyOfARepeatedPattern)
{
    const int w = 96, h = 64;
    // The loops below overwrite the buffer in place: m_Image was given its address, and a resize
    // could move it.
    m_Host.SetImage(w, h);
    unsigned int seed = 11;
    for (auto& v : m_Host.m_Pixels) {
        seed = seed * 1103515245u + 12345u;
        // Bits 8 to 23 are used because the lowest bits of such a generator repeat after a few
        // steps.
        v = static_cast<unsigned short>((seed >> 8) & 0xFFFF);
    }
    // Copies 21 x 21 pixels from columns 10 to 30 into columns 50 to 70. The two blocks share no
    // pixel, so the copy never reads what it has already written.
    for (int y = -10; y <= 10; ++y)
        for (int x = -10; x <= 10; ++x)
            for (int c = 0; c < 3; ++c)
                m_Host.m_Pixels[(size_t(40 + y) * w + 60 + x) * 3 + c] =
                    m_Host.m_Pixels[(size_t(20 + y) * w + 20 + x) * 3 + c];
    m_Label.Update();
    // About 3 pixels at a height of 64, so the whole circle fits well inside the copied block.
    m_Host.m_Template.fRadiusRel = SStencilData::fRADIUS_REL_MAX;
    // Only one capture may be active at a time, so it is ended right after the call; the text is
    // dropped.
    testing::internal::CaptureStdout();
    // Script() was not called, so the list uses its own search here.
    const unsigned int slot = m_Label.Stencils().AddStencil({20.0 / w, 20.0 / h});
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(slot, 0u);
    const SStencilData& d = m_Label.Stencils().GetStencilData(0);
    EXPECT_TRUE(d.bBestMatch);
    // The match is the original shifted by (40, 20). Rounding to whole pixels allows for a
    // deviation of less than half a pixel.
    EXPECT_EQ(std::lround(d.SrcPosRel.x() * w), 60);
    EXPECT_EQ(std::lround(d.SrcPosRel.y() * h), 40);
}

} // namespace
