// The super-resolution compare picture and the post-processing dock's radar (see
// MP_panoramaview.h).
#include <algorithm>
#include <cstddef>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_interpol.h"
#include "engine/views/MP_compareview.h"
#include "engine/views/MP_panoramaview.h"

namespace {

// Builds two comparison pictures: the super-resolution view, which samples two images at relative
// positions so that different sizes line up, and the radar, which copies pixels 1:1. The compare
// view passes only a pointer to the caller's record to its row bands, so the record must stay
// unchanged until the call returns. The radar runs on the calling thread and works in layers:
// window, darkened frame, centre column, dashes. That order matters, because the middle layers mix
// with what is already there.
struct SRCompareValues : TaskValues {
    const MP_SRCOMPARE_DATA* d = nullptr;
};

uint32_t argb16(int32_t r, int32_t g, int32_t b)
{
    // Expects samples within 0..65535; a larger or negative one would spill into the other
    // channels.
    return 0xFF000000u | (uint32_t(r >> 8) << 16) | (uint32_t(g >> 8) << 8) | uint32_t(b >> 8);
}

uint32_t sampleB(const MP_SRCOMPARE_DATA& d, float x, float y)
{
    int32_t r, g, b;
    MP_ui64_tex2D16intBilinearToInt(d.widthB, d.heightB, d.imageB, &r, &g, &b, float(d.widthB) * x,
                                    float(d.heightB) * y);
    return argb16(r, g, b);
}

uint32_t sampleA(const MP_SRCOMPARE_DATA& d, float x, float y)
{
    if (d.qualityA == 1) {
        uint16_t px[3];
        MP_tex2D16intAlignToUShort(d.widthA, d.heightA, d.imageA, px, float(d.widthA) * x - 0.5f,
                                   float(d.heightA) * y - 0.5f);
        return argb16(px[0], px[1], px[2]);
    }
    // The clamp catches the right edge and rectangles that reach outside: with widthA = 400, x =
    // 1.0 would give column 400, one past the last.
    const int cx = std::clamp(int(float(d.widthA) * x), 0, d.widthA - 1);
    const int cy = std::clamp(int(float(d.heightA) * y), 0, d.heightA - 1);
    const uint16_t* px = d.imageA + (size_t(cy) * size_t(d.widthA) + size_t(cx)) * 3;
    return argb16(px[0], px[1], px[2]);
}

// Shifting the whole word moves the lowest bit of a channel into the top of the next one; the mask
// removes it. Without it, red 0x01 would add 0x80 to green.
uint32_t halve(uint32_t p) { return 0xFF000000u | ((p >> 1) & 0x7F7F7Fu); }
// Half of each 8-bit channel of both, added.
uint32_t mixHalf(uint32_t a, uint32_t b) { return 0xFF000000u | (((a >> 1) & 0x7F7F7Fu) + ((b >> 1) & 0x7F7F7Fu)); }
// Replaces the top byte of the setting so the line is opaque.
uint32_t lineColour(int variant) { return 0xFF000000u | (uint32_t(MP_UI_GetLineColor(variant)) & 0xFFFFFFu); }

void mixCentreColumn(uint32_t* dst, int W, int H, int stride)
{
    const uint32_t line = lineColour(2);
    for (int r = 0; r < H; ++r) {
        // Mixes with the pixel already there, so it has to run once per picture, after the content
        // is drawn; a second run would shift the column further towards the line colour.
        uint32_t& p = dst[size_t(r) * size_t(stride) + size_t(W / 2)];
        p = mixHalf(line, p);
    }
}

} // namespace

void MP_task_CalcSRCompareViewBitmap(TaskFuncParams t)
{
    const MP_SRCOMPARE_DATA& d = *static_cast<const SRCompareValues*>(t.values)->d;
    const float step = (d.right - d.left) / float(d.outWidth);
    for (int i = t.yfrom; i < t.yto; ++i) {
        const float y = d.top + float(i) * (d.bottom - d.top) / float(d.outHeight);
        // The output has no stride of its own; rows are packed at outWidth pixels.
        uint32_t* out = d.output + size_t(i) * size_t(d.outWidth);
        for (int j = 0; j < d.outWidth; ++j) {
            const bool before = j < d.split;
            // The two horizontal positions differ only from the split on. With the rectangle 0 to
            // 1, 400 columns and the split at 200, column 300 reads 0.75 for the same-place modes
            // and 0.25 for the side-by-side modes, which restart at the left edge at the same
            // scale.
            const float same = d.left + float(j) * step;
            const float side = d.left + float(before ? j : j - d.split) * step;
            switch (d.mode) {
            case 0:
                out[j] = before ? sampleB(d, same, y) : sampleA(d, same, y);
                break;
            case 1:
                out[j] = before ? sampleA(d, same, y) : sampleB(d, same, y);
                break;
            case 2:
                out[j] = before ? sampleB(d, side, y) : sampleA(d, side, y);
                break;
            // This is mode 3, since the entry point returns early for anything higher.
            default:
                out[j] = before ? sampleA(d, side, y) : sampleB(d, side, y);
                break;
            }
        }
    }
}

