// The zoom search: scales about a grid of centres, scored through a column
// table of the candidate bitmap, then a finer scale step at the best centre.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/MP_interpol.h"
#include "engine/analysis/MP_align.h"

namespace {

// Source rectangle of a zoom by `scale` about (cx, cy): output column i reads
// x0 + i (x1 - x0) / width, output row j reads y0 + j (y1 - y0) / height.
struct ZoomRect {
    float x0, x1, y0, y1;
};
// For width 100 and centre 50, scale 0.9 reads 5 to 95 and scale 1.1 reads -5 to 105. The centre
// itself maps to itself at any scale.
ZoomRect zoomRect(int w, int h, float scale, float cx, float cy)
{
    return {cx * (1.f - scale), cx + (float(w) - cx) * scale, cy * (1.f - scale), cy + (float(h) - cy) * scale};
}

// The pixel nearest to an inside position. Rounding rather than truncating
// keeps the search free of a half-pixel bias, which it would otherwise buy back
// with a wrong scale or centre.
int nearest(float f, int size) { return std::min(size - 1, int(f + 0.5f)); }

// Source index of each sampled position 0, step, ... < size (the nearest pixel),
// or -1 outside; returns how many lie inside.
int64_t sourceTable(int* table, int size, int step, float from, float to)
{
    int64_t inside = 0;
    // Counts samples, not pixels: entry k belongs to position k x step, and zoomScore must index
    // the table the same way.
    int k = 0;
    for (int i = 0; i < size; i += step, ++k) {
        // With size 100, step 10 and a source from -5 to 105, position 0 reads -5 and gets -1,
        // position 10 reads 6 and position 90 reads 94, so 9 of the 10 samples lie inside.
        const float f = from + float(i) * (to - from) / float(size);
        const bool in = f >= 0.f && f < float(size);
        table[k] = in ? nearest(f, size) : -1;
        inside += in;
    }
    return inside;
}

bool atCentre(int w, int h, float cx, float cy)
{
    return std::fabs(cx - float(w) * 0.5f) < 0.001f && std::fabs(cy - float(h) * 0.5f) < 0.001f;
}

// Share of equal samples among those whose source lies inside the image. Column and row positions
// are independent in a zoom, so two one-dimensional tables replace a calculation per pixel.
float zoomScore(int* columns, const uint8_t* reference, const uint8_t* candidate, int w, int h, float scale,
                float cx, float cy, float best, const MP_AlignSettings& s)
{
    const int rate = std::max(1, atCentre(w, h, cx, cy) ? s.MP_align_zoom_abtastrateC : s.MP_align_zoom_abtastrate);
    const int sx = std::max(1, w / rate), sy = std::max(1, h / rate);
    const int cols = (w + sx - 1) / sx, rows = (h + sy - 1) / sy;
    // Both tables have a fixed length; a finer grid than they can hold scores 0 and is not
    // searched.
    if (cols > MP_ALIGN_TABLE_SIZE || rows > MP_ALIGN_TABLE_SIZE)
        return 0.f;
    // With 4-byte ints this takes about 120 KB of stack, and the search object's own column table
    // as much again, so the calling thread needs room for both.
    int rowTable[MP_ALIGN_TABLE_SIZE];
    const ZoomRect r = zoomRect(w, h, scale, cx, cy);
    // A sample counts when its column and its row are both inside, so the total is the product: 9
    // columns and 9 rows give 81.
    const int64_t n = sourceTable(columns, w, sx, r.x0, r.x1) * sourceTable(rowTable, h, sy, r.y0, r.y1);
    if (n == 0)
        return 0.f;
    // A candidate with more mismatches than this cannot beat `best`.
    const int64_t allowed = best > 0.f ? int64_t(double(1.f - best) * double(n)) : n;
    // With n = 81 and best 0.9, allowed is 8. Mismatches are tested after each row; once there are
    // more than 8, even a full match of the rest stays below best, and so does the partial score
    // returned.
    int64_t equal = 0, miss = 0;
    for (int k = 0; k < rows; ++k) {
        // Rows and columns without a source are left out of both counts, in line with n. Treating
        // them as mismatches would trigger the early exit too soon.
        if (rowTable[k] < 0)
            continue;
        const uint8_t* ref = reference + size_t(k) * sy * w;
        const uint8_t* cand = candidate + size_t(rowTable[k]) * w;
        for (int m = 0; m < cols; ++m) {
            if (columns[m] < 0)
                continue;
            const bool same = ref[size_t(m) * sx] == cand[columns[m]];
            equal += same;
            miss += !same;
        }
        if (miss > allowed)
            break;
    }
    return float(equal) / float(n);
}

// Keeps the best scale and centre for Resample and Crop, and owns the column table that each score
// overwrites. One object can therefore serve only one thread at a time.
class ZoomSearch : public MP_AlignSearch {
public:
    explicit ZoomSearch(int interpolation) : interpolation_(interpolation) {}

