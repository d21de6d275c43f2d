// The dispatcher's OpenCL device side: setting a device up, building the program,
// cutting a launch into work groups, the stripe branch and the whole-image branch.
//
// Every OpenCL call stores its code in the error member and goes through
// checkErr, which prints a failure; nothing is shown to the user. A branch that
// fails answers -1 (a device buffer cannot be allocated) or -6 (any other
// failure) and the dispatcher repeats the kernel on the CPU. Beyond the plain
// rules, the branches are careful where a failure could leave wrong pixels
// behind: a failed stripe read-back counts as a failure, a cancelled stripe run
// copies nothing into the destination, and a failed whole-image run releases
// the image kept on the device, so the next kernel uploads it again. Byte counts
// are 64-bit. The device kernels evaluate no selective-area geometry: a run with
// active geometry sets stays on the CPU.
#include "pipeline/openclmanager.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_registry.h"
#include "pipeline/openclsource.h"

namespace {

// Output rows per stripe. The input rows a kernel needs above and below come on top, so a kernel
// size of 10 makes device buffers of 520 rows.
constexpr int kStripeRows = 500;
constexpr int kDeviceFailure = -6;
const char* const kRule = "_____________________________________________________________";

// The fault and the hook are shared by all managers in the process. At None and with an empty hook
// the branches run normally.
OpenCLManager::DeviceFault g_fault = OpenCLManager::DeviceFault::None;
std::function<void(int)> g_stripeHook;

// Any mode other than 3 maps to the CPU device, so this does not validate the mode; init does, by
// building only for 2 and 3.
cl_device_type DeviceType(unsigned mode) { return mode == 3 ? CL_DEVICE_TYPE_GPU : CL_DEVICE_TYPE_CPU; }

bool CancelPending() { return MP_UI_GetIsCalculatingCancelRequest() == 1; }

// The three device buffers and the kernel of one branch run, released on every exit.
struct RunObjects {
    OpenCLManager* owner;
    cl_kernel kernel = nullptr;
    cl_mem buffers[3] = {nullptr, nullptr, nullptr};
    explicit RunObjects(OpenCLManager* o) : owner(o) {}
    ~RunObjects()
    {
        // The owner's checkErr reports failed releases, so the manager has to outlive this object.
        // Entries that were never created stay null and are skipped, as in the whole-image branch,
        // which fills only buffers[0].
        if (kernel)
            owner->checkErr(clReleaseKernel(kernel), "clReleaseKernel");
        for (cl_mem& b : buffers)
            if (b)
                owner->checkErr(clReleaseMemObject(b), "clReleaseMemObject");
    }
};

// -1 for an allocation failure, -6 for any other failed creation, 0 otherwise.
int CreationResult(cl_int err)
{
    if (err == CL_SUCCESS)
        return 0;
    // Only this one code counts as a lack of device memory. Other creation errors, a lost context
    // for instance, become the general failure.
    return err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? MP_OUTOFMEMORY : kDeviceFailure;
}

} // namespace

uint64_t OpenCLManager::StripeBytes(unsigned bppIn, unsigned bppOut, unsigned width, int kernelSize)
{
    // Size of the input and output buffers of one stripe together. With 16 bytes per pixel each
    // way, a width of 4000 and a kernel size of 10 this is 32 * 4000 * 520 = 66,560,000 bytes. A
    // kernel size of -250 or less gives 0 instead of wrapping round.
    const int64_t rows = 2 * int64_t(kernelSize) + kStripeRows;
    return (uint64_t(bppIn) + bppOut) * uint64_t(width) * uint64_t(rows > 0 ? rows : 0);
}

uint64_t OpenCLManager::ImageBytes(unsigned bppIn, unsigned bppOut, unsigned width, unsigned height)
{
    // Input and output slot are on the device at the same time, so both pixel sizes count. The
    // factors are widened before multiplying: 15000 by 10000 pixels at 16 + 16 bytes are
    // 4,800,000,000 bytes, more than 32 bits hold.
    return uint64_t(height) * uint64_t(width) * (uint64_t(bppIn) + bppOut);
}

void OpenCLManager::InjectDeviceFault(DeviceFault fault) { g_fault = fault; }
void OpenCLManager::SetStripeHook(std::function<void(int)> hook) { g_stripeHook = std::move(hook); }

OpenCLManager::~OpenCLManager()
{
    // The image buffers go first, then for each device the program, the queue and last the context
    // they were created in.
    ReleaseDeviceImage();
    // The entries hold references to the members, so setting them to null in the loop clears the
    // manager's own handles.
    struct Mode {
        cl_program& program;
        cl_command_queue& queue;
        cl_context& context;
        const char* contextText;
    } modes[] = {{m_pCPUProgram, m_pCPUQueue, m_pCPUContext, "clReleaseContext"},
                 {m_pGPUProgram, m_pGPUQueue, m_pGPUContext, "clReleaseContext2"}};
    for (Mode& m : modes) {
        if (m.program)
            checkErr(clReleaseProgram(m.program), "clReleaseProgram");
        if (m.queue)
            checkErr(clReleaseCommandQueue(m.queue), "clReleaseCommandQueue");
        if (m.context)
            checkErr(clReleaseContext(m.context), m.contextText);
        m.program = nullptr;
        m.queue = nullptr;
        m.context = nullptr;
    }
}

