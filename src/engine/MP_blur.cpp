// Box-blur drivers. A pass is one horizontal pass over all rows into a scratch
// image and one vertical pass over all columns from the scratch into the
// destination. The multi-threaded drivers run each half pass as one wave on the
// task pool: row ranges for the horizontal half, column slices (each with its
// share of one row of accumulators) for the vertical half. All working memory
// is allocated by the driver before anything is queued, so a failure is
// reported before a single pixel changes.
#include "engine/MP_blur.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/MP_Params.h"
#include "engine/MP_calc.h"
#include "engine/MP_blurpass.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"

using namespace MP_blurpass;

namespace {

struct BlurValues : TaskValues {
    void* acc = nullptr; // one row of vertical accumulators (width x stride)
};

template <class L> void hTask(TaskFuncParams t)
{
    using E = typename L::Elem;
    const auto& v = *static_cast<const BlurValues*>(t.values);
    const typename L::Norm n(v.kernelsize);
    const auto* src = static_cast<const E*>(v.source);
    auto* dst = static_cast<E*>(v.dest);
    const size_t rowLen = size_t(v.sizex) * L::stride;
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        hRowClamp<L>(src + size_t(y) * rowLen, dst + size_t(y) * rowLen, v.sizex, v.kernelsize, n);
}

template <class L> void vTask(TaskFuncParams t)
{
    using E = typename L::Elem;
    const auto& v = *static_cast<const BlurValues*>(t.values);
    const int64_t w = v.sizex, k = t.extra0, n = t.extra1 > 0 ? t.extra1 : 1;
    const int32_t x0 = int32_t(k * w / n > 0 ? k * w / n : 0);
    const int32_t x1 = int32_t((k + 1) * w / n < w ? (k + 1) * w / n : w);
    if (x1 <= x0)
        return;
    const typename L::Norm norm(v.kernelsize);
    vSlice<L, false>(static_cast<const E*>(v.source), static_cast<E*>(v.dest), v.sizex, v.sizey, x0, x1,
                     v.kernelsize, static_cast<typename L::Sum*>(v.acc), norm);
}

// The pass radius after the clamps: at most width - 1, and at most the radius
// whose window sums the layout keeps exact.
template <class L> int32_t passRadius(int32_t r, int32_t width)
{
    if (r > width - 1)
        r = width - 1;
    if (r > L::maxRadius)
        r = L::maxRadius;
    return r < 0 ? 0 : r;
}

struct Buffers {
    void* scratch = nullptr;
    void* acc = nullptr;
    ~Buffers()
    {
        std::free(scratch);
        std::free(acc);
    }
};
template <class L> bool allocate(Buffers& b, int32_t width, int32_t height)
{
    const size_t rowLen = size_t(width) * L::stride;
    b.scratch = MP_allocWorkImage(rowLen * size_t(height) * sizeof(typename L::Elem));
    b.acc = std::malloc(rowLen * sizeof(typename L::Sum));
    return b.scratch != nullptr && b.acc != nullptr;
}

// Multi-threaded driver. Pass 1 reads the source, every later pass the
// destination, so the passes compound whether or not the two are one buffer.
template <class L>
int runMT(const std::vector<int32_t>& radii, int width, int height, const typename L::Elem* source,
          typename L::Elem* dest, MP_TaskFunc hor, MP_TaskFunc vert)
{
    if (radii.empty() || width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    Buffers b;
    if (!allocate<L>(b, width, height))
        return MP_OUTOFMEMORY;
    BlurValues v;
    v.sizex = width;
    v.sizey = height;
    v.acc = b.acc;
    TaskFuncParams t = MP_taskTemplate(nullptr, &v);
    const typename L::Elem* in = source;
    for (int32_t r : radii) {
        v.kernelsize = passRadius<L>(r, width);
        v.source = const_cast<typename L::Elem*>(in);
        v.dest = b.scratch;
        // A cancel request dropped rows of the scratch: stop before they reach dest.
        if (MP_runRowPass(hor, t, height, true))
            break;
        v.source = b.scratch;
        v.dest = dest;
        MP_runIndexedPass(vert, t);
        in = dest;
    }
    return MP_SUCCESS;
}

// Single-threaded driver with either edge policy.
template <class L, bool Wrap>
int runST(const std::vector<int32_t>& radii, int width, int height, const typename L::Elem* source,
          typename L::Elem* dest)
{
    if (radii.empty() || width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    Buffers b;
    if (!allocate<L>(b, width, height))
        return MP_OUTOFMEMORY;
    using E = typename L::Elem;
    auto* scratch = static_cast<E*>(b.scratch);
    const size_t rowLen = size_t(width) * L::stride;
    const E* in = source;
    for (int32_t pr : radii) {
        const int32_t r = passRadius<L>(pr, width);
        const typename L::Norm n(r);
        for (int32_t y = 0; y < height; ++y) {
            if constexpr (Wrap)
                hRowWrap<L>(in + size_t(y) * rowLen, scratch + size_t(y) * rowLen, width, r, n);
            else
                hRowClamp<L>(in + size_t(y) * rowLen, scratch + size_t(y) * rowLen, width, r, n);
        }
        vSlice<L, Wrap>(scratch, dest, width, height, 0, width, r, static_cast<typename L::Sum*>(b.acc), n);
        in = dest;
    }
    return MP_SUCCESS;
}

// trunc of a parameter value, 0 for NaN or values beyond int range.
int32_t truncParam(float v)
{
    return (v > -2147483520.f && v < 2147483520.f) ? int32_t(v) : 0;
}

// Radii r / n of every pass from the radius and passes rows, computed in float.
std::vector<int32_t> paramRadii(const MP_Params* params, int32_t& passes)
{
    passes = truncParam(MP_value(params, BlurRecordRows::Passes));
    if (passes < 1)
        return {};
    const int32_t r =
        truncParam(MP_value(params, BlurRecordRows::Radius) / MP_value(params, BlurRecordRows::Passes));
    return r > 0 ? std::vector<int32_t>(size_t(passes), r) : std::vector<int32_t>{};
}

} // namespace

// ---- Schedules ------------------------------------------------------------------------------------

std::vector<int32_t> MP_blurPassRadii(MP_BlurSchedule schedule, int32_t radius, int32_t passes)
{
    std::vector<int32_t> radii;
    if (passes < 1 || radius <= 0)
        return radii;
    if (schedule == MP_BlurSchedule::Even) {
        if (radius / passes > 0)
            radii.assign(size_t(passes), radius / passes);
        return radii;
    }
    const int32_t share = schedule == MP_BlurSchedule::SpreadCeil ? int32_t((int64_t(radius) + passes - 1) / passes)
                                                                  : int32_t((int64_t(radius) + 1) / passes);
    int32_t remaining = radius;
    for (int32_t i = 0; i < passes; ++i) {
        const int32_t r = share < remaining ? share : remaining;
        remaining -= r;
        if (r > 0)
            radii.push_back(r);
    }
    return radii;
}

// ---- Tasks ---------------------------------------------------------------------------------------------

void MP_hor_BlurFloat3BufferKernelSize(TaskFuncParams t) { hTask<Float3>(t); }
void MP_vert_BlurFloat3BufferKernelSize(TaskFuncParams t) { vTask<Float3>(t); }
void MP_hor_BlurUnsignedShort3BufferKernelSize(TaskFuncParams t) { hTask<RGB48>(t); }
void MP_vert_BlurUnsignedShort3BufferKernelSize(TaskFuncParams t) { vTask<RGB48>(t); }
void MP_hor_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams t) { hTask<RGB48RB>(t); }
void MP_vert_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams t) { vTask<RGB48RB>(t); }
void MP_hor_BlurUnsignedShortBufferKernelSize(TaskFuncParams t) { hTask<Grey16>(t); }
void MP_vert_BlurUnsignedShortBufferKernelSize(TaskFuncParams t) { vTask<Grey16>(t); }
void MP_hor_BlurSignedShortBufferKernelSize(TaskFuncParams t) { hTask<Signed16>(t); }
void MP_vert_BlurSignedShortBufferKernelSize(TaskFuncParams t) { vTask<Signed16>(t); }

