// The kernel registry queries. The data is MP_kernels.def, expanded here into
// one row per kernel in table order; each query finds the last entry that the
// asked name matches and reads its row.
#include "engine/MP_registry.h"

#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"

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

// Every kernel of the table gets a row namespace (most have theirs from
// MP_paramrows.def already), so that a table entry can name its kernel's rows.
#define MP_KERNEL(word, ...) namespace word##Rows {}
#include "engine/MP_kernels.def"
#undef MP_KERNEL

namespace {

// The radius rule and the kernel's row it reads (see MP_kernels.def).
enum RadiusKind { RKK_ROWPS, RKK_ROWDIV3PS, RKK_ROW, RKK_PS, RKK_CONST };
struct RadiusRule {
    RadiusKind kind = RKK_CONST;
    int32_t row = 0;
};

// The slow-GPU class and the kernel's quality row, which it reads.
enum SlowGpuKind { SGK_NONE, SGK_HD, SGK_UHD };
struct SlowGpu {
    SlowGpuKind kind = SGK_NONE;
    int32_t quality = 0;
};

// A neutral rule: when the parameters leave the image unchanged. The rows are
// the kernel's own (named in its table entry); layer is the layer combo, whose
// blend mode 0 every rule asks for.
enum NeutralKind {
    NK_NONE,
    NK_OFF,           // control <= 0.001
    NK_OFF_EXACT,     // control <= 0
    NK_BWPOINT,       // black <= 0.001, white >= 0.999
    NK_LIGHTSHADOW,   // highlight clip >= 0.999, shadow clip <= 0.001, highlights and shadows centred
    NK_RADIAL,        // strength <= 0.001, centre centred
    NK_CENTRED,       // every control from first to last within 0.001 of one half
    NK_CENTRED_TIGHT, // the same within 0.0001
    NK_AT,            // control within 0.001 of target
    NK_WHITEBALANCE,  // the colour's three components alike
    NK_GRADATION,     // every knot of the curve on the diagonal
};
struct Neutral {
    NeutralKind kind = NK_NONE;
    int32_t a = 0, b = 0, c = 0, d = 0; // the rule's rows, in the order of its comment
    int32_t layer = 0;
    float target = 0.f;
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
    RadiusRule radius;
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

// The radius, slow-GPU and neutral columns of MP_kernels.def, read with the
// kernel's row names in scope.
#define RK_ROWPS(row) RadiusRule{RKK_ROWPS, row}
#define RK_ROWDIV3PS(row) RadiusRule{RKK_ROWDIV3PS, row}
#define RK_ROW(row) RadiusRule{RKK_ROW, row}
#define RK_PS RadiusRule{RKK_PS}
#define RK_CONST RadiusRule{RKK_CONST}
#define SG_NONE SlowGpu{}
#define SG_HD SlowGpu{SGK_HD, Quality}
#define SG_UHD SlowGpu{SGK_UHD, Quality}
#define NR_NONE Neutral{}
#define NR_OFF(control, layer) Neutral{NK_OFF, control, 0, 0, 0, layer}
#define NR_OFF_EXACT(control, layer) Neutral{NK_OFF_EXACT, control, 0, 0, 0, layer}
#define NR_BWPOINT(black, white, layer) Neutral{NK_BWPOINT, black, white, 0, 0, layer}
#define NR_LIGHTSHADOW(highClip, shadowClip, highlights, shadows, layer) \
    Neutral{NK_LIGHTSHADOW, highClip, shadowClip, highlights, shadows, layer}
#define NR_RADIAL(strength, centre, layer) Neutral{NK_RADIAL, strength, centre, 0, 0, layer}
#define NR_CENTRED(first, last, layer) Neutral{NK_CENTRED, first, last, 0, 0, layer}
#define NR_CENTRED_TIGHT(first, last, layer) Neutral{NK_CENTRED_TIGHT, first, last, 0, 0, layer}
#define NR_AT(control, target, layer) Neutral{NK_AT, control, 0, 0, 0, layer, target}
#define NR_WHITEBALANCE(colour, layer) Neutral{NK_WHITEBALANCE, colour, 0, 0, 0, layer}
#define NR_GRADATION(curve, layer) Neutral{NK_GRADATION, curve, 0, 0, 0, layer}

const Row kRows[] = {
#define MP_KERNEL(word, rk, rv, geo, spl, sg, nr, cpu, full, scale, grp, mul, imp)                            \
    {"MP_calcPixel" #word, [] { using namespace word##Rows; return rk; }(), rv, geo, spl,                      \
     [] { using namespace word##Rows; return sg; }(), [] { using namespace word##Rows; return nr; }(), cpu, full, \
     scale, grp, mul, imp},
#include "engine/MP_kernels.def"
#undef MP_KERNEL
};

#undef RK_ROWPS
#undef RK_ROWDIV3PS
#undef RK_ROW
#undef RK_PS
#undef RK_CONST
#undef SG_NONE
#undef SG_HD
#undef SG_UHD
#undef NR_NONE
#undef NR_OFF
#undef NR_OFF_EXACT
#undef NR_BWPOINT
#undef NR_LIGHTSHADOW
#undef NR_RADIAL
#undef NR_CENTRED
#undef NR_CENTRED_TIGHT
#undef NR_AT
#undef NR_WHITEBALANCE
#undef NR_GRADATION
constexpr int kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));
static_assert(kRowCount == 272, "one registry row per kernel");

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
    return params ? MP_row(params, row)[index] : 0.f;
}

