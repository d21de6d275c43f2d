// Threshold bitmaps, their box filters and congruence measures, and the
// image-level helpers built on them (percentiles, image congruence, colour
// congruence, luminance distance). Every level converter is the same histogram
// walk over a table of percentiles (MtbLayout). The de-ghosting bitmaps are in
// MP_mtb_deghost.cpp.
#include "engine/analysis/MP_mtb.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "engine/MP_Params.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_math.h"

namespace {

// With weights that sum to at most 16384, the brightest pixel gives (65535 x 16384) >> 16 = 16383,
// so 14-bit indices fill exactly this many bins.
constexpr int32_t kBins = 16384;
constexpr int32_t kLastBin = kBins - 1;

bool validImage(const void* image, const void* bitmap, int width, int height)
{
    return image != nullptr && bitmap != nullptr && width > 0 && height > 0;
}

// Luminance index clamped to the histogram (weights set by hand may sum above 1, and a
// negative weight becomes 0: its index would land before the histogram).
inline int32_t lumIndex(const uint16_t* px, const int32_t* w)
{
    return std::min(MP_mtbLuminanceIndex(px, w), kLastBin);
}

} // namespace

int64_t MP_mtbHistogram(const uint16_t* image, int width, int height, const int32_t* w, bool everyPixel,
                        int32_t* hist)
{
    std::memset(hist, 0, sizeof(int32_t) * kBins);
    // The integer division keeps between 400 and 799 columns once the image is at least 400 wide:
    // 6000 gives step 15 and 400 columns, 799 gives step 1 and all of them. Rows behave the same
    // way.
    const int sx = everyPixel ? 1 : std::max(1, width / 400);
    const int sy = everyPixel ? 1 : std::max(1, height / 400);
    int64_t n = 0;
    for (int y = 0; y < height; y += sy) {
        const uint16_t* row = image + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x += sx) {
            ++hist[lumIndex(row + size_t(x) * 3, w)];
            ++n;
        }
    }
    // Percentile targets must be taken from this count, not from width x height, because the grid
    // may skip pixels.
    return n;
}

// Works on every pixel even where the histogram was sampled, so the table needs a value in each of
// its 16384 entries, including bins the sampling never met.
void MP_mtbClassify(const uint16_t* image, uint8_t* bitmap, int width, int height, const int32_t* w,
                    const uint8_t* table)
{
    const size_t pixels = size_t(width) * size_t(height);
    for (size_t i = 0; i < pixels; ++i)
        bitmap[i] = table[lumIndex(image + i * 3, w)];
}

