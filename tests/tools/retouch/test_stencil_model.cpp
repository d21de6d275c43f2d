// The stencil record, its radius scale, the relative position test, clamping
// to the image and the handles' selection and dragging rules.
#include "tools/retouch/stencil.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A view that maps relative positions 1:1 onto an image of the given size at the origin.
class CPlainView : public IStencilView {
public:
    // m_pStencil stays null, so IsSelected() is false until a test hands its stencil to the view.
    CPlainView(double w, double h) : m_W(w), m_H(h) {}
    // On 400 x 200 the point (0.5, 0.5) becomes (200, 100), so the tests can work out pixels by
    // hand.
    QPointF GetImagePos(const QPointF& rel) const override { return QPointF(rel.x() * m_W, rel.y() * m_H); }
    // Radii scale with the shorter side: 0.05 on 400 x 200 is 10 pixels in both directions.
    float RadiusRelToRadius(float r) const override { return r * float(std::min(m_W, m_H)); }
    bool IsStencilEditEnabled() const override { return true; }
    bool ShowSources() const override { return m_bShowSources; }
    bool IsSelected() const override { return m_pStencil && m_pStencil->IsSelected(); }
    double ImageWidth() const override { return m_W; }
    double ImageHeight() const override { return m_H; }
    double m_W, m_H;
    bool m_bShowSources = true;
    const CStencil* m_pStencil = nullptr;
};

