// The merge record's float fusions: the 32-bit fusion into a FIT_RGBF bitmap
// with its three weighting paths and the range normalisation, its 16-bit twin
// and the double-precision twin. See MP_fusion.h.
#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>

#include "engine/MP_calc.h"
#include "engine/MP_messages.h"
#include "engine/MP_spline.h"
#include "engine/MP_tables.h"
#include "engine/hdr/MP_fusion.h"

namespace {

// The argument checks of the fusions into the record's bitmap; limits the rows to
// the record's. False when they are not to fuse: `status` is then 0 when there is
// nothing to do and MP_ZEROPOINTER when the bitmap is not a FIT_RGBF of the
// record's size.
bool BitmapArguments(const MP_HDR_DATA* data, int32_t& first, int32_t& end, int& status)
{
    status = 0;
    // A null record, a null bitmap or an empty row range leaves `status` at 0, so the callers
    // report success without touching a pixel.
    if (!data || !data->fibitmap || !MP_fusionRows(data, first, end))
        return false;
    const bool matching = FreeImage_GetImageType(data->fibitmap) == FIT_RGBF &&
                          int32_t(FreeImage_GetWidth(data->fibitmap)) == data->width &&
                          int32_t(FreeImage_GetHeight(data->fibitmap)) == data->height;
    if (!matching)
        status = MP_ZEROPOINTER;
    return matching;
}

// A failed allocation gives a null pointer instead of an exception, so the callers test it. The
// elements start uninitialised and are written before they are read.
template <class T> std::unique_ptr<T[]> Scratch(size_t count) { return std::unique_ptr<T[]>(new (std::nothrow) T[count]); }

// The colours and weights of one pixel's exposures.
struct Pixel {
    int n = 0;
    float c[3][3] = {}; // exposure, channel: 0..1
    float s[3] = {};    // weights relative to the largest (the metric and spline weights)
};

using MetricFn = float (*)(int32_t metric, const float* c);

float ExactMetric(int32_t metric, const float* c) { return MP_calcHDRfusionMetricValue(metric, c[0], c[1], c[2]); }

float TableMetric(int32_t metric, const float* c)
{
    const float mean = (c[0] + c[1] + c[2]) * 0.33333f;
    // The mean maps onto the table with an offset: black gives index 655, a grey of 0.5 gives
    // 33094 and white 65534. The clamp holds the index inside the table for colours outside 0..1.
    const int32_t index = std::clamp(int32_t(mean * 64879.65f + 655.35f), 0, MP_TABLE_SIZE - 1);
    return MP_fusionMetric(metric, c[0], c[1], c[2], MP_sqrt_table[index], 0.999f);
}

// Weighted mean of colours by metric x weight; 0 when the products sum to 0.
void MetricMean(int count, const float (*colour)[3], const float* weight, int32_t metric, MetricFn fn, float* out)
{
    // The division by `sum` cancels a common factor, so only the ratios of the products count.
    // Values 0.2 and 0.8 with products 3 and 1 give (0.6 + 0.8) / 4 = 0.35.
    float sum = 0.f, acc[3] = {};
    for (int i = 0; i < count; ++i) {
        const float m = fn(metric, colour[i]) * weight[i];
        sum += m;
        for (int c = 0; c < 3; ++c)
            acc[c] += m * colour[i][c];
    }
    for (int c = 0; c < 3; ++c)
        out[c] = sum > 0.f ? acc[c] / sum : 0.f;
}

// SplineFuse visits samples 0..m inclusive, so the `cap` passed to it may be at most kMaxSamples -
// 1.
constexpr int kMaxSamples = 161;

// The spline path: virtual exposures between a darker copy of the first and a
// brighter copy of the last, weighted by metric x interpolated weight.
void SplineFuse(const Pixel& px, float multiplier, int cap, int32_t metric, MetricFn fn, float* out)
{
    // The real exposures sit on the inner knots and the two artificial ones at 0 and 1. Three
    // exposures give knots 0, 0.25, 0.5, 0.75 and 1, which fills the arrays of 5.
    const int n = px.n, knots = n + 2;
    float xs[5], ys[4][5];
    for (int k = 0; k < knots; ++k)
        xs[k] = k == knots - 1 ? 1.f : float(k) / float(n + 1);
    ys[3][0] = ys[3][knots - 1] = 0.f;
    for (int c = 0; c < 3; ++c) {
        // For values in 0..1 the square is darker and the root brighter: 0.5 becomes 0.25 at the
        // dark end, 0.25 becomes 0.5 at the bright end.
        ys[c][0] = px.c[0][c] * px.c[0][c];
        ys[c][knots - 1] = std::sqrt(px.c[n - 1][c]);
    }
    for (int k = 0; k < n; ++k) {
        ys[3][k + 1] = px.s[k];
        for (int c = 0; c < 3; ++c)
            ys[c][k + 1] = px.c[k][c];
    }
    // Three exposures and a multiplier of 4 give m = 20, so 21 samples. The cap keeps m inside the
    // stack arrays below, however large the multiplier is.
    const int m = std::min(int(float(knots) * multiplier), cap);
    float table[4][kMaxSamples + 1];
    // Tables 0 to 2 are the channel curves and table 3 is the weight curve. They share the knots,
    // so entry i of all four describes the same virtual exposure.
    for (int t = 0; t < 4; ++t)
        MP_CubicNPtSplineTable(m + 1, table[t], knots, xs, ys[t], 0.f, 1.f);
    float colour[kMaxSamples][3], weight[kMaxSamples];
    for (int i = 0; i <= m; ++i) {
        for (int c = 0; c < 3; ++c)
            colour[i][c] = table[c][i];
        weight[i] = table[3][i];
    }
    MetricMean(m + 1, colour, weight, metric, fn, out);
}

// Chooses the path for a pixel whose colours and relative weights are set.
void WeightedPath(const Pixel& px, float multiplier, int cap, int32_t metric, MetricFn fn, float* out)
{
    // Exactly 1 means the real exposures alone. Both callers handle fewer than two exposures and
    // multipliers of 0 or less themselves, so the spline gets at least two exposures.
    if (multiplier == 1.f)
        MetricMean(px.n, px.c, px.s, metric, fn, out);
    else
        SplineFuse(px, multiplier, cap, metric, fn, out);
}

// Scales the weights relative to the largest (at least 0.001).
void Relative(Pixel& px, const float* w)
{
    // The floor prevents a division by zero when all weights are 0; they then stay 0. Weights 0.1
    // and 0.2 become 0.5 and 1.
    float top = 0.001f;
    for (int k = 0; k < px.n; ++k)
        top = std::max(top, w[k]);
    for (int k = 0; k < px.n; ++k)
        px.s[k] = w[k] / top;
}

float* BitmapRow(FIBITMAP* bitmap, int32_t height, int32_t y)
{
    return reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
}

// One row of the 32-bit fusion into `out` (width x 3 floats); keeps the pixel-mean range.
void FuseFloatRow(const MP_FusionInputs& in, size_t offset, int32_t width, float multiplier, int32_t metric,
                  float* out, float& lo, float& hi)
{
    for (int32_t x = 0; x < width; ++x) {
        const size_t i = offset + size_t(x);
        Pixel px;
        px.n = in.n;
        float w[3] = {}, sum = 0.f;
        for (int k = 0; k < in.n; ++k) {
            // A combined weight below 0 counts as 0, so the exposure drops out of the pixel
            // instead of being subtracted from it.
            w[k] = std::max(0.f, float(MP_fusionCombinedWeight(in.weight[k][i], in.manual[k][i])) / 65535.f);
            sum += w[k];
            for (int c = 0; c < 3; ++c)
                px.c[k][c] = float(in.image[k][i * 3 + c]) / 65535.f;
        }
        float* o = out + size_t(x) * 3;
        // The plain weighted mean, without the metric. When all weights are 0 the inverse is 0
        // too, and the pixel turns black instead of NaN.
        if (in.n <= 1 || multiplier <= 0.f) {
            const float inverse = sum > 0.f ? 1.f / sum : 0.f;
            for (int c = 0; c < 3; ++c) {
                float v = 0.f;
                for (int k = 0; k < in.n; ++k)
                    v += px.c[k][c] * w[k];
                o[c] = v * inverse;
            }
        } else {
            Relative(px, w);
            WeightedPath(px, multiplier, 96, metric, ExactMetric, o);
        }
        // The range comes from pixel means, not from single channels, so one channel of a pixel
        // can still lie below `lo` or above `hi`.
        const float mean = (o[0] + o[1] + o[2]) / 3.f;
        lo = std::min(lo, mean);
        hi = std::max(hi, mean);
    }
}

void Report(int32_t category, float value)
{
    if (category >= 0)
        C_AddMessage(category, value);
}

} // namespace

