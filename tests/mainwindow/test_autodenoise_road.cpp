// The road the program is bought for: a noisy photo given on the command line is
// opened by the real main window (offscreen, fresh home, the build's generated
// system presets), its noise is measured, the percent preset of its ISO step is
// chosen, the ladder is walked, and the result shown is clearly less noisy.
// Flat greys with Gaussian noise of four strengths are written as 16-bit TIFFs at
// test time; the Canon CR2 of scripts/fetch-testdata.sh is used when fetched.
#include "mainwindow/autodenoise_fixture.h"

namespace {

struct Language {
    const char* translation;
    const char* percent;  // the percent category's caption
};

void PrintTo(const Language& language, std::ostream* os) { *os << language.translation; }

const Language kLanguages[] = {{"hdrlumetra_de_DE.qm", "Prozentual"}, {"hdrlumetra_en_GB.qm", "Percent"}};

class AutomaticDenoiseRoad : public autodenoisetest::AutoDenoiseWindow,
                             public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        AutoDenoiseWindow::SetUp();
        UseTranslation(GetParam().translation);
    }
};

TEST_P(AutomaticDenoiseRoad, NoisyGreysGetThePresetOfTheirNoiseAndComeOutSmoother)
{
    const double sigmas[] = {200, 600, 1500, 3000};
    std::vector<Outcome> outcomes;
    for (double sigma : sigmas) {
        SCOPED_TRACE(sigma);
        const QString path = autodenoisetest::WriteNoisyGrey(Home() + QStringLiteral("/grey%1.tif").arg(int(sigma)), sigma);
        const Outcome o = Open(path, GetParam().percent);
        EXPECT_LT(o.resultNoise, o.sourceNoise);
        EXPECT_GT(o.resultSpread, 0.0);
        EXPECT_LT(o.resultSpread, 0.6 * sigma);
        outcomes.push_back(o);
    }
    for (size_t i = 1; i < outcomes.size(); ++i) {
        EXPECT_GT(outcomes[i].sourceIso, outcomes[i - 1].sourceIso) << sigmas[i];
        EXPECT_GE(outcomes[i].finalIso, outcomes[i - 1].finalIso) << sigmas[i];
    }
    EXPECT_GT(outcomes.back().finalIso, outcomes.front().finalIso);
}

TEST_P(AutomaticDenoiseRoad, RealCanonRawGetsAPercentPresetAndLessNoise)
{
    const QString raw = autodenoisetest::TestDataFolder() + QStringLiteral("/raw/IMG_5952.CR2");
    if (!QFileInfo::exists(raw))
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches " << raw.toStdString();
    const Outcome o = Open(raw, GetParam().percent);
    EXPECT_GT(o.sourceIso, 0);
    EXPECT_LT(o.resultNoise, o.sourceNoise);
}

INSTANTIATE_TEST_SUITE_P(Languages, AutomaticDenoiseRoad, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return QString::fromLatin1(info.param.translation).section('_', 1, -1).section('.', 0, 0)
                                 .remove('_').toStdString();
                         });

} // namespace
