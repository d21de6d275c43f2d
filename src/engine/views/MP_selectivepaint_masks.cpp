// Masks of the selective painter made without the brush: the flood fill of the
// region below a level around a seed (a byte grid with a one-cell closed frame,
// so the walk needs no bounds test, and point lists that grow as the region
// needs), masks picked from the image by the luminance or colour distance to the
// colour around a position (through a cached, smoothed mask-creation buffer and a
// linear fall-off table), and a soft erosion and dilation of grey buffers.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_math.h"
#include "engine/MP_tables.h"
#include "engine/views/MP_selectivepaint.h"

namespace {

// Cache keys of the mask-creation buffer (the buffer itself is MP_SP_CreateMaskBuffer).
int32_t MP_SP_CreateMaskBufferSizeX = 0;
int32_t MP_SP_CreateMaskBufferSizeY = 0;
// The start value -1 matches neither mode 0 (plain copy) nor mode 1 (normalised colour), so
// nothing counts as cached before the first fill.
int32_t MP_SP_CreateMaskBufferMode = -1;

bool showOutput() { return MP_UI_GetShowExecuteKernelOutput() != 0; }

// Input of the two fill passes. The mask is packed with sizex samples per row while a grid row is
// two cells wider, so the two need separate strides.
struct FillValues : TaskValues {
    uint16_t* mask = nullptr;
    uint8_t* grid = nullptr; // (sizex + 2) x (sizey + 2) states: 1 closed, 0 open, 2 reached
    int32_t level = 0;
};

} // namespace

// Row y of the mask lands in grid row y + 1. The pass also closes the left and right frame cells;
// the top and bottom frame rows lie outside its range and are set by MP_UI_FillMaskAtPos.
void MP_Task_PrepareFillBuffer(TaskFuncParams t)
{
    const auto& v = *static_cast<const FillValues*>(t.values);
    const size_t gw = size_t(v.sizex) + 2;
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const uint16_t* m = v.mask + size_t(y) * size_t(v.sizex);
        uint8_t* g = v.grid + (size_t(y) + 1) * gw;
        g[0] = g[gw - 1] = 1;
        for (int32_t x = 0; x < v.sizex; ++x)
            g[x + 1] = m[x] >= v.level ? 1 : 0;
    }
}

// Writes the level into cells of state 2 and leaves the rest of the mask as it was. Open cells lie
// below the level, so the fill raises them; the seed is the one cell that can also be lowered.
void MP_Task_FinalizeFillBuffer(TaskFuncParams t)
{
    const auto& v = *static_cast<const FillValues*>(t.values);
    const size_t gw = size_t(v.sizex) + 2;
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        uint16_t* m = v.mask + size_t(y) * size_t(v.sizex);
        const uint8_t* g = v.grid + (size_t(y) + 1) * gw + 1;
        for (int32_t x = 0; x < v.sizex; ++x)
            if (g[x] == 2)
                m[x] = uint16_t(v.level);
    }
}

