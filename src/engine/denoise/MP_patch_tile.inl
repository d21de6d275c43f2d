// The tile road of the patch scheme (see MP_patch.h). This file has no include
// guard on purpose: MP_patch_isa.h includes it once per instruction set, each
// time inside its own namespace and target region, with MP_PATCH_ISA set to 512
// (AVX-512), 256 (AVX2) or 0 (baseline x86-64). The loops are plain C++ that
// the compiler vectorises for the region's instruction set; only the table
// lookup (gather, and on AVX-512 permutes for the low entries) is written with
// intrinsics. Every tile pixel sees the same sequence of
// single-precision operations on every path.

#if MP_PATCH_ISA == 512
// The first 256 table entries in sixteen registers. Similar patches give low
// indices: a vector of indices all below 128 (or all below 256) is read from
// these by permutes, far cheaper than a gather, which any larger index takes.
// Both give the table's own value.
struct TableHead {
    __m512 t[16];
    explicit TableHead(const float* table)
    {
        for (int k = 0; k < 16; ++k)
            t[k] = _mm512_loadu_ps(table + 16 * k);
    }
};

// table[i] for the 16 indices of i (any int32 value a gather may read).
__attribute__((always_inline)) inline __m512 lookup16(const TableHead& h, __m512i i, const float* table)
{
    const __mmask16 all = 0xFFFF;
    // Unsigned: a negative index is far, as for the gather.
    if (_mm512_cmplt_epu32_mask(i, _mm512_set1_epi32(256)) == all) {
        // Bits 0..4 pick within a pair of registers, bits 5, 6 and 7 the pair.
        const __mmask16 b5 = _mm512_test_epi32_mask(i, _mm512_set1_epi32(32));
        const __mmask16 b6 = _mm512_test_epi32_mask(i, _mm512_set1_epi32(64));
        const __mmask16 b7 = _mm512_test_epi32_mask(i, _mm512_set1_epi32(128));
        const auto quarter = [&](int k) {
            const __m512 a = _mm512_permutex2var_ps(h.t[k], i, h.t[k + 1]);
            const __m512 b = _mm512_permutex2var_ps(h.t[k + 2], i, h.t[k + 3]);
            return _mm512_mask_blend_ps(b5, a, b);
        };
        const __m512 lo = _mm512_mask_blend_ps(b6, quarter(0), quarter(4));
        if (b7 == 0)
            return lo;
        return _mm512_mask_blend_ps(b7, lo, _mm512_mask_blend_ps(b6, quarter(8), quarter(12)));
    }
    return _mm512_mask_i32gather_ps(_mm512_setzero_ps(), all, i, table, 4);
}
#endif

// Table lookup of one row: w[x] = table[trunc(min(w[x], 65535))] for x in [xa, xb).
// A NaN distance also reads entry 65535.
__attribute__((always_inline)) inline void lookupRow(float* __restrict w, int xa, int xb,
                                                    const float* __restrict table)
{
    int x = xa;
#if MP_PATCH_ISA == 512
    // The masked forms with all lanes set avoid GCC 12's undefined-source warnings.
    const __m512 cap = _mm512_set1_ps(MP_patch::INDEX_MAX);
    const __mmask16 all = 0xFFFF;
    const TableHead head(table);
    for (; x + 16 <= xb; x += 16) {
        const __m512 t = _mm512_maskz_min_ps(all, _mm512_loadu_ps(w + x), cap);
        _mm512_storeu_ps(w + x, lookup16(head, _mm512_maskz_cvttps_epi32(all, t), table));
    }
#elif MP_PATCH_ISA == 256
    const __m256 cap = _mm256_set1_ps(MP_patch::INDEX_MAX);
    for (; x + 8 <= xb; x += 8) {
        const __m256 t = _mm256_min_ps(_mm256_loadu_ps(w + x), cap);
        _mm256_storeu_ps(w + x, _mm256_i32gather_ps(table, _mm256_cvttps_epi32(t), 4));
    }
#endif
    for (; x < xb; ++x) {
        const float t = w[x] < MP_patch::INDEX_MAX ? w[x] : MP_patch::INDEX_MAX;
        w[x] = table[int32_t(t)];
    }
}

