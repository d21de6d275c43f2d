// The kernel host framework: what every kernel host of the engine stands on.
//
// A host MP_calcPixel<Op> reads its controls from MP_Params, gets its buffers,
// prepares the geometry masks, runs pre-passes (table, row, kernel-offset waves),
// chooses the full or the reduced worker and runs the main pass in row bands on
// the task pool, one progress message per band. This header holds each of those
// steps once, so a kernel writes only its values record and its per-pixel body:
//
//   * split arithmetic (MP_splitEnd, MP_bandCount, MP_bandTaskEnd, ...): single
//     precision as the engine has always cut its ranges, except that the last task
//     of every wave ends exactly at the end of its range (the float formula can
//     end one row short, and that row would never be computed);
//   * wave runners (MP_runTablePass, MP_runRowPass, MP_runOffsetPass,
//     MP_runIndexedPass, MP_runRowBands, ...): queue with C_AddTask, wait with
//     C_WaitTasks, report progress with C_AddMessage through the progress
//     globals; the engine queues tasks nowhere else. Where a host's wave differs
//     (fewer tasks for its per-task slots, another band height, another progress
//     cadence or a stage of a longer run) it says so with a policy
//     (MP_RowPassPolicy, MP_BandPolicy, MP_ProgressPolicy);
//   * worker choice (MP_readLayerCombo, MP_needsFullWorker) and the full worker's
//     per-pixel order (MP_fullWorkerPixel): geometry mask, effect, layer blend,
//     geometry blend, 16-bit write-back;
//   * row-band worker templates over a per-kernel body (MP_Task_fullRows,
//     MP_Task_reducedRows);
//   * the window rule for the shared spatial weights (MP_fillLocalexp): fill
//     localexp for the whole window a walker visits and never index past its end;
//   * MP_calcLoopstep, MP_setKernelSuperquadricTable, the split worker's row
//     stretches and the panorama wrap table.
//
// Values: a host keeps one values record per run (a struct derived from
// MP_HostValues, usually on its stack) and hands its address to the tasks through
// TaskFuncParams::values, so nested kernel runs never clobber each other.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/MP_Params.h"
#include "engine/MP_blend.h"
#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_math.h"
#include "engine/MP_tables.h"
#include "engine/MP_tasks.h"

// ---- Progress context --------------------------------------------------------
// Set by the dispatcher before it runs a host; hosts report
// _progressstart + _progressdelta x (fraction done) to _category. A host that runs
// stages of its own may move _progressstart/_progressdelta between them.
extern int32_t _category;
extern float _progressstart;
extern float _progressdelta;

// C_AddMessage(_category, _progressstart + _progressdelta x done).
void MP_reportProgress(float done);

// ---- Pixels --------------------------------------------------------------------
// The single-precision value nearest 1/65535 (65537 / 2^32).
constexpr float MP_SAMPLE_SCALE = 1.52590219e-05f;

// Float view of one RGB48 pixel.
inline float3 MP_pixelToFloat(const uint16_t* px)
{
    return float3{px[0] * MP_SAMPLE_SCALE, px[1] * MP_SAMPLE_SCALE, px[2] * MP_SAMPLE_SCALE};
}
// trunc(65535 x v) of a channel already clamped to 0..1.
inline uint16_t MP_floatToSample(float v) { return uint16_t(int32_t(65535.f * v)); }
inline void MP_floatToPixel(float3 c, uint16_t* px)
{
    px[0] = MP_floatToSample(c.x);
    px[1] = MP_floatToSample(c.y);
    px[2] = MP_floatToSample(c.z);
}

