// Automatic de-ghosting of one exposure against the reference bitmap, and the
// two balancing band tasks of the merge.
#include "engine/analysis/MP_deghost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/MP_calc.h"
#include "engine/analysis/MP_brush.h"
#include "engine/analysis/MP_mtb.h"

namespace {

// A fraction this close to 0 or 1 means the exposure is too dark or too bright to compare.
bool outsideComparableRange(float fraction) { return fraction <= 0.02f || fraction >= 0.98f; }

// Paints with the circular brush at x, and in painter panorama mode again one map
// width to the left and right. The shape is passed explicitly: jobs on several
// threads never switch (and restore) the engine-wide brush type.
void paintWrapped(int width, int height, int16_t* map, float x, float y, float radius, float opacity, bool panorama)
{
    // A stroke whose box misses the map is rejected in makeStroke, so the two shifted strokes
    // change pixels only when the brush crosses the left or right edge.
    MP_brushPaintShape(0, width, height, map, x, y, radius, opacity);
    if (panorama) {
        MP_brushPaintShape(0, width, height, map, x - float(width), y, radius, opacity);
        MP_brushPaintShape(0, width, height, map, x + float(width), y, radius, opacity);
    }
}

// A pixel counts as conflict or uncertain, never both; the rest of total is agreement.
struct TileCount {
    int32_t total = 0;
    int32_t conflict = 0;
    int32_t uncertain = 0;
};

// Compares the half-open rectangle [x0, x1) x [y0, y1) of two bitmaps that share one width; the
// caller has to clip it to the bitmap.
TileCount compareTile(const uint8_t* a, const uint8_t* b, int width, int x0, int y0, int x1, int y1)
{
    TileCount c;
    for (int y = y0; y < y1; ++y) {
        const size_t row = size_t(y) * size_t(width);
        for (int x = x0; x < x1; ++x) {
            const uint8_t va = a[row + x], vb = b[row + x];
            // Undecided is tested first, so a mark in either bitmap keeps the pixel out of the
            // conflict count.
            if (va == MP_DEGHOST_UNDECIDED || vb == MP_DEGHOST_UNDECIDED)
                ++c.uncertain;
            else if (va != vb)
                ++c.conflict;
        }
    }
    c.total = (x1 - x0) * (y1 - y0);
    return c;
}

} // namespace

// Works coarse to fine: tiles of the exposure's own bitmap are compared with the reference, and
// each conflicting tile becomes a brush stroke on the maps. Returns 1 when at least one tile
// conflicted, even if both maps are null, and 0 for an empty size, an exposure that cannot be
// compared or no conflict; null input and failed allocation give their own codes.
int MP_CalcDeGhost(int previewWidth, int previewHeight, int fullWidth, int fullHeight, const uint16_t* preview,
                   const uint8_t* reference, float strength, int16_t* previewMap, int16_t* fullMap)
{
    if (preview == nullptr || reference == nullptr)
        return MP_ZEROPOINTER;
    if (previewWidth <= 0 || previewHeight <= 0)
        return 0;
    const size_t pixels = size_t(previewWidth) * size_t(previewHeight);
    auto* own = static_cast<uint8_t*>(std::malloc(pixels));
    if (own == nullptr)
        return MP_OUTOFMEMORY;

    float lower = 0.f, upper = 1.f, base;
    if (MP_UI_GetDeGhostLocalMode() != 0) {
        MP_convertToDeGhostMTBlocal(preview, own, previewWidth, previewHeight, &lower, &upper);
        base = 0.18f;
    } else {
        MP_convertToDeGhostMTB(preview, own, previewWidth, previewHeight, &lower, &upper);
        base = 0.14f;
    }
    // More strength lowers the threshold as well as deepening the strokes: at strength 1 it is
    // 0.12 in local mode and 0.08 otherwise.
    const float minError = base - 0.06f * strength;
    if (MP_UI_GetShowExecuteKernelOutput() != 0 && MP_UI_GetAnimMode() != 1)
        std::printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", double(minError), double(lower),
                    double(upper));
    if (outsideComparableRange(lower) || outsideComparableRange(upper)) {
        std::free(own);
        return 0;
    }

    // The full map is painted at the preview position divided by the preview scale;
    // without a usable engine scale it comes from the two widths.
    float scale = MP_UI_GetPreviewScalingFactor();
    // The negated test also catches NaN. Widths 1000 and 4000 give 0.25, so preview x 100 lands at
    // 400 on the full map.
    if (!(scale > 0.f) && fullWidth > 0)
        scale = float(previewWidth) / float(fullWidth);
    const bool paintFull = fullMap != nullptr && fullWidth > 0 && fullHeight > 0 && scale > 0.f;
    const bool panorama = MP_UI_GetPainterPanoramaMode() == 1;

    // Sizes must descend, because a painted tile is hidden from the smaller ones. The two trailing
    // zeros are spare slots that count leaves out unless method 3 fills them.
    int sizes[9] = {16, 14, 12, 10, 8, 6, 4, 0, 0};
    int count = 7;
    if (MP_UI_GetDeGhostLocalMethod() == 3) {
        sizes[count++] = 2;
        sizes[count++] = 1;
    }
    int result = 0;
    for (int k = 0; k < count; ++k) {
        const int s = sizes[k], half = s / 2;
        // The radius shrinks more slowly than the tile: 66 for size 16, about 38 for size 8.
        const float radius = 66.f * MP_pow(float(s) / 16.f, 0.8f);
        for (int y0 = 0; y0 < previewHeight; y0 += s) {
            const int y1 = std::min(previewHeight, y0 + s);
            for (int x0 = 0; x0 < previewWidth; x0 += s) {
                const int x1 = std::min(previewWidth, x0 + s);
                const TileCount c = compareTile(reference, own, previewWidth, x0, y0, x1, y1);
                if (c.total <= 0)
                    continue;
                const float conflict = float(c.conflict) / float(c.total);
                const float uncertain = float(c.uncertain) / float(c.total);
                // With a threshold of 0.08 a full 16 x 16 tile needs 21 conflicting pixels out of
                // 256, and at most 166 uncertain ones.
                if (!(conflict > minError && uncertain < 0.65f))
                    continue;
                // Smaller tiles no longer count what a larger one has painted.
                for (int y = y0; y < y1; ++y)
                    std::fill(own + size_t(y) * previewWidth + x0, own + size_t(y) * previewWidth + x1,
                              MP_DEGHOST_UNDECIDED);
                // Negative for a positive strength, so the stroke lowers the map. The fourth root
                // lifts small conflicts: a fraction of 0.0625 at strength 1 gives -0.5.
                const float opacity = -strength * MP_pow(conflict, 0.25f);
                const float px = float(x0 + half), py = float(y0 + half);
                if (previewMap != nullptr)
                    paintWrapped(previewWidth, previewHeight, previewMap, px, py, radius, opacity, panorama);
                if (paintFull)
                    paintWrapped(fullWidth, fullHeight, fullMap, px / scale, py / scale, radius / scale, opacity,
                                 panorama);
                result = 1;
            }
        }
    }
    std::free(own);
    return result;
}

