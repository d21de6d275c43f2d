// The RAW adjust chain: turns a RAW adjust record into a fixed, ordered chain of
// engine kernels over a 16-bit RGB buffer, skipping every step whose values are
// neutral, and applies it to the whole series. The progress of one run is split
// among its active steps by constant weights (two of them scale with the
// denoise quality), so that the bar moves as the work does; the FX values count
// towards the total although no step applies them.
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_preview.h"
#include "engine/MP_stats.h"
#include "model/exposureseries.h"
#include "pipeline/loadingservices.h"
#include "pipeline/lumdenoisepasses.h"
#include "pipeline/openclmanager.h"
#include "pipeline/services.h"

using D = MP_RAWADJUST_DATA;

// Gives the position at which each control counts as untouched. MakePlan skips steps whose values
// sit here, so a new enum value needs a case unless its rest position is the 0.5 of the default
// branch. A wrong entry makes the step run on an untouched record or stay off on a changed one.
float MP_RAWADJUST_DATA::Neutral(EValue e)
{
    switch (e) {
    case eWHITEBALANCE_TEMPERATURE: return 0.348148f;
    case eWHITEBALANCE_RED: case eWHITEBALANCE_GREEN: case eWHITEBALANCE_BLUE: return 1.0f;
    case eDENOISE_QUALITY: case eDENOISE_NOISE: case eDENOISE_COLORCLOUDS: case eDENOISE_BANDING:
    case eDENOISE_SMOOTH: case eDENOISE_HOTPIXEL: case eDENOISE_SHARPEN: case eEXPOSE_BRILLIANCE:
    case eEXPOSE_BLACKPOINT: case eCOLOR_ABERRATION: case eDISTORTION_AUTOFIT: case ePANORAMA_MODE:
    case eFX_FOG: case eFX_HIGHLIGHTS: case eFX_SEPIA: case eFX_GRAIN:
    case eDETAIL_CLARITY_SHADOWS: case eDETAIL_CLARITY_MIDTONES: case eDETAIL_CLARITY_LIGHTS:
    case eDETAIL_MICRODETAIL_SHADOWS: case eDETAIL_MICRODETAIL_MIDTONES: case eDETAIL_MICRODETAIL_LIGHTS:
        return 0.0f;
    case eEXPOSE_WHITEPOINT: return 1.0f;
    // These two rest at a quarter because RunDetail passes 0.25 to its kernel as no change and
    // stretches only the range above it.
    case eDETAIL_CLARITY: case eDETAIL_MICRODETAIL: return 0.25f;
    default: return 0.5f;
    }
}

// Fills each word from Neutral, so a plan made from this record has no active step and a total of
// 0.
MP_RAWADJUST_DATA MP_RAWADJUST_DATA::NeutralRecord()
{
    MP_RAWADJUST_DATA d{};
    for (int i = 0; i < eCOUNT; ++i)
        d.w[i].f = Neutral(EValue(i));
    // The loop wrote the flag words through their float member; they are set again through the
    // integer member, the one Flag reads.
    d.w[eDISTORTION_AUTOFIT].i = 0;
    d.w[ePANORAMA_MODE].i = 0;
    return d;
}

