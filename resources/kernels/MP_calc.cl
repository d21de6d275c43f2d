// Device kernels of the OpenCL path, one per engine host of the same name.
//
// Every kernel takes (width, height, source, destination, params): the two
// buffers hold 16-bit RGB rows of `width` pixels, `height` rows of them (on the
// stripe road one stripe's input rows, of which params->y_offset is the first
// image row), and one work item computes the pixel at its global (x, y). The
// arithmetic follows the CPU host step for step; "-cl-mad-enable" lets the
// compiler fuse products, so float kernels may differ from the CPU by a step.
// The device kernels know no selective-area geometry: the dispatcher keeps runs
// with active geometry sets on the CPU. A kernel named in a CL_DISABLE_Pixel...
// define is left out of the program, and the dispatcher runs it on the CPU.

typedef struct {
    int loopstep;
    float lumr, lumg, lumb;
    float lummin, lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[32];
    int geometry_addam;
    int geometry_subidx[32];
    int geometry_subam;
    int width;
    int height;
    int y_offset;
    float a[7], b[7], c[7], d[7], xp[7];
    float p[11][256];
    short lx[1001];
    short lx_max;
    int depthmapwidth;
    int depthmapheight;
    ulong depthmap; // the host's pointer slot, never read here
} Params;

#define KSCALE 1.52590219e-05f

// Size of Params and the offsets of a few fields, for the layout test.
__kernel void MP_probeParamsLayout(__global uint* out)
{
    Params s;
    __private char* base = (__private char*)&s;
    out[0] = (uint)sizeof(Params);
    out[1] = (uint)((__private char*)&s.panoramamode - base);
    out[2] = (uint)((__private char*)&s.width - base);
    out[3] = (uint)((__private char*)&s.y_offset - base);
    out[4] = (uint)((__private char*)&s.a[0] - base);
    out[5] = (uint)((__private char*)&s.xp[0] - base);
    out[6] = (uint)((__private char*)&s.p[0][0] - base);
    out[7] = (uint)((__private char*)&s.lx[0] - base);
    out[8] = (uint)((__private char*)&s.lx_max - base);
    out[9] = (uint)((__private char*)&s.depthmapwidth - base);
    out[10] = (uint)((__private char*)&s.depthmap - base);
}

// ---- Shared helpers -------------------------------------------------------------

// A product rounded on its own, as the CPU rounds it: the store keeps the
// compiler from fusing it with a following sum, where the CPU's results must be
// met exactly (the median, the masking curve, the layer blend).
inline float mulr(float a, float b)
{
    volatile float t = a * b;
    return t;
}

// Channel clamped to 0..1; NaN gives 0.
inline float clampUnit(float v) { return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; }

// trunc(65535 v) of a value in 0..1.
inline ushort toSample(float v) { return (ushort)(int)(65535.f * v); }

// The masking spline of the dispatcher's coefficients at x, clamped to 0..1.
inline float splineEval(__global const Params* P, float x)
{
    int idx = 1;
    for (int i = 2; i <= 6; ++i)
        if (x >= P->xp[i])
            idx = i;
    const float t = x - P->xp[idx];
    return clampUnit(mulr(mulr(mulr(P->d[idx], t) + P->c[idx], t) + P->b[idx], t) + P->a[idx]);
}

// The spline at a 16-bit table index, as the CPU's 65536-entry table holds it.
inline float splineAt(__global const Params* P, int index) { return splineEval(P, (float)index * KSCALE); }

inline float vividLight(float c0, float ce)
{
    return c0 <= 0.5f ? 1.f - (1.f - ce) / (2.f * c0 + 0.001f) : ce / (2.f * (1.f - c0) + 0.001f);
}

