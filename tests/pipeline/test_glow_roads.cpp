// Roads through the processing passes to the glow and focus kernels: the
// film-type look "Infrarot" lays its aura over the photo, and the emotion pass's
// focus axis smooths it away from the centre. Each pass runs on the engine; the
// same pass with the one kernel left out shows that kernel's share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "pipeline/openclmanager.h"
#include "pipeline/postprocessing.h"
#include "pipeline_fakes.h"

using namespace pipelinetest;

namespace {

// Runs every kernel on the engine except `skipped`, whose runs are only counted.
class EngineRunner {
public:
    explicit EngineRunner(std::string skipped) : m_skipped(std::move(skipped))
    {
        m_previous = OpenCLManager::SetKernelRunner([this](const KernelRun& r) {
            if (m_skipped == r.name) {
                ++skips;
                return 0;
            }
            ++runs;
            return OpenCLManager::RunOnEngine(r);
        });
    }
    ~EngineRunner() { OpenCLManager::SetKernelRunner(m_previous); }
    int runs = 0, skips = 0;

private:
    std::string m_skipped;
    OpenCLManager::KernelRunner m_previous;
};

std::vector<uint16_t> noisyPhoto(int w, int h)
{
    return enginetest::noisyImage(w, h, 17, 0.08f, [](int x, int y, int c) {
        return 12000.f + float(x * 300 + y * 200 + c * 5000);
    });
}

// The look "Infrarot" of the shipped film types, in the record's order.
std::vector<float> infraredRecord()
{
    std::vector<float> r = FakeDock::NeutralRecord();
    r[2] = 0.58f;  // contrast
    r[4] = 0.25f;  // saturation
    r[6] = 0.3f;   // grain strength
    r[7] = 0.4f;   // grain size
    r[16] = 0.7f;  // infrared
    r[21] = 0.2f;  // aura
    return r;
}

class GlowRoads : public ::testing::Test {
protected:
    void SetUp() override { testsupport::StartEngineOnce(); }
    static constexpr int W = 96, H = 64;
    ServiceScope services;
};

TEST_F(GlowRoads, FilmTypeInfraredLaysItsAuraOverThePhoto)
{
    std::vector<uint16_t> withAura = noisyPhoto(W, H), without = withAura;
    const std::vector<uint16_t> before = withAura;
    services.dock.filmTable = {FakeDock::NeutralRecord(), infraredRecord()};
    auto run = [&](std::vector<uint16_t>& image, const char* skipped) {
        EngineRunner runner(skipped);
        CPostProcessing pp;
        pp.SetRunContext(services.dock.Context());
        pp.SetFilmTyp(1);
        pp.m_fFilmTypeIntensity = 1.0f;
        pp.m_fFilmTypeGrain = 0.0f;
        pp.ProcessFilmType(W, H, false, image.data(), QSize(W, H));
        return runner.skips;
    };
    EXPECT_EQ(run(withAura, ""), 0);
    EXPECT_EQ(run(without, "MP_calcPixelGaussAura"), 1);
    EXPECT_NE(withAura, before);
    EXPECT_NE(withAura, without) << "the aura changes the look's picture";
}

TEST_F(GlowRoads, EmotionFocusAxisSmoothsThePhoto)
{
    std::vector<uint16_t> withFocus = noisyPhoto(W, H), without = withFocus;
    auto run = [&](std::vector<uint16_t>& image, const char* skipped) {
        EngineRunner runner(skipped);
        CPostProcessing pp;
        pp.SetRunContext(services.dock.Context());
        pp.ProcessEmotion(W, H, true, image.data(), QSize(W, H), 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 0.5f);
        return runner.skips;
    };
    EXPECT_EQ(run(withFocus, ""), 0);
    EXPECT_EQ(run(without, "MP_calcPixelFocus"), 1);
    EXPECT_NE(withFocus, without) << "the focus axis changes the picture";
}

} // namespace
