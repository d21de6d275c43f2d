// The selective painter inside the real main window: the window registers
// itself as the painter's host while it lives, a painter constructed over it
// paints over the window's post-processing result and merged image, and the
// mask commands' load and save walk the window's own file dialogs and image
// files. No menu opens the painter in this edition, so the test constructs it.
#include "mainwindow/test_processing_fixture.h"
#include "tools/selectivepainter/sepa_testsupport.h"

#include "mainwindow/shell/mainwindowpainterhost.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "tools/selectivepainter/selectivepainter.h"
#include "tools/selectivepainter/sepa_centralcontrols.h"
#include "tools/selectivepainter/sepa_image.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_maskcontrols.h"
#include "tools/selectivepainter/sepa_pagecontrols.h"
#include "widgets/GUI_Controls.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTest>

namespace {

using processingtest::LumHD;

class PainterHostRoad : public processingtest::ProcessingFixture {
protected:
    void SetUp() override
    {
        ProcessingFixture::SetUp();
        if (HasFatalFailure())
            return;
        // A preset tile chosen as by a click: the window then shows a post-processing result.
        window_->Document().SetCurrentPostProcessing(nullptr);
        HDRPresetsDockWidget* presets = window_->m_pPresetsDockWidget;
        presets->Tiles()->ClearPresetGroupBoxes();
        HDRPresetGroupBox* tile = presets->Tiles()->CreateHDRPresetGroupBox(Home() + "/noctaropp_v2_first.ini", false);
        tile->PostProcessing()->m_vecOperators.append(LumHD(0.3f));
        presets->LabelClicked(tile);
    }
    // Clicks a button once the timer that found it has returned, so the poll never blocks.
    static void ClickLater(QAbstractButton* button)
    {
        QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    }
    // A w x h grey picture, black on its left half and white on its right.
    static QString WriteHalves(const QString& path, int w, int h)
    {
        FIBITMAP* b = FreeImage_Allocate(w, h, 8);
        RGBQUAD* palette = FreeImage_GetPalette(b);
        for (int i = 0; i < 256; ++i)
            palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = BYTE(i);
        for (int y = 0; y < h; ++y) {
            BYTE* row = FreeImage_GetScanLine(b, y);
            for (int x = 0; x < w; ++x)
                row[x] = x < w / 2 ? 0 : 255;
        }
        EXPECT_TRUE(FreeImage_Save(FIF_PNG, b, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(b);
        return path;
    }
    sepatest::Slots slots_;
};

TEST_F(PainterHostRoad, TheWindowIsThePaintersHostWhileItLives)
{
    ASSERT_NE(dynamic_cast<CMainWindowPainterHost*>(SePaHost()), nullptr);
    window_.reset();
    EXPECT_EQ(SePaHost(), nullptr) << "no painter may reach a window that is gone";
}

TEST_F(PainterHostRoad, APainterOverTheWindowSeesItsResultAndItsMergedImage)
{
    int w = 0, h = 0;
    unsigned short* result = window_->Document().GetActualPPBuffer(&w, &h);
    ASSERT_NE(result, nullptr);
    CSelectivePainter painter(window_.get());
    EXPECT_EQ(painter.GetSourceImage(), Helper::SImageMetric(result, Helper::CSize(w, h)));
    unsigned short* merged = window_->Document().GetActualHDRBuffer(&w, &h);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(painter.GetHDRImage(), Helper::SImageMetric(merged, Helper::CSize(w, h)));
}

// The mask panel's load button reads a picture through the window's file dialog
// into the selected mask, its save button writes that mask through the window's
// save dialog, and the close button ends the run with the loaded mask kept.
TEST_F(PainterHostRoad, TheMaskCommandsLoadAndSaveThroughTheWindowsFileDialogs)
{
    const QString picture = WriteHalves(Home() + "/halves.png", kW, kH);
    const QString saved = Home() + "/mask.tiff";
    auto dialog = std::make_unique<CSelectivePainter>(window_.get());
    CSePa_MaskControls* panel = dialog->MaskControls();
    enum { eOPEN, eLOAD, eSAVE, eCLOSE } step = eOPEN;
    WhenModal([&] {
        if (QApplication::activeModalWidget() != dialog.get() || !dialog->CentralControls()->pImage->isVisible())
            return false;
        switch (step) {
        case eOPEN:
            panel->OnTypeSelected(0, true);
            if (!dialog->MaskContainer()->IsMaskSelected())
                return false;
            AnswerFileDialog(picture);
            ClickLater(panel->pLoadButton);
            step = eLOAD;
            return false;
        case eLOAD:
            if (!dialog->MaskContainer()->AccessSelectedMask()->IsOccupied())
                return false;
            AnswerFileDialog(saved);
            ClickLater(panel->pSaveButton);
            step = eSAVE;
            return false;
        case eSAVE:
            if (!QFileInfo::exists(saved))
                return false;
            ClickLater(dialog->PageControls()->findChild<QPushButton*>());
            step = eCLOSE;
            return true;
        case eCLOSE:
            return true;
        }
        return true;
    });
    EXPECT_TRUE(dialog->Show());
    ASSERT_EQ(step, eCLOSE);

    const TSePa_MaskBuffer& mask = *dialog->MaskContainer()->AccessSelectedMask();
    ASSERT_EQ(QSize(mask.width, mask.height), QSize(kW, kH));
    const int y = kH / 2;
    // The program's loader widens 8-bit samples by a shift: white reads as 255 << 8.
    constexpr int kWhite = 255 << 8;
    EXPECT_EQ(mask.data[y * kW + 4], 0);
    EXPECT_EQ(mask.data[y * kW + kW - 4], kWhite);

    FIBITMAP* file = FreeImage_Load(FIF_TIFF, QFile::encodeName(saved).constData(), 0);
    ASSERT_NE(file, nullptr) << saved.toStdString();
    EXPECT_EQ(QSize(int(FreeImage_GetWidth(file)), int(FreeImage_GetHeight(file))), QSize(kW, kH));
    ASSERT_EQ(FreeImage_GetImageType(file), FIT_RGB16);
    // FreeImage's rows run bottom up; the halves are the same on every row.
    const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(file, y));
    EXPECT_EQ(row[4].red, 0);
    EXPECT_EQ(row[kW - 4].red, kWhite);
    FreeImage_Unload(file);
    dialog.reset();
}

} // namespace
