#include "engine/artistic/MP_sprites.h"

#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tasks.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_artscratch.h"
#include "engine/artistic/MP_overlayblend.h"

namespace {

constexpr int32_t kFirstSprite = 40, kSprites = 6;
constexpr int32_t kAtlas = 32, kAtlasWidth = 576, kAtlasHeight = 640, kCell = 64;

float unit(float v) { return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; }
// The preview factor, 0 for anything not positive (a NaN included).
float previewScale(const MP_Params* p) { return p->previewscalingfactor > 0.f ? p->previewscalingfactor : 0.f; }

// The six bubble sprites: every slot filled with RGB48 texels at least as large
// as slot 40, whose size all six are drawn at; each keeps its own row stride.
struct Sprites {
    const uint16_t* texels[kSprites] = {};
    int32_t stride[kSprites] = {};
    int32_t w = 0, h = 0;
    bool lookUp()
    {
        MP_TextureView first;
        if (!MP_textureLookup(kFirstSprite, 6, 2, 2, first))
            return false;
        w = first.width;
        h = first.height;
        for (int32_t i = 0; i < kSprites; ++i) {
            MP_TextureView t;
            if (!MP_textureLookup(kFirstSprite + i, 6, w, h, t))
                return false;
            texels[i] = t.rgb48();
            stride[i] = t.width;
        }
        return true;
    }
    const uint16_t* at(int32_t sprite, int32_t col, int32_t row) const
    {
        return texels[sprite] + (size_t(row) * size_t(stride[sprite]) + size_t(col)) * 3;
    }
};

// The frame of the three hosts: the sprites are drawn by draw(target) on the
// calling thread into a copy of the photo (dest itself when no blend is needed,
// else the scratch buffer laid over the source by the layer task). -1 before
// anything is written when a buffer cannot be had.
template <class Draw>
int32_t runSpriteFrame(int32_t W, int32_t H, float* source, float* dest, uint32_t inbytes, uint32_t outbytes,
                       MP_Params* params, int32_t layerRow, int32_t geometryRow, MP_TaskFunc layerTask, Draw&& draw)
{
    if (inbytes != 6)
        return MP_OUTOFMEMORY;
    void* copy = MP_rgb48Scratch(W, H, outbytes);
    if (copy == nullptr || MP_calcPrepareGeometry(W, H, geometryRow, params) != 0)
        return MP_OUTOFMEMORY;
    const MP_LayerCombo combo = MP_readLayerCombo(params, layerRow);
    const bool layer = MP_needsFullWorker(combo.layertype, combo.layeropa, params);
    if (MP_UI_GetIsCalculatingCancelRequest() != 0)
        return MP_SUCCESS; // cancelled before it starts: dest as it was
    uint16_t* target = static_cast<uint16_t*>(layer ? copy : static_cast<void*>(dest));
    if (static_cast<void*>(target) != static_cast<void*>(source))
        std::memmove(target, source, size_t(W) * size_t(H) * 6);
    draw(target);
    if (layer) {
        TaskParamsV b;
        MP_setHostValues(b, W, H, source, dest, combo, geometryRow);
        b.effect_buffer = copy;
        MP_runRowBands(layerTask, MP_taskTemplate(params, &b), H, 0);
    }
    return MP_SUCCESS;
}

// A random fraction 0..1 of eleven bits.
float fraction11(int r) { return float(r & 0x7ff) / 2047.f; }

// The emitter's settings shared by both bubble kinds.
struct BubbleSettings {
    int32_t count;
    float size, spread, px, py;
    int32_t gain;
};
BubbleSettings bubbleSettings(const MP_Params* params, float spreadScale)
{
    namespace R = SoapBubblesRows;
    static_assert(int(R::Position) == int(AirBubblesRows::Position));
    BubbleSettings s;
    s.count = MP_bubbleCount(MP_value(params, R::Density));
    s.size = 0.01f + 0.99f * unit(MP_value(params, R::Size));
    s.gain = int32_t(unit(MP_value(params, R::Intensity)) * 16383.f);
    s.spread = unit(MP_value(params, R::Emitter)) * spreadScale;
    s.px = MP_row(params, R::Position)[0];
    s.py = MP_row(params, R::Position)[1];
    return s;
}

// Draws one bubble: rows cy - R .. cy + R, its sprite row from rowOf(dy); a
// radius of 0 draws nothing (it would divide by it).
template <class Add>
void drawBubble(uint16_t* img, int32_t W, int32_t H, const Sprites& s, const MP_Bubble& b, bool upsideDown,
                MP_SpriteEdge edgeX, Add&& add)
{
    const int32_t R = b.radius;
    if (R <= 0)
        return;
    const int32_t hw = s.w >> 1, hh = s.h >> 1;
    MP_stampSprite(img, W, H, b.cx - R, b.cy - R, 2 * R + 1, 2 * R + 1, edgeX, MP_SpriteEdge::Cut,
                   [&](int32_t c, int32_t r, int32_t out[3]) {
                       const int32_t dy = r - R, dx = c - R;
                       const int32_t q = int32_t(int64_t(dy) * (hh - 1) / R);
                       const int32_t row = upsideDown ? (s.h - hh - 1) - q : q + hh;
                       const int32_t col = int32_t(int64_t(dx) * (hw - 1) / R) + hw;
                       if (row < 0 || row >= s.h || col < 0 || col >= s.w)
                           return false;
                       return add(s.at(b.slot, col, row), out);
                   });
}

// What tells the two bubble hosts apart besides where a bubble goes and how it adds.
struct BubbleWalk {
    int32_t layerRow, geometryRow;
    MP_TaskFunc layerTask;
    float sizeScale;
    int seed;
    bool upsideDown;
    int32_t progressEvery;
};

// The bubble hosts' frame: one serial, seeded walk that places each bubble (`place`
// draws its random numbers in the host's own order) and adds its sprite (`add`).
template <class Place, class Add>
int32_t runBubbles(int32_t W, int32_t H, float* source, float* dest, uint32_t inbytes, uint32_t outbytes,
                   MP_Params* params, const BubbleWalk& walk, Place&& place, Add&& add)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    Sprites s;
    if (!s.lookUp())
        return MP_OUTOFMEMORY;
    return runSpriteFrame(W, H, source, dest, inbytes, outbytes, params, walk.layerRow, walk.geometryRow,
                          walk.layerTask, [&](uint16_t* img) {
                              const BubbleSettings b = bubbleSettings(params, walk.sizeScale);
                              const float pf = previewScale(params);
                              const MP_SpriteEdge edgeX =
                                  MP_UI_GetPanoramaMode() != 0 ? MP_SpriteEdge::Wrap : MP_SpriteEdge::Cut;
                              MP_UI_SetRandomSeed(walk.seed);
                              for (int32_t n = 0; n < b.count; ++n) {
                                  const MP_Bubble bubble = place(b, pf, s);
                                  drawBubble(img, W, H, s, bubble, walk.upsideDown, edgeX,
                                             [&](const uint16_t* t, int32_t out[3]) { return add(b, t, out); });
                                  if (n % walk.progressEvery == 0)
                                      MP_reportProgress(float(n) / float(b.count));
                              }
                          });
}

