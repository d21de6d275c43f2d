// The central preview as a widget: tool-bar controls, zoom and fit on a real
// picture, double click, the view kept across same-size pictures, the status
// bar from a document, the label's mouse signals and magnifier, and the signals
// through which the window hears the buttons, the swap and the radar position.
#include "views/hdrimagepreview.h"
#include "views/previewlabel.h"

#include "engine/MP_calc.h"
#include "widgets/hdrslider.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Red holds x and green holds y, so a colour read back tells which pixel it came from: (50, 60)
// gives 50, 60, 77. Both repeat after 256 pixels, so positions checked by colour must stay below
// that.
QPixmap Picture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x % 256, y % 256, 77));
    return QPixmap::fromImage(img);
}

// State behind the document callback, shared by all tests here. SetUp clears the flag but not the
// contents, so a test that turns the flag on has to fill in the fields it relies on.
SPreviewDocument g_Doc;
bool g_HasDoc = false;
// Plays the open document for the preview. Without one it returns false and leaves the caller's
// struct untouched.
bool FakeDocument(SPreviewDocument* info)
{
    if (g_HasDoc)
        *info = g_Doc;
    return g_HasDoc;
}

// Builds a fresh preview with its tool bar in a small window for each test. The window owns both
// as their parent, so the raw pointers are valid until TearDown and must not be deleted.
class PreviewWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        old_ = HDRImagePreview::s_pDocumentInfo;
        // Set before the preview is built, so that it never asks the real callback.
        HDRImagePreview::s_pDocumentInfo = &FakeDocument;
        g_HasDoc = false;
        window_ = std::make_unique<QWidget>();
        bar_ = new QToolBar(window_.get());
        preview_ = new HDRImagePreview(window_.get(), bar_, nullptr);
        preview_->setGeometry(0, 40, 600, 430);
        window_->resize(600, 480);
        window_->show();
        // Lets the show and layout events arrive first, because the tests depend on real widget
        // sizes and scroll ranges.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, so the preview lives its whole life with the fake callback; the
        // old pointer returns afterwards for other tests.
        window_.reset();
        HDRImagePreview::s_pDocumentInfo = old_;
    }
    bool (*old_)(SPreviewDocument*) = nullptr;
    std::unique_ptr<QWidget> window_;
    QToolBar* bar_ = nullptr;
    HDRImagePreview* preview_ = nullptr;
};

} // namespace

TEST_F(PreviewWidgetTest, ConstructionPublishesAndFillsTheToolBar)
{
    EXPECT_EQ(g_pHDRImagePreview, preview_);
    EXPECT_EQ(g_pPreviewImage, preview_->m_pPreviewLabel);
    EXPECT_EQ(preview_->Zoom(), 100);
    // An invalid size marks that no picture has been set yet.
    EXPECT_EQ(preview_->m_PixmapSize, QSize(-1, -1));
    EXPECT_FALSE(preview_->m_pAdditionalButton->isChecked());
    EXPECT_TRUE(preview_->m_pAdditionalSpacerAction->isVisible());
    EXPECT_EQ(preview_->m_pZoomSlider->width(), 220);
    EXPECT_TRUE(preview_->m_pRefreshButton->toolTip().startsWith(QStringLiteral("<H3><p>")));
    // Geometry buttons follow the additional button.
    QAction* mirror = nullptr;
    // A tool bar shows and hides a widget through the action that wraps it, so the button's action
    // is looked up by its default widget and tested in place of the button.
    for (QAction* a : bar_->actions())
        if (auto* wa = qobject_cast<QWidgetAction*>(a); wa && wa->defaultWidget() == preview_->m_pMirrorButton)
            mirror = a;
    ASSERT_NE(mirror, nullptr);
    EXPECT_FALSE(mirror->isVisible());
    preview_->m_pAdditionalButton->setChecked(true);
    // The spacer and the geometry buttons take turns: one is visible exactly when the other is
    // not.
    EXPECT_FALSE(preview_->m_pAdditionalSpacerAction->isVisible());
    EXPECT_TRUE(mirror->isVisible());
    preview_->m_pAdditionalButton->setChecked(false);
    EXPECT_FALSE(mirror->isVisible());
}

