// Preview size, zoom strategies and the preview picture. Each resampling scheme
// is written once as a row-range body over the picture window; the single-threaded
// function runs it over all destination rows, the task-pool driver queues one band
// of rows per task (MP_runRowPass) and every task builds its own column table, so
// both give the same values.
#include "engine/MP_preview.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_tasks.h"

namespace {

// The nine floats of a picture window plus the steps derived from them.
struct Window {
    // dw and dh are the destination size and dstride its row pitch, in pixels rather than bytes or
    // values. sstride is the source row pitch and also serves as the source width when columns are
    // clamped. sh is the source height, and (x1, y1)-(x2, y2) is the window in source pixels.
    float dw, dh, dstride, sstride, sh, x1, y1, x2, y2;
    // Source pixels per destination pixel: a window 3000 wide drawn 1000 wide gives rx = 3. Values
    // below 1 enlarge.
    float rx, ry;
};

// Divides by dw and dh, so callers run drawable first.
Window makeWindow(float dw, float dh, float dstride, float sstride, float sh, float x1, float y1, float x2, float y2)
{
    Window w{dw, dh, dstride, sstride, sh, x1, y1, x2, y2, 0.f, 0.f};
    w.rx = (x2 - x1) / dw;
    w.ry = (y2 - y1) / dh;
    return w;
}

// Tests the sizes after truncation, as the row loops use them: a width of 0.9 counts as 0 and
// nothing is drawn.
bool drawable(const void* src, const void* dst, float dw, float dh)
{
    return src != nullptr && dst != nullptr && int(dw) > 0 && int(dh) > 0;
}

// Needs lo <= hi. For a source without columns the range would be 0..-1 and the result -1, which
// is why the row functions leave early when the source width is not positive.
int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Column entry of the 14-bit bilinear scheme.
struct ColumnTap {
    // xa and xb are the left and right source columns, and wx is the share of xb in 1/16384, so xa
    // gets 16384 - wx.
    int32_t xa, xb, wx;
};

// Column table for destination columns 0..dw-1; empty when it cannot be had.
bool buildColumns(const Window& w, std::vector<ColumnTap>& cols)
{
    const int n = int(w.dw);
    const int sw = int(w.sstride);
    // A failed allocation is turned into a return value, so no exception leaves a band;
    // bilinearRows then returns without writing its rows.
    try {
        cols.resize(size_t(n));
    } catch (...) {
        return false;
    }
    for (int j = 0; j < n; ++j) {
        // Column 0 samples exactly at x1, with no half-pixel shift. With x1 = 10 and rx = 1.5,
        // column 3 lies at 14.5: xa = 14, xb = 15, wx = 8192.
        const float fx = w.rx * float(j) + w.x1;
        const int t = int(fx);
        const int xa = clampi(t, 0, sw - 1);
        // On the last source column xb is clamped to the same column as xa, so the edge pixel is
        // blended with itself and the weight no longer matters.
        cols[size_t(j)] = ColumnTap{xa, clampi(xa + 1, 0, sw - 1), int((fx - float(t)) * 16384.f)};
    }
    return true;
}

// Bilinear rows [yfrom, yto) of a buffer with C channels per pixel.
template <int C>
void bilinearRows(const Window& w, const uint16_t* src, uint16_t* dst, int yfrom, int yto)
{
    std::vector<ColumnTap> cols;
    if (int(w.sstride) <= 0 || int(w.sh) <= 0 || !buildColumns(w, cols))
        return;
    const int n = int(w.dw);
    const int sh = int(w.sh);
    const size_t sstride = size_t(int(w.sstride));
    const size_t dstride = size_t(int(w.dstride));
    for (int i = yfrom; i < yto; ++i) {
        // The position comes from the absolute destination row i, not from the start of the band,
        // so the way rows are split into bands cannot change the result.
        const float fy = w.ry * float(i) + w.y1;
        const int t = int(fy);
        const int64_t wy = int64_t((fy - float(t)) * 16384.f);
        const int ya = clampi(t, 0, sh - 1);
        const int yb = clampi(ya + 1, 0, sh - 1);
        // The strides count pixels; the factor C turns them into 16-bit values, 3 for RGB and 1
        // for the weight buffer.
        const uint16_t* ra = src + size_t(ya) * sstride * C;
        const uint16_t* rb = src + size_t(yb) * sstride * C;
        uint16_t* d = dst + size_t(i) * dstride * C;
        for (int j = 0; j < n; ++j) {
            const ColumnTap& c = cols[size_t(j)];
            const int64_t wx = c.wx;
            for (int ch = 0; ch < C; ++ch) {
                // Blends vertically in both columns first, then horizontally. The two weights add
                // up to 16384, so a flat area keeps its exact value. Both shifts round down: 100
                // and 101 mixed half and half give 100.
                const int64_t left = (int64_t(rb[size_t(c.xa) * C + ch]) * wy +
                                      int64_t(ra[size_t(c.xa) * C + ch]) * (16384 - wy)) >> 14;
                const int64_t right = (int64_t(rb[size_t(c.xb) * C + ch]) * wy +
                                       int64_t(ra[size_t(c.xb) * C + ch]) * (16384 - wy)) >> 14;
                d[size_t(j) * C + ch] = uint16_t((left * (16384 - wx) + right * wx) >> 14);
            }
        }
    }
}

// Box-average rows [yfrom, yto) of an RGB48 buffer.
void boxRows(const Window& w, const uint16_t* src, uint16_t* dst, int yfrom, int yto)
{
    // Half the box size, rounded down. A ratio of 5 gives 2, so the box spans 4 source columns
    // around its position. A ratio below 2 gives 0 and therefore an empty box, so this scheme is
    // meant for reductions of at least 2 in both directions, which zoomStrategy checks.
    const int hx = int(0.5f * w.rx);
    const int hy = int(0.5f * w.ry);
    const int X1 = int(w.x1);
    const int Y1 = int(w.y1);
    const int sw = int(w.sstride);
    const int sh = int(w.sh);
    const int n = int(w.dw);
    const size_t dstride = size_t(int(w.dstride));
    for (int i = yfrom; i < yto; ++i) {
        const int base = int(float(i) * w.ry);
        // The box is the half-open range r0..r1, cut off at the source borders. With Y1 = 0 and ry
        // = 4, row 0 would cover -2..2 and keeps only source rows 0 and 1.
        const int r0 = Y1 - hy + base < 0 ? 0 : Y1 - hy + base;
        const int r1 = Y1 + hy + base > sh ? sh : Y1 + hy + base;
        uint16_t* d = dst + size_t(i) * dstride * 3;
        for (int j = 0; j < n; ++j) {
            const int cbase = int(float(j) * w.rx);
            const int c0 = X1 - hx + cbase < 0 ? 0 : X1 - hx + cbase;
            const int c1 = X1 + hx + cbase > sw ? sw : X1 + hx + cbase;
            uint16_t* px = d + size_t(j) * 3;
            // An empty box, for instance one wholly outside the source, gives black; leaving here
            // also keeps the division below away from a zero count.
            if (c1 <= c0 || r1 <= r0) {
                px[0] = px[1] = px[2] = 0;
                continue;
            }
            int64_t sum[3] = {0, 0, 0};
            for (int y = r0; y < r1; ++y) {
                const uint16_t* s = src + (size_t(y) * size_t(sw) + size_t(c0)) * 3;
                for (int x = c0; x < c1; ++x, s += 3) {
                    sum[0] += s[0];
                    sum[1] += s[1];
                    sum[2] += s[2];
                }
            }
            // Divides by the number of pixels left after clipping, so boxes cut off at the border
            // do not turn darker.
            const float inv = 1.f / float((c1 - c0) * (r1 - r0));
            for (int ch = 0; ch < 3; ++ch) {
                // The average is computed in float and may be rounded upwards. The cap comes
                // before the narrowing because 65536 would wrap to 0 and turn white into black.
                const int v = int(float(sum[ch]) * inv);
                px[ch] = uint16_t(v > 65535 ? 65535 : v);
            }
        }
    }
}

// What a zoom task reads: the window and both buffers.
struct ZoomValues : TaskValues {
    // Stored by value; the buffer pointers sit in the TaskValues base.
    Window win{};
};

// Shared by the zoom drivers. The bands reach v through a pointer and v lives in this stack frame,
// so it must stay alive until the last band has finished.
void runZoomBands(MP_TaskFunc task, const Window& w, const uint16_t* src, uint16_t* dst)
{
    ZoomValues v;
    v.win = w;
    // The shared source field is not const; the zoom tasks add the const again before they read.
    v.source = const_cast<uint16_t*>(src);
    v.dest = dst;
    MP_runRowPass(task, MP_taskTemplate(nullptr, &v), int(w.dh));
}

// The cast is unchecked: a task using it must have been queued with a ZoomValues record, as
// runZoomBands does. The preview task has a record type of its own.
const ZoomValues& zoomValues(const TaskFuncParams& t) { return *static_cast<const ZoomValues*>(t.values); }

// Nearest-neighbour column (1/16384 pixel units) and row of the preview picture.
template <class Pixel>
void previewRows(const Window& w, const uint16_t* src, uint32_t* dst, int from, int to, Pixel&& pixel)
{
    const int n = int(w.dw);
    const int sw = int(w.sstride);
    const int sh = int(w.sh);
    if (sw <= 0)
        return;
    // Columns are stepped in integers of 1/16384 pixel. With x1 = 0 and rx = 2.5 the step is
    // 40960, so column 3 is at 122880, and the shift by 14 gives source column 7. 64 bits are used
    // since such a position leaves the 32-bit range at source column 131072.
    const int64_t start = int64_t(w.x1 * 16384.f);
    const int64_t step = int64_t(w.rx * 16384.f);
    const size_t dstride = size_t(int(w.dstride));
    for (int i = from; i < to; ++i) {
        int sy = int(float(i) * w.ry + w.y1);
        // A row outside the source is never requested; keep reads inside it anyway.
        sy = sy < 0 ? 0 : (sh > 0 && sy >= sh ? sh - 1 : sy);
        const uint16_t* srow = src + size_t(sy) * size_t(sw) * 3;
        uint32_t* d = dst + size_t(i) * dstride;
        // Restarts at the window edge for every row, so the rounding of the step builds up only
        // along one row and is the same in all rows.
        int64_t fx = start;
        for (int j = 0; j < n; ++j, fx += step) {
            const int sx = clampi(int(fx >> 14), 0, sw - 1);
            const uint16_t* s = srow + size_t(sx) * 3;
            // The callback gets the three 16-bit channels widened to 32 bits and returns the
            // finished display pixel.
            d[j] = pixel(s[0], s[1], s[2]);
        }
    }
}

// Keeps the upper 8 bits of each channel under an opaque top byte: r = 0x8000, g = 0x4000, b =
// 0x00FF gives 0xFF804000. Inputs must not exceed 65535, or their bits would spill into the
// neighbouring channel.
uint32_t plainPixel(uint32_t r, uint32_t g, uint32_t b)
{
    return 0xFF000000u | ((r >> 8) << 16) | ((g >> 8) << 8) | (b >> 8);
}

} // namespace

