// The device kernels of the OpenCL path on PoCL's CPU device against the CPU path,
// at 6000 x 4000 through the dispatcher: CPU (forced mode 1), the stripe branch
// (an allocation limit below the image, so the run is cut into 500-row stripes)
// and the whole-image branch with upload and download.
//
//   build/bin/noctaro_bench --benchmark_filter=OpenCL
//
// The sharpen and colour-intensity kernels are left out of the prepared program
// and always run on the CPU in the dispatcher; their device kernels are timed
// over the whole image from a program built without the disabling defines.
#include <benchmark/benchmark.h>

#include <cstring>

#include <QByteArray>

#include "engine/MP_colorspaces.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_registry.h"
#include "engine/bench_images.h"
#include "pipeline/openclmanager.h"
#include "pipeline/openclsource.h"

namespace {

enum Road { CPU = 0, STRIPES = 1, WHOLE = 2 };

struct DeviceKernel {
    const char* name;
    void (*fill)(MP_Params&);
    bool inPreparedProgram;
};

void ReExpose(MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.7f; }
void Synthetic(MP_Params& p) { p.p[0][0] = 0.7f; }
void Intensity(MP_Params& p)
{
    p.p[0][0] = 0.5625f;
    benchimg::setFlatCurve(p, 1, 1.f);
    p.p[2][1] = 100.f;
}
void Median(MP_Params& p)
{
    p.p[0][0] = 0.5f;
    benchimg::setFlatCurve(p, 1, 1.f);
    p.p[2][1] = 100.f;
}
void Sharpen(MP_Params& p) { Median(p); }
void ColorSpace(MP_Params& p)
{
    std::memcpy(p.p[3], ColorSpacesRGBXYZ[0], 9 * sizeof(float));
    std::memcpy(p.p[4], ColorSpacesXYZRGB[1], 9 * sizeof(float));
}
void LumHD(MP_Params& p)
{
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.223f;
    benchimg::setFlatCurve(p, 2, 1.f);
    p.p[3][1] = 100.f;
}

const DeviceKernel kKernels[] = {
    {"MP_calcPixelReExposePicture", ReExpose, true},
    {"MP_calcPixelSyntheticExposePicture", Synthetic, true},
    {"MP_calcPixelColorIntensity", Intensity, false},
    {"MP_calcPixelDeNoiseMedian", Median, true},
    {"MP_calcPixelSharpen", Sharpen, false},
    {"MP_calcPixelColorSpaceConversion", ColorSpace, true},
    {"MP_calcPixelDeNoiseLumHD", LumHD, true},
};

OpenCLManager* SetUpDevice()
{
    benchimg::initEngineOnce();
    OpenCLManager* mgr = OpenCLManager::getInstance();
    static const bool ready = mgr->setMaxMemAllocSize(2) == 0 && mgr->init(2) == 0;
    return ready ? mgr : nullptr;
}

// A disabled kernel over the whole image from a program without the defines,
// with upload and download.
void RunUnpreparedKernel(OpenCLManager* mgr, const char* name, const benchimg::Image& src, benchimg::Image& dst,
                         MP_Params p)
{
    static cl_program program = [mgr] {
        const QByteArray text = OpenCLSource::Prepare(OpenCLSource::ReadResource(), {}).toUtf8();
        const char* s = text.constData();
        const size_t n = size_t(text.size());
        cl_int err = CL_SUCCESS;
        cl_program prog = clCreateProgramWithSource(mgr->Context(2), 1, &s, &n, &err);
        clBuildProgram(prog, 0, nullptr, "-cl-mad-enable", nullptr, nullptr);
        return prog;
    }();
    const unsigned W = benchimg::kWidth, H = benchimg::kHeight;
    MP_UI_prepareKernelParams(name, W, H, &p);
    cl_int err = CL_SUCCESS;
    cl_kernel k = clCreateKernel(program, name, &err);
    const size_t bytes = src.size() * 2;
    cl_mem in = clCreateBuffer(mgr->Context(2), CL_MEM_READ_ONLY, bytes, nullptr, &err);
    cl_mem out = clCreateBuffer(mgr->Context(2), CL_MEM_WRITE_ONLY, bytes, nullptr, &err);
    cl_mem pb = clCreateBuffer(mgr->Context(2), CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, sizeof(p), &p, &err);
    cl_command_queue q = mgr->Queue(2);
    clEnqueueWriteBuffer(q, in, CL_FALSE, 0, bytes, src.data(), 0, nullptr, nullptr);
    const cl_uint w = W, h = H;
    clSetKernelArg(k, 0, sizeof(cl_uint), &w);
    clSetKernelArg(k, 1, sizeof(cl_uint), &h);
    clSetKernelArg(k, 2, sizeof(cl_mem), &in);
    clSetKernelArg(k, 3, sizeof(cl_mem), &out);
    clSetKernelArg(k, 4, sizeof(cl_mem), &pb);
    MP_UI_SetCalcMode(2);
    mgr->partitionLineKernel(k, 0, W, H, unsigned(MP_UI_getMaxPixelPerKernel(name, &p)), q, -1, 0.f, 0.f);
    clEnqueueReadBuffer(q, out, CL_TRUE, 0, bytes, dst.data(), 0, nullptr, nullptr);
    for (cl_mem m : {in, out, pb})
        clReleaseMemObject(m);
    clReleaseKernel(k);
}

void BM_OpenCL(benchmark::State& state)
{
    const DeviceKernel& k = kKernels[state.range(0)];
    const Road road = Road(state.range(1));
    OpenCLManager* mgr = SetUpDevice();
    if (!mgr) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    if (road == STRIPES && !k.inPreparedProgram) {
        state.SkipWithError("runs on the CPU in the dispatcher");
        return;
    }
    const benchimg::Image& src = benchimg::benchImage();
    benchimg::Image dst(src.size());
    const double limit = MP_UI_GetMaxMemAllocSize(2);
    // Below the image's 288 MB, above any stripe's: the dispatcher cuts the run.
    if (road == STRIPES)
        MP_UI_SetMaxMemAllocSize(2, 200e6);
    MP_UI_SetCalcForceMode(road == CPU ? 1 : 0);
    MP_Params p = benchimg::benchParams(benchimg::kWidth, benchimg::kHeight);
    k.fill(p);
    auto* s = reinterpret_cast<float*>(const_cast<uint16_t*>(src.data()));
    for (auto _ : state) {
        if (road == WHOLE && !k.inPreparedProgram) {
            RunUnpreparedKernel(mgr, k.name, src, dst, p);
            continue;
        }
        MP_Params run = p;
        mgr->executeKernel(k.name, benchimg::kWidth, benchimg::kHeight, s, reinterpret_cast<float*>(dst.data()), 6, 6,
                           &run, -1, 0.f, 0.f, true, true);
    }
    MP_UI_SetMaxMemAllocSize(2, limit);
    MP_UI_SetCalcForceMode(0);
    state.SetLabel(std::string(k.name + 12) + (road == CPU ? " CPU" : road == STRIPES ? " stripes" : " whole"));
}

} // namespace

BENCHMARK(BM_OpenCL)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {CPU, STRIPES, WHOLE}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
