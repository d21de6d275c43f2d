// Box blur of a single-channel 16-bit map (a weight map): n passes of radius R,
// each a running sum along the rows into an intermediate map and then a running
// sum down the columns. In panorama mode the rows wrap around at the image edges.
// Runs on the calling thread and touches no engine table, so several maps may be
// blurred at once.
#include <algorithm>
#include <cstdint>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"

namespace {

// Sums are 64-bit: 2R values of 65535 leave the 32-bit range for R above 16383.
inline uint16_t scaled(int64_t h, int64_t sum) { return uint16_t((h * (sum >> 8)) >> 8); }

void blurRows(const uint16_t* src, uint16_t* out, int32_t sizex, int32_t sizey, int32_t R, int64_t h, bool wrap)
{
    for (int32_t y = 0; y < sizey; ++y) {
        const uint16_t* row = src + size_t(y) * size_t(sizex);
        uint16_t* o = out + size_t(y) * size_t(sizex);
        // R < sizex, so a position is at most one width outside the row.
        auto at = [&](int32_t x) -> int64_t {
            if (wrap)
                return row[x < 0 ? x + sizex : (x >= sizex ? x - sizex : x)];
            return row[x < 0 ? 0 : (x >= sizex ? sizex - 1 : x)];
        };
        int64_t w = 0;
        for (int32_t x = -R; x < R; ++x)
            w += at(x);
        for (int32_t x = 0; x < sizex; ++x) {
            w += at(x + R) - at(x - R);
            o[x] = scaled(h, w);
        }
    }
}

void blurColumns(const uint16_t* in, uint16_t* dest, int64_t* sums, int32_t sizex, int32_t sizey, int32_t R,
                 int64_t h)
{
    auto row = [&](int32_t y) { return in + size_t(y < 0 ? 0 : (y >= sizey ? sizey - 1 : y)) * size_t(sizex); };
    for (int32_t x = 0; x < sizex; ++x)
        sums[x] = 0;
    for (int32_t y = -R; y < R; ++y) {
        const uint16_t* r = row(y);
        for (int32_t x = 0; x < sizex; ++x)
            sums[x] += r[x];
    }
    for (int32_t y = 0; y < sizey; ++y) {
        const uint16_t* enter = row(y + R);
        const uint16_t* leave = row(y - R);
        uint16_t* o = dest + size_t(y) * size_t(sizex);
        for (int32_t x = 0; x < sizex; ++x) {
            sums[x] += int64_t(enter[x]) - int64_t(leave[x]);
            o[x] = scaled(h, sums[x]);
        }
    }
}

} // namespace

int32_t MP_calcPixelHDRlinBlurHorVer(int32_t width, int32_t height, float* source, float* dest, uint32_t,
                                     uint32_t, MP_Params* params)
{
    // The pass count is tested before it divides: 0 passes would make the radius infinite.
    const float passes = MP_value(params, HDRlinBlurHorVerRows::Passes);
    const int32_t n = int32_t(passes);
    if (n <= 0 || !(passes > 0.f))
        return MP_SUCCESS;
    const float radius = MP_value(params, HDRlinBlurHorVerRows::Radius) / passes;
    int32_t R = radius < 2147483647.f ? int32_t(radius) : 2147483647;
    // A map of one column has no neighbours to blur with (and would divide by 0).
    if (R <= 0 || width < 2 || height <= 0)
        return MP_SUCCESS;
    R = std::min(R, width - 1);
    MP_HostBuffer sums(size_t(width) * sizeof(int64_t));
    MP_HostBuffer inter(size_t(width) * size_t(height) * 2);
    if (!sums.ok() || !inter.ok())
        return MP_OUTOFMEMORY;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const int64_t h = 65536 / (2 * int64_t(R));
    const auto* src = reinterpret_cast<const uint16_t*>(source);
    auto* dst = reinterpret_cast<uint16_t*>(dest);
    for (int32_t pass = 0; pass < n; ++pass) {
        blurRows(src, inter.as<uint16_t>(), width, height, R, h, wrap);
        blurColumns(inter.as<uint16_t>(), dst, sums.as<int64_t>(), width, height, R, h);
    }
    return MP_SUCCESS;
}
