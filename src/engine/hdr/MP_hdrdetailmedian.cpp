// Detail-median consistency operators. Each exposure's local brightness is a
// sliding box mean, read through a compression curve; per pixel the exposures'
// values are sorted and the longest run that stays within a tolerance is the
// agreeing group. The tolerance grows in steps of 208 x t until two exposures
// agree or t steps are used, so a ghost (one exposure far from the others) is
// left out. The drivers share one band frame and differ in their per-pixel rule.
#include "engine/hdr/MP_hdrdetailmedian.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_messages.h"
#include "engine/MP_tables.h"
#include "engine/hdr/MP_hdrsort.h"

namespace {

using Run = MP_DetailMedianRun;
// Sizes the per-pixel arrays throughout, so a larger exposure count must be refused before a task
// starts, as runDetail does.
constexpr int32_t kMaxExposures = 3;
constexpr int32_t kToleranceStep = 208;
constexpr int32_t kMarked = 65535;
constexpr int32_t kMajority = 5 * 65535; // five set pixels of a 3 x 3 block

inline const Run& runOf(const TaskFuncParams& t) { return *static_cast<const Run*>(t.values); }

void MP_TaskPre_calcDetailCompressionTable(TaskFuncParams t)
{
    // K is negative for a positive c, so the curve is a straight line minus a share of a sine
    // S-curve. With c = 0.5, K is -0.85 and x = 0.25 maps to about 0.338: shadows rise, highlights
    // fall and the middle flattens. The points 0, 0.5 and 1 stay fixed, and c = 0 gives the
    // straight line.
    const float K = -1.7f * runOf(t).fval[0];
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const float x = float(i) * MP_SAMPLE_SCALE;
        const float S = sinf((2.f * x - 1.f) * 3.1415927f * 0.5f);
        const float v = MP_clamp(K * (S * 0.5f + 0.5f) + float(i) * (1.f - K) * MP_SAMPLE_SCALE, 0.f, 1.f);
        MP_itemp_table[i] = int32_t(v * 65535.f);
    }
}

// ---- Agreement --------------------------------------------------------------------------------

// The values of one pixel: the luminance detail value and the channel detail
// values of each exposure (whichever the member computes).
struct PixelValues {
    // bandTask fills only what the rule's kLum and kChannels flags ask for, and only the first n
    // entries. The rest is uninitialised and must not be read.
    int32_t L[kMaxExposures], R[kMaxExposures], G[kMaxExposures], B[kMaxExposures];
};

// Positions [first, first + count) of the sorted order.
struct Group {
    int32_t first = 0;
    int32_t count = 1;
};

// The agreement group of n sorted values: ch[0] is the sort key, ch[1..channels-1]
// the companion values that must agree too; the tie-break compares ch[0]'s spread.
Group agreementGroup(const int32_t* const* ch, int32_t channels, int32_t n, int32_t t)
{
    // The default group is the value at position 0 alone, so when nothing agrees the exposure with
    // the smallest key is returned.
    Group best;
    for (int32_t m = 1;; ++m) {
        // With t = 3 the tolerances are 624, 1248 and 1872. Values 1000, 1700 and 9000 miss each
        // other at 624; at 1248 the first two agree and 9000 is left out. A t of 0 or less allows
        // one attempt with a tolerance no pair can meet.
        const int64_t T = int64_t(m) * kToleranceStep * t;
        best = Group{};
        int32_t bestSpread = 0, start = 0;
        int32_t lo[4], hi[4];
        for (int32_t c = 0; c < channels; ++c)
            lo[c] = hi[c] = ch[c][0];
        for (int32_t k = 1; k < n; ++k) {
            bool joins = true;
            // The whole run including the new value must stay within T in every channel, not just
            // neighbouring values. The companions are not sorted, so both their minimum and
            // maximum are tracked.
            for (int32_t c = 0; c < channels; ++c)
                joins = joins && std::max(hi[c], ch[c][k]) - std::min(lo[c], ch[c][k]) < T;
            if (!joins) {
                // A value that does not fit opens a new run, so runs do not overlap: 100, 500 and
                // 850 with T = 416 give 100 with 500, then 850 alone.
                start = k;
                for (int32_t c = 0; c < channels; ++c)
                    lo[c] = hi[c] = ch[c][k];
                continue;
            }
            for (int32_t c = 0; c < channels; ++c) {
                lo[c] = std::min(lo[c], ch[c][k]);
                hi[c] = std::max(hi[c], ch[c][k]);
            }
            const int32_t len = k - start + 1, spread = hi[0] - lo[0];
            if (len > best.count || (len == best.count && spread < bestSpread)) {
                best = Group{start, len};
                bestSpread = spread;
            }
        }
        // A lone value cannot gain a partner in later attempts.
        if (m >= t || best.count >= 2 || n <= 1)
            return best;
    }
}