bool OpenCLManager::checkErr(int code, const char* what)
{
    // Success is stored as well, so the member holds the outcome of the latest checked call, not
    // the first failure of a run.
    m_iErrorCode = code;
    if (code == 0)
        return true;
    std::printf("ERROR checkErr: %s (%d)\n", what, code);
    return false;
}

bool OpenCLManager::checkBuildErr(int code, const char* what, cl_device_id device, cl_program program)
{
    m_iErrorCode = code;
    if (code == 0)
        return true;
    std::printf("ERROR checkBuildErr: %s (%d)\n", what, code);
    size_t size = 0;
    // The log is fetched in two steps, first its size, then its text. Both queries bypass
    // checkErr, so the error member keeps the build's own code.
    if (program && clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) == CL_SUCCESS &&
        size > 0) {
        std::string log(size, '\0');
        clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr);
        std::printf("%s", log.c_str());
    }
    std::printf("\n");
    return false;
}

bool OpenCLManager::checkFuncPtr(const void* p, const char* what)
{
    // Prints in both cases and leaves the error member alone, unlike the other two checks.
    std::printf("%scheckFuncPtr: %s %p\n", p ? "SUCCESS " : "ERROR ", what, p);
    return p != nullptr;
}

cl_device_id OpenCLManager::DeviceOf(unsigned mode)
{
    // The device is always the first one of its type on the first platform. setMaxMemAllocSize and
    // init choose by the same rule, so the memory limit, the built program and the group sizes
    // refer to the same device.
    cl_platform_id platforms[2] = {};
    cl_uint count = 0;
    if (!checkErr(clGetPlatformIDs(2, platforms, &count), "clGetPlatformIDs, num_entries") || count == 0)
        return nullptr;
    cl_device_id devices[2] = {};
    cl_uint n = 0;
    if (!checkErr(clGetDeviceIDs(platforms[0], DeviceType(mode), 2, devices, &n), "clGetDeviceIDs, platforms") ||
        n == 0)
        return nullptr;
    return devices[0];
}

int OpenCLManager::setMaxMemAllocSize(unsigned mode)
{
    std::printf("%s\nOpenCLManager::setMaxMemAllocSize\n", kRule);
    // The limit is cleared before anything is asked. Every early return below therefore leaves it
    // at 0, and init builds nothing for a device without a positive limit.
    MP_UI_SetMaxMemAllocSize(int(mode), 0.0);
    std::printf("Device Type: %lu\n", static_cast<unsigned long>(DeviceType(mode)));
    std::printf("call clGetPlatformIDs(0, NULL, &num_platforms)\n");
    cl_uint numPlatforms = 0;
    cl_int err = clGetPlatformIDs(0, nullptr, &numPlatforms);
    std::printf("%d - num_platforms:%u\n", err, numPlatforms);
    if (!checkErr(err, "clGetPlatformIDs") || numPlatforms == 0)
        return -1;
    std::printf("call clGetPlatformIDs(num_entries, platforms, &num_platforms)\n");
    cl_platform_id platforms[2] = {};
    if (!checkErr(clGetPlatformIDs(2, platforms, &numPlatforms), "clGetPlatformIDs"))
        return -1;
    std::printf("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)\n");
    cl_device_id devices[2] = {};
    cl_uint numDevices = 0;
    err = clGetDeviceIDs(platforms[0], DeviceType(mode), 2, devices, &numDevices);
    std::printf("%d\n", err);
    if (!checkErr(err, "clGetDeviceIDs") || numDevices == 0)
        return -1;
    std::printf("call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)\n");
    cl_bool available = CL_FALSE, compiler = CL_FALSE;
    if (!checkErr(clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr),
                  "clGetDeviceInfo:CL_DEVICE_AVAILABLE"))
        return -1;
    std::printf("call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , sizeof(compileravailable), "
                "&compileravailable, NULL)\n");
    if (!checkErr(clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE, sizeof(compiler), &compiler, nullptr),
                  "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE "))
        return -1;
    // A device that is present but not available, or that has no compiler, is not reported as an
    // error. The limit of 0 set at the start is what keeps it out of use.
    if (!available || !compiler)
        return 0;
    std::printf("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
                "&max_mem_alloc_size, NULL)\n");
    // The starting value equals the reserve ApplyDeviceLimit subtracts, so a value the driver left
    // untouched would give a limit of 0.
    cl_ulong maxAlloc = 131072;
    if (!checkErr(clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc, nullptr),
                  "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE"))
        return -1;
    std::printf("call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version, "
                "&device_version_size_ret)\n");
    // The zeroed array and the size reduced by one guarantee a terminated string for the
    // comparison in ApplyDeviceLimit.
    char version[512] = {};
    if (!checkErr(clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(version) - 1, version, nullptr),
                  "clGetDeviceInfo:CL_DEVICE_VERSION"))
        return -1;
    return ApplyDeviceLimit(mode, version, maxAlloc);
}

