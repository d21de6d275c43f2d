// What the quality tests of the automatic denoise share: the ladder's steps run
// on a noisy photo as the program runs them, and the bars every case of the
// validation set meets (the levels' order by the noise they leave, and the
// panel's result reading against the noise really left).
#pragma once

#include "mainwindow/autodenoise_fixture.h"
#include "engine/noise/MP_noiselevel.h"
#include "support/validationset.h"

#include <QDir>
#include <map>
#include <string>

namespace autodenoisequality {

using validationset::Image;

// The most the automatic step may lose to the ladder's best, in one case and on
// average over a photo's noise cases (dB).
// On the photos of validationset::Photos(), with the climb unbounded where the
// tiles show no texture, all 65 cases came within 0.5 dB (worst 0.22, the moss at
// 20 of 255; mean 0.04 on the tune half, 0.02 on the check half, worst photo mean
// 0.11 dB, the forest path), and 64 kept a step within one of the best or of a
// step tied with it (validationset::TIED_DB); the forest path with photon noise
// keeps one three steps above it, 0.20 dB off. Before, the cat with photon noise
// stopped a step low, 0.59 dB off, and the check half was held to 1 dB. The bars
// leave room for one decision near a bound to go the other way on another
// processor.
constexpr double kMostGap = 0.5;
constexpr double kMostMeanGap = 0.3;
// "weich" and "körnig" lie one step aside of "homogen" by design, whatever that
// step costs: on the photo set a step aside cost up to 1.67 dB, where the ladder
// doubles ("körnig" at ISO 25600 against 51200: the grey with photon noise, the
// dunes and the cat at 20 of 255; on average 0.28 dB "weich", 0.33 dB "körnig"),
// so they are held to this.
constexpr double kMostSideGap = 2.0;
// The panel's result reading describes the result when it lies within this
// factor, either way, of the noise a viewer sees in the result (read on the same
// scale: MP_NoiseValueOfSigma of validationset::SeenRemainingNoise). A factor of two
// in sigma is 6 dB, the difference between a clean and a visibly noisy result.
constexpr double kPanelFactor = 2.0;
// Two levels' remaining noise counts as the same below this relative difference
// (the same step gives the same result; different steps of a flat stretch of the
// ladder may leave all but the same noise).
constexpr double kSameNoise = 0.02;

// PSNR against the clean photo of one chain run on the noisy photo.
inline double RunChain(CPostProcessing& chain, const Image& noisy, const Image& clean)
{
    if (!CPostProcessing::InitBuffer(noisy.rgb.data(), QSize(noisy.width, noisy.height), QSize(-1, -1), false) ||
        !chain.Process(unsigned(noisy.width), unsigned(noisy.height), false).ran)
        return 0.0;
    const unsigned short* out = CPostProcessing::GetBuffer();
    return out ? validationset::Psnr(std::vector<uint16_t>(out, out + noisy.rgb.size()), clean.rgb) : 0.0;
}

// PSNR of the ladder's steps on one noisy photo, each computed once.
class LadderScores {
public:
    LadderScores(QString folder, const Image& noisy, const Image& clean)
        : folder_(std::move(folder)), noisy_(noisy), clean_(clean)
    {
    }
    double At(int step)
    {
        if (auto it = scores_.find(step); it != scores_.end())
            return it->second;
        CPostProcessing preset;
        const int iso = IsoLadder::Step(step).iso;
        preset.SetSettingsPath(
            QDir(folder_).filePath(QString("noctaropp_v2_percent_%1.ini").arg(iso, 7, 10, QLatin1Char('0'))));
        const double q = preset.FromSettings() ? RunChain(preset, noisy_, clean_) : 0.0;
        EXPECT_GT(q, 0.0) << "step " << step;
        return scores_[step] = q;
    }
    // The best step (validationset::BestStep).
    int Best(int from)
    {
        return validationset::BestStep(from, IsoLadder::STEPS, [this](int step) { return At(step); });
    }

private:
    QString folder_;
    const Image& noisy_;
    const Image& clean_;
    std::map<int, double> scores_;
};

// One level's result: its step, its PSNR, the noise it leaves (16-bit sigma),
// the part of that a viewer sees as noise (validationset::SeenRemainingNoise) and
// what the panel read for it.
struct LevelResult {
    const char* name;
    int iso = 0;
    double psnr = 0.0;
    double remaining = 0.0;
    float reading = 0.f;
    double seen = 0.0;
};

inline LevelResult MeasureLevel(const char* name, int iso, const std::vector<unsigned short>& result, float reading,
                                const Image& clean)
{
    const Image shown{clean.width, clean.height, result};
    return {name,    iso, validationset::Psnr(result, clean.rgb), validationset::RemainingNoise(shown, clean),
            reading, validationset::SeenRemainingNoise(shown, clean)};
}

// "weich", "homogen" and "körnig" of a road's outcome (autodenoisetest's Outcome:
// the default's result, then the other levels in the order of their buttons).
template <typename Outcome>
std::vector<LevelResult> LevelsOf(const Outcome& o, const Image& clean)
{
    return {MeasureLevel("weich", o.levels[0].iso, o.levels[0].result, o.levels[0].resultNoise, clean),
            MeasureLevel("homogen", o.finalIso, o.result, o.resultNoise, clean),
            MeasureLevel("koernig", o.levels[1].iso, o.levels[1].result, o.levels[1].resultNoise, clean)};
}

// Measured on both halves with the automatic denoise of this build. With the
// source read whole and the climb rising by the noise on a camera's JPEG
// (pipeline/isoladder.h, SClimbBounds::sharedRise), every camera case came within
// 0.45 dB of the best step (the sun beams at ISO 12800; the 20-megapixel lake 0.10
// dB), each photo's mean within 0.14 dB; before, up to 4.6 dB below it (the sun
// beams at ISO 3200 and 12800). With "weich" and "körnig" one step aside of the
// kept one at any cost, the three levels differ on every case with room and leave
// the noise a viewer sees in their order. The panel reads 0.58 to 1.93 of the
// noise a viewer sees in the result (validationset::SeenRemainingNoise) on the
// tune half, 0.57 to 1.49 on the check half. The moss read 0.48 at 5 of 255, 5.0
// at 20 and 3.7 at 30 while crushed shadows were left out of the reading: its
// only flat areas are its shadows, and its flattest windows elsewhere hold
// texture the result keeps. Leaving out the windows that kept far more of their
// variance than the rest brought the forest path from up to 3.5 to 1.8 and the
// moss from up to 11; before, with the cells of the grid and the plain remaining
// noise, 0.11 to 6.8.
//
// A bar on one case: "bar_<name>_<case>" records 1 where it is met and 0 where
// not, so the table shows where the program stands, and a miss names itself.
inline void Hold(bool met, const std::string& name, const std::string& key, const std::string& miss)
{
    testing::Test::RecordProperty("bar_" + name + "_" + key, met ? 1 : 0);
    EXPECT_TRUE(met) << name << ": " << miss;
}

// The bars of the levels on one case, "weich", "homogen", "körnig" in that order:
// each beats the noisy input, they leave noise a viewer sees in that order (within
// kSameNoise; the plain difference to the clean photo counts a stronger step's lost
// texture as noise, so a smoother level would read noisier),
// and where the ladder has a step on either side of the default's, not all three
// keep the same step. Records each level's figures under `key`.
inline void CheckLevels(const std::vector<LevelResult>& levels, double input, const std::string& key)
{
    ASSERT_EQ(levels.size(), 3u);
    for (const LevelResult& l : levels) {
        EXPECT_GT(l.psnr, input) << l.name;
        testing::Test::RecordProperty(std::string("level_") + l.name + "_" + key,
                                      "ISO " + std::to_string(l.iso) + ", " + std::to_string(l.psnr) + " dB, noise " +
                                          std::to_string(l.remaining / 257.0) + " of 255");
    }
    bool ordered = true;
    std::string miss;
    for (size_t i = 0; i + 1 < levels.size(); ++i)
        if (levels[i].seen > levels[i + 1].seen * (1.0 + kSameNoise)) {
            ordered = false;
            miss += std::string(levels[i].name) + " leaves more noise than " + levels[i + 1].name + " (" +
                    std::to_string(levels[i].seen / 257.0) + " against " +
                    std::to_string(levels[i + 1].seen / 257.0) + " of 255) ";
        }
    Hold(ordered, "level_order", key, miss);
    const int kept = IsoLadder::StepOfIso(float(levels[1].iso));
    if (kept > 0 && kept + 1 < IsoLadder::STEPS) {
        Hold(!(levels[0].iso == levels[1].iso && levels[1].iso == levels[2].iso), "levels_differ",
             key, "the three levels keep ISO " + std::to_string(levels[1].iso));
    }
}

// The panel's result reading against the noise a viewer sees in the shown result:
// on the flat pixels of the clean photo, the difference to it without the tone
// shifted and the texture lost or gained there (validationset::SeenRemainingNoise).
// The plain difference there counted as noise the shadows a camera's clipped
// noise lifts (up to half of it on the night shots) and the faint texture a
// strong step smooths away, which leaves a smoother picture, not a noisier one.
inline void CheckPanel(const LevelResult& shown, const std::string& key)
{
    const double truth = double(MP_NoiseValueOfSigma(float(shown.seen)));
    const double ratio = truth > 0.0 ? double(shown.reading) / truth : 0.0;
    testing::Test::RecordProperty("panel_" + key, std::to_string(shown.reading) + " read, " + std::to_string(truth) +
                                                      " left (ratio " + std::to_string(ratio) + ", " +
                                                      std::to_string(MP_NoiseValueOfSigma(float(shown.remaining))) +
                                                      " with tone and texture)");
    ASSERT_GT(shown.seen, 0.0) << "no flat pixel to read the remaining noise on";
    Hold(ratio >= 1.0 / kPanelFactor && ratio <= kPanelFactor, "panel", key,
         "the panel reads " + std::to_string(shown.reading) + " for noise of " + std::to_string(truth));
}

} // namespace autodenoisequality