// ---- Split arithmetic (pure; tasks = T = MP_taskCount()) -----------------------
// Tasks per pass: MP_idealThreadCount, at least 1.
int32_t MP_taskCount();
// End of task k (1..tasks) of one wave over [0, n): min(n, trunc(k x n / tasks));
// task `tasks` ends at n.
int32_t MP_splitEnd(int32_t k, int32_t tasks, int32_t n);
// Row bands of a main pass: max(1, trunc(sizey / (rowsPerTask x tasks))).
int32_t MP_bandCount(int32_t sizey, int32_t tasks, int32_t rowsPerTask = 64);
// End of task k (1..tasks) of band l (0..bands-1):
// min(sizey, trunc(k x sizey / (tasks x bands) + (l / bands) x sizey));
// the last task of the last band ends at sizey.
int32_t MP_bandTaskEnd(int32_t band, int32_t bands, int32_t k, int32_t tasks, int32_t sizey);
// Kernel-offset wave over -r..r: o_k = min(r, trunc(k x (2r + 1) / tasks) - r),
// o_tasks = r. Task 1 covers -r..o_1, task k > 1 covers o_(k-1) + 1..o_k.
int32_t MP_offsetSplitEnd(int32_t k, int32_t tasks, int32_t r);
// Column strip k (0..tasks-1): [max(0, trunc((k / tasks) x sizex)),
// min(sizex, trunc(((k + 1) / tasks) x sizex))); the last strip ends at sizex.
int32_t MP_columnStripBegin(int32_t k, int32_t tasks, int32_t sizex);
int32_t MP_columnStripEnd(int32_t k, int32_t tasks, int32_t sizex);

// ---- Wave policies --------------------------------------------------------------------
// When a wave of bands or chunks reports and what it reports: after wave l when
// every > 0 and l % every == 0, and after the last wave too when afterLast;
// the report is MP_reportProgress(offset + scale x boundary / extent), boundary
// and extent being those of the runner (rows, columns or bands done).
struct MP_ProgressPolicy {
    int32_t every = 1;      // 1: every wave; 4 or 8: the sparser cadences; 0: none
    bool afterLast = false; // also after the last wave, whatever every says
    float offset = 0.f;     // a stage of a longer run: its start and share
    float scale = 1.f;
    bool perWave = false;   // report (l + 1) / waves instead of boundary / extent
};
// One wave over a range: how many tasks, and whether empty ranges are queued.
struct MP_RowPassPolicy {
    int32_t tasks = 0;       // 0: MP_taskCount(); a host with per-task slots may cap it
    bool queueEmpty = false; // queue a task even when its range is empty
    // Per-task memory: piece k gets extptr0 = slot0 + k x slotBytes and extptr1 =
    // slot1 + k x slotBytes; a null base leaves the template's word as it is.
    char* slot0 = nullptr;
    char* slot1 = nullptr;
    size_t slotBytes = 0;
};
// The main pass's bands: bands = max(minBands, trunc(sizey / (rowsPerTask x tasks))).
struct MP_BandPolicy {
    int32_t rowsPerTask = 64;
    MP_ProgressPolicy progress;
    int32_t minBands = 1;
};

// The pieces of one wave over [0, n) cut into `tasks`: f(index, begin, end) for
// piece k = 1..tasks (index k - 1, end MP_splitEnd(k, tasks, n)) when it is not
// empty, and for an empty one too (begin == end) when withEmpty.
template <class F> void MP_forEachSplit(int32_t n, int32_t tasks, bool withEmpty, F&& f)
{
    int32_t start = 0;
    for (int32_t k = 1; k <= tasks; ++k) {
        const int32_t end = MP_splitEnd(k, tasks, n);
        if (end > start || withEmpty)
            f(k - 1, start, end > start ? end : start);
        if (end > start)
            start = end;
    }
}

// ---- Wave runners ------------------------------------------------------------------
// Each queues its tasks with copies of tpl (the runner sets the range words), waits
// with C_WaitTasks and returns true when a calculation cancel request was pending
// (tasks may have been dropped; the host still finishes its steps and returns 0).
// Row and band tasks get their index within the wave in extra0 (a slot of per-task
// memory or partial results).

// A template holding the run's parameter record and values record.
inline TaskFuncParams MP_taskTemplate(MP_Params* params, TaskValues* values)
{
    TaskFuncParams t;
    t.params = params;
    t.values = values;
    return t;
}

