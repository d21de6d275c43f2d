// Cropping a loaded document and the refusals of the filter plug-in mode: the
// series crop window's selection crops every exposure (enlarged to the
// 250-pixel minimum after a warning), a cancelled window changes nothing, the
// filter mode refuses turns and crops but still flips, and the save command's
// crop window decides whether and how the result is written.
#include "mainwindow/document_window_fixture.h"
#include "support/showcounter.h"
#include "tools/crop/croplabel.h"
#include "tools/crop/hdrcropwindow.h"
#include "widgets/GUI_Controls.h"

#include "app/options.h"
#include "engine/MP_calc.h"
#include "mainwindow/documents/mainwindowdocumenthost.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "views/hdrimagepreview.h"
#include "mainwindow/shell/geometrycontroller.h"
#include "mainwindow/output/outputcontroller.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace writertest;

namespace {

constexpr int kW = 600, kH = 400;

// One message box as it was shown.
struct SBoxSeen {
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QStringList buttons;
    QString styleSheet;
};

class CropTest : public DocumentWindowTest {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        LoadGradientMaster("master.tif", kW, kH);
        ASSERT_EQ(Series().m_uiWidth, unsigned(kW));
        ASSERT_EQ(Series().m_uiHeight, unsigned(kH));
    }

    CExposureSeries& Series() const { return *window_->Document().Series(); }
    static std::vector<unsigned short> Pixels(const CExposure& e)
    {
        return std::vector<unsigned short>(e.m_pusBuffer, e.m_pusBuffer + size_t(e.m_uiWidth) * e.m_uiHeight * 3);
    }
    // Columns x1..x2-1 and rows y1..y2-1 of a w-wide RGB48 image.
    static std::vector<unsigned short> Sub(const std::vector<unsigned short>& img, int w, int x1, int y1, int x2,
                                           int y2)
    {
        std::vector<unsigned short> out;
        for (int y = y1; y < y2; ++y)
            out.insert(out.end(), img.begin() + (size_t(y) * w + x1) * 3, img.begin() + (size_t(y) * w + x2) * 3);
        return out;
    }

    // Once the crop window shows: draws a free selection (left, top, right, bottom
    // as fractions of the view's image frame) when one is given, then accepts or
    // rejects. The rectangle the view then reports lands in `handed`.
    void AnswerCropWindow(CCropWindow* crop, bool accept, std::optional<QRectF> selection = std::nullopt,
                          const QString& caption = QString())
    {
        WhenModal([this, crop, accept, selection, caption] {
            if (!crop->isVisible() || !crop->m_pCropLabel->Selection()->m_bCropAllowed)
                return false;
            if (selection)
                handed_ = DrawSelection(crop, *selection);
            if (!caption.isEmpty())
                QTest::keyClicks(crop->m_pSubTitleEdit, caption);
            accept ? crop->m_pSaveButton->click() : crop->m_pCancelButton->click();
            return true;
        });
    }
    // Drags the top-left and the bottom-right handle of the free selection as the mouse does.
    static Helper::SRangedRectRel DrawSelection(CCropWindow* crop, const QRectF& rel)
    {
        crop->m_pAspectComboBox->setCurrentIndex(0); // free proportions
        CCropSelection* s = crop->m_pCropLabel->Selection();
        const auto& f = s->Frame();
        auto at = [&f](qreal x, qreal y) {
            return QPoint(f.Left() + qRound(x * f.Width()), f.Top() + qRound(y * f.Height()));
        };
        auto drag = [&](QPoint from, QPoint to) {
            s->Update();
            s->OnMouseMoveEvent({from, Qt::NoButton, Qt::NoButton});
            s->OnMousePressEvent({from, Qt::LeftButton, Qt::LeftButton});
            s->OnMouseMoveEvent({to, Qt::NoButton, Qt::LeftButton});
            s->OnMouseReleaseEvent({to, Qt::LeftButton, Qt::NoButton});
            crop->Update(3);
        };
        drag(QPoint(f.Left(), f.Top()), at(rel.left(), rel.top()));
        drag(QPoint(f.Right(), f.Bottom()), at(rel.right(), rel.bottom()));
        return crop->m_pCropLabel->GetSelectionRel();
    }
    // The columns x1..x2 and rows y1..y2 the series crop takes for the handed rectangle.
    QRect Expected(int w, int h) const
    {
        ResultWriter::SCropData data;
        data.SelectionRel = handed_;
        qint32 x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        ResultWriter::CalcCropRect(&data, w, h, &x1, &x2, &y1, &y2);
        return QRect(QPoint(x1, y1), QPoint(x2, y2));
    }
    Helper::SRangedRectRel handed_;
    // Clicks "Ok" (the no button) of every message box, keeping what each showed.
    void AnswerMessageBoxes()
    {
        // Never done: every later box is answered too.
        WhenModal([this] {
            if (auto* box = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget())) {
                SBoxSeen seen{box->icon(), box->windowTitle(), box->text(), {}, box->styleSheet()};
                for (QAbstractButton* b : box->buttons())
                    seen.buttons << b->text();
                boxes_.push_back(seen);
                box->NoButton()->click();
            }
            return false;
        });
    }
    std::vector<SBoxSeen> boxes_;
};

