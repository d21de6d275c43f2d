// Noise grid and automatic denoise estimate.
//
// The automatic denoise reads the weak-texture estimate (MP_noiselevel.cpp); the
// grid below serves the overlay and the earlier grid estimate.
// MP_UI_FindBestDeNoiseRectangles cuts the image into square cells of about a
// fiftieth of its larger side and keeps the cells whose brightness is away from
// black and white and whose brightness range is small, graded by that range into
// seven bands; a blown or crushed cell is left out, however flat its clipping made
// it. MP_MT_GetGridDeNoiseValue measures every cell with the 3x3
// Immerkaer mask, weights the cells by band (flatter counts more) and, for large
// images, measures again on a one-third copy: fine grain averages out there while
// coarse (low-frequency) noise does not, so a much larger value at 33 % raises
// the estimate. The whole-image measures serve images without a grid, the RAW
// development's denoise strength and diagnostics; the overlay shows which cells
// were measured.
//
// The whole-image measures keep one partial sum per task and add them in task
// order after the wait, so each addition takes effect and the result does not
// depend on the order in which the tasks finish.
#include "engine/noise/MP_noise.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/noise/MP_noiselevel.h"
#include "engine/MP_preview.h"
#include "engine/noise/MP_seennoise.h"

int NoiseGridam = 0;
int NoiseGridk[MP_NOISEGRID_MAX] = {};
float NoiseGridx1[MP_NOISEGRID_MAX] = {};
float NoiseGridx2[MP_NOISEGRID_MAX] = {};
float NoiseGridy1[MP_NOISEGRID_MAX] = {};
float NoiseGridy2[MP_NOISEGRID_MAX] = {};
float NoiseGridv[MP_NOISEGRID_MAX] = {};
int NoiseGridkmin = 0;
int NoiseGridkspread = 1;
bool NoiseGridAllClipped = false;
float VarianceSum = 0.f;

