// The painter on a small synthetic picture: dab spacing, brushes inside and
// outside the image, draw blocks that recalculate the square or the whole
// image, the clip modes at opacity 0, fills and picks, the run's checks, and
// the product configuration, under which a recalculation only copies.
#include "tools/selectivepainter/sepa_painter.h"

#include "sepa_testsupport.h"
#include "support/engine_start.h"
#include "tools/selectivepainter/selectivepainter.h"
#include "tools/selectivepainter/sepa_imagecontainer.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_maskdisplaycontrols.h"
#include "tools/selectivepainter/sepa_paintcontrols.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using D = CSePa_MaskDescription;
using Helper::CPoint;
using Helper::CSize;
using P = CSePa_Painter;

// The mask has one sample per pixel, so the tests address pixel (x, y) as y * kW + x.
constexpr int kW = 64, kH = 48;

// This returns a copy, so a state taken earlier does not change when the painter writes to the
// buffer.
std::vector<unsigned short> samples(const TSePa_MaskBuffer& b)
{
    return std::vector<unsigned short>(b.data, b.data + b.Samples());
}

// The destination holds three 16-bit samples per pixel with no gap between rows. It must be valid
// when this is called, since the data pointer is read without a check.
std::vector<unsigned short> dest(const P& painter)
{
    const Helper::SImageMetric d = painter.GetDestImage();
    return std::vector<unsigned short>(d.data, d.data + size_t(d.width) * d.height * 3);
}

// A dialog with its containers, paint parameters and display panel, masks at
// the picture's size and the original-blend mask selected; the painter's run started.
class SePaPainter : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        testing::internal::CaptureStdout();
        host_.SetImages(kW, kH);
        // The slots have to exist before the dialog is created. The last test depends on that: it
        // drops them and calls Open() again to get a dialog without them.
        slots_ = std::make_unique<sepatest::Slots>();
        Open();
    }
    void TearDown() override
    {
        dialog_.reset();
        testing::internal::GetCapturedStdout();
    }

    // The order matters. The painter's tInit throws when there are no masks, so they are created
    // first.
    void Open()
    {
        dialog_ = std::make_unique<CSelectivePainter>();
        param().fEdgeDetectRel = 0.f;  // the noisy picture must not stop the brush
        masks().tCreateMasks(CSize(kW, kH));
        masks().tInit();
        painter().tInit();
        masks().OnSelectMask(D(D::eTYPE_STANDARD, D::eSUB_ORIGINALBLEND));
    }
    CSePa_MaskContainer& masks() { return *dialog_->MaskContainer(); }
    P& painter() { return *dialog_->Painter(); }
    CSePa_PaintParam& param() { return dialog_->PaintControls()->paintParam; }
    TSePa_MaskBuffer& mask() { return *masks().AccessSelectedMask(); }
    // With equal limits the size no longer depends on the relative brush size parameter.
    void SetBrushSize(int size) { param().iBrushSizeMin = param().iBrushSizeMax = size; }

    sepatest::PainterHost host_;
    std::unique_ptr<sepatest::Slots> slots_;
    std::unique_ptr<CSelectivePainter> dialog_;
};

TEST_F(SePaPainter, DabsKeepTheirLeastDistance)
{
    // The table fits a quarter of the brush size in whole numbers, kept within 1 to 5: 7 / 4 gives
    // 1, 8 / 4 gives 2, 19 / 4 gives 4, size 2 is raised from 0 to 1, and 1024 is cut from 256 to
    // 5.
    const struct {
        int size, distance;
    } table[] = {{2, 1}, {7, 1}, {8, 2}, {11, 2}, {12, 3}, {19, 4}, {20, 5}, {1024, 5}};
    for (const auto& t : table) {
        SetBrushSize(t.size);
        EXPECT_EQ(painter().MinAddDistance(), t.distance) << t.size;
    }
    SetBrushSize(8);
    // With no earlier dab even the origin is free, so "no last position" must not be mistaken for
    // a dab at (0, 0).
    EXPECT_TRUE(painter().IsPositionAvailable(CPoint(0, 0)));  // nothing committed yet
    painter().ptLastCommit = CPoint(10, 10);
    // Size 8 asks for a distance of 2, and exactly 2 is enough. (11, 11) is one step away on each
    // axis and is refused, so the two offsets are not simply added up. Negative offsets count like
    // positive ones, as (10, 8) shows.
    EXPECT_TRUE(painter().IsPositionAvailable(CPoint(12, 10)));
    EXPECT_FALSE(painter().IsPositionAvailable(CPoint(11, 11)));
    EXPECT_TRUE(painter().IsPositionAvailable(CPoint(10, 8)));
}

