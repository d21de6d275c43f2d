// The colour-strength curve (see MP_colorstrength.h).
#include "engine/colour/MP_colorstrength.h"

#include <cmath>

#include "engine/MP_host.h"

// Rises from 0 at m = 0 to 6.25 at m = 1, four times as steep from 0.5 on.
float MP_colourStrengthExponent(float m) { return m < 0.5f ? 2.5f * m : (m - 0.375f) * 10.f; }

float MP_colourStrengthNorm(float e) { return 1.f / float(std::pow(std::log(2.0), double(e))); }

float MP_colourStrengthNormSingle(float e) { return 1.f / powf(logf(2.f), e); }

void MP_fillColourStrengthTable(int32_t first, int32_t end, float* table, float e, float norm)
{
    // With e = 0 even entry 0 becomes norm, since powf(0, 0) is 1.
    for (int32_t i = first; i < end; ++i)
        table[i] = powf(logf(1.f + float(i) * MP_SAMPLE_SCALE), e) * norm;
}