// Squared differences of one row: d[x] = (c[x] - b[x])^2.
__attribute__((always_inline)) inline void diffRow(float* __restrict d, const float* __restrict b,
                                                  const float* __restrict c, int xa, int xb)
{
    for (int x = xa; x < xb; ++x) {
        const float t = c[x] - b[x];
        d[x] = t * t;
    }
}

// The planes of a tile hold image rows as rows (T false) or image columns as
// rows (T true, for narrow tiles); xs and ys are the steps of one image column
// and one image row in them, so both layouts compute the same expressions.

// Pair sums along the image's x axis: a[x] = d[x - xs] + d[x + xs].
template <bool T>
__attribute__((always_inline)) inline void pairRow(float* __restrict a, const float* __restrict d, int S, int xa,
                                                  int xb)
{
    const int xs = T ? S : 1;
    for (int x = xa; x < xb; ++x)
        a[x] = d[x - xs] + d[x + xs];
}

// Patch distance of one row, scaled to the table index (before the cap), with
// the weights grouped by equal value (A: pair sums along x; y the image row):
//   K = 1: c0 d + c1 (A + (d(y-1) + d(y+1)))
//   K = 2: ((c0 d + c1 E) + c2 (A(y-1) + A(y+1))) + c3 ((d(x-2) + d(x+2)) + (d(y-2) + d(y+2)))
template <int K, bool T>
__attribute__((always_inline)) inline void distanceRow(float* __restrict out, const float* __restrict d0,
                                                      const float* __restrict a0, int S, const float* c, int xa,
                                                      int xb)
{
    const float c0 = c[0], c1 = c[1], c2 = c[2], c3 = c[3];
    const int xs = T ? S : 1, ys = T ? 1 : S;
    const float* __restrict dm1 = d0 - ys;
    const float* __restrict dp1 = d0 + ys;
    if constexpr (K == 1) {
        for (int x = xa; x < xb; ++x) {
            const float e = a0[x] + (dm1[x] + dp1[x]);
            out[x] = c0 * d0[x] + c1 * e;
        }
    } else {
        const float* __restrict dm2 = d0 - 2 * ys;
        const float* __restrict dp2 = d0 + 2 * ys;
        const float* __restrict xm2 = d0 - 2 * xs;
        const float* __restrict xp2 = d0 + 2 * xs;
        const float* __restrict am1 = a0 - ys;
        const float* __restrict ap1 = a0 + ys;
        for (int x = xa; x < xb; ++x) {
            const float e = a0[x] + (dm1[x] + dp1[x]);
            const float g = am1[x] + ap1[x];
            const float f = (xm2[x] + xp2[x]) + (dm2[x] + dp2[x]);
            out[x] = ((c0 * d0[x] + c1 * e) + c2 * g) + c3 * f;
        }
    }
}

