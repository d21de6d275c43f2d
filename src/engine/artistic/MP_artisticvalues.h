// Run values that the artistic operators read from their records alike.
#pragma once
#include <cstdint>

#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"

// The layer combo of layerRow and the geometry row into a run's record.
inline void MP_setLayerAndGeometry(MP_HostValues& v, const MP_Params& p, int32_t layerRow, int32_t geometryRow)
{
    const MP_LayerCombo combo = MP_readLayerCombo(&p, layerRow);
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = geometryRow;
}

// Red, green and blue of a colour element's row (its elements 2, 3 and 4).
inline void MP_readColourRow(const MP_Params& p, int32_t row, float& r, float& g, float& b)
{
    const float* c = MP_row(p, row);
    r = c[2];
    g = c[3];
    b = c[4];
}

// Equal "Zufall" values give equal patterns: the fixed seed, then walked
// trunc(1000 x zufall) times, each step reseeding from two draws.
inline void MP_seedRandomVariant(float zufall)
{
    MP_UI_SetRandomSeed(305419896);
    const int32_t z = int32_t(MP_clampUnit(zufall) * 1000.f);
    for (int32_t i = 0; i < z; ++i) {
        const int32_t a = MP_rand(), b = MP_rand();
        MP_UI_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
    }
}