namespace {

// sqrt(pi / 2), 0.33333 and 1/65535 as the single-precision constants of the estimate.
constexpr float kSqrtHalfPi = 1.2533141f;
constexpr float kThird = 0.33333f;
constexpr int kMaxSlots = 32;
constexpr int kMaskShown = 12287; // overlay mask values above this are "inside"

// The grid's cell layout and the statistics of one cell's window.
struct GridLayout {
    int c = 20, half = 10, mx = 0, my = 0, cols = 0, rows = 0;
};
struct CellStats {
    int mean = 0;    // ((sum of (R + G + B) >> 8) / 3 / N) x 256
    int range = 0;   // largest minus smallest (R + G + B) / 3
    bool clipped = false; // more than MP_NOISE_CLIP_SHARE of its values touch an end of the range
};

// The windows of the seen noise on the image the grid was last built on.
MP_SeenNoiseWindows& SeenWindows()
{
    static MP_SeenNoiseWindows windows;
    return windows;
}

// Number of centres first, first + step, ... below end.
inline int CentreCount(int first, int end, int step) { return first < end ? (end - first + step - 1) / step : 0; }

struct NoiseValues : TaskValues {
    int32_t step = 1;
    const uint16_t* image = nullptr;
    uint16_t* target = nullptr; // overlay: the image changed in place
    float* slots = nullptr;     // one partial sum per task
    int16_t* mask = nullptr;    // overlay mask
    uint8_t* flags = nullptr;   // overlay border flags, then their horizontal dilation
    int32_t reach = 0;          // overlay: half size of the border square
    const GridLayout* grid = nullptr;
    CellStats* cells = nullptr; // grid: one record per cell, row-major
};

inline int32_t PixelSum(const uint16_t* rgb, int32_t width, int32_t x, int32_t y)
{
    const uint16_t* p = rgb + (size_t(y) * size_t(width) + size_t(x)) * 3;
    return int32_t(p[0]) + int32_t(p[1]) + int32_t(p[2]);
}

// Response of the 3x3 mask 1 -2 1 / -2 4 -2 / 1 -2 1 at (x, y) on R + G + B.
inline int32_t Mask3x3(const uint16_t* rgb, int32_t width, int32_t x, int32_t y)
{
    const int32_t corners = PixelSum(rgb, width, x - 1, y - 1) + PixelSum(rgb, width, x + 1, y - 1) +
                            PixelSum(rgb, width, x - 1, y + 1) + PixelSum(rgb, width, x + 1, y + 1);
    const int32_t edges = PixelSum(rgb, width, x, y - 1) + PixelSum(rgb, width, x - 1, y) +
                          PixelSum(rgb, width, x + 1, y) + PixelSum(rgb, width, x, y + 1);
    return corners - 2 * edges + 4 * PixelSum(rgb, width, x, y);
}

// The zero-sum masks of the whole-image measure and their factors.
template <int N> struct MaskTable;
template <> struct MaskTable<3> {
    static constexpr float factor = 1.f;
    static constexpr int w[3][3] = {{1, -2, 1}, {-2, 4, -2}, {1, -2, 1}};
};
template <> struct MaskTable<5> {
    static constexpr float factor = 0.6f;
    static constexpr int w[5][5] = {
        {0, -1, 2, -1, 0}, {-1, 2, -4, 2, -1}, {2, -4, 8, -4, 2}, {-1, 2, -4, 2, -1}, {0, -1, 2, -1, 0}};
};
template <> struct MaskTable<7> {
    static constexpr float factor = 0.32f;
    static constexpr int w[7][7] = {{0, 0, 1, -2, 1, 0, 0},     {0, 1, -2, 4, -2, 1, 0},   {1, -2, 4, -8, 4, -2, 1},
                                    {-2, 4, -8, 12, -8, 4, -2}, {1, -2, 4, -8, 4, -2, 1},  {0, 1, -2, 4, -2, 1, 0},
                                    {0, 0, 1, -2, 1, 0, 0}};
};

template <int N> inline int32_t MaskResponse(const uint16_t* rgb, int32_t width, int32_t x, int32_t y)
{
    if constexpr (N == 3) {
        return Mask3x3(rgb, width, x, y);
    } else {
        constexpr int r = N / 2;
        int32_t m = 0;
        for (int ky = 0; ky < N; ++ky)
            for (int kx = 0; kx < N; ++kx)
                if (MaskTable<N>::w[ky][kx] != 0)
                    m += MaskTable<N>::w[ky][kx] * PixelSum(rgb, width, x + kx - r, y + ky - r);
        return m;
    }
}

// Band-weighted mean of the cells' measures: sum(e^(scale (7 - k)) v) / sum(e^(scale (7 - k))).
float WeightedGridMean(float scale)
{
    float sum = 0.f, weights = 0.f;
    for (int i = 0; i < NoiseGridam; ++i) {
        if (NoiseGridk[i] <= 0)
            continue;
        const float w = std::exp(scale * float(7 - NoiseGridk[i]));
        sum += w * NoiseGridv[i];
        weights += w;
    }
    return weights > 0.f ? sum / weights : 0.f;
}

// One task of the grid measurement: cells extra0, extra0 + extra1, ... (each
// writes only its own NoiseGridv entry).
void MeasureGridCells(TaskFuncParams t)
{
    const auto& v = *static_cast<const NoiseValues*>(t.values);
    for (int i = t.extra0; i < NoiseGridam; i += t.extra1) {
        if (NoiseGridk[i] <= 0)
            continue;
        TaskFuncParams cell = t;
        cell.xfrom = int32_t(float(v.sizex) * NoiseGridx1[i]);
        cell.xto = int32_t(float(v.sizex) * NoiseGridx2[i]);
        cell.yfrom = int32_t(float(v.sizey) * NoiseGridy1[i]);
        cell.yto = int32_t(float(v.sizey) * NoiseGridy2[i]);
        cell.extra0 = i;
        MP_MT_CalcOptimizeDeNoiseValuePattern3x3(cell);
    }
}

// Measures every cell of the grid on an image of the given size: MP_idealThreadCount
// tasks at once, each taking every T-th cell, so a whole grid costs one wait
// instead of one per group of T cells (the measures are the same).
void MeasureGrid(int width, int height, const uint16_t* rgb, int step)
{
    NoiseValues v;
    v.sizex = width;
    v.sizey = height;
    v.step = step;
    v.image = rgb;
    MP_runIndexedPass(MeasureGridCells, MP_taskTemplate(nullptr, &v), NoiseGridam);
}

// The image scaled to a third (trunc(0.333 x size)); null when it cannot be had.
uint16_t* ThirdSizeCopy(int width, int height, const uint16_t* rgb, int& w3, int& h3)
{
    w3 = int(0.333f * float(width));
    h3 = int(0.333f * float(height));
    if (w3 < 1 || h3 < 1)
        return nullptr;
    auto* small = static_cast<uint16_t*>(std::malloc(size_t(w3) * size_t(h3) * 6));
    if (!small)
        return nullptr;
    MP_MT_zoomPreviewPicture(rgb, small, float(w3), float(h3), float(w3), float(width), float(height), 0.f, 0.f,
                             float(width), float(height));
    return small;
}

} // namespace

