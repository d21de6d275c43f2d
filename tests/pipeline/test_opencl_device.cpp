// The dispatcher's OpenCL path on PoCL's CPU device: the kernels against the CPU
// path in both branches, the fallbacks, work-group and stripe geometry, and the
// faults the device can meet (each made to happen for real in the driver).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "engine/MP_colorspaces.h"
#include "engine/MP_dispatch.h"
#include "opencl_fixture.h"
#include "pipeline/openclsource.h"
#include "pipeline_fakes.h"
#include "support/kernel_params.h"

using namespace opencltest;

namespace {

// Compares device runs of the dispatcher's kernels with their CPU runs, sample by sample, and
// drives the manager through stripes, cancels and injected failures. A row of kDeviceKernels
// becomes one parameter record in ParamsFor, which goes to RunOnCPU for the reference and to Run
// for the device result. The memory limit of device 2 decides between the whole-image branch and
// stripes, so tests that need stripes lower it before Run. The limit, the cancel flag and the
// forced mode are engine-wide, so a reference is computed before a failure is armed or a mode
// forced.
struct KernelCase {
    const char* label;
    const char* name;
    int tolerance; // largest difference to the CPU in 16-bit steps
    void (*fill)(MP_Params&);
};

// Common starting point of the records: the fill functions run after it and set just what their
// kernel needs. The luminance weights come from the engine and have to follow clearParams, which
// would otherwise wipe them.
void BaseParams(MP_Params& p)
{
    testsupport::clearParams(p);
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
}

void ReExpose(MP_Params& p)
{
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.72f;
}
void SyntheticBrighten(MP_Params& p) { p.p[0][0] = 0.7f; }
void SyntheticDarken(MP_Params& p) { p.p[0][0] = 0.3f; }
// Copies two 3x3 matrices of nine floats into rows 3 and 4. The way in uses table entry 0 and the
// way out entry 1, so the kernel converts between two different entries instead of going out and
// back through the same one.
void ColorSpace(MP_Params& p)
{
    std::memcpy(p.p[3], ColorSpacesRGBXYZ[0], 9 * sizeof(float));
    std::memcpy(p.p[4], ColorSpacesXYZRGB[1], 9 * sizeof(float));
}
// Row 1 holds a six-knot curve and row 2 the layer pair: mode in [0], opacity in percent in [1].
// Mode 0 at 100 is the plain, unlayered case.
void MedianReduced(MP_Params& p)
{
    p.p[0][0] = 0.6f;
    testsupport::setCurveKnots(p, 1, {1.f, 0.8f, 0.6f, 0.9f, 1.f, 0.7f});
    p.p[2][0] = 0.f;
    p.p[2][1] = 100.f;
}
// Builds on MedianReduced and then overwrites the layer pair, so the call has to come first.
// Strength and curve stay the same, which leaves the blending as the sole difference between the
// two median rows.
void MedianLayered(MP_Params& p)
{
    MedianReduced(p);
    p.p[2][0] = 3.f; // multiply
    p.p[2][1] = 70.f;
}
// This kernel has a second value in row 1, so its curve sits in row 2 and the layer pair in row 3,
// one row further down than for the median.
void LumHD(MP_Params& p)
{
    p.p[0][0] = 0.4f;
    p.p[1][0] = 0.1f;
    testsupport::setFlatCurve(p, 2, 1.f);
    p.p[3][0] = 0.f;
    p.p[3][1] = 100.f;
}
void LumHDWideLayered(MP_Params& p)
{
    LumHD(p);
    p.p[1][0] = 0.45f; // patch radius 2, search radius 5
    testsupport::setCurveKnots(p, 2, {0.6f, 1.f, 0.8f, 1.f, 0.9f, 1.f});
    p.p[3][0] = 4.f; // average
    p.p[3][1] = 80.f;
}

// Tests pick rows by index: 0 is ReExposePicture, 3 is ColorSpaceConversion and 4 is the unlayered
// DeNoiseMedian. Append new rows at the end, or those tests will silently run another kernel. Rows
// with tolerance 0 must match the CPU bit for bit; the tests that compare with EXPECT_EQ on device
// output rely on that.
const KernelCase kDeviceKernels[] = {
    {"ReExposePicture", "MP_calcPixelReExposePicture", 2, ReExpose},
    {"SyntheticExposePicture brighten", "MP_calcPixelSyntheticExposePicture", 3, SyntheticBrighten},
    {"SyntheticExposePicture darken", "MP_calcPixelSyntheticExposePicture", 3, SyntheticDarken},
    {"ColorSpaceConversion", "MP_calcPixelColorSpaceConversion", 0, ColorSpace},
    {"DeNoiseMedian", "MP_calcPixelDeNoiseMedian", 0, MedianReduced},
    {"DeNoiseMedian layered", "MP_calcPixelDeNoiseMedian", 0, MedianLayered},
    {"DeNoiseLumHD", "MP_calcPixelDeNoiseLumHD", 3, LumHD},
    {"DeNoiseLumHD wide, layered", "MP_calcPixelDeNoiseLumHD", 3, LumHDWideLayered},
};

// The record starts uninitialised, so BaseParams must run before the row's fill. It is returned by
// value, so a test may change its copy without touching the table.
MP_Params ParamsFor(const KernelCase& c)
{
    MP_Params p;
    BaseParams(p);
    c.fill(p);
    return p;
}

// Prints the count and the largest difference even when the check passes, so a kernel drifting
// towards its tolerance shows in the log before it fails.
void ExpectClose(const KernelCase& c, const std::vector<uint16_t>& device, const std::vector<uint16_t>& cpu)
{
    const Difference d = Compare(device, cpu);
    std::printf("%s: %zu of %zu samples differ, at most by %d\n", c.label, d.count, cpu.size(), d.largest);
    EXPECT_LE(d.largest, c.tolerance) << c.label;
}

} // namespace

