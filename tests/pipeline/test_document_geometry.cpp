// The document pass's straightening steps run the real horizon and perspective
// kernels by name: a set value now changes the picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pipeline/postprocessing.h"
#include "pipeline_fakes.h"

using namespace pipelinetest;

namespace {

// Runs the document pass once per case with real kernels and checks both which kernel was called
// and what it did to the pixels. A straightening value away from 0.5 must call exactly its own
// kernel, while all four at 0.5 must call none.
TEST(DocumentGeometry, HorizonAndPerspectiveStepsChangeThePicture)
{
    testsupport::StartEngineOnce();
    ServiceScope services{false};
    const struct {
        const char* what;
        float d1, d2, d3, d4;
        const char* kernel;
    } cases[] = {
        {"horizon", 0.7f, 0.5f, 0.5f, 0.5f, "MP_calcPixelHorizon"},
        {"perspective", 0.5f, 0.2f, 0.5f, 0.5f, "MP_calcPixelPerspective"},
        {"neutral", 0.5f, 0.5f, 0.5f, 0.5f, nullptr},
    };
    for (const auto& c : cases) {
        KernelRecorder rec(true); // records and runs the real kernel
        CPostProcessing pp;
        FakeDock dock;
        pp.SetRunContext(dock.Context());
        const int w = 48, h = 32;
        std::vector<uint16_t> image(size_t(w) * h * 3);
        // Each row adds 1500 and each column 300, so a shift by one pixel either way exceeds the
        // 200 counted below. The largest value, 2000 + 31 * 1500 + 47 * 300 = 62600, still fits 16
        // bits.
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = uint16_t(2000 + (i / 3 / w) * 1500 + (i / 3 % w) * 300);
        const std::vector<uint16_t> before = image;
        pp.ProcessDocuments(w, h, false, image.data(), QSize(w, h), c.d1, c.d2, c.d3, c.d4, 0, 0, 0.5f, 0, 0, 0);
        if (c.kernel == nullptr) {
            EXPECT_TRUE(rec.Names().empty());
            EXPECT_EQ(image, before);
            continue;
        }
        ASSERT_EQ(rec.Names(), std::vector<std::string>{c.kernel}) << c.what;
        size_t changed = 0;
        for (size_t i = 0; i < image.size(); ++i)
            changed += std::abs(int(image[i]) - int(before[i])) > 200;
        // More than 1152 of the 4608 values have to move, so a few altered border pixels do not
        // pass.
        EXPECT_GT(changed, image.size() / 4) << c.what;
    }
}

} // namespace
