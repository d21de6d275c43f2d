// The single road from application code to the engine's kernels.
//
// OpenCLManager::executeKernel decides whether a kernel has to run at all, has
// the engine complete the parts of MP_Params that depend on the kernel and the
// image in one call (MP_UI_prepareKernelParams: the geometry count, the gradation
// spline, the image size, engine settings, the loop-step multipliers, the
// superquadric neighbourhood table), chooses where it runs and times the run. This edition forces the CPU: every
// run goes to the engine's MP_UI_executeKernel.
//
// Dispatches may come from several threads (GUI, loader, batch, RAW adjust):
// each call keeps its own copy of the kernel name, and whole dispatches are
// serialised by one engine lock. The final engine call goes through one
// replaceable runner, so tests can record every kernel run.
#pragma once
#include <functional>
#include <mutex>
#include <string>

struct MP_Params;

// One kernel run as handed to the engine.
struct KernelRun {
    const char* name = nullptr;
    unsigned width = 0;
    unsigned height = 0;
    void* source = nullptr;
    void* destination = nullptr;
    unsigned bppIn = 0;
    unsigned bppOut = 0;
    MP_Params* params = nullptr;
    int category = -1;
    float start = 0.0f;
    float range = 0.0f;
    bool upload = false;   // the device-path hints the caller gave (kept for inspection)
    bool download = false;
};

class OpenCLManager {
public:
    using KernelRunner = std::function<int(const KernelRun&)>;
    // Result of a dispatch made while the same thread is already inside one (an
    // event handler reached from a progress message): the kernel is not run.
    static constexpr int KERNEL_REENTERED = -10;

    static OpenCLManager* getInstance();
    static OpenCLManager* getInstancePtr();
    static void destroy();

    // Runs the kernel; 0 on success, when skipped as neutral or when a cancel
    // request is pending, else a negative engine result code.
    int executeKernel(const char* name, unsigned width, unsigned height, float* source, float* destination,
                      unsigned bppIn, unsigned bppOut, MP_Params* params, int category, float start, float range,
                      bool upload, bool download);
    // Runs the kernel over the whole image at once.
    int executeKernelFull(const char* name, unsigned width, unsigned height, float* source, float* destination,
                          unsigned bppIn, unsigned bppOut, MP_Params* params, int category, float start, float range,
                          bool upload, bool download);

    // Row widths of a superquadric window of radius n into lx / lx_max.
    static void setKernelSuperquadricTable(int n, MP_Params* params);
    // The kernel-size multiplier: the engine's calculation quality for every kernel.
    static float getKernelMultiplier(const char* name);
    // Writes eight values into slot `slot` of parameter row `row`.
    static void SetGeometryToParams(MP_Params* params, int row, int slot, float v0, float v1, float v2, float v3,
                                    float v4, float v5, float v6, float v7);

    void* getWriteEventList() { return nullptr; }
    int getWriteEventListSize() { return 0; }
    void* getKernelEventList() { return nullptr; }
    int getKernelEventListSize() { return 0; }

    int GetErrorCode() const { return m_iErrorCode; }

    // The engine lock serialising whole dispatches (recursive, so a caller that
    // holds it around a sequence of dispatches may dispatch). Whoever also needs
    // the working-buffer lock (CPostProcessing::BufferLock) takes that one first.
    static std::recursive_mutex& EngineLock();
    // Replaces the final engine call; an empty runner restores MP_UI_executeKernel.
    // Returns the runner that was installed.
    static KernelRunner SetKernelRunner(KernelRunner runner);
    // The engine's own road: MP_UI_executeKernel with the run's arguments.
    static int RunOnEngine(const KernelRun& run);

private:
    OpenCLManager() = default;
    ~OpenCLManager() = default;
    // The CPU run of step 13: rebuilds multiplier and table, then runs the kernel.
    int RunOnCPU(const std::string& name, const KernelRun& run);

    int m_iErrorCode = 0;
    // OpenCL objects of the device path: this edition creates none, they stay null.
    void* m_pCPUContext = nullptr;
    void* m_pCPUQueue = nullptr;
    void* m_pCPUProgram = nullptr;
    void* m_pGPUContext = nullptr;
    void* m_pGPUQueue = nullptr;
    void* m_pGPUProgram = nullptr;
    void* m_pDeviceBuffer[2] = {nullptr, nullptr};
    unsigned m_uiInputSlot = 0;
    unsigned m_uiOutputSlot = 1;

    static OpenCLManager* m_pInstance;
};
