// Removing add-on packages and the start-up clean-up that follows: what goes at
// once, what waits for the next start, and that nothing outside the add-on folder
// is ever deleted.
#include "addons/addon_installer_fixture.h"

#include <QFileInfo>
#include <functional>

using namespace addontest;

namespace {
// The remove command shows this sentence as a warning when the add-on folder holds nothing it
// could remove.
const QString kNone = "Es konnten keine importierten Addons gefunden werden.";
}

// Each case builds a different folder that offers nothing to remove. The command must then stop at
// one warning, before a file dialog opens, and leave `removed_` empty.
TEST_F(InstallerTest, RemovalWithoutAPresentAddonWarnsWithoutADialog)
{
    struct Case {
        const char* what;
        // Runs after the folder has been wiped, builds the case's files and returns the registry
        // that the command is given.
        std::function<CAddonRegistry()> prepare;
    };
    const std::vector<Case> cases = {
        {"no add-on folder", [this] { return Scan(); }},
        {"a package without its list",
         [this] {
             // Written straight into the add-on folder instead of imported, so no "nolist.ini"
             // stands beside it.
             WriteExamplePackage(Addons(), "nolist.lmaddon");
             return Scan();
         }},
        {"a valid slot whose description went away",
         [this] {
             // The scan comes before the deletion, so the registry still holds a valid slot. The
             // warning shows that the command also looks at the disk and does not rely on the slot
             // alone.
             Install();
             CAddonRegistry atStart = Scan();
             EXPECT_TRUE(atStart.AddonIsValid(0));
             EXPECT_TRUE(QFile::remove(Addons() + "pkg.lmaddon"));
             return atStart;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Files left by the case before would otherwise count as a present add-on.
        QDir(Addons()).removeRecursively();
        const CAddonRegistry registry = c.prepare();
        // Cleared after the preparation, because the import in the last case shows a message of
        // its own.
        prompter_.shown.clear();
        Installer().RemoveCommand(registry, removed_);
        ASSERT_EQ(prompter_.shown.size(), 1u);
        EXPECT_EQ(prompter_.shown[0].icon, IAddonPrompter::eWarning);
        EXPECT_EQ(prompter_.shown[0].text, kNone);
        EXPECT_EQ(prompter_.dialogs, 0);
        EXPECT_TRUE(removed_.isEmpty());
    }
}

// Two commands run on one installed package, the first declined and the second confirmed, followed
// by the clean-up of the next start. What a removal leaves behind is thus checked apart from what
// the clean-up takes.
TEST_F(InstallerTest, RemovalDeletesDescriptionCatalogueAndListAndTheCleanUpTheRest)
{
    Install();
    const CAddonRegistry registry = Scan();
    // "Nein" first: nothing goes.
    prompter_.files << "/somewhere/else/pkg.lmaddon" << "/somewhere/else/pkg.lmaddon";
    // One path and one answer are used up by each command. The paths point to another folder, yet
    // the package in the add-on folder is the one that goes, so just the file name of the choice
    // counts.
    prompter_.answers << false << true;
    Installer().RemoveCommand(registry, removed_);
    EXPECT_TRUE(QFileInfo::exists(Addons() + "pkg.ini"));
    EXPECT_TRUE(removed_.isEmpty());

    Installer().RemoveCommand(registry, removed_);
    EXPECT_EQ(prompter_.caption, "Addon entfernen");
    EXPECT_EQ(prompter_.folder, Addons());
    EXPECT_EQ(prompter_.filter, "Noctaro Addon (*.lmaddon)");
    // Index 1 is the question of the confirmed run; index 0 belongs to the declined one.
    EXPECT_EQ(prompter_.questions.value(1), "pkg.lmaddon\r\n\r\nWollen Sie das Addon wirklich entfernen?");
    for (const char* gone : {"pkg.lmaddon", "xml/ops.xml", "pkg.ini"})
        EXPECT_FALSE(QFileInfo::exists(Addons() + gone)) << gone;
    // Textures and presets stay on disk until the clean-up, although the package's list is already
    // gone.
    for (const char* kept : {"textures/t.dat", "settings/a.ini", "settings/b.ini"})
        EXPECT_TRUE(QFileInfo::exists(Addons() + kept)) << kept;
    // The first message comes from the import and the second from the removal; declining shows
    // none.
    ASSERT_EQ(prompter_.shown.size(), 2u);
    EXPECT_EQ(prompter_.shown[1].title, "Addon entfernt");
    EXPECT_EQ(prompter_.shown[1].text, "Das Addon wurde erfolgtreich entfernt.\r\n\r\n\r\nNEUSTART erforderlich:"
                                       "\r\n\r\nDiese Erweiterung wird mit dem nächsten Start der Hauptanwendung "
                                       "wirksam.");
    EXPECT_EQ(removed_, QStringList{"pkg.lmaddon"});

    // The next start: every remaining file goes, then the folders, in this order.
    Installer().AddonCleanupFiles();
    // There is no file line for "xml/" because the removal already took the catalogue, but the
    // emptied folder still has to go. The add-on folder comes after its subfolders, since it must
    // be empty by then.
    const QStringList expected = {"Removing unused Addon files...",
                                  " Removing: " + Addons() + "textures/t.dat",
                                  " Removing: " + Addons() + "settings/a.ini",
                                  " Removing: " + Addons() + "settings/b.ini",
                                  "Removing unused Addon directories...",
                                  Addons() + "textures/",
                                  Addons() + "settings/",
                                  Addons() + "xml/",
                                  Addons(),
                                  QString(61, '_')};
    EXPECT_EQ(log_, expected);
    EXPECT_FALSE(QFileInfo::exists(Addons()));
}

// The package's list is extended by three files outside the add-on folder: one by absolute path,
// one through ".." and one through a link. All three must survive with their content, while the
// rest of the removal goes on.
TEST_F(InstallerTest, RemovalDeletesNothingOutsideTheAddonFolderAndNamesIt)
{
    Install();
    Write(Tmp() + "victim.txt", "keep me");
    Write(Tmp() + "victim2.txt", "keep me too");
    QDir().mkpath(Tmp() + "elsewhere");
    // A path below "away/" begins with the add-on folder's path but leads to "elsewhere", so
    // comparing path prefixes would not be enough to keep victim3.txt.
    ASSERT_TRUE(QFile::link(Tmp() + "elsewhere", Addons() + "away"));
    Write(Tmp() + "elsewhere/victim3.txt", "and me");
    {
        // The inner block ends the life of the settings object, which writes the entries to the
        // file before the scan reads it.
        QSettings list(Addons() + "pkg.ini", QSettings::IniFormat);
        // The imported list has entries 0 to 4; the loop adds 5 to 7, which makes 8.
        list.setValue("Amount", 8);
        const QStringList outside = {Tmp() + "victim.txt", Addons() + "../victim2.txt",
                                     Addons() + "away/victim3.txt"};
        for (int i = 0; i < 3; ++i) {
            list.setValue(QString("name%1").arg(5 + i), outside[i]);
            // Marks the entry for deletion by the removal itself. Without the mark the files could
            // survive merely because nobody tried to delete them.
            list.setValue(QString("remove%1").arg(5 + i), true);
        }
    }
    const CAddonRegistry registry = Scan();
    prompter_.files << Addons() + "pkg.lmaddon";
    prompter_.answers << true;
    Installer().RemoveCommand(registry, removed_);
    EXPECT_EQ(Read(Tmp() + "victim.txt"), "keep me");
    EXPECT_EQ(Read(Tmp() + "victim2.txt"), "keep me too");
    EXPECT_EQ(Read(Tmp() + "elsewhere/victim3.txt"), "and me");
    ASSERT_EQ(prompter_.shown.size(), 2u);
    const SShown& s = prompter_.shown[1];
    EXPECT_EQ(s.icon, IAddonPrompter::eWarning);
    EXPECT_TRUE(s.text.startsWith("Diese Dateien des Addons konnten nicht gelöscht werden:\r\n\r\n"));
    EXPECT_TRUE(s.text.contains(Tmp() + "victim.txt"));
    EXPECT_TRUE(s.text.contains("away/victim3.txt"));
    // The list is gone, so the package is off from the next start.
    EXPECT_FALSE(QFileInfo::exists(Addons() + "pkg.ini"));
    // The package counts as removed even though some of its listed files could not be deleted.
    EXPECT_EQ(removed_, QStringList{"pkg.lmaddon"});
}

TEST_F(InstallerTest, RemovalWithoutAListIsNoSuccess)
{
    Install();
    // Scanned while the list still exists, so the slot is valid and the command reaches the dialog
    // and the question. With the list deleted first, it would end at the warning of the first
    // test.
    const CAddonRegistry registry = Scan();
    ASSERT_TRUE(QFile::remove(Addons() + "pkg.ini"));
    prompter_.files << Addons() + "pkg.lmaddon";
    prompter_.answers << true;
    Installer().RemoveCommand(registry, removed_);
    ASSERT_EQ(prompter_.shown.size(), 2u);
    EXPECT_EQ(prompter_.shown[1].icon, IAddonPrompter::eWarning);
    EXPECT_EQ(prompter_.shown[1].text, "Das Addon konnte nicht entfernt werden, seine Dateiliste fehlt oder ist "
                                       "leer:\r\n\r\n" + Addons() + "pkg.ini");
    // Without a list nothing is deleted, not even the description, and the package is not recorded
    // as removed.
    EXPECT_TRUE(QFileInfo::exists(Addons() + "pkg.lmaddon"));
    EXPECT_TRUE(removed_.isEmpty());
}

TEST_F(InstallerTest, TheCleanUpKeepsWhatAListNamesWhereverItIsNamedFrom)
{
    Install("a.lmaddon");
    Install("b.lmaddon");
    Write(Addons() + "settings/hand.ini", "[General]\n");
    // Package b names its texture through a doubled slash: still the same file.
    {
        QSettings list(Addons() + "b.ini", QSettings::IniFormat);
        list.setValue("name4", Addons() + "/textures//t.dat");
    }
    const CAddonRegistry registry = Scan();
    prompter_.files << Addons() + "a.lmaddon";
    prompter_.answers << true;
    Installer().RemoveCommand(registry, removed_);
    Installer().AddonCleanupFiles();
    // The leading blank and the colon pick out the lines for single files and skip the headings
    // "Removing unused Addon ...".
    EXPECT_EQ(log_.filter(" Removing: "), QStringList{" Removing: " + Addons() + "settings/hand.ini"});
    for (const char* kept : {"textures/t.dat", "settings/a.ini", "settings/b.ini", "b.lmaddon", "b.ini"})
        EXPECT_TRUE(QFileInfo::exists(Addons() + kept)) << kept;
}

TEST_F(InstallerTest, TheCleanUpNeitherReachesThroughLinksNorRemovesFoldersWithContent)
{
    // The link below needs an existing parent folder.
    QDir().mkpath(Addons());
    Write(Tmp() + "outside/o.dat", "outside");
    ASSERT_TRUE(QFile::link(Tmp() + "outside", Addons() + "textures"));
    // No list names this file, yet it stays: the clean-up does not delete inside a subfolder of
    // "settings/", nor does it remove a folder that still has content.
    Write(Addons() + "settings/keep.d/x.ini", "[General]\n");
    Installer().AddonCleanupFiles();
    EXPECT_EQ(Read(Tmp() + "outside/o.dat"), "outside");
    EXPECT_EQ(Read(Addons() + "settings/keep.d/x.ini"), "[General]\n");
    EXPECT_TRUE(log_.filter(" Removing: ").isEmpty());
}
