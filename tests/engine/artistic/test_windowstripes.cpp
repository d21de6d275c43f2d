// The relief, comic and oil windows summed eight pixels side by side against the
// one-pixel walk: "Wachsbild", "Folie", "Weiches Relief", "Comic-Stil" and
// "Gemälde", full and reduced workers, panorama on and off, on widths with no
// stripe, exactly one, stripes and a tail, and the rows whose windows are cut by
// the image.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_comic.h"
#include "engine/artistic/MP_oilpaint.h"
#include "engine/artistic/MP_relief.h"
#include "engine/artistic/MP_reliefwindow.h"
#include "engine/artistic/MP_softrelief.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"

namespace {

using enginetest::Image;

using Host = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);

struct Operator {
    const char* name;
    Host host;
    int32_t layer;
    MP_Params (*record)();
};

// Radius 0.1 gives R 5 for the reliefs and the comic style.
MP_Params waxOrFoil(int32_t layer, int32_t radius)
{
    using namespace WaxPaintRows;
    MP_Params p = enginetest::artisticRecord(layer);
    MP_value(p, radius) = 0.1f;
    MP_value(p, Sharpness) = 0.6f;
    MP_row(p, Position)[0] = 0.8f;
    MP_row(p, Position)[1] = 0.3f;
    MP_setKernelSuperquadricTable(MP_reliefRadius(0.1f, &p), &p);
    return p;
}
MP_Params softRelief()
{
    using namespace SoftReliefRows;
    MP_Params p = enginetest::artisticRecord(Layer);
    enginetest::setSliders(p, {{Radius, 0.1f}, {Sharpness, 0.75f}, {Smoothing, 0.2f}, {Toning, 0.4f}});
    MP_row(p, Light)[0] = 0.3f;
    MP_row(p, Light)[1] = 0.7f;
    enginetest::setColourRow(p, Tint, 0.47f, 0.33f, 0.16f);
    MP_setKernelSuperquadricTable(MP_reliefRadius(0.1f, &p), &p);
    return p;
}
MP_Params comic()
{
    MP_Params p = enginetest::artisticRecord(ComicRows::Layer);
    enginetest::setSliders(p, {{ComicRows::Radius, 0.1f}, {ComicRows::LineWidth, 0.2f},
                               {ComicRows::Solarisation, 0.15f}, {ComicRows::Steps, 0.48f}});
    enginetest::setColourRow(p, ComicRows::Ink, 0.01f, 0.01f, 0.01f);
    ComicValues v;
    MP_comicRunValues(v, p);
    MP_setKernelSuperquadricTable(v.R, &p);
    return p;
}
// R0 10, sampled on a grid.
MP_Params oil()
{
    MP_Params p = enginetest::artisticRecord(OilpaintRows::Layer);
    p.cpu_loopstep_mulitplier = 11.f;
    MP_value(p, OilpaintRows::Radius) = 0.02f;
    MP_setKernelSuperquadricTable(10, &p);
    return p;
}

const Operator kOperators[] = {
    {"Wachsbild", MP_calcPixelWaxPaint, WaxPaintRows::Layer,
     [] { return waxOrFoil(WaxPaintRows::Layer, WaxPaintRows::Radius); }},
    {"Folie", MP_calcPixelPlastics, PlasticsRows::Layer,
     [] { return waxOrFoil(PlasticsRows::Layer, PlasticsRows::Details); }},
    {"Weiches Relief", MP_calcPixelSoftRelief, SoftReliefRows::Layer, softRelief},
    {"Comic-Stil", MP_calcPixelComicPaint, ComicRows::Layer, comic},
    {"Gemälde", MP_calcPixelOilpaint, OilpaintRows::Layer, oil},
};

Image picture(int w, int h)
{
    return enginetest::noisyImage(w, h, 5, 0.05f, [](int x, int y, int c) {
        return 30000.f + 18000.f * std::sin(0.7f * float(x) - 0.3f * float(y)) + 2500.f * float(c);
    });
}

Image run(const Operator& op, const Image& src, int w, int h, MP_Params p)
{
    Image s = src, d(src.size(), 7);
    EXPECT_EQ(op.host(w, h, reinterpret_cast<float*>(s.data()), reinterpret_cast<float*>(d.data()), 6, 6, &p), 0);
    return d;
}

class WindowStripes : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(3);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override
    {
        relief::setStripes(true);
        MP_UI_SetPanoramaMode(0);
    }
};

TEST_F(WindowStripes, EqualTheOnePixelWalkOnEveryWidthAndWorker)
{
    // Unclipped middles are W - 10 (R 5) or W - 20 (oil) columns wide.
    const int widths[] = {1, 9, 17, 18, 19, 28, 29, 61};
    for (const Operator& op : kOperators)
        for (int W : widths)
            for (int pano : {0, 1})
                for (float opacity : {100.f, 60.f}) { // the reduced and the full worker
                    SCOPED_TRACE(testing::Message() << op.name << " width " << W << " pano " << pano << " opacity "
                                                    << opacity);
                    const int H = 13;
                    MP_UI_SetPanoramaMode(pano);
                    MP_Params p = op.record();
                    MP_row(p, op.layer)[1] = opacity;
                    const Image src = picture(W, H);
                    relief::setStripes(false);
                    const Image plain = run(op, src, W, H, p);
                    relief::setStripes(true);
                    const Image striped = run(op, src, W, H, p);
                    ASSERT_EQ(striped, plain);
                    if (W >= 17) {
                        EXPECT_NE(striped, src);
                    }
                }
}

} // namespace
