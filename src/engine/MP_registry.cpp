// The kernel registry queries. The data is MP_kernels.def, expanded here into
// one row per kernel in table order; each query finds the last entry that the
// asked name matches and reads its row.
#include "engine/MP_registry.h"

#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"

int forceCPU_MP_loaded = 0;
int forceCPU_MP_calcPixelReExposePicture = 0;
int forceCPU_MP_calcPixelSyntheticExposePicture = 0;
int forceCPU_MP_calcPixelColorIntensity = 0;
int forceCPU_MP_calcPixelSharpen = 0;
int forceCPU_MP_calcPixelDeNoiseMedian = 0;
int forceCPU_MP_calcPixelColorSpaceConversion = 0;
int forceCPU_MP_calcPixelDeNoiseLumHD = 0;
int forceCPU_MP_calcPixelHDLumSharpen = 0;
int forceCPU_MP_calcPixelHDRlumentropy = 0;
int forceCPU_MP_calcPixelHDRlumrgb = 0;
int forceCPU_MP_calcPixelHDRlinear = 0;
int forceCPU_MP_calcPixelHDRloglinear = 0;
int forceCPU_MP_calcPixelHDRquadriclinear = 0;
int forceCPU_MP_calcPixelHDRsatlig = 0;

namespace {

enum RadiusKind { RK_P0PS, RK_P0DIV3PS, RK_P0, RK_PS, RK_CONST };
enum SlowGpu { SG_NONE, SG_HD, SG_UHD };
enum Neutral {
    NR_NONE, NR_P0_P2, NR_COLORMIX, NR_P0_P1, NR_P0_P3, NR_P1_P2, NR_P1_P3, NR_P1_P4,
    NR_MANUALBWPOINT, NR_LIGHTSHADOW, NR_RADIALBLUR, NR_COLORLIGHTSHADOW, NR_CENTRED3_P3,
    NR_CENTRED3_P4, NR_CENTRED6_P6, NR_CENTRED8_P8, NR_BWCORRECTION, NR_COLORTEMPERATURE,
    NR_HALF_P3, NR_QUARTER_P3, NR_ZERO_P3, NR_WHITEBALANCE, NR_GRADATION
};
enum CpuKind { CPUK_NO, CPUK_YES, CPUK_ADAPTIVE, CPUK_FLAG };
enum Group { G_NONE, G_ORIGINALBLEND, G_TONEMAPPING, G_FOCUSSTACKING };

struct CpuRule {
    CpuKind kind;
    const int* flag;
};
#define CPU_NO CpuRule{CPUK_NO, nullptr}
#define CPU_YES CpuRule{CPUK_YES, nullptr}
#define CPU_ADAPTIVE CpuRule{CPUK_ADAPTIVE, nullptr}
#define CPU_FLAG(word) CpuRule{CPUK_FLAG, &forceCPU_MP_calcPixel##word}

struct Row {
    const char* name;
    RadiusKind radiusKind;
    int radiusValue;
    int geometryRow;
    int splineRow;
    SlowGpu slowGpu;
    Neutral neutral;
    CpuRule cpu;
    int fullSize;
    int allowsScaling;
    Group group;
    float multiplier;
    int importance;
};

const Row kRows[] = {
#define MP_KERNEL(word, rk, rv, geo, spl, sg, nr, cpu, full, scale, grp, mul, imp) \
    {"MP_calcPixel" #word, rk, rv, geo, spl, sg, nr, cpu, full, scale, grp, mul, imp},
#include "engine/MP_kernels.def"
#undef MP_KERNEL
};
constexpr int kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));
static_assert(kRowCount == 271, "one registry row per kernel");

#undef CPU_NO
#undef CPU_YES
#undef CPU_ADAPTIVE
#undef CPU_FLAG

// The row of the last entry that begins with name, or null.
const Row* lastMatch(const char* name)
{
    if (name == nullptr || name[0] == '\0')
        return nullptr;
    const size_t n = std::strlen(name);
    const Row* found = nullptr;
    for (const Row& r : kRows)
        if (std::strncmp(r.name, name, n) == 0)
            found = &r;
    return found;
}

// trunc toward zero without undefined behaviour for values beyond int32.
int32_t truncToInt(float v)
{
    if (!(v > -2147483648.0f))
        return v != v ? 0 : INT32_MIN;
    if (!(v < 2147483648.0f))
        return INT32_MAX;
    return int32_t(v);
}

