// "Kreidezeichnung" through its host with the generated chalk grains in its
// slots, 8-bit as the program holds them: a flat
// image gives the board colour, the detail exponents span 0.9 .. 0.25, the
// picture is the same on every thread count and in place, the grain changes
// the chalk, an empty slot or a failed buffer or denoise gives -1 with the
// destination untouched, and the layer pass blends the effect image.
#include "engine/artistic/MP_chalk.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"
#include "support/generated_textures.h"
#include "support/overlay_textures.h"

namespace {

using enginetest::Image;
using namespace ChalkPaintRows;

MP_Params chalkRecord(float typ = 0.f, float blend = 0.f)
{
    MP_Params p = enginetest::artisticRecord(Layer);
    enginetest::setSliders(p, {{Type, typ}, {Details, 0.75f}, {Fineness, 0.5f}, {Bleaching, 1.f}, {Blend, blend}});
    enginetest::setColourRow(p, Paper, 0.05f, 0.25f, 0.2f);
    return p;
}

int32_t runChalk(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, MP_Params* p)
{
    return MP_calcPixelChalkPaint(w, h, reinterpret_cast<float*>(src), reinterpret_cast<float*>(dst), 6, 6, p);
}

Image picture(int w, int h)
{
    return enginetest::noisyImage(w, h, 7, 0.05f, [](int x, int y, int c) {
        return ((x / 7 + y / 6) % 2 ? 46000.f : 9000.f) + 5000.f * float(c);
    });
}

class ChalkHost : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override
    {
        start(Layer);
        testsupport::LoadOverlayTextures();
        for (const texgen::TextureEntry& e : texgen::Catalogue())
            if (e.slot >= 510 && e.slot <= 513)
                testsupport::LoadGeneratedTexture(e);
    }
    void TearDown() override { testsupport::LoadOverlayTextures(); }
    static Image run(const Image& src, int w, int h, const MP_Params& p)
    {
        return enginetest::runOnCopy(runChalk, src, w, h, p);
    }
};

TEST_F(ChalkHost, FlatImageGivesTheBoardColour)
{
    const int w = 21, h = 15;
    const Image flat = enginetest::flatImage(w, h, 30000, 12000, 50000);
    const float paper[3] = {0.05f, 0.25f, 0.2f};
    for (float g : {0.f, 0.4f, 1.f}) {
        const Image out = run(flat, w, h, chalkRecord(0.f, g));
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(out[i], uint16_t(int32_t(float(flat[i]) * g + paper[i % 3] * 65535.f * (1.f - g))))
                << "blend " << g << " at " << i;
    }
}

TEST(ChalkDetails, ExponentFromPointNineToAQuarter)
{
    const float cases[][2] = {{0.f, 0.9f}, {1.f, 0.25f}, {0.75f, 0.337f}};
    for (const auto& c : cases) {
        MP_Params p = chalkRecord();
        MP_value(p, Details) = c[0];
        ChalkValues v;
        MP_chalkRunValues(v, p);
        EXPECT_NEAR(v.detailexponent, c[1], 5e-4f) << c[0];
    }
}

TEST_F(ChalkHost, SamePictureOnEveryThreadCountAndInPlace)
{
    const int w = 45, h = 140;
    for (float opacity : {100.f, 70.f}) {
        MP_Params p = chalkRecord(0.4f, 0.3f);
        MP_row(p, Layer)[1] = opacity;
        const Image out = enginetest::expectSameOnEveryThreadCountAndInPlace(
            picture(w, h), [&](const Image& s) { return run(s, w, h, p); },
            [&](Image& img) { return enginetest::runInPlace(runChalk, img, w, h, p); });
        EXPECT_NE(out, picture(w, h));
    }
}

// Another chalk type samples another grain: the chalk, and so the picture, differs.
TEST_F(ChalkHost, TheGrainShapesTheChalk)
{
    const int w = 40, h = 30;
    const Image src = picture(w, h);
    EXPECT_EQ(MP_UI_GetTextureSizeX(510), 512);
    const Image fine = run(src, w, h, chalkRecord(0.f));
    for (float typ : {1.f / 3.f, 2.f / 3.f, 1.f})
        EXPECT_NE(run(src, w, h, chalkRecord(typ)), fine) << typ;
    EXPECT_EQ(MP_chalkTextureSlot(0.f), 510);
    EXPECT_EQ(MP_chalkTextureSlot(1.f / 3.f), 511);
    EXPECT_EQ(MP_chalkTextureSlot(1.f), 513);
    EXPECT_EQ(MP_chalkTextureSlot(2.f), -1); // another operator's slots are not reached
}

TEST_F(ChalkHost, EmptySlotLeavesTheDestination)
{
    const int w = 12, h = 9;
    MP_UI_FreeTextureData(510);
    Image src = picture(w, h), dst(src.size(), 4321);
    MP_Params p = chalkRecord(0.f);
    EXPECT_EQ(runChalk(w, h, src.data(), dst.data(), &p), -1);
    EXPECT_EQ(dst, Image(src.size(), 4321));
}

// The working copy, the colour map, the detail and chalk maps and the denoiser's
// own buffer: any of them failing gives -1 with the destination untouched.
TEST_F(ChalkHost, FailedBufferOrDenoiseLeavesTheDestination)
{
    const int w = 14, h = 11;
    const MP_Params p = chalkRecord(0.f);
    auto host = [&](Image& s, Image& d) {
        MP_Params q = p;
        return runChalk(w, h, s.data(), d.data(), &q);
    };
    EXPECT_EQ(enginetest::failEveryRequest(picture(w, h), host), 5);
}

} // namespace