int MP_UI_calcHDRfusionIntegralf32toFiBitmap(MP_HDR_DATA* data, int32_t first, int32_t end, int32_t category)
{
    if (int status = 0; !BitmapArguments(data, first, end, status))
        return status;
    const int32_t width = data->width, height = data->height;
    const MP_FusionInputs in = MP_fusionInputs(*data);
    auto row = Scratch<float>(size_t(width) * 3);
    if (!row) // the caller's bitmap stays as it was: nothing half-normalised reaches a file
        return MP_OUTOFMEMORY;
    const float multiplier = MP_UI_GetIntegralHDRMultiplier();
    const int32_t metric = MP_UI_GetIntegralHDRFusionMetric();
    const float gamma = MP_UI_GetHDRGammaValue();
    float lo = 100000.f, hi = 0.f;
    for (int32_t y = first; y < end; ++y) {
        // The fraction refers to the whole image height, not to the requested rows: row 128 of 512
        // reports 0.1.
        if (y % 128 == 0)
            Report(category, float(y) / float(height) * 0.4f);
        FuseFloatRow(in, size_t(y) * size_t(width), width, multiplier, metric, row.get(), lo, hi);
        std::copy(row.get(), row.get() + size_t(width) * 3, BitmapRow(data->fibitmap, height, y));
    }
    row.reset();
    // An empty range (one mean everywhere, or no row) is not stretched: only the gamma applies.
    const bool stretch = hi > lo;
    const float offset = stretch ? lo : 0.f;
    const float scale = stretch ? 1.f / (hi - lo) : 1.f;
    Report(category, 0.25f);
    // The range is known only after the last row is fused, hence a second pass over the bitmap.
    // With lo = 0.2 and hi = 0.6 the scale is 2.5, and a value of 0.4 becomes 0.5 before the
    // gamma.
    for (int32_t y = first; y < end; ++y) {
        if (y % 128 == 0)
            Report(category, 0.4f + float(y) / float(height) * 0.4f);
        float* line = BitmapRow(data->fibitmap, height, y);
        // Channels below `lo` turn negative here, and a negative base with a fractional exponent
        // would give NaN. Values above 1 are kept, since the bitmap holds floats.
        for (size_t i = 0; i < size_t(width) * 3; ++i)
            line[i] = std::pow(std::max(0.f, (line[i] - offset) * scale), gamma);
    }
    Report(category, 0.8f);
    return 0;
}