// ---- Members ----------------------------------------------------------------------------------------

namespace {

// A multi-threaded member: passes below 1 are invalid, else the schedule's radii in T column/row waves.
template <class L>
int mtMember(MP_BlurSchedule schedule, int radius, int passes, int width, int height,
             const typename L::Elem* source, typename L::Elem* dest, MP_TaskFunc hor, MP_TaskFunc vert)
{
    if (passes < 1)
        return MP_BLUR_INVALID;
    return runMT<L>(MP_blurPassRadii(schedule, radius, passes), width, height, source, dest, hor, vert);
}

// A single-threaded member whose radii come from the parameter record (r / n in float).
template <class L, bool Wrap>
int paramMember(const MP_Params* params, int width, int height, const typename L::Elem* source,
                typename L::Elem* dest)
{
    if (params == nullptr)
        return MP_ZEROPOINTER;
    int32_t passes = 0;
    const std::vector<int32_t> radii = paramRadii(params, passes);
    if (passes < 1)
        return MP_BLUR_INVALID;
    return runST<L, Wrap>(radii, width, height, source, dest);
}

} // namespace

int MP_MT_BlurFloat3BufferKernelSize(int radius, int passes, int width, int height, const float* source,
                                     float* dest, int, int)
{
    return mtMember<Float3>(MP_BlurSchedule::Even, radius, passes, width, height, source, dest,
                            MP_hor_BlurFloat3BufferKernelSize, MP_vert_BlurFloat3BufferKernelSize);
}

