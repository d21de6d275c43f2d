// Windowed weighting members: colour deviation, logarithmic and quadric
// luminance differences, saturation and lightness, luminance entropy. Each rates
// a pixel by a range- and distance-weighted measure over its window.
#include "engine/hdr/MP_hdrweight.h"

namespace hdrw {
namespace {

// Rates K neighbouring pixels of a row at a time by a weighted window mean, S / N, multiplied by a
// day/night factor and W. Table passes fill global lookup tables, lumRow turns source rows into
// per-pixel records in the scratch buffer, and rate or size1 reads both; size1 goes over the
// direct neighbours instead of the window. Where lumRow looks up a table, kOrder puts Table before
// Luminance, and that order has to stay. The MP_temp tables are shared by the members with
// different contents, so their entries mean something just for the member whose table pass ran
// last.
constexpr float kLn2Inv = 1.f / 0.693147182f; // 1 / logf(2)

// The range-weight table 1 / (v + 0.001) as a signed-difference table.
inline void storeRangeWeight(int32_t k, float v) { storeDiff(MP_temp4_table, k, 1.f / (v + 0.001f)); }
// d is a difference of two 16-bit values, from -65535 to 65535, and kDiff moves it to the table's
// centre. d = 0 gives 1 / 0.001 = 1000 and d = 65535 gives 1 / 1.001, about 0.999.
inline float rangeWeight(int32_t d) { return MP_temp4_table[kDiff + d]; }
template <int32_t K> inline LaneF<K> rangeWeights(const LaneI<K>& d) { return laneTable<K>(MP_temp4_table, d, kDiff); }
// Both factors are widened before the product, since 50000 x 50000 pixels would already overflow
// an int32_t.
inline size_t at(const Values& v, int32_t x, int32_t y) { return size_t(y) * size_t(v.sizex) + size_t(x); }
inline size_t pixels(const Values& v) { return size_t(v.sizex) * size_t(v.sizey); }

// "Luminanz RGB": the colour deviation from the luminance, relative to the
// pixel's own luminance. Record: L (int) and C (float).
struct LumRgb {
    struct Rec {
        int32_t L;
        float C;
    };
    // lumRow uses no table here, so Luminance may come before Table.
    static constexpr Pass kOrder[] = {Pass::Luminance, Pass::Spatial, Pass::Table};
    static constexpr Walk kWalk = Walk::Loop;
    static void setup(Values& v, const MP_Params&) { v.lumScale = 16384; }
    static size_t scratchBytes(const Values& v) { return pixels(v) * sizeof(Rec); }
    static size_t ownBytes(const Values&) { return 0; }
    static const Rec* recs(const Values& v) { return static_cast<const Rec*>(v.scratch); }

