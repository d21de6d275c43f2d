/*
 * Adds a curtain of coloured light to an RGB48 photo by walking a line in dense samples and
 * lighting one vertical column per drawn sample. The host turns the parameter rows into one
 * MP_AuroraValues record, finds the rows that columns can touch and runs the row task over those
 * alone. Sample and column depend on nothing but that record, so the extent walk and the tasks
 * compute identical shapes. A layer pass, where needed, comes last because it takes the lit
 * picture and the saved source as its inputs.
 */
#include "engine/artistic/MP_aurora.h"

#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_overlayblend.h"

namespace {

// Brightness down a column, from its top to its bottom, in 1/256 steps between entries.
constexpr int32_t kProfile[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};
// Entries 0 and 1 bend the column position, 2 and 3 vary its height, 4 to 6 its brightness, 7 and
// 8 shift it up and down.
constexpr float kBase[9] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};

// A control held to a range; NaN counts as lo (only a hostile record has either).
inline float bounded(float v, float lo, float hi) { return v > lo ? (v < hi ? v : hi) : lo; }

// Where sample n of the line falls: its parameter t, phase and column x.
struct Sample {
    float t, phi, x;
};
inline Sample sampleAt(const MP_AuroraValues& v, int32_t n)
{
    const float DX = v.X2 - v.X1;
    Sample s;
    s.t = float(n) / v.samples;
    s.phi = 3.14159274f * s.t * v.fluctuation;
    // The sines move x by at most 8% of DX. They can make x run backwards for a while, which the
    // drawing task skips; with fluctuation 0 the line is straight.
    s.x = DX * s.t + v.X1 + DX * sinf(s.phi * v.freq[0]) * 0.05f + sinf(s.phi * v.freq[1]) * DX * 0.03f;
    return s;
}

// The column of a sample: its top row and height (at least 1).
struct Column {
    int32_t top, h;
};
inline Column columnAt(const MP_AuroraValues& v, const Sample& s)
{
    const float DY = v.Y2 - v.Y1, H = float(v.sizey);
    const int32_t yb = int32_t(DY * s.t + v.Y1);
    // Lower line points get shorter columns. With the sines at 0, height 0.5, H 1000 and yb 250, h
    // is 0.7 x 0.5 x 1000 x 0.8 = 280 and the top row 110.
    int32_t h = int32_t((sinf(s.phi * v.freq[2]) * 0.1f + sinf(s.phi * v.freq[3]) * 0.05f + 0.7f) * v.height * H *
                        (1.f - 0.8f * float(yb) / H));
    int32_t half = h / 2;
    // The last factor reaches 0 at yb = 1.25 x H, which a line end below the picture allows; one
    // row keeps the later division by h valid.
    if (h <= 0) {
        h = 1;
        half = 0;
    }
    const int32_t ripple =
        int32_t((DY * sinf(s.phi * v.freq[7]) * 0.05f + sinf(s.phi * v.freq[8]) * DY * 0.03f) * 0.5f * v.fluctuation);
    return Column{yb + ripple - half, h};
}

inline void addLight(uint16_t* px, int32_t amount)
{
    const int32_t s = int32_t(*px) + amount;
    *px = uint16_t(s < 65535 ? s : 65535);
}

} // namespace

void MP_auroraFrequencies(float variant, float freq[9])
{
    MP_UI_SetRandomSeed(305419896);
    // A fraction rounds up: variant 0.5 reseeds 50 times, 0.505 51 times.
    const float steps = 100.f * bounded(variant, 0.f, 1.f);
    for (int32_t k = 0; float(k) < steps; ++k) {
        const int a = MP_rand();
        const int b = MP_rand();
        MP_UI_SetRandomSeed(((b & 0xffff) << 15) + (a & 0xffff));
    }
    // Scales each base by 1 to about 2.24.
    for (int32_t i = 0; i < 9; ++i)
        freq[i] = (1.f + float(MP_rand() & 0x7fff) / 26384.f) * kBase[i];
}

// Tests neither brightness nor order and accepts the border columns too, so the range can be
// larger than what is drawn but not smaller. It is not clipped to the picture, and stays empty
// (top >= bottom) when no column lies inside.
void MP_auroraRowExtent(const MP_AuroraValues& v, int32_t& top, int32_t& bottom)
{
    top = v.sizey;
    bottom = 0;
    for (int32_t n = 0; float(n) < v.samples; ++n) {
        const Sample s = sampleAt(v, n);
        const int32_t ix = int32_t(s.x);
        if (ix < 0 || ix >= v.sizex)
            continue;
        const Column c = columnAt(v, s);
        top = c.top < top ? c.top : top;
        bottom = c.top + c.h > bottom ? c.top + c.h : bottom;
    }
}

