// Golden hashes of every registered kernel: each host runs by name on small
// odd-sized images with two parameter records, on one task and on eight, and
// the output must hash to the value recorded when the kernel was written. A
// change that alters any sample of any kernel fails here; reworking a kernel's
// code without changing its results passes.
//
// To record the table anew after an intended change of results, run
//   NOCTARO_PRINT_KERNEL_HASHES=1 build/bin/engine_tests --gtest_filter='KernelHashes.*'
// and paste the printed lines below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_registry.h"
#include "engine_fixture.h"
#include "support/engine_start.h"
#include "support/generated_textures.h"
#include "support/overlay_textures.h"
#include "support/grain_textures.h"

namespace {

using enginetest::Image;

// A ramp with seeded noise, so that edges, flat parts and noise all occur.
Image rampImage(int w, int h, uint32_t seed)
{
    Image img(size_t(w) * size_t(h) * 3);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> u(0, 65535);
    for (size_t i = 0; i < img.size(); ++i) {
        const size_t x = i / 3 % size_t(w), y = i / 3 / size_t(w), c = i % 3;
        img[i] = uint16_t((x * 40000 / size_t(w) + y * 9000 / size_t(h) + c * 3000 + size_t(u(rng)) / 8) % 65536);
    }
    return img;
}

uint64_t fnv1a(const Image& img)
{
    uint64_t h = 1469598103934665603ull;
    for (uint16_t v : img) {
        h = (h ^ (v & 0xff)) * 1099511628211ull;
        h = (h ^ (v >> 8)) * 1099511628211ull;
    }
    return h;
}

struct Shape {
    int w, h;
    float value, curve;
};
constexpr Shape kShapes[] = {{23, 17, 0.3f, 0.5f}, {41, 29, 0.7f, 0.8f}};

// Kernels whose record gets its line ends and positions inside the picture and a
// colour that is not black; elsewhere element 1 of every row is 100 and elements
// 2 to 4 are 0, so the bolt would start far below the picture in black, the
// reflection's horizon would lie below the picture, a mirror's axis or a
// reflector would lie outside it, a white balance to black would change nothing,
// and the line would hash a picture without the effect.
constexpr const char* kLinesInside[] = {"MP_calcPixelFlash", "MP_calcPixelReflection", "MP_calcPixelLensFlare",
                                        "MP_calcPixelLensGlow", "MP_calcPixelRegenbogen", "MP_calcPixelBubble",
                                        "MP_calcPixelOrnament", "MP_calcPixelPolarLight", "MP_calcPixelTiltFog",
                                        "MP_calcPixelMoon", "MP_calcPixelSoapBubbles", "MP_calcPixelAirBubbles",
                                        "MP_calcPixelStructureFirework", "MP_calcPixelStructureGlow",
                                        "MP_calcPixelStructureSpot", "MP_calcPixelStars", "MP_calcPixelWhitebalance",
                                        "MP_calcPixelAddReflector", "MP_calcPixelVerMirror"};

// Kernels whose bare record leaves the picture as it was or paints it over
// entirely: each gets the controls that make it act and leave the picture visible.
struct Completion {
    const char* kernel;
    void (*complete)(float value, MP_Params& p);
};
const Completion kCompletions[] = {
    // The same exposure as current and target is the identity curve.
    {"MP_calcPixelReExposePicture", [](float v, MP_Params& p) { MP_value(p, ReExposePictureRows::Target) = 1.f - v; }},
    // Below a radius of 4 pixels the blur is skipped: 0.7 blurs the smaller shape too.
    {"MP_calcPixelGaussSmooth",
     [](float v, MP_Params& p) { MP_value(p, GaussSmoothRows::Radius) = std::max(v, 0.7f); }},
    // Hundreds of sprites at the record's intensity on a few hundred pixels paint them white.
    {"MP_calcPixelSoapBubbles",
     [](float v, MP_Params& p) {
         MP_value(p, SoapBubblesRows::Density) = 0.f;
         MP_value(p, SoapBubblesRows::Intensity) = 0.05f * v;
     }},
    // Flakes are drawn at their full-picture size and count: a 2 % preview
    // draws a few of the smallest ones.
    {"MP_calcPixelSnow",
     [](float v, MP_Params& p) {
         p.previewscalingfactor = 0.02f;
         MP_value(p, SnowRows::Density) = 0.f;
         MP_value(p, SnowRows::Size) = 0.f;
         MP_value(p, SnowRows::Intensity) = 0.3f * v;
     }},
    // Red eyes are corrected where red stands far above green and blue; the ramp's red
    // seldom does, so the threshold comes below 1.
    {"MP_calcPixelRedEyes", [](float v, MP_Params& p) { MP_value(p, RedEyesRows::Correction) = 0.8f + 0.2f * v; }},
    // Black and white points come in the record from the program's measure; a cleared
    // record holds none.
    {"MP_calcPixelbwpoint",
     [](float v, MP_Params& p) {
         p.lummin = 0.1f * v;
         p.lummax = 1.f - 0.1f * v;
     }},
    {"MP_calcPixelautomaticbwpoint",
     [](float v, MP_Params& p) {
         p.lummin = 0.1f * v;
         p.lummax = 1.f - 0.1f * v;
     }},
    // Over the record's window (15 and 35 pixels) the ramp's slope and noise make every
    // window detail, which the flatten denoise keeps; over one pixel around it the
    // ramp has flat parts. The window's shape is made anew for the smaller radius.
    {"MP_calcPixelDeNoiseFlatten",
     [](float, MP_Params& p) {
         MP_value(p, DeNoiseFlattenRows::Radius) = 0.02f;
         MP_setKernelSuperquadricTable(std::max(1, MP_UI_getKernelSize("MP_calcPixelDeNoiseFlatten", &p)), &p);
     }},
    // The record's radius and pass count below 1 leave the map as it was.
    {"MP_calcPixelHDRlinBlurHorVer",
     [](float v, MP_Params& p) {
         MP_value(p, HDRlinBlurHorVerRows::Radius) = 2.f + 10.f * v;
         MP_value(p, HDRlinBlurHorVerRows::Passes) = 2.f;
     }},
    // The chroma noise is measured on the grid of 4 x 4 pixel means, which has too few
    // rows for a block of the measure on these shapes: at a quarter preview the grid
    // is the picture itself (enough rows on the larger shape; see findsNoNoise).
    {"MP_calcPixelDeNoiseChromaWide", [](float, MP_Params& p) { p.previewscalingfactor = 0.25f; }},
};

// Kernels that blend the current picture (their destination) with the original (their
// source): with both the same picture every blend is that picture, so the completed
// run gives them the ramp of another seed as the original.
constexpr const char* kBlendWithTheSource[] = {"MP_calcPixelOriginalBlend"};

// Kernels that leave the picture as it was under the bare record: completed above
// (or given another original), they act, as the test below shows.
constexpr const char* kIdleOnTheBareRecord[] = {"MP_calcPixelDeNoiseFlatten", "MP_calcPixelOriginalBlend",
                                                "MP_calcPixelHDRlinBlurHorVer", "MP_calcPixelDeNoiseChromaWide"};

// Kernels that act on the dispatch's record as it is; listed so that the test
// below shows that they draw.
constexpr const char* kActOnTheBareRecord[] = {"MP_calcPixelPosterize", "MP_calcPixelPopart",
                                               "MP_calcPixelUnderWater"};

bool listed(const char* name, const char* const* begin, const char* const* end)
{
    return std::find_if(begin, end, [&](const char* k) { return std::strcmp(k, name) == 0; }) != end;
}

// The wide chroma denoise measures the noise in blocks of 16 samples with a border
// of one: on fewer than 18 rows none fits, it finds no noise and rightly keeps the
// picture as it was, whatever its record.
bool findsNoNoise(const std::string& kernel, const Shape& s)
{
    return kernel == "MP_calcPixelDeNoiseChromaWide" && s.h < 18;
}

// The completion of name's record, if it has one, then for the kernels placed
// inside: the ends (value, 0.1) and (1 - value, 0.9) in every declared line row
// of name, the point (value, 0.4) in every position row and the colour (0.9,
// value, 1 - value) in every declared colour row.
void placeLinesInside(const char* name, float value, MP_Params& p)
{
    for (const Completion& c : kCompletions)
        if (std::strcmp(c.kernel, name) == 0)
            c.complete(value, p);
    if (!listed(name, std::begin(kLinesInside), std::end(kLinesInside)))
        return;
    for (int i = 0; i < MP_rowsDeclCount(); ++i) {
        const MP_RowsDecl& d = MP_rowsDecl(i);
        if (std::string("MP_calcPixel") + d.word != name)
            continue;
        for (int r = 0; r < d.count; ++r) {
            float* row = p.p[r];
            if (d.rows[r].kind == MP_RowKind::Line) {
                row[0] = value;
                row[1] = 0.1f;
                row[2] = 1.f - value;
                row[3] = 0.9f;
            } else if (d.rows[r].kind == MP_RowKind::Position) {
                row[0] = value;
                row[1] = 0.4f;
            } else if (d.rows[r].kind == MP_RowKind::Color) {
                row[2] = 0.9f;
                row[3] = value;
                row[4] = 1.f - value;
            }
        }
    }
}

// Output of one host on one shape and thread count (empty when the run failed).
Image runImage(const char* name, const Shape& s, int threads, bool linesInside = true)
{
    MP_UI_SetIdealThreadCount(threads);
    // Grain and streaks read the global random state: every run starts it where a fresh
    // process has it, so no line depends on the hosts that ran before.
    MP_UI_SetRandomSeed(2134756169);
    const Image src = rampImage(s.w, s.h, 11);
    const bool otherOriginal =
        linesInside && listed(name, std::begin(kBlendWithTheSource), std::end(kBlendWithTheSource));
    Image in = otherOriginal ? rampImage(s.w, s.h, 12) : src, out = src;
    MP_Params p = testsupport::DispatchRecord(name, s.value, s.curve);
    if (linesInside)
        placeLinesInside(name, s.value, p);
    const int r = MP_UI_executeKernel(name, uint32_t(s.w), uint32_t(s.h), reinterpret_cast<float*>(in.data()),
                                      reinterpret_cast<float*>(out.data()), 6, 6, &p, -1, 0.f, 1.f);
    return r == 0 ? out : Image();
}

// Its hash (0 when the run failed).
uint64_t runHash(const char* name, const Shape& s, int threads, bool linesInside = true)
{
    const Image out = runImage(name, s, threads, linesInside);
    return out.empty() ? 0 : fnv1a(out);
}

// Recorded hashes: kernel word, then one hash per shape.
const std::map<std::string, std::vector<uint64_t>>& golden()
{
    static const std::map<std::string, std::vector<uint64_t>> table = {
#include "kernel_hashes.inc"
    };
    return table;
}

class KernelHashes : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testsupport::StartEngine(4, "/tmp/textures/");
        testsupport::LoadGrainTextures();
        testsupport::LoadGeneratedTextures();
        testsupport::LoadOverlayTextures();
    }
    enginetest::KeepRunSettings keep;
};

} // namespace

