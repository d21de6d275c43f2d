// Flip, mirror, rotate and the zoom table.
//
// Flip and mirror run in place as one wave of row ranges. The image-stacking
// code relies on an image being either untouched or completely flipped, so the
// driver decides once: with a cancel request pending it does nothing; otherwise
// every range is done, and a range whose task the pool dropped (a cancel request
// arriving mid-wave) is done on the caller's thread after the wave.
//
// The rotation maps every destination pixel back into the source through a sine
// table (one pre-pass), with a swirl angle that grows with the distance from the
// centre, and samples the source bilinearly, clamped (black outside) or wrapped.
#include "engine/MP_transform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_interpol.h"

int32_t MP_izoomtable[65536];

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kScale = 1.52590219e-05f;

// ---- Flip and mirror --------------------------------------------------------------------------

struct FlipValues : TaskValues {
    uint8_t* buffer = nullptr;
    size_t pixelBytes = 0; // 1 for grey, 6 for RGB48
    uint8_t* done = nullptr; // one flag per range, set by the task that did it
};

void flipRows(const FlipValues& v, int32_t yfrom, int32_t yto)
{
    const size_t rowBytes = size_t(v.sizex) * v.pixelBytes;
    for (int32_t y = yfrom; y < yto; ++y) {
        uint8_t* a = v.buffer + size_t(y) * rowBytes;
        uint8_t* b = v.buffer + size_t(v.sizey - 1 - y) * rowBytes;
        std::swap_ranges(a, a + rowBytes, b);
    }
}

template <size_t PixelBytes> void mirrorRows(const FlipValues& v, int32_t yfrom, int32_t yto)
{
    const size_t w = size_t(v.sizex);
    for (int32_t y = yfrom; y < yto; ++y) {
        uint8_t* row = v.buffer + size_t(y) * w * PixelBytes;
        for (size_t x = 0; x < w / 2; ++x)
            std::swap_ranges(row + x * PixelBytes, row + (x + 1) * PixelBytes, row + (w - 1 - x) * PixelBytes);
    }
}

void flipTask(TaskFuncParams t)
{
    const auto& v = *static_cast<const FlipValues*>(t.values);
    flipRows(v, t.yfrom, t.yto);
    v.done[t.extra0] = 1;
}
template <size_t PixelBytes> void mirrorTask(TaskFuncParams t)
{
    const auto& v = *static_cast<const FlipValues*>(t.values);
    mirrorRows<PixelBytes>(v, t.yfrom, t.yto);
    v.done[t.extra0] = 1;
}

// One wave over `rows` rows (empty ranges not queued); ranges the pool dropped
// are done here after the wave, so the operation is never left half done.
void runWhole(MP_TaskFunc task, uint8_t* buffer, int width, int height, size_t pixelBytes, int32_t rows)
{
    if (buffer == nullptr || width <= 0 || height <= 0 || rows <= 0)
        return;
    if (MP_UI_GetIsCalculatingCancelRequest() != 0)
        return;
    const int32_t T = MP_taskCount();
    std::vector<uint8_t> done(size_t(T), 0);
    FlipValues v;
    v.sizex = width;
    v.sizey = height;
    v.buffer = buffer;
    v.pixelBytes = pixelBytes;
    v.done = done.data();
    const TaskFuncParams t = MP_taskTemplate(nullptr, &v);
    MP_runRowPass(task, t, rows, MP_RowPassPolicy{T});
    MP_forEachSplit(rows, T, false, [&](int32_t index, int32_t begin, int32_t end) {
        if (done[size_t(index)] != 0)
            return;
        TaskFuncParams q = t;
        q.yfrom = begin;
        q.yto = end;
        q.extra0 = index;
        task(q);
    });
}

// ---- Rotation -----------------------------------------------------------------------------------

struct RotateValues : TaskValues {
    float A = 0.f;  // base angle (angle - 0.75) x 2 pi
    float s = 0.f;  // swirl per unit distance
    float k = 0.f;  // distance scale (1 / (1 + zoom)) x 0.9995
    float cx = 0.f; // centre in pixels
    float cy = 0.f;
};

// Source position of destination pixel (x, y).
inline void rotateSource(const RotateValues& v, int32_t x, int32_t y, float& sx, float& sy)
{
    const float dx = float(x) - v.cx;
    const float dy = float(y) - v.cy;
    const float a = std::atan2(dy, dx);
    const float r = std::sqrt(dx * dx + dy * dy) * v.k;
    const float theta = v.s * r + (a + v.A);
    float turns = theta * 10430.378f; // 65536 / 2 pi: the index wraps once per turn
    if (!(std::fabs(turns) < 2.0e9f))
        turns = 0.f;
    const int32_t idx = int32_t(turns) & 0xFFFF;
    sx = v.cx - MP_temp_table[idx] * r;
    sy = MP_temp_table[(idx + 16384) & 0xFFFF] * r + v.cy;
}

template <bool Seamless> void rotateRows(TaskFuncParams t)
{
    const auto& v = *static_cast<const RotateValues*>(t.values);
    const auto* src = static_cast<const uint16_t*>(v.source);
    auto* dst = static_cast<uint16_t*>(v.dest);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        uint16_t* out = dst + size_t(y) * size_t(v.sizex) * 3;
        for (int32_t x = 0; x < v.sizex; ++x, out += 3) {
            float sx, sy;
            rotateSource(v, x, y, sx, sy);
            float3 c;
            if (Seamless)
                c = MP_tex2D16intBilinearSeemless(v.sizex, v.sizey, src, sx, sy);
            else if (sx >= 0.f && sx < float(v.sizex) && sy >= 0.f && sy < float(v.sizey))
                c = MP_tex2D16intBilinear(v.sizex, v.sizey, src, sx, sy);
            else
                c = float3{0.f, 0.f, 0.f};
            out[0] = uint16_t(int32_t(65535.f * c.x));
            out[1] = uint16_t(int32_t(65535.f * c.y));
            out[2] = uint16_t(int32_t(65535.f * c.z));
        }
    }
}

