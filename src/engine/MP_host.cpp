// The kernel host framework: split arithmetic, wave runners, progress, loop step,
// neighbourhood shape and the localexp window rule shared by every kernel host.
//
// Range boundaries are computed in single precision and truncated toward zero,
// the way the engine has always cut its work, so that every kernel sees the same
// row ranges; only the last task of a wave is pinned to the end of its range.
#include "engine/MP_host.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/MP_calc.h"
#include "engine/MP_messages.h"
#include "engine/MP_paramrows.h"

// Cuts rows, columns and kernel offsets into ranges, queues a task for them and waits, so that a
// kernel host supplies just a values record and a task function. Each runner copies the caller's
// template, writes the range words into the copy, adds it to a Wave and returns whether a cancel
// request was seen. The band runners wait after each band before they cut the next one and carry
// the last end over as the next start, so bands leave no gap even where the float ends round
// unevenly. The remaining helpers fill the shape and weight tables, hand out buffers and run one
// host inside another. Progress range, kept block and request counter are process-wide state.
int32_t _category = -1;
float _progressstart = 0.f;
float _progressdelta = 0.f;

void MP_reportProgress(float done) { C_AddMessage(_category, _progressstart + _progressdelta * done); }

// ---- Split arithmetic ---------------------------------------------------------------

int32_t MP_taskCount() { return MP_idealThreadCount > 0 ? MP_idealThreadCount : 1; }

// With n = 10 and 4 tasks the ends are 2, 5, 7 and 10, so the pieces hold 2, 3, 2 and 3 rows.
int32_t MP_splitEnd(int32_t k, int32_t tasks, int32_t n)
{
    if (k >= tasks)
        return n;
    const int32_t e = int32_t(float(k) * float(n) / float(tasks));
    // A float product can round upward for large n, so the end is held at n.
    return e < n ? e : n;
}

// Truncation keeps the tasks of a band at roughly rowsPerTask rows or more: 1000 rows, 4 tasks and
// 64 rows per task give 1000 / 256 = 3 bands. An image too small for one full band gives 0, which
// is raised to 1 so that its rows are still visited.
int32_t MP_bandCount(int32_t sizey, int32_t tasks, int32_t rowsPerTask)
{
    const int32_t b = int32_t(float(sizey) / (float(rowsPerTask) * float(tasks)));
    return b > 0 ? b : 1;
}

int32_t MP_bandTaskEnd(int32_t band, int32_t bands, int32_t k, int32_t tasks, int32_t sizey)
{
    // Only the very last task is pinned. The end of an earlier band may fall a row short, and the
    // next band then starts there.
    if (band >= bands - 1 && k >= tasks)
        return sizey;
    const float base = (float(band) / float(bands)) * float(sizey);
    // For 1000 rows, 3 bands and 4 tasks, task 1 of band 1 ends at trunc(83.3 + 333.3) = 416.
    // Share and band base are added before the truncation; truncating each by itself would move
    // the ends.
    const int32_t e = int32_t(float(k) * float(sizey) / (float(tasks) * float(bands)) + base);
    return e < sizey ? e : sizey;
}

int32_t MP_offsetSplitEnd(int32_t k, int32_t tasks, int32_t r)
{
    if (k >= tasks)
        return r;
    // The truncation happens on the non-negative count of offsets, before r is subtracted; done
    // afterwards it would round negative offsets the other way. With r = 2 and 4 tasks the ends
    // are -1, 0, 1 and 2.
    const int32_t e = int32_t(float(k) * float(2 * r + 1) / float(tasks)) - r;
    return e < r ? e : r;
}

// Uses the same expression as MP_columnStripEnd for strip k - 1, in the same order of operations,
// so neighbouring strips meet exactly. 100 columns and 3 tasks give [0, 33), [33, 66) and [66,
// 100). Change both together, or columns are skipped or worked twice.
int32_t MP_columnStripBegin(int32_t k, int32_t tasks, int32_t sizex)
{
    const int32_t x = int32_t((float(k) / float(tasks)) * float(sizex));
    return x > 0 ? x : 0;
}

