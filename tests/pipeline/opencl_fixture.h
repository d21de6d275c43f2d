// The OpenCL CPU device set up for a test the way the device path is switched on:
// setMaxMemAllocSize(2), init(2), forced mode 0; every engine setting it touches
// is put back afterwards. PoCL keeps its compiled programs in a folder of the
// build tree, so only the first test program pays for the build.
// Suites on the device are named "...OnDevice": LeakSanitizer's stop-the-world
// tracer can crash at exit beside PoCL's worker threads, so CI runs those
// suites under AddressSanitizer without the leak check.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QDir>
#include <QTemporaryDir>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_registry.h"
#include "pipeline/openclmanager.h"
#include "support/engine_start.h"

namespace opencltest {

inline void UseCacheInBuildTree()
{
    // One cache per test process: processes that build the same program into one
    // cache directory at the same time can make the device's build fail.
    QDir().mkpath(QStringLiteral(NOCTARO_TEST_OUTPUT_DIR));
    static QTemporaryDir dir(QStringLiteral(NOCTARO_TEST_OUTPUT_DIR "/pocl-cache-XXXXXX"));
    qputenv("POCL_CACHE_DIR", dir.path().toUtf8());
}

// A deterministic noisy RGB48 picture with a gradient under the noise.
inline std::vector<uint16_t> NoisyImage(unsigned w, unsigned h, uint32_t seed = 12345)
{
    std::vector<uint16_t> img(size_t(w) * h * 3);
    uint32_t s = seed;
    for (size_t i = 0; i < img.size(); ++i) {
        s = s * 1664525u + 1013904223u;
        const size_t px = i / 3;
        const uint32_t base = uint32_t((px % w) * 40000 / (w ? w : 1) + (px / w) * 20000 / (h ? h : 1));
        img[i] = uint16_t((base + (s >> 20)) % 65536);
    }
    return img;
}

// Largest difference of two sample buffers and how many samples differ.
struct Difference {
    int largest = 0;
    size_t count = 0;
};
inline Difference Compare(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    Difference d;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int v = std::abs(int(a[i]) - int(b[i]));
        if (v > 0)
            ++d.count;
        d.largest = v > d.largest ? v : d.largest;
    }
    return d;
}

class DeviceFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { UseCacheInBuildTree(); }

    void SetUp() override
    {
        testsupport::StartEngineOnce();
        m_force = MP_UI_GetCalcForceMode();
        for (int i = 0; i < 4; ++i)
            m_limits[i] = MP_UI_GetMaxMemAllocSize(i);
        m_quality = MP_UI_GetCalculationQuality();
        mgr = OpenCLManager::getInstance();
        ASSERT_EQ(mgr->setMaxMemAllocSize(2), 0);
        ASSERT_EQ(mgr->init(2), 0);
        MP_UI_SetCalcForceMode(0);
        MP_UI_SetShowExecuteKernelOutput(0);
    }

    void TearDown() override
    {
        OpenCLManager::InjectDeviceFault(OpenCLManager::DeviceFault::None);
        OpenCLManager::SetStripeHook({});
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetCalcForceMode(m_force);
        for (int i = 0; i < 4; ++i)
            MP_UI_SetMaxMemAllocSize(i, m_limits[i]);
        MP_UI_SetCalculationQuality(m_quality);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        MP_UI_SetShowExecuteKernelOutput(0);
    }

    int Run(const char* kernel, unsigned w, unsigned h, const std::vector<uint16_t>& src, std::vector<uint16_t>& dst,
            const MP_Params& params, bool upload = true, bool download = true)
    {
        MP_Params p = params;
        auto* s = reinterpret_cast<float*>(const_cast<uint16_t*>(src.data()));
        return mgr->executeKernel(kernel, w, h, s, reinterpret_cast<float*>(dst.data()), 6, 6, &p, -1, 0.f, 0.f,
                                  upload, download);
    }

    // The same run forced onto the CPU.
    std::vector<uint16_t> RunOnCPU(const char* kernel, unsigned w, unsigned h, const std::vector<uint16_t>& src,
                                   const MP_Params& params)
    {
        std::vector<uint16_t> out(src.size(), 0);
        const int force = MP_UI_GetCalcForceMode();
        MP_UI_SetCalcForceMode(1);
        EXPECT_EQ(Run(kernel, w, h, src, out, params), 0);
        MP_UI_SetCalcForceMode(force);
        return out;
    }

    // Kernel `name` of `program` over a whole w x h picture, with the record the
    // dispatcher completes; `launch` makes the launches (a partition of the manager).
    std::vector<uint16_t> LaunchOnImage(cl_program program, const char* name, unsigned w, unsigned h,
                                        const std::vector<uint16_t>& src, MP_Params p,
                                        const std::function<void(cl_kernel)>& launch)
    {
        MP_UI_prepareKernelParams(name, w, h, &p);
        std::vector<uint16_t> out(src.size(), 0);
        cl_int err = CL_SUCCESS;
        cl_kernel k = clCreateKernel(program, name, &err);
        EXPECT_EQ(err, CL_SUCCESS) << name;
        if (err != CL_SUCCESS)
            return out;
        const size_t bytes = src.size() * 2;
        cl_context ctx = mgr->Context(2);
        cl_mem in = clCreateBuffer(ctx, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, bytes,
                                   const_cast<uint16_t*>(src.data()), &err);
        cl_mem o = clCreateBuffer(ctx, CL_MEM_WRITE_ONLY, bytes, nullptr, &err);
        cl_mem pb = clCreateBuffer(ctx, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, sizeof(p), &p, &err);
        const cl_uint cw = w, ch = h;
        clSetKernelArg(k, 0, sizeof(cl_uint), &cw);
        clSetKernelArg(k, 1, sizeof(cl_uint), &ch);
        clSetKernelArg(k, 2, sizeof(cl_mem), &in);
        clSetKernelArg(k, 3, sizeof(cl_mem), &o);
        clSetKernelArg(k, 4, sizeof(cl_mem), &pb);
        MP_UI_SetCalcMode(2);
        launch(k);
        EXPECT_EQ(clEnqueueReadBuffer(mgr->Queue(2), o, CL_TRUE, 0, bytes, out.data(), 0, nullptr, nullptr),
                  CL_SUCCESS);
        for (cl_mem m : {in, o, pb})
            clReleaseMemObject(m);
        clReleaseKernel(k);
        return out;
    }

    OpenCLManager* mgr = nullptr;

private:
    int m_force = 0;
    double m_limits[4] = {};
    float m_quality = 0.5f;
};

} // namespace opencltest