int MP_NoiseGridBandLimit(int band)
{
    static const int percent[7] = {10, 21, 33, 46, 60, 75, 91};
    if (band < 1 || band > 7)
        return 0;
    return (percent[band - 1] * 256 / 100) * 256;
}

// ---- 1. The grid ------------------------------------------------------------------

// Statistics of the cells in cell rows [yfrom, yto).
void MP_task_FindBestDeNoiseRectangles(TaskFuncParams t)
{
    const auto& v = *static_cast<const NoiseValues*>(t.values);
    const GridLayout& g = *v.grid;
    const int radius = g.half - 1;
    for (int row = t.yfrom; row < t.yto; ++row) {
        const int yc = g.my + g.half + row * g.c;
        for (int col = 0; col < g.cols; ++col) {
            const int xc = g.mx + g.half + col * g.c;
            // The window never leaves the image for the sizes the centres allow;
            // the clamp only guards the arithmetic.
            const int xa = std::max(0, xc - radius), xb = std::min(v.sizex - 1, xc + radius);
            const int ya = std::max(0, yc - radius), yb = std::min(v.sizey - 1, yc + radius);
            int64_t sum = 0, touching = 0;
            int lo = 65535, hi = 0;
            for (int y = ya; y <= yb; ++y) {
                const uint16_t* p = v.image + (size_t(y) * size_t(v.sizex) + size_t(xa)) * 3;
                for (int x = xa; x <= xb; ++x, p += 3) {
                    touching += int(MP_NoiseTouchesEnd(p[0])) + int(MP_NoiseTouchesEnd(p[1])) +
                                int(MP_NoiseTouchesEnd(p[2]));
                    const int s = int(p[0]) + int(p[1]) + int(p[2]);
                    sum += s >> 8;
                    const int m = s / 3;
                    lo = std::min(lo, m);
                    hi = std::max(hi, m);
                }
            }
            const int64_t n = int64_t(xb - xa + 1) * int64_t(yb - ya + 1);
            CellStats& st = v.cells[size_t(row) * size_t(g.cols) + size_t(col)];
            st.mean = n > 0 ? int(sum / 3 / n) * 256 : 0;
            st.range = hi - lo;
            st.clipped = double(touching) > MP_NOISE_CLIP_SHARE * double(3 * n);
        }
    }
}

