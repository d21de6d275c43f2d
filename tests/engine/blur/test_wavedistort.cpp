// Wave distortion: no displacement without amplitude, no brightening without the
// curve, a pattern the animation counter moves, and a curve index held to its
// table when the luminance weights sum above 1.
#include "engine/MP_tables.h"
#include "remap_fixture.h"

namespace {

using namespace remaptest;

void curve(MP_Params& p, float y) { flatCurve(p, WaveDistortRows::Reflection, y); }

MP_Params waveDefaults()
{
    MP_Params p = record(WaveDistortRows::Layer);
    for (int32_t r : {WaveDistortRows::FrequencyX, WaveDistortRows::FrequencyY, WaveDistortRows::AmplitudeX,
                      WaveDistortRows::AmplitudeY})
        p.p[r][0] = 0.3f;
    curve(p, 1.f);
    return p;
}

// The bilinear sampler's weights are quantised: a point a rounding error off a
// pixel centre takes a few units of its neighbour, far below one pixel's step.
constexpr int kOnCentre = 8;

using WaveDistort = RemapTest;

TEST_F(WaveDistort, WithoutAmplitudeAndZoomNothingMovesAndAFlatZeroCurveKeepsTheSource)
{
    const int w = 36, h = 28;
    const Image src = ramp(w, h);
    MP_Params p = waveDefaults();
    p.p[WaveDistortRows::AmplitudeX][0] = p.p[WaveDistortRows::AmplitudeY][0] = 0.f;
    curve(p, 0.f);
    for (int32_t opacity : {100, 99}) { // reduced and full task
        p.p[WaveDistortRows::Layer][1] = float(opacity);
        EXPECT_LE(largestDifference(run(MP_calcPixelWaveDistort, p, src, w, h), src), kOnCentre) << opacity;
    }
    // The curve at 1 only brightens, by at most the gain's 1.501.
    curve(p, 1.f);
    p.p[WaveDistortRows::Layer][1] = 100.f;
    const Image bright = run(MP_calcPixelWaveDistort, p, src, w, h);
    for (size_t i = 0; i < src.size(); ++i) {
        ASSERT_GE(int(bright[i]), int(src[i]) * 1001 / 1000 - kOnCentre) << i;
        ASSERT_LE(int(bright[i]), std::min(65535, int(src[i]) * 1501 / 1000 + kOnCentre)) << i;
    }
}

TEST_F(WaveDistort, ACurveAtZeroGivesTheDisplacedPictureOnly)
{
    const int w = 48, h = 32;
    const Image src = ramp(w, h);
    MP_Params flat = waveDefaults(), lit = waveDefaults();
    curve(flat, 0.f);
    const Image displaced = run(MP_calcPixelWaveDistort, flat, src, w, h);
    const Image brightened = run(MP_calcPixelWaveDistort, lit, src, w, h);
    EXPECT_GT(largestDifference(displaced, src), 1000) << "the waves move the picture";
    int lighter = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        ASSERT_GE(brightened[i], displaced[i]) << i;
        lighter += brightened[i] > displaced[i] + 10;
    }
    EXPECT_GT(lighter, int(src.size()) / 2);
}

TEST_F(WaveDistort, TheAnimationCounterShiftsThePattern)
{
    const int w = 40, h = 30;
    const Image src = ramp(w, h);
    MP_Params p = waveDefaults();
    p.anim_count = 0.f;
    const Image first = run(MP_calcPixelWaveDistort, p, src, w, h);
    p.anim_count = 1.f;
    const Image second = run(MP_calcPixelWaveDistort, p, src, w, h);
    EXPECT_GT(largestDifference(first, second), 100);
    EXPECT_EQ(runInPlace(MP_calcPixelWaveDistort, p, src, w, h), second);
}

TEST_F(WaveDistort, WeightsSummingAboveOneReadTheCurvesLastEntry)
{
    const int w = 20, h = 16;
    const Image src = picture(w, h, [](int, int, int) { return 32768.f; });
    MP_Params p = waveDefaults();
    p.p[WaveDistortRows::AmplitudeX][0] = p.p[WaveDistortRows::AmplitudeY][0] = 0.f;
    p.lumr = p.lumg = p.lumb = 1.f; // S = 1.5
    // Past the curve's 65536 entries the table holds zeros: an unguarded index reads them.
    std::fill(MP_temp_table + 65536, MP_temp_table + MP_TABLE2_SIZE, 0.f);
    const Image out = run(MP_calcPixelWaveDistort, p, src, w, h);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_GE(int(out[i]), 32768 * 1001 / 1000) << "pixel " << i / 3 << " was not brightened";
}

} // namespace
