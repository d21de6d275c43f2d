// The image-analysis service over the engine's noise, estimate and channel functions.
#include "model/imageanalysis.h"

#include "engine/noise/MP_noise.h"
#include "engine/analysis/MP_channels.h"
#include "engine/analysis/MP_estimates.h"

namespace Model {

void ImageAnalysis::SetLuminanceRGBFromBuffer(const unsigned short* rgb48, int width, int height)
{
    // The trailing 1 is a fixed argument of the engine call, so callers of the service cannot vary
    // it.
    MP_UI_SetLuminanceRGBFromBuffer(rgb48, width, height, 1);
}

float ImageAnalysis::GetOptimizeDeNoiseValue(int width, int height, const unsigned short* rgb48, int step)
{
    // The engine takes the dimensions before the image, and the service keeps that order here,
    // while SetLuminanceRGBFromBuffer and the channel conversions take the image first.
    return MP_MT_GetOptimizeDeNoiseValue(width, height, rgb48, step);
}

void ImageAnalysis::ShowDeNoiseRectangles(int width, int height, unsigned short* rgb48)
{
    MP_UI_ShowDeNoiseRectangles(width, height, rgb48);
}

void ImageAnalysis::ChannelConvert(int mode, unsigned short* rgb48, int width, int height)
{
    using Convert = void (*)(uint16_t*, int, int);
    // The order of this table is the meaning of the mode numbers: moving an entry changes what
    // callers get for an unchanged mode.
    static const Convert conversions[5] = {MP_UI_ChannelConvertLuminance, MP_UI_ChannelConvertColorMap,
                                           MP_UI_ChannelConvertRedLuminance, MP_UI_ChannelConvertGreenLuminance,
                                           MP_UI_ChannelConvertBlueLuminance};
    // Modes count from 1 and the table from 0, so mode 3 runs conversions[2], the red luminance
    // view. The range test also keeps 0, negative values and 6 upwards from indexing outside the
    // five entries.
    if (mode >= 1 && mode <= 5)
        conversions[mode - 1](rgb48, width, height);
}

void ImageAnalysis::ChannelConvertDifference(unsigned short* rgb48, const unsigned short* other, int width,
                                             int height, float strength)
{
    // One width and height describe both images, so `other` has to match `rgb48` in size.
    MP_UI_ChannelConvertDifference(rgb48, other, width, height, strength);
}

float ImageAnalysis::CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* rgb48, int step)
{
    return MP_UI_CalcOptimizeDeNoiseValue(width, height, rgb48, step);
}

float ImageAnalysis::CalcOptimizeSharpenValue(int width, int height, int spacing, const unsigned short* rgb48)
{
    // Width, height and spacing are all plain ints, so a swapped pair would still compile; spacing
    // comes third, ahead of the image.
    return MP_UI_CalcOptimizeSharpenValue(width, height, spacing, rgb48);
}

float ImageAnalysis::CalcOptimizeGammaValue(int width, int height, const unsigned short* rgb48)
{
    return MP_UI_CalcOptimizeGammaValue(width, height, rgb48);
}

float ImageAnalysis::CalcOptimizeColorValue(int width, int height, const unsigned short* rgb48)
{
    return MP_UI_CalcOptimizeColorValue(width, height, rgb48);
}

float ImageAnalysis::CalcOptimizeContrastValue(int width, int height, const unsigned short* rgb48)
{
    return MP_UI_CalcOptimizeContrastValue(width, height, rgb48);
}

ImageAnalysis* ImageAnalysisService()
{
    // Built on the first call and the same object on each later one; callers get a borrowed
    // pointer and must not delete it.
    static ImageAnalysis service;
    return &service;
}

} // namespace Model
