// Black-and-white's sliding window against a count made afresh for every pixel:
// random small images of odd sizes, windows wider than the image, lattice steps
// above 1 and above the image width, panorama wrap, and the full task under a
// selective area.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/MP_geometry.h"
#include "engine/MP_paramrows.h"
#include "engine/colour/MP_blackwhite.h"
#include "colour_b_fixture.h"

namespace {

using namespace tonetest;

struct Window {
    int32_t radius; // after rounding to the lattice
    int32_t step;
};

// Radius and lattice step as the host derives them from the record.
Window windowOf(const MP_Params& p)
{
    int32_t r = int32_t(500.f * p.p[BlackWhiteRows::Radius][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int32_t t = p.loopstep + r / std::max(1, int32_t(p.cpu_loopstep_mulitplier));
    r -= r % t;
    return Window{std::clamp(r, 1, 500), t};
}

// The 8-bit luminance of every pixel.
std::vector<uint16_t> luminanceMap(const Image& src, const MP_Params& p)
{
    const int64_t wr = int32_t(p.lumr * 16384.f), wg = int32_t(p.lumg * 16384.f), wb = int32_t(p.lumb * 16384.f);
    std::vector<uint16_t> map(src.size() / 3);
    for (size_t i = 0; i < map.size(); ++i) {
        const int64_t l = (wg * src[3 * i + 1] + wr * src[3 * i] + wb * src[3 * i + 2]) >> 14;
        map[i] = uint16_t((l & 0xFFFF) >> 8);
    }
    return map;
}

// A of pixel (x, y): a histogram of its whole window, cleared and counted afresh.
float thresholdAt(const std::vector<uint16_t>& map, int w, int h, int x, int y, const MP_Params& p)
{
    const Window win = windowOf(p);
    const int r = win.radius, t = win.step;
    const bool pano = p.panoramamode == 1;
    int hist[256] = {};
    int n = 0;
    int ky = -r;
    if (pano)
        ky = std::max(-r, -y);
    while (y + ky < 0)
        ky += t;
    for (; ky <= std::min(r, h - 1 - y); ky += t) {
        const int hw = std::clamp<int>(p.lx[500 + ky], 0, 500);
        int kx = -hw;
        while (!pano && x + kx < 0)
            kx += t;
        for (; kx <= (pano ? hw : std::min(hw, w - 1 - x)); kx += t, ++n)
            ++hist[map[size_t(y + ky) * size_t(w) + size_t(((x + kx) % w + w) % w)]];
    }
    const int k = int(float(n) * p.p[BlackWhiteRows::WhitePoint][0]);
    if (k < 0)
        return 0.f;
    int b = 0;
    for (int sum = 0; b < 256 && sum <= k;)
        sum += hist[b++];
    return float(b) / 256.f;
}

// The host's result computed pixel by pixel; `p` is the record the host ran with
// (its geometry row prepared), MP_temp2_table still the run's masking curve.
Image expected(const Image& src, int w, int h, const MP_Params& p)
{
    const std::vector<uint16_t> map = luminanceMap(src, p);
    const MP_LayerCombo combo = MP_readLayerCombo(&p, BlackWhiteRows::Layer);
    const MP_FullPixelContext ctx{&p, BlackWhiteRows::Geometry, combo.layertype, combo.layeropa, w, h};
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto effect = [&](float3 c) {
                const float L = p.lumr * c.x + p.lumg * c.y + p.lumb * c.z;
                const float white = L >= thresholdAt(map, w, h, x, y, p) ? 1.f : 0.f;
                const float m = MP_temp2_table[int32_t(L * 65535.f) & 0xFFFF];
                auto channel = [&](float ck) { return std::clamp(ck * (1.f - m) + white * m, 0.f, 1.f); };
                return float3{channel(c.x), channel(c.y), channel(c.z)};
            };
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3;
            if (p.geometry_needed != 0)
                MP_fullWorkerPixel(ctx, x, y, &src[i], &out[i], effect);
            else
                MP_floatToPixel(effect(MP_pixelToFloat(&src[i])), &out[i]);
        }
    return out;
}

// Random samples; `levels` > 0 draws from that many evenly spaced values, so that
// whole bins tie and quantiles fall on bin edges.
Image randomImage(int w, int h, uint32_t seed, int levels)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> any(0, 65535), level(0, std::max(1, levels) - 1);
    Image img(size_t(w) * size_t(h) * 3);
    for (uint16_t& s : img)
        s = levels > 0 ? uint16_t(level(rng) * 65535 / std::max(1, levels - 1)) : uint16_t(any(rng));
    return img;
}

TEST_F(ToneTest, BlackWhiteSlidingWindowMatchesAFreshCountPerPixel)
{
    struct Size {
        int w, h, levels;
    };
    struct Shape {
        const char* what;
        float radius;
        float loopstepDivisor; // cpu_loopstep_mulitplier: step 1 + r / divisor
    };
    const Size sizes[] = {{13, 9, 0}, {1, 11, 0}, {17, 3, 4}, {31, 7, 0}, {9, 14, 3}, {71, 4, 0}};
    const Shape shapes[] = {
        {"radius 2, step 1", 0.004f, 1000.f},
        {"radius 15 (wider than most images), step 1", 0.03f, 1000.f},
        {"radius 15, step 4", 0.03f, 5.f},
        {"radius 40, step 9", 0.08f, 5.f},
        {"radius 6, step 3", 0.012f, 3.f},
        {"radius 500, step 101: more column classes than counts kept", 1.f, 5.f},
    };
    const float whitePoints[] = {0.f, 0.31f, 0.5f, 0.77f, 1.f};
    uint32_t seed = 1;
    for (const Size& s : sizes)
        for (const Shape& shape : shapes)
            for (int panorama : {0, 1})
                for (float whitePoint : whitePoints) {
                    const Image src = randomImage(s.w, s.h, seed++, s.levels);
                    MP_Params p = record();
                    p.previewscalingfactor = p.unit_kernel_multiplier = 1.f;
                    p.loopstep = 1;
                    p.cpu_loopstep_mulitplier = shape.loopstepDivisor;
                    p.panoramamode = panorama;
                    p.kernel_exponent = 2.f;
                    p.p[BlackWhiteRows::Radius][0] = shape.radius;
                    p.p[BlackWhiteRows::WhitePoint][0] = whitePoint;
                    enginetest::setCurveKnots(p, BlackWhiteRows::Mask, {0.2f, 0.5f, 0.9f, 1.f, 0.7f, 1.f});
                    setCombo(p, BlackWhiteRows::Layer, 0.f, 100.f);
                    MP_setKernelSuperquadricTable(int32_t(500.f * shape.radius), &p);
                    const std::string what = std::string(shape.what) + ", " + std::to_string(s.w) + " x " +
                                             std::to_string(s.h) + ", panorama " + std::to_string(panorama) +
                                             ", white point " + std::to_string(whitePoint);

                    // Reduced task on one and on eight tasks and in place (run compares them).
                    const Image out = run(MP_calcPixelBlackWhite, p, src, s.w, s.h);
                    EXPECT_EQ(out, expected(src, s.w, s.h, p)) << what;

                    // Full task under a subtractive hole and a half-strength band: pixels
                    // left alone, blended and whole in every row.
                    MP_Params q = p;
                    enginetest::setGeometrySet(q, BlackWhiteRows::Geometry, 0, 1, 0.5f, 0.5f, 2.f, 2.f);
                    enginetest::setGeometrySet(q, BlackWhiteRows::Geometry, 1, 2, 0.45f, 0.5f, 0.2f, 2.f);
                    enginetest::setGeometrySet(q, BlackWhiteRows::Geometry, 2, 2, 0.85f, 0.5f, 0.05f, 2.f, 0.5f);
                    Image in = src, full(src.size(), 7);
                    ASSERT_EQ(MP_calcPixelBlackWhite(s.w, s.h, asFloat(in), asFloat(full), 6, 6, &q), 0) << what;
                    EXPECT_EQ(full, expected(src, s.w, s.h, q)) << what << " (selective area)";
                }
}

} // namespace
