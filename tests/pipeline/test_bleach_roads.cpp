// Bleach bypass reached the way the program reaches it: the emotion pass with an
// axis that runs it, on the engine, with every other kernel of the pass skipped.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pipeline/openclmanager.h"
#include "pipeline/postprocessing.h"
#include "pipeline/process_fixture.h"

using namespace processtest;

namespace {

class BleachRoads : public processtest::ProcessFixture {};

TEST_F(BleachRoads, EmotionAxesWithBleachBypassChangeTheImage)
{
    const int w = 64, h = 48;
    // Axis 2 above the middle and axis 4 below it run bleach bypass.
    const struct {
        float e2, e4;
    } cases[] = {{1.0f, 0.5f}, {0.5f, 0.0f}};
    for (const auto& c : cases) {
        std::vector<uint16_t> image(size_t(w) * h * 3);
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = uint16_t(8000 + (i % 3) * 14000 + (i / 3 % w) * 300);
        const std::vector<uint16_t> before = image;
        std::set<std::string> ran;
        const auto previous = OpenCLManager::SetKernelRunner([&ran](const KernelRun& r) {
            if (std::string(r.name) != "MP_calcPixelBleachBypass")
                return 0;
            ran.insert(r.name);
            return OpenCLManager::RunOnEngine(r);
        });
        pp.ProcessEmotion(w, h, false, image.data(), QSize(w, h), 0.5f, c.e2, 0.5f, c.e4, 0.5f, 0.5f, 0.5f);
        OpenCLManager::SetKernelRunner(previous);
        EXPECT_EQ(ran, std::set<std::string>{"MP_calcPixelBleachBypass"}) << c.e2 << " " << c.e4;
        EXPECT_NE(image, before) << c.e2 << " " << c.e4;
        // Colour is taken out: the channels of a pixel draw closer together.
        long spreadBefore = 0, spreadAfter = 0;
        for (size_t i = 0; i < image.size(); i += 3) {
            spreadBefore += long(before[i + 2]) - long(before[i]);
            spreadAfter += long(image[i + 2]) - long(image[i]);
        }
        EXPECT_LT(spreadAfter, spreadBefore) << c.e2 << " " << c.e4;
    }
}

} // namespace