class OpenCLPathOnDevice : public DeviceFixture {};

// The host hands MP_Params to the device as raw bytes, so both compilers must agree on its size
// and padding. The probe kernel reports the device's view as eleven unsigned numbers, which are
// compared with sizeof and offsetof on the host.
TEST_F(OpenCLPathOnDevice, ParamsRecordHasTheHostLayout)
{
    const QByteArray text = OpenCLSource::ProgramText();
    const char* s = text.constData();
    const size_t n = size_t(text.size());
    cl_int err = CL_SUCCESS;
    cl_program prog = clCreateProgramWithSource(mgr->Context(2), 1, &s, &n, &err);
    ASSERT_EQ(err, CL_SUCCESS);
    ASSERT_EQ(clBuildProgram(prog, 0, nullptr, "-cl-mad-enable", nullptr, nullptr), CL_SUCCESS);
    cl_kernel k = clCreateKernel(prog, "MP_probeParamsLayout", &err);
    ASSERT_EQ(err, CL_SUCCESS);
    cl_mem out = clCreateBuffer(mgr->Context(2), CL_MEM_WRITE_ONLY, 11 * sizeof(cl_uint), nullptr, &err);
    ASSERT_EQ(clSetKernelArg(k, 0, sizeof(cl_mem), &out), CL_SUCCESS);
    // One work item is enough, as the probe writes its eleven numbers in a single call.
    const size_t one = 1;
    ASSERT_EQ(clEnqueueNDRangeKernel(mgr->Queue(2), k, 1, nullptr, &one, &one, 0, nullptr, nullptr), CL_SUCCESS);
    cl_uint got[11] = {};
    // The read is blocking (CL_TRUE), so got is filled before the comparison below.
    ASSERT_EQ(clEnqueueReadBuffer(mgr->Queue(2), out, CL_TRUE, 0, sizeof(got), got, 0, nullptr, nullptr),
              CL_SUCCESS);
    // The order has to follow the order in which the probe kernel writes its results: the record
    // size first, then ten offsets. A failure message's field number is an index into this list.
    const size_t host[11] = {sizeof(MP_Params),
                             offsetof(MP_Params, panoramamode),
                             offsetof(MP_Params, width),
                             offsetof(MP_Params, y_offset),
                             offsetof(MP_Params, a),
                             offsetof(MP_Params, xp),
                             offsetof(MP_Params, p),
                             offsetof(MP_Params, lx),
                             offsetof(MP_Params, lx_max),
                             offsetof(MP_Params, depthmapwidth),
                             offsetof(MP_Params, depthmap)};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(size_t(got[i]), host[i]) << "field " << i;
    clReleaseMemObject(out);
    clReleaseKernel(k);
    clReleaseProgram(prog);
}

