// Every kernel of the second share (texture and light overlays, painterly,
// particle and graphic operators) runs by name through the dispatcher on a
// 257x131 picture, a pixel, a row and a column, with its sliders at 0, 1 and
// 1.5 (a texture's "Typ" at most 1), plain, in panorama mode and with a
// selective area. Each run succeeds, leaves its source alone and gives the same
// picture on one task and on eight; a run whose memory requests fail gives -1
// with its destination untouched. The cases are a table per shape rather than
// every combination, so that the sanitizer build stays quick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"
#include "second_share_kernels.h"
#include "support/engine_start.h"
#include "support/generated_textures.h"
#include "support/grain_textures.h"
#include "support/kernel_params.h"
#include "support/overlay_textures.h"

namespace {

using enginetest::Image;

enum class Mode { Plain, Panorama, Area };

struct Case {
    int w, h;
    float value;
    Mode mode;
};

float previewScale(const Case& c) { return c.w < 8 && c.h < 8 ? 0.1f : 1.f; }

// Each shape with each slider end once and each mode once: a Latin square, so
// that every slider end meets every mode and every shape. Snow draws its flakes
// at full size on any picture, so a case costs as much at 257x131 as at 24 MP;
// the pixel, row and column run as the preview of a large picture (scale 0.1)
// that they would be.
const Case kCases[] = {
    {257, 131, 0.f, Mode::Plain},   {257, 131, 1.f, Mode::Panorama}, {257, 131, 1.5f, Mode::Area},
    {1, 1, 0.f, Mode::Panorama},    {1, 1, 1.f, Mode::Area},         {1, 1, 1.5f, Mode::Plain},
    {1, 7, 0.f, Mode::Area},        {1, 7, 1.f, Mode::Plain},        {1, 7, 1.5f, Mode::Panorama},
    {7, 1, 0.f, Mode::Plain},       {7, 1, 1.f, Mode::Panorama},     {7, 1, 1.5f, Mode::Area},
};

const char* modeName(Mode m) { return m == Mode::Plain ? "plain" : m == Mode::Panorama ? "panorama" : "area"; }

// The dispatch's record with every slider at `value` and, in area mode, a
// selective area over the middle of the picture.
MP_Params record(const char* name, float value, bool area)
{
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
    return p;
}

int run(const char* name, int w, int h, Image& in, Image& out, const MP_Params& rec)
{
    MP_Params p = rec;
    return MP_UI_executeKernel(name, uint32_t(w), uint32_t(h), reinterpret_cast<float*>(in.data()),
                               reinterpret_cast<float*>(out.data()), 6, 6, &p, -1, 0.f, 1.f);
}

Image picture(int w, int h)
{
    return enginetest::noisyImage(w, h, 7, 0.1f, [](int x, int y, int c) {
        return 9000.f + 230.f * float(x) + 310.f * float(y) + 7000.f * float(c);
    });
}

class SecondShareSweep : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite()
    {
        testsupport::StartEngineOnce(4);
        testsupport::LoadGrainTextures();
        testsupport::LoadGeneratedTextures();
        testsupport::LoadOverlayTextures();
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_failMemoryAfter(-1);
    }
    enginetest::KeepRunSettings keep_;
};

std::vector<const char*> allKernels()
{
    std::vector<const char*> names;
    for (int i = 0; i < enginetest::kSecondShareCount; ++i)
        names.push_back(enginetest::secondShareKernel(i));
    return names;
}

} // namespace

TEST_P(SecondShareSweep, EveryShapeAndSliderEndRunsAlikeOnOneAndEightTasks)
{
    const char* name = GetParam();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.value) + ", " +
                     modeName(c.mode));
        MP_UI_SetPanoramaMode(c.mode == Mode::Panorama ? 1 : 0);
        MP_Params p = record(name, c.value, c.mode == Mode::Area);
        p.previewscalingfactor = previewScale(c);
        const Image src = picture(c.w, c.h);
        Image results[2];
        for (int t = 0; t < 2; ++t) {
            MP_UI_SetIdealThreadCount(t ? 8 : 1);
            Image in = src;
            results[t] = src;
            ASSERT_EQ(run(name, c.w, c.h, in, results[t], p), 0);
            EXPECT_EQ(in, src) << "the source was written";
        }
        EXPECT_EQ(results[1], results[0]) << "eight tasks differ from one";
    }
}

// Each memory request of a run fails in turn: every failed run gives -1 and leaves
// its destination and source as they were, in panorama mode and out of it.
TEST_P(SecondShareSweep, AFailedRequestLeavesTheDestination)
{
    const char* name = GetParam();
    const MP_Params p = record(name, 0.5f, false);
    const Image src = picture(23, 17);
    for (int pano : {0, 1}) {
        SCOPED_TRACE(pano ? "panorama" : "plain");
        MP_UI_SetPanoramaMode(pano);
        MP_UI_SetIdealThreadCount(4);
        enginetest::failEveryRequest(src, [&](Image& s, Image& d) { return run(name, 23, 17, s, d, p); });
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, SecondShareSweep, ::testing::ValuesIn(allKernels()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(12);
                         });