int32_t MP_columnStripEnd(int32_t k, int32_t tasks, int32_t sizex)
{
    if (k + 1 >= tasks)
        return sizex;
    const int32_t x = int32_t((float(k + 1) / float(tasks)) * float(sizex));
    return x < sizex ? x : sizex;
}

// ---- Wave runners ----------------------------------------------------------------------

namespace {

// The tasks of a runner: queued one by one, then waited for; notes whether the
// cancel request may have dropped any of them.
class Wave {
public:
    explicit Wave(MP_TaskFunc task) : m_task(task) {}
    void add(const TaskFuncParams& t)
    {
        C_AddTask(m_task, t);
        // Tested after the add, so a request raised while the task was being queued counts as
        // well. The flag stays set for the life of the Wave, across all of its waits.
        if (MP_UI_GetIsCalculatingCancelRequest() != 0)
            m_cancelled = true;
    }
    // Waits for every task added so far; true once any may have been dropped.
    bool wait()
    {
        C_WaitTasks();
        return m_cancelled;
    }
    bool cancelled() const { return m_cancelled; }

private:
    MP_TaskFunc m_task;
    bool m_cancelled = false;
};

inline void report(const MP_ProgressPolicy& p, int32_t boundary, int32_t extent)
{
    MP_reportProgress(p.offset + p.scale * float(boundary) / float(extent));
}

// Progress after wave l of `waves` by the policy.
inline void waveDone(const MP_ProgressPolicy& p, int32_t l, int32_t waves, int32_t boundary, int32_t extent)
{
    // The test every > 0 comes first because it also protects the modulo from a zero divisor. With
    // every = 4 the waves 0, 4, 8 and so on report.
    const bool due = (p.every > 0 && l % p.every == 0) || (p.afterLast && l == waves - 1);
    if (due && p.perWave)
        report(p, l + 1, waves);
    else if (due && extent > 0)
        report(p, boundary, extent);
}

MP_ProgressPolicy everyNth(int32_t progressEvery)
{
    MP_ProgressPolicy p;
    p.every = progressEvery;
    return p;
}

// Band waves along one axis of extent `extent`: task k of band l ends at
// MP_bandTaskEnd(l, bands, k, T, extent); its range goes into the words from/to.
bool runBandWaves(MP_TaskFunc task, TaskFuncParams t, int32_t bands, int32_t extent,
                  int32_t TaskFuncParams::*from, int32_t TaskFuncParams::*to, const MP_ProgressPolicy& progress)
{
    // Read once, so that all bands of the run are cut with the same task count.
    const int32_t T = MP_taskCount();
    Wave wave(task);
    int32_t start = 0;
    for (int32_t l = 0; l < bands; ++l) {
        int32_t end = start;
        for (int32_t k = 1; k <= T; ++k) {
            end = MP_bandTaskEnd(l, bands, k, T, extent);
            // An empty range is not queued, yet its task number is used up: extra0 follows k, not
            // the number of tasks queued.
            if (end > start) {
                t.*from = start;
                t.*to = end;
                t.extra0 = k - 1;
                wave.add(t);
                start = end;
            }
        }
        // The band must be finished before its progress is reported and before the next band's
        // tasks are queued.
        wave.wait();
        waveDone(progress, l, bands, end, extent);
    }
    return wave.cancelled();
}

} // namespace

bool MP_runRowPass(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t rows, const MP_RowPassPolicy& policy)
{
    Wave wave(task);
    TaskFuncParams t = tpl;
    MP_forEachSplit(rows, policy.tasks > 0 ? policy.tasks : MP_taskCount(), policy.queueEmpty,
                    [&](int32_t index, int32_t begin, int32_t end) {
                        t.yfrom = begin;
                        t.yto = end;
                        // The index is the number of the piece, so skipped empty pieces leave
                        // their slot unused and two tasks of a wave never share one.
                        t.extra0 = index;
                        if (policy.slot0 != nullptr)
                            t.extptr0 = policy.slot0 + size_t(index) * policy.slotBytes;
                        if (policy.slot1 != nullptr)
                            t.extptr1 = policy.slot1 + size_t(index) * policy.slotBytes;
                        wave.add(t);
                    });
    return wave.wait();
}

