// Shared fixture of the neighbourhood denoise tests: seeded test images, a
// parameter record with neutral defaults, runs by kernel name, the selective-area
// sets the tests need and a progress recorder.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_messages.h"
#include "engine_fixture.h"

namespace nbhtest {

using enginetest::flatImage;
using enginetest::Image;
using enginetest::setCurveKnots;
using enginetest::setFlatCurve;
using enginetest::setGeometrySet;

// A smooth gradient with a few edges and seeded noise of about `noise` of full scale.
inline Image makeImage(int w, int h, uint32_t seed, float noise = 0.02f)
{
    return enginetest::noisyImage(w, h, seed, noise, [w](int x, int y, int c) {
        float v = 8000.f + 40000.f * float(x) / float(std::max(1, w - 1)) + 5000.f * float(c);
        if ((x / 7 + y / 5) % 3 == 0)
            v += 9000.f; // blocks with edges
        return v;
    });
}

inline void setLayer(MP_Params& p, int row, float mode, float opacityPercent)
{
    p.p[row][0] = mode;
    p.p[row][1] = opacityPercent;
}

// A subtractive set over the whole image: mask 0 everywhere.
inline void maskEverything(MP_Params& p, int g) { setGeometrySet(p, g, 0, 2, 0.5f, 0.5f, 1.f, 1.f); }

// The float view of a sample and back, as a pixel of mask 0 comes out.
inline uint16_t roundTrip(uint16_t v) { return enginetest::floatView(v); }
inline Image roundTrip(const Image& img) { return enginetest::floatView(img); }

// Progress messages sent during a run.
struct ProgressLog {
    static std::vector<float>& values()
    {
        static std::vector<float> v;
        return v;
    }
    static void hook(int, float value) { values().push_back(value); }
    C_MessageHook previous;
    ProgressLog() : previous(C_SetMessageHook(&ProgressLog::hook)) { values().clear(); }
    ~ProgressLog() { C_SetMessageHook(previous); }
};

class Fixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 8); }

    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(8);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
        enginetest::clearParams(params);
        params.lumr = 0.299f;
        params.lumg = 0.587f;
        params.lumb = 0.114f;
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetIdealThreadCount(8);
    }

    // Runs kernel `name` from src into a separate destination (a copy of `init`,
    // or zeros), on a copy of the parameter record.
    Image run(const std::string& name, int w, int h, const Image& src, int* result = nullptr,
              const Image* init = nullptr)
    {
        Image in = src;
        Image out = init ? *init : Image(src.size(), 0);
        MP_Params p = params;
        const int r = MP_UI_executeKernel(name.c_str(), w, h, reinterpret_cast<float*>(in.data()),
                                          reinterpret_cast<float*>(out.data()), 6, 6, &p, -1, 0.f, 1.f);
        if (result)
            *result = r;
        EXPECT_EQ(in, src) << name << " wrote its source";
        return out;
    }
    // The same with source and destination one buffer.
    Image runInPlace(const std::string& name, int w, int h, const Image& src, int* result = nullptr)
    {
        Image buf = src;
        MP_Params p = params;
        const int r = MP_UI_executeKernel(name.c_str(), w, h, reinterpret_cast<float*>(buf.data()),
                                          reinterpret_cast<float*>(buf.data()), 6, 6, &p, -1, 0.f, 1.f);
        if (result)
            *result = r;
        return buf;
    }

    // Runs `name` on one task and on eight: the results must be the same; `label`
    // parts name the case in a failure. Returns the one-task result (eight tasks stay set).
    template <class... Label>
    Image expectThreadsAgree(const std::string& name, int w, int h, const Image& src, const Label&... label)
    {
        MP_UI_SetIdealThreadCount(1);
        const Image one = run(name, w, h, src);
        MP_UI_SetIdealThreadCount(8);
        ::testing::Message what;
        ((what << label << " "), ...);
        EXPECT_EQ(run(name, w, h, src), one) << name << " " << what;
        return one;
    }

    // With every pixel masked out by a selective area in geometry row `g`, the run
    // gives its source through the float view.
    void expectMaskedOutGivesSource(const std::string& name, int g, int w, int h, float noise = 0.02f)
    {
        maskEverything(params, g);
        const Image src = makeImage(w, h, 5, noise);
        EXPECT_EQ(run(name, w, h, src), roundTrip(src));
    }

    // For each opacity of the layer combo in row `layerRow`: the run in place gives
    // what a run into a separate destination gives, and with `threads` one task
    // gives what eight give.
    void expectInPlaceAgrees(const std::string& name, int layerRow, int w, int h, const Image& src,
                             std::initializer_list<float> opacities, bool threads)
    {
        for (float opacity : opacities) {
            setLayer(params, layerRow, 0.f, opacity);
            const Image separate = threads ? expectThreadsAgree(name, w, h, src, opacity) : run(name, w, h, src);
            EXPECT_EQ(runInPlace(name, w, h, src), separate) << opacity;
        }
    }

    // A run with a pending cancel request: the destination keeps what it held (a
    // flat 16 x 16 picture) and the host still reports success.
    void expectCancelLeavesDestination(const std::string& name)
    {
        const Image before = flatImage(16, 16, 7, 7, 7);
        MP_UI_SetIsCalculatingCancelRequest(1);
        int result = -5;
        EXPECT_EQ(run(name, 16, 16, makeImage(16, 16, 2), &result, &before), before) << name;
        EXPECT_EQ(result, 0);
    }

    MP_Params params;
};

} // namespace nbhtest
