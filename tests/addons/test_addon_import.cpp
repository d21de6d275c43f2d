// Importing add-on packages: the installed layout and list of the example package,
// the refusals, and packages or add-on folders that try to reach outside.
#include "addons/addon_installer_fixture.h"
#include "app/options.h"

#include <QFileInfo>
#include <functional>
#include <sys/stat.h>

using namespace addontest;

// The arrays below share one index i: the installed path, its source and its two flags for entry i
// of pkg.ini.
TEST_F(InstallerTest, ImportsTheExamplePackageIntoTheAddonFolder)
{
    // An ASSERT that fails inside Install() ends only that helper, not this test, so the message
    // count is asserted again further down.
    Install();
    // The expected order is description, catalogue, presets, textures. The fixture writes b.ini
    // before a.ini, yet a.ini is expected at index 2, so the list goes by name and not by the
    // order of writing.
    const QStringList names = {Addons() + "pkg.lmaddon", Addons() + "xml/ops.xml", Addons() + "settings/a.ini",
                               Addons() + "settings/b.ini", Addons() + "textures/t.dat"};
    const QStringList sources = {Pkg() + "pkg.lmaddon", Pkg() + "cat/ops.xml", Pkg() + "presets/a.ini",
                                 Pkg() + "presets/b.ini", Pkg() + "tex/t.dat"};
    EXPECT_EQ(ListValue("pkg.ini", "Amount").toInt(), 5);
    const bool remove[] = {true, true, false, false, false};
    // Presets carry checksize=false, so their size may change after the import. The start-up scan
    // accepts a package whose preset has changed but rejects one whose texture or catalogue has.
    const bool check[] = {true, true, false, false, true};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ListValue("pkg.ini", QString("name%1").arg(i)).toString(), names[i]);
        EXPECT_EQ(Read(names[i]), Read(sources[i]));
        // The size is compared with the installed file. The two presets differ in length (a.ini 15
        // bytes, b.ini 14), so swapped entries would show here as well.
        EXPECT_EQ(ListValue("pkg.ini", QString("size%1").arg(i)).toLongLong(), QFileInfo(names[i]).size());
        EXPECT_EQ(ListValue("pkg.ini", QString("remove%1").arg(i)).toBool(), remove[i]);
        EXPECT_EQ(ListValue("pkg.ini", QString("checksize%1").arg(i)).toBool(), check[i]);
    }
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.shown[0].icon, IAddonPrompter::eInformation);
    EXPECT_EQ(prompter_.shown[0].text,
              "Das Addon wurde erfolgtreich importiert.\r\n\r\n\r\nNEUSTART erforderlich:\r\n\r\nUm das Addon "
              "nutzen zu können, schließen Sie bitte das Programm und starten es erneut.");
    EXPECT_EQ(imported_, QStringList{"pkg.lmaddon"});
    // The import and the start-up scan have to agree on paths and sizes. The scan reads the
    // pkg.ini just written, and with one package present the verdict is in slot 0.
    EXPECT_TRUE(Scan().AddonIsValid(0));

    // Again, chosen with backslashes: the package is listed once, at the end.
    imported_ << "other.lmaddon";
    QString backslashed = Pkg() + "pkg.lmaddon";
    backslashed.replace('/', '\\');
    // imported_ holds pkg, other before this call and other, pkg after it: the old entry goes and
    // the name is appended, with the folder part cut off although the separators are backslashes.
    Installer().AddonImport(backslashed, imported_);
    ASSERT_EQ(prompter_.shown.size(), 2u);
    EXPECT_EQ(prompter_.shown[1].title, "Addon importiert");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(imported_, (QStringList{"other.lmaddon", "pkg.lmaddon"}));
}

TEST_F(InstallerTest, TheCommandAsksForADescriptionAndACancelDoesNothing)
{
    // The prompter has no file queued and returns an empty string, which stands for a cancelled
    // dialog.
    Installer().ImportCommand(Tmp() + "start", imported_);
    EXPECT_EQ(prompter_.dialogs, 1);
    EXPECT_EQ(prompter_.caption, "Addon importieren");
    EXPECT_EQ(prompter_.folder, Tmp() + "start");
    EXPECT_EQ(prompter_.filter, "Noctaro Addon (*.lmaddon)");
    EXPECT_TRUE(prompter_.shown.empty());
    // A cancel must leave the disk alone too, so even the add-on folder may not have been created.
    EXPECT_FALSE(QFileInfo::exists(Addons()));

    prompter_.files << WriteExamplePackage(Pkg());
    // An empty start folder is allowed, and the path chosen in the dialog goes through the same
    // import as a direct call.
    Installer().ImportCommand(QString(), imported_);
    EXPECT_EQ(imported_, QStringList{"pkg.lmaddon"});
}

