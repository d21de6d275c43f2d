/*
 * Presses tiled surface textures into a picture by shifting, lighting and scaling its pixels. A
 * host looks up its texture, turns the parameter rows into an EmbossValues block and hands it to
 * run(), which starts the shared effect host with one operator type. The workers build a Row per
 * picture line, where the vertical texture coordinate is worked out once, and then ask it for
 * pixels through effect() or reduced(). Puzzle fills MP_temp_table in a pre-pass before its rows
 * read it. Stone first builds a rotated texture copy that has to live until run() returns.
 */
#include "engine/artistic/MP_embossed.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_interpol.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/MP_textures.h"
#include "engine/MP_transform.h"
#include "engine/artistic/MP_structure.h"
#include "engine/effects/MP_effecthost.h"

namespace {

// StructureValues carries Puzzle's embossing for the shared table pre-pass.
struct EmbossValues : StructureValues {
    // Both texture pointers are borrowed: the block frees neither, so their owners must outlast
    // the pass.
    const uint8_t* tex8 = nullptr;   // the 8-bit texture (all but Stone)
    const uint16_t* tex16 = nullptr; // Stone's rotated RGB48 copy
    // How often the texture repeats: across each side for Puzzle, along the shorter side for
    // centred placement, and half as often for Stone.
    float scale = 1.f;
    float blurradius = 0.f;
    // Light position relative to the picture's centre, so 0, 0 is light from straight above. Stone
    // keeps its texture offset here instead.
    float lightx = 0.f, lighty = 0.f;
    float k = 0.f;                    // centred placement: texture widths per image pixel
    float tint[3] = {1.f, 1.f, 1.f};  // Paper: tint, each at least 0.001
    float tmax = 1.f;                 // Paper: the largest tint
};

inline const uint16_t* src16(const EmbossValues& v) { return static_cast<const uint16_t*>(v.source); }

// The displaced source colour, bilinear and clamped at the image border.
inline float3 displaced(const EmbossValues& v, float x, float y)
{
    return MP_tex2D16intBilinear(v.sizex, v.sizey, src16(v), x, y);
}

// Centred placement: the image centre falls on the texture origin.
inline float centredU(const EmbossValues& v, int32_t x)
{
    // For a picture 3000 wide and 2000 high, scale 1 and a texture 512 wide, k is 1/2000: column
    // 1500 maps to 0 and column 0 to -384. Negative coordinates are normal here, so the sampler
    // has to wrap them.
    return float(x) * float(v.texw) * v.k - 0.5f * float(v.sizex) * float(v.texw) * v.k;
}
inline float centredV(const EmbossValues& v, int32_t y)
{
    return float(y) * float(v.texh) * v.k - 0.5f * float(v.sizey) * float(v.texh) * v.k;
}

inline uint16_t unitSample(float c)
{
    // Written so that NaN fails the first comparison and becomes 0. Values in between are
    // truncated, not rounded: 0.5 gives 32767.
    return c > 0.f ? (c < 1.f ? uint16_t(int32_t(65535.f * c)) : uint16_t(65535)) : uint16_t(0);
}
inline void storeUnit(float3 c, uint16_t* dst)
{
    dst[0] = unitSample(c.x);
    dst[1] = unitSample(c.y);
    dst[2] = unitSample(c.z);
}

inline float3 scaled(float3 c, float f) { return float3{c.x * f, c.y * f, c.z * f}; }

// Puzzle: the normal in red and blue lit through the embossing table.
struct PuzzleOp {
    using Values = EmbossValues;
    // Holds a reference to the values, so a Row must not outlive the block it was built from.
    struct Row {
        const Values& v;
        float tv;
        Row(const Values& values, const MP_Params&, int32_t y)
            : v(values), tv(float(y) * (values.scale / float(values.sizey)) * float(values.texh))
        {
        }
        // The table entry of the pixel, and whether the light reaches it at all.
        float shade(int32_t x, bool& lit) const
        {
            // Puzzle stretches its tiling to the picture, with scale repeats across the width and
            // as many down the height, so its tiles take the picture's proportions.
            const float tu = float(x) * (v.scale / float(v.sizex)) * float(v.texw);
            const float3 t = MP_tex2D8intBilinearSeemless(v.texw, v.texh, v.tex8, tu, tv);
            const float nx = t.x - 0.5f, ny = t.z - 0.5f;
            // The dot product of the normal (nx, ny, 2) and the light (lightx, lighty, 1). The
            // fixed 2 keeps the relief shallow.
            const float dot = v.lightx * nx + v.lighty * ny + 2.f;
            lit = dot > 0.f;
            if (!lit)
                return MP_temp_table[0];
            // Dividing by both lengths gives the cosine, which indexes the table. A flat texel
            // (0.5 in red and blue) under centred light gives 2 / 2 = 1 and entry 65535; with the
            // light at 0.5, 0.5 it gives 2 / sqrt(6) = 0.816 and entry 53509.
            const float c = dot / std::sqrt((nx * nx + ny * ny + 4.f) * (v.lightx * v.lightx + v.lighty * v.lighty + 1.f));
            const int32_t i = int32_t(c * 65535.f);
            // The clamp keeps the index inside the table if rounding or an odd parameter pushes
            // the cosine out of range.
            return MP_temp_table[i < 0 ? 0 : (i > 65535 ? 65535 : i)];
        }
        // Ignores the lit flag, so a pixel the light does not reach is scaled by table entry 0.
        float3 effect(int32_t x, float3 c0) const
        {
            bool lit = false;
            return scaled(c0, shade(x, lit));
        }
        // Scales the 16-bit samples directly, without a trip through 0..1. Unlike effect(), it
        // turns an unlit pixel black. The product is capped before the cast because the table may
        // brighten beyond 65535.
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            bool lit = false;
            float s = shade(x, lit);
            if (!lit)
                s = 0.f;
            for (int c = 0; c < 3; ++c) {
                const float e = float(src[c]) * s;
                dst[c] = e > 65535.f ? uint16_t(65535) : uint16_t(int32_t(e));
            }
        }
    };
};