TEST(StencilModel, RadiusScaleRoundTripsAndClamps)
{
    struct Case {
        float in;
        // The scale is linear from 0.009 to 0.05: 0.025 gives (0.025 - 0.009) / (0.05 - 0.009) =
        // 0.016 / 0.041, about 0.39. Radii outside that span end at 0 or 1.
        float percent;
    } cases[] = {{0.025f, 0.016f / 0.041f}, {0.2f, 1.0f}, {0.009f, 0.0f}, {0.0f, 0.0f}, {0.05f, 1.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(SStencilData::RadiusRelToPercent(c.in), c.percent, 1e-6f) << c.in;
    EXPECT_NEAR(SStencilData::RadiusRelToPercent(0.025f), 0.3902f, 1e-4f);
    EXPECT_FLOAT_EQ(SStencilData::PercentToRadiusRel(-1.0f), 0.009f);
    EXPECT_FLOAT_EQ(SStencilData::PercentToRadiusRel(1.0f), 0.05f);
    EXPECT_FLOAT_EQ(SStencilData::PercentToRadiusRel(7.0f), 0.05f);
    // Compared with a tolerance because the way there and back rounds in float.
    EXPECT_NEAR(SStencilData::PercentToRadiusRel(SStencilData::RadiusRelToPercent(0.031f)), 0.031f, 1e-6f);

    const SStencilData d;
    EXPECT_TRUE(d.bBestMatch);
    EXPECT_FLOAT_EQ(d.fRadiusRel, 0.025f);
    EXPECT_EQ(d.DstPosRel, QPointF(0.5, 0.5));
    EXPECT_EQ(d.SrcPosRel, QPointF(0.5, 0.5));
}

TEST(StencilModel, HittingTheImageIsHalfOpenAndRejectsNaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        // 0 belongs to the image and 1 does not, so a position that hits, times the width, stays
        // below the width. Comparisons with NaN are false, so the test has to require being
        // inside; asking whether the point is outside would let NaN through.
        double x, y;
        bool hit;
    } cases[] = {{0, 0, true},       {0.999, 0.999, true}, {1, 0.5, false}, {0.5, 1, false},
                 {-0.001, 0.5, false}, {0.5, -0.001, false}, {nan, 0.5, false}, {0.5, nan, false}};
    for (const Case& c : cases) {
        CImagePosRel p;
        p = QPointF(c.x, c.y);
        EXPECT_EQ(p.IsHittingImage(), c.hit) << c.x << "," << c.y;
    }
}

TEST(StencilModel, RawExportNarrowsAndCounts)
{
    SStencilRawData raw;
    SStencilData d;
    d.DstPosRel = QPointF(0.1, 0.2);
    d.SrcPosRel = QPointF(0.3, 0.4);
    d.fRadiusRel = 0.04f;
    // Positions are doubles in the record and floats in the export, hence the float comparisons.
    raw.Append(d);
    EXPECT_EQ(raw.uiCount, 1u);
    EXPECT_FLOAT_EQ(raw.fDstX[0], 0.1f);
    EXPECT_FLOAT_EQ(raw.fSrcY[0], 0.4f);
    EXPECT_FLOAT_EQ(raw.fRadius[0], 0.04f);
    // Resets the values as well as the count, so a stale position cannot be read from index 0.
    raw.Reset();
    EXPECT_EQ(raw.uiCount, 0u);
    EXPECT_EQ(raw.fDstX[0], 0.0f);
}

TEST(StencilModel, UpdateKeepsTheSourceCircleInsideAWideImage)
{
    CPlainView view(400, 200);
    CStencil s(&view);
    // The radius is 0.04 * 200 = 8 pixels, which is 0.02 of the width and 0.04 of the height; that
    // is why the x margin of the source is 0.5 * r and the y margin r. The destination may reach
    // the border itself and is held between 0 and the last pixel, 399/400 and 199/200.
    const float r = 0.04f;
    struct Case {
        QPointF src, dst;
        QPointF wantSrc, wantDst;
    } cases[] = {
        {{0, 0}, {1, 1}, {0.5 * r, r}, {399.0 / 400, 199.0 / 200}},
        {{1, 1}, {-0.2, -0.1}, {1 - 0.5 * r, 1 - r}, {0, 0}},
        {{0.5, 0.5}, {0.3, 0.7}, {0.5, 0.5}, {0.3, 0.7}},
    };
    for (const Case& c : cases) {
        SStencilData d;
        d.fRadiusRel = r;
        d.SrcPosRel = c.src;
        d.DstPosRel = c.dst;
        s.SetData(d);
        s.Update();
        EXPECT_NEAR(s.GetData().SrcPosRel.x(), c.wantSrc.x(), 1e-6);
        EXPECT_NEAR(s.GetData().SrcPosRel.y(), c.wantSrc.y(), 1e-6);
        EXPECT_NEAR(s.GetData().DstPosRel.x(), c.wantDst.x(), 1e-6);
        EXPECT_NEAR(s.GetData().DstPosRel.y(), c.wantDst.y(), 1e-6);
    }
    SStencilData big;
    // An oversized radius survives SetData() and is cut to the maximum by Update().
    big.fRadiusRel = 0.3f;
    s.SetData(big);
    s.Update();
    EXPECT_FLOAT_EQ(s.GetData().fRadiusRel, SStencilData::fRADIUS_REL_MAX);
}

TEST(StencilModel, InvalidStencilRefusesSelectionAndNudges)
{
    CPlainView view(400, 200);
    CStencil s(&view);
    // A stencil without data is invalid: it cannot be selected, a nudge leaves it at the default
    // position, and nothing is under the mouse.
    EXPECT_FALSE(s.Select(true));
    EXPECT_FALSE(s.IsSelected());
    s.Move(QPoint(10, 10));
    EXPECT_EQ(s.GetData().DstPosRel, QPointF(0.5, 0.5));
    EXPECT_EQ(s.MouseOverElement(), 0);

    s.SetData(SStencilData());
    // The step is in pixels: 40 / 400 adds 0.1 to x and -20 / 200 takes 0.1 from y. Moving the
    // destination leaves the source and its flag alone.
    s.Move(QPoint(40, -20));
    EXPECT_NEAR(s.GetData().DstPosRel.x(), 0.6, 1e-9);
    EXPECT_NEAR(s.GetData().DstPosRel.y(), 0.4, 1e-9);
    EXPECT_EQ(s.GetData().SrcPosRel, QPointF(0.5, 0.5));
    EXPECT_TRUE(s.GetData().bBestMatch);
}

TEST(StencilModel, OverlappingCirclesGiveTheSourceTheMouseAndThePressTheDestination)
{
    CPlainView view(400, 200);
    CStencil s(&view);
    view.m_pStencil = &s;
    SStencilData d;
    d.fRadiusRel = 0.05f; // 10 px
    d.DstPosRel = QPointF(0.5, 0.5);   // (200, 100)
    d.SrcPosRel = QPointF(0.51, 0.5);  // (204, 100)
    s.SetData(d);
    CImagePosRel rel;
    rel = QPointF(0.505, 0.5);
    // At (202, 100) the mouse is 2 pixels from both centres, inside both circles. Hovering reports
    // 2, the source, yet the press below selects element 0. Note the two numberings:
    // MouseOverElement() keeps 0 for nothing, while Element() counts from 0.
    s.OnMouseMove(QPoint(202, 100), rel, false);
    EXPECT_EQ(s.MouseOverElement(), 2);
    s.OnMousePress(rel, true);
    EXPECT_TRUE(s.Element(0)->IsSelected());
    EXPECT_FALSE(s.Element(1)->IsSelected());
}

TEST(StencilModel, DraggingTheSourceHandsItToTheUserAndTheDestinationKeepsTheFlag)
{
    CPlainView view(400, 200);
    CStencil s(&view);
    view.m_pStencil = &s;
    SStencilData d;
    d.fRadiusRel = 0.02f; // 4 px
    d.DstPosRel = QPointF(0.25, 0.5);
    d.SrcPosRel = QPointF(0.75, 0.5);
    s.SetData(d);

    // Destination: press on it, drag by 40 px; the grab offset keeps it from jumping.
    CImagePosRel rel;
    // One pixel right of the centre at (100, 100) and inside the 4 pixel circle, so the grab
    // offset is 0.0025.
    rel = QPointF(0.2525, 0.5);
    s.OnMouseMove(QPoint(101, 100), rel, false);
    s.OnMousePress(rel, true);
    ASSERT_TRUE(s.IsSelected());
    // 0.3525 less the grab offset gives 0.35; without the offset the centre would jump to the
    // mouse.
    rel = QPointF(0.3525, 0.5);
    s.OnMouseMove(QPoint(141, 100), rel, true);
    EXPECT_NEAR(s.GetData().DstPosRel.x(), 0.35, 1e-9);
    EXPECT_TRUE(s.GetData().bBestMatch);

    // Source: after deselecting, press on it and drag.
    s.Select(false);
    // Exactly on the source's centre, so there is no grab offset and the source ends where the
    // mouse does.
    rel = QPointF(0.75, 0.5);
    s.OnMouseMove(QPoint(300, 100), rel, false);
    ASSERT_EQ(s.MouseOverElement(), 2);
    s.OnMousePress(rel, true);
    rel = QPointF(0.8, 0.6);
    s.OnMouseMove(QPoint(320, 120), rel, true);
    EXPECT_NEAR(s.GetData().SrcPosRel.x(), 0.8, 1e-9);
    EXPECT_NEAR(s.GetData().SrcPosRel.y(), 0.6, 1e-9);
    // Dragging the source clears the flag, which keeps later automatic searches from overwriting
    // the user's choice.
    EXPECT_FALSE(s.GetData().bBestMatch);
}

TEST(StencilModel, CollisionIsSourceAgainstTheOthersDestination)
{
    CPlainView view(400, 200);
    CStencil a(&view), b(&view);
    SStencilData da, db;
    da.fRadiusRel = db.fRadiusRel = 0.05f; // 10 px each
    da.SrcPosRel = QPointF(0.5, 0.5);      // (200, 100)
    // The radii add up to 20 pixels: centres 19 pixels apart collide, and the 21 pixels further
    // down do not.
    db.DstPosRel = QPointF(0.5 + 19.0 / 400, 0.5);
    db.SrcPosRel = QPointF(0.1, 0.1);
    da.DstPosRel = QPointF(0.9, 0.9);
    a.SetData(da);
    EXPECT_FALSE(a.DetectCollision(b)); // b invalid
    b.SetData(db);
    EXPECT_TRUE(a.DetectCollision(b));
    // The test has a direction: b's source at (40, 20) is far from a's destination at (360, 180),
    // although a's source touches b's destination.
    EXPECT_FALSE(b.DetectCollision(a));
    db.DstPosRel = QPointF(0.5 + 21.0 / 400, 0.5);
    b.SetData(db);
    EXPECT_FALSE(a.DetectCollision(b));
}

} // namespace