float MP_runSlotSumPass(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t rows, float* slots, int32_t maxSlots)
{
    // Capped so that no task index reaches past slots. maxSlots must be at least 1, because a task
    // count of 0 means the default count to the policy.
    const int32_t tasks = std::min(MP_taskCount(), maxSlots);
    // Every slot is cleared, since an empty piece is not queued and nothing else would write its
    // slot before the sum reads it.
    std::fill(slots, slots + maxSlots, 0.f);
    MP_runRowPass(task, tpl, rows, MP_RowPassPolicy{tasks});
    float sum = 0.f;
    // Float addition depends on its order, so the slots are added by index and not as the tasks
    // finish.
    for (int32_t k = 0; k < tasks; ++k)
        sum += slots[k];
    return sum;
}

bool MP_runOffsetPass(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t r)
{
    const int32_t T = MP_taskCount();
    Wave wave(task);
    TaskFuncParams t = tpl;
    // Starting one below -r makes the first range begin at -r. With r = 0 the first task gets 0..0
    // and the others come out empty.
    int32_t last = -r - 1; // the last offset already given to a task
    for (int32_t k = 1; k <= T; ++k) {
        const int32_t end = MP_offsetSplitEnd(k, T, r);
        if (end > last) {
            t.yfrom = last + 1;
            t.yto = end;
            wave.add(t);
            last = end;
        }
    }
    return wave.wait();
}

bool MP_runIndexedPass(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t count)
{
    const int32_t T = MP_taskCount();
    Wave wave(task);
    TaskFuncParams t = tpl;
    // The stride stays T even when count is smaller and fewer tasks are queued. With count = 3 and
    // T = 8, tasks 0, 1 and 2 take one item each.
    t.extra1 = T;
    for (int32_t k = 0; k < T && k < count; ++k) {
        t.extra0 = k;
        wave.add(t);
    }
    return wave.wait();
}

bool MP_runRowBands(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t sizey, const MP_BandPolicy& policy)
{
    const int32_t bands = std::max(policy.minBands, MP_bandCount(sizey, MP_taskCount(), policy.rowsPerTask));
    return runBandWaves(task, tpl, bands, sizey,
                        &TaskFuncParams::yfrom, &TaskFuncParams::yto, policy.progress);
}

bool MP_runRowBands(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t sizey, int32_t progressEvery)
{
    MP_BandPolicy policy;
    policy.progress.every = progressEvery;
    return MP_runRowBands(task, tpl, sizey, policy);
}

bool MP_runRowBandsColumnStrips(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t sizex, int32_t sizey,
                                int32_t progressEvery)
{
    const int32_t T = MP_taskCount();
    const int32_t B = MP_bandCount(sizey, T);
    Wave wave(task);
    TaskFuncParams t = tpl;
    int32_t start = 0;
    for (int32_t l = 0; l < B; ++l) {
        // Asking for the end of task T gives the end of the whole band, because here the tasks
        // divide the columns and not the rows.
        const int32_t end = MP_bandTaskEnd(l, B, T, T, sizey);
        if (end > start) {
            t.yfrom = start;
            t.yto = end;
            for (int32_t k = 0; k < T; ++k) {
                const int32_t x0 = MP_columnStripBegin(k, T, sizex);
                const int32_t x1 = MP_columnStripEnd(k, T, sizex);
                if (x1 > x0) {
                    t.xfrom = x0;
                    t.xto = x1;
                    t.extra0 = k;
                    wave.add(t);
                }
            }
            start = end;
        }
        wave.wait();
        waveDone(everyNth(progressEvery), l, B, end, sizey);
    }
    return wave.cancelled();
}