TEST_F(KernelHashes, EveryHostGivesItsRecordedOutputOnOneAndEightTasks)
{
    const bool print = std::getenv("NOCTARO_PRINT_KERNEL_HASHES") != nullptr;
    const std::vector<const char*> hosts = testsupport::KernelsWithHost();
    for (const char* name : hosts) {
        const std::string word = std::string(name).substr(std::strlen("MP_calcPixel"));
        SCOPED_TRACE(name);
        std::vector<uint64_t> hashes;
        for (const Shape& s : kShapes) {
            const uint64_t one = runHash(name, s, 1);
            EXPECT_EQ(runHash(name, s, 8), one) << "thread count changes the result, " << s.w << "x" << s.h;
            hashes.push_back(one);
        }
        if (print) {
            std::printf("        {\"%s\", {", word.c_str());
            for (size_t k = 0; k < hashes.size(); ++k)
                std::printf("%s0x%016llxull", k ? ", " : "", static_cast<unsigned long long>(hashes[k]));
            std::printf("}},\n");
            continue;
        }
        const auto it = golden().find(word);
        ASSERT_NE(it, golden().end()) << "no recorded hash: record the table anew (see the top of this file)";
        EXPECT_EQ(hashes, it->second);
    }
    EXPECT_EQ(hosts.size(), golden().size()) << "a recorded kernel has no host any more";
}

