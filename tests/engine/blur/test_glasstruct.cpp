// The glass pane: no refraction gives the source, a flat relief a constant shade
// without displacement, an empty relief slot fails, and the result does not depend
// on the thread count, on working in place or on the worker (full or reduced).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/blur/MP_glasstruct.h"
#include "engine/engine_fixture.h"
#include "support/engine_start.h"
#include "support/generated_textures.h"

namespace {

using enginetest::Image;
namespace R = GlasStructRows;

// Refraction is the one setting the tests vary. The light position 0.9, 0.1 is measured from the
// middle 0.5, which gives the direction (0.4, -0.4, 1) used in the flat relief test.
MP_Params glassRecord(float refraction = 0.5f)
{
    MP_Params p;
    testsupport::clearParams(p);
    MP_value(p, R::Structure) = 0.2f;
    MP_value(p, R::Refraction) = refraction;
    MP_row(p, R::Light)[0] = 0.9f;
    MP_row(p, R::Light)[1] = 0.1f;
    MP_row(p, R::Layer)[0] = 0.f;
    MP_row(p, R::Layer)[1] = 100.f;
    return p;
}

Image rampImage(int w, int h)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(10000 + x * 30000 / w + y * 9000 / h + c * 3000);
    return img;
}

int run(const Image& src, Image& dst, int w, int h, MP_Params p)
{
    Image in = src;
    return MP_calcPixelGlasStruct(w, h, reinterpret_cast<float*>(in.data()), reinterpret_cast<float*>(dst.data()), 6,
                                  6, &p);
}

const texgen::TextureEntry& relief() { return *texgen::Find("2d_structure.dat"); }

class GlasStruct : public ::testing::Test {
protected:
    // Loaded before each test, not once per suite, because two of the tests overwrite or free slot
    // 2 and leave it that way.
    void SetUp() override
    {
        testsupport::StartEngineOnce(4);
        testsupport::LoadGeneratedTexture(relief());
    }
    enginetest::KeepRunSettings keep;
};

// The light is off centre here too, so equality also shows that shading fades out together with
// the refraction.
TEST_F(GlasStruct, NoRefractionGivesTheSource)
{
    const int w = 53, h = 31;
    const Image src = rampImage(w, h);
    Image out(src.size());
    ASSERT_EQ(run(src, out, w, h, glassRecord(0.f)), 0);
    EXPECT_EQ(out, enginetest::floatView(src));
}

TEST_F(GlasStruct, FlatReliefShadesEveryPixelAlikeWithoutDisplacement)
{
    MP_UI_AllocTextureData(2, 16, 16, 6, 0);
    auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePointer(2));
    // Equal texels have no slope, so the normal points straight up and nothing is displaced even
    // at full refraction.
    std::fill(t, t + 16 * 16 * 3, uint16_t(32768));
    const int w = 40, h = 30;
    const Image src = rampImage(w, h);
    Image out(src.size());
    ASSERT_EQ(run(src, out, w, h, glassRecord(1.f)), 0);
    // n = (0, 0, 1), l = (0.4, -0.4, 1): shade = 1 / sqrt(1.32) - 0.5, factor 1 + shade.
    const double f = 1.0 + (1.0 / std::sqrt(1.32) - 0.5);
    // The factor is about 1.370, so samples above roughly 47820 reach the limit; the ramp goes up
    // to 53950, hence the min. One column's shift changes a sample by 750 before shading, far
    // beyond the tolerance of 2, so displacement would show.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(out[i], std::min(65535.0, src[i] * f), 2.0) << i;
}

TEST_F(GlasStruct, EmptyReliefSlotFailsWithDestUntouched)
{
    MP_UI_FreeTextureData(2);
    const int w = 20, h = 10;
    const Image src = rampImage(w, h);
    // The filler 777 lies below every source value (10000 and up), so even a partly copied picture
    // would be noticed.
    const Image before(src.size(), 777);
    Image out = before;
    EXPECT_EQ(run(src, out, w, h, glassRecord()), -1);
    EXPECT_EQ(out, before);
}

TEST_F(GlasStruct, RefractsTheGeneratedReliefAlikeOnAnyThreadCountInPlaceAndEitherWorker)
{
    const int w = 120, h = 150;
    const Image src = rampImage(w, h);
    const MP_Params p = glassRecord(1.f);
    // The single-threaded picture is the reference for all later comparisons. It must differ from
    // the source, or an operator that did nothing would pass them all.
    MP_UI_SetIdealThreadCount(1);
    Image one(src.size());
    ASSERT_EQ(run(src, one, w, h, p), 0);
    EXPECT_NE(one, enginetest::floatView(src));
    for (int threads : {2, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        Image many(src.size());
        ASSERT_EQ(run(src, many, w, h, p), 0);
        EXPECT_EQ(many, one);
    }
    // run() copies its source, so the in-place case calls the host itself with one buffer as both
    // source and destination.
    Image inPlace = src;
    MP_Params q = p;
    ASSERT_EQ(MP_calcPixelGlasStruct(w, h, reinterpret_cast<float*>(inPlace.data()),
                                     reinterpret_cast<float*>(inPlace.data()), 6, 6, &q),
              0);
    EXPECT_EQ(inPlace, one);
    // The full worker at opacity 100 %, forced by an everywhere-selection, gives the reduced one's picture.
    MP_Params full = p;
    testsupport::setGeometrySet(full, R::Geometry, 0, 1, 0.5f, 0.5f, 2.f, 2.f);
    Image viaFull(src.size());
    ASSERT_EQ(run(src, viaFull, w, h, full), 0);
    // The two workers may differ by one step per sample, while thread counts and work in place are
    // compared exactly.
    for (size_t i = 0; i < one.size(); ++i)
        ASSERT_NEAR(viaFull[i], one[i], 1) << i;
}

} // namespace
