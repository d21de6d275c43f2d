// The compare view, its luminance bar and the letterbox the views share (see
// MP_compareview.h).
//
// The compare view redraws on every divider move, so everything that does not
// depend on the pixel is done once per call: the divider column of each row, the
// source column of each view column, the highlight mask of the 65536 levels and
// the gamma table. Those live in the call's own memory, not in the engine's
// shared tables, so a repaint never disturbs a table a kernel filled.
#include "engine/views/MP_compareview.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_preview.h"

namespace {

constexpr float kBandHalf = 0.045454547f; // 1/22: half width of a highlighted band

// The pointers borrow vectors that live in drawCompare's frame, so no one may keep this struct
// once that call has returned.
struct CompareValues : TaskValues {
    uint32_t* dst = nullptr;
    int W = 0;
    int imgW = 0;
    int imgH = 0;
    MP_ViewLetterbox box;
    const uint16_t* side[2] = {nullptr, nullptr}; // left and right image
    // Indexed like side, so a flag stays with its image when swap exchanges the two.
    bool gamma[2] = {false, false};
    bool colour = false;
    const int* divider = nullptr;   // per view row
    const int* sourceCol = nullptr; // per image-area column
    const uint8_t* highlight = nullptr;
    // Null when neither image asks for gamma; channel8 reads it only for a side whose flag is set.
    const int32_t* gammaTable = nullptr;
};

// The sample indexes the table directly, so a table needs an entry for each 16-bit value; table
// may be null while gamma is false.
inline uint32_t channel8(uint32_t v, bool gamma, const int32_t* table)
{
    return (gamma ? uint32_t(table[v]) : v) >> 8;
}

// The divider column of every row of the image area.
void fillDivider(std::vector<int>& divider, const MP_ViewLetterbox& b, float x0, float y0, float x1, float y1)
{
    // Fractions run from the first to the last pixel of the area, hence the minus one: in an area
    // 201 columns wide, 0.5 lands 100 columns from its left edge.
    const float fw = float(b.areaW() - 1), fh = float(b.areaH() - 1);
    const int a = int(fh * y0);
    for (int r = b.top; r < b.bottom; ++r) {
        if (std::fabs(y1 - y0) > 0.01f && std::fabs(x1 - x0) <= 0.01f) {
            divider[size_t(r)] = b.left + int(fw * x0);
        } else if (std::fabs(y1 - y0) > 0.01f) {
            // A slanted divider is interpolated by row and simply continues beyond its end points,
            // because g is not limited. With left 0, 201 columns, 101 rows and a line from (0.25,
            // 0) to (0.75, 1), c0 is 50, c1 is 150 and s is 1/99, so row 49 gets column 99.
            const int bb = int(fh * y1);
            const float c0 = float(b.left + int(fw * x0)), c1 = float(b.left + int(fw * x1));
            const float g = float((r - b.top) - a);
            // End points one row apart or closer would make the divisor zero or negative, so the
            // slope falls back to one full step per row.
            const float s = bb - a - 1 > 0 ? 1.f / float(bb - a - 1) : 1.f;
            divider[size_t(r)] = int((1.f - g * s) * c0 + g * s * c1);
        } else {
            // A nearly horizontal divider has no single column per row, so the row decides: from
            // row a down the split sits at the left edge and the whole row comes from side[1].
            divider[size_t(r)] = r < b.top + a ? b.right : b.left;
        }
    }
}

// Shared driver of both compare views once the highlight mask is known.
int drawCompare(int W, int H, uint32_t* dst, int imgW, int imgH, const uint16_t* imageA, float x0, float y0, float x1,
                float y1, const uint16_t* imageB, int gammaA, int gammaB, int swap, int colour,
                const std::vector<uint8_t>& highlight)
{
    if (!dst || !imageA || !imageB)
        return 0;
    CompareValues v;
    if (!MP_viewLetterbox(W, H, imgW, imgH, v.box))
        return 0;
    // fillDivider needs the upper end point first, otherwise bb - a - 1 turns negative and its
    // fallback slope is used. Both coordinates are exchanged together, so the line stays the same.
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    // Indexed by the absolute view row, so it has H entries; those of the margin rows stay 0 and
    // are not read.
    std::vector<int> divider(size_t(H), 0);
    fillDivider(divider, v.box, x0, y0, x1, y1);
    // Nearest source column, counted from the left edge of the area: a 400 pixel wide image in 100
    // columns maps column 25 to 100. The minimum keeps a float result that rounds up to imgW
    // inside the row.
    std::vector<int> sourceCol(size_t(std::max(1, v.box.areaW())));
    for (int c = 0; c < v.box.areaW(); ++c)
        sourceCol[size_t(c)] = std::min(imgW - 1, int(float(c) * float(imgW) / float(v.box.areaW())));
    std::vector<int32_t> gammaTable;
    if (gammaA != 0 || gammaB != 0) {
        gammaTable.resize(65536);
        MP_UI_buildDisplayGammaTable(gammaTable.data());
    }
    // The band task writes only the image area, so the margins have to be painted here.
    MP_viewFillMargins(dst, W, H, v.box);
    const bool swapped = swap != 0;
    v.dst = dst;
    v.W = W;
    v.imgW = imgW;
    v.imgH = imgH;
    v.side[0] = swapped ? imageB : imageA;
    v.side[1] = swapped ? imageA : imageB;
    v.gamma[0] = (swapped ? gammaB : gammaA) != 0;
    v.gamma[1] = (swapped ? gammaA : gammaB) != 0;
    v.colour = colour != 0;
    // These addresses go stale if a vector is resized, so all of them must have their final size
    // by now.
    v.divider = divider.data();
    v.sourceCol = sourceCol.data();
    v.highlight = highlight.data();
    v.gammaTable = gammaTable.empty() ? nullptr : gammaTable.data();
    v.sizex = W;
    v.sizey = v.box.areaH();
    // The pass covers the rows of the image area, not of the view; the task adds box.top to get
    // back to view rows.
    MP_runRowPass(MP_task_previewCompareView, nullptr, &v, v.box.areaH(), true);
    return 1;
}

} // namespace