// Shrinks a picture until its area fits the megapixel limit and never enlarges it. 4000 by 3000
// with a limit of 4 stops at a factor of about 0.577, or some 2308 by 1731 pixels. The output
// pointers may be null.
void MP_UI_calcPreviewResolution(float* outW, float* outH, float* outScale, float width, float height,
                                 float megapixels)
{
    const float limit = megapixels * 1000000.f;
    float W = width;
    float H = height;
    if (width * height > limit) {
        // The first factor of 0.9999, 0.9998, ... whose area fits.
        float f = 0.9999f;
        for (;;) {
            W = width * f;
            H = height * f;
            if (W * H <= limit)
                break;
            // The lower stop ends the search when no factor fits, as with a limit of 0; W and H
            // then keep the last factor tried.
            f -= 0.0001f;
            if (f < 0.0002f)
                break;
        }
    }
    // Taken before the sizes are cut to whole pixels, so it can differ slightly from outW / width.
    // A width of 0 gives 1 instead of a division by zero.
    const float scale = width > 0.f ? W / width : 1.f;
    if (outW != nullptr)
        *outW = float(int(W));
    if (outH != nullptr)
        *outH = float(int(H));
    if (outScale != nullptr)
        *outScale = scale;
    // A lasting side effect: the engine's preview scaling factor is replaced on every call, even
    // when the three outputs are null.
    MP_UI_SetPreviewScalingFactor(scale);
}

