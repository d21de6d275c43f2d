// Editing the selected mask: undo across a change of mask, paste into another
// type, invert and clear, the partial view update around a brush, the pick
// overlay, loading and saving through the main window, and views that stay
// inside their display buffers after crops, rotations and a shrunken buffer.
#include "tools/selectivepainter/sepa_maskcontainer.h"

#include "sepa_testsupport.h"
#include "support/engine_start.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

using D = CSePa_MaskDescription;
using Helper::CSize;
using sepatest::Slots;

// Descriptions are made while the test configuration is installed.
D Original() { return D(D::eTYPE_STANDARD, D::eSUB_ORIGINALBLEND); }
// These are functions rather than constants because a description built before the configuration
// is installed would be refused its slot.
D Blur() { return D(D::eTYPE_STANDARD, D::eSUB_BLUR); }
D Composite() { return D(D::eTYPE_COMPOSITE, D::eSUB_COMPOSITE_1); }

// Returns a copy, so a snapshot taken before an edit does not change with the buffer.
std::vector<unsigned short> samples(const TSePa_MaskBuffer& b)
{
    return std::vector<unsigned short>(b.data, b.data + b.Samples());
}

// Writes samples only and leaves the mask's parameters alone. Neighbouring samples differ by 131;
// in a 20 by 12 mask the last one is seed + 239 * 131 = seed + 31309, so with the small seeds used
// here nothing wraps and a misplaced sample is noticed.
void fill(TSePa_MaskBuffer& b, unsigned short seed)
{
    for (unsigned i = 0; i < b.Samples(); ++i)
        b.data[i] = (unsigned short)(seed + i * 131);
}

SSePa_Brush brushAt(int x, int y, int size)
{
    SSePa_Brush brush;
    QImage picture(4, 4, QImage::Format_ARGB32);
    brush.Set(Helper::CPoint(x, y), Helper::CPoint(x, y), size, float(size) / 1024.f, picture);
    return brush;
}

// Each test starts with a 20 by 12 mask set and the original blend mask selected. The size is not
// square, so a mix-up of width and height shows.
class SePaMaskEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine starts before the capture, so its own output is not swallowed.
        testsupport::StartEngineOnce();
        testing::internal::CaptureStdout();
        Start(CSize(20, 12));
    }
    void TearDown() override { testing::internal::GetCapturedStdout(); }

    // The order is fixed: masks are created, then the container is initialised, then a mask is
    // selected. A selection made before tInit is ignored.
    void Start(const CSize& size)
    {
        c_.tCreateMasks(size);
        c_.tInit();
        c_.OnSelectMask(Original());
    }

    // Declared before the container, so it is constructed first and destroyed last; the slots stay
    // configured for the container's whole life.
    Slots slots_;
    CSePa_MaskContainer c_{nullptr};
};

TEST_F(SePaMaskEditing, UndoSurvivesSwitchingMasksAndASecondUndoFails)
{
    fill(*c_.AccessSelectedMask(), 7);
    const auto before = samples(*c_.AccessSelectedMask());
    // Undo holds the samples as they are at this call, so it has to come before the edit it should
    // take back.
    c_.CopySelectedMaskToUndo();
    fill(*c_.AccessSelectedMask(), 99);
    EXPECT_TRUE(c_.IsUndoAvailable());

    c_.OnSelectMask(Blur());
    // The undo copy belongs to the mask it was taken from. On another mask it is unavailable, but
    // it is kept and can be used again once its own mask is selected.
    EXPECT_FALSE(c_.IsUndoAvailable());
    EXPECT_FALSE(c_.CopyUndoToSelectedMask());
    c_.OnSelectMask(Original());
    ASSERT_TRUE(c_.IsUndoAvailable());
    EXPECT_TRUE(c_.CopyUndoToSelectedMask());
    EXPECT_EQ(samples(*c_.AccessSelectedMask()), before);
    EXPECT_TRUE(c_.AccessSelectedMask()->IsOccupied());
    // Undo marks the mask occupied but leaves its effect switched off, unlike paste and load.
    EXPECT_FALSE(c_.GetSelectedMaskParam()->bActive);
    // A successful undo uses up its copy, so there is a single step back.
    EXPECT_FALSE(c_.IsUndoAvailable());
    EXPECT_FALSE(c_.CopyUndoToSelectedMask());
}