// One channel of the blend modes 1..27.
inline float blendChannel(int mode, float c0, float ce)
{
    switch (mode) {
    case 1: return c0 > ce ? c0 : ce;
    case 2: return c0 < ce ? c0 : ce;
    case 3: return c0 * ce;
    case 4: return (c0 + ce) * 0.5f;
    case 5: return sqrt(c0 * ce * (c0 + ce) * 0.5f);
    case 6: return c0 + 2.f * (ce - c0);
    case 7: return fabs(ce - c0);
    case 8: return 1.f - fabs(1.f - ce - c0);
    case 9: return 1.f - (1.f - c0) * (1.f - ce);
    case 10: return c0 + ce - 2.f * c0 * ce;
    case 11: return c0 < ce ? c0 * c0 / (ce + 0.001f) : ce * ce / (c0 + 0.001f);
    case 12: {
        const float e = ce > 0.f ? ce : 0.f;
        return c0 <= 0.5f ? e + (2.f * c0 - 1.f) * (e - e * e) : e + (2.f * c0 - 1.f) * (sqrt(e) - e);
    }
    case 13: return c0 <= 0.5f ? 2.f * c0 * ce : 1.f - 2.f * (1.f - c0) * (1.f - ce);
    case 14: return ce / (1.f - c0 + 0.001f);
    case 15: return 1.f - (1.f - ce) / (c0 + 0.001f);
    case 16: return c0 + ce;
    case 17: return c0 + ce - 1.f;
    case 18: return ce + 2.f * c0 - 1.f;
    case 19: return vividLight(c0, ce);
    case 20: {
        const float lo = 2.f * c0 - 1.f;
        if (ce < lo)
            return lo;
        const float hi = 2.f * c0;
        return ce < hi ? ce : hi;
    }
    case 21: return vividLight(c0, ce) < 0.5f ? 0.f : 1.f;
    case 22: return ce * ce / (1.f - c0 + 0.001f);
    case 23: {
        const float d = 1.f - ce;
        return c0 * c0 / ((d > 0.f ? d : 0.f) + 0.001f);
    }
    case 24: {
        const float mn = c0 < ce ? c0 : ce;
        const float mx = c0 > ce ? c0 : ce;
        return mn - mx + 1.f;
    }
    case 25: return ce / (c0 + 0.001f);
    case 26: return sqrt(c0 * c0 * c0 + ce * ce * ce);
    case 27: return sqrt((c0 * c0 + ce * ce) * 0.5f);
    default: return ce;
    }
}

inline float3 blendMode(int mode, float3 base, float3 e)
{
    if (mode == 28 || mode == 29) {
        const float q = (e.x + e.y + e.z) * 0.333f;
        const float s = mode == 28 ? -0.5f : 0.5f;
        return (float3)(e.x + s * (q - base.x), e.y + s * (q - base.y), e.z + s * (q - base.z));
    }
    if (mode == 30) {
        const float q = (e.x + e.y + e.z) * 0.33333f;
        if (q < 0.5f)
            return (float3)(2.f * base.x * e.x, 2.f * base.y * e.y, 2.f * base.z * e.z);
        return (float3)(1.f - 2.f * (1.f - base.x) * (1.f - e.x), 1.f - 2.f * (1.f - base.y) * (1.f - e.y),
                        1.f - 2.f * (1.f - base.z) * (1.f - e.z));
    }
    if (mode == 31)
        return (float3)(base.x + e.x * (1.f - e.x), base.y + e.y * (1.f - e.y), base.z + e.z * (1.f - e.z));
    if (mode < 1 || mode > 27)
        return e;
    return (float3)(blendChannel(mode, base.x, e.x), blendChannel(mode, base.y, e.y), blendChannel(mode, base.z, e.z));
}

// The layer blend of the combo row: mode, opacity mix with the base, clamp.
inline float3 layerBlend(__global const Params* P, int row, float3 base, float3 e)
{
    const int mode = (int)P->p[row][0];
    const float opacity = P->p[row][1] * 0.01f;
    float3 v = mode > 0 ? blendMode(mode, base, e) : e;
    if (opacity < 1.f) {
        const float rest = 1.f - opacity;
        v = (float3)(mulr(v.x, opacity) + mulr(base.x, rest), mulr(v.y, opacity) + mulr(base.y, rest),
                     mulr(v.z, opacity) + mulr(base.z, rest));
    }
    return (float3)(clampUnit(v.x), clampUnit(v.y), clampUnit(v.z));
}

// Whether the CPU host would take its full worker (layer blend) for this combo row.
inline bool fullWorker(__global const Params* P, int row)
{
    return (int)P->p[row][0] > 0 || P->p[row][1] * 0.01f < 1.f || P->geometry_needed != 0;
}