namespace {
// Rows from..to of the nearest-neighbour picture; a window of the picture's own size is a row copy.
void simpleRows(const Window& w, const uint16_t* src, uint16_t* dst, int from, int to)
{
    const int n = int(w.dw);
    const int sw = int(w.sstride);
    const int shi = int(w.sh);
    const size_t ds = size_t(int(w.dstride));
    if (sw <= 0)
        return;
    // The same exact comparison as in zoomStrategy, so a window classed there as a copy takes this
    // branch.
    if (w.x2 - w.x1 == w.dw && w.y2 - w.y1 == w.dh) {
        const int X1 = int(w.x1);
        const int Y1 = int(w.y1);
        // Rows and columns outside the source are left as they were.
        const int cFrom = X1 < 0 ? -X1 : 0;
        // cFrom..cTo are the destination columns that have a source pixel. With X1 = -2, n = 10
        // and sw = 5 they are 2..7, which receive source columns 0..4.
        const int cTo = X1 + n > sw ? sw - X1 : n;
        if (cTo <= cFrom)
            return;
        for (int i = from; i < to; ++i) {
            const int sy = Y1 + i;
            if (sy < 0 || (shi > 0 && sy >= shi))
                continue;
            // A pixel is three 16-bit values, hence 6 bytes. The buffers must not overlap, as
            // memcpy requires.
            std::memcpy(dst + (size_t(i) * ds + size_t(cFrom)) * 3,
                        src + (size_t(sy) * size_t(sw) + size_t(X1 + cFrom)) * 3, size_t(cTo - cFrom) * 6);
        }
        return;
    }
    // The dispatchers send only same-size windows here, so this scaled path serves direct callers
    // of MP_UI_zoomPreviewPictureSimple. Unlike the copy, it repeats the edge pixels for positions
    // outside the source instead of skipping them.
    for (int i = from; i < to; ++i) {
        int sy = int(float(i) * w.ry + w.y1);
        sy = sy < 0 ? 0 : (shi > 0 && sy >= shi ? shi - 1 : sy);
        uint16_t* d = dst + size_t(i) * ds * 3;
        for (int j = 0; j < n; ++j) {
            const int sx = clampi(int(float(j) * w.rx + w.x1), 0, sw - 1);
            std::memcpy(d + size_t(j) * 3, src + (size_t(sy) * size_t(sw) + size_t(sx)) * 3, 6);
        }
    }
}

// yfrom and yto are destination rows; bands write separate rows, so they need no locking among
// themselves.
void MP_task_zoomPreviewPictureSimple(TaskFuncParams t)
{
    const ZoomValues& v = zoomValues(t);
    simpleRows(v.win, static_cast<const uint16_t*>(v.source), static_cast<uint16_t*>(v.dest), t.yfrom, t.yto);
}
} // namespace

