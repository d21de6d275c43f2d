// Brightness and contrast estimates of RGB48 images for the master election.
#include "model/seriesestimates.h"

#include "engine/analysis/MP_estimates.h"

namespace Model {

float EstimateGamma(int width, int height, const unsigned short* rgb)
{
    return MP_UI_CalcOptimizeGammaValue(width, height, rgb);
}

float EstimateContrast(int width, int height, const unsigned short* rgb)
{
    return MP_UI_CalcOptimizeContrastValue(width, height, rgb);
}

} // namespace Model
