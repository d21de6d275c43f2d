// The sequence player's frame blend and film strip (see MP_sequenceview.h).
#include "engine/views/MP_sequenceview.h"

#include <algorithm>
#include <cstddef>

#include "engine/MP_calc.h"
#include "engine/MP_display.h"
#include "engine/MP_host.h"
#include "engine/MP_preview.h"
#include "engine/MP_tables.h"

namespace {

// Inputs shared by all bands of one blend pass; index 0 of each pair belongs to frame A, index 1
// to frame B. The bands only read them and write separate rows of dst, so they need no lock. The
// struct lives on the stack of MP_UI_previewSequenceBlend, so the pass has to end before that
// function returns.
struct BlendValues : TaskValues {
    int srcW = 0, srcH = 0, dstW = 0, dstH = 0;
    const uint16_t* frame[2] = {nullptr, nullptr};
    const uint16_t* autoW[2] = {nullptr, nullptr};
    const int16_t* manualW[2] = {nullptr, nullptr};
    uint32_t* dst = nullptr;
    int mode = 0;
    // f + t is 256, so a sum weighted with them returns to its old range with a shift by 8.
    int64_t f = 0, t = 0; // weights of frame B and frame A, of 256
    int64_t g = 0, u = 0; // weight display strength of 255 and its rest to 256
    uint32_t background = 0;
};

int64_t pixelWeight(const BlendValues& v, int k, size_t i)
{
    // Adding 32768 maps the signed weight -32768..32767 onto table index 0..65535; a manual weight
    // of 0 reads entry 32768.
    const int32_t w = int32_t(v.autoW[k][i]) + 2 * int32_t(MP_mwtemp_table[int32_t(v.manualW[k][i]) + 32768]);
    return std::max(0, w);
}

// The checkerboard behind a transparent weight: the background colour with the
// low bit of each channel cleared, halved on every other 8 x 8 square, in 16 bits.
int64_t checker(uint32_t background, int shift, int c, int r)
{
    const int64_t ch = int64_t((background >> shift) & 0xFEu);
    // A square is halved when bit 3 is set in just one of c and r: (8, 0) is dark, (8, 8) is not.
    // The factor 256 lifts the channel to the 16-bit scale of the frames, so 254 becomes 65024.
    return (((c & 8) != 0) != ((r & 8) != 0) ? ch >> 1 : ch) * 256;
}

} // namespace

void MP_task_UI_previewSequenceBlend(TaskFuncParams t)
{
    const BlendValues& v = *static_cast<const BlendValues*>(t.values);
    for (int r = t.yfrom; r < t.yto; ++r) {
        // Nearest source row; the min keeps a quotient that rounds up to srcH inside the frame.
        const int sy = std::min(v.srcH - 1, int(float(r) / float(v.dstH) * float(v.srcH)));
        uint32_t* out = v.dst + size_t(r) * size_t(v.dstW);
        for (int c = 0; c < v.dstW; ++c) {
            const int sx = int(std::min<int64_t>(v.srcW - 1, int64_t(c) * v.srcW / v.dstW));
            const size_t i = size_t(sy) * size_t(v.srcW) + size_t(sx);
            // This is 256 times the faded weight, so the shift by 16 below leaves it in 1/256
            // steps: 65535 in both frames gives 255.
            const int64_t mix = pixelWeight(v, 1, i) * v.f + pixelWeight(v, 0, i) * v.t;
            // With an odd width the middle column counts as right half: for dstW 5, columns 0 and
            // 1 show transparency and 2 to 4 brightness.
            const bool brightness = v.mode == 1 || (v.mode == 2 && c >= v.dstW / 2);
            uint32_t o[3];
            for (int k = 0; k < 3; ++k) {
                const int64_t val = (int64_t(v.frame[1][i * 3 + size_t(k)]) * v.f +
                                     int64_t(v.frame[0][i * 3 + size_t(k)]) * v.t) >> 8;
                if (brightness) {
                    // The gain is 1.5 times the weight, so bright pixels overshoot: weight 65535
                    // gives 382/256, and a full channel at full strength would reach 381 without
                    // the cap at 255.
                    const int64_t I = ((mix >> 16) * 3) >> 1;
                    o[k] = uint32_t(std::min<int64_t>(255, (v.g * ((I * val) >> 8) + val * v.u) >> 16));
                } else {
                    const int64_t a = mix >> 16;
                    const int64_t back = checker(v.background, 16 - 8 * k, c, r);
                    const int64_t comp = (val * a + back * (256 - a)) >> 8;
                    // The shift by 16 removes the factor g + u = 256 and takes 16 bits down to 8.
                    // At strength 0 the result is val >> 8, the plain frame.
                    o[k] = uint32_t((v.g * comp + val * v.u) >> 16);
                }
            }
            out[c] = 0xFF000000u | (o[0] << 16) | (o[1] << 8) | o[2];
        }
    }
}