inline size_t at(uint x, uint y, uint width) { return ((size_t)y * width + x) * 3; }

inline float3 loadPixel(__global const ushort* s, size_t i)
{
    return (float3)(s[i] * KSCALE, s[i + 1] * KSCALE, s[i + 2] * KSCALE);
}

inline void storePixel(__global ushort* d, size_t i, float3 c)
{
    d[i] = toSample(c.x);
    d[i + 1] = toSample(c.y);
    d[i + 2] = toSample(c.z);
}

// Fixed-point luminance with 14-bit weights, at most 65535.
inline int fixedLum(__global const Params* P, __global const ushort* s, size_t i)
{
    const int l = ((int)(16384.f * P->lumr) * s[i] + (int)(16384.f * P->lumg) * s[i + 1] +
                   (int)(16384.f * P->lumb) * s[i + 2]) >> 14;
    return l < 65535 ? l : 65535;
}

inline uint leftColumn(uint x, uint w, int pano) { return x > 0 ? x - 1 : (pano ? w - 1 : 0); }
inline uint rightColumn(uint x, uint w, int pano) { return x < w - 1 ? x + 1 : (pano ? 0 : w - 1); }
inline uint upRow(uint y) { return y > 0 ? y - 1 : 0; }
inline uint downRow(uint y, uint h) { return y + 1 < h ? y + 1 : h - 1; }

// ---- Exposure curves ---------------------------------------------------------------

#ifndef CL_DISABLE_PixelReExposePicture
__kernel void MP_calcPixelReExposePicture(uint width, uint height, __global const ushort* src,
                                          __global ushort* dst, __global const Params* P)
{
    const uint x = get_global_id(0), y = get_global_id(1);
    if (x >= width || y >= height)
        return;
    const float invOld = 1.f / pow((1.f - P->p[0][0]) + 0.5f, 1.3f);
    const float eNew = pow((1.f - P->p[1][0]) + 0.5f, 1.3f);
    const float e = invOld * eNew;
    const size_t i = at(x, y, width);
    for (int c = 0; c < 3; ++c)
        dst[i + c] = (ushort)(int)(pow((float)src[i + c] * KSCALE, e) * 65535.f);
}
#endif

// A channel value 0..1 stored as a sample; NaN gives 0.
inline ushort storeChannel(float c)
{
    if (c > 1.f)
        return 65535;
    if (!(c >= 0.f))
        return 0;
    return (ushort)(int)(c * 65535.f);
}

#ifndef CL_DISABLE_PixelSyntheticExposePicture
__kernel void MP_calcPixelSyntheticExposePicture(uint width, uint height, __global const ushort* src,
                                                 __global ushort* dst, __global const Params* P)
{
    const uint x = get_global_id(0), y = get_global_id(1);
    if (x >= width || y >= height)
        return;
    const float value = P->p[0][0];
    const bool brighten = value > 0.5f;
    const float t = brighten ? (value - 0.5f) * 2.f : (0.5f - value) * 2.f;
    const float e = brighten ? 1.f / ((t + t) + 1.f) : (t + t) + 1.f;
    const float a = brighten ? t * 0.5f : t * -0.125f;
    const size_t i = at(x, y, width);
    const float r = src[i] * KSCALE, g = src[i + 1] * KSCALE, b = src[i + 2] * KSCALE;
    const float l = (P->lumr * r + P->lumg * g + P->lumb * b + 0.001f) * 65535.f;
    const int index = l >= 65535.f ? 65535 : (l > 0.f ? (int)l : 0);
    const float f = pow((float)index * KSCALE, e - 1.f);
    dst[i] = storeChannel(r * f + a);
    dst[i + 1] = storeChannel(g * f + a);
    dst[i + 2] = storeChannel(b * f + a);
}
#endif

// ---- Colour space conversion -----------------------------------------------------------

