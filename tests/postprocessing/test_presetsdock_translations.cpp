// A title built from a category button's label finds the tile titled by its
// category in every language: the road by which the automatic denoise finds
// "ISO n" presets.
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

TEST(PresetCategoryTranslations, TitleFromTheButtonFindsTheTile)
{
    struct Case {
        const char* file;
        const char* all;
    };
    for (const Case& c : {Case{"hdrlumetra_de_DE.qm", "Alle: 2"}, Case{"hdrlumetra_en_GB.qm", "All: 2"}}) {
        presettest::ScriptedHost host;
        presettest::WritePreset(host.system + "noctaropp_v2_percent_0000800.ini", "ISO 800", "percent");
        presettest::WritePreset(host.system + "noctaropp_v2_sharpen_0000800.ini", "ISO 800", "sharpen");
        QTranslator translator;
        ASSERT_TRUE(translator.load(TranslationsFolder() + c.file));
        QCoreApplication::installTranslator(&translator);
        std::ostringstream quiet;
        std::streambuf* old = std::cout.rdbuf(quiet.rdbuf());
        {
            HDRPresetsDockWidget dock("Voreinstellungen", nullptr, Qt::WindowFlags());
            EXPECT_EQ(dock.Filter()->CategoryButton(0)->text(), c.all);
            HDRPresetGroupBox* tile = dock.GetPresetGroupBoxByTitle(dock.GetCategoryName(2) + " ISO 800");
            EXPECT_EQ(tile, dock.GetPresetGroupBox(0)) << c.file;
        }
        std::cout.rdbuf(old);
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace
