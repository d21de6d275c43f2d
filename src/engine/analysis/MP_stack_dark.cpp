// Dark-frame defect correction: pixels near hot samples of the dark frame are
// replaced by the mean of their usable neighbours, blended by luminance.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/analysis/MP_stack.h"

namespace {

// Repairs an image in two stages: a pre-pass turns the dark frame into one flag word per pixel,
// then correction passes rebuild the flagged pixels from their surroundings. Bits 0..2 of a flag
// word name the channels that are hot in the pixel itself, and bits 4..6 request the correction.
// The passes alternate between the image and a second buffer, so each reads a finished source
// while its bands write elsewhere. The flags must be complete before the first correction pass,
// and they stay fixed through all of them.
constexpr uint16_t kCorrect = 0x70; // bits 4..6: the pixel is corrected

// The driver swaps source and target between passes; the other fields hold for the whole run.
struct DarkValues : TaskValues {
    int32_t width = 0, height = 0, radius = 1, threshold = 0;
    int32_t weights[3] = {};
    const uint16_t* dark = nullptr;
    uint16_t* flags = nullptr;
    const uint16_t* source = nullptr;
    uint16_t* target = nullptr;
};

const DarkValues& Values(const TaskFuncParams& t) { return *static_cast<const DarkValues*>(t.values); }

// The corrected pixel at (x, y): per channel the mean of the window's usable
// samples (the plain window mean when none is usable), blended with the own
// sample by the pixel's 14-bit luminance.
void CorrectPixel(const DarkValues& v, int32_t x, int32_t y)
{
    const size_t at = size_t(y) * size_t(v.width) + size_t(x);
    const uint16_t* own = v.source + at * 3;
    uint16_t* out = v.target + at * 3;
    // Untouched pixels still have to be copied, because the target is the other buffer and becomes
    // the next pass's source. Any one of the three bits corrects all channels.
    if (!(v.flags[at] & kCorrect)) {
        std::copy(own, own + 3, out);
        return;
    }
    const int32_t r = v.radius;
    int64_t usable[3] = {}, all[3] = {};
    int32_t counts[3] = {}, pixels = 0;
    for (int32_t dy = -r; dy <= r; ++dy) {
        // 3 x 3: the edge row counts twice; larger windows are clipped.
        const int32_t yy = r == 1 ? std::clamp(y + dy, 0, v.height - 1) : y + dy;
        if (yy < 0 || yy >= v.height)
            continue;
        // Columns are clipped, not repeated: at the image corner a 3 x 3 window covers rows 0, 0,
        // 1 and columns 0, 1, so `pixels` is 6. The own pixel is in the window, so the count can't
        // be 0.
        for (int32_t xx = std::max(0, x - r); xx <= std::min(v.width - 1, x + r); ++xx) {
            const size_t i = size_t(yy) * size_t(v.width) + size_t(xx);
            ++pixels;
            for (int c = 0; c < 3; ++c) {
                all[c] += v.source[i * 3 + c];
                // Usability is decided per channel: a pixel hot in red still lends its green and
                // blue.
                if (!(v.flags[i] & (1 << c))) {
                    usable[c] += v.source[i * 3 + c];
                    ++counts[c];
                }
            }
        }
    }
    const bool interior3x3 = r == 1 && x > 0 && x < v.width - 1;
    // The weights carry 14 fraction bits and the samples 16 bits, so the shift leaves luminance on
    // a 14-bit scale, at most 16383 for weights summing to 1. Bright pixels thus keep more of
    // their own value and dark ones take more of the mean.
    const int64_t l = (int64_t(v.weights[0]) * own[0] + int64_t(v.weights[1]) * own[1] + int64_t(v.weights[2]) * own[2]) >> 16;
    for (int c = 0; c < 3; ++c) {
        int64_t mean = all[c] / pixels;
        // The interior case divides by a truncated reciprocal. A sum of 80000 over 8 samples gives
        // 5000 x 2048 >> 10 = 10000; 70000 over 7 gives 4375 x 2340 >> 10 = 9997, slightly under
        // the exact 10000.
        if (counts[c] > 0)
            mean = interior3x3 ? ((usable[c] >> 4) * (16384 / counts[c])) >> 10 : usable[c] / counts[c];
        out[c] = uint16_t(std::clamp<int64_t>((mean * (16384 - l) + int64_t(own[c]) * l) >> 14, 0, 65535));
    }
}

void CorrectRows(const TaskFuncParams& t)
{
    const DarkValues& v = Values(t);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.width; ++x)
            CorrectPixel(v, x, y);
}

} // namespace

