// Multiscale Retinex with colour restoration: "MP_calcPixelRetinex" on the three
// colour channels, "MP_calcPixelLumRetinex" on one luminance plane.
//
// The Retinex image is built in four stages: Gaussian smoothing at several scales
// with the third-order recursive filter of Young and van Vliet (each scale smooths
// the previous one's result), a sum of the logarithms of the smoothed planes, a
// colour-restoration product and a fixed linear normalisation around 20. The
// drivers blend it with the source through the mask spline times a strength, taken
// at the source pixel's channel mean, then apply layer mode, opacity and geometry.
// Every phase is a wave of tasks; each task owns one pair of line buffers, handed
// to it in the spare words of its task record. The vertical pass filters a group
// of adjacent columns side by side, so that it reads the plane row by row; each
// column keeps its own recurrence, so the result is that of one column at a time.
#include "engine/tonemap/MP_tonemap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_math.h"
#include "engine/MP_messages.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/MP_weightmap.h"

// Shared by both Retinex drivers and refilled at the start of each run; entries past that run's
// scale count keep whatever an earlier run left there.
float RetinexScales[MP_RX_MAX_SCALES];

// The scales grow with the square of i / count, from just above 2 up to base / 2 + 2, so small
// radii lie closer together than large ones. For count 3 and base 100 they are about 7.6, 24.2 and
// 52.
void MP_RX_retinex_scales_distribution(float* scales, int32_t count, int32_t base)
{
    for (int32_t i = 1; i <= count; ++i) {
        const float f = float(i) / float(count);
        scales[i - 1] = f * f * (float(base) * 0.5f) + 2.f;
    }
}

// Turns sigma into the filter parameter q and q into the recursion weights. b1 to b3 are stored
// undivided, so whoever runs the filter has to multiply their sum by 1 / b0.
void MP_RX_compute_coefs3(MP_RXCoefs* c, float sigma)
{
    float q;
    if (sigma >= 2.5f) {
        q = 0.98711f * sigma - 0.96330f;
    } else if (sigma >= 0.5f) {
        // The root stays real because this branch ends below sigma 2.5, where the radicand is
        // still about 0.33; it would turn negative near 3.72. Sigma 2.4, the first scale for base
        // 20 and count 5, gives q of about 1.50.
        q = 3.97156f - 4.14554f * float(std::sqrt(1.0 - 0.26891 * double(sigma)));
    } else {
        // The values the formulas give at sigma = 0.5 (also for a NaN).
        c->b0 = 1.8782136f;
        c->b1 = 0.3200514f;
        c->b2 = -0.020726161f;
        c->b3 = 0.0006382844f;
        c->B = 1.f - (c->b1 + c->b2 + c->b3) / c->b0;
        return;
    }
    const float q2 = q * q, q3 = q2 * q;
    c->b0 = 1.57825f + 2.44413f * q + 1.4281f * q2 + 0.422205f * q3;
    c->b1 = 2.44413f * q + 2.85619f * q2 + 1.26661f * q3;
    c->b2 = -(1.4281f * q2 + 1.26661f * q3);
    c->b3 = 0.422205f * q3;
    // This gain makes the weights of input and history add up to 1, so a constant line passes
    // through either direction unchanged and smoothing does not shift the brightness.
    c->B = 1.f - (c->b1 + c->b2 + c->b3) / c->b0;
}

// Runs the recursion forward and then backward over one line, so that the lag of the first pass is
// cancelled by the second. Both line buffers need N + 3 floats: fwd keeps its three seed values in
// front, bwd keeps them behind the end.
void MP_RX_gausssmooth(const float* in, float* out, float* fwd, float* bwd, int32_t N, int32_t stride,
                       const MP_RXCoefs* c)
{
    // The seeds below read in[0] and f[N - 1], which an empty line does not have.
    if (N <= 0)
        return;
    const float inv = 1.f / c->b0;
    float* f = fwd + 3; // f[-3 .. N-1]
    // The history before the line repeats its first sample, as if the edge went on for ever.
    // Starting from zero would darken the border.
    f[-3] = f[-2] = f[-1] = in[0];
    for (int32_t n = 0; n < N; ++n)
        f[n] = c->B * in[size_t(n) * size_t(stride)] + (c->b1 * f[n - 1] + c->b2 * f[n - 2] + c->b3 * f[n - 3]) * inv;
    float* y = bwd; // y[0 .. N+2]
    y[N] = y[N + 1] = y[N + 2] = f[N - 1];
    // Has to run downwards, since y[n] is built from the three values after it.
    for (int32_t n = N - 1; n >= 0; --n)
        y[n] = c->B * f[n] + (c->b1 * y[n + 1] + c->b2 * y[n + 2] + c->b3 * y[n + 3]) * inv;
    // The output is written after the last read of the input, so in and out may be the same line
    // here.
    for (int32_t n = 0; n < N; ++n)
        out[size_t(n) * size_t(stride)] = y[n];
}

