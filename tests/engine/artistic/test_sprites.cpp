// Soap bubbles, air bubbles and snow: the counts at their sliders, the stamp's
// cut, once-moved and wrapped edges (a flake continues across every edge), the
// sprites adding light only, a bubble radius of 0 drawing nothing, the same
// picture on every run, thread count and in place with the source never written,
// and -1 with the destination untouched for any empty sprite slot, the atlas or
// a failed buffer.
#include "engine/artistic/MP_sprites.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_textures.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"

namespace {

using enginetest::Image;

// An RGB48 slot of w x h whose pixel (x, y) is f(x, y, channel).
template <class F> void fillSlot(int slot, int w, int h, F&& f)
{
    MP_UI_FreeTextureData(slot);
    MP_UI_AllocTextureData(slot, w, h, 6, 0);
    auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePointer(slot));
    ASSERT_NE(t, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                t[(size_t(y) * w + x) * 3 + c] = f(x, y, c);
}

// Bubble sprites: bright rings of 32 x 32, a different tint in each slot; the snow
// atlas: shapes of soft squares, masks of full scale.
void loadSprites()
{
    for (int s = 0; s < 6; ++s)
        fillSlot(40 + s, 32, 32, [s](int x, int y, int c) {
            const int d2 = (x - 16) * (x - 16) + (y - 16) * (y - 16);
            return uint16_t(d2 < 100 || d2 > 225 ? 0 : 30000 + 5000 * ((s + c) % 3));
        });
    fillSlot(32, 576, 640, [](int x, int y, int) {
        if (x >= 512)
            return uint16_t(65535);
        const int cx = x % 64, cy = y % 64;
        return uint16_t(cx > 8 && cx < 56 && cy > 8 && cy < 56 ? 60000 : 0);
    });
}

void unloadSprites()
{
    for (int s = 40; s <= 45; ++s)
        MP_UI_FreeTextureData(s);
    MP_UI_FreeTextureData(32);
}

Image noisy(int w, int h)
{
    Image img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); ++i)
        img[i] = uint16_t(8000 + (i * 7919) % 20000);
    return img;
}

TEST(SpriteCounts, FollowTheDensityAndThePreview)
{
    EXPECT_EQ(MP_bubbleCount(0.495f), 500);
    EXPECT_EQ(MP_bubbleCount(0.f), 10);
    EXPECT_EQ(MP_bubbleCount(1.f), 1000);
    EXPECT_EQ(MP_snowFlakeCount(0.495f, 1.f), 20002);
    EXPECT_EQ(MP_snowFlakeCount(0.f, 1.f), 400);
    EXPECT_EQ(MP_snowFlakeCount(0.f, 0.25f), 100);
    EXPECT_EQ(MP_snowFlakeCount(1.f, 0.f), 0);
}

TEST(SpriteStamp, IsCutMovedOnceOrWrappedAtTheEdges)
{
    const int W = 5, H = 4;
    const struct { MP_SpriteEdge edge; std::vector<int> columns; } cases[] = {
        {MP_SpriteEdge::Cut, {0, 0, 0, 0, 1}},  // only what lies inside
        {MP_SpriteEdge::Once, {1, 1, 0, 0, 1}}, // the two columns beyond the edge continue at the left
        {MP_SpriteEdge::Wrap, {1, 1, 0, 0, 1}},
    };
    for (const auto& k : cases) {
        Image img(size_t(W) * H * 3, 100);
        // A sprite of 3 x 2 starting at column 4, row 3: rows 3 and 4 (4 beyond the bottom).
        MP_stampSprite(img.data(), W, H, 4, 3, 3, 2, k.edge, MP_SpriteEdge::Cut, [](int32_t, int32_t, int32_t out[3]) {
            out[0] = out[1] = out[2] = 1000;
            return true;
        });
        for (int x = 0; x < W; ++x)
            EXPECT_EQ(img[(size_t(3) * W + x) * 3], k.columns[x] ? 1100 : 100) << int(k.edge) << " column " << x;
        EXPECT_EQ(img[0], 100) << "rows beyond the bottom are cut";
    }
    // A sprite wider than the picture: moved once, its far columns are still outside; wrapped, they come round.
    Image once(size_t(W) * H * 3, 0), wrapped = once;
    const auto one = [](int32_t, int32_t, int32_t out[3]) {
        out[0] = out[1] = out[2] = 1;
        return true;
    };
    MP_stampSprite(once.data(), W, H, 0, 0, 12, 1, MP_SpriteEdge::Once, MP_SpriteEdge::Cut, one);
    MP_stampSprite(wrapped.data(), W, H, 0, 0, 12, 1, MP_SpriteEdge::Wrap, MP_SpriteEdge::Cut, one);
    EXPECT_EQ(once[0], 2);
    EXPECT_EQ(wrapped[0], 3);
    // Additions clamp at full scale.
    Image full(3, 65000);
    MP_stampSprite(full.data(), 1, 1, 0, 0, 1, 1, MP_SpriteEdge::Cut, MP_SpriteEdge::Cut,
                   [](int32_t, int32_t, int32_t out[3]) {
                       out[0] = out[1] = out[2] = 9000;
                       return true;
                   });
    EXPECT_EQ(full, Image(3, 65535));
}