void MP_UI_calcHDRfusionIntegral(MP_HDR_DATA* data, int32_t first, int32_t end)
{
    if (!data || !data->result || !MP_fusionRows(data, first, end))
        return;
    const MP_FusionInputs in = MP_fusionInputs(*data);
    // Without exposures `sum` would be 0 and the integer division below would fail.
    if (in.n == 0)
        return;
    const float multiplier = MP_UI_GetIntegralHDRMultiplier();
    const int32_t metric = MP_UI_GetIntegralHDRFusionMetric();
    const int32_t width = data->width;
    for (int32_t y = first; y < end; ++y) {
        const size_t offset = size_t(y) * size_t(width);
        for (int32_t x = 0; x < width; ++x) {
            const size_t i = offset + size_t(x);
            Pixel px;
            px.n = in.n;
            int32_t e[3] = {}, sum = 0;
            for (int k = 0; k < in.n; ++k) {
                // The floor of 32 keeps `sum` above 0 and lets a pixel that is rejected in every
                // exposure still receive their mean.
                e[k] = std::max(32, MP_fusionCombinedWeight(in.weight[k][i], in.manual[k][i]));
                sum += e[k];
                for (int c = 0; c < 3; ++c)
                    px.c[k][c] = float(in.image[k][i * 3 + c]) / 65535.f;
            }
            float out[3] = {};
            if (in.n <= 1 || multiplier <= 0.f) {
                // A fixed-point form of e / sum / 65536. Two weights of 32768 give q = 16384, then
                // (8192 x 16384) >> 15 = 4096, and the float factor turns that into 0.5 / 65536.
                // Times a 16-bit sample this lands in 0..1.
                const int32_t q = 1073741824 / sum;
                for (int k = 0; k < in.n; ++k) {
                    const float w = float((int64_t(q >> 1) * (e[k] >> 1)) >> 15) * 1.862645e-09f;
                    for (int c = 0; c < 3; ++c)
                        out[c] += float(in.image[k][i * 3 + c]) * w;
                }
            } else {
                // These weights are not divided by the pixel's largest. MetricMean normalises by
                // the sum, so the raw weights give the same mean as scaled ones.
                for (int k = 0; k < in.n; ++k)
                    px.s[k] = multiplier == 1.f ? float(e[k]) : float(e[k]) / 65535.f;
                WeightedPath(px, multiplier, kMaxSamples - 1, metric, TableMetric, out);
            }
            // The clamp comes before the narrowing, which would wrap: 1.2 gives 78642, stored as
            // 65535 instead of 13106.
            for (int c = 0; c < 3; ++c)
                data->result[i * 3 + c] = uint16_t(std::clamp(int64_t(out[c] * 65535.f), int64_t(0), int64_t(65535)));
        }
    }
}