// The snow atlas: slot 32, RGB48 of at least 576 x 640; only green is read.
struct Atlas {
    const uint16_t* texels = nullptr;
    int32_t stride = 0;
    bool lookUp()
    {
        MP_TextureView t;
        if (!MP_textureLookup(kAtlas, 6, kAtlasWidth, kAtlasHeight, t))
            return false;
        texels = t.rgb48();
        stride = t.width;
        return true;
    }
    int32_t g(int32_t x, int32_t y) const { return texels[(size_t(y) * size_t(stride) + size_t(x)) * 3 + 1] >> 1; }
};

} // namespace

int32_t MP_bubbleCount(float density) { return int32_t((0.01f + 0.99f * unit(density)) * 1000.f); }
int32_t MP_snowFlakeCount(float density, float previewscale)
{
    const float pf = previewscale > 0.f ? previewscale : 0.f;
    return int32_t((0.01f + 0.99f * unit(density)) * 40000.f * pf);
}

int32_t MP_calcPixelSoapBubbles(int32_t W, int32_t H, float* source, float* dest, uint32_t inbytes,
                                uint32_t outbytes, MP_Params* params)
{
    namespace R = SoapBubblesRows;
    const BubbleWalk walk{R::Layer, R::Geometry, MP_TaskLayer_calcPixelSoapBubbles, 1.f, int(2251379321u), true, 128};
    return runBubbles(
        W, H, source, dest, inbytes, outbytes, params, walk,
        [&](const BubbleSettings& b, float pf, const Sprites& s) {
            const int r1 = MP_rand(), r2 = MP_rand(), r3 = MP_rand(), r4 = MP_rand();
            MP_Bubble bubble;
            bubble.cx = int32_t(((fraction11(r1) - 0.5f) * b.spread + b.px) * float(W));
            bubble.cy = int32_t(((fraction11(r2) - 0.5f) * b.spread + b.py) * float(H));
            bubble.radius = int32_t(float(r3 & 0xff) * 0.00390625f * b.size * pf * float(s.w) * 2.f);
            bubble.slot = r4 % kSprites;
            return bubble;
        },
        [](const BubbleSettings& b, const uint16_t* t, int32_t out[3]) {
            for (int c = 0; c < 3; ++c)
                out[c] = (int32_t(t[c]) * b.gain) >> 14;
            return true;
        });
}