// A line that hashes the untouched picture (or its float view) guards nothing: every
// kernel acts on its record and its pictures, except where it rightly cannot.
TEST_F(KernelHashes, NoRecordedLineIsTheUntouchedPicture)
{
    for (const auto& [word, hashes] : golden())
        for (size_t k = 0; k < hashes.size() && k < std::size(kShapes); ++k) {
            const Shape& s = kShapes[k];
            if (findsNoNoise("MP_calcPixel" + word, s))
                continue;
            const Image src = rampImage(s.w, s.h, 11);
            EXPECT_NE(hashes[k], fnv1a(src)) << word << " " << s.w << "x" << s.h;
            EXPECT_NE(hashes[k], fnv1a(enginetest::floatView(src))) << word << " " << s.w << "x" << s.h;
        }
}

// The effect is drawn: the completed record gives another picture than the bare one,
// and the kernels idle on the bare record change the picture once completed.
TEST_F(KernelHashes, LinesPlacedInsideAreDrawn)
{
    for (const char* name : kLinesInside)
        for (const Shape& s : kShapes) {
            const uint64_t inside = runHash(name, s, 1);
            EXPECT_NE(inside, 0u) << name;
            EXPECT_NE(inside, runHash(name, s, 1, false)) << name;
        }
    for (const char* name : kIdleOnTheBareRecord)
        for (const Shape& s : kShapes) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(s.w) + "x" + std::to_string(s.h));
            const uint64_t untouched = fnv1a(rampImage(s.w, s.h, 11));
            const uint64_t completed = runHash(name, s, 1);
            EXPECT_NE(completed, 0u);
            if (findsNoNoise(name, s)) {
                EXPECT_EQ(completed, untouched);
            } else {
                EXPECT_NE(completed, untouched);
                EXPECT_NE(completed, runHash(name, s, 1, false));
            }
        }
}