uint32_t MP_viewBackground() { return 0xFF000000u | (uint32_t(MP_UI_GetBackgroundColor()) & 0xFFFFFFu); }

bool MP_viewLetterbox(int W, int H, int imgW, int imgH, MP_ViewLetterbox& box)
{
    if (W < 1 || H < 1 || imgW < 1 || imgH < 1)
        return false;
    // The width the image would have at full view height. If the view is narrower, the width is
    // the limit and the margins go above and below: a 400 x 100 image in a 200 x 100 view has fitW
    // 400, so h is 50, the margin 25 and the rows 25 to 74.
    const int fitW = int(float(H) * float(imgW) / float(imgH));
    MP_ViewLetterbox b;
    if (W < fitW) {
        const int h = int(float(imgH) * float(W) / float(imgW));
        const int margin = (H - h) / 2;
        b.left = 0;
        b.right = W;
        b.top = std::max(0, margin);
        b.bottom = h + margin;
    } else {
        const int margin = (W - fitW) / 2;
        b.left = std::max(0, margin);
        b.right = fitW + margin;
        b.top = 0;
        b.bottom = H;
    }
    // Float rounding can push an edge past the view. Since the drawing code indexes dst with these
    // bounds, they are forced into it before use.
    b.left = std::min(b.left, W);
    b.top = std::min(b.top, H);
    b.right = std::clamp(b.right, 0, W);
    b.bottom = std::clamp(b.bottom, 0, H);
    // A 10000 x 1 image in a 100 x 100 view gets h = 0 and ends here. Callers divide by areaW and
    // areaH, so an empty box must not get through.
    if (b.areaW() < 1 || b.areaH() < 1)
        return false; // the image shrinks to nothing in this view
    box = b;
    return true;
}

void MP_viewFillMargins(uint32_t* dst, int W, int H, const MP_ViewLetterbox& box)
{
    const uint32_t bg = MP_viewBackground();
    for (int r = 0; r < H; ++r) {
        uint32_t* row = dst + size_t(r) * size_t(W);
        if (r < box.top || r >= box.bottom) {
            std::fill(row, row + W, bg);
            continue;
        }
        std::fill(row, row + box.left, bg);
        // The maximum keeps the start from falling before box.left, should a box have its right
        // edge left of it.
        std::fill(row + std::max(box.left, box.right), row + W, bg);
    }
}