namespace {

// The distance has to reach epsilon, so slider rounding below 0.001 does not start a kernel. A NaN
// value compares false and counts as unchanged. Meant for float words: a flag of 1 read as a float
// is about 1e-45 and would look unchanged.
bool Changed(const D& d, D::EValue e, float epsilon = 0.001f)
{
    return std::fabs(d.Value(e) - D::Neutral(e)) >= epsilon;
}

// Tests first to last inclusive in enum order, so the values of a group must stay contiguous in
// EValue; one inserted in between would join the test.
bool AnyChanged(const D& d, D::EValue first, D::EValue last)
{
    for (int e = first; e <= last; ++e)
        if (Changed(d, D::EValue(e)))
            return true;
    return false;
}

// Indexes the arrays of SPlan. The entries are listed in the order the steps run, but that order
// is fixed by the Run functions below, so moving an entry here does not move its step. sCOUNT must
// stay last, since it sizes the arrays.
enum EStep {
    sLUMDENOISE, sCOLORCLOUDS, sBANDING, sSMOOTH, sHOTPIXEL, sTEMPERATURE, sWHITEBALANCE, sCHROMATIC,
    sABERRATION, sCOLORBALANCE, sBWBALANCE, sBRILLIANCE, sBASIC, sDYNBRIGHTNESS, sLIGHTSHADOW, sBWPOINT,
    sCLARITY, sMICRODETAIL, sVIBRANCE, sINTENSITY, sPALETTE, sCOLORLIGHTSHADOW, sVIGNETTE, sGEOMETRY,
    sSHARPEN, sCOUNT
};

// Which steps run, with their progress weights, and the progress total.
struct SPlan {
    // Weights are stored for inactive steps too; only those with on set are added to the total.
    bool on[sCOUNT] = {};
    float weight[sCOUNT] = {};
    float total = 0.0f;
};

// Decides once, before any kernel runs, which steps are active. The Run functions rely on these
// flags and do not test the sliders again.
SPlan MakePlan(const D& d)
{
    SPlan plan;
    // Scales the two quality-dependent weights from 0.1 at slider 0 to 3.1 at slider 1. At 0.5 the
    // factor is 1.6, which gives luminance denoise a weight of about 1593.
    const float quality = 3.0f * d.Value(D::eDENOISE_QUALITY) + 0.1f;
    const auto set = [&plan](EStep s, bool on, float weight) {
        plan.on[s] = on;
        plan.weight[s] = weight;
    };
    // White balance is judged by the differences between the channels and not against Neutral:
    // equal gains such as 1.2, 1.2, 1.2 leave the step off, while 1.2, 1.0, 1.0 turns it on.
    const float r = d.Value(D::eWHITEBALANCE_RED), g = d.Value(D::eWHITEBALANCE_GREEN),
                b = d.Value(D::eWHITEBALANCE_BLUE);
    set(sLUMDENOISE, Changed(d, D::eDENOISE_NOISE), quality * 995.8f);
    set(sCOLORCLOUDS, Changed(d, D::eDENOISE_COLORCLOUDS), 1285.4f);
    set(sBANDING, Changed(d, D::eDENOISE_BANDING), 1360.8f);
    set(sSMOOTH, Changed(d, D::eDENOISE_SMOOTH), 1050.1f);
    set(sHOTPIXEL, Changed(d, D::eDENOISE_HOTPIXEL), 208.7f);
    set(sTEMPERATURE, Changed(d, D::eWHITEBALANCE_TEMPERATURE), 24.7f);
    set(sWHITEBALANCE,
        std::fabs(r - g) >= 0.001f || std::fabs(g - b) >= 0.001f || std::fabs(r - b) >= 0.001f, 14.5f);
    set(sCHROMATIC, AnyChanged(d, D::eCOLOR_CA_GREEN, D::eCOLOR_CA_RED), 130.0f);
    set(sABERRATION, Changed(d, D::eCOLOR_ABERRATION), 660.1f);
    set(sCOLORBALANCE, AnyChanged(d, D::eCOLORBALANCE_CR, D::eCOLORBALANCE_YB), 17.7f);
    set(sBWBALANCE, AnyChanged(d, D::eCOLORBALANCE_WHITE, D::eCOLORBALANCE_BLACK_YB), 138.6f);
    set(sBRILLIANCE, Changed(d, D::eEXPOSE_BRILLIANCE), 16.8f);
    set(sBASIC, Changed(d, D::eEXPOSE_GAMMA) || Changed(d, D::eEXPOSE_CONTRAST), 72.9f);
    set(sDYNBRIGHTNESS, Changed(d, D::eEXPOSE_DYN_BRIGHTNESS), 110.5f);
    set(sLIGHTSHADOW, Changed(d, D::eEXPOSE_LIGHTS) || Changed(d, D::eEXPOSE_SHADOWS), 62.4f);
    set(sBWPOINT, Changed(d, D::eEXPOSE_BLACKPOINT) || Changed(d, D::eEXPOSE_WHITEPOINT), 9.4f);
    set(sCLARITY, Changed(d, D::eDETAIL_CLARITY), 845.1f);
    set(sMICRODETAIL, Changed(d, D::eDETAIL_MICRODETAIL), 496.2f);
    set(sVIBRANCE, Changed(d, D::eCOLOR_DYNAMIC), 65.8f);
    set(sINTENSITY, Changed(d, D::eCOLOR_INTENSITY), 35.4f);
    set(sPALETTE, AnyChanged(d, D::ePALETTE_RED, D::ePALETTE_MAGENTA), 149.1f);
    set(sCOLORLIGHTSHADOW, Changed(d, D::eCOLOR_LIGHTS) || Changed(d, D::eCOLOR_SHADOWS), 32.8f);
    set(sVIGNETTE, Changed(d, D::eDISTORTION_VIGNETTE), 68.4f);
    set(sGEOMETRY, CExposureSeries::IsRAWAdjustDistortionActive(d), 361.2f);
    set(sSHARPEN, Changed(d, D::eDENOISE_SHARPEN), quality * 678.6f);
    // The sum must cover exactly the steps that will run, because Run divides by it to place each
    // kernel on the progress bar.
    for (int s = 0; s < sCOUNT; ++s)
        if (plan.on[s])
            plan.total += plan.weight[s];
    static constexpr struct { D::EValue value; float weight; } kFX[] = {
        {D::eFX_FOG, 219.5f}, {D::eFX_HIGHLIGHTS, 131.0f}, {D::eFX_SEPIA, 10.2f}, {D::eFX_GRAIN, 41.9f},
        {D::eFX_ND_TOP, 37.3f}, {D::eFX_ND_BOTTOM, 37.3f}, {D::eFX_ND_LEFT, 37.3f}, {D::eFX_ND_RIGHT, 37.3f}};
    for (const auto& fx : kFX)
        if (Changed(d, fx.value))
            plan.total += fx.weight;
    return plan;
}

void SetLuminanceFromOptions() { Services::ApplyLuminanceWeights(); }

// One run of the chain: the parameter record and the progress placement.
class CChain {
public:
    // The record is kept by reference and must outlive the chain. Divisor and total are divided by
    // in Run, so the caller has to pass values other than 0.
    CChain(const D& d, unsigned w, unsigned h, unsigned short* buffer, int category, float start, float range,
           float divisor, float total)
        : d_(d), w_(w), h_(h), buffer_(buffer), category_(category), start_(start), range_(range),
          divisor_(divisor), total_(total), P(std::make_unique<MP_Params>())
    {
        // The block is cleared once per chain and not between steps. Rows written by one step are
        // still there for the next, so each step has to set the rows its kernel depends on.
        std::memset(P.get(), 0, sizeof(MP_Params));
    }

