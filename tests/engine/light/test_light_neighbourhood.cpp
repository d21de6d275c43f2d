// The neighbourhood members of the light and colour family (light tuner, photo
// reflector, local white balance, chromatic aberration) and the chromatic zoom:
// edge cases of their formulas, the split worker against the plain one, the
// window rule for localexp, panorama wrap, cancel and memory failures, and every
// host of the family run by its name.
#include "engine/light/light_fixture.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/MP_paramrows.h"
#include "engine/light/MP_chromatic.h"
#include "engine/light/MP_gradients.h"
#include "engine/light/MP_highlight.h"
#include "engine/light/MP_lighttuner.h"
#include "engine/light/MP_softcontour.h"
#include "engine/light/MP_softcontrast.h"
#include "engine/light/MP_softlight.h"
#include "engine/light/MP_whitebalance.h"

namespace {

using namespace lighttest;

class Neighbourhood : public LightTest {};

MP_Params tunerRecord(float radius, float sharpness, float lx, float ly, int shape)
{
    MP_Params p = record();
    p.p[LightTunerRows::Radius][0] = radius;
    p.p[LightTunerRows::Sharpness][0] = sharpness;
    p.p[LightTunerRows::Position][0] = lx;
    p.p[LightTunerRows::Position][1] = ly;
    setCombo(p, LightTunerRows::Layer, 0.f, 100.f);
    setShape(p, shape);
    return p;
}
MP_Params reflectorRecord(int shape)
{
    MP_Params p = record();
    p.p[AddReflectorRows::Position][0] = 0.25f;
    p.p[AddReflectorRows::Position][1] = 0.25f;
    float* c = p.p[AddReflectorRows::Colour];
    c[2] = 0.9f, c[3] = 0.9f, c[4] = 0.6f;
    setCombo(p, AddReflectorRows::Layer, 0.f, 100.f);
    setShape(p, shape);
    return p;
}
MP_Params localWbRecord(float radius, float strength)
{
    MP_Params p = record();
    p.p[LocalWhitebalanceRows::Radius][0] = radius;
    p.p[LocalWhitebalanceRows::Strength][0] = strength;
    setCombo(p, LocalWhitebalanceRows::Layer, 0.f, 100.f);
    setShape(p, int(500.f * radius));
    return p;
}
MP_Params aberrationRecord(float radius, float sharpness)
{
    MP_Params p = record();
    p.p[ChromaticAberrationRows::Radius][0] = radius;
    p.p[ChromaticAberrationRows::Sharpness][0] = sharpness;
    setCombo(p, ChromaticAberrationRows::Layer, 0.f, 100.f);
    setShape(p, int(30.f * radius));
    return p;
}

struct NamedRecord {
    const char* name;
    HostFn host;
    MP_Params params;
};
// The neighbourhood members at their catalogue defaults (kernel shape as the dispatch sets it).
std::vector<NamedRecord> members()
{
    return {{"LightTuner", MP_calcPixelLightTuner, tunerRecord(0.5f, 0.5f, 0.4f, 0.4f, 25)},
            {"AddReflector", MP_calcPixelAddReflector, reflectorRecord(25)},
            {"LocalWhitebalance", MP_calcPixelLocalWhitebalance, localWbRecord(0.05f, 0.25f)},
            {"ChromaticAberration", MP_calcPixelChromaticAberration, aberrationRecord(0.4f, 0.25f)}};
}

TEST_F(Neighbourhood, LightTunerUniformImageAndRadiusZero)
{
    // Light at the centre: lz / |l| = 1, factor 1 + s/2 = 1.5005.
    const Image flat = flatImage(23, 17, 20000, 30000, 50000);
    const Image out = run(MP_calcPixelLightTuner, tunerRecord(0.5f, 0.5f, 0.5f, 0.5f, 25), flat, 23, 17);
    const float s = 2.f * 0.5f + 0.001f;
    const float f = powf(65535.f * MP_SAMPLE_SCALE, s) * (s * 0.5f + 1.f); // the table's entry of 1.5005
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], uint16_t(20000.f * f));
        ASSERT_EQ(out[i + 2], 65535) << "saturates";
    }
    // Radius 0: R = 1 and a 3 x 3 window; a change two pixels away is not seen.
    Image img = testImage(15, 15);
    const MP_Params p = tunerRecord(0.f, 0.5f, 0.3f, 0.7f, 1);
    const Image base = run(MP_calcPixelLightTuner, p, img, 15, 15);
    img[(7 * 15 + 9) * 3 + 1] ^= 0x4000;
    const Image moved = run(MP_calcPixelLightTuner, p, img, 15, 15);
    EXPECT_EQ(at(moved, 15, 7, 7)[0], at(base, 15, 7, 7)[0]);
    EXPECT_NE(at(moved, 15, 8, 7)[0], at(base, 15, 8, 7)[0]);
}

