// Season: column 0 of the season table run through the three hosts gives the
// image byte for byte at a neutral combo; a failed allocation anywhere (the
// scratch image, the inner record, an inner host's buffer) gives -1 and leaves the
// destination as it was; outside the selection the image comes back through the
// float view; the host runs by name.
#include <gtest/gtest.h>

#include "colour_b_fixture.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_weightmap.h"
#include "engine/colour/MP_colortemperature.h"
#include "engine/colour/MP_colorpalette.h"
#include "engine/tone/MP_basictools.h"

namespace {

using namespace tonetest;

MP_Params yeartime(float day, float opacity = 100.f)
{
    MP_Params p = record();
    p.p[YeartimeRows::Day][0] = day;
    setCombo(p, YeartimeRows::Layer, 0.f, opacity);
    return p;
}

TEST_F(ToneTest, YeartimeAtTheFirstDayRunsColumnZeroThroughTheThreeHostsByteForByte)
{
    const int w = 11, h = 7;
    const Image src = testImage(w, h);
    // Column 0 of the season table, handed to the three hosts one after another.
    Image expect(src.size());
    Image in = src;
    MP_Params palette = record();
    const float hues[8] = {0.25f, 0.28f, 0.3f, 0.4f, 0.5f, 0.5f, 0.46f, 0.4f};
    for (int k = 0; k < 8; ++k)
        palette.p[k][0] = hues[k];
    setCombo(palette, ColorPaletteRows::Layer, 0.f, 100.f);
    ASSERT_EQ(MP_calcPixelColorPalette(w, h, asFloat(in), asFloat(expect), 6, 6, &palette), 0);
    MP_Params temperature = record();
    temperature.p[ColorTemperatureRows::Temperature][0] = 0.28f;
    enginetest::setFlatCurve(temperature, ColorTemperatureRows::Mask, 1.f);
    setCombo(temperature, ColorTemperatureRows::Layer, 0.f, 100.f);
    ASSERT_EQ(MP_calcPixelColorTemperature(w, h, asFloat(expect), asFloat(expect), 6, 6, &temperature), 0);
    MP_Params highlights = record();
    highlights.p[LightShadowRows::HighlightClip][0] = 1.f;
    highlights.p[LightShadowRows::Highlights][0] = 0.1f;
    highlights.p[LightShadowRows::Shadows][0] = 0.5f;
    setCombo(highlights, LightShadowRows::Layer, 0.f, 100.f);
    ASSERT_EQ(MP_calcPixelLightShadow(w, h, asFloat(expect), asFloat(expect), 6, 6, &highlights), 0);

    EXPECT_EQ(run(MP_calcPixelYeartime, yeartime(0.f), src, w, h), expect);
    EXPECT_NE(expect, src);
}

TEST_F(ToneTest, YeartimeFailsWithoutAnyOfItsBuffersAndWritesNothing)
{
    // Adaptive luminance: the highlights host needs a colour map of its own too.
    const KeepRunSettingsAdaptive keep;
    MP_UI_SetAdaptiveLumPerPixelMode(MP_COLMAP_POWER2);
    const int w = 6, h = 5;
    const Image src = testImage(w, h);
    int allowed = 0;
    for (;; ++allowed) {
        ASSERT_LT(allowed, 20) << "the host never succeeds";
        Image in = src, dst(src.size(), 11);
        MP_Params p = yeartime(0.3f);
        MP_ClearBuffer();
        MP_failMemoryAfter(allowed);
        const int32_t r = MP_calcPixelYeartime(w, h, asFloat(in), asFloat(dst), 6, 6, &p);
        MP_failMemoryAfter(-1);
        if (r == MP_SUCCESS)
            break;
        EXPECT_EQ(r, MP_OUTOFMEMORY) << allowed;
        EXPECT_EQ(dst, Image(src.size(), 11)) << allowed;
    }
    // The scratch image, the inner record and the colour map at least.
    EXPECT_GE(allowed, 3);
}

TEST_F(ToneTest, YeartimeOutsideItsSelectionWritesTheSourceThroughTheFloatView)
{
    const int w = 12, h = 6;
    const Image src = testImage(w, h);
    MP_Params p = yeartime(0.6f);
    // The left half only.
    enginetest::setGeometrySet(p, YeartimeRows::Geometry, 0, 1, 0.25f, 0.5f, 0.25f, 2.f);
    const Image out = run(MP_calcPixelYeartime, p, src, w, h);
    const Image view = enginetest::floatView(src);
    int changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                if (x >= w / 2 + 1)
                    EXPECT_EQ(out[i], view[i]) << x << " " << y;
                else if (x < w / 2 - 1)
                    changed += out[i] != view[i];
            }
    EXPECT_GT(changed, 0);
}

TEST_F(ToneTest, YeartimeRunsByName)
{
    expectRunsByName("MP_calcPixelYeartime", MP_calcPixelYeartime, yeartime(0.5f), 7, 5);
    expectRunsByName("MP_calcPixelYeartime", MP_calcPixelYeartime, yeartime(0.9f, 60.f), 7, 5);
}

} // namespace