    float v(D::EValue e) const { return d_.Value(e); }
    MP_Params& p() { return *P; }

    // Runs a kernel in place with the share `weight` of the progress.
    void Run(const char* kernel, float weight)
    {
        // Example for the second of four pictures (start 0.25, range 0.25, divisor 4): with a
        // quarter of the total done, a step of half the total starts at 0.25 + 0.25 / 4 = 0.3125
        // and covers 0.5 x 0.25 = 0.125. The pieces join without gaps only if range equals 1 /
        // divisor.
        const float start = start_ + (done_ / total_) / divisor_;
        const float range = (weight / total_) * range_;
        OpenCLManager::getInstance()->executeKernel(kernel, w_, h_, reinterpret_cast<float*>(buffer_),
                                                    reinterpret_cast<float*>(buffer_), 6, 6, P.get(), category_,
                                                    start, range, true, true);
        // Advanced after the kernel, so the next step starts where this one ended. A step split
        // over several runs must pass shares that add up to its weight.
        done_ += weight;
    }

    void Flat(int s)
    {
        // Six points as position and height pairs, with height 1 at each position from 0 to 1, so
        // the mask weighs all of them alike.
        static constexpr float kFlat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
        std::memcpy(MP_row(P.get(), s), kFlat, sizeof(kFlat));
    }
    void Layer(int s)
    {
        // The second entry is a strength in percent, here full. The dynamic brightness step writes
        // its own value there instead of calling this.
        MP_row(P.get(), s)[0] = 0.0f;
        MP_row(P.get(), s)[1] = 100.0f;
    }
    void NoGeometry(int s) { std::memset(MP_row(P.get(), s), 0, MP_ROW_BYTES); }
    // The common tail of most steps: the layer and no geometry, after a flat mask curve.
    void Tail(int layer, int geometry)
    {
        Layer(layer);
        NoGeometry(geometry);
    }
    // Takes the mask row first. Steps that write a mask curve of their own must use the
    // two-argument form, or this one would overwrite the curve with the flat one.
    void Tail(int mask, int layer, int geometry)
    {
        Flat(mask);
        Tail(layer, geometry);
    }

