// Scene structure detection: the classifier cases, the structure buffer against a
// plain reference, detection on real images (hard and soft masks, panorama wrap,
// thread counts), the overlay, the blend and a scratch buffer that cannot be had.
#include "engine/analysis/MP_structure.h"
#include "engine_fixture.h"
#include "support/engine_start.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using enginetest::Image;
using Map = std::vector<uint16_t>;

constexpr unsigned kMap0 = 1, kMap1 = 2, kMap2 = 4, kMap3 = 8;

class Structure : public ::testing::Test {
protected:
    void SetUp() override { testsupport::StartEngineOnce(); }
    void TearDown() override { MP_failMemoryAfter(-1); }
    enginetest::KeepRunSettings keep;
    enginetest::KeepSetting<int> panorama{MP_UI_GetPanoramaMode, MP_UI_SetPanoramaMode};
    static void CheckStructureBuffer(int w, int h);
};

struct Maps {
    explicit Maps(size_t pixels, uint16_t fill = 0) : m(4, Map(pixels, fill)) {}
    int Detect(int type, const Image& src, int w, int h, float strength)
    {
        return MP_calcStructureDetection(type, src.data(), nullptr, w, h, m[0].data(), strength, m[1].data(),
                                         m[2].data(), m[3].data());
    }
    std::vector<Map> m;
};

TEST_F(Structure, ClassifierCases)
{
    const float g = 0.57735f; // the direction of grey
    struct Case {
        int type;
        float L, E, cr, cg, cb;
        unsigned maps;
    };
    const Case cases[] = {
        {1, 0.5f, 0.15f, 0.f, 1.f, 0.f, kMap0},          // pure green just scores 0.072
        {1, 0.5f, 0.05f, 0.42745098f, 0.5647059f, 0.7058824f, kMap1}, // sky blue
        {1, 0.6f, 0.1f, g, g, g, kMap2},                // grey
        {1, 0.f, 0.f, g, g, g, kMap3},                  // black: no luminance factor left, the rest map
        {1, 0.5f, 0.1f, 1.f, 0.f, 0.f, kMap3},          // red fits no landscape class
        {2, 0.7f, 0.15f, 0.7372549f, 0.5254902f, 0.41960785f, kMap1}, // warm wall
        {3, 0.5f, 0.15f, 0.74509805f, 0.5294118f, 0.4117647f, kMap0}, // sand
        {4, 0.5f, 0.1f, 0.99607843f, 0.09019608f, 0.05490196f, kMap1}, // red flower
        {5, 0.5f, 0.f, 0.5647059f, 0.74509805f, 0.21568628f, kMap0},  // foliage
        {6, 0.5f, 0.05f, 0.039215688f, 0.4745098f, 0.87058824f, kMap2}, // desert sky
        {7, 0.f, 0.f, g, g, g, kMap0},                  // black counts as snow here
        {7, 0.5f, 0.f, 0.007843138f, 0.22745098f, 0.94509804f, kMap1}, // deep blue
        {8, 0.5f, 0.2f, g, g, g, kMap0},                // strong edges
        {8, 0.5f, 0.05f, g, g, g, kMap2},               // weak edges
        {9, 0.75f, 0.f, g, g, g, kMap0},                // bright only
        {9, 0.4f, 0.f, g, g, g, kMap1},                 // middle
        {9, 0.1f, 0.f, g, g, g, kMap2},                 // dark
        {10, 0.5f, 0.f, g, g, g, kMap2},                // grey: weak colour
        {10, 0.5f, 0.f, 0.99607843f, 0.09019608f, 0.05490196f, kMap0}, // strong colour
        {0, 0.5f, 0.f, g, g, g, 0},                     // no such type
        {11, 0.5f, 0.f, g, g, g, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_classifyStructurePixel(c.type, c.L, c.E, c.cr, c.cg, c.cb), c.maps)
            << "type " << c.type << " L " << c.L << " E " << c.E << " c " << c.cr << " " << c.cg << " " << c.cb;
}

// The structure buffer in double: Y, the wrapped edge strength, the colour direction.
std::array<double, 5> StructureReference(const Image& img, int w, int h, int x, int y)
{
    const auto lum = [&](int xx, int yy) {
        xx = (xx + w) % w;
        yy = (yy + h) % h;
        const uint16_t* p = &img[(size_t(yy) * w + xx) * 3];
        return double((p[0] + 2 * p[1] + p[2]) >> 2);
    };
    const double c = lum(x, y);
    double a = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            a += (dx == 0 || dy == 0 ? 2.0 : 1.0) * std::fabs(lum(x + dx, y + dy) - c);
    const uint16_t* p = &img[(size_t(y) * w + x) * 3];
    const double len = std::sqrt(double(p[0]) * p[0] + double(p[1]) * p[1] + double(p[2]) * p[2]);
    const double k = len > 0 ? 65535.0 / len : 0;
    return {c, 65535.0 * std::sqrt(a / (12.0 * 65535.0)), len > 0 ? p[0] * k : 37836.0, len > 0 ? p[1] * k : 37836.0,
            len > 0 ? p[2] * k : 37836.0};
}

TEST_F(Structure, StructureBufferMatchesItsReferenceAndWrapsAtTheEdges)
{
    for (const auto& [w, h] : {std::pair{23, 17}, std::pair{1, 1}, std::pair{1, 5}, std::pair{6, 1}})
        CheckStructureBuffer(w, h);
}

void Structure::CheckStructureBuffer(int w, int h)
{
    Image img = enginetest::noisyImage(w, h, 5, 0.3f,
                                       [](int x, int y, int c) { return 2000.f * x + 1000.f * y + 7000.f * c; });
    img[0] = img[1] = img[2] = 0;                                           // black in a corner
    img[(size_t(h - 1) * w + w - 1) * 3] = 65535;                           // a bright red corner across the wrap
    std::vector<uint16_t> s(size_t(w) * h * MP_STRUCTURE_VALUES, 0xBEEF);
    MP_calcStructureBuffer(img.data(), w, h, s.data());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto ref = StructureReference(img, w, h, x, y);
            for (int k = 0; k < 5; ++k)
                EXPECT_NEAR(s[(size_t(y) * w + x) * 5 + k], ref[size_t(k)], 1.01)
                    << w << "x" << h << " at " << x << " " << y << " value " << k;
        }
    if (w * h > 1) {
        EXPECT_EQ(s[2], 37836); // the black corner's colour direction
    }
    // The views show what the buffer holds.
    Image view(size_t(w) * h * 3);
    const struct {
        void (*show)(const void*, uint16_t*, int, int, const uint16_t*);
        int first;
        bool grey;
    } views[] = {{MP_showStructureLuminance, 0, true},
                 {MP_showStructureDetail, 1, true},
                 {MP_showStructureChrominance, 2, false}};
    for (const auto& v : views) {
        v.show(nullptr, view.data(), w, h, s.data());
        for (size_t i = 0; i < size_t(w) * h; ++i)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(view[i * 3 + c], s[i * 5 + size_t(v.first + (v.grey ? 0 : c))]) << i;
    }
}

