// The photo-style frame and its table of building blocks.
#include "engine/style/MP_stylesframe.h"

#include <cstring>

#include "engine/MP_paramrows.h"
#include "engine/tone/MP_tonehost.h"

// Runs a style as a list of blocks on a private image and parameter record, then merges the result
// into the destination. MP_runStyle derives the letters, sets up an MP_StyleRun, calls steps and
// ends with finish. One name list generates the host declarations, the function table and the
// geometry rows. Its order must match MP_StyleBlock, whose values index both tables; a swapped
// pair would still compile and run the wrong block.
#define MP_STYLE_BLOCKS(X)                                                                                             \
    X(ColorGradation) X(DynamicLuminance) X(AddGrain) X(SoftBorderlight) X(CenterLight) X(BasicTools) X(Focus)       \
        X(GammaColor) X(GradationLagrange) X(ChromaticMove) X(LightShadow) X(ImageSmooth) X(LocalContrast)             \
            X(SoftRGBContrast) X(ColorMix) X(Sepia) X(WeighedBW) X(BleachBypass) X(ColorFilter) X(ColorIntensity)    \
                X(ColorTint) X(Sharpen) X(Enhance) X(DeNoiseAverage) X(ImageBloom) X(SoftContrast)                     \
                    X(ColorLightShadow) X(automaticbwpoint) X(SoftDetail)

#define MP_STYLE_DECLARE(word)                                                                                         \
    int32_t MP_calcPixel##word(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);
MP_STYLE_BLOCKS(MP_STYLE_DECLARE)
#undef MP_STYLE_DECLARE

namespace {

#define MP_STYLE_HOST(word) MP_calcPixel##word,
// A name missing from the list would leave the last entry empty without a compile error, as
// std::array fills absent initialisers with zero.
constexpr MP_StyleBlockTable kHosts = {MP_STYLE_BLOCKS(MP_STYLE_HOST)};
#undef MP_STYLE_HOST
#define MP_STYLE_GEOMETRY(word) word##Rows::Geometry,
constexpr std::array<int32_t, size_t(MP_StyleBlock::Count)> kGeometryRows = {MP_STYLE_BLOCKS(MP_STYLE_GEOMETRY)};
#undef MP_STYLE_GEOMETRY

// Shared by all runs and only borrowed: a table set through MP_setStyleBlocks must stay alive
// until it is replaced.
const MP_StyleBlockTable* g_blocks = &kHosts;

} // namespace

const MP_StyleBlockTable& MP_styleHostBlocks() { return kHosts; }
void MP_setStyleBlocks(const MP_StyleBlockTable* table) { g_blocks = table ? table : &kHosts; }
int32_t MP_styleBlockGeometryRow(MP_StyleBlock block) { return kGeometryRows[size_t(block)]; }

float MP_StyleValue::of(const MP_StyleLetters& letters) const
{
    if (letter == MP_StyleLetter::None)
        return base;
    // The product is a statement of its own, so where contraction is limited to one expression it
    // is rounded before the addition. For example, 0.5 with factor -0.3 and letter 0.5 gives 0.35.
    const float product = factor * letters[size_t(letter)];
    return base + product;
}

void MP_Task_styleBlend(TaskFuncParams t) { MP_Task_fullRows<MP_EffectImageOp>(t); }

MP_StyleRun::MP_StyleRun(const MP_Params& params, int32_t width, int32_t height, float* source,
                         uint32_t srcPixelSize, uint32_t dstPixelSize)
    : m_width(width), m_height(height), m_source(source), m_srcPixelSize(srcPixelSize), m_dstPixelSize(dstPixelSize),
      m_outerStart(_progressstart), m_outerDelta(_progressdelta), m_image(MP_imageBytes(width, height)),
      m_record(sizeof(MP_Params))
{
    // The buffers are checked before the copies; the caller must test ok() before using the run.
    // Copying the parameters keeps the steps' slot writes out of the caller's record.
    if (!ok())
        return;
    std::memcpy(m_image.as(), source, MP_imageBytes(width, height));
    std::memcpy(m_record.as(), &params, sizeof(MP_Params));
}

bool MP_StyleRun::steps(const MP_StyleStep* steps, int32_t count, const MP_StyleLetters& letters)
{
    MP_Params& block = record();
    float* tmp = image();
    for (int32_t s = 0; s < count; ++s) {
        const MP_StyleStep& step = steps[s];
        // Written as a negated comparison so that a NaN letter skips the step too.
        if (step.when != MP_StyleLetter::None && !(letters[size_t(step.when)] > 0.001f)) {
            _progressstart += _progressdelta;
            continue;
        }
        // The record is not reset between steps, so a slot no step writes keeps the caller's value
        // or that of an earlier step. Of two writes to one slot, the later wins.
        for (int32_t w = 0; w < step.count; ++w)
            MP_row(block, step.writes[size_t(w)].row)[step.writes[size_t(w)].col] =
                step.writes[size_t(w)].value.of(letters);
        int32_t radius = -1;
        // The scaled radius is truncated: 5 x 0.5 x 1.5 = 3.75 becomes 3. Steps without a
        // footprint pass -1.
        if (step.footprint >= 0)
            radius = int32_t((float(step.footprint) * block.previewscalingfactor) * block.unit_kernel_multiplier);
        const MP_InnerRun run{(*g_blocks)[size_t(step.block)], -1, MP_styleBlockGeometryRow(step.block), radius};
        const int32_t result = MP_runInnerHostOn(run, block, m_width, m_height, step.fromSource ? m_source : tmp, tmp,
                                                 m_srcPixelSize, m_dstPixelSize);
        // Only this result stops the chain; the working image may by then hold the output of
        // earlier steps.
        if (result == MP_OUTOFMEMORY) {
            _progressstart = m_outerStart;
            _progressdelta = m_outerDelta;
            return false;
        }
        if (step.reports)
            _progressstart += _progressdelta;
    }
    return true;
}

int32_t MP_StyleRun::finish(MP_TaskFunc finalTask, MP_Params* params, int32_t comboRow, int32_t geometryRow,
                            float* dest)
{
    // Layer and geometry come from the caller's params, not from the record the steps have
    // overwritten.
    return MP_finishEffectHost(finalTask, params, comboRow, geometryRow, m_width, m_height, m_source, dest, image());
}

int32_t MP_runStyle(const MP_StyleChain& chain, int32_t width, int32_t height, float* source, float* dest,
                    uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Zeroed first, so a letter the style does not set reads as 0.
    MP_StyleLetters letters{};
    chain.letters(*params, letters);
    MP_StyleRun run(*params, width, height, source, srcPixelSize, dstPixelSize);
    if (!run.ok())
        return MP_OUTOFMEMORY;
    // Must follow the construction of the run, which saves the undivided range for the failure
    // path. With 4 shares a range of 1 becomes 0.25 per step.
    _progressdelta = _progressdelta / float(chain.progressSteps);
    if (chain.map) {
        chain.map(width, height, source, run.image(), letters);
        _progressstart += _progressdelta;
    }
    // On failure the merge is skipped, and steps has already restored the progress range.
    if (!run.steps(chain.steps, chain.count, letters))
        return MP_OUTOFMEMORY;
    return run.finish(chain.finalTask, params, chain.comboRow, chain.geometryRow, dest);
}
