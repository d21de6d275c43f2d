// The photo mosaics' hosts: block sizes, crop counts and the tile maker's slot
// order; a sheet of 36 flat colours paints every block of a photo made of them
// in its own colour; the photo's own crops of a flat photo keep it; runs repeat
// on any thread count and in place; a missing sheet or buffer is refused with
// dest untouched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_mosaic.h"
#include "engine/engine_fixture.h"
#include "repeatable_runs.h"
#include "support/engine_start.h"
#include "support/generated_textures.h"

namespace {

using enginetest::Image;
namespace TM = ThemeMosaikRows;
namespace FM = FotoMosaikRows;

// Colour j of the test sheet: channels far apart from every other colour's.
void sheetColour(int j, uint16_t rgb[3])
{
    rgb[0] = uint16_t(600 + 1800 * j);
    rgb[1] = uint16_t(64000 - 1700 * j);
    rgb[2] = uint16_t(3000 + 9000 * (j % 7));
}

// A 60 x 60 sheet of 6 x 6 flat pictures of 10 x 10 in slot 540.
void loadColourSheet()
{
    MP_UI_AllocTextureData(540, 60, 60, 6, 0);
    auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePointer(540));
    ASSERT_NE(t, nullptr);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            sheetColour(6 * (y / 10) + x / 10, t + (size_t(y) * 60 + x) * 3);
}

class MosaicHost : public enginetest::ArtisticHostTest {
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
    void theme(float fineness, float toning)
    {
        start(TM::Layer, MP_calcPixelThemeMosaik);
        enginetest::setSliders(m_p, {{TM::Type, 0.f}, {TM::Fineness, fineness}, {TM::Toning, toning}});
    }
    void foto(float fineness, float crops, float toning)
    {
        start(FM::Layer, MP_calcPixelFotoMosaik);
        enginetest::setSliders(m_p, {{FM::Fineness, fineness}, {FM::Crops, crops}, {FM::Toning, toning}});
    }
};

} // namespace

TEST(MosaicBlocks, SizesAndCropsOfTheSliders)
{
    const struct {
        int w, h;
        float fraction;
        int tw, th;
    } sizes[] = {{6000, 4000, MP_themeMosaikFraction(0.75f), 63, 42},
                 {6000, 4000, MP_fotoMosaikFraction(0.75f), 81, 54},
                 {100, 80, MP_themeMosaikFraction(1.f), 5, 5},
                 {6000, 4000, MP_themeMosaikFraction(0.f), 180, 120},
                 {6000, 4000, MP_fotoMosaikFraction(1.f), 48, 32}};
    for (const auto& s : sizes) {
        const MP_MosaicTile t = MP_mosaicTileSize(s.w, s.h, s.fraction);
        EXPECT_EQ(t.w, s.tw) << s.fraction;
        EXPECT_EQ(t.h, s.th) << s.fraction;
    }
    const struct {
        float ausschnitte;
        int n;
    } crops[] = {{0.f, 1}, {0.56f, 6}, {1.f, 10}, {-3.f, 1}, {7.f, 10}};
    for (const auto& c : crops)
        EXPECT_EQ(MP_fotoMosaikCrops(c.ausschnitte), c.n) << c.ausschnitte;
}

// At the tile's own size the picture is copied into the scratch tile; each gamma
// in turn then gives its copy and, with the turned copies, the upside-down, the
// mirrored and the turned one, slot after slot.
TEST(MosaicBlocks, TileMakerFillsTheSlotsInOrder)
{
    const int tw = 7, th = 5;
    const Image pic = enginetest::noisyImage(tw, th, 2, 0.3f, [](int x, int y, int c) {
        return 3000.f + 5000.f * float(x) + 2000.f * float(y) + 9000.f * float(c);
    });
    const size_t stride = size_t(3 * tw * th);
    for (int turned : {0, 1}) {
        SCOPED_TRACE(turned);
        const int count = turned ? 20 : 5;
        Image store(stride * size_t(count + 3), 1), scratch(stride, 0);
        EXPECT_EQ(mosaic_createblock(2, tw, th, tw, th, stride, 0.f, 0.f, 1.f, 1.f, pic.data(), scratch.data(),
                                     store.data(), turned),
                  2 + count);
        EXPECT_EQ(scratch, pic);
        int slot = 2;
        for (float g : {0.25f, 0.5f, 1.f, 2.f, 4.f}) {
            using Copy = void (*)(int32_t, int32_t, const uint16_t*, uint16_t*, float);
            std::vector<Copy> copies{mosaic_gamma};
            if (turned)
                copies.insert(copies.end(), {mosaic_mirror, mosaic_flip, mosaic_mirrorflip});
            for (Copy copy : copies) {
                Image expected(stride);
                copy(tw, th, pic.data(), expected.data(), g);
                EXPECT_TRUE(std::equal(expected.begin(), expected.end(), store.begin() + long(size_t(slot) * stride)))
                    << "slot " << slot;
                ++slot;
            }
        }
        EXPECT_EQ(store[0], 1); // the slots before the first are not written
        EXPECT_EQ(store[stride * size_t(count + 2)], 1); // nor after the last
    }
}