// Every kernel whose record is completed, and those that act on the bare one,
// draw: the picture is neither the source nor its float view, and some of it is
// neither black nor white nor one flat colour.
TEST_F(KernelHashes, CompletedRecordsDrawAndKeepThePictureVisible)
{
    std::vector<const char*> names(std::begin(kLinesInside), std::end(kLinesInside));
    for (const Completion& c : kCompletions)
        names.push_back(c.kernel);
    names.insert(names.end(), std::begin(kBlendWithTheSource), std::end(kBlendWithTheSource));
    names.insert(names.end(), std::begin(kActOnTheBareRecord), std::end(kActOnTheBareRecord));
    for (const char* name : names)
        for (const Shape& s : kShapes) {
            if (findsNoNoise(name, s))
                continue;
            SCOPED_TRACE(std::string(name) + " " + std::to_string(s.w) + "x" + std::to_string(s.h));
            const Image src = rampImage(s.w, s.h, 11);
            const Image out = runImage(name, s, 1);
            ASSERT_EQ(out.size(), src.size()) << "the run failed";
            EXPECT_NE(out, src);
            EXPECT_NE(out, enginetest::floatView(src));
            EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](uint16_t v) { return v != 0 && v != 65535; }));
            EXPECT_TRUE(std::any_of(out.begin(), out.end(), [&](uint16_t v) { return v != out[0]; }));
        }
}