float p(const MP_Params* params, int row, int index = 0)
{
    return params ? params->p[row][index] : 0.f;
}

bool atMost(const MP_Params* params, int row, float bound) { return p(params, row) <= bound; }
bool centred(const MP_Params* params, int row)
{
    const float v = p(params, row);
    return v >= 0.499f && v <= 0.501f;
}
bool allCentred(const MP_Params* params, int rows)
{
    for (int i = 0; i < rows; ++i)
        if (!centred(params, i))
            return false;
    return true;
}
bool near(float v, float target) { return std::fabs(v - target) <= 0.001f; }

// True when the parameters of a kernel with this rule leave the image unchanged;
// the last condition of each rule is the layer combo's blend mode 0.
bool isNeutral(Neutral rule, const MP_Params* q)
{
    switch (rule) {
    case NR_NONE: return false;
    case NR_P0_P2: return atMost(q, 0, 0.001f) && atMost(q, 2, 0.001f);
    case NR_COLORMIX: return atMost(q, 0, 0.f) && atMost(q, 2, 0.001f);
    case NR_P0_P1: return atMost(q, 0, 0.001f) && atMost(q, 1, 0.001f);
    case NR_P0_P3: return atMost(q, 0, 0.001f) && atMost(q, 3, 0.001f);
    case NR_P1_P2: return atMost(q, 1, 0.001f) && atMost(q, 2, 0.001f);
    case NR_P1_P3: return atMost(q, 1, 0.001f) && atMost(q, 3, 0.001f);
    case NR_P1_P4: return atMost(q, 1, 0.001f) && atMost(q, 4, 0.001f);
    case NR_MANUALBWPOINT:
        return atMost(q, 0, 0.001f) && p(q, 1) >= 0.999f && atMost(q, 2, 0.001f);
    case NR_LIGHTSHADOW:
        return p(q, 0) >= 0.999f && atMost(q, 1, 0.001f) && centred(q, 2) && centred(q, 3) &&
               atMost(q, 4, 0.001f);
    case NR_RADIALBLUR: return atMost(q, 0, 0.001f) && centred(q, 1) && atMost(q, 2, 0.001f);
    case NR_COLORLIGHTSHADOW: return allCentred(q, 2) && atMost(q, 2, 0.001f);
    case NR_CENTRED3_P3: return allCentred(q, 3) && atMost(q, 3, 0.001f);
    case NR_CENTRED3_P4: return allCentred(q, 3) && atMost(q, 4, 0.001f);
    case NR_CENTRED6_P6: return allCentred(q, 6) && atMost(q, 6, 0.001f);
    case NR_CENTRED8_P8: return allCentred(q, 8) && atMost(q, 8, 0.001f);
    case NR_BWCORRECTION:
        for (int i = 0; i < 8; ++i)
            if (!(p(q, i) >= 0.4999f && p(q, i) <= 0.5001f))
                return false;
        return atMost(q, 8, 0.001f);
    case NR_COLORTEMPERATURE: return near(p(q, 0), 0.353851852f) && atMost(q, 2, 0.001f);
    case NR_HALF_P3: return near(p(q, 1), 0.5f) && atMost(q, 3, 0.001f);
    case NR_QUARTER_P3: return near(p(q, 1), 0.25f) && atMost(q, 3, 0.001f);
    case NR_ZERO_P3: return near(p(q, 1), 0.f) && atMost(q, 3, 0.001f);
    case NR_WHITEBALANCE:
        return near(p(q, 0, 2), p(q, 0, 3)) && near(p(q, 0, 2), p(q, 0, 4)) &&
               near(p(q, 0, 3), p(q, 0, 4)) && atMost(q, 1, 0.001f);
    case NR_GRADATION:
        for (int k = 0; k < 6; ++k)
            if (!near(p(q, 0, 2 * k), p(q, 0, 2 * k + 1)))
                return false;
        return atMost(q, 1, 0.001f);
    }
    return false;
}

} // namespace

int32_t MP_UI_getKernelSize(const char* name, const MP_Params* params)
{
    const Row* r = lastMatch(name);
    if (!r)
        return 500;
    const float v = float(r->radiusValue);
    const float ps = params ? params->previewscalingfactor : 0.f;
    switch (r->radiusKind) {
    case RK_P0PS: return truncToInt(v * p(params, 0) * ps);
    case RK_P0DIV3PS: return truncToInt((v * p(params, 0) / 3.f) * ps);
    case RK_P0: return truncToInt(p(params, 0));
    case RK_PS: return truncToInt(v * ps);
    case RK_CONST: return r->radiusValue;
    }
    return 500;
}