// Left half pure green, right half sky blue, at half luminance.
Image GreenAndSky(int w, int h)
{
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &img[(size_t(y) * w + x) * 3];
            if (x < w / 2) {
                p[0] = 0, p[1] = 65535, p[2] = 0;
            } else {
                // Blue 1 scaled to Y = 32767.
                p[0] = 27000, p[1] = 35670, p[2] = 44590;
            }
        }
    return img;
}

TEST_F(Structure, StrengthZeroGivesHardMasksOfTheRegions)
{
    const int w = 40, h = 12;
    const Image img = GreenAndSky(w, h);
    Maps maps(size_t(w) * h, 0x1234);
    ASSERT_EQ(maps.Detect(1, img, w, h, 0.f), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            // Columns beside the seam (and the wrapped seam at the image edge) carry edges.
            const bool seam = x <= 1 || x >= w - 2 || (x >= w / 2 - 2 && x <= w / 2 + 1);
            for (int k = 0; k < 4; ++k) {
                EXPECT_TRUE(maps.m[size_t(k)][i] == 0 || maps.m[size_t(k)][i] == 32767) << x << " " << y;
                if (!seam) {
                    EXPECT_EQ(maps.m[size_t(k)][i], (k == (x < w / 2 ? 0 : 1)) ? 32767 : 0)
                        << x << " " << y << " map " << k;
                }
            }
        }
    // An unknown type leaves the maps zero.
    ASSERT_EQ(maps.Detect(12, img, w, h, 0.f), 0);
    for (const Map& m : maps.m)
        EXPECT_EQ(m, Map(m.size(), 0));
    // One pixel, one column and one row, at full smoothing: every pixel stays in
    // exactly one region (the maps of a pixel add up to a whole share).
    for (const auto& [tw, th] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}}) {
        const Image tiny = GreenAndSky(tw, th);
        Maps t(size_t(tw) * th, 0x1234);
        ASSERT_EQ(t.Detect(1, tiny, tw, th, 1.f), 0) << tw << "x" << th;
        for (size_t i = 0; i < size_t(tw) * th; ++i)
            EXPECT_NEAR(t.m[0][i] + t.m[1][i] + t.m[2][i] + t.m[3][i], 32767, 4) << tw << "x" << th << " " << i;
    }
}

