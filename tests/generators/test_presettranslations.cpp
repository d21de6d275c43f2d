// Every shipped translation gives each category button's label (context
// "HDRPresetsDockWidget") a word of its language, and where it also has an entry
// for the category's key (context "PPPresetCategory", the word a search tag or a
// preset of an unknown category is shown by), the two read alike.
#include <gtest/gtest.h>

#include <QDir>
#include <QTranslator>

namespace {

const char* const kLabels[9] = {"Alle", "Benutzer", "Prozentual", "Schärfen", "Jpg",
                                "RAW",  "Mobile",   "Web",        "Favouriten"};
const char* const kKeys[9] = {nullptr, "user", "percent", "sharpen", "jpg", "raw", "mobile", "web", "favourites"};

QStringList ShippedFiles(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

TEST(PresetCategoryTranslations, EveryLanguageTranslatesLabelsAndKeysAlike)
{
    const QString qmFolder = NOCTARO_TRANSLATIONS_DIR;
    const QStringList ts = ShippedFiles(NOCTARO_SOURCE_DIR "/resources/translations", "*.ts");
    const QStringList qm = ShippedFiles(qmFolder, "*.qm");
    ASSERT_EQ(ts.size(), 6);
    ASSERT_EQ(qm.size(), ts.size());
    for (const QString& file : qm) {
        SCOPED_TRACE(file.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(QDir(qmFolder).filePath(file)));
        const bool german = file.contains("de_DE");
        for (int i = 0; i < 9; ++i) {
            const QString label = translator.translate("HDRPresetsDockWidget", kLabels[i]);
            EXPECT_FALSE(label.isEmpty()) << kLabels[i];
            // Jpg, RAW, Mobile and Web may stay as they are; the others are words of each language.
            const bool sharedWord = i >= 4 && i <= 7;
            if (!german && !sharedWord) {
                EXPECT_NE(label, QString::fromUtf8(kLabels[i])) << "a word of its own";
            }
            if (kKeys[i]) {
                EXPECT_EQ(translator.translate("PPPresetCategory", kKeys[i]), label) << kKeys[i];
            }
        }
        for (const char* tag : {"Entrauschen", "Schärfen"})
            EXPECT_FALSE(translator.translate("PPPresetCategory", tag).isEmpty()) << tag;
    }
}

TEST(PresetCategoryTranslations, EnglishAndGermanWords)
{
    const struct {
        const char* file;
        const char* percent;
        const char* all;
        const char* favourites;
    } cases[] = {
        {"hdrlumetra_de_DE.qm", "Prozentual", "Alle", "Favouriten"},
        {"hdrlumetra_en_GB.qm", "Percent", "All", "Favourites"},
        {"hdrlumetra_en_US.qm", "Percent", "All", "Favourites"},
    };
    for (const auto& c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QDir(NOCTARO_TRANSLATIONS_DIR).filePath(c.file))) << c.file;
        EXPECT_EQ(translator.translate("PPPresetCategory", "percent"), QString::fromUtf8(c.percent)) << c.file;
        EXPECT_EQ(translator.translate("HDRPresetsDockWidget", "Alle"), QString::fromUtf8(c.all)) << c.file;
        EXPECT_EQ(translator.translate("PPPresetCategory", "favourites"), QString::fromUtf8(c.favourites)) << c.file;
    }
}

} // namespace
