// COptions: locale choice from language.ini or the system locale, the fallback
// through the locale table with the real compiled translation files of the build,
// language.ini round trips and the flags.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "app/options.h"
#include "app/platform.h"
#include "apptest_home.h"
#include "engine/MP_calc.h"

namespace {

// Checks how COptions chooses, stores and loads the interface language, and how init sets its
// flags. A typical test prepares language.ini or a static override, runs init with its output
// captured, then compares Locale(), the stored ini value and a translated sample word. The
// instance and both overrides are static state that outlives a test, so the fixture resets them
// before and after each one. Inputs must be in place before init, which is where the locale is
// chosen.
class OptionsTest : public FreshHome {
protected:
    void SetUp() override
    {
        // The base comes first because it points HOME at the temporary folder; the COptions
        // instance of an earlier test is dropped after that.
        FreshHome::SetUp();
        COptions::destroy();
        COptions::s_systemLocaleOverride.clear();
        COptions::s_translationsFolderOverride.clear();
    }
    void TearDown() override
    {
        // The instance goes while HOME still names the temporary folder; the base restores it
        // last.
        COptions::destroy();
        COptions::s_systemLocaleOverride.clear();
        COptions::s_translationsFolderOverride.clear();
        FreshHome::TearDown();
    }
    QString LanguageIni() const { return PerUser() + "language.ini"; }
    // Runs init and returns what it printed.
    std::string InitCapturingOutput()
    {
        std::ostringstream out;
        std::streambuf* old = std::cout.rdbuf(out.rdbuf());
        COptions::getInstance()->init();
        // The old buffer must be back before out is destroyed, or std::cout would keep a pointer
        // to a dead buffer.
        std::cout.rdbuf(old);
        return out.str();
    }
    void WriteLanguageIni(const QString& locale)
    {
        QDir().mkpath(PerUser());
        // The temporary QSettings is destroyed at the end of this statement, which writes the
        // value out before init looks for it.
        QSettings(LanguageIni(), QSettings::IniFormat).setValue("locale", locale);
    }
};

TEST_F(OptionsTest, BuildShipsAUsableTranslationForEveryLocale)
{
    for (const QString& l : COptions::Locales()) {
        EXPECT_TRUE(QFile::exists(COptions::TranslationFile(l) + ".qm")) << l.toStdString();
        EXPECT_TRUE(COptions::getInstance()->IsLocaleAvailable(l)) << l.toStdString();
    }
    EXPECT_FALSE(COptions::getInstance()->IsLocaleAvailable("nl_NL"));
    // The order counts too: a missing translation falls back to the first usable entry.
    EXPECT_EQ(COptions::Locales(), (QStringList{"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"}));
}

TEST_F(OptionsTest, SystemLocaleIsMappedAndStored)
{
    struct Case {
        const char* system;
        // Swiss German and Canadian French go to the table's entry for their language, but it_CH
        // goes to en_GB although it_IT is in the table.
        const char* chosen;
    } cases[] = {{"de_CH", "de_DE"}, {"de_AT", "de_DE"}, {"en_AU", "en_GB"}, {"fr_CA", "fr_FR"},
                 {"en_US", "en_US"}, {"it_CH", "en_GB"}, {"nl_NL", "en_GB"}, {"es_ES", "es_ES"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        // Otherwise the locale stored by the previous case would win: de_DE from de_CH would also
        // answer en_AU.
        QFile::remove(LanguageIni());
        COptions::s_systemLocaleOverride = c.system;
        const std::string out = InitCapturingOutput();
        EXPECT_EQ(COptions::getInstance()->Locale(), c.chosen);
        EXPECT_EQ(IniValue(LanguageIni(), "locale").toString(), c.chosen);
        EXPECT_NE(out.find(std::string("Selected Locale: ") + c.chosen + "\n"), std::string::npos) << out;
    }
    EXPECT_EQ(COptions::MapSystemLocale("DE_at"), "de_DE");
}

TEST_F(OptionsTest, StoredLocaleWinsOverTheSystemLocale)
{
    WriteLanguageIni("fr_FR");
    COptions::s_systemLocaleOverride = "de_DE";
    InitCapturingOutput();
    COptions* o = COptions::getInstance();
    EXPECT_EQ(o->Locale(), "fr_FR");
    // The German source text comes back in French, so the translation file was really loaded and
    // not just the name set.
    EXPECT_EQ(o->m_Translator.translate("HDRProgressWindow", "Fortfahren"), "Continuer");
}

TEST_F(OptionsTest, UnsupportedStoredLocaleFallsBackToBritishEnglish)
{
    for (const char* stored : {"", "fr_fr", "xx"}) {
        SCOPED_TRACE(stored);
        WriteLanguageIni(stored);
        InitCapturingOutput();
        EXPECT_EQ(COptions::getInstance()->Locale(), "en_GB");
        EXPECT_EQ(COptions::getInstance()->m_Translator.translate("HDRProgressWindow", "Fortfahren"), "Continue");
    }
}

TEST_F(OptionsTest, MissingTranslationFallsBackToTheFirstUsableEntry)
{
    // A copy of the build's translations without the French file.
    QTemporaryDir folder;
    const QString from = Platform::ResourceFolder("translations");
    for (const QString& l : COptions::Locales())
        if (l != "fr_FR") {
            ASSERT_TRUE(QFile::copy(from + "hdrlumetra_" + l + ".qm", folder.filePath("hdrlumetra_" + l + ".qm")));
        }
    COptions::s_translationsFolderOverride = folder.path() + "/";
    WriteLanguageIni("fr_FR");
    InitCapturingOutput();
    // fr_FR is a supported name without a file, so the search takes de_DE, first in the table, and
    // not en_GB as for an unsupported name. The replacement is also written back.
    EXPECT_EQ(COptions::getInstance()->Locale(), "de_DE");
    EXPECT_EQ(IniValue(LanguageIni(), "locale").toString(), "de_DE");

    // Without any usable file the interface stays untranslated and the candidate stands.
    QTemporaryDir empty;
    COptions::s_translationsFolderOverride = empty.path() + "/";
    WriteLanguageIni("it_IT");
    InitCapturingOutput();
    EXPECT_EQ(COptions::getInstance()->Locale(), "it_IT");
    EXPECT_TRUE(COptions::getInstance()->m_Translator.isEmpty());
}

TEST_F(OptionsTest, SetLocaleStoresOnlyTableEntriesAndKeepsTheTranslator)
{
    WriteLanguageIni("en_GB");
    InitCapturingOutput();
    COptions* o = COptions::getInstance();
    o->SetLocale("nl_NL");
    // A refused locale changes neither the instance nor the file.
    EXPECT_EQ(o->Locale(), "en_GB");
    EXPECT_EQ(IniValue(LanguageIni(), "locale").toString(), "en_GB");
    o->SetLocale("it_IT");
    EXPECT_EQ(o->Locale(), "it_IT");
    EXPECT_EQ(IniValue(LanguageIni(), "locale").toString(), "it_IT");
    // The new language takes effect at the next init.
    EXPECT_EQ(o->m_Translator.translate("HDRProgressWindow", "Fortfahren"), "Continue");
    InitCapturingOutput();
    EXPECT_EQ(o->m_Translator.translate("HDRProgressWindow", "Fortfahren"), "Continua");
}

TEST_F(OptionsTest, FlagsAfterInitFollowTheBatchMode)
{
    COptions* o = COptions::getInstance();
    EXPECT_TRUE(o->m_bPreviewBuffer);
    EXPECT_TRUE(o->m_bRealTime);
    // The batch mode lives outside COptions, so destroying the instance would not restore it.
    const int saved = MP_UI_GetIsBatchMode();
    MP_UI_SetIsBatchMode(0);
    // Cleared by hand so that the check after init proves init sets it again.
    o->m_bRealTime = false;
    InitCapturingOutput();
    EXPECT_FALSE(o->m_bPreviewBuffer);
    EXPECT_TRUE(o->m_bRealTime);
    MP_UI_SetIsBatchMode(1);
    InitCapturingOutput();
    EXPECT_TRUE(o->m_bPreviewBuffer);
    MP_UI_SetIsBatchMode(saved);
    EXPECT_EQ(COptions::getInstancePtr(), o);
    COptions::destroy();
    // getInstancePtr reports a missing instance as null and creates none. TearDown then calls
    // destroy again with no instance left.
    EXPECT_EQ(COptions::getInstancePtr(), nullptr);
}

} // namespace