// All candidate offsets of one tile for patch radius K and NQ quantities; hands
// the weights of each offset to the sink. Every plane of the tile (Q, squared
// differences d, pair sums A, weights) has the row stride S of the Q planes, so
// that when an offset is valid for the whole width of the rectangle the rows of a
// strip are processed as one long run (the columns between two rows are computed
// too and never used); otherwise row by row within the valid columns. With T the
// planes are transposed (see MP_PatchTileArgs::transposed); offsets still come
// in image window order, and the sink gets them in plane terms.
template <int K, int NQ, bool T, class Sink>
inline void tileRunK(const MP_patch::MP_PatchTileArgs& a, Sink& sink)
{
    const int L = a.shape.L, M = L + K, W = a.shape.W, H = a.shape.H;
    const int tw = a.tw, th = a.th, S = a.qs;
    float* dBase[NQ]; // element (r, c), r = -K..th+K-1, c = -K..S-K-1
    float* aBase[NQ]; // element (r, c), r = -(K-1)..th+K-2, c = -(K-1)..
    float* wBase[NQ]; // element (r, c), r = 0..th-1
    float* p = a.work;
    for (int q = 0; q < NQ; ++q) {
        dBase[q] = p + size_t(K) * S + K;
        p += MP_patch::MP_patchDPlaneFloats(S, th, K);
        aBase[q] = p + size_t(K - 1) * S + (K - 1);
        p += MP_patch::MP_patchAPlaneFloats(S, th);
        wBase[q] = p;
        p += size_t(S) * th;
    }
    const float* wRows[NQ];
    // Rows and columns of the pair sums around the rows [ya, yb) and columns [xa, xb).
    constexpr int ar = T ? 0 : K - 1, ac = T ? K - 1 : 0;

    // Strips of a few rows keep the sums and the rows a candidate offset touches
    // in the first-level cache while all offsets pass over them; narrow tiles
    // take taller strips. Runs over whole rows pay off unless the margins
    // outweigh the rectangle.
    const int SH = MP_patch::MP_patchStripHeight(S);
    const bool longRuns = S <= 4 * tw;
    for (int s0 = 0; s0 < th; s0 += SH) {
        const int s1 = s0 + SH < th ? s0 + SH : th;
        for (int iy = -L; iy <= L; ++iy) {
            const int ld = L - (iy < 0 ? -iy : iy);
            for (int ix = -ld; ix <= ld; ++ix) {
                const int dx = T ? iy : ix, dy = T ? ix : iy; // offset in plane terms
                // Rows and columns whose candidates keep their patch inside the image.
                int ya = K - dy - a.fy0 > 0 ? K - dy - a.fy0 : 0;
                int yb = H - K - dy - a.fy0 < th ? H - K - dy - a.fy0 : th;
                ya = ya > s0 ? ya : s0;
                yb = yb < s1 ? yb : s1;
                const int xa = K - dx - a.fx0 > 0 ? K - dx - a.fx0 : 0;
                const int xb = W - K - dx - a.fx0 < tw ? W - K - dx - a.fx0 : tw;
                if (ya >= yb || xa >= xb)
                    continue;
                const long off = long(dy) * S + dx;
                constexpr bool rowsForm = requires(Sink& k, const float* const* w) { k.accumulateRows(0, 0, 0, 0, w); };
                if (rowsForm && longRuns && xa == 0 && xb == tw) {
                    const long i0 = long(ya - K) * S - K;
                    const long ni = long(yb - ya + 2 * K - 1) * S + tw + 2 * K;
                    const long j0 = long(ya - ar) * S - ac;
                    const long nj = long(yb - ya + 2 * ar - 1) * S + tw + 2 * ac;
                    const long k0 = long(ya) * S;
                    const long nk = long(yb - ya - 1) * S + tw;
                    for (int q = 0; q < NQ; ++q) {
                        const float* base = a.q[q] + size_t(M) * S + M; // rectangle (0, 0)
                        diffRow(dBase[q] + i0, base + i0, base + i0 + off, 0, int(ni));
                        pairRow<T>(aBase[q] + j0, dBase[q] + j0, S, 0, int(nj));
                        distanceRow<K, T>(wBase[q] + k0, dBase[q] + k0, aBase[q] + k0, S, a.weights->c, 0, int(nk));
                        lookupRow(wBase[q] + k0, 0, int(nk), a.table);
                        wRows[q] = wBase[q];
                    }
                    if constexpr (rowsForm)
                        sink.accumulateRows(ya, yb, dx, dy, static_cast<const float* const*>(wRows));
                    continue;
                }
                for (int q = 0; q < NQ; ++q) {
                    const float* base = a.q[q] + size_t(M) * S + M;
                    for (int r = ya - K; r < yb + K; ++r) {
                        const float* b = base + long(r) * S;
                        diffRow(dBase[q] + long(r) * S, b, b + off, xa - K, xb + K);
                    }
                    for (int r = ya - ar; r < yb + ar; ++r)
                        pairRow<T>(aBase[q] + long(r) * S, dBase[q] + long(r) * S, S, xa - ac, xb + ac);
                }
                for (int y = ya; y < yb; ++y) {
                    for (int q = 0; q < NQ; ++q) {
                        float* wq = wBase[q] + long(y) * S;
                        distanceRow<K, T>(wq, dBase[q] + long(y) * S, aBase[q] + long(y) * S, S, a.weights->c, xa, xb);
                        lookupRow(wq, xa, xb, a.table);
                        wRows[q] = wq;
                    }
                    sink.accumulate(y, dx, dy, xa, xb, static_cast<const float* const*>(wRows));
                }
            }
        }
        if constexpr (requires(Sink& k) { k.finish(0, 0); })
            sink.finish(s0, s1);
    }
}

