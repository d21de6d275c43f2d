// The clone-stamp engine. A stamp blends a soft disc of the source place into the
// destination with a 12-bit weight that is 4096 at the centre and 0 at the rim.
// The variation view is a grey map of how much each pixel's smoothed luminance
// differs from its eight neighbours, put through a tone curve and the automatic
// levels, so that dust and scratches stand out. The best-match search lives in
// MP_stencilsearch.cpp.
#include "engine/views/MP_stencil.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/MP_Params.h"
#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_stats.h"
#include "engine/MP_tables.h"
#include "engine/views/MP_drawing.h"

namespace {

constexpr float kInv65535 = 0.000015259022f;
// Outside the range pixelOf can otherwise return, which stays within 1.0e9 either way, so it
// cannot be mistaken for a real position.
constexpr int64_t kNoPixel = std::numeric_limits<int32_t>::min();

bool inUnit(float v) { return v >= 0.f && v <= 1.f; } // false for NaN

// Pixel centre trunc(n x rel), or kNoPixel when it is not a number or far outside
// (no pixel of the image can then be touched from it).
int64_t pixelOf(float rel, int32_t n)
{
    const float p = float(n) * rel;
    // The negated comparison also catches NaN, which would make the cast below undefined.
    if (!(std::fabs(p) < 1.0e9f))
        return kNoPixel;
    // The result may lie outside the image: 1.0 of 100 pixels gives 100, one past the last.
    // Callers rely on clipOffsets to drop such pixels.
    return int64_t(p);
}

// Offsets [lo, hi] of a disc of half extent iR around c that stay in 0..n-1.
void clipOffsets(int64_t c, int64_t iR, int64_t n, int64_t& lo, int64_t& hi)
{
    // For c = 2, iR = 5 and n = 100 this gives -2..5. A centre too far out gives lo > hi, such as
    // 10..5 for c = -10, and the caller's loop does not run.
    lo = std::max(-iR, -c);
    hi = std::min(iR, n - 1 - c);
}

// trunc(R), capped where no image of the given sides could be touched further out.
int64_t discExtent(float R, int32_t width, int32_t height)
{
    // The cap also keeps a huge or infinite R within the range of the cast. A NaN would pass
    // through the min, so callers test R == R first.
    const float cap = 2.f * float(std::max(width, height)) + 2.f;
    return int64_t(std::min(R, cap));
}

} // namespace

// ---- Soft stamp, replay, forbidden disc -------------------------------------------------------

int MP_UI_StencilCopy(int width, int height, unsigned short* dst, const unsigned short* src, float dx, float dy,
                      float radius, float sx, float sy)
{
    if (dst == nullptr || src == nullptr)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_SUCCESS;
    const float R = float(std::min(width, height)) * radius;
    // Used when R is not positive: of the whole offsets just the centre has d2 = 0 below R2, and
    // there the weight is the full 4096.
    float R2 = 0.000001f, k = 1000000.f;
    if (R > 0.f) {
        R2 = R * R;
        k = (1.f / R) * (1.f / R);
    }
    const int64_t dcx = pixelOf(dx, width), dcy = pixelOf(dy, height);
    const int64_t scx = pixelOf(sx, width), scy = pixelOf(sy, height);
    // R == R is false for NaN. A position or radius that cannot be used stamps nothing and still
    // counts as success.
    if (dcx == kNoPixel || dcy == kNoPixel || scx == kNoPixel || scy == kNoPixel || !(R == R))
        return MP_SUCCESS;
    const int64_t iR = discExtent(R, width, height);
    // The offsets whose destination and source both lie inside, in visiting order.
    int64_t ylo, yhi, xlo, xhi, lo2, hi2;
    // The ranges of both places are intersected, so one offset is valid in dst and src alike and
    // the loop needs no bounds test. With width 100, dcx = 5, scx = 95 and iR = 10, the columns
    // -5..10 and -10..4 leave -5..4.
    clipOffsets(dcy, iR, height, ylo, yhi);
    clipOffsets(scy, iR, height, lo2, hi2);
    ylo = std::max(ylo, lo2);
    yhi = std::min(yhi, hi2);
    clipOffsets(dcx, iR, width, xlo, xhi);
    clipOffsets(scx, iR, width, lo2, hi2);
    xlo = std::max(xlo, lo2);
    xhi = std::min(xhi, hi2);
    // The order matters if dst and src are the same buffer and the discs overlap: later pixels
    // then read values already stamped.
    for (int64_t oy = ylo; oy <= yhi; ++oy)
        for (int64_t ox = xlo; ox <= xhi; ++ox) {
            const float d2 = float(ox * ox) + float(oy * oy);
            if (!(R2 > d2))
                continue;
            const float q = d2 * k;
            // q is d^2 / R^2. At half the radius q = 0.25 and G = 3840, so the weight stays high
            // over most of the disc and falls steeply near the rim. The weighted sum is at most
            // 4096 x 65535 and fits in 32 bits.
            const int32_t G = int32_t((1.f - q * q) * 4096.f);
            uint16_t* d = dst + (size_t(dcy + oy) * size_t(width) + size_t(dcx + ox)) * 3;
            const uint16_t* s = src + (size_t(scy + oy) * size_t(width) + size_t(scx + ox)) * 3;
            for (int c = 0; c < 3; ++c)
                d[c] = uint16_t(((4096 - G) * int32_t(d[c]) + G * int32_t(s[c])) >> 12);
        }
    return MP_SUCCESS;
}

