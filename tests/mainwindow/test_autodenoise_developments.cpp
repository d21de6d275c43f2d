// The automatic denoise on photos of other cameras than the one it was tuned on,
// opened by the real main window (offscreen). Each development of
// support/cameradevelopment.h is one test: its camera photos, each at one exposure
// (normal, pushed or night, turning with the development so that across them
// every photo meets every exposure), the fog with 6 % blown and one soft photo of
// 24 megapixels (its ladder compared on the central 2048 x 2048 pixels). The
// developments held out are the check; those tuned on run as well, marked
// "tune". Each case prints a table row; each development a summary.
//
// The bars, on every case: every level beats the noisy input; "homogen" within
// 0.5 dB of the ladder's best step on 90 % of the cases and none more than 1 dB
// below; the mean gap of a development no lower than -0.3 dB; the source reading
// within 0.8 to 1.25 of the true noise (the RMS of noisy - clean on the clean
// photo's flat pixels); the panel's result reading within a factor of two of the
// noise a viewer sees in the result; the three levels ordered by that noise and
// not all on one step. Every bar is asserted and recorded ("bar_<name>_<case>" 1
// or 0, and per development "share_…", "mean_gap_…"), so the table shows where
// the program stands.
// Skipped without the set (scripts/fetch-testdata.sh).
#include "mainwindow/autodenoise_quality.h"
#include "support/cameradevelopment.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

using validationset::Image;
using namespace autodenoisequality;

constexpr double kNearGap = 0.5, kNearShare = 0.9, kWorstGap = 1.0, kMeanGap = 0.3;
constexpr double kSourceLow = 0.8, kSourceHigh = 1.25;
constexpr int kLadderSide = 2048;

// Records a bar's outcome on a case and asserts it.
void Bar(bool met, const std::string& name, const std::string& key, const std::string& miss)
{
    testing::Test::RecordProperty("bar_" + name + "_" + key, met ? 1 : 0);
    EXPECT_TRUE(met) << name << ": " << miss;
}

// The cases of one development the test runs, out of cameradevelopment::CasesOf.
std::vector<cameradevelopment::Case> QualityCases(const cameradevelopment::Development& d)
{
    const auto& all = cameradevelopment::Developments();
    const size_t index = size_t(&d - all.data());
    const auto& exposures = cameradevelopment::Exposures();
    const auto& soft = validationset::SoftLargePhotos();
    std::vector<cameradevelopment::Case> out;
    size_t photo = 0;
    for (const cameradevelopment::Case& c : cameradevelopment::CasesOf(d)) {
        const bool large = std::find_if(soft.begin(), soft.end(), [&](const validationset::PhotoInfo& p) {
                               return &p == c.photo;
                           }) != soft.end();
        if (c.blownShare > 0.0)
            out.push_back(c);
        else if (large && c.photo == &soft[index % soft.size()])
            out.push_back(c);
        else if (!large && c.exposure == &exposures[(photo / exposures.size() + index) % exposures.size()])
            out.push_back(c);
        photo += large || c.blownShare > 0.0 ? 0 : 1;
    }
    return out;
}