bool MP_runColumnStripBands(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t sizex, int32_t sizey,
                            int32_t progressEvery)
{
    TaskFuncParams t = tpl;
    t.yfrom = 0;
    t.yto = sizey;
    // The number of bands comes from the height, although it is the width that gets cut.
    return runBandWaves(task, t, MP_bandCount(sizey, MP_taskCount()), sizex, &TaskFuncParams::xfrom,
                        &TaskFuncParams::xto, everyNth(progressEvery));
}

bool MP_runInterleavedColumnBands(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t sizex, int32_t sizey,
                                  int32_t bands, int32_t progressEvery)
{
    const int32_t T = MP_taskCount();
    if (bands < 1)
        bands = 1;
    Wave wave(task);
    TaskFuncParams t = tpl;
    t.yfrom = 0;
    t.yto = sizey;
    t.extra1 = T;
    for (int32_t b = 0; b < bands; ++b) {
        int32_t x0 = int32_t(float(sizex) * (float(b) / float(bands)));
        // The last band is pinned to sizex, as the float product could end a column short.
        int32_t x1 = b + 1 >= bands ? sizex : int32_t(float(sizex) * (float(b + 1) / float(bands)));
        if (x0 < 0)
            x0 = 0;
        if (x1 > sizex)
            x1 = sizex;
        if (x1 > x0) {
            for (int32_t j = 0; j < T; ++j) {
                // In a band narrower than T the later tasks start at or past xto, so the task must
                // treat xfrom >= xto as empty. With 10 columns and 4 bands, band 1 is [2, 5), and
                // task 3 starts at 5.
                t.xfrom = x0 + j;
                t.xto = x1;
                t.extra0 = j;
                wave.add(t);
            }
        }
        wave.wait();
        waveDone(everyNth(progressEvery), b, bands, b + 1, bands);
    }
    return wave.cancelled();
}

// chunk must be at least 1, as it is a divisor and moves the loop forward. With 100 rows and chunk
// 32 the chunks end at 1, 33, 65, 97 and 100, and reports come for rows 0, 32, 64 and 96; the
// short last chunk ends on row 99 and reports nothing.
bool MP_runClaimedRowChunks(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t rows, int32_t chunk,
                            std::atomic<int>* nextRow, const MP_ProgressPolicy& progress)
{
    const int32_t T = MP_taskCount();
    Wave wave(task);
    TaskFuncParams t = tpl;
    for (int32_t y0 = 0; y0 < rows;) {
        const int32_t y1 = std::min(rows, y0 == 0 ? 1 : y0 + chunk);
        // Set before the tasks are queued, since they claim their rows from it. The wait below has
        // to finish first on the next round, or a task of the old chunk could claim a row of the
        // new one.
        nextRow->store(y0);
        t.yfrom = y0;
        t.yto = y1;
        // No more tasks than rows are queued, so the one-row first chunk gets a single task.
        for (int32_t i = 0; i < T && i < y1 - y0; ++i)
            wave.add(t);
        wave.wait();
        if ((y1 - 1) % chunk == 0)
            report(progress, y1 - 1, rows);
        y0 = y1;
    }
    return wave.cancelled();
}

// ---- Radius, loop step, neighbourhood shape ---------------------------------------------

int32_t MP_calcLoopstep(int32_t loopstep, int32_t kernelsize, const MP_Params* params)
{
    // A record that nobody completed holds multiplier 0: divide by 1, not by zero.
    int32_t divisor = int32_t(params->cpu_loopstep_mulitplier);
    if (divisor < 1)
        divisor = 1;
    // Integer division: loopstep 1, kernelsize 50 and a multiplier of 20.7 give 1 + 50 / 20 = 3.
    return loopstep + kernelsize / divisor;
}

