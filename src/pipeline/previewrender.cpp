// Preview sizing, resampling and display rendering (see previewrender.h).
//
// Sizing, resampling and the display picture are the engine's preview renderer;
// the histogram picture is drawn here: a dark frame with a dotted grid, the
// sampled and smoothed channel and luminance counts scaled by their largest
// inner bin, a colour ramp under the curves and the curves on top.
#include "pipeline/previewrender.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_preview.h"

namespace PreviewRender {

void CalcPreviewResolution(float* previewWidth, float* previewHeight, float* factor, float width, float height,
                           float megapixels)
{
    MP_UI_calcPreviewResolution(previewWidth, previewHeight, factor, width, height, megapixels);
}

void ZoomPreviewPicture(const uint16_t* src, uint16_t* dst, float dstWidth, float dstHeight, float dstRowLength,
                        float srcWidth, float srcHeight, float x1, float y1, float x2, float y2, bool threaded)
{
    if (!src || !dst || dstWidth < 1.0f || dstHeight < 1.0f || srcWidth < 1.0f || srcHeight < 1.0f)
        return;
    if (threaded)
        MP_MT_zoomPreviewPicture(src, dst, dstWidth, dstHeight, dstRowLength, srcWidth, srcHeight, x1, y1, x2, y2);
    else
        MP_UI_zoomPreviewPicture(src, dst, dstWidth, dstHeight, dstRowLength, srcWidth, srcHeight, x1, y1, x2, y2);
}

void PreviewColor(const uint16_t* src, uint32_t* dst, bool hdrGamma, float dstWidth, float dstHeight,
                  float dstRowLength, float srcWidth, float srcHeight, float x1, float y1, float x2, float y2)
{
    MP_MT_previewColor(src, dst, hdrGamma ? 1 : 0, dstWidth, dstHeight, dstRowLength, srcWidth, srcHeight, x1, y1,
                       x2, y2);
}

} // namespace PreviewRender
