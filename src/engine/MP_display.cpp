// Conversions of 16-bit pictures to packed 8-bit pictures for display, and the
// colour helpers of the previews (temperature white point, colour circle).
// Each conversion is a driver that runs one wave of MP_idealThreadCount row
// bands through the host framework's row pass; only the high byte of a sample is
// used (no rounding, no dithering).
#include <cmath>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"

namespace {
// Values of one display conversion, handed to its tasks.
struct DisplayValues : TaskValues {
    int32_t rowLength = 0;  // source row length (grey window)
    int32_t outWidth = 0;   // destination row stride (grey window)
    int32_t outHeight = 0;
    int32_t x0 = 0, x1 = 0; // column window [x0, x1)
    int32_t y0 = 0;         // row origin of the window
};

// One wave over rows [0, rows) with the host framework's row split.
void runBands(MP_TaskFunc task, DisplayValues& values, int rows, bool queueEmpty)
{
    MP_runRowPass(task, MP_taskTemplate(nullptr, &values), rows, queueEmpty);
}

// One whole-picture conversion of an RGB48 picture (every task queued, even an empty one).
void runWholePicture(MP_TaskFunc task, int width, int height, const uint16_t* source, uint8_t* dest)
{
    if (source == nullptr || dest == nullptr || width <= 0 || height <= 0)
        return;
    DisplayValues values;
    values.sizex = width;
    values.sizey = height;
    values.source = const_cast<uint16_t*>(source);
    values.dest = dest;
    runBands(task, values, height, true);
}
}

void MP_task_ConvertRGB48toARGB8888(TaskFuncParams t)
{
    const auto* v = static_cast<const DisplayValues*>(t.values);
    const auto* src = static_cast<const uint16_t*>(v->source);
    auto* dst = static_cast<uint32_t*>(v->dest);
    if (src == nullptr || dst == nullptr || v->sizex <= 0 || v->sizey <= 0)
        return;
    const size_t w = static_cast<size_t>(v->sizex);
    for (int y = t.yfrom; y < t.yto; ++y) {
        const uint16_t* s = src + static_cast<size_t>(y) * w * 3;
        uint32_t* d = dst + static_cast<size_t>(y) * w;
        for (size_t x = 0; x < w; ++x, s += 3)
            d[x] = 0xFF000000u | (static_cast<uint32_t>(s[0] >> 8) << 16) | (static_cast<uint32_t>(s[1] >> 8) << 8) |
                   static_cast<uint32_t>(s[2] >> 8);
    }
}

void MP_task_ConvertRGB48toRGB888(TaskFuncParams t)
{
    const auto* v = static_cast<const DisplayValues*>(t.values);
    const auto* src = static_cast<const uint16_t*>(v->source);
    auto* dst = static_cast<uint8_t*>(v->dest);
    if (src == nullptr || dst == nullptr || v->sizex <= 0 || v->sizey <= 0)
        return;
    const size_t n = static_cast<size_t>(v->sizex) * 3;
    for (int y = t.yfrom; y < t.yto; ++y) {
        const uint16_t* s = src + static_cast<size_t>(y) * n;
        uint8_t* d = dst + static_cast<size_t>(y) * n;
        for (size_t i = 0; i < n; ++i)
            d[i] = static_cast<uint8_t>(s[i] >> 8);
    }
}

void MP_task_ConvertGrey16toARGB8888(TaskFuncParams t)
{
    const auto* v = static_cast<const DisplayValues*>(t.values);
    const auto* src = static_cast<const uint16_t*>(v->source);
    auto* dst = static_cast<uint32_t*>(v->dest);
    if (src == nullptr || dst == nullptr || v->outWidth <= 0 || v->outHeight <= 0)
        return;
    // The wave's rows count from the window's first row.
    for (int y = v->y0 + t.yfrom; y < v->y0 + t.yto; ++y) {
        const uint16_t* s = src + static_cast<size_t>(y) * static_cast<size_t>(v->rowLength);
        uint32_t* d = dst + static_cast<size_t>(y - v->y0) * static_cast<size_t>(v->outWidth);
        for (int x = v->x0; x < v->x1; ++x)
            d[x - v->x0] = static_cast<uint32_t>(MP_itemp_table[s[x] >> 8]);
    }
}

void MP_UI_ConvertRGB48toARGB8888(int width, int height, const uint16_t* source, uint8_t* dest)
{
    runWholePicture(MP_task_ConvertRGB48toARGB8888, width, height, source, dest);
}

void MP_UI_ConvertRGB48toRGB888(int width, int height, const uint16_t* source, uint8_t* dest)
{
    runWholePicture(MP_task_ConvertRGB48toRGB888, width, height, source, dest);
}