// Wave and Metal: a normal in red and blue refracts and lights the picture; the
// brightness term F is the displaced picture's (Wave) or the texture's height (Metal).
template <bool Metal> struct LitOp {
    using Values = EmbossValues;
    struct Row {
        const Values& v;
        int32_t y;
        float tv;
        Row(const Values& values, const MP_Params&, int32_t row)
            : v(values), y(row),
              tv(Metal ? centredV(values, row) : float(row) * float(values.texh) / float(values.sizey))
        {
        }
        float3 effect(int32_t x, float3) const
        {
            // Wave lays the texture once over the whole picture; Metal repeats it around the
            // centre.
            const float tu = Metal ? centredU(v, x) : float(x) * float(v.texw) / float(v.sizex);
            const float3 t = MP_tex2D8intBilinearSeemless(v.texw, v.texh, v.tex8, tu, tv);
            // Maps a channel of 0..1 to a slope of 8..-8, with 0.5 as flat.
            const float A = 8.f - 16.f * t.x, B = 8.f - 16.f * t.z;
            // The shift grows with strength as well as radius, so a strength of 0 leaves the pixel
            // in place. In that case g is 0 and b is 1 too, and the picture comes through
            // unchanged.
            const float s = v.strength, d = s * v.blurradius;
            const float3 S = displaced(v, float(x) - d * A, float(y) + d * B);
            // Both forms run from -1 (dark or low) to 1 (bright or high); 0.33333 takes the mean
            // of the three channels.
            const float F = Metal ? 2.f * t.y - 1.f : 2.f * (S.x + S.y + S.z) * 0.33333f - 1.f;
            // A positive g mixes towards white and a negative one darkens: S = 0.5 becomes 0.6 at
            // g = 0.2 and 0.4 at g = -0.2.
            const float g = F * std::sqrt(s);
            // The hosts set strength to 0.4 x Emboss, so the root is 1 at full Emboss and 0.5 at a
            // quarter. The bracket supplies the unlit share of the brightness.
            const float b = MP_embossLight(A, B, v.lightx, v.lighty) * std::sqrt(s / 0.4f) + (1.f - s + s * F);
            return float3{(S.x * (1.f - g) + g) * b, (S.y * (1.f - g) + g) * b, (S.z * (1.f - g) + g) * b};
        }
        // The source pixel handed in is not used, since the colour comes from the displaced
        // position.
        void reduced(int32_t x, const uint16_t*, uint16_t* dst) const { storeUnit(effect(x, float3{}), dst); }
    };
};

