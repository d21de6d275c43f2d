// The brush strokes' host: layer counts and shrinking brush sizes; the same
// "Zufall" paints the same picture on any thread count and in place, another
// paints another; without opacity and relief the picture stays; the relief is
// "Wachsbild" lit from the operator's position; a layer opacity mixes the
// strokes with the photo; an empty brush slot is refused with dest untouched.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_paintbrush.h"
#include "engine/artistic/MP_relief.h"
#include "engine/engine_fixture.h"
#include "repeatable_runs.h"
#include "support/engine_start.h"
#include "support/generated_textures.h"

namespace {

using enginetest::Image;
namespace P = PaintbrushRows;

Image noisyRamp(int w, int h, uint32_t seed)
{
    return enginetest::noisyImage(w, h, seed, 0.15f, [](int x, int y, int c) {
        return 9000.f + 700.f * float(x) + 450.f * float(y) + 8000.f * float(c);
    });
}

class PaintbrushHost : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce(4);
        testsupport::LoadGeneratedTextures();
    }
    void TearDown() override
    {
        MP_failMemoryAfter(-1);
        testsupport::LoadGeneratedTextures();
    }
    // Small brushes on a small picture: "Größe" s of a 64-texel brush at a tenth of full size.
    void brush(float opacity, float relief, float zufall = 0.5f, float size = 0.4f)
    {
        start(P::Layer, MP_calcPixelPaintbrush);
        m_p = enginetest::artisticRecord(P::Layer);
        m_p.previewscalingfactor = 0.1f;
        enginetest::setSliders(m_p, {{P::Type, 0.f},
                                     {P::Layers, 0.1f},
                                     {P::Size, size},
                                     {P::Opacity, opacity},
                                     {P::Random, zufall},
                                     {P::Relief, relief}});
        MP_row(m_p, P::Position)[0] = 0.3f;
        MP_row(m_p, P::Position)[1] = 0.8f;
    }
};

} // namespace

TEST(PaintbrushLayers, FiveToHundredLayersOfShrinkingBrushes)
{
    const struct {
        float schichten;
        int layers;
    } counts[] = {{0.f, 5}, {0.5f, 52}, {1.f, 100}, {-1.f, 5}, {2.f, 100}};
    for (const auto& c : counts)
        EXPECT_EQ(MP_paintbrushLayers(c.schichten), c.layers) << c.schichten;
    // "Größe" 0: brushes of 2 x 2 pixels in every layer.
    for (int k = 1; k <= 100; ++k)
        EXPECT_EQ(MP_paintbrushDabSize(k, 100, 0.f), 1) << k;
    // From S in the first layer down to about a fifth of it in the last.
    for (int layers : {5, 52, 100}) {
        const float S = 76.8f;
        EXPECT_EQ(MP_paintbrushDabSize(1, layers, S), 76);
        for (int k = 2; k <= layers; ++k)
            EXPECT_LE(MP_paintbrushDabSize(k, layers, S), MP_paintbrushDabSize(k - 1, layers, S));
        const int last = MP_paintbrushDabSize(layers, layers, S);
        EXPECT_NEAR(last, 0.2 * S + 0.8 * S / layers, 1.0) << layers;
    }
}

TEST_F(PaintbrushHost, SameZufallSamePictureOnEveryThreadCountAnotherZufallAnother)
{
    const int w = 67, h = 45;
    const Image src = noisyRamp(w, h, 5);
    brush(0.6f, 0.5f, 0.5f);
    const Image one = enginetest::expectSameOnEveryThreadCountAndInPlace(
        src, [&](const Image& in) { return hostRunOn(w, h, in); },
        [&](Image& same) { return hostRun(w, h, same, same); });
    EXPECT_NE(one, src);
    brush(0.6f, 0.5f, 0.501f);
    EXPECT_NE(hostRunOn(w, h, src), one);
    brush(0.6f, 0.5f, 0.5f);
    EXPECT_EQ(hostRunOn(w, h, src), one);
}

// "Deckkraft" 0 paints every stroke pixel back to itself; with the relief at
// 0.01 or below nothing else happens.
TEST_F(PaintbrushHost, NoOpacityAndNoReliefKeepThePicture)
{
    const int w = 40, h = 31;
    const Image src = noisyRamp(w, h, 6);
    for (float relief : {0.f, 0.01f}) {
        brush(0.f, relief);
        EXPECT_EQ(hostRunOn(w, h, src), src) << relief;
    }
}

// The relief is "Wachsbild" at radius 0.1 and sharpness 0.5, lit from this
// operator's position, at the relief strength as its layer opacity.
TEST_F(PaintbrushHost, ReliefIsWaxPaintLitFromThePosition)
{
    const int w = 53, h = 37;
    const Image src = noisyRamp(w, h, 7);
    for (float relief : {0.35f, 1.f}) {
        SCOPED_TRACE(relief);
        brush(0.f, relief);
        const Image out = hostRunOn(w, h, src);
        EXPECT_NE(out, src);

        MP_Params wax = enginetest::artisticRecord(WaxPaintRows::Layer);
        wax.previewscalingfactor = m_p.previewscalingfactor;
        MP_value(wax, WaxPaintRows::Radius) = 0.1f;
        MP_value(wax, WaxPaintRows::Sharpness) = 0.5f;
        MP_row(wax, WaxPaintRows::Position)[0] = 0.3f;
        MP_row(wax, WaxPaintRows::Position)[1] = 0.8f;
        MP_row(wax, WaxPaintRows::Layer)[1] = 100.f * relief;
        MP_setKernelSuperquadricTable(MP_reliefRadius(0.1f, &wax), &wax);
        Image s = src, d(src.size(), 0);
        ASSERT_EQ(MP_calcPixelWaxPaint(w, h, reinterpret_cast<float*>(s.data()), reinterpret_cast<float*>(d.data()),
                                       6, 6, &wax),
                  0);
        EXPECT_EQ(out, d);
    }
}

// A layer opacity of 50 % lays the strokes half over the photo.
TEST_F(PaintbrushHost, LayerOpacityMixesStrokesWithThePhoto)
{
    const int w = 45, h = 33;
    const Image src = noisyRamp(w, h, 8);
    brush(1.f, 0.f);
    const Image strokes = hostRunOn(w, h, src);
    ASSERT_NE(strokes, src);
    MP_row(m_p, P::Layer)[1] = 50.f;
    const Image half = hostRunOn(w, h, src);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs(2 * int(half[i]) - int(src[i]) - int(strokes[i])), 2) << i;
}

// An empty brush slot, a buffer that cannot be had (canvas, jitter table, the
// relief's record), or pixels of other than 6 bytes: -1, dest untouched.
TEST_F(PaintbrushHost, MissingBrushIsRefusedWithDestUntouched)
{
    const int w = 21, h = 13;
    Image src = noisyRamp(w, h, 9), dst(src.size(), 7);
    brush(0.6f, 0.5f);
    for (int allowed = 0; allowed < 3; ++allowed) {
        MP_failMemoryAfter(allowed);
        EXPECT_EQ(hostRun(w, h, src, dst), -1) << allowed;
        MP_failMemoryAfter(-1);
        EXPECT_EQ(dst, Image(src.size(), 7)) << allowed;
    }
    EXPECT_EQ(m_host(w, h, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()), 6, 8, &m_p),
              -1);
    EXPECT_EQ(dst, Image(src.size(), 7));
    MP_UI_FreeTextureData(440);
    EXPECT_EQ(hostRun(w, h, src, dst), -1);
    EXPECT_EQ(dst, Image(src.size(), 7));
}