TEST_F(SePaPainter, ABrushOutsideTheImageCommitsNothingAndAnEmptyBlockCalculatesNothing)
{
    painter().SetActive(P::eMODE_ADD);
    painter().BeginDrawBlock();
    // These are the first positions outside the image: before the origin, one past the right edge
    // and one past the bottom.
    for (const CPoint& at : {CPoint(-1, -1), CPoint(kW, 0), CPoint(0, kH)}) {
        painter().GenerateBrush(at, at);
        EXPECT_FALSE(painter().GetBrush().IsValid());
        // Committing an invalid brush must neither count as a dab nor write to the mask, so
        // callers need not check the brush first.
        painter().CommitBrush();
    }
    EXPECT_EQ(painter().iCommitCount, 0u);
    EXPECT_EQ(samples(mask()), std::vector<unsigned short>(kW * kH, 0));
    ToolLog::CCapture log;
    // The false result means that nothing was calculated, but the block is closed all the same, as
    // the block counter of 0 shows.
    EXPECT_FALSE(painter().EndDrawBlock());
    EXPECT_EQ(painter().iBlock, 0);
    EXPECT_EQ(log.Lines(), QStringList{"CSePa_Painter::EndDrawBlock() -> 0 Brush(es) has/have been committed."});
}

TEST_F(SePaPainter, OneDabOnAnActiveMaskRecalculatesOnlyItsSquare)
{
    SetBrushSize(20);
    param().fOpacityRel = 1.f;
    painter().SetActive(P::eMODE_ADD);
    const std::vector<unsigned short> before = dest(painter());
    {
        ToolLog::CCapture log;
        painter().BeginDrawBlock();
        EXPECT_TRUE(log.Lines().contains("CSePa_Painter::BeginDrawBlock() -> Mask needs to be anabled."));
        // The second point is the position in the image; the mask changes at (32, 24) and not at
        // (5, 5). The brush image keeps its 1024 x 1024 size whatever the brush size is.
        painter().GenerateBrush(CPoint(5, 5), CPoint(32, 24));
        ASSERT_TRUE(painter().GetBrush().IsValid());
        EXPECT_EQ(painter().GetBrush().imgBrush.size(), QSize(1024, 1024));
        painter().CommitBrush();
        painter().CommitBrush();  // the same place again is too close
        EXPECT_EQ(painter().iCommitCount, 1u);
        EXPECT_GT(mask().data[24 * kW + 32], 0);
        // The mask became active with the block, before any result was calculated. Switching it on
        // can affect pixels far from the dab, so this first block recalculates the whole image.
        EXPECT_TRUE(masks().GetSelectedMaskParam()->bActive);
        EXPECT_TRUE(painter().EndDrawBlock());
        EXPECT_TRUE(log.Lines().contains("CSePa_Painter::CalcResult() -> Brush area only: No"));
        EXPECT_TRUE(log.Lines().contains("CSePa_Painter::CalcResult() -> Calculation: MP_SUCCESS"));
    }
    EXPECT_NE(dest(painter()), before);  // the original blend shows the darker HDR picture

    ToolLog::CCapture log;
    // The mask is active by now, so the second block may limit itself to the square around its
    // dab.
    painter().BeginDrawBlock();
    painter().GenerateBrush(CPoint(5, 5), CPoint(10, 10));
    painter().CommitBrush();
    // The undo copy is already there inside the block. It holds the state from before this block,
    // so restoring it clears (10, 10), which the first dab, 20 wide around (32, 24), does not
    // reach.
    EXPECT_TRUE(masks().IsUndoAvailable());
    EXPECT_TRUE(painter().EndDrawBlock());
    EXPECT_TRUE(log.Lines().contains("CSePa_Painter::CalcResult() -> Brush area only: Yes"));
    EXPECT_TRUE(masks().CopyUndoToSelectedMask());
    EXPECT_EQ(mask().data[10 * kW + 10], 0);
}