namespace {

// A level converter: the percentiles searched (ascending), which of them cut
// the levels, and which three are reported.
struct MtbLayout {
    // Number of valid entries in percent. They must ascend, because the search in convertLevels
    // moves only upwards through the bins.
    int searched;
    int percent[11];
    // Number of valid entries in levelCut; the bitmap gets one level more than this.
    int levelCuts;
    int levelCut[11]; // indices into percent
    int reported[3];  // indices into percent
    bool everyPixel;
};

constexpr MtbLayout kMtb4{3, {17, 50, 83}, 3, {0, 1, 2}, {0, 1, 2}, false};
// Three percentiles are searched but only index 2 (95 %) cuts, so level 1 marks roughly the
// brightest twentieth; 17 and 50 % are found just to be reported.
constexpr MtbLayout kMtb2{3, {17, 50, 95}, 1, {2}, {0, 1, 2}, true};
constexpr MtbLayout kMtb6{5, {17, 33, 50, 66, 83}, 5, {0, 1, 2, 3, 4}, {0, 2, 4}, false};
// Indices 1, 5 and 9 pick 17, 50 and 83 %, so its reported fractions refer to the same percentiles
// as those of the 4- and 6-level layouts.
constexpr MtbLayout kMtb12{11, {8, 17, 25, 33, 42, 50, 58, 66, 74, 83, 92}, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                           {1, 5, 9}, false};

void convertLevels(const MtbLayout& layout, const uint16_t* image, uint8_t* bitmap, int width, int height,
                   float* low, float* middle, float* high)
{
    // The out pointers stay unwritten on this path, so a caller that reads them must set them
    // beforehand.
    if (!validImage(image, bitmap, width, height))
        return;
    int32_t w[3];
    MP_mtbIntegerWeights(w);
    // This array takes 64 KB of stack and the table below another 16 KB; a thread that runs a
    // converter needs room for both.
    int32_t hist[kBins];
    const int64_t n = MP_mtbHistogram(image, width, height, w, layout.everyPixel, hist);

    // Each index is the first bin (below the last) whose running sum exceeds its
    // count, searched from the previous index upwards; 16383 when none does.
    float fraction[11];
    int32_t cut[11];
    // Bin and running sum carry over from one percentile to the next, so the whole search is a
    // single walk over the histogram.
    int32_t bin = 0;
    int64_t running = hist[0];
    for (int k = 0; k < layout.searched; ++k) {
        // The sum must exceed the truncated count, not just equal it. With n = 1000 and 17 % the
        // count is 170; bins holding 100, 70 and 5 give sums 100, 170 and 175, so the cut lands on
        // bin 2.
        const int64_t count = n * layout.percent[k] / 100;
        while (bin < kLastBin && running <= count) {
            ++bin;
            running += hist[bin];
        }
        fraction[k] = bin >= kLastBin ? 1.0f : float(bin) * MP_MTB_FRACTION;
        // The cut is recomputed from the fraction, which ties the bitmap to the value that is
        // reported. The last bin bypasses the float product and gives exactly 16383.
        cut[k] = bin >= kLastBin ? kLastBin : int32_t(fraction[k] * 16383.0f);
    }

    uint8_t table[kBins];
    // Each level fills the bins from the previous cut up to, but not including, its own, so the
    // bin at a cut belongs to the brighter level. Cuts 100, 100, 300 give level 0 bins 0 to 99,
    // leave level 1 empty, give level 2 bins 100 to 299 and level 3 the rest. In an all-black
    // image every cut is 0 and the whole bitmap becomes the top level.
    int32_t from = 0;
    for (int level = 0; level <= layout.levelCuts; ++level) {
        // The last level runs to kBins, and no cut exceeds 16383, so it is never empty and no
        // table entry stays unset.
        const int32_t to = level < layout.levelCuts ? cut[layout.levelCut[level]] : kBins;
        if (to > from)
            std::memset(table + from, level, size_t(to - from));
        from = std::max(from, to);
    }
    MP_mtbClassify(image, bitmap, width, height, w, table);

    float* out[3] = {low, middle, high};
    for (int k = 0; k < 3; ++k)
        if (out[k])
            *out[k] = fraction[layout.reported[k]];
}

// One separable pass pair: rows of the bitmap into the scratch, columns of the
// scratch back into the bitmap; out = (factor x sum of the window lo..hi) >> shift,
// positions clamped to the image. Both passes keep running sums (one entry leaves
// the window, one enters), so a pass costs the same for any window. The column
// sums use one row of its own: when that cannot be had the bitmap is left unchanged.
void boxPasses(int width, int height, uint8_t* bitmap, uint8_t* scratch, int32_t lo, int32_t hi, int64_t factor,
               int shift)
{
    auto* sums = static_cast<int64_t*>(std::malloc(sizeof(int64_t) * size_t(width)));
    if (sums == nullptr)
        return;
    // Callers clamp y first; the lambda itself does no range check.
    auto row = [width](const uint8_t* base, int y) { return base + size_t(y) * size_t(width); };
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = row(bitmap, y);
        uint8_t* out = scratch + size_t(y) * size_t(width);
        // The sum starts as the full window at x = 0, with positions left of the row repeating its
        // first byte. For lo = -1 and hi = 2 that is bytes 0, 0, 1, 2; the step to x = 1 adds byte
        // 3 and drops byte 0, which leaves 0, 1, 2, 3.
        int64_t s = 0;
        for (int32_t d = lo; d <= hi; ++d)
            s += in[std::clamp(d, 0, width - 1)];
        for (int x = 0; x < width; ++x) {
            // Each pass truncates on its own, so results lean towards the lower level: a window of
            // 0, 0, 1, 2 sums to 3, and 3 >> 2 is 0.
            out[x] = uint8_t((factor * s) >> shift);
            s += int64_t(in[std::clamp(x + 1 + hi, 0, width - 1)]) - in[std::clamp(x + lo, 0, width - 1)];
        }
    }
    // The column pass keeps one running sum per column and advances all of them a row at a time,
    // so memory is read row by row rather than down each column.
    std::fill(sums, sums + width, int64_t(0));
    for (int32_t d = lo; d <= hi; ++d) {
        const uint8_t* in = row(scratch, std::clamp(d, 0, height - 1));
        for (int x = 0; x < width; ++x)
            sums[x] += in[x];
    }
    // The bitmap can be overwritten here because this pass reads only the scratch; the row pass
    // must therefore have finished for the whole image first.
    for (int y = 0; y < height; ++y) {
        uint8_t* out = bitmap + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x)
            out[x] = uint8_t((factor * sums[x]) >> shift);
        const uint8_t* enter = row(scratch, std::clamp(y + 1 + hi, 0, height - 1));
        const uint8_t* leave = row(scratch, std::clamp(y + lo, 0, height - 1));
        for (int x = 0; x < width; ++x)
            sums[x] += int64_t(enter[x]) - leave[x];
    }
    std::free(sums);
}

