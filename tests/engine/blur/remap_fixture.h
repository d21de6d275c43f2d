// Pieces of the remap family's tests: a fixture that keeps the run settings, a
// cleared record with every control of the family at its catalogue default, and
// a runner against two buffers, in place, or on a chosen number of tasks.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/engine_fixture.h"
#include "engine/tone_fixture.h"
#include "support/engine_start.h"
#include "support/kernel_params.h"

namespace remaptest {

using enginetest::flatImage;
using enginetest::floatView;
using enginetest::Image;
using Host = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);

// A cleared record: preview scale 1, combo at mode 0 and opacity 100 in `layer`.
inline MP_Params record(int32_t layer)
{
    MP_Params p;
    testsupport::clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.f;
    p.p[layer][0] = 0.f;
    p.p[layer][1] = 100.f;
    return p;
}
inline void setPosition(MP_Params& p, int32_t row, float x, float y)
{
    p.p[row][0] = x;
    p.p[row][1] = y;
}

// Rotate's record in the program benchmark's closing stage at time t (ms); the
// sines' arguments are formed in double and taken as float.
inline MP_Params rotateBenchmarkRecord(double t)
{
    MP_Params p = record(RotateRows::Layer);
    p.p[RotateRows::Angle][0] = 0.5f;
    p.p[RotateRows::Twist][0] = 0.5f + 0.05f * float(std::sin(0.00031 * t));
    p.p[RotateRows::Zoom][0] = float(std::sin(0.00043 * t)) * 0.1f + 0.2f + 0.1f;
    setPosition(p, RotateRows::Centre, 0.5f, 0.5f);
    return p;
}

// A spline row whose six knots all sit at height y (a flat curve).
inline void flatCurve(MP_Params& p, int32_t row, float y)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * float(k);
        p.p[row][2 * k + 1] = y;
    }
}

// value(x, y, c) rounded to 16 bits, no noise.
template <class F> Image picture(int w, int h, F value) { return enginetest::noisyImage(w, h, 1, 0.f, value); }
// A smooth picture whose channels differ: sampling errors stay small.
inline Image ramp(int w, int h)
{
    return picture(w, h, [w, h](int x, int y, int c) {
        return 4000.f + float(x) * 40000.f / float(w) + float(y) * 15000.f / float(h) + float(c) * 2000.f;
    });
}

// The largest difference of two samples at one place.
inline int largestDifference(const Image& a, const Image& b)
{
    int worst = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

inline const uint16_t* at(const Image& img, int w, int x, int y) { return img.data() + (size_t(y) * w + x) * 3; }

class RemapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        MP_UI_SetIdealThreadCount(4);
    }
    // The host's output against two buffers (dest starts as garbage).
    static Image run(Host host, MP_Params p, const Image& src, int w, int h, int32_t* result = nullptr)
    {
        Image in = src, out(src.size(), 12345);
        const int32_t r = host(w, h, reinterpret_cast<float*>(in.data()), reinterpret_cast<float*>(out.data()), 6,
                               6, &p);
        if (result)
            *result = r;
        EXPECT_EQ(in, src) << "the source buffer was written";
        return out;
    }
    // The host run in place.
    static Image runInPlace(Host host, MP_Params p, const Image& src, int w, int h)
    {
        Image buf = src;
        host(w, h, reinterpret_cast<float*>(buf.data()), reinterpret_cast<float*>(buf.data()), 6, 6, &p);
        return buf;
    }

private:
    enginetest::KeepRunSettings m_keep;
};

// The same, with the progress messages captured (tonetest::messages()) over the
// range 0..1.
class ProgressRemapTest : public RemapTest {
protected:
    void SetUp() override
    {
        RemapTest::SetUp();
        m_hook = C_SetMessageHook(tonetest::captureMessage);
        _category = 2;
        _progressstart = 0.f;
        _progressdelta = 1.f;
    }
    void TearDown() override { C_SetMessageHook(m_hook); }

private:
    C_MessageHook m_hook = nullptr;
};

} // namespace remaptest