template <int NQ, class Sink> inline void tileRun(const MP_patch::MP_PatchTileArgs& a, Sink& sink)
{
    if (a.transposed) {
        if (a.shape.K == 1)
            tileRunK<1, NQ, true>(a, sink);
        else if (a.shape.K == 2)
            tileRunK<2, NQ, true>(a, sink);
    } else {
        if (a.shape.K == 1)
            tileRunK<1, NQ, false>(a, sink);
        else if (a.shape.K == 2)
            tileRunK<2, NQ, false>(a, sink);
    }
}

// ---- The paired road (see MP_patch.h) ----------------------------------------

#if MP_PATCH_ISA == 512
constexpr int PAIRED_LANES = 16;
#elif MP_PATCH_ISA == 256
constexpr int PAIRED_LANES = 8;
#else
constexpr int PAIRED_LANES = 4;
#endif
// Vectors the paired road sums side by side: as many as the registers hold
// with their loads (32 vector registers on AVX-512, 16 below).
constexpr int PAIRED_UNROLL = MP_PATCH_ISA == 512 ? 4 : 2;
// Lanes of the region's width; loaded and stored at any float address.
typedef float PairedVec __attribute__((vector_size(PAIRED_LANES * sizeof(float))));

template <class V> __attribute__((always_inline)) inline V pairedLoad(const float* p)
{
    V v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}
template <class V> __attribute__((always_inline)) inline void pairedStore(float* p, V v)
{
    __builtin_memcpy(p, &v, sizeof v);
}

// distanceRow<K, false> and then lookupRow over a run of n values, in one pass
// of whole vectors (the same operations per value); the rest of the run through
// the two row loops.
template <int K>
__attribute__((always_inline)) inline void distanceLookupRun(float* __restrict out, const float* __restrict d0,
                                                            const float* __restrict a0, int S, const float* c, int n,
                                                            const float* __restrict table)
{
    int x = 0;
#if MP_PATCH_ISA == 512 || MP_PATCH_ISA == 256
    using V = PairedVec;
    const float c0 = c[0], c1 = c[1], c2 = c[2], c3 = c[3];
#if MP_PATCH_ISA == 512
    const TableHead head(table);
#endif
    for (; x + PAIRED_LANES <= n; x += PAIRED_LANES) {
        const V dd = pairedLoad<V>(d0 + x);
        const V e = pairedLoad<V>(a0 + x) + (pairedLoad<V>(d0 - S + x) + pairedLoad<V>(d0 + S + x));
        V v;
        if constexpr (K == 1) {
            v = c0 * dd + c1 * e;
        } else {
            const V g = pairedLoad<V>(a0 - S + x) + pairedLoad<V>(a0 + S + x);
            const V f = (pairedLoad<V>(d0 - 2 + x) + pairedLoad<V>(d0 + 2 + x)) +
                        (pairedLoad<V>(d0 - 2 * S + x) + pairedLoad<V>(d0 + 2 * S + x));
            v = ((c0 * dd + c1 * e) + c2 * g) + c3 * f;
        }
#if MP_PATCH_ISA == 512
        const __mmask16 all = 0xFFFF;
        const __m512 t = _mm512_maskz_min_ps(all, __m512(v), _mm512_set1_ps(MP_patch::INDEX_MAX));
        _mm512_storeu_ps(out + x, lookup16(head, _mm512_maskz_cvttps_epi32(all, t), table));
#else
        const __m256 t = _mm256_min_ps(__m256(v), _mm256_set1_ps(MP_patch::INDEX_MAX));
        _mm256_storeu_ps(out + x, _mm256_i32gather_ps(table, _mm256_cvttps_epi32(t), 4));
#endif
    }
#endif
    distanceRow<K, false>(out, d0, a0, S, c, x, n);
    lookupRow(out, x, n, table);
}

inline int pairedMax(int a, int b) { return a > b ? a : b; }
inline int pairedMin(int a, int b) { return a < b ? a : b; }