// Runs `body` with a usable scratch of width x height bytes (the caller's or one
// of its own); does nothing when none can be had.
template <class Body> void withScratch(uint8_t* scratch, int width, int height, Body body)
{
    // A caller's buffer is overwritten but stays the caller's to free; only the buffer allocated
    // below is freed here.
    if (scratch != nullptr) {
        body(scratch);
        return;
    }
    auto* own = static_cast<uint8_t*>(std::malloc(size_t(width) * size_t(height)));
    if (own == nullptr)
        return;
    body(own);
    std::free(own);
}

// The range is half-open, so neighbouring row bands count no pixel twice.
int64_t countEqual(const uint8_t* a, const uint8_t* b, size_t from, size_t to)
{
    int64_t equal = 0;
    for (size_t i = from; i < to; ++i)
        equal += a[i] == b[i];
    return equal;
}

// Shared by all bands of one pass: the bitmaps are only read, and the atomic total is the one
// field the bands write.
struct CongruenceValues : TaskValues {
    const uint8_t* a = nullptr;
    const uint8_t* b = nullptr;
    std::atomic<int64_t> equal{0};
};

} // namespace

void MP_mtbIntegerWeights(int32_t w[3])
{
    float f[3];
    MP_UI_GetLuminanzConvRGB(&f[0], &f[1], &f[2]);
    // A weight of 0.25 becomes 4096. The comparison is false for NaN, so that becomes 0 as well,
    // and the upper clamp keeps each weight at 16384 or below.
    for (int i = 0; i < 3; ++i)
        w[i] = f[i] > 0.0f ? int32_t(std::min(f[i], 1.0f) * 16384.0f) : 0;
}

// The congruence helpers further down convert through this name, so a different layout here
// changes their results, and a stored reference bitmap must have been made with the same one.
void MP_convertToMTB(const uint16_t* image, uint8_t* bitmap, int width, int height, float* low, float* middle,
                     float* high)
{
    MP_convertToMTB4(image, bitmap, width, height, low, middle, high);
}

void MP_convertToMTB4(const uint16_t* image, uint8_t* bitmap, int width, int height, float* low, float* middle,
                      float* high)
{
    convertLevels(kMtb4, image, bitmap, width, height, low, middle, high);
}

