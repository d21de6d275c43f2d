// Speed of the texture operators (motifs, flags, film frame, embossed structures,
// vignette, projection, dust, double exposure, fog, Sin City, tone and light, the
// light overlays, chalk) on the 24-megapixel RGB48 image, run by name through the
// dispatcher at catalogue defaults on one task and on all threads; the film frame,
// the stone, the tone and the light leak also against their full worker (opacity
// 99 %) in the same run, the stone with its texture turned, dust at its most and
// largest particles, double exposure with a stored picture besides the photo's
// own, the light overlays at their largest size and halo, chalk also at Details 1:
//
//   build/bin/noctaro_bench --benchmark_filter='Effect/'
//
// Counter: MP/s = megapixels per second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench_common.h"
#include "bench_textures.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"

namespace {

// The first picture of each operator, 8-bit as the texture library leaves it, at
// the size the program ships; the chalk grains as the generator writes them.
void loadPictures()
{
    // The initialiser of this static runs only on the first call, so later cases and repeated
    // calls of the same benchmark reuse the filled slots. The stored value means nothing; it
    // exists to give the lambda a single run.
    static const bool loaded = [] {
        // Each entry is slot, width, height. The slot numbers have to match the ones the operators
        // look up, and the sizes fix the byte count: slot 33 with 1024 x 768 needs 1024 * 768 * 3
        // = 2359296 bytes.
        const int slots[][3] = {{480, 1024, 1024}, {420, 1024, 768}, {360, 1024, 768}, {300, 1024, 1024},
                                {33, 1024, 768},   {400, 1024, 1024}, {25, 512, 512},   {18, 512, 512},
                                {11, 512, 512},    {46, 512, 512},    {4, 512, 512},    {200, 512, 512},
                                {240, 320, 320},   {340, 1024, 1024}, {280, 768, 768},   {283, 768, 768},
                                {520, 512, 512},   {680, 1024, 1024}, {630, 1000, 1000}, {720, 512, 512},
                                {600, 1000, 1000}, {760, 600, 600}};
        for (const auto& s : slots) {
            const size_t n = size_t(s[1]) * size_t(s[2]);
            // The buffer is handed to MP_UI_SetTextureData below and is neither freed nor touched
            // again in this function.
            auto* t = static_cast<uint8_t*>(std::malloc(n * 3));
            // A multiplicative hash of the index gives the same busy pattern on every run, so
            // timings stay comparable. The cast keeps bits 24 to 31 of the product: i = 1 gives
            // 158, i = 2 gives 316 - 256 = 60, i = 3 gives 218.
            for (size_t i = 0; i < n * 3; ++i)
                t[i] = uint8_t((i * 2654435761u) >> 24);
            MP_UI_FreeTextureData(s[0]);
            MP_UI_SetTextureData(s[0], s[1], s[2], t, 3);
        }
        // The chalk grains from the texture generator's code.
        for (const texgen::TextureEntry& e : texgen::Catalogue())
            if (e.slot >= 510 && e.slot <= 513)
                benchimg::loadGeneratedTexture(e);
        // The textures the library keeps at 16 bits: dust, tone and light.
        const int slots48[][3] = {{61, 512, 512}, {140, 128, 128}, {110, 512, 512}};
        for (const auto& s : slots48) {
            // Here the engine allocates the storage and the loop writes into it through the slot's
            // pointer, unlike the 8-bit pictures above, which arrive as a finished buffer. The
            // fill writes three 16-bit values, six bytes, per pixel, so its count must agree with
            // the size requested here.
            MP_UI_AllocTextureData(s[0], s[1], s[2], 6, 0);
            auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePointer(s[0]));
            const size_t n = size_t(s[1]) * size_t(s[2]) * 3;
            // A null pointer skips the fill and leaves the slot as it is. Values cover the 16-bit
            // range: i = 1 gives 40503, i = 2 gives 81006 - 65536 = 15470.
            for (size_t i = 0; t != nullptr && i < n; ++i)
                t[i] = uint16_t((i * 2654435761u) >> 16);
        }
        return true;
    }();
    (void)loaded;
}