TEST_F(Neighbourhood, LightRadiusIsLimitedToFifty)
{
    // A quality factor of 2 would give R = 100: the weights cover 50 and the run
    // equals the run at R = 50 on the same shape.
    const Image img = testImage(61, 41);
    MP_Params big = tunerRecord(1.f, 0.7f, 0.3f, 0.6f, 100);
    big.previewscalingfactor = 2.f;
    MP_Params fifty = tunerRecord(1.f, 0.7f, 0.3f, 0.6f, 100);
    EXPECT_EQ(run(MP_calcPixelLightTuner, big, img, 61, 41), run(MP_calcPixelLightTuner, fifty, img, 61, 41));
}

TEST_F(Neighbourhood, SplitWorkerEqualsThePlainWorker)
{
    struct Shape {
        int w, h;
        bool pano;
    } shapes[] = {{67, 23, false}, {67, 23, true}, {3, 19, false}, {5, 7, true}};
    for (const NamedRecord& m : members())
        for (const Shape& s : shapes) {
            SCOPED_TRACE(std::string(m.name) + " " + std::to_string(s.w) + (s.pano ? " panorama" : ""));
            MP_UI_SetPanoramaMode(s.pano ? 1 : 0);
            const Image img = testImage(s.w, s.h);
            const Image split = run(m.host, m.params, img, s.w, s.h);
            rw::setSplitWorkerEnabled(false);
            const Image plain = run(m.host, m.params, img, s.w, s.h);
            rw::setSplitWorkerEnabled(true);
            EXPECT_EQ(split, plain);
        }
}

TEST_F(Neighbourhood, GarbageInLocalexpChangesNothing)
{
    const Image img = testImage(41, 29);
    for (const NamedRecord& m : members()) {
        SCOPED_TRACE(m.name);
        const Image clean = run(m.host, m.params, img, 41, 29);
        for (float v : {std::numeric_limits<float>::quiet_NaN(), 1.0e30f, -3.f}) {
            std::fill(localexp, localexp + MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE, v);
            EXPECT_EQ(once(m.host, m.params, img, 41, 29, Input::Source, false, 4), clean) << v;
        }
    }
}