void MP_convertToMTB2(const uint16_t* image, uint8_t* bitmap, int width, int height, float* low, float* middle,
                      float* high)
{
    convertLevels(kMtb2, image, bitmap, width, height, low, middle, high);
}

void MP_convertToMTB6(const uint16_t* image, uint8_t* bitmap, int width, int height, float* low, float* middle,
                      float* high)
{
    convertLevels(kMtb6, image, bitmap, width, height, low, middle, high);
}

void MP_convertToMTB12(const uint16_t* image, uint8_t* bitmap, int width, int height, float* low, float* middle,
                       float* high)
{
    convertLevels(kMtb12, image, bitmap, width, height, low, middle, high);
}

void MP_smoothMTB(int radius, int width, int height, uint8_t* bitmap, uint8_t* scratch)
{
    // The two branches agree for radius 2 when the width is at least 3: the general filter then
    // has n = 2, the same window -1..2, and a factor of 262144, which is 2^20 / 4.
    if (radius == 2 && width > 4 && height > 4)
        MP_smoothMTB4x4(width, height, bitmap, scratch);
    else
        MP_smoothMTBNxN(radius, width, height, bitmap, scratch);
}

void MP_smoothMTB4x4(int width, int height, uint8_t* bitmap, uint8_t* scratch)
{
    if (bitmap == nullptr || width <= 0 || height <= 0)
        return;
    withScratch(scratch, width, height,
                [&](uint8_t* s) { boxPasses(width, height, bitmap, s, -1, 2, 1, 2); });
}

void MP_smoothMTBNxN(int radius, int width, int height, uint8_t* bitmap, uint8_t* scratch)
{
    if (bitmap == nullptr || width <= 0 || height <= 0 || radius <= 0)
        return;
    // Only the width limits n. The column pass uses the same window, and clamped row positions
    // cover an image that is lower than the window.
    const int n = std::min(radius, width - 1);
    if (n <= 0)
        return; // a one-pixel-wide bitmap has an empty window: left as it is
    // Multiplying and shifting replaces a division per pixel. For n = 4 the factor is 131072, so a
    // window sum of 12 gives 1572864 >> 20 = 1.
    const int64_t factor = 1048576 / (2 * n);
    // Window sums are formed in full integers, so larger radii stay exact too.
    withScratch(scratch, width, height,
                [&](uint8_t* s) { boxPasses(width, height, bitmap, s, -n + 1, n, factor, 20); });
}

float MP_calcMTBcongruence(const uint8_t* a, const uint8_t* b, int width, int height)
{
    if (a == nullptr || b == nullptr || width <= 0 || height <= 0)
        return 0.0f;
    int64_t equal = 0;
    for (int y = 0; y < height; y += 4) {
        const size_t row = size_t(y) * width;
        for (int x = 0; x < width; x += 4)
            equal += a[row + x] == b[row + x];
    }
    // The factor 0.0625 is the 1 in 16 share of the grid: an 8 x 8 bitmap has 4 visited positions
    // and a divisor of 64 x 0.0625 = 4.
    return float(equal) / (float(int64_t(width) * height) * 0.0625f);
}

float MP_calcMTBcongruenceFull(const uint8_t* a, const uint8_t* b, int width, int height)
{
    if (a == nullptr || b == nullptr || width <= 0 || height <= 0)
        return 0.0f;
    const size_t pixels = size_t(width) * size_t(height);
    return float(countEqual(a, b, 0, pixels)) / float(int64_t(pixels));
}

void MP_task_calcMTBcongruenceFull(TaskFuncParams t)
{
    auto& v = *static_cast<CongruenceValues*>(t.values);
    const size_t w = size_t(v.sizex);
    // Each band counts locally and adds once, which keeps the bands from contending per pixel.
    // Relaxed order is enough because the addition publishes no other data.
    v.equal.fetch_add(countEqual(v.a, v.b, size_t(t.yfrom) * w, size_t(t.yto) * w), std::memory_order_relaxed);
}

