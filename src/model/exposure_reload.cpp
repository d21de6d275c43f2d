// What a photo does after its first conversion: reading its file again,
// becoming a synthetic exposure re-exposed from another photo of the series (and
// real again by a reload), and three preparation passes on its full-size buffer
// (scene type, light optimisation, automatic black and white point).
#include <FreeImage.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_stats.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "model/seriesops.h"
#include "pipeline/imageloader.h"
#include "pipeline/loadingservices.h"
#include "pipeline/openclmanager.h"
#include "pipeline/services.h"

namespace SeriesOps {
namespace {

// A zeroed block: the engine's loop step, luminance weights and kernel exponent, scaling 1.
void ZeroedBlock(MP_Params& p)
{
    // Must come first, as it would wipe the fields set below. Whatever is not set afterwards, such
    // as lummin and lummax, stays 0 until a pass fills it.
    std::memset(&p, 0, sizeof(p));
    p.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.previewscalingfactor = 1.0f;
}

void Run(const char* kernel, unsigned short* src, unsigned short* dst, unsigned w, unsigned h, MP_Params& p)
{
    // The casts only satisfy the float* parameters; the memory holds 16-bit RGB samples.
    OpenCLManager::getInstance()->executeKernel(kernel, w, h, reinterpret_cast<float*>(src),
                                                reinterpret_cast<float*>(dst), 6, 6, &p, -1, 0.0f, 0.0f, true, true);
}

void RunFull(CExposure& e, const char* kernel, MP_Params& p)
{
    // Source and destination are the same buffer, so each pass works on the result of the one
    // before and the order of passes changes the picture.
    Run(kernel, e.m_pusBuffer, e.m_pusBuffer, e.m_uiWidth, e.m_uiHeight, p);
}

void BlackWhitePoint(CExposure& e, MP_Params& p)
{
    // Measured right before the kernel runs, so the range is that of the pixels as earlier passes
    // left them. ClearSets leaves both values in the block, where later passes still find them.
    MP_UI_GetMinMaxLuminance(e.m_pusBuffer, float(e.m_uiWidth), float(e.m_uiHeight), &p.lummin, &p.lummax);
    RunFull(e, "MP_calcPixelbwpoint", p);
}

// Slider values and a curve or spline as the preparation chain writes them.
void Flat(float* row) // masking spline flat at 1
{
    static const float xy[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    // Copies six x, y pairs, so the row needs room for 12 floats.
    std::memcpy(row, xy, sizeof(xy));
}
void Curve(float* row, const float (&y)[6])
{
    // Writes interleaved pairs at x = 0, 0.2 and so on to 1. For curve5 the second pair is (0.2,
    // 0.23) and the last is (1, 1). The array reference in the parameter makes the compiler reject
    // a curve without exactly six values.
    for (int i = 0; i < 6; ++i) {
        row[2 * i] = 0.2f * float(i);
        row[2 * i + 1] = y[i];
    }
}
void Layer(float* row)
{
    row[0] = 0.0f;
    row[1] = 100.0f;
}
// Clears the kernel-specific rows and keeps the general fields of ZeroedBlock. The kernels share
// these rows, so values left from one pass would otherwise be read by the next as its own.
void ClearSets(MP_Params& p) { std::memset(p.p, 0, sizeof(p.p)); }

// Colour contrast, local contrast and variance denoise lay out radius,
// strength, mask and layer alike: they are filled by the local-contrast names.
namespace RS = LocalContrastRows;
// Stops the build when one of the compared rows moves. Otherwise RadiusStrength, which writes by
// the local-contrast names, would fill the wrong row for another kernel.
static_assert(MP_sameRow(ColorContrastRows::Strength, RS::Strength) &&
                  MP_sameRow(ColorContrastRows::Mask, RS::Mask) &&
                  MP_sameRow(ColorContrastRows::Layer, RS::Layer) &&
                  MP_sameRow(DeNoiseVarianceRows::Radius, RS::Radius) &&
                  MP_sameRow(DeNoiseVarianceRows::Sharpness, RS::Strength) &&
                  MP_sameRow(DeNoiseVarianceRows::Mask, RS::Mask) &&
                  MP_sameRow(DeNoiseVarianceRows::Layer, RS::Layer),
              "the radius-and-strength kernels share their rows");

void RadiusStrength(CExposure& e, MP_Params& p, const char* kernel, float radius, float strength,
                    const float* spline = nullptr)
{
    // Clearing comes before any value is written; it also empties the layer row, which is why
    // every helper of this kind fills that row again.
    ClearSets(p);
    MP_value(p, RS::Radius) = radius;
    MP_value(p, RS::Strength) = strength;
    // A given spline must hold 12 floats, as six x, y pairs. Null means the flat mask.
    if (spline)
        std::memcpy(MP_row(p, RS::Mask), spline, 12 * sizeof(float));
    else
        Flat(MP_row(p, RS::Mask));
    Layer(MP_row(p, RS::Layer));
    RunFull(e, kernel, p);
}
void Gradation(CExposure& e, MP_Params& p, const float (&y)[6])
{
    ClearSets(p);
    Curve(MP_row(p, GradationLagrangeRows::Curve), y);
    Layer(MP_row(p, GradationLagrangeRows::Layer));
    RunFull(e, "MP_calcPixelGradationLagrange", p);
}
void Equalize(CExposure& e, MP_Params& p, float strength)
{
    ClearSets(p);
    MP_value(p, HistogramEqualizeRows::Strength) = strength;
    Layer(MP_row(p, HistogramEqualizeRows::Layer));
    RunFull(e, "MP_calcPixelHistogramEqualize", p);
}
void Sharpen(CExposure& e, MP_Params& p, float strength)
{
    ClearSets(p);
    MP_value(p, SharpenRows::Strength) = strength;
    Flat(MP_row(p, SharpenRows::Mask));
    Layer(MP_row(p, SharpenRows::Layer));
    RunFull(e, "MP_calcPixelSharpen", p);
}

// The context name and the German text together are the lookup key, so changing either loses the
// translation and Qt returns the source text.
QString Tr(const char* text) { return QCoreApplication::translate("IExposure", text); }

} // namespace

// Reads the file through a loader of its own, checks the size and converts the bitmap into this
// photo's buffers. Each failure returns false, and the photo keeps its size members.
bool Reload(CExposure& e)
{
    ImageLoading::OpenCategory(1);
    ImageLoading::SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    FIBITMAP* bitmap = nullptr;
    // Stays -1 when the loader delivers no average luminance, and is passed on to the conversion
    // like that.
    float estimate = -1.0f;
    {
        // The inner scope destroys the loader before the bitmap is rescaled and converted. The
        // bitmap is taken out of its list first, so that it has one owner.
        CImageLoader loader;
        loader.Enqueue(e.m_strFilePath, true);
        loader.Load();
        if (!loader.m_vecBitmaps.isEmpty()) {
            bitmap = loader.m_vecBitmaps.first();
            loader.m_vecBitmaps.first() = nullptr; // taken over here
        }
        if (!loader.m_vecAvgLuminance.isEmpty())
            estimate = loader.m_vecAvgLuminance.first();
    }
    // The pointer may be null here, and from now on only the returned one is used; the test below
    // covers both a failed load and a failed rescale.
    bitmap = CExposureSeries::RescaleFreeImage(bitmap, -1.0f, -1, -1);
    // Cleared before the checks, so the flag is false even after a failed reload.
    e.m_bExifLoaded = false;
    if (!bitmap) {
        ImageLoading::AddMessage(
            1, e.m_strFileName + QStringLiteral(": ") + Tr("Die Bilddatei konnte nicht neu geladen werden"),
            ImageLoading::MSG_ERROR);
        return false;
    }
    // The photo's existing sizes are the reference: a 4000 x 3000 photo whose file is now 3000 x
    // 4000 is refused, although the pixel count is equal.
    if (FreeImage_GetWidth(bitmap) != e.m_uiWidth || FreeImage_GetHeight(bitmap) != e.m_uiHeight) {
        ImageLoading::AddMessage(1,
                                 e.m_strFileName + QStringLiteral(": ") +
                                     Tr("Die neu geladene Bilddatei hat nicht die passene Auflösung"),
                                 ImageLoading::MSG_ERROR);
        FreeImage_Unload(bitmap);
        return false;
    }
    if (!e.ConvertToExposure(bitmap, estimate))
        return false;
    const double t0 = MP_UI_GetActualTime();
    // Measured on the converted full-size pixels, not taken from the loader's estimate.
    e.m_fAvgLuminance = MP_UI_GetAverageLuminance(e.m_pusBuffer, float(e.m_uiWidth), float(e.m_uiHeight));
    std::printf("%11.4f ms MP_UI_GetAverageLuminance\n", MP_UI_CalcTimeDifference(t0));
    // 0.5 is also the value Synthetic gives the kernel as the current exposure, so it stands for a
    // photo that has not been re-exposed.
    e.m_fExposureValue = 0.5f;
    return true;
}

bool Synthetic(CExposure& e, const CExposure* source, float exposureValue, bool fromPreview)
{
    // A null source means the way back to a real photo. That needs a file path; the synthetic flag
    // is cleared before the reload and stays cleared if the reload fails.
    if (!source) {
        if (e.m_strFilePath.isEmpty())
            return false;
        e.m_bSynthetic = false;
        return Reload(e);
    }
    // Only a photo without a full buffer takes over the source's sizes. One that has pixels keeps
    // its own, which the check further down compares with the source.
    if (!e.m_pusBuffer) {
        e.m_uiWidth = source->m_uiWidth;
        e.m_uiHeight = source->m_uiHeight;
        e.m_uiPreviewWidth = source->m_uiPreviewWidth;
        e.m_uiPreviewHeight = source->m_uiPreviewHeight;
        if (!e.CreateBuffer())
            return false;
    }
    e.m_bSynthetic = true;
    // A negative value asks for the default: 0.5 equals the current value set below, so no change
    // of exposure is requested.
    e.m_fExposureValue = exposureValue < 0.0f ? 0.5f : exposureValue;
    e.m_bSyntheticFromPreview = fromPreview;
    // Only the chosen size is rendered; the other buffer of this photo keeps its former content.
    unsigned short* src = fromPreview ? source->m_pusPreviewBuffer : source->m_pusBuffer;
    unsigned short* dst = fromPreview ? e.m_pusPreviewBuffer : e.m_pusBuffer;
    const unsigned w = fromPreview ? source->m_uiPreviewWidth : source->m_uiWidth;
    const unsigned h = fromPreview ? source->m_uiPreviewHeight : source->m_uiHeight;
    const unsigned dw = fromPreview ? e.m_uiPreviewWidth : e.m_uiWidth;
    const unsigned dh = fromPreview ? e.m_uiPreviewHeight : e.m_uiHeight;
    // A source of another size (or without pixels) would be read or written out of bounds.
    if (!src || !dst || w != dw || h != dh)
        return false;
    MP_Params p;
    // ZeroedBlock is not used here: loop step, kernel exponent and preview scaling stay 0, and
    // only the luminance weights are filled in.
    std::memset(&p, 0, sizeof(p));
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    MP_value(p, ReExposePictureRows::Current) = 0.5f;
    MP_value(p, ReExposePictureRows::Target) = e.m_fExposureValue;
    Run("MP_calcPixelReExposePicture", src, dst, w, h, p);
    // Taken from the buffer just rendered, so it is the preview's average when fromPreview is set.
    e.m_fAvgLuminance = MP_UI_GetAverageLuminance(dst, float(w), float(h));
    return true;
}

void UpdateSynthetics(CExposureSeries& series)
{
    const bool preview = Services::Options()->IsPreviewBuffer();
    // The master is left out because it is the source of the others. Each photo gets its own
    // stored exposure value again, and a failure of one does not stop the loop.
    for (CExposure* e : series.m_vecExposures)
        if (e && e->m_bSynthetic && e != series.m_pMaster)
            Synthetic(*e, series.m_pMaster, e->m_fExposureValue, preview);
}

void PrepareAutomaticBW(CExposure& e)
{
    if (!e.m_pusBuffer)
        return;
    MP_Params p;
    ZeroedBlock(p);
    BlackWhitePoint(e, p);
}

void PrepareOptimizeLights(CExposure& e)
{
    if (!e.m_pusBuffer)
        return;
    MP_Params p;
    ZeroedBlock(p);
    BlackWhitePoint(e, p);
    // The average is measured anew in each round, since the first round has already changed the
    // pixels the second one corrects.
    for (int i = 0; i < 2; ++i) {
        const float l = MP_UI_GetAverageLuminanceFull(e.m_pusBuffer, float(e.m_uiWidth), float(e.m_uiHeight));
        ClearSets(p);
        MP_value(p, LightShadowRows::HighlightClip) = 1.0f;
        MP_value(p, LightShadowRows::ShadowClip) = 0.0f;
        // The darker the picture, the higher the value: an average of 0.4 gives 0.5 - 0.2 = 0.3,
        // and an average of 1 gives 0.
        MP_value(p, LightShadowRows::Highlights) = 0.5f - 0.5f * l;
        MP_value(p, LightShadowRows::Shadows) = 0.5f;
        Layer(MP_row(p, LightShadowRows::Layer));
        RunFull(e, "MP_calcPixelLightShadow", p);
    }
    // Measures and applies the black and white point again, because the two rounds have shifted
    // the range found at the start.
    BlackWhitePoint(e, p);
}

void PrepareByImageType(CExposure& e, int type)
{
    // Leaves before any engine setting is touched, so nothing has to be restored.
    if (type < 1 || !e.m_pusBuffer)
        return;
    // These four settings belong to the engine, not to this photo. They are saved here and written
    // back at the end, so a return added in between would leave the changed values in force for
    // later work.
    const int panorama = MP_UI_GetPanoramaMode();
    const int iterations = MP_UI_GetTM3dIterations();
    const float sampleRate = MP_UI_GetKernelSampleRate();
    const float exponent = MP_UI_GetKernelExponent();
    MP_UI_SetKernelSampleRate(0.45f);
    // Raises the exponent to at least 3.5: 2.0 becomes 3.5, while 5.0 stays. It has to happen
    // before ZeroedBlock, which copies the exponent into the parameter block.
    if (exponent < 3.5f)
        MP_UI_SetKernelExponent(3.5f);
    MP_UI_SetPanoramaMode(1);
    MP_UI_SetTM3dIterations(0);
    MP_Params p;
    ZeroedBlock(p);
    static const char* const names[10] = {"",
                                          "ImageType=1 - Landschaft",
                                          "ImageType=2 - Architektur",
                                          "ImageType=3 - Nachtaufnahme",
                                          "ImageType=4 - Portrait",
                                          "ImageType=5 - Alte Gewölbe",
                                          "ImageType=6 - Innenaufnahmen",
                                          "ImageType=7 - Botanik",
                                          "ImageType=8 - Gewaesser",
                                          "ImageType=9 - Makroaufnahme"};
    // Also keeps the index into names within its ten entries. A type above 9 runs no kernel and
    // goes straight to the restore.
    if (type <= 9) {
        std::printf("%s\n", names[type]);
        BlackWhitePoint(e, p);
        static const float curve3[6] = {0, 0.23f, 0.42f, 0.6f, 0.8f, 1};
        static const float curve5[6] = {0, 0.23f, 0.42f, 0.61f, 0.8f, 1};
        static const float curve6[6] = {0, 0.16f, 0.36f, 0.55f, 0.75f, 1};
        static const float curve8[6] = {0, 0.22f, 0.41f, 0.6f, 0.8f, 1};
        // Pairs of x and y: the mask falls from 1 at x = 0 over 0.6 and 0.1 to 0 from x = 0.6 on.
        static const float nightSpline[12] = {0, 1, 0.2f, 0.6f, 0.4f, 0.1f, 0.6f, 0, 0.8f, 0, 1, 0};
        switch (type) {
        case 1: RadiusStrength(e, p, "MP_calcPixelColorContrast", 1.0f, 0.5f); break;
        case 2:
            // Each step reads the output of the previous one, so sharpening comes last and works
            // on the equalised, contrast-enhanced picture.
            Equalize(e, p, 0.25f);
            RadiusStrength(e, p, "MP_calcPixelLocalContrast", 1.0f, 0.5f);
            Sharpen(e, p, 0.25f);
            break;
        case 3:
            Gradation(e, p, curve3);
            RadiusStrength(e, p, "MP_calcPixelDeNoiseVariance", 0.25f, 0.5f, nightSpline);
            break;
        case 4: RadiusStrength(e, p, "MP_calcPixelLocalContrast", 1.0f, 0.1f); break;
        case 5:
            Gradation(e, p, curve5);
            RadiusStrength(e, p, "MP_calcPixelLocalContrast", 1.0f, 0.75f);
            break;
        case 6:
            Gradation(e, p, curve6);
            RadiusStrength(e, p, "MP_calcPixelColorContrast", 0.5f, 0.4f);
            break;
        case 7:
            RadiusStrength(e, p, "MP_calcPixelColorContrast", 1.0f, 0.6f);
            RadiusStrength(e, p, "MP_calcPixelLocalContrast", 0.25f, 0.1f);
            Sharpen(e, p, 0.3f);
            break;
        case 8:
            Gradation(e, p, curve8);
            RadiusStrength(e, p, "MP_calcPixelColorContrast", 1.0f, 0.4f);
            break;
        case 9:
            Gradation(e, p, curve8);
            RadiusStrength(e, p, "MP_calcPixelColorContrast", 1.0f, 0.3f);
            Sharpen(e, p, 0.5f);
            break;
        default: break;
        }
    }
    // Reached by every type from 1 upwards. The exponent is written back even if it was not
    // raised, which then changes nothing.
    MP_UI_SetPanoramaMode(panorama);
    MP_UI_SetTM3dIterations(iterations);
    MP_UI_SetKernelSampleRate(sampleRate);
    MP_UI_SetKernelExponent(exponent);
}

} // namespace SeriesOps

// The members only forward, which lets the passes share the helpers in the unnamed namespace
// without declaring them in the class.
void CExposure::PrepareByImageType(int type) { SeriesOps::PrepareByImageType(*this, type); }
void CExposure::PrepareOptimizeLights() { SeriesOps::PrepareOptimizeLights(*this); }
void CExposure::PrepareAutomaticBW() { SeriesOps::PrepareAutomaticBW(*this); }