// The weights of offset (dx, dy), one after (0, 0) in window order, at the bases
// the tile needs: its own pixels, and those shifted by -(dx, dy) (the partners
// of the opposite offset). w, dP and aP point at element (0, 0) of planes with
// the Q planes' stride S; the weight of a pair with a patch outside the image is
// 0. The rows run as one long run, as on the per-offset road; the values between
// two rows are finite and never read as weights.
template <int K>
inline void pairedWeights(const MP_patch::MP_PatchTileArgs& a, int dx, int dy, float* w, float* dP, float* aP)
{
    const int W = a.shape.W, H = a.shape.H, M = a.shape.L + K, tw = a.tw, th = a.th, S = a.qs;
    const int r0 = -dy, c0 = dx > 0 ? -dx : 0, c1 = dx > 0 ? tw : tw - dx;
    const int ra = pairedMax(r0, pairedMax(K - a.fy0, K - a.fy0 - dy));
    const int rb = pairedMin(th, pairedMin(H - K - a.fy0, H - K - a.fy0 - dy));
    const int ca = pairedMax(c0, pairedMax(K - a.fx0, K - a.fx0 - dx));
    const int cb = pairedMin(c1, pairedMin(W - K - a.fx0, W - K - a.fx0 - dx));
    const bool any = ra < rb && ca < cb;
    if (any) {
        constexpr int ar = K - 1;
        const float* base = a.q[0] + size_t(M) * S + M;
        const long off = long(dy) * S + dx;
        const long i0 = long(ra - K) * S + (ca - K);
        const long ni = long(rb - ra + 2 * K - 1) * S + (cb - ca) + 2 * K;
        const long j0 = long(ra - ar) * S + ca;
        const long nj = long(rb - ra + 2 * ar - 1) * S + (cb - ca);
        const long k0 = long(ra) * S + ca;
        const long nk = long(rb - ra - 1) * S + (cb - ca);
        diffRow(dP + i0, base + i0, base + i0 + off, 0, int(ni));
        pairRow<false>(aP + j0, dP + j0, S, 0, int(nj));
        distanceLookupRun<K>(w + k0, dP + k0, aP + k0, S, a.weights->c, int(nk), a.table);
    }
    for (int r = r0; r < th; ++r) {
        float* row = w + long(r) * S;
        const bool inside = any && r >= ra && r < rb;
        for (int c = c0; c < (inside ? ca : c1); ++c)
            row[c] = 0.f;
        for (int c = inside ? cb : c1; c < c1; ++c)
            row[c] = 0.f;
    }
}

// The sums of U vectors of pixels from index i on: every offset in window
// order, offsets before (0, 0) reading the plane of their opposite at the
// partner. U vectors side by side are U independent chains of additions, which
// the core overlaps; each pixel still sees its own terms in window order.
template <class V, int U = 1>
__attribute__((always_inline)) inline void pairedSumsAt(long i, int n, const float* const* wNeg, const long* cNeg,
                                                       const float* const* wPos, const long* cPos, float w0,
                                                       const float* r, const float* g, const float* b,
                                                       float* const* sums)
{
    constexpr long step = long(sizeof(V) / sizeof(float));
    V aw[U], ar[U], ag[U], ab[U];
    for (int u = 0; u < U; ++u)
        aw[u] = ar[u] = ag[u] = ab[u] = V{};
    const auto add = [&](const float* w, long c) {
        for (int u = 0; u < U; ++u) {
            const V wv = pairedLoad<V>(w + u * step);
            aw[u] += wv;
            ar[u] += wv * pairedLoad<V>(r + c + u * step);
            ag[u] += wv * pairedLoad<V>(g + c + u * step);
            ab[u] += wv * pairedLoad<V>(b + c + u * step);
        }
    };
    for (int k = 0; k < n; ++k)
        add(wNeg[k] + i, i + cNeg[k]);
    for (int u = 0; u < U; ++u) {
        const V wv = V{} + w0;
        aw[u] += wv;
        ar[u] += wv * pairedLoad<V>(r + i + u * step);
        ag[u] += wv * pairedLoad<V>(g + i + u * step);
        ab[u] += wv * pairedLoad<V>(b + i + u * step);
    }
    for (int k = 0; k < n; ++k)
        add(wPos[k] + i, i + cPos[k]);
    for (int u = 0; u < U; ++u) {
        pairedStore<V>(sums[0] + i + u * step, aw[u]);
        pairedStore<V>(sums[1] + i + u * step, ar[u]);
        pairedStore<V>(sums[2] + i + u * step, ag[u]);
        pairedStore<V>(sums[3] + i + u * step, ab[u]);
    }
}