float MP_MT_calcMTBcongruenceFull(const uint8_t* a, const uint8_t* b, int width, int height)
{
    if (a == nullptr || b == nullptr || width <= 0 || height <= 0)
        return 0.0f;
    // The values live in this stack frame and the total is read straight after the pass, so
    // MP_runRowPass must not return before every band has ended.
    CongruenceValues v;
    v.sizex = width;
    v.sizey = height;
    v.a = a;
    v.b = b;
    MP_runRowPass(MP_task_calcMTBcongruenceFull, nullptr, &v, height);
    return float(v.equal.load()) / float(int64_t(width) * height);
}

// The rule differs from that of the level converters: a bin counts once the sum reaches the
// target, and it is scaled by 1/16384 rather than 1/16383. The two kinds of fraction are therefore
// not interchangeable bit for bit.
void MP_UI_CalcHistogramPercentil(const uint16_t* image, int width, int height, float* a, float* b, float* c,
                                  float pA, float pB, float pC)
{
    // These zeros are also what the out pointers receive for a null image or an empty size, unlike
    // in the level converters.
    float result[3] = {0.0f, 0.0f, 0.0f};
    if (image != nullptr && width > 0 && height > 0) {
        int32_t w[3];
        MP_mtbIntegerWeights(w);
        int32_t hist[kBins];
        const int64_t n = MP_mtbHistogram(image, width, height, w, true, hist);
        // A share that is not a number or above what the image holds is never reached.
        int64_t target[3];
        const float shares[3] = {pA, pB, pC};
        for (int k = 0; k < 3; ++k) {
            const float t = shares[k] * float(n);
            // Converting NaN or a value beyond the integer range is undefined, so such shares are
            // sorted out before the cast. With n = 1000, a share of 0.5 gives target 500 and 1.5
            // gives 1001, which no running sum reaches.
            const bool huge = !(t < float(n) + 1.0f); // also NaN
            target[k] = t < 0.0f ? 0 : (huge ? n + 1 : int64_t(t));
        }
        int64_t running = 0;
        for (int32_t i = 0; i < kBins; ++i) {
            running += hist[i];
            for (int k = 0; k < 3; ++k)
                if (result[k] == 0.0f && running >= target[k])
                    result[k] = float(i) / 16384.0f; // bin 0 reports 0 and is taken again at bin 1
        }
    }
    float* out[3] = {a, b, c};
    for (int k = 0; k < 3; ++k)
        if (out[k])
            *out[k] = result[k];
}

void MP_smoothmedianMTB3x3(int width, int height, uint8_t* bitmap, uint8_t* scratch)
{
    if (bitmap == nullptr || width <= 0 || height <= 0)
        return;
    withScratch(scratch, width, height, [&](uint8_t* s) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Clamping repeats edge pixels, so in a bitmap of at least 2 x 2 a corner pixel
                // fills four of the nine places.
                uint8_t v[9];
                int k = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        v[k++] = bitmap[size_t(std::clamp(y + dy, 0, height - 1)) * width +
                                        std::clamp(x + dx, 0, width - 1)];
                // Only the fifth smallest value is needed, so a partial sort suffices. The median
                // is always a value present in the neighbourhood, whereas an average could create
                // a level that is not there.
                std::nth_element(v, v + 4, v + 9);
                s[size_t(y) * width + x] = v[4];
            }
        // Results are collected in the scratch and copied back at the end, because later pixels
        // still need the unfiltered neighbours.
        std::memcpy(bitmap, s, size_t(width) * size_t(height));
    });
}

// The reference must already be a smoothed 4-level bitmap of the same size, as it is compared as
// it stands. A null reference yields 0, but only after out has been filled.
float MP_UI_CalcImageCongruenceConstantSrc(const uint8_t* reference, uint8_t* scratch, uint8_t* out,
                                           const uint16_t* image, int width, int height)
{
    if (!validImage(image, out, width, height))
        return 0.0f;
    MP_convertToMTB(image, out, width, height, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, width, height, out, scratch);
    return MP_calcMTBcongruenceFull(reference, out, width, height);
}