int OpenCLManager::ApplyDeviceLimit(unsigned mode, const char* version, uint64_t maxAlloc)
{
    // Only the first 10 characters are compared, so vendor text after the version number does not
    // matter: "OpenCL 1.0 xyz" is refused, "OpenCL 1.2 xyz" is accepted.
    if (std::strncmp(version, "OpenCL 1.0", 10) == 0) {
        MP_UI_SetMaxMemAllocSize(int(mode), 0.0);
        return -1;
    }
    // The subtraction is done in double, so a tiny maximum goes negative instead of wrapping
    // round, and init rejects it like 0. A maximum of 1,073,741,824 bytes becomes a limit of
    // 1,073,610,752.
    MP_UI_SetMaxMemAllocSize(int(mode), double(maxAlloc) - 131072.0);
    return 0;
}

namespace {

// Prints one device property line of init: "<label><value>".
void PrintDeviceInfo(OpenCLManager& m, cl_device_id d, cl_device_info what, const char* name, const char* label)
{
    std::printf("call clGetDeviceInfo(devices[0], %s, ...)\n", name);
    // One zeroed 64-bit variable takes both 4-byte and 8-byte properties; the size the driver
    // returns tells which it was. A null label asks for the property without printing its value.
    cl_ulong value = 0;
    size_t size = 0;
    const cl_int err = clGetDeviceInfo(d, what, sizeof(value), &value, &size);
    m.checkErr(err, (std::string("clGetDeviceInfo:") + name).c_str());
    if (err != CL_SUCCESS || !label)
        return;
    if (size == sizeof(cl_uint))
        value = static_cast<cl_uint>(value);
    std::printf("%s%llu\n", label, static_cast<unsigned long long>(value));
}

} // namespace

int OpenCLManager::init(unsigned mode)
{
    const double t0 = MP_UI_GetActualTime();
    std::printf("%s\nOpenCLManager::init\nInitializing OpenCL: %s\n", kRule, mode == 3 ? "GPU" : "CPU");
    int result = -1;
    std::printf("call clGetPlatformIDs(num_entries, platforms, &num_platforms)\n");
    cl_platform_id platforms[2] = {};
    cl_uint numPlatforms = 0;
    const bool havePlatform = checkErr(clGetPlatformIDs(2, platforms, &numPlatforms), "clGetPlatformIDs") &&
                              numPlatforms > 0;
    // The values are read into a scratch buffer and dropped. A failure, such as a text longer than
    // 512 bytes, is printed but does not change the result of init.
    for (int i = 0; havePlatform && i < 5; ++i) {
        std::printf("call clGetPlatformInfo(platforms[0], 0x0900+i, sizeof(param_value), param_value, "
                    "&param_value_size_ret)\n");
        char value[512];
        checkErr(clGetPlatformInfo(platforms[0], cl_platform_info(0x0900 + i), sizeof(value), value, nullptr),
                 "clGetPlatformInfo");
    }
    std::printf("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)\n");
    cl_device_id devices[2] = {};
    cl_uint numDevices = 0;
    const bool haveDevice = havePlatform &&
                            checkErr(clGetDeviceIDs(platforms[0], DeviceType(mode), 2, devices, &numDevices),
                                     "clGetDeviceIDs") &&
                            numDevices > 0;
    // setMaxMemAllocSize has to have stored a positive limit for this mode beforehand, otherwise
    // the answer stays -1 and no program is built.
    if (haveDevice && MP_UI_GetMaxMemAllocSize(int(mode)) > 0.0 && (mode == 2 || mode == 3))
        result = BuildProgram(mode, platforms[0], devices[0]) ? 0 : -1;
    std::printf("%d ms - OpenCL Init\n", int(MP_UI_CalcTimeDifference(t0)));
    return result;
}