int MP_UI_previewSequenceBlend(int srcW, int srcH, const unsigned short* frameA, const unsigned short* autoWeightA,
                               const short* manualWeightA, const unsigned short* frameB, float blend,
                               float weightStrength, const unsigned short* autoWeightB, const short* manualWeightB,
                               int dstW, int dstH, uint32_t* dst, int mode, int smooth)
{
    if (!frameA || !autoWeightA || !manualWeightA || !frameB || !autoWeightB || !manualWeightB || !dst)
        return MP_ZEROPOINTER;
    if (srcW < 1 || srcH < 1 || dstW < 1 || dstH < 1)
        return MP_NORESOLUTION;
    if (mode < 0 || mode > 2)
        return MP_SUCCESS;
    BlendValues v;
    v.srcW = srcW;
    v.srcH = srcH;
    v.dstW = dstW;
    v.dstH = dstH;
    v.frame[0] = frameA;
    v.frame[1] = frameB;
    v.autoW[0] = autoWeightA;
    v.autoW[1] = autoWeightB;
    v.manualW[0] = manualWeightA;
    v.manualW[1] = manualWeightB;
    v.dst = dst;
    v.mode = mode;
    // Just smooth == 1 fades: blend 0.25 gives f = 64 and t = 192. Any other value shows one frame
    // unmixed.
    v.f = smooth == 1 ? int64_t(blend * 256.f) : (blend < 0.5f ? 0 : 256);
    v.t = 256 - v.f;
    // Strength 1 gives g = 255 and u = 1, so a 1/256 share of the plain frame remains even then.
    v.g = int64_t(weightStrength * 255.f);
    v.u = 256 - v.g;
    v.background = uint32_t(MP_UI_GetBackgroundColor());
    v.sizex = dstW;
    v.sizey = dstH;
    MP_runRowPass(MP_task_UI_previewSequenceBlend, nullptr, &v, dstH);
    return MP_SUCCESS;
}

namespace {

constexpr uint16_t kStripFill = 0x2E00;

// Rows 0-2 and 6 from each edge closed, rows 3-5 open in the holes: 4 columns of 8, the first at 2..5.
void perforate(uint16_t* strip, int stripW, int stripH)
{
    const auto fillRow = [&](int row, bool holes) {
        // Strips lower than 7 rows have no row 6 from either edge, so rows outside are skipped.
        if (row < 0 || row >= stripH)
            return;
        uint16_t* p = strip + size_t(row) * size_t(stripW) * 3;
        // x = 2..5 gives 0..3 with bit 2 clear and stays open, x = 6..9 is filled; columns 0 and 1
        // give -2 and -1, whose bit 2 is set, so they are filled too.
        for (int x = 0; x < stripW; ++x)
            if (!holes || ((x - 2) & 4) != 0)
                std::fill(p + size_t(x) * 3, p + size_t(x) * 3 + 3, kStripFill);
    };
    for (int row : {0, 1, 2, 6}) {
        fillRow(row, false);
        fillRow(stripH - 1 - row, false);
    }
    // An open column is left unwritten and keeps the thumbnail's pixels, which show through the
    // hole.
    for (int row : {3, 4, 5}) {
        fillRow(row, true);
        fillRow(stripH - 1 - row, true);
    }
}

// Copies a tw x stripH thumbnail (or the mix of two) into the strip at column pos, clipped to the strip.
void placeThumbnail(uint16_t* strip, int stripW, int stripH, int pos, int tw, const uint16_t* a, const uint16_t* b,
                    int wgt)
{
    for (int y = 0; y < stripH; ++y)
        for (int x = std::max(0, -pos); x < tw && pos + x < stripW; ++x) {
            const size_t s = (size_t(y) * size_t(tw) + size_t(x)) * 3;
            uint16_t* d = strip + (size_t(y) * size_t(stripW) + size_t(pos + x)) * 3;
            // Without b the thumbnail is copied unchanged; otherwise wgt is the share of b in
            // 1/256, and 65535 x 256 still fits in 32 bits.
            for (int c = 0; c < 3; ++c)
                d[c] = b ? uint16_t((uint32_t(a[s + c]) * uint32_t(256 - wgt) + uint32_t(b[s + c]) * uint32_t(wgt)) >> 8)
                         : a[s + c];
        }
}

} // namespace