    static void lumRow(const Values& v, int32_t y)
    {
        Rec* out = static_cast<Rec*>(v.scratch) + at(v, 0, y);
        const uint16_t* px = pixelAt(v, at(v, 0, y));
        for (int32_t x = 0; x < v.sizex; ++x, px += 3) {
            const int32_t L = lum(v, px);
            // The quarter keeps the sum inside the 16-bit table range: at most 3 x 65535 = 196605
            // becomes 49151. For R = 40000, G = B = 20000 and L = 24000 it is (4000 + 16000 +
            // 4000) >> 2 = 6000.
            const int32_t c = (std::abs(px[1] - L) + std::abs(px[0] - L) + std::abs(px[2] - L)) >> 2;
            out[x] = Rec{L, float(c)};
        }
    }
    static void table(const Values& v, int32_t k)
    {
        const float f = float(k) * kNorm;
        // The factor 4 takes back the quarter from lumRow. With C = 6000 and L = 24000 the index
        // is about 16339, so the base is 4 x 0.2493 = 0.997, which is the full deviation of 24000
        // over the luminance.
        MP_temp_table[k] = powf(f * 4.f, v.bp);
        storeRangeWeight(k, f);
        // The day/night factor times W, read by size1; rate works it out from its own
        // floating-point luminance.
        MP_temp5_table[k] = (1.f - fabsf(v.D - f)) * v.W;
    }
    static float colourTerm(float I, float C)
    {
        const float q = I * C;
        return MP_temp_table[q < 65535.f ? int32_t(q) : 65535];
    }
    // The luminances of the K records from r, and their colour terms.
    template <int32_t K> static LaneI<K> Ls(const Rec* r)
    {
        return lanesOf<LaneI<K>>([&](int32_t k) { return r[k].L; });
    }
    template <int32_t K> static LaneF<K> colourTerms(const LaneF<K>& I, const Rec* r)
    {
        return lanesOf<LaneF<K>>([&](int32_t k) { return colourTerm(laneAt(I, k), r[k].C); });
    }
    template <int32_t K> static void rate(const Values& v, const MP_Params& p, int32_t x, int32_t y, uint16_t* out)
    {
        using F = LaneF<K>;
        const F Fl = lanesOf<F>([&](int32_t k) {
            const uint16_t* px = pixelAt(v, at(v, x + k, y));
            return float(px[0]) * kNorm * p.lumr + float(px[1]) * kNorm * p.lumg + float(px[2]) * kNorm * p.lumb;
        });
        // The range table takes integer differences, so the float luminance is brought to
        // 0..65535. The minimum catches a luminance that rounding has lifted above 1.
        const LaneI<K> H = lanesOf<LaneI<K>>([&](int32_t k) { return std::min(int32_t(laneAt(Fl, k) * 65535.f), 65535); });
        // The inverse belongs to the rated pixel, not to the sample: the samples' deviations are
        // all measured against the luminance of the pixel being rated.
        const F I = 1.f / (Fl + 0.001f);
        F S{}, N{};
        walkWindow(v, p, x, y, v.loopstep, [&](size_t i, int32_t ky, int32_t kx) {
            const float ls = MP_localexpAt(ky, kx);
            const Rec* r = recs(v) + i;
            const F w = ls * rangeWeights<K>(H - Ls<K>(r));
            S += w * colourTerms<K>(I, r);
            N += w;
        });
        for (int32_t k = 0; k < K; ++k)
            out[k] = encode((1.f - fabsf(v.D - laneAt(Fl, k))) * laneAt(S, k) / laneAt(N, k) * v.W);
    }
    template <int32_t K> static void size1(const Values& v, int32_t x, int32_t y, uint16_t* out)
    {
        using F = LaneF<K>;
        const Rec* c = recs(v) + at(v, x, y);
        const LaneI<K> L0 = lanesOf<LaneI<K>>([&](int32_t k) { return c[k].L; });
        // The range-weight table doubles as a reciprocal here: entry L0 is 1 / (L0 / 65535 +
        // 0.001), the same inverse luminance that rate computes as I. A change to the range weight
        // would therefore change the colour term too.
        const F I = rangeWeights<K>(L0);
        F Sw{}, St{};
        forNeighbours(neighbours(v, x, y), [&](size_t i) {
            const Rec* r = recs(v) + i;
            // No spatial weight enters, since a factor common to the neighbours would cancel in St
            // / Sw.
            const F w = rangeWeights<K>(L0 - Ls<K>(r));
            St += w * colourTerms<K>(I, r);
            Sw += w;
        });
        for (int32_t k = 0; k < K; ++k)
            out[k] = encode(MP_temp5_table[c[k].L] * laneAt(St, k) / laneAt(Sw, k));
    }
};

// "logarithmische Luminanz": a power of the squared base-2 logarithm
// difference, read from a table of 2^19 entries. Record: Lp and G = log2 Lp.
// A black pixel's logarithm is taken as that of 1/65535, the darkest value a
// sample can have, so that no infinity enters the sums.
struct LogLinear {
    struct Rec {
        float Lp;
        float G;
    };
    static constexpr int32_t kTable2Entries = 524288;
    static constexpr int32_t kMask = 524287;
    static constexpr float kInv524287 = 1.f / 524287.f;
    // lumRow reads the tables of the Table pass, and rate and size1 read the one of Table2, so
    // both come ahead of their readers.
    static constexpr Pass kOrder[] = {Pass::Table, Pass::Table2, Pass::Luminance, Pass::Spatial};
    static constexpr Walk kWalk = Walk::Loop;
    static void setup(Values& v, const MP_Params&) { v.bpScale = 1.999f; }
    static size_t scratchBytes(const Values& v) { return pixels(v) * sizeof(Rec); }
    // The 2^19 floats take 2 MiB, apart from the per-pixel records in the scratch buffer.
    static size_t ownBytes(const Values&) { return size_t(kTable2Entries) * sizeof(float); }
    static const Rec* recs(const Values& v) { return static_cast<const Rec*>(v.scratch); }
    static const float* t2(const Values& v) { return static_cast<const float*>(v.own); }

