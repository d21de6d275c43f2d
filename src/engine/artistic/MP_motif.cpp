/*
 * Lays one texture over a photo in three ways, each written as an operator with a per-row object
 * that works out the texture row once and then gives the colour for each column. The public hosts
 * hand their operator, slot numbers and pair of band workers to runOverlay, which looks up the
 * texture, fills a shared OverlayValues record and passes it all to MP_runEffectHost. The full
 * workers run an operator through MP_Task_fullRows, the reduced ones through MP_Task_reducedRows.
 * The record must be complete before the host starts, as the row objects read it by reference.
 */
#include "engine/artistic/MP_motif.h"

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_interpol.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/effects/MP_effecthost.h"

namespace {

// The four operators share their rows: Typ, Intensität, combo, geometry.
namespace R = MotivRows;
// runOverlay reads the parameters of all four operators through MotivRows. One row of each of the
// other three is compared here, so a layout that drifts apart there stops the build.
static_assert(int(HWMotivRows::Strength) == int(R::Strength) && int(FlagsRows::Layer) == int(R::Layer) &&
                  int(StructureFilmframeRows::Geometry) == int(R::Geometry),
              "the overlay operators read one row layout");

// The defaults matter: fx and fy stay 1 except for motifs, and scale stays 1 because runOverlay
// does not set it, which gives one flag across the image.
struct OverlayValues : MP_HostValues {
    const uint8_t* texture = nullptr;
    int32_t texw = 0, texh = 0;
    float strength = 0.f;
    float fx = 1.f, fy = 1.f; // motifs: the shown share of the texture
    float scale = 1.f;        // flags: repeats across the image
};

// Expects channels within 0 .. 1: the conversion to 16 bits wraps, so 1.1 would become 72088 and
// be stored as 6552. Fractions are cut off, not rounded.
inline void storeUnclamped(float3 c, uint16_t* dst)
{
    dst[0] = uint16_t(int32_t(65535.f * c.x));
    dst[1] = uint16_t(int32_t(65535.f * c.y));
    dst[2] = uint16_t(int32_t(65535.f * c.z));
}

// Motifs: cover fit, centred, wrapped samples; colour x picture x s + colour x (1 - s).
struct MotifOp {
    using Values = OverlayValues;
    struct Row {
        const Values& v;
        float tv;
        // Scaling about 0.5 keeps the texture's middle on the image's middle. With fy 0.5 and a
        // texture 100 high, the top row reads at 25 and the middle row at 50, so a quarter is cut
        // off at each end.
        Row(const Values& values, const MP_Params&, int32_t y)
            : v(values), tv(((float(y) / float(values.sizey) - 0.5f) * values.fy + 0.5f) * float(values.texh))
        {
        }
        float3 effect(int32_t x, float3 c0) const
        {
            const float tu = ((float(x) / float(v.sizex) - 0.5f) * v.fx + 0.5f) * float(v.texw);
            const float3 t = MP_tex2D8intBilinearSeemless(v.texw, v.texh, v.texture, tu, tv);
            const float s = v.strength;
            // A white texel leaves the photo as it is and a black one darkens it to 1 - s: colour
            // 0.8, texel 0.2 and strength 0.5 give 0.08 + 0.4 = 0.48.
            return float3{c0.x * t.x * s + c0.x * (1.f - s), c0.y * t.y * s + c0.y * (1.f - s),
                          c0.z * t.z * s + c0.z * (1.f - s)};
        }
        // Writes the operator's result straight to dst; no layer mode or geometry is applied in
        // this path.
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            storeUnclamped(effect(x, MP_pixelToFloat(src)), dst);
        }
    };
};

// Flags: stretched over the image (aspect not kept), wrapped; s x flag + colour x (1 - s).
struct FlagOp {
    using Values = OverlayValues;
    struct Row {
        const Values& v;
        float tv;
        Row(const Values& values, const MP_Params&, int32_t y)
            : v(values), tv(float(y) * (values.scale / float(values.sizey)) * float(values.texh))
        {
        }
        float3 effect(int32_t x, float3 c0) const
        {
            const float tu = float(x) * (v.scale / float(v.sizex)) * float(v.texw);
            const float3 t = MP_tex2D8intBilinearSeemless(v.texw, v.texh, v.texture, tu, tv);
            const float s = v.strength;
            // Unlike the motifs, the flag replaces the photo: at strength 1 none of it remains.
            // Flag 1, colour 0.4 and strength 0.25 give 0.25 + 0.3 = 0.55.
            return float3{s * t.x + c0.x * (1.f - s), s * t.y + c0.y * (1.f - s), s * t.z + c0.z * (1.f - s)};
        }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            storeUnclamped(effect(x, MP_pixelToFloat(src)), dst);
        }
    };
};

// Film frame: stretched, edges clamped; colour x (1 - s) + colour x frame x s.
struct FrameOp {
    using Values = OverlayValues;
    struct Row {
        const Values& v;
        float tv;
        Row(const Values& values, const MP_Params&, int32_t y)
            : v(values), tv(float(y) / float(values.sizey) * float(values.texh))
        {
        }
        // Takes the strength as an argument because the two callers differ: effect passes it as
        // set, reduced passes it limited to 0 .. 1.
        static float3 mix(float3 c0, float3 t, float s)
        {
            return float3{c0.x * (1.f - s) + c0.x * t.x * s, c0.y * (1.f - s) + c0.y * t.y * s,
                          c0.z * (1.f - s) + c0.z * t.z * s};
        }
        float3 sample(int32_t x) const
        {
            // Uses the clamping sampler, since the last columns read past the last texel: with 100
            // texels over 400 pixels, x 399 lands at 99.75, where wrapping would mix in the
            // opposite edge of the frame.
            return MP_tex2D8intBilinear(v.texw, v.texh, v.texture, float(x) * (float(v.texw) / float(v.sizex)), tv);
        }
        float3 effect(int32_t x, float3 c0) const { return mix(c0, sample(x), v.strength); }
        void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const
        {
            // The limit keeps the mix within 0 .. 1, which storeUnclamped needs.
            storeUnclamped(mix(MP_pixelToFloat(src), sample(x), MP_clamp(v.strength, 0.f, 1.f)), dst);
        }
    };
};