// The paired road for one tile with patch radius K: colour[3] point at element
// (0, 0) of the R, G, B planes (stride a.qs, margin M), sums[4] at the planes of
// sum w, w R, w G, w B (stride a.qs); the sink's optional finish(y0, y1) is
// called for each finished row, as on the per-offset road. False (nothing done)
// when a Q value of the tile is not finite: the centre's distance is then not 0.
template <int K, class Sink>
inline bool pairedRunK(const MP_patch::MP_PatchTileArgs& a, const float* const* colour, float* const* sums,
                       float* scratch, Sink& sink)
{
    const int L = a.shape.L, M = L + K, S = a.qs, tw = a.tw, th = a.th;
    uint32_t notFinite = 0;
    const long nq = long(th + 2 * M) * S;
    for (long i = 0; i < nq; ++i) {
        uint32_t u;
        __builtin_memcpy(&u, a.q[0] + i, sizeof u);
        notFinite |= uint32_t((u & 0x7f800000u) == 0x7f800000u);
    }
    if (notFinite)
        return false;
    const int n = MP_patch::MP_patchPairedOffsets(L);
    const size_t P = MP_patch::MP_patchPairedPlaneFloats(K, L);
    const long origin = long(M) * S + M;
    float* dP = scratch + size_t(n) * P + origin;
    float* aP = scratch + size_t(n + 1) * P + origin;
    constexpr int N = MP_patch::MP_patchPairedOffsets(MP_patch::MAX_PAIRED_L);
    const float* wPos[N];
    const float* wNeg[N];
    long cPos[N], cNeg[N];
    int j = 0;
    for (int dy = 0; dy <= L; ++dy) {
        const int ld = L - dy;
        for (int dx = dy == 0 ? 1 : -ld; dx <= ld; ++dx, ++j) {
            float* w = scratch + size_t(j) * P + origin;
            pairedWeights<K>(a, dx, dy, w, dP, aP);
            const long o = long(dy) * S + dx;
            wPos[j] = w;
            cPos[j] = o;
            wNeg[n - 1 - j] = w - o;
            cNeg[n - 1 - j] = -o;
        }
    }
    const float* r = colour[0];
    const float* g = colour[1];
    const float* b = colour[2];
    const float w0 = a.table[0];
    for (int y = 0; y < th; ++y) {
        const long i = long(y) * S;
        int x = 0;
        for (; x + PAIRED_UNROLL * PAIRED_LANES <= tw; x += PAIRED_UNROLL * PAIRED_LANES)
            pairedSumsAt<PairedVec, PAIRED_UNROLL>(i + x, n, wNeg, cNeg, wPos, cPos, w0, r, g, b, sums);
        if constexpr (PAIRED_UNROLL > 2)
            for (; x + 2 * PAIRED_LANES <= tw; x += 2 * PAIRED_LANES)
                pairedSumsAt<PairedVec, 2>(i + x, n, wNeg, cNeg, wPos, cPos, w0, r, g, b, sums);
        for (; x + PAIRED_LANES <= tw; x += PAIRED_LANES)
            pairedSumsAt<PairedVec>(i + x, n, wNeg, cNeg, wPos, cPos, w0, r, g, b, sums);
        // The last columns as one more vector over the row's end; the columns it
        // repeats get the same values again.
        if (x < tw && tw >= PAIRED_LANES)
            pairedSumsAt<PairedVec>(i + tw - PAIRED_LANES, n, wNeg, cNeg, wPos, cPos, w0, r, g, b, sums);
        else
            for (; x < tw; ++x)
                pairedSumsAt<float>(i + x, n, wNeg, cNeg, wPos, cPos, w0, r, g, b, sums);
        if constexpr (requires(Sink& k) { k.finish(0, 0); })
            sink.finish(y, y + 1);
    }
    return true;
}