    static void table(const Values& v, int32_t k)
    {
        const float lp = powf(float(k) * kNorm, v.p5);
        MP_temp2_table[k] = lp;
        MP_temp3_table[k] = logf(lp > 0.f ? lp : kNorm) * kLn2Inv;
    }
    static void table2(const Values& v, int32_t i)
    {
        // The square of i / 524287, multiplied in float because i x i would overflow an int32_t. i
        // = 262144 stands for a difference of about 0.5 and gives about 0.25.
        const float g = (float(i) * (float(i) * kInv524287)) * kInv524287;
        // With bp within 0.001 of 1 the power would barely change g, so powf is skipped for the
        // whole table.
        static_cast<float*>(v.own)[i] = fabsf(1.f - v.bp) > 0.001f ? powf(g, v.bp) : g;
    }
    static void lumRow(const Values& v, int32_t y)
    {
        Rec* out = static_cast<Rec*>(v.scratch) + at(v, 0, y);
        const uint16_t* px = pixelAt(v, at(v, 0, y));
        for (int32_t x = 0; x < v.sizex; ++x, px += 3) {
            const int32_t L = lum(v, px);
            out[x] = Rec{MP_temp2_table[L], MP_temp3_table[L]};
        }
    }
    // The low 19 bits of trunc(d x 524287): differences of 1 or more wrap around.
    static int32_t index(float d) { return std::abs(int32_t(d * 524287.f)) & kMask; }
    // The logarithms of the K records from r, and the powered table entries of d.
    template <int32_t K> static LaneF<K> Gs(const Rec* r)
    {
        return lanesOf<LaneF<K>>([&](int32_t k) { return r[k].G; });
    }
    template <int32_t K> static LaneF<K> powers(const Values& v, const LaneF<K>& d)
    {
        return lanesOf<LaneF<K>>([&](int32_t k) { return t2(v)[index(laneAt(d, k))]; });
    }
    template <int32_t K> static void rate(const Values& v, const MP_Params& p, int32_t x, int32_t y, uint16_t* out)
    {
        using F = LaneF<K>;
        const Rec* c = recs(v) + at(v, x, y);
        const F G0 = Gs<K>(c);
        F S{}, N{};
        walkWindow(v, p, x, y, v.loopstep, [&](size_t i, int32_t ky, int32_t kx) {
            const float ls = MP_localexpAt(ky, kx);
            const F d = Gs<K>(recs(v) + i) - G0;
            // The range weight is computed directly, because logarithm differences are floats that
            // reach about 16 and do not fit the 16-bit difference table.
            const F w = ls / (laneAbs(d) + 0.001f);
            S += w * powers<K>(v, d);
            N += w;
        });
        for (int32_t k = 0; k < K; ++k) {
            const float x1 = (1.f - fabsf(v.D - c[k].Lp)) * laneAt(S, k) / laneAt(N, k) * v.W * 150.f;
            // The fourth root spreads small results over the 16-bit range: x1 = 0.0001 becomes
            // 0.1. The clamp comes first so that the roots work on 0..1.
            out[k] = encodeRoot(sqrtf(sqrtf(unitClamp(x1))));
        }
    }
    template <int32_t K> static void size1(const Values& v, int32_t x, int32_t y, uint16_t* out)
    {
        using F = LaneF<K>;
        const Rec* c = recs(v) + at(v, x, y);
        const F G0 = Gs<K>(c);
        F Sw{}, St{};
        forNeighbours(neighbours(v, x, y), [&](size_t i) {
            const F d = laneAbs(Gs<K>(recs(v) + i) - G0);
            const F w = 1.f / (d + 0.001f);
            Sw += w;
            St += w * powers<K>(v, d);
        });
        for (int32_t k = 0; k < K; ++k) {
            const float dn = v.D - c[k].Lp;
            // One-sided, unlike the factor in rate: a pixel brighter than D keeps the full 1. With
            // D = 0.5, Lp = 0.2 gives 0.7 and Lp = 0.8 gives 1, where rate would give 0.7 for
            // both.
            const float night = dn >= 0.f ? 1.f - dn : 1.f;
            const float x1 = night * 150.f * v.W / laneAt(Sw, k) * laneAt(St, k);
            out[k] = encodeRoot(sqrtf(sqrtf(unitClamp(x1))));
        }
    }
};

// The transformed luminance Lt = trunc(L^p5 x 65535) of every pixel, shared by
// the quadric and entropy members (record: 16 bits).
struct LtMap {
    static size_t scratchBytes(const Values& v) { return pixels(v) * 2; }
    static size_t ownBytes(const Values&) { return 0; }
    static const uint16_t* map(const Values& v) { return static_cast<const uint16_t*>(v.scratch); }
    static void storeLt(const Values& v, int32_t k, float f)
    {
        // Members derived from LtMap have to call this from their table pass, as lumRow maps
        // luminances through these entries. For p5 = 0.5, k = 16384 gives 0.500004 x 65535, stored
        // as 32767.
        MP_itemp_table[k] = int32_t(powf(f, v.p5) * 65535.f);
    }
    static void lumRow(const Values& v, int32_t y)
    {
        uint16_t* out = static_cast<uint16_t*>(v.scratch) + at(v, 0, y);
        const uint16_t* px = pixelAt(v, at(v, 0, y));
        for (int32_t x = 0; x < v.sizex; ++x, px += 3)
            out[x] = uint16_t(MP_itemp_table[lum(v, px)]);
    }
};

// "quadrische Luminanz": the range-weighted mean of |d|^(4 bp), stored as its
// eighth root.
struct Quadric : LtMap {
    static constexpr Pass kOrder[] = {Pass::Table, Pass::Luminance, Pass::Spatial};
    static constexpr Walk kWalk = Walk::Loop;
    static void setup(Values& v, const MP_Params&) { v.lumScale = 16384; }
    static void table(const Values& v, int32_t k)
    {
        const float f = float(k) * kNorm;
        storeRangeWeight(k, f);
        // The power and the range weight are multiplied in advance, so a sample's share of S takes
        // one lookup. The plain range weight still goes into its own table because N needs it
        // without the power.
        storeDiff(MP_temp_table, k, powf(f, 4.f * v.bp) * (1.f / (f + 0.001f)));
        // Indexed by the transformed luminance Lt in rate and size1, so D is compared with L^p5
        // and not with L itself.
        MP_temp5_table[k] = (1.f - fabsf(v.D - f)) * v.W * 150.f;
        storeLt(v, k, f);
    }
    // Three square roots make the eighth root, which lifts the tiny means that a power of 4 bp
    // leaves: 0.00000001 becomes 0.1.
    static uint16_t store(float x) { return encodeRoot(sqrtf(sqrtf(sqrtf(unitClamp(x))))); }
    template <int32_t K> static void rate(const Values& v, const MP_Params& p, int32_t x, int32_t y, uint16_t* out)
    {
        using F = LaneF<K>;
        const LaneI<K> t = laneLoad<LaneI<K>>(map(v) + at(v, x, y));
        F S{}, N{};
        walkWindow(v, p, x, y, v.loopstep, [&](size_t i, int32_t ky, int32_t kx) {
            const float ls = MP_localexpAt(ky, kx);
            // The map holds unsigned 16-bit values; loading them into int32_t lanes first lets the
            // difference go negative.
            const LaneI<K> d = t - laneLoad<LaneI<K>>(map(v) + i);
            N += ls * rangeWeights<K>(d);
            S += ls * laneTable<K>(MP_temp_table, d, kDiff);
        });
        for (int32_t k = 0; k < K; ++k)
            out[k] = store(MP_temp5_table[laneAt(t, k)] * laneAt(S, k) / laneAt(N, k));
    }
    template <int32_t K> static void size1(const Values& v, int32_t x, int32_t y, uint16_t* out)
    {
        using F = LaneF<K>;
        const LaneI<K> t = laneLoad<LaneI<K>>(map(v) + at(v, x, y));
        F S{}, N{};
        forNeighbours(neighbours(v, x, y), [&](size_t i) {
            const LaneI<K> d = t - laneLoad<LaneI<K>>(map(v) + i);
            S += laneTable<K>(MP_temp_table, d, kDiff);
            N += rangeWeights<K>(d);
        });
        for (int32_t k = 0; k < K; ++k)
            out[k] = store(MP_temp5_table[laneAt(t, k)] * laneAt(S, k) / laneAt(N, k));
    }
};

// "Farbsättigung": differences of HSV value and of the min/max ratio (a
// saturation), range-weighted by the luminance. Record: V and Q; the luminance
// lives in the member's own map.
struct SatLig {
    struct Rec {
        int32_t V;
        int32_t Q;
    };
    static constexpr Pass kOrder[] = {Pass::Luminance, Pass::Spatial, Pass::Table};
    static constexpr Walk kWalk = Walk::Loop;
    static void setup(Values& v, const MP_Params&) { v.lumScale = 16384; }
    static size_t scratchBytes(const Values& v) { return pixels(v) * sizeof(Rec); }
    // The luminance map takes 2 bytes per pixel beside the records, so rate can load K luminances
    // from consecutive entries.
    static size_t ownBytes(const Values& v) { return pixels(v) * 2; }
    static const Rec* recs(const Values& v) { return static_cast<const Rec*>(v.scratch); }
    static const uint16_t* lums(const Values& v) { return static_cast<const uint16_t*>(v.own); }

