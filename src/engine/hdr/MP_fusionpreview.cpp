// Weight-map previews. See MP_fusionpreview.h.
#include "engine/hdr/MP_fusionpreview.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_tables.h"
#include "engine/hdr/MP_fusion.h"

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// `v` must lie in 0..255, since larger values would spill into the neighbouring channel. Grey(128)
// is 0xFF808080.
uint32_t Grey(int32_t v) { return kOpaque | uint32_t(v) << 16 | uint32_t(v) << 8 | uint32_t(v); }

uint32_t Pack(int64_t r, int64_t g, int64_t b)
{
    // The inputs are 16-bit samples times a 14-bit share, so a shift by 14 + 8 leaves the top
    // byte: 65535 x 16384 gives 255.
    auto byte = [](int64_t v) { return uint32_t(std::clamp<int64_t>(v >> 22, 0, 255)); };
    return kOpaque | byte(r) << 16 | byte(g) << 8 | byte(b);
}

struct FusionPreviewValues : TaskValues {
    // The pointers are borrowed and `stride` counts pixels. The band tasks share this block
    // read-only, and each writes only its own rows of `argb`.
    int32_t width = 0, height = 0, stride = 0, sourceWidth = 0, sourceHeight = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const uint16_t* image = nullptr;
    const uint16_t* weight[3] = {};
    const int16_t* manual[3] = {};
    uint32_t* argb = nullptr;
    int64_t blend = 0;                // B = trunc(strength x 16384)
    const uint16_t* gamma = nullptr;  // 65536 entries, or null
};

// Overlay of exposure k at source index i: 0 without a map, B x weight, or B x
// the combined weight clamped to 0..65535.
int64_t Overlay(const FusionPreviewValues& v, int k, size_t i)
{
    if (!v.weight[k])
        return 0;
    if (!v.manual[k])
        return v.blend * v.weight[k][i];
    // The clamp stops a negative combined weight from darkening the image under the overlay.
    return v.blend * std::clamp(MP_fusionCombinedWeight(v.weight[k][i], v.manual[k][i]), 0, 65535);
}

size_t SourceIndex(const FusionPreviewValues& v, int32_t i, int32_t j)
{
    // The nearest source pixel by truncation, without interpolation: 4000 columns shown in 1000
    // take column 40 for j = 10. The clamps catch rectangles that reach past the source edge.
    const int32_t sy = std::clamp(int32_t(std::min(float(v.sourceHeight - 1),
                                                   v.y1 + float(i) * (v.y2 - v.y1) / float(v.height))), 0,
                                  v.sourceHeight - 1);
    const int32_t sx =
        std::clamp(int32_t(v.x1 + float(j) * (v.x2 - v.x1) / float(v.width)), 0, v.sourceWidth - 1);
    return size_t(sy) * size_t(v.sourceWidth) + size_t(sx);
}

// The limit view: dark, middle and bright bands of R + 2G + B as base colours
// under the same overlays; the bright band is red.
void LimitView(const FusionPreviewValues& v)
{
    const int64_t e = 16384 - v.blend;
    for (int32_t i = 0; i < v.height; ++i)
        for (int32_t j = 0; j < v.width; ++j) {
            const size_t s = SourceIndex(v, i, j);
            const uint16_t* px = v.image + s * 3;
            // d >> 2 is a brightness in 0..65535 that counts green twice. It selects the band, and
            // other shifts of `d` supply the level inside the band.
            const int64_t d = int64_t(px[0]) + 2 * int64_t(px[1]) + px[2];
            int64_t base[3];
            if ((d >> 2) <= 8191) {
                // In this band `d` is at most 32767, so d >> 7 runs over 0..255. Red climbs under
                // full blue, from blue at black to magenta at the band's upper end.
                base[0] = e * ((d >> 7) << 8);
                base[1] = 0;
                base[2] = e * 65280;
            } else if ((d >> 2) <= 57343) {
                // d >> 10 is the brightness as a byte, 32 to 223 across this band, so the middle
                // tones appear as neutral grey.
                base[0] = base[1] = base[2] = e * ((d >> 10) << 8);
            } else {
                // 255 - (D >> 7) is below 0 across this band: clamped, the band is pure red.
                const int64_t level = std::clamp<int64_t>(255 - (d >> 7), 0, 255);
                base[0] = e * 65280;
                base[1] = e * (level << 8);
                base[2] = 0;
            }
            v.argb[size_t(i) * size_t(v.stride) + size_t(j)] = Pack(Overlay(v, 0, s) + base[0],
                                                                    Overlay(v, 1, s) + base[1],
                                                                    Overlay(v, 2, s) + base[2]);
        }
}

} // namespace

void MP_UI_previewWeightmap(const uint16_t* weight, const int16_t* manual, uint32_t* argb, float width, float height,
                            float stride, float sourceStride, float, float x1, float y1, float x2, float y2)
{
    const int32_t w = int32_t(width), h = int32_t(height);
    if (!weight || !manual || !argb || w <= 0 || h <= 0)
        return;
    // Columns advance in fixed point with 14 fraction bits: 3000 source columns over 1000 pixels
    // give a step of 49152, exactly 3. The 32-bit position holds source columns below 131072.
    const int32_t step = int32_t(16384.f * (x2 - x1) / width);
    for (int32_t i = 0; i < h; ++i) {
        // Precondition: the source rectangle lies inside both maps, since no source height is
        // passed to clamp against.
        const size_t sy = size_t(int32_t(y1 + float(i) * (y2 - y1) / height));
        const size_t row = sy * size_t(sourceStride);
        uint32_t* out = argb + size_t(i) * size_t(stride);
        int32_t position = int32_t(x1 * 16384.f);
        for (int32_t j = 0; j < w; ++j, position += step) {
            const size_t s = row + size_t(position >> 14);
            const int32_t v = MP_fusionCombinedWeight(weight[s], manual[s]) >> 8;
            out[j] = v < 0 ? Grey(0) : Grey(std::min(v, 255));
        }
    }
}