bool OpenCLManager::BuildProgram(unsigned mode, cl_platform_id platform, cl_device_id device)
{
    const double t0 = MP_UI_GetActualTime();
    // The queries from here to the device name serve the printed log alone. A failed one is
    // reported and the setup goes on.
    PrintDeviceInfo(*this, device, CL_DEVICE_MAX_COMPUTE_UNITS, "CL_DEVICE_MAX_COMPUTE_UNITS", "Compute units: ");
    PrintDeviceInfo(*this, device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, "CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS",
                    "Max. workitem dimensions: ");
    size_t sizes[3] = {};
    if (checkErr(clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, sizeof(sizes), sizes, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES"))
        std::printf("Max. workitem sizes: %zu/%zu/%zu\n", sizes[0], sizes[1], sizes[2]);
    PrintDeviceInfo(*this, device, CL_DEVICE_MAX_WORK_GROUP_SIZE, "CL_DEVICE_MAX_WORK_GROUP_SIZE",
                    "Max. workgroup size: ");
    cl_ulong alloc = 0;
    if (checkErr(clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(alloc), &alloc, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE"))
        std::printf("Max. memory allocsize: %llu MB\n", static_cast<unsigned long long>(alloc >> 20));
    PrintDeviceInfo(*this, device, CL_DEVICE_GLOBAL_MEM_SIZE, "CL_DEVICE_GLOBAL_MEM_SIZE", nullptr);
    PrintDeviceInfo(*this, device, CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, "CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE", nullptr);
    PrintDeviceInfo(*this, device, CL_DEVICE_LOCAL_MEM_SIZE, "CL_DEVICE_LOCAL_MEM_SIZE", nullptr);
    char name[512] = {};
    if (checkErr(clGetDeviceInfo(device, CL_DEVICE_NAME, sizeof(name) - 1, name, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_NAME"))
        std::printf("Device: %s\n", name);

    // References to the members of the chosen device: what is created below lands in the manager
    // and outlives this call.
    cl_context& context = mode == 3 ? m_pGPUContext : m_pCPUContext;
    cl_command_queue& queue = mode == 3 ? m_pGPUQueue : m_pCPUQueue;
    cl_program& program = mode == 3 ? m_pGPUProgram : m_pCPUProgram;
    if (program) // already set up
        return true;
    std::printf("call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)\n");
    const cl_context_properties props[] = {CL_CONTEXT_PLATFORM, cl_context_properties(platform), 0};
    cl_int err = CL_SUCCESS;
    // A context or queue left by an earlier attempt that failed later on is used again. In that
    // case err still holds CL_SUCCESS and the check passes.
    if (!context)
        context = clCreateContext(props, 1, &device, nullptr, nullptr, &err);
    if (!checkErr(err, "clCreateContext"))
        return false;
    std::printf("call clCreateCommandQueue(%s, devices[0], command_queue_properties, &err)\n",
                mode == 3 ? "gpu_context" : "cpu_context");
    // Properties of 0 make an in-order queue. The run branches depend on it: they enqueue uploads
    // without waiting and without events, then the kernel, then the read-back, and only the
    // queue's order keeps these steps apart.
    if (!queue)
        queue = clCreateCommandQueue(context, device, 0, &err);
    if (!checkErr(err, "clCreateCommandQueue"))
        return false;
    const QByteArray source = OpenCLSource::ProgramText();
    if (source.isEmpty()) {
        checkErr(-1, "MP_calc.cl");
        return false;
    }
    std::printf("Creating program from source\ncall clCreateProgramWithSource(cpu_context, 1, strings, lengths, "
                "&err)\n");
    const char* text = source.constData();
    const size_t length = size_t(source.size()) + 1;
    cl_program built = clCreateProgramWithSource(context, 1, &text, &length, &err);
    if (!checkErr(err, "clCreateProgramWithSource"))
        return false;
    std::printf("%d ms - clCreateProgramWithSource\n", int(MP_UI_CalcTimeDifference(t0)));
    if (mode == 3)
        std::printf("call clBuildProgram(gpu_program, 1, devices, -cl-mad-enable, NULL, NULL )\n");
    // A program that does not build is of no use on either device: init answers -1
    // for the CPU device as for the GPU device, and the dispatcher stays on the CPU.
    if (!checkBuildErr(clBuildProgram(built, 1, &device, "-cl-mad-enable", nullptr, nullptr), "clBuildProgram",
                       device, built)) {
        // Released without checkErr, so the error member still shows the build failure. The member
        // program stays null, and a later init tries the build again.
        clReleaseProgram(built);
        return false;
    }
    // Stored only after a successful build, so a non-null member means a program that is ready to
    // use. The early exit above and the null tests in the run branches rely on that.
    program = built;
    return true;
}

void OpenCLManager::ChooseLocalSize(unsigned width, unsigned height, size_t maxItemsX, size_t maxItemsY,
                                    uint32_t maxGroup, size_t* lx, size_t* ly)
{
    // Searches for the group with the most work items whose sides divide the launch size, since
    // the global size has to be a multiple of the local size. For 12 by 8 pixels and at most 16
    // items per group, 12 by 1 is found first, then 4 by 4 replaces it; 2 by 8 is no larger, so
    // the flatter group stays. Limits of 0 give 1 by 1.
    size_t bx = 1, by = 1;
    if (maxItemsY != 0 && maxGroup != 0) {
        for (size_t y = 1; y <= maxItemsY && y <= maxGroup; ++y) {
            if (height % y != 0)
                continue;
            for (size_t x = 1; x <= maxItemsX && x * y <= maxGroup; ++x)
                if (width % x == 0 && x * y > bx * by) {
                    bx = x;
                    by = y;
                }
        }
    }
    *lx = bx;
    *ly = by;
}

void OpenCLManager::generateKernelLocalSize(unsigned width, unsigned height, size_t* lx, size_t* ly)
{
    const unsigned mode = unsigned(MP_UI_GetCalcMode());
    // These defaults hold if the device cannot be found. The item limits of 1 then force a group
    // of 1 by 1, whatever group size the fallback below sets.
    size_t items[3] = {1, 1, 1};
    uint32_t group = 1;
    cl_device_id d = DeviceOf(mode);
    size_t g = 0;
    if (d)
        clGetDeviceInfo(d, CL_DEVICE_MAX_WORK_ITEM_SIZES, sizeof(items), items, nullptr);
    if (d && checkErr(clGetDeviceInfo(d, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(g), &g, nullptr),
                      "max_work_group_size"))
        group = uint32_t(g);
    else
        group = mode == 3 ? 256 : 1;
    ChooseLocalSize(width, height, items[0], items[1], group, lx, ly);
}

void OpenCLManager::partitionNoneKernel(cl_kernel kernel, unsigned y, unsigned width, unsigned height,
                                        cl_command_queue queue)
{
    size_t local[2];
    generateKernelLocalSize(width, height, &local[0], &local[1]);
    // One launch covers the rows from y to y + height - 1. It is only enqueued, so the caller has
    // to wait on the queue, and a failure shows only in the error member.
    const size_t offset[2] = {0, y}, global[2] = {width, height};
    checkErr(clEnqueueNDRangeKernel(queue, kernel, 2, offset, global, local, 0, nullptr, nullptr),
             "clEnqueueNDRangeKernel");
}

void OpenCLManager::partitionTileKernel(cl_kernel kernel, unsigned width, unsigned height, unsigned pixels,
                                        cl_command_queue queue)
{
    size_t local[2];
    generateKernelLocalSize(width, height, &local[0], &local[1]);
    // Ends the method before the division by the width; an empty picture launches nothing.
    if (width == 0 || height == 0)
        return;
    // Looks for the tallest tile that stays below the pixel budget, is a multiple of the group
    // height and divides the picture height. At 1000 by 1200 pixels, a budget of 400,000 and a
    // group height of 8, r is 400 and t becomes 240, which makes five launches.
    const size_t r = pixels / width;
    size_t t = 0;
    for (size_t c = local[1]; c < r; c += local[1])
        if (height % c == 0)
            t = c;
    // No larger tile fits, so one group height is used. It divides the picture height too, because
    // ChooseLocalSize chose it that way, and the last tile ends exactly at the last row.
    if (t == 0)
        t = local[1];
    for (size_t y = 0; y < height; y += t) {
        const size_t offset[2] = {0, y}, global[2] = {width, t};
        checkErr(clEnqueueNDRangeKernel(queue, kernel, 2, offset, global, local, 0, nullptr, nullptr),
                 "clEnqueueNDRangeKernel");
    }
}

namespace {

// Launch state of partitionLineKernel: the running pixel total and the 100 ms report interval.
struct LineProgress {
    int category;
    float start, range;
    double pixels;
    double total = 0.0;
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();

    void add(double launched)
    {
        total += launched;
        // Maps the pixels launched so far into the kernel's share of the progress. With start 0.5,
        // range 0.25 and 400,000 of 1,000,000 pixels launched the fraction is 0.6.
        const float fraction = start + float(total * double(range) / pixels);
        if (category < 0) {
            MP_UI_SetGlobalCalculationProgress(fraction);
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        // Small chunks can finish far faster than a window needs updates, so a message goes out at
        // most every 100 ms. In between only the global progress value moves.
        if (now - last >= std::chrono::milliseconds(100)) {
            C_AddMessage(category, fraction);
            last = now;
        } else {
            MP_UI_SetGlobalCalculationProgress(fraction);
        }
    }
};

} // namespace

int OpenCLManager::partitionLineKernel(cl_kernel kernel, unsigned y0, unsigned width, unsigned height,
                                       unsigned pixels, cl_command_queue queue, int category, float start,
                                       float range)
{
    // A cancel answers 0 like a complete run, here and when it stops the loops below. Callers
    // therefore test CancelPending themselves before they use the output.
    if (CancelPending())
        return 0;
    const unsigned mode = unsigned(MP_UI_GetCalcMode());
    int result = 0;
    cl_device_id d = DeviceOf(mode);
    if (!d)
        result = kDeviceFailure;
    cl_uint dims = 0;
    size_t items[3] = {1, 1, 1};
    if (d && !(checkErr(clGetDeviceInfo(d, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dims), &dims, nullptr),
                        "max_work_item_dimensions") &&
               checkErr(clGetDeviceInfo(d, CL_DEVICE_MAX_WORK_ITEM_SIZES, sizeof(items), items, nullptr),
                        "max_work_item_sizes")))
        result = kDeviceFailure;
    size_t group = 0;
    if (!d || !checkErr(clGetDeviceInfo(d, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(group), &group, nullptr),
                        "max_work_group_size")) {
        group = mode == 3 ? 256 : 1;
        result = kDeviceFailure;
    }
    if (group > 256)
        group = 256;
    // Besides passing on a failed query, this keeps an empty launch away from the divisions by the
    // column width below.
    if (result != 0 || width == 0 || height == 0)
        return result;

    LineProgress progress{category, start, range, double(width) * double(height)};
    // Launches the columns [x, x + w) of rows [a, a + rows) in groups of lx x 1, then waits.
    auto launch = [&](size_t x, size_t w, size_t lx, size_t a, size_t rows) {
        // y0 shifts the rows inside the device buffer. The stripe branch passes the number of
        // extra rows above its stripe, the whole-image branch passes 0.
        const size_t offset[2] = {x, y0 + a}, global[2] = {w, rows}, local[2] = {lx, 1};
        ++m_uiLaunches;
        if (!checkErr(clEnqueueNDRangeKernel(queue, kernel, 2, offset, global, local, 0, nullptr, nullptr),
                      "clEnqueueNDRangeKernel"))
            result = kDeviceFailure;
        progress.add(double(w) * double(rows));
        // Waiting after each chunk keeps at most one on the device, so a cancel takes effect at
        // the next chunk and the progress follows finished work.
        if (!checkErr(clFinish(queue), "clFinish"))
            result = kDeviceFailure;
    };
    // Chunks of c rows over the column block, then the rows left over.
    auto block = [&](size_t x, size_t w, size_t lx) {
        // Rows per chunk from the pixel budget. With 1,000,000 pixels and 4000 columns c is 250,
        // so 600 rows run as 250, 250 and a rest of 100. A budget smaller than one row gives 0 and
        // is raised to 1, without which the loop would never advance.
        const size_t byPixels = pixels / w;
        size_t c = byPixels < height ? byPixels : height;
        if (c < 1)
            c = 1;
        size_t a = 0;
        for (; a + c <= height && result == 0 && !CancelPending(); a += c)
            launch(x, w, lx, a, c);
        if (a < height && result == 0 && !CancelPending())
            launch(x, w, lx, a, height - a);
    };
    size_t lx = items[0] < group ? items[0] : group;
    if (lx > width)
        lx = width;
    // The group width has to divide the launch width, so the columns are split. With a width of
    // 4000 and groups of 256, the main block has 3840 columns and the remaining 160 run as a
    // second block with one group of 160 per row.
    const size_t main = (width / lx) * lx;
    block(0, main, lx);
    if (main < width)
        block(main, width - main, width - main);
    return result;
}

void OpenCLManager::ReportStripeProgress(int category, float fraction)
{
    // A negative category sends no message; the global value is set in either case.
    if (category >= 0)
        C_AddMessage(category, fraction);
    MP_UI_SetGlobalCalculationProgress(fraction);
}

int OpenCLManager::RunStripesOnDevice(const KernelRun& run, int e)
{
    // Cleared before any early return, so the list describes this run alone: one pair per stripe
    // with its first input row and the row after its last.
    m_lastStripeRows.clear();
    const unsigned mode = unsigned(MP_UI_GetCalcMode());
    if (run.params->geometry_needed > 0)
        return kDeviceFailure;
    const unsigned W = run.width, H = run.height;
    const uint64_t imageOut = uint64_t(H) * W * run.bppOut;
    // Stripes are gathered here and reach the destination only at the very end, so a run that
    // fails halfway leaves the destination as it was for the repeat on the CPU.
    auto* collect = static_cast<uint8_t*>(MP_UpdateBuffer(size_t(imageOut)));
    if (!collect)
        return MP_OUTOFMEMORY;
    cl_context context = Context(mode);
    cl_command_queue queue = Queue(mode);
    cl_program program = Program(mode);
    if (!context || !queue || !program)
        return kDeviceFailure;

    RunObjects objs(this);
    // The largest number of rows a stripe can need, so one set of buffers serves the whole run.
    // The output buffer has the extra rows as well, because results are read back at the same row
    // position the input has.
    const uint64_t rows = 2 * uint64_t(e) + kStripeRows;
    const uint64_t sizes[3] = {uint64_t(run.bppIn) * W * rows, uint64_t(run.bppOut) * W * rows, sizeof(MP_Params)};
    const cl_mem_flags flags[3] = {CL_MEM_READ_ONLY, CL_MEM_WRITE_ONLY, CL_MEM_READ_ONLY};
    int result = 0;
    for (int i = 0; i < 3 && result == 0; ++i) {
        cl_int err = CL_SUCCESS;
        objs.buffers[i] = clCreateBuffer(context, flags[i], size_t(sizes[i]), nullptr, &err);
        checkErr(err, "clCreateBuffer");
        result = CreationResult(err);
    }
    if (result != 0)
        return result;
    cl_int err = CL_SUCCESS;
    objs.kernel = clCreateKernel(program, run.name, &err);
    if (!checkErr(err, "clCreateKernel"))
        return kDeviceFailure;

    const unsigned pixels = unsigned(MP_UI_getMaxPixelPerKernel(run.name, run.params));
    const auto* src = static_cast<const uint8_t*>(run.source);
    // With 1200 rows and e = 10 the stripes read the input rows 0 to 509, 490 to 1009 and 990 to
    // 1199. They deliver 500, 500 and 200 rows, with t at 0, 10 and 10.
    for (unsigned s = 0, r = 0; r < H && result == 0; ++s, r += kStripeRows) {
        // The comparison comes first because the unsigned subtraction would wrap round near the
        // top of the picture.
        const unsigned inFirst = r > unsigned(e) ? r - unsigned(e) : 0;
        // The sum is compared in 64 bits. Where it is below H, the 32-bit sum that is then used
        // cannot overflow.
        const unsigned inEnd = uint64_t(r) + kStripeRows + unsigned(e) < H ? r + kStripeRows + unsigned(e) : H;
        const unsigned outRows = (r + kStripeRows < H ? r + kStripeRows : H) - r;
        const unsigned t = r - inFirst;
        const cl_uint inRows = inEnd - inFirst;
        m_lastStripeRows.emplace_back(inFirst, inEnd);
        // Gives the kernel the picture row at which its input buffer starts. It has to be set
        // before the record is enqueued, and since that write does not block, the record must not
        // change again until the clFinish at the end of the stripe.
        run.params->y_offset = int32_t(inFirst);
        const cl_uint width = W;
        bool ok = checkErr(clEnqueueWriteBuffer(queue, objs.buffers[0], CL_FALSE, 0,
                                                size_t(uint64_t(run.bppIn) * W * inRows),
                                                src + uint64_t(inFirst) * W * run.bppIn, 0, nullptr, nullptr),
                           "clEnqueueWriteBuffer") &&
                  checkErr(clEnqueueWriteBuffer(queue, objs.buffers[2], CL_FALSE, 0, sizeof(MP_Params), run.params,
                                                0, nullptr, nullptr),
                           "clEnqueueWriteBuffer");
        // The arguments are set anew for each stripe because the row count differs at the top and
        // bottom of the picture. The runtime copies the values, so passing addresses of locals is
        // fine.
        ok = ok && checkErr(clSetKernelArg(objs.kernel, 0, sizeof(cl_uint), &width), "clSetKernelArg") &&
             checkErr(clSetKernelArg(objs.kernel, 1, sizeof(cl_uint), &inRows), "clSetKernelArg") &&
             checkErr(clSetKernelArg(objs.kernel, 2, sizeof(cl_mem), &objs.buffers[0]), "clSetKernelArg") &&
             checkErr(clSetKernelArg(objs.kernel, 3, sizeof(cl_mem), &objs.buffers[1]), "clSetKernelArg") &&
             checkErr(clSetKernelArg(objs.kernel, 4, sizeof(cl_mem), &objs.buffers[2]), "clSetKernelArg");
        if (!ok || partitionLineKernel(objs.kernel, t, W, outRows, pixels, queue, -1, 0.f, 0.f) != 0)
            result = kDeviceFailure;
        // partitionLineKernel also answers 0 after a cancel, so the request is tested again before
        // incomplete rows are fetched. The read skips the t extra rows at the top of the buffer
        // and stores the stripe at its own place, row r.
        if (result == 0 && !CancelPending()) {
            const uint64_t rowBytes = uint64_t(W) * run.bppOut;
            // A read past the buffer's end: the driver refuses it (the read-back fault).
            const uint64_t skew = g_fault == DeviceFault::StripeReadBack ? sizes[1] : 0;
            // A stripe that never arrives leaves stale rows in the collecting buffer:
            // it counts as a failure, so the whole run is repeated on the CPU.
            if (!checkErr(clEnqueueReadBuffer(queue, objs.buffers[1], CL_TRUE, size_t(t * rowBytes + skew),
                                              size_t(outRows * rowBytes), collect + r * rowBytes, 0, nullptr,
                                              nullptr),
                          "clEnqueueReadBuffer"))
                result = kDeviceFailure;
        }
        // Reached after failures too. Nothing may still be reading the source or the record when
        // the next stripe changes y_offset or the method returns.
        if (!checkErr(clFlush(queue), "clFlush") || !checkErr(clFinish(queue), "clFinish"))
            result = kDeviceFailure;
        // The last stripe ends at the image's last row, so the run's range is never overrun.
        ReportStripeProgress(run.category, run.start + float(r + outRows) * run.range / float(H));
        // Called with the zero-based stripe number once the queue is idle, after a failed or
        // cancelled stripe as well.
        if (g_stripeHook)
            g_stripeHook(int(s));
    }
    // The record belongs to the caller and goes on to the repeat on the CPU, which works on the
    // whole picture and not on a stripe.
    run.params->y_offset = 0;
    // A cancelled run leaves stripes that were never computed: the destination
    // keeps what it held instead of receiving them.
    if (result == 0 && !CancelPending())
        std::memcpy(run.destination, collect, size_t(imageOut));
    return result;
}

void OpenCLManager::ReleaseDeviceImage()
{
    // A null slot means that the device holds no picture; RunWholeImageOnDevice takes it as the
    // signal to create the buffer and upload the source.
    for (cl_mem& b : m_pDeviceBuffer) {
        if (b)
            checkErr(clReleaseMemObject(b), "clReleaseMemObject");
        b = nullptr;
    }
}

int OpenCLManager::RunWholeImageOnDevice(const KernelRun& run)
{
    const unsigned mode = unsigned(MP_UI_GetCalcMode());
    cl_context context = Context(mode);
    cl_command_queue queue = Queue(mode);
    cl_program program = Program(mode);
    if (!context || !queue || !program || run.params->geometry_needed > 0) {
        ReleaseDeviceImage();
        return kDeviceFailure;
    }
    const unsigned W = run.width, H = run.height;
    const uint64_t inBytes = uint64_t(run.bppIn) * W * H, outBytes = uint64_t(run.bppOut) * W * H;
    // Holds only the kernel and the record's buffer. The two image slots belong to the manager, so
    // that a picture can stay on the device between kernels.
    RunObjects objs(this);
    int result = 0;
    // An input slot created now holds nothing yet: it receives the source even
    // without the upload hint.
    bool upload = run.upload;
    cl_int err = CL_SUCCESS;
    // An existing slot is used at the size it was created with, so kernels that follow each other
    // without a release rely on an unchanged picture and pixel size.
    if (!m_pDeviceBuffer[m_uiInputSlot]) {
        m_pDeviceBuffer[m_uiInputSlot] = clCreateBuffer(context, CL_MEM_READ_WRITE, size_t(inBytes), nullptr, &err);
        checkErr(err, "clCreateBuffer");
        result = CreationResult(err);
        upload = true;
    }
    if (result == 0 && !m_pDeviceBuffer[m_uiOutputSlot]) {
        // Readable and writable like the input slot, because the swap at the end lets the two
        // change roles.
        m_pDeviceBuffer[m_uiOutputSlot] = clCreateBuffer(context, CL_MEM_READ_WRITE, size_t(outBytes), nullptr, &err);
        checkErr(err, "clCreateBuffer");
        result = CreationResult(err);
    }
    if (result == 0) {
        objs.buffers[0] = clCreateBuffer(context, CL_MEM_READ_ONLY, sizeof(MP_Params), nullptr, &err);
        checkErr(err, "clCreateBuffer");
        result = CreationResult(err);
    }
    cl_mem in = m_pDeviceBuffer[m_uiInputSlot], out = m_pDeviceBuffer[m_uiOutputSlot];
    // Without the hint and with an existing slot nothing is uploaded: the kernel then reads the
    // result the previous one left on the device.
    if (result == 0 && upload &&
        !checkErr(clEnqueueWriteBuffer(queue, in, CL_FALSE, 0, size_t(inBytes), run.source, 0, nullptr, nullptr),
                  "clEnqueueWriteBuffer"))
        result = kDeviceFailure;
    if (result == 0 && !checkErr(clEnqueueWriteBuffer(queue, objs.buffers[0], CL_FALSE, 0, sizeof(MP_Params),
                                                      run.params, 0, nullptr, nullptr),
                                 "clEnqueueWriteBuffer"))
        result = kDeviceFailure;
    if (result == 0) {
        objs.kernel = clCreateKernel(program, run.name, &err);
        if (!checkErr(err, "clCreateKernel"))
            result = kDeviceFailure;
    }
    // The run fault gives the input argument a wrong size: the driver refuses it.
    const size_t inArgSize = g_fault == DeviceFault::WholeImageRun ? 1 : sizeof(cl_mem);
    const cl_uint width = W, height = H;
    if (result == 0 &&
        !(checkErr(clSetKernelArg(objs.kernel, 0, sizeof(cl_uint), &width), "clSetKernelArg") &&
          checkErr(clSetKernelArg(objs.kernel, 1, sizeof(cl_uint), &height), "clSetKernelArg") &&
          checkErr(clSetKernelArg(objs.kernel, 2, inArgSize, &in), "clSetKernelArg") &&
          checkErr(clSetKernelArg(objs.kernel, 3, sizeof(cl_mem), &out), "clSetKernelArg") &&
          checkErr(clSetKernelArg(objs.kernel, 4, sizeof(cl_mem), &objs.buffers[0]), "clSetKernelArg")))
        result = kDeviceFailure;
    // The whole picture is one launch area, so partitionLineKernel reports the progress itself,
    // unlike in the stripe branch.
    if (result == 0 && partitionLineKernel(objs.kernel, 0, W, H, unsigned(MP_UI_getMaxPixelPerKernel(run.name, run.params)),
                                           queue, run.category, run.start, run.range) != 0)
        result = kDeviceFailure;
    // Fetched only when the caller asks for the result. The read blocks, so the destination is
    // filled once the call succeeds.
    if (result == 0 && !CancelPending() && run.download &&
        !checkErr(clEnqueueReadBuffer(queue, out, CL_TRUE, 0, size_t(outBytes), run.destination, 0, nullptr, nullptr),
                  "clEnqueueReadBuffer"))
        result = kDeviceFailure;
    // Runs on failure as well, because the uploads above do not block and may still be reading the
    // source and the record.
    if (!checkErr(clFlush(queue), "clFlush") || !checkErr(clFinish(queue), "clFinish"))
        result = kDeviceFailure;
    // After a failure the CPU repeats the kernel in host memory, so what the
    // device holds no longer matches; after a cancel the output slot was never
    // written. Either way it is released and the next kernel uploads.
    if (run.download || result != 0 || CancelPending())
        ReleaseDeviceImage();
    else
        std::swap(m_uiInputSlot, m_uiOutputSlot);
    // After a success without download the slots have changed places: if this run read slot 0 and
    // wrote slot 1, the next one reads 1 and writes 0. A cancelled run answers 0 too, so it does
    // not count as a failure to be repeated on the CPU.
    return result;
}