int32_t MP_UI_getKernelGeometryIndex(const char* name)
{
    const Row* r = lastMatch(name);
    return r ? r->geometryRow : -1;
}

int32_t MP_UI_getKernelSplineIndex(const char* name)
{
    const Row* r = lastMatch(name);
    return r ? r->splineRow : -1;
}

int32_t MP_UI_checkKernelForcesSlowGPUExecution(const char* name, const MP_Params* params)
{
    const Row* r = lastMatch(name);
    if (!r || r->slowGpu == SG_NONE)
        return 0;
    const int q = truncToInt(9.f * p(params, 1) + 0.1f);
    if (r->slowGpu == SG_HD) {
        if (q <= 1) return 64;
        if (q <= 3) return 32;
        if (q <= 5) return 16;
        if (q <= 7) return 8;
        return 4;
    }
    if (q >= 0) return 2;
    if (q >= -4) return 4;
    if (q >= -7) return 6;
    return 8;
}

int32_t MP_UI_getMaxPixelPerKernel(const char* name, const MP_Params* params)
{
    const float ukm = params ? params->unit_kernel_multiplier : 0.f;
    const float exponent = params ? params->kernel_exponent : 0.f;
    const int k = truncToInt(float(MP_UI_getKernelSize(name, params)) * ukm);
    static const struct { int upTo; int size; } kBase[] = {
        {2, 128}, {10, 112}, {20, 96}, {30, 88}, {50, 80}, {70, 72},
        {110, 64}, {150, 56}, {250, 48}, {350, 40}, {450, 36}};
    int b = 32;
    for (const auto& e : kBase)
        if (k <= e.upTo) {
            b = e.size;
            break;
        }
    if (k > 2)
        b = truncToInt(float(b) * ((1.f + exponent) * 0.5f));
    const int s = MP_UI_checkKernelForcesSlowGPUExecution(name, params);
    if (s > 0)
        b = s;
    if (b <= 1)
        b = 2;
    if (b >= 257)
        b = 256;
    return int32_t(uint32_t(b) * uint32_t(MP_UI_GetPixelPerKernelPack()));
}

int32_t MP_UI_isKernelExecutionNeeded(const char* name, const MP_Params* params)
{
    const Row* r = lastMatch(name);
    if (!r)
        return 1;
    return isNeutral(r->neutral, params) ? 0 : 1;
}

int32_t MP_UI_checkKernelForcesCPU(const char* name)
{
    const Row* r = lastMatch(name);
    if (!r)
        return 0;
    switch (r->cpu.kind) {
    case CPUK_NO: return 0;
    case CPUK_YES: return 1;
    case CPUK_ADAPTIVE: return MP_UI_GetAdaptiveLumPerPixelMode() > 0 ? 1 : 0;
    case CPUK_FLAG: return *r->cpu.flag != 0 ? 1 : 0;
    }
    return 1;
}

int32_t MP_UI_checkKernelNeedFullSize(const char* name)
{
    const Row* r = lastMatch(name);
    return r ? r->fullSize : 0;
}

int32_t MP_UI_checkKernelAllowsScaling(const char* name)
{
    const Row* r = lastMatch(name);
    return r ? r->allowsScaling : 1;
}

int32_t MP_UI_checkKernelIsOriginalBlend(const char* name)
{
    const Row* r = lastMatch(name);
    return r && r->group == G_ORIGINALBLEND ? 1 : 0;
}

int32_t MP_UI_checkKernelIsTonemapping(const char* name)
{
    const Row* r = lastMatch(name);
    return r && r->group == G_TONEMAPPING ? 1 : 0;
}

int32_t MP_UI_checkKernelIsFocusStacking(const char* name)
{
    const Row* r = lastMatch(name);
    return r && r->group == G_FOCUSSTACKING ? 1 : 0;
}

int32_t MP_UI_checkKernelIsDetailRemove(const char*) { return 0; }

float MP_UI_getSpecificKernelMultiplier(const char* name)
{
    const Row* r = lastMatch(name);
    return r ? r->multiplier : 1.0f;
}

int32_t MP_UI_getKernelImportance(const char* name)
{
    const Row* r = lastMatch(name);
    return r ? r->importance : 3;
}