void MP_UI_zoomPreviewPictureSimple(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride,
                                    float sstride, float sh, float x1, float y1, float x2, float y2)
{
    if (!drawable(src, dst, dw, dh))
        return;
    simpleRows(makeWindow(dw, dh, dstride, sstride, sh, x1, y1, x2, y2), src, dst, 0, int(dh));
}

// Reads just 2 by 2 source pixels per result whatever the ratio, so strong reductions skip source
// pixels; from a ratio of 2 in both directions the dispatchers change to the box average.
void MP_UI_zoomPreviewPictureInterpolate(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride,
                                         float sstride, float sh, float x1, float y1, float x2, float y2)
{
    if (!drawable(src, dst, dw, dh))
        return;
    bilinearRows<3>(makeWindow(dw, dh, dstride, sstride, sh, x1, y1, x2, y2), src, dst, 0, int(dh));
}

void MP_task_zoomPreviewPictureInterpolate(TaskFuncParams t)
{
    const ZoomValues& v = zoomValues(t);
    bilinearRows<3>(v.win, static_cast<const uint16_t*>(v.source), static_cast<uint16_t*>(v.dest), t.yfrom, t.yto);
}

void MP_MT_zoomPreviewPictureInterpolate(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride,
                                         float sstride, float sh, float x1, float y1, float x2, float y2)
{
    if (!drawable(src, dst, dw, dh))
        return;
    runZoomBands(MP_task_zoomPreviewPictureInterpolate, makeWindow(dw, dh, dstride, sstride, sh, x1, y1, x2, y2),
                 src, dst);
}

