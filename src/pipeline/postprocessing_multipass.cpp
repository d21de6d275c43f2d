// Operators whose kernels run as a fixed sequence of passes: every tone-mapping
// operator, and the three luminance denoise operators in a full run.
//
// Each sequence starts where the run's main pass would, with the run's block P
// (the operator's rows and per-operator fields), the value copy V, the hints U
// and D and the progress window s0 .. s0 + share. Blocks saved before a pass are
// restored whole before the next, so a host's in-place rewrite of its geometry
// row never reaches a later pass.
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_registry.h"
#include "pipeline/lumdenoisepasses.h"
#include "pipeline/postprocessing.h"
#include "pipeline/postprocessing_pass.h"
#include "pipeline/services.h"

namespace {

const char* const kLumHD = "MP_calcPixelDeNoiseLumHD";
const char* const kLumUHD = "MP_calcPixelDeNoiseLumUHD";
const char* const kSubSharpen = "MP_calcPixelSubSharpen";
const char* const kSubDeNoiseAverage = "MP_calcPixelSubDeNoiseAverage";

// Every tone-mapping kernel lays out its rows as the first one does, and the two
// sub-passes of the iterations read the same two values.
namespace TM = TMmeandiffRows;
template <int R, int S, int C, int MA, int MI, int G>
constexpr bool kToneRows = R == TM::Radius && S == TM::Strength && C == TM::LightCompression &&
                           MA == TM::MacroDetail && MI == TM::MicroDetail && G == TM::Geometry;
#define TONE_ROWS(word)                                                                                             \
    kToneRows<word##Rows::Radius, word##Rows::Strength, word##Rows::LightCompression, word##Rows::MacroDetail, \
              word##Rows::MicroDetail, word##Rows::Geometry>
static_assert(TONE_ROWS(TMmeanlog) && TONE_ROWS(TMmeanlin) && TONE_ROWS(TMmeanexp) && TONE_ROWS(TMfattal) &&
                  TONE_ROWS(TMgradlum) && TONE_ROWS(TMconstgradlum) && TONE_ROWS(TMsigmoid) &&
                  TONE_ROWS(TMlummeangrad) && TONE_ROWS(TMintense) && TONE_ROWS(TMitercontrast) &&
                  TONE_ROWS(TMiterbrillance) && TONE_ROWS(TMiterHDcontrast) && TONE_ROWS(TMiterHDbrillance),
              "the tone-mapping kernels share their rows");
#undef TONE_ROWS
namespace Sub = SubSharpenRows;
static_assert(MP_sameRow(SubDeNoiseAverageRows::Strength, Sub::Strength) &&
                  MP_sameRow(SubDeNoiseAverageRows::MeanWeight, Sub::Weight) &&
                  MP_sameRow(SubDeNoiseAverageRows::Geometry, Sub::Geometry),
              "the sub-passes share their rows");

// A copy of the whole block, restored on request.
struct SavedBlock {
    std::unique_ptr<MP_Params> copy;
    explicit SavedBlock(const MP_Params& p) : copy(std::make_unique<MP_Params>(p)) {}
    void RestoreInto(MP_Params& p) const { std::memcpy(&p, copy.get(), sizeof(MP_Params)); }
};

} // namespace

void CPostProcessing::ProcessToneMapping(const char* kernel, PassContext& ctx)
{
    MP_Params& P = *ctx.P;
    const int m = MP_UI_GetTonemappingMultipleMode();
    const int it = ctx.iterations;
    const int parts = 2 * it + 21;
    const float unit = ctx.share / float(parts);
    const float detail = MP_max(MP_value(P, TM::MacroDetail), MP_value(P, TM::MicroDetail));
    if (m > 0) {
        const float b = MP_value(P, TM::Strength);
        MP_value(P, TM::Strength) = b * (1.0f - b) + b * powf(b, 2.71f);
    }
    ctx.Run(kernel, ctx.s0, float(20 - m) * unit, ctx.U, (it > 0 || m != 0) ? false : ctx.D);

    const int savedAdaptive = MP_UI_GetAdaptiveLumPerPixelMode();
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    const bool A = savedAdaptive != 0;
    for (int j = 0; j < MP_UI_GetTonemappingMultipleMode(); ++j) {
        MP_value(P, TM::Radius) = 0.0f;
        MP_value(P, TM::Strength) = 0.5f * MP_value(P, TM::Strength) + 0.25f;
        MP_value(P, TM::MacroDetail) = 0.0f;
        MP_value(P, TM::MicroDetail) = 0.0f;
        ctx.RowFromValues(TM::Geometry, TM::Geometry);
        ctx.Run(kernel, ctx.s0 + float(20 - m + j) * unit, unit, A, A || (ctx.D && j == m - 1 && it == 0));
    }
    MP_UI_SetAdaptiveLumPerPixelMode(savedAdaptive);

    if (it > 0) {
        const float r = float(it) * (1.7f + float(it - 2) / -18.0f);
        for (int i = 1; i <= it; ++i) {
            MP_value(P, Sub::Strength) = detail;
            MP_value(P, Sub::Weight) = float(i) / r;
            ctx.RowFromValues(Sub::Geometry, TM::Geometry);
            ctx.Run(kSubSharpen, ctx.s0 + float(20 + 2 * (i - 1)) * unit, unit, A, A);
            ctx.RowFromValues(Sub::Geometry, TM::Geometry);
            ctx.Run(kSubDeNoiseAverage, ctx.s0 + float(21 + 2 * (i - 1)) * unit, unit, A, A);
        }
        ctx.RowFromValues(Sub::Geometry, TM::Geometry);
        ctx.Run(kSubSharpen, ctx.s0 + float(parts) * unit, unit, A, A || ctx.D);
    }
}