// Each case spoils one thing about a fitting package, either a key or the file name, and expects
// one warning and no trace on disk.
TEST_F(InstallerTest, RefusesPackagesThatDoNotFitOrNameFilesOutside)
{
    const QString incompatible = "Dieses Addon ist nicht kompatibel zu " + ProgramTexts::Name() + " " +
                                 ProgramTexts::Edition();
    struct Case {
        const char* what;
        Keys keys;
        const char* file;
        QString text;
    };
    // With() takes its keys by value, so fit stays unchanged and the cases do not influence each
    // other.
    const Keys fit = Fitting("X");
    // The version is compared as one number, major x 10000000 + minor x 100000 + build. For
    // 215.21.2653 that is 2152102653, above the 32-bit maximum of 2147483647, so a 32-bit sum
    // would turn negative and seem old enough. A catalogue named ../../escape.xml, joined to
    // Addons/xml/, would end up in the per-user folder.
    const std::vector<Case> cases = {
        {"family 4", With(fit, "family", "4"), "pkg.lmaddon", incompatible},
        {"no product code", With(fit, "hash", "0"), "pkg.lmaddon", incompatible},
        {"newer build", With(fit, "buildversion", "2654"), "pkg.lmaddon",
         "Dieses Addon benötigt mindestens die Programmversion V1.21.2654\r\n\r\nIhre Programmversion ist "
         "V1.21.02653"},
        {"major beyond 32 bits", With(fit, "majorversion", "215"), "pkg.lmaddon",
         "Dieses Addon benötigt mindestens die Programmversion V215.21.2653\r\n\r\nIhre Programmversion ist "
         "V1.21.02653"},
        {"another extension", fit, "pkg.addon", incompatible},
        {"no name before the extension", fit, ".lmaddon", incompatible},
        {"catalogue above the add-on folder", With(fit, "ppxml", "../../escape.xml"), "pkg.lmaddon", incompatible},
        {"catalogue by absolute path", With(fit, "ppxml", "/tmp/escape.xml"), "pkg.lmaddon", incompatible},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The prompter keeps every message, so it is emptied to let each case count from zero.
        prompter_.shown.clear();
        // A folder per case keeps the description of one case from lying beside that of another.
        const QString pkg = Pkg() + c.what + "/";
        Installer().AddonImport(WriteExamplePackage(pkg, c.file, c.keys), imported_);
        ASSERT_EQ(prompter_.shown.size(), 1u);
        EXPECT_EQ(prompter_.shown[0].icon, IAddonPrompter::eWarning);
        EXPECT_EQ(prompter_.shown[0].title, "Warnung");
        EXPECT_EQ(prompter_.shown[0].text, c.text);
        // The per-user folder is shared by the cases, so this also shows that no earlier case left
        // anything. The refusal has to come before the first folder is made.
        EXPECT_FALSE(QFileInfo::exists(Addons())) << "nothing is created";
        EXPECT_TRUE(imported_.isEmpty());
    }
}

TEST_F(InstallerTest, RefusesAnAddonSubFolderLinkedOutside)
{
    QDir().mkpath(Tmp() + "outside");
    // QFile::link does not create parent folders, so the add-on folder has to exist before the
    // link is placed in it.
    QDir().mkpath(Addons());
    // The first argument is the target and the second the link, so Addons/textures now resolves to
    // outside/. A texture copied there would appear in outside/, which is checked to be empty
    // below.
    ASSERT_TRUE(QFile::link(Tmp() + "outside", Addons() + "textures"));
    Installer().AddonImport(WriteExamplePackage(Pkg()), imported_);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.shown[0].title, "Warnung");
    EXPECT_TRUE(prompter_.shown[0].text.startsWith("Dieses Addon ist nicht kompatibel zu"));
    EXPECT_TRUE(QDir(Tmp() + "outside").isEmpty());
    // The refusal covers the whole package: the description and the list would go into the real
    // add-on folder, yet neither is written.
    EXPECT_FALSE(QFileInfo::exists(Addons() + "pkg.ini"));
    EXPECT_FALSE(QFileInfo::exists(Addons() + "pkg.lmaddon"));
}

