// The smoothing and glow kernels reached the way the program reaches them: a
// preset holding "kantenerhaltende Weichzeichnung" run through the preset run,
// and the emotion pass with its bloom and smoothing axes set, on the engine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "pipeline/openclmanager.h"
#include "pipeline/postprocessing.h"
#include "pipeline/process_fixture.h"

using namespace processtest;

namespace {

class SmoothingRoads : public processtest::ProcessFixture {};

// A noisy grey photo of w x h with a bright square, seeded.
std::vector<uint16_t> NoisyPhoto(int w, int h)
{
    std::vector<uint16_t> img(size_t(w) * h * 3);
    uint32_t state = 4242;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                state = state * 1664525u + 1013904223u;
                const int base = (x > w / 3 && x < 2 * w / 3 && y > h / 3 && y < 2 * h / 3) ? 42000 : 18000;
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(base + int(state >> 21) - 1024);
            }
    return img;
}

// Mean absolute difference of horizontally adjacent samples: the noise.
double Roughness(const uint16_t* img, int w, int h)
{
    double sum = 0.0;
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                sum += std::abs(int(img[(size_t(y) * w + x) * 3 + c]) - int(img[(size_t(y) * w + x - 1) * 3 + c]));
    return sum / (double(w - 1) * h * 3);
}

TEST_F(SmoothingRoads, PresetWithEdgePreservingSmoothingSmoothsANoisyPhoto)
{
    const int w = 300, h = 260;
    const std::vector<uint16_t> src = NoisyPhoto(w, h);
    ASSERT_TRUE(CPostProcessing::InitBuffer(src.data(), QSize(w, h), QSize(-1, -1), false));
    SOperator smooth = Operator("MP_calcPixelImageSmooth",
                                {Param(eSLIDER, {0.01f}), Param(eSLIDER, {1.0f}),
                                 Param(eSPLINE, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}),
                                 Param(eCOMBO, {0, 100}), Geo()});
    smooth.sName = "kantenerhaltende Weichzeichnung";
    pp.m_vecOperators = {smooth};
    pp.Process(w, h, false);
    const uint16_t* out = CPostProcessing::GetBuffer();
    ASSERT_NE(std::memcmp(out, src.data(), src.size() * 2), 0);
    EXPECT_LT(Roughness(out, w, h), 0.5 * Roughness(src.data(), w, h));
    // The edge of the square survives: its two sides stay far apart.
    const size_t inside = (size_t(h / 2) * w + w / 3 + 3) * 3, outside = (size_t(h / 2) * w + w / 3 - 3) * 3;
    EXPECT_GT(int(out[inside]) - int(out[outside]), 20000);
}

// Only the named kernels run on the engine; every other step of the pass is
// recorded and skipped, so a change of the image is theirs.
class OnlyKernels {
public:
    explicit OnlyKernels(std::set<std::string> names) : m_names(std::move(names))
    {
        m_previous = OpenCLManager::SetKernelRunner([this](const KernelRun& r) {
            if (!m_names.count(r.name))
                return 0;
            ran.insert(r.name);
            return OpenCLManager::RunOnEngine(r);
        });
    }
    ~OnlyKernels() { OpenCLManager::SetKernelRunner(m_previous); }
    std::set<std::string> ran;

private:
    std::set<std::string> m_names;
    OpenCLManager::KernelRunner m_previous;
};

TEST_F(SmoothingRoads, EmotionBloomAndSmoothingAxesChangeTheImage)
{
    const int w = 96, h = 64;
    const struct {
        float e5, e6;
        const char* kernel;
    } cases[] = {
        {1.0f, 0.5f, "MP_calcPixelImageBloom"},
        {0.5f, 0.0f, "MP_calcPixelImageSmooth"},
    };
    for (const auto& c : cases) {
        std::vector<uint16_t> image = NoisyPhoto(w, h);
        const std::vector<uint16_t> before = image;
        OnlyKernels only({c.kernel});
        pp.ProcessEmotion(w, h, false, image.data(), QSize(w, h), 0.5f, 0.5f, 0.5f, 0.5f, c.e5, c.e6, 0.5f);
        EXPECT_EQ(only.ran, std::set<std::string>{c.kernel});
        EXPECT_NE(image, before) << c.kernel;
    }
}

} // namespace