using HostFn = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);

struct SpriteOperator {
    const char* name;
    HostFn host;
    int layerRow;
    std::vector<std::pair<int, float>> sliders;
};

class SpriteHosts : public enginetest::ArtisticHostTest, public ::testing::WithParamInterface<SpriteOperator> {
protected:
    void SetUp() override
    {
        loadSprites();
        start(GetParam().layerRow, GetParam().host);
        for (const auto& [row, value] : GetParam().sliders)
            MP_value(m_p, row) = value;
        if (GetParam().host != MP_calcPixelSnow) { // the snow has no position row
            MP_row(m_p, SoapBubblesRows::Position)[0] = 0.5f;
            MP_row(m_p, SoapBubblesRows::Position)[1] = 0.5f;
        }
        m_p.previewscalingfactor = 0.25f; // few and small sprites: a quick run
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        unloadSprites();
    }
};

TEST_P(SpriteHosts, AddLightOnlyAndGiveTheSamePictureOnEveryRunThreadCountAndInPlace)
{
    const int w = 97, h = 61;
    const Image src = noisy(w, h);
    const Image out = hostRunOn(w, h, src);
    size_t brighter = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_GE(out[i], src[i]) << i;
        brighter += out[i] > src[i];
    }
    EXPECT_GT(brighter, 30u);
    expectRepeatableAtOpacities(w, h, src, GetParam().layerRow, {100.f, 50.f});
}

TEST_P(SpriteHosts, ASpriteOfNoSizeDrawsNothing)
{
    // No preview factor: every bubble's radius and every flake count is 0.
    m_p.previewscalingfactor = 0.f;
    const int w = 40, h = 30;
    const Image src = noisy(w, h);
    EXPECT_EQ(hostRunOn(w, h, src), src);
}

TEST_P(SpriteHosts, AnEmptySlotOrAFailedBufferGivesMinusOneAndLeavesTheDestination)
{
    const int w = 24, h = 20;
    const Image src = noisy(w, h);
    EXPECT_EQ(enginetest::failEveryRequest(src, [&](Image& s, Image& d) { return hostRun(w, h, s, d); }), 1);
    const bool snow = GetParam().host == MP_calcPixelSnow;
    for (int slot : snow ? std::vector<int>{32} : std::vector<int>{40, 41, 42, 43, 44, 45}) {
        SCOPED_TRACE(slot);
        MP_UI_FreeTextureData(slot);
        Image s = src, d(src.size(), 9);
        EXPECT_EQ(hostRun(w, h, s, d), -1);
        EXPECT_EQ(d, Image(src.size(), 9));
        EXPECT_EQ(s, src);
        loadSprites();
    }
    // A sprite smaller than slot 40's size is none.
    if (!snow) {
        fillSlot(43, 16, 32, [](int, int, int) { return uint16_t(40000); });
        Image s = src, d(src.size(), 9);
        EXPECT_EQ(hostRun(w, h, s, d), -1);
        EXPECT_EQ(d, Image(src.size(), 9));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Overlays, SpriteHosts,
    ::testing::Values(
        SpriteOperator{"SoapBubbles", MP_calcPixelSoapBubbles, SoapBubblesRows::Layer,
                       {{SoapBubblesRows::Density, 0.495f}, {SoapBubblesRows::Size, 0.8f},
                        {SoapBubblesRows::Intensity, 0.5f}, {SoapBubblesRows::Emitter, 0.85f}}},
        SpriteOperator{"AirBubbles", MP_calcPixelAirBubbles, AirBubblesRows::Layer,
                       {{AirBubblesRows::Density, 0.495f}, {AirBubblesRows::Size, 0.495f},
                        {AirBubblesRows::Intensity, 0.3f}, {AirBubblesRows::Emitter, 0.1f}}},
        SpriteOperator{"Snow", MP_calcPixelSnow, SnowRows::Layer,
                       {{SnowRows::Density, 0.f}, {SnowRows::Size, 0.495f}, {SnowRows::Intensity, 0.75f}}}),
    [](const ::testing::TestParamInfo<SpriteOperator>& i) { return std::string(i.param.name); });

} // namespace