TEST_F(InstallerTest, APackageInsideTheAddonFolderIsNeitherDeletedNorCopied)
{
    // The description names the add-on folder's own sub-folders: every source is its destination.
    const QString path = Addons() + "pkg.lmaddon";
    // The keys xml, settings and textures normally name cat, presets and tex. Here they name the
    // installed layout, while ppxml stays ops.xml and so still finds the catalogue.
    WriteDescription(path, With(With(With(Fitting("Hier"), "xml", "xml"), "settings", "settings"), "textures",
                                "textures"));
    Write(Addons() + "xml/ops.xml", "<operators/>");
    Write(Addons() + "settings/a.ini", "[General]\na=1\n");
    Write(Addons() + "textures/t.dat", QByteArray(12, '\x01'));
    // Taken before the import, because source and destination are the same file: truncating the
    // destination before reading would leave it empty.
    const QByteArray description = Read(path);
    Installer().AddonImport(path, imported_);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.shown[0].title, "Addon importiert");
    EXPECT_EQ(Read(path), description);
    EXPECT_EQ(Read(Addons() + "xml/ops.xml"), "<operators/>");
    EXPECT_EQ(Read(Addons() + "textures/t.dat"), QByteArray(12, '\x01'));
    // Four entries: the description, the catalogue, one preset and one texture. Files that need no
    // copy are listed all the same.
    EXPECT_EQ(ListValue("pkg.ini", "Amount").toInt(), 4);
    EXPECT_TRUE(Scan().AddonIsValid(0));
}

TEST_F(InstallerTest, LinksAndFoldersLeadingOutOfThePackageAreSkippedAndNamed)
{
    Write(Tmp() + "secret.dat", "secret");
    Write(Tmp() + "elsewhere/x.ini", "[General]\n");
    const QString path = WriteExamplePackage(Pkg());
    // The link lies inside the package but its target lies beside it, so a check of the path text
    // alone would let it through.
    ASSERT_TRUE(QFile::link(Tmp() + "secret.dat", Pkg() + "tex/s.dat"));
    Installer().AddonImport(path, imported_);
    // A second package whose preset folder lies beside it, outside its own folder.
    const QString other = WriteExamplePackage(Pkg() + "inner/", "other.lmaddon",
                                              With(Fitting("Nebenan"), "settings", "../../elsewhere"));
    // From pkg/inner/ the folder ../../elsewhere resolves to elsewhere/ in the temporary folder,
    // where x.ini was written above.
    Installer().AddonImport(other, imported_);

    ASSERT_EQ(prompter_.shown.size(), 2u);
    // Skipped files do not stop the import: the message is a warning that lists them and still
    // ends with the request to restart.
    for (const SShown& s : prompter_.shown) {
        EXPECT_EQ(s.icon, IAddonPrompter::eWarning);
        EXPECT_TRUE(s.text.startsWith("Diese Dateien des Addons konnten nicht kopiert werden:\r\n\r\n"));
        EXPECT_TRUE(s.text.endsWith("Programm und starten es erneut."));
    }
    EXPECT_TRUE(prompter_.shown[0].text.contains(Pkg() + "tex/s.dat"));
    EXPECT_TRUE(prompter_.shown[1].text.contains("elsewhere/x.ini"));
    EXPECT_FALSE(QFileInfo::exists(Addons() + "textures/s.dat"));
    EXPECT_FALSE(QFileInfo::exists(Addons() + "settings/x.ini"));
    // The five files of the example package; the skipped link gets no entry.
    EXPECT_EQ(ListValue("pkg.ini", "Amount").toInt(), 5);
    // Description, catalogue and texture. The package's own presets are not listed, because its
    // settings key points to the other folder.
    EXPECT_EQ(ListValue("other.ini", "Amount").toInt(), 3);
    EXPECT_EQ(imported_, (QStringList{"pkg.lmaddon", "other.lmaddon"}));
}