void MP_UI_FillMaskAtPos(int ipx, int ipy, int isizex, int isizey, unsigned short* mask, unsigned short opacity)
{
    if (showOutput())
        std::printf("MP_UI_FillMaskAtPos(ipx=%d, ipy=%d, isizex=%d, isizey=%d, *mask=%lld, opacity=%d) \n", ipx, ipy,
                    isizex, isizey, static_cast<long long>(reinterpret_cast<intptr_t>(mask)), int(opacity));
    if (mask == nullptr || isizex < 1 || isizey < 1 || ipx < 0 || ipy < 0 || ipx >= isizex || ipy >= isizey)
        return;
    const size_t gw = size_t(isizex) + 2, gh = size_t(isizey) + 2;
    auto* grid = static_cast<uint8_t*>(MP_UpdateBuffer(gw * gh));
    if (grid == nullptr)
        return;
    const double t0 = MP_UI_GetActualTime();
    FillValues v;
    v.sizex = isizex;
    v.sizey = isizey;
    v.mask = mask;
    v.grid = grid;
    // An opacity of 1000 gives level 808, so samples below 808 are open. At an opacity of 192 or
    // less the level is 0, no sample lies below it, and the fill ends with the seed alone.
    v.level = std::max(0, int32_t(opacity) - 192);
    std::memset(grid, 1, gw);
    std::memset(grid + (gh - 1) * gw, 1, gw);
    const TaskFuncParams tpl = MP_taskTemplate(nullptr, &v);
    MP_runRowPass(MP_Task_PrepareFillBuffer, tpl, isizey);
    const double t1 = MP_UI_GetActualTime();
    // Grid cells by flat index; the lists grow with the region (a ragged region can
    // have a front far longer than its bounding box's perimeter).
    const size_t seed = (size_t(ipy) + 1) * gw + size_t(ipx) + 1;
    // The seed is claimed after the grid is built, so the walk starts even where the mask is
    // already at or above the level.
    mask[size_t(ipy) * size_t(isizex) + size_t(ipx)] = uint16_t(v.level);
    grid[seed] = 2;
    std::vector<size_t> current{seed}, next;
    // Marking a cell at the moment it is queued keeps duplicates out of the lists: a cell reached
    // from two sides joins once. A frame cell fails the same test, which is what ends a run or a
    // step at the border.
    auto join = [&](size_t k) {
        if (grid[k] != 0)
            return false;
        grid[k] = 2;
        next.push_back(k);
        return true;
    };
    // A round runs on cells that joined for the first time, so there cannot be more rounds than
    // cells. The bound therefore does not cut a region short.
    const int64_t maxIterations = int64_t(isizex) * int64_t(isizey);
    int64_t iterations = 0;
    size_t maxAm = 1;
    while (!current.empty() && iterations < maxIterations) {
        next.clear();
        for (size_t p : current) {
            // A cell steps one row up and down but sweeps sideways until a closed or reached cell.
            // An open row of 500 cells is taken in one round, an open column needs a round per
            // cell. Cells that touch by a corner alone do not connect.
            join(p - gw);
            join(p + gw);
            // The unsigned index counts down without a test of its own; the closed left frame
            // column stops it before it can enter the row above.
            for (size_t k = p - 1; join(k); --k) {
            }
            for (size_t k = p + 1; join(k); ++k) {
            }
        }
        current.swap(next);
        maxAm = std::max(maxAm, current.size());
        ++iterations;
    }
    const double t2 = MP_UI_GetActualTime();
    MP_runRowPass(MP_Task_FinalizeFillBuffer, tpl, isizey);
    const double t3 = MP_UI_GetActualTime();
    if (showOutput()) {
        std::printf("Prepare Buffer.. %10.4f ms\n", t1 - t0);
        std::printf("Flood fill...... %10.4f ms - Iterations: %d  MaxAm: %d\n", t2 - t1, int(iterations), int(maxAm));
        std::printf("Finalize Buffer. %10.4f ms\n", t3 - t2);
        std::printf("Free Memory..... %10.4f ms\n", MP_UI_GetActualTime() - t3);
    }
}

// ---- Mask-creation buffer and masks from a position -------------------------------------------

namespace {

// Serves two passes. Building the buffer reads the caller's picture through image and writes out;
// picking reads the finished buffer through image and writes mask.
struct PickValues : TaskValues {
    const uint16_t* image = nullptr;
    uint16_t* out = nullptr;
    uint16_t* mask = nullptr;
    int32_t r0 = 0, g0 = 0, b0 = 0; // reference colour
    int32_t k = 1;                  // tolerance scale
};

// Shared loop of the four picking tasks. MP_itemp_table must already hold the fall-off for v.k.
// The solid form writes 0 outside the tolerance, the additive form leaves those samples alone and
// otherwise keeps the larger value.
template <bool Colour, bool Additive> void pickRows(const TaskFuncParams& t)
{
    const auto& v = *static_cast<const PickValues*>(t.values);
    const int32_t lum0 = (v.r0 + 2 * v.g0 + v.b0) >> 2;
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.sizex; ++x) {
            const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
            const uint16_t* p = v.image + i * 3;
            // Both distances end in the range 0 to 16383, so one tolerance scale fits both. A
            // sample 2000 above the reference in red and 1000 below it in green gives (2000 +
            // 2000) >> 4 = 250 by colour but 0 by luminance.
            const int32_t D = Colour ? (std::abs(v.r0 - p[0]) + 2 * std::abs(v.g0 - p[1]) + std::abs(v.b0 - p[2])) >> 4
                                     : std::abs(lum0 - ((p[0] + 2 * p[1] + p[2]) >> 2)) >> 2;
            if (D < v.k) {
                const uint16_t f = uint16_t(MP_itemp_table[D]);
                v.mask[i] = Additive ? std::max(v.mask[i], f) : f;
            } else if (!Additive) {
                v.mask[i] = 0;
            }
        }
}

