// Floyd-Steinberg dither against a plain serial reference of its rule, and its
// edge cases: the level counts at both ends of "Intensität", the error spread at
// the image borders, the selective area, the cap at full scale and the buffers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/neighbourhood_fixture.h"

namespace {

using namespace nbhtest;

constexpr const char* kDither = "MP_calcPixelDitherFS";

// The rule with blend mode 0 at 100 % and the selective-area opacity of each
// pixel (none: 1 everywhere); a pixel of opacity 0 keeps its value and passes no
// error on.
Image reference(const Image& src, int w, int h, float p, const std::vector<float>& opacity = {})
{
    Image img = src, work = src;
    const float C = (1.f - powf(p, 0.001f)) * 65503.f + 32.f;
    auto add = [&](int x, int y, int k, const int* E) {
        for (int c = 0; c < 3; ++c) {
            const size_t i = (size_t(y) * w + x) * 3 + c;
            work[i] = uint16_t(std::min(65535, work[i] + ((img[i] * k * E[c]) >> 11)));
        }
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t at = (size_t(y) * w + x) * 3;
            const float g = opacity.empty() ? 1.f : opacity[size_t(y) * w + x];
            if (!(g > 0.f)) {
                for (int c = 0; c < 3; ++c)
                    img[at + c] = enginetest::floatView(img[at + c]);
                continue;
            }
            int E[3];
            float D[3];
            for (int c = 0; c < 3; ++c) {
                const float t = float(work[at + c]);
                D[c] = float(int(C * t / 65535.f)) * (1.f / C);
                E[c] = int((t / 65535.f - D[c]) * 512.f);
            }
            if (x < w - 1)
                add(x + 1, y, 7, E);
            if (y < h - 1) {
                if (x >= 1)
                    add(x - 1, y + 1, 3, E);
                add(x, y + 1, 5, E);
                if (x < w - 1)
                    add(x + 1, y + 1, 1, E);
            }
            for (int c = 0; c < 3; ++c) {
                const float o = img[at + c] * MP_SAMPLE_SCALE;
                const float f = MP_clampUnit(D[c]);
                img[at + c] = MP_floatToSample(g < 1.f ? o * (1.f - g) + f * g : f);
            }
        }
    return img;
}

class DitherTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        setLayer(params, DitherFSRows::Layer, 0.f, 100.f);
    }
    Image dither(float p, int w, int h, const Image& src)
    {
        params.p[DitherFSRows::Intensity][0] = p;
        const Image inPlace = runInPlace(kDither, w, h, src);
        EXPECT_EQ(run(kDither, w, h, src), inPlace) << "separate buffers";
        return inPlace;
    }
};

TEST_F(DitherTest, MatchesTheRuleAtSeveralIntensities)
{
    const int W = 23, H = 13; // odd sizes: borders on every side are reached
    const Image src = makeImage(W, H, 4, 0.05f);
    for (float p : {1.f, 0.5f, 0.01f, 0.f})
        EXPECT_EQ(dither(p, W, H, src), reference(src, W, H, p)) << p;
}

TEST_F(DitherTest, LevelCountsAtBothEndsOfIntensity)
{
    const int W = 64, H = 8;
    const Image src = enginetest::noisyImage(W, H, 2, 0.f, [](int x, int y, int) { return float(x * 1000 + y * 37); });
    std::set<uint16_t> allowed; // the levels k / 32, k = 0..32 (full scale is a level too)
    for (int k = 0; k <= 32; ++k)
        allowed.insert(MP_floatToSample(float(k) * (1.f / 32.f)));
    for (uint16_t v : dither(1.f, W, H, src))
        EXPECT_TRUE(allowed.count(v)) << v;
    // 65535 levels: the error stays below one 512th, nothing is spread, every value keeps its level.
    EXPECT_EQ(dither(0.f, W, H, src), reference(src, W, H, 0.f));
    EXPECT_GT(std::set<uint16_t>(src.begin(), src.end()).size(), 32u);
}

TEST_F(DitherTest, ErrorReachesOnlyTheNeighboursInsideTheImage)
{
    // One bright pixel in each corner and border position of a 3 x 3 image whose
    // other pixels are flat: only the rule's neighbours inside the image change.
    const float p = 1.f;
    for (int at : {2, 5, 6, 8, 0}) {
        Image src = flatImage(3, 3, 30000, 30000, 30000);
        std::fill_n(&src[size_t(at) * 3], 3, uint16_t(40000));
        EXPECT_EQ(dither(p, 3, 3, src), reference(src, 3, 3, p)) << at;
    }
}

TEST_F(DitherTest, MaskedPixelKeepsItsValueAndPassesNoError)
{
    const int W = 7, H = 5;
    const Image src = makeImage(W, H, 6, 0.05f);
    // A subtractive set over the left part of the image.
    enginetest::setGeometrySet(params, DitherFSRows::Geometry, 0, 2, 0.f, 0.5f, 0.4f, 1.f);
    MP_Params prepared = params;
    ASSERT_EQ(MP_calcPrepareGeometry(W, H, DitherFSRows::Geometry, &prepared), 0);
    std::vector<float> opacity(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            opacity[size_t(y) * W + x] = MP_calcGeometryMethodOpacity(x, y, W, H, DitherFSRows::Geometry, &prepared);
    ASSERT_EQ(opacity[0], 0.f);
    ASSERT_EQ(opacity.back(), 1.f);
    EXPECT_EQ(dither(1.f, W, H, src), reference(src, W, H, 1.f, opacity));
}

TEST_F(DitherTest, WorkValuesAreCappedAtFullScale)
{
    const Image src = flatImage(9, 6, 65500, 65534, 65000);
    const Image out = dither(1.f, 9, 6, src);
    EXPECT_EQ(out, reference(src, 9, 6, 1.f));
    EXPECT_EQ(*std::min_element(out.begin(), out.end()), MP_floatToSample(31.f / 32.f)); // no wrap to dark values
}

} // namespace