TEST_F(InstallerTest, AFailedCopyKeepsTheInstalledFileAndIsNamed)
{
    // A first, complete import puts the catalogue in place that the failed copy must leave
    // untouched.
    Install();
    // The catalogue becomes a FIFO: it cannot be copied, and must not block the copy either.
    ASSERT_TRUE(QFile::remove(Pkg() + "cat/ops.xml"));
    // mkfifo fails when the path exists, which is why the regular file is removed first. Opening a
    // FIFO for reading normally waits until a writer opens it.
    ASSERT_EQ(mkfifo(QFile::encodeName(Pkg() + "cat/ops.xml").constData(), 0600), 0);
    Installer().AddonImport(Pkg() + "pkg.lmaddon", imported_);
    ASSERT_EQ(prompter_.shown.size(), 2u);
    EXPECT_EQ(prompter_.shown[1].icon, IAddonPrompter::eWarning);
    EXPECT_TRUE(prompter_.shown[1].text.contains(Pkg() + "cat/ops.xml"));
    EXPECT_FALSE(prompter_.shown[1].text.contains("erfolgtreich"));
    EXPECT_EQ(Read(Addons() + "xml/ops.xml"), "<operators/>");
    // The list still names the catalogue at index 1 with 12 bytes, the length of the installed
    // <operators/>. Without this entry, or with the size of the FIFO, the list would no longer
    // describe what is installed.
    EXPECT_EQ(ListValue("pkg.ini", "name1").toString(), Addons() + "xml/ops.xml");
    EXPECT_EQ(ListValue("pkg.ini", "size1").toInt(), 12);
    EXPECT_TRUE(Scan().AddonIsValid(0));
}

TEST_F(InstallerTest, AnInstalledFileListThatCannotBeWrittenIsAFailure)
{
    // A folder occupies the path of the list, so it cannot be opened as a file whatever rights the
    // user running the test has.
    QDir().mkpath(Addons() + "pkg.ini");
    Installer().AddonImport(WriteExamplePackage(Pkg()), imported_);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.shown[0].icon, IAddonPrompter::eWarning);
    EXPECT_EQ(prompter_.shown[0].text, "Das Addon konnte nicht importiert werden, seine Dateiliste ließ sich nicht "
                                       "schreiben:\r\n\r\n" + Addons() + "pkg.ini");
    // Without its list the package would be rejected by the start-up scan, so it must not be
    // reported as imported.
    EXPECT_TRUE(imported_.isEmpty());
}

// The texture library reads at most width x height x 6 bytes of a catalogue texture
// (of the largest, 1400 x 1400, for a name it does not list): a larger texture,
// such as a sparse file of 4 GB, is not copied and is named with both sizes.
TEST_F(InstallerTest, TexturesLargerThanTheLibraryReadsAreRefusedAndNamed)
{
    const QString path = WriteExamplePackage(Pkg());
    // 98304 bytes, the limit for a 128 x 128 texture. The table below tests exactly this size,
    // which is accepted, and one byte more, which is refused.
    const qint64 bubble = 128 * 128 * 6;
    const struct {
        const char* name;
        // 64 bits are needed: 4ll << 30 is 4294967296, which cut to 32 bits would be 0 and pass
        // any upper limit.
        qint64 size;
    } textures[] = {{"riesig.dat", 4ll << 30}, {"2d_bubble1.dat", bubble}, {"2d_bubble2.dat", bubble + 1}};
    for (const auto& t : textures) {
        QFile f(Pkg() + "tex/" + t.name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(t.size)) << t.name; // sparse: no blocks written
    }
    Installer().AddonImport(path, imported_);

    ASSERT_EQ(prompter_.shown.size(), 1u);
    const QString text = prompter_.shown[0].text;
    EXPECT_EQ(prompter_.shown[0].icon, IAddonPrompter::eWarning);
    EXPECT_TRUE(text.startsWith("Diese Texturen sind größer, als das Programm sie lesen kann, und wurden nicht "
                                "kopiert:\r\n\r\n")) << text.toStdString();
    // The sizes are given in units of 1048576 bytes: 4294967296 gives 4096.0, and the limit of
    // 1400 x 1400 x 6 = 11760000 gives 11.2.
    EXPECT_TRUE(text.contains(Pkg() + "tex/riesig.dat (4096.0 MB, höchstens 11.2 MB)")) << text.toStdString();
    // One byte over the limit disappears in the rounding, so size and limit both read 0.1 MB.
    EXPECT_TRUE(text.contains(Pkg() + "tex/2d_bubble2.dat (0.1 MB, höchstens 0.1 MB)")) << text.toStdString();
    EXPECT_FALSE(text.contains("2d_bubble1.dat"));
    EXPECT_TRUE(text.endsWith("Programm und starten es erneut."));
    EXPECT_FALSE(QFileInfo::exists(Addons() + "textures/riesig.dat"));
    EXPECT_FALSE(QFileInfo::exists(Addons() + "textures/2d_bubble2.dat"));
    EXPECT_EQ(QFileInfo(Addons() + "textures/2d_bubble1.dat").size(), bubble);
    EXPECT_EQ(Read(Addons() + "textures/t.dat"), Read(Pkg() + "tex/t.dat"));
    // The five files of the example package and 2d_bubble1.dat; the two refused textures are not
    // listed.
    EXPECT_EQ(ListValue("pkg.ini", "Amount").toInt(), 6);
    EXPECT_EQ(imported_, QStringList{"pkg.lmaddon"});
}