namespace {

// Columns filtered side by side: one cache line of floats.
constexpr int32_t kColumnGroup = 16;

// MP_RX_gausssmooth on kColumnGroup adjacent columns (in[n x stride + g]); the line
// buffers hold the group's values interleaved, (N + 3) x kColumnGroup floats each.
void gausssmoothColumns(const float* __restrict in, float* __restrict out, float* __restrict fwd,
                        float* __restrict bwd, int32_t N, int32_t stride, const MP_RXCoefs* c)
{
    // There is no early return for an empty column, so N must be at least 1; the two MP_calcPixel
    // functions return before any smoothing when the height is not positive.
    constexpr int32_t G = kColumnGroup;
    const float inv = 1.f / c->b0;
    const float B = c->B, b1 = c->b1, b2 = c->b2, b3 = c->b3;
    // Sample n of column g sits at f[n * 16 + g], so the previous sample of the same column is 16
    // floats back, not one. The three seed rows take the first 48 floats.
    float* f = fwd + 3 * G; // f[-3 .. N-1], group-interleaved
    for (int32_t g = 0; g < G; ++g)
        f[g - 3 * G] = f[g - 2 * G] = f[g - G] = in[g];
    for (int32_t n = 0; n < N; ++n) {
        const float* x = in + size_t(n) * size_t(stride);
        float* fn = f + size_t(n) * G;
        // No column reads another column's value of the same row, so the 16 steps of this loop are
        // independent and can run as vector operations.
        for (int32_t g = 0; g < G; ++g)
            fn[g] = B * x[g] + (b1 * fn[g - G] + b2 * fn[g - 2 * G] + b3 * fn[g - 3 * G]) * inv;
    }
    float* y = bwd; // y[0 .. N+2], group-interleaved
    // The three rows past the end repeat each column's last forward value, the same edge rule as
    // in the single-line filter.
    for (int32_t g = 0; g < G; ++g)
        y[size_t(N) * G + g] = y[size_t(N + 1) * G + g] = y[size_t(N + 2) * G + g] = f[size_t(N - 1) * G + g];
    for (int32_t n = N - 1; n >= 0; --n) {
        float* yn = y + size_t(n) * G;
        const float* fn = f + size_t(n) * G;
        for (int32_t g = 0; g < G; ++g)
            yn[g] = B * fn[g] + (b1 * yn[g + G] + b2 * yn[g + 2 * G] + b3 * yn[g + 3 * G]) * inv;
    }
    // Copies back row by row, 16 neighbouring floats at a time, so the writes also follow the
    // memory order of the plane.
    for (int32_t n = 0; n < N; ++n) {
        float* o = out + size_t(n) * size_t(stride);
        const float* yn = y + size_t(n) * G;
        for (int32_t g = 0; g < G; ++g)
            o[g] = yn[g];
    }
}

} // namespace

void MP_RX_gausssmooth_hor(const float* in, float* out, float* fwd, float* bwd, int32_t N, const MP_RXCoefs* c)
{
    MP_RX_gausssmooth(in, out, fwd, bwd, N, 1, c);
}

