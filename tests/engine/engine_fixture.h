// Pieces shared by the engine test fixtures: engine settings kept for a test,
// RGB48 test images, the neutral parameter record the dispatch would complete,
// spline rows, selective-area sets and the full worker's float view of a sample.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/MP_Params.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "support/kernel_params.h"

namespace enginetest {

using Image = std::vector<uint16_t>;

// Keeps one engine setting for a fixture's lifetime: read when the fixture is
// made, put back when it is destroyed (after TearDown).
template <class T> class KeepSetting {
public:
    KeepSetting(T (*get)(), void (*set)(T)) : set_(set), saved_(get()) {}
    ~KeepSetting() { set_(saved_); }
    KeepSetting(const KeepSetting&) = delete;
    KeepSetting& operator=(const KeepSetting&) = delete;

private:
    void (*set_)(T);
    T saved_;
};

// The run settings that MP_UI_Init and most tests change (thread count, kernel
// output): kept for a fixture's lifetime so that no test hands them to the next.
struct KeepRunSettings {
    KeepSetting<int> threads{MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount};
    KeepSetting<int> output{MP_UI_GetShowExecuteKernelOutput, MP_UI_SetShowExecuteKernelOutput};
};

// A seeded test image: sample (x, y, c) is value(x, y, c) plus Gaussian noise of
// `noise` x full scale (drawn in row, column, channel order), clamped to 16 bits.
template <class Value> Image noisyImage(int w, int h, uint32_t seed, float noise, Value value)
{
    Image img(size_t(w) * size_t(h) * 3);
    std::mt19937 rng(seed);
    std::normal_distribution<float> n(0.f, noise * 65535.f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                float v = value(x, y, c);
                v += n(rng);
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(v, 0.f, 65535.f));
            }
    return img;
}

// An image of one colour.
inline Image flatImage(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

// The record builders live with the test support; the engine tests name them here.
using testsupport::clearParams;
using testsupport::setCurveKnots;
using testsupport::setFlatCurve;
using testsupport::setGeometrySet;

// trunc(65535 x (v x 1/65535)): the full worker's float view of a sample, as a
// pixel of mask 0 comes out.
inline uint16_t floatView(uint16_t v) { return MP_floatToSample(float(v) * MP_SAMPLE_SCALE); }
inline Image floatView(const Image& img)
{
    Image out(img.size());
    for (size_t i = 0; i < img.size(); ++i)
        out[i] = floatView(img[i]);
    return out;
}

} // namespace enginetest