void MP_UI_zoomPreviewPictureInterpolateLowQuantize(const uint16_t* src, uint16_t* dst, float dw, float dh,
                                                    float dstride, float sstride, float sh, float x1, float y1,
                                                    float x2, float y2)
{
    if (!drawable(src, dst, dw, dh))
        return;
    boxRows(makeWindow(dw, dh, dstride, sstride, sh, x1, y1, x2, y2), src, dst, 0, int(dh));
}

void MP_task_zoomPreviewPictureInterpolateLowQuantize(TaskFuncParams t)
{
    const ZoomValues& v = zoomValues(t);
    boxRows(v.win, static_cast<const uint16_t*>(v.source), static_cast<uint16_t*>(v.dest), t.yfrom, t.yto);
}

void MP_MT_zoomPreviewPictureInterpolateLowQuantize(const uint16_t* src, uint16_t* dst, float dw, float dh,
                                                    float dstride, float sstride, float sh, float x1, float y1,
                                                    float x2, float y2)
{
    if (!drawable(src, dst, dw, dh))
        return;
    runZoomBands(MP_task_zoomPreviewPictureInterpolateLowQuantize,
                 makeWindow(dw, dh, dstride, sstride, sh, x1, y1, x2, y2), src, dst);
}

// The same bilinear scheme with one channel, so both strides count single 16-bit values here.
void MP_task_zoomWeightBufferInterpolate(TaskFuncParams t)
{
    const ZoomValues& v = zoomValues(t);
    bilinearRows<1>(v.win, static_cast<const uint16_t*>(v.source), static_cast<uint16_t*>(v.dest), t.yfrom, t.yto);
}

// For weight buffers the scheme is fixed: it stays bilinear at every ratio and does not go through
// zoomStrategy.
void MP_MT_zoomWeightBufferInterpolate(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride,
                                       float sstride, float sh, float x1, float y1, float x2, float y2)
{
    if (!drawable(src, dst, dw, dh))
        return;
    runZoomBands(MP_task_zoomWeightBufferInterpolate, makeWindow(dw, dh, dstride, sstride, sh, x1, y1, x2, y2), src,
                 dst);
}