// dev receives the square root of the mean squared difference, so a deviation and not a variance.
// The mean must be complete before the second pass can subtract it: one pixel 1, 2, 3 with stride
// 3 gives mean 2 and dev about 0.82.
void MP_RX_compute_mean_var(const float* values, float* mean, float* dev, int32_t count, int32_t stride)
{
    const float n = float(count) * float(stride);
    float s = 0.f;
    for (int32_t k = 0; k < count; ++k)
        for (int j = 0; j < 3; ++j)
            s += values[size_t(k) * size_t(stride) + size_t(j)];
    *mean = s / n;
    float q = 0.f;
    for (int32_t k = 0; k < count; ++k)
        for (int j = 0; j < 3; ++j) {
            const float d = *mean - values[size_t(k) * size_t(stride) + size_t(j)];
            q += d * d;
        }
    *dev = std::sqrt(q / n);
}

namespace {

constexpr int kMaxTasks = 32;

// The values of one Retinex run.
struct RXValues : TaskParamsV {
    int32_t W = 0, H = 0;
    // length is the number of samples in a line, stride the distance between samples and lineStep
    // the distance between line starts, all in floats. For a plane 100 wide and 50 high, rows use
    // 100, 1, 100 and columns use 50, 100, 1.
    int32_t length = 0, stride = 1, lineStep = 1; // the lines of a smoothing pass
    MP_RXCoefs coefs{};
    const float* in = nullptr;
    float* out = nullptr;
    // One float per pixel, overwritten by each scale, while sum holds three interleaved floats per
    // pixel.
    float* planeA = nullptr;
    float* sum = nullptr;
    const uint16_t* src = nullptr;
    uint16_t* result = nullptr;
    // Picks the source channel to load and the slot of the sum triple to add to; the luminance run
    // uses it for the slot alone.
    int32_t channel = 0;
    float w = 1.f;                 // 1 / n
    float low = 0.f, range = 1.f;  // normalisation bounds
    const uint16_t* colmap = nullptr;
    float lumr = 0.f, lumg = 0.f, lumb = 0.f;
};

// The downcast holds because RXBuffers::wave, which starts these tasks, takes an RXValues. The
// tasks read it through a pointer, so its fields must not change while a wave is running.
const RXValues& rxValues(const TaskFuncParams& t) { return *static_cast<const RXValues*>(t.values); }

// Lines [yfrom, yto): rows one by one; columns (line step 1) in groups side by
// side, the last few of the range one by one.
void MP_RX_task_gausssmooth(TaskFuncParams t)
{
    const RXValues& v = rxValues(t);
    float* fwd = static_cast<float*>(t.extptr0);
    float* bwd = static_cast<float*>(t.extptr1);
    int32_t i = t.yfrom;
    // A line step of 1 does not by itself mean columns: in an image one pixel wide the rows have
    // it too. Testing the stride as well keeps such rows out of the group filter, which would mix
    // them.
    if (v.stride != 1 && v.lineStep == 1) {
        // A group is taken when it fits wholly inside this task's range, so tasks never write each
        // other's columns. A range of 0 to 40 gives groups at 0 and 16, then columns 32 to 39
        // singly.
        for (; i + kColumnGroup <= t.yto; i += kColumnGroup)
            gausssmoothColumns(v.in + i, v.out + i, fwd, bwd, v.length, v.stride, &v.coefs);
    }
    for (; i < t.yto; ++i) {
        const size_t at = size_t(i) * size_t(v.lineStep);
        if (v.stride == 1)
            MP_RX_gausssmooth_hor(v.in + at, v.out + at, fwd, bwd, v.length, &v.coefs);
        else
            MP_RX_gausssmooth(v.in + at, v.out + at, fwd, bwd, v.length, v.stride, &v.coefs);
    }
}

void MP_RX_task_preparebuffer(TaskFuncParams t)
{
    const RXValues& v = rxValues(t);
    // Maps 0..65535 to 1..257, so that black has logarithm 0 instead of minus infinity; a sample
    // of 512 becomes 3. The range counts pixels here.
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        v.planeA[i] = float(v.src[size_t(i) * 3 + size_t(v.channel)]) * (1.f / 256.f) + 1.f;
}

void MP_RXlum_task_preparebuffer(TaskFuncParams t)
{
    const RXValues& v = rxValues(t);
    // The range counts rows here, unlike in the per-channel version, so this wave has to be
    // started with the height.
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        for (int32_t x = 0; x < v.W; ++x) {
            const size_t i = size_t(y) * size_t(v.W) + size_t(x);
            const uint16_t* px = v.src + i * 3;
            float l;
            // With a map, each pixel brings its own three weights as integers, where 32767 stands
            // for 1; without one, the same three weights serve the whole image.
            if (v.colmap != nullptr) {
                const uint16_t* m = v.colmap + i * 3;
                l = (float(m[0]) * px[0] + float(m[1]) * px[1] + float(m[2]) * px[2]) * (1.f / 32767.f);
            } else {
                l = v.lumr * px[0] + v.lumg * px[1] + v.lumb * px[2];
            }
            // The same mapping as for a colour channel, so the sum of logarithms has the same
            // scale in both variants.
            v.planeA[i] = l * (1.f / 256.f) + 1.f;
        }
    }
}

