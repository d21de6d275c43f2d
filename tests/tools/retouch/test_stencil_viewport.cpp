// The stencil view's zoom and pan on their own, over a frame whose view and
// image a test sets: the zoom range follows the frame as it is now, nothing is
// laid out or zoomed without an image, and a pan moves the centre by the drag
// scaled to the zoom until the next layout clamps it to the image.
#include "tools/retouch/stencilviewport.h"

#include <gtest/gtest.h>

namespace {

struct SFrame : IStencilFrame {
    QRectF view{0, 0, 300, 200};
    QSizeF image{600, 400};
    QRectF ViewRect() const override { return view; }
    QSizeF ImageSize() const override { return image; }
};

TEST(StencilViewport, TheZoomRangeFollowsTheFrameAsItIsNow)
{
    SFrame frame;
    CStencilViewport v(&frame);
    // Ten times the zoom at which one image pixel meets one screen pixel.
    EXPECT_FLOAT_EQ(v.GetZoomFactorMax(), 20.0f);
    frame.view = QRectF(0, 0, 600, 400);
    EXPECT_FLOAT_EQ(v.GetZoomFactorMax(), 10.0f) << "no layout is needed to see a new view size";
    v.SetZoomFactor(50.0f);
    EXPECT_FLOAT_EQ(v.GetZoomFactor(), 10.0f);
    v.SetZoomFactor(0.1f);
    EXPECT_FLOAT_EQ(v.GetZoomFactor(), 1.0f);
}

TEST(StencilViewport, WithoutAnImageNothingIsLaidOutOrZoomed)
{
    SFrame frame;
    frame.image = QSizeF();
    CStencilViewport v(&frame);
    v.CalcParam();
    EXPECT_TRUE(v.ImageAera().isEmpty());
    EXPECT_EQ(v.GetImagePos(QPointF(0.5, 0.5)), QPointF(0, 0));
    EXPECT_FLOAT_EQ(v.RadiusRelToRadius(0.5f), 0.0f);
    EXPECT_FALSE(v.IsStencilEditEnabled());
    v.Zoom(2.0f);
    EXPECT_FLOAT_EQ(v.GetZoomFactor(), 1.0f);
    EXPECT_FLOAT_EQ(v.GetZoomFactorMax(), 1.0f);
    EXPECT_EQ(v.GetZoomRect(), QRectF());
}

TEST(StencilViewport, APanMovesTheCentreByTheDragOverTheZoomAndTheLayoutClampsIt)
{
    SFrame frame;
    CStencilViewport v(&frame);
    v.SetZoomFactor(2.0f);
    v.CalcParam();
    ASSERT_EQ(v.ImageAera(), QRectF(-150, -100, 600, 400)) << "the centre of a fitted image twice its size";
    v.StartPan(QPointF(0.5, 0.5));
    ASSERT_TRUE(v.IsPanning());
    v.PanTo(QPointF(0.6, 0.45));
    EXPECT_NEAR(v.CenterRel().x(), 0.5 - 0.1 / 2, 1e-9);
    EXPECT_NEAR(v.CenterRel().y(), 0.5 + 0.05 / 2, 1e-9);
    v.PanTo(QPointF(3.0, 0.45));
    v.CalcParam();
    // A view half the image wide keeps its centre a quarter in from either edge.
    EXPECT_NEAR(v.CenterRel().x(), 0.25, 1e-6);
    EXPECT_NEAR(v.ImageAera().left(), 0.0, 1e-4);
    v.EndPan();
    EXPECT_FALSE(v.IsPanning());
    EXPECT_EQ(v.LastMousePosRel(), QPointF(0, 0));
}

} // namespace
