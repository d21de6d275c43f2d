// The brush stroke layer, run through a small test-only host that fills the
// layer's record as the operator's host does (jitter table in -d .. d - 1, the
// painting buffer starting as the source) and runs one row pass per layer.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/artistic/MP_paintbrush.h"
#include "engine/engine_fixture.h"
#include "engine/test_rangeweighted_fixture.h"

namespace {

using enginetest::Image;

// A brush texture whose mask byte (the green sample's high byte) is mask(c, r).
template <class Mask> Image brushTexture(int tw, int th, Mask&& mask)
{
    Image t(size_t(tw) * size_t(th) * 3);
    for (int r = 0; r < th; ++r)
        for (int c = 0; c < tw; ++c) {
            uint16_t* px = &t[(size_t(r) * size_t(tw) + size_t(c)) * 3];
            px[0] = uint16_t(1000 + 37 * c);                      // never read
            px[1] = uint16_t((mask(c, r) << 8) | ((c * 7 + r) & 0xFF)); // low byte never read
            px[2] = uint16_t(2000 + 11 * r);
        }
    return t;
}

Image randomImage(int w, int h, uint32_t seed)
{
    return enginetest::noisyImage(w, h, seed, 0.2f, [](int x, int y, int c) {
        return 12000.f + 900.f * float(x) + 700.f * float(y) + 9000.f * float(c);
    });
}

std::vector<int32_t> randomJitter(int d, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int32_t> u(-d, d - 1);
    std::vector<int32_t> j(MP_PAINTBRUSH_OFFSETS);
    for (auto& e : j)
        e = u(rng);
    return j;
}

struct Layer {
    int d;
    float opacity;
    std::vector<int32_t> jitter;
};

// One layer of the test host: the record filled, one row pass over the height.
void paintLayer(const Image& src, Image& canvas, int w, int h, const Image& tex, int tw, int th, const Layer& l)
{
    MP_Params p;
    enginetest::clearParams(p);
    PaintbrushValues v;
    v.sizex = w;
    v.sizey = h;
    v.source = const_cast<uint16_t*>(src.data());
    v.dest = canvas.data();
    v.texture = tex.data();
    v.texsizex = tw;
    v.texsizey = th;
    v.dabsize = l.d;
    v.strength = l.opacity;
    v.offsets = l.jitter.data();
    MP_runRowPass(&MP_Task_calcPixelPaintbrush, MP_taskTemplate(&p, &v), h);
}

// The test host: layers painted one after another into a copy of the source.
Image paint(const Image& src, int w, int h, const Image& tex, int tw, int th, const std::vector<Layer>& layers,
            int tasks)
{
    MP_UI_SetIdealThreadCount(tasks);
    Image canvas = src;
    for (const Layer& l : layers)
        paintLayer(src, canvas, w, h, tex, tw, th, l);
    return canvas;
}

class PaintbrushLayer : public ::testing::Test {
protected:
    void SetUp() override { rwtest::initEngine(4); }
    enginetest::KeepRunSettings keep_;
};

// "Deckkraft" 0: every stroke pixel becomes (J x D + D x (256 - J)) >> 8 = D.
TEST_F(PaintbrushLayer, NoOpacityChangesNothing)
{
    const int w = 53, h = 41;
    const Image src = randomImage(w, h, 3);
    const Image tex = brushTexture(64, 64, [](int c, int r) { return (c * 13 + r * 29) % 256; });
    for (int d : {1, 3, 8, 30}) {
        const Image out = paint(src, w, h, tex, 64, 64, {{d, 0.f, randomJitter(d, 11u + unsigned(d))}}, 3);
        EXPECT_EQ(out, src) << "d " << d;
    }
}

// A brush whose mask is nowhere above 3 paints nothing, even at full opacity.
TEST_F(PaintbrushLayer, MaskAtMostThreePaintsNothing)
{
    const int w = 40, h = 33;
    const Image src = randomImage(w, h, 4);
    const Image tex = brushTexture(16, 16, [](int c, int r) { return (c + r) % 4; });
    const Image out = paint(src, w, h, tex, 16, 16, {{3, 1.f, randomJitter(3, 5)}, {2, 1.f, randomJitter(2, 6)}}, 4);
    EXPECT_EQ(out, src);
}

// Without jitter the squares tile the image exactly; a full mask at full opacity
// gives (255 x trunc(S / 8) x 8 + D) >> 8 on every pixel.
TEST_F(PaintbrushLayer, FullOpacityTakesTheStrokeColour)
{
    const int w = 12, h = 10;
    const Image src = enginetest::flatImage(w, h, 40001, 123, 65535);
    const Image tex = brushTexture(2, 2, [](int, int) { return 255; });
    const Image out = paint(src, w, h, tex, 2, 2, {{1, 1.f, std::vector<int32_t>(MP_PAINTBRUSH_OFFSETS, 0)}}, 2);
    for (size_t i = 0; i < out.size(); ++i) {
        const int S = src[i];
        ASSERT_EQ(out[i], (255 * (S / 8 * 8) + S) >> 8) << i;
    }
}

// The colour is the mean of the source under the mask only: a mask on the left
// half of each stroke over white left halves and black right halves paints white
// and leaves the black untouched.
TEST_F(PaintbrushLayer, ColourIsTheMeanUnderTheMask)
{
    const int w = 16, h = 12, d = 2;
    Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(size_t(y) * w + x) * 3 + c] = x % 4 < 2 ? 65535 : 0;
    const Image tex = brushTexture(4, 4, [](int c, int) { return c < 2 ? 200 : 0; });
    const Image out = paint(src, w, h, tex, 4, 4, {{d, 1.f, std::vector<int32_t>(MP_PAINTBRUSH_OFFSETS, 0)}}, 3);
    const int white = (200 * (65535 / 8 * 8) + 65535 * 56) >> 8;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(out[(size_t(y) * w + x) * 3], x % 4 < 2 ? white : 0) << x << "," << y;
}

