// Every host of the neighbourhood and patch denoise family, run by name from the
// dispatcher's table: registered, runs in place and out of place with the same
// result, on one and on eight tasks, and leaves its source alone. A second table,
// made from the list of hosts itself, runs every host that exists with one buffer
// and with two (the destination full of garbage): the outputs must be the same.
#include "support/generated_textures.h"
#include "support/overlay_textures.h"
#include "support/grain_textures.h"
#include "engine/MP_host.h"
#include "neighbourhood_fixture.h"

using namespace nbhtest;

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

class DenoiseHostsTest : public Fixture, public ::testing::WithParamInterface<HostCase> {
protected:
    // The masking curve at 1 and the neutral layer combo, where the host has them.
    void setNeutralCurveAndLayer(const HostCase& hc)
    {
        if (hc.splineRow >= 0)
            setFlatCurve(params, hc.splineRow, 1.f);
        if (hc.layerRow >= 0)
            setLayer(params, hc.layerRow, 0.f, 100.f);
    }
};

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
    setNeutralCurveAndLayer(hc);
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
    setNeutralCurveAndLayer(hc);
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

// Every host of the dispatcher, whatever its family.
const char* const kAllHosts[] = {
#define MP_HOST(word) "MP_calcPixel" #word,
#include "engine/MP_hosts.def"
#undef MP_HOST
};

// Where a host takes its input. Most read the source only; the others read the
// destination by design, and the pipeline hands them what they need.
enum class Input {
    Source,      // the destination is only written
    Destination, // works in place on the destination, the source is not read
    Both,        // the destination is the current image, the source the unprocessed one
};

Input inputOf(const std::string& name)
{
    if (name == "MP_calcPixelRemoveArtifacts")
        return Input::Destination;
    for (const char* word : {"HighlightRecover", "SoftContrast", "SoftDetail", "LuminanceContrast", "SoftContour",
                             "SoftBorderlight"})
        if (name == std::string("MP_calcPixel") + word)
            return Input::Destination;
    if (MP_UI_checkKernelIsOriginalBlend(name.c_str()) == 1)
        return Input::Both;
    return Input::Source;
}

class AllHostsBuffersTest : public Fixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        testsupport::LoadGrainTextures(); // the analogue grain draws only with a texture in its slot
        testsupport::LoadGeneratedTextures(); // as do the bokeh and the glass pane
        testsupport::LoadOverlayTextures();
    }
};

// Separate buffers must give what one buffer gives: a host that left any
// destination pixel unwritten, or read the destination as input, shows the
// garbage here.
TEST_P(AllHostsBuffersTest, SeparateBuffersMatchOneBuffer)
{
    const std::string name = GetParam();
    // Mid-range sliders, full opacity, and the known curve and layer rows of the
    // denoise hosts, so that most hosts change the image.
    for (int row = 0; row < MP_MAX_PARAMETER; ++row) {
        params.p[row][0] = 0.5f;
        params.p[row][1] = 100.f;
    }
    for (const HostCase& hc : kHosts)
        if (name == hc.name) {
            if (hc.splineRow >= 0)
                setFlatCurve(params, hc.splineRow, 1.f);
            if (hc.layerRow >= 0)
                setLayer(params, hc.layerRow, 0.f, 100.f);
        }
    params.lummin = 0.1f; // a luminance range for the black and white point
    params.lummax = 0.9f;
    MP_setKernelSuperquadricTable(20, &params);
    const int w = 37, h = 150;
    const Image src = makeImage(w, h, 41, 0.03f);
    const Image garbage(src.size(), 0x5A5A);
    for (int threads : {1, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        int inPlaceResult = -5, separateResult = -5;
        const Image inPlace = runInPlace(name, w, h, src, &inPlaceResult);
        const Image separate = run(name, w, h, src, &separateResult, &garbage);
        EXPECT_EQ(inPlaceResult, 0) << threads;
        EXPECT_EQ(separateResult, 0) << threads;
        switch (inputOf(name)) {
        case Input::Source:
            EXPECT_EQ(separate, inPlace) << threads;
            break;
        case Input::Destination:
            // The garbage is what gets filtered; the source may hold anything.
            EXPECT_EQ(separate, runInPlace(name, w, h, garbage)) << threads;
            EXPECT_EQ(run(name, w, h, garbage, nullptr, &src), inPlace) << threads;
            break;
        case Input::Both:
            // One buffer means current and unprocessed image are the same.
            EXPECT_EQ(run(name, w, h, src, nullptr, &src), inPlace) << threads;
            break;
        }
        EXPECT_NE(inPlace, src) << "the settings change the image, so the comparison means something";
    }
}

std::vector<const char*> imageHosts()
{
    std::vector<const char*> hosts;
    for (const char* name : kAllHosts)
        if (!testsupport::WritesOneChannelMap(name))
            hosts.push_back(name);
    return hosts;
}

INSTANTIATE_TEST_SUITE_P(Every, AllHostsBuffersTest, ::testing::ValuesIn(imageHosts()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param + 12);
                         });

INSTANTIATE_TEST_SUITE_P(All, DenoiseHostsTest, ::testing::ValuesIn(kHosts),
                         [](const ::testing::TestParamInfo<HostCase>& info) {
                             return std::string(info.param.name + 12);
                         });

} // namespace