// Ascending order of the Median members: both halves insertion-sorted (a value
// goes in front of equal ones), then merged taking the second half on ties, so
// equal values end in descending exposure index.
void medianOrder(const int32_t* v, int32_t n, int32_t* keys, int32_t* index)
{
    int32_t half[2][kMaxExposures] = {}, at[2][kMaxExposures] = {}, len[2] = {0, 0};
    for (int32_t e = 0; e < n; ++e) {
        // With three exposures the first half holds exposure 0 and the second exposures 1 and 2.
        // For three equal values the second half becomes 2, 1 and wins the ties, so the order is
        // 2, 1, 0.
        const int32_t h = e < n / 2 ? 0 : 1;
        int32_t p = len[h]++;
        for (; p > 0 && half[h][p - 1] >= v[e]; --p) {
            half[h][p] = half[h][p - 1];
            at[h][p] = at[h][p - 1];
        }
        half[h][p] = v[e];
        at[h][p] = e;
    }
    int32_t i = 0, j = 0, k = 0;
    // Moves a value and its exposure index together, so `index` leads from a sorted position back
    // to the exposure.
    auto take = [&](int32_t h, int32_t& p) {
        keys[k] = half[h][p];
        index[k++] = at[h][p++];
    };
    while (i < len[0] && j < len[1])
        half[0][i] < half[1][j] ? take(0, i) : take(1, j);
    while (i < len[0])
        take(0, i);
    while (j < len[1])
        take(1, j);
}

// The reveal weight of a value v outside the group's range [lo, hi]: the square
// of its distance in steps of 16, over 256, saturated at 65535.
inline uint16_t revealWeight(int32_t v, int32_t lo, int32_t hi)
{
    // A value 16000 above the group gives d = 1000 and a weight of 3906. The shift rounds negative
    // distances down, so 65535 below gives d = -4096 and 65536 after the square; without the
    // saturation that would wrap to 0. Inside the group the weight is 0.
    const int32_t d = v < lo ? (v - lo) >> 4 : (v > hi ? (v - hi) >> 4 : 0);
    return uint16_t(std::min((d * d) >> 8, 65535));
}

inline uint16_t* weights(const Run& r, int32_t e) { return r.data->weightmap[e]; }

// ---- Members ------------------------------------------------------------------------------------

// mark(exposure) for every exposure of the agreement group of one value per
// exposure, in the Median order.
template <class Mark> void forMedianGroup(const Run& r, const int32_t* values, Mark&& mark)
{
    int32_t keys[kMaxExposures], index[kMaxExposures];
    medianOrder(values, r.n, keys, index);
    const int32_t* ch[1] = {keys};
    const Group g = agreementGroup(ch, 1, r.n, r.t);
    for (int32_t k = g.first; k < g.first + g.count; ++k)
        mark(index[k]);
}

struct Median {
    // The flags tell the band frame which values to compute and whether an erode phase follows.
    // `pixel` writes marks only, so it relies on runDetail having cleared the weight maps.
    static constexpr bool kLum = true, kChannels = false, kErode = true;
    static constexpr int32_t kRowsPerTask = 64;
    static void pixel(const Run& r, const PixelValues& v, size_t at)
    {
        forMedianGroup(r, v.L, [&](int32_t e) { weights(r, e)[at] = kMarked; });
    }
};