TEST_F(SePaPainter, ClipModesAtOpacityZeroClipToZero)
{
    // A full-strength brush, committed at opacity 0: the clip level is 0.
    SetBrushSize(16);
    const auto dab = [&](P::EMode mode) {
        painter().SetActive(mode);
        painter().BeginDrawBlock();
        // The opacity is changed between generating and committing on purpose: the brush carries
        // full strength, while the clip level is taken from the parameter at the commit.
        param().fOpacityRel = 1.f;
        painter().GenerateBrush(CPoint(0, 0), CPoint(20, 20));
        param().fOpacityRel = 0.f;
        painter().CommitBrush();
        // The second call draws at the same place and again counts 1, so the count and the last
        // position do not carry over from one dab to the next.
        EXPECT_EQ(painter().iCommitCount, 1u);
        painter().EndDrawBlock();
    };
    dab(P::eMODE_ADD_CLIP);
    EXPECT_EQ(samples(mask()), std::vector<unsigned short>(kW * kH, 0));

    // Subtracting needs something to take away, so the mask starts full. The last sample, in the
    // far corner, must stay at 65535.
    std::fill(mask().data, mask().data + mask().Samples(), (unsigned short)65535);
    dab(P::eMODE_SUB_CLIP);
    EXPECT_LT(mask().data[20 * kW + 20], 65535);
    EXPECT_EQ(mask().data[kW * kH - 1], 65535);  // outside the brush
}

TEST_F(SePaPainter, AFillAtALowLevelSetsOnlyTheClickedPixel)
{
    param().fOpacityRel = 0.f;
    // The mask is uniform, so a fill that spread to equal neighbours would change all of it. At
    // level 0 only sample 3 * 64 + 3 = 195 may become 0.
    std::fill(mask().data, mask().data + mask().Samples(), (unsigned short)5000);
    painter().SetActive(P::eMODE_FILL);
    painter().Fill(CPoint(3, 3));  // outside its block
    EXPECT_EQ(mask().data[3 * kW + 3], 5000);
    painter().BeginFillBlock();
    ToolLog::CCapture log;
    // x = 64 is one past the last column. The position is refused with a log line and the block
    // stays open for the next fill.
    painter().Fill(CPoint(kW, 3));
    EXPECT_EQ(log.Lines(), QStringList{"CSePa_Painter::Fill() -> Position isn't within image."});
    painter().Fill(CPoint(3, 3));
    std::vector<unsigned short> expected(kW * kH, 5000);
    expected[3 * kW + 3] = 0;
    EXPECT_EQ(samples(mask()), expected);
    EXPECT_TRUE(mask().IsOccupied());
    EXPECT_TRUE(painter().EndFillBlock());
    // The first call closed the block, so there is nothing left to end and the answer is false.
    EXPECT_FALSE(painter().EndFillBlock());
}