#ifndef CL_DISABLE_PixelColorSpaceConversion
__kernel void MP_calcPixelColorSpaceConversion(uint width, uint height, __global const ushort* src,
                                               __global ushort* dst, __global const Params* P)
{
    const uint x = get_global_id(0), y = get_global_id(1);
    if (x >= width || y >= height)
        return;
    long a[9], b[9];
    for (int k = 0; k < 9; ++k) {
        a[k] = (int)(1024.f * P->p[3][k]);
        b[k] = (int)(1024.f * P->p[4][k]);
    }
    const size_t i = at(x, y, width);
    const long R = src[i], G = src[i + 1], B = src[i + 2];
    long X[3];
    for (int k = 0; k < 3; ++k)
        X[k] = (a[k * 3] * R + a[k * 3 + 1] * G + a[k * 3 + 2] * B) >> 8;
    for (int k = 0; k < 3; ++k) {
        const long v = (b[k * 3] * X[0] + b[k * 3 + 1] * X[1] + b[k * 3 + 2] * X[2]) >> 12;
        dst[i + k] = (ushort)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
    }
}
#endif

// ---- Median denoise ---------------------------------------------------------------

#define EXCH(a, b) { const ushort lo_ = min(a, b); b = max(a, b); a = lo_; }

inline ushort median9(ushort v0, ushort v1, ushort v2, ushort v3, ushort v4, ushort v5, ushort v6, ushort v7,
                      ushort v8)
{
    EXCH(v1, v2); EXCH(v4, v5); EXCH(v7, v8);
    EXCH(v0, v1); EXCH(v3, v4); EXCH(v6, v7);
    EXCH(v1, v2); EXCH(v4, v5); EXCH(v7, v8);
    EXCH(v0, v3); EXCH(v5, v8); EXCH(v4, v7);
    EXCH(v3, v6); EXCH(v1, v4); EXCH(v2, v5);
    EXCH(v4, v7); EXCH(v4, v2); EXCH(v6, v4);
    EXCH(v4, v2);
    return v4;
}

#ifndef CL_DISABLE_PixelDeNoiseMedian
__kernel void MP_calcPixelDeNoiseMedian(uint width, uint height, __global const ushort* src, __global ushort* dst,
                                        __global const Params* P)
{
    const uint x = get_global_id(0), y = get_global_id(1);
    if (x >= width || y >= height)
        return;
    const uint l = leftColumn(x, width, P->panoramamode), r = rightColumn(x, width, P->panoramamode);
    const uint u = upRow(y), dn = downRow(y, height);
    const size_t i = at(x, y, width);
    float med[3];
    for (int c = 0; c < 3; ++c)
        med[c] = (float)median9(src[at(l, u, width) + c], src[at(x, u, width) + c], src[at(r, u, width) + c],
                                src[at(l, y, width) + c], src[i + c], src[at(r, y, width) + c],
                                src[at(l, dn, width) + c], src[at(x, dn, width) + c], src[at(r, dn, width) + c]);
    const float b = P->p[0][0], nb = 1.f - b;
    if (!fullWorker(P, 2)) {
        const float Px[3] = {(float)src[i], (float)src[i + 1], (float)src[i + 2]};
        const float lum = mulr(P->lumr, Px[0]) + mulr(P->lumg, Px[1]) + mulr(P->lumb, Px[2]);
        const float m = splineAt(P, (ushort)(int)lum);
        for (int c = 0; c < 3; ++c) {
            float v = mulr(med[c], b) + mulr(Px[c], nb);
            if (m < 1.f)
                v = mulr(v, m) + mulr(Px[c], 1.f - m);
            dst[i + c] = (ushort)(int)v;
        }
        return;
    }
    const float3 c0 = loadPixel(src, i);
    float v[3];
    const float cc[3] = {c0.x, c0.y, c0.z};
    const float m = splineAt(P, (ushort)(int)(65535.f * (mulr(P->lumr, c0.x) + mulr(P->lumg, c0.y) +
                                                          mulr(P->lumb, c0.z))));
    for (int c = 0; c < 3; ++c) {
        v[c] = mulr(mulr(med[c], b), KSCALE) + mulr(cc[c], nb);
        if (m < 1.f)
            v[c] = mulr(cc[c], 1.f - m) + mulr(v[c], m);
    }
    storePixel(dst, i, layerBlend(P, 2, c0, (float3)(v[0], v[1], v[2])));
}
#endif

// ---- Local-stretch sharpen ----------------------------------------------------------

