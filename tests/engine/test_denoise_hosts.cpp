// Every host of the neighbourhood and patch denoise family, run by name from the
// dispatcher's table: registered, runs in place and out of place with the same
// result, on one and on eight tasks, and leaves its source alone.
#include "denoise1_fixture.h"
#include "engine/MP_host.h"

using namespace dn1test;

namespace {

struct HostCase {
    const char* name;
    int splineRow; // -1: none
    int layerRow;
    bool readsDestination; // takes its input from the destination buffer
};

const HostCase kHosts[] = {
    {"MP_calcPixelDeNoiseMedian", 1, 2, false},
    {"MP_calcPixelDeNoiseGapfill", 3, 4, false},
    {"MP_calcPixelDeNoiseAverage", 1, 2, false},
    {"MP_calcPixelSubDeNoiseAverage", -1, -1, false},
    {"MP_calcPixelRemoveArtifacts", -1, 3, true},
    {"MP_calcPixelDeNoiseHD", 2, 3, false},
    {"MP_calcPixelMaskDeNoiseLumHD", 7, 8, false},
    {"MP_calcPixelLocalContrast", 2, 3, false},
    {"MP_calcPixelMaskLocalContrast", 7, 8, false},
    {"MP_calcPixelGradientSoften", 4, 5, false},
};

class DenoiseHostsTest : public Fixture, public ::testing::WithParamInterface<HostCase> {};

TEST_P(DenoiseHostsTest, RegisteredAndRunsByName)
{
    const HostCase hc = GetParam();
    bool found = false;
    for (int i = 0; i < MP_kernelCount(); ++i)
        if (std::string(MP_kernelName(i)) == hc.name)
            found = MP_kernelHost(i) != nullptr;
    EXPECT_TRUE(found) << hc.name;

    for (int row = 0; row < 3; ++row)
        params.p[row][0] = 0.5f;
    params.p[0][0] = 0.04f;
    if (hc.splineRow >= 0)
        setFlatCurve(params, hc.splineRow, 1.f);
    if (hc.layerRow >= 0)
        setLayer(params, hc.layerRow, 0.f, 100.f);
    MP_setKernelSuperquadricTable(20, &params);
    const int w = 45, h = 700;
    const Image src = makeImage(w, h, 99, 0.03f);
    int result = -5;
    MP_UI_SetIdealThreadCount(1);
    const Image one = run(hc.name, w, h, src, &result, hc.readsDestination ? &src : nullptr);
    EXPECT_EQ(result, 0);
    EXPECT_NE(one, src) << "the default-like settings change the image";
    MP_UI_SetIdealThreadCount(8);
    EXPECT_EQ(run(hc.name, w, h, src, &result, hc.readsDestination ? &src : nullptr), one);
    EXPECT_EQ(runInPlace(hc.name, w, h, src, &result), one);
    EXPECT_EQ(result, 0);
}

// Images of one row, one column or one pixel: every window, patch and ring is
// clipped to almost nothing, and nothing may be read outside the image.
TEST_P(DenoiseHostsTest, TinyImages)
{
    const HostCase hc = GetParam();
    params.p[0][0] = 1.f; // largest radius, also in the footprint table
    params.p[1][0] = 1.f;
    params.p[2][0] = 1.f;
    if (hc.splineRow >= 0)
        setFlatCurve(params, hc.splineRow, 1.f);
    if (hc.layerRow >= 0)
        setLayer(params, hc.layerRow, 0.f, 100.f);
    MP_setKernelSuperquadricTable(500, &params);
    for (int pano = 0; pano < 2; ++pano) {
        MP_UI_SetPanoramaMode(pano);
        for (auto [w, h] : {std::pair{1, 1}, {1, 7}, {7, 1}, {2, 2}, {3, 130}}) {
            const Image src = makeImage(w, h, 5, 0.1f);
            int result = -5;
            const Image out = run(hc.name, w, h, src, &result, hc.readsDestination ? &src : nullptr);
            EXPECT_EQ(result, 0) << w << "x" << h;
            EXPECT_EQ(out.size(), src.size());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, DenoiseHostsTest, ::testing::ValuesIn(kHosts),
                         [](const ::testing::TestParamInfo<HostCase>& info) {
                             return std::string(info.param.name + 12);
                         });

} // namespace