void MP_UI_StencilCopyAll(int count, const float* dx, const float* dy, const float* radius, const float* sx,
                          const float* sy, int width, int height, unsigned short* dst, const unsigned short* src)
{
    if (!dx || !dy || !radius || !sx || !sy || !dst || !src || count <= 0)
        return;
    // List order counts, since where dabs overlap a later one blends over the result of the
    // earlier ones.
    for (int i = 0; i < count; ++i) {
        if (!inUnit(dx[i]) || !inUnit(dy[i]) || !inUnit(sx[i]) || !inUnit(sy[i]))
            continue;
        // A radius is a share of the shorter side: above 1 it is the whole side, and
        // one that is not positive (or not a number) has no disc to stamp.
        if (!(radius[i] > 0.f))
            continue;
        MP_UI_StencilCopy(width, height, dst, src, dx[i], dy[i], std::min(radius[i], 1.f), sx[i], sy[i]);
    }
}

// Bytes outside the disc are left as they are and nothing is reset to 0, so repeated calls on one
// mask collect several discs.
int MP_StencilSetForbidden(int width, int height, unsigned char* mask, float cx, float cy, float radius)
{
    if (mask == nullptr)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_SUCCESS;
    const float R = float(std::min(width, height)) * radius;
    const float R2 = R > 0.f ? R * R : 0.000001f;
    const int64_t x0 = pixelOf(cx, width), y0 = pixelOf(cy, height);
    if (x0 == kNoPixel || y0 == kNoPixel || !(R == R))
        return MP_SUCCESS;
    // Without a positive R the extent is 0 and just the centre byte is set, provided it lies in
    // the mask.
    const int64_t iR = R > 0.f ? discExtent(R, width, height) : 0;
    int64_t ylo, yhi, xlo, xhi;
    clipOffsets(y0, iR, height, ylo, yhi);
    clipOffsets(x0, iR, width, xlo, xhi);
    for (int64_t oy = ylo; oy <= yhi; ++oy) {
        // The row's share of the circle test is taken once: ox^2 < R2 - oy^2. It is strict, so
        // pixels exactly on the rim, where a stamp would have weight 0, stay unmarked.
        const float limit = R2 - float(oy * oy);
        unsigned char* row = mask + size_t(y0 + oy) * size_t(width);
        for (int64_t ox = xlo; ox <= xhi; ++ox)
            if (float(ox * ox) < limit)
                row[x0 + ox] = 1;
    }
    return MP_SUCCESS;
}

// ---- Variation view ------------------------------------------------------------------------

namespace {

// Shared by the three passes of MP_StencilCalcVariationMap; map points into a buffer owned by that
// function and is both the output of the first pass and the input of the last.
struct VariationValues : TaskValues {
    int16_t* map = nullptr; // smoothed luminance, 0..32767
    float exponent = 1.f;   // of the tone curve
    int32_t blend = 256;    // weight of the grey map in 1/256
};

} // namespace

