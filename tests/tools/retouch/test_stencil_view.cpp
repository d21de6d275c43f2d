// The stencil view's zoom numbers, layout and mouse rules, and the radar that
// shows and moves the visible part.
#include "support/engine_start.h"
#include "tools/retouch/stencil_testsupport.h"
#include "tools/retouch/stencilradarlabel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Drives a CStencilLabel, and in one test a CStencilPainterRadarLabel beside it, with hand-made
// mouse and wheel events and checks zoom, layout and stencil state afterwards. Mouse builds one
// event with its local and global position; Press, Move and Release wrap it. sendEvent runs the
// widget's handlers before it returns, so the next line can check their effect without an event
// loop. The widgets report changes by signals, which StencilViewTest and the radar test connect
// back to the host's flag, Update or OnSetZoomCenter.
void Mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void Press(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) { Mouse(w, QEvent::MouseButtonPress, p, b, b); }
void Release(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    Mouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}
void Move(QWidget* w, QPoint p, Qt::MouseButtons held = Qt::NoButton) { Mouse(w, QEvent::MouseMove, p, Qt::NoButton, held); }

TEST(StencilZoom, TableOfImagesAndViews)
{
    struct Case {
        int iw, ih, cw, ch;
        // The maximum is ten times the zoom at which one image pixel covers one screen pixel. For
        // 6000 x 4000 in 800 x 600 the fit is 800 / 6000, so that zoom is 7.5 and the maximum 75.
        // The first two rows share a view but not an image size, and their enable and initial
        // values agree.
        float enable, initial, max;
    } cases[] = {
        {6000, 4000, 800, 600, 1.25f, 1.375f, 75.0f},
        {600, 400, 800, 600, 1.25f, 1.375f, 7.5f},
        {3000, 2000, 1500, 1200, 1.0f, 1.0f, 20.0f},
    };
    for (const Case& c : cases) {
        CStencilTestHost host(1, 1);
        host.SetSizeOnly(c.iw, c.ih);
        CStencilLabel label(&host, &host);
        // The contents start 3 pixels in from each side, so the widget is 6 larger than the view
        // the case means.
        label.resize(c.cw + 6, c.ch + 6);
        EXPECT_NEAR(label.Viewport().CalcEnableZoomFactor(), c.enable, 1e-4f) << c.iw;
        EXPECT_NEAR(label.Viewport().GetZoomFactorMax(), c.max, 1e-4f) << c.iw;
        label.Viewport().SetInitialZoom();
        EXPECT_NEAR(label.Viewport().GetZoomFactor(), c.initial, 1e-4f) << c.iw;
        label.Update();
        EXPECT_TRUE(label.IsStencilEditEnabled()) << c.iw;
        // The slider scale runs logarithmically from zoom 1 to the maximum and back.
        const float s = label.Viewport().GetZoomStrengthRel();
        label.Viewport().SetZoomStrengthRel(1.0f);
        EXPECT_NEAR(label.Viewport().GetZoomFactor(), c.max, 1e-3f * c.max);
        label.Viewport().SetZoomStrengthRel(s);
        EXPECT_NEAR(label.Viewport().GetZoomFactor(), c.initial, 1e-3f);
        label.Viewport().SetZoomFactor(1000.0f);
        EXPECT_FLOAT_EQ(label.Viewport().GetZoomFactor(), label.Viewport().GetZoomFactorMax());
        label.Viewport().SetZoomFactor(0.1f);
        EXPECT_FLOAT_EQ(label.Viewport().GetZoomFactor(), 1.0f);
    }
}

TEST(StencilZoom, LayoutCentresTheFittedImageAndLimitsTheCentreWhenZoomed)
{
    CStencilTestHost host(600, 400);
    CStencilLabel label(&host, &host);
    label.resize(806, 606);
    label.Update();
    // Zoom 1: 800 x 533.33 centred vertically; the whole image is visible.
    EXPECT_NEAR(label.Viewport().ImageAera().x(), 3.0, 1e-4);
    // The width limits the fit: 600 becomes 800, so 400 becomes 533.33, and half of the 66.67 rows
    // left over puts the top at 36.33.
    EXPECT_NEAR(label.Viewport().ImageAera().y(), 3.0 + (600 - 1600.0 / 3) / 2, 1e-3);
    EXPECT_NEAR(label.Viewport().ImageAera().width(), 800.0, 1e-3);
    const QRectF all = label.Viewport().GetZoomRect();
    EXPECT_NEAR(all.width(), 1.0, 1e-6);
    EXPECT_NEAR(all.height(), 1.0, 1e-6);
    // Zoom 4 and a centre asked beyond the edge: the view stops at the edge.
    label.Viewport().SetZoomFactor(4.0f);
    // At zoom 4 a quarter of the width is visible, so the centre comes no nearer to the left edge
    // than 0.125. Vertically 600 of 2133.33 pixels show, so the asked 2 ends at about 0.859.
    label.OnSetZoomCenter(QPointF(-1, 2));
    label.Update();
    EXPECT_NEAR(label.Viewport().CenterRel().x(), 0.125, 1e-6);
    const QRectF part = label.Viewport().GetZoomRect();
    EXPECT_NEAR(part.x(), 0.0, 1e-6);
    EXPECT_NEAR(part.width(), 0.25, 1e-6);
    EXPECT_NEAR(part.y() + part.height(), 1.0, 1e-5);
}