void MP_MT_ConvertGrey16toARGB8888(int width, int height, int x0, int y0, int x1, int y1, float gamma, int outW,
                                   int outH, const uint16_t* source, uint8_t* dest, int alphaFromValue, int mulR,
                                   int mulG, int mulB)
{
    if (source == nullptr || dest == nullptr || width <= 0 || height <= 0 || outW <= 0 || outH <= 0)
        return;

    // Palette of 256 entries, one per high byte of a grey sample.
    const float g = MP_clamp(gamma, 0.001f, 1000000000.0f);
    for (int i = 0; i < 256; ++i) {
        const uint32_t grey = static_cast<uint32_t>(powf(static_cast<float>(i) / 255.0f, g) * 255.0f);
        const uint32_t word = alphaFromValue ? grey * 0x01010101u : 0xFF000000u | grey * 0x010101u;
        const uint32_t r = static_cast<uint32_t>(mulR) * ((word >> 16) & 0xFF) / 256;
        const uint32_t gr = static_cast<uint32_t>(mulG) * ((word >> 8) & 0xFF) / 256;
        const uint32_t b = static_cast<uint32_t>(mulB) * (word & 0xFF) / 256;
        MP_itemp_table[i] = static_cast<int32_t>((word & 0xFF000000u) | ((r & 0xFF) << 16) | ((gr & 0xFF) << 8) | (b & 0xFF));
    }

    DisplayValues values;
    values.sizex = width;
    values.sizey = height;
    values.source = const_cast<uint16_t*>(source);
    values.dest = dest;
    values.rowLength = width;
    values.outWidth = outW;
    values.outHeight = outH;
    values.x0 = MP_iclamp(x0, 0, width);
    values.x1 = MP_iclamp(x1, 0, width);
    values.y0 = MP_iclamp(y0, 0, height);
    // The window never writes past the output picture.
    values.x1 = MP_imin(values.x1, values.x0 + outW);
    const int yEnd = MP_imin(MP_iclamp(y1, 0, height), values.y0 + outH);
    if (values.x1 <= values.x0 || yEnd <= values.y0)
        return;
    runBands(MP_task_ConvertGrey16toARGB8888, values, yEnd - values.y0, false);
}

void MP_UI_GetRGBFromTemperatur(float* r, float* g, float* b, float kelvin)
{
    // A fit of the black-body white point: power law above, logarithm below the knees.
    const float p = static_cast<float>(std::pow(static_cast<double>(kelvin), -1.5));
    const float l = static_cast<float>(std::log(static_cast<double>(kelvin)));
    const double red = kelvin >= 800.0f ? p * 56100000.0 + 148.0 : l * 36.09 - 2204.0;
    const double green = kelvin > 6500.0f ? p * 35200000.0 + 184.0 : l * 100.04 - 623.6;
    const double blue = l * 194.18 - 1448.6;
    const auto finish = [](double c) {
        const double v = (c > 0.0 ? (c < 255.0 ? c : 255.0) : 0.0) / 255.0; // NaN counts as 0
        return static_cast<float>(v * v);
    };
    if (r) *r = finish(red);
    if (g) *g = finish(green);
    if (b) *b = finish(blue);
}

void MP_UI_PostoRGB(float* r, float* g, float* b, float x, float y)
{
    const float u = 2.0f * x - 1.0f;
    const float v = 2.0f * y - 1.0f;
    const float rho = sqrtf(u * u + v * v);
    if (1.0f - rho < 0.0f) {
        *r = *g = *b = 0.0f;
        return;
    }
    float hue = atan2f(v, u) * (180.0f / 3.14159265f) + 90.0f;
    while (hue < 0.0f)
        hue += 360.0f;
    while (hue >= 360.0f)
        hue -= 360.0f;
    const float s = rho;
    const float val = 1.0f - rho;

    // HSV to RGB with the hue in six sectors of 60 degrees.
    const float h = hue / 60.0f;
    const int sector = static_cast<int>(h) % 6;
    const float f = h - static_cast<float>(static_cast<int>(h));
    const float p = val * (1.0f - s);
    const float q = val * (1.0f - s * f);
    const float t = val * (1.0f - s * (1.0f - f));
    switch (sector) {
    case 0: *r = val; *g = t; *b = p; break;
    case 1: *r = q; *g = val; *b = p; break;
    case 2: *r = p; *g = val; *b = t; break;
    case 3: *r = p; *g = q; *b = val; break;
    case 4: *r = t; *g = p; *b = val; break;
    default: *r = val; *g = p; *b = q; break;
    }
}