float MP_UI_CalcImageCongruence(const uint16_t* a, const uint16_t* b, int width, int height)
{
    if (a == nullptr || b == nullptr || width <= 0 || height <= 0)
        return 0.0f;
    const size_t bytes = size_t(width) * size_t(height);
    auto* ba = static_cast<uint8_t*>(std::malloc(bytes));
    auto* bb = static_cast<uint8_t*>(std::malloc(bytes));
    auto* scratch = static_cast<uint8_t*>(std::malloc(bytes));
    float result = 0.0f;
    // All three buffers are needed. If one is missing the result stays 0, and the frees below
    // accept the null pointers.
    if (ba && bb && scratch) {
        MP_convertToMTB(a, ba, width, height, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, width, height, ba, scratch);
        MP_convertToMTB(b, bb, width, height, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, width, height, bb, scratch);
        result = MP_calcMTBcongruenceFull(ba, bb, width, height);
    }
    std::free(ba);
    std::free(bb);
    std::free(scratch);
    return result;
}

int MP_UI_CalcImageCongruencePossible(const uint16_t* image, int width, int height)
{
    if (image == nullptr || width <= 0 || height <= 0)
        return 0;
    auto* bitmap = static_cast<uint8_t*>(std::malloc(size_t(width) * size_t(height)));
    if (bitmap == nullptr)
        return 0;
    // Starting values matter because the converter writes the fractions only for valid input.
    float low = 0.0f, high = 0.0f;
    MP_convertToMTB(image, bitmap, width, height, &low, nullptr, &high);
    std::free(bitmap);
    // A 17 % cut above 0.97 means that about five sixths of the sampled pixels crowd the bright
    // end; an 83 % cut below 0.03 is the same at the dark end. Either leaves the bitmap few real
    // edges to compare.
    return low <= 0.97f && high >= 0.03f ? 1 : 0;
}

float MP_calcRGBcongruenceFull(const uint16_t* a, const uint16_t* b, int width, int height)
{
    if (a == nullptr || b == nullptr || width <= 0 || height <= 0)
        return 0.0f;
    const size_t pixels = size_t(width) * size_t(height);
    float sum = 0.0f;
    for (size_t i = 0; i < pixels; ++i) {
        const float3 ua = MP_normalize(MP_pixelToFloat(a + i * 3));
        const float3 ub = MP_normalize(MP_pixelToFloat(b + i * 3));
        // Unit vectors without negative components are at most about 1.414 apart, as pure red and
        // pure green are, so the final result can drop to about -0.41.
        sum += MP_length(float3{ua.x - ub.x, ua.y - ub.y, ua.z - ub.z});
    }
    return 1.0f - sum / float(int64_t(pixels));
}

float MP_UI_GetAverageLuminanceDistance(const uint16_t* image, float width, float height, float target)
{
    // The bounds keep the cast within int range, and NaN fails the comparison and becomes 0, which
    // the next check rejects.
    const int w = width >= 1.0f && width < 2.0e9f ? int(width) : 0;
    const int h = height >= 1.0f && height < 2.0e9f ? int(height) : 0;
    // Testing the quartered sizes also guarantees that the divisor at the end is not 0.
    if (image == nullptr || (w >> 2) == 0 || (h >> 2) == 0)
        return 0.0f;
    float lw[3];
    MP_UI_GetLuminanzConvRGB(&lw[0], &lw[1], &lw[2]);
    float sum = 0.0f;
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) {
            const uint16_t* px = image + (size_t(y) * w + x) * 3;
            // This uses the float weights directly, not the truncated integer ones of the
            // histograms, so the luminance is not quantised to bins.
            const float d = (lw[0] * px[0] + lw[1] * px[1] + lw[2] * px[2]) * MP_SAMPLE_SCALE - target;
            sum += d * d;
        }
    return MP_sqrt(sum / float(int64_t(h >> 2) * (w >> 2)));
}
