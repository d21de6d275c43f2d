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
    MP_UI_previewColor(src, dst, hdrGamma ? 1 : 0, dstWidth, dstHeight, dstRowLength, srcWidth, srcHeight, x1, y1,
                       x2, y2);
}

int CalcHistogram(const uint16_t* src, uint32_t* dst, int stride, int imgW, int imgH, int W, int H, bool showLum,
                  bool showR, bool showG, bool showB, bool cumulative, int fullGrid)
{
    if (!dst || W < 1 || H < 1)
        return -2;
    for (int y = 0; y < H; ++y)
        std::fill_n(dst + size_t(y) * stride, W, 0xFF202020u);
    auto drawGrid = [&]() {
        const int k = std::max(1, H / 5), w = std::max(1, W / 5);
        for (int row = H - 1; row >= 0; row -= k)
            if (fullGrid == 1 || row == 0 || row == H - 1)
                for (int x = 0; x < W; x += 2)
                    dst[size_t(row) * stride + x] = 0xFF606060u;
        for (int col = 0; col < W; col += w)
            if (fullGrid == 1 || col == 0 || col == W - 1)
                for (int y = 0; y < H; y += 2)
                    dst[size_t(y) * stride + col] = 0xFF606060u;
    };
    drawGrid();
    if (!src || imgW < 1 || imgH < 1)
        return -2;
    float lr, lg, lb;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    std::vector<int64_t> hist[4]; // red, green, blue, luminance
    for (auto& h : hist)
        h.assign(size_t(W) + 1, 0);
    const int sy = std::max(4, imgH / 150), sx = std::max(4, imgW / 150);
    for (int y = 0; y < imgH; y += sy) {
        const uint16_t* row = src + size_t(y) * imgW * 3;
        for (int x = 0; x < imgW; x += sx) {
            const float v[4] = {float(row[x * 3]), float(row[x * 3 + 1]), float(row[x * 3 + 2]),
                                row[x * 3] * lr + row[x * 3 + 1] * lg + row[x * 3 + 2] * lb};
            for (int c = 0; c < 4; ++c)
                hist[c][std::clamp(int(v[c] / 65536.0f * W), 0, W - 1)]++;
        }
    }
    const int e = W < 50 ? 0 : std::max(1, W / 150);
    if (e > 0) {
        std::vector<int64_t> work(size_t(W) + 1);
        for (auto& h : hist) {
            for (int i = 0; i < W; ++i) {
                int64_t sum = 0;
                for (int k = -e; k <= e; ++k)
                    sum += 64 * h[std::clamp(i + k, 0, W - 1)];
                work[i] = sum / (2 * e + 1);
            }
            std::copy(work.begin(), work.begin() + W, h.begin());
        }
    }
    if (cumulative)
        for (auto& h : hist)
            for (int i = 1; i < W; ++i)
                h[i] += h[i - 1];
    const bool shown[4] = {showR, showG, showB, showLum};
    int64_t m = 1;
    int lo = e + 1, hi = W - e - 2;
    if (lo > hi)
        hi = lo = std::min(e + 1, W - 1);
    for (int c = 0; c < 4; ++c)
        if (shown[c])
            for (int i = lo; i <= hi; ++i)
                m = std::max(m, hist[c][i]);
    auto top = [&](int c, int i) { return H - int(double(hist[c][i]) / double(m) * H); };
    for (int i = 0; i < W; ++i) {
        const int g = int(float(i) / float(W) * 255.0f);
        int yc[4];
        int j = H;
        for (int c = 0; c < 4; ++c) {
            yc[c] = shown[c] ? top(c, i) : H;
            j = std::min(j, yc[c]);
        }
        j = std::max(0, j);
        const int kL = std::max(0, yc[3]);
        for (int y = j; y < std::min(kL, H); ++y) {
            uint32_t& p = dst[size_t(y) * stride + i];
            uint32_t r = (p >> 16) & 0xFF, gg = (p >> 8) & 0xFF, b = p & 0xFF;
            if (yc[0] < y) r = std::min(255u, r + g);
            if (yc[1] < y) gg = std::min(255u, gg + g);
            if (yc[2] < y) b = std::min(255u, b + g);
            p = 0xFF000000u | (r << 16) | (gg << 8) | b;
        }
        for (int y = kL; y < H; ++y)
            dst[size_t(y) * stride + i] = 0xFF000000u | uint32_t(g) * 0x010101u;
    }
    const uint32_t colours[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    for (int c = 0; c < 4; ++c) {
        if (!shown[c] || W == 1)
            continue;
        for (int i = 0; i + 1 < W; ++i) {
            const int ya = std::clamp(top(c, i), 0, H - 1), yb = std::clamp(top(c, i + 1), 0, H - 1);
            for (int y = std::min(ya, yb); y <= std::max(ya, yb); ++y)
                dst[size_t(y) * stride + i] = colours[c];
        }
    }
    drawGrid();
    return 0;
}

} // namespace PreviewRender
