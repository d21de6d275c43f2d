// The comic style's table pass and workers through the operator's host: the
// tables at the defaults, a flat image gets no line, a black picture gives the
// plain window mean, the Reduced_split worker equals a plain walk of the sampled
// window (also on images narrower than the window and in panorama mode),
// unnormalised luminance weights keep every table index inside, and every
// thread count and a run in place give one picture, for both workers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/artistic/MP_comic.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"

namespace {

using enginetest::Image;

MP_Params comicRecord(float radius, float quality = 1.f)
{
    MP_Params p = enginetest::artisticRecord(ComicRows::Layer);
    p.unit_kernel_multiplier = quality;
    enginetest::setSliders(p, {{ComicRows::Radius, radius}, {ComicRows::LineWidth, 0.2f},
                               {ComicRows::Solarisation, 0.15f}, {ComicRows::Steps, 0.48f}});
    enginetest::setColourRow(p, ComicRows::Ink, 0.01f, 0.01f, 0.01f);
    ComicValues v;
    MP_comicRunValues(v, p);
    MP_setKernelSuperquadricTable(v.R, &p);
    return p;
}

int32_t runComic(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, MP_Params* p)
{
    return MP_calcPixelComicPaint(w, h, reinterpret_cast<float*>(src), reinterpret_cast<float*>(dst), 6, 6, p);
}

Image picture(int w, int h)
{
    return enginetest::noisyImage(w, h, 3, 0.06f, [](int x, int y, int c) {
        return (x / 6 + y / 5) % 2 == 0 ? 12000.f + 3000.f * float(c) : 47000.f - 5000.f * float(c);
    });
}

// The Reduced_split worker written as the plain rule, one sample at a time.
Image reference(const Image& src, int w, int h, const MP_Params& p, bool panorama)
{
    ComicValues v;
    MP_comicRunValues(v, p);
    const int wr = int(16384.f * p.lumr), wg = int(16384.f * p.lumg), wb = int(16384.f * p.lumb);
    auto lum = [&](int i) { return (src[3 * i] * wr + src[3 * i + 1] * wg + src[3 * i + 2] * wb) >> 14; };
    Image out(src.size());
    const float col[3] = {v.colr, v.colg, v.colb};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int N = lum(y * w + x);
            const float Y = float(N) * MP_SAMPLE_SCALE;
            float se = 0.f;
            int64_t n = 0, sum[3] = {0, 0, 0};
            const int y0 = y - v.R < 0 ? -y : -v.R, y1 = y + v.R < h - 1 ? v.R : h - 1 - y;
            for (int ky = y0; ky <= y1; ky += 2) {
                const int hw = MP_windowRowHalfWidth(&p, ky);
                const int x0 = panorama ? -hw : (x - hw < 0 ? -x : -hw);
                const int x1 = panorama ? hw : (x + hw < w - 1 ? hw : w - 1 - x);
                for (int kx = x0; kx <= x1; kx += 2) {
                    const int i = (y + ky) * w + ((x + kx) % w + w) % w;
                    se += MP_temp_table[65536 + lum(i) - N];
                    for (int k = 0; k < 3; ++k)
                        sum[k] += src[3 * i + k];
                    ++n;
                }
            }
            const float E = (se / float(n) - 0.5f) * 2.f;
            const float scale = MP_SAMPLE_SCALE * (1.f / float(n));
            float3 fill{float(sum[0]) * scale, float(sum[1]) * scale, float(sum[2]) * scale};
            const float Ls = MP_temp4_table[N];
            if (Ls > 0.f && Y > 0.f) {
                const float3 u = MP_normalize(fill);
                const float mx = std::max({u.x, u.y, u.z});
                fill = float3{u.x * (1.f / mx) * Ls, u.y * (1.f / mx) * Ls, u.z * (1.f / mx) * Ls};
            }
            float W = 1.f, V = 0.f;
            if (E >= 0.f) {
                W = (1.f - std::sqrt(std::sqrt(E))) * (1.f - std::sqrt(std::sqrt(E)));
                V = 1.f - W;
            }
            const float Z = MP_temp5_table[N];
            const float f[3] = {fill.x, fill.y, fill.z};
            for (int k = 0; k < 3; ++k) {
                const float value = (V * col[k] + W * MP_temp2_table[int(f[k] * 65535.f)]) * (65535.f * Z);
                out[size_t(y * w + x) * 3 + k] =
                    value < 0.f ? 0 : (value > 65535.f ? 65535 : uint16_t(int32_t(value)));
            }
        }
    return out;
}

class ComicWorkers : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        start(ComicRows::Layer);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
    static Image run(const Image& src, int w, int h, const MP_Params& p)
    {
        return enginetest::runOnCopy(runComic, src, w, h, p);
    }
};