    static void lumRow(const Values& v, int32_t y)
    {
        Rec* out = static_cast<Rec*>(v.scratch) + at(v, 0, y);
        uint16_t* L = static_cast<uint16_t*>(v.own) + at(v, 0, y);
        const uint16_t* px = pixelAt(v, at(v, 0, y));
        for (int32_t x = 0; x < v.sizex; ++x, px += 3) {
            L[x] = uint16_t(lum(v, px));
            const int32_t V = std::max({px[0], px[1], px[2]});
            const int32_t lo = std::min({px[0], px[1], px[2]});
            // Q is 65535 for a grey pixel and 0 for one with an empty channel. The channels 60000,
            // 45000 and 30000 give 0.5 x 65535, stored as 32767. Black has no ratio, and the test
            // on V avoids a division by zero.
            out[x] = Rec{V, V > 0 ? int32_t(float(lo) / float(V) * 65535.f) : 0};
        }
    }
    static void table(const Values& v, int32_t k)
    {
        const float f = float(k) * kNorm;
        // Holds |d|^bp for both signs of d, and term reads it for the V and the Q difference
        // alike.
        storeDiff(MP_temp_table, k, MP_pow(f, v.bp));
        storeRangeWeight(k, f);
        MP_temp5_table[k] = (1.f - fabsf(v.D - f)) * v.W * 10.f;
    }
    static float term(const Rec& n, const Rec& c)
    {
        // V and Q both lie in 0..65535, so the two indices stay within the difference table. A
        // bright and a dark grey of equal Q differ just through V.
        return MP_temp_table[kDiff + n.V - c.V] + MP_temp_table[kDiff + n.Q - c.Q];
    }
    // term of the K pixels from index i against those from c.
    template <int32_t K> static LaneF<K> terms(const Values& v, size_t i, size_t c)
    {
        return lanesOf<LaneF<K>>([&](int32_t k) { return term(recs(v)[i + size_t(k)], recs(v)[c + size_t(k)]); });
    }
    static uint16_t store(float x) { return encodeRoot(sqrtf(unitClamp(x))); }
    template <int32_t K> static void rate(const Values& v, const MP_Params& p, int32_t x, int32_t y, uint16_t* out)
    {
        using F = LaneF<K>;
        const size_t c = at(v, x, y);
        const LaneI<K> L0 = laneLoad<LaneI<K>>(lums(v) + c);
        F S{}, N{};
        walkWindow(v, p, x, y, v.loopstep, [&](size_t i, int32_t ky, int32_t kx) {
            const float ls = MP_localexpAt(ky, kx);
            // The range weight goes by luminance while the rated terms go by V and Q, so a sample
            // of like brightness but other saturation counts strongly.
            const F w = ls * rangeWeights<K>(L0 - laneLoad<LaneI<K>>(lums(v) + i));
            S += w * terms<K>(v, i, c);
            N += w;
        });
        for (int32_t k = 0; k < K; ++k)
            out[k] = store(MP_temp5_table[laneAt(L0, k)] * laneAt(S, k) / laneAt(N, k));
    }
    template <int32_t K> static void size1(const Values& v, int32_t x, int32_t y, uint16_t* out)
    {
        using F = LaneF<K>;
        const size_t c = at(v, x, y);
        const LaneI<K> L0 = laneLoad<LaneI<K>>(lums(v) + c);
        // The weight of the pixel's own sample. Its V and Q differences are 0, so it is added to
        // the divisor alone and damps the result when the neighbours' range weights are small.
        const float wc = MP_localexpAt(0, 0) * rangeWeight(0);
        const float s1 = MP_localexpAt(0, 1);
        F Sr{}, ST{};
        forNeighbours(neighbours(v, x, y), [&](size_t i) {
            const F rn = rangeWeights<K>(L0 - laneLoad<LaneI<K>>(lums(v) + i));
            ST += rn * terms<K>(v, i, c);
            Sr += rn;
        });
        for (int32_t k = 0; k < K; ++k)
            out[k] = store(MP_temp5_table[laneAt(L0, k)] * (s1 * laneAt(ST, k)) / (s1 * laneAt(Sr, k) + wc));
    }
};

// "Luminanz Entropie": an entropy term plus |d|^0.1, raised to bp through a
// table over 0..2, range- and distance-weighted.
struct LumEntropy : LtMap {
    static constexpr Pass kOrder[] = {Pass::Table, Pass::Luminance, Pass::Spatial};
    static constexpr Walk kWalk = Walk::Loop;
    static void setup(Values& v, const MP_Params&) { v.lumScale = 16384; }
    static void table(const Values& v, int32_t k)
    {
        const float f = float(k) * kNorm;
        // The small exponent makes slight differences count: |d| = 0.001 already gives about 0.5.
        storeDiff(MP_temp_table, k, powf(f, 0.1f));
        // The entropy term -f x log2(0.999 f + 0.001), which is 0 at both ends and about 0.499 at
        // f = 0.5. The 0.001 keeps the logarithm finite at black.
        MP_temp2_table[k] = -f * logf(f * 0.999f + 0.001f) * kLn2Inv;
        // Entry k stands for the argument 2k / 65535, so the table spans 0..2 and matches the
        // scale 32767.5 in term.
        MP_temp3_table[k] = powf(2.f * f, v.bp);
        storeRangeWeight(k, f);
        MP_temp5_table[k] = (1.f - fabsf(v.D - f)) * v.W;
        storeLt(v, k, f);
    }
    static float term(int32_t d, int32_t ltn)
    {
        const float Qv = MP_temp2_table[ltn] + MP_temp_table[kDiff + d];
        // Rounding may push the sum slightly below 0, and the limits keep the index inside the
        // table. Qv = 1 gives 32767, whose argument is 2 x 32767 / 65535, just under 1.
        const int32_t q = Qv < 0.f ? 0 : (Qv > 2.f ? 65535 : int32_t(Qv * 32767.5f));
        return MP_temp3_table[q];
    }
    // term of every lane.
    template <int32_t K> static LaneF<K> terms(const LaneI<K>& d, const LaneI<K>& ltn)
    {
        return lanesOf<LaneF<K>>([&](int32_t k) { return term(laneAt(d, k), laneAt(ltn, k)); });
    }
    template <int32_t K> static void rate(const Values& v, const MP_Params& p, int32_t x, int32_t y, uint16_t* out)
    {
        using F = LaneF<K>;
        const LaneI<K> t = laneLoad<LaneI<K>>(map(v) + at(v, x, y));
        F S{}, N{};
        walkWindow(v, p, x, y, v.loopstep, [&](size_t i, int32_t ky, int32_t kx) {
            const float ls = MP_localexpAt(ky, kx);
            const LaneI<K> ltn = laneLoad<LaneI<K>>(map(v) + i);
            const LaneI<K> d = t - ltn;
            // Kept in a variable because both sums need it: N takes the bare weight and S the same
            // weight times the term.
            const F P = rangeWeights<K>(d);
            S += ls * P * terms<K>(d, ltn);
            N += ls * P;
        });
        for (int32_t k = 0; k < K; ++k) {
            // The day/night factor from integer values: with D = 0.5 and t = 45000 it is 1 -
            // |32767 - 45000| / 65535, about 0.813. size1 reads its counterpart from
            // MP_temp5_table.
            const float day = 1.f - float(std::abs(int32_t(65535.f * v.D) - laneAt(t, k))) * kNorm;
            out[k] = encode(day * laneAt(S, k) / laneAt(N, k) * v.W);
        }
    }
    template <int32_t K> static void size1(const Values& v, int32_t x, int32_t y, uint16_t* out)
    {
        using F = LaneF<K>;
        const LaneI<K> t = laneLoad<LaneI<K>>(map(v) + at(v, x, y));
        const float wc = MP_localexpAt(0, 0) * rangeWeight(0);
        const float s1 = MP_localexpAt(0, 1);
        F Sr{}, St{};
        forNeighbours(neighbours(v, x, y), [&](size_t i) {
            const LaneI<K> ltn = laneLoad<LaneI<K>>(map(v) + i);
            const F rn = rangeWeights<K>(t - ltn);
            St += rn * terms<K>(t - ltn, ltn);
            Sr += rn;
        });
        for (int32_t k = 0; k < K; ++k) {
            const int32_t tk = laneAt(t, k);
            // The pixel's own sample enters both sums, because its entropy term need not be 0 even
            // though its difference is. Dropping it above the line while wc stays below would
            // darken the weight.
            out[k] = encode(MP_temp5_table[tk] * (wc * term(0, tk) + s1 * laneAt(St, k)) / (wc + s1 * laneAt(Sr, k)));
        }
    }
};

} // namespace
} // namespace hdrw

// The members sit in an unnamed namespace, so code elsewhere gets at them through these hosts and
// not by their type names.
MP_HDR_WEIGHT_HOST(HDRlumrgb, LumRgb)
MP_HDR_WEIGHT_HOST(HDRloglinear, LogLinear)
MP_HDR_WEIGHT_HOST(HDRquadriclinear, Quadric)
MP_HDR_WEIGHT_HOST(HDRsatlig, SatLig)
MP_HDR_WEIGHT_HOST(HDRlumentropy, LumEntropy)