struct RgbMedian {
    static constexpr bool kLum = true, kChannels = true, kErode = true;
    static constexpr int32_t kRowsPerTask = 64;
    static void pixel(const Run& r, const PixelValues& v, size_t at)
    {
        int32_t k0[kMaxExposures], k1[kMaxExposures], k2[kMaxExposures], k3[kMaxExposures], index[kMaxExposures];
        for (int32_t e = 0; e < r.n; ++e) {
            k0[e] = v.L[e], k1[e] = v.R[e], k2[e] = v.G[e], k3[e] = v.B[e];
            index[e] = e;
        }
        // The sort goes by luminance and carries the three channels and the exposure index along.
        // The group then has to agree in all four, so exposures of equal brightness but different
        // colour are separated.
        MP_quickSortInsertionRGB(k0, k1, k2, k3, index, 0, r.n - 1);
        const int32_t* ch[4] = {k0, k1, k2, k3};
        const Group g = agreementGroup(ch, 4, r.n, r.t);
        for (int32_t k = g.first; k < g.first + g.count; ++k)
            weights(r, index[k])[at] = kMarked;
    }
};

struct MultiMedian {
    static constexpr bool kLum = false, kChannels = true, kErode = true;
    static constexpr int32_t kRowsPerTask = 32;
    static void pixel(const Run& r, const PixelValues& v, size_t at)
    {
        // Until the band is finished the weight maps serve as vote counters: each channel finds
        // its own group and adds one vote to its members, 3 at most.
        for (const int32_t* values : {v.R, v.G, v.B})
            forMedianGroup(r, values, [&](int32_t e) { ++weights(r, e)[at]; });
    }
    // Only an exposure that agrees in all three channels stays marked.
    static void finishBand(const Run& r, int32_t y0, int32_t y1)
    {
        static constexpr uint16_t kCounts[16] = {0, 0, 0, kMarked, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        const size_t w = size_t(r.data->width);
        // Turns 3 votes into 65535 and fewer into 0. It touches only the band's own rows, after
        // their last vote, and must come before the erode phase, which expects 0 or 65535.
        for (int32_t e = 0; e < r.n; ++e)
            for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i)
                weights(r, e)[i] = kCounts[weights(r, e)[i] & 15];
    }
};

struct LumBubble {
    static constexpr bool kLum = true, kChannels = false, kErode = true;
    static constexpr int32_t kRowsPerTask = 32;
    static void pixel(const Run& r, const PixelValues& v, size_t at)
    {
        // One fixed tolerance, half a step times t, that is never widened: 416 for t = 4.
        // Luminances 1000, 1300 and 1600 then give counts 1, 2 and 1, so only the middle exposure
        // is marked.
        const int32_t T = (kToleranceStep * r.t) >> 1;
        int32_t count[kMaxExposures] = {0, 0, 0};
        for (int32_t k = 0; k < r.n; ++k)
            for (int32_t l = k + 1; l < r.n; ++l)
                if (std::abs(v.L[k] - v.L[l]) < T) {
                    ++count[k];
                    ++count[l];
                }
        // When no pair agrees, all counts are 0 and equal the maximum, so every exposure is
        // marked.
        const int32_t most = *std::max_element(count, count + r.n);
        for (int32_t e = 0; e < r.n; ++e)
            if (count[e] == most)
                weights(r, e)[at] = kMarked;
    }
};

struct RevealLum {
    static constexpr bool kLum = true, kChannels = false, kErode = false;
    static constexpr int32_t kRowsPerTask = 64;
    static void pixel(const Run& r, const PixelValues& v, size_t at)
    {
        int32_t keys[kMaxExposures], index[kMaxExposures];
        for (int32_t e = 0; e < r.n; ++e)
            keys[e] = v.L[e], index[e] = e;
        MP_quickSortInsertion(keys, index, 0, r.n - 1);
        const int32_t* ch[1] = {keys};
        const Group g = agreementGroup(ch, 1, r.n, r.t);
        // The keys are sorted, so the group's range is its first and last key. This rule favours
        // outliers: group members get 0, the others grow with their distance. Without agreement
        // the range shrinks to the darkest value.
        const int32_t lo = keys[g.first], hi = keys[g.first + g.count - 1];
        for (int32_t e = 0; e < r.n; ++e)
            weights(r, e)[at] = revealWeight(v.L[e], lo, hi);
    }
};

// ---- Band frame -----------------------------------------------------------------------------