TEST_F(Structure, SmoothingSoftensTheMasksTheSameOnAnyTaskCount)
{
    const int w = 64, h = 30;
    const Image img = GreenAndSky(w, h);
    Maps hard(size_t(w) * h);
    ASSERT_EQ(hard.Detect(1, img, w, h, 0.f), 0);
    std::vector<Maps> runs;
    for (int threads : {1, 3, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        runs.emplace_back(size_t(w) * h);
        ASSERT_EQ(runs.back().Detect(1, img, w, h, 0.5f), 0);
    }
    EXPECT_EQ(runs[0].m, runs[1].m);
    EXPECT_EQ(runs[0].m, runs[2].m);
    // Radius 64 x 0.48 x 0.5^1.5 x 0.5 = 5.4, two passes of 2: soft values appear
    // at the seam, while the middle of each half stays whole.
    const Map& green = runs[0].m[0];
    const size_t row = size_t(h / 2) * w;
    EXPECT_EQ(green[row + w / 4], 32767);
    EXPECT_EQ(green[row + 3 * w / 4], 0);
    int soft = 0;
    for (int x = 0; x < w; ++x)
        soft += green[row + size_t(x)] > 0 && green[row + size_t(x)] < 32767;
    EXPECT_GE(soft, 4);
    EXPECT_NE(runs[0].m, hard.m);
}

TEST_F(Structure, PanoramaModeWrapsTheBlurAcrossTheSides)
{
    // Type 9 on an image whose first column is bright: only that column is in map 0.
    const int w = 40, h = 20;
    Image img = enginetest::flatImage(w, h, 3000, 3000, 3000);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            img[size_t(y) * w * 3 + c] = 49151;
    for (int mode : {0, 1}) {
        MP_UI_SetPanoramaMode(mode);
        Maps maps(size_t(w) * h);
        ASSERT_EQ(maps.Detect(9, img, w, h, 0.5f), 0);
        const size_t row = size_t(h / 2) * w;
        EXPECT_GT(maps.m[0][row], 0);
        EXPECT_EQ(maps.m[0][row + w - 1] > 0, mode == 1) << mode;
        EXPECT_EQ(maps.m[3][row], 0); // feature types leave map 3 zero
    }
}

TEST_F(Structure, ScratchBufferFailureIsReportedAndLeavesTheMaps)
{
    const int w = 16, h = 8;
    const Image img = GreenAndSky(w, h);
    Maps maps(size_t(w) * h, 777);
    MP_failMemoryAfter(0);
    EXPECT_EQ(maps.Detect(1, img, w, h, 0.3f), MP_OUTOFMEMORY);
    MP_failMemoryAfter(-1);
    for (const Map& m : maps.m)
        EXPECT_EQ(m, Map(m.size(), 777));
    EXPECT_EQ(MP_calcStructureDetection(1, nullptr, nullptr, w, h, maps.m[0].data(), 0.f, maps.m[1].data(),
                                        maps.m[2].data(), maps.m[3].data()),
              MP_ZEROPOINTER);
    EXPECT_EQ(maps.Detect(1, img, w, h, 0.f), 0);
}

TEST_F(Structure, OverlayPaintsTheWeightedMapColours)
{
    const int w = 3, h = 2;
    const size_t n = size_t(w) * h;
    Maps maps(n);
    maps.m[0] = {32767, 32767, 0, 16384, 0, 32767};
    maps.m[1] = {0, 32767, 32767, 16384, 0, 0};
    maps.m[2] = {0, 0, 0, 0, 0, 32767};
    struct Case {
        float w0, w1;
        int k0, k1;
    };
    for (const Case& c : {Case{1.f, 1.f, 0xFFFFFF, 0x804020}, Case{0.f, 0.f, 0xFFFFFF, 0xFFFFFF},
                          Case{0.5f, 2.f, 0x00FF00, 0xFF0000}, Case{-1.f, 1.f, 0xFF0000, 0x0000FF}}) {
        Image out(n * 3, 0x5555);
        MP_showStructureDetection(nullptr, out.data(), w, h, maps.m[0].data(), maps.m[1].data(), c.w0, c.w1, 0.f,
                                  0.f, maps.m[2].data(), maps.m[3].data(), c.k0, c.k1, 0xFFFFFF, 0xFFFFFF);
        for (size_t i = 0; i < n; ++i)
            for (int ch = 0; ch < 3; ++ch) {
                const int shift = 16 - 8 * ch;
                const double m0 = std::trunc(double(c.w0) / (255.0 * 32767.0) * 65536.0 * maps.m[0][i]);
                const double m1 = std::trunc(double(c.w1) / (255.0 * 32767.0) * 65536.0 * maps.m[1][i]);
                const double v = ((c.k0 >> shift) & 255) * m0 + ((c.k1 >> shift) & 255) * m1;
                EXPECT_NEAR(out[i * 3 + size_t(ch)], std::clamp(v, 0.0, 65535.0), 256.0 * 2) << i << " " << ch;
            }
        if (c.w0 == 1.f) {
            EXPECT_EQ(out[0], 65535); // weight 1, a full map and a colour byte of 255
        }
        if (c.w0 == 0.f && c.w1 == 0.f) {
            EXPECT_EQ(out, Image(n * 3, 0)); // all weights 0 paint black
        }
    }
}

TEST_F(Structure, BlendRestoresAndMixesByTheWeightedMaps)
{
    const int w = 4, h = 1;
    const Image unprocessed = {0, 1000, 65535, 20000, 20000, 20000, 65535, 0, 300, 12345, 54321, 0};
    const Image processed = {65535, 3000, 0, 40000, 10000, 0, 0, 65535, 300, 22222, 11111, 33333};
    Maps maps(size_t(w) * h);
    maps.m[0] = {32767, 32767, 0, 16384};
    maps.m[1] = {0, 32767, 0, 16384};
    maps.m[2] = {0, 0, 32767, 0};
    struct Case {
        float w0, w1, w2;
    };
    for (const Case& c : {Case{0.f, 0.f, 0.f}, Case{1.f, 0.f, 0.f}, Case{1.f, 1.f, 1.f}, Case{0.25f, 0.5f, 0.75f},
                          Case{-1.f, 0.f, 3.f}}) {
        Image out = processed;
        MP_blendStructureDetection(unprocessed.data(), out.data(), w, h, maps.m[0].data(), maps.m[1].data(), c.w0,
                                   c.w1, c.w2, 0.f, maps.m[2].data(), maps.m[3].data());
        for (size_t i = 0; i < size_t(w) * h; ++i) {
            const long long s = (long long)(c.w0 * 16384) * maps.m[0][i] + (long long)(c.w1 * 16384) * maps.m[1][i] +
                                (long long)(c.w2 * 16384) * maps.m[2][i];
            const long long alpha = s >= (1LL << 30) ? 32767 : (s >> 15);
            for (int ch = 0; ch < 3; ++ch) {
                const size_t j = i * 3 + size_t(ch);
                const long long v = (unprocessed[j] * (16384 - alpha) + processed[j] * alpha) >> 14;
                EXPECT_EQ(out[j], std::clamp(v, 0LL, 65535LL)) << c.w0 << " " << i << " " << ch;
            }
        }
        if (c.w0 == 0.f && c.w1 == 0.f && c.w2 == 0.f) {
            EXPECT_EQ(out, unprocessed); // all weights 0: the unprocessed image exactly
        }
        if (c.w0 == 1.f && c.w1 == 0.f) {
            for (int ch = 0; ch < 3; ++ch) // weight 1 on a full map: the processed image up to a few levels
                EXPECT_NEAR(out[size_t(ch)], processed[size_t(ch)], 4);
        }
    }
}

} // namespace