TEST(OpenCLSourceText, DefinesStandInFrontInReverseOrder)
{
    const QStringList names = OpenCLSource::DefineNames();
    ASSERT_EQ(names.size(), 38);
    EXPECT_EQ(names.first(), "FEATURE_FILTERLIST_LAYEREFFECT");
    EXPECT_EQ(names.last(), "CL_DISABLE_PixelEnhance");
    EXPECT_TRUE(names.contains("CL_DISABLE_PixelSharpen"));
    EXPECT_TRUE(names.contains("CL_DISABLE_PixelColorIntensity"));
    // Prepare puts each name in front of the text built so far, so the last name ends up on top
    // and the first stands right before the body. BODY holds no define of its own, so the count of
    // 38 below comes from the names alone.
    const QString s = OpenCLSource::Prepare("BODY", names);
    EXPECT_TRUE(s.startsWith("#define CL_DISABLE_PixelEnhance \r\n#define CL_DISABLE_PixelColorEnhance \r\n"));
    EXPECT_TRUE(s.endsWith("#define FEATURE_FILTERLIST_LAYEREFFECT \r\nBODY"));
    EXPECT_EQ(s.count("#define "), 38);
    EXPECT_FALSE(OpenCLSource::ReadResource().isEmpty());
}

class OpenCLBranchesOnDevice : public OpenCLPathOnDevice {
protected:
    // Every device kernel on a w x h picture, on the device and on the CPU; each
    // run must stay on the device, and `check` sees the manager after it.
    template <class Check> void MatchTheCPU(unsigned w, unsigned h, Check&& check)
    {
        const std::vector<uint16_t> src = NoisyImage(w, h);
        for (const KernelCase& c : kDeviceKernels) {
            const MP_Params p = ParamsFor(c);
            // The reference is computed before the recorder exists; a recorder already in place
            // would count this CPU run and the check for a fallback would fail.
            const std::vector<uint16_t> cpu = RunOnCPU(c.name, w, h, src, p);
            std::vector<uint16_t> dev(src.size(), 0);
            pipelinetest::KernelRecorder cpuRuns(true);
            ASSERT_EQ(Run(c.name, w, h, src, dev, p), 0) << c.label;
            EXPECT_TRUE(cpuRuns.runs.empty()) << c.label << " went to the CPU";
            // An ASSERT inside check leaves just that lambda, so the comparison with the CPU below
            // still runs for the same kernel.
            check(c);
            ExpectClose(c, dev, cpu);
        }
    }
};

TEST_F(OpenCLBranchesOnDevice, StripeBranchMatchesTheCPU)
{
    // Room for a stripe but not for the whole image: the run is split into stripes.
    MP_UI_SetMaxMemAllocSize(2, 400000.0);
    // At 12 bytes a pixel the picture needs 48 * 1100 * 12 = 633600 bytes, above the limit of
    // 400000, while 500 rows need 288000 and leave room for the extra rows. Cores of 500 rows give
    // 0-500, 500-1000 and 1000-1100, hence three stripes. The second one starts at 500 minus the
    // kernel's extent, so a start between 1 and 499 proves the overlap.
    MatchTheCPU(48, 1100, [&](const KernelCase& c) {
        ASSERT_EQ(mgr->LastStripeRows().size(), 3u) << c.label;
        EXPECT_GT(mgr->LastStripeRows()[1].first, 0u);
        EXPECT_LT(mgr->LastStripeRows()[1].first, 500u); // the stripe reads e > 0 rows above
    });
}

TEST_F(OpenCLBranchesOnDevice, WholeImageBranchMatchesTheCPU)
{
    // The picture takes 64 * 40 * 12 = 30720 bytes. No image may stay behind on the device after a
    // run, or a later kernel could work on stale pixels.
    MatchTheCPU(64, 40, [&](const KernelCase&) { EXPECT_FALSE(mgr->HasDeviceImage()); });
}