void MP_UI_FindBestDeNoiseRectangles(int width, int height, const uint16_t* rgb)
{
    const double t0 = MP_UI_GetActualTime();
    int c = std::max(width, height) / 50;
    int half;
    if (c <= 19) {
        c = 20;
        half = 10;
    } else {
        half = c / 2;
    }
    NoiseGridam = 0;
    NoiseGridAllClipped = false;
    int clippedCells = 0;
    if (rgb && width > 0 && height > 0) {
        // Cell statistics in parallel (one task per band of cell rows), then the
        // bands in cell order so the first 3000 qualifying cells are kept.
        GridLayout g;
        g.c = c;
        g.half = half;
        g.mx = (width % c) / 2;
        g.my = (height % c) / 2;
        g.cols = CentreCount(g.mx + half, width + g.mx - half, c);
        g.rows = CentreCount(g.my + half, height + g.my - half, c);
        const size_t cells = size_t(g.cols) * size_t(g.rows);
        auto* stats = cells ? static_cast<CellStats*>(std::malloc(cells * sizeof(CellStats))) : nullptr;
        if (stats) {
            NoiseValues v;
            v.sizex = width;
            v.sizey = height;
            v.image = rgb;
            v.grid = &g;
            v.cells = stats;
            MP_runRowPass(MP_task_FindBestDeNoiseRectangles, MP_taskTemplate(nullptr, &v), g.rows);
        }
        for (int row = 0; stats && row < g.rows; ++row) {
            for (int col = 0; col < g.cols; ++col) {
                const CellStats& st = stats[size_t(row) * size_t(g.cols) + size_t(col)];
                const int xc = g.mx + half + col * c, yc = g.my + half + row * c;
                // A blown or crushed cell is flat because its noise is clipped away.
                if (st.clipped) {
                    ++clippedCells;
                    continue;
                }
                for (int k = 1; k <= 7; ++k) {
                    if (NoiseGridam < MP_NOISEGRID_MAX && st.mean >= 1024 * k && st.mean < 65536 - 1024 * k &&
                        st.range > 0 && st.range < MP_NoiseGridBandLimit(k)) {
                        NoiseGridk[NoiseGridam] = k;
                        NoiseGridx1[NoiseGridam] = float(xc - half) / float(width);
                        NoiseGridx2[NoiseGridam] = float(xc + half) / float(width);
                        NoiseGridy1[NoiseGridam] = float(yc - half) / float(height);
                        NoiseGridy2[NoiseGridam] = float(yc + half) / float(height);
                        NoiseGridv[NoiseGridam] = 0.f;
                        ++NoiseGridam;
                        break;
                    }
                }
            }
        }
        std::free(stats);
    }
    if (NoiseGridam == 0) {
        // No flat cell: one cell of band 1 around the centre; where every cell that
        // could have been flat was blown or crushed, the grid measures nothing.
        NoiseGridAllClipped = clippedCells > 0;
        const float w = float(std::max(width, 1)), h = float(std::max(height, 1));
        NoiseGridk[0] = 1;
        NoiseGridx1[0] = float(width / 2 - c) / w;
        NoiseGridx2[0] = float(width / 2 + c) / w;
        NoiseGridy1[0] = float(height / 2 - c) / h;
        NoiseGridy2[0] = float(height / 2 + c) / h;
        NoiseGridv[0] = 0.f;
        NoiseGridam = 1;
    }
    NoiseGridkmin = 7;
    for (int i = 0; i < NoiseGridam; ++i)
        NoiseGridkmin = std::min(NoiseGridkmin, NoiseGridk[i]);
    for (int s = 0;; ++s) {
        int count = 0;
        for (int i = 0; i < NoiseGridam; ++i)
            if (NoiseGridk[i] >= NoiseGridkmin && NoiseGridk[i] <= NoiseGridkmin + s)
                ++count;
        std::printf("NoiseGridkspread: %d - Count: %d\r\n", s, count);
        if (count > 15) {
            NoiseGridkspread = s;
            break;
        }
        NoiseGridkspread = s + 1;
        if (s + 1 > 7 || count >= NoiseGridam)
            break;
    }
    // The seen noise reads its own windows of the same source (MP_seennoise.h).
    SeenWindows() = MP_FindSeenNoiseWindows(width, height, rgb);
    std::printf("%11.4f ms Best Rectangles of %dx%d - Found: %d - Min.Category: %d\r\n",
                MP_UI_CalcTimeDifference(t0), c, c, NoiseGridam, NoiseGridkmin);
}