enum class Overlay { Motif, Flag, Frame };

// Op chooses the pixel code and kind only whether the cover fit is computed, so the two have to be
// passed as a matching pair.
template <class Op>
int32_t runOverlay(Overlay kind, int32_t base, int32_t n, int32_t width, int32_t height, float* source, float* dest,
                   uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params, MP_TaskFunc full,
                   MP_TaskFunc reduced)
{
    OverlayValues v;
    MP_TextureView tex;
    // A failed lookup returns before the effect host runs, so dest is not written.
    if (!MP_textureLookup(MP_textureSlot(base, n, MP_value(params, R::Type)), 3, 2, 2, tex))
        return MP_OUTOFMEMORY;
    v.texture = tex.rgb8();
    v.texw = tex.width;
    v.texh = tex.height;
    v.strength = MP_value(params, R::Strength);
    // MP_motifFit divides by the image height and by the aspect, so empty images skip it and keep
    // the factors at 1.
    if (kind == Overlay::Motif && width > 0 && height > 0) {
        const MP_MotifFit fit = MP_motifFit(width, height, tex.width, tex.height);
        v.fx = fit.fx;
        v.fy = fit.fy;
    }
    return MP_runEffectHost<Op>(width, height, source, dest, dstPixelSize, params, v,
                                {R::Layer, R::Geometry, /*progressEvery*/ 4, /*copyBack*/ true, full, reduced,
                                 srcPixelSize});
}

} // namespace

MP_MotifFit MP_motifFit(int32_t sizex, int32_t sizey, int32_t texw, int32_t texh)
{
    const float a = float(sizex) / float(sizey);
    const float t = float(texw) / float(texh);
    // The side on which the texture is relatively longer gets cut. A 300 x 200 image with a square
    // texture has aspects 1.5 and 1, giving fx 1 and fy 0.667; a 100 x 200 image gives fx 0.5 and
    // fy 1. Neither factor exceeds 1, so the texture covers the image without repeating.
    return a >= t ? MP_MotifFit{1.f, t / a} : MP_MotifFit{a / t, 1.f};
}

void MP_Task_calcPixelHWMotiv(TaskFuncParams t) { MP_Task_fullRows<MotifOp>(t); }
void MP_Task_calcPixelHWMotivReduced(TaskFuncParams t) { MP_Task_reducedRows<MotifOp>(t); }
void MP_Task_calcPixelMotiv(TaskFuncParams t) { MP_Task_fullRows<MotifOp>(t); }
void MP_Task_calcPixelMotivReduced(TaskFuncParams t) { MP_Task_reducedRows<MotifOp>(t); }
void MP_Task_calcPixelFlags(TaskFuncParams t) { MP_Task_fullRows<FlagOp>(t); }
void MP_Task_calcPixelFlagsReduced(TaskFuncParams t) { MP_Task_reducedRows<FlagOp>(t); }
void MP_Task_calcPixelStructureFilmframe(TaskFuncParams t) { MP_Task_fullRows<FrameOp>(t); }
void MP_Task_calcPixelStructureFilmframeReduced(TaskFuncParams t) { MP_Task_reducedRows<FrameOp>(t); }

int32_t MP_calcPixelHWMotiv(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                            uint32_t dstPixelSize, MP_Params* params)
{
    return runOverlay<MotifOp>(Overlay::Motif, 480, 17, width, height, source, dest, srcPixelSize, dstPixelSize,
                               params, MP_Task_calcPixelHWMotiv, MP_Task_calcPixelHWMotivReduced);
}

// Runs the same pixel code as MP_calcPixelHWMotiv; besides its own worker names, only the two
// numbers for MP_textureSlot differ.
int32_t MP_calcPixelMotiv(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                          uint32_t dstPixelSize, MP_Params* params)
{
    return runOverlay<MotifOp>(Overlay::Motif, 420, 9, width, height, source, dest, srcPixelSize, dstPixelSize,
                               params, MP_Task_calcPixelMotiv, MP_Task_calcPixelMotivReduced);
}

// Passing Overlay::Flag skips the cover fit, so the flag takes on the image's aspect.
int32_t MP_calcPixelFlags(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                          uint32_t dstPixelSize, MP_Params* params)
{
    return runOverlay<FlagOp>(Overlay::Flag, 360, 31, width, height, source, dest, srcPixelSize, dstPixelSize,
                              params, MP_Task_calcPixelFlags, MP_Task_calcPixelFlagsReduced);
}

// FrameOp reads neither the fit factors nor scale, so the texture, its size and the strength are
// all it needs from the record.
int32_t MP_calcPixelStructureFilmframe(int32_t width, int32_t height, float* source, float* dest,
                                       uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    return runOverlay<FrameOp>(Overlay::Frame, 300, 29, width, height, source, dest, srcPixelSize, dstPixelSize,
                               params, MP_Task_calcPixelStructureFilmframe,
                               MP_Task_calcPixelStructureFilmframeReduced);
}