int32_t MP_calcPixelAirBubbles(int32_t W, int32_t H, float* source, float* dest, uint32_t inbytes, uint32_t outbytes,
                               MP_Params* params)
{
    namespace R = AirBubblesRows;
    const BubbleWalk walk{R::Layer, R::Geometry, MP_TaskLayer_calcPixelAirBubbles, 0.5f, 305419896, false, 256};
    return runBubbles(
        W, H, source, dest, inbytes, outbytes, params, walk,
        [&](const BubbleSettings& b, float pf, const Sprites& s) {
            float fx = (fraction11(MP_rand()) - 0.5f) * b.spread + b.px;
            float fy = (fraction11(MP_rand()) - 0.5f) * b.spread + b.py;
            float d = (fraction11(MP_rand()) - 0.5f) * 0.002f;
            float u = (fraction11(MP_rand()) + 0.1f) * 0.001f;
            // The bubble has risen and drifted sideways for its steps.
            const int32_t steps = MP_rand() & 0xff;
            for (int32_t k = 0; k < steps; ++k) {
                fx += d;
                fy -= u;
                d *= 0.99f;
                u += 0.0001f;
            }
            MP_Bubble bubble;
            bubble.radius = int32_t(float(MP_rand() & 0xff) * 0.00390625f * b.size * pf * float(s.w));
            bubble.slot = MP_rand() % kSprites;
            bubble.cx = int32_t(float(W) * fx);
            bubble.cy = int32_t(float(H) * fy);
            return bubble;
        },
        // The sprite as grey: only its bright parts add.
        [](const BubbleSettings& b, const uint16_t* t, int32_t out[3]) {
            const int32_t Y = (int32_t(t[0]) + 2 * int32_t(t[1]) + int32_t(t[2])) >> 2;
            if (Y <= 128)
                return false;
            out[0] = out[1] = out[2] = (Y * b.gain) >> 14;
            return true;
        });
}

int32_t MP_calcPixelSnow(int32_t W, int32_t H, float* source, float* dest, uint32_t inbytes, uint32_t outbytes,
                         MP_Params* params)
{
    namespace R = SnowRows;
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    Atlas atlas;
    if (!atlas.lookUp())
        return MP_OUTOFMEMORY;
    return runSpriteFrame(
        W, H, source, dest, inbytes, outbytes, params, R::Layer, R::Geometry, MP_TaskLayer_calcPixelSnow,
        [&](uint16_t* img) {
            const float pf = previewScale(params);
            const int32_t F = MP_snowFlakeCount(MP_value(params, R::Density), pf);
            const float S = 0.01f + 0.99f * unit(MP_value(params, R::Size));
            const float Q = unit(MP_value(params, R::Intensity)) * 5.065918e-06f;
            const float inv = 1.f / 32768.f;
            MP_UI_SetRandomSeed(305419896);
            for (int32_t l = 0; l < 10; ++l) {
                for (int32_t f = 0; f < F; ++f) {
                    // Deeper layers may draw larger flakes; layer 0 always the smallest row.
                    const int32_t shrink = int32_t(float(l) * pf * float(MP_rand() & 0x7fff) * inv * S);
                    const int32_t k = 9 - shrink > 0 ? 9 - shrink : 0;
                    int32_t a[3], b[3], w[3];
                    for (int32_t& v : a)
                        v = (MP_rand() & 7) * kCell;
                    for (int32_t& v : b)
                        v = (MP_rand() % 10) * kCell;
                    for (int32_t& v : w)
                        v = int32_t(float(MP_rand()) * Q * 16384.f);
                    const int32_t x0 = int32_t(float(MP_rand()) * float(W) * inv);
                    const int32_t y0 = int32_t(float(MP_rand()) * float(H) * inv);
                    const int32_t lo = 3 * k, side = kCell - 6 * k;
                    // Three shapes, each through its mask and weight; the flake wraps at every edge.
                    MP_stampSprite(img, W, H, x0 + lo, y0 + lo, side, side, MP_SpriteEdge::Once, MP_SpriteEdge::Once,
                                   [&](int32_t c, int32_t r, int32_t out[3]) {
                                       const int32_t i = lo + r, j = lo + c;
                                       int32_t v = 0;
                                       for (int n = 0; n < 3; ++n)
                                           v += (((atlas.g(8 * kCell + j, b[n] + i) * atlas.g(a[n] + j, kCell * k + i)) >> 14) *
                                                 w[n]) >> 14;
                                       out[0] = out[1] = out[2] = v;
                                       return v != 0;
                                   });
                }
                MP_reportProgress(float(l) / 9.f);
            }
        });
}
