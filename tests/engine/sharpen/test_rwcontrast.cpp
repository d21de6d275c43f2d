// Colour contrast, local contour and veiling glare: neutral strengths, the
// masking curve at 0, 1/2 and 1, one buffer against two, one task against eight,
// the full worker against the reduced split one, and a cancel after the first band.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/MP_messages.h"
#include "engine/MP_paramrows.h"
#include "engine/neighbourhood_fixture.h"

namespace {

using namespace nbhtest;

struct Op {
    const char* name;
    float neutral; // "Stärke" position of strength 0
    bool exact16;  // its reduced worker keeps 16-bit samples (else through the float view)
};
// The three share their row layout: radius, strength, curve, combo, geometry.
const Op kOps[] = {{"MP_calcPixelColorContrast", 0.25f, false},
                   {"MP_calcPixelLocalContour", 0.5f, false},
                   {"MP_calcPixelVeilingGlare", 0.f, true}};
constexpr int kRadius = ColorContrastRows::Radius, kStrength = ColorContrastRows::Strength,
              kMask = ColorContrastRows::Mask, kLayer = ColorContrastRows::Layer;

class RWContrastTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        params.previewscalingfactor = 1.f;
        params.unit_kernel_multiplier = 1.f;
        params.loopstep = 1;
        params.cpu_loopstep_mulitplier = 20.f;
        set(0.01f, 0.9f, 1.f);
    }
    void set(float radius, float strength, float curve)
    {
        params.p[kRadius][0] = radius;
        params.p[kStrength][0] = strength;
        setFlatCurve(params, kMask, curve);
        setLayer(params, kLayer, 0.f, 100.f);
        MP_setKernelSuperquadricTable(std::max(1, int(500.f * radius)), &params);
    }
    static const int W = 23, H = 17;
    const Image src = makeImage(W, H, 12, 0.06f);
};

TEST_F(RWContrastTest, EveryOperatorChangesANoisyImageAlikeOnAnyBufferAndThreadCount)
{
    for (const Op& op : kOps) {
        expectInPlaceAgrees(op.name, kLayer, W, H, src, {100.f, 60.f}, true);
        EXPECT_NE(run(op.name, W, H, src), src) << op.name;
    }
    MP_UI_SetPanoramaMode(1);
    for (const Op& op : kOps)
        expectInPlaceAgrees(op.name, kLayer, W, H, src, {100.f}, true);
}

TEST_F(RWContrastTest, StrengthZeroLeavesLocalContourAndVeilingGlare)
{
    for (const Op& op : {kOps[1], kOps[2]}) {
        set(0.01f, op.neutral, 1.f);
        EXPECT_EQ(run(op.name, W, H, src), op.exact16 ? src : roundTrip(src)) << op.name;
    }
}

TEST_F(RWContrastTest, ColourContrastAtStrengthZeroOnlyDarkensDeepShadows)
{
    set(0.01f, kOps[0].neutral, 1.f);
    const Image out = run(kOps[0].name, W, H, src);
    const Image view = roundTrip(src);
    for (size_t i = 0; i < src.size(); ++i)
        EXPECT_LE(out[i], view[i]) << i; // q = c I / (I + 0.001) never brightens
    const Image dark = flatImage(W, H, 600, 700, 650);
    EXPECT_LT(run(kOps[0].name, W, H, dark)[0], roundTrip(dark)[0]);
}

TEST_F(RWContrastTest, MaskingCurveScalesTheEffect)
{
    for (const Op& op : kOps) {
        set(0.01f, 0.9f, 0.f);
        EXPECT_EQ(run(op.name, W, H, src), op.exact16 ? src : roundTrip(src)) << op.name;
        set(0.01f, 0.9f, 1.f);
        const Image full = run(op.name, W, H, src);
        set(0.01f, 0.9f, 0.5f);
        const Image half = run(op.name, W, H, src);
        // Half the curve lands half-way between the source and the full effect.
        int worst = 0;
        for (size_t i = 0; i < src.size(); ++i)
            worst = std::max(worst, std::abs(2 * int(half[i]) - int(src[i]) - int(full[i])));
        EXPECT_LE(worst, 3) << op.name;
        EXPECT_NE(full, src) << op.name;
    }
}

TEST_F(RWContrastTest, ColourContrastFullAndReducedWorkersAgreeWithinAFewSteps)
{
    set(0.01f, 0.5f, 1.f);
    const Image reduced = run(kOps[0].name, W, H, src);
    setLayer(params, kLayer, 0.f, 99.9999f); // the full worker, practically at full opacity
    const Image full = run(kOps[0].name, W, H, src);
    // The centre luminance differs (float shares against the 14-bit map), and the
    // factor c / (I + 0.001) enlarges that in the shadows: almost every sample is
    // within a few steps, none beyond a thousandth of full scale.
    int worst = 0;
    size_t beyondFew = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        const int d = std::abs(int(full[i]) - int(reduced[i]));
        worst = std::max(worst, d);
        beyondFew += d > 16;
    }
    EXPECT_LE(worst, 66);
    EXPECT_LE(beyondFew * 100, src.size());
}

// Raises the cancel request when the first band reports its progress.
struct CancelAtFirstBand {
    static void hook(int, float) { MP_UI_SetIsCalculatingCancelRequest(1); }
    C_MessageHook previous = C_SetMessageHook(&CancelAtFirstBand::hook);
    ~CancelAtFirstBand() { C_SetMessageHook(previous); }
};

TEST_F(RWContrastTest, CancelAfterTheFirstBandLeavesTheDestinationAsItWas)
{
    MP_UI_SetIdealThreadCount(1);
    const int w = 9, h = 200; // three bands of 64 rows
    const Image image = makeImage(w, h, 3, 0.05f);
    const Image before = flatImage(w, h, 1234, 2345, 3456);
    for (const Op& op : {kOps[0], kOps[2]}) {
        for (float opacity : {100.f, 60.f}) {
            setLayer(params, kLayer, 0.f, opacity);
            int result = -5;
            {
                CancelAtFirstBand cancel;
                EXPECT_EQ(run(op.name, w, h, image, &result, &before), before) << op.name << opacity;
            }
            EXPECT_EQ(result, 0);
            MP_UI_SetIsCalculatingCancelRequest(0);
        }
    }
}

} // namespace
