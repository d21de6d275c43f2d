// The selective painter's image view on a real widget over a small synthetic
// picture: zoom limits for large and small images, the wheel and its clamps,
// the centre held on an axis that fits and a drag stopped at the image edge,
// the double-click toggle, the brush during and outside a stroke, the update
// flags a mouse move reports in each painter mode, and the tool cursors. The view's updates
// are routed back to it as the dialog does.
#include "tools/selectivepainter/sepa_image.h"

#include "sepa_testsupport.h"
#include "support/engine_start.h"
#include "tools/selectivepainter/selectivepainter.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_maskdisplaycontrols.h"
#include "tools/selectivepainter/sepa_paintcontrols.h"
#include "tools/selectivepainter/sepa_painter.h"
#include "widgets/hdrcursor.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace {

using D = CSePa_MaskDescription;
using E = CSelectivePainter::EUpdate;
using P = CSePa_Painter;

// A mouse move as the window system delivers it, with the buttons held.
void Move(QWidget* w, const QPoint& pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    // A move is caused by no button, so the event's own button stays NoButton and the held ones
    // travel in the button state. Sending it directly also allows points outside the widget, as a
    // drag delivers them.
    QMouseEvent event(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// The delta goes into the vertical angle, where 120 is one notch of a usual wheel. The event is
// handled before sendEvent returns, so a test can check the view at once.
void Wheel(QWidget* w, const QPoint& pos, int delta)
{
    QWheelEvent event(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &event);
}

// A dialog with its data parts and the view in a shown frame of the given size.
class SePaImageBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        testing::internal::CaptureStdout();
        dialog_ = std::make_unique<CSelectivePainter>();
        // The view is created before the frame is shown: Qt shows existing children along with
        // their parent, while a child added to a visible frame would stay hidden and ignore the
        // zoom slots.
        view_ = new CSePa_Image(dialog_.get(), dialog_->Painter(), dialog_->MaskContainer(), &frame_);
        // The dialog hands every part's flags back to the view.
        QObject::connect(view_, &CSePa_Image::SigUpdate, view_, [this](quint32 f) { view_->Update(f); });
        frame_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame_));
    }
    // The view was given the dialog's painter and mask container, so it goes first. Deleting it
    // also takes it out of the frame's children, which prevents a second delete when the frame is
    // destroyed.
    void TearDown() override
    {
        delete view_;
        dialog_.reset();
        // Ends the capture begun in SetUp. It has to run after each test, because googletest
        // allows only one stdout capture at a time.
        const std::string log = testing::internal::GetCapturedStdout();
        if (HasFailure())
            std::cout << log;  // the failure messages went to the captured stream too
    }
    // No layout connects the view to the frame, so resizing the frame alone would leave the view
    // at its old size.
    void SetViewSize(int w, int h)
    {
        frame_.resize(w, h);
        view_->setGeometry(0, 0, w, h);
    }
    P& painter() { return *dialog_->Painter(); }

    sepatest::PainterHost host_;
    QWidget frame_;
    std::unique_ptr<CSelectivePainter> dialog_;
    CSePa_Image* view_ = nullptr;
};

