// Speed of the night-sky, sprite and graphic operators (starry sky, moon, soap
// and air bubbles, snow, posterize, pop art, underwater, Mandelbrot) on the 24-megapixel RGB48 image,
// run by name through the dispatcher at catalogue defaults and at the heaviest
// setting, on one task and on all threads. The starry sky draws its star layer
// on the calling thread (one generator, one order); only the blend uses the
// other threads.
//
//   build/bin/noctaro_bench --benchmark_filter='NightGraphic'
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench_common.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_moon.h"
#include "engine/artistic/MP_sprites.h"
#include "engine/artistic/MP_posterize.h"
#include "engine/artistic/MP_stars.h"
#include "engine/artistic/MP_underwater.h"

namespace {

using benchimg::Setting;

void stars(MP_Params& p, float density, float size, float opacity)
{
    using namespace StarsRows;
    p.p[Density][0] = density, p.p[Size][0] = size, p.p[Sharpness][0] = 0.5f;
    p.p[Horizon][0] = 0.5f, p.p[Horizon][1] = 0.5f;
    p.p[SkyColour][2] = 0.2f, p.p[SkyColour][3] = 0.3f, p.p[SkyColour][4] = 0.5f;
    benchimg::layer(p, Layer, 0.f, opacity);
}

// The moon texture as the program ships it: 8-bit RGB, 1000 x 1000, in slot 1.
void loadMoonTexture()
{
    static const bool loaded = [] {
        const size_t n = size_t(1000) * 1000 * 3;
        auto* t = static_cast<uint8_t*>(std::malloc(n));
        for (size_t i = 0; t != nullptr && i < n; ++i)
            t[i] = uint8_t(128 + ((i * 2654435761u) >> 26));
        MP_UI_FreeTextureData(1);
        MP_UI_SetTextureData(1, 1000, 1000, t, 3);
        return true;
    }();
    (void)loaded;
}
void moon(MP_Params& p, float size, float glow, float opacity)
{
    using namespace MoonRows;
    loadMoonTexture();
    p.p[Size][0] = size, p.p[Phase][0] = 0.5f, p.p[Intensity][0] = 0.8f, p.p[Colour][0] = 0.25f;
    p.p[Glow][0] = glow, p.p[Position][0] = 0.5f, p.p[Position][1] = 0.2f;
    benchimg::layer(p, Layer, 0.f, opacity);
}

// Bubble sprites (slots 40..45, 128 x 128) and the snow atlas (slot 32, 576 x 640), RGB48.
void loadSprites()
{
    static const bool loaded = [] {
        const int slots[][3] = {{40, 128, 128}, {41, 128, 128}, {42, 128, 128}, {43, 128, 128},
                                {44, 128, 128}, {45, 128, 128}, {32, 576, 640}};
        for (const auto& s : slots) {
            MP_UI_FreeTextureData(s[0]);
            MP_UI_AllocTextureData(s[0], s[1], s[2], 6, 0);
            auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePointer(s[0]));
            const size_t n = size_t(s[1]) * size_t(s[2]) * 3;
            for (size_t i = 0; t != nullptr && i < n; ++i)
                t[i] = uint16_t((i * 2654435761u) >> 16);
        }
        return true;
    }();
    (void)loaded;
}
void bubbles(MP_Params& p, float density, float size, float intensity, float emitter, float opacity)
{
    using namespace SoapBubblesRows;
    loadSprites();
    p.p[Density][0] = density, p.p[Size][0] = size, p.p[Intensity][0] = intensity, p.p[Emitter][0] = emitter;
    p.p[Position][0] = 0.5f, p.p[Position][1] = 0.5f;
    benchimg::layer(p, Layer, 0.f, opacity);
}
void snow(MP_Params& p, float density, float size, float opacity)
{
    using namespace SnowRows;
    loadSprites();
    p.p[Density][0] = density, p.p[Size][0] = size, p.p[Intensity][0] = 0.75f;
    benchimg::layer(p, Layer, 0.f, opacity);
}