// The two flags at the end of Run mark the first and the last kernel of a chain. The first uploads
// the picture, the last reads it back, and in between the pixels live on the device alone.
TEST_F(OpenCLPathOnDevice, TwoKernelsKeepTheImageOnTheDeviceAndSwapSlots)
{
    const unsigned W = 64, H = 40;
    const std::vector<uint16_t> src = NoisyImage(W, H);
    const MP_Params first = ParamsFor(kDeviceKernels[0]), second = ParamsFor(kDeviceKernels[4]);
    const std::vector<uint16_t> cpu =
        RunOnCPU(kDeviceKernels[4].name, W, H, RunOnCPU(kDeviceKernels[0].name, W, H, src, first), second);

    std::vector<uint16_t> mid(src.size(), 7), dev(src.size(), 0);
    ASSERT_EQ(Run(kDeviceKernels[0].name, W, H, src, mid, first, true, false), 0);
    EXPECT_TRUE(mgr->HasDeviceImage());
    EXPECT_EQ(mid, std::vector<uint16_t>(src.size(), 7)); // nothing read back yet
    // The host buffer mid still holds nothing but sevens here. If the second kernel uploaded it
    // instead of using the image on the device, the result would be far from the reference.
    ASSERT_EQ(Run(kDeviceKernels[4].name, W, H, mid, dev, second, false, true), 0);
    EXPECT_FALSE(mgr->HasDeviceImage());
    // The 2 is the tolerance of ReExposePicture; the median's own row allows 0.
    EXPECT_LE(Compare(dev, cpu).largest, 2);
}

TEST_F(OpenCLPathOnDevice, AbsentKernelGivesTheCPUBytes)
{
    const unsigned W = 40, H = 30;
    const std::vector<uint16_t> src = NoisyImage(W, H);
    struct {
        const char* name;
        int row;
    } absent[] = {{"MP_calcPixelBasicTools", 1}, {"MP_calcPixelSharpen", 0}, {"MP_calcPixelDeNoiseAverage", 0}};
    // The 0.8 goes into the row named by the table; where that is row 0 it replaces the 0.5 set
    // just before.
    for (const auto& a : absent) {
        MP_Params p;
        BaseParams(p);
        p.p[0][0] = 0.5f;
        p.p[a.row][0] = 0.8f;
        testsupport::setFlatCurve(p, 1, 1.f);
        p.p[2][1] = 100.f;
        const std::vector<uint16_t> cpu = RunOnCPU(a.name, W, H, src, p);
        std::vector<uint16_t> dev(src.size(), 0);
        ASSERT_EQ(Run(a.name, W, H, src, dev, p), 0) << a.name;
        // Equality is exact because both results come from the same CPU code. The check against
        // src below keeps a kernel that merely copies its input from passing.
        EXPECT_EQ(dev, cpu) << a.name;
        EXPECT_NE(dev, src) << a.name;
    }
}

// Device index 3 answers -1 and has a limit of 0 here. Forcing that mode must still give a
// finished picture, with the calculation mode set to the CPU.
TEST_F(OpenCLPathOnDevice, GPUModeFindsNoDeviceAndFallsBack)
{
    EXPECT_EQ(mgr->setMaxMemAllocSize(3), -1);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(3), 0.0);
    EXPECT_EQ(mgr->init(3), -1);
    const unsigned W = 32, H = 20;
    const std::vector<uint16_t> src = NoisyImage(W, H);
    const MP_Params p = ParamsFor(kDeviceKernels[4]);
    const std::vector<uint16_t> cpu = RunOnCPU(kDeviceKernels[4].name, W, H, src, p);
    // Index 3 already has limit 0; clearing index 2 as well leaves neither of them with a limit
    // when the mode is forced.
    MP_UI_SetMaxMemAllocSize(2, 0.0);
    MP_UI_SetCalcForceMode(3);
    std::vector<uint16_t> dev(src.size(), 0);
    ASSERT_EQ(Run(kDeviceKernels[4].name, W, H, src, dev, p), 0);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    EXPECT_EQ(dev, cpu);
}

TEST(OpenCLDeviceRules, VersionOneZeroGetsNoLimit)
{
    testsupport::StartEngineOnce();
    const double kept = MP_UI_GetMaxMemAllocSize(2);
    EXPECT_EQ(OpenCLManager::ApplyDeviceLimit(2, "OpenCL 1.0 CUDA", 1u << 30), -1);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(2), 0.0);
    EXPECT_EQ(OpenCLManager::ApplyDeviceLimit(2, "OpenCL 1.2 pocl", 1u << 30), 0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(2), double(1u << 30) - 131072.0);
    MP_UI_SetMaxMemAllocSize(2, kept);
}