// At the defaults and quality 0.5: R 12, power 0.164, steps 0.1594; the tables
// follow from them (the edge table mirrored about 65536).
TEST_F(ComicWorkers, DefaultsAndTheirTables)
{
    const MP_Params p = comicRecord(0.5f, 0.5f);
    ComicValues v;
    MP_comicRunValues(v, p);
    EXPECT_EQ(v.R, 12);
    EXPECT_NEAR(v.power, 0.164f, 1e-6f);
    EXPECT_NEAR(v.steps, 0.15944f, 1e-5f);
    Image src = picture(8, 6);
    run(src, 8, 6, p);
    for (int k : {0, 1, 300, 32768, 65535}) {
        const float x = float(k) * MP_SAMPLE_SCALE;
        EXPECT_FLOAT_EQ(MP_temp_table[65536 + k], powf(x, v.power + 0.001f)) << k;
        EXPECT_EQ(MP_temp_table[65535 - k], MP_temp_table[65536 + k]) << k;
        EXPECT_FLOAT_EQ(MP_temp2_table[k], std::log2(x + 1.f)) << k;
    }
    EXPECT_EQ(MP_temp5_table[0], 1.f); // both maxima 0.001
}

// A flat image: every difference is 0, E = -1, so no ink: the solarised fill alone.
TEST_F(ComicWorkers, FlatImageGetsNoLine)
{
    const int w = 20, h = 14;
    MP_Params p = comicRecord(0.2f);
    const Image flat = enginetest::flatImage(w, h, 30000, 30000, 30000);
    const Image inked = run(flat, w, h, p);
    enginetest::setColourRow(p, ComicRows::Ink, 1.f, 0.f, 1.f); // another ink changes nothing
    EXPECT_EQ(run(flat, w, h, p), inked);
    for (size_t i = 3; i < inked.size(); ++i) // windows of other sizes round their mean alike
        ASSERT_NEAR(inked[i], inked[i % 3], 1) << i;
    EXPECT_GT(inked[0], 1000);
}

// A black pixel: Y = 0, so the fill is the plain window mean through the log
// table, and the step factor is 1; with no line anywhere (a flat black picture)
// that is log2(1) = 0, black.
TEST_F(ComicWorkers, BlackPixelTakesThePlainMean)
{
    const int w = 9, h = 7;
    const Image black = enginetest::flatImage(w, h, 0, 0, 0);
    EXPECT_EQ(run(black, w, h, comicRecord(0.1f)), black);
    // A black centre among grey neighbours: its colour follows the window mean.
    Image spot = enginetest::flatImage(w, h, 20000, 20000, 20000);
    const size_t c = size_t(3 * w + 4) * 3;
    spot[c] = spot[c + 1] = spot[c + 2] = 0;
    const MP_Params p = comicRecord(0.1f);
    const Image out = run(spot, w, h, p); // fills the tables the reference reads
    EXPECT_EQ(out, reference(spot, w, h, p, false));
}

TEST_F(ComicWorkers, SplitWorkerEqualsThePlainWalk)
{
    const int sizes[][2] = {{53, 29}, {7, 9}, {1, 5}, {30, 1}};
    for (int panorama : {0, 1})
        for (const auto& size : sizes) {
            const int w = size[0], h = size[1];
            SCOPED_TRACE(testing::Message() << w << "x" << h << " panorama " << panorama);
            MP_UI_SetPanoramaMode(panorama);
            const MP_Params p = comicRecord(0.25f); // R 12: wider than the narrow ones
            const Image src = picture(w, h);
            const Image out = run(src, w, h, p); // fills the tables the reference reads
            EXPECT_EQ(out, reference(src, w, h, p, panorama != 0));
        }
}

// Luminance weights far from summing to 1 put the full worker's centre outside
// 0..65535 (and the edge index below 0): every index stays inside its table.
TEST_F(ComicWorkers, UnnormalisedWeightsStayInsideTheTables)
{
    const int w = 15, h = 11;
    const Image src = picture(w, h);
    for (float weight : {3.f, -2.f}) {
        MP_Params p = comicRecord(0.1f);
        p.lumr = p.lumg = p.lumb = weight;
        MP_row(p, ComicRows::Layer)[1] = 90.f;
        MP_UI_SetIdealThreadCount(1);
        const Image one = run(src, w, h, p);
        MP_UI_SetIdealThreadCount(8);
        EXPECT_EQ(run(src, w, h, p), one) << weight;
    }
}

TEST_F(ComicWorkers, SamePictureOnEveryThreadCountAndInPlace)
{
    const int w = 41, h = 130;
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        for (float opacity : {100.f, 60.f}) {
            MP_Params p = comicRecord(0.15f);
            MP_row(p, ComicRows::Layer)[1] = opacity;
            const Image out = enginetest::expectSameOnEveryThreadCountAndInPlace(
                picture(w, h), [&](const Image& s) { return run(s, w, h, p); },
                [&](Image& img) { return enginetest::runInPlace(runComic, img, w, h, p); });
            EXPECT_NE(out, picture(w, h));
        }
    }
}

} // namespace
