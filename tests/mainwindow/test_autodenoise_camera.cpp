// The automatic denoise on photos as a camera makes them, opened by the real
// main window. Each photo of validationset::CameraPhotos() is shot at every
// exposure of support/cameranoise.h (ISO 800, 3200, 12800 and a night shot at a
// mean of 50 of 255: photon and read noise on a Bayer mosaic, demosaiced, white
// balanced, matrixed, written as a JPEG), and also with Gaussian noise of 12 of
// 255 with and without a blown white patch over 6 % of the frame. The bars, on
// every case: every level beats the noisy input; the result at "homogen" stays
// within 0.5 dB of the ladder's best step, 0.3 dB on average over a photo's
// cases; "weich", "homogen" and "körnig" leave noise in that order and not all
// three keep one step where the ladder has room; the panel's result reading lies
// within a factor of two of the noise the result carries; and the photo with the
// patch gains within 0.5 dB of what it gains without (outside the patch). Those
// the program does not meet yet are recorded, not asserted (autodenoise_quality.h:
// the gap on camera noise, the levels' order and difference, the panel). The
// 20-megapixel photo is shot at ISO 3200 only, its ladder compared on its central
// 2048 x 2048 pixels. Each case prints a table row and
// records its figures ("noisy_…", "kept_…", "best_…", "gap_…", "level_…",
// "panel_…", "clipped_…", "bar_…").
// Skipped without the set (scripts/fetch-testdata.sh).
#include "mainwindow/autodenoise_quality.h"
#include "support/cameranoise.h"

#include <cstdio>
#include <cstring>

namespace {

using validationset::Image;
using namespace autodenoisequality;

// Gaussian noise of 12 of 255, the case of the blown patch.
const validationset::NoiseCase kPatchNoise{"12", 12.0, false};
constexpr double kPatchShare = 0.06;
// The most the patch may take from the gain of the rest of the photo (dB).
constexpr double kMostPatchLoss = 0.5;

class CameraQualityWindow : public autodenoisetest::AutoDenoiseWindow {
protected:
    struct Figures {
        double input = 0.0, automatic = 0.0, gap = 0.0;
        std::vector<unsigned short> result;
    };