// Merges the manual maps of a row band into one non-negative map: the strongest positive entry is
// subtracted from the sum of the halved negative ones.
void MP_task_CalcDeGhostSumManualWeights(TaskFuncParams t)
{
    const auto& v = *static_cast<const MP_DeGhostSumValues*>(t.values);
    if (v.out == nullptr)
        return;
    const int count = std::clamp(v.count, 0, MP_DEGHOST_MAX_MAPS);
    const size_t w = size_t(v.sizex);
    for (size_t i = size_t(t.yfrom) * w; i < size_t(t.yto) * w; ++i) {
        int32_t f = 0, s = 0;
        for (int m = 0; m < count; ++m) {
            if (v.maps[m] == nullptr)
                continue;
            // The offset moves -32768..32767 to the indices 0..65535.
            const int32_t value = MP_mwtemp_table[int32_t(v.maps[m][i]) + 32768];
            if (value >= 0)
                f = std::max(f, value);
            else
                s += (-value) >> 1;
        }
        // Table values -20000, -10000 and 3000 give s = 15000 and f = 3000, so 12000 is stored.
        v.out[i] = int16_t(std::max(0, std::min(s, 32767) - f));
    }
}

void MP_task_CalcDeGhostLuminanceBalance(TaskFuncParams t)
{
    const auto& v = *static_cast<const MP_DeGhostBalanceValues*>(t.values);
    if (v.image == nullptr || v.reference == nullptr || v.map == nullptr)
        return;
    const size_t w = size_t(v.sizex);
    for (size_t i = size_t(t.yfrom) * w; i < size_t(t.yto) * w; ++i) {
        uint16_t* px = v.image + i * 3;
        const uint16_t* ref = v.reference + i * 3;
        const int32_t sum = int32_t(px[0]) + px[1] + px[2];
        // A black pixel would divide by zero, and no factor could change it.
        if (sum <= 0)
            continue;
        const float l = float(v.map[i]) / 16383.f;
        // Blends from 1 to the full brightness ratio as the map rises to 16383, and stays there
        // above it. With a ratio of 0.5 and l = 0.5 the factor is 0.75.
        const float factor = float(int32_t(ref[0]) + ref[1] + ref[2]) / float(sum) * std::min(l, 1.f) +
                             (l <= 1.f ? 1.f - l : 0.f);
        for (int c = 0; c < 3; ++c) {
            const float product = float(px[c]) * factor;
            // Compared as float before the conversion, since a larger value would wrap in 16 bits.
            px[c] = product > 65535.f ? uint16_t(65535) : uint16_t(int32_t(product));
        }
    }
}

int MP_CalcDeGhostLuminanceBalance() { return 0; }
