// Caption shadow of the crop window's burnt-in caption (see MP_cropview.h).
//
// The driver clips the widened text box to the limit rectangle, the image's
// columns and the image side of the mask, and hands the rows to the task pool in
// MP_idealThreadCount bands through the shared row-pass runner; every band
// writes only its own rows of the image and only reads the mask.
#include "engine/views/MP_cropview.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/MP_host.h"

namespace {

constexpr int kShadowRadius = 5;

// One run's values: the image and mask, their geometry and the clipped work rectangle.
struct ShadowValues : TaskValues {
    uint16_t* image = nullptr;
    const uint16_t* mask = nullptr;
    int imgW = 0;
    int maskW = 0;
    int maskH = 0;
    int limX0 = 0; // image position of mask pixel (0, 0)
    int limY0 = 0;
    int workX0 = 0; // work rectangle, right and bottom exclusive
    int workX1 = 0;
    int workY0 = 0; // the bands count their rows from here
};

int clampInt(int v, int lo, int hi) { return std::min(hi, std::max(lo, v)); }

bool isText(const ShadowValues& v, int mx, int my)
{
    return v.mask[(size_t(my) * size_t(v.maskW) + size_t(mx)) * 3] != 0;
}

} // namespace

// One band of rows: each non-text pixel is scaled by the non-text share of its
// mask window (radius 5, cut at the mask's edges).
void MP_task_calcCropViewShadowedText(TaskFuncParams t)
{
    const ShadowValues& v = *static_cast<const ShadowValues*>(t.values);
    for (int y = v.workY0 + t.yfrom; y < v.workY0 + t.yto; ++y) {
        const int my = y - v.limY0;
        const int wy0 = std::max(0, my - kShadowRadius);
        const int wy1 = std::min(my + kShadowRadius, v.maskH - 1);
        const int rows = wy1 - wy0 + 1;
        for (int x = v.workX0; x < v.workX1; ++x) {
            const int mx = x - v.limX0;
            // A pixel beyond the mask has no text of its own.
            if (mx >= 0 && mx < v.maskW && my >= 0 && my < v.maskH && isText(v, mx, my))
                continue;
            const int wx0 = std::max(0, mx - kShadowRadius);
            const int wx1 = std::min(mx + kShadowRadius, v.maskW - 1);
            const int cols = wx1 - wx0 + 1;
            if (cols <= 0 || rows <= 0)
                continue;
            int count = 0;
            for (int wy = wy0; wy <= wy1; ++wy)
                for (int wx = wx0; wx <= wx1; ++wx)
                    count += isText(v, wx, wy) ? 1 : 0;
            const int area = cols * rows;
            const int w = int(float(area - count) / float(area) * 256.f);
            uint16_t* p = v.image + (size_t(y) * size_t(v.imgW) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                p[c] = uint16_t((uint32_t(w) * uint32_t(p[c])) >> 8);
        }
    }
}

void MP_UI_calcCropViewShadowedText(unsigned short* image, const unsigned short* textMask, int imgW, int maskW,
                                    int maskH, int textX0, int textX1, int textY0, int textY1, int limX0, int limX1,
                                    int limY0, int limY1)
{
    if (!image || !textMask || imgW < 1 || maskW < 1 || maskH < 1)
        return;
    ShadowValues v;
    v.image = image;
    v.mask = textMask;
    v.imgW = imgW;
    v.maskW = maskW;
    v.maskH = maskH;
    v.limX0 = limX0;
    v.limY0 = limY0;
    v.workX0 = clampInt(textX0 - kShadowRadius, limX0, limX1);
    v.workX1 = clampInt(textX1 + kShadowRadius, limX0, limX1);
    v.workY0 = clampInt(textY0 - kShadowRadius, limY0, limY1);
    int workY1 = clampInt(textY1 + kShadowRadius, limY0, limY1);
    // The image's height is the caller's to keep within the limit rectangle; its
    // columns are known here. Rows and columns beyond the mask's reach are skipped
    // by the band itself (their windows are empty).
    v.workX0 = std::max(v.workX0, 0);
    v.workX1 = std::min(v.workX1, imgW);
    v.workY0 = std::max(v.workY0, 0);
    if (v.workX1 <= v.workX0 || workY1 <= v.workY0)
        return;
    v.sizex = v.workX1 - v.workX0;
    v.sizey = workY1 - v.workY0;
    MP_runRowPass(MP_task_calcCropViewShadowedText, nullptr, &v, v.sizey);
}