// One benchmark as plain data, which runCase turns into a parameter block. The table fills it by
// position, so reordering members would silently shift values; a new member belongs at the end
// with a default, like the last two.
struct Case {
    const char* name; // the benchmark's name
    const char* kernel;
    // Row that receives the blend settings. Where the table gives it as a number, the slider,
    // colour and curve rows of that case all lie below it.
    int layerRow;
    float opacity;
    // Applied after runCase has set row 0 to zero, so an entry for row 0 replaces that choice of
    // texture, as StoredPicture does with 3/11.
    std::vector<std::pair<int, float>> rows; // catalogue defaults: (row, element 0)
    std::vector<std::pair<int, float>> second; // positions: (row, element 1)
    std::vector<std::tuple<int, int, float>> elements = {}; // lines, colours: (row, element, value)
    // The value -1 means no curve. Row 0 is a valid curve row (both Sin City cases use it), so the
    // test has to be for >= 0.
    int curveRow = -1;                                        // a masking or gradation curve, straight
};
// The registered lambdas keep references to these elements, so the vector must live as long as the
// program and must not grow or change. It also has to stay above the registration constant,
// because objects in one source file are initialised in order of definition.
const std::vector<Case> kCases = {
    {"Effect/HWMotiv/Default", "MP_calcPixelHWMotiv", MotivRows::Layer, 100.f, {{1, 0.25f}}, {}},
    {"Effect/Motiv/Default", "MP_calcPixelMotiv", MotivRows::Layer, 100.f, {{1, 0.25f}}, {}},
    {"Effect/Flags/Default", "MP_calcPixelFlags", MotivRows::Layer, 100.f, {{1, 0.25f}}, {}},
    {"Effect/StructureFilmframe/Default", "MP_calcPixelStructureFilmframe", MotivRows::Layer, 100.f, {{1, 0.7f}}, {}},
    {"Effect/StructureFilmframe/Opacity99", "MP_calcPixelStructureFilmframe", MotivRows::Layer, 99.f, {{1, 0.7f}}, {}},
    {"Effect/StructurePuzzle/Default", "MP_calcPixelStructurePuzzle", 4, 100.f, {{2, 0.5f}, {3, 0.9f}}, {{3, 0.1f}}},
    {"Effect/StructureWave/Default", "MP_calcPixelStructureWave", 4, 100.f, {{1, 0.5f}, {2, 0.5f}, {3, 0.75f}},
     {{3, 0.25f}}},
    {"Effect/StructureMetal/Default", "MP_calcPixelStructureMetal", 5, 100.f,
     {{1, 0.1f}, {2, 0.5f}, {3, 0.25f}, {4, 0.75f}}, {{4, 0.25f}}},
    {"Effect/StructurePaper/Default", "MP_calcPixelStructurePaper", 4, 100.f, {{1, 0.1f}, {2, 0.5f}}, {}},
    {"Effect/StructureCrack/Default", "MP_calcPixelStructureCrack", 4, 100.f, {{1, 0.1f}, {2, 0.5f}, {3, 0.25f}}, {}},
    {"Effect/StructureLinen/Default", "MP_calcPixelStructureLinen", 4, 100.f, {{1, 0.1f}, {2, 0.5f}, {3, 0.25f}}, {}},
    {"Effect/StructureCloth/Default", "MP_calcPixelStructureCloth", 4, 100.f, {{1, 0.1f}, {2, 0.5f}, {3, 0.25f}}, {}},
    {"Effect/StructureStone/Default", "MP_calcPixelStructureStone", 6, 100.f,
     {{1, 0.25f}, {2, 0.5f}, {3, 0.25f}, {5, 0.5f}}, {{5, 0.5f}}},
    {"Effect/StructureStone/Opacity99", "MP_calcPixelStructureStone", 6, 99.f,
     {{1, 0.25f}, {2, 0.5f}, {3, 0.25f}, {5, 0.5f}}, {{5, 0.5f}}},
    {"Effect/StructureStone/Rotated", "MP_calcPixelStructureStone", 6, 100.f,
     {{1, 0.25f}, {2, 0.5f}, {3, 0.25f}, {4, 0.3f}, {5, 0.5f}}, {{5, 0.5f}}},
    {"Effect/StructureVignette/Default", "MP_calcPixelStructureVignette", 4, 100.f,
     {{1, 0.75f}, {2, 0.f}, {3, 0.5f}}, {{3, 0.5f}}},
    {"Effect/StructureProjection/Default", "MP_calcPixelStructureProjection", 4, 100.f,
     {{1, 0.498f}, {2, 0.7f}, {3, 1.f}}, {}},
    {"Effect/StructureDust/Default", "MP_calcPixelStructureDust", 6, 100.f,
     {{1, 0.4f}, {2, 0.25f}, {3, 0.9f}, {4, 0.5f}, {5, 0.5f}}, {{5, 0.5f}}},
    {"Effect/StructureDust/Largest", "MP_calcPixelStructureDust", 6, 100.f,
     {{1, 1.f}, {2, 1.f}, {3, 0.9f}, {4, 0.5f}, {5, 0.5f}}, {{5, 0.5f}}},
    {"Effect/StructureDouble/Default", "MP_calcPixelStructureDouble", 6, 100.f,
     {{1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}}, {{4, 0.5f}}, {}, 5},
    {"Effect/StructureDouble/StoredPicture", "MP_calcPixelStructureDouble", 6, 100.f,
     {{0, 3.f / 11.f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}}, {{4, 0.5f}}, {}, 5},
    {"Effect/TiltFog/Default", "MP_calcPixelTiltFog", 6, 100.f, {{1, 0.5f}, {2, 0.8f}, {3, 0.5f}}, {},
     {{4, 0, 0.1f}, {4, 1, 0.85f}, {4, 2, 0.9f}, {4, 3, 0.85f}, {5, 2, 0.9f}, {5, 3, 0.9f}, {5, 4, 0.9f}}},
    {"Effect/SinCity/Default", "MP_calcPixelSinCity", 2, 100.f, {}, {},
     {{1, 2, 0.43f}, {1, 3, 0.2f}, {1, 4, 0.2f}}, 0},
    {"Effect/InvSinCity/Default", "MP_calcPixelInvSinCity", 2, 100.f, {}, {},
     {{1, 2, 0.43f}, {1, 3, 0.2f}, {1, 4, 0.2f}}, 0},
    {"Effect/StructureTone/Default", "MP_calcPixelStructureTone", 8, 100.f,
     {{1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.1f}, {6, 0.1f}}, {}, {}, 7},
    {"Effect/StructureTone/Opacity99", "MP_calcPixelStructureTone", 8, 99.f,
     {{1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.1f}, {6, 0.1f}}, {}, {}, 7},
    {"Effect/StructureLight/Default", "MP_calcPixelStructureLight", 6, 100.f,
     {{1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}}, {{4, 0.5f}}, {}, 5},
    {"Effect/ChalkPaint/Default", "MP_calcPixelChalkPaint", 6, 100.f,
     {{1, 0.75f}, {2, 0.5f}, {3, 1.f}, {4, 0.f}}, {}, {{5, 2, 0.05f}, {5, 3, 0.25f}, {5, 4, 0.2f}}},
    {"Effect/ChalkPaint/Details1", "MP_calcPixelChalkPaint", 6, 100.f,
     {{1, 1.f}, {2, 0.5f}, {3, 1.f}, {4, 0.f}}, {}, {{5, 2, 0.05f}, {5, 3, 0.25f}, {5, 4, 0.2f}}},
    {"Effect/FaultExposure/Default", "MP_calcPixelFaultExposure", 8, 100.f,
     {{1, 0.f}, {2, 0.f}, {3, 0.4f}, {4, 0.1f}, {5, 0.5f}, {6, 0.5f}}, {}, {}, 7},
    {"Effect/FaultExposure/Opacity99", "MP_calcPixelFaultExposure", 8, 99.f,
     {{1, 0.f}, {2, 0.f}, {3, 0.4f}, {4, 0.1f}, {5, 0.5f}, {6, 0.5f}}, {}, {}, 7},
    {"Effect/FaultExposure/Largest", "MP_calcPixelFaultExposure", 8, 100.f,
     {{1, 1.f}, {2, 0.f}, {3, 0.4f}, {4, 1.f}, {5, 0.5f}, {6, 0.5f}}, {}, {}, 7},
    {"Effect/LightBorder/Default", "MP_calcPixelLightBorder", 8, 100.f,
     {{1, 0.f}, {2, 0.f}, {3, 0.75f}, {4, 0.5f}, {5, 0.5f}, {6, 0.5f}}, {}, {}, 7},
    {"Effect/LightBorder/Largest", "MP_calcPixelLightBorder", 8, 100.f,
     {{1, 1.f}, {2, 0.f}, {3, 0.75f}, {4, 1.f}, {5, 0.5f}, {6, 0.5f}}, {}, {}, 7},
    {"Effect/StructureFirework/Default", "MP_calcPixelStructureFirework", 8, 100.f,
     {{1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}, {6, 0.5f}, {7, 0.5f}}, {{7, 0.25f}}},
    {"Effect/StructureFirework/Largest", "MP_calcPixelStructureFirework", 8, 100.f,
     {{1, 1.f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}, {6, 0.5f}, {7, 0.5f}}, {{7, 0.25f}}},
    {"Effect/StructureGlow/Default", "MP_calcPixelStructureGlow", 8, 100.f,
     {{1, 0.5f}, {2, 0.5f}, {3, 0.75f}, {4, 0.5f}, {5, 0.5f}, {6, 0.5f}}, {{6, 0.5f}}, {}, 7},
    {"Effect/StructureGlow/Largest", "MP_calcPixelStructureGlow", 8, 100.f,
     {{1, 1.f}, {2, 0.5f}, {3, 0.75f}, {4, 0.5f}, {5, 0.5f}, {6, 0.5f}}, {{6, 0.5f}}, {}, 7},
    {"Effect/StructureSpot/Default", "MP_calcPixelStructureSpot", 7, 100.f,
     {{1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}}, {{5, 0.25f}}, {{6, 2, 1.f}, {6, 3, 1.f}, {6, 4, 1.f}}},
    {"Effect/StructureSpot/Largest", "MP_calcPixelStructureSpot", 7, 100.f,
     {{1, 1.f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}}, {{5, 0.25f}}, {{6, 2, 1.f}, {6, 3, 1.f}, {6, 4, 1.f}}},
};