namespace {
// Which of the three strategies the picture window asks for: 0 copy, 1 bilinear, 2 box.
int zoomStrategy(float dw, float dh, float x1, float y1, float x2, float y2)
{
    if (x2 - x1 == dw && y2 - y1 == dh)
        return 0;
    // This runs before the sizes are checked. A zero dw or dh gives an infinity or NaN here, and
    // whichever function is then chosen returns at its own drawable test.
    const float rx = (x2 - x1) / dw;
    const float ry = (y2 - y1) / dh;
    // One direction below 2 is enough for bilinear: 3000 by 1500 drawn as 1000 by 1000 has ratios
    // 3 and 1.5, and the box height int(0.75) would be 0, leaving the picture black.
    return (rx < 2.f || ry < 2.f) ? 1 : 2;
}
} // namespace

void MP_UI_zoomPreviewPicture(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride, float sstride,
                              float sh, float x1, float y1, float x2, float y2)
{
    // The sizes are tested inside the chosen function, not here.
    switch (zoomStrategy(dw, dh, x1, y1, x2, y2)) {
    case 0: MP_UI_zoomPreviewPictureSimple(src, dst, dw, dh, dstride, sstride, sh, x1, y1, x2, y2); break;
    case 1: MP_UI_zoomPreviewPictureInterpolate(src, dst, dw, dh, dstride, sstride, sh, x1, y1, x2, y2); break;
    default:
        MP_UI_zoomPreviewPictureInterpolateLowQuantize(src, dst, dw, dh, dstride, sstride, sh, x1, y1, x2, y2);
    }
}

void MP_MT_zoomPreviewPicture(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride, float sstride,
                              float sh, float x1, float y1, float x2, float y2)
{
    switch (zoomStrategy(dw, dh, x1, y1, x2, y2)) {
    case 0:
        // In bands: a full-size copy into fresh memory is bound by its first touches, not by one core.
        // A pending cancel request drops queued bands, so the copy is made on this thread then.
        if (MP_UI_GetIsCalculatingCancelRequest() != 0)
            MP_UI_zoomPreviewPictureSimple(src, dst, dw, dh, dstride, sstride, sh, x1, y1, x2, y2);
        else if (drawable(src, dst, dw, dh))
            runZoomBands(MP_task_zoomPreviewPictureSimple, makeWindow(dw, dh, dstride, sstride, sh, x1, y1, x2, y2),
                         src, dst);
        break;
    case 1: MP_MT_zoomPreviewPictureInterpolate(src, dst, dw, dh, dstride, sstride, sh, x1, y1, x2, y2); break;
    default:
        MP_MT_zoomPreviewPictureInterpolateLowQuantize(src, dst, dw, dh, dstride, sstride, sh, x1, y1, x2, y2);
    }
}

// Rounds towards minus infinity where an int cast rounds towards zero: -0.25 becomes -1, so the
// fraction taken from it is 0.75 and stays within 0..1.
float MP_floor(float v) { return std::floor(v); }