// Row pass: rows [0, rows) in one wave of MP_forEachSplit pieces in yfrom/yto.
bool MP_runRowPass(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t rows, const MP_RowPassPolicy& policy);
inline bool MP_runRowPass(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t rows, bool queueEmpty = false)
{
    return MP_runRowPass(task, tpl, rows, MP_RowPassPolicy{0, queueEmpty});
}
// A measure's row pass: rows(yfrom, yto) over [0, rows) on the task pool. A
// measure reads the whole photo whatever is cancelled, so where a cancel request
// dropped tasks every row is read again here (rows must give the same on a rerun).
template <typename Rows>
void MP_readEveryRow(int32_t rows, const Rows& read)
{
    struct Values : TaskValues {
        const Rows* read = nullptr;
    } v;
    v.read = &read;
    const MP_TaskFunc task = [](TaskFuncParams t) { (*static_cast<const Values*>(t.values)->read)(t.yfrom, t.yto); };
    if (MP_runRowPass(task, MP_taskTemplate(nullptr, &v), rows))
        read(0, rows);
}
// A measure's items [0, count) on the task pool, each read on its own by item(i),
// which gives a std::optional<T>: the items read, in index order, so the result
// never depends on the thread count.
template <typename T, typename Item>
std::vector<T> MP_readEveryItem(int32_t count, const Item& item)
{
    std::vector<std::optional<T>> results(size_t(std::max(count, 0)));
    MP_readEveryRow(count, [&](int from, int to) {
        for (int i = from; i < to; ++i)
            results[size_t(i)] = item(i);
    });
    std::vector<T> out;
    out.reserve(results.size());
    for (std::optional<T>& r : results)
        if (r)
            out.push_back(std::move(*r));
    return out;
}
// Row pass of min(MP_taskCount(), maxSlots) tasks in which task k leaves one float
// partial sum in slots[k] (cleared first; an empty band's slot stays 0). Returns the
// slots added in task order, so the total never depends on which task ends first.
float MP_runSlotSumPass(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t rows, float* slots, int32_t maxSlots);
// Table pass: entries [0, entries) in yfrom/yto; every task is queued, even an empty one.
inline bool MP_runTablePass(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t entries = 65536)
{
    return MP_runRowPass(task, tpl, entries, true);
}
// Kernel-offset pass over -r..r: yfrom..yto both inclusive; empty ranges skipped.
bool MP_runOffsetPass(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t r);
// Indexed pass: tasks k = 0..min(tasks, count) - 1, each with extra0 = k and
// extra1 = tasks, the range words as in tpl; task k takes items k, k + tasks, ...
// (or the k-th of tasks slices) of whatever it works on.
bool MP_runIndexedPass(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t count = INT32_MAX);
// Main pass in row bands: after band l's wait a progress message by the policy
// (boundary = the band's last row, extent = sizey).
bool MP_runRowBands(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t sizey, const MP_BandPolicy& policy);
// The same with 64 rows per task and a report every progressEvery bands.
bool MP_runRowBands(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t sizey, int32_t progressEvery = 1);
// Row bands cut into column strips: each task gets the band's rows in yfrom/yto
// and its strip in xfrom/xto (strips without columns are not queued).
bool MP_runRowBandsColumnStrips(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t sizex, int32_t sizey,
                                int32_t progressEvery = 1);
// Column-strip bands: as many bands as MP_bandCount(sizey); band b is a strip of
// columns whose task j ends at MP_bandTaskEnd(b, bands, j, tasks, sizex) (the band
// formula over columns); each task gets its columns in xfrom/xto and rows [0, sizey).
// Progress after band b: done = last column boundary / sizex.
bool MP_runColumnStripBands(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t sizex, int32_t sizey,
                            int32_t progressEvery = 1);
// Interleaved column bands: band b covers columns [trunc(sizex x (b / bands)),
// trunc(sizex x ((b + 1) / bands))) (the last ends at sizex); task j of a non-empty
// band gets xfrom = band start + j, xto = band end, extra0 = j, extra1 = tasks,
// rows [0, sizey), and takes every tasks-th column. Progress (b + 1) / bands after
// every band (also an empty one) when progressEvery > 0 and b % progressEvery == 0.
bool MP_runInterleavedColumnBands(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t sizex, int32_t sizey,
                                  int32_t bands, int32_t progressEvery = 1);
// Row chunks worked by a team of tasks that claim rows as they come: chunks
// [0, 1), [1, 1 + chunk), [1 + chunk, 1 + 2 chunk), ... (the last ends at rows);
// before a chunk *nextRow is set to its first row, then min(tasks, its rows) tasks
// are queued, each with the chunk in yfrom/yto, and take rows from *nextRow.
// Progress after each chunk whose last row is a multiple of chunk (boundary = that
// row, extent = rows; the policy's offset and scale apply, its cadence does not).
bool MP_runClaimedRowChunks(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t rows, int32_t chunk,
                            std::atomic<int>* nextRow, const MP_ProgressPolicy& progress);

