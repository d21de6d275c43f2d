// The image-analysis service of the document model: the noise grid measure and
// its overlay, the luminance weights from an image, the channel views and the
// whole-image estimates, on the engine's RGB48 buffers. The processing pipeline
// and the series reach it through Services::ImageAnalysis(); the program
// registers the one instance at start-up.
#pragma once
#include "pipeline/services.h"

namespace Model {

class ImageAnalysis final : public Services::IImageAnalysis {
public:
    // Weights from the buffer sampled on the task pool.
    void SetLuminanceRGBFromBuffer(const unsigned short* rgb48, int width, int height) override;
    float GetOptimizeDeNoiseValue(int width, int height, const unsigned short* rgb48, int step) override;
    void ShowDeNoiseRectangles(int width, int height, unsigned short* rgb48) override;
    // Modes outside 1..5 leave the image as it is.
    void ChannelConvert(int mode, unsigned short* rgb48, int width, int height) override;
    void ChannelConvertDifference(unsigned short* rgb48, const unsigned short* other, int width, int height,
                                  float strength) override;
    float CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* rgb48, int step) override;
    float CalcOptimizeSharpenValue(int width, int height, int spacing, const unsigned short* rgb48) override;
    float CalcOptimizeGammaValue(int width, int height, const unsigned short* rgb48) override;
    float CalcOptimizeColorValue(int width, int height, const unsigned short* rgb48) override;
    float CalcOptimizeContrastValue(int width, int height, const unsigned short* rgb48) override;
};

// The program's instance (lives as long as the process).
ImageAnalysis* ImageAnalysisService();

} // namespace Model