// Float RGB reduction that averages a grid of bilinear samples per destination pixel, on the
// calling thread. The cost per pixel grows with the product of both ratios.
void MP_UI_zoomPreviewPictureInterpolateQuantize(const float* src, float* dst, float dw, float dh, float dstride,
                                                 float sstride, float sh, float x1, float y1, float x2, float y2)
{
    if (!drawable(src, dst, dw, dh))
        return;
    const Window w = makeWindow(dw, dh, dstride, sstride, sh, x1, y1, x2, y2);
    // A ratio of 5 gives nx = 2, so m runs over -2..2 and makes 5 samples. Their offsets are m *
    // 0.5 * 0.5 = -0.5 to 0.5 destination pixels, or 2.5 source pixels to either side.
    const int nx = int(w.rx) / 2;
    const int ny = int(w.ry) / 2;
    // With nx = 0 the only sample has m = 0, so the value 1 has no effect beyond avoiding a
    // division by zero.
    const float sx = nx < 1 ? 1.f : 1.f / float(nx);
    const float sy = ny < 1 ? 1.f : 1.f / float(ny);
    const int sw = int(sstride);
    const int shi = int(sh);
    // Fixed for the whole picture: samples beyond the border are clamped to the edge and still
    // count.
    const float count = float((2 * ny + 1) * (2 * nx + 1));
    for (int j = 0; j < int(dh); ++j) {
        float* d = dst + size_t(j) * size_t(int(dstride)) * 3;
        for (int k = 0; k < int(dw); ++k) {
            float acc[3] = {0.f, 0.f, 0.f};
            for (int l = -ny; l <= ny; ++l) {
                const float Y = (float(l) * sy * 0.5f + float(j)) * w.ry + y1;
                const float fy0 = MP_floor(Y);
                const float fy = Y - fy0;
                const int ya = clampi(int(fy0), 0, shi - 1);
                const int yb = clampi(ya + 1, 0, shi - 1);
                for (int m = -nx; m <= nx; ++m) {
                    const float X = (float(m) * sx * 0.5f + float(k)) * w.rx + x1;
                    const float fx0 = MP_floor(X);
                    const float fx = X - fx0;
                    const int xa = clampi(int(fx0), 0, sw - 1);
                    const int xb = clampi(xa + 1, 0, sw - 1);
                    for (int c = 0; c < 3; ++c) {
                        const float a = src[(size_t(ya) * size_t(sw) + size_t(xa)) * 3 + size_t(c)];
                        const float b = src[(size_t(ya) * size_t(sw) + size_t(xb)) * 3 + size_t(c)];
                        const float e = src[(size_t(yb) * size_t(sw) + size_t(xa)) * 3 + size_t(c)];
                        const float f = src[(size_t(yb) * size_t(sw) + size_t(xb)) * 3 + size_t(c)];
                        // a and b are the upper pair of neighbours, e and f the lower pair; fx
                        // blends within a pair and fy between the pairs.
                        const float top = a * (1.f - fx) + b * fx;
                        const float bottom = e * (1.f - fx) + f * fx;
                        acc[c] += top * (1.f - fy) + bottom * fy;
                    }
                }
            }
            for (int c = 0; c < 3; ++c)
                d[size_t(k) * 3 + size_t(c)] = acc[c] / count;
        }
    }
}

// Fills 65536 entries, one per 16-bit channel value, so the table must be that long. With an
// exponent of 0.5, entry 16384 becomes 32767. A positive exponent keeps the entries within
// 0..65535, the range plainPixel needs.
void MP_UI_buildDisplayGammaTable(int32_t* table)
{
    const float g = MP_UI_GetHDRGammaValue();
    table[0] = int32_t(powf(0.f, g) * 65535.f);
    for (int i = 1; i < 65536; ++i)
        table[i] = int32_t(powf(float(i) / 65535.f, g) * 65535.f);
}