TEST_F(SePaMaskEditing, PasteIntoAnotherTypeSwitchesItsEffectOnAndKeepsTheCopy)
{
    fill(*c_.AccessSelectedMask(), 3);
    const auto copied = samples(*c_.AccessSelectedMask());
    EXPECT_FALSE(c_.IsClipboardAvailable());
    c_.CopySelectedMaskToClipboard();
    // The clipboard is not tied to a mask or type as undo is, so it stays available after this
    // switch.
    c_.OnSelectMask(Composite());
    ASSERT_TRUE(c_.IsClipboardAvailable());
    EXPECT_FALSE(c_.GetSelectedMaskParam()->bActive);
    EXPECT_TRUE(c_.CopyClipboardToSelectedMask());
    EXPECT_EQ(samples(*c_.AccessSelectedMask()), copied);
    EXPECT_TRUE(c_.GetSelectedMaskParam()->bActive);
    EXPECT_TRUE(c_.AccessSelectedMask()->IsOccupied());
    // Pasting does not use up the clipboard, so the same copy can go into several masks.
    EXPECT_TRUE(c_.IsClipboardAvailable());
    EXPECT_EQ(samples(*c_.pClipboardMask), copied);
}

TEST_F(SePaMaskEditing, InvertTwiceRestoresTheSamplesAndClearKeepsTheEffectSwitch)
{
    fill(*c_.AccessSelectedMask(), 11);
    const auto before = samples(*c_.AccessSelectedMask());
    // Switched on by hand, so that the check after the clear can tell whether the switch was kept.
    c_.GetSelectedMaskParam()->bActive = true;
    EXPECT_TRUE(c_.InvertSelectedMask());
    // A sample v becomes 65535 - v: the first one, 11, turns into 65524, and a second inversion
    // gives 11 again.
    EXPECT_EQ(c_.AccessSelectedMask()->data[0], (unsigned short)(65535 - before[0]));
    EXPECT_TRUE(c_.InvertSelectedMask());
    EXPECT_EQ(samples(*c_.AccessSelectedMask()), before);
    EXPECT_TRUE(c_.AccessSelectedMask()->IsOccupied());

    EXPECT_TRUE(c_.ClearSelectedMask());
    EXPECT_EQ(samples(*c_.AccessSelectedMask()), std::vector<unsigned short>(before.size(), 0));
    EXPECT_FALSE(c_.AccessSelectedMask()->IsOccupied());
    EXPECT_TRUE(c_.GetSelectedMaskParam()->bActive);
}

TEST_F(SePaMaskEditing, WithoutASelectedMaskEveryEditDoesNothing)
{
    // This container has masks but was never initialised, so the selection below is dropped
    // without a signal and each edit reports false.
    CSePa_MaskContainer idle(nullptr);
    idle.tCreateMasks(CSize(4, 4));
    QSignalSpy updates(&idle, &CSePa_MaskContainer::SigUpdate);
    idle.OnSelectMask(Original());  // before tInit
    EXPECT_EQ(updates.count(), 0);
    EXPECT_FALSE(idle.descSelected.IsValid());
    EXPECT_TRUE(idle.GetSelectedMaskImage().isNull());
    EXPECT_FALSE(idle.UtilizeSelectedMask(brushAt(1, 1, 2)));
    EXPECT_FALSE(idle.ClearSelectedMask());
    EXPECT_FALSE(idle.InvertSelectedMask());
    EXPECT_FALSE(idle.CopyClipboardToSelectedMask());
    EXPECT_FALSE(idle.CopyUndoToSelectedMask());
    EXPECT_FALSE(idle.LoadToSelectedMask());

    // Initialised, but the description names a slot this configuration leaves out.
    QSignalSpy selected(&c_, &CSePa_MaskContainer::SigUpdate);
    // The signal is still sent, but the selection ends up empty: the mask selected in SetUp is not
    // kept as a fallback.
    c_.OnSelectMask(D(D::eTYPE_STANDARD, D::eSUB_SHARPEN));
    EXPECT_EQ(selected.count(), 1);
    EXPECT_FALSE(c_.IsMaskSelected());
    EXPECT_FALSE(c_.InvertSelectedMask());
}