// Both sides must divide the picture's sides and their product may not exceed 256. For 700 x 700
// the largest product is 250, reached by 50 x 5, 25 x 10 and their mirror images, and the pair
// with the largest width wins. 257 is prime and above 256, so only 1 is left.
TEST(OpenCLDeviceRules, LocalSizeIsTheFirstLargestDividingPair)
{
    struct {
        unsigned w, h;
        size_t lx, ly;
    } cases[] = {{700, 700, 50, 5}, {1000, 500, 250, 1}, {7, 13, 7, 13}, {257, 1, 1, 1}};
    for (const auto& c : cases) {
        size_t lx = 0, ly = 0;
        OpenCLManager::ChooseLocalSize(c.w, c.h, 1024, 1024, 256, &lx, &ly);
        EXPECT_EQ(lx, c.lx) << c.w << "x" << c.h;
        EXPECT_EQ(ly, c.ly) << c.w << "x" << c.h;
    }
    size_t lx = 0, ly = 0;
    // A limit of 0 in one direction must give 1 x 1 and not a division by zero or an empty group.
    OpenCLManager::ChooseLocalSize(700, 700, 1024, 0, 256, &lx, &ly);
    EXPECT_EQ(lx * ly, 1u);
}

TEST(OpenCLDeviceRules, ByteCountsDoNotWrapAt32Bits)
{
    // 40000 * 40000 * 12 is 19.2 billion, over four times what 32 bits can hold. A stripe counts
    // 500 rows plus the extent above and below: extent 500 gives 1500 rows, extent 0 gives 500.
    EXPECT_EQ(OpenCLManager::ImageBytes(6, 6, 40000, 40000), 19200000000ull);
    EXPECT_EQ(OpenCLManager::StripeBytes(6, 6, 400000, 500), 12ull * 400000 * 1500);
    EXPECT_EQ(OpenCLManager::StripeBytes(6, 6, 100, 0), 12ull * 100 * 500);
}

TEST_F(OpenCLPathOnDevice, HugeImageIsNotTakenForOneThatFits)
{
    // 30000 x 30000 pixels of 12 bytes: a 32-bit product wraps to about 2 GB and
    // would pass for an image that fits the device; the 64-bit count does not.
    const double limit = MP_UI_GetMaxMemAllocSize(2);
    // The true count is 10800000000 bytes and its low 32 bits are 2210065408. The two checks
    // therefore need a device whose limit lies between these numbers.
    const uint64_t bytes = OpenCLManager::ImageBytes(6, 6, 30000, 30000);
    EXPECT_GT(double(bytes), limit);
    EXPECT_LT(double(uint32_t(bytes)), limit);
}

TEST_F(OpenCLPathOnDevice, StripesOfAThousandRowsWithExtentTwenty)
{
    const unsigned W = 16, H = 1000;
    const std::vector<uint16_t> src = NoisyImage(W, H);
    // The whole image needs 16 * 1000 * 12 = 192000 bytes and does not fit; a stripe of 500 + 2 *
    // 20 rows needs 103680 and does.
    MP_UI_SetMaxMemAllocSize(2, 150000.0);
    MP_UI_SetCalculationQuality(20.f); // the median's radius 1 becomes extent 20
    const MP_Params p = ParamsFor(kDeviceKernels[4]);
    std::vector<uint16_t> dev(src.size(), 0);
    ASSERT_EQ(Run(kDeviceKernels[4].name, W, H, src, dev, p), 0);
    // The cores are 0-500 and 500-1000. Each is widened by 20 rows on its inner side, while the
    // outer sides stop at the picture's edge, so the stripes overlap in rows 480 to 520.
    const std::vector<std::pair<unsigned, unsigned>> expected{{0, 520}, {480, 1000}};
    EXPECT_EQ(mgr->LastStripeRows(), expected);
}

TEST_F(OpenCLPathOnDevice, CancelLaunchesNothing)
{
    const MP_Params base = ParamsFor(kDeviceKernels[0]);
    cl_int err = CL_SUCCESS;
    cl_kernel k = clCreateKernel(mgr->Program(2), "MP_calcPixelReExposePicture", &err);
    ASSERT_EQ(err, CL_SUCCESS);
    MP_UI_SetCalcMode(2);
    const unsigned before = mgr->LaunchCount();
    MP_UI_SetIsCalculatingCancelRequest(1);
    // The kernel has no arguments set, so the cancel request has to be noticed before anything is
    // enqueued. The answer is 0: a cancelled run counts as done, not as failed, and starts no CPU
    // fallback.
    EXPECT_EQ(mgr->partitionLineKernel(k, 0, 64, 64, 8192, mgr->Queue(2), -1, 0.f, 0.f), 0);
    EXPECT_EQ(mgr->LaunchCount(), before);
    MP_UI_SetIsCalculatingCancelRequest(0);
    clReleaseKernel(k);
    (void)base;
}