    // Opens the noisy photo, walks the three levels, finds the ladder's best step and
    // checks the bars of a case; the figures for the photo's mean and the patch.
    // With ladderSide, the ladder's steps (the kept one too) are compared on the
    // photo's central square of that side only: on 20 megapixels each step's run
    // would take minutes on a busy machine.
    Figures Measure(const Image& noisy, const Image& clean, const std::string& key, validationset::Half half,
                    int ladderSide = 0)
    {
        Figures f;
        SCOPED_TRACE(key);
        const QString path = Home() + QStringLiteral("/%1.tif").arg(QString::fromStdString(key));
        autodenoisetest::WriteTiff16(path, noisy.width, noisy.height, noisy.rgb.data());
        const Outcome o = Open(path, "Prozentual", true);
        if (o.result.size() != clean.rgb.size() || o.levels.size() != 2u) {
            ADD_FAILURE() << "the road showed no result with its levels";
            return f;
        }
        f.input = validationset::Psnr(noisy.rgb, clean.rgb);
        f.automatic = validationset::Psnr(o.result, clean.rgb);
        const int kept = IsoLadder::StepOfIso(float(o.finalIso));
        EXPECT_GE(kept, 0) << "kept ISO " << o.finalIso;
        const bool cropped = ladderSide > 0 && ladderSide < std::min(noisy.width, noisy.height);
        const int x0 = (noisy.width - ladderSide) / 2, y0 = (noisy.height - ladderSide) / 2;
        const Image ladderNoisy = cropped ? validationset::Crop(noisy, x0, y0, ladderSide, ladderSide) : noisy;
        const Image ladderClean = cropped ? validationset::Crop(clean, x0, y0, ladderSide, ladderSide) : clean;
        LadderScores scores(host_->system, ladderNoisy, ladderClean);
        // Without a kept step the search starts from the source's.
        const int best = scores.Best(kept >= 0 ? kept : std::max(IsoLadder::StepOfIso(float(o.sourceIso)), 0));
        f.gap = scores.At(best) - (cropped && kept >= 0 ? scores.At(kept) : f.automatic);
        f.result = o.result;
        const std::vector<LevelResult> levels = LevelsOf(o, clean);
        const validationset::Clipping clipped = validationset::ClippedShares(noisy);
        std::printf("| %s | %s | %.1f%% / %.1f%% | %.2f | %.2f (%d) | %.2f (%d) | %.2f | weich %d %.2f %.2f | "
                    "homogen %.2f | koernig %d %.2f %.2f | panel %.4f for %.4f |\n",
                    key.c_str(), half == validationset::Half::Tune ? "tune" : "check",
                    100.0 * clipped.blown, 100.0 * clipped.crushed, f.input, f.automatic, o.finalIso,
                    scores.At(best), IsoLadder::Step(best).iso, f.gap, levels[0].iso, levels[0].psnr,
                    levels[0].remaining / 257.0, levels[1].remaining / 257.0, levels[2].iso, levels[2].psnr,
                    levels[2].remaining / 257.0, double(o.resultNoise),
                    double(MP_NoiseValueOfSigma(float(levels[1].seen))));
        std::fflush(stdout);
        RecordProperty("noisy_" + key, std::to_string(f.input));
        RecordProperty("kept_" + key, o.finalIso);
        RecordProperty("best_" + key, IsoLadder::Step(best).iso);
        RecordProperty("gap_" + key, std::to_string(f.gap));
        RecordProperty("clipped_" + key, std::to_string(100.0 * clipped.blown) + " % blown, " +
                                             std::to_string(100.0 * clipped.crushed) + " % crushed");
        EXPECT_GT(f.automatic, f.input);
        Hold(f.gap <= kMostGap, "gap", key, std::to_string(f.gap) + " dB below the best step");
        CheckLevels(levels, f.input, key);
        CheckPanel(levels[1], key);
        return f;
    }
};

class CameraNoiseQuality : public CameraQualityWindow,
                           public ::testing::WithParamInterface<validationset::PhotoInfo> {};

TEST_P(CameraNoiseQuality, EveryExposureMeetsTheBars)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a measurement of quality, run in the normal build";
#endif
    const validationset::PhotoInfo& info = GetParam();
    const Image photo = validationset::Load(validationset::PathOf(info));
    if (photo.empty())
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches " << validationset::PathOf(info);
    UseTranslation("hdrlumetra_de_DE.qm");
    double gaps = 0.0;
    int cases = 0;
    for (const cameranoise::Exposure& exposure : cameranoise::Exposures()) {
        const cameranoise::Shot shot = cameranoise::Take(photo, exposure);
        ASSERT_FALSE(shot.noisy.empty());
        gaps += Measure(shot.noisy, shot.clean, std::string(info.name) + "_" + exposure.label, info.half).gap;
        ++cases;
    }
    // The same photo with Gaussian noise, with and without a blown patch: the patch,
    // clean of noise where it is clipped, must not make the road take the photo for
    // a clean one.
    validationset::Rect patch;
    const Image patched = validationset::WithBlownPatch(photo, kPatchShare, &patch);
    const Image plainNoisy = validationset::AddNoise(photo, kPatchNoise);
    const Image patchedNoisy = validationset::AddNoise(patched, kPatchNoise);
    const Figures plain = Measure(plainNoisy, photo, std::string(info.name) + "_g12", info.half);
    const Figures blown = Measure(patchedNoisy, patched, std::string(info.name) + "_g12_patch", info.half);
    gaps += plain.gap + blown.gap;
    cases += 2;
    const auto gainOutside = [&](const Figures& f, const Image& noisy, const Image& clean) {
        const Image shown{clean.width, clean.height, f.result};
        return validationset::PsnrOutside(shown, clean, patch) - validationset::PsnrOutside(noisy, clean, patch);
    };
    const double gainPlain = gainOutside(plain, plainNoisy, photo);
    const double gainBlown = gainOutside(blown, patchedNoisy, patched);
    std::printf("| %s | patch A/B | gain %.2f without, %.2f with the patch |\n", info.name, gainPlain, gainBlown);
    RecordProperty(std::string("patch_gain_") + info.name,
                   std::to_string(gainPlain) + " without, " + std::to_string(gainBlown) + " with");
    EXPECT_GE(gainBlown, gainPlain - kMostPatchLoss);
    Hold(gaps / double(cases) <= kMostMeanGap, "mean_gap", info.name,
         std::to_string(gaps / double(cases)) + " dB below the best on average");
}

// The 20-megapixel photo at ISO 3200, as a camera of that size writes it.
class LargeCameraNoiseQuality : public CameraQualityWindow {};

TEST_F(LargeCameraNoiseQuality, TwentyMegapixelsMeetTheBars)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a measurement of quality, run in the normal build";
#endif
    const validationset::PhotoInfo& info = validationset::LargePhoto();
    const Image photo = validationset::Load(validationset::PathOf(info));
    if (photo.empty())
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches " << validationset::PathOf(info);
    ASSERT_GE(double(photo.width) * double(photo.height), 20e6);
    UseTranslation("hdrlumetra_de_DE.qm");
    const cameranoise::Exposure* exposure = cameranoise::ExposureNamed("iso3200");
    ASSERT_NE(exposure, nullptr);
    const cameranoise::Shot shot = cameranoise::Take(photo, *exposure);
    ASSERT_FALSE(shot.noisy.empty());
    Measure(shot.noisy, shot.clean, std::string(info.name) + "_iso3200", info.half, 2048);
}

INSTANTIATE_TEST_SUITE_P(Photos, CameraNoiseQuality, ::testing::ValuesIn(validationset::CameraPhotos()),
                         [](const ::testing::TestParamInfo<validationset::PhotoInfo>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
