// The output step of the patch denoise families (MP_patch.h, step 5): per pixel
// the geometry opacity (full worker only), the base pixel written back where the
// selective-area mask is 0, else the blend curve over the base pixel's luminance
// mixing the filtered colour with the base, then (full worker) the layer blend
// and the geometry blend, and the 16-bit write-back.
//
// A family says how its working image is laid out and how its sums become the
// filtered colour:
//
//   struct Family {
//       static constexpr int stride = ...;   // floats per pixel of the working image (R, G, B first)
//       struct Sums { ... };                 // what the candidates of one pixel summed up
//       static float luminance(const float* c0, const MP_Params& p);          // blend-curve input
//       static void mix(const float* c0, float blend, float rest, const Sums& s, float* out);
//   };
//
// The arithmetic of each family stays its own, operation for operation; only
// the steps around it are written here once.
#pragma once
#include <cmath>
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_blend.h"
#include "engine/MP_geometry.h"
#include "engine/MP_host.h"
#include "engine/MP_spline.h"
#include "engine/MP_tables.h"
#include "engine/denoise/MP_patch.h"

namespace MP_patch {

template <class Family> struct MP_PatchComposer {
    using Sums = typename Family::Sums;

    const MP_HostValues& v;
    const MP_Params* params;
    const float* work; // working image, Family::stride floats per pixel
    uint16_t* dest;    // RGB48

    // Geometry opacity of the full worker (1 for the reduced one).
    template <bool Full> float opacity(int x, int y) const
    {
        if (!Full || params->geometry_needed == 0)
            return 1.f;
        return MP_calcGeometryMethodOpacity(x, y, v.sizex, v.sizey, v.geometryrow, params);
    }

    // Writes the base pixel converted through the working image.
    void writeBase(int x, int y) const
    {
        const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
        const float* c0 = work + i * Family::stride;
        uint16_t* d = dest + i * 3;
        d[0] = toSample(c0[0]);
        d[1] = toSample(c0[1]);
        d[2] = toSample(c0[2]);
    }

    // Blend curve, then (full) layer blend and geometry blend; 16-bit write-back.
    template <bool Full> void compose(int x, int y, float op, const Sums& sums) const
    {
        const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
        const float* c0 = work + i * Family::stride;
        const float blend = MP_temp2_table[lumIndex(Family::luminance(c0, *params))];
        const float rest = 1.f - blend;
        float out[3];
        Family::mix(c0, blend, rest, sums, out);
        if constexpr (Full) {
            const float base[3] = {c0[0], c0[1], c0[2]};
            MP_calcLayerMethodOpacity(v.layertype, base, out, v.layeropa, out);
            if (op < 1.f)
                MP_calcGeometryMethodBlend(base, out, op, out);
        }
        uint16_t* d = dest + i * 3;
        d[0] = toSample(out[0]);
        d[1] = toSample(out[1]);
        d[2] = toSample(out[2]);
    }

    // One output pixel: the base where the mask is 0, else sums() composed
    // (sums() is only called for a pixel that needs it).
    template <bool Full, class SumsOf> void pixel(int x, int y, SumsOf&& sums) const
    {
        const float op = opacity<Full>(x, y);
        if (!(op > 0.f)) {
            writeBase(x, y);
            return;
        }
        compose<Full>(x, y, op, sums());
    }
};

// The tables a patch run reads, entries [first, end): the similarity weight
// exp(-d / h^2) of the quantised distance d = (i (i / 65535)) / 65535 into
// MP_temp_table, and the blend curve of spline row splineRow into MP_temp2_table.
inline void MP_patchFillTables(int32_t first, int32_t end, float invh2, const MP_Params* params, int32_t splineRow)
{
    for (int32_t i = first; i < end; ++i) {
        const float fi = float(i);
        const float d = (fi * (fi * MP_SAMPLE_SCALE)) * MP_SAMPLE_SCALE;
        MP_temp_table[i] = std::exp(-d * invh2);
    }
    MP_splineTableFromRow(first, end, MP_temp2_table, params, splineRow);
}

// Every pixel of the tile [x0, x1) x [y0, y1) that the tile road did not
// compute (all of them when road is false): f(x, y), row by row.
template <class F>
inline void MP_patchForEachGeneralPixel(const MP_PatchTile& tile, bool road, int x0, int x1, int y0, int y1, F&& f)
{
    for (int y = y0; y < y1; ++y) {
        // On a row through the rectangle only the columns left and right of it.
        const bool through = road && y >= tile.fy0 && y < tile.fy1;
        const int skip0 = through ? tile.fx0 : x1, skip1 = through ? tile.fx1 : x1;
        for (int x = x0; x < x1 && x < skip0; ++x)
            f(x, y);
        for (int x = skip1 > x0 ? skip1 : x0; x < x1 && through; ++x)
            f(x, y);
    }
}

} // namespace MP_patch