// Paper: the texture's slopes refract, its height tinted brightens.
struct PaperOp {
    using Values = EmbossValues;
    struct Row {
        const Values& v;
        int32_t y;
        float tv;
        Row(const Values& values, const MP_Params&, int32_t row) : v(values), y(row), tv(centredV(values, row)) {}
        float3 effect(int32_t x, float3) const
        {
            const float3 t = MP_tex2D8intBilinearSeemless(v.texw, v.texh, v.tex8, centredU(v, x), tv);
            const float r = v.blurradius, s = v.strength;
            // Red and blue of 0.5 mean no slope and no shift; at the extremes the shift is the
            // full radius along that axis.
            const float3 S = displaced(v, float(x) + (2.f * t.x - 1.f) * r, float(y) - (2.f * t.z - 1.f) * r);
            // The strongest tint channel gets a gain of 1.5, so a height of 2/3 leaves it
            // unchanged at any strength: 1.5 x 2/3 x s + 1 - s = 1. Weaker channels get less gain,
            // which colours the paper.
            const auto f = [&](int c) { return (v.tint[c] / v.tmax + 0.5f) * s * t.y + (1.f - s); };
            return float3{f(0) * S.x, f(1) * S.y, f(2) * S.z};
        }
        void reduced(int32_t x, const uint16_t*, uint16_t* dst) const { storeUnit(effect(x, float3{}), dst); }
    };
};

// Crack, Linen, Cloth and Stone: a height in green shifts the picture diagonally
// and brightens it by gain x height x strength.
template <bool Stone> struct HeightOp {
    using Values = EmbossValues;
    struct Row {
        const Values& v;
        int32_t y;
        float tv;
        Row(const Values& values, const MP_Params&, int32_t row)
            : v(values), y(row),
              tv(Stone ? float(row) * values.k * float(values.texh) -
                             (0.5f * float(values.sizey) * values.k * float(values.texh) +
                              float(values.texh) * values.lighty)
                       : centredV(values, row))
        {
        }
        float3 effect(int32_t x, float3) const
        {
            float h;
            if (Stone) {
                // The centred coordinate moved by whole-texture units: a lightx of 0.5 slides the
                // stone by half a texture width. The vertical coordinate is moved the same way in
                // the constructor.
                const float tu = float(x) * v.k * float(v.texw) -
                                 (0.5f * float(v.sizex) * v.k * float(v.texw) + float(v.texw) * v.lightx);
                h = MP_tex2D16intBilinearSeemlessG(v.texw, v.texh, v.tex16, tu, tv);
            } else {
                h = MP_tex2D8intBilinearSeemlessG(v.texw, v.texh, v.tex8, centredU(v, x), tv);
            }
            // A height of 0.5 does not shift. Higher and lower texels move the lookup in opposite
            // directions along one diagonal.
            const float D = (2.f * h - 1.f) * v.blurradius;
            const float3 S = displaced(v, float(x) - D, float(y) + D);
            // Brightness breaks even at a height of 1 / gain, so 0.4 for Stone and about 0.56 for
            // the others; lower texels darken and higher ones brighten.
            return scaled(S, (Stone ? 2.5f : 1.8f) * h * v.strength + (1.f - v.strength));
        }
        void reduced(int32_t x, const uint16_t*, uint16_t* dst) const { storeUnit(effect(x, float3{}), dst); }
    };
};

using WaveOp = LitOp<false>;
using MetalOp = LitOp<true>;
using CrackOp = HeightOp<false>;
using StoneOp = HeightOp<true>;