const QString kSizeRefusal =
    QString::fromUtf8("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.");

} // namespace

TEST_F(CropTest, AcceptedSelectionCropsEveryExposure)
{
    Series().AddSynthetic(nullptr, 1.0f, true, false);
    ASSERT_EQ(Series().m_vecExposures.size(), 2);
    std::vector<std::vector<unsigned short>> before;
    for (CExposure* e : Series().m_vecExposures)
        before.push_back(Pixels(*e));
    // Preset the button the other way round, so the crop has to set it.
    window_->m_pImagePreview->SetPreviewButtonVisible(true);

    // About columns 75..449 and rows 100..349, as the view's pixels allow.
    const ShowCounter seriesShown(window_->m_pCropWindowES), resultShown(window_->m_pCropWindow);
    AnswerCropWindow(window_->m_pCropWindowES, true, QRectF(QPointF(0.125, 0.25), QPointF(0.75, 0.875)));
    AnswerMessageBoxes();
    window_->GeometryController().OnImageCrop();

    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(seriesShown.Count(), 1);
    EXPECT_EQ(resultShown.Count(), 0);
    EXPECT_EQ(Counter(*window_, "m_iOriginalImageCropOpened"), 1);
    const QRect r = Expected(kW, kH);
    EXPECT_NEAR(r.left(), 75, 3);
    EXPECT_NEAR(r.bottom(), 350, 3);
    EXPECT_EQ(Series().m_uiWidth, unsigned(r.width() - 1));
    EXPECT_EQ(Series().m_uiHeight, unsigned(r.height() - 1));
    for (int i = 0; i < Series().m_vecExposures.size(); ++i) {
        const CExposure& e = *Series().m_vecExposures[i];
        ASSERT_EQ(e.m_uiWidth, unsigned(r.width() - 1)) << i;
        ASSERT_EQ(e.m_uiHeight, unsigned(r.height() - 1)) << i;
        EXPECT_EQ(Pixels(e), Sub(before[size_t(i)], kW, r.left(), r.top(), r.right(), r.bottom())) << "exposure " << i;
    }
    const bool shown = window_->m_pImagePreview->m_pPreviewModeAction
                           ? window_->m_pImagePreview->m_pPreviewModeAction->isVisible()
                           : !window_->m_pImagePreview->m_pPreviewModeButton->isHidden();
    EXPECT_EQ(shown, MP_UI_GetPreviewScalingFactor() < 1.0f);
}

TEST_F(CropTest, SelectionBelowTheMinimumWarnsAndCropsTo250)
{
    const std::vector<unsigned short> before = Pixels(*Series().m_pMaster);
    // The view's smallest selection (40 view pixels) is below the series' 250: grown to 250 x 250.
    AnswerCropWindow(window_->m_pCropWindowES, true, QRectF(QPointF(0.5, 0.5), QPointF(0.55, 0.55)));
    AnswerMessageBoxes();
    window_->GeometryController().OnImageCrop();

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes_[0].title, QStringLiteral("Warnung"));
    EXPECT_EQ(boxes_[0].text,
              QString::fromUtf8("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst"));
    EXPECT_EQ(boxes_[0].buttons, QStringList{QStringLiteral("Ok")});
    EXPECT_EQ(boxes_[0].styleSheet, QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    EXPECT_EQ(Series().m_uiWidth, 250u);
    EXPECT_EQ(Series().m_uiHeight, 250u);
    const QRect r = Expected(kW, kH);
    ASSERT_EQ(r.width() - 1, 250);
    EXPECT_EQ(Pixels(*Series().m_pMaster), Sub(before, kW, r.left(), r.top(), r.right(), r.bottom()));
}