#ifndef CL_DISABLE_PixelSharpen
__kernel void MP_calcPixelSharpen(uint width, uint height, __global const ushort* src, __global ushort* dst,
                                  __global const Params* P)
{
    const uint x = get_global_id(0), y = get_global_id(1);
    if (x >= width || y >= height)
        return;
    const uint xs[3] = {leftColumn(x, width, P->panoramamode), x, rightColumn(x, width, P->panoramamode)};
    const uint ys[3] = {upRow(y), y, downRow(y, height)};
    int lo = 65536, hi = -1;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            const int v = fixedLum(P, src, at(xs[k], ys[r], width));
            lo = min(lo, v);
            hi = max(hi, v);
        }
    const size_t i = at(x, y, width);
    const int A = fixedLum(P, src, i);
    const float s = P->p[0][0];
    float f = 1.f;
    const bool zero = hi != lo && A == 0;
    if (hi != lo && A != 0) {
        const float q = min(1.f, (float)(hi - lo) * (20.f / 65535.f));
        const float v = (float)(A - lo / 2) / ((float)(hi / 2 + 32768 - lo / 2) * (float)A / 65535.f);
        f = (1.f - s) + s * (q * v + (1.f - q));
    }
    if (zero) {
        dst[i] = dst[i + 1] = dst[i + 2] = 0;
        return;
    }
    const float3 c = loadPixel(src, i);
    const float m = splineAt(P, A), k = 1.f - m;
    const float3 e = (float3)(c.x * k + c.x * f * m, c.y * k + c.y * f * m, c.z * k + c.z * f * m);
    if (fullWorker(P, 2))
        storePixel(dst, i, layerBlend(P, 2, c, e));
    else
        storePixel(dst, i, (float3)(clampUnit(e.x), clampUnit(e.y), clampUnit(e.z)));
}
#endif

// ---- Colour intensity -----------------------------------------------------------------

inline int tableIndex(float v) { return v >= 65535.f ? 65535 : (v > 0.f ? (int)v : 0); }

// The colour-strength curve of one channel: (ln(1 + i / 65535))^e x norm at i = trunc(65535 c).
inline float strengthCurve(float c, float e, float norm)
{
    return pow(log(1.f + (float)tableIndex(65535.f * c) * KSCALE), e) * norm;
}

#ifndef CL_DISABLE_PixelColorIntensity
__kernel void MP_calcPixelColorIntensity(uint width, uint height, __global const ushort* src, __global ushort* dst,
                                         __global const Params* P)
{
    const uint x = get_global_id(0), y = get_global_id(1);
    if (x >= width || y >= height)
        return;
    const float m = P->p[0][0];
    const float e = m < 0.5f ? 2.5f * m : (m - 0.375f) * 10.f;
    const float norm = 1.f / pow(log(2.f), e);
    const size_t i = at(x, y, width);
    // Every input value is lifted first, so the result is never 0.
    const float3 c = (float3)(src[i] * KSCALE * 0.999f + 0.001f, src[i + 1] * KSCALE * 0.999f + 0.001f,
                              src[i + 2] * KSCALE * 0.999f + 0.001f);
    const float tr = strengthCurve(c.x, e, norm), tg = strengthCurve(c.y, e, norm), tb = strengthCurve(c.z, e, norm);
    const float s = tr + tg + tb;
    const float n = s > 0.f ? (c.x + c.y + c.z) / s : 1.f;
    const float3 curved = (float3)(min(n * tr, 1.f), min(n * tg, 1.f), min(n * tb, 1.f));
    const float v = splineAt(P, tableIndex(65535.f * (P->lumr * c.x + P->lumg * c.y + P->lumb * c.z)));
    const float3 mixed = (float3)(c.x * (1.f - v) + curved.x * v, c.y * (1.f - v) + curved.y * v,
                                  c.z * (1.f - v) + curved.z * v);
    if (fullWorker(P, 2))
        storePixel(dst, i, layerBlend(P, 2, c, mixed));
    else
        storePixel(dst, i, mixed);
}
#endif

// ---- Patch-based luminance denoise -------------------------------------------------------
//
// Every pixel through the CPU's general (clipped) rule: the weighted mean of the
// colours of a diamond search window |dx| + |dy| <= L, each candidate weighted by
// exp(-d / h^2) of the quantised distance between the luminance patches
// |kx| + |ky| <= K around it and around the pixel.

