// The brush strokes, cubes, light drawing, hatching and the photo mosaics run by
// name through the dispatcher on a picture, a pixel, a row and a column, with
// every slider at 0, 1 and 1.5 (a texture's "Typ" at most 1), panorama mode off and on and a selective area:
// each run succeeds and gives the same picture on one task and on eight.
#include <gtest/gtest.h>

#include <string>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/engine_fixture.h"
#include "support/engine_start.h"
#include "support/generated_textures.h"
#include "support/kernel_params.h"

namespace {

using enginetest::Image;

const char* const kKernels[] = {"MP_calcPixelPaintbrush", "MP_calcPixelCubify",      "MP_calcPixelLightPaint",
                                "MP_calcPixelHatching",   "MP_calcPixelThemeMosaik", "MP_calcPixelFotoMosaik"};

int runKernel(const char* name, int w, int h, const Image& src, Image& out, float value, bool area, int threads)
{
    MP_UI_SetIdealThreadCount(threads);
    MP_Params p = testsupport::DispatchRecord(name, value, 0.5f);
    for (int i = 0; i < MP_rowsDeclCount(); ++i) {
        const MP_RowsDecl& d = MP_rowsDecl(i);
        if (std::string("MP_calcPixel") + d.word != name)
            continue;
        for (int r = 0; r < d.count; ++r) {
            // A "Typ" beyond its range would reach another operator's slots and is refused.
            if (d.rows[r].kind == MP_RowKind::Slider)
                p.p[r][0] = std::string(d.rows[r].label) == "Typ" && value > 1.f ? 1.f : value;
            if (area && d.rows[r].kind == MP_RowKind::Geometry)
                enginetest::setGeometrySet(p, r, 0, 1, 0.5f, 0.5f, 0.3f, 0.3f);
        }
    }
    Image in = src;
    out = src;
    return MP_UI_executeKernel(name, uint32_t(w), uint32_t(h), reinterpret_cast<float*>(in.data()),
                               reinterpret_cast<float*>(out.data()), 6, 6, &p, -1, 0.f, 1.f);
}

class BrushSweep : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite()
    {
        testsupport::StartEngineOnce(4);
        testsupport::LoadGeneratedTextures();
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
    enginetest::KeepRunSettings keep_;
};

} // namespace

TEST_P(BrushSweep, EveryShapeAndSliderEndRunsAlikeOnOneAndEightTasks)
{
    const char* name = GetParam();
    const int shapes[][2] = {{257, 131}, {1, 1}, {1, 7}, {7, 1}};
    for (const auto& s : shapes)
        for (float value : {0.f, 1.f, 1.5f})
            for (int variant = 0; variant < 3; ++variant) {
                SCOPED_TRACE(std::string(name) + " " + std::to_string(s[0]) + "x" + std::to_string(s[1]) + " " +
                             std::to_string(value) + " variant " + std::to_string(variant));
                MP_UI_SetPanoramaMode(variant == 1 ? 1 : 0);
                const Image src = enginetest::noisyImage(s[0], s[1], 7, 0.1f, [](int x, int y, int c) {
                    return 9000.f + 230.f * float(x) + 310.f * float(y) + 7000.f * float(c);
                });
                Image one, eight;
                ASSERT_EQ(runKernel(name, s[0], s[1], src, one, value, variant == 2, 1), 0);
                ASSERT_EQ(runKernel(name, s[0], s[1], src, eight, value, variant == 2, 8), 0);
                EXPECT_EQ(one, eight);
            }
}

INSTANTIATE_TEST_SUITE_P(Kernels, BrushSweep, ::testing::ValuesIn(kKernels),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(12);
                         });