// An 800 x 700 image in 800 x 700 of safe contents: one image pixel per screen
// pixel, and editing possible at zoom 1.
class StencilViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::StartEngineOnce(); }
    StencilViewTest() : m_Host(800, 700), m_Label(&m_Host, &m_Host)
    {
        m_Host.m_pLabel = &m_Label;
        m_Label.resize(806, 706);
        // The label asks to leave the mode by signal, while the flag lives in the host; without
        // this link m_bNew would stay true after a click.
        QObject::connect(&m_Label, &CStencilLabel::SigSetNewStencil, [this](bool b) { m_Host.m_bNew = b; });
        QObject::connect(&m_Label, &CStencilLabel::SigUpdate, [this] { m_Label.Update(); });
        // A fixed answer replaces the source search, so a new stencil's source position is known
        // in advance whatever the picture holds.
        m_Label.Stencils().SetSearch([](int, int, const float*, const float*, const float*, int, float, int,
                             const unsigned short*, float* x, float* y) {
            *x = 0.25f;
            *y = 0.75f;
            return 0;
        });
        m_Label.Update();
    }
    // Maps a relative position at zoom 1 to a widget pixel, past the 3 pixel border: At(0.5, 0.5)
    // is (403, 353). The cast drops fractions, so a position can be off by a pixel.
    static QPoint At(double x, double y) { return QPoint(int(3 + 800 * x), int(3 + 700 * y)); }

    CStencilTestHost m_Host;
    CStencilLabel m_Label;
};

TEST_F(StencilViewTest, ALeftClickInNewModeAddsASelectedStencilThatFollowsUntilRelease)
{
    ASSERT_TRUE(m_Label.IsStencilEditEnabled());
    m_Host.m_bNew = true;
    Press(&m_Label, At(0.5, 0.5));
    EXPECT_FALSE(m_Host.m_bNew);
    ASSERT_EQ(m_Label.Stencils().GetNumStencils(), 1u);
    EXPECT_EQ(m_Label.Stencils().SelectedIdx(), 0u);
    Move(&m_Label, At(0.6, 0.5), Qt::LeftButton);
    Release(&m_Label, At(0.6, 0.5));
    EXPECT_NEAR(m_Label.Stencils().GetStencilData(0).DstPosRel.x(), 0.6, 2.0 / 800);
    EXPECT_EQ(m_Label.Stencils().GetStencilData(0).SrcPosRel, QPointF(0.25, 0.75));
}

TEST_F(StencilViewTest, ARightClickInNewModeOnlyLeavesTheMode)
{
    m_Host.m_bNew = true;
    QSignalSpy spy(&m_Label, &CStencilLabel::SigSetNewStencil);
    Press(&m_Label, At(0.5, 0.5), Qt::RightButton);
    Release(&m_Label, At(0.5, 0.5), Qt::RightButton);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FALSE(spy.at(0).at(0).toBool());
    EXPECT_EQ(m_Label.Stencils().GetNumStencils(), 0u);
    EXPECT_FALSE(m_Label.Viewport().IsPanning());
}