int MP_MT_BlurUnsignedShort3BufferKernelSize(int radius, int passes, int width, int height, const uint16_t* source,
                                             uint16_t* dest, int, int)
{
    if (width <= 0 || height <= 0)
        return MP_BLUR_INVALID;
    return mtMember<RGB48>(MP_BlurSchedule::Even, radius, passes, width, height, source, dest,
                           MP_hor_BlurUnsignedShort3BufferKernelSize, MP_vert_BlurUnsignedShort3BufferKernelSize);
}

int MP_MT_BlurUnsignedShort3RBBufferKernelSize(int radius, int passes, int width, int height,
                                               const uint16_t* source, uint16_t* dest, int, int)
{
    return mtMember<RGB48RB>(MP_BlurSchedule::Even, radius, passes, width, height, source, dest,
                             MP_hor_BlurUnsignedShort3RBBufferKernelSize,
                             MP_vert_BlurUnsignedShort3RBBufferKernelSize);
}

int MP_MT_BlurUnsignedShortBufferKernelSize(int radius, int passes, int width, int height, const uint16_t* source,
                                            uint16_t* dest, int, int)
{
    return mtMember<Grey16>(MP_BlurSchedule::SpreadCeil, radius, passes, width, height, source, dest,
                            MP_hor_BlurUnsignedShortBufferKernelSize, MP_vert_BlurUnsignedShortBufferKernelSize);
}

int MP_MT_BlurSignedShortBufferKernelSize(int radius, int passes, int width, int height, const int16_t* source,
                                          int16_t* dest, int, int)
{
    return mtMember<Signed16>(MP_BlurSchedule::Even, radius, passes, width, height, source, dest,
                              MP_hor_BlurSignedShortBufferKernelSize, MP_vert_BlurSignedShortBufferKernelSize);
}

int MP_BlurFloatBufferKernelSize(int radius, int passes, int width, int height, const float* source, float* dest,
                                 int, int)
{
    if (passes < 1)
        return MP_BLUR_INVALID;
    return runST<Float1, false>(MP_blurPassRadii(MP_BlurSchedule::Even, radius, passes), width, height, source, dest);
}