namespace {
// How a preview pixel is drawn: plain, through the display gamma table, or in limit colours.
enum class PreviewMode { Plain, Gamma, Limits };

PreviewMode previewMode(int gammaOn)
{
    // The limit colours take precedence over gamma; they are computed from the raw values without
    // the table.
    if (MP_UI_GetLimitPixelMode() != 0)
        return PreviewMode::Limits;
    return gammaOn != 0 ? PreviewMode::Gamma : PreviewMode::Plain;
}

void previewBand(PreviewMode mode, const Window& w, const uint16_t* src, uint32_t* dst, int from, int to)
{
    switch (mode) {
    case PreviewMode::Limits:
        // False colours: blue to magenta in the shadows, yellow to red in the highlights.
        previewRows(w, src, dst, from, to, [](uint32_t r, uint32_t g, uint32_t b) {
            // Brightness with weights 1, 2, 1. lw is four times L and keeps two more bits for the
            // colour ramps; its maximum is 262140.
            const uint32_t lw = r + 2 * g + b;
            const uint32_t L = lw >> 2;
            // The top eighth. At L = 57344, lw >> 7 is 1792 and green is 255, which is yellow; at
            // full white it is 2047 and green is 0, which is red. The subtraction cannot go below
            // 0.
            if (L > 57343)
                return 0xFFFF0000u | ((2047u - (lw >> 7)) << 8);
            if (L > 8191) {
                const uint32_t grey = lw >> 10;
                return 0xFF000000u | (grey << 16) | (grey << 8) | grey;
            }
            // Here lw is at most 32767, so red runs from 0 to 255 and stays inside its byte.
            return 0xFF0000FFu | ((lw >> 7) << 16);
        });
        return;
    case PreviewMode::Gamma:
        previewRows(w, src, dst, from, to, [](uint32_t r, uint32_t g, uint32_t b) {
            // Reads the global table, so the caller must have built it for the current gamma value
            // before drawing.
            return plainPixel(uint32_t(MP_itemp_table[r]), uint32_t(MP_itemp_table[g]), uint32_t(MP_itemp_table[b]));
        });
        return;
    case PreviewMode::Plain: previewRows(w, src, dst, from, to, plainPixel); return;
    }
}

struct PreviewValues : TaskValues {
    Window win{};
    // Decided once by the driver and carried along, so the bands of one picture agree even if the
    // limit setting changes meanwhile.
    PreviewMode mode = PreviewMode::Plain;
};

void MP_task_previewColor(TaskFuncParams t)
{
    const auto& v = *static_cast<const PreviewValues*>(t.values);
    previewBand(v.mode, v.win, static_cast<const uint16_t*>(v.source), static_cast<uint32_t*>(v.dest), t.yfrom,
                t.yto);
}
} // namespace

void MP_UI_previewColor(const uint16_t* src, uint32_t* dst, int gammaOn, float dw, float dh, float dstride,
                        float sstride, float sh, float x1, float y1, float x2, float y2)
{
    if (!drawable(src, dst, dw, dh))
        return;
    const PreviewMode mode = previewMode(gammaOn);
    // The table is rebuilt on every gamma preview, which picks up a changed gamma value; the other
    // modes skip that work.
    if (mode == PreviewMode::Gamma)
        MP_UI_buildDisplayGammaTable(MP_itemp_table);
    previewBand(mode, makeWindow(dw, dh, dstride, sstride, sh, x1, y1, x2, y2), src, dst, 0, int(dh));
}

void MP_MT_previewColor(const uint16_t* src, uint32_t* dst, int gammaOn, float dw, float dh, float dstride,
                        float sstride, float sh, float x1, float y1, float x2, float y2)
{
    if (!drawable(src, dst, dw, dh))
        return;
    PreviewValues v;
    v.mode = previewMode(gammaOn);
    // The table is filled once, before any band reads it.
    if (v.mode == PreviewMode::Gamma)
        MP_UI_buildDisplayGammaTable(MP_itemp_table);
    v.win = makeWindow(dw, dh, dstride, sstride, sh, x1, y1, x2, y2);
    // A pending cancel request drops queued bands: the picture is drawn on this thread then.
    if (MP_UI_GetIsCalculatingCancelRequest() != 0) {
        previewBand(v.mode, v.win, src, dst, 0, int(dh));
        return;
    }
    v.source = const_cast<uint16_t*>(src);
    v.dest = dst;
    // The bands read v on this stack frame, so the pass has to be complete before the function
    // returns.
    MP_runRowPass(MP_task_previewColor, MP_taskTemplate(nullptr, &v), int(dh));
}

// Always draws the plain colours: neither the gamma table nor the limit mode is consulted.
void MP_UI_previewColorSimple(const uint16_t* src, uint32_t* dst, float dw, float dh, float dstride, float sstride,
                              float sh, float x1, float y1, float x2, float y2)
{
    if (!drawable(src, dst, dw, dh))
        return;
    previewRows(makeWindow(dw, dh, dstride, sstride, sh, x1, y1, x2, y2), src, dst, 0, int(dh), plainPixel);
}