// A zoom factor is relative to the fitted picture, not to its pixels. 4000 x 2000 in 800 x 600 is
// fitted at min(0.2, 0.3) = 0.2, so 1:1 is 1 / 0.2 = 5 and the limit is ten times that. The
// smallest picture is not enlarged to fill the view: its fitted state already is 1:1, and its
// limit is 5.
TEST_F(SePaImageBase, ZoomLimitsFollowTheImageAndTheView)
{
    const struct {
        int imageW, imageH, viewW, viewH;
        float zoomMax, zoom1To1;
        bool fittedIs1To1;
    } table[] = {
        {4000, 2000, 800, 600, 50.0f, 5.0f, false},
        {400, 200, 200, 150, 20.0f, 2.0f, false},
        {100, 50, 200, 150, 5.0f, 1.0f, true},  // smaller than the view
    };
    for (const auto& t : table) {
        // Three samples per pixel, all of one value: only the dimensions matter for these limits.
        host_.source.assign(size_t(t.imageW) * t.imageH * 3, 0x8000);
        host_.sourceSize = Helper::CSize(t.imageW, t.imageH);
        SetViewSize(t.viewW, t.viewH);
        view_->Init();
        view_->bShowSourceImage = true;  // the before view: the source is on display
        view_->Update(E::eUPDATE_IMAGE);
        // The display image keeps the full resolution of the picture; zooming changes where and
        // how large it is drawn, not its own size.
        ASSERT_EQ(view_->imgDisplay.size(), QSize(t.imageW, t.imageH));
        EXPECT_FLOAT_EQ(view_->GetZoomFactorMax(), t.zoomMax) << t.imageW;
        EXPECT_FLOAT_EQ(view_->SizeToZoomFactor(CSePa_Image::fZOOM_SIZE_1TO1), t.zoom1To1) << t.imageW;
        // The fitted state is factor 1 in each row, whether or not it is also 1:1.
        EXPECT_FLOAT_EQ(view_->fZoomFactor, 1.0f);
        EXPECT_EQ(view_->Is1To1Zoom(), t.fittedIs1To1) << t.imageW;
    }
}

// A 400 x 200 result in a 200 x 150 view: fitted 200 x 100, rows 25..124.
class SePaImage : public SePaImageBase {
protected:
    void SetUp() override
    {
        SePaImageBase::SetUp();
        host_.SetImages(400, 200);
        masks_ = std::make_unique<sepatest::Slots>();
        CSePa_MaskContainer& masks = *dialog_->MaskContainer();
        // The masks get the size of the picture, so an image position can index a mask directly.
        masks.tCreateMasks(Helper::CSize(400, 200));
        masks.tInit();
        painter().tInit();
        masks.OnSelectMask(D(D::eTYPE_STANDARD, D::eSUB_ORIGINALBLEND));
        SetViewSize(200, 150);
        view_->Init();
        view_->Update(E::eUPDATE_IMAGE);
        // The fit scale is min(200 / 400, 150 / 200) = 0.5, and the bars above and below are (150
        // - 100) / 2 = 25 rows each. The tests rely on this: y = 75 is the middle of the picture
        // and y = 140 lies beside it.
        ASSERT_EQ(view_->rectPainting, QRect(0, 25, 200, 100));
    }
    std::unique_ptr<sepatest::Slots> masks_;
};

// Zero counts as a step up, and a step multiplies the factor by 1.1.
TEST_F(SePaImage, WheelDeltaZeroZoomsInAndTheZoomClampsAtBothEnds)
{
    QSignalSpy area(view_, &CSePa_Image::SigSetZoomAera);
    Wheel(view_, QPoint(100, 75), 0);
    EXPECT_FLOAT_EQ(view_->fZoomFactor, 1.1f);
    // One step up was made, so five steps down go past the fitted size and have to stop at 1.
    for (int i = 0; i < 5; ++i)
        Wheel(view_, QPoint(100, 75), -120);
    EXPECT_FLOAT_EQ(view_->fZoomFactor, 1.0f);
    EXPECT_FLOAT_EQ(view_->GetZoomStrengthRel(), 0.0f);
    ASSERT_FALSE(area.isEmpty());
    EXPECT_EQ(area.last().at(0).toRectF(), QRectF(0, 0, 1, 1));  // the whole image is visible
    // From 1, the limit of 20 is reached after 32 steps, since 1.1 to the power of 32 is about 21.
    // The remaining steps must leave it unchanged.
    for (int i = 0; i < 60; ++i)
        Wheel(view_, QPoint(100, 75), 120);
    EXPECT_FLOAT_EQ(view_->fZoomFactor, 20.0f);
    EXPECT_FLOAT_EQ(view_->GetZoomStrengthRel(), 1.0f);
    // The relative strength maps the range from 1 to the maximum onto 0 to 1, so setting 0 leads
    // back to the fitted size.
    view_->SetZoomStrengthRel(0.0f);
    EXPECT_FLOAT_EQ(view_->fZoomFactor, 1.0f);
}

