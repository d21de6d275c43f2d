// C64 colour quantiser. The image is cut into blocks of 2m x m pixels from the top
// left (cut at the right and bottom edges); each block's average colour, reduced to
// 8 bits, picks the nearest of the sixteen palette colours, and the whole block is
// painted in it. The host works on the caller's thread, without tasks: a block
// reads and writes only its own pixels, and the run is one sequential walk, so a
// cancel request does not shorten it.
#include "engine/colour/MP_c64.h"

#include <algorithm>

#include "engine/MP_paramrows.h"
#include "engine/tone/MP_tonehost.h"

namespace {

constexpr uint8_t kPalette[16][3] = {
    {0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178}, {111, 61, 134},  {88, 141, 67},
    {53, 40, 121},   {184, 199, 111}, {111, 79, 37},  {67, 57, 0},     {154, 103, 89},  {68, 68, 68},
    {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149},
};

struct Block {
    int32_t x0, x1, y0, y1;
};

// Average 16-bit colour of the block's source pixels, reduced to 8 bits.
void blockAverage8(const uint16_t* src, int32_t width, const Block& b, int32_t out[3])
{
    int64_t sum[3] = {0, 0, 0};
    for (int32_t y = b.y0; y < b.y1; ++y) {
        const uint16_t* s = src + (size_t(y) * size_t(width) + size_t(b.x0)) * 3;
        for (int32_t x = b.x0; x < b.x1; ++x, s += 3) {
            sum[0] += s[0];
            sum[1] += s[1];
            sum[2] += s[2];
        }
    }
    const int64_t count = int64_t(b.x1 - b.x0) * int64_t(b.y1 - b.y0);
    for (int k = 0; k < 3; ++k)
        out[k] = int32_t((count > 0 ? sum[k] / count : sum[k]) >> 8);
}

} // namespace

int32_t MP_c64NearestColour(int32_t r8, int32_t g8, int32_t b8)
{
    int32_t best = 134217727, chosen = 0;
    for (int32_t k = 0; k < 16; ++k) {
        const int32_t dg = g8 - kPalette[k][1], dr = r8 - kPalette[k][0], db = b8 - kPalette[k][2];
        const int32_t d = dg * dg + dr * dr + db * db;
        if (d < best) {
            best = d;
            chosen = k;
        }
    }
    return chosen;
}

int32_t MP_calcPixelC64(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                        MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // At least 1 (a position below 0 from a direct caller would never advance the
    // walk) and at most the image (so that the block arithmetic stays in range).
    const float raster = 9.f * MP_value(params, C64Rows::Raster) + 1.f + 0.05f;
    const int32_t m = raster >= float(std::max(width, height)) ? std::max(width, height)
                                                               : (raster >= 1.f ? int32_t(raster) : 1);
    if (MP_calcPrepareGeometry(width, height, C64Rows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    const MP_LayerCombo combo = MP_readLayerCombo(params, C64Rows::Layer);
    const bool blend = MP_needsFullWorker(combo.layertype, combo.layeropa, params);
    const MP_FullPixelContext ctx{params, C64Rows::Geometry, combo.layertype, combo.layeropa, width, height};

    float3 colour[16];
    uint16_t sample[16][3];
    for (int k = 0; k < 16; ++k) {
        const float c[3] = {float(kPalette[k][0] * 256) * MP_SAMPLE_SCALE, float(kPalette[k][1] * 256) * MP_SAMPLE_SCALE,
                            float(kPalette[k][2] * 256) * MP_SAMPLE_SCALE};
        colour[k] = float3{c[0], c[1], c[2]};
        for (int j = 0; j < 3; ++j)
            sample[k][j] = MP_floatToSample(c[j]);
    }

    const auto* src = reinterpret_cast<const uint16_t*>(source);
    auto* dst = reinterpret_cast<uint16_t*>(dest);
    for (int32_t y0 = 0; y0 < height; y0 += m) {
        const int32_t y1 = std::min(height, y0 + m);
        for (int32_t x0 = 0; x0 < width; x0 += 2 * m) {
            const Block b{x0, int32_t(std::min<int64_t>(width, int64_t(x0) + 2 * int64_t(m))), y0, y1};
            int32_t avg[3];
            blockAverage8(src, width, b, avg);
            const int32_t k = MP_c64NearestColour(avg[0], avg[1], avg[2]);
            for (int32_t y = b.y0; y < b.y1; ++y)
                for (int32_t x = b.x0; x < b.x1; ++x) {
                    const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3;
                    if (!blend) {
                        dst[i] = sample[k][0];
                        dst[i + 1] = sample[k][1];
                        dst[i + 2] = sample[k][2];
                    } else {
                        MP_fullWorkerPixel(ctx, x, y, src + i, dst + i, [&](float3) { return colour[k]; });
                    }
                }
        }
        if ((y1 & 1023) == 0)
            MP_reportProgress(float(y1) / float(height));
    }
    return MP_SUCCESS;
}
