// Every shipped translation names a category button and its preset category
// alike, so a title built from a button's label finds the tile titled by its
// category: the road by which the automatic denoise finds "ISO n" presets.
#include "postprocessing/presettest_support.h"

#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

QString TranslationsFolder()
{
    const QString app = QCoreApplication::applicationDirPath();
    return app.left(app.lastIndexOf('/')) + "/translations/";
}

TEST(PresetCategoryTranslations, LabelsAndKeysAgreeInEveryShippedLanguage)
{
    const char* const labels[] = {"Benutzer", "Prozentual", "Schärfen", "Jpg", "RAW", "Mobile", "Web", "Favouriten"};
    const char* const keys[] = {"user", "percent", "sharpen", "jpg", "raw", "mobile", "web", "favourites"};
    const QStringList files = QDir(TranslationsFolder()).entryList({"hdrlumetra_*.qm"}, QDir::Files);
    ASSERT_EQ(files.size(), 6);
    for (const QString& file : files) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(TranslationsFolder() + file)) << file.toStdString();
        for (int i = 0; i < 8; ++i) {
            const QString label = translator.translate("HDRPresetsDockWidget", labels[i]);
            EXPECT_FALSE(label.isEmpty()) << file.toStdString() << " " << labels[i];
            EXPECT_EQ(label, translator.translate("PPPresetCategory", keys[i])) << file.toStdString() << " " << keys[i];
        }
    }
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
            EXPECT_EQ(dock.CategoryButton(0)->text(), c.all);
            HDRPresetGroupBox* tile = dock.GetPresetGroupBoxByTitle(dock.GetCategoryName(2) + " ISO 800");
            EXPECT_EQ(tile, dock.GetPresetGroupBox(0)) << c.file;
        }
        std::cout.rdbuf(old);
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace
