// Scalar and vector maths of the engine. The comparison order of MP_min, MP_max
// and the clamps is part of their contract: equal values give the first
// argument, a NaN operand gives the second, and the lower bound is tested first.
#include "engine/MP_math.h"

#include <cmath>
#include <cstring>

float MP_min(float a, float b) { return a <= b ? a : b; }
float MP_max(float a, float b) { return b <= a ? a : b; }
int MP_imin(int a, int b) { return b <= a ? b : a; }
int MP_imax(int a, int b) { return b >= a ? b : a; }

float MP_clamp(float v, float lo, float hi)
{
    if (v < lo)
        return lo;
    if (hi < v)
        return hi;
    return v;
}

int MP_iclamp(int v, int lo, int hi)
{
    if (v < lo)
        return lo;
    if (hi <= v)
        return hi;
    return v;
}

float MP_sign(float x)
{
    if (x == 0.0f)
        return 0.0f;
    return x > 0.0f ? 1.0f : -1.0f;
}

float MP_fabs(float x)
{
    uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    bits &= 0x7FFFFFFFu;
    std::memcpy(&x, &bits, sizeof bits);
    return x;
}

int MP_f2int(float x) { return x >= 0.0f ? static_cast<int>(x + 0.5f) : static_cast<int>(x - 0.5f); }

void MP_swapf(float* a, float* b)
{
    const float t = *a;
    *a = *b;
    *b = t;
}

float MP_sqrt(float x) { return sqrtf(x); }
float MP_pow(float x, float y) { return powf(x, y); }
float MP_exp(float x) { return expf(x); }
float MP_log(float x) { return logf(x); }
float MP_log2(float x) { return MP_log(x) / MP_log(2.0f); }
float MP_logb(float x, float b) { return MP_log(x) / MP_log(b); }

float MP_length(float3 v) { return sqrtf(v.x * v.x + v.y * v.y + v.z * v.z); }

float3 MP_normalize(float3 v)
{
    const float len = MP_length(v);
    if (len > 0.0f)
        return float3{v.x / len, v.y / len, v.z / len};
    return float3{0.57735f, 0.57735f, 0.57735f};
}