void MP_TaskPre2_StencilCalcVariationToBuffer(TaskFuncParams t)
{
    const auto& v = *static_cast<const VariationValues*>(t.values);
    const auto* src = static_cast<const uint16_t*>(v.source);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const size_t row = size_t(y) * size_t(v.sizex);
        for (int32_t x = 0; x < v.sizex; ++x) {
            const uint16_t* p = src + (row + size_t(x)) * 3;
            // Green counts double. The largest sum is 4 x 65535 = 262140, and the shift by 3 makes
            // it 32767, the top of int16_t.
            v.map[row + size_t(x)] = int16_t((int32_t(p[0]) + 2 * int32_t(p[1]) + int32_t(p[2])) >> 3);
        }
    }
}

void MP_TaskPre1_StencilCalcVariationToBuffer(TaskFuncParams t)
{
    // Here the band range counts table entries, not image rows: the pass runs over 65536 of them,
    // one for each possible F.
    const auto& v = *static_cast<const VariationValues*>(t.values);
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = std::pow(float(i) * kInv65535, v.exponent) * 65535.f;
}

void MP_MT_StencilCalcVariationToBuffer(TaskFuncParams t)
{
    const auto& v = *static_cast<const VariationValues*>(t.values);
    auto* dst = static_cast<uint16_t*>(v.dest);
    const int32_t w = v.sizex, h = v.sizey, a = v.blend;
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        // At the borders the edge row stands in for the missing neighbour, and the columns do the
        // same below. A band also reads map rows of its neighbouring bands, which works because
        // this pass leaves the map unchanged.
        const int16_t* rows[3] = {v.map + size_t(std::max(0, y - 1)) * size_t(w), v.map + size_t(y) * size_t(w),
                                  v.map + size_t(std::min(h - 1, y + 1)) * size_t(w)};
        for (int32_t x = 0; x < w; ++x) {
            const int32_t cols[3] = {std::max(0, x - 1), x, std::min(w - 1, x + 1)};
            const int64_t m = rows[1][x];
            // 64 bits are needed: eight squares of up to 32767^2 add up to about 8.6e9.
            int64_t D = 0;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    if (r == 1 && c == 1)
                        continue;
                    const int64_t d = m - rows[r][cols[c]];
                    D += d * d;
                }
            // 1.1642243e-10 = 1 / (8 x 32767^2): F stays within 0..65535.
            const int32_t F = std::min(65535, int32_t(std::sqrt(float(D) * 1.1642243e-10f) * 65535.f));
            const int32_t g = int32_t(MP_temp_table[F]) * a;
            // The same grey goes into all three channels, mixed with what dst held before the
            // call, so the caller has to supply a filled buffer.
            uint16_t* p = dst + (size_t(y) * size_t(w) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                p[c] = uint16_t((g + int32_t(p[c]) * (256 - a)) >> 8);
        }
    }
}