TEST_F(SePaPainter, PicksFillTheOverlayOrTheSelectedMaskAndNeverReadPastTheImage)
{
    painter().SetActive(P::eMODE_PICK);
    EXPECT_FALSE(painter().GetBrush().IsValid());
    // With true the pick goes to the overlay and needs no block; with false it changes the
    // selected mask and works only between BeginPickBlock and EndPickBlock.
    painter().Pick(CPoint(30, 20), true);
    EXPECT_TRUE(masks().AccessOverlayMask()->IsOccupied());
    EXPECT_FALSE(masks().GetOverlayMaskImage().isNull());
    // A pick outside the image clears the overlay, so no selection from an earlier position stays
    // on display.
    painter().Pick(CPoint(-1, -1), true);
    EXPECT_FALSE(masks().AccessOverlayMask()->IsOccupied());

    painter().Pick(CPoint(30, 20), false);  // no block
    EXPECT_FALSE(mask().IsOccupied());
    painter().BeginPickBlock();
    // Without a check of x, sample 67 would still lie inside the buffer, as the fourth pixel of
    // the second row, so a check of the index alone would not catch this.
    painter().Pick(CPoint(kW + 3, 0), false);
    EXPECT_FALSE(mask().IsOccupied());
    painter().Pick(CPoint(30, 20), false);
    EXPECT_TRUE(mask().IsOccupied());
    EXPECT_GT(mask().data[20 * kW + 30], 0);
    EXPECT_TRUE(painter().EndPickBlock());

    // Masks larger than the picture: a pick would read the picture at the mask's size.
    host_.SetImages(kW / 2, kH / 2);
    std::fill(mask().data, mask().data + mask().Samples(), (unsigned short)0);
    painter().BeginPickBlock();
    // (3, 3) lies inside both the 64 x 48 masks and the 32 x 24 picture, so the refusal comes from
    // the differing sizes and not from the position.
    painter().Pick(CPoint(3, 3), false);
    painter().Pick(CPoint(3, 3), true);
    EXPECT_EQ(samples(mask()), std::vector<unsigned short>(kW * kH, 0));
}

TEST_F(SePaPainter, TheRunNeedsMasksAndTwoImagesOfOneSize)
{
    // A difference of a single row is enough to refuse the run. SetUp had already started one, and
    // the failed start must not leave its destination behind.
    host_.hdrSize = CSize(kW, kH - 1);
    EXPECT_THROW(painter().tInit(), Helper::CExceptionInvalidParameter);
    EXPECT_FALSE(painter().GetDestImage().IsValid());
    host_.hdrSize = CSize(kW, kH);
    masks().DestroyMasks();
    EXPECT_THROW(painter().tInit(), CSePa_ExceptionMasksNotAvailable);

    masks().tCreateMasks(CSize(kW, kH));
    painter().tInit();
    // A run starts with the destination as a copy of the source, before any mask has been applied.
    EXPECT_EQ(dest(painter()), host_.source);
    painter().Exit();
    EXPECT_EQ(painter().GetDestImage(), Helper::SImageMetric());
    EXPECT_FALSE(painter().GetBrush().IsValid());
    // After the run the record describes the masks without images.
    EXPECT_EQ(dialog_->GetData().iMaskWidth, kW);
    EXPECT_EQ(dialog_->GetData().pusSourceImage, nullptr);
    EXPECT_NE(dialog_->GetData().apusSTD_Mask[0], nullptr);
}

TEST_F(SePaPainter, UnderTheProductConfigurationARecalculationOnlyCopies)
{
    // The dialog goes first because it was built while the slots existed.
    dialog_.reset();
    slots_.reset();
    Open();
    // The marker value shows that the recalculation really writes: without it, a destination still
    // equal to the source from tInit would pass as well.
    std::fill(painter().bufDest.data, painter().bufDest.data + painter().bufDest.count, (unsigned short)123);
    painter().CalcResult(SSePa_Brush());
    EXPECT_EQ(dest(painter()), host_.source);
    const SSePa_Data& data = dialog_->GetData();
    // Open() selected a mask, yet the record must offer neither mask pointers nor active flags,
    // which leaves the calculation nothing to blend.
    for (int i = 0; i < MP_SP_STANDARD_MASKS; ++i) {
        EXPECT_EQ(data.apusSTD_Mask[i], nullptr);
        EXPECT_EQ(data.aiSTD_Active[i], 0);
    }
    for (int i = 0; i < MP_SP_TEXTURE_MASKS; ++i)
        EXPECT_EQ(data.apusTXT_Mask[i], nullptr);
}

} // namespace
