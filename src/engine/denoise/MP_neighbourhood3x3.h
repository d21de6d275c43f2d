// Helpers shared by the neighbourhood denoise kernels (median, gap fill,
// averaging, artefact removal, gradient soften).
//
// These kernels look at a pixel's 3 x 3 neighbourhood, or at samples on square
// rings around it, with the edge rule of the engine: rows beyond the top and the
// bottom repeat the edge row; columns beyond the left and right edge repeat the
// edge column, or wrap around in panorama mode. The exact median of nine values
// and the fixed-point luminance live here so that every kernel takes them from
// one place.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/MP_host.h"
#include "engine/MP_tasks.h"

namespace MP_nbh {

// Row index clamped into the image.
inline int clampRow(int y, int height) { return y < 0 ? 0 : (y >= height ? height - 1 : y); }

// Left and right neighbour columns of x: clamped, or wrapped in panorama mode.
inline int leftColumn(int x, int width, bool panorama) { return x > 0 ? x - 1 : (panorama ? width - 1 : 0); }
inline int rightColumn(int x, int width, bool panorama)
{
    return x < width - 1 ? x + 1 : (panorama ? 0 : width - 1);
}

// One exchange of a sorting network: the smaller value first. Written with
// min/max so that loops over a row vectorise.
template <class T> inline void exch(T& a, T& b)
{
    const T lo = std::min(a, b);
    b = std::max(a, b);
    a = lo;
}

// Exact median of nine values by the 19-exchange median-of-nine network
// (the median ends at position 4). Gives the same value as the median of the
// row minima, row medians and row maxima, since both are the exact median.
template <class T> inline T median9(T v0, T v1, T v2, T v3, T v4, T v5, T v6, T v7, T v8)
{
    exch(v1, v2); exch(v4, v5); exch(v7, v8);
    exch(v0, v1); exch(v3, v4); exch(v6, v7);
    exch(v1, v2); exch(v4, v5); exch(v7, v8);
    exch(v0, v3); exch(v5, v8); exch(v4, v7);
    exch(v3, v6); exch(v1, v4); exch(v2, v5);
    exch(v4, v7); exch(v4, v2); exch(v6, v4);
    exch(v4, v2);
    return v4;
}

// Exact channel medians of the 3 x 3 windows of one row into out (3 x width
// samples); r0, r1, r2 are the rows above, at and below (edge rows repeated by
// the caller), columns beyond the edges repeated or, in panorama mode, wrapped.
void medianRow(const uint16_t* r0, const uint16_t* r1, const uint16_t* r2, uint16_t* out, int width, bool panorama);

// Fixed-point luminance weights, each trunc(scale x weight).
struct FixedLum {
    int wr = 0, wg = 0, wb = 0;
    FixedLum() = default;
    FixedLum(float lumr, float lumg, float lumb, float scale)
        : wr(int(scale * lumr)), wg(int(scale * lumg)), wb(int(scale * lumb)) {}
    int operator()(const uint16_t* px) const { return (wr * int(px[0]) + wg * int(px[1]) + wb * int(px[2])) >> 14; }
};

// Per-task working memory of a run, allocated once by the host: a task claims a
// free slot when it starts and gives it back when it ends. With as many slots as
// tasks can run at once (one wave), a claim always finds one.
class TaskSlots {
public:
    TaskSlots() = default;
    TaskSlots(const TaskSlots&) = delete;
    TaskSlots& operator=(const TaskSlots&) = delete;
    ~TaskSlots()
    {
        std::free(m_mem);
        std::free(m_busy);
    }
    // False when the memory cannot be had.
    bool allocate(int slots, size_t floatsPerSlot)
    {
        m_count = slots;
        m_floats = floatsPerSlot;
        m_mem = static_cast<float*>(std::malloc(size_t(slots) * floatsPerSlot * sizeof(float)));
        m_busy = static_cast<std::atomic<int>*>(std::malloc(size_t(slots) * sizeof(std::atomic<int>)));
        if (!m_mem || !m_busy)
            return false;
        for (int i = 0; i < slots; ++i)
            new (&m_busy[i]) std::atomic<int>(0);
        return true;
    }
    int claim() const
    {
        for (;;)
            for (int i = 0; i < m_count; ++i) {
                int expected = 0;
                if (m_busy[i].compare_exchange_strong(expected, 1))
                    return i;
            }
    }
    void release(int slot) const { m_busy[slot].store(0); }
    float* memory(int slot) const { return m_mem + m_floats * size_t(slot); }

private:
    float* m_mem = nullptr;
    std::atomic<int>* m_busy = nullptr;
    int m_count = 0;
    size_t m_floats = 0;
};

// True once the calculation cancel request is pending: C_AddTask has dropped (or
// may drop) tasks, so a work buffer may hold rows that no task computed.
inline bool cancelPending() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

} // namespace MP_nbh

// ---- Detail mask ---------------------------------------------------------------
// The detail-mask passes of the mask denoise, shared with the local-contrast
// kernels: luminance picture, weighted 3 x 3 detail measure, stretch between the
// smallest and largest non-zero value, invert, and the overlay that shows the
// mask. Implemented in MP_denoise_mask.cpp.
struct MP_DetailMaskValues : MP_HostValues {
    const uint16_t* image = nullptr; // RGB48 the luminance picture is built from
    uint16_t* lumpic = nullptr;      // luminance picture, one 16-bit value per pixel
    uint16_t* mask = nullptr;        // detail mask
    float lumadd = 0.f;              // luminance add e (-1..1)
    float details = 0.f;             // details d (0..1)
    float sign = 1.f;                // below 0: the detail measure writes inverted values
    int32_t lo = 0, hi = 0;          // stretch bounds
    int32_t* mins = nullptr;         // per-task minima and maxima (32 slots each)
    int32_t* maxs = nullptr;
    int32_t show = 0;                // overlay amount s (16384 = full)
    const float* curve = nullptr;    // overlay weight curve over the luminance (65536 entries)
    MP_Params* params = nullptr;
};

void MP_TaskPreLumPic_calcPixelMask(TaskFuncParams t);
void MP_TaskPreDetf323x3_calcPixelMask(TaskFuncParams t);
void MP_TaskPreDetMinMax_calcPixelMask(TaskFuncParams t);
void MP_TaskPreDetNorm_calcPixelMask(TaskFuncParams t);
void MP_TaskPreDetInvert_calcPixelMask(TaskFuncParams t);
void MP_TaskPreDetShow_calcPixelMask(TaskFuncParams t);

namespace MP_nbh {
// Minimum-and-maximum pass (at most 32 tasks, task i writing slot i) and stretch
// pass. minmaxTask/normTask name the operator's own tasks. Returns the cancel flag.
bool stretchMask(MP_DetailMaskValues& v, MP_Params* params, MP_TaskFunc minmaxTask = MP_TaskPreDetMinMax_calcPixelMask,
                 MP_TaskFunc normTask = MP_TaskPreDetNorm_calcPixelMask);
// Smooths the mask in place with a box blur of size b (no blur below 1; one pass
// at 1, two above; the wrap-around blur in panorama mode). A failed blur leaves
// the mask unsmoothed.
void blurMask(uint16_t* mask, int32_t width, int32_t height, float b);
} // namespace MP_nbh