// Builds a fresh parameter block on each call, so no setting carries over from one case to the
// next. The writes go from general to specific: row 0, the case's lists, the curve, the one kernel
// exception, then the layer row.
void runCase(benchmark::State& state, const Case& c)
{
    // Engine set-up comes first because loadPictures writes into the engine's texture slots.
    benchimg::initEngineOnce();
    loadPictures();
    MP_Params p = benchimg::benchParams(benchimg::kWidth, benchimg::kHeight, 1);
    p.p[0][0] = 0.f; // the first texture of the range
    for (const auto& [row, value] : c.rows)
        p.p[row][0] = value;
    // A position needs both elements of one row, so its row appears in both lists: the stone's {5,
    // 0.5} here sets the second coordinate, after the loop above has set the first.
    for (const auto& [row, value] : c.second)
        p.p[row][1] = value;
    // Triples reach the elements the pairs cannot. For chalk, {5, 3, 0.25} sets p.p[5][3], the
    // middle one of the three colour elements 2 to 4.
    for (const auto& [row, element, value] : c.elements)
        p.p[row][element] = value;
    // Writes six points with x equal to y, from 0 to 1 in steps of 0.2, into elements 0 to 11; k =
    // 3 puts 0.6 into elements 6 and 7. With curveRow at -1 the condition fails at once and
    // nothing is indexed.
    for (int k = 0; c.curveRow >= 0 && k < 6; ++k)
        p.p[c.curveRow][2 * k] = p.p[c.curveRow][2 * k + 1] = 0.2f * float(k);
    // The paper kernel also takes a colour in row 3, set to full in its three elements. The
    // std::string makes this a comparison of text; == on two char pointers would compare
    // addresses.
    if (std::string(c.kernel) == "MP_calcPixelStructurePaper")
        p.p[3][2] = p.p[3][3] = p.p[3][4] = 1.f;
    // Comes after all the lists, so no table entry can override the blend settings.
    benchimg::layer(p, c.layerRow, 0.f, c.opacity);
    // The benchmark state is first used here. Google Benchmark starts its clock when the state's
    // loop begins, so texture filling and parameter set-up are not timed.
    benchimg::timeKernel(state, c.kernel, "", p);
}

// Initialising this constant registers the cases before main runs, with no call from elsewhere. A
// loop replaces the BENCHMARK macro so that each name comes from the table.
const bool registered = [] {
    // The loop variable must remain a reference: the lambda captures it by reference and runs long
    // after the loop, so a per-iteration copy would dangle. The case comes from that capture,
    // which is why the first argument is 0 in both runs and only the second, the task count,
    // differs.
    for (const Case& c : kCases)
        benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& s) { runCase(s, c); })
            ->Args({0, 1})
            ->Args({0, 0})
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return true;
}();

} // namespace