// The first scale assigns instead of adding, which is why the sum buffer need not be cleared and
// why the scale with First has to run before the others.
template <bool First> void sumTask(TaskFuncParams t)
{
    const RXValues& v = rxValues(t);
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        float& s = v.sum[size_t(i) * 3 + size_t(v.channel)];
        const float l = logf(v.planeA[i]);
        s = First ? l : s + l;
    }
}
void MP_RX_task_sumfirst(TaskFuncParams t) { sumTask<true>(t); }
void MP_RX_task_sum(TaskFuncParams t) { sumTask<false>(t); }
void MP_RXlum_task_sumfirst(TaskFuncParams t) { sumTask<true>(t); }
void MP_RXlum_task_sum(TaskFuncParams t) { sumTask<false>(t); }

void MP_RX_task_saturate(TaskFuncParams t)
{
    const RXValues& v = rxValues(t);
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const uint16_t* px = v.src + size_t(i) * 3;
        float* s = v.sum + size_t(i) * 3;
        // The 3 is the sum of the 1 added to each channel, so this is the logarithm of the shifted
        // channel total and exists for black pixels too.
        const float L = logf(float(px[0]) + float(px[1]) + float(px[2]) + 3.f);
        for (int c = 0; c < 3; ++c) {
            const float c1 = float(px[c]) + 1.f;
            // The first factor weighs the channel's share of the pixel's total, the second
            // compares it with its smoothed surroundings. In a flat grey area of value 255 they
            // are ln(128 / 3) = 3.75 and 5.55 - 0.69 = 4.85, product 18.2, close to the 20 that
            // the normalisation is centred on.
            s[c] = (logf(128.f * c1) - L) * (logf(c1) - v.w * s[c]) + 0.f;
        }
    }
}

void MP_RXlum_task_saturate(TaskFuncParams t)
{
    const RXValues& v = rxValues(t);
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const uint16_t* px = v.src + size_t(i) * 3;
        float* s = v.sum + size_t(i) * 3;
        // The luminance run gathers its logarithms in slot 2. The value is taken out first because
        // the loop's last step replaces that slot with a colour result.
        const float sigma = s[2];
        const float L = logf(float(px[0]) + float(px[1]) + float(px[2]) + 3.f);
        for (int c = 0; c < 3; ++c) {
            // Amounts to a floor of 8 on the shifted channel: samples 0 to 7 all give 8, and 8
            // gives 9. This limits how far dark values can pull the logarithm down.
            const float m = float(px[c]) + 1.f > 7.f ? float(px[c]) + 1.f : 8.f;
            s[c] = (logf(128.f * m) - L) * (logf(m) - v.w * sigma) + 0.f;
        }
    }
}

void MP_RX_task_finalize(TaskFuncParams t)
{
    const RXValues& v = rxValues(t);
    const float k = 65535.f / v.range;
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        // Runs over single values, not pixels. With low 17 and range 6, a value of 20 becomes
        // 32767 after truncation; results outside the window are clamped before the cast, as they
        // would not fit 16 bits.
        const float e = (v.sum[i] - v.low) * k;
        v.result[i] = e < 0.f ? 0 : (e > 65535.f ? 65535 : uint16_t(e));
    }
}