// Common path of the picking entry points: fill the fall-off table, get the smoothed buffer, take
// the reference colour from it, then run the row pass. An empty size is a success that touches
// nothing.
int maskAtPos(bool colour, bool replace, int x, int y, int width, int height, unsigned short* mask, float tolerance,
              const unsigned short* image)
{
    if (mask == nullptr || image == nullptr)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_SUCCESS;
    if (MP_UpdateBuffer(size_t(width) * size_t(height) * 6) == nullptr)
        return MP_OUTOFMEMORY;
    const double t0 = MP_UI_GetActualTime();
    PickValues v;
    v.sizex = width;
    v.sizey = height;
    v.mask = mask;
    // Squaring gives finer steps at small tolerances: 0.1 becomes 163, 1.0 becomes 16383. The
    // lower bound of 1 keeps the division below defined and still lets an exact match through.
    v.k = std::max(1, int32_t(tolerance * tolerance * 16383.f));
    // The weight falls linearly from 65535 at distance 0; with k = 163 a distance of 81 gives
    // 32968. The 64-bit products are needed because 65535 x 65535 exceeds 32 bits. Entries from k
    // on carry no meaning, as pickRows tests D < k before the lookup.
    for (int32_t i = 0; i < 65536; ++i)
        MP_itemp_table[i] = int32_t((65535LL * v.k - 65535LL * i) / v.k);
    v.image = MP_UI_AllocCreateMaskBuffer(width, height, image, colour ? 1 : 0);
    if (v.image == nullptr)
        return MP_OUTOFMEMORY;
    // The reference is averaged over 7 x 7 samples of the same buffer that pickRows compares with.
    // Taking it from the caller's picture would mix two value spaces in colour mode.
    MP_CreateBlurredRGBFromPos(x, y, width, height, v.image, 3, &v.r0, &v.g0, &v.b0);
    MP_TaskFunc task = colour ? (replace ? MP_task_CreateSolidMaskAtPosFromColor : MP_task_CreateAdditiveMaskAtPosFromColor)
                              : (replace ? MP_task_CreateSolidMaskAtPosFromLuminance
                                         : MP_task_CreateAdditiveMaskAtPosFromLuminance);
    MP_runRowPass(task, MP_taskTemplate(nullptr, &v), height);
    if (showOutput())
        std::printf(colour ? "MP_UI_CreateMaskAtPosFromColor %10.4f ms\n" : "MP_UI_CreateMaskAtPosFromLuminance %10.4f ms\n",
                    MP_UI_GetActualTime() - t0);
    return MP_SUCCESS;
}

} // namespace

void MP_task_CreateSolidMaskAtPosFromLuminance(TaskFuncParams t) { pickRows<false, false>(t); }
void MP_task_CreateAdditiveMaskAtPosFromLuminance(TaskFuncParams t) { pickRows<false, true>(t); }
void MP_task_CreateSolidMaskAtPosFromColor(TaskFuncParams t) { pickRows<true, false>(t); }
void MP_task_CreateAdditiveMaskAtPosFromColor(TaskFuncParams t) { pickRows<true, true>(t); }

// Turns a pixel into the direction of its squared channels, so that brightness largely drops out
// and colour remains. Any grey comes out as 37836 in all three channels.
void MP_task_CreateMaskBuffer(TaskFuncParams t)
{
    const auto& v = *static_cast<const PickValues*>(t.values);
    constexpr float s = 0.000015259022f;
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.sizex; ++x) {
            const size_t i = (size_t(y) * size_t(v.sizex) + size_t(x)) * 3;
            const float r = v.image[i] * s, g = v.image[i + 1] * s, b = v.image[i + 2] * s;
            // The offset keeps the length above 0 for black, which then gives the same result as
            // grey.
            const float l = r * r + 0.001f, m = g * g + 0.001f, o = b * b + 0.001f;
            const float n = std::sqrt(l * l + m * m + o * o);
            v.out[i] = uint16_t(int32_t(l * 65535.f / n));
            v.out[i + 1] = uint16_t(int32_t(m * 65535.f / n));
            v.out[i + 2] = uint16_t(int32_t(o * 65535.f / n));
        }
}