int MP_UI_previewSequenceTimeline(int srcW, int srcH, int stripW, int stripH, int frameCount,
                                  const unsigned short* const* frames, uint32_t* dst, int interpolate)
{
    if (!dst || !frames || frameCount < 1)
        return MP_ZEROPOINTER;
    // Every frame is checked before any work, although a short strip may show just a few of them.
    for (int i = 0; i < frameCount; ++i)
        if (!frames[i])
            return MP_ZEROPOINTER;
    if (srcW < 1 || srcH < 1 || stripW < 1 || stripH < 1)
        return MP_NORESOLUTION;
    // The thumbnail fills the strip height and keeps the aspect ratio: 6000 x 4000 on an 80 pixel
    // strip gives tw = 120.
    const int tw = int(float(srcW) * float(stripH) / float(srcH));
    if (tw < 1)
        return MP_NORESOLUTION; // a frame more than stripH times as tall as wide
    MP_HostBuffer strip(size_t(stripW) * size_t(stripH) * 6);
    MP_HostBuffer thumbA(size_t(tw) * size_t(stripH) * 6);
    MP_HostBuffer thumbB(size_t(tw) * size_t(stripH) * 6);
    if (!strip.ok() || !thumbA.ok() || !thumbB.ok())
        return MP_OUTOFMEMORY;
    uint16_t* s = strip.as<uint16_t>();
    std::fill(s, s + size_t(stripW) * size_t(stripH) * 3, kStripFill);
    // Dividing by n - 1 puts the last thumbnail flush with the right edge. For stripW 1000 and tw
    // 120, n is 8 and the positions run 0, 125, 251 up to 880; the small gaps keep the fill value.
    // A thumbnail wider than the strip gives n = 1 at position 0 and is cut off on the right.
    const int n = std::max(1, stripW / tw);
    const int d = std::max(1, n - 1);
    const auto zoom = [&](int frame, uint16_t* out) {
        MP_MT_zoomPreviewPicture(frames[frame], out, float(tw), float(stripH), float(tw), float(srcW), float(srcH), 0.f,
                                 0.f, float(srcW), float(srcH));
    };
    for (int i = 0; i < n; ++i) {
        const int pos = int(float(i) / float(d) * float(stripW - tw));
        if (interpolate == 0) {
            // The left edge of the thumbnail picks the frame: position 880 of 1000 with 50 frames
            // shows frame 44.
            zoom(std::min(frameCount - 1, int(int64_t(pos) * frameCount / stripW)), thumbA.as<uint16_t>());
            placeThumbnail(s, stripW, stripH, pos, tw, thumbA.as<uint16_t>(), nullptr, 0);
            continue;
        }
        // Position in frame intervals: 880 of 1000 with 50 frames gives 43.12, so frames 43 and 44
        // are mixed with weight 30 of 256. With a single frame a and b are both 0 and the mix
        // returns that frame.
        const float p = float(pos) * float(std::max(1, frameCount - 1)) / float(stripW);
        const int a = std::min(frameCount - 1, int(p)), b = std::min(frameCount - 1, int(p) + 1);
        zoom(a, thumbA.as<uint16_t>());
        zoom(b, thumbB.as<uint16_t>());
        placeThumbnail(s, stripW, stripH, pos, tw, thumbA.as<uint16_t>(), thumbB.as<uint16_t>(),
                       int((p - float(a)) * 256.f));
    }
    // The perforation overwrites thumbnail pixels, so it has to follow the loop; dst is first
    // written by the conversion after it, when no error return is left.
    perforate(s, stripW, stripH);
    MP_UI_ConvertRGB48toARGB8888(stripW, stripH, s, reinterpret_cast<uint8_t*>(dst));
    return MP_SUCCESS;
}
