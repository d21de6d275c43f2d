// The photo-style frame: a style is a constant table of steps, each a building
// block with the slot values the style derives from its own few sliders, run on a
// temporary image that is then blended into the destination with the style's own
// layer mode, opacity and geometry.
#pragma once
#include <array>
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_host.h"
#include "engine/MP_tasks.h"

// The hosts the styles run, as indices into the block table.
enum class MP_StyleBlock : int8_t {
    ColorGradation,
    DynamicLuminance,
    AddGrain,
    SoftBorderlight,
    CenterLight,
    BasicTools,
    Focus,
    GammaColor,
    GradationLagrange,
    ChromaticMove,
    LightShadow,
    ImageSmooth,
    LocalContrast,
    SoftRGBContrast,
    ColorMix,
    Sepia,
    WeighedBW,
    BleachBypass,
    ColorFilter,
    ColorIntensity,
    ColorTint,
    Sharpen,
    Enhance,
    DeNoiseAverage,
    ImageBloom,
    // The other blocks of the polarising filter, the luminance flattening and the fog reduction.
    SoftContrast,
    ColorLightShadow,
    automaticbwpoint,
    SoftDetail,
    Count
};
using MP_StyleBlockTable = std::array<MP_InnerHostFunc, size_t(MP_StyleBlock::Count)>;

// The real hosts.
const MP_StyleBlockTable& MP_styleHostBlocks();
// Tests swap in a table of their own; nullptr restores the real hosts.
void MP_setStyleBlocks(const MP_StyleBlockTable* table);
// The geometry row of a block (zeroed before it runs).
int32_t MP_styleBlockGeometryRow(MP_StyleBlock block);

// The style's inputs a step's values are made of.
// D, F, S, B: details, colour, smoothing and bleach of the contrast styles; G:
// glow; X: a sum of two products a style works out itself.
enum class MP_StyleLetter : int8_t { None, I, H, K, V, Cx, Cy, Fr, Fg, Fb, OR, OG, OB, D, F, S, B, G, X, Count };
using MP_StyleLetters = std::array<float, size_t(MP_StyleLetter::Count)>;

// base + factor x letter, in single precision, the product first.
struct MP_StyleValue {
    float base = 0.f;
    float factor = 0.f;
    MP_StyleLetter letter = MP_StyleLetter::None;
    constexpr MP_StyleValue() = default;
    constexpr MP_StyleValue(float v) : base(v) {}
    constexpr MP_StyleValue(float b, float f, MP_StyleLetter l) : base(b), factor(f), letter(l) {}
    constexpr MP_StyleValue(MP_StyleLetter l) : factor(1.f), letter(l) {}
    float of(const MP_StyleLetters& letters) const;
};
constexpr MP_StyleValue MP_lin(float base, float factor, MP_StyleLetter l) { return {base, factor, l}; }

struct MP_StyleWrite {
    int8_t row = 0;
    int8_t col = 0;
    MP_StyleValue value;
};

// One step: the block, its slot writes, the footprint radius (or -1), whether it
// reads the style's source, and whether it takes a share of the progress.
struct MP_StyleStep {
    static constexpr int kMaxWrites = 40;
    MP_StyleBlock block = MP_StyleBlock::Count;
    bool fromSource = false;
    bool reports = true;
    int16_t footprint = -1;
    int8_t count = 0;
    // A step with a condition runs only when that letter is above 0.001; it
    // takes its share of the progress either way.
    MP_StyleLetter when = MP_StyleLetter::None;
    std::array<MP_StyleWrite, kMaxWrites> writes{};