    // Refers to the caller's record and is no copy.
    const D& d_;
    unsigned w_, h_;
    unsigned short* buffer_;

private:
    int category_;
    float start_, range_, divisor_, total_;
    float done_ = 0.0f;
    std::unique_ptr<MP_Params> P;
};

void RunDenoise(CChain& c, const SPlan& plan)
{
    MP_Params& P = c.p();
    // Needs previewscalingfactor to be set already. A factor of 0.25 halves the denoise strength,
    // which matches the effect on a scaled buffer to the full-size picture.
    const float root = std::sqrt(P.previewscalingfactor);
    // The small offset keeps the quality above 0 when the slider is at 0, and the minimum keeps
    // slider 1 from passing 1.
    const float quality = std::min(c.v(D::eDENOISE_QUALITY) + 0.001f, 1.0f);
    if (plan.on[sLUMDENOISE]) {
        // The exponent flattens the low end of the slider: 0.5 becomes about 0.435, while 0 and 1
        // stay where they are.
        const float strength = std::pow(c.v(D::eDENOISE_NOISE), 1.2f);
        namespace R = DeNoiseLumHDRows;
        namespace L = LumDenoisePasses;
        MP_value(P, R::Sharpness) = strength * root;
        MP_value(P, R::Quality) = quality;
        // Set once for both passes, since the rows keep their contents between runs; only
        // sharpness and quality are rewritten for the second.
        c.Tail(R::Mask, R::Layer, R::Geometry);
        c.Run("MP_calcPixelDeNoiseLumHD", plan.weight[sLUMDENOISE] * L::kFirstShare);
        // The third is taken of the strength before the preview's root, as always.
        MP_value(P, R::Sharpness) = L::SecondStrength(strength) * root;
        MP_value(P, R::Quality) = L::SecondQuality(quality);
        c.Run("MP_calcPixelDeNoiseLumHD", plan.weight[sLUMDENOISE] * L::kSecondShare);
    }
    if (plan.on[sCOLORCLOUDS]) {
        namespace R = ColorCloudsRows;
        MP_value(P, R::Radius) = 0.5f;
        MP_value(P, R::Strength) = c.v(D::eDENOISE_COLORCLOUDS);
        c.Tail(R::Mask, R::Layer, R::Geometry);
        c.Run("MP_calcPixelColorClouds", plan.weight[sCOLORCLOUDS]);
    }
    if (plan.on[sBANDING]) {
        namespace R = DeNoiseBandingRows;
        MP_value(P, R::Radius) = 1.0f;
        MP_value(P, R::Intensity) = c.v(D::eDENOISE_BANDING);
        c.Tail(R::Mask, R::Layer, R::Geometry);
        c.Run("MP_calcPixelDeNoiseBanding", plan.weight[sBANDING]);
    }
    if (plan.on[sSMOOTH]) {
        namespace R = LocalContrastRows;
        MP_value(P, R::Radius) = 0.1f;
        // Uses the local contrast kernel below its no-change value of 0.25. The slider moves the
        // strength from 0.25 at 0 down to 0.0625 at 1, so it stays above 0.
        MP_value(P, R::Strength) = 0.25f - 0.1875f * std::pow(c.v(D::eDENOISE_SMOOTH), 0.75f);
        c.Tail(R::Mask, R::Layer, R::Geometry);
        // Run works in place, so the second call smooths the result of the first; each takes half
        // of the step's weight.
        c.Run("MP_calcPixelLocalContrast", plan.weight[sSMOOTH] * 0.5f);
        c.Run("MP_calcPixelLocalContrast", plan.weight[sSMOOTH] * 0.5f);
    }
    if (plan.on[sHOTPIXEL]) {
        // Position and height pairs: the mask is 0 at both ends, 0.8 at 0.2 and 0.8, and 1 at 0.4
        // and 0.6, so the effect fades out towards the extremes.
        static constexpr float kCurve[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
        namespace R = DeNoiseMedianRows;
        MP_value(P, R::Sharpness) = c.v(D::eDENOISE_HOTPIXEL);
        std::memcpy(MP_row(P, R::Mask), kCurve, sizeof(kCurve));
        // The two-argument form leaves the curve just copied in place.
        c.Tail(R::Layer, R::Geometry);
        c.Run("MP_calcPixelDeNoiseMedian", plan.weight[sHOTPIXEL]);
    }
}

void RunColour(CChain& c, const SPlan& plan)
{
    MP_Params& P = c.p();
    if (plan.on[sTEMPERATURE]) {
        namespace R = ColorTemperatureRows;
        MP_value(P, R::Temperature) = c.v(D::eWHITEBALANCE_TEMPERATURE);
        c.Tail(R::Mask, R::Layer, R::Geometry);
        c.Run("MP_calcPixelColorTemperature", plan.weight[sTEMPERATURE]);
    }
    if (plan.on[sWHITEBALANCE]) {
        namespace R = WhitebalanceRows;
        // Red, green and blue sit at entries 2 to 4 of a colour row, as in the vignette tint.
        float* colour = MP_row(P, R::Colour);
        colour[2] = c.v(D::eWHITEBALANCE_RED);
        colour[3] = c.v(D::eWHITEBALANCE_GREEN);
        colour[4] = c.v(D::eWHITEBALANCE_BLUE);
        c.Tail(R::Layer, R::Geometry);
        c.Run("MP_calcPixelWhitebalance", plan.weight[sWHITEBALANCE]);
    }
    if (plan.on[sCHROMATIC]) {
        namespace R = ChromaticZoomRows;
        // The three shifts are clamped here, so a record value outside 0..1 does not reach the
        // kernel.
        MP_value(P, R::Green) = std::clamp(c.v(D::eCOLOR_CA_GREEN), 0.0f, 1.0f);
        MP_value(P, R::Blue) = std::clamp(c.v(D::eCOLOR_CA_BLUE), 0.0f, 1.0f);
        MP_value(P, R::Red) = std::clamp(c.v(D::eCOLOR_CA_RED), 0.0f, 1.0f);
        MP_value(P, R::Zoom) = 0.0f;
        MP_row(P, R::Centre)[0] = MP_row(P, R::Centre)[1] = 0.5f;
        c.Tail(R::Layer, R::Geometry);
        c.Run("MP_calcPixelChromaticZoom", plan.weight[sCHROMATIC]);
    }
    if (plan.on[sABERRATION]) {
        namespace R = ChromaticAberrationRows;
        MP_value(P, R::Radius) = 0.4f;
        MP_value(P, R::Sharpness) = c.v(D::eCOLOR_ABERRATION);
        c.Tail(R::Layer, R::Geometry);
        c.Run("MP_calcPixelChromaticAberration", plan.weight[sABERRATION]);
    }
    if (plan.on[sCOLORBALANCE]) {
        namespace R = ColorBalanceRows;
        // Only the middle half of the kernel's range is used: slider 0 gives 0.25, 0.5 stays 0.5
        // and 1 gives 0.75. The loop needs the three rows in the same order as the enum values.
        for (int i = 0; i < 3; ++i)
            MP_value(P, R::CyanRed + i) = 0.5f + 0.5f * (c.v(D::EValue(D::eCOLORBALANCE_CR + i)) - 0.5f);
        c.Tail(R::Layer, R::Geometry);
        c.Run("MP_calcPixelColorBalance", plan.weight[sCOLORBALANCE]);
    }
    if (plan.on[sBWBALANCE]) {
        namespace R = BWcorrectionRows;
        // Four white and then four black values go in unscaled. Rows and enum values are paired by
        // offset, so both lists must keep the same order.
        for (int i = 0; i < 8; ++i)
            MP_value(P, R::White + i) = c.v(D::EValue(D::eCOLORBALANCE_WHITE + i));
        c.Tail(R::Layer, R::Geometry);
        c.Run("MP_calcPixelBWcorrection", plan.weight[sBWBALANCE]);
    }
}

// Brilliance: the kernel's result mixed with the picture before it by √v.
void RunBrilliance(CChain& c, float weight)
{
    MP_Params& P = c.p();
    const float v = c.v(D::eEXPOSE_BRILLIANCE);
    // Measured before the kernel runs, because Run overwrites the buffer. It therefore describes
    // the picture as the denoise and colour steps left it.
    const float lum = MP_UI_GetAverageLuminance(c.buffer_, float(c.w_), float(c.h_));
    MP_value(P, WeighedBWRows::Spread) = std::pow(lum, 1.5f) * v;
    c.Tail(WeighedBWRows::Layer, WeighedBWRows::Geometry);
    // Three samples per pixel without row padding; the copy and the mixing loop both rely on this.
    const size_t samples = size_t(c.w_) * c.h_ * 3;
    unsigned short* before = static_cast<unsigned short*>(std::malloc(samples * sizeof(unsigned short)));
    if (before)
        std::memcpy(before, c.buffer_, samples * sizeof(unsigned short));
    c.Run("MP_calcPixelWeighedBW", weight);
    // Without memory for the copy the step still runs, but the kernel's result stays unmixed at
    // full strength.
    if (!before)
        return;
    // Weights in 14-bit fixed point: a slider of 0.25 gives 8192, half old and half new. They add
    // up to 16384, so a sum is at most 65535 x 16384, which fits 32 bits, and the shift brings it
    // back to 0..65535. The slider must be within 0..1, or the unsigned subtraction below would
    // wrap.
    const uint32_t mix = uint32_t(std::sqrt(v) * 16384.0f);
    for (size_t i = 0; i < samples; ++i)
        c.buffer_[i] = uint16_t((uint32_t(before[i]) * (16384u - mix) + uint32_t(c.buffer_[i]) * mix) >> 14);
    std::free(before);
}

void RunExpose(CChain& c, const SPlan& plan)
{
    MP_Params& P = c.p();
    if (plan.on[sBRILLIANCE])
        RunBrilliance(c, plan.weight[sBRILLIANCE]);
    // Gamma and contrast share one kernel run, so either slider starts it and the other then
    // passes its neutral 0.5.
    if (plan.on[sBASIC]) {
        namespace R = BasicToolsRows;
        MP_value(P, R::Brightness) = 0.5f;
        MP_value(P, R::Contrast) = c.v(D::eEXPOSE_CONTRAST);
        // Halves the slider's travel around the neutral 0.5, so its ends give 0.25 and 0.75.
        MP_value(P, R::Gamma) = 0.5f + 0.5f * (c.v(D::eEXPOSE_GAMMA) - 0.5f);
        c.Tail(R::Mask, R::Layer, R::Geometry);
        c.Run("MP_calcPixelBasicTools", plan.weight[sBASIC]);
    }
    if (plan.on[sDYNBRIGHTNESS]) {
        const float v = c.v(D::eEXPOSE_DYN_BRIGHTNESS);
        namespace R = DynamicLuminanceRows;
        MP_value(P, R::Intensity) = v;
        MP_value(P, R::Compression) = 0.0f;
        MP_row(P, R::Layer)[0] = 0.0f;
        // The layer strength grows with the distance from neutral: 0 at 0.5, 50 at 0.75 and 100 at
        // either end. The effect fades in instead of jumping once the slider passes the threshold.
        MP_row(P, R::Layer)[1] = std::fabs(v - 0.5f) * 200.0f;
        c.NoGeometry(R::Geometry);
        c.Run("MP_calcPixelDynamicLuminance", plan.weight[sDYNBRIGHTNESS]);
    }
    if (plan.on[sLIGHTSHADOW]) {
        namespace R = LightShadowRows;
        MP_value(P, R::HighlightClip) = 1.0f;
        MP_value(P, R::ShadowClip) = 0.0f;
        MP_value(P, R::Highlights) = c.v(D::eEXPOSE_LIGHTS);
        MP_value(P, R::Shadows) = c.v(D::eEXPOSE_SHADOWS);
        c.Tail(R::Layer, R::Geometry);
        c.Run("MP_calcPixelLightShadow", plan.weight[sLIGHTSHADOW]);
    }
    if (plan.on[sBWPOINT]) {
        namespace R = manualbwpointRows;
        MP_value(P, R::Black) = c.v(D::eEXPOSE_BLACKPOINT);
        MP_value(P, R::White) = c.v(D::eEXPOSE_WHITEPOINT);
        c.Tail(R::Layer, R::Geometry);
        c.Run("MP_calcPixelmanualbwpoint", plan.weight[sBWPOINT]);
    }
}

// Clarity or micro-detail: the kernel takes 0.25 as no change, and the positive
// side acts twice as strongly; the group's three values shape its tone curve.
void RunDetail(CChain& c, D::EValue value, float radius, float weight)
{
    MP_Params& P = c.p();
    const float strength = c.v(value);
    // Shadows, midtones and lights are found by offset, so they must directly follow their main
    // value in EValue in this order.
    const float S = c.v(D::EValue(value + 1)), M = c.v(D::EValue(value + 2)), L = c.v(D::EValue(value + 3));
    namespace R = LocalContrastRows;
    MP_value(P, R::Radius) = radius;
    // Up to 0.25 the slider passes unchanged; above it the distance doubles, so 0.5 gives 0.75 and
    // 1 gives 1.75.
    MP_value(P, R::Strength) = strength <= 0.25f ? strength : 0.25f + 2.0f * (strength - 0.25f);
    // Builds six points from three values, each inner point borrowing a quarter of its neighbour.
    // With shadows 1 and the others 0 the heights are 1, 1, 0.25, 0, 0, 0.
    const float curve[12] = {0.0f, S, 0.2f, S + 0.25f * M, 0.4f, M + 0.25f * S,
                             0.6f, M + 0.25f * L, 0.8f, L + 0.25f * M, 1.0f, L};
    // Odd entries are heights and are clamped, since two full neighbours would give 1.25; even
    // entries are positions and are copied as they are.
    for (int i = 0; i < 12; ++i)
        MP_row(P, R::Mask)[i] = i % 2 ? std::clamp(curve[i], 0.0f, 1.0f) : curve[i];
    c.Tail(R::Layer, R::Geometry);
    c.Run("MP_calcPixelLocalContrast", weight);
}

void RunDetailAndColour(CChain& c, const SPlan& plan)
{
    MP_Params& P = c.p();
    // Clarity and micro-detail share one kernel and differ in the radius, 1.0 against 0.1. Their
    // tone values alone do not start them; only the main slider does.
    if (plan.on[sCLARITY])
        RunDetail(c, D::eDETAIL_CLARITY, 1.0f, plan.weight[sCLARITY]);
    if (plan.on[sMICRODETAIL])
        RunDetail(c, D::eDETAIL_MICRODETAIL, 0.1f, plan.weight[sMICRODETAIL]);
    if (plan.on[sVIBRANCE]) {
        namespace R = ColorVibranceRows;
        MP_value(P, R::Vibrance) = c.v(D::eCOLOR_DYNAMIC);
        c.Tail(R::Mask, R::Layer, R::Geometry);
        c.Run("MP_calcPixelColorVibrance", plan.weight[sVIBRANCE]);
    }
    if (plan.on[sINTENSITY]) {
        namespace R = ColorIntensityRows;
        MP_value(P, R::Strength) = c.v(D::eCOLOR_INTENSITY);
        c.Tail(R::Mask, R::Layer, R::Geometry);
        c.Run("MP_calcPixelColorIntensity", plan.weight[sINTENSITY]);
    }
    if (plan.on[sPALETTE]) {
        namespace R = ColorPaletteRows;
        // The eight colours are paired by offset from red, so the palette rows and the enum values
        // must keep the same order.
        for (int i = 0; i < 8; ++i)
            MP_value(P, R::Red + i) = c.v(D::EValue(D::ePALETTE_RED + i));
        c.Tail(R::Layer, R::Geometry);
        c.Run("MP_calcPixelColorPalette", plan.weight[sPALETTE]);
    }
    if (plan.on[sCOLORLIGHTSHADOW]) {
        namespace R = ColorLightShadowRows;
        MP_value(P, R::HighlightTint) = c.v(D::eCOLOR_LIGHTS);
        MP_value(P, R::ShadowTint) = c.v(D::eCOLOR_SHADOWS);
        c.Tail(R::Layer, R::Geometry);
        c.Run("MP_calcPixelColorLightShadow", plan.weight[sCOLORLIGHTSHADOW]);
    }
}

void RunDistortion(CChain& c, const SPlan& plan)
{
    MP_Params& P = c.p();
    if (plan.on[sVIGNETTE]) {
        // Maps the slider to -1..1. The power is taken of the absolute value, because a negative
        // base with a fractional exponent gives NaN, and the sign is put back afterwards. The ends
        // give 0.15 and 0.85, and 0.75 gives about 0.62.
        const float x = 2.0f * (c.v(D::eDISTORTION_VIGNETTE) - 0.5f);
        const float sign = x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f);
        namespace R = VignetteRows;
        MP_value(P, R::Intensity) = 0.5f + sign * std::pow(std::fabs(x), 1.5f) * 0.5f * 0.7f;
        MP_value(P, R::Sharpness) = 0.0f;
        MP_value(P, R::Aspect) = 1.0f;
        MP_row(P, R::Position)[0] = MP_row(P, R::Position)[1] = 0.5f;
        float* tint = MP_row(P, R::Tint);
        tint[2] = tint[3] = tint[4] = 1.0f;
        c.Tail(R::Layer, R::Geometry);
        c.Run("MP_calcPixelVignette", plan.weight[sVIGNETTE]);
    }
    if (plan.on[sGEOMETRY]) {
        namespace R = RAWGeometryRows;
        MP_value(P, R::Lens) = c.v(D::eDISTORTION_LENS);
        MP_value(P, R::Vertical) = c.v(D::eDISTORTION_VERTICAL);
        MP_value(P, R::Horizontal) = c.v(D::eDISTORTION_HORIZONTAL);
        MP_value(P, R::Rotation) = c.v(D::eDISTORTION_ROTATE);
        // This kernel value is centred on 0, unlike its neighbours, which pass the slider position
        // with 0.5 as neutral.
        MP_value(P, R::Zoom) = c.v(D::eDISTORTION_ZOOM) - 0.5f;
        MP_value(P, R::Aspect) = c.v(D::eDISTORTION_ASPECT);
        MP_row(P, R::Shift)[0] = c.v(D::eDISTORTION_SCROLLH);
        MP_row(P, R::Shift)[1] = c.v(D::eDISTORTION_SCROLLV);
        MP_row(P, R::Centre)[0] = MP_row(P, R::Centre)[1] = 0.5f;
        // The flag is an integer word and must be read through Flag; Value would turn its bits
        // into a tiny float. It takes effect only when another geometry slider has started the
        // step.
        MP_value(P, R::AutoFit) = float(c.d_.Flag(D::eDISTORTION_AUTOFIT));
        float* trapezoid = MP_row(P, R::Trapezoid);
        // The four values are mirrored around 0.5, so 0.7 becomes 0.3 and neutral stays neutral.
        // Vertical stretch comes before horizontal, the reverse of the trapezoid pair.
        trapezoid[0] = 1.0f - c.v(D::eDISTORTION_TRAPEZH);
        trapezoid[1] = 1.0f - c.v(D::eDISTORTION_TRAPEZV);
        trapezoid[2] = 1.0f - c.v(D::eDISTORTION_STRETCHV);
        trapezoid[3] = 1.0f - c.v(D::eDISTORTION_STRETCHH);
        c.Run("MP_calcPixelRAWGeometry", plan.weight[sGEOMETRY]);
    }
    SetLuminanceFromOptions();
    // Sharpening comes last, so it works on the pixels after the geometry step has moved them.
    if (plan.on[sSHARPEN]) {
        namespace R = HDLumSharpenRows;
        MP_value(P, R::Strength) = std::sqrt(P.previewscalingfactor) * c.v(D::eDENOISE_SHARPEN);
        MP_value(P, R::Quality) = std::min(c.v(D::eDENOISE_QUALITY) + 0.001f, 1.0f);
        c.Tail(R::Mask, R::Layer, R::Geometry);
        c.Run("MP_calcPixelHDLumSharpen", plan.weight[sSHARPEN]);
    }
}

} // namespace