TEST_F(SePaMaskEditing, SelectingBuildsAViewOverTheDisplayBufferAndSignalsAnImageUpdate)
{
    // The spy is attached after SetUp, so the first selection is not counted.
    QSignalSpy updates(&c_, &CSePa_MaskContainer::SigUpdate);
    // 240 is 20 * 12, the whole mask.
    std::fill(c_.AccessMask(Blur())->data, c_.AccessMask(Blur())->data + 240, (unsigned short)65535);
    c_.OnSelectMask(Blur());
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 1u);
    const QImage& view = c_.GetSelectedMaskImage();
    ASSERT_EQ(view.size(), QSize(20, 12));
    // The view shares the display buffer's memory instead of copying it, so it must be dropped or
    // rebuilt whenever that buffer is resized.
    EXPECT_EQ(view.constBits(), reinterpret_cast<const uchar*>(c_.bufSelectedMaskARGB.data));
    // Each colour channel comes to 255 * 255 / 256, cut down to 254 or 0xFE, while alpha stays at
    // 255.
    EXPECT_EQ(view.pixel(19, 11), 0xFFFEFEFEu);  // opaque; white scaled by 255 / 256
    c_.OnSelectMask(Original());
    EXPECT_EQ(c_.GetSelectedMaskImage().pixel(19, 11), 0u);  // an empty mask is transparent
}

TEST_F(SePaMaskEditing, ABrushOfTenAtTheOriginRedrawsOnlyRowsAndColumnsZeroToSix)
{
    // The view is first drawn from a full mask, then the samples are zeroed without a refresh.
    // Alpha 0 therefore marks pixels the brush update redrew, and 255 marks pixels it left alone.
    TSePa_MaskBuffer& mask = *c_.AccessSelectedMask();
    std::fill(mask.data, mask.data + mask.Samples(), (unsigned short)65535);
    c_.RefreshSelectedMaskImage();
    std::fill(mask.data, mask.data + mask.Samples(), (unsigned short)0);
    EXPECT_TRUE(c_.UtilizeSelectedMask(brushAt(0, 0, 10)));
    EXPECT_TRUE(c_.GetSelectedMaskParam()->bActive);
    // The mask counts as occupied after a stroke even though its samples are all 0 here, so the
    // flag does not come from scanning them.
    EXPECT_TRUE(mask.IsOccupied());
    const QImage& view = c_.GetSelectedMaskImage();
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(qAlpha(view.pixel(x, y)), x <= 6 && y <= 6 ? 0 : 255) << x << "," << y;
}

TEST_F(SePaMaskEditing, ViewsStayInsideTheirBuffersAfterGeometryAndWithAShrunkenBuffer)
{
    TSePa_MaskBuffer& mask = *c_.AccessSelectedMask();
    std::fill(mask.data, mask.data + mask.Samples(), (unsigned short)65535);
    mask.pParam->bOccupied = true;
    c_.RefreshSelectedMaskImage();
    c_.tRotateRight();
    // Rotation drops the view, which no longer fits the new layout. It stays null until a refresh
    // builds one for the swapped size, 12 by 20.
    EXPECT_TRUE(c_.GetSelectedMaskImage().isNull());
    c_.RefreshSelectedMaskImage();
    EXPECT_EQ(c_.GetSelectedMaskImage().size(), QSize(12, 20));
    // The brush sits on the last pixel, and its size of 40 exceeds both sides, so the update area
    // has to be clipped to the mask.
    EXPECT_TRUE(c_.UtilizeSelectedMask(brushAt(11, 19, 40)));
    // The second point is exclusive: 8 - 2 = 6 columns and 7 - 3 = 4 rows. A QRect built from the
    // same two points would be 7 by 5.
    c_.tCrop(Helper::CRect(QPoint(2, 3), QPoint(8, 7)));
    c_.RefreshSelectedMaskImage();
    EXPECT_EQ(c_.GetSelectedMaskImage().size(), QSize(6, 4));
    EXPECT_TRUE(c_.UtilizeSelectedMask(brushAt(5, 3, 30)));

    // A display buffer smaller than the mask is never written past: the update
    // rebuilds in full, which sizes it to the mask.
    c_.bufSelectedMaskARGB.Destroy();
    // Four pixels stand against the mask's 24, so even a clipped update would run past the end.
    c_.bufSelectedMaskARGB.Create(CSize(2, 2));
    EXPECT_TRUE(c_.UtilizeSelectedMask(brushAt(5, 3, 30)));
    EXPECT_EQ(c_.GetSelectedMaskImage().size(), QSize(6, 4));
    EXPECT_EQ(c_.bufSelectedMaskARGB.width, 6);
    // The overlay mask has followed the rotation and crop, so its view also comes out at 6 by 4.
    c_.AccessOverlayMask()->data[0] = 65535;
    c_.UtilizeOverlayMask();
    EXPECT_EQ(c_.GetOverlayMaskImage().size(), QSize(6, 4));
}

