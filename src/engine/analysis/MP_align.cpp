// The frame every alignment search runs in (checks, work areas, the bitmap of
// the exposure, the before and after congruence, the acceptance test and the
// diagnostic line), the shift search, and the box-average shrink of signed
// weight maps.
#include "engine/analysis/MP_align.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "engine/analysis/MP_mtb.h"

namespace {

// Lets unique_ptr release memory that came from malloc, which must go back through free and not
// through delete.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using Owned = std::unique_ptr<uint8_t, FreeDeleter>;

// The holder keeps ownership and the returned pointer is a plain view, valid until the holder goes
// out of scope. When malloc fails the holder is empty and the result is null, so the caller can
// test the raw pointers of both memory sources in one place.
uint8_t* own(Owned& holder, size_t bytes)
{
    holder.reset(static_cast<uint8_t*>(std::malloc(bytes)));
    return holder.get();
}

// Expects MP_alignFrame to have checked exposure, before and after, because it dereferences them
// without a test. The exposure is written at a single point, after the acceptance test, so the
// other return codes leave it as it was.
int runFrame(const MP_AlignIO& io, const MP_AlignFrameOptions& options, MP_AlignSearch& search,
             const MP_AlignSettings& settings)
{
    const int w = io.width, h = io.height;
    if (w <= 0 || h <= 0)
        return MP_ALIGN_NOINFORMATION;
    // Widened before multiplying, so that a large image does not overflow int.
    const size_t pixels = size_t(w) * size_t(h);
    Owned ownCandidate, ownSmoothing, ownResampled;
    // The layout inside a caller's scratch is candidate at 0, smoothing at pixels, resampled at 2
    // x pixels. For 100 x 50 that is 0, 5000 and 10000, ending at 40000 bytes. The last area is
    // read as 16-bit samples, so the scratch has to start at an even address.
    uint8_t* candidate = io.scratch;
    uint8_t* smoothing = io.scratch ? io.scratch + pixels : nullptr;
    auto* resampled = reinterpret_cast<uint16_t*>(io.scratch ? io.scratch + 2 * pixels : nullptr);
    if (!io.scratch) {
        candidate = own(ownCandidate, pixels);
        smoothing = own(ownSmoothing, pixels);
        resampled = reinterpret_cast<uint16_t*>(own(ownResampled, pixels * 6));
    }
    // A missing reference bitmap shares the out-of-memory code and is caught here, before the
    // exposure is converted.
    if (!candidate || !smoothing || !resampled || !io.reference)
        return MP_ALIGN_OUTOFMEMORY;

    float low = 0.f, middle = 0.f, high = 0.f;
    MP_convertToMTB(io.exposure, candidate, w, h, &low, &middle, &high);
    // The levels come from the conversion: an upper level near 0 or a lower level near 1 means the
    // exposure is almost wholly dark or wholly bright.
    if (high < 0.001f || low > 0.999f)
        return MP_ALIGN_NOINFORMATION;
    if (options.greyIsEmpty && std::fabs(low - middle) <= 1e-4f && std::fabs(high - middle) <= 1e-4f)
        return MP_ALIGN_NOINFORMATION;
    // The smoothed bitmap is what gets scored, both here and after resampling, so the two
    // congruences can be compared.
    MP_smoothMTB(2, w, h, candidate, smoothing);
    const float before = MP_calcMTBcongruence(io.reference, candidate, w, h);
    *io.before = before;
    // Returning here, like any return above the rescoring, leaves *io.after at whatever the caller
    // put there.
    if (before >= settings.MP_def_pic_percentil_for_equal)
        return MP_ALIGN_CONGRUENT;

    // The context points at the candidate buffer and does not copy it. Search must be finished
    // before that buffer is reused below; by the time Crop runs it holds the bitmap of the
    // resampled image.
    const MP_AlignContext context{io.reference, candidate, io.exposure, w, h, settings};
    if (!search.Search(context))
        return MP_ALIGN_NOGAIN;
    // Reads the exposure and writes to a separate area, so a rejected result needs no undo.
    search.Resample(context, resampled);
    MP_convertToMTB(resampled, candidate, w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, candidate, smoothing);
    const float after = MP_calcMTBcongruence(io.reference, candidate, w, h);
    *io.after = after;
    // Both tests must pass. With a minimum improvement of 0.01 and a minimum level of 0.8, a rise
    // from 0.70 to 0.75 is rejected for its level, and one from 0.900 to 0.905 for its step.
    if (after > *io.before + settings.MP_align_minimum_improvement && after >= settings.MP_def_pic_min_equality) {
        std::memcpy(io.exposure, resampled, pixels * 6);
        if (options.crop)
            search.Crop(context, io.left, io.top, io.right, io.bottom);
        return MP_ALIGN_OK;
    }
    return MP_ALIGN_NOGAIN;
}

} // namespace