TEST_F(PreviewWidgetTest, ZoomBeforeAnyPictureOnlyMovesTheSlider)
{
    // The zoom value runs 100, 125, 100, 75 with no picture to resize, and the actual-size button
    // brings it back to 100.
    preview_->zoomInClicked();
    EXPECT_EQ(preview_->Zoom(), 125);
    preview_->zoomOutClicked();
    preview_->zoomOutClicked();
    EXPECT_EQ(preview_->Zoom(), 75);
    preview_->actualSizeClicked();
    EXPECT_EQ(preview_->Zoom(), 100);
}

TEST_F(PreviewWidgetTest, LabelFollowsZoomAndFit)
{
    preview_->SetPixmap(Picture(1200, 900));
    EXPECT_EQ(preview_->m_PixmapSize, QSize(1200, 900));
    EXPECT_EQ(preview_->m_pPreviewLabel->size(), QSize(1200, 900));
    preview_->zoomOutClicked();
    // 75 % of 1200 x 900.
    EXPECT_EQ(preview_->m_pPreviewLabel->size(), QSize(900, 675));

    preview_->FitToScreen();
    // Fit measures the scroll area itself rather than its viewport, so the expected zoom is
    // computed from the same size.
    const QSize area = preview_->m_pScrollArea->size();
    EXPECT_EQ(preview_->Zoom(), PreviewZoom::Fit(area.width(), area.height(), 1200, 900));
    EXPECT_TRUE(preview_->m_pFitToScreenButton->isChecked());
    // Double click: fit -> 100 % -> fit.
    preview_->doubleClick();
    EXPECT_EQ(preview_->Zoom(), 100);
    EXPECT_FALSE(preview_->m_pFitToScreenButton->isChecked());
    preview_->doubleClick();
    EXPECT_TRUE(preview_->m_pFitToScreenButton->isChecked());
    // An explicit zoom leaves fit mode.
    preview_->wheelZoom(120, QPoint(10, 10));
    EXPECT_FALSE(preview_->m_pFitToScreenButton->isChecked());
}

// The scroll position is kept while the picture size stays the same, so an updated result does not
// jump. A new size, here 1800 in place of 2000 wide, puts the view back in the middle.
TEST_F(PreviewWidgetTest, SameSizePictureKeepsTheViewAnotherIsCentred)
{
    preview_->SetPixmap(Picture(2000, 1500));
    QScrollBar* hb = preview_->m_pScrollArea->horizontalScrollBar();
    // Makes sure that 37 is a reachable value that differs from the middle; otherwise the
    // comparisons below could pass by chance.
    ASSERT_GT(hb->maximum(), 100);
    hb->setValue(37);
    preview_->SetPixmap(Picture(2000, 1500));
    EXPECT_EQ(hb->value(), 37);
    preview_->SetPixmap(Picture(1800, 1500));
    EXPECT_EQ(hb->value(), hb->maximum() / 2);

    float x = 0, y = 0;
    preview_->MoveToPosition(0.25f, 0.5f);
    preview_->GetPosition(&x, &y);
    // Scroll bars hold whole numbers, so the fraction comes back with a small rounding error.
    EXPECT_NEAR(x, 0.25f, 0.01f);
    EXPECT_NEAR(y, 0.5f, 0.01f);
}

