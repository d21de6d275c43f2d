// Properties every registered kernel host keeps, checked from the registry like
// the kernel hashes, so that a kernel is covered the day it is registered:
//   Cancel        a run with a pending cancel request reports success and leaves
//                 its destination (and its source) as they were;
//   MaskedOut     with every pixel outside the selective areas (geometry opacity
//                 0), the run gives its source: exactly, or all of it through the
//                 float view of a sample, as a pixel of mask 0 comes out of a float worker;
//   InPlace       one buffer as source and destination gives what a separate
//                 destination gives, on one task and on eight, and a separate run
//                 leaves its source alone and reports success or lack of memory;
//   Threads       one task gives what eight give, on a plain record and on one
//                 with the layer at 50 % opacity (the full worker road).
// Each host runs on small odd-sized images with the record the dispatch would
// complete. A host that cannot keep a property is a named exception below.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_registry.h"
#include "engine_fixture.h"
#include "support/engine_start.h"
#include "support/generated_textures.h"
#include "support/overlay_textures.h"
#include "support/grain_textures.h"

namespace {

using enginetest::Image;

enum class Property { Cancel, MaskedOut, InPlace, Threads };

// Hosts that genuinely do not keep a property, with the reason.
struct Exception {
    const char* kernel;
    Property property;
    const char* reason;
};
const Exception kExceptions[] = {
    {"MP_calcPixelC64", Property::Cancel,
     "one serial pass over the rows that finishes despite a cancel request, as its own test asks"},
    {"MP_calcPixelDitherFS", Property::Cancel,
     "a serial error-diffusion pass on the calling thread with no task to drop: it finishes as C64 does"},
    // The selective areas act inside the stage, before the detail-mask blend: that
    // blend mixes the source with the stage's float view sample by sample, and the
    // mask display (on in this record) takes a pixel through the float view again.
    {"MP_calcPixelMaskDeNoiseLumHD", Property::MaskedOut,
     "masked-out samples are the source or its float view, one by one, after the detail-mask blend"},
    {"MP_calcPixelMaskHDLumSharpen", Property::MaskedOut,
     "masked-out samples are the source or its float view, one by one, after the detail-mask blend"},
};

bool excepted(const std::string& kernel, Property property)
{
    for (const Exception& e : kExceptions)
        if (kernel == e.kernel && property == e.property)
            return true;
    return false;
}

constexpr int kW = 29, kH = 19;

// A gradient with blocks and seeded noise, different for every seed.
Image testImage(uint32_t seed)
{
    return enginetest::noisyImage(kW, kH, seed, 0.03f, [](int x, int y, int c) {
        float v = 6000.f + 45000.f * float(x) / float(kW - 1) + 4000.f * float(c) + 300.f * float(y);
        if ((x / 6 + y / 4) % 3 == 0)
            v += 8000.f;
        return v;
    });
}

MP_Params recordFor(const std::string& name) { return testsupport::DispatchRecord(name.c_str(), 0.3f, 0.5f); }

int run(const std::string& name, Image& src, Image& dst, MP_Params p)
{
    return MP_UI_executeKernel(name.c_str(), uint32_t(kW), uint32_t(kH), reinterpret_cast<float*>(src.data()),
                               reinterpret_cast<float*>(dst.data()), 6, 6, &p, -1, 0.f, 1.f);
}

// The declared row of `kind` of a kernel, or -1.
int declaredRow(const std::string& name, MP_RowKind kind)
{
    for (int i = 0; i < MP_rowsDeclCount(); ++i) {
        const MP_RowsDecl& d = MP_rowsDecl(i);
        if (name != std::string("MP_calcPixel") + d.word)
            continue;
        for (int r = 0; r < d.count; ++r)
            if (d.rows[r].kind == kind)
                return r;
    }
    return -1;
}

// One test per property over every host, as the kernel hashes run: one process
// each rather than one for every host and property.
class KernelProperties : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testsupport::StartEngine(8, "/tmp/textures/");
        testsupport::LoadGrainTextures();
        testsupport::LoadGeneratedTextures();
        testsupport::LoadOverlayTextures();
    }
    void SetUp() override
    {
        MP_UI_SetIsCalculatingCancelRequest(0);
        MP_UI_SetIdealThreadCount(8);
    }
    void TearDown() override { MP_UI_SetIsCalculatingCancelRequest(0); }

    // Runs `check` for every host that is no named exception of `property`.
    template <class Check>
    void forEachHost(Property property, Check check)
    {
        for (const char* host : testsupport::KernelsWithHost()) {
            const std::string name = host;
            if (excepted(name, property))
                continue;
            SCOPED_TRACE(name);
            MP_UI_SetIsCalculatingCancelRequest(0);
            MP_UI_SetIdealThreadCount(8);
            check(name);
        }
    }
    enginetest::KeepRunSettings keep;
};