// Bundles the host arguments so the shared helpers can pass them on unchanged.
struct HostArgs {
    int32_t width, height;
    float* source;
    float* dest;
    uint32_t srcPixelSize, dstPixelSize;
    MP_Params* params;
};

// Texture widths per image pixel of the centred placement: scale over the shorter side.
float centredFactor(float scale, const HostArgs& a)
{
    // Using one side for both axes keeps the tiles undistorted: one repeat covers 1 / k pixels
    // across and down. An empty picture yields 0 instead of a division by zero.
    const int32_t m = a.width < a.height ? a.width : a.height;
    return m > 0 ? scale / float(m) : 0.f;
}

// The texture of the slots [first, first + count) the Type row chooses; false without memory.
bool lookUpTexture(EmbossValues& v, int32_t first, int32_t count, const MP_Params* params, int typeRow)
{
    return MP_lookUpTypRgb8(v, first, count, MP_value(params, typeRow));
}

// The light position of a two-value row, centred on the picture.
void readLight(EmbossValues& v, const MP_Params* params, int row)
{
    v.lightx = MP_row(params, row)[0] - 0.5f;
    v.lighty = MP_row(params, row)[1] - 0.5f;
}

// A blur radius of `reach` picture pixels at the row's full value, scaled to the preview.
float blurRadius(float reach, const MP_Params* params, int row)
{
    // The preview factor shrinks the shift along with the picture, so a small preview shows the
    // same relative refraction as the full image.
    return reach * MP_value(params, row) * params->previewscalingfactor;
}

template <class Op, class PrePass = MP_NoPrePass>
int32_t run(const HostArgs& a, EmbossValues& v, int32_t layer, MP_TaskFunc full, MP_TaskFunc reduced,
            PrePass&& prePass = PrePass{})
{
    // The displacing operators read source pixels other than the one they write, so an in-place
    // run must not overwrite the source while rows are still being worked out; hence copyBack.
    return MP_runEffectHost<Op>(a.width, a.height, a.source, a.dest, a.dstPixelSize, a.params, v,
                                {layer, layer + 1, /*progressEvery*/ 4, /*copyBack*/ true, full, reduced,
                                 a.srcPixelSize},
                                std::forward<PrePass>(prePass));
}

// Crack, Linen and Cloth differ only in their slot base.
int32_t runCrackFamily(const HostArgs& a, int32_t base, MP_TaskFunc full, MP_TaskFunc reduced)
{
    namespace R = StructureCrackRows;
    EmbossValues v;
    if (!lookUpTexture(v, base, 6, a.params, R::Type))
        return MP_OUTOFMEMORY;
    // Fineness 0..1 gives 1 to 6 repeats along the shorter side.
    v.scale = 1.f + 5.f * MP_value(a.params, R::Fineness);
    v.k = centredFactor(v.scale, a);
    v.strength = MP_value(a.params, R::Emboss);
    v.blurradius = blurRadius(20.f, a.params, R::Blur);
    return run<CrackOp>(a, v, R::Layer, full, reduced);
}

} // namespace

float MP_embossLight(float A, float B, float lx, float ly)
{
    // The sign has to be tested before squaring, or faces turned away would light up like those
    // turned towards the light; the negated test also sends NaN to 0. A flat texel with the light
    // at 0.5, 0 gives 1 / sqrt(1.25), squared 0.8.
    const float num = lx * A + ly * B + 1.f;
    if (!(num > 0.f))
        return 0.f;
    const float l = num / std::sqrt((A * A + B * B + 1.f) * (lx * lx + ly * ly + 1.f));
    return l * l;
}

// The full and reduced workers of each structure, by its operator.
#define STRUCTURE_TASKS(Name, Op)                                                                              \
    void MP_Task_calcPixelStructure##Name(TaskFuncParams t) { MP_Task_fullRows<Op>(t); }                     \
    void MP_Task_calcPixelStructure##Name##Reduced(TaskFuncParams t) { MP_Task_reducedRows<Op>(t); }