inline bool MP_runTablePass(MP_TaskFunc task, MP_Params* params, TaskValues* values, int32_t entries = 65536)
{
    return MP_runTablePass(task, MP_taskTemplate(params, values), entries);
}
inline bool MP_runRowPass(MP_TaskFunc task, MP_Params* params, TaskValues* values, int32_t rows,
                          bool queueEmpty = false)
{
    return MP_runRowPass(task, MP_taskTemplate(params, values), rows, queueEmpty);
}
inline bool MP_runRowBands(MP_TaskFunc task, MP_Params* params, TaskValues* values, int32_t sizey,
                           int32_t progressEvery = 1)
{
    return MP_runRowBands(task, MP_taskTemplate(params, values), sizey, progressEvery);
}

// ---- Radius, loop step, neighbourhood shape ----------------------------------------
// loopstep + kernelsize / trunc(cpu_loopstep_mulitplier) (a divisor below 1 counts as 1).
int32_t MP_calcLoopstep(int32_t loopstep, int32_t kernelsize, const MP_Params* params);
// r - (r mod step), at least 1 (step < 1 counts as 1).
int32_t MP_radiusToStep(int32_t r, int32_t step);
// Distance-weight normalisation 65535 / (2 x r x r) (32767.5 at r = 1).
float MP_weightNorm(int32_t r);
// Fills lx/lx_max of params for radius r (superquadric of kernel_exponent);
// r > 500 leaves lx all zero and lx_max = 501.
void MP_setKernelSuperquadricTable(int32_t r, MP_Params* params);

// ---- Window rule for localexp ---------------------------------------------------------
// A window walker visits rows -rows..rows and in row ky the columns
// -MP_windowRowHalfWidth(ky)..+MP_windowRowHalfWidth(ky). lx may come from a larger
// radius than the kernel's K, so the columns can reach beyond K: the fill below
// covers every offset the walk reaches, with the same Gaussian (index capped at
// 65535), and both extents are capped at 500 so localexp is never read past its end.
struct MP_WindowExtent {
    int32_t rows; // half extent in rows: min(K, 500), at least 0
    int32_t cols; // half extent in columns: max(rows, widest lx row within them), at most 500
};
// Row half-width of the walked window at row offset ky (|ky| <= 500), capped at 500.
inline int32_t MP_windowRowHalfWidth(const MP_Params* params, int32_t ky)
{
    const int32_t w = params->lx[MP_MAX_KERNEL_HEIGHT + ky];
    return w < 0 ? 0 : (w > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : w);
}
MP_WindowExtent MP_windowExtent(int32_t K, const MP_Params* params);
// Spatial weight of offset (ky, kx), |ky|, |kx| <= 500.
inline float MP_localexpAt(int32_t ky, int32_t kx)
{
    return localexp[(ky + MP_MAX_KERNEL_HEIGHT) * MP_LOCALEXP_SIZE + kx + MP_MAX_KERNEL_HEIGHT];
}
// One kernel-offset wave: localexp(ky, kx) = MP_exp_table[min(65535, trunc((kx^2 + ky^2) x
// weightnorm))] for the whole MP_windowExtent(K, params). Returns the cancel flag.
bool MP_fillLocalexp(int32_t K, float weightnorm, const MP_Params* params);
// The fill's task (rows yfrom..yto inclusive; its own values record).
void MP_TaskPre_fillLocalexp(TaskFuncParams t);

// ---- Worker choice and the full worker's pixel --------------------------------------
struct MP_LayerCombo {
    int32_t layertype; // trunc(p[c][0])
    float layeropa;    // p[c][1] x 0.01
};
MP_LayerCombo MP_readLayerCombo(const MP_Params* params, int32_t comboRow);
// Full worker when a blend mode is set, the opacity is below 1 or a geometry set is
// active (call after MP_calcPrepareGeometry). An opacity that is NaN is not below 1.
inline bool MP_needsFullWorker(int32_t layertype, float layeropa, const MP_Params* params)
{
    return layertype > 0 || layeropa < 1.f || params->geometry_needed != 0;
}
inline bool MP_needsFullWorker(const MP_Params* params, int32_t comboRow)
{
    const MP_LayerCombo c = MP_readLayerCombo(params, comboRow);
    return MP_needsFullWorker(c.layertype, c.layeropa, params);
}

// The values every framework worker reads; kernels derive their own record from it.
struct MP_HostValues : TaskValues {
    int32_t geometryrow = 0; // the kernel's geometry row
};

// What the full worker's pixel step needs, read once per task.
struct MP_FullPixelContext {
    const MP_Params* params;
    int32_t geometryrow;
    int32_t layertype;
    float layeropa;
    int32_t sizex;
    int32_t sizey;
};
inline MP_FullPixelContext MP_fullPixelContext(const MP_HostValues& v, const MP_Params* params)
{
    return MP_FullPixelContext{params, v.geometryrow, v.layertype, v.layeropa, v.sizex, v.sizey};
}

// The two epilogues of a full worker: the geometry blend only where the mask is
// below 1, or always (with mask 1 where no geometry is active), as some families
// have always done it. Both give the same samples; the second costs a blend per pixel.
enum class MP_GeometryBlend { WhenBelowOne, Always };

// One pixel of a full worker: the source in float view; mask m (when geometry is
// active; m <= 0 writes the source back through the float view and skips the
// effect); effect(c0) -> float3; layer blend (clamps); geometry blend when m < 1
// (or always, by Blend); trunc(65535 x v). src and dst point at the pixel and may
// be the same.
template <MP_GeometryBlend Blend = MP_GeometryBlend::WhenBelowOne, class Effect>
inline void MP_fullWorkerPixel(const MP_FullPixelContext& ctx, int32_t x, int32_t y, const uint16_t* src,
                               uint16_t* dst, Effect&& effect)
{
    const float3 c0 = MP_pixelToFloat(src);
    float m = 1.f;
    if (ctx.params->geometry_needed != 0) {
        m = MP_calcGeometryMethodOpacity(x, y, ctx.sizex, ctx.sizey, ctx.geometryrow, ctx.params);
        if (!(m > 0.f)) {
            MP_floatToPixel(c0, dst);
            return;
        }
    }
    const float3 ce = effect(c0);
    float3 c = MP_calcLayerMethodOpacity(ctx.layertype, c0, ce, ctx.layeropa);
    if (Blend == MP_GeometryBlend::Always || m < 1.f)
        c = MP_calcGeometryMethodBlend(c0, c, m);
    MP_floatToPixel(c, dst);
}

// Row-band workers over a per-pixel kernel body Op:
//
//   struct Op {
//       using Values = MyValues;                 // derived from MP_HostValues
//       struct Row {                             // built once per image row
//           Row(const Values& v, const MP_Params& p, int32_t y);
//           float3 effect(int32_t x, float3 c0) const;                       // full worker
//           void reduced(int32_t x, const uint16_t* src, uint16_t* dst) const; // reduced worker
//       };
//   };
//
// Both walk rows [yfrom, yto) and every column, reading values.source and writing
// values.dest (RGB48, rows of sizex pixels).
template <class Op, MP_GeometryBlend Blend = MP_GeometryBlend::WhenBelowOne> void MP_Task_fullRows(TaskFuncParams t)
{
    using Values = typename Op::Values;
    const Values& v = *static_cast<const Values*>(t.values);
    const MP_FullPixelContext ctx = MP_fullPixelContext(v, t.params);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const typename Op::Row row(v, *t.params, y);
        const size_t base = size_t(y) * size_t(v.sizex) * 3;
        for (int32_t x = 0; x < v.sizex; ++x) {
            const size_t i = base + size_t(x) * 3;
            MP_fullWorkerPixel<Blend>(ctx, x, y, src + i, dst + i, [&](float3 c0) { return row.effect(x, c0); });
        }
    }
}
template <class Op> void MP_Task_reducedRows(TaskFuncParams t)
{
    using Values = typename Op::Values;
    const Values& v = *static_cast<const Values*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const typename Op::Row row(v, *t.params, y);
        const size_t base = size_t(y) * size_t(v.sizex) * 3;
        for (int32_t x = 0; x < v.sizex; ++x)
            row.reduced(x, src + base + size_t(x) * 3, dst + base + size_t(x) * 3);
    }
}