TEST_F(KernelProperties, CancelLeavesTheDestination)
{
    forEachHost(Property::Cancel, [](const std::string& name) {
        const Image src = testImage(3), before = testImage(4);
        Image in = src, out = before;
        MP_UI_SetIsCalculatingCancelRequest(1);
        const int r = run(name, in, out, recordFor(name));
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(in, src) << "the source was written";
        EXPECT_EQ(out, before) << "the destination was written";
    });
}

TEST_F(KernelProperties, ZeroGeometryOpacityGivesTheSource)
{
    forEachHost(Property::MaskedOut, [](const std::string& name) {
        const int g = MP_UI_getKernelGeometryIndex(name.c_str());
        if (g < 0)
            return; // no geometry row
        MP_Params p = recordFor(name);
        enginetest::setGeometrySet(p, g, 0, 2, 0.5f, 0.5f, 1.f, 1.f); // subtractive over the whole image
        const Image src = testImage(5);
        Image in = src, out = src;
        ASSERT_EQ(run(name, in, out, p), 0);
        // Integer workers give the source itself, float workers its float view.
        if (out != src) {
            EXPECT_EQ(out, enginetest::floatView(src)) << "masked-out pixels are neither the source nor its float view";
        }
    });
}

TEST_F(KernelProperties, InPlaceEqualsOutOfPlace)
{
    forEachHost(Property::InPlace, [](const std::string& name) {
        // The HDR weighting drivers write a one-channel map into their destination:
        // they are held to a clean source and a result code only.
        const bool imageOut = !testsupport::WritesOneChannelMap(name.c_str());
        for (int threads : {1, 8}) {
            SCOPED_TRACE(threads);
            MP_UI_SetIdealThreadCount(threads);
            const Image src = testImage(6);
            // The destination starts as a copy of the image, as in the pipeline
            // (original-blend kernels read it as their second input).
            Image in = src, out = src;
            const int r = run(name, in, out, recordFor(name));
            EXPECT_TRUE(r == 0 || r == -1) << r;
            EXPECT_EQ(in, src) << "the source was written";
            if (!imageOut)
                continue;
            Image same = src;
            const int r2 = run(name, same, same, recordFor(name));
            EXPECT_TRUE(r2 == 0 || r2 == -1) << r2;
            if (r == 0 && r2 == 0) {
                EXPECT_EQ(same, out) << "in place differs from out of place";
            }
        }
    });
}

TEST_F(KernelProperties, OneThreadEqualsAll)
{
    forEachHost(Property::Threads, [](const std::string& name) {
        std::vector<MP_Params> records{recordFor(name)};
        const int layer = declaredRow(name, MP_RowKind::Combo);
        if (layer >= 0) {
            records.push_back(records.front());
            MP_row(records.back(), layer)[0] = 0.f;
            MP_row(records.back(), layer)[1] = 50.f;
        }
        for (size_t k = 0; k < records.size(); ++k) {
            SCOPED_TRACE(k ? "layer at 50 %" : "plain record");
            Image results[2];
            for (int t = 0; t < 2; ++t) {
                MP_UI_SetIdealThreadCount(t ? 8 : 1);
                Image in = testImage(7);
                results[t] = in;
                ASSERT_EQ(run(name, in, results[t], records[k]), 0);
            }
            EXPECT_EQ(results[1], results[0]) << "eight tasks differ from one";
        }
    });
}

// Every exception names a registered host, so none outlives its kernel.
TEST(KernelPropertyExceptions, NameRegisteredHostsWithAReason)
{
    const std::vector<const char*> hosts = testsupport::KernelsWithHost();
    EXPECT_GE(hosts.size(), 3u);
    for (const Exception& e : kExceptions) {
        bool found = false;
        for (const char* h : hosts)
            found = found || std::string(h) == e.kernel;
        EXPECT_TRUE(found) << e.kernel;
        EXPECT_GT(std::strlen(e.reason), 10u) << e.kernel;
    }
}

} // namespace