TEST_F(Neighbourhood, PanoramaColumnZeroReadsTheRightEnd)
{
    // The last three columns inverted: beyond the reach of column 0 (half-widths up
    // to 27) unless the row wraps around.
    const int w = 60, h = 12;
    const Image img = testImage(w, h);
    Image changed = img;
    for (int y = 0; y < h; ++y)
        for (int x = w - 3; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                changed[(size_t(y) * w + x) * 3 + c] = uint16_t(65535 - img[(size_t(y) * w + x) * 3 + c]);
    for (const NamedRecord& m : members()) {
        SCOPED_TRACE(m.name);
        for (int pano : {1, 0}) {
            MP_UI_SetPanoramaMode(pano);
            const Image base = run(m.host, m.params, img, w, h);
            const Image out = run(m.host, m.params, changed, w, h);
            bool seen = false;
            for (int y = 0; y < h; ++y)
                seen |= std::memcmp(at(out, w, 0, y), at(base, w, 0, y), 6) != 0;
            EXPECT_EQ(seen, pano == 1) << "panorama " << pano;
        }
    }
}

TEST_F(Neighbourhood, LocalWhitebalanceEdgeCases)
{
    const Image img = testImage(33, 21);
    EXPECT_EQ(run(MP_calcPixelLocalWhitebalance, localWbRecord(0.02f, 0.f), img, 33, 21), floatView(img))
        << "strength 0: factors 1";
    // A grey neighbourhood: w = 3 x 0.33333 + 1, factors (w - 1)^2 mixed in by 45 %.
    const Image grey = flatImage(20, 14, 30000, 30000, 30000);
    const Image out = run(MP_calcPixelLocalWhitebalance, localWbRecord(0.02f, 1.f), grey, 20, 14);
    const float w = (1.f + 1.f + 1.f) * 0.33333f + 1.f;
    const float F = (w - 1.f) * (w - 1.f) * 0.45f + (1.f - 0.45f);
    for (uint16_t v : out)
        ASSERT_NEAR(v, MP_storeUnit(30000.f * MP_SAMPLE_SCALE * F), 1);
    EXPECT_LT(out[0], 30000);
    // Radius 9 with step 3: rows on the grid of multiples of 3 from the centre; a
    // pixel in row 4 starts at row 1 and never sees row 0.
    MP_Params p = localWbRecord(9.5f / 500.f, 1.f);
    p.loopstep = 3;
    const Image base = run(MP_calcPixelLocalWhitebalance, p, img, 33, 21);
    for (int row : {0, 1}) {
        Image changed = img;
        for (int x = 0; x < 33; ++x)
            changed[(size_t(row) * 33 + x) * 3] = uint16_t(65535 - changed[(size_t(row) * 33 + x) * 3]);
        const Image o = run(MP_calcPixelLocalWhitebalance, p, changed, 33, 21);
        EXPECT_EQ(std::memcmp(at(o, 33, 0, 4), at(base, 33, 0, 4), 33 * 6) != 0, row == 1) << "row " << row;
    }
}

TEST_F(Neighbourhood, ChromaticAberrationDesaturatesByTheMeanDifference)
{
    // Two pixels of equal luminance (equal weights) and colours apart by D: each
    // sees the mean difference D / 2 (the centre counts with D = 0).
    MP_Params p = aberrationRecord(0.04f, 0.25f); // r = 1, power 5
    p.lumr = p.lumg = p.lumb = 1.f / 3.f;
    EXPECT_EQ(run(MP_calcPixelChromaticAberration, aberrationRecord(0.04f, 0.f), testImage(9, 7), 9, 7),
              testImage(9, 7))
        << "Schärfe 0";
    struct Case {
        uint16_t a[3], b[3];
        float e;
    } cases[] = {
        {{60000, 10000, 30000}, {10000, 60000, 30000}, 1.f},
        {{41798, 18202, 30000}, {18202, 41798, 30000}, 0.5f},
        {{30000, 30000, 30000}, {30000, 30000, 30000}, 0.f},
    };
    for (const Case& c : cases) {
        Image img(6);
        for (int k = 0; k < 3; ++k)
            img[k] = c.a[k], img[3 + k] = c.b[k];
        const Image out = run(MP_calcPixelChromaticAberration, p, img, 2, 1);
        const int lum = (5461 * (c.a[0] + c.a[1] + c.a[2])) >> 14;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out[k], c.a[k] * (1.f - c.e) + lum * c.e, 40.f) << c.e << " channel " << k;
    }
}

TEST_F(Neighbourhood, ChromaticZoomScaleAndOutsideSamples)
{
    MP_Params p = record();
    for (int r : {ChromaticZoomRows::Green, ChromaticZoomRows::Blue, ChromaticZoomRows::Red})
        p.p[r][0] = 0.5f;
    p.p[ChromaticZoomRows::Centre][0] = 0.5f;
    p.p[ChromaticZoomRows::Centre][1] = 0.5f;
    setCombo(p, ChromaticZoomRows::Layer, 0.f, 100.f);
    const Image img = testImage(40, 30);
    const Image same = run(MP_calcPixelChromaticZoom, p, img, 40, 30);
    for (size_t i = 0; i < img.size(); ++i)
        ASSERT_LE(std::abs(int(same[i]) - int(img[i])), 1) << "neutral sliders";
    // Red at 1: amount 0.025 and scale 1.015 for all channels; with the centre in a
    // corner the far corner's red is sampled beyond the image and comes out black.
    p.p[ChromaticZoomRows::Red][0] = 1.f;
    p.p[ChromaticZoomRows::Centre][0] = 0.f;
    p.p[ChromaticZoomRows::Centre][1] = 0.f;
    const Image flat = flatImage(200, 150, 30000, 30000, 30000);
    const Image out = run(MP_calcPixelChromaticZoom, p, flat, 200, 150);
    EXPECT_EQ(at(out, 200, 199, 149)[0], 0); // red at 1.0097 x 199 = 200.9
    EXPECT_GT(at(out, 200, 199, 149)[1], 29990);
    EXPECT_GT(at(out, 200, 0, 0)[0], 29990);
    // Green and blue at 1 / 1.015 of their offset: the sample of column 199 lies at 196.06.
    const Image ramp = enginetest::noisyImage(200, 150, 1, 0.f, [](int x, int, int) { return float(x * 300); });
    const Image zoomed = run(MP_calcPixelChromaticZoom, p, ramp, 200, 150);
    EXPECT_NEAR(at(zoomed, 200, 199, 0)[1], 199.f / 1.015f * 300.f, 3.f);
}