TEST_F(PreviewWidgetTest, StatusBarShowsFullImageCoordinates)
{
    preview_->updateStatusBar(QPoint(100, 20), qRgb(1, 2, 3));
    EXPECT_TRUE(preview_->m_pPositionLabel->text().isEmpty()) << "no document: nothing changes";

    g_HasDoc = true;
    g_Doc.strMasterPath = QStringLiteral("/photos/a.jpg");
    g_Doc.iFullWidth = 6000;
    g_Doc.iFullHeight = 4000;
    g_Doc.iWorkingWidth = 1500;
    g_Doc.iWorkingHeight = 1000;
    g_Doc.strCameraModel = QStringLiteral("EOS");
    // The size mode is global to the process, so it is saved here and put back below for the tests
    // that follow.
    const int oldMode = MP_UI_GetImageSizeMode();
    MP_UI_SetImageSizeMode(1);
    preview_->updateStatusBar(QPoint(100, 20), qRgb(10, 20, 30));
    // The cursor is on the 1500 x 1000 working picture but the text gives full-size pixels, taken
    // from the pixel's centre: 100.5 * 6000 / 1500 = 402 and 20.5 * 4000 / 1000 = 82.
    EXPECT_EQ(preview_->m_pPositionLabel->text(), QStringLiteral("(402,82) -"));
    EXPECT_TRUE(preview_->m_pSizeLabel->text().startsWith(QStringLiteral("/photos/a.jpg - 6000x4000 Pixel (24.00 ")));
    EXPECT_EQ(preview_->m_pCameraLabel->text(), QStringLiteral(" - EOS"));
    EXPECT_EQ(preview_->m_pGreenLabel->text(), QStringLiteral("20"));
    EXPECT_TRUE(preview_->m_pColorSwatch->styleSheet().contains(QStringLiteral("rgb(10, 20, 30)")));
    MP_UI_SetImageSizeMode(2);
    preview_->updateStatusBar(QPoint(100, 20), qRgb(10, 20, 30));
    // Mode 2 doubles the coordinates: 100.5 * 8 = 804 and 20.5 * 8 = 164. Doubling before adding
    // the half pixel would give other numbers.
    EXPECT_EQ(preview_->m_pPositionLabel->text(), QStringLiteral("(804,164) -"));
    MP_UI_SetImageSizeMode(oldMode);

    preview_->clearStatusBar();
    EXPECT_TRUE(preview_->m_pPositionLabel->text().isEmpty());
    EXPECT_TRUE(preview_->m_pColorSwatch->styleSheet().isEmpty());
}

TEST_F(PreviewWidgetTest, RefreshButtonAndIgnoreFlag)
{
    preview_->SetRefreshButtonEnabled(true);
    EXPECT_TRUE(preview_->GetRefreshButtonEnabled());
    // The flag swallows a single call and is then used up: the first disable has no effect, the
    // second one works.
    preview_->SetNextRefreshButtonEnabledIgnore(true);
    preview_->SetRefreshButtonEnabled(false);
    EXPECT_TRUE(preview_->GetRefreshButtonEnabled()) << "the ignored call keeps the button lit";
    preview_->SetRefreshButtonEnabled(false);
    EXPECT_FALSE(preview_->GetRefreshButtonEnabled());
}