class DevelopmentQuality : public autodenoisetest::AutoDenoiseWindow,
                           public ::testing::WithParamInterface<std::string> {
protected:
    struct Figures {
        double gap = 0.0;
        bool near = false;
    };

    Figures Measure(const cameradevelopment::Case& c, const Image& noisy, const Image& clean)
    {
        Figures f;
        std::string key = cameradevelopment::CaseName(c);
        std::replace(key.begin(), key.end(), ' ', '_');
        SCOPED_TRACE(key);
        const QString path = Home() + QStringLiteral("/%1.tif").arg(QString::fromStdString(key));
        autodenoisetest::WriteTiff16(path, noisy.width, noisy.height, noisy.rgb.data());
        const Outcome o = Open(path, "Prozentual", true);
        if (o.result.size() != clean.rgb.size() || o.levels.size() != 2u) {
            ADD_FAILURE() << "the road showed no result with its levels";
            return f;
        }
        const double input = validationset::Psnr(noisy.rgb, clean.rgb);
        const double automatic = validationset::Psnr(o.result, clean.rgb);
        const int kept = IsoLadder::StepOfIso(float(o.finalIso));
        EXPECT_GE(kept, 0) << "kept ISO " << o.finalIso;
        const bool cropped = std::min(noisy.width, noisy.height) > kLadderSide;
        const int x0 = (noisy.width - kLadderSide) / 2, y0 = (noisy.height - kLadderSide) / 2;
        const Image ladderNoisy = cropped ? validationset::Crop(noisy, x0, y0, kLadderSide, kLadderSide) : noisy;
        const Image ladderClean = cropped ? validationset::Crop(clean, x0, y0, kLadderSide, kLadderSide) : clean;
        LadderScores scores(host_->system, ladderNoisy, ladderClean);
        const int best = scores.Best(std::max(kept, 0));
        f.gap = (cropped && kept >= 0 ? scores.At(kept) : automatic) - scores.At(best);
        f.near = f.gap >= -kNearGap;

        const validationset::FlatNoise truth = validationset::NoiseOnFlat(noisy, clean);
        const double sourceSigma = double(o.sourceNoise) / double(MP_NoiseValueOfSigma(1.0f));
        const double sourceRatio = truth.rms > 0.0 ? sourceSigma / truth.rms : 0.0;
        const std::vector<LevelResult> levels = LevelsOf(o, clean);
        const double left = double(MP_NoiseValueOfSigma(float(levels[1].seen)));
        const double panelRatio = left > 0.0 ? double(o.resultNoise) / left : 0.0;
        const validationset::Clipping clipped = validationset::ClippedShares(noisy);
        std::printf("| %s | %s | %s | %.1f%% / %.1f%% | noisy %.2f | kept %d %.2f | best %d %.2f | gap %.2f | "
                    "source %.2f of true %.2f | panel %.2f | weich %d %.2f | koernig %d %.2f |\n",
                    key.c_str(), c.development->use == cameradevelopment::Use::Tune ? "tune" : "check",
                    c.development->jpegQuality > 0 ? "JPEG" : "16-bit", 100.0 * clipped.blown,
                    100.0 * clipped.crushed, input, o.finalIso, automatic, IsoLadder::Step(best).iso, scores.At(best),
                    f.gap, sourceRatio, truth.rms / 257.0, panelRatio, levels[0].iso, levels[0].psnr, levels[2].iso,
                    levels[2].psnr);
        std::fflush(stdout);
        RecordProperty("noisy_" + key, std::to_string(input));
        RecordProperty("kept_" + key, o.finalIso);
        RecordProperty("best_" + key, IsoLadder::Step(best).iso);
        RecordProperty("gap_" + key, std::to_string(f.gap));
        RecordProperty("source_" + key, std::to_string(sourceRatio) + " of the true noise " +
                                            std::to_string(truth.rms / 257.0) + " (luma " +
                                            std::to_string(truth.luma / 257.0) + ", chroma " +
                                            std::to_string(truth.chroma / 257.0) + ")");
        RecordProperty("panel_" + key, std::to_string(panelRatio));

        bool above = true;
        for (const LevelResult& l : levels)
            above = above && l.psnr > input;
        Bar(above, "above_input", key, "a level at or below the noisy input");
        Bar(f.gap >= -kWorstGap, "worst_gap", key, std::to_string(f.gap) + " dB off the best");
        Bar(sourceRatio >= kSourceLow && sourceRatio <= kSourceHigh, "source", key,
            "reads " + std::to_string(sourceRatio) + " of the true noise");
        Bar(panelRatio >= 1.0 / kPanelFactor && panelRatio <= kPanelFactor, "panel", key,
            "reads " + std::to_string(panelRatio) + " of the noise left");
        bool ordered = true;
        for (size_t i = 0; i + 1 < levels.size(); ++i)
            ordered = ordered && levels[i].seen <= levels[i + 1].seen * (1.0 + kSameNoise);
        const bool room = kept > 0 && kept + 1 < IsoLadder::STEPS;
        const bool differ = !room || !(levels[0].iso == levels[1].iso && levels[1].iso == levels[2].iso);
        Bar(ordered && differ, "levels", key,
            std::string(ordered ? "" : "not ordered by the noise left ") + (differ ? "" : "all on one step"));
        return f;
    }
};

TEST_P(DevelopmentQuality, TheCasesMeetTheBars)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a measurement of quality, run in the normal build";
#endif
    const cameradevelopment::Development* named = cameradevelopment::DevelopmentNamed(GetParam().c_str());
    ASSERT_NE(named, nullptr);
    const cameradevelopment::Development& d = *named;
    UseTranslation("hdrlumetra_de_DE.qm");
    int cases = 0, near = 0;
    double gaps = 0.0, worst = 0.0;
    for (const cameradevelopment::Case& c : QualityCases(d)) {
        const Image photo = cameradevelopment::PhotoOf(c);
        if (photo.empty())
            continue;
        const cameradevelopment::Shot shot = cameradevelopment::Take(photo, d, *c.exposure);
        ASSERT_FALSE(shot.noisy.empty());
        const Figures f = Measure(c, shot.noisy, shot.clean);
        ++cases;
        near += f.near ? 1 : 0;
        gaps += f.gap;
        worst = std::min(worst, f.gap);
    }
    if (cases == 0)
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches the photos into " << validationset::Folder();
    const double share = double(near) / double(cases), mean = gaps / double(cases);
    std::printf("# %s (%s): %d cases, within 0.5 dB %d (%.0f %%), worst gap %.2f dB, mean gap %.2f dB\n", d.name,
                d.use == cameradevelopment::Use::Tune ? "tune" : "check", cases, near, 100.0 * share, worst, mean);
    RecordProperty(std::string("share_") + d.name, std::to_string(share));
    RecordProperty(std::string("mean_gap_") + d.name, std::to_string(mean));
    Bar(share >= kNearShare, "near_best", d.name, std::to_string(100.0 * share) + " % within 0.5 dB");
    Bar(mean >= -kMeanGap, "mean_gap", d.name, std::to_string(mean) + " dB on average");
}

std::vector<std::string> AllDevelopments()
{
    std::vector<std::string> out;
    for (const cameradevelopment::Development& d : cameradevelopment::Developments())
        out.push_back(d.name);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Developments, DevelopmentQuality, ::testing::ValuesIn(AllDevelopments()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