// Divides by W and H unchecked, so call it only after MP_viewLetterbox has accepted the same
// sizes.
void MP_viewWriteFractions(const MP_ViewLetterbox& box, int W, int H, float* left, float* top, float* right,
                           float* bottom)
{
    if (left)
        *left = float(box.left) / float(W);
    if (top)
        *top = float(box.top) / float(H);
    if (right)
        *right = float(box.right) / float(W);
    if (bottom)
        *bottom = float(box.bottom) / float(H);
}

int MP_UI_previewCompareViewCalcValues(int W, int H, int imgW, int imgH, float* left, float* top, float* right,
                                       float* bottom)
{
    // Uses the integer letterbox of the drawing code, so the fractions match the painted pixels
    // exactly: a top row of 25 in 100 rows gives 0.25.
    MP_ViewLetterbox b;
    if (!MP_viewLetterbox(W, H, imgW, imgH, b))
        return 0;
    MP_viewWriteFractions(b, W, H, left, top, right, bottom);
    return 1;
}

// One band of image-area rows: left image up to the divider, right image from it.
void MP_task_previewCompareView(TaskFuncParams t)
{
    const CompareValues& v = *static_cast<const CompareValues*>(t.values);
    const MP_ViewLetterbox& b = v.box;
    for (int r = b.top + t.yfrom; r < b.top + t.yto; ++r) {
        const int srcRow = std::min(v.imgH - 1, int(float(r - b.top) / float(b.areaH()) * float(v.imgH)));
        // The divider may lie outside the area where a slanted line runs past its sides, so it is
        // brought back into the area first.
        const int split = std::clamp(v.divider[r], b.left, b.right - 1);
        uint32_t* out = v.dst + size_t(r) * size_t(v.W);
        for (int c = b.left; c < b.right; ++c) {
            const int s = c < split ? 0 : 1;
            const uint16_t* px = v.side[s] + (size_t(srcRow) * size_t(v.imgW) + size_t(v.sourceCol[c - b.left])) * 3;
            // Luminance with green counted twice, taken from the raw samples so that the gamma
            // flags don't change which pixels are highlighted. Samples 1000, 2000 and 3000 give
            // 2000; the largest result is 65535, the last entry of the mask.
            const uint32_t level = (uint32_t(px[0]) + 2u * px[1] + px[2]) >> 2;
            uint32_t R = channel8(px[0], v.gamma[s], v.gammaTable);
            uint32_t G = channel8(px[1], v.gamma[s], v.gammaTable);
            uint32_t B = channel8(px[2], v.gamma[s], v.gammaTable);
            // Two crossing diagonals with a period of four: row 0 inverts columns 0 and 2, row 1
            // column 1, row 2 columns 0 and 2, row 3 column 3. View coordinates are used, so the
            // pattern continues unbroken across bands.
            if (v.highlight[level] != 0 && ((c & 3) == (r & 3) || ((r + c + 1) & 3) == 3)) {
                R = 255 - R;
                G = 255 - G;
                B = 255 - B;
            }
            // Comes after the inversion, so the hatching shows in grey too. This is a plain
            // average, unlike the weighted level above.
            if (!v.colour)
                R = G = B = (R + G + B) / 3;
            out[c] = 0xFF000000u | (R << 16) | (G << 8) | B;
        }
    }
}

int MP_UI_previewCompareViewLumMode(int W, int H, uint32_t* dst, int imgW, int imgH, const unsigned short* imageA,
                                    float x0, float y0, float x1, float y1, float lo, float hi,
                                    const unsigned short* imageB, int gammaA, int gammaB, int swap, int mode,
                                    int colour)
{
    std::vector<uint8_t> highlight(65536, 0);
    const int l = int(lo * 65535.f), h = int(hi * 65535.f);
    // Both band edges are exclusive in the test below: lo = 0.5 gives 29788 and 35746, so levels
    // 29789 to 35745 light up. An edge below 0 or above 65535 needs no clamp, since the loop stays
    // within the valid levels.
    const int la = int((lo - kBandHalf) * 65535.f), lb = int((lo + kBandHalf) * 65535.f);
    const int ha = int((hi - kBandHalf) * 65535.f), hb = int((hi + kBandHalf) * 65535.f);
    for (int level = 0; level < 65536; ++level) {
        bool on = false;
        // Any other mode leaves the mask empty. Levels l and h belong to both mode 2 and mode 3.
        if (mode == 1)
            on = (level > la && level < lb) || (level > ha && level < hb);
        else if (mode == 2)
            on = level >= l && level <= h;
        else if (mode == 3)
            on = level <= l || level >= h;
        highlight[size_t(level)] = on ? 1 : 0;
    }
    return drawCompare(W, H, dst, imgW, imgH, imageA, x0, y0, x1, y1, imageB, gammaA, gammaB, swap, colour,
                       highlight);
}