namespace {

// Smallest and largest value of the image, the smallest above `floor` only.
void Extremes(const double* image, size_t count, double floor, double& lo, double& hi)
{
    // `lo` stays at 1e9 when no value exceeds `floor`, and the caller has to test for that.
    lo = 1e9;
    hi = 0.0;
    for (size_t i = 0; i < count; ++i) {
        if (image[i] > floor)
            lo = std::min(lo, image[i]);
        hi = std::max(hi, image[i]);
    }
}

} // namespace

int MP_UI_calcHDRfusionf64toFiBitmap(MP_HDR_DATA* data, int32_t first, int32_t end, int32_t category)
{
    if (int status = 0; !BitmapArguments(data, first, end, status))
        return status;
    const int32_t width = data->width, height = data->height;
    const MP_FusionInputs in = MP_fusionInputs(*data);
    // The requested rows are held as doubles until the range is known: 6000 x 4000 pixels take 576
    // MB. The buffer starts at row `first`, not at row 0.
    const size_t rowValues = size_t(width) * 3, count = size_t(end - first) * rowValues;
    auto image = Scratch<double>(count);
    if (!image)
        return MP_OUTOFMEMORY;
    for (int32_t y = first; y < end; ++y) {
        if (y % 128 == 0)
            Report(category, float(y) / float(height) * 0.4f);
        double* out = image.get() + size_t(y - first) * rowValues;
        for (int32_t x = 0; x < width; ++x) {
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            double sum = 0.0, acc[3] = {};
            for (int k = 0; k < in.n; ++k) {
                const int32_t e = MP_fusionCombinedWeight(in.weight[k][i], in.manual[k][i]);
                // A weight of 0 or less counts as 1, so a pixel rejected everywhere becomes the
                // plain mean of its exposures, where the 32-bit fusion may give black. Neither
                // metric nor multiplier is used here.
                const double w = (e > 0 ? double(e) : 1.0) / 65535.0;
                sum += w;
                for (int c = 0; c < 3; ++c)
                    acc[c] += double(in.image[k][i * 3 + c]) / 65535.0 * w;
            }
            for (int c = 0; c < 3; ++c)
                out[size_t(x) * 3 + c] = sum > 0.0 ? acc[c] / sum : 0.0;
        }
    }
    double lo = 0.0, hi = 0.0;
    // The floor of -1 lets zeros count. The range covers single channel values, so stretched
    // values stay within 0..1.
    Extremes(image.get(), count, -1.0, lo, hi);
    std::printf("Min: %40.38lf - Max: %40.38lf\r\n", lo, hi);
    Report(category, 0.25f);
    const double gamma = MP_UI_GetHDRGammaValue();
    const bool stretch = hi > lo;
    for (int32_t y = first; y < end; ++y) {
        if (y % 128 == 0)
            Report(category, 0.4f + float(y) / float(height) * 0.4f);
        double* values = image.get() + size_t(y - first) * rowValues;
        float* line = BitmapRow(data->fibitmap, height, y);
        for (size_t i = 0; i < rowValues; ++i) {
            values[i] = std::pow(std::max(0.0, stretch ? (values[i] - lo) / (hi - lo) : values[i]), gamma);
            line[i] = float(values[i]);
        }
    }
    // The stretch maps the smallest value to 0, which would make the ratio infinite, so this time
    // zeros are left out. A range from 1/1024 to 1 gives a contrast of 1024, which is 10 EV.
    Extremes(image.get(), count, 0.0, lo, hi);
    const double contrast = lo > 0.0 && lo < 1e9 ? hi / lo : 0.0;
    std::printf("Min: %40.38lf - Max: %40.38lf\r\n", lo, hi);
    std::printf("Kontrast: %lf -> EV: %lf\r\n", contrast, contrast > 0.0 ? std::log(contrast) / std::log(2.0) : 0.0);
    Report(category, 0.8f);
    return 0;
}
