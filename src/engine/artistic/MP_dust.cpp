/*
 * Stamps soft particles, cut from a tiled texture, into a 16-bit RGB picture. The host turns the
 * parameter rows into a DustValues block, draws the particle places from a seeded generator and
 * then runs the stamping worker over bands of rows. The workers share that block read-only and
 * write just the rows of their own band. When a layer pass is needed, the stamps go into a scratch
 * copy, and a second pass combines it with the still unchanged source. Texture lookup, seeding and
 * row flags must be finished before the first band starts.
 */
#include "engine/artistic/MP_dust.h"

#include <cstring>

#include "engine/MP_blend.h"
#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_host.h"
#include "engine/MP_interpol.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_textures.h"
#include "engine/artistic/MP_artisticvalues.h"
#include "engine/artistic/MP_overlayblend.h"

namespace {

constexpr int32_t kTile = 128;        // side of one particle picture
constexpr int32_t kTextureSide = 512; // four tiles by four
constexpr int32_t kMaxParticles = 128;
constexpr int32_t kEmptyGreen = 64999; // a green value above this is no dust

struct DustValues : MP_HostValues {
    const uint16_t* texture = nullptr;
    int32_t texw = 0, texh = 0;
    uint16_t* target = nullptr; // the buffer stamped into, already holding the picture
    int32_t count = 0;
    int32_t positionsx[kMaxParticles] = {};
    int32_t positionsy[kMaxParticles] = {};
    int32_t rowflags[16][kTile] = {}; // tile row (or the row below it) holds dust
    float scale = 0.f;
    float strength = 0.f;
};

bool dustAt(const DustValues& v, int32_t t, int32_t c, int32_t r)
{
    // Tiles count left to right, then down: tile 6 starts at column 256, row 128. The stride is
    // the texture's real width, so one wider than 512 is still addressed correctly; + 1 picks
    // green.
    const int32_t x = kTile * (t % 4) + c, y = kTile * (t / 4) + r;
    return v.texture[(size_t(y) * size_t(v.texw) + size_t(x)) * 3 + 1] <= kEmptyGreen;
}

// Marks the tile rows worth sampling, so the worker can drop a whole row with one test. The right
// and lower neighbours count too, because a bilinear sample can pick up dust from them; neighbours
// across the tile's edge are left out.
void fillRowFlags(DustValues& v)
{
    for (int32_t t = 0; t < 16; ++t)
        for (int32_t r = 0; r < kTile; ++r) {
            int32_t flag = 0;
            for (int32_t c = 0; c < kTile && flag == 0; ++c)
                if (dustAt(v, t, c, r) || (c < kTile - 1 && dustAt(v, t, c + 1, r)) ||
                    (r < kTile - 1 && dustAt(v, t, c, r + 1)))
                    flag = 1;
            v.rowflags[t][r] = flag;
        }
}

// A place 0..size-1: the random fraction moved by the position (0..1), wrapped once.
int32_t randomPlace(int32_t size, float offset)
{
    // With size 1000, a random fraction of 0.75 and an offset of 0.5 the sum is 1250, which wraps
    // to 250.
    int32_t p = int32_t(float(MP_rand()) / 32767.f * float(size) + MP_clampUnit(offset) * float(size));
    return p >= size ? p - size : p;
}

} // namespace

uint16_t MP_dustTexel(int32_t v, int32_t F, float s)
{
    if (s >= 0.f) {
        const int32_t C = int32_t(s * 1024.f);
        const int32_t I = ((F * C) >> 16) + 1024 - C;
        return uint16_t((v * I) >> 10);
    }
    const int32_t C = int32_t(-s * 1024.f);
    const int32_t e = (((65000 - F + v) * C) >> 10) + ((v * (1024 - C)) >> 10);
    return uint16_t(e < 65535 ? e : 65535);
}