void MP_taskpre_CalibrateDarkFrame(TaskFuncParams t)
{
    const DarkValues& v = Values(t);
    // Clamped coordinates make a neighbour outside the image the edge pixel itself.
    auto hot = [&](int32_t x, int32_t y, int c) {
        x = std::clamp(x, 0, v.width - 1);
        y = std::clamp(y, 0, v.height - 1);
        return int32_t(v.dark[(size_t(y) * size_t(v.width) + size_t(x)) * 3 + c]) > v.threshold;
    };
    static constexpr int32_t near[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.width; ++x) {
            uint16_t f = 0;
            // A pixel hot in green gets 0x02 | 0x10 = 0x12: unusable in green, and due for
            // correction.
            for (int c = 0; c < 3; ++c)
                if (hot(x, y, c))
                    f |= uint16_t((1 << c) | 0x10);
            // A hot neighbour sets just the request bits, so this pixel is corrected while its own
            // samples stay usable for the windows around it.
            for (const auto& d : near)
                for (int c = 0; c < 3; ++c)
                    if (hot(x + d[0], y + d[1], c))
                        f |= uint16_t(0x10 << c);
            v.flags[size_t(y) * size_t(v.width) + size_t(x)] = f;
        }
}

// Both tasks run the same rows; the radius in the record decides how CorrectPixel treats the
// window.
void MP_task1_CalibrateDarkFrame(TaskFuncParams t) { CorrectRows(t); }
void MP_task2_CalibrateDarkFrame(TaskFuncParams t) { CorrectRows(t); }

int32_t MP_UI_CalibrateDarkFrame(int32_t iterations, uint16_t* image, const uint16_t* dark, int32_t width,
                                 int32_t height, int32_t window, int32_t threshold)
{
    if (!image || !dark || width <= 0 || height <= 0)
        return MP_ZEROPOINTER;
    const double start = MP_UI_GetActualTime();
    const int32_t passes = std::max(1, iterations);
    const size_t pixels = size_t(width) * size_t(height);
    std::unique_ptr<uint16_t[]> second(new (std::nothrow) uint16_t[pixels * 3]);
    std::unique_ptr<uint16_t[]> flags(new (std::nothrow) uint16_t[pixels]);
    int32_t result = MP_OUTOFMEMORY; // the image stays as it was
    if (second && flags) {
        DarkValues v;
        v.width = width;
        v.height = height;
        v.radius = std::max(1, window);
        v.threshold = threshold;
        v.dark = dark;
        v.flags = flags.get();
        float lum[3] = {};
        MP_UI_GetLuminanzConvRGB(&lum[0], &lum[1], &lum[2]);
        for (int c = 0; c < 3; ++c)
            v.weights[c] = int32_t(lum[c] * 16384.f);
        MP_runRowPass(MP_taskpre_CalibrateDarkFrame, nullptr, &v, height);
        // With 3 passes the data goes image, second, image, second, so an odd count ends in the
        // second buffer and is copied back below.
        uint16_t* buffers[2] = {image, second.get()};
        for (int32_t k = 0; k < passes; ++k) {
            v.source = buffers[k % 2];
            v.target = buffers[(k + 1) % 2];
            MP_runRowPass(v.radius == 1 ? MP_task1_CalibrateDarkFrame : MP_task2_CalibrateDarkFrame, nullptr, &v,
                          height);
        }
        if (passes % 2 == 1)
            std::memcpy(image, second.get(), pixels * 6);
        result = 0;
    }
    std::printf("MP_UI_CalibrateDarkFrame: s=%d, It=%d, sigma=%d - %f ms \r\n", window, passes, threshold,
                MP_UI_CalcTimeDifference(start));
    return result;
}