    bool Search(const MP_AlignContext& c) override
    {
        const MP_AlignSettings& s = c.settings;
        const int w = c.width, h = c.height;
        const int m = s.MP_align_zoom_centersteps, steps = std::max(1, s.MP_align_zoom_steps);
        // Used directly as a fraction: 0.02 stands for a scale change of 2%.
        const float percent = s.MP_align_zoom_percent;
        const float cx = float(w) * 0.5f, cy = float(h) * 0.5f;
        auto score = [&](float scale, float x, float y, float b) {
            ++candidates;
            return zoomScore(columns_, c.reference, c.candidate, w, h, scale, x, y, b, s);
        };
        // The identity is scored in full and sets the level to beat. It passes through the lambda,
        // so it is included in candidates.
        float best = score(1.f, cx, cy, 0.f);
        cx_ = cx;
        cy_ = cy;
        scale_ = 1.f;
        for (int i = 0; i <= 2 * m; ++i) {
            const float y = cy + (float(MP_alignOrder(i)) / float(m + 1)) * float(h) * 0.5f;
            for (int j = 0; j <= 2 * m; ++j) {
                const float x = cx + (float(MP_alignOrder(j)) / float(m + 1)) * float(w) * 0.5f;
                // Starts at 1 because index 0 is the identity, already scored. With 4 steps and
                // 0.02, k = 1 gives 1.005, k = 2 gives 0.995, and k = 7 and 8 give 1.02 and 0.98.
                for (int k = 1; k <= 2 * steps; ++k) {
                    const float scale = 1.f - float(MP_alignOrder(k)) * percent / float(steps);
                    const float v = score(scale, x, y, best);
                    if (v > best) {
                        best = v;
                        scale_ = scale;
                        cx_ = x;
                        cy_ = y;
                    }
                }
            }
        }
        // Kept apart because scale_ changes inside the loop, while the fine scales must stay
        // centred on the coarse result.
        const float coarse = scale_;
        // The fine step is the coarse one divided by steps: 0.00125 for 4 steps and 0.02. Six
        // candidates reach 0.00375 to either side, just short of the neighbouring coarse scales at
        // 0.005. With one step the loop does not run.
        for (int k = 1; k <= 2 * (steps - 1); ++k) {
            const float scale = coarse - float(MP_alignOrder(k)) * percent / float(steps * steps);
            const float v = score(scale, cx_, cy_, best);
            if (v > best) {
                best = v;
                scale_ = scale;
            }
        }
        // A scale within 0.0001 of 1 counts as the identity.
        return std::fabs(scale_ - 1.f) > 1e-4f;
    }

    // Positions whose source lies outside keep the exposure's own pixel.
    void Resample(const MP_AlignContext& c, uint16_t* out) override
    {
        const int w = c.width, h = c.height;
        std::memcpy(out, c.exposure, size_t(w) * size_t(h) * 6);
        const ZoomRect r = zoomRect(w, h, scale_, cx_, cy_);
        const float stepX = (r.x1 - r.x0) / float(w);
        for (int j = 0; j < h; ++j) {
            const float y = r.y0 + (r.y1 - r.y0) * float(j) / float(h);
            if (y < 0.f || y >= float(h))
                continue;
            uint16_t* row = out + size_t(j) * w * 3;
            if (interpolation_ >= 1) {
                // The last source position of the row. Positions run evenly from r.x0 to here, so
                // testing both ends shows whether the row leaves the image and needs the clipping
                // sampler.
                const float end = r.x0 + stepX * float(w - 1);
                if (r.x0 < 0.f || end >= float(w))
                    MP_lineclip2D16intAlignToUShort(w, h, c.exposure, row, r.x0, stepX, y);
                else
                    MP_line2D16intAlignToUShort(w, h, c.exposure, row, r.x0, stepX, y);
                continue;
            }
            const uint16_t* src = c.exposure + size_t(nearest(y, h)) * w * 3;
            for (int i = 0; i < w; ++i) {
                // The same formula as in sourceTable, so without interpolation each pixel comes
                // from the position the search would compare.
                const float x = r.x0 + float(i) * (r.x1 - r.x0) / float(w);
                if (x >= 0.f && x < float(w))
                    std::memcpy(row + size_t(i) * 3, src + size_t(nearest(x, w)) * 3, 6);
            }
        }
    }

    // Only an enlarging zoom (scale above 1) leaves edges without picture.
    void Crop(const MP_AlignContext& c, int* left, int* top, int* right, int* bottom) override
    {
        if (scale_ <= 1.f)
            return;
        // For width 100, centre 50 and scale 1.125 the source runs from -6.25 to 106.25, giving
        // left 6 and right 94. The sides are replaced, not shifted.
        const ZoomRect r = zoomRect(c.width, c.height, scale_, cx_, cy_);
        *left = int(-r.x0);
        *right = c.width - int(r.x1 - float(c.width));
        *top = int(-r.y0);
        *bottom = c.height - int(r.y1 - float(c.height));
    }

private:
    int interpolation_;
    float scale_ = 1.f, cx_ = 0.f, cy_ = 0.f;
    int columns_[MP_ALIGN_TABLE_SIZE];
};

} // namespace

float MP_buildAlignmentZoomSingle(int* columns, const uint8_t* reference, const uint8_t* candidate, int width,
                                  int height, float scale, float centreX, float centreY, float best)
{
    // The column table is checked as well, since zoomScore writes to it before reading.
    if (!columns || !reference || !candidate || width <= 0 || height <= 0)
        return 0.f;
    return zoomScore(columns, reference, candidate, width, height, scale, centreX, centreY, best,
                     MP_GetAlignSettings());
}

int MP_alignZoom(const MP_AlignIO& io, int interpolation, int64_t* candidates)
{
    ZoomSearch search(interpolation);
    // Crop sides are required but not reset: a rejected zoom, or an accepted one with a scale of 1
    // or less, leaves the caller's values in place.
    return MP_alignFrame(io, {"AlignZoom   %f -> %f | Time:%9.2f ms \r\n", true, false, false}, search, candidates);
}

int MP_UI_buildAlignmentZoom(int, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width,
                             int height, float, float, float, int interpolation, float* before, float* after,
                             int* left, int* top, int* right, int* bottom, const uint8_t* reference)
{
    // The pass number and the three floats end here. The values are matched to MP_AlignIO by
    // position.
    return MP_alignZoom({scratch, master, exposure, width, height, before, after, left, top, right, bottom, reference},
                      interpolation, nullptr);
}