// A square cut at the image's left edge keeps the texel mapping of the uncut
// square: with every stroke shifted one column left, column 0 lies under texel
// column 1 (no mask) and is not painted, while column 3 starts the next stroke.
// (Shifted up and left, the grid's last strokes end before the last row and column.)
TEST_F(PaintbrushLayer, CutSquaresKeepTheirTexelMapping)
{
    const int w = 8, h = 8, d = 2;
    const Image src = randomImage(w, h, 8);
    Image dest(src.size(), 0);
    const Image tex = brushTexture(4, 4, [](int c, int) { return c == 0 ? 255 : 0; });
    const std::vector<int32_t> jitter(MP_PAINTBRUSH_OFFSETS, -1);
    paintLayer(src, dest, w, h, tex, 4, 4, {d, 1.f, jitter});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool painted = dest[(size_t(y) * w + x) * 3] != 0 || dest[(size_t(y) * w + x) * 3 + 2] != 0;
            EXPECT_EQ(painted, x == 3 && y < 7) << x << "," << y;
        }
}

// The grid point (2, 2) of d = 2 hashes to n = trunc(2 x 0.1415926 x 17 + 2 x
// 0.71281826 x 31) = 49: its columns move by jitter[49], its rows by jitter[~49 &
// 0xFFFF]. On a 4 x 4 picture the other grid points lie outside whatever their
// (zero) jitter, so only that stroke paints: one column left, rows unmoved.
TEST_F(PaintbrushLayer, JitterIsReadAtTheGridPointsHash)
{
    const int w = 4, h = 4, d = 2;
    const Image src = randomImage(w, h, 31);
    const Image tex = brushTexture(4, 4, [](int, int) { return 255; });
    std::vector<int32_t> jitter(MP_PAINTBRUSH_OFFSETS, 0);
    jitter[49] = -1;
    jitter[~49 & 0xFFFF] = 0;
    Image dest(src.size(), 0);
    paintLayer(src, dest, w, h, tex, 4, 4, {d, 1.f, jitter});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(dest[(size_t(y) * w + x) * 3] != 0, x < 3) << x << "," << y;
}

// Strokes straddling band borders get one colour in every band: any number of
// tasks gives the same picture, over several layers of shrinking strokes.
TEST_F(PaintbrushLayer, SamePictureOnEveryTaskCount)
{
    const int w = 97, h = 71;
    const Image src = randomImage(w, h, 21);
    const Image tex = brushTexture(64, 64, [](int c, int r) {
        const int dx = c - 32, dy = r - 32;
        return dx * dx + dy * dy < 900 ? 255 - (dx * dx + dy * dy) / 4 : 0;
    });
    std::vector<Layer> layers;
    for (int d : {12, 7, 3, 1})
        layers.push_back({d, 0.6f, randomJitter(d, 100u + unsigned(d))});
    const Image one = paint(src, w, h, tex, 64, 64, layers, 1);
    EXPECT_NE(one, src);
    for (int tasks : {2, 5, 16})
        EXPECT_EQ(paint(src, w, h, tex, 64, 64, layers, tasks), one) << tasks << " tasks";
}

} // namespace