TEST_F(CropTest, CancelledCropWindowChangesNothing)
{
    const std::vector<unsigned short> before = Pixels(*Series().m_pMaster);
    window_->postProcessingAct->setChecked(true);
    HDRPresetGroupBox* tile = window_->m_pPresetsDockWidget->PresetGroupBoxes().first();
    tile->m_bPreviewMade = true;
    window_->m_pPresetsDockWidget->Previews()->m_Timer.stop();
    const ShowCounter seriesShown(window_->m_pCropWindowES);
    AnswerCropWindow(window_->m_pCropWindowES, false, QRectF(QPointF(0.1, 0.1), QPointF(0.6, 0.6)));
    AnswerMessageBoxes();
    window_->GeometryController().OnImageCrop();

    EXPECT_EQ(seriesShown.Count(), 1);
    EXPECT_EQ(Counter(*window_, "m_iOriginalImageCropOpened"), 1);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(Series().m_uiWidth, unsigned(kW));
    EXPECT_EQ(Series().m_uiHeight, unsigned(kH));
    EXPECT_EQ(Pixels(*Series().m_pMaster), before);
    // The preset thumbnails were stopped for the window and started again.
    EXPECT_TRUE(window_->m_pPresetsDockWidget->Previews()->m_Timer.isActive());
}

TEST_F(CropTest, FilterModeRefusesSizeChangesButFlips)
{
    window_->OutputController().SetImportApplication(QStringLiteral("Photoshop"), QStringLiteral("FILTER"));
    ASSERT_TRUE(window_->OutputController().IsFilterPluginMode());
    const std::vector<unsigned short> before = Pixels(*Series().m_pMaster);
    const ShowCounter seriesShown(window_->m_pCropWindowES);
    AnswerCropWindow(window_->m_pCropWindowES, true, QRectF(QPointF(0.1, 0.1), QPointF(0.6, 0.6)));
    AnswerMessageBoxes();

    window_->GeometryController().RotateRight();
    window_->GeometryController().RotateLeft();
    window_->GeometryController().OnImageCrop();
    ASSERT_EQ(boxes_.size(), 3u);
    for (const SBoxSeen& b : boxes_) {
        EXPECT_EQ(b.icon, QMessageBox::Information);
        EXPECT_EQ(b.text, kSizeRefusal);
        EXPECT_EQ(b.buttons, QStringList{QStringLiteral("Ok")});
    }
    EXPECT_EQ(seriesShown.Count(), 0);
    EXPECT_EQ(Counter(*window_, "m_iRotateRightClicked"), 0);
    EXPECT_EQ(Counter(*window_, "m_iOriginalImageCropOpened"), 0);
    EXPECT_EQ(Series().m_uiWidth, unsigned(kW));
    EXPECT_EQ(Series().m_uiHeight, unsigned(kH));
    EXPECT_EQ(Pixels(*Series().m_pMaster), before);

    // Flip and mirror keep the size and still run.
    window_->GeometryController().Flip();
    window_->GeometryController().Mirror();
    EXPECT_EQ(boxes_.size(), 3u);
    const std::vector<unsigned short> turned = Pixels(*Series().m_pMaster);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(turned[size_t(c)], before[(size_t(kH) * kW - 1) * 3 + c]);

    // The document operations show the same boxes through the window.
    Documents::CMainWindowDocumentHost host(Documents::DocumentViewsOf(*window_));
    host.ShowFilterPluginModeInformation(1);
    ASSERT_EQ(boxes_.size(), 4u);
    EXPECT_EQ(boxes_[3].text,
              QString::fromUtf8("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."));

    // Out of the filter mode the turn runs again.
    window_->OutputController().SetImportApplication(QString(), QString());
    window_->GeometryController().RotateRight();
    EXPECT_EQ(boxes_.size(), 4u);
    EXPECT_EQ(Series().m_uiWidth, unsigned(kH));
}

