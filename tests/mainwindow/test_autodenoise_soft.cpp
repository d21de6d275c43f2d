// The automatic denoise on a pixel-soft photo, opened by the real main window: a
// check-half photo of the validation set with noise of 6 of 255, enlarged two
// times (support/softphoto.h), four megapixels, so that the walk reads its steps on
// the noise tiles as on a 24-megapixel photo. Its finest scale reads a fifteenth of
// its noise; the climb's distances then called a step four below the best finished
// (1.1 to 1.2 dB off). The bars: "homogen" beats the noisy input and stays within
// 0.5 dB of the ladder's best step; the levels beat it too, leave noise in their
// order and differ; the panel's reading lies within a factor of two of the noise
// the result carries (autodenoise_quality.h). Figures are recorded ("kept_…",
// "best_…", "gap_…", "level_…", "panel_…", "bar_…").
// Skipped without the set (scripts/fetch-testdata.sh).
#include "mainwindow/autodenoise_quality.h"
#include "support/softphoto.h"

#include <cstdio>

namespace {

using validationset::Image;
using namespace autodenoisequality;

class SoftPhotoQuality : public autodenoisetest::AutoDenoiseWindow,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(SoftPhotoQuality, HomogenKeepsAStepNearTheBest)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a measurement of quality, run in the normal build";
#endif
    const validationset::PhotoInfo* info = nullptr;
    for (const validationset::PhotoInfo& p : validationset::Photos())
        if (std::string(p.name) == GetParam())
            info = &p;
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->half, validationset::Half::Check);
    const Image photo = validationset::Load(validationset::PathOf(*info));
    if (photo.empty())
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches " << validationset::PathOf(*info);
    UseTranslation("hdrlumetra_de_DE.qm");
    const softphoto::Case soft = softphoto::Soft(photo, 6.0);
    const std::string key = std::string(info->name) + "_soft6";
    const QString path = Home() + QStringLiteral("/%1.tif").arg(QString::fromStdString(key));
    autodenoisetest::WriteTiff16(path, soft.noisy.width, soft.noisy.height, soft.noisy.rgb.data());
    const Outcome o = Open(path, "Prozentual", true);
    ASSERT_EQ(o.result.size(), soft.clean.rgb.size());
    ASSERT_EQ(o.levels.size(), 2u);
    const double input = validationset::Psnr(soft.noisy.rgb, soft.clean.rgb);
    const double automatic = validationset::Psnr(o.result, soft.clean.rgb);
    const int kept = IsoLadder::StepOfIso(float(o.finalIso));
    ASSERT_GE(kept, 0) << "kept ISO " << o.finalIso;
    LadderScores scores(host_->system, soft.noisy, soft.clean);
    const int best = scores.Best(kept);
    const double gap = scores.At(best) - automatic;
    const std::vector<LevelResult> levels = LevelsOf(o, soft.clean);
    std::printf("| %s | check | %.2f | %.2f (%d) | %.2f (%d) | %.2f | weich %d %.2f | koernig %d %.2f | panel %.4f for "
                "%.4f |\n",
                key.c_str(), input, automatic, o.finalIso, scores.At(best), IsoLadder::Step(best).iso, gap,
                levels[0].iso, levels[0].psnr, levels[2].iso, levels[2].psnr, double(o.resultNoise),
                double(MP_NoiseValueOfSigma(float(levels[1].seen))));
    RecordProperty("noisy_" + key, std::to_string(input));
    RecordProperty("kept_" + key, o.finalIso);
    RecordProperty("best_" + key, IsoLadder::Step(best).iso);
    RecordProperty("gap_" + key, std::to_string(gap));
    EXPECT_GT(automatic, input);
    Hold(gap <= kMostGap, "gap", key, std::to_string(gap) + " dB below the best step");
    CheckLevels(levels, input, key);
    CheckPanel(levels[1], key);
}

// A smooth sky and a textured fur.
INSTANTIATE_TEST_SUITE_P(Photos, SoftPhotoQuality, ::testing::Values("Kite", "Chelsea"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
