// The cube workers, run through a small test-only host that fills the record as
// the operator's host does (a cube picture, the masking curve's table pass) and
// runs the frame's band loop with the worker the host would choose.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_cubify.h"
#include "engine/engine_fixture.h"
#include "engine/test_rangeweighted_fixture.h"

namespace {

using enginetest::Image;

MP_Params cubeParams(float curve)
{
    MP_Params p;
    enginetest::clearParams(p);
    enginetest::setFlatCurve(p, CubifyRows::Mask, curve);
    MP_row(p, CubifyRows::Layer)[1] = 100.f;
    return p;
}

// A cube picture: shaded squares with black gaps, as the host draws it.
Image cubePicture(int w, int h)
{
    Image c(size_t(w) * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x % 7 != 0 && y % 5 != 0)
                for (int k = 0; k < 3; ++k)
                    c[(size_t(y) * w + x) * 3 + k] = uint16_t(20000 + 4000 * k + 300 * (x % 7) + 500 * (y % 5));
    return c;
}

Image photo(int w, int h)
{
    return enginetest::noisyImage(w, h, 13, 0.1f, [](int x, int y, int c) {
        return 8000.f + 600.f * float(x) + 500.f * float(y) + 7000.f * float(c);
    });
}

class CubifyWorkers : public ::testing::Test {
protected:
    void SetUp() override { rwtest::initEngine(4); }

    // The test host: the table pass (unless the test filled the table), then the
    // band loop with the full or the reduced worker.
    static Image run(MP_Params p, const Image& src, const Image& cubes, int w, int h, bool full, bool table = true)
    {
        Image out(src.size(), 4321);
        EXPECT_EQ(MP_calcPrepareGeometry(w, h, CubifyRows::Geometry, &p), 0);
        CubifyValues v;
        const MP_LayerCombo combo = MP_readLayerCombo(&p, CubifyRows::Layer);
        v.sizex = w;
        v.sizey = h;
        v.source = const_cast<uint16_t*>(src.data());
        v.dest = out.data();
        v.texture = cubes.data();
        v.layertype = combo.layertype;
        v.layeropa = combo.layeropa;
        v.geometryrow = CubifyRows::Geometry;
        const TaskFuncParams tpl = MP_taskTemplate(&p, &v);
        if (table)
            MP_runTablePass(&MP_TaskPre1_calcPixelCubify, tpl);
        MP_runRowBands(full ? &MP_Task_calcPixelCubify : &MP_Task_calcPixelCubifyReduced, tpl, h);
        return out;
    }
    enginetest::KeepRunSettings keep_;
};

// The table pass writes the curve into every entry of MP_temp_table.
TEST_F(CubifyWorkers, TablePassFillsTheCurve)
{
    MP_Params p = cubeParams(0.3f);
    std::fill(MP_temp_table, MP_temp_table + 65536, -1.f);
    CubifyValues v;
    MP_runTablePass(&MP_TaskPre1_calcPixelCubify, MP_taskTemplate(&p, &v));
    for (int i = 0; i < 65536; ++i)
        ASSERT_FLOAT_EQ(MP_temp_table[i], 0.3f) << i;
}

// Curve 0 gives the source, curve 1 the cube picture, both through the float
// form; both workers agree when no layer mode, opacity or geometry applies.
TEST_F(CubifyWorkers, CurveEndsGiveSourceOrCubes)
{
    const int w = 35, h = 150;
    const Image src = photo(w, h), cubes = cubePicture(w, h);
    struct Case {
        float curve;
        const Image* expected;
    };
    for (const Case& c : {Case{0.f, &src}, Case{1.f, &cubes}})
        for (bool full : {false, true}) {
            SCOPED_TRACE("curve " + std::to_string(c.curve) + (full ? " full" : " reduced"));
            EXPECT_EQ(run(cubeParams(c.curve), src, cubes, w, h, full), enginetest::floatView(*c.expected));
        }
}

// A curve of one half mixes source and cubes half and half (within a sample).
TEST_F(CubifyWorkers, HalfCurveMixesEvenly)
{
    const int w = 20, h = 18;
    const Image src = photo(w, h), cubes = cubePicture(w, h);
    const Image out = run(cubeParams(0.5f), src, cubes, w, h, false);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_LE(std::abs(int(out[i]) - (int(src[i]) + int(cubes[i])) / 2), 1) << i;
}

// The table index is trunc((R + G + B) x 0.33333): a grey of 30000 reads entry
// 29999, not 30000.
TEST_F(CubifyWorkers, BrightnessIndexUsesTheShortThird)
{
    const int w = 4, h = 3;
    const Image src = enginetest::flatImage(w, h, 30000, 30000, 30000);
    const Image cubes = enginetest::flatImage(w, h, 60000, 500, 7);
    std::fill(MP_temp_table, MP_temp_table + 65536, 1.f);
    MP_temp_table[29999] = 0.f;
    for (bool full : {false, true})
        EXPECT_EQ(run(cubeParams(0.f), src, cubes, w, h, full, false), enginetest::floatView(src)) << full;
}

// Layer mode and geometry take the full worker: outside the selected area the
// source stays, inside the cube mix shows.
TEST_F(CubifyWorkers, FullWorkerHonoursTheGeometry)
{
    const int w = 40, h = 40;
    const Image src = photo(w, h), cubes = cubePicture(w, h);
    MP_Params p = cubeParams(1.f);
    enginetest::setGeometrySet(p, CubifyRows::Geometry, 0, 1, 0.5f, 0.5f, 0.2f, 0.2f);
    const Image out = run(p, src, cubes, w, h, true);
    const Image whole = enginetest::floatView(cubes), none = enginetest::floatView(src);
    const size_t centre = (size_t(20) * w + 20) * 3, corner = 0;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(out[centre + k], whole[centre + k]) << k;
        EXPECT_EQ(out[corner + k], none[corner + k]) << k;
    }
}

TEST_F(CubifyWorkers, SameOnEveryThreadCount)
{
    const int w = 23, h = 300;
    const Image src = photo(w, h), cubes = cubePicture(w, h);
    MP_Params p = cubeParams(0.f);
    enginetest::setCurveKnots(p, CubifyRows::Mask, {0.f, 0.1f, 0.5f, 0.6f, 0.9f, 1.f});
    MP_row(p, CubifyRows::Layer)[0] = 3.f;
    MP_row(p, CubifyRows::Layer)[1] = 70.f;
    MP_UI_SetIdealThreadCount(1);
    const Image one = run(p, src, cubes, w, h, true);
    for (int threads : {2, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(run(p, src, cubes, w, h, true), one) << threads;
    }
}

} // namespace