// Crack, Linen and Cloth instantiate the same operator; what differs reaches it through the
// values, as the texture their hosts looked up.
STRUCTURE_TASKS(Puzzle, PuzzleOp)
STRUCTURE_TASKS(Wave, WaveOp)
STRUCTURE_TASKS(Metal, MetalOp)
STRUCTURE_TASKS(Paper, PaperOp)
STRUCTURE_TASKS(Crack, CrackOp)
STRUCTURE_TASKS(Linen, CrackOp)
STRUCTURE_TASKS(Cloth, CrackOp)
STRUCTURE_TASKS(Stone, StoneOp)
#undef STRUCTURE_TASKS

int32_t MP_calcPixelStructurePuzzle(int32_t width, int32_t height, float* source, float* dest,
                                    uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = StructurePuzzleRows;
    const HostArgs a{width, height, source, dest, srcPixelSize, dstPixelSize, params};
    EmbossValues v;
    if (!lookUpTexture(v, 33, 6, params, R::Type))
        return MP_OUTOFMEMORY;
    v.scale = 1.f + 3.f * MP_value(params, R::Fineness);
    v.strength = MP_value(params, R::Emboss);
    // The table pre-pass reads its embossing from this inherited field, so it has to be set before
    // run().
    v.emboss = v.strength;
    readLight(v, params, R::Light);
    // The pre-pass fills the table that PuzzleOp's shade() reads, so it must complete before the
    // first row.
    return run<PuzzleOp>(a, v, R::Layer, MP_Task_calcPixelStructurePuzzle, MP_Task_calcPixelStructurePuzzleReduced,
                         [params](EmbossValues& values) {
                             MP_runTablePass(MP_TaskPre1_calcPixelStructurePuzzle, params, &values);
                             return true;
                         });
}

int32_t MP_calcPixelStructureWave(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = StructureWaveRows;
    const HostArgs a{width, height, source, dest, srcPixelSize, dstPixelSize, params};
    EmbossValues v;
    if (!lookUpTexture(v, 400, 3, params, R::Type))
        return MP_OUTOFMEMORY;
    v.strength = 0.4f * MP_value(params, R::Emboss);
    // At full Emboss and Blur the steepest slope shifts by 0.4 x 256 x 8, about 819 pixels at full
    // size. Wave sets neither scale nor k, because its texture is stretched over the picture.
    v.blurradius = blurRadius(256.f, params, R::Blur);
    readLight(v, params, R::Light);
    return run<WaveOp>(a, v, R::Layer, MP_Task_calcPixelStructureWave, MP_Task_calcPixelStructureWaveReduced);
}

int32_t MP_calcPixelStructureMetal(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = StructureMetalRows;
    const HostArgs a{width, height, source, dest, srcPixelSize, dstPixelSize, params};
    EmbossValues v;
    if (!lookUpTexture(v, 25, 6, params, R::Type))
        return MP_OUTOFMEMORY;
    v.scale = 1.f + 1.5f * MP_value(params, R::Fineness);
    v.k = centredFactor(v.scale, a);
    v.strength = 0.4f * MP_value(params, R::Emboss);
    // The same sum as for Wave gives a far smaller reach here: 0.4 x 16 x 8, about 51 pixels.
    v.blurradius = blurRadius(16.f, params, R::Blur);
    readLight(v, params, R::Light);
    return run<MetalOp>(a, v, R::Layer, MP_Task_calcPixelStructureMetal, MP_Task_calcPixelStructureMetalReduced);
}

