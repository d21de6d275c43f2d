// The sharpen presets on the check half of the photo validation set
// (tests/support/validationset.h, fetched by scripts/fetch-testdata.sh; their
// strengths were chosen on the tune half with noctaro_sharpentune, within a halo
// budget of 1.5 % of edge contrast, so that most photos stay within it). At each
// noise level the sharpen preset of the step that denoises the photo best must be
// sharper than that step's percent preset, draw at most twice the budget of halo
// beside the edges and still leave flat areas quieter than the noisy photo; on
// most levels it meets the bar the strengths aim at (clearly sharper, halo within
// the budget plus a margin for photos it was not tuned on). The figures are
// recorded as test properties. Skipped without the set.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "ladderrun.h"
#include "pipeline/isoladder.h"
#include "pipeline/pipeline_fakes.h"
#include "sharpenmeasure.h"
#include "support/engine_start.h"
#include "support/validationset.h"

namespace {

using SharpenMeasure::SImage;

// The photos the strengths were not tuned on.
std::vector<validationset::PhotoInfo> CheckPhotos()
{
    std::vector<validationset::PhotoInfo> photos;
    for (const auto& info : validationset::Photos())
        if (info.half == validationset::Half::Check)
            photos.push_back(info);
    return photos;
}

const double kBarGain = 1.03;   // edge gradient over the unsharpened result's; exactly 1 without a sharpener
const double kBarHalo = 2.0;    // per cent of edge contrast, added to the unsharpened result's overshoot
const double kMostHalo = 3.0;   // twice the tuning's budget: no photo gets a plain halo
const double kNoiseFloor = 1.5; // flat noise (of 255) too fine to matter, as in the tuning

// The figures of one noise level on one photo, checked and recorded; true when
// the level meets the bar.
bool CheckLevel(const SImage& clean, const SharpenMeasure::CReference& reference, const LadderRun::Ladder& percent,
                const LadderRun::Ladder& sharpen, double sigma, const std::string& key)
{
    const SImage noisy = SharpenMeasure::WithNoise(clean, sigma, 900u + unsigned(sigma));
    SImage denoised;
    const int step = LadderRun::BestStep(percent, noisy, clean, denoised);
    const SImage sharpened = step >= 0 ? LadderRun::Run(*sharpen[size_t(step)], noisy) : SImage();
    if (sharpened.rgb.empty()) {
        ADD_FAILURE() << "the ladder did not run";
        return false;
    }
    const SharpenMeasure::SFigures f = reference.Measure(denoised, sharpened);
    const double halo = f.overshoot - reference.Overshoot(denoised);
    ::testing::Test::RecordProperty(key + "_iso", IsoLadder::Step(step).iso);
    ::testing::Test::RecordProperty(key + "_gain", std::to_string(f.gain));
    ::testing::Test::RecordProperty(key + "_halo", std::to_string(halo));
    ::testing::Test::RecordProperty(key + "_flat_noise", std::to_string(f.flatNoise));
    const std::string where = "ISO " + std::to_string(IsoLadder::Step(step).iso);
    EXPECT_GT(f.gain, 1.0) << where;
    EXPECT_LE(halo, kMostHalo) << where;
    EXPECT_LT(f.flatNoise, std::max(reference.FlatNoise(noisy), kNoiseFloor)) << where;
    const bool bar = f.gain >= kBarGain && halo <= kBarHalo;
    ::testing::Test::RecordProperty(key + "_bar", bar ? 1 : 0);
    return bar;
}

class SharpenLadderOnThePhoto : public ::testing::TestWithParam<validationset::PhotoInfo> {};

TEST_P(SharpenLadderOnThePhoto, SharperThanThePercentStepWithoutHalos)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a measurement of quality, run in the normal build";
#endif
    const validationset::PhotoInfo& info = GetParam();
    const QString path = QString::fromStdString(validationset::PathOf(info));
    // Half a megapixel keeps the test short; the strengths were chosen at one.
    const SImage clean = SharpenMeasure::LoadScaled(path, 0.5e6);
    if (clean.rgb.empty())
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches " << path.toStdString();
    testsupport::StartEngineOnce();
    pipelinetest::ServiceScope services;
    const CatalogueDocument catalogue = LadderRun::ShippedCatalogue();
    ASSERT_TRUE(catalogue.ok);
    services.dock.Offer(LadderRun::Kernels(catalogue));
    const LadderRun::ProgramLuminance luminance;
    const LadderRun::Ladder percent = LadderRun::Load(NOCTARO_SYSTEM_PRESETS_DIR, "percent");
    const LadderRun::Ladder sharpen = LadderRun::Load(NOCTARO_SYSTEM_PRESETS_DIR, "sharpen");
    ASSERT_EQ(percent.size(), size_t(IsoLadder::STEPS));
    ASSERT_EQ(sharpen.size(), size_t(IsoLadder::STEPS));

    const SharpenMeasure::CReference reference(clean);
    // Noise levels (sigma of 255) from a nearly clean photo to a very noisy one.
    int met = 0;
    for (double sigma : {3.0, 10.0, 20.0}) {
        SCOPED_TRACE(std::string(info.name) + " sigma " + std::to_string(int(sigma)));
        met += CheckLevel(clean, reference, percent, sharpen, sigma, "sigma" + std::to_string(int(sigma))) ? 1 : 0;
    }
    // One strength per step cannot meet the bar on every level of every photo; Storm,
    // the photo this ladder was first checked on, still meets it on all of them.
    EXPECT_GE(met, std::string(info.name) == "Storm" ? 3 : 2) << "levels meeting the bar";
}

INSTANTIATE_TEST_SUITE_P(CheckHalf, SharpenLadderOnThePhoto, ::testing::ValuesIn(CheckPhotos()),
                         [](const ::testing::TestParamInfo<validationset::PhotoInfo>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