template <class Rule> constexpr int32_t kSums = Rule::kChannels ? 3 : 1; // column sums per exposure
// The luminance can be formed from the three channel sums, so a rule that needs both keeps 3 sums
// but 4 values per column.
template <class Rule> constexpr int32_t kValues = (Rule::kLum ? 1 : 0) + (Rule::kChannels ? 3 : 0);

template <class Rule> size_t slotLength(int32_t w, int32_t n)
{
    // For the four-value rule with 3 exposures and a width of 1000 this is 3 x 7 x 1000 = 21000
    // entries. The column sums of all exposures come first, then their detail values.
    return size_t(n) * size_t(kSums<Rule> + kValues<Rule>) * size_t(w);
}

// Adds (sign 1) or removes (sign -1) image row y of exposure e to its column sums.
template <class Rule> void addRow(const Run& r, int64_t* col, int32_t e, int32_t y, int32_t sign)
{
    const size_t w = size_t(r.data->width);
    const uint16_t* px = r.data->image[e] + size_t(y) * w * 3;
    for (size_t x = 0; x < w; ++x, px += 3) {
        if constexpr (kSums<Rule> == 1) {
            col[x] += sign * (int64_t(px[0]) + px[1] + px[2]);
        } else {
            for (size_t s = 0; s < 3; ++s)
                col[s * w + x] += sign * int64_t(px[s]);
        }
    }
}

// The detail values of exposure e along one row, from its column sums: the
// horizontal window starts with u + 1 copies of column 0 and repeats column w - 1
// beyond the right edge.
template <class Rule> void detailRow(const Run& r, const int64_t* col, int64_t* val)
{
    const int32_t w = r.data->width, u = r.u;
    const int64_t area = int64_t(2 * u + 1) * (2 * u + 1);
    int64_t H[3];
    for (int32_t s = 0; s < kSums<Rule>; ++s) {
        const int64_t* c = col + size_t(s) * size_t(w);
        H[s] = (u + 1) * c[0];
        for (int32_t j = 1; j <= u; ++j)
            H[s] += c[std::min(j, w - 1)];
    }
    for (int32_t x = 0; x < w; ++x) {
        int32_t k = 0;
        // The mean is taken first and compressed afterwards. Dividing the sum of three channels by
        // three times the area keeps the index within 0..65535.
        if constexpr (Rule::kLum)
            val[size_t(k++) * size_t(w) + size_t(x)] = MP_itemp_table[(H[0] + (kSums<Rule> == 3 ? H[1] + H[2] : 0)) / (3 * area)];
        if constexpr (Rule::kChannels)
            for (int32_t s = 0; s < 3; ++s)
                val[size_t(k++) * size_t(w) + size_t(x)] = MP_itemp_table[H[s] / area];
        for (int32_t s = 0; s < kSums<Rule>; ++s) {
            const int64_t* c = col + size_t(s) * size_t(w);
            // Slides the window one column with the same edge repetition as the start: with u = 2,
            // leaving x = 0 adds column 3 and drops one copy of column 0. The cost per pixel does
            // not depend on the radius.
            H[s] += c[std::min(x + u + 1, w - 1)] - c[std::max(x - u, 0)];
        }
    }
}