int MP_BlurUnsignedShortBufferNoClip(int width, int height, const uint16_t* source, uint16_t* dest, int, int,
                                     const MP_Params* params)
{
    if (params == nullptr)
        return MP_ZEROPOINTER;
    const int32_t passes = truncParam(MP_value(params, BlurRecordRows::Passes));
    if (passes < 1)
        return MP_BLUR_INVALID;
    return runST<Grey16, true>(
        MP_blurPassRadii(MP_BlurSchedule::SpreadNoClip, truncParam(MP_value(params, BlurRecordRows::Radius)), passes),
        width, height, source, dest);
}

int MP_BlurSignedShortBufferNoClip(int width, int height, const int16_t* source, int16_t* dest, int, int,
                                   const MP_Params* params)
{
    return paramMember<Signed16, true>(params, width, height, source, dest);
}

int MP_BlurSignedShortBuffer(int width, int height, const int16_t* source, int16_t* dest, int, int,
                             const MP_Params* params)
{
    return paramMember<Signed16, false>(params, width, height, source, dest);
}

// ---- Working images ------------------------------------------------------------------------------------

void* MP_allocWorkImage(size_t bytes)
{
    constexpr size_t kHugePage = size_t(2) << 20;
    if (bytes < 4 * kHugePage)
        return std::malloc(bytes);
    const size_t rounded = (bytes + kHugePage - 1) & ~(kHugePage - 1);
    void* p = nullptr;
    if (posix_memalign(&p, kHugePage, rounded) != 0)
        return nullptr;
#ifdef MADV_HUGEPAGE
    madvise(p, rounded, MADV_HUGEPAGE); // advice only: ignored where huge pages are off
#endif
    return p;
}

void* MP_requestWorkImage(size_t bytes) { return MP_memoryRequestAllowed() ? MP_allocWorkImage(bytes) : nullptr; }

// ---- Side-by-side jobs ------------------------------------------------------------------------------------

int MP_threadsForAvailableMemory(uint64_t availableBytes, unsigned width, unsigned height, unsigned bytesPerPixel)
{
    const unsigned __int128 image = (unsigned __int128)width * height * bytesPerPixel;
    for (unsigned k = 2; k <= 32; ++k)
        if (image * k + 65536 > availableBytes)
            return int(k - 1);
    return 32;
}

namespace {

// MemAvailable of the whole system, else its free pages.
uint64_t systemAvailableMemory()
{
    if (FILE* f = std::fopen("/proc/meminfo", "r")) {
        char line[256];
        unsigned long long kb = 0;
        bool found = false;
        while (std::fgets(line, sizeof line, f) != nullptr)
            if (std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1) {
                found = true;
                break;
            }
        std::fclose(f);
        if (found)
            return uint64_t(kb) * 1024;
    }
    const long pages = sysconf(_SC_AVPHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    return pages > 0 && size > 0 ? uint64_t(pages) * uint64_t(size) : 0;
}

// One unsigned number from a file, if it holds one ("max" does not).
bool readNumber(const char* path, unsigned long long& value)
{
    FILE* f = std::fopen(path, "r");
    if (f == nullptr)
        return false;
    const bool ok = std::fscanf(f, "%llu", &value) == 1;
    std::fclose(f);
    return ok;
}

// Memory the process can have without swapping: the system's available memory,
// within the limit of the process's control group if it has one.
uint64_t availableMemory()
{
    uint64_t available = systemAvailableMemory();
    unsigned long long limit = 0, used = 0;
    if (readNumber("/sys/fs/cgroup/memory.max", limit) && readNumber("/sys/fs/cgroup/memory.current", used)) {
        const uint64_t room = limit > used ? uint64_t(limit - used) : 0;
        if (room < available)
            available = room;
    }
    return available;
}

} // namespace

int MP_UI_getPossibleThreadsFromMemorySize(unsigned width, unsigned height, unsigned bytesPerPixel)
{
    return MP_threadsForAvailableMemory(availableMemory(), width, height, bytesPerPixel);
}