// ---- 2. One rectangle --------------------------------------------------------------

float MP_CalcOptimizeDeNoiseValuePattern3x3(int x1, int x2, int y1, int y2, int width, int height, int step,
                                             const uint16_t* rgb)
{
    if (!rgb || width < 3 || height < 3)
        return 0.f;
    const int x0 = std::max(1, x1), xe = std::min(x2, width - 1);
    const int y0 = std::max(1, y1), ye = std::min(y2, height - 1);
    const int s = std::max(1, step);
    float sum = 0.f;
    for (int y = y0; y < ye; y += s)
        for (int x = x0; x < xe; x += s)
            sum += float(std::abs(Mask3x3(rgb, width, x, y)));
    // Rectangles too small for the normalisation (a divisor of 0 or below) measure nothing.
    const int d = ((ye - y0 - 2) / s - 2) * (6 * ((xe - x0 - 2) / s) - 12);
    if (d <= 0)
        return 0.f;
    return sum * kThird * MP_SAMPLE_SCALE * kSqrtHalfPi / float(d) * 10.f;
}

void MP_MT_CalcOptimizeDeNoiseValuePattern3x3(TaskFuncParams t)
{
    const auto& v = *static_cast<const NoiseValues*>(t.values);
    if (t.extra0 < 0 || t.extra0 >= MP_NOISEGRID_MAX)
        return;
    NoiseGridv[t.extra0] =
        MP_CalcOptimizeDeNoiseValuePattern3x3(t.xfrom, t.xto, t.yfrom, t.yto, v.sizex, v.sizey, v.step, v.image);
}

// ---- 3. The noise level -------------------------------------------------------------

float MP_MT_GetOptimizeDeNoiseValue(int width, int height, const uint16_t* rgb, int)
{
    const MP_NoiseBlockRegion whole = MP_WholeNoiseRegion(width, height, rgb);
    const MP_NoiseBands bands = MP_EstimateNoiseBands(&whole, 1);
    if (MP_NoiseBandsAllClipped(bands))
        return std::nanf("");
    return MP_NoiseValueOfSigma(MP_NoiseSigmaOfBands(bands));
}

float MP_MT_GetGridDeNoiseValue(int width, int height, const uint16_t* rgb, int step)
{
    const double t0 = MP_UI_GetActualTime();
    if (!rgb || width <= 0 || height <= 0)
        return 0.f;
    if (NoiseGridAllClipped)
        return std::nanf("");
    step = std::max(1, step);
    float g = 0.f;
    int w3 = 0, h3 = 0;
    if (NoiseGridam > 0) {
        MeasureGrid(width, height, rgb, step);
        g = WeightedGridMean(1.f);
        std::printf("Estimate DeNoise (100%%) - %f\r\n", double(g * 100.f * 0.5f));
        if (width > 1049 && height > 1050) {
            if (uint16_t* small = ThirdSizeCopy(width, height, rgb, w3, h3)) {
                MeasureGrid(w3, h3, small, step);
                const float s33 = WeightedGridMean(1.25f);
                std::printf("Estimate DeNoise ( 33%%) - %f\r\n", double(s33 * 100.f * 0.5f));
                if (s33 > 2.f * g) {
                    std::printf("Adapting Noise value from %f to ", double(g * 100.f * 0.5f));
                    g = g + 0.333f * (s33 - 2.f * g);
                    std::printf("%f\n", double(g * 100.f * 0.5f));
                }
                std::free(small);
            }
        }
    } else {
        g = MP_MT_CalcOptimizeDeNoiseValue(width, height, rgb, step, 3);
        if (uint16_t* small = ThirdSizeCopy(width, height, rgb, w3, h3)) {
            const float g33 = MP_MT_CalcOptimizeDeNoiseValue(w3, h3, small, step, 3);
            if (g33 > g)
                g = 0.5f * g33 + 0.5f * g;
            std::free(small);
        }
    }
    const float a = std::clamp(float(width) * float(height) / 1102500.f, 0.f, 1.f);
    const float v = std::clamp(std::sqrt(a) * g * 0.5f, 0.f, 1.999f);
    std::printf("%11.4f ms Estimate DeNoise (All) - %f\r\n", MP_UI_CalcTimeDifference(t0), double(v * 100.f));
    return v;
}

