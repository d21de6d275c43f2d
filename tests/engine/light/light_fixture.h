// Pieces the light and colour operator tests share: a fixture that keeps the run
// settings and captures progress, records with the standard luminance weights or
// as the dispatch completes them, and a runner that gives a host's output on one
// and on eight tasks and in place, checking that all agree. Hosts that read their
// input from the destination get a source full of garbage, which proves they
// never read it.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_messages.h"
#include "engine/denoise/MP_rangeweighted.h"
#include "engine/engine_fixture.h"
#include "engine/tone_fixture.h"
#include "support/engine_start.h"
#include "support/kernel_params.h"

namespace lighttest {

using enginetest::flatImage;
using enginetest::floatView;
using enginetest::Image;
using tonetest::asFloat;
using tonetest::captureMessage;
using tonetest::HostFn;
using tonetest::messages;

// A cleared record with the standard luminance weights and flat curves.
inline MP_Params record()
{
    MP_Params p = tonetest::record();
    p.previewscalingfactor = 1.f;
    p.unit_kernel_multiplier = 1.f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 1000.f;
    return p;
}
// The kernel shape of radius r (what the pipeline sets before a neighbourhood run).
inline void setShape(MP_Params& p, int r) { MP_setKernelSuperquadricTable(r < 1 ? 1 : r, &p); }
inline void setCombo(MP_Params& p, int row, float mode, float opacity)
{
    p.p[row][0] = mode;
    p.p[row][1] = opacity;
}

// A seeded image with edges, flats and noise.
inline Image testImage(int w, int h, uint32_t seed = 5)
{
    return enginetest::noisyImage(w, h, seed, 0.05f, [w, h](int x, int y, int c) {
        return float((x * 50000 / w + y * 12000 / h + c * 4000) % 65536);
    });
}
// Garbage of a seed: what a source that must not be read holds.
inline Image garbage(size_t n, uint32_t seed = 99)
{
    Image g(n);
    uint32_t s = seed;
    for (uint16_t& v : g) {
        s = s * 1664525u + 1013904223u;
        v = uint16_t(s >> 16);
    }
    return g;
}

// Where a host takes its input.
enum class Input { Destination, Source };

class LightTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        m_previousHook = C_SetMessageHook(captureMessage);
        messages().clear();
        _category = 2;
        _progressstart = 0.f;
        _progressdelta = 1.f;
        MP_UI_SetIdealThreadCount(4);
    }
    void TearDown() override
    {
        C_SetMessageHook(m_previousHook);
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_failMemoryAfter(-1);
        rw::setSplitWorkerEnabled(true);
    }

    // One run: the image's input where the host reads it, the other buffer garbage
    // (or the same buffer for inPlace); returns the image the host leaves.
    static Image once(HostFn host, const MP_Params& params, const Image& img, int w, int h, Input input,
                      bool inPlace, int threads, int32_t* result = nullptr)
    {
        MP_UI_SetIdealThreadCount(threads);
        MP_Params p = params;
        Image a = img, b = garbage(img.size());
        Image& dest = input == Input::Destination || inPlace ? a : b;
        Image& src = inPlace ? a : (input == Input::Destination ? b : a);
        const int32_t r = host(w, h, asFloat(src), asFloat(dest), 6, 6, &p);
        if (result != nullptr)
            *result = r;
        return dest;
    }

    // The host's output: one task, checked against eight tasks and (unless the host
    // reads a separate source on purpose) against a run in place.
    Image run(HostFn host, const MP_Params& params, const Image& img, int w, int h,
              Input input = Input::Source, bool checkInPlace = true)
    {
        int32_t r1 = 0, r8 = 0;
        const Image one = once(host, params, img, w, h, input, false, 1, &r1);
        const Image eight = once(host, params, img, w, h, input, false, 8, &r8);
        EXPECT_EQ(r1, 0);
        EXPECT_EQ(r8, 0);
        EXPECT_EQ(eight, one) << "eight tasks differ from one";
        if (checkInPlace) {
            EXPECT_EQ(once(host, params, img, w, h, input, true, 3), one) << "in place differs";
        }
        return one;
    }

    enginetest::KeepRunSettings m_keep;
    enginetest::KeepSetting<int> m_pano{MP_UI_GetPanoramaMode, MP_UI_SetPanoramaMode};
    enginetest::KeepSetting<int> m_adaptive{MP_UI_GetAdaptiveLumPerPixelMode, MP_UI_SetAdaptiveLumPerPixelMode};

private:
    C_MessageHook m_previousHook = nullptr;
};

// Pixel (x, y) of an RGB48 image.
inline const uint16_t* at(const Image& img, int w, int x, int y) { return img.data() + (size_t(y) * w + x) * 3; }

} // namespace lighttest
