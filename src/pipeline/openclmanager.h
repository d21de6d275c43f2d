// The single road from application code to the engine's kernels.
//
// OpenCLManager::executeKernel decides whether a kernel has to run at all, has
// the engine complete the parts of MP_Params that depend on the kernel and the
// image in one call (MP_UI_prepareKernelParams: the geometry count, the gradation
// spline, the image size, engine settings, the loop-step multipliers, the
// superquadric neighbourhood table), chooses where it runs and times the run.
// Start-up forces the CPU, so every run goes to the engine's MP_UI_executeKernel;
// once setMaxMemAllocSize and init have set a device up and the forced mode is 0,
// a kernel may run on an OpenCL device (opencldevice.cpp) in 500-row stripes or
// over the whole image, and any device failure repeats the run on the CPU. The
// kernel speed test and kernel.ini are in openclspeed.cpp.
//
// Dispatches may come from several threads (GUI, loader, batch, RAW adjust):
// each call keeps its own copy of the kernel name, and whole dispatches are
// serialised by one engine lock. The final engine call goes through one
// replaceable runner, so tests can record every kernel run.
#pragma once
#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#include <CL/cl.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <QString>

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

    // ---- Device set-up (opencldevice.cpp) ----------------------------------------
    // Sets the allocation limit of mode 2 or 3 from the first device of its type:
    // its largest allocation less 128 KiB; 0 for an unavailable device or one that
    // speaks "OpenCL 1.0". 0, or -1 when the device cannot be asked or is 1.0.
    int setMaxMemAllocSize(unsigned mode);
    // Its last step: the limit for a device's version text and largest allocation.
    static int ApplyDeviceLimit(unsigned mode, const char* version, uint64_t maxAlloc);
    // Creates the mode's context, queue and program (":/kernels/MP_calc.cl" with
    // the disabling defines, "-cl-mad-enable"). 0, or -1 when no device or limit
    // exists or the program does not build.
    int init(unsigned mode);
    static int LoadOpenCL_DLL() { return 1; }
    bool checkErr(int code, const char* what);
    bool checkBuildErr(int code, const char* what, cl_device_id device, cl_program program);
    static bool checkFuncPtr(const void* p, const char* what);
    // The work-group size: the largest x * y within the device's limits with x
    // dividing the width and y the height.
    void generateKernelLocalSize(unsigned width, unsigned height, size_t* lx, size_t* ly);
    // The rule of generateKernelLocalSize for given work-item sizes and group size.
    static void ChooseLocalSize(unsigned width, unsigned height, size_t maxItemsX, size_t maxItemsY,
                                uint32_t maxGroup, size_t* lx, size_t* ly);
    void partitionNoneKernel(cl_kernel kernel, unsigned y, unsigned width, unsigned height, cl_command_queue queue);
    // Launches rows [y0, y0 + height) in chunks of rows and a block of remaining
    // columns, waiting after each launch; 0, or -6 for a failed query or launch.
    int partitionLineKernel(cl_kernel kernel, unsigned y0, unsigned width, unsigned height, unsigned pixels,
                            cl_command_queue queue, int category, float start, float range);
    void partitionTileKernel(cl_kernel kernel, unsigned width, unsigned height, unsigned pixels,
                             cl_command_queue queue);

    // ---- Kernel speed test and kernel.ini (openclspeed.cpp) ---------------------
    void compareKernelSpeeds();
    bool checkKernelSpeed(const char* name, int width, int height, float* src, float* dst, int bppIn, int bppOut,
                          MP_Params* params, bool upload, bool download, double copyTime);
    bool kernelSpeedFromSettings();
    void kernelSpeedToSettings();
    void calcPixelPerKernelPack();
    // The speed test's rule: true (use the CPU) when (cpu + copy) / device < 0.98.
    static bool PrefersCPU(double cpuMs, double deviceMs, double copyMs);
    // Folder holding kernel.ini (default: the per-user folder in the home directory).
    static void SetUserFolder(const QString& folder);
    static QString KernelIniPath();

    // ---- Device byte counts, seams and state for tests ---------------------------
    // Bytes of one stripe's input and output buffers, and of the whole image, in 64 bits.
    static uint64_t StripeBytes(unsigned bppIn, unsigned bppOut, unsigned width, int kernelSize);
    static uint64_t ImageBytes(unsigned bppIn, unsigned bppOut, unsigned width, unsigned height);
    // Faults made to happen on the device: the call really fails in the driver.
    enum class DeviceFault { None, StripeReadBack, WholeImageRun };
    static void InjectDeviceFault(DeviceFault fault);
    // Called after each device stripe with its index (a cancel can be set there).
    static void SetStripeHook(std::function<void(int)> hook);
    // Input rows [first, end) of each stripe of the last stripe run.
    const std::vector<std::pair<unsigned, unsigned>>& LastStripeRows() const { return m_lastStripeRows; }
    // Launches made by partitionLineKernel since construction.
    unsigned LaunchCount() const { return m_uiLaunches; }
    // Whether the whole-image branch keeps an image on the device.
    bool HasDeviceImage() const { return m_pDeviceBuffer[0] != nullptr || m_pDeviceBuffer[1] != nullptr; }
    cl_context Context(unsigned mode) const { return mode == 3 ? m_pGPUContext : m_pCPUContext; }
    cl_command_queue Queue(unsigned mode) const { return mode == 3 ? m_pGPUQueue : m_pCPUQueue; }
    cl_program Program(unsigned mode) const { return mode == 3 ? m_pGPUProgram : m_pCPUProgram; }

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
    ~OpenCLManager();
    // The CPU run of step 13: rebuilds multiplier and table, then runs the kernel.
    int RunOnCPU(const std::string& name, const KernelRun& run);
    // The device branches: 0, -1 (a device buffer cannot be had) or -6.
    int RunStripesOnDevice(const KernelRun& run, int extent);
    int RunWholeImageOnDevice(const KernelRun& run);
    // Releases the slot buffers of the whole-image branch.
    void ReleaseDeviceImage();
    // Prints the device's properties, creates context and queue and builds the program.
    bool BuildProgram(unsigned mode, cl_platform_id platform, cl_device_id device);
    // First device of the mode's type on the first platform, or null.
    cl_device_id DeviceOf(unsigned mode);
    void ReportStripeProgress(int category, float fraction);

    int m_iErrorCode = 0;
    cl_context m_pCPUContext = nullptr;
    cl_command_queue m_pCPUQueue = nullptr;
    cl_program m_pCPUProgram = nullptr;
    cl_context m_pGPUContext = nullptr;
    cl_command_queue m_pGPUQueue = nullptr;
    cl_program m_pGPUProgram = nullptr;
    cl_mem m_pDeviceBuffer[2] = {nullptr, nullptr};
    unsigned m_uiInputSlot = 0;
    unsigned m_uiOutputSlot = 1;
    std::vector<std::pair<unsigned, unsigned>> m_lastStripeRows;
    unsigned m_uiLaunches = 0;

    static OpenCLManager* m_pInstance;
};