// Runs the whole chain on destination and leaves source alone unless both are the same buffer.
// Each must hold width x height pixels of 6 bytes. A null pointer ends the call after the progress
// reset, before any global setting is touched.
void CExposureSeries::CalcRAWAdjustOnBuffer(MP_RAWADJUST_DATA data, unsigned int width, unsigned int height,
                                            unsigned short* source, unsigned short* destination,
                                            int progressCategory, float progressStart, float progressRange,
                                            float progressDivisor)
{
    MP_UI_ResetGlobalCalculationProgress();
    if (!source || !destination)
        return;
    const double t0 = MP_UI_GetActualTime();
    const int output = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(0);
    // The chain works in place, so the picture is copied first; memmove also copes with buffers
    // that overlap.
    if (source != destination)
        std::memmove(destination, source, size_t(width) * height * 6);
    // Panorama mode and kernel output are global settings, saved here and put back at the end. A
    // return added in between would leave them changed for later calculations.
    const int panorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(data.Flag(D::ePANORAMA_MODE));

    const SPlan plan = MakePlan(data);
    // A neutral record has a total of 0 and a caller may pass no divisor; both become 1 so that
    // the chain never divides by 0.
    CChain chain(data, width, height, destination, progressCategory, progressStart, progressRange,
                 progressDivisor > 0.0f ? progressDivisor : 1.0f, plan.total > 0.0f ? plan.total : 1.0f);
    MP_Params& P = chain.p();
    // A series without a size yet would give an infinite scale: treat the buffer as full size.
    const bool sized = m_uiWidth != 0 && m_uiHeight != 0 && m_uiWidth != 0xFFFFFFFFu && m_uiHeight != 0xFFFFFFFFu;
    // Must be set before the denoise and sharpen steps, which take its root as a factor. No step
    // assigns it again, so it holds for the whole chain.
    P.previewscalingfactor = sized ? MP_UI_GetPreviewScalingFactorFromResolution(int(m_uiWidth), int(m_uiHeight),
                                                                                  int(width), int(height))
                                   : 1.0f;
    MP_UI_GetLuminanzConvRGB(&P.lumr, &P.lumg, &P.lumb);
    P.kernel_exponent = MP_UI_GetKernelExponent();
    P.loopstep = MP_UI_GetLoopstep();
    SetLuminanceFromOptions();

    // Each group works on the output of the one before, so the order is part of the result.
    // Denoise comes first and sees the pixels before any colour or tone change.
    RunDenoise(chain, plan);
    RunColour(chain, plan);
    RunExpose(chain, plan);
    SetLuminanceFromOptions();
    RunDetailAndColour(chain, plan);
    RunDistortion(chain, plan);

    // The FX weights are in the total without a kernel to advance past them, so the steps alone
    // may stop short; this completes the progress.
    MP_UI_SetGlobalCalculationProgress(1.0f);
    MP_UI_SetShowExecuteKernelOutput(output);
    if (output)
        std::printf("CalcRAWAdjustOnBuffer: %f ms\n", MP_UI_CalcTimeDifference(t0));
    MP_UI_SetPanoramaMode(panorama);
}