void MP_Task_calcPixelPolarLight(TaskFuncParams t)
{
    const MP_AuroraValues& v = *static_cast<const MP_AuroraValues*>(t.values);
    // Task rows count from firstRow, not from the top of the picture.
    const int32_t start = v.firstRow + t.yfrom, end = v.firstRow + t.yto, W = v.sizex;
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    const float DX = v.X2 - v.X1;
    const float halfN = v.samples / 2.f;
    const float colour[3] = {v.red, v.green, v.blue};
    // Every task makes the same skip decisions, so a column crossing a task's edge is seamless.
    float prev = DX > 0.f ? -1e9f : (DX < 0.f ? 1e9f : 0.f);
    for (int32_t n = 0; float(n) < v.samples; ++n) {
        const Sample s = sampleAt(v, n);
        // Each column lies beyond the last one drawn.
        if (!(DX > 0.f ? s.x > prev : (DX < 0.f ? s.x < prev : true)))
            continue;
        const int32_t ix = int32_t(s.x);
        // Light also goes to pixel ix + 1, so ix must stay below W - 1.
        if (ix <= 0 || ix >= W - 1)
            continue;
        // Fades the curtain towards both line ends: e is 1 in the middle, 0.75 a quarter of the
        // way along and 0 at the start.
        const float d = std::fabs(halfN - float(n)) / halfN;
        const float e = 1.f - d * d;
        const float beta = e * (sinf(s.phi * v.freq[4]) * 0.15f + sinf(s.phi * v.freq[5]) * 0.1f +
                                sinf(s.phi * v.freq[6]) * 0.05f + 0.4f);
        if (beta * v.light <= 0.05f) {
            prev = s.x;
            continue;
        }
        const Column c = columnAt(v, s);
        // Splits the light over two pixels by position: x = 12.25 with C = 2560 gives 1920 to
        // pixel 12 and 640 to pixel 13.
        const float frac = s.x - float(ix);
        int32_t w0[3], w1[3];
        for (int k = 0; k < 3; ++k) {
            const float C = colour[k] * v.light * beta * 256.f;
            w0[k] = int32_t(C * (1.f - frac));
            w1[k] = int32_t(C * frac);
        }
        // Clips the column to this task's rows; a column wholly outside leaves j0 >= j1 and draws
        // nothing.
        const int32_t j0 = start >= c.top ? start - c.top : 0;
        const int32_t j1 = c.top + c.h > end ? end - c.top : c.h;
        for (int32_t j = j0; j < j1; ++j) {
            // Stretches the 12 profile segments over h rows: h = 120 and j = 25 give sj = 2.5, k =
            // 2, q = 128 and P = 128 x 18 + 128 x 35 = 6784.
            const float sj = float(j) * 12.f / float(c.h);
            const int32_t k = sj < 11.f ? int32_t(sj) : 11; // j < h keeps sj below 12
            const int32_t q = int32_t((sj - float(k)) * 256.f);
            const int32_t P = (256 - q) * kProfile[k] + q * kProfile[k + 1];
            uint16_t* px = dst + (size_t(c.top + j) * size_t(W) + size_t(ix)) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                addLight(px + ch, (w0[ch] * P) >> 16);
                addLight(px + 3 + ch, (w1[ch] * P) >> 16);
            }
        }
        prev = s.x;
    }
}

int32_t MP_calcPixelPolarLight(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                               MP_Params* params)
{
    using namespace PolarLightRows;
    const int32_t W = width, H = height;
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const size_t bytes = size_t(W) * size_t(H) * 6;
    void* copy = MP_UpdateBuffer(bytes); // RGB48 whatever the pixel sizes claim
    if (copy == nullptr || MP_calcPrepareGeometry(W, H, Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    const MP_LayerCombo combo = MP_readLayerCombo(params, Layer);
    const bool layer = MP_needsFullWorker(combo.layertype, combo.layeropa, params);
    // A run cancelled before it starts leaves dest as it was.
    if (MP_UI_GetIsCalculatingCancelRequest() != 0)
        return MP_SUCCESS;
    // Only the layer pass reads the untouched source; the light is added to the photo in dest.
    if (layer)
        std::memcpy(copy, source, bytes);
    // Must follow the save above: when dest is source, the light overwrites the photo in place.
    if (dest != source)
        std::memmove(dest, source, bytes);

    MP_AuroraValues v;
    MP_setHostValues(v, W, H, source, dest, combo, Geometry);
    // Line ends more than an image beyond the picture draw nothing more and only cost samples.
    const float* line = MP_row(params, Position);
    v.X1 = bounded(line[0], -1.f, 2.f) * float(W);
    v.Y1 = bounded(line[1], -1.f, 2.f) * float(H);
    v.X2 = bounded(line[2], -1.f, 2.f) * float(W);
    v.Y2 = bounded(line[3], -1.f, 2.f) * float(H);
    const float DX = v.X2 - v.X1, DY = v.Y2 - v.Y1;
    // Ten samples per pixel of line length. The minimum of 1 avoids dividing by zero; a
    // zero-length line then has a single sample with e = 0 and draws nothing.
    const float N = 10.f * std::sqrt(DX * DX + DY * DY);
    v.samples = N > 1.f ? N : 1.f;
    MP_auroraFrequencies(MP_value(params, Variant), v.freq);
    v.fluctuation = 0.7f * bounded(MP_value(params, Fluctuation), 0.f, 1.f);
    v.height = bounded(MP_value(params, Height), 0.f, 1.f);
    v.light = bounded(MP_value(params, Intensity), 0.f, 1.f) * 5.f * 5.f;
    v.red = bounded(MP_row(params, Tint)[2], 0.f, 1.f);
    v.green = bounded(MP_row(params, Tint)[3], 0.f, 1.f);
    v.blue = bounded(MP_row(params, Tint)[4], 0.f, 1.f);

    int32_t top = 0, bottom = 0;
    MP_auroraRowExtent(v, top, bottom);
    v.firstRow = top > 0 ? top : 0;
    const int32_t last = bottom < H ? bottom : H;
    if (v.firstRow < last)
        MP_runRowPass(MP_Task_calcPixelPolarLight, MP_taskTemplate(params, &v), last - v.firstRow);

    if (layer) {
        TaskParamsV b;
        // Here the saved photo is the source and dest is both effect input and output, over all H
        // rows rather than just the lit ones.
        MP_setHostValues(b, W, H, static_cast<float*>(copy), dest, combo, Geometry);
        b.effect_buffer = dest;
        MP_BandPolicy quiet;
        quiet.progress.every = 0;
        MP_runRowBands(MP_TaskLayer_calcPixelPolarLight, MP_taskTemplate(params, &b), H, quiet);
    }
    return MP_SUCCESS;
}