float MP_MT_GetSeenDeNoiseValue(int width, int height, const uint16_t* rgb)
{
    const MP_SeenNoiseWindows& windows = SeenWindows();
    const float sigma = MP_SeenNoiseSigma(windows, width, height, rgb);
    // A denoise does not add noise: more than the source shows on the same windows
    // is texture the chain brought out.
    return std::isfinite(sigma) ? MP_NoiseValueOfSigma(std::min(sigma, windows.sourceSigma)) : std::nanf("");
}

// ---- 4. Whole image, shared accumulator ---------------------------------------------

namespace {
template <int N> void WholeImageBand(TaskFuncParams t)
{
    const auto& v = *static_cast<const NoiseValues*>(t.values);
    constexpr int r = N / 2;
    const int s = v.step;
    const int yEnd = std::min(t.yto, v.sizey - 3);
    float sum = 0.f;
    for (int y = std::max(3, t.yfrom); y < yEnd; y += s)
        for (int x = r; x < v.sizex - r; x += s)
            sum += float(std::abs(MaskResponse<N>(v.image, v.sizex, x, y)));
    v.slots[t.extra0] = sum * MaskTable<N>::factor;
}

// Runs a whole-image band task that leaves one sum per task in its slot; the total.
float SumOverBands(MP_TaskFunc task, int width, int height, const uint16_t* rgb, int step)
{
    float slots[kMaxSlots];
    NoiseValues v;
    v.sizex = width;
    v.sizey = height;
    v.step = step;
    v.image = rgb;
    v.slots = slots;
    return MP_runSlotSumPass(task, MP_taskTemplate(nullptr, &v), height, slots, kMaxSlots);
}
} // namespace

void MP_task3x3_CalcOptimizeDeNoiseValue(TaskFuncParams t) { WholeImageBand<3>(t); }
void MP_task5x5_CalcOptimizeDeNoiseValue(TaskFuncParams t) { WholeImageBand<5>(t); }
void MP_task7x7_CalcOptimizeDeNoiseValue(TaskFuncParams t) { WholeImageBand<7>(t); }

float MP_MT_CalcOptimizeDeNoiseValue(int width, int height, const uint16_t* rgb, int step, int maskSize)
{
    const double t0 = MP_UI_GetActualTime();
    if (maskSize != 5 && maskSize != 7)
        maskSize = 3;
    VarianceSum = 0.f;
    const int s = std::max(1, step);
    if (!rgb || width <= 0 || height <= 0)
        return 0.f;
    MP_TaskFunc task = maskSize == 5   ? MP_task5x5_CalcOptimizeDeNoiseValue
                       : maskSize == 7 ? MP_task7x7_CalcOptimizeDeNoiseValue
                                       : MP_task3x3_CalcOptimizeDeNoiseValue;
    VarianceSum = SumOverBands(task, width, height, rgb, s);
    const int d = (6 * ((width - 6) / s) - 12) * ((height - 6) / s - 2);
    const float value = d > 0 ? VarianceSum * kThird * MP_SAMPLE_SCALE * kSqrtHalfPi / float(d) : 0.f;
    if (MP_UI_GetAnimMode() != 1)
        std::printf("%11.4f ms Estimate DeNoise (%dx%d) - %f\r\n", MP_UI_CalcTimeDifference(t0), maskSize, maskSize,
                    double(value * 10.f * 100.f * 0.5f));
    return value * 10.f;
}

// ---- 5. Whole image, per-task slots --------------------------------------------------

