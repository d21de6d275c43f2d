// The main window started with a fresh home on the build's generated system
// presets: the library shows the sixty ISO-ladder tiles, counts them on its
// category buttons in the loaded language, and a title made of the percent
// button's label and "ISO 800" finds the ISO 800 percent tile, as the automatic
// denoise looks it up.
#include "mainwindow/mainwindow_fixture.h"

#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/hdrpresetsdockwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>
#include <array>
#include <optional>
#include <ostream>

namespace {

struct Language {
    const char* translation;          // a file of the build's translations folder
    std::array<const char*, 9> texts; // the category buttons, top left to the favourites
};

void PrintTo(const Language& language, std::ostream* os) { *os << language.translation; }

const Language kLanguages[] = {
    {"hdrlumetra_de_DE.qm",
     {"Alle: 60", "Benutzer", "Prozentual: 30", "Schärfen: 30", "Jpg", "RAW", "Mobile", "Web", "Favouriten"}},
    {"hdrlumetra_en_GB.qm",
     {"All: 60", "User", "Percent: 30", "Sharpen: 30", "Jpg", "RAW", "Mobile", "Web", "Favourites"}},
};

// Only "Alle", "Prozentual" and "Schärfen" hold a generated preset.
constexpr std::array<bool, 9> kEnabled = {true, false, true, true, false, false, false, false, false};

QString TranslationsFolder()
{
    const QString app = QCoreApplication::applicationDirPath();
    return app.left(app.lastIndexOf('/')) + "/translations/";
}

class PresetLibraryRoad : public MainWindowTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The program's own system folder (`settings` beside bin/), where the build
        // writes the generated presets; the user folder stays the fresh, empty one.
        host_.emplace();
        host_->system = PPPresets::IHost().SystemPresetFolder();
    }
    void TearDown() override
    {
        host_.reset();  // registered on top of the fresh home's host: leaves first
        MainWindowTest::TearDown();
    }

    std::optional<presettest::ScriptedHost> host_;
};

TEST_P(PresetLibraryRoad, ShowsTheGeneratedPresetsCountedAndFindsIsoTilesByTranslatedTitle)
{
    const Language& language = GetParam();
    ASSERT_EQ(QDir(host_->system).entryList({"noctaropp_v2_*.ini"}, QDir::Files).size(), 60)
        << "the build writes the system presets into " << host_->system.toStdString();
    QTranslator translator;
    ASSERT_TRUE(translator.load(TranslationsFolder() + language.translation));
    QCoreApplication::installTranslator(&translator);
    {
        auto w = Make();
        HDRPresetsDockWidget* dock = w->m_pPresetsDockWidget;
        ASSERT_NE(dock, nullptr);
        EXPECT_EQ(dock->PresetGroupBoxes().size(), 60);
        EXPECT_EQ(host_->fatalCalls, 0);

        ASSERT_EQ(dock->Filter()->CategoryButtonCount(), 9);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(dock->Filter()->CategoryButton(i)->text(), QString::fromUtf8(language.texts[size_t(i)])) << i;
            EXPECT_EQ(dock->Filter()->CategoryButton(i)->isEnabled(), kEnabled[size_t(i)]) << language.texts[size_t(i)];
        }

        const QString title = dock->GetCategoryName(2) + " ISO 800";
        HDRPresetGroupBox* tile = dock->GetPresetGroupBoxByTitle(title);
        ASSERT_NE(tile, nullptr) << title.toStdString();
        EXPECT_EQ(QFileInfo(tile->PostProcessing()->m_sSettingsPath).fileName(),
                  "noctaropp_v2_percent_0000800.ini");
        EXPECT_EQ(tile->PostProcessing()->m_sCategory, "percent");
    }
    QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(Languages, PresetLibraryRoad, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return QString::fromLatin1(info.param.translation).section('_', 1, -1).section('.', 0, 0)
                                 .remove('_').toStdString();
                         });

} // namespace
