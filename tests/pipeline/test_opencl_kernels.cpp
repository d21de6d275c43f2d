// Device kernels that the prepared program leaves out (the defines switch them
// off, so the dispatcher runs them on the CPU): built here without the defines
// and run directly over a whole image against their CPU hosts.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/MP_dispatch.h"
#include "opencl_fixture.h"
#include "pipeline/openclsource.h"
#include "support/kernel_params.h"

using namespace opencltest;

namespace {

// Builds a second program from the same OpenCL source, without the defines, and compares its
// kernels with their CPU hosts. SetUp compiles it in the manager's context for device 2, OnDevice
// launches a kernel from it over the whole image, and TearDown releases it before the base fixture
// is torn down. The manager's own program stays untouched, so the last test can still check that
// it lacks these kernels.
class DisabledKernelsOnDevice : public DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        const QByteArray text = OpenCLSource::Prepare(OpenCLSource::ReadResource(), {}).toUtf8();
        const char* s = text.constData();
        const size_t n = size_t(text.size());
        cl_int err = CL_SUCCESS;
        program = clCreateProgramWithSource(mgr->Context(2), 1, &s, &n, &err);
        ASSERT_EQ(err, CL_SUCCESS);
        ASSERT_EQ(clBuildProgram(program, 0, nullptr, "-cl-mad-enable", nullptr, nullptr), CL_SUCCESS);
    }
    void TearDown() override
    {
        // The pointer is still null when the base set-up or an early assertion stopped SetUp.
        if (program)
            clReleaseProgram(program);
        DeviceFixture::TearDown();
    }

    // The kernel over the whole image on the device, launched in row chunks.
    std::vector<uint16_t> OnDevice(const char* name, unsigned w, unsigned h, const std::vector<uint16_t>& src,
                                   const MP_Params& p)
    {
        return LaunchOnImage(program, name, w, h, src, p, [&](cl_kernel k) {
            // EXPECT and not ASSERT, so the lambda returns normally and LaunchOnImage can finish
            // its work.
            EXPECT_EQ(mgr->partitionLineKernel(k, 0, w, h, 8192, mgr->Queue(2), -1, 0.f, 0.f), 0);
        });
    }

    cl_program program = nullptr;
};

struct Case {
    const char* label;
    const char* name;
    float strength;
    float layerMode, opacity;
    int tolerance;
};

} // namespace

TEST_F(DisabledKernelsOnDevice, MatchTheirCPUHosts)
{
    // Both sides are prime, so a local size can only use 1 or the full side in each direction.
    const unsigned W = 53, H = 37;
    const std::vector<uint16_t> src = NoisyImage(W, H, 777);
    const Case cases[] = {
        {"Sharpen", "MP_calcPixelSharpen", 0.8f, 0.f, 100.f, 2},
        {"Sharpen layered", "MP_calcPixelSharpen", 0.6f, 9.f, 60.f, 2},
        {"ColorIntensity stronger", "MP_calcPixelColorIntensity", 0.8f, 0.f, 100.f, 3},
        {"ColorIntensity weaker", "MP_calcPixelColorIntensity", 0.2f, 0.f, 100.f, 3},
        {"ColorIntensity layered", "MP_calcPixelColorIntensity", 0.7f, 3.f, 80.f, 3},
    };
    for (const Case& c : cases) {
        MP_Params p;
        testsupport::clearParams(p);
        MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
        p.p[0][0] = c.strength;
        // Uneven knots make an error in reading the curve visible; a flat curve would hide it.
        testsupport::setCurveKnots(p, 1, {1.f, 0.9f, 0.7f, 1.f, 0.8f, 1.f});
        p.p[2][0] = c.layerMode;
        p.p[2][1] = c.opacity;
        const std::vector<uint16_t> cpu = RunOnCPU(c.name, W, H, src, p);
        const std::vector<uint16_t> dev = OnDevice(c.name, W, H, src, p);
        const Difference d = Compare(dev, cpu);
        std::printf("%s: %zu of %zu samples differ, at most by %d\n", c.label, d.count, cpu.size(), d.largest);
        EXPECT_LE(d.largest, c.tolerance) << c.label;
        // Guards against a setting under which the kernel changes nothing, since two untouched
        // copies would agree.
        EXPECT_NE(cpu, src) << c.label;
    }
}

TEST_F(DisabledKernelsOnDevice, PreparedProgramLeavesThemOut)
{
    for (const char* name : {"MP_calcPixelSharpen", "MP_calcPixelColorIntensity"}) {
        cl_int err = CL_SUCCESS;
        // Creating a kernel by a name the program lacks must fail. The handle is released only if
        // one was handed out after all.
        cl_kernel k = clCreateKernel(mgr->Program(2), name, &err);
        EXPECT_NE(err, CL_SUCCESS) << name;
        if (k)
            clReleaseKernel(k);
    }
}