TEST_F(StencilViewTest, ADoubleClickTogglesOnASourceDoesNothingOnADestinationAndResetsTheZoomElsewhere)
{
    SStencilData d;
    d.fRadiusRel = 0.03f; // 21 px
    d.DstPosRel = QPointF(0.3, 0.3);
    d.SrcPosRel = QPointF(0.7, 0.7);
    m_Label.Stencils().SetStencilData(0, d);
    m_Host.m_bShowSources = true;
    m_Label.Viewport().SetZoomFactor(1.5f);
    m_Label.Update();
    QSignalSpy toggle(&m_Label, &CStencilLabel::SigToggleBestMatch);
    // The move lets the label see the pointer at that spot before the double click arrives, as
    // with a real mouse.
    auto dbl = [this](QPoint p) {
        Move(&m_Label, p);
        Mouse(&m_Label, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    };
    dbl(m_Label.GetImagePos(d.SrcPosRel).toPoint());
    EXPECT_EQ(toggle.count(), 1);
    dbl(m_Label.GetImagePos(d.DstPosRel).toPoint());
    EXPECT_EQ(toggle.count(), 1);
    EXPECT_FLOAT_EQ(m_Label.Viewport().GetZoomFactor(), 1.5f);
    // At zoom 1.5 the visible part runs from about 0.167 to 0.833, so 0.1 lies above the widget,
    // near y = -67; sendEvent delivers the event all the same.
    dbl(m_Label.GetImagePos(QPointF(0.5, 0.1)).toPoint());
    EXPECT_EQ(toggle.count(), 1);
    EXPECT_FLOAT_EQ(m_Label.Viewport().GetZoomFactor(), 1.0f);
}

TEST_F(StencilViewTest, PanningMovesTheCentreOnlyOnceTheImageExceedsTheView)
{
    // At zoom 1 the image exactly fills the view. A pan does start, but the limits leave 0.5 as
    // the one possible centre.
    Press(&m_Label, At(0.5, 0.5));
    ASSERT_TRUE(m_Label.Viewport().IsPanning());
    Move(&m_Label, At(0.3, 0.3), Qt::LeftButton);
    Release(&m_Label, At(0.3, 0.3));
    EXPECT_EQ(m_Label.Viewport().CenterRel(), QPointF(0.5, 0.5));

    m_Label.Viewport().SetZoomFactor(2.0f);
    m_Label.Update();
    Press(&m_Label, At(0.5, 0.5));
    // Dragging left by a tenth of the view pulls the content along, so the centre goes right, by
    // 0.1 / 2 to about 0.55, within the limits 0.25 and 0.75.
    Move(&m_Label, At(0.4, 0.5), Qt::LeftButton);
    Release(&m_Label, At(0.4, 0.5));
    EXPECT_GT(m_Label.Viewport().CenterRel().x(), 0.5);
    EXPECT_FALSE(m_Label.Viewport().IsPanning());
}

TEST(StencilZoom, ZoomingOutBelowTheEditingThresholdLeavesNewStencilMode)
{
    CStencilTestHost host(600, 400);
    CStencilLabel label(&host, &host);
    label.resize(806, 606);
    label.Viewport().SetInitialZoom();
    label.Update();
    QSignalSpy spy(&label, &CStencilLabel::SigSetNewStencil);
    // One wheel notch is 120 units, and a negative turn zooms out. From 1.375, two notches have to
    // pass the threshold of 1.25 for this view.
    QWheelEvent wheel(QPointF(400, 300), label.mapToGlobal(QPointF(400, 300)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&label, &wheel);
    QApplication::sendEvent(&label, &wheel);
    EXPECT_LT(label.Viewport().GetZoomFactor(), 1.2f);
    EXPECT_FALSE(label.IsStencilEditEnabled());
    ASSERT_GE(spy.count(), 1);
    EXPECT_FALSE(spy.last().at(0).toBool());
}

TEST(StencilRadar, LayoutMarkAndDragging)
{
    CStencilTestHost host(600, 400);
    CStencilPainterRadarLabel radar(&host, &host);
    radar.resize(226, 151);
    radar.Update();
    // 217.5 x 145 centred in 226 x 151.
    EXPECT_NEAR(radar.ImageAera().width(), 217.5, 1e-3);
    EXPECT_NEAR(radar.ImageAera().x(), 4.25, 1e-3);
    EXPECT_NEAR(radar.ImageAera().y(), 3.0, 1e-3);

    // A visible part 5 pixels wide on the radar gets no rectangle, one of 6.5 does; both are 29
    // pixels high, so the width decides.
    struct Case {
        QRectF zoom;
        bool rect;
    } cases[] = {{QRectF(0, 0, 1, 1), true}, {QRectF(0.4, 0.4, 5.0 / 217.5, 0.2), false},
                 {QRectF(0.4, 0.4, 6.5 / 217.5, 0.2), true}};
    for (const Case& c : cases) {
        host.m_ZoomRect = c.zoom;
        QRectF r;
        EXPECT_EQ(radar.ZoomMark(&r), c.rect) << c.zoom.width();
        if (c.zoom.width() == 1.0) {
            EXPECT_NEAR(r.width(), 217.5 - 1, 1e-3);
            EXPECT_NEAR(r.height(), 145.0 - 1, 1e-3);
        }
    }

    // Dragging beyond the image moves the view to the edge and no further.
    CStencilLabel label(&host, &host);
    host.m_pLabel = &label;
    label.resize(806, 606);
    label.Viewport().SetZoomFactor(4.0f);
    label.Update();
    QObject::connect(&radar, &CStencilPainterRadarLabel::SigSetZoomCenter, &label, &CStencilLabel::OnSetZoomCenter);
    QObject::connect(&label, &CStencilLabel::SigUpdate, [&label] { label.Update(); });
    // The drag starts in the widget's corner, outside the radar image that begins at (4.25, 3),
    // and ends past its right edge at 221.75.
    Press(&radar, QPoint(0, 0));
    EXPECT_TRUE(radar.IsDragging());
    Move(&radar, QPoint(225, 150), Qt::LeftButton);
    Release(&radar, QPoint(225, 150));
    EXPECT_FALSE(radar.IsDragging());
    EXPECT_NEAR(label.Viewport().CenterRel().x(), 1 - 0.125, 1e-6);
    const QRectF z = label.Viewport().GetZoomRect();
    EXPECT_NEAR(z.x() + z.width(), 1.0, 1e-5);
}

} // namespace