// Floats of one line buffer: a row, or a group of columns side by side.
size_t lineFloats(int32_t W, int32_t H)
{
    // One buffer size serves both passes, hence the larger of the two needs. For 1920 x 1080 a row
    // takes 1923 floats and a column group 16 x 1083 = 17328.
    return std::max(size_t(W) + 3, size_t(kColumnGroup) * (size_t(H) + 3));
}

// Planes, sum buffer and line buffers of a run (F forward buffers, then F
// backward buffers); all or nothing.
struct RXBuffers {
    MP_HostBuffer a, b;
    // Obtained from MP_UpdateBuffer as a bare pointer; this struct does not release it.
    float* sum = nullptr;
    MP_HostBuffer lines;
    // Declared after lines and therefore initialised after it, which is why the size of lines
    // calls lineFloats again instead of using this field.
    size_t lineBytes;
    int32_t F;
    RXBuffers(int32_t W, int32_t H, int32_t tasks)
        : a(size_t(W) * size_t(H) * 4), b(size_t(W) * size_t(H) * 4), lines(size_t(tasks) * 2 * lineFloats(W, H) * 4),
          lineBytes(lineFloats(W, H) * 4), F(tasks)
    {
        sum = static_cast<float*>(MP_UpdateBuffer(size_t(W) * size_t(H) * 12));
    }
    bool ok() const { return a.ok() && b.ok() && lines.ok() && sum != nullptr; }
    void attach(RXValues& v) const
    {
        v.planeA = a.as<float>();
        v.sum = sum;
    }
    // A wave of F tasks over [0, n), every task queued, each with its own line buffers.
    bool wave(MP_TaskFunc task, RXValues& v, MP_Params* params, int32_t n) const
    {
        MP_RowPassPolicy policy{F, true};
        policy.slot0 = lines.as<char>();
        // The backward buffers begin after all F forward ones, so F here must be the count the
        // allocation was made for.
        policy.slot1 = lines.as<char>() + size_t(F) * lineBytes;
        policy.slotBytes = lineBytes;
        return MP_runRowPass(task, MP_taskTemplate(params, &v), n, policy);
    }
};

// One scale on plane A: rows into B, columns back into A, then the logarithm into the sums.
void smoothAndSum(RXValues& v, const RXBuffers& buf, MP_Params* params, float sigma, bool first,
                  MP_TaskFunc sumFirst, MP_TaskFunc sumMore)
{
    // Plane A is both start and end of the two passes, so the next call continues from this result
    // and the blurs add up by their squares: scales 7.6, 24.2 and 52 act like about 7.6, 25.4 and
    // 57.9.
    MP_RX_compute_coefs3(&v.coefs, sigma);
    v.in = buf.a.as<float>();
    v.out = buf.b.as<float>();
    v.length = v.W;
    v.stride = 1;
    v.lineStep = v.W;
    buf.wave(&MP_RX_task_gausssmooth, v, params, v.H);
    // The tasks of the row wave read v by pointer, so that wave has to be finished before these
    // fields are turned round for the columns.
    v.in = buf.b.as<float>();
    v.out = buf.a.as<float>();
    v.length = v.H;
    v.stride = v.W;
    v.lineStep = 1;
    buf.wave(&MP_RX_task_gausssmooth, v, params, v.W);
    buf.wave(first ? sumFirst : sumMore, v, params, v.W * v.H);
}

void setBounds(RXValues& v, float dynamic)
{
    // The window is 20 plus or minus 3 x dynamic, so a larger dynamic gives a flatter image: 1
    // spans 17 to 23, 2.5 spans 12.5 to 27.5.
    v.low = 20.f - 3.f * dynamic;
    v.range = (20.f + 3.f * dynamic) - v.low;
    // Keeps the division in MP_RX_task_finalize defined when dynamic is 0.
    if (v.range == 0.f)
        v.range = 1.f;
}

int32_t taskCount() { return std::clamp(MP_taskCount(), 1, kMaxTasks); }

} // namespace