inline float lumAt(__global const ushort* s, __global const Params* P, long pixel)
{
    const float r = s[pixel * 3] * KSCALE, g = s[pixel * 3 + 1] * KSCALE, b = s[pixel * 3 + 2] * KSCALE;
    return P->lumr * r + P->lumg * g + P->lumb * b;
}

// trunc(65535 v), kept inside 0..65535.
inline ushort toSampleClamped(float v)
{
    const float t = 65535.f * v;
    return t > 0.f ? (t < 65535.f ? (ushort)(int)t : (ushort)65535) : (ushort)0;
}

#ifndef CL_DISABLE_PixelDeNoiseLumHD
__kernel void MP_calcPixelDeNoiseLumHD(uint width, uint height, __global const ushort* src, __global ushort* dst,
                                       __global const Params* P)
{
    const int x = get_global_id(0), y = get_global_id(1);
    const int W = (int)width, H = (int)height;
    if (x >= W || y >= H)
        return;
    const float p0 = P->p[0][0], ps = P->previewscalingfactor;
    const float h = (p0 * p0 * ps * 0.09f) * (1.f - pow(1.f - ps, 0.5f)) + 1e-6f;
    const float invh2 = 1.f / (h * h);
    const float qf = 9.f * P->p[1][0] + 0.1f;
    const int q = qf > 0.f ? (qf < 9.f ? (int)qf : 9) : 0;
    const int K = q < 2 ? 1 : 2, L = q + 1;

    const int kxS = max(x - K, 0) - x, kxE = min(x + K, W - 1) - x;
    const int kyS = max(y - K, 0) - y, kyE = min(y + K, H - 1) - y;
    const int dyS = max(y + kyS - L, 0) - (y + kyS), dyE = min(y + kyE + L, H - 1) - (y + kyE);
    int offs[25];
    float gw[25];
    int n = 0;
    float gsum = 0.f;
    for (int ky = kyS; ky <= kyE; ++ky) {
        const int w = K - abs(ky);
        for (int kx = max(-w, kxS); kx <= min(w, kxE); ++kx) {
            offs[n] = ky * W + kx;
            gw[n] = exp(-(float)(kx * kx + ky * ky));
            gsum += gw[n];
            ++n;
        }
    }
    const long base = (long)y * W + x;
    float basePatch[25];
    for (int i = 0; i < n; ++i)
        basePatch[i] = lumAt(src, P, base + offs[i]);
    float sw = 0.f, sr = 0.f, sg = 0.f, sb = 0.f;
    for (int dy = dyS; dy <= dyE; ++dy) {
        const int ld = L - abs(dy);
        const int dxS = max(x + kxS - ld, 0) - (x + kxS), dxE = min(x + kxE + ld, W - 1) - (x + kxE);
        for (int dx = dxS; dx <= dxE; ++dx) {
            const long cand = base + (long)dy * W + dx;
            float num = 0.f;
            for (int i = 0; i < n; ++i) {
                const float diff = lumAt(src, P, cand + offs[i]) - basePatch[i];
                num += gw[i] * (diff * diff);
            }
            const float scaled = 65535.f * (num / gsum);
            const float t = scaled < 65535.f ? scaled : 65535.f;
            const float fi = (float)(t > 0.f ? (int)t : 0);
            const float wgt = exp(-((fi * (fi * KSCALE)) * KSCALE) * invh2);
            sw += wgt;
            sr += wgt * (src[cand * 3] * KSCALE);
            sg += wgt * (src[cand * 3 + 1] * KSCALE);
            sb += wgt * (src[cand * 3 + 2] * KSCALE);
        }
    }
    const float3 c0 = loadPixel(src, base * 3);
    const float blend = splineAt(P, tableIndex(65535.f * lumAt(src, P, base)));
    const float rest = 1.f - blend, k = blend / sw;
    float3 out = (float3)(c0.x * rest + sr * k, c0.y * rest + sg * k, c0.z * rest + sb * k);
    if (fullWorker(P, 3))
        out = layerBlend(P, 3, c0, out);
    dst[base * 3] = toSampleClamped(out.x);
    dst[base * 3 + 1] = toSampleClamped(out.y);
    dst[base * 3 + 2] = toSampleClamped(out.z);
}
#endif