// Adjusts each exposure that is not synthetic, in place, so calling it twice applies the record
// twice.
void CExposureSeries::CalcRAWAdjust(MP_RAWADJUST_DATA data)
{
    const int output = MP_UI_GetShowExecuteKernelOutput();
    // Also silences the timing line of CalcRAWAdjustOnBuffer, which reads this setting on entry
    // and finds 0.
    MP_UI_SetShowExecuteKernelOutput(0);
    int n = 0;
    for (const CExposure* e : m_vecExposures)
        if (!e->m_bSynthetic)
            ++n;
    // Avoids a division by 0 when the series holds no real exposure.
    n = n > 0 ? n : 1;
    const QString title = QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung");
    int k = 0;
    for (CExposure* e : m_vecExposures) {
        if (e->m_bSynthetic)
            continue;
        const double t0 = MP_UI_GetActualTime();
        const QString numbered = title + QString::asprintf(" %d/%d", k + 1, n);
        ImageLoading::SetProgressTitle(numbered);
        // An exposure without pixels is not adjusted but still counts, so the numbering and the
        // progress reach n of n.
        if (e->m_pusBuffer) {
            // Adjusted, the pixels no longer hold the noise the sensor left.
            e->m_SensorNoise = {};
            // With four exposures the second gets start 0.25, range 0.25 and divisor 4. Range and
            // divisor must describe the same share, as Run uses one for the length and the other
            // for the position.
            CalcRAWAdjustOnBuffer(data, m_uiWidth, m_uiHeight, e->m_pusBuffer, e->m_pusBuffer, 22,
                                  float(k) / float(n), 1.0f / float(n), float(n));
            // The preview is scaled from the full picture, so it has to be redone after the pixels
            // have changed.
            if (e->m_pusPreviewBuffer)
                MP_MT_zoomPreviewPicture(e->m_pusBuffer, e->m_pusPreviewBuffer, float(m_uiPreviewWidth),
                                         float(m_uiPreviewHeight), float(m_uiPreviewWidth), float(m_uiWidth),
                                         float(m_uiHeight), 0.0f, 0.0f, float(m_uiWidth), float(m_uiHeight));
        }
        ImageLoading::SetProgressTitle(numbered);
        ImageLoading::AddProgress(22, float(k + 1) / float(n));
        std::printf("RAW-Adjust %d/%d: %f ms\n", k + 1, n, MP_UI_CalcTimeDifference(t0));
        ++k;
    }
    // Runs once after the loop, when the exposures that were adjusted hold their final pixels; the
    // loop itself skipped the synthetic ones.
    UpdateSynthetics();
    MP_UI_SetShowExecuteKernelOutput(output);
}