// ---- Faults ------------------------------------------------------------------------

TEST_F(OpenCLPathOnDevice, CancelInMidStripeLeavesTheDestinationAlone)
{
    const unsigned W = 48, H = 1100;
    const std::vector<uint16_t> src = NoisyImage(W, H);
    MP_UI_SetMaxMemAllocSize(2, 400000.0);
    unsigned launchesAtCancel = 0;
    // The hook cancels once stripe 0 has launched its work, and keeps the launch count of that
    // moment for comparison after the run.
    OpenCLManager::SetStripeHook([&](int stripe) {
        if (stripe == 0) {
            MP_UI_SetIsCalculatingCancelRequest(1);
            launchesAtCancel = mgr->LaunchCount();
        }
    });
    std::vector<uint16_t> dev(src.size(), 4242);
    pipelinetest::KernelRecorder cpuRuns(true);
    EXPECT_EQ(Run(kDeviceKernels[4].name, W, H, src, dev, ParamsFor(kDeviceKernels[4])), 0);
    EXPECT_GT(launchesAtCancel, 0u);
    EXPECT_EQ(mgr->LaunchCount(), launchesAtCancel); // the later stripes launch nothing
    EXPECT_TRUE(cpuRuns.runs.empty());
    // The fill value 4242 must survive everywhere, so even the rows of the stripe that was already
    // computed may not reach the caller's buffer.
    EXPECT_EQ(dev, std::vector<uint16_t>(src.size(), 4242));
}

TEST_F(OpenCLPathOnDevice, FailedStripeReadBackRunsTheKernelOnTheCPU)
{
    const unsigned W = 48, H = 1100;
    const std::vector<uint16_t> src = NoisyImage(W, H);
    MP_UI_SetMaxMemAllocSize(2, 400000.0);
    const MP_Params p = ParamsFor(kDeviceKernels[0]);
    const std::vector<uint16_t> cpu = RunOnCPU(kDeviceKernels[0].name, W, H, src, p);
    OpenCLManager::InjectDeviceFault(OpenCLManager::DeviceFault::StripeReadBack);
    std::vector<uint16_t> dev(src.size(), 0);
    pipelinetest::KernelRecorder cpuRuns(true);
    EXPECT_EQ(Run(kDeviceKernels[0].name, W, H, src, dev, p), 0);
    // One run for the whole picture, not one for each stripe. Exact equality with the reference
    // below also shows that no rows computed on the device remain in the result.
    EXPECT_EQ(cpuRuns.runs.size(), 1u);
    EXPECT_EQ(dev, cpu);
}

TEST_F(OpenCLPathOnDevice, FailedWholeImageRunReleasesTheDeviceImage)
{
    const unsigned W = 64, H = 40;
    const std::vector<uint16_t> src = NoisyImage(W, H);
    const MP_Params first = ParamsFor(kDeviceKernels[0]), second = ParamsFor(kDeviceKernels[4]);
    const std::vector<uint16_t> mid = RunOnCPU(kDeviceKernels[0].name, W, H, src, first);
    const std::vector<uint16_t> cpu = RunOnCPU(kDeviceKernels[4].name, W, H, mid, second);

    // The first kernel fails on the device and is repeated on the CPU into host memory.
    OpenCLManager::InjectDeviceFault(OpenCLManager::DeviceFault::WholeImageRun);
    std::vector<uint16_t> host(src.size(), 0);
    {
        pipelinetest::KernelRecorder cpuRuns(true);
        // The flags say first but not last, so a successful run would have left its result on the
        // device. After the failure the result must be in host memory, and the manager may no
        // longer claim to hold an image.
        ASSERT_EQ(Run(kDeviceKernels[0].name, W, H, src, host, first, true, false), 0);
        EXPECT_EQ(cpuRuns.runs.size(), 1u);
    }
    EXPECT_EQ(host, mid);
    EXPECT_FALSE(mgr->HasDeviceImage());
    // The next kernel, told the image is already on the device, uploads it anew.
    OpenCLManager::InjectDeviceFault(OpenCLManager::DeviceFault::None);
    std::vector<uint16_t> dev(src.size(), 0);
    pipelinetest::KernelRecorder cpuRuns(true);
    ASSERT_EQ(Run(kDeviceKernels[4].name, W, H, host, dev, second, false, true), 0);
    EXPECT_TRUE(cpuRuns.runs.empty());
    EXPECT_EQ(dev, cpu);
}