namespace {

// The save command in the post-processing view, where it offers the result crop window.
class CropSaveTest : public CropTest {
protected:
    void SetUp() override
    {
        CropTest::SetUp();
        if (HasFatalFailure())
            return;
        CExposure* m = Series().m_pMaster;
        ASSERT_TRUE(CPostProcessing::InitBuffer(m->m_pusBuffer, QSize(kW, kH), QSize(-1, -1), false));
        window_->show();
        window_->m_pExposureSeriesDock->hide();
        window_->m_pPostProcessingDockWidget->show();
        ASSERT_TRUE(window_->m_pPostProcessingDockWidget->isVisible());
    }
};

} // namespace

TEST_F(CropSaveTest, CancelledCropWindowSavesNothing)
{
    const ShowCounter seriesShown(window_->m_pCropWindowES), resultShown(window_->m_pCropWindow);
    AnswerCropWindow(window_->m_pCropWindow, false);
    window_->OutputController().saveResultImage();
    EXPECT_EQ(resultShown.Count(), 1);
    EXPECT_EQ(seriesShown.Count(), 0);
    EXPECT_TRUE(QDir(dir_.path()).entryList({QStringLiteral("*.png")}, QDir::Files).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(window_->UserFolder() + QStringLiteral("lastsaveformat.ini")));
    EXPECT_EQ(Counter(*window_, "m_iImagesSaved"), 0);
}

TEST_F(CropSaveTest, CropDataReachesTheWriterOnlyWithASelectionOrACaption)
{
    struct {
        const char* file;
        bool select;
        const char* caption;
        bool unchanged; // the pixels are the result's own (sub-rectangle)
    } cases[] = {
        // A selection of about columns 75..449, rows 100..349.
        {"sel.png", true, "", true},
        // Untouched: no crop, no caption, the image as it is.
        {"none.png", false, "", true},
        // A caption alone passes the data: the whole image, captioned.
        {"caption.png", false, "Noctaro", false},
    };
    const ShowCounter resultShown(window_->m_pCropWindow);
    for (const auto& c : cases) {
        handed_ = Helper::SRangedRectRel();
        handed_.Set(0.f, 0.f, 1.f, 1.f);
        AnswerCropWindow(window_->m_pCropWindow, true,
                         c.select ? std::optional<QRectF>(QRectF(QPointF(0.125, 0.25), QPointF(0.75, 0.875)))
                                  : std::nullopt,
                         QString::fromLatin1(c.caption));
        AnswerFileDialog(Path(c.file));
        // The thumbnails restarted after the last save ran the selected preset again: what is saved is now.
        const unsigned short* shown = CPostProcessing::GetBuffer();
        ASSERT_EQ(CPostProcessing::GetBufferSize(), QSize(kW, kH));
        const std::vector<unsigned short> now(shown, shown + size_t(kW) * kH * 3);
        window_->OutputController().saveResultImage();
        ASSERT_EQ(window_->OutputController().LastSaveStatus(), ResultWriter::EStatus::Ok) << c.file;
        const SReadBack r = ReadBack(Path(c.file));
        // The writer takes whole pixels of the handed fractions.
        const int x1 = int(handed_.Left() * kW), x2 = int(handed_.Right() * kW);
        const int y1 = int(handed_.Top() * kH), y2 = int(handed_.Bottom() * kH);
        if (c.select) {
            EXPECT_NEAR(x1, 75, 3) << c.file;
        }
        ASSERT_EQ(r.w, x2 - x1) << c.file;
        ASSERT_EQ(r.h, y2 - y1) << c.file;
        const std::vector<unsigned short> expected = Sub(now, kW, x1, y1, x2, y2);
        EXPECT_EQ(r.rgb == expected, c.unchanged) << c.file;
    }
    EXPECT_EQ(resultShown.Count(), 3);
}