template <class Sink>
inline bool pairedRun(const MP_patch::MP_PatchTileArgs& a, const float* const* colour, float* const* sums,
                      float* scratch, Sink& sink)
{
    if (a.transposed || a.nq != 1 || a.shape.L > MP_patch::MAX_PAIRED_L)
        return false;
    if (a.shape.K == 1)
        return pairedRunK<1>(a, colour, sums, scratch, sink);
    if (a.shape.K == 2)
        return pairedRunK<2>(a, colour, sums, scratch, sink);
    return false;
}

constexpr float SAMPLE_TO_FLOAT = 1.52590219e-05f; // the float nearest 1/65535

// RGB48 to the float view, n pixels: R, G, B times the float nearest 1/65535
// and, WithLum, a fourth value lr R + lg G + lb B.
template <bool WithLum>
__attribute__((always_inline)) inline void convertChunk(const uint16_t* __restrict src, float* __restrict dst, size_t n,
                                                        float lr, float lg, float lb)
{
    const float s = SAMPLE_TO_FLOAT;
    if constexpr (WithLum) {
        for (size_t i = 0; i < n; ++i) {
            const float r = src[i * 3] * s;
            const float g = src[i * 3 + 1] * s;
            const float b = src[i * 3 + 2] * s;
            dst[i * 4] = r;
            dst[i * 4 + 1] = g;
            dst[i * 4 + 2] = b;
            dst[i * 4 + 3] = lr * r + lg * g + lb * b;
        }
    } else {
        for (size_t i = 0; i < 3 * n; ++i)
            dst[i] = src[i] * s;
    }
}

// The working image is far larger than the caches and read again only after
// the whole pass: chunks are converted in the first-level cache and streamed
// out, so the destination's lines are never read just to be overwritten.
template <bool WithLum>
inline void convertRGB48(const uint16_t* __restrict src, float* __restrict dst, size_t n, float lr, float lg, float lb)
{
    constexpr size_t CHUNK = 64;
    constexpr size_t C = WithLum ? 4 : 3;
    size_t i = 0;
    if ((reinterpret_cast<uintptr_t>(dst) & 15) == 0) {
        alignas(64) float buf[CHUNK * C];
        for (; i + CHUNK <= n; i += CHUNK) {
            convertChunk<WithLum>(src + i * 3, buf, CHUNK, lr, lg, lb);
            float* out = dst + i * C;
            for (size_t k = 0; k < CHUNK * C; k += 4)
                _mm_stream_ps(out + k, _mm_load_ps(buf + k));
        }
        _mm_sfence();
    }
    convertChunk<WithLum>(src + i * 3, dst + i * C, n - i, lr, lg, lb);
}

// The same values as convertChunk<true>, into four planes: planes[0..2] R, G,
// B and planes[3] the luminance.
inline void convertToPlanes(const uint16_t* __restrict src, float* const* planes, int n, float lr, float lg, float lb)
{
    const float s = SAMPLE_TO_FLOAT;
    float* __restrict pr = planes[0];
    float* __restrict pg = planes[1];
    float* __restrict pb = planes[2];
    float* __restrict pl = planes[3];
    for (int i = 0; i < n; ++i) {
        const float r = src[i * 3] * s;
        const float g = src[i * 3 + 1] * s;
        const float b = src[i * 3 + 2] * s;
        pr[i] = r;
        pg[i] = g;
        pb[i] = b;
        pl[i] = lr * r + lg * g + lb * b;
    }
}

// Splits n pixels of C interleaved floats into C planes (planes[c][i] = src[i * C + c]).
template <int C>
inline void deinterleave(const float* __restrict src, float* const* planes, int n)
{
    float* __restrict p0 = planes[0];
    float* __restrict p1 = planes[1];
    float* __restrict p2 = planes[2];
    if constexpr (C == 4) {
        float* __restrict p3 = planes[3];
        for (int i = 0; i < n; ++i) {
            p0[i] = src[i * 4];
            p1[i] = src[i * 4 + 1];
            p2[i] = src[i * 4 + 2];
            p3[i] = src[i * 4 + 3];
        }
    } else {
        for (int i = 0; i < n; ++i) {
            p0[i] = src[i * 3];
            p1[i] = src[i * 3 + 1];
            p2[i] = src[i * 3 + 2];
        }
    }
}
