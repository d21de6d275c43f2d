// Qt's own texts follow the interface language: a German run shows a file
// dialog's labels and the standard buttons in German, an English one in English.
#include "app/options.h"
#include "app/qttranslations.h"
#include "apptest_home.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

class QtDialogTexts : public FreshHome {
protected:
    void TearDown() override
    {
        // Needed although the loop removes the translator itself, because a failed ASSERT leaves
        // the test before that line. Removing one that is not installed does nothing.
        QCoreApplication::removeTranslator(&::QtTranslations::Translator());
        COptions::destroy();
        COptions::s_systemLocaleOverride.clear();
        FreshHome::TearDown();
    }
};

TEST_F(QtDialogTexts, FileDialogAndStandardButtonsSpeakTheInterfaceLanguage)
{
    struct Case {
        const char* locale;
        const char* catalogue;
        const char* lookIn;
        const char* fileName;
        const char* save;
        const char* cancel;
    };
    // The ampersands mark the shortcut letters and are part of the texts compared. In the English
    // round these are Qt's built-in source texts.
    const Case cases[] = {
        {"de_DE", "qtbase_de.qm", "Suchen in:", "Datei&name:", "S&peichern", "Abbrechen"},
        {"en_US", "qtbase_en.qm", "Look in:", "File &name:", "&Save", "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The options are a single shared object, so the old one has to go before the new locale
        // is set and init() runs.
        COptions::destroy();
        COptions::s_systemLocaleOverride = c.locale;
        QFile::remove(PerUser() + "language.ini");
        COptions* options = COptions::getInstance();
        options->init();
        ASSERT_EQ(options->Locale(), c.locale);
        // English is Qt's source language: its catalogue is found but holds no message.
        ASSERT_EQ(QFileInfo(::QtTranslations::Translator().filePath()).fileName(), c.catalogue)
            << "qt6-translations-l10n is installed by install-deps.sh";
        // Installed before the dialogs are made, because they fetch their texts while being built.
        QCoreApplication::installTranslator(&::QtTranslations::Translator());

        QFileDialog dialog(nullptr, QStringLiteral("t"));
        // A native dialog would not contain the child widgets that are looked up by name below.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        const auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        const auto* fileName = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        const auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        // findChild gives null for an unknown name, so the test stops here before using the
        // pointers.
        ASSERT_TRUE(lookIn && fileName && box);
        EXPECT_EQ(lookIn->text(), c.lookIn);
        EXPECT_EQ(fileName->text(), c.fileName);
        // Collected by role and not by position, since button order depends on the platform style.
        // Exactly one accept button is expected.
        QStringList accept;
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QDialogButtonBox::AcceptRole)
                accept << b->text();
        EXPECT_EQ(accept, QStringList{c.save});

        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), c.cancel);
        // Taken out again so that the next language starts with no translator installed.
        QCoreApplication::removeTranslator(&::QtTranslations::Translator());
    }
}

} // namespace
