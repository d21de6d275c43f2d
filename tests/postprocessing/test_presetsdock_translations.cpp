// A title built from a category button's label finds the tile titled by its
// category in every language and without a translation: the road by which the
// automatic denoise finds "ISO n" presets.
#include "postprocessing/presettest_support.h"

#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

namespace {

QString TranslationsFolder()
{
    const QString app = QCoreApplication::applicationDirPath();
    return app.left(app.lastIndexOf('/')) + "/translations/";
}

// Without a translation too: titles and captions then stay in German alike.
TEST(PresetCategoryTranslations, TitleFromTheButtonFindsTheTile)
{
    struct Case {
        const char* file;  // null: no translation installed
        const char* all;
    };
    const Case cases[] = {{nullptr, "Alle: 2"},
                          {"hdrlumetra_de_DE.qm", "Alle: 2"},
                          {"hdrlumetra_en_GB.qm", "All: 2"},
                          {"hdrlumetra_en_US.qm", "All: 2"},
                          {"hdrlumetra_fr_FR.qm", "Tous: 2"}};
    for (const Case& c : cases) {
        const char* name = c.file ? c.file : "no translation";
        presettest::ScriptedHost host;
        presettest::WritePreset(host.system + "noctaropp_v2_percent_0000800.ini", "ISO 800", "percent");
        presettest::WritePreset(host.system + "noctaropp_v2_sharpen_0000800.ini", "ISO 800", "sharpen");
        QTranslator translator;
        if (c.file) {
            ASSERT_TRUE(translator.load(TranslationsFolder() + c.file));
            QCoreApplication::installTranslator(&translator);
        }
        std::ostringstream quiet;
        std::streambuf* old = std::cout.rdbuf(quiet.rdbuf());
        {
            HDRPresetsDockWidget dock("Voreinstellungen", nullptr, Qt::WindowFlags());
            EXPECT_EQ(dock.Filter()->CategoryButton(0)->text(), c.all) << name;
            // Category 2 is the percent button, 3 the sharpen button.
            for (int category : {2, 3}) {
                HDRPresetGroupBox* tile = dock.GetPresetGroupBoxByTitle(dock.GetCategoryName(category) + " ISO 800");
                ASSERT_NE(tile, nullptr) << name << " category " << category;
                EXPECT_EQ(tile->PostProcessing()->m_sCategory, dock.Filter()->CategoryButton(category)->m_sKey)
                    << name;
            }
        }
        std::cout.rdbuf(old);
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace
