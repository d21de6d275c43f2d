// The kernel dispatcher: completes a kernel's parameter record and runs it.
//
// See openclmanager.h for the contract. The steps follow the dispatch order:
// cancel and neutral checks, the record completed by the engine in one call
// (geometry count, spline, image and engine values, multipliers, neighbourhood
// table), mode choice, then the run itself and its timing line. A mode of 2 or 3
// is only ever chosen when OpenCL allocation limits are set (opencldevice.cpp);
// a device run that fails is repeated on the CPU.
#include "pipeline/openclmanager.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_registry.h"

OpenCLManager* OpenCLManager::m_pInstance = nullptr;

namespace {

std::mutex g_runnerLock;
OpenCLManager::KernelRunner g_runner; // empty: the engine
// Set while this thread is inside a dispatch. A kernel's progress message can
// let the event loop run, and an event handler must not start a second kernel
// on top of the running one (the engine's per-run state is shared).
thread_local bool t_insideDispatch = false;

struct DispatchScope {
    DispatchScope() { t_insideDispatch = true; }
    ~DispatchScope() { t_insideDispatch = false; }
};

const char* ModeName(int mode)
{
    switch (mode) {
    case 1: return "CPU";
    case 2: return "OCL_CPU";
    case 3: return "OCL_GPU";
    default: return "none";
    }
}

// Row g of the record as the caller filled it; the engine host rewrites the
// geometry row in place (into pixel units), so it is put back after every run
// and a second run from the same record starts from the caller's values.
struct GeometryRowGuard {
    MP_Params* params;
    int row;
    float saved[MP_MAX_PARAMETERSETS];
    GeometryRowGuard(MP_Params* p, int g) : params(p), row((p && g >= 0 && g < MP_MAX_PARAMETER) ? g : -1)
    {
        if (row >= 0)
            std::memcpy(saved, MP_row(params, row), sizeof(saved));
    }
    ~GeometryRowGuard()
    {
        if (row >= 0)
            std::memcpy(MP_row(params, row), saved, sizeof(saved));
    }
};

// Chooses calculation mode 1, 2 or 3 for a run needing `bytes` of device memory.
void ChooseMode(const char* name, unsigned width, unsigned height, uint64_t bytes)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    const bool cpuOnly = MP_UI_checkKernelForcesCPU(name) != 0;
    if (double(width) * double(height) <= 715827882.0 && !cpuOnly) {
        if (MP_UI_GetMaxMemAllocSize(2) > double(bytes))
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
        if (MP_UI_GetMaxMemAllocSize(3) > double(bytes))
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    }
    if (MP_UI_GetCalcForceMode() != 0 && !cpuOnly)
        MP_UI_SetCalcMode(MP_UI_GetCalcForceMode());
}

int KernelExtent(const char* name, MP_Params* params)
{
    int e = static_cast<int>(float(MP_UI_getKernelSize(name, params)) * params->unit_kernel_multiplier);
    return e < 1 ? 1 : e;
}

} // namespace

namespace {
std::mutex g_instanceLock; // the first getInstance may come from any thread
}

OpenCLManager* OpenCLManager::getInstance()
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    if (!m_pInstance)
        m_pInstance = new OpenCLManager();
    return m_pInstance;
}

OpenCLManager* OpenCLManager::getInstancePtr()
{
    std::lock_guard<std::mutex> guard(g_instanceLock);
    return m_pInstance;
}

void OpenCLManager::destroy()
{
    std::lock_guard<std::recursive_mutex> engine(EngineLock());
    std::lock_guard<std::mutex> guard(g_instanceLock);
    delete m_pInstance;
    m_pInstance = nullptr;
}

std::recursive_mutex& OpenCLManager::EngineLock()
{
    static std::recursive_mutex lock;
    return lock;
}

OpenCLManager::KernelRunner OpenCLManager::SetKernelRunner(KernelRunner runner)
{
    std::lock_guard<std::recursive_mutex> engine(EngineLock());
    std::lock_guard<std::mutex> guard(g_runnerLock);
    KernelRunner previous = std::move(g_runner);
    g_runner = std::move(runner);
    return previous;
}

int OpenCLManager::RunOnEngine(const KernelRun& r)
{
    return MP_UI_executeKernel(r.name, r.width, r.height, static_cast<float*>(r.source),
                               static_cast<float*>(r.destination), r.bppIn, r.bppOut, r.params, r.category,
                               r.start, r.range);
}

float OpenCLManager::getKernelMultiplier(const char*) { return MP_UI_GetCalculationQuality(); }

void OpenCLManager::setKernelSuperquadricTable(int n, MP_Params* params)
{
    // The engine's hosts and the dispatch share one rule for the window's row widths.
    MP_setKernelSuperquadricTable(n, params);
}

void OpenCLManager::SetGeometryToParams(MP_Params* params, int row, int slot, float v0, float v1, float v2,
                                        float v3, float v4, float v5, float v6, float v7)
{
    if (!params || row < 0 || row >= MP_MAX_PARAMETER || slot < 0 || slot >= MP_MAX_GEOMETRYSETS)
        return;
    float* s = MP_row(params, row) + 8 * slot;
    const float v[8] = {v0, v1, v2, v3, v4, v5, v6, v7};
    std::memcpy(s, v, sizeof(v));
}

int OpenCLManager::RunOnCPU(const std::string& name, const KernelRun& run)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    run.params->unit_kernel_multiplier = getKernelMultiplier(name.c_str());
    setKernelSuperquadricTable(KernelExtent(name.c_str(), run.params), run.params);
    const GeometryRowGuard guard(run.params, MP_UI_getKernelGeometryIndex(name.c_str()));
    KernelRunner runner;
    {
        std::lock_guard<std::mutex> g(g_runnerLock);
        runner = g_runner;
    }
    return runner ? runner(run) : RunOnEngine(run);
}

int OpenCLManager::executeKernel(const char* kernel, unsigned width, unsigned height, float* source,
                                 float* destination, unsigned bppIn, unsigned bppOut, MP_Params* params,
                                 int category, float start, float range, bool upload, bool download)
{
    if (MP_UI_GetIsCalculatingCancelRequest() == 1)
        return 0;
    if (!kernel || !params)
        return MP_ZEROPOINTER;
    if (t_insideDispatch) {
        std::printf("executeKernel: %s refused inside a running kernel\n", kernel);
        return KERNEL_REENTERED;
    }
    std::lock_guard<std::recursive_mutex> engine(EngineLock());
    const DispatchScope inside;
    MP_UI_SetTime();
    const double t0 = MP_UI_GetActualTime();
    const std::string name(kernel); // per call: concurrent dispatches never share it
    const char* n = name.c_str();

    if (MP_UI_isKernelExecutionNeeded(n, params) == 0)
        return 0;

    // Geometry count, spline, image and engine values, multipliers and the
    // neighbourhood table; none of them depends on the calculation mode.
    const MP_KernelExtent k = MP_UI_prepareKernelParams(n, width, height, params);
    const int e = k.extent;
    ChooseMode(n, width, height, StripeBytes(bppIn, bppOut, width, k.kernelSize));

    const KernelRun run{n, width, height, source, destination, bppIn, bppOut, params,
                        category, start, range, upload, download};
    const uint64_t imageBytes = ImageBytes(bppIn, bppOut, width, height);
    int result = -1;
    const char* label = "komplett";
    const int mode = MP_UI_GetCalcMode();
    if (height < unsigned(e + 500) || MP_UI_checkKernelNeedFullSize(n) == 1 ||
        MP_UI_GetMaxMemAllocSize(mode) > double(imageBytes)) {
        result = executeKernelFull(n, width, height, source, destination, bppIn, bppOut, params, category, start,
                                   range, upload, download);
    } else {
        const bool onDevice = (mode == 2 || mode == 3) && RunStripesOnDevice(run, e) == 0;
        if (onDevice) {
            result = 0;
            label = "zerlegt";
        } else {
            result = RunOnCPU(name, run);
        }
    }

    if (MP_UI_GetShowExecuteKernelOutput() != 0) {
        std::printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", MP_UI_CalcTimeDifference(t0), n,
                    ModeName(MP_UI_GetCalcMode()), label, e, 500, result);
        std::fflush(stdout);
    }
    return result;
}

int OpenCLManager::executeKernelFull(const char* kernel, unsigned width, unsigned height, float* source,
                                     float* destination, unsigned bppIn, unsigned bppOut, MP_Params* params,
                                     int category, float start, float range, bool upload, bool download)
{
    if (!kernel || !params)
        return MP_ZEROPOINTER;
    std::lock_guard<std::recursive_mutex> engine(EngineLock());
    const std::string name(kernel);
    ChooseMode(name.c_str(), width, height, ImageBytes(bppIn, bppOut, width, height));
    params->unit_kernel_multiplier = getKernelMultiplier(name.c_str());
    const KernelRun run{name.c_str(), width, height, source, destination, bppIn, bppOut, params,
                        category, start, range, upload, download};
    const int mode = MP_UI_GetCalcMode();
    if (mode == 2 || mode == 3) {
        const int device = RunWholeImageOnDevice(run);
        const int now = MP_UI_GetCalcMode();
        if ((now == 2 || now == 3) && device == 0)
            return 0;
    }
    return RunOnCPU(name, run);
}