// Writes three 16-bit values per pixel to output. The return value comes from the last wave alone;
// a cancelled run returns MP_RX_CANCELLED, on which the caller leaves out the blend.
int32_t MP_MultiscaleRetinex(const uint16_t* source, uint16_t* output, int32_t width, int32_t height,
                             int32_t channels, int32_t scaleCount, float dynamic, float progressStart,
                             float progressRange, int32_t category, MP_Params* params)
{
    (void)channels;
    const int32_t F = taskCount();
    const int32_t n = std::clamp(scaleCount, 1, MP_RX_MAX_SCALES);
    // The base is a twentieth of the longer side, so the blur follows the image size: 4000 gives
    // 200, anything under 420 gives 20, and 5000 or more gives 250.
    const int32_t S = std::clamp(std::max(width, height) / 20, 20, 250);
    double t0 = MP_UI_GetActualTime();
    RXBuffers buf(width, height, F);
    if (!buf.ok()) {
        std::printf("FreeMem: %f ms \r\n", MP_UI_CalcTimeDifference(t0));
        return MP_OUTOFMEMORY;
    }
    RXValues v;
    v.W = width;
    v.H = height;
    v.src = source;
    v.result = output;
    buf.attach(v);
    std::printf("memset: %f ms \r\n", MP_UI_CalcTimeDifference(t0));
    MP_RX_retinex_scales_distribution(RetinexScales, n, S);
    v.w = 1.f / float(n);
    t0 = MP_UI_GetActualTime();
    const int32_t pixels = width * height;
    int done = 0;
    for (int32_t j = 0; j < 3; ++j) {
        v.channel = j;
        // Smoothing uses up plane A, so it is loaded afresh for each channel before the first
        // scale.
        buf.wave(&MP_RX_task_preparebuffer, v, params, pixels);
        for (int32_t k = 0; k < n; ++k) {
            smoothAndSum(v, buf, params, RetinexScales[k], k == 0, &MP_RX_task_sumfirst, &MP_RX_task_sum);
            ++done;
            C_AddMessage(category, progressStart + float(done) * 0.7f * progressRange / float(3 * n));
        }
    }
    C_AddMessage(category, progressStart + 0.7f * progressRange);
    std::printf("Smooth&Sum: %f ms \r\n", MP_UI_CalcTimeDifference(t0));
    t0 = MP_UI_GetActualTime();
    // Has to wait for all three channels, because it replaces each sum in place with the restored
    // value.
    buf.wave(&MP_RX_task_saturate, v, params, pixels);
    C_AddMessage(category, progressStart + 0.8f * progressRange);
    std::printf("Saturate: %f ms \r\n", MP_UI_CalcTimeDifference(t0));
    t0 = MP_UI_GetActualTime();
    // The bounds follow from dynamic alone; nothing is measured from the image.
    setBounds(v, dynamic);
    std::printf("Variance: %f ms \r\n", MP_UI_CalcTimeDifference(t0));
    t0 = MP_UI_GetActualTime();
    const bool cancelled = buf.wave(&MP_RX_task_finalize, v, params, pixels * 3);
    C_AddMessage(category, progressStart + 0.9f * progressRange);
    std::printf("Finalize: %f ms \r\n", MP_UI_CalcTimeDifference(t0));
    std::printf("FreeMem: %f ms \r\n", MP_UI_CalcTimeDifference(MP_UI_GetActualTime()));
    return cancelled ? MP_RX_CANCELLED : MP_SUCCESS;
}

