// Pieces the tone-operator tests share: a fixture that keeps the run settings and
// captures progress messages, a record with the standard luminance weights, and a
// runner that gives a host's output on a copy of an image (out of place and in place
// on 1 and 8 tasks, checking that all four agree).
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_messages.h"
#include "engine_fixture.h"

namespace tonetest {

using enginetest::Image;
using HostFn = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);

inline std::vector<float>& messages()
{
    static std::vector<float> m;
    return m;
}
inline void captureMessage(int, float value) { messages().push_back(value); }

inline float* asFloat(Image& img) { return reinterpret_cast<float*>(img.data()); }

// A cleared record with the standard luminance weights.
inline MP_Params record()
{
    MP_Params p;
    enginetest::clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    return p;
}

// A combo row at layer mode `mode` and opacity `opacity` percent.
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

// Keeps the adaptive luminance mode for a test's lifetime.
struct KeepRunSettingsAdaptive {
    enginetest::KeepSetting<int> mode{MP_UI_GetAdaptiveLumPerPixelMode, MP_UI_SetAdaptiveLumPerPixelMode};
};

class ToneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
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
    }

    // The host's output for src (record copied for every run): out of place on one
    // task, and checked against out of place on eight and in place on one.
    Image run(HostFn host, const MP_Params& params, const Image& src, int w, int h, int32_t* result = nullptr)
    {
        Image out[3];
        int32_t r[3];
        const int threads[3] = {1, 8, 1};
        for (int k = 0; k < 3; ++k) {
            MP_UI_SetIdealThreadCount(threads[k]);
            MP_Params p = params;
            Image in = src;
            out[k] = k == 2 ? src : Image(src.size(), 7);
            r[k] = host(w, h, k == 2 ? asFloat(out[k]) : asFloat(in), asFloat(out[k]), 6, 6, &p);
        }
        EXPECT_EQ(out[1], out[0]) << "eight tasks differ from one";
        EXPECT_EQ(out[2], out[0]) << "in place differs from out of place";
        EXPECT_EQ(r[1], r[0]);
        if (result != nullptr)
            *result = r[0];
        return out[0];
    }

    // The host run by its name through the dispatcher gives what the direct call gives.
    void expectRunsByName(const char* name, HostFn host, const MP_Params& params, int w, int h)
    {
        const Image src = testImage(w, h);
        MP_Params p = params;
        Image byName = src;
        ASSERT_EQ(MP_UI_executeKernel(name, w, h, asFloat(byName), asFloat(byName), 6, 6, &p, 1, 0.f, 1.f), 0);
        EXPECT_EQ(byName, run(host, params, src, w, h)) << name;
    }

    enginetest::KeepRunSettings m_keep;

private:
    C_MessageHook m_previousHook = nullptr;
};

} // namespace tonetest