template <class Rule> void bandTask(TaskFuncParams t)
{
    const Run& r = runOf(t);
    const int32_t w = r.data->width, h = r.data->height, u = r.u, n = r.n;
    const size_t sumLength = size_t(kSums<Rule>) * size_t(w), valLength = size_t(kValues<Rule>) * size_t(w);
    // Tasks running at the same time need different `extra0` values, since each picks its working
    // slot by it.
    int64_t* col = r.slots + size_t(t.extra0) * r.slotLength;
    int64_t* val = col + size_t(n) * sumLength;
    // addRow accumulates, so the sums must start from zero whatever an earlier band left in the
    // slot.
    std::fill_n(col, size_t(n) * sumLength, 0);
    // Each band builds its first window itself and so does not depend on the band above. Rows
    // beyond the image repeat the edge row, so the window has 2u + 1 rows everywhere and the fixed
    // area in detailRow holds.
    for (int32_t e = 0; e < n; ++e)
        for (int32_t dy = -u; dy <= u; ++dy)
            addRow<Rule>(r, col + size_t(e) * sumLength, e, std::clamp(t.yfrom + dy, 0, h - 1), 1);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        for (int32_t e = 0; e < n; ++e) {
            int64_t* c = col + size_t(e) * sumLength;
            // The row is evaluated before the sums move on. Adding row y + u + 1 and removing row
            // y - u uses the same clamping as the start, so what leaves is exactly what was added
            // once: with u = 2, leaving row 0 adds row 3 and drops one copy of row 0.
            detailRow<Rule>(r, c, val + size_t(e) * valLength);
            addRow<Rule>(r, c, e, std::min(y + u + 1, h - 1), 1);
            addRow<Rule>(r, c, e, std::max(y - u, 0), -1);
        }
        for (int32_t x = 0; x < w; ++x) {
            PixelValues pv;
            for (int32_t e = 0; e < n; ++e) {
                const int64_t* v = val + size_t(e) * valLength + size_t(x);
                // The order, luminance first and then red, green and blue, must match the order in
                // which detailRow stores the values.
                int32_t k = 0;
                if constexpr (Rule::kLum)
                    pv.L[e] = int32_t(v[size_t(k++) * size_t(w)]);
                if constexpr (Rule::kChannels) {
                    pv.R[e] = int32_t(v[size_t(k++) * size_t(w)]);
                    pv.G[e] = int32_t(v[size_t(k++) * size_t(w)]);
                    pv.B[e] = int32_t(v[size_t(k) * size_t(w)]);
                }
            }
            Rule::pixel(r, pv, size_t(y) * size_t(w) + size_t(x));
        }
    }
    // Runs only for rules that define finishBand; the others need no clean-up.
    if constexpr (requires { Rule::finishBand(r, 0, 0); })
        Rule::finishBand(r, t.yfrom, t.yto);
}

// The erode phase: u majority passes per exposure, alternating between the
// weight map and the scratch map, the last copied back when it ends in scratch.
void erodePhase(Run& r, uint16_t* scratch, int32_t category, float start, float range)
{
    const size_t pixels = size_t(r.data->width) * size_t(r.data->height);
    const TaskFuncParams tpl = MP_taskTemplate(nullptr, &r);
    MP_BandPolicy policy;
    policy.progress.every = 0;
    policy.minBands = 2;
    for (int32_t k = 0; k < r.n; ++k) {
        uint16_t* map = weights(r, k);
        for (int32_t l = 0; l < r.u; ++l) {
            // A pass reads neighbours in the source, so it cannot work in place and must be
            // complete before the maps swap roles. With u = 3 the passes go map to scratch, back
            // to map and to scratch again, so an odd count needs the copy below.
            r.erodeSource = l % 2 == 0 ? map : scratch;
            r.erodeTarget = l % 2 == 0 ? scratch : map;
            MP_runRowBands(MP_TaskErode_calcPixelHDRDetailMedian, tpl, r.data->height, policy);
        }
        if (r.u % 2 == 1)
            std::memcpy(map, scratch, pixels * 2);
        // This phase covers the last 0.3 of the range. With start 0, range 1 and three exposures
        // it reports 0.8 after the first and 1 after the last.
        if (k % 8 == 0 || k == r.n - 1)
            C_AddMessage(category, start + range * 0.7f + float(k + 1) / float(r.n) * range * 0.3f);
    }
}