// Returns a buffer that the cache owns, so callers must not free it. It stays valid until
// MP_UI_ReleaseCreateMaskBuffer runs or a call with another size or mode replaces it.
unsigned short* MP_UI_AllocCreateMaskBuffer(int width, int height, const unsigned short* image, int mode)
{
    const size_t bytes = size_t(std::max(0, width)) * size_t(std::max(0, height)) * 6;
    // The key is size and mode; the image pointer and its contents are not compared. After a
    // change of picture at the same size, the buffer has to be released for the new picture to be
    // read.
    if (MP_SP_CreateMaskBuffer != nullptr && width == MP_SP_CreateMaskBufferSizeX &&
        height == MP_SP_CreateMaskBufferSizeY && mode == MP_SP_CreateMaskBufferMode &&
        MP_SP_CreateMaskBufferSize == bytes)
        return reinterpret_cast<unsigned short*>(MP_SP_CreateMaskBuffer);
    MP_UI_ReleaseCreateMaskBuffer();
    if (image == nullptr || bytes == 0)
        return nullptr;
    MP_SP_CreateMaskBuffer = static_cast<uint8_t*>(std::malloc(bytes));
    if (MP_SP_CreateMaskBuffer == nullptr)
        return nullptr;
    // The keys are stored once the allocation has succeeded, so a failed one leaves no entry that
    // looks valid.
    MP_SP_CreateMaskBufferSize = bytes;
    MP_SP_CreateMaskBufferSizeX = width;
    MP_SP_CreateMaskBufferSizeY = height;
    MP_SP_CreateMaskBufferMode = mode;
    auto* out = reinterpret_cast<uint16_t*>(MP_SP_CreateMaskBuffer);
    if (mode == 1) {
        PickValues v;
        v.sizex = width;
        v.sizey = height;
        v.image = image;
        v.out = out;
        MP_runRowPass(MP_task_CreateMaskBuffer, MP_taskTemplate(nullptr, &v), height);
    } else {
        std::memcpy(out, image, bytes);
    }
    // The blur grows with the picture area in millions of pixels: 4000 x 3000 gives 12 and so size
    // 4.
    const float P = float(width) * float(height) / 1000000.f;
    const int blur = P < 3.f ? 2 : (P < 18.f ? 4 : 6);
    MP_MT_BlurUnsignedShort3BufferKernelSize(blur, 2, width, height, out, out, 6, 6);
    if (MP_UI_GetShowExecuteKernelOutput() == 1)
        std::printf("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d\n", blur);
    return out;
}

// Means of the square of 2 x radius + 1 samples around the position. Any of the three outputs may
// be null.
int MP_CreateBlurredRGBFromPos(int x, int y, int width, int height, const unsigned short* buf, int radius, int* r,
                               int* g, int* b)
{
    if (buf == nullptr || width < 1 || height < 1)
        return MP_ZEROPOINTER;
    int64_t sum[3] = {0, 0, 0}, n = 0;
    for (int yy = y - radius; yy <= y + radius; ++yy)
        for (int xx = x - radius; xx <= x + radius; ++xx) {
            // Clamping repeats border samples, so a position at or beyond the edge still averages
            // the full count.
            const uint16_t* p = buf + (size_t(std::clamp(yy, 0, height - 1)) * size_t(width) +
                                       size_t(std::clamp(xx, 0, width - 1))) * 3;
            for (int c = 0; c < 3; ++c)
                sum[c] += p[c];
            ++n;
        }
    int* outs[3] = {r, g, b};
    for (int c = 0; c < 3; ++c)
        if (outs[c] != nullptr)
            *outs[c] = n > 0 ? int(sum[c] / n) : 0;
    return MP_SUCCESS;
}

// A replace value of 1 overwrites the mask; any other value adds to it.
int MP_CreateMaskAtPosFromLuminance(int replace, int x, int y, int width, int height, unsigned short* mask,
                                    float tolerance, const unsigned short* image)
{
    return maskAtPos(false, replace == 1, x, y, width, height, mask, tolerance, image);
}
int MP_CreateMaskAtPosFromColor(int replace, int x, int y, int width, int height, unsigned short* mask,
                                float tolerance, const unsigned short* image)
{
    return maskAtPos(true, replace == 1, x, y, width, height, mask, tolerance, image);
}
// Fixed to the additive form. Note that image comes before tolerance here, the reverse of the
// function it calls.
int MP_UI_CreateMaskAtPosFromLuminance(int x, int y, int width, int height, unsigned short* mask,
                                       const unsigned short* image, float tolerance)
{
    return MP_CreateMaskAtPosFromLuminance(0, x, y, width, height, mask, tolerance, image);
}
int MP_UI_CreateMaskAtPosFromColor(int x, int y, int width, int height, unsigned short* mask,
                                   const unsigned short* image, float tolerance)
{
    return MP_CreateMaskAtPosFromColor(0, x, y, width, height, mask, tolerance, image);
}
// The sense of combine is the opposite of replace above: 1 adds to the mask, anything else
// overwrites it. Pick mode 1 is colour, 0 is luminance, and other modes return before the mask is
// touched.
int MP_UI_CreateMaskAtPos(int pickMode, int combine, int x, int y, int width, int height, float tolerance,
                          unsigned short* mask, const unsigned short* image)
{
    if (pickMode != 0 && pickMode != 1)
        return -99;
    return maskAtPos(pickMode == 1, combine != 1, x, y, width, height, mask, tolerance, image);
}