// Wraps runFrame with the pointer checks, the crop reset, the timing and the candidate count. A
// search object carries its best transform and its counter from one call to the next, so each call
// needs a fresh one.
int MP_alignFrame(const MP_AlignIO& io, const MP_AlignFrameOptions& options, MP_AlignSearch& search,
                  int64_t* candidates)
{
    const double start = MP_UI_GetActualTime();
    // Every pointer is checked before anything is read or written.
    if (!io.master || !io.exposure || !io.before || !io.after)
        return MP_ALIGN_NULLINPUT;
    if (options.crop && (!io.left || !io.top || !io.right || !io.bottom))
        return MP_ALIGN_NULLINPUT;
    // The side pointers are checked under options.crop, so resetCrop may be set only together with
    // crop. The reset happens before the search, so a shift that is rejected still reports the
    // whole image.
    if (options.resetCrop) {
        *io.left = 0;
        *io.top = 0;
        *io.right = io.width;
        *io.bottom = io.height;
    }
    const int result = runFrame(io, options, search, MP_GetAlignSettings());
    if (options.diagnostic && MP_UI_GetShowExecuteKernelOutput() == 1)
        std::printf(options.diagnostic, double(*io.before), double(*io.after), MP_UI_CalcTimeDifference(start));
    // Stays at the search's initial 0 when the frame returned before Search ran.
    if (candidates)
        *candidates = search.candidates;
    return result;
}

// ---- Shift ---------------------------------------------------------------------------------

namespace {

// Share of equal bytes between reference(x, y) and candidate(x + dx, y + dy) on
// the sampled overlap; 0 as soon as the rest cannot reach `best`.
float scrollScore(const MP_AlignContext& c, int dx, int dy, int sx, int sy, float best)
{
    const int w = c.width, h = c.height;
    // Limits the loop to positions that exist in both bitmaps. With width 100, dx = 3 gives x from
    // 0 to 96 and dx = -3 gives x from 3 to 99.
    const int y0 = std::max(0, -dy), y1 = h - std::max(0, dy);
    const int x0 = std::max(0, -dx), x1 = w - std::max(0, dx);
    if (y1 <= y0 || x1 <= x0)
        return 0.f;
    // Rounded up to match the loops: 97 columns at step 10 visit 0, 10, ... 90, which is 10
    // samples.
    const int64_t rows = (y1 - y0 + sy - 1) / sy, cols = (x1 - x0 + sx - 1) / sx;
    const int64_t n = rows * cols;
    const auto need = int64_t(double(n) * double(best));
    int64_t equal = 0, row = 0;
    for (int y = y0; y < y1; y += sy, ++row) {
        const uint8_t* ref = c.reference + size_t(y) * w;
        const uint8_t* cand = c.candidate + size_t(y + dy) * w + dx;
        for (int x = x0; x < x1; x += sx)
            equal += ref[x] == cand[x];
        // Assumes that all remaining samples match. With 10 x 10 samples and best 0.9, need is 90;
        // if two rows gave 9 matches, 9 + 80 = 89 falls short. Returning 0 is enough, since the
        // caller accepts a score only when it is above best.
        if (equal + (rows - row - 1) * cols < need)
            return 0.f;
    }
    return float(equal) / float(n);
}

// 0 for the identity offset, 1 for negative and 2 for positive ones.
int phaseOf(int v) { return v == 0 ? 0 : (v < 0 ? 1 : 2); }

// Tries offsets outward from zero and keeps the best in dx_ and dy_, which Resample and Crop then
// read. Both stay 0 until some offset beats the identity.
class ScrollSearch : public MP_AlignSearch {
public:
    explicit ScrollSearch(float range) : range_(range) {}

    bool Search(const MP_AlignContext& c) override
    {
        const MP_AlignSettings& s = c.settings;
        // Counts indexes of MP_alignOrder, two per distance. With 1000 x 1000, a radius setting of
        // 0.05 and range 1 it is 100, so count is 101 and the offsets run from -50 to +50.
        const int radius = 2 * int(float(c.width + c.height) * 0.5f * s.MP_align_scroll_radius * range_);
        const int count = std::max(0, radius) + 1;
        const int rate = std::max(1, s.MP_align_scroll_abtastrate);
        const int sx = std::max(1, c.width / rate), sy = std::max(1, c.height / rate);
        // Limits on consecutive offsets without a gain. A halved value of 0 acts like 1: the first
        // offset that brings nothing ends the run.
        const int stopX = s.MP_align_scroll_equallinesx_stop >> 1, stopY = s.MP_align_scroll_equallinesy_stop >> 1;
        float best = 0.f;
        bool done = false;
        // Zero, negative and positive offsets are separate passes with their own counters, so a
        // fruitless run on one side does not cut off the other. Within a pass the distance grows,
        // so a break drops only the farther offsets of that side.
        for (int phaseY = 0; phaseY < 3 && !done; ++phaseY) {
            int unchangedY = 0;
            for (int i = 0; i < count && !done; ++i) {
                const int dy = MP_alignOrder(i);
                if (phaseOf(dy) != phaseY)
                    continue;
                const float rowStart = best;
                for (int phaseX = 0; phaseX < 3 && !done; ++phaseX) {
                    int unchangedX = 0;
                    for (int j = 0; j < count && !done; ++j) {
                        const int dx = MP_alignOrder(j);
                        if (phaseOf(dx) != phaseX)
                            continue;
                        const float score = scrollScore(c, dx, dy, sx, sy, best);
                        ++candidates;
                        // Strictly greater, so on a tie the offset tried earlier stays.
                        if (score > best) {
                            best = score;
                            dx_ = dx;
                            dy_ = dy;
                            unchangedX = 0;
                        } else if (++unchangedX >= stopX) {
                            break;
                        }
                        // Good enough to stop the whole search: done is tested by all four loops.
                        done = best >= s.MP_def_pic_percentil_for_equal;
                    }
                }
                // A row counts as progress when any dx in it raised best, even if later ones did
                // not.
                if (best != rowStart)
                    unchangedY = 0;
                else if (++unchangedY >= stopY)
                    break;
            }
        }
        return dx_ != 0 || dy_ != 0;
    }