TEST_F(PreviewWidgetTest, LabelReportsPixelColourAndWheel)
{
    preview_->SetPixmap(Picture(400, 300));
    // At 100 % a label position equals a picture pixel, which the colour check needs.
    preview_->actualSizeClicked();
    _QPreviewLabel* label = preview_->m_pPreviewLabel;
    QSignalSpy moves(label, &_QPreviewLabel::moveSignal);
    QSignalSpy wheels(label, &_QPreviewLabel::wheelZoom);
    QTest::mouseMove(label, QPoint(50, 60));
    // More than one move event may arrive, so the last one is examined.
    ASSERT_GE(moves.count(), 1);
    EXPECT_EQ(moves.last().at(0).toPoint(), QPoint(50, 60));
    // Masks out the alpha byte, leaving red, green and blue to compare.
    EXPECT_EQ(moves.last().at(1).value<QRgb>() & 0xFFFFFF, qRgb(50, 60, 77) & 0xFFFFFF);

    // At 200 % the pixel is half the label position.
    preview_->zoomInClicked();
    preview_->zoomInClicked();
    preview_->zoomInClicked();
    preview_->zoomInClicked();
    ASSERT_EQ(preview_->Zoom(), 200);
    QWheelEvent wheel(QPointF(100, 80), label->mapToGlobal(QPointF(100, 80)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent straight to the label and handled before the call returns. The signal carries the
    // picture pixel, (100, 80) / 2 = (50, 40), and the preview then zooms by a tenth from 200 to
    // 220.
    QApplication::sendEvent(label, &wheel);
    ASSERT_EQ(wheels.count(), 1);
    EXPECT_EQ(wheels.at(0).at(1).toPoint(), QPoint(50, 40));
    EXPECT_EQ(preview_->Zoom(), 220);
}

TEST_F(PreviewWidgetTest, ProgressTextsAndOverviewPaint)
{
    preview_->SetPixmap(Picture(1600, 1200));
    preview_->actualSizeClicked();
    // These progress values are global. The mode has to return to 0, or later grabs would carry
    // the texts too.
    MP_UI_SetShowPreviewGenerationMode(1);
    MP_UI_SetPreviewGenerationProgress(0.5f);
    MP_UI_SetPreviewGenerationProgressTime(20000.f);
    // grab() paints the label into an image, so two grabs that differ in just one setting show
    // what that setting draws.
    const QImage plain = preview_->m_pPreviewLabel->grab().toImage();
    MP_UI_SetShowPreviewGenerationMode(0);
    const QImage noText = preview_->m_pPreviewLabel->grab().toImage();
    EXPECT_NE(plain, noText) << "the progress texts are drawn over the picture";

    // A left press on a picture larger than the view shows the overview.
    _QScrollArea* area = preview_->m_pScrollArea;
    // The press goes to the viewport, where the scroll area tracks the drag. The 1600 x 1200
    // picture is far larger than the view, which is a condition for the overview.
    QTest::mousePress(area->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_TRUE(area->m_bPressed);
    const QImage withOverview = preview_->m_pPreviewLabel->grab().toImage();
    EXPECT_TRUE(preview_->m_pPreviewLabel->m_bOverviewShown);
    EXPECT_NE(withOverview, noText);
    QTest::mouseRelease(area->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // The image is not needed; the grab forces a paint before the overview flag is read again.
    preview_->m_pPreviewLabel->grab();
    EXPECT_FALSE(preview_->m_pPreviewLabel->m_bOverviewShown);
}

TEST_F(PreviewWidgetTest, ButtonsReachTheWindowThroughSignalsBeforeThePreviewActs)
{
    using Trigger = void (*)(HDRImagePreview*);
    // One row per button: the signal it must emit and a lambda that clicks it. The lambdas capture
    // nothing, so they convert to plain function pointers and receive the preview as an argument.
    struct SCase {
        const char* name;
        void (HDRImagePreview::*signal)();
        Trigger trigger;
    };
    const SCase cases[] = {
        {"mirror", &HDRImagePreview::mirrorRequested, [](HDRImagePreview* p) { p->m_pMirrorButton->click(); }},
        {"flip", &HDRImagePreview::flipRequested, [](HDRImagePreview* p) { p->m_pFlipButton->click(); }},
        {"rotate left", &HDRImagePreview::rotateLeftRequested,
         [](HDRImagePreview* p) { p->m_pRotateLeftButton->click(); }},
        {"rotate right", &HDRImagePreview::rotateRightRequested,
         [](HDRImagePreview* p) { p->m_pRotateRightButton->click(); }},
        {"refresh", &HDRImagePreview::refreshRequested, [](HDRImagePreview* p) {
             // click() does nothing on a disabled button.
             p->m_pRefreshButton->setEnabled(true);
             p->m_pRefreshButton->click();
         }},
    };
    preview_->m_pAdditionalButton->setChecked(true); // shows the geometry buttons
    for (const SCase& c : cases) {
        QSignalSpy spy(preview_, c.signal);
        c.trigger(preview_);
        EXPECT_EQ(spy.count(), 1) << c.name;
    }

    // The mode buttons: the receiver sees the new state while the preview has not
    // yet reacted (its own handler lights the refresh button off afterwards).
    preview_->m_pRealTimeButton->setChecked(true);
    preview_->m_pRefreshButton->setEnabled(true);
    bool refreshSeen = false;
    // Context object of the connection. It is destroyed before the flag that the lambda writes by
    // reference, and the connection ends with it, so no later signal can reach a dead variable.
    QObject receiver;
    QObject::connect(preview_, &HDRImagePreview::realTimeModeSwitched, &receiver, [&](bool on) {
        EXPECT_FALSE(on);
        refreshSeen = preview_->m_pRefreshButton->isEnabled();
    });
    preview_->m_pRealTimeButton->setChecked(false);
    EXPECT_TRUE(refreshSeen) << "the window's handler runs first";
    EXPECT_FALSE(preview_->m_pRefreshButton->isEnabled());

    QSignalSpy mode(preview_, &HDRImagePreview::previewModeSwitched);
    // toggle() works from either start state, so the signal's argument is compared with the state
    // the button has afterwards.
    preview_->m_pPreviewModeButton->toggle();
    ASSERT_EQ(mode.count(), 1);
    EXPECT_EQ(mode.at(0).at(0).toBool(), preview_->m_pPreviewModeButton->isChecked());
}

// The right button works as a hold-to-compare switch: the press asks with true and the release
// with false, so every press needs its release or the source would stay in view.
TEST_F(PreviewWidgetTest, RightButtonAsksForSourceThenResult)
{
    QSignalSpy swaps(preview_, &HDRImagePreview::swapImageRequested);
    QWidget* viewport = preview_->m_pScrollArea->viewport();
    QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_EQ(swaps.count(), 2);
    EXPECT_TRUE(swaps.at(0).at(0).toBool()) << "pressed: the source";
    EXPECT_FALSE(swaps.at(1).at(0).toBool()) << "released: the result";
}

TEST_F(PreviewWidgetTest, StatusBarReportsTheRadarPositionOfADocument)
{
    QSignalSpy radar(preview_, &HDRImagePreview::radarPositionChanged);
    preview_->updateStatusBar(QPoint(100, 20), qRgb(1, 2, 3));
    EXPECT_EQ(radar.count(), 0) << "no document: no position";

    g_HasDoc = true;
    // Clears the path and camera name that another test may have left in the shared document.
    g_Doc = SPreviewDocument();
    g_Doc.iFullWidth = 6000;
    g_Doc.iFullHeight = 4000;
    g_Doc.iWorkingWidth = 1500;
    g_Doc.iWorkingHeight = 1000;
    preview_->updateStatusBar(QPoint(100, 20), qRgb(1, 2, 3));
    ASSERT_EQ(radar.count(), 1);
    // The position is a fraction of the working size, again from the pixel's centre: 100.5 / 1500
    // = 0.067 across and 20.5 / 1000 = 0.0205 down.
    EXPECT_FLOAT_EQ(radar.at(0).at(0).toFloat(), 100.5f / 1500.f);
    EXPECT_FLOAT_EQ(radar.at(0).at(1).toFloat(), 20.5f / 1000.f);
}

TEST_F(PreviewWidgetTest, MagnifierFollowsTheCursorOnlyWhileAColourIsPicked)
{
    preview_->SetPixmap(Picture(400, 300));
    preview_->actualSizeClicked();
    _QPreviewLabel* label = preview_->m_pPreviewLabel;
    bool (*old)() = _QPreviewLabel::s_pColourPicking;
    // Static, because the callback is a plain function pointer and its lambda therefore cannot
    // capture a local variable.
    static bool picking = false;
    _QPreviewLabel::s_pColourPicking = [] { return picking; };
    // The cross cursor is set for both rows, so it cannot be what makes the magnifier appear in
    // the second one. It is application-wide and needs the matching restore at the end.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    struct SCase {
        bool picking;
        bool shown;
        QPoint at;
    };
    // The first row must leave the magnifier hidden and the second must show it. The points
    // differ, so that the second row is a real movement of the mouse.
    for (const SCase& c : {SCase{false, false, QPoint(40, 50)}, SCase{true, true, QPoint(50, 60)}}) {
        picking = c.picking;
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(label, &enter);
        QTest::mouseMove(label, c.at);
        EXPECT_EQ(label->m_pMagnifier->isVisible(), c.shown) << c.picking;
    }
    // The 7 x 7 pixels around (50, 60) as 15 x 15 cells.
    const QImage grid = label->m_pMagnifier->pixmap().toImage();
    ASSERT_EQ(grid.size(), QSize(105, 105));
    // 52 / 15 = 3, so this is the middle of the centre cell, which shows the pixel under the
    // cursor.
    EXPECT_EQ(grid.pixel(52, 52) & 0xFFFFFF, qRgb(50, 60, 77) & 0xFFFFFF);
    QApplication::restoreOverrideCursor();
    _QPreviewLabel::s_pColourPicking = old;
}