    constexpr MP_StyleStep(MP_StyleBlock b, bool src = false) : block(b), fromSource(src) {}
    constexpr MP_StyleStep& at(int row, int col, MP_StyleValue v)
    {
        writes[size_t(count++)] = MP_StyleWrite{int8_t(row), int8_t(col), v};
        return *this;
    }
    constexpr MP_StyleStep& set(int row, MP_StyleValue v) { return at(row, 0, v); }
    // Knots x = 0, 0.2 ... 1 with the six ordinates.
    constexpr MP_StyleStep& spline(int row, MP_StyleValue y0, MP_StyleValue y1, MP_StyleValue y2, MP_StyleValue y3,
                                   MP_StyleValue y4, MP_StyleValue y5)
    {
        const MP_StyleValue y[6] = {y0, y1, y2, y3, y4, y5};
        const float x[6] = {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f};
        for (int k = 0; k < 6; ++k) {
            at(row, 2 * k, x[k]);
            at(row, 2 * k + 1, y[k]);
        }
        return *this;
    }
    // The masks most chains use: none (flat at 1) and the mid-tone hump.
    constexpr MP_StyleStep& flatMask(int row) { return spline(row, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f); }
    constexpr MP_StyleStep& humpMask(int row) { return spline(row, 0.f, 0.8f, 1.f, 1.f, 0.8f, 0.f); }
    constexpr MP_StyleStep& combo(int row, float mode, MP_StyleValue opacity)
    {
        at(row, 0, mode);
        return at(row, 1, opacity);
    }
    constexpr MP_StyleStep& footprintOf(int radius)
    {
        footprint = int16_t(radius);
        return *this;
    }
    constexpr MP_StyleStep& onlyIf(MP_StyleLetter l)
    {
        when = l;
        return *this;
    }
    constexpr MP_StyleStep& silent()
    {
        reports = false;
        return *this;
    }
};

struct MP_StyleChain {
    const MP_StyleStep* steps;
    int32_t count;
    int32_t progressSteps; // N: each block reports in 1/N of the range
    int32_t comboRow;
    int32_t geometryRow;
    MP_TaskFunc finalTask;
    void (*letters)(const MP_Params& params, MP_StyleLetters& out);
    // A style's own pass from the source into the temporary image before the
    // blocks (one progress share); the blocks then all run in place.
    void (*map)(int32_t width, int32_t height, const float* source, float* tmp, const MP_StyleLetters& letters) =
        nullptr;
};

// One run of the frame, for a composite host that adds passes of its own between
// or after its steps: the temporary image (a copy of the source, so that a block
// failing before it writes leaves a defined picture), the blocks' private record,
// and the outer progress range, given back when a block fails.
class MP_StyleRun {
public:
    MP_StyleRun(const MP_Params& params, int32_t width, int32_t height, float* source, uint32_t srcPixelSize,
                uint32_t dstPixelSize);
    bool ok() const { return m_image.ok() && m_record.ok(); }
    MP_Params& record() { return *m_record.as<MP_Params>(); }
    float* image() const { return m_image.as<float>(); }
    // Runs the steps in order: slot writes, footprint, then the block; a reporting
    // step advances _progressstart by _progressdelta. false when a block fails.
    bool steps(const MP_StyleStep* steps, int32_t count, const MP_StyleLetters& letters);
    // The final blend of the temporary image into dest by the host's combo and geometry.
    int32_t finish(MP_TaskFunc finalTask, MP_Params* params, int32_t comboRow, int32_t geometryRow, float* dest);

private:
    int32_t m_width, m_height;
    float* m_source;
    uint32_t m_srcPixelSize, m_dstPixelSize;
    float m_outerStart, m_outerDelta;
    MP_HostBuffer m_image;
    MP_HostBuffer m_record;
};

// Runs a style: 0, or -1 with the destination untouched when the temporary image
// cannot be had or a block fails.
int32_t MP_runStyle(const MP_StyleChain& chain, int32_t width, int32_t height, float* source, float* dest,
                    uint32_t srcPixelSize, uint32_t dstPixelSize, MP_Params* params);

// The final blend: the temporary image is the effect colour.
void MP_Task_styleBlend(TaskFuncParams t);

