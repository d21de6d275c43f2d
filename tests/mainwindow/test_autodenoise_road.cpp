// The road the program is bought for: a noisy photo given on the command line is
// opened by the real main window (offscreen, fresh home, the build's generated
// system presets), its noise is measured, the percent preset of its ISO step is
// chosen, the ladder is walked, and the result shown is clearly less noisy.
// Flat greys with Gaussian noise of four strengths are written as 16-bit TIFFs at
// test time; the Canon CR2 of scripts/fetch-testdata.sh is used when fetched.
#include "mainwindow/autodenoise_fixture.h"
#include "mainwindow/xdisplay_input.h"

#include "batch/batchseriesprocessor.h"
#include "pipeline/isoladder.h"

#include <QDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <random>

namespace {

struct Language {
    const char* translation;  // null: no translation installed
    const char* percent;      // the percent category's caption
};

std::string LanguageName(const Language& language)
{
    if (!language.translation)
        return "none";
    return QString::fromLatin1(language.translation).section('_', 1, -1).section('.', 0, 0).remove('_').toStdString();
}

void PrintTo(const Language& language, std::ostream* os) { *os << LanguageName(language); }

const Language kLanguages[] = {{"hdrlumetra_de_DE.qm", "Prozentual"},
                               {"hdrlumetra_en_GB.qm", "Percent"},
                               {"hdrlumetra_en_US.qm", "Percent"},
                               {nullptr, "Prozentual"}};

class AutomaticDenoiseRoad : public autodenoisetest::AutoDenoiseWindow,
                             public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        AutoDenoiseWindow::SetUp();
        if (GetParam().translation)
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
    // On a flat grey every stronger step comes a little nearer the clean grey, so
    // the climb past the walk's step may go on to the ladder's top on a quiet grey
    // and stop a few steps short on a noisier one: the kept steps need not follow
    // the noise from grey to grey, but none lies below its source's.
    for (size_t i = 1; i < outcomes.size(); ++i)
        EXPECT_GT(outcomes[i].sourceIso, outcomes[i - 1].sourceIso) << sigmas[i];
    for (size_t i = 0; i < outcomes.size(); ++i)
        EXPECT_GE(outcomes[i].finalIso, outcomes[i].sourceIso) << sigmas[i];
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
                         [](const ::testing::TestParamInfo<Language>& info) { return LanguageName(info.param); });

} // namespace

namespace {

using LibraryView = autodenoisetest::AutoDenoiseWindow;

// Start-up opens the photo before the window shows, so the library chooses its
// tile while the tile area has no size yet; once shown, the chosen tile is in view.
TEST_F(LibraryView, ChosenTileIsInViewOnceTheWindowShows)
{
    const QString path = autodenoisetest::WriteNoisyGrey(Home() + QStringLiteral("/grey.tif"), 3000);
    UseTranslation("hdrlumetra_de_DE.qm");
    auto w = Make(path);
    HDRPresetsDockWidget* library = w->m_pPresetsDockWidget;
    ASSERT_NE(library, nullptr);
    HDRPresetGroupBox* tile = library->GetSelectedPresetGroupBox();
    ASSERT_NE(tile, nullptr);
    w->resize(1280, 1024);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tile->visibleRegion().isEmpty(); }, 20000)) << tile->title().toStdString();
    const QRect shown = tile->visibleRegion().boundingRect();
    EXPECT_GE(shown.width() * 2, tile->width()) << tile->title().toStdString();
    EXPECT_GE(shown.height() * 2, tile->height()) << tile->title().toStdString();
    // The tile area ends inside the dock: the grey's climb keeps the ladder's last
    // step, and an area reaching past the dock's bottom edge hid half of that tile.
    EXPECT_EQ(shown.height(), tile->height()) << tile->title().toStdString();
}

} // namespace