TEST_F(SePaMaskEditing, TheOverlayIsClearedOnlyWhenOccupied)
{
    ToolLog::CCapture log;
    c_.ClearOverlayMask();
    // With nothing in the overlay the call returns without logging and without building a view.
    EXPECT_TRUE(log.Lines().isEmpty());
    EXPECT_TRUE(c_.GetOverlayMaskImage().isNull());

    // Samples are stored row by row, so index 5 is pixel (5, 0). UtilizeOverlayMask then marks the
    // overlay occupied and builds its view.
    c_.AccessOverlayMask()->data[5] = 65535;
    c_.UtilizeOverlayMask();
    EXPECT_TRUE(c_.AccessOverlayMask()->IsOccupied());
    EXPECT_EQ(qAlpha(c_.GetOverlayMaskImage().pixel(5, 0)), 255);
    c_.ClearOverlayMask();
    EXPECT_EQ(log.Lines(), QStringList{"CSePa_MaskContainer::ClearOverlayMask() -> Done."});
    EXPECT_FALSE(c_.AccessOverlayMask()->IsOccupied());
    EXPECT_EQ(c_.AccessOverlayMask()->data[5], 0);
    // Clearing redraws the view as well as zeroing the samples, so no stale overlay stays on
    // screen.
    EXPECT_EQ(qAlpha(c_.GetOverlayMaskImage().pixel(5, 0)), 0);
}

TEST_F(SePaMaskEditing, LoadingThroughTheMainWindowLogsItsResultUnlessCancelled)
{
    sepatest::PainterHost host;
    QTemporaryDir dir;
    fill(*c_.AccessSelectedMask(), 5);
    const auto before = samples(*c_.AccessSelectedMask());
    ToolLog::CCapture log;

    EXPECT_FALSE(c_.LoadToSelectedMask());  // cancelled
    EXPECT_TRUE(log.Lines().isEmpty());

    // The file exists but cannot be decoded, so the load gets past the dialog and fails later.
    // That failure is logged, while the samples and the effect switch stay as they were.
    host.dialogAnswer = dir.filePath("broken.png");
    QFile broken(host.dialogAnswer);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not an image");
    broken.close();
    EXPECT_FALSE(c_.LoadToSelectedMask());
    EXPECT_EQ(log.Lines(),
              QStringList{"CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: 20/12    Result: MP_OUTOFMEMORY"});
    EXPECT_EQ(samples(*c_.AccessSelectedMask()), before);
    EXPECT_FALSE(c_.GetSelectedMaskParam()->bActive);

    // The picture has the same size as the mask.
    QImage grey(20, 12, QImage::Format_RGB32);
    grey.fill(QColor(255, 255, 255));
    host.dialogAnswer = dir.filePath("white.png");
    ASSERT_TRUE(grey.save(host.dialogAnswer));
    EXPECT_TRUE(c_.LoadToSelectedMask());
    EXPECT_TRUE(log.Lines().last().endsWith("Result: MP_SUCCESS"));
    // White in every sample: its high byte is 255, whatever the loader's widening.
    const auto loaded = samples(*c_.AccessSelectedMask());
    EXPECT_GE(loaded[0], 0xFF00);
    // Comparing all samples with the first one shows that the whole mask was filled.
    EXPECT_EQ(loaded, std::vector<unsigned short>(loaded.size(), loaded[0]));
    EXPECT_TRUE(c_.GetSelectedMaskParam()->bActive);
    EXPECT_TRUE(c_.AccessSelectedMask()->IsOccupied());
}

TEST_F(SePaMaskEditing, SavingHandsTheSelectedMaskToTheMainWindow)
{
    sepatest::PainterHost host;
    fill(*c_.AccessSelectedMask(), 9);
    ToolLog::CCapture log;
    c_.SaveSelectedMask();
    EXPECT_EQ(log.Lines(), QStringList{"CSePa_MaskContainer::SaveSelectedMask() -> Resolution: 20/12"});
    // The host records the size and samples it is given, which must match the selected mask
    // exactly.
    EXPECT_EQ(host.savedSize, CSize(20, 12));
    EXPECT_EQ(host.saved, samples(*c_.AccessSelectedMask()));
}

} // namespace