bool atMost(const MP_Params* params, int row, float bound) { return p(params, row) <= bound; }
// One half within 0.001 (centred) or within 0.0001 (tight).
bool centred(const MP_Params* params, int row, bool tight = false)
{
    const float v = p(params, row);
    return tight ? v >= 0.4999f && v <= 0.5001f : v >= 0.499f && v <= 0.501f;
}
bool allCentred(const MP_Params* params, int first, int last, bool tight)
{
    for (int row = first; row <= last; ++row)
        if (!centred(params, row, tight))
            return false;
    return true;
}
bool near(float v, float target) { return std::fabs(v - target) <= 0.001f; }

// True when the parameters of a kernel with this rule leave the image unchanged;
// the last condition of each rule is the layer combo's blend mode 0.
bool isNeutral(const Neutral& rule, const MP_Params* q)
{
    const bool normalLayer = atMost(q, rule.layer, 0.001f);
    switch (rule.kind) {
    case NK_NONE: return false;
    case NK_OFF: return atMost(q, rule.a, 0.001f) && normalLayer;
    case NK_OFF_EXACT: return atMost(q, rule.a, 0.f) && normalLayer;
    case NK_BWPOINT: return atMost(q, rule.a, 0.001f) && p(q, rule.b) >= 0.999f && normalLayer;
    case NK_LIGHTSHADOW:
        return p(q, rule.a) >= 0.999f && atMost(q, rule.b, 0.001f) && centred(q, rule.c) && centred(q, rule.d) &&
               normalLayer;
    case NK_RADIAL: return atMost(q, rule.a, 0.001f) && centred(q, rule.b) && normalLayer;
    case NK_CENTRED: return allCentred(q, rule.a, rule.b, false) && normalLayer;
    case NK_CENTRED_TIGHT: return allCentred(q, rule.a, rule.b, true) && normalLayer;
    case NK_AT: return near(p(q, rule.a), rule.target) && normalLayer;
    case NK_WHITEBALANCE:
        return near(p(q, rule.a, 2), p(q, rule.a, 3)) && near(p(q, rule.a, 2), p(q, rule.a, 4)) &&
               near(p(q, rule.a, 3), p(q, rule.a, 4)) && normalLayer;
    case NK_GRADATION:
        for (int k = 0; k < 6; ++k)
            if (!near(p(q, rule.a, 2 * k), p(q, rule.a, 2 * k + 1)))
                return false;
        return normalLayer;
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
    const int32_t row = r->radius.row;
    switch (r->radius.kind) {
    case RKK_ROWPS: return truncToInt(v * p(params, row) * ps);
    case RKK_ROWDIV3PS: return truncToInt((v * p(params, row) / 3.f) * ps);
    case RKK_ROW: return truncToInt(p(params, row));
    case RKK_PS: return truncToInt(v * ps);
    case RKK_CONST: return r->radiusValue;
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
    if (!r || r->slowGpu.kind == SGK_NONE)
        return 0;
    const int q = truncToInt(9.f * p(params, r->slowGpu.quality) + 0.1f);
    if (r->slowGpu.kind == SGK_HD) {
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