int32_t MP_calcPixelStructurePaper(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = StructurePaperRows;
    const HostArgs a{width, height, source, dest, srcPixelSize, dstPixelSize, params};
    EmbossValues v;
    if (!lookUpTexture(v, 18, 6, params, R::Type))
        return MP_OUTOFMEMORY;
    v.scale = 1.f + 5.f * MP_value(params, R::Fineness);
    v.k = centredFactor(v.scale, a);
    v.strength = MP_value(params, R::Emboss);
    // Refraction follows the Emboss row as well, so one control drives shift and brightness
    // together.
    v.blurradius = blurRadius(30.f, params, R::Emboss);
    // The floor of 0.001 on the tints and their maximum avoids 0 / 0: a black tint gives three
    // equal ratios of 1 and acts as neutral grey.
    v.tmax = 0.001f;
    for (int c = 0; c < 3; ++c) {
        const float t = MP_row(params, R::Tint)[2 + c];
        v.tint[c] = t > 0.001f ? t : 0.001f;
        v.tmax = v.tint[c] > v.tmax ? v.tint[c] : v.tmax;
    }
    return run<PaperOp>(a, v, R::Layer, MP_Task_calcPixelStructurePaper, MP_Task_calcPixelStructurePaperReduced);
}

int32_t MP_calcPixelStructureCrack(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params)
{
    return runCrackFamily({width, height, source, dest, srcPixelSize, dstPixelSize, params}, 11,
                          MP_Task_calcPixelStructureCrack, MP_Task_calcPixelStructureCrackReduced);
}

int32_t MP_calcPixelStructureLinen(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params)
{
    return runCrackFamily({width, height, source, dest, srcPixelSize, dstPixelSize, params}, 46,
                          MP_Task_calcPixelStructureLinen, MP_Task_calcPixelStructureLinenReduced);
}

int32_t MP_calcPixelStructureCloth(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params)
{
    return runCrackFamily({width, height, source, dest, srcPixelSize, dstPixelSize, params}, 4,
                          MP_Task_calcPixelStructureCloth, MP_Task_calcPixelStructureClothReduced);
}

int32_t MP_calcPixelStructureStone(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = StructureStoneRows;
    const HostArgs a{width, height, source, dest, srcPixelSize, dstPixelSize, params};
    EmbossValues v;
    if (!lookUpTexture(v, 200, 27, params, R::Type))
        return MP_OUTOFMEMORY;
    // The texture turned as an RGB48 copy; the rotation writes MP_temp_table, so
    // it runs before anything of this kernel reads a table.
    const size_t n = size_t(v.texw) * size_t(v.texh) * 3;
    using Buffer = std::unique_ptr<uint16_t, decltype(&std::free)>;
    // The owners free both buffers on each early return and, on success, after run() has finished
    // reading the rotated one.
    Buffer copy(static_cast<uint16_t*>(std::malloc(n * sizeof(uint16_t))), &std::free);
    Buffer rotated(static_cast<uint16_t*>(std::malloc(n * sizeof(uint16_t))), &std::free);
    if (copy == nullptr || rotated == nullptr)
        return MP_OUTOFMEMORY;
    // Widens 8 to 16 bits by a plain shift in value, so 255 becomes 65280 and the top height stays
    // just under 1.
    for (size_t i = 0; i < n; ++i)
        copy.get()[i] = uint16_t(v.tex8[i] * 256);
    if (MP_UI_RotateBuffer(v.texw, v.texh, copy.get(), rotated.get(), 1, 0.5f + 0.5f * MP_value(params, R::Angle),
                           0.5f, 0.f, 0.5f, 0.5f) != 0)
        return MP_OUTOFMEMORY; // a turned texture of garbage would be drawn otherwise
    // From here the operator samples the turned copy; its size is still the texw and texh of the
    // lookup.
    v.tex16 = rotated.get();
    v.scale = 1.f + 3.f * MP_value(params, R::Fineness);
    const int32_t m = width < height ? width : height;
    // Half the factor of the other centred structures: with a shorter side of 1000 and Fineness 0,
    // one repeat covers 2000 pixels.
    v.k = m > 0 ? v.scale / (2.f * float(m)) : 0.f;
    v.strength = MP_value(params, R::Emboss);
    v.blurradius = blurRadius(20.f, params, R::Blur);
    // Reuses the light fields for the texture offset, so a Position of 0.5, 0.5 keeps the stone
    // centred.
    readLight(v, params, R::Position);
    return run<StoneOp>(a, v, R::Layer, MP_Task_calcPixelStructureStone, MP_Task_calcPixelStructureStoneReduced);
}