    // pixel(x, y) = exposure(clamp(x + dx), clamp(y + dy)): the edges repeat.
    void Resample(const MP_AlignContext& c, uint16_t* out) override
    {
        const int w = c.width, h = c.height;
        for (int y = 0; y < h; ++y) {
            // With height 100 and dy_ = 5, output rows 95 to 99 all repeat source row 99.
            const int sy = std::clamp(y + dy_, 0, h - 1);
            const uint16_t* src = c.exposure + size_t(sy) * w * 3;
            uint16_t* dst = out + size_t(y) * w * 3;
            for (int x = 0; x < w; ++x)
                std::memcpy(dst + size_t(x) * 3, src + size_t(std::clamp(x + dx_, 0, w - 1)) * 3, 6);
        }
    }

    // Moves the sides the frame has just reset. For width 100, dx_ = 5 turns 0 and 100 into -5 and
    // 95. Nothing is clamped here, so a side can lie outside the image.
    void Crop(const MP_AlignContext&, int* left, int* top, int* right, int* bottom) override
    {
        *left -= dx_;
        *right -= dx_;
        *top -= dy_;
        *bottom -= dy_;
    }

private:
    float range_;
    int dx_ = 0, dy_ = 0;
};

} // namespace

int MP_alignShift(const MP_AlignIO& io, float rangeFactor, int64_t* candidates)
{
    ScrollSearch search(rangeFactor);
    return MP_alignFrame(io, {"AlignScroll %f -> %f | Time:%9.2f ms \r\n", true, true, true}, search, candidates);
}

int MP_UI_buildAlignmentScroll(uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width, int height,
                               float, float rangeFactor, float* before, float* after, int* left, int* top,
                               int* right, int* bottom, const uint8_t* reference)
{
    // Filled by position: neighbours such as left and top have the same type, so a swap would
    // compile unnoticed. The order must follow MP_AlignIO.
    return MP_alignShift({scratch, master, exposure, width, height, before, after, left, top, right, bottom, reference},
                         rangeFactor, nullptr);
}

// ---- Weight-map shrink -------------------------------------------------------------------------

void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(const short* source, short* destination, float dstWidth,
                                                      float dstHeight, float dstStride, float srcWidth,
                                                      float srcHeight, float x1, float y1, float x2, float y2)
{
    const int dw = int(dstWidth), dh = int(dstHeight), stride = int(dstStride);
    const int sw = int(srcWidth), sh = int(srcHeight);
    // Tested after truncation, so a width of 0.5 counts as empty.
    if (!source || !destination || dw <= 0 || dh <= 0 || stride < dw || sw <= 0 || sh <= 0)
        return;
    const float stepX = (x2 - x1) / float(dw), stepY = (y2 - y1) / float(dh);
    // A box spans 2 x half + 1 samples: step 1 gives one sample, step 3 gives three, and step 4
    // gives five, so neighbouring boxes then share a column.
    const int hx = int(stepX * 0.5f), hy = int(stepY * 0.5f);
    const int ox = int(x1), oy = int(y1);
    for (int j = 0; j < dh; ++j) {
        const int centreY = oy + int(float(j) * stepY);
        const int r0 = std::max(0, centreY - hy), r1 = std::min(sh - 1, centreY + hy);
        short* out = destination + size_t(j) * size_t(stride);
        for (int i = 0; i < dw; ++i) {
            // Computed from i each time, because adding up stepX would also add up its rounding
            // error.
            const int centreX = ox + int(float(i) * stepX);
            const int c0 = std::max(0, centreX - hx), c1 = std::min(sw - 1, centreX + hx);
            // The box lies wholly outside the map; without this exit the division below could meet
            // a zero count.
            if (r1 < r0 || c1 < c0) {
                out[i] = 0;
                continue;
            }
            // 64-bit sums: a box of a large shrink holds more than 2^31 / 32767 samples.
            int64_t sum = 0;
            for (int y = r0; y <= r1; ++y) {
                const short* row = source + size_t(y) * size_t(sw);
                for (int x = c0; x <= c1; ++x)
                    sum += row[x];
            }
            // Division truncates toward zero, so a sum of -7 over 4 samples gives -1. A mean of
            // shorts fits a short, so the cast loses nothing.
            out[i] = short(sum / (int64_t(r1 - r0 + 1) * int64_t(c1 - c0 + 1)));
        }
    }
}