void MP_task_CalcOptimizeDeNoiseValue(TaskFuncParams t)
{
    const auto& v = *static_cast<const NoiseValues*>(t.values);
    const int s = v.step;
    const int yEnd = std::min(t.yto, v.sizey - 1);
    float sum = 0.f;
    for (int y = std::max(1, t.yfrom); y < yEnd; y += s)
        for (int x = 1; x < v.sizex - 1; x += s)
            sum += float(std::abs(Mask3x3(v.image, v.sizex, x, y)));
    v.slots[t.extra0] = sum;
}

float MP_UI_CalcOptimizeDeNoiseValue(int width, int height, const uint16_t* rgb, int step)
{
    const double t0 = MP_UI_GetActualTime();
    const int s = std::max(1, step);
    if (!rgb || width <= 0 || height <= 0)
        return 0.f;
    const float sum = SumOverBands(MP_task_CalcOptimizeDeNoiseValue, width, height, rgb, s);
    const int d = (6 * ((width - 2) / s) - 12) * ((height - 2) / s - 2);
    const float value = d > 0 ? sum * kThird * MP_SAMPLE_SCALE * kSqrtHalfPi / float(d) : 0.f;
    if (MP_UI_GetShowExecuteKernelOutput() != 0 && MP_UI_GetAnimMode() != 1)
        std::printf("%11.4f ms Estimate DeNoise - %f\r\n", MP_UI_CalcTimeDifference(t0), double(value));
    return value * 10.f;
}

// ---- 6. Detail value ------------------------------------------------------------------

float MP_UI_CalcDetailValue(int width, int height, const uint16_t* rgb, int step)
{
    const double t0 = MP_UI_GetActualTime();
    const int s = std::max(1, step);
    float detail = 0.f, lum = 0.f;
    if (rgb && height > 2 && width > 2) {
        float count = 0.f;
        for (int y = 1; y < height - 1; y += s)
            for (int x = 1; x < width - 1; x += s) {
                detail += float(std::abs(Mask3x3(rgb, width, x, y)));
                lum += float(PixelSum(rgb, width, x, y));
                count += 1.f;
            }
        if (count > 0.f) {
            detail = detail / 196605.f / count;
            lum = lum / 3.f / 65535.f / count;
        }
    }
    std::printf("%11.4f ms MP_UI_CalcDetailValue - %f L:%f -> %f\r\n", MP_UI_CalcTimeDifference(t0), double(detail),
                double(lum), double(detail / (1.f - std::fabs(0.5f - lum))));
    return detail;
}

// ---- 7. Overlay -------------------------------------------------------------------------

void MP_task1_ShowDeNoiseRectangles(TaskFuncParams t)
{
    const auto& v = *static_cast<const NoiseValues*>(t.values);
    for (int y = t.yfrom; y < t.yto; ++y) {
        const size_t row = size_t(y) * size_t(v.sizex);
        for (int x = 0; x < v.sizex; ++x) {
            if (v.mask[row + size_t(x)] > kMaskShown)
                continue;
            uint16_t* p = v.target + (row + size_t(x)) * 3;
            const int32_t luma = (int32_t(p[0]) + int32_t(p[2]) + 2 * int32_t(p[1])) >> 2;
            const uint16_t grey = uint16_t(((luma - 32767) >> 2) + 32767);
            p[0] = p[1] = p[2] = grey;
        }
    }
}

// Second pass: a pixel is painted when a border pixel lies within `reach` of it in
// both directions. Border pixels are flagged and dilated horizontally by the
// host before this pass, so each task writes only its own rows.
void MP_task2_ShowDeNoiseRectangles(TaskFuncParams t)
{
    const auto& v = *static_cast<const NoiseValues*>(t.values);
    for (int y = t.yfrom; y < t.yto; ++y) {
        const int ya = std::max(0, y - v.reach), yb = std::min(v.sizey - 1, y + v.reach);
        for (int x = 0; x < v.sizex; ++x) {
            bool hit = false;
            for (int yy = ya; yy <= yb && !hit; ++yy)
                hit = v.flags[size_t(yy) * size_t(v.sizex) + size_t(x)] != 0;
            if (hit) {
                uint16_t* p = v.target + (size_t(y) * size_t(v.sizex) + size_t(x)) * 3;
                p[0] = p[1] = p[2] = 53739;
            }
        }
    }
}