// ---- Soft erosion and dilation -------------------------------------------------------------------

namespace {

struct GreyValues : TaskValues {
    const uint16_t* in = nullptr;
    uint16_t* out = nullptr;
};

// Neighbours count when they are darker (erosion) or brighter (dilation) than the centre; the rest
// are ignored, so a local extreme stays as it is. The result lies between the centre and its
// neighbours and needs no clamp.
template <bool Erode> void morphRows(const TaskFuncParams& t)
{
    const auto& v = *static_cast<const GreyValues*>(t.values);
    const int32_t w = v.sizex, h = v.sizey;
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const int64_t f = v.in[size_t(y) * size_t(w) + size_t(x)];
            int64_t sum = f, weights = 1;
            for (int32_t oy = -1; oy <= 1; ++oy)
                for (int32_t ox = -1; ox <= 1; ++ox) {
                    if (ox == 0 && oy == 0)
                        continue;
                    const int64_t n = v.in[size_t(std::clamp(y + oy, 0, h - 1)) * size_t(w) +
                                           size_t(std::clamp(x + ox, 0, w - 1))];
                    if (Erode ? n < f : n > f) {
                        // Straight neighbours weigh 16 and diagonal ones 8 against 1 for the
                        // centre. Eroding a centre of 1000 with a single neighbour of 0 gives 1000
                        // / 17 = 58 if it is straight and 1000 / 9 = 111 if it is diagonal.
                        const int64_t wn = (ox == 0 || oy == 0) ? 16 : 8;
                        sum += wn * n;
                        weights += wn;
                    }
                }
            v.out[size_t(y) * size_t(w) + size_t(x)] = uint16_t(sum / weights);
        }
}

// Zero or negative passes succeed and leave the buffer unchanged. The size is checked before the
// pointer, so a bad size wins when both are wrong.
int morph(bool erode, int passes, int width, int height, unsigned short* grey)
{
    if (width < 1 || height < 1)
        return -7;
    if (grey == nullptr)
        return MP_ZEROPOINTER;
    const size_t n = size_t(width) * size_t(height);
    auto* scratch = static_cast<uint16_t*>(MP_UpdateBuffer(n * 2));
    if (scratch == nullptr)
        return MP_OUTOFMEMORY;
    const double t0 = MP_UI_GetActualTime();
    GreyValues v;
    v.sizex = width;
    v.sizey = height;
    for (int p = 0; p < passes; ++p) {
        // Passes alternate between the two buffers, because a row pass reads neighbours that it
        // would otherwise already have overwritten.
        v.in = (p % 2 == 0) ? grey : scratch;
        v.out = (p % 2 == 0) ? scratch : grey;
        MP_runRowPass(erode ? MP_task_CalcSPGrey16Erode : MP_task_CalcSPGrey16Dilate, MP_taskTemplate(nullptr, &v),
                      height);
    }
    // After an odd number of passes the result sits in scratch and has to be copied back.
    if (passes > 0 && passes % 2 == 1)
        std::memcpy(grey, scratch, n * 2);
    if (showOutput())
        std::printf(erode ? "MP_MT_CalcSPGrey16Erode: %11.4f ms\n" : "MP_MT_CalcSPGrey16Dilate: %11.4f ms\n",
                    MP_UI_GetActualTime() - t0);
    return MP_SUCCESS;
}

} // namespace

void MP_task_CalcSPGrey16Erode(TaskFuncParams t) { morphRows<true>(t); }
void MP_task_CalcSPGrey16Dilate(TaskFuncParams t) { morphRows<false>(t); }

int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short* grey)
{
    return morph(true, passes, width, height, grey);
}
int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, unsigned short* grey)
{
    return morph(false, passes, width, height, grey);
}