int32_t MP_radiusToStep(int32_t r, int32_t step)
{
    if (step < 1)
        step = 1;
    // Rounds down to a multiple of step, so a walk from -r by step lands on 0 and on r: r = 10
    // with step 4 becomes 8. A radius smaller than step falls to 0 and is returned as 1.
    r -= r % step;
    return r < 1 ? 1 : r;
}

// r must not be 0. The square is taken in float, so a large radius cannot overflow an integer. At
// distance r the table index is half of 65535, and it reaches 65535 at the corner of the square,
// where the squared distance is 2 x r x r.
float MP_weightNorm(int32_t r)
{
    const float rr = float(r) * float(r);
    return 65535.f / (2.f * rr);
}

void MP_setKernelSuperquadricTable(int32_t r, MP_Params* params)
{
    // The whole table is cleared because a smaller radius writes fewer rows, and those of an
    // earlier, larger one would remain.
    for (int16_t& w : params->lx)
        w = 0;
    if (r > MP_MAX_KERNEL_HEIGHT) {
        params->lx_max = MP_MAX_KERNEL_HEIGHT + 1;
        return;
    }
    const float e = params->kernel_exponent;
    // Radius 0 divides by 1; its single row then gets half-width 1.
    const float inv = 1.f / float(r > 1 ? r : 1);
    int32_t widest = 0;
    for (int32_t i = 0; i <= r; ++i) {
        // The half-width at row i is r x (1 - (i / r)^(2 / e))^(e / 2). With e = 1 and r = 10, row
        // 0 gives 10, row 5 gives 8 and row 10 gives 0, which the odd rule below turns into 11, 9
        // and 1. A row can therefore be one column wider than the radius.
        const float v = std::pow(1.f - std::pow(float(i) * inv, 2.f / e), e / 2.f);
        int32_t w = int32_t(v * float(r));
        if (w % 2 == 0)
            w += 1;
        params->lx[MP_MAX_KERNEL_HEIGHT + i] = int16_t(w);
        params->lx[MP_MAX_KERNEL_HEIGHT - i] = int16_t(w);
        if (w > widest)
            widest = w;
    }
    params->lx_max = int16_t(widest);
}

// ---- Window rule for localexp -----------------------------------------------------------

MP_WindowExtent MP_windowExtent(int32_t K, const MP_Params* params)
{
    MP_WindowExtent ext;
    // The cap keeps ky inside both lx and the rows of localexp.
    ext.rows = K < 0 ? 0 : (K > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : K);
    ext.cols = ext.rows;
    for (int32_t ky = -ext.rows; ky <= ext.rows; ++ky) {
        const int32_t w = MP_windowRowHalfWidth(params, ky);
        // For K = 10 and a table whose widest row is 11, cols becomes 11. Without this the walk
        // would read weights that the fill never wrote.
        if (w > ext.cols)
            ext.cols = w;
    }
    return ext;
}

namespace {

// Lives on the stack of MP_fillLocalexp, which is enough because the offset pass waits for its
// tasks before it returns.
struct LocalexpValues : TaskValues {
    int32_t cols = 0;
    float norm = 0.f;
};

} // namespace

void MP_TaskPre_fillLocalexp(TaskFuncParams t)
{
    const LocalexpValues& v = *static_cast<const LocalexpValues*>(t.values);
    for (int32_t ky = t.yfrom; ky <= t.yto; ++ky) {
        // Points at the middle of the row, so kx can index it directly from -500 to 500. Each task
        // writes only its own rows; entries outside the extent keep what an earlier fill left.
        float* row = localexp + (ky + MP_MAX_KERNEL_HEIGHT) * MP_LOCALEXP_SIZE + MP_MAX_KERNEL_HEIGHT;
        for (int32_t kx = -v.cols; kx <= v.cols; ++kx) {
            const float f = float(kx * kx + ky * ky) * v.norm;
            // Compared as float before the cast, since a value too large for int32_t must not be
            // converted. With weight norm 1310.7 (radius 5), offset (3, 4) gives 25 x 1310.7 =
            // 32767.5 and so index 32767.
            const int32_t i = f < 65535.f ? int32_t(f) : 65535;
            row[kx] = MP_exp_table[i];
        }
    }
}