// Particles are stamped in index order within a band and read back what earlier ones left, so
// overlaps add up the same way however the rows are divided.
void MP_Task_calcPixelDust(TaskFuncParams t)
{
    const DustValues& v = *static_cast<const DustValues*>(t.values);
    const int32_t n = int32_t(float(kTile) * v.scale);
    if (n <= 0)
        return;
    const int32_t h = n >> 1;
    for (int32_t i = 0; i < v.count; ++i) {
        const int32_t tile = i % 16, tileX = kTile * (tile % 4), tileY = kTile * (tile / 4);
        for (int32_t k = 0; k < n; ++k) {
            const int32_t y = v.positionsy[i] - h + k;
            // Float division, as the tile rows have always been addressed.
            const int32_t r = int32_t(float(k) / float(n) * float(kTile));
            if (y < t.yfrom || y >= t.yto || v.rowflags[tile][r] == 0)
                continue;
            const float ty = float(r + tileY);
            uint16_t* row = v.target + size_t(y) * size_t(v.sizex) * 3;
            for (int32_t m = 0; m < n; ++m) {
                const int32_t x = v.positionsx[i] - h + m;
                // The band test has already clipped the rows; columns need their own test, or a
                // stamp near the side would run into the neighbouring row.
                if (x < 0 || x >= v.sizex)
                    continue;
                const float tx = float(m) * float(kTile) / float(n) + float(tileX);
                const int32_t F = MP_tex2D16intBilinearGreenToInt(v.texw, v.texh, v.texture, tx, ty);
                if (F > kEmptyGreen)
                    continue;
                uint16_t* px = row + size_t(x) * 3;
                for (int c = 0; c < 3; ++c)
                    px[c] = MP_dustTexel(px[c], F, v.strength);
            }
        }
    }
}

int32_t MP_calcPixelStructureDust(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = StructureDustRows;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (srcPixelSize != 6 || dstPixelSize != 6)
        return MP_OUTOFMEMORY;
    MP_TextureView tex;
    if (!MP_textureLookup(MP_textureSlot(61, 6, MP_value(params, R::Type)), 6, kTextureSide, kTextureSide, tex))
        return MP_OUTOFMEMORY;
    const size_t bytes = size_t(width) * size_t(height) * 6;
    void* scratch = MP_UpdateBuffer(bytes);
    if (scratch == nullptr || MP_calcPrepareGeometry(width, height, R::Geometry, params) != 0)
        return MP_OUTOFMEMORY;

    DustValues v;
    v.sizex = width;
    v.sizey = height;
    v.texture = tex.rgb48();
    v.texw = tex.width;
    v.texh = tex.height;
    // Density 0 gives 1 particle and 1 gives 128, exactly the capacity of the position arrays.
    v.count = int32_t(1.f + 127.f * MP_clampUnit(MP_value(params, R::Density)));
    // At full Size a particle spans a fifth of the longer side: 3200 pixels give scale 5 and 128 x
    // 5 = 640.
    v.scale = float(width > height ? width : height) * MP_clampUnit(MP_value(params, R::Size)) / 640.f;
    v.strength = 2.f * MP_clampUnit(MP_value(params, R::Intensity)) - 1.f;
    MP_seedRandomVariant(MP_value(params, R::Random));
    fillRowFlags(v);
    const float* position = MP_row(params, R::Position);
    // The draws run x then y, particle by particle. Keep that order: it makes a seed repeat its
    // picture, and a higher density adds particles without moving the earlier ones.
    for (int32_t i = 0; i < v.count; ++i) {
        v.positionsx[i] = randomPlace(width, position[0]);
        v.positionsy[i] = randomPlace(height, position[1]);
    }

    const MP_LayerCombo combo = MP_readLayerCombo(params, R::Layer);
    const bool layered = MP_needsFullWorker(combo.layertype, combo.layeropa, params);
    // The particles are stamped into a picture that already holds the source: the
    // image itself when the run is in place and needs no layer pass, else the
    // scratch copy (a separate destination may hold anything).
    const bool direct = !layered && dest == source;
    v.target = static_cast<uint16_t*>(direct ? static_cast<void*>(dest) : scratch);
    if (!direct)
        std::memmove(v.target, source, bytes);
    if (MP_runRowBands(MP_Task_calcPixelDust, params, &v, height, 0) || direct)
        return MP_SUCCESS; // a cancelled run leaves a separate destination as it was
    if (!layered) {
        std::memmove(dest, scratch, bytes);
        return MP_SUCCESS;
    }
    // The layer pass needs the original photo beside the stamped copy, which is why a layered run
    // does not stamp straight into the image even in place.
    TaskParamsV b;
    MP_setHostValues(b, width, height, source, dest, combo, R::Geometry);
    b.effect_buffer = scratch;
    MP_runRowBands(MP_TaskLayer_calcPixelDust, MP_taskTemplate(params, &b), height, 0);
    return MP_SUCCESS;
}