// Decides whether the geometry kernel runs; MakePlan uses it for that step. Vignette and the
// auto-fit flag are not tested, so neither starts the kernel.
bool CExposureSeries::IsRAWAdjustDistortionActive(MP_RAWADJUST_DATA data)
{
    // Lens and rotation use a threshold ten times finer than the rest: a rotation of 0.5005 counts
    // as changed, a vertical value of 0.5005 does not.
    if (Changed(data, D::eDISTORTION_LENS, 0.0001f) || Changed(data, D::eDISTORTION_ROTATE, 0.0001f))
        return true;
    static constexpr D::EValue kGeometry[] = {
        D::eDISTORTION_VERTICAL, D::eDISTORTION_HORIZONTAL, D::eDISTORTION_ZOOM,     D::eDISTORTION_ASPECT,
        D::eDISTORTION_SCROLLH,  D::eDISTORTION_SCROLLV,    D::eDISTORTION_TRAPEZH,  D::eDISTORTION_TRAPEZV,
        D::eDISTORTION_STRETCHH, D::eDISTORTION_STRETCHV};
    for (D::EValue e : kGeometry)
        if (Changed(data, e))
            return true;
    return false;
}

// Finds the smallest size of the same proportions that stays above 160 x 120. For 6000 x 4000 the
// height reaches its limit first and the result is 180 x 120. Either output pointer may be null.
void CExposureSeries::CalcRAWAdjustMinimumSize(unsigned int width, unsigned int height, unsigned int* outWidth,
                                               unsigned int* outHeight)
{
    float w = float(width), h = float(height);
    // A picture already at or below one limit keeps its size, so 150 x 4000 comes back unchanged.
    if (w > 160.0f && h > 120.0f) {
        // Both sides shrink by the same 0.1 percent per round, which keeps the proportions. The
        // round limit is only a backstop: even the largest unsigned size needs fewer than 18000
        // rounds.
        for (int i = 0; i < 1000000 && w > 160.0f && h > 120.0f; ++i) {
            w *= 0.999f;
            h *= 0.999f;
        }
        // The loop ends one round too far, with a side at or below its limit, so the last
        // reduction is undone.
        w /= 0.999f;
        h /= 0.999f;
    }
    if (outWidth)
        *outWidth = unsigned(w);
    if (outHeight)
        *outHeight = unsigned(h);
}