int MP_StencilCalcVariationMap(int width, int height, const unsigned short* src, unsigned short* dst, float strength)
{
    if (src == nullptr || dst == nullptr)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_SUCCESS;
    MP_HostBuffer map(size_t(width) * size_t(height) * sizeof(int16_t));
    if (!map.ok())
        return MP_OUTOFMEMORY;
    VariationValues v;
    v.sizex = width;
    v.sizey = height;
    v.source = const_cast<unsigned short*>(src);
    v.dest = dst;
    v.map = map.as<int16_t>();
    // Strength 0 gives exponent 1.6, which pushes small differences down; strength 1 gives 0.6,
    // which lifts them.
    v.exponent = 2.f * (0.8f - 0.5f * strength);
    // Strength 0 gives 245, so 11/256 of the old picture stays visible.
    v.blend = int32_t(256.f * (0.96f + 0.04f * strength));
    const TaskFuncParams tpl = MP_taskTemplate(nullptr, &v);
    // The order is fixed: luminance, blur of the map in place, tone curve, then the blend that
    // reads both map and table. dst is written by the last pass alone, so both out-of-memory
    // returns leave it unchanged.
    MP_runRowPass(MP_TaskPre2_StencilCalcVariationToBuffer, tpl, height);
    if (MP_MT_BlurSignedShortBufferKernelSize(6, 2, width, height, v.map, v.map, 2, 2) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    MP_runRowPass(MP_TaskPre1_StencilCalcVariationToBuffer, tpl, 65536);
    MP_runRowPass(MP_MT_StencilCalcVariationToBuffer, tpl, height);
    return MP_SUCCESS;
}

void MP_UI_StencilCalcVariationToBuffer(int width, int height, const unsigned short* src, unsigned short* dst,
                                        float strength)
{
    // The map function reports success for an empty image as well, so the sizes are tested again
    // before the levels run.
    if (MP_StencilCalcVariationMap(width, height, src, dst, strength) != MP_SUCCESS || width < 1 || height < 1)
        return;
    MP_HostBuffer record(sizeof(MP_Params));
    if (!record.ok())
        return;
    MP_Params& p = *record.as<MP_Params>();
    // Fields not set below stay 0 for the kernel.
    std::memset(&p, 0, sizeof(MP_Params));
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.f;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.loopstep = MP_UI_GetLoopstep();
    // Measured on dst after the map has been blended in, so the range belongs to the grey view and
    // not to the source photo.
    MP_UI_GetMinMaxLuminance(dst, float(width), float(height), &p.lummin, &p.lummax);
    MP_row(p, automaticbwpointRows::Layer)[0] = 0.f;
    MP_row(p, automaticbwpointRows::Layer)[1] = 100.f;
    auto* buf = reinterpret_cast<float*>(dst);
    // The kernel reads and writes the same buffer, so the levels replace the map in place.
    MP_UI_executeKernel("MP_calcPixelautomaticbwpoint", uint32_t(width), uint32_t(height), buf, buf, 6, 6, &p, -1,
                        0.f, 1.f);
}

// ---- Overlay -----------------------------------------------------------------------------------

void MP_UI_StencilPaint2BufferAll(int count, const float* dx, const float* dy, const float* radius, const float* sx,
                                  const float* sy, int width, int height, unsigned short* buf)
{
    if (!dx || !dy || !radius || !sx || !sy || !buf || count <= 0 || width < 1 || height < 1)
        return;
    const float fw = float(width), fh = float(height), m = float(std::min(width, height));
    const float px = 1.f / fw, py = 1.f / fh;
    // Converts a relative vector to units of the shorter side, the unit of the radius. In a 6000 x
    // 4000 image a vx of 0.1 has length 0.15.
    auto lengthOf = [&](float vx, float vy) {
        const float a = vx * fw / m, b = vy * fh / m;
        return std::sqrt(a * a + b * b);
    };
    for (int i = 0; i < count; ++i) {
        // A position outside 0..1 drops the arrow and the source circle, while the destination
        // circle below is drawn regardless.
        if (inUnit(dx[i]) && inUnit(dy[i]) && inUnit(sx[i]) && inUnit(sy[i])) {
            const float vx = sx[i] - dx[i], vy = sy[i] - dy[i];
            const float L = lengthOf(vx, vy);
            // A dab whose source is its destination has no direction: no arrow.
            if (L > 0.f) {
                // Both ends move half a radius along the line, so the arrow starts off the
                // destination centre and stops short of the source centre.
                const float ox = vx * radius[i] * 0.5f / L, oy = vy * radius[i] * 0.5f / L;
                const float x1 = dx[i] + ox, y1 = dy[i] + oy, x2 = sx[i] - ox, y2 = sy[i] - oy;
                MP_lineToBuffer(buf, width, height, 65535, 0, 0, x1 * fw, y1 * fh, x2 * fw, y2 * fh);
                // Barbs are 0.01 long, so a shaft no longer than that gets no head. They start at
                // the destination end and open by 35 degrees to either side of the direction to
                // the source, which makes the arrow point at the destination.
                if (lengthOf(x1 - x2, y1 - y2) > 0.01f) {
                    const float a = std::atan2(vy, vx);
                    for (float barb : {a + 0.6108653f, a - 0.6108653f})
                        MP_lineToBuffer(buf, width, height, 65535, 0, 0, x1 * fw, y1 * fh,
                                        (x1 + std::cos(barb) * 0.01f) * fw, (y1 + std::sin(barb) * 0.01f) * fh);
                }
            }
            // The first circle sits one pixel right and down and is drawn first, so the second one
            // lies on top and the offset one shows beside it as a contrasting edge. The
            // destination pair below works the same way.
            MP_paintCircle(9, width, height, buf, 0, 0, sx[i] + px, sy[i] + py, radius[i], 0);
            MP_paintCircle(9, width, height, buf, 0, 255, sx[i], sy[i], radius[i], 0);
        }
        MP_paintCircle(1, width, height, buf, 0, 0, dx[i] + px, dy[i] + py, radius[i], 0);
        MP_paintCircle(1, width, height, buf, 255, 255, dx[i], dy[i], radius[i], 255);
    }
}