bool MP_fillLocalexp(int32_t K, float weightnorm, const MP_Params* params)
{
    const MP_WindowExtent ext = MP_windowExtent(K, params);
    LocalexpValues v;
    v.cols = ext.cols;
    v.norm = weightnorm;
    TaskFuncParams t;
    // The task record holds a non-const pointer; the fill task does not touch params.
    t.params = const_cast<MP_Params*>(params);
    t.values = &v;
    return MP_runOffsetPass(MP_TaskPre_fillLocalexp, t, ext.rows);
}

// ---- Worker choice -------------------------------------------------------------------------

MP_LayerCombo MP_readLayerCombo(const MP_Params* params, int32_t comboRow)
{
    MP_LayerCombo c{0, 1.f}; // no combo row: the neutral setting
    if (comboRow < 0 || comboRow >= MP_MAX_PARAMETER)
        return c;
    c.layertype = int32_t(MP_row(params, comboRow)[0]);
    // An opacity of 100 becomes exactly 1 in single precision, so it does not count as below 1 in
    // MP_needsFullWorker.
    c.layeropa = MP_row(params, comboRow)[1] * 0.01f;
    return c;
}

// ---- Split worker and panorama wrap ----------------------------------------------------------

MP_RowStretches MP_splitRowStretches(int32_t sizex, int32_t lxmax)
{
    auto clip = [sizex](int32_t v) { return v < 0 ? 0 : (v > sizex ? sizex : v); };
    MP_RowStretches s;
    // Taking the larger value keeps midEnd from falling before midBegin. With sizex 100 and lxmax
    // 11 the stretches are [0, 11), [11, 88) and [88, 100); with sizex 15 the middle is empty and
    // the right one is [11, 15).
    const int32_t R = lxmax > sizex - lxmax - 1 ? lxmax : sizex - lxmax - 1;
    s.leftEnd = clip(lxmax);
    s.midBegin = clip(lxmax);
    s.midEnd = clip(R);
    s.rightBegin = clip(R);
    return s;
}

MP_WrapTable::MP_WrapTable(int32_t sizex) : MP_WrapTable(sizex, false) {}

// A width below 1 counts as 1, so the modulo never divides by zero. If the request is refused or
// malloc fails, the table stays null; callers must check ok() before they look up a column.
MP_WrapTable::MP_WrapTable(int32_t sizex, bool counted) : m_sizex(sizex > 0 ? sizex : 1), m_table(nullptr)
{
    if (counted && !MP_memoryRequestAllowed())
        return;
    m_table = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * 3 * size_t(m_sizex)));
    if (m_table != nullptr)
        for (int32_t i = 0; i < 3 * m_sizex; ++i)
            m_table[i] = i % m_sizex;
}

MP_WrapTable::~MP_WrapTable() { std::free(m_table); }

// ---- Private memory of a host ------------------------------------------------------------------

namespace {
// Requests still allowed before the test switch makes them fail; negative: no limit.
std::atomic<int32_t> g_memoryRequestsLeft{-1};
} // namespace

void MP_failMemoryAfter(int32_t n) { g_memoryRequestsLeft.store(n < 0 ? -1 : n); }

bool MP_memoryRequestAllowed()
{
    int32_t left = g_memoryRequestsLeft.load();
    while (left >= 0) {
        if (left == 0)
            return false;
        // A failed exchange reloads left, so the zero test runs again. The counter thus never
        // drops from 0 to -1, which would mean no limit, and two threads cannot both take the last
        // request.
        if (g_memoryRequestsLeft.compare_exchange_weak(left, left - 1))
            return true;
    }
    return true;
}

namespace {
// The kept block: only blocks of a temporary image's size are worth keeping.
constexpr size_t kKeepFrom = size_t(16) << 20;
// Guards g_kept and g_keptBytes, which must change together.
std::mutex g_keptLock;
void* g_kept = nullptr;
size_t g_keptBytes = 0;
} // namespace