// A description that is no readable file is refused with what is wrong with it,
// naming it, and nothing is created; a link to a good description is followed.
TEST_F(InstallerTest, AnUnreadableDescriptionIsNamedWithWhatIsWrong)
{
    // This also creates the package folder, which the FIFO and the links below need, and it is the
    // target of the link imported at the end.
    const QString good = WriteExamplePackage(Pkg());
    struct Case {
        const char* what;
        // A function, so that the file is made when its case runs and not while the table is
        // built.
        std::function<QString()> make;  // the path chosen
        QString reason;
    };
    const QString notRegular = "keine gewöhnliche Datei (Ordner, Gerät oder FIFO)";
    const std::vector<Case> cases = {
        {"a FIFO",
         [&] {
             const QString p = Pkg() + "fifo.lmaddon";
             // EXPECT and not ASSERT, because a failing ASSERT returns without a value and so does
             // not compile in a lambda that returns a string.
             EXPECT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0);
             return p;
         },
         notRegular},
        {"a device", [] { return QStringLiteral("/dev/zero"); }, notRegular},
        {"a folder",
         [&] {
             QDir().mkpath(Pkg() + "folder.lmaddon");
             return Pkg() + "folder.lmaddon";
         },
         notRegular},
        {"a link to a device",
         [&] {
             EXPECT_TRUE(QFile::link("/dev/zero", Pkg() + "zero.lmaddon"));
             return Pkg() + "zero.lmaddon";
         },
         notRegular + " (Verknüpfung auf /dev/zero)"},
        {"a link leading nowhere",
         [&] {
             // A link can be made to a target that does not exist. The expected reason names that
             // target, since the link itself is present.
             EXPECT_TRUE(QFile::link(Pkg() + "gone", Pkg() + "gone.lmaddon"));
             return Pkg() + "gone.lmaddon";
         },
         "Datei nicht gefunden (Verknüpfung auf " + Pkg() + "gone)"},
        {"a file too large",
         [&] {
             QFile big(Pkg() + "big.lmaddon");
             EXPECT_TRUE(big.open(QIODevice::WriteOnly));
             // resize() sets the length without writing the bytes: one byte above the largest file
             // the registry reads.
             EXPECT_TRUE(big.resize(qint64(CAddonRegistry::kMaxFileBytes) + 1));
             return Pkg() + "big.lmaddon";
         },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter_.shown.clear();
        const QString path = c.make();
        Installer().AddonImport(path, imported_);
        ASSERT_EQ(prompter_.shown.size(), 1u);
        EXPECT_EQ(prompter_.shown[0].icon, IAddonPrompter::eWarning);
        // The path is the one chosen, also for a link; where the link leads is part of the reason.
        const QString head = "Die Addon-Beschreibung kann nicht gelesen werden:\r\n\r\n" + path + "\r\n";
        EXPECT_TRUE(prompter_.shown[0].text.startsWith(head)) << prompter_.shown[0].text.toStdString();
        // An empty reason marks the size case, where only the words "zu groß" are looked for and
        // the rest of the text is left open.
        if (!c.reason.isEmpty())
            EXPECT_EQ(prompter_.shown[0].text, head + c.reason);
        else
            EXPECT_TRUE(prompter_.shown[0].text.contains("zu groß")) << prompter_.shown[0].text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Addons())) << "nothing is created";
        EXPECT_TRUE(imported_.isEmpty());
    }
    prompter_.shown.clear();
    // The link lies in the same folder as its target, so cat, presets and tex are found beside
    // either of them.
    ASSERT_TRUE(QFile::link(good, Pkg() + "linked.lmaddon"));
    Installer().AddonImport(Pkg() + "linked.lmaddon", imported_);
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.shown[0].title, "Addon importiert") << prompter_.shown[0].text.toStdString();
}
