// Weighting drivers computed on the calling thread: every sample's spatial and
// range weight is taken directly in floating point.
#include "engine/hdr/MP_hdrweight_single.h"

#include "engine/hdr/MP_hdrweight.h"

namespace hdrw {
namespace {

// Computes one 16-bit weight per pixel in four drivers of the same shape: leave early for an image
// without rows, read the controls into a Single, fill a map or tables where the driver uses them,
// then store a range- and distance-weighted window mean times the day/night factor. The rows run
// in order on the caller's thread, and the window callbacks sum S and N afresh for every pixel.
// Whatever the callbacks look up, be it the luminance map, the power table or the tabulated
// spatial weights, has to be complete before weighRows starts.
struct Single : Values {
    float inv = 1.f;  // 1 / r^2 of the Gaussian spatial weight
    float* map = nullptr;
    const MP_Params* params = nullptr;
};

Single readSingle(int32_t sizex, int32_t sizey, float* source, float* dest, const MP_Params& params)
{
    Single v;
    readControls(v, sizex, sizey, params);
    v.source = source;
    v.dest = dest;
    v.params = &params;
    const float r = float(v.kernelsize);
    v.inv = 1.f / (r * r);
    return v;
}

// Rows in order, f(x, y) -> stored weight; progress at every row that is a
// multiple of trunc(100000 / (sizey + 1)), at least 1 (tall images would make it
// 0 and the modulo divide by zero).
template <class F> void forRows(const Single& v, bool report, F&& f)
{
    // With 3999 rows this is 100000 / 4000 = 25, so rows 0, 25, 50 and so on report; with 99 rows
    // it is 1000 and just row 0 does.
    const int32_t every = std::max(1, 100000 / (v.sizey + 1));
    for (int32_t y = 0; y < v.sizey; ++y) {
        if (report && y % every == 0)
            MP_reportProgress(float(y) / float(v.sizey));
        for (int32_t x = 0; x < v.sizex; ++x)
            f(x, y, size_t(y) * size_t(v.sizex) + size_t(x));
    }
}
// The main pass: every pixel's weight from weight(x, y, index).
template <class F> void weighRows(const Single& v, F&& weight)
{
    // dest is declared float* but receives one uint16_t per pixel.
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    forRows(v, true, [&](int32_t x, int32_t y, size_t i) { dst[i] = weight(x, y, i); });
}

inline float luminance(const Single& v, const uint16_t* px)
{
    const MP_Params& p = *v.params;
    return (float(px[0]) * p.lumr + float(px[1]) * p.lumg + float(px[2]) * p.lumb) * kNorm;
}
// The same sum as luminance, but the channels are scaled to 0..1 first, so the two can differ in
// the last bits of the float.
inline float luminanceOfScaled(const Single& v, const uint16_t* px)
{
    const MP_Params& p = *v.params;
    return float(px[0]) * kNorm * p.lumr + float(px[1]) * kNorm * p.lumg + float(px[2]) * kNorm * p.lumb;
}
// Falls to exp(-1), about 0.37, at distance r: for r = 4, inv is 1/16 and the offset (0, 4) gives
// exp(-16 / 16).
inline float gauss(const Single& v, int32_t ky, int32_t kx) { return expf(-float(ky * ky + kx * kx) * v.inv); }
// trunc(clamp((1 - |D - Lc|) x S / N x W, 0, 1) x 65534 + 1).
inline uint16_t store(const Single& v, float Lc, float S, float N)
{
    // With D = Lc, S / N = 0.25 and W = 1 this encodes 0.25 x 65534 + 1 = 16384.5 as 16384. The
    // clamp keeps a large W from running past 16 bits.
    return encodeRoot(MP_clamp((1.f - fabsf(v.D - Lc)) * S / N * v.W, 0.f, 1.f));
}
// The float luminance map in the scratch buffer; false when it cannot be had.
bool fillLuminanceMap(Single& v, bool report)
{
    v.map = static_cast<float*>(MP_UpdateBuffer(size_t(v.sizex) * size_t(v.sizey) * sizeof(float)));
    if (!v.map)
        return false;
    forRows(v, report, [&](int32_t, int32_t, size_t i) { v.map[i] = luminance(v, pixelAt(v, i)); });
    return true;
}

} // namespace
} // namespace hdrw

using namespace hdrw;

int32_t MP_calcPixelHDRentropy(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t, uint32_t,
                               MP_Params* params)
{
    // Without rows dest stays untouched and params unread. It also keeps forRows from dividing by
    // sizey + 1 = 0 at a height of -1.
    if (sizey <= 0)
        return MP_SUCCESS;
    Single v = readSingle(sizex, sizey, source, dest, *params);
    // Both the map and the main pass report here, so progress runs from 0 upwards twice.
    if (!fillLuminanceMap(v, true))
        return MP_OUTOFMEMORY;
    weighRows(v, [&](int32_t x, int32_t y, size_t c) {
        const float Lc = v.map[c];
        float H = 0.f, N = 0.f;
        walkWindow(v, *params, x, y, v.loopstep, [&](size_t i, int32_t ky, int32_t kx) {
            const float Ln = v.map[i];
            // The 0.001 bounds the range weight: a sample of equal luminance counts 1000 times its
            // spatial weight, one that differs by 1 about once.
            const float M = gauss(v, ky, kx) / (fabsf(Lc - Ln) + 0.001f);
            // The 0.001 inside the logarithm keeps black finite, and black then adds 0 through the
            // factor Ln. For Ln = 0.5 the product is about -0.499 before weighting.
            H += MP_log2(0.999f * Ln + 0.001f) * Ln * M;
            N += M;
        });
        // H is a sum of terms at or below 0 for luminances up to 1, so its sign is turned before
        // the clamp.
        return store(v, Lc, -H, N);
    });
    return MP_SUCCESS;
}