template <class Rule>
int32_t runDetail(MP_HDR_DATA* data, int32_t t, int32_t u, int32_t n, int32_t category, float c, float start,
                  float range)
{
    if (!data || n > kMaxExposures)
        return MP_ZEROPOINTER;
    // Only the first n exposures need an image and a weight map. An empty image or an exposure
    // count of 0 is success, with the maps unchanged.
    for (int32_t e = 0; e < n; ++e)
        if (!data->image[e] || !data->weightmap[e])
            return MP_ZEROPOINTER;
    const int32_t w = data->width, h = data->height;
    if (w <= 0 || h <= 0 || n <= 0)
        return MP_SUCCESS;
    Run r;
    r.data = data;
    r.t = t;
    r.u = std::max(u, 0);
    r.n = n;
    r.slotLength = slotLength<Rule>(w, n);
    // One slot per possible task. The allocation precedes the clearing of the maps, so running out
    // of memory here leaves the old weights intact.
    MP_HostBuffer slots(size_t(MP_taskCount()) * r.slotLength * sizeof(int64_t));
    if (!slots.ok())
        return MP_OUTOFMEMORY;
    r.slots = slots.as<int64_t>();
    const size_t pixels = size_t(w) * size_t(h);
    uint16_t* scratch = Rule::kErode ? static_cast<uint16_t*>(MP_UpdateBuffer(pixels * 2)) : nullptr;
    // The bands read the shared MP_itemp_table, so it must be complete before they start, and runs
    // with different c must not overlap.
    MP_calcDetailCompressionTable(c);
    for (int32_t e = 0; e < n; ++e)
        std::fill_n(data->weightmap[e], pixels, uint16_t(0));

    _category = category;
    _progressstart = start;
    _progressdelta = range;
    MP_BandPolicy policy;
    policy.rowsPerTask = Rule::kRowsPerTask;
    policy.minBands = 2;
    policy.progress.perWave = true;
    policy.progress.scale = 0.7f;
    MP_runRowBands(bandTask<Rule>, MP_taskTemplate(nullptr, &r), h, policy);
    // Erosion has to wait for all bands, since it reads across their borders. A radius of 0 or a
    // missing scratch map skips it, and the run still succeeds.
    if (scratch && r.u > 0)
        erodePhase(r, scratch, category, start, range);
    return MP_SUCCESS;
}

} // namespace

void MP_calcDetailCompressionTable(float c)
{
    Run r;
    r.fval[0] = c;
    MP_runRowPass(MP_TaskPre_calcDetailCompressionTable, MP_taskTemplate(nullptr, &r), 65536,
                  MP_RowPassPolicy{1, true});
}

void MP_TaskErode_calcPixelHDRDetailMedian(TaskFuncParams t)
{
    const Run& r = runOf(t);
    const int32_t w = r.data->width, h = r.data->height;
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const uint16_t* up = r.erodeSource + size_t(std::max(y - 1, 0)) * size_t(w);
        const uint16_t* mid = r.erodeSource + size_t(y) * size_t(w);
        const uint16_t* down = r.erodeSource + size_t(std::min(y + 1, h - 1)) * size_t(w);
        uint16_t* out = r.erodeTarget + size_t(y) * size_t(w);
        auto column = [&](int32_t x) { return int32_t(up[x]) + int32_t(mid[x]) + int32_t(down[x]); };
        // Three column sums slide along the row, so each step reads only one new column. At both
        // ends the edge column stands in for the missing neighbour, as the edge rows do above.
        int32_t left = column(0), centre = left;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t right = column(std::min(x + 1, w - 1));
            // A lone pixel sums to 65535 and is cleared, while a hole with eight set neighbours is
            // filled. In a corner, edge repetition counts the corner pixel four times, still short
            // of five. The source must hold only 0 and 65535 for this to be a majority.
            out[x] = left + centre + right >= kMajority ? 65535 : 0;
            left = centre;
            centre = right;
        }
    }
}

size_t MP_detailRevealRGBSlotLength(int32_t width, int32_t n) { return size_t(n) * 4 * size_t(width); }