void* MP_hostMalloc(size_t bytes)
{
    if (!MP_memoryRequestAllowed())
        return nullptr;
    if (bytes >= kKeepFrom) {
        std::lock_guard<std::mutex> guard(g_keptLock);
        // Reused only when it is not much larger than asked for.
        if (g_kept != nullptr && g_keptBytes >= bytes && g_keptBytes / 2 <= bytes) {
            // The slot is emptied under the lock, so the block has one owner. A kept block of 40
            // MiB serves requests from 20 to 40 MiB. Its old contents are still in it, so the
            // caller must not expect zeroes.
            void* block = g_kept;
            g_kept = nullptr;
            g_keptBytes = 0;
            return block;
        }
    }
    return std::malloc(bytes);
}

// bytes must be the size that was asked for, as it decides between keeping and freeing and becomes
// the recorded size. A larger block reused for a smaller request is then recorded at the smaller
// size, never above its real one.
void MP_hostFree(void* block, size_t bytes)
{
    if (block == nullptr)
        return;
    if (bytes >= kKeepFrom) {
        std::lock_guard<std::mutex> guard(g_keptLock);
        // There is one slot: the newest block replaces the kept one, which is freed here.
        std::free(g_kept);
        g_kept = block;
        g_keptBytes = bytes;
        return;
    }
    std::free(block);
}

void MP_hostReleaseCache()
{
    std::lock_guard<std::mutex> guard(g_keptLock);
    std::free(g_kept);
    // Cleared so that a later MP_hostMalloc or MP_hostFree does not use the freed block again.
    g_kept = nullptr;
    g_keptBytes = 0;
}

// ---- Two-pass hosts ------------------------------------------------------------------------------

bool MP_finishTwoPass(MP_TaskFunc fullTask, const TaskFuncParams& tpl, const TaskParamsV& v, bool full, size_t bytes,
                      const MP_BandPolicy& policy)
{
    if (full)
        return MP_runRowBands(fullTask, tpl, v.sizey, policy);
    if (MP_UI_GetIsCalculatingCancelRequest() != 0)
        return true;
    // When the effect was written straight into the destination there is nothing to copy. memmove
    // also allows the two buffers to overlap.
    if (bytes > 0 && v.dest != v.effect_buffer)
        std::memmove(v.dest, v.effect_buffer, bytes);
    return false;
}

// ---- Composite hosts -----------------------------------------------------------------------------

int32_t MP_runInnerHostOn(const MP_InnerRun& run, MP_Params& copy, int32_t width, int32_t height, float* source,
                          float* dest, uint32_t srcPixelSize, uint32_t dstPixelSize)
{
    if (run.comboRow >= 0 && run.comboRow < MP_MAX_PARAMETER) {
        MP_row(copy, run.comboRow)[0] = 0.f;
        MP_row(copy, run.comboRow)[1] = 100.f;
    }
    if (run.geometryRow >= 0 && run.geometryRow < MP_MAX_PARAMETER)
        std::memset(MP_row(copy, run.geometryRow), 0, MP_ROW_BYTES);
    // The copy still carries the outer run's flag, which alone would make the inner host choose
    // its full worker.
    copy.geometry_needed = 0;
    if (run.radius >= 0)
        MP_setKernelSuperquadricTable(run.radius, &copy);
    const float start = _progressstart, delta = _progressdelta;
    // An outer range of start 0.2 and delta 0.6 with offset 0.5 and scale 0.5 becomes 0.5 to 0.8.
    // Deeper inner runs narrow the range again in the same way.
    _progressstart = start + delta * run.progressOffset;
    _progressdelta = delta * run.progressScale;
    const int32_t result = run.host(width, height, source, dest, srcPixelSize, dstPixelSize, &copy);
    // The saved values are put back, not computed back, so repeated inner runs cannot drift by
    // rounding.
    _progressstart = start;
    _progressdelta = delta;
    return result;
}
