// The point tasks of the tone hosts work in stripes of pixels across a row and the
// scalar pixel step for the rest. Every host, run by name, must give the bytes of
// the scalar step alone, for every tail length of a row (sixteen widths from two
// stripes on), through the Reduced task, the full task with a geometry set and an
// opacity, the full task with a blend mode, and the colour map of the adaptive
// luminance mode; on one task and on eight, out of place and in place.
#include <gtest/gtest.h>

#include <string>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_registry.h"
#include "engine/tone/MP_tonelanes.h"
#include "support/kernel_params.h"
#include "tone_fixture.h"

namespace {

using namespace tonetest;

const char* const kHosts[] = {
    "MP_calcPixelBasicTools",        "MP_calcPixelLightShadow",       "MP_calcPixelColorLightShadow",
    "MP_calcPixelautomaticbwpoint",  "MP_calcPixelmanualbwpoint",     "MP_calcPixelManualRGBpoint",
    "MP_calcPixelpercentbwpoint",    "MP_calcPixelWeighedBW",         "MP_calcPixelWeighedRGB",
    "MP_calcPixelGradationLagrange", "MP_calcPixelLogGradationLagrange", "MP_calcPixelColorGradation",
    "MP_calcPixelLogColorGradation", "MP_calcPixelAdjustLuminance",   "MP_calcPixelHistogramEqualize",
    "MP_calcPixelDynamicLuminance",  "MP_calcPixelRGBTransform",      "MP_calcPixelAutoRGBTransform",
    "MP_calcPixelToneCalibrate",     "MP_calcPixelBWcorrection",
};

struct Variant {
    const char* what;
    float mode, opacity;
    bool geometry, adaptive;
};
const Variant kVariants[] = {
    {"neutral combo", 0.f, 100.f, false, false},
    {"geometry, 70 %", 0.f, 70.f, true, false},
    {"blend mode 5", 5.f, 100.f, false, false},
    {"adaptive luminance, geometry, 40 %", 0.f, 40.f, true, true},
};

// Restores the stripes whatever a test leaves.
struct KeepLanes {
    ~KeepLanes() { MP_toneSetLanes(true); }
};

class ToneLanesTest : public ToneTest {
protected:
    Image runByName(const char* name, const MP_Params& params, const Image& src, int w, int h, bool lanes,
                    int threads, bool inPlace)
    {
        MP_toneSetLanes(lanes);
        MP_UI_SetIdealThreadCount(threads);
        MP_Params p = params;
        Image in = src, out = inPlace ? src : Image(src.size(), 7);
        EXPECT_EQ(MP_UI_executeKernel(name, w, h, asFloat(inPlace ? out : in), asFloat(out), 6, 6, &p, -1, 0.f, 1.f),
                  0)
            << name;
        return out;
    }
    KeepLanes m_keepLanes;
};

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build checks memory, not bytes: three tails are enough there.
constexpr int kWidthStep = 7;
#else
constexpr int kWidthStep = 1;
#endif

TEST_F(ToneLanesTest, StripesGiveTheBytesOfThePixelStepForEveryTail)
{
    KeepRunSettingsAdaptive keepMode;
    const int h = 3;
    for (const Variant& v : kVariants) {
        MP_UI_SetAdaptiveLumPerPixelMode(v.adaptive ? 1 : 0);
        for (const char* name : kHosts) {
            MP_Params p = testsupport::DispatchRecord(name, 0.6f, 0.7f);
            p.lummin = 0.1f;
            p.lummax = 0.8f;
            const int geometryRow = MP_UI_getKernelGeometryIndex(name);
            ASSERT_GE(geometryRow, 1) << name;
            // Every tone host keeps its layer combo in the row before its geometry sets.
            setCombo(p, geometryRow - 1, v.mode, v.opacity);
            if (v.geometry)
                enginetest::setGeometrySet(p, geometryRow, 0, 1, 0.5f, 0.5f, 0.1f, 0.6f, 0.8f);
            for (int w = 2 * MP_TONE_LANES; w < 2 * MP_TONE_LANES + 16; w += kWidthStep) {
                const Image src = testImage(w, h, uint32_t(w));
                const Image reference = runByName(name, p, src, w, h, false, 1, false);
                const std::string where = std::string(name) + ", " + v.what + ", width " + std::to_string(w);
                EXPECT_EQ(runByName(name, p, src, w, h, true, 1, false), reference) << where;
                EXPECT_EQ(runByName(name, p, src, w, h, true, 8, false), reference) << where << ", eight tasks";
                EXPECT_EQ(runByName(name, p, src, w, h, true, 8, true), reference) << where << ", in place";
            }
        }
    }
}

} // namespace