int32_t MP_calcPixelHDRrgrbgb(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t, uint32_t,
                              MP_Params* params)
{
    if (sizey <= 0)
        return MP_SUCCESS;
    const Single v = readSingle(sizex, sizey, source, dest, *params);
    const MP_Params& p = *params;
    // Slider 1 gives 0.001 and slider 0 gives 1.991. The offset keeps the exponent above 0 at
    // slider 1, where powf(0, 0) would rate a grey sample as 1 instead of 0.
    const float bp = 0.001f + (1.f - MP_value(p, HDRlinearRows::HaloAdjust)) * 1.99f;
    weighRows(v, [&](int32_t x, int32_t y, size_t c) {
        const float Lc = luminanceOfScaled(v, pixelAt(v, c));
        float S = 0.f, N = 0.f;
        walkWindow(v, p, x, y, v.loopstep, [&](size_t i, int32_t ky, int32_t kx) {
            const uint16_t* px = pixelAt(v, i);
            const float R = float(px[0]) * kNorm, G = float(px[1]) * kNorm, B = float(px[2]) * kNorm;
            const float U = powf(fabsf(R - G) * p.lumb + fabsf(R - B) * p.lumg + fabsf(G - B) * p.lumr, bp);
            const float P = gauss(v, ky, kx) / (fabsf(Lc - (p.lumr * R + p.lumg * G + p.lumb * B)) + 0.001f);
            S += U * P;
            N += P;
        });
        return store(v, Lc, S, N);
    });
    return MP_SUCCESS;
}

int32_t MP_calcPixelHDRgradient(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t, uint32_t,
                                MP_Params* params)
{
    if (sizey <= 0)
        return MP_SUCCESS;
    const Single v = readSingle(sizex, sizey, source, dest, *params);
    const MP_Params& p = *params;
    auto channels = [&](size_t i) {
        const uint16_t* px = pixelAt(v, i);
        return float3{float(px[0]) * kNorm, float(px[1]) * kNorm, float(px[2]) * kNorm};
    };
    auto lumOf = [&](float3 c) { return p.lumr * c.x + p.lumg * c.y + p.lumb * c.z; };
    weighRows(v, [&](int32_t x, int32_t y, size_t c) {
        const float3 cc = channels(c);
        const float Lc = lumOf(cc);
        float N = 0.f, dR = 0.f, dG = 0.f, dB = 0.f;
        walkWindow(v, p, x, y, v.loopstep, [&](size_t i, int32_t ky, int32_t kx) {
            const float3 cn = channels(i);
            const float P = gauss(v, ky, kx) / (fabsf(Lc - lumOf(cn)) + 0.001f);
            N += P;
            dR += fabsf(cn.x - cc.x) * P;
            dG += fabsf(cn.y - cc.y) * P;
            dB += fabsf(cn.z - cc.z) * P;
        });
        dR /= N;
        dG /= N;
        dB /= N;
        // The three means are already divided by N, so the divisor passed on is 1.
        return store(v, Lc, dR * p.lumr + dG * p.lumg + dB * p.lumb, 1.f);
    });
    return MP_SUCCESS;
}

int32_t MP_calcPixelHDRdistance(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t, uint32_t,
                                MP_Params* params)
{
    if (sizey <= 0)
        return MP_SUCCESS;
    Single v = readSingle(sizex, sizey, source, dest, *params);
    const MP_Params& p = *params;
    // Here the slider enters without the 1 - ... of the other drivers.
    const float bp = MP_value(p, HDRlinearRows::HaloAdjust) * 1.99f + 0.001f;
    // The map pass stays silent, so progress here runs through its range once.
    if (!fillLuminanceMap(v, false))
        return MP_OUTOFMEMORY;
    MP_fillLocalexp(v.kernelsize, v.inv, params);
    MP_temp_table[0] = 0.f;
    // Entry i holds v x (1 - v)^bp for v = i / 65535, which vanishes at black and peaks between
    // the ends; for bp = 1 the peak is 0.25 at v = 0.5. Other members write the same global table,
    // so it is filled anew in this call.
    for (int32_t i = 1; i < MP_TABLE_SIZE; ++i)
        MP_temp_table[i] = (float(i) * kNorm) * MP_pow(1.f - float(i) * kNorm, bp);
    weighRows(v, [&](int32_t x, int32_t y, size_t c) {
        const float Mc = v.map[c];
        float S = 0.f, N = 0.f;
        walkWindow(v, p, x, y, v.loopstep, [&](size_t i, int32_t ky, int32_t kx) {
            const float Zn = v.map[i];
            const float a = MP_localexpAt(ky, kx) / (fabsf(Mc - Zn) + 0.001f);
            const float z = Zn * 65535.f;
            N += a;
            // Rounding can lift a luminance slightly above 1, so the index is held to 0..65535
            // before the lookup. Zn = 0.25 gives z = 16383.75 and reads entry 16383.
            S += a * MP_temp_table[z < 65535.f ? (z > 0.f ? int32_t(z) : 0) : 65535];
        });
        return store(v, Mc, S, N);
    });
    return MP_SUCCESS;
}