// A photo of 5 x 5 blocks in the sheet's colours: at "Tonung" 0 every block is
// painted with the tile of its own colour (within the gamma copy's one code value).
TEST_F(MosaicHost, ThirtySixColourSheetPicksTheNearestColour)
{
    loadColourSheet();
    const int w = 60, h = 40, bw = 12;
    Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sheetColour((x / 5 + bw * (y / 5)) % 36, &src[(size_t(y) * w + x) * 3]);
    theme(1.f, 0.f);
    const Image out = hostRunOn(w, h, src);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs(int(out[i]) - int(src[i])), 1) << i / 3;
}

// "Ausschnitte" at its lowest: one crop, the whole photo. A flat photo gives flat
// tiles, and the best one is its own colour.
TEST_F(MosaicHost, PhotosOwnCropsOfAFlatPhotoKeepIt)
{
    const int w = 47, h = 31;
    const Image src = enginetest::flatImage(w, h, 20000, 41000, 9000);
    foto(0.75f, 0.f, 0.f);
    const Image out = hostRunOn(w, h, src);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs(int(out[i]) - int(src[i])), 1) << i / 3;
}

TEST_F(MosaicHost, RunsRepeatOnEveryThreadCountAndInPlace)
{
    const int w = 90, h = 70;
    const Image src = enginetest::noisyImage(w, h, 6, 0.3f, [](int x, int y, int c) {
        return 4000.f + 600.f * float(x) + 500.f * float(y) + 6000.f * float(c);
    });
    theme(0.9f, 0.5f);
    expectRepeatableAtOpacities(w, h, src, TM::Layer, {100.f, 40.f});
    foto(0.9f, 0.3f, 0.7f);
    expectRepeatableAtOpacities(w, h, src, FM::Layer, {100.f, 40.f});
}

// A missing sheet, any buffer that cannot be had, pixels of other than 6 bytes:
// -1 with dest untouched.
TEST_F(MosaicHost, MissingSheetOrBufferIsRefusedWithDestUntouched)
{
    const int w = 25, h = 18;
    Image src = enginetest::flatImage(w, h, 1000, 2000, 3000);
    const Image untouched(src.size(), 7);
    for (int allowed = 0; allowed < 4; ++allowed) {
        theme(0.5f, 0.5f);
        Image dst = untouched;
        MP_failMemoryAfter(allowed);
        EXPECT_EQ(hostRun(w, h, src, dst), -1) << allowed;
        MP_failMemoryAfter(-1);
        EXPECT_EQ(dst, untouched) << allowed;
    }
    for (int allowed = 0; allowed < 3; ++allowed) {
        foto(0.5f, 0.5f, 0.5f);
        Image dst = untouched;
        MP_failMemoryAfter(allowed);
        EXPECT_EQ(hostRun(w, h, src, dst), -1) << allowed;
        MP_failMemoryAfter(-1);
        EXPECT_EQ(dst, untouched) << allowed;
    }
    Image dst = untouched;
    EXPECT_EQ(m_host(w, h, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()), 6, 8, &m_p), -1);
    MP_UI_FreeTextureData(540);
    theme(0.f, 0.5f);
    EXPECT_EQ(hostRun(w, h, src, dst), -1);
    EXPECT_EQ(dst, untouched);
}