namespace {

using BatchClimb = autodenoisetest::AutoDenoiseWindow;

// The batch walks the ladder as the main view does, the climb included: on a noisy
// flat grey, where every stronger step comes a little nearer the clean grey,
// "homogen" and "körnig" both climb far past where their walks end without the
// climb (at most four and three steps above the source's step, which the batch
// keeps without a level), "körnig" at most as far as "homogen".
TEST_F(BatchClimb, HomogenClimbsPastTheGrainyWalkOnAFlatGrey)
{
    std::map<int, std::shared_ptr<CPostProcessing>> presets;
    for (int k = 0; k < IsoLadder::STEPS; ++k) {
        const int iso = IsoLadder::Step(k).iso;
        auto preset = std::make_shared<CPostProcessing>();
        preset->SetSettingsPath(
            QDir(host_->system).filePath(QString("noctaropp_v2_percent_%1.ini").arg(iso, 7, 10, QLatin1Char('0'))));
        ASSERT_TRUE(preset->FromSettings()) << iso;
        presets[iso] = preset;
    }
    const int width = 640, height = 480;
    std::vector<unsigned short> grey(size_t(width) * height * 3);
    std::mt19937 rng(17u);
    std::normal_distribution<double> noise(0.0, 600.0);
    for (unsigned short& v : grey)
        v = static_cast<unsigned short>(std::clamp(30000.0 + noise(rng), 0.0, 65535.0));
    int kept[3] = {};
    const IsoLadder::ELevel levels[3] = {IsoLadder::eLevelEven, IsoLadder::eLevelGrainy, IsoLadder::eLevelNone};
    for (int l = 0; l < 3; ++l) {
        CBatchSeriesProcessor::SSettings settings;
        settings.level = levels[l];
        settings.isoPresets = presets;
        CBatchSeriesProcessor batch(settings);
        std::lock_guard<std::recursive_mutex> lock(CPostProcessing::BufferLock());
        ASSERT_TRUE(batch.DenoiseBuffer(grey.data(), width, height));
        kept[l] = IsoLadder::StepOfIso(float(batch.LastIso()));
        ASSERT_GE(kept[l], 0);
    }
    const int source = kept[2];
    for (int l = 0; l < 2; ++l)
        EXPECT_GT(kept[l], source + IsoLadder::LevelClimb(levels[l]).most + 2)
            << "level " << levels[l] << " kept " << kept[l] << ", the source's step " << source;
    EXPECT_LE(kept[1], kept[0]) << "homogen " << kept[0] << ", koernig " << kept[1];
}

// The three levels on a real X display: the pointer of the X server (xdotool) clicks
// "weich", "körnig" and "homogen" where the denoise area shows them. Each click walks
// the ladder again and shows its own step: "weich" a stronger one, "körnig" a
// weaker one, and "homogen" again the first result (that the levels order the
// noise a viewer sees is the quality test's, on the validation photos). Run by
// the xvfb_autolevel_road test on its own Xvfb; skipped in the offscreen suites.
class AutoLevelXvfbRoad : public autodenoisetest::AutoDenoiseWindow {
protected:
    void SetUp() override
    {
        if (!xinput::OnDisplayRoad())
            GTEST_SKIP() << "runs on its own X display (xvfb_autolevel_road)";
        AutoDenoiseWindow::SetUp();
    }
    struct Shown {
        int iso = 0;
        std::vector<unsigned short> result;
    };
    static Shown Now(HDRDenoiseArea* area)
    {
        Shown s;
        s.iso = int(area->GetDeNoiseBeforeIso());
        const QSize size = CPostProcessing::GetBufferSize();
        if (const unsigned short* result = CPostProcessing::GetBuffer())
            s.result.assign(result, result + size_t(size.width()) * size_t(size.height()) * 3);
        return s;
    }
    // Clicks the level where it is on the screen and waits until its walk has shown its step.
    static Shown Click(HDRDenoiseArea* area, QPushButton* level)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return xinput::OnScreen(level) && level->isEnabled(); },
                                    xinput::kStateLimitMs));
        xinput::ClickAt(level);
        EXPECT_TRUE(QTest::qWaitFor([&] { return level->isChecked() && !area->IsDeNoiseAutoPending(); },
                                    xinput::kStateLimitMs))
            << level->text().toStdString();
        // The walk runs inside the click's handler: once the level is checked and
        // nothing is pending, the shown result is the level's.
        return Now(area);
    }
};

TEST_F(AutoLevelXvfbRoad, ClickedLevelsShowTheirOwnSteps)
{
    UseTranslation("hdrlumetra_de_DE.qm");
    const QString path = autodenoisetest::WriteNoisyGrey(Home() + QStringLiteral("/grey.tif"), 3000);
    auto w = Make(path);
    HDRDenoiseArea* area = w->m_pPostProcessingDockWidget ? w->m_pPostProcessingDockWidget->Denoise() : nullptr;
    ASSERT_NE(area, nullptr);
    w->resize(1280, 1024);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get(), xinput::kStateLimitMs));
    EXPECT_EQ(area->DeNoiseAutoLevel1Button->text(), QString::fromUtf8("weich"));
    EXPECT_EQ(area->DeNoiseAutoLevel3Button->text(), QString::fromUtf8("körnig"));
    ASSERT_TRUE(area->DeNoiseAutoLevel2Button->isChecked());
    const Shown homogen = Now(area);
    ASSERT_FALSE(homogen.result.empty());

    const Shown weich = Click(area, area->DeNoiseAutoLevel1Button);
    const Shown koernig = Click(area, area->DeNoiseAutoLevel3Button);
    const Shown again = Click(area, area->DeNoiseAutoLevel2Button);

    EXPECT_GT(weich.iso, homogen.iso);
    EXPECT_LT(koernig.iso, homogen.iso);
    EXPECT_NE(weich.result, homogen.result);
    EXPECT_NE(koernig.result, homogen.result);
    EXPECT_NE(weich.result, koernig.result);
    // The walk of "homogen" from the same start keeps the same step and result.
    EXPECT_EQ(again.iso, homogen.iso);
    EXPECT_EQ(again.result, homogen.result);
    std::printf("levels on the grey: weich ISO %d, homogen ISO %d, koernig ISO %d\n", weich.iso, homogen.iso,
                koernig.iso);
}

} // namespace