TEST_F(SePaImage, TheCentreStaysOnAFittingAxisAndADragStopsAtTheEdge)
{
    Wheel(view_, QPoint(100, 75), 120);
    Wheel(view_, QPoint(100, 75), 120);  // 242 x 121: wider than the view, not higher
    // A centre of 0.9 asks for column 218 of 242 in the middle of the view, which would leave a
    // gap on the right. The picture stops at left = 200 - 242 = -42 instead, and its last column
    // is -42 + 242 - 1 = 199. The height of 121 fits into 150, so y stays at 0.5 whatever is asked
    // for.
    view_->OnSetZoomCenter(QPointF(0.9, 0.9));
    EXPECT_EQ(view_->fPntZoomCenterRel.y(), 0.5);
    EXPECT_EQ(view_->rectPainting.right(), 199) << "the right image edge meets the view's";
    EXPECT_EQ(view_->rectPainting.width(), 242);

    QTest::mousePress(view_, Qt::LeftButton, Qt::NoModifier, QPoint(10, 75));
    ASSERT_TRUE(view_->bDragImage);
    // The picture can move only 42 pixels to the right before its left edge meets the view's, and
    // the first move already covers 180. The changing y values try to shift the axis that fits.
    for (const QPoint& p : {QPoint(190, 20), QPoint(199, 140), QPoint(199, 75)})
        Move(view_, p, Qt::LeftButton);
    EXPECT_EQ(view_->rectPainting.left(), 0) << "the drag stops at the left image edge";
    EXPECT_EQ(view_->fPntZoomCenterRel.y(), 0.5);
    QTest::mouseRelease(view_, Qt::LeftButton, Qt::NoModifier, QPoint(199, 75));
    EXPECT_FALSE(view_->bDragImage);
}