void MP_task_previewWeightmapFusion(TaskFuncParams t)
{
    const auto& v = *static_cast<const FusionPreviewValues*>(t.values);
    // Image and overlay shares add up to 16384, so a full weight cannot overflow a channel. At
    // strength 0.25 an image value of 32768 gives 96, and a full weight 0 lifts red to 159.
    const int64_t share = 16384 - v.blend;
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        for (int32_t j = 0; j < v.width; ++j) {
            const size_t s = SourceIndex(v, i, j);
            int64_t c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = v.gamma ? v.gamma[v.image[s * 3 + k]] : v.image[s * 3 + k];
            v.argb[size_t(i) * size_t(v.stride) + size_t(j)] =
                Pack(Overlay(v, 0, s) + c[0] * share, Overlay(v, 1, s) + c[1] * share, Overlay(v, 2, s) + c[2] * share);
        }
}

void MP_UI_previewWeightmapFusion(int32_t width, int32_t height, int32_t stride, int32_t sourceWidth,
                                  int32_t sourceHeight, const uint16_t* image, float x1, float y1, float x2, float y2,
                                  float strength, const uint16_t* weight0, const uint16_t* weight1,
                                  const uint16_t* weight2, const int16_t* manual0, const int16_t* manual1,
                                  const int16_t* manual2, uint32_t* argb, int32_t gamma)
{
    // The sizes serve as divisors and clamp bounds in SourceIndex, so zero or negative ones end
    // here, with the buffer untouched.
    if (!image || !argb || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return;
    FusionPreviewValues v;
    v.width = width;
    v.height = height;
    v.stride = stride;
    v.sourceWidth = sourceWidth;
    v.sourceHeight = sourceHeight;
    v.x1 = x1;
    v.y1 = y1;
    v.x2 = x2;
    v.y2 = y2;
    v.image = image;
    v.weight[0] = weight0;
    v.weight[1] = weight1;
    v.weight[2] = weight2;
    v.manual[0] = manual0;
    v.manual[1] = manual1;
    v.manual[2] = manual2;
    v.argb = argb;
    v.blend = int64_t(std::clamp(strength, 0.f, 1.f) * 16384.f);
    // The limit view returns before the gamma table is built, so its bands are judged on the
    // unmapped image values.
    if (MP_UI_GetLimitPixelMode()) {
        LimitView(v);
        return;
    }
    // The gamma table is the run's own, so previews never race over an engine table.
    std::unique_ptr<uint16_t[]> table;
    if (gamma) {
        table.reset(new (std::nothrow) uint16_t[65536]);
        if (!table)
            return;
        const float g = MP_UI_GetHDRGammaValue();
        // One entry for each 16-bit sample, so the lookup needs no bounds check. With a gamma of
        // 2, entry 32768 becomes 16384, while 0 and 65535 stay fixed.
        for (int32_t i = 0; i < 65536; ++i)
            table[i] = uint16_t(int32_t(std::pow(float(i) / 65535.f, g) * 65535.f));
        v.gamma = table.get();
    }
    // `v` and `table` are locals that the tasks read through pointers, so the pass has to be
    // finished before this function returns.
    MP_runRowPass(MP_task_previewWeightmapFusion, nullptr, &v, height);
}

int32_t MP_UI_argb_paintHDRsigmoidCurve(uint32_t* argb, int32_t width, int32_t height, int32_t stride, float s)
{
    if (!argb)
        return MP_ZEROPOINTER;
    // The horizontal scale divides by width - 1, so a single column paints nothing and still
    // returns 0.
    if (width <= 1 || height <= 0)
        return 0;
    float k = 0, m = 0, low = 0, high = 0;
    MP_calcHDRSigmoidCoefficients(&k, &m, &low, &high, s);
    const uint32_t background = kOpaque | (uint32_t(MP_UI_GetBackgroundColor()) & 0xFFFFFFu);
    for (int32_t y = 0; y < height; ++y)
        std::fill_n(argb + size_t(y) * size_t(stride), width, background);
    // Five lines each way at quarter steps: a height of 101 puts them on rows 100, 75, 50, 25 and
    // 0. They are drawn before the ramp, which covers them under the curve.
    for (int32_t i = 0; i <= 4; ++i) {
        const int32_t row = int32_t(float(height - 1) - float(i) * float(height - 1) * 0.25f);
        for (int32_t x = 0; x < width; x += 2)
            argb[size_t(row) * size_t(stride) + size_t(x)] = Grey(128);
        const int32_t column = int32_t(float(i) * float(width - 1) * 0.25f);
        for (int32_t y = 0; y < height; y += 2)
            argb[size_t(y) * size_t(stride) + size_t(column)] = Grey(128);
    }
    for (int32_t x = 0; x < width; ++x) {
        // The columns span t = -5..5. The curve is then rescaled so that `low` falls on the bottom
        // edge and `high` on the top.
        const float t = float(x) / float(width - 1) * 10.f - 5.f;
        const float f = 1.f / (m * std::exp(-k * t) + 1.f);
        const float v = (f - low) / (high - low) * float(height);
        const uint32_t grey = Grey(int32_t(float(x) / float(width) * 255.f));
        // The max keeps the start inside the buffer when the curve exceeds the height. A value of
        // 0 or less gives a start at or beyond `height`, so nothing is drawn.
        for (int32_t y = std::max(0, height - int32_t(v)); y < height; ++y)
            argb[size_t(y) * size_t(stride) + size_t(x)] = grey;
    }
    return 0;
}