// ---- Split worker and panorama wrap ----------------------------------------------------
// The reduced split worker's three stretches of a row: left [0, leftEnd), middle
// [midBegin, midEnd) (window columns need no clipping there), right [rightBegin, sizex);
// R = max(lx_max, sizex - lx_max - 1), each stretch clipped to the row (possibly empty).
struct MP_RowStretches {
    int32_t leftEnd;
    int32_t midBegin;
    int32_t midEnd;
    int32_t rightBegin;
};
MP_RowStretches MP_splitRowStretches(int32_t sizex, int32_t lxmax);

// Column index wrapped into 0..sizex-1 for offsets within one image width on either
// side (a table of 3 x sizex entries), wider offsets wrapped again by modulo.
class MP_WrapTable {
public:
    explicit MP_WrapTable(int32_t sizex);
    // counted: the request goes through the memory switch of MP_failMemoryAfter.
    MP_WrapTable(int32_t sizex, bool counted);
    ~MP_WrapTable();
    MP_WrapTable(const MP_WrapTable&) = delete;
    MP_WrapTable& operator=(const MP_WrapTable&) = delete;
    bool ok() const { return m_table != nullptr; } // false when the table could not be allocated
    int32_t operator()(int32_t column) const
    {
        if (column >= -m_sizex && column < 2 * m_sizex)
            return m_table[column + m_sizex];
        const int32_t r = column % m_sizex;
        return r < 0 ? r + m_sizex : r;
    }

private:
    int32_t m_sizex;
    int32_t* m_table;
};

// ---- Per-run values of the point, tone, colour and style hosts --------------------------
// The values record of those hosts: the framework's common members (sizex, sizey,
// layeropa, layertype, source, dest, scratch, geometryrow) and the third buffer
// they share. Each operator derives its own record with its own fields, keeps it
// on the host's stack, and so an inner host run never clobbers an outer one's.
struct TaskParamsV : MP_HostValues {
    void* effect_buffer = nullptr; // a 65536-entry table, or a temporary RGB48 image holding the effect
};

// Fills the common members of a point host's record.
inline void MP_setHostValues(TaskParamsV& v, int32_t sizex, int32_t sizey, float* source, float* dest,
                             const MP_LayerCombo& combo, int32_t geometryrow)
{
    v.sizex = sizex;
    v.sizey = sizey;
    v.source = source;
    v.dest = dest;
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
    v.geometryrow = geometryrow;
}

// ---- Single-block main pass ------------------------------------------------------------------
// One wave of MP_taskCount() bands, band k ending at trunc(k x sizey / tasks); every
// band is queued, an empty one does nothing; no progress message.
inline bool MP_runSingleBlock(MP_TaskFunc task, const TaskFuncParams& tpl, int32_t sizey)
{
    return MP_runRowPass(task, tpl, sizey, true);
}

// ---- Private memory of a host ------------------------------------------------------------------
// malloc for a host's own buffers. Both it and MP_UpdateBuffer go through one
// switch that tests use to make a chosen request fail: after MP_failMemoryAfter(n)
// the first n requests succeed and every later one fails, until MP_failMemoryAfter(-1).
// A large block handed back with MP_hostFree is kept for the next request it fits
// (one block), so that a host's temporary image does not fault in fresh pages on
// every run; MP_ClearBuffer releases it.
void* MP_hostMalloc(size_t bytes);
void MP_hostFree(void* block, size_t bytes);
void MP_hostReleaseCache();
void MP_failMemoryAfter(int32_t n);
bool MP_memoryRequestAllowed(); // counts the request

// A buffer of the host's own, given back when the holder goes out of scope.
class MP_HostBuffer {
public:
    explicit MP_HostBuffer(size_t bytes) : m_bytes(bytes > 0 ? bytes : 1), m_data(MP_hostMalloc(m_bytes)) {}
    ~MP_HostBuffer() { MP_hostFree(m_data, m_bytes); }
    MP_HostBuffer(const MP_HostBuffer&) = delete;
    MP_HostBuffer& operator=(const MP_HostBuffer&) = delete;
    bool ok() const { return m_data != nullptr; }
    template <class T = void> T* as() const { return static_cast<T*>(m_data); }

private:
    size_t m_bytes;
    void* m_data;
};