int32_t MP_MultiscaleLumRetinex(const uint16_t* source, uint16_t* output, int32_t width, int32_t height,
                                int32_t channels, int32_t scaleCount, float scaleFactor, float dynamic,
                                float progressStart, float progressRange, int32_t category, MP_Params* params,
                                const uint16_t* colmap)
{
    (void)channels;
    const int32_t F = taskCount();
    const int32_t n = std::clamp(scaleCount, 1, MP_RX_MAX_SCALES);
    // Unlike in the colour version, the base is also stretched by scaleFactor before the clamp: a
    // side of 4000 gives 50 at 0.25 but reaches the limit of 250 at 2.
    const int32_t S = std::clamp(int32_t(float(std::max(width, height)) * scaleFactor / 20.f), 20, 250);
    RXBuffers buf(width, height, F);
    if (!buf.ok())
        return MP_OUTOFMEMORY;
    RXValues v;
    v.W = width;
    v.H = height;
    v.src = source;
    v.result = output;
    // The caller fills the map just when this mode is on, so otherwise the pointer is dropped and
    // the tasks fall back to the fixed weights.
    v.colmap = MP_UI_GetAdaptiveLumPerPixelMode() > 0 ? colmap : nullptr;
    v.lumr = params->lumr;
    v.lumg = params->lumg;
    v.lumb = params->lumb;
    // Must stay 2, the slot from which MP_RXlum_task_saturate reads the luminance sum.
    v.channel = 2;
    buf.attach(v);
    MP_RX_retinex_scales_distribution(RetinexScales, n, S);
    v.w = 1.f / float(n);
    const int32_t pixels = width * height;
    buf.wave(&MP_RXlum_task_preparebuffer, v, params, height);
    for (int32_t k = 0; k < n; ++k) {
        smoothAndSum(v, buf, params, RetinexScales[k], k == 0, &MP_RXlum_task_sumfirst, &MP_RXlum_task_sum);
        C_AddMessage(category, progressStart + float(k + 1) * 0.7f * progressRange / float(n));
    }
    buf.wave(&MP_RXlum_task_saturate, v, params, pixels);
    C_AddMessage(category, progressStart + 0.8f * progressRange);
    setBounds(v, dynamic);
    const bool cancelled = buf.wave(&MP_RX_task_finalize, v, params, pixels * 3);
    C_AddMessage(category, progressStart + 0.9f * progressRange);
    return cancelled ? MP_RX_CANCELLED : MP_SUCCESS;
}

namespace {

// The blend of the drivers: weight z = spline x strength at the source's channel mean.
struct RetinexBlendOp {
    using Values = TaskParamsV;
    struct Row {
        const uint16_t* work;
        const uint16_t* src;
        Row(const Values& v, const MP_Params&, int32_t y)
            : work(static_cast<const uint16_t*>(v.effect_buffer) + size_t(y) * size_t(v.sizex) * 3),
              src(static_cast<const uint16_t*>(v.source) + size_t(y) * size_t(v.sizex) * 3)
        {
        }
        float3 effect(int32_t x, float3 c0) const
        {
            const float3 cw = MP_pixelToFloat(work + size_t(x) * 3);
            // The mask keeps the index inside the table whatever the mean is. White gives 0.99999
            // x 65535, so entry 65534, and does not wrap.
            const float z = MP_temp2_table[int((c0.x + c0.y + c0.z) * 0.33333f * 65535.f) & 0xffff];
            const float r = 1.f - z;
            return float3{c0.x * r + cw.x * z, c0.y * r + cw.y * z, c0.z * r + cw.z * z};
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* dst) const
        {
            const uint16_t* w = work + size_t(x) * 3;
            // The same lookup on 16-bit samples, without the way through 0..1, so both blends pick
            // their weight from the same table.
            const float z = MP_temp2_table[int(float(int(s[0]) + int(s[1]) + int(s[2])) * 0.33333f) & 0xffff];
            const float r = 1.f - z;
            for (int c = 0; c < 3; ++c)
                dst[c] = uint16_t(int(float(s[c]) * r + float(w[c]) * z));
        }
    };
};

struct BlendTableValues : TaskParamsV {
    float strength = 0.f;
};

void MP_TaskPre1_calcPixelRetinex(TaskFuncParams t)
{
    const float a = static_cast<const BlendTableValues*>(t.values)->strength;
    // The spline fills this task's entries first and the loop then scales exactly those, so each
    // entry is multiplied by the strength once.
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, RetinexRows::Mask);
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp2_table[i] *= a;
}

// What the two drivers share after their Retinex image is in work: the blend table,
// geometry, and the blend in bands (full or reduced task), with no band progress.
void blendRetinex(int32_t W, int32_t H, float* source, float* dest, const uint16_t* work, MP_Params* params)
{
    MP_calcPrepareGeometry(W, H, RetinexRows::Geometry, params);
    TaskParamsV v;
    MP_setHostValues(v, W, H, source, dest, MP_readLayerCombo(params, RetinexRows::Layer), RetinexRows::Geometry);
    // The cast is needed for the field's type; RetinexBlendOp only reads the image.
    v.effect_buffer = const_cast<uint16_t*>(work);
    MP_BandPolicy quiet;
    quiet.progress.every = 0;
    const bool full = MP_needsFullWorker(params, RetinexRows::Layer);
    MP_runRowBands(full ? &MP_Task_fullRows<RetinexBlendOp, MP_GeometryBlend::Always>
                        : &MP_Task_reducedRows<RetinexBlendOp>,
                   MP_taskTemplate(params, &v), H, quiet);
}