int MP_UI_CalcSRCompareViewBitmap(const MP_SRCOMPARE_DATA* data)
{
    if (!data || !data->output || !data->imageA || !data->imageB)
        return MP_ZEROPOINTER;
    const MP_SRCOMPARE_DATA& d = *data;
    // The mode is unsigned, so one upper limit is enough. The sizes must be at least 1 because the
    // bands divide by them and clamp to size - 1.
    if (d.mode > 3 || d.outWidth < 1 || d.outHeight < 1 || d.widthA < 1 || d.heightA < 1 || d.widthB < 1 ||
        d.heightB < 1)
        return MP_SUCCESS;
    SRCompareValues v;
    v.d = data;
    v.sizex = d.outWidth;
    v.sizey = d.outHeight;
    MP_runRowPass(MP_task_CalcSRCompareViewBitmap, nullptr, &v, d.outHeight);
    return MP_SUCCESS;
}

// ---- Radar ---------------------------------------------------------------------------

int MP_UI_argb_clearRadarCompare(uint32_t* dst, int W, int H, int stride)
{
    if (!dst)
        return MP_ZEROPOINTER;
    if (W < 1 || H < 1 || stride < W)
        return MP_SUCCESS;
    const uint32_t bg = MP_viewBackground();
    for (int r = 0; r < H; ++r)
        std::fill(dst + size_t(r) * size_t(stride), dst + size_t(r) * size_t(stride) + size_t(W), bg);
    mixCentreColumn(dst, W, H, stride);
    return MP_SUCCESS;
}

int MP_UI_argb_paintRadarCompare(uint32_t* dst, int W, int H, int stride, int imgW, int imgH, float relX, float relY,
                                 const unsigned short* before, const unsigned short* after, int mode, int marked)
{
    // Other modes need no images: they keep the content of dst and only get the frame, the centre
    // line and the dashes.
    if (!dst || ((mode == 0 || mode == 1) && (!before || !after)))
        return MP_ZEROPOINTER;
    if (W < 1 || H < 1 || stride < W)
        return MP_SUCCESS;
    const auto at = [&](const uint16_t* img, int x, int y) {
        // Positions outside the image come out opaque black, which covers windows larger than the
        // image.
        if (x < 0 || y < 0 || x >= imgW || y >= imgH)
            return 0xFF000000u;
        const uint16_t* px = img + (size_t(y) * size_t(imgW) + size_t(x)) * 3;
        return argb16(px[0], px[1], px[2]);
    };
    // Centres the window and then pushes it back inside: imgH = 1000, H = 100 and relY = 1 give
    // 950, limited to 900. The min comes last, so an image of 60 rows gives -40: 40 black rows,
    // then the image at the bottom.
    const int top = std::min(std::max(0, int(float(imgH) * relY - float(H) * 0.5f)), imgH - H);
    if (mode == 0 || mode == 1) {
        // Mode 1 shows a region half as wide, twice. With W = 200, imgW = 1000 and relX = 0.5,
        // mode 0 starts at column 400 and runs on across the middle, while mode 1 shows columns
        // 450 to 549 in both halves.
        const int first = mode == 0 ? std::min(std::max(0, int(float(imgW) * relX - float(W) * 0.5f)), imgW - W)
                                    : std::min(std::max(0, int(float(imgW) * relX - float(W) * 0.25f)), imgW - W / 2);
        for (int r = 0; r < H; ++r) {
            uint32_t* out = dst + size_t(r) * size_t(stride);
            for (int c = 0; c < W; ++c) {
                const bool left = c < W / 2;
                const int sx = mode == 0 || left ? first + c : first + c - W / 2;
                out[c] = at(left ? before : after, sx, top + r);
            }
        }
    }
    for (int r = 0; r < H; ++r) {
        uint32_t* out = dst + size_t(r) * size_t(stride);
        out[0] = halve(out[0]);
        // In a picture one pixel wide both edges are the same column, which must be halved only
        // once; the break below does the same for a single row. Corners belong to a row and a
        // column and end up at a quarter.
        if (W > 1)
            out[W - 1] = halve(out[W - 1]);
    }
    for (int r : {0, H - 1}) {
        uint32_t* out = dst + size_t(r) * size_t(stride);
        for (int c = 0; c < W; ++c)
            out[c] = halve(out[c]);
        if (H == 1)
            break;
    }
    // Comes after the frame so that the ends of the line are not darkened with it.
    mixCentreColumn(dst, W, H, stride);
    if (marked != 0) {
        const uint32_t line = lineColour(3);
        for (int r = 0; r < H; ++r)
            for (int c = 0; c < W; ++c)
                if ((c < 3 || c >= W - 3 || r < 3 || r > H - 4) && ((r + c) & 4) == 0)
                    dst[size_t(r) * size_t(stride) + size_t(c)] = line;
    }
    return MP_SUCCESS;
}
