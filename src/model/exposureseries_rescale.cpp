// Rescaling of freshly loaded bitmaps to the image-preparation scaling, or to
// the exact size of the series' first image.
#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/MP_calc.h"
#include "model/exposureseries.h"
#include "pipeline/rawdevelopmentoptions.h"

// Picks a target size, resamples the bitmap to it and hands back the bitmap the caller must go on
// using. A successful rescale frees the source, so the passed pointer is then dead; a null, nearly
// matching or failed bitmap comes back as it was. Size limits apply to the factor path only, since
// an explicit width and height replace its result.
FIBITMAP* CExposureSeries::RescaleFreeImage(FIBITMAP* bitmap, float factor, int width, int height)
{
    const ImageLoading::SRawDevelopmentOptions& o = ImageLoading::RawDevelopmentOptions();
    static const FREE_IMAGE_FILTER filters[6] = {FILTER_BOX,     FILTER_BILINEAR,   FILTER_BSPLINE,
                                                 FILTER_BICUBIC, FILTER_CATMULLROM, FILTER_LANCZOS3};
    const FREE_IMAGE_FILTER filter = o.scaleMethod >= 0 && o.scaleMethod < 6 ? filters[o.scaleMethod] : FILTER_BILINEAR;
    // Without a positive factor, scalePercent counts area, hence the root: 50 gives 0.7071 per
    // side, cut to 70 whole percent below, so 4000 pixels become 2800.
    const float f = factor > 0.0f ? factor : std::sqrt(float(o.scalePercent) * 0.01f);
    const unsigned p = unsigned(int(f * 100.0f));
    if (!bitmap)
        return nullptr;
    const unsigned w0 = FreeImage_GetWidth(bitmap), h0 = FreeImage_GetHeight(bitmap);
    float nw = float(unsigned(uint64_t(w0) * p / 100));
    float nh = float(unsigned(uint64_t(h0) * p / 100));
    float rw, rh;
    if (nw < 1.0f) {
        nw = 1.0f;
        rw = 1.0f / 250.25f;
    } else {
        rw = nw / 250.25f;
    }
    if (nh < 1.0f) {
        nh = 1.0f;
        rh = 1.0f / 250.25f;
    } else {
        rh = nh / 250.25f;
    }
    if (nw < 250.25f || nh < 250.25f) {
        // Dividing both sides by the smaller ratio lifts the shorter one to 250.25 and keeps the
        // proportions: 200 x 400 becomes 250.25 x 500.5.
        const float r = std::min(rw, rh);
        nw /= r;
        nh /= r;
    }
    while (double(nw) * double(nh) / 1000000.0 > 715.827882) {
        nw *= 0.995f;
        nh *= 0.995f;
    }
    if (width > 0 && height > 0) {
        nw = float(width);
        nh = float(height);
    }
    if (std::fabs(float(w0) - nw) < 1.0f && std::fabs(float(h0) - nh) < 1.0f)
        return bitmap;
    std::printf("ReScaling Image: %u,%u -> %d,%d\n", w0, h0, int(nw), int(nh));
    const double start = MP_UI_GetActualTime();
    FIBITMAP* scaled = FreeImage_Rescale(bitmap, int(nw), int(nh), filter);
    std::printf("ReScaling finsihed - %11.4f ms\n", MP_UI_CalcTimeDifference(start));
    if (!scaled)
        return bitmap;
    std::printf("Clone Metadata\n");
    // Reads from the source, so it must precede the unload.
    FreeImage_CloneMetadata(scaled, bitmap);
    std::printf("Unload Source Image\n");
    FreeImage_Unload(bitmap);
    return scaled;
}