// Both drivers use the same global table, so it must be rebuilt for every call and before
// blendRetinex reads it.
void blendTable(MP_Params* params, float strength)
{
    BlendTableValues v;
    v.strength = strength;
    MP_runTablePass(&MP_TaskPre1_calcPixelRetinex, params, &v);
}

} // namespace

int32_t MP_calcPixelRetinex(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                            uint32_t dstPixelSize, MP_Params* params)
{
    (void)srcPixelSize;
    if (params == nullptr || source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // dstPixelSize is in bytes and must be at least 6, since the Retinex image takes three 16-bit
    // values per pixel.
    MP_HostBuffer work(size_t(width) * size_t(height) * dstPixelSize);
    int32_t result = work.ok() ? MP_SUCCESS : MP_OUTOFMEMORY;
    if (result == MP_SUCCESS) {
        blendTable(params, MP_value(params, RetinexRows::Strength));
        // The cast truncates, so a Scales value of 0.5 asks for 3 scales and 1 for 5, before the
        // callee's clamp.
        result = MP_MultiscaleRetinex(reinterpret_cast<const uint16_t*>(source), work.as<uint16_t>(), width, height,
                                      3, int32_t(1.f + 4.f * MP_value(params, RetinexRows::Scales)),
                                      1.f + 1.5f * MP_value(params, RetinexRows::Dynamic), _progressstart,
                                      _progressdelta, _category, params);
        if (result == MP_SUCCESS)
            blendRetinex(width, height, source, dest, work.as<uint16_t>(), params);
    }
    MP_reportProgress(1.f);
    // A cancelled run also ends here as MP_SUCCESS, without the blend; running out of memory is
    // the one failure passed on from this point.
    return result == MP_OUTOFMEMORY ? MP_OUTOFMEMORY : MP_SUCCESS;
}

int32_t MP_calcPixelLumRetinex(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                               uint32_t dstPixelSize, MP_Params* params)
{
    if (params == nullptr || source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const size_t pixels = size_t(width) * size_t(height);
    MP_HostBuffer colmap(pixels * 6), work(pixels * dstPixelSize);
    int32_t result = colmap.ok() && work.ok() ? MP_SUCCESS : MP_OUTOFMEMORY;
    if (result == MP_SUCCESS) {
        const uint16_t* src = reinterpret_cast<const uint16_t*>(source);
        if (MP_UI_GetAdaptiveLumPerPixelMode() > 0) {
            std::memset(colmap.as(), 0, pixels * 6);
            MP_calcTMcalcColmap(src, colmap.as<uint16_t>(), width, height, int(srcPixelSize), int(dstPixelSize),
                                0.25f);
        }
        // The exponent lifts the middle of the slider and keeps its ends: 0.5 becomes about 0.57.
        blendTable(params, powf(MP_value(params, LumRetinexRows::Strength), 0.8f));
        // Here the Scales value sets the blur size, from 0.25 at 0 to 2 at 1, while the number of
        // scales is fixed at 2. A base of 100 then gives scales 14.5 and 52.
        const float f = 1.75f * powf(MP_value(params, LumRetinexRows::Scales), 1.5f) + 0.25f;
        result = MP_MultiscaleLumRetinex(src, work.as<uint16_t>(), width, height, 3, 2, f,
                                         1.25f + 2.25f * MP_value(params, LumRetinexRows::Dynamic), _progressstart,
                                         _progressdelta, _category, params, colmap.as<uint16_t>());
        if (result == MP_SUCCESS)
            blendRetinex(width, height, source, dest, work.as<uint16_t>(), params);
    }
    MP_reportProgress(1.f);
    return result == MP_OUTOFMEMORY ? MP_OUTOFMEMORY : MP_SUCCESS;
}