TEST_F(OpenCLPathOnDevice, PlainAndTilePartitionsCoverTheImage)
{
    const unsigned W = 64, H = 48;
    const std::vector<uint16_t> src = NoisyImage(W, H);
    // Row 3 has tolerance 0, so both ways of splitting the launch can be compared for equality. A
    // gap between tiles or a wrong offset would show as differing pixels.
    const MP_Params p = ParamsFor(kDeviceKernels[3]); // the median: exact
    const std::vector<uint16_t> cpu = RunOnCPU(kDeviceKernels[3].name, W, H, src, p);
    const std::vector<uint16_t> plain = LaunchOnImage(mgr->Program(2), kDeviceKernels[3].name, W, H, src, p,
                                                      [&](cl_kernel k) { mgr->partitionNoneKernel(k, 0, W, H, mgr->Queue(2)); });
    EXPECT_EQ(plain, cpu);
    const std::vector<uint16_t> tiles =
        LaunchOnImage(mgr->Program(2), kDeviceKernels[3].name, W, H, src, p,
                      [&](cl_kernel k) { mgr->partitionTileKernel(k, W, H, 16 * W, mgr->Queue(2)); });
    EXPECT_EQ(tiles, cpu);
}

TEST_F(OpenCLPathOnDevice, CancelledWholeImageRunKeepsNoImageOnTheDevice)
{
    const unsigned W = 64, H = 40;
    const std::vector<uint16_t> src = NoisyImage(W, H);
    const MP_Params p = ParamsFor(kDeviceKernels[0]);
    std::vector<uint16_t> dev(src.size(), 9);
    MP_UI_SetIsCalculatingCancelRequest(1);
    // The dispatcher itself returns at once; the branch is reached through executeKernelFull.
    MP_Params run = p;
    // Calling the manager directly bypasses the dispatcher, so the parameters are prepared for
    // this kernel and size by hand.
    MP_UI_prepareKernelParams(kDeviceKernels[0].name, W, H, &run);
    EXPECT_EQ(mgr->executeKernelFull(kDeviceKernels[0].name, W, H,
                                     reinterpret_cast<float*>(const_cast<uint16_t*>(src.data())),
                                     reinterpret_cast<float*>(dev.data()), 6, 6, &run, -1, 0.f, 0.f, true, false),
              0);
    EXPECT_FALSE(mgr->HasDeviceImage());
    EXPECT_EQ(dev, std::vector<uint16_t>(src.size(), 9));
}

namespace {
// RecordMessage is a free function without state of its own, so it collects into this global,
// which the test empties before installing it.
std::vector<std::pair<int, float>> g_messages;
void RecordMessage(int category, float value) { g_messages.emplace_back(category, value); }
} // namespace

TEST_F(OpenCLPathOnDevice, StripeProgressStaysInsideTheRunsRange)
{
    const unsigned W = 48, H = 1100;
    const std::vector<uint16_t> src = NoisyImage(W, H);
    MP_UI_SetMaxMemAllocSize(2, 400000.0);
    MP_Params p = ParamsFor(kDeviceKernels[3]);
    std::vector<uint16_t> dev(src.size(), 0);
    g_messages.clear();
    const C_MessageHook previous = C_SetMessageHook(RecordMessage);
    ASSERT_EQ(mgr->executeKernel(kDeviceKernels[3].name, W, H,
                                 reinterpret_cast<float*>(const_cast<uint16_t*>(src.data())),
                                 reinterpret_cast<float*>(dev.data()), 6, 6, &p, 5, 0.25f, 0.5f, true, true),
              0);
    C_SetMessageHook(previous);
    ASSERT_EQ(g_messages.size(), 3u);
    // Progress is start + range * finished rows / height, reported after each stripe: about 0.477
    // after 500 rows, 0.705 after 1000 and 0.75 at the end. The size check above guards the
    // indexing below.
    const float expected[3] = {0.25f + 0.5f * 500.f / 1100.f, 0.25f + 0.5f * 1000.f / 1100.f, 0.75f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g_messages[i].first, 5);
        EXPECT_FLOAT_EQ(g_messages[i].second, expected[i]);
    }
}