// A patch host's frame: the scratch buffer as W x H x 16 bytes of float working
// memory and the prepared geometry, then stage(work). MP_OUTOFMEMORY when either
// cannot be had; an empty image does nothing.
template <class Stage>
int32_t MP_runWithFloatScratch(int32_t W, int32_t H, int32_t geometryRow, MP_Params* params, Stage&& stage)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    float* work = static_cast<float*>(MP_UpdateBuffer(size_t(W) * size_t(H) * 16));
    if (!work)
        return MP_OUTOFMEMORY;
    if (MP_calcPrepareGeometry(W, H, geometryRow, params) != 0)
        return MP_OUTOFMEMORY;
    stage(work);
    return MP_SUCCESS;
}

// ---- Two-pass hosts ------------------------------------------------------------------------------
// A first pass (often a complete run of another host) writes the effect into a
// temporary RGB48 image (effect_buffer); the second pass mixes it into the
// destination with the host's full task, or copies it when no layer mode, opacity
// or geometry applies.

// Full task body whose effect is the temporary image's pixel.
struct MP_EffectImageOp {
    using Values = TaskParamsV;
    struct Row {
        const uint16_t* pixels;
        Row(const Values& v, const MP_Params&, int32_t y)
            : pixels(static_cast<const uint16_t*>(v.effect_buffer) + size_t(y) * size_t(v.sizex) * 3)
        {
        }
        float3 effect(int32_t x, float3) const { return MP_pixelToFloat(pixels + size_t(x) * 3); }
        void reduced(int32_t x, const uint16_t*, uint16_t* dst) const
        {
            const uint16_t* e = pixels + size_t(x) * 3;
            dst[0] = e[0];
            dst[1] = e[1];
            dst[2] = e[2];
        }
    };
};

// The second pass: when full, the row bands of fullTask by the policy; otherwise
// the temporary image (bytes long) is copied into the destination, unless a cancel
// request is pending (the first pass may then have left it unwritten, and the
// destination keeps what it held). Returns the cancel flag.
bool MP_finishTwoPass(MP_TaskFunc fullTask, const TaskFuncParams& tpl, const TaskParamsV& v, bool full, size_t bytes,
                      const MP_BandPolicy& policy);

// ---- Composite hosts -----------------------------------------------------------------------------
// A host that runs another host calls it like the dispatcher does, on a private
// copy of its record: the inner host's slots set by the caller, its combo slot at
// layer mode 0 and opacity 100, its geometry slot zeroed (no geometry), the kernel
// shape for the inner radius where the inner host has a neighbourhood, and a share
// of the outer progress range. The outer record and the outer range stay as they were.
using MP_InnerHostFunc = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);
struct MP_InnerRun {
    MP_InnerHostFunc host;
    int32_t comboRow;               // -1: the inner host has no combo slot
    int32_t geometryRow;            // -1: no geometry slot
    int32_t radius = -1;            // >= 0: lx/lx_max by MP_setKernelSuperquadricTable(radius)
    float progressOffset = 0.f;     // the inner run reports into start + delta x offset ...
    float progressScale = 1.f;      // ... with the range delta x scale
};
// Copies outer, lets setup(copy) fill the inner slots, applies the rules above and
// runs the host. Returns the inner host's result.
int32_t MP_runInnerHostOn(const MP_InnerRun& run, MP_Params& copy, int32_t width, int32_t height, float* source,
                          float* dest, uint32_t srcPixelSize, uint32_t dstPixelSize);
template <class Setup>
int32_t MP_runInnerHost(const MP_InnerRun& run, const MP_Params& outer, Setup&& setup, int32_t width, int32_t height,
                        float* source, float* dest, uint32_t srcPixelSize, uint32_t dstPixelSize)
{
    MP_HostBuffer record(sizeof(MP_Params));
    if (!record.ok())
        return MP_OUTOFMEMORY;
    MP_Params& copy = *record.as<MP_Params>();
    std::memcpy(&copy, &outer, sizeof(MP_Params));
    setup(copy);
    return MP_runInnerHostOn(run, copy, width, height, source, dest, srcPixelSize, dstPixelSize);
}