int MP_UI_previewCompareView(int W, int H, uint32_t* dst, int imgW, int imgH, const unsigned short* imageA, float x0,
                             float y0, float x1, float y1, const unsigned short* imageB, int gammaA, int gammaB,
                             int swap, int groups, int groupMask, int colour)
{
    std::vector<uint8_t> highlight(65536, 0);
    const int64_t n = groups < 0 ? 0 : groups;
    if (n > 0)
        for (int64_t level = 0; level < 65536; ++level) {
            // 64-bit, because level times a large group count overflows an int. With 4 groups,
            // level 20000 gives 80000 / 65536 = group 1.
            const int64_t k = level * n / 65536;
            // The unsigned cast keeps the shift free of sign bits for a negative mask, and the
            // remainder keeps it below 32.
            highlight[size_t(level)] = ((uint32_t(groupMask) >> (k % 32)) & 1u) != 0 ? 1 : 0;
        }
    return drawCompare(W, H, dst, imgW, imgH, imageA, x0, y0, x1, y1, imageB, gammaA, gammaB, swap, colour,
                       highlight);
}

int MP_UI_previewCompareViewBarLumMode(int W, int H, uint32_t* dst, int mode, int phase, float lo, float hi)
{
    if (!dst || W < 1 || H < 1)
        return 0;
    bool highlight[256] = {};
    const int l = int(lo * 255.f), h = int(hi * 255.f);
    const int la = int((lo - kBandHalf) * 255.f), lb = int((lo + kBandHalf) * 255.f);
    const int ha = int((hi - kBandHalf) * 255.f), hb = int((hi + kBandHalf) * 255.f);
    for (int level = 0; level < 256; ++level) {
        if (mode == 1)
            highlight[level] = (level > la && level < lb) || (level > ha && level < hb);
        else if (mode == 2)
            highlight[level] = level > l && level <= h;
        else if (mode == 3)
            highlight[level] = level < l || level >= h;
    }
    std::vector<bool> tick(size_t(W), false);
    // Ten ticks split the bar into eleven parts: W = 110 puts them at columns 10, 20 up to 100. On
    // a very narrow bar several share a column, and the first and last columns are left free.
    const float step = float(W) / 11.f;
    for (int k = 1; k <= 10; ++k) {
        const int col = int(float(k) * step);
        if (col > 0 && col < W - 1)
            tick[size_t(col)] = true;
    }
    const auto grey = [](uint32_t g) { return 0xFF000000u | (g << 16) | (g << 8) | g; };
    for (int i = 0; i < W; ++i) {
        // Stays below 255 because i is less than W, so it can index highlight; 64-bit keeps the
        // product from overflowing.
        const uint32_t A = uint32_t(int64_t(i) * 255 / W);
        // Mode 0 flattens the ramp to 63 to 126.
        const uint32_t B = mode == 0 ? 63 + (A >> 2) : A;
        const uint32_t C = tick[size_t(i)] ? (303 - A) >> 1 : B;
        // The weights add up to 256, so the blend stays within 8 bits: A = C = 200 gives 39600 >>
        // 8 = 154. Outside the highlight E equals B, so the hatch shows only on tick columns,
        // where the ramp comes through.
        const uint32_t E = highlight[A] ? (C * 176 + (255 - A) * 80) >> 8 : B;
        // A rising and a falling diagonal with a period of six: column 0 meets them at 0 and 4,
        // column 1 at 1 and 3, column 2 at 2 for both.
        const int m1 = i % 6, m2 = 5 - ((i + 1) % 6);
        for (int j = 0; j < H; ++j) {
            // The second remainder handles a negative phase: -1 in row 0 becomes 5. Changing phase
            // moves the hatch vertically and repeats after six steps.
            const int p = ((phase + j) % 6 + 6) % 6;
            dst[size_t(j) * size_t(W) + size_t(i)] = grey(p == m1 || p == m2 ? E : C);
        }
    }
    return 1;
}