void MP_Task_calcPixelHDRDetailRevealRGB(TaskFuncParams t)
{
    const Run& r = runOf(t);
    const int32_t w = r.data->width, h = r.data->height, u = std::max(r.u, 0), n = r.n;
    if (n < 1 || n > kMaxExposures || w <= 0)
        return;
    const size_t length = MP_detailRevealRGBSlotLength(w, n);
    // Falls back to a private buffer when the run brings no slots or slots that are too short. If
    // that fails, the band's weights stay unwritten.
    const bool own = !r.slots || r.slotLength < length;
    MP_HostBuffer buffer(own ? length * sizeof(int64_t) : 0);
    if (own && !buffer.ok())
        return;
    int64_t* col = own ? buffer.as<int64_t>() : r.slots + size_t(t.extra0) * r.slotLength;
    auto sums = [&](int32_t e, int32_t s) { return col + (size_t(e) * 4 + size_t(s)) * size_t(w); };
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        // The column sums are rebuilt for every row, so no state passes between rows and the band
        // split cannot affect the result; the cost grows with the radius.
        std::fill_n(col, length, 0);
        for (int32_t e = 0; e < n; ++e)
            for (int32_t dy = -u; dy <= u; ++dy) {
                const uint16_t* px = r.data->image[e] + size_t(std::clamp(y + dy, 0, h - 1)) * size_t(w) * 3;
                for (int32_t x = 0; x < w; ++x, px += 3) {
                    sums(e, 0)[x] += int64_t(px[0]) + px[1] + px[2];
                    for (int32_t s = 0; s < 3; ++s)
                        sums(e, s + 1)[x] += px[s];
                }
            }
        // Window sums over [max(x - u, 0), min(x + u, w - 1)], cut at the border.
        int64_t H[kMaxExposures][4] = {};
        for (int32_t e = 0; e < n; ++e)
            for (int32_t s = 0; s < 4; ++s)
                for (int32_t j = 0; j <= std::min(u, w - 1); ++j)
                    H[e][s] += sums(e, s)[j];
        for (int32_t x = 0; x < w; ++x) {
            const int32_t x1 = std::max(x - u, 0), x2 = std::min(x + u, w - 1);
            // Columns are cut at the border but rows are repeated, so only the horizontal count
            // varies: with u = 2, x = 0 covers 3 columns x 5 rows = 15 pixels.
            const int64_t C = int64_t(x2 - x1 + 1) * (2 * u + 1);
            int32_t k0[kMaxExposures], k1[kMaxExposures], k2[kMaxExposures], k3[kMaxExposures], index[kMaxExposures];
            for (int32_t e = 0; e < n; ++e) {
                k0[e] = int32_t(H[e][0] / (3 * C));
                k1[e] = int32_t(H[e][1] / C), k2[e] = int32_t(H[e][2] / C), k3[e] = int32_t(H[e][3] / C);
                index[e] = e;
            }
            // The sort below reorders k0, while the weights are written per exposure, so the
            // brightness values are saved in exposure order first. They are plain means and do not
            // pass through the compression table.
            int32_t brightness[kMaxExposures];
            std::copy_n(k0, n, brightness);
            MP_quickSortRGB(k0, k1, k2, k3, index, 0, n - 1);
            const int32_t* ch[4] = {k0, k1, k2, k3};
            const Group g = agreementGroup(ch, 4, n, r.t);
            const int32_t lo = k0[g.first], hi = k0[g.first + g.count - 1];
            for (int32_t e = 0; e < n; ++e)
                r.data->weightmap[e][size_t(y) * size_t(w) + size_t(x)] = revealWeight(brightness[e], lo, hi);
            for (int32_t e = 0; e < n; ++e)
                for (int32_t s = 0; s < 4; ++s) {
                    // Keeps the cut window in step with x1 and x2 of the next pixel: with u = 2,
                    // column 0 leaves only after x = 2, and nothing enters once the right edge is
                    // reached.
                    if (x + 1 + u <= w - 1)
                        H[e][s] += sums(e, s)[x + 1 + u];
                    if (x - u >= 0)
                        H[e][s] -= sums(e, s)[x - u];
                }
        }
    }
}

// Defines one exported driver per rule: `word` completes the function name and `Rule` selects the
// struct. A new rule needs its struct and one line here.
#define MP_DETAIL_MEDIAN_DRIVER(word, Rule)                                                                   \
    int32_t MP_calcPixelHDRDetail##word(MP_HDR_DATA* data, int32_t t, int32_t u, int32_t n, int32_t category,  \
                                        float c, float start, float range)                                   \
    {                                                                                                         \
        return runDetail<Rule>(data, t, u, n, category, c, start, range);                                     \
    }
MP_DETAIL_MEDIAN_DRIVER(Median, Median)
MP_DETAIL_MEDIAN_DRIVER(RGBMedian, RgbMedian)
MP_DETAIL_MEDIAN_DRIVER(MultiMedian, MultiMedian)
MP_DETAIL_MEDIAN_DRIVER(LumBubble, LumBubble)
MP_DETAIL_MEDIAN_DRIVER(RevealLum, RevealLum)