void popart(MP_Params& p, float tiles)
{
    using namespace PopartRows;
    p.p[Tiles][0] = tiles, p.p[Hue][0] = 0.5f, p.p[Saturation][0] = 0.5f, p.p[Distance][0] = 0.f;
    p.p[Steps][0] = 1.f;
    benchimg::layer(p, Layer, 0.f, 100.f);
}
void mandelbrot(MP_Params& p, float iterations)
{
    using namespace MandelbrotRows;
    p.p[Iterations][0] = iterations, p.p[Zoom][0] = 0.f, p.p[ColourOffset][0] = 0.25f;
    p.p[Position][0] = 0.5f, p.p[Position][1] = 0.5f;
    p.p[Tint][2] = 0.5f, p.p[Tint][3] = 0.7f, p.p[Tint][4] = 0.7f;
    benchimg::layer(p, Layer, 0.f, 100.f);
}

const Setting kSettings[] = {
    {"MP_calcPixelStars", "default", [](MP_Params& p) { stars(p, 0.15f, 0.35f, 100.f); }},
    // Most and largest stars, through the full worker.
    {"MP_calcPixelStars", "heaviest", [](MP_Params& p) { stars(p, 1.f, 1.f, 50.f); }},
    {"MP_calcPixelMoon", "default", [](MP_Params& p) { moon(p, 0.2f, 0.2f, 100.f); }},
    // The largest disc with the widest glow, through the full worker.
    {"MP_calcPixelMoon", "heaviest", [](MP_Params& p) { moon(p, 1.f, 1.f, 50.f); }},
    {"MP_calcPixelSoapBubbles", "default", [](MP_Params& p) { bubbles(p, 0.495f, 0.8f, 0.5f, 0.85f, 100.f); }},
    // Dichte 1: a thousand of the largest bubbles, through the blend.
    {"MP_calcPixelSoapBubbles", "Dichte 1", [](MP_Params& p) { bubbles(p, 1.f, 1.f, 0.5f, 0.85f, 50.f); }},
    {"MP_calcPixelAirBubbles", "default", [](MP_Params& p) { bubbles(p, 0.495f, 0.495f, 0.3f, 0.1f, 100.f); }},
    {"MP_calcPixelAirBubbles", "heaviest", [](MP_Params& p) { bubbles(p, 1.f, 1.f, 0.3f, 0.1f, 50.f); }},
    {"MP_calcPixelSnow", "default", [](MP_Params& p) { snow(p, 0.495f, 0.495f, 100.f); }},
    // Dichte 1: 40000 flakes a layer, the largest, through the blend.
    {"MP_calcPixelSnow", "Dichte 1", [](MP_Params& p) { snow(p, 1.f, 1.f, 50.f); }},
    {"MP_calcPixelPosterize", "default", [](MP_Params& p) { p.p[PosterizeRows::Steps][0] = 0.48f; benchimg::layer(p, PosterizeRows::Layer, 0.f, 100.f); }},
    {"MP_calcPixelPosterize", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[PosterizeRows::Steps][0] = 0.48f; benchimg::heavy(p, PosterizeRows::Layer, PosterizeRows::Geometry); }},
    {"MP_calcPixelPopart", "default", [](MP_Params& p) { popart(p, 0.12f); }},
    // Ten tiles a side, through the full worker.
    {"MP_calcPixelPopart", "heaviest: 10 tiles, geometry, 70 %", [](MP_Params& p) { popart(p, 1.f); benchimg::heavy(p, PopartRows::Layer, PopartRows::Geometry); }},
    {"MP_calcPixelUnderWater", "default", [](MP_Params& p) { p.p[UnderWaterRows::Depth][0] = 0.3f; benchimg::layer(p, UnderWaterRows::Layer, 0.f, 100.f); }},
    {"MP_calcPixelUnderWater", "heaviest: geometry, 70 %", [](MP_Params& p) { p.p[UnderWaterRows::Depth][0] = 0.3f; benchimg::heavy(p, UnderWaterRows::Layer, UnderWaterRows::Geometry); }},
    {"MP_calcPixelMandelbrot", "default", [](MP_Params& p) { mandelbrot(p, 0.0241f); }},
    {"MP_calcPixelMandelbrot", "Iterationen 1", [](MP_Params& p) { mandelbrot(p, 1.f); }},
};
constexpr int kSettingCount = int(sizeof kSettings / sizeof kSettings[0]);

// range(0): setting index; range(1): tasks (0 = all hardware threads).
void BM_NightGraphic(benchmark::State& state) { benchimg::timeSetting(state, kSettings); }
BENCHMARK(BM_NightGraphic)
    ->Apply([](benchmark::internal::Benchmark* b) { benchimg::settingArgs(b, kSettingCount); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