void CPostProcessing::ProcessDeNoiseLumHD(const char* kernel, PassContext& ctx)
{
    MP_Params& P = *ctx.P;
    const SavedBlock saved(P);
    MP_row(P, DeNoiseLumHDRows::Layer)[0] = 0.0f;
    MP_row(P, DeNoiseLumHDRows::Layer)[1] = 100.0f;
    namespace L = LumDenoisePasses;
    ctx.Run(kernel, ctx.s0, L::kFirstShare * ctx.share, ctx.U, false);
    saved.RestoreInto(P);
    MP_value(P, DeNoiseLumHDRows::Sharpness) = L::SecondStrength(MP_value(P, DeNoiseLumHDRows::Sharpness));
    MP_value(P, DeNoiseLumHDRows::Quality) = L::SecondQuality(MP_value(P, DeNoiseLumHDRows::Quality));
    ctx.Run(kernel, ctx.s0 + L::kFirstShare * ctx.share, L::kSecondShare * ctx.share, false, ctx.D);
}

void CPostProcessing::ProcessDeNoiseLumUHD(PassContext& ctx)
{
    MP_Params& P = *ctx.P;
    const bool X = MP_UI_checkKernelForcesCPU(kLumUHD) != MP_UI_checkKernelForcesCPU(kLumHD);
    const SavedBlock saved(P);
    MP_row(P, DeNoiseLumUHDRows::Layer)[0] = 0.0f;
    MP_row(P, DeNoiseLumUHDRows::Layer)[1] = 100.0f;
    namespace L = LumDenoisePasses;
    ctx.Run(kLumUHD, ctx.s0, L::kFirstShare * ctx.share, ctx.U, X);
    saved.RestoreInto(P);
    // The second pass runs the HD kernel, so it keeps more of the quality.
    MP_value(P, DeNoiseLumUHDRows::Sharpness) = L::SecondStrength(MP_value(P, DeNoiseLumUHDRows::Sharpness));
    MP_value(P, DeNoiseLumUHDRows::Quality) = 0.75f * MP_value(P, DeNoiseLumUHDRows::Quality) + 0.25f;
    ctx.Run(kLumHD, ctx.s0 + L::kFirstShare * ctx.share, L::kSecondShare * ctx.share, X, ctx.D);
}

void CPostProcessing::ProcessDeNoiseLumIterHD(const char* kernel, PassContext& ctx)
{
    MP_Params& P = *ctx.P;
    const SavedBlock saved(P);
    const float strength = MP_value(saved.copy.get(), DeNoiseLumIterHDRows::Sharpness);
    const float quality = MP_value(saved.copy.get(), DeNoiseLumIterHDRows::Quality);
    const float nf = 199.0f * MP_value(saved.copy.get(), DeNoiseLumIterHDRows::Iterations) + 1.0f;
    // The slider gives 1 .. 200; a damaged value must not make the loop endless.
    const int N = std::isfinite(nf) ? int(std::fmin(std::fmax(nf, -1.0f), 200.0f)) : 1;
    int c = 1;
    if (N > 0) {
        for (int i = 1; i <= N; ++i)
            if (strength * powf(0.9659f, float(i - 1)) > 0.001f)
                c = i;
    }
    for (int i = 1; i <= c; ++i) {
        saved.RestoreInto(P);
        MP_value(P, DeNoiseLumIterHDRows::Sharpness) = strength * powf(0.9659f, float(i - 1));
        MP_value(P, DeNoiseLumIterHDRows::Quality) = quality * powf(0.5f, float(i - 1));
        if (i < c) {
            MP_row(P, DeNoiseLumIterHDRows::Layer)[0] = 0.0f;
            MP_row(P, DeNoiseLumIterHDRows::Layer)[1] = 100.0f;
        }
        const float start = ctx.s0 + float(i) * ctx.share / float(c + 1);
        ctx.Run(kernel, start, ctx.share / float(c + 1), i == 1 ? ctx.U : false, i == c ? ctx.D : false);
        if (Services::IProgress* p = Services::Progress())
            p->AddProgress(5, start);
    }
}