TEST_F(Neighbourhood, CancelLeavesTheDestinationAsItWas)
{
    const Image img = testImage(25, 15);
    std::vector<NamedRecord> hosts = members();
    MP_Params zoom = record();
    hosts.push_back({"ChromaticZoom", MP_calcPixelChromaticZoom, zoom});
    for (const NamedRecord& m : hosts) {
        MP_UI_SetIsCalculatingCancelRequest(1);
        int32_t r = -5;
        const Image out = once(m.host, m.params, img, 25, 15, Input::Destination, false, 4, &r);
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(r, 0) << m.name;
        EXPECT_EQ(out, img) << m.name;
    }
}

TEST_F(Neighbourhood, MemoryFailuresGiveMinusOneAndAnUntouchedDestination)
{
    const Image img = testImage(25, 15);
    std::vector<NamedRecord> hosts = members();
    hosts.push_back({"ChromaticZoom", MP_calcPixelChromaticZoom, record()});
    for (int pano : {0, 1}) {
        MP_UI_SetPanoramaMode(pano);
        for (const NamedRecord& m : hosts) {
            int failures = 0;
            for (int n = 0; n < 4; ++n) {
                MP_failMemoryAfter(n);
                int32_t r = 0;
                const Image out = once(m.host, m.params, img, 25, 15, Input::Destination, false, 4, &r);
                MP_failMemoryAfter(-1);
                if (r == -1) {
                    ++failures;
                    EXPECT_EQ(out, img) << m.name << " after " << n;
                } else {
                    EXPECT_EQ(r, 0);
                }
            }
            EXPECT_GE(failures, 1) << m.name;
        }
    }
}

// Every host of the family, at a setting that changes the image, run by its name.
TEST_F(Neighbourhood, EveryHostRunsByName)
{
    const char* const names[] = {"HighlightRecover", "HighlightProtect", "SoftContrast", "SoftDetail",
                                 "LuminanceContrast", "SoftContour", "SoftBorderlight", "Vignette",
                                 "CenterLight", "TiltGamma", "TiltColor", "LightTuner", "AddReflector",
                                 "Whitebalance", "LocalWhitebalance", "ChromaticAberration", "ChromaticZoom"};
    const Image img = testImage(31, 19);
    for (const char* word : names) {
        const std::string name = std::string("MP_calcPixel") + word;
        SCOPED_TRACE(name);
        int index = -1;
        for (int i = 0; i < MP_kernelCount(); ++i)
            if (name == MP_kernelName(i))
                index = i;
        ASSERT_GE(index, 0);
        const HostFn host = MP_kernelHost(index);
        ASSERT_NE(host, nullptr);
        const MP_Params p = testsupport::DispatchRecord(name.c_str(), 0.7f, 0.8f);
        Image byName = img;
        MP_Params q = p;
        MP_UI_SetIdealThreadCount(8);
        ASSERT_EQ(MP_UI_executeKernel(name.c_str(), 31, 19, asFloat(byName), asFloat(byName), 6, 6, &q, 1, 0.f, 1.f), 0);
        const std::string w = word;
        const bool readsDestination = w == "HighlightRecover" || w.starts_with("Soft") || w == "LuminanceContrast";
        EXPECT_EQ(byName, run(host, p, img, 31, 19, readsDestination ? Input::Destination : Input::Source));
        EXPECT_NE(byName, img);
    }
}

} // namespace
