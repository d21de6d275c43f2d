// The histogram picture of the histogram dock and the RAW module: sampled at
// about 150 x 150 positions so that it can follow every preview update.
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/views/MP_drawing.h"

#include <algorithm>
#include <cstring>

namespace {

// Fills an ARGB picture with a grid, filled histogram areas and curve lines for a 16-bit RGB
// image. MP_UI_calcHistogram runs the stages in a fixed order: background and grid, then Bin,
// Smooth and the optional running sum, then Fill, Curves and the grid again. The stages share one
// set of per-curve int arrays with W bins each, so a bin is also a picture column. The stride
// counts pixels, not bytes.
constexpr uint32_t kBackground = 0xFF202020u, kGridColour = 0xFF606060u;

// Dotted grid; the line steps are at least one pixel, so tiny pictures end.
void DrawGrid(uint32_t* dst, int stride, int W, int H, int fullGrid)
{
    // Rows are stepped from the bottom and columns from the left: W = 100 gives w = 20 and columns
    // 0, 20, 40, 60, 80. Only fullGrid == 1 keeps the inner lines.
    const int k = std::max(1, H / 5), w = std::max(1, W / 5);
    for (int row = H - 1; row >= 0; row -= k)
        if (fullGrid == 1 || row == 0 || row == H - 1)
            for (int x = 0; x < W; x += 2)
                dst[size_t(row) * size_t(stride) + size_t(x)] = kGridColour;
    for (int col = 0; col < W; col += w)
        if (fullGrid == 1 || col == 0 || col == W - 1)
            for (int y = 0; y < H; y += 2)
                dst[size_t(y) * size_t(stride) + size_t(col)] = kGridColour;
}

// This order indexes the arrays, the shown flags and the line colours alike; kCurves is the count
// and has to stay last.
enum { kRed, kGreen, kBlue, kLum, kCurves };

// Samples the image into W bins per curve: integers up to 16383 bins, float beyond.
void Bin(const unsigned short* image, int imgW, int imgH, int W, int* hist[kCurves])
{
    float lr, lg, lb;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    const int LR = int(lr * 256.0f), LG = int(lg * 256.0f), LB = int(lb * 256.0f);
    // The step is at least 4 and otherwise a 150th of the side, which gives at most 188 positions
    // per axis (749 pixels in steps of 4).
    const int sy = std::max(4, imgH / 150), sx = std::max(4, imgW / 150);
    const int last = W - 1;
    for (int y = 0; y < imgH; y += sy) {
        const unsigned short* row = image + size_t(y) * size_t(imgW) * 3;
        for (int x = 0; x < imgW; x += sx) {
            const int R = row[x * 3], G = row[x * 3 + 1], B = row[x * 3 + 2];
            int bins[kCurves];
            // 16383 x 65535 is about 1.07 billion and fits an int, with room for a luminance
            // slightly above 65535. For W = 256 the value 32768 lands in bin 128 and 65535 in bin
            // 255.
            if (W <= 16383) {
                bins[kRed] = (W * R) >> 16;
                bins[kGreen] = (W * G) >> 16;
                bins[kBlue] = (W * B) >> 16;
                bins[kLum] = (W * ((G * LG + R * LR + B * LB) >> 8)) >> 16;
            } else {
                const float w = float(W) / 65536.0f;
                bins[kRed] = int(float(R) * w);
                bins[kGreen] = int(float(G) * w);
                bins[kBlue] = int(float(B) * w);
                bins[kLum] = int((float(R) * lr + float(G) * lg + float(B) * lb) / 65536.0f * float(W));
            }
            // Weights summing a little above 1 must not reach past the last bin.
            for (int c = 0; c < kCurves; ++c)
                ++hist[c][std::clamp(bins[c], 0, last)];
        }
    }
}

// Box average over 2e + 1 bins, scaled by 64.
void Smooth(int* h, int* work, int W, int e)
{
    for (int i = 0; i < W; ++i) {
        long long sum = 0;
        // Beyond either end the end bin is repeated: with e = 2, bin 0 averages bins 0, 0, 0, 1,
        // 2. The factor 64 keeps fractions, so a single count with e = 1 becomes 21 instead of 0.
        for (int k = -e; k <= e; ++k)
            sum += 64LL * h[std::clamp(i + k, 0, W - 1)];
        work[i] = int(sum / (2 * e + 1));
    }
    std::memcpy(h, work, sizeof(int) * size_t(W));
}

// A hidden curve gets top = H, so it neither tints a row nor raises the start. Above the luminance
// top, each colour adds the column's grey level g to its own channel; from there down, opaque grey
// replaces what was drawn. Column 128 of 256 has g = 127, so red over the background gives 32 +
// 127 = 159.
void Fill(uint32_t* dst, int stride, int W, int H, int* const hist[kCurves], const bool shown[kCurves], double m)
{
    for (int i = 0; i < W; ++i) {
        const uint32_t g = uint32_t(int(float(i) / float(W) * 255.0f));
        int top[kCurves];
        int j = H;
        for (int c = 0; c < kCurves; ++c) {
            top[c] = shown[c] ? H - int(double(hist[c][i]) / m * double(H)) : H;
            j = std::min(j, top[c]);
        }
        // End bins are not part of the scale and may exceed m, which makes their top negative.
        j = std::max(0, j);
        const int kL = std::max(0, top[kLum]);
        for (int y = j; y < std::min(kL, H); ++y) {
            uint32_t& p = dst[size_t(y) * size_t(stride) + size_t(i)];
            uint32_t r = (p >> 16) & 0xFF, gg = (p >> 8) & 0xFF, b = p & 0xFF;
            if (top[kRed] < y)
                r = std::min(255u, r + g);
            if (top[kGreen] < y)
                gg = std::min(255u, gg + g);
            if (top[kBlue] < y)
                b = std::min(255u, b + g);
            p = 0xFF000000u | (r << 16) | (gg << 8) | b;
        }
        for (int y = kL; y < H; ++y)
            dst[size_t(y) * size_t(stride) + size_t(i)] = 0xFF000000u | g * 0x010101u;
    }
}

void Curves(uint32_t* dst, int stride, int W, int H, int* const hist[kCurves], const bool shown[kCurves], double m)
{
    static const int colours[kCurves][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    if (W == 1)
        return;
    // The 0.9 keeps the highest scaled bin inside the picture: with H = 100, a full bin gives
    // int(99.1) = 99 and so row 1, while an empty bin gives row H.
    auto top = [&](int c, int i) { return float(H - int(double(hist[c][i]) / m * double(H) - 0.9)); };
    for (int c = 0; c < kCurves; ++c) {
        if (!shown[c])
            continue;
        // The colour is split in this call: red and green stand before the coordinates, blue after
        // them.
        for (int j = 0; j + 1 < W; ++j)
            MP_lineToArgbPitchBuffer(dst, stride, W, H, colours[c][0], colours[c][1], float(j), top(c, j), float(j + 1),
                                     top(c, j + 1), colours[c][2]);
    }
}

} // namespace

int MP_UI_calcHistogram(const unsigned short* image, uint32_t* dst, int stride, int imgW, int imgH, int W, int H,
                        int showLum, int showR, int showG, int showB, int cumulative, int fullGrid)
{
    if (!dst)
        return -2;
    if (W < 1 || H < 1)
        return 0;
    for (int y = 0; y < H; ++y)
        std::fill_n(dst + size_t(y) * size_t(stride), W, kBackground);
    DrawGrid(dst, stride, W, H, fullGrid);
    // Without an image the caller still gets the background and grid along with the -2.
    if (!image || imgW < 1 || imgH < 1)
        return -2;

    const size_t bytes = sizeof(int) * (size_t(W) + 1);
    MP_HostBuffer arrays[kCurves + 1] = {MP_HostBuffer(bytes), MP_HostBuffer(bytes), MP_HostBuffer(bytes),
                                         MP_HostBuffer(bytes), MP_HostBuffer(bytes)};
    int* hist[kCurves];
    for (int c = 0; c < kCurves; ++c) {
        hist[c] = arrays[c].as<int>();
        if (!hist[c])
            return -1;
        std::memset(hist[c], 0, bytes);
    }
    int* work = arrays[kCurves].as<int>();
    if (!work)
        return -1;

    Bin(image, imgW, imgH, W, hist);
    // Narrow pictures stay unsmoothed and thus without the factor 64, which cancels out when Fill
    // and Curves divide by m.
    const int e = W < 50 ? 0 : std::max(1, W / 150);
    if (e > 0)
        for (int* h : hist)
            Smooth(h, work, W, e);
    // The running sum has to follow the smoothing, since it works on the final bin heights.
    if (cumulative)
        for (int* h : hist)
            for (int i = 1; i < W; ++i)
                h[i] += h[i - 1];

    // The end bins, where clipped shadows and highlights pile up, do not set the scale.
    const bool shown[kCurves] = {showR != 0, showG != 0, showB != 0, showLum != 0};
    // Smoothing carries an end bin's pile into its e neighbours, so they are left out too: W = 256
    // gives e = 1 and the range 2 to 253. For W = 1 or 2 the range is empty and the last bin is
    // used instead.
    int lo = e + 1, hi = W - e - 2;
    if (lo > hi)
        hi = lo = std::min(e + 1, W - 1);
    // Starting at 1 avoids a division by zero when the range is empty of counts or no curve is
    // shown.
    int m = 1;
    for (int c = 0; c < kCurves; ++c)
        if (shown[c])
            for (int i = lo; i <= hi; ++i)
                m = std::max(m, hist[c][i]);

    Fill(dst, stride, W, H, hist, shown, double(m));
    Curves(dst, stride, W, H, hist, shown, double(m));
    // Fill has painted over the first grid, so it is drawn again on top.
    DrawGrid(dst, stride, W, H, fullGrid);
    return 0;
}