// ---- Zoom table ------------------------------------------------------------------------------------

float zoomCurve(int type, float t)
{
    const float u = t - 0.5f;
    const float a = 2.f * std::fabs(u);
    const float sigma = MP_sign(u);
    switch (type) {
    case 1: return t;
    case 2: return (sigma * std::sqrt(a) + 1.f) / 2.f;
    case 3: return (sigma * std::pow(a, 0.333f) + 1.f) / 2.f;
    case 4: return (1.f + std::sin(u * kPi)) / 2.f;
    case 5: return (1.f + std::sin(sigma * std::sqrt(a) * 0.5f * kPi)) / 2.f;
    case 6: return (1.f + std::sin(sigma * std::pow(a, 0.333f) * 0.5f * kPi)) / 2.f;
    default: return 0.f;
    }
}

void fillZoomTable(int type)
{
    for (int32_t i = 0; i < 65536; ++i) {
        const float t = float(i) / 65535.f;
        MP_izoomtable[i] = int32_t(16384.f * MP_clamp(zoomCurve(type, t), 0.f, 1.f));
    }
}

// The samplers may run before MP_UI_Init: start with the linear curve.
const bool s_zoomTableLinear = (fillZoomTable(1), true);

} // namespace

// ---- Public API ---------------------------------------------------------------------------------------

void MP_MT_task_FlipImageBuffer_uchar(TaskFuncParams t) { flipTask(t); }
void MP_MT_task_FlipImageBuffer_ushort3(TaskFuncParams t) { flipTask(t); }
void MP_MT_task_MirrorImageBuffer_uchar(TaskFuncParams t) { mirrorTask<1>(t); }
void MP_MT_task_MirrorImageBuffer_ushort3(TaskFuncParams t) { mirrorTask<6>(t); }

void MP_MT_FlipImageBuffer_uchar(uint8_t* buffer, int width, int height)
{
    runWhole(MP_MT_task_FlipImageBuffer_uchar, buffer, width, height, 1, height / 2);
}
void MP_MT_FlipImageBuffer_ushort3(uint16_t* buffer, int width, int height)
{
    runWhole(MP_MT_task_FlipImageBuffer_ushort3, reinterpret_cast<uint8_t*>(buffer), width, height, 6, height / 2);
}
void MP_MT_MirrorImageBuffer_uchar(uint8_t* buffer, int width, int height)
{
    runWhole(MP_MT_task_MirrorImageBuffer_uchar, buffer, width, height, 1, height);
}
void MP_MT_MirrorImageBuffer_ushort3(uint16_t* buffer, int width, int height)
{
    runWhole(MP_MT_task_MirrorImageBuffer_ushort3, reinterpret_cast<uint8_t*>(buffer), width, height, 6, height);
}

void MP_TaskPre1_RotateBuffer(TaskFuncParams t)
{
    for (int32_t j = t.yfrom; j < t.yto; ++j)
        MP_temp_table[j] = std::sin(float(j) * kScale * 2.f * kPi);
}
void MP_Task_RotateBuffer(TaskFuncParams t) { rotateRows<false>(t); }
void MP_Task_RotateBufferSeemless(TaskFuncParams t) { rotateRows<true>(t); }

int MP_UI_RotateBuffer(int width, int height, const uint16_t* source, uint16_t* dest, int seamless, float angle,
                       float swirl, float zoom, float centreX, float centreY)
{
    if (width <= 0 || height <= 0 || source == nullptr || dest == nullptr)
        return 0;
    const size_t bytes = size_t(width) * size_t(height) * 3 * sizeof(uint16_t);
    // The request goes through the hosts' memory switch, so tests can make it fail.
    auto* result = static_cast<uint16_t*>(MP_requestWorkImage(bytes));
    if (result == nullptr)
        return -1;

    RotateValues v;
    const TaskFuncParams tpl = MP_taskTemplate(nullptr, &v);
    bool cancelled = MP_runTablePass(MP_TaskPre1_RotateBuffer, tpl, 65536);

    const float m = 1.f + zoom;
    v.sizex = width;
    v.sizey = height;
    v.source = const_cast<uint16_t*>(source);
    v.dest = result;
    v.A = (angle - 0.75f) * 2.f * kPi;
    v.s = ((1.f - swirl) - 0.5f) * 0.01f;
    v.k = (1.f / m) * 0.9995f;
    v.cx = float(width) * centreX;
    v.cy = float(height) * centreY;
    if (!cancelled)
        cancelled = MP_runRowBands(seamless != 0 ? MP_Task_RotateBufferSeemless : MP_Task_RotateBuffer, tpl, height, 0);

    // Rows of dropped tasks hold nothing meaningful: a cancelled rotation keeps dest.
    if (!cancelled)
        std::memcpy(dest, result, bytes);
    std::free(result);
    return 0;
}

void MP_UI_CalcZoomTable(int type)
{
    fillZoomTable(type);
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::printf("MP_UI_CalcZoomTable: %d\r\n", type);
}