namespace {
// Flags the border pixels of the rows of a band (1 to 4 of the pixel and its four
// neighbours inside) and dilates the flags horizontally by `reach`.
void FlagBorderRows(TaskFuncParams t)
{
    const auto& v = *static_cast<const NoiseValues*>(t.values);
    const int w = v.sizex, h = v.sizey;
    auto inside = [&](int x, int y) { return v.mask[size_t(y) * size_t(w) + size_t(x)] > kMaskShown ? 1 : 0; };
    for (int y = t.yfrom; y < t.yto; ++y) {
        uint8_t* out = v.flags + size_t(y) * size_t(w);
        std::memset(out, 0, size_t(w));
        if (y < 1 || y > h - 2)
            continue;
        for (int x = 1; x <= w - 2; ++x) {
            const int n = inside(x, y) + inside(x - 1, y) + inside(x + 1, y) + inside(x, y - 1) + inside(x, y + 1);
            if (n < 1 || n > 4)
                continue;
            const int xa = std::max(0, x - v.reach), xb = std::min(w - 1, x + v.reach);
            for (int xx = xa; xx <= xb; ++xx)
                out[xx] = 1;
        }
    }
}
} // namespace

void MP_UI_ShowDeNoiseRectangles(int width, int height, uint16_t* rgb)
{
    const double t0 = MP_UI_GetActualTime();
    const size_t pixels = size_t(std::max(width, 0)) * size_t(std::max(height, 0));
    auto* mask = rgb && pixels ? static_cast<int16_t*>(std::calloc(pixels, sizeof(int16_t))) : nullptr;
    if (mask) {
        for (int i = 0; i < NoiseGridam; ++i) {
            if (NoiseGridk[i] < NoiseGridkmin || NoiseGridk[i] > NoiseGridkmin + NoiseGridkspread)
                continue;
            const int xa = std::clamp(int(float(width) * NoiseGridx1[i]), 0, width - 1);
            const int xb = std::clamp(int(float(width) * NoiseGridx2[i]), 0, width - 1);
            const int ya = std::clamp(int(float(height) * NoiseGridy1[i]), 0, height - 1);
            const int yb = std::clamp(int(float(height) * NoiseGridy2[i]), 0, height - 1);
            for (int y = ya; y <= yb; ++y)
                std::fill(mask + size_t(y) * size_t(width) + size_t(xa), mask + size_t(y) * size_t(width) + xb + 1,
                          int16_t(0x7fff));
        }
        // Images under 50 pixels give no blur size: the overlay is drawn unblurred.
        const int b = std::max(width, height) / 50;
        const int passes = std::min(2, b);
        if (passes > 0)
            MP_MT_BlurSignedShortBufferKernelSize(b, passes, width, height, mask, mask, 2, 2);
        NoiseValues v;
        v.sizex = width;
        v.sizey = height;
        v.target = rgb;
        v.mask = mask;
        v.reach = std::max(width, height) / 2000 + 1;
        MP_runRowPass(MP_task1_ShowDeNoiseRectangles, MP_taskTemplate(nullptr, &v), height);
        v.flags = static_cast<uint8_t*>(std::malloc(pixels));
        if (v.flags) {
            MP_runRowPass(FlagBorderRows, MP_taskTemplate(nullptr, &v), height);
            MP_runRowPass(MP_task2_ShowDeNoiseRectangles, MP_taskTemplate(nullptr, &v), height);
            std::free(v.flags);
        }
        std::free(mask);
    }
    std::printf("%11.4f ms MP_UI_ShowDeNoiseRectangles\r\n", MP_UI_CalcTimeDifference(t0));
}