TEST_F(SePaImage, DoubleClickTogglesFittedAnd1To1AndBesideTheFittedImageDoesNothing)
{
    QTest::mouseDClick(view_, Qt::LeftButton, Qt::NoModifier, QPoint(100, 140));  // below the picture
    EXPECT_FLOAT_EQ(view_->fZoomFactor, 1.0f);
    // At 1:1 the 400 pixels are drawn 400 wide instead of 200, hence a factor of 2.
    QTest::mouseDClick(view_, Qt::LeftButton, Qt::NoModifier, QPoint(100, 75));
    EXPECT_FLOAT_EQ(view_->fZoomFactor, 2.0f);
    EXPECT_TRUE(view_->Is1To1Zoom());
    // The enlarged picture now covers the whole view, so even the corner lies on it. The right
    // button toggles as well.
    QTest::mouseDClick(view_, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FLOAT_EQ(view_->fZoomFactor, 1.0f);
}

// The position (-1, -1) stands for no brush. Outside a stroke a point beside the picture gives
// that value, while during a stroke the point is clamped to the nearest picture pixel.
TEST_F(SePaImage, TheBrushSticksToTheEdgeDuringAStrokeAndDisappearsOutsideOne)
{
    painter().SetActive(P::eMODE_ADD);
    Move(view_, QPoint(100, 75));
    EXPECT_EQ(view_->ptBrush, QPoint(100, 75));
    EXPECT_TRUE(painter().GetBrush().IsValid());
    Move(view_, QPoint(100, 140));
    EXPECT_EQ(view_->ptBrush, QPoint(-1, -1));
    EXPECT_FALSE(painter().GetBrush().IsValid());

    Move(view_, QPoint(100, 75));
    QTest::mousePress(view_, Qt::LeftButton, Qt::NoModifier, QPoint(100, 75));
    // The painter's block count is 1 while the stroke runs and must be back at 0 after the
    // release.
    ASSERT_EQ(painter().iBlock, 1);
    Move(view_, QPoint(100, 140), Qt::LeftButton);
    // The picture ends at row 124, so y = 140 becomes 124 and x is kept. Below, (-30, -30) is
    // clamped on both axes to the top left corner (0, 25).
    EXPECT_EQ(view_->ptBrush, QPoint(100, 124));
    EXPECT_TRUE(painter().GetBrush().IsValid());
    Move(view_, QPoint(-30, -30), Qt::LeftButton);
    EXPECT_EQ(view_->ptBrush, QPoint(0, 25));
    QTest::mouseRelease(view_, Qt::LeftButton, Qt::NoModifier, QPoint(0, 25));
    EXPECT_EQ(painter().iBlock, 0);
}

// Emitting zero flags differs from not emitting: fill mode sends the signal with 0, and without a
// mode there is no signal. That is why the count and the value are checked separately.
TEST_F(SePaImage, AMoveReportsTheFlagsOfThePainterMode)
{
    const struct {
        P::EMode mode;
        int emitted;
        quint32 flags;
    } table[] = {
        {P::eMODE_ADD, 1, 20},  // brush and partial repaint
        {P::eMODE_SMOOTH, 1, 20},
        {P::eMODE_PICK, 1, E::eUPDATE_PICK},
        {P::eMODE_FILL, 1, 0},
        {P::eMODE_NONE, 0, 0},
    };
    for (const auto& t : table) {
        painter().SetActive(t.mode);
        // The spy is created after the mode is set, so that it counts only what the move emits.
        QSignalSpy spy(view_, &CSePa_Image::SigUpdate);
        Move(view_, QPoint(60, 60));
        ASSERT_EQ(spy.count(), t.emitted) << t.mode;
        if (t.emitted) {
            EXPECT_EQ(spy.first().at(0).toUInt(), t.flags) << t.mode;
        }
    }
}

TEST_F(SePaImage, TheRightButtonShowsTheSourceUntilItIsReleased)
{
    Helper::CRGB48Buffer& result = painter().bufDest;
    std::fill(result.data, result.data + result.count, 0);
    // The display image is a converted copy, so blackening the result buffer shows only after an
    // image update.
    view_->Update(E::eUPDATE_IMAGE);
    const QPoint at(30, 20);  // image pixel (30, 20): the ramp is not black there
    // The mask drops the alpha byte, which is set in an opaque pixel and would keep black from
    // comparing equal to 0.
    ASSERT_EQ(view_->imgDisplay.pixel(at) & 0xFFFFFF, 0u);
    QTest::mousePress(view_, Qt::RightButton, Qt::NoModifier, QPoint(100, 75));
    EXPECT_NE(view_->imgDisplay.pixel(at) & 0xFFFFFF, 0u);
    QTest::mouseRelease(view_, Qt::RightButton, Qt::NoModifier, QPoint(100, 75));
    EXPECT_EQ(view_->imgDisplay.pixel(at) & 0xFFFFFF, 0u);
}

TEST_F(SePaImage, AStrokeWithTheMousePaintsTheMaskUnderTheBrushAndRefreshesTheImage)
{
    CSePa_PaintParam& param = dialog_->PaintControls()->paintParam;
    param.fEdgeDetectRel = 0.f;  // the noisy ramp must not stop the brush
    // Equal limits pin the brush to one size.
    param.iBrushSizeMin = param.iBrushSizeMax = 8;
    param.fOpacityRel = 1.f;
    painter().SetActive(P::eMODE_ADD);
    QSignalSpy spy(view_, &CSePa_Image::SigUpdate);
    Move(view_, QPoint(50, 50));
    QTest::mousePress(view_, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    Move(view_, QPoint(60, 50), Qt::LeftButton);
    QTest::mouseRelease(view_, Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(spy.last().at(0).toUInt(), quint32(E::eUPDATE_IMAGE));

    const TSePa_MaskBuffer& mask = *dialog_->MaskContainer()->AccessSelectedMask();
    for (const Helper::CPoint& at : {Helper::CPoint(50, 50), Helper::CPoint(60, 50)}) {
        // The view position is converted back through the fit: (50, 50) becomes about (50 * 2, (50
        // - 25) * 2) = (100, 50), and (60, 50) about (120, 50). The mask holds one value per
        // pixel, row by row.
        const Helper::CPoint dab = view_->GetImagePos(at);
        EXPECT_GT(mask.data[dab.y() * mask.width + dab.x()], 0) << "painted under the dab at " << at.x();
    }
    EXPECT_EQ(mask.data[190 * mask.width + 390], 0) << "untouched far away";
}

TEST_F(SePaImage, PickAndFillShowTheirOwnCursorsOverTheImageOnly)
{
    HDRCursor::Init();
    // The override cursors form a stack shared by the whole application. It is emptied first, so
    // that a null pointer later means that the view shows no cursor of its own.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    // Both cursors have the bitmap shape, so only the cache key of the pixmap tells them apart. An
    // override cursor must exist when this is called.
    auto shown = [] { return QGuiApplication::overrideCursor()->pixmap().cacheKey(); };
    // The test sends no move event: the update has to take the place from the real pointer, which
    // is why the pointer itself is set.
    QCursor::setPos(view_->mapToGlobal(QPoint(100, 75)));
    painter().SetActive(P::eMODE_FILL);
    view_->Update(0);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(shown(), HDRCursor::Fill.pixmap().cacheKey());
    // Both are bitmap cursors of one shape: the switch must still happen.
    painter().SetActive(P::eMODE_PICK);
    view_->Update(0);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(shown(), HDRCursor::Pipette.pixmap().cacheKey());

    QCursor::setPos(view_->mapToGlobal(QPoint(100, 140)));  // beside the picture
    view_->Update(0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QCursor::setPos(view_->mapToGlobal(QPoint(100, 75)));
    view_->Update(0);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    // The pointer still stands over the picture here, so it is the leave event itself that must
    // remove the cursor.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view_, &leave);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(SePaImage, LeavingTheViewTakesTheBrushAwayExceptDuringAStroke)
{
    painter().SetActive(P::eMODE_ADD);
    QEvent leave(QEvent::Leave);
    Move(view_, QPoint(100, 75));
    QSignalSpy spy(view_, &CSePa_Image::SigUpdate);
    QCoreApplication::sendEvent(view_, &leave);
    EXPECT_EQ(view_->ptBrush, QPoint(-1, -1));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.first().at(0).toUInt(), quint32(E::eUPDATE_BRUSH));

    Move(view_, QPoint(100, 75));
    QTest::mousePress(view_, Qt::LeftButton, Qt::NoModifier, QPoint(100, 75));
    // Drops the signals of the move and the press, so that only the leave event is counted.
    spy.clear();
    QCoreApplication::sendEvent(view_, &leave);
    EXPECT_EQ(view_->ptBrush, QPoint(100, 75));
    EXPECT_EQ(spy.count(), 0);
    QTest::mouseRelease(view_, Qt::LeftButton, Qt::NoModifier, QPoint(100, 75));
}

// A hidden view discards the calls instead of queueing them: after it is shown again, a single
// step gives exactly 1.1, without the factor 2 of the earlier double click.
TEST_F(SePaImage, ZoomSlotsWaitWhileTheViewIsHidden)
{
    view_->hide();
    view_->OnZoomIn();
    view_->OnDoubleClick(QPointF(0.5, 0.5));
    view_->OnSetZoomCenter(QPointF(0.9, 0.5));
    EXPECT_FLOAT_EQ(view_->fZoomFactor, 1.0f);
    view_->show();
    view_->OnZoomIn();
    EXPECT_FLOAT_EQ(view_->fZoomFactor, 1.1f);
}

} // namespace
