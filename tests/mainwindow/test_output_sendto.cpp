// Handing the result to other programs: the family's siblings in send-to order,
// the target names of a send, the private export folder, and the send command
// reached from its action, with a recording launcher and with a real script
// that receives hostile file names as single arguments.
#include "mainwindow/document_window_fixture.h"

#include "mainwindow/output/output_sendto.h"
#include "app/editorexport.h"
#include "hdroperators/hdroperatordockwidget.h"
#include "options/hdroptionswindow.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/editorexportarea.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "support/progress_continue.h"
#include "widgets/hdrdialogs.h"
#include "mainwindow/output/outputcontroller.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <unistd.h>

namespace {

// An executable shell script writing its arguments, one a line, into `out`.
QString WriteScript(const QString& path, const QString& out)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    // The arguments go to a temporary name first and the file is renamed when complete, so a test
    // waiting for `out` to exist cannot read half of it. arg() replaces every %1 at once and
    // leaves %s alone. The path stands in single quotes, so it must not contain one itself.
    f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.tmp'\nmv '%1.tmp' '%1'\n")
                .arg(out)
                .toUtf8());
    // Closed before it is made executable and run: the text has to be on disk, and Linux refuses
    // to start a file that is still open for writing.
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

// Writes one registration file. An empty identifier or name leaves its key out altogether, which
// gives the reader a missing entry rather than an empty one. The settings object writes the file
// when it goes out of scope, so the registration is there when the function returns.
void Register(const QString& folder, const QString& file, const QString& app, const QString& name, int family,
              int version, const QString& path)
{
    QSettings ini(folder + "/" + file, QSettings::IniFormat);
    if (!app.isEmpty())
        ini.setValue("Application", app);
    if (!name.isEmpty())
        ini.setValue("Display_Name", name);
    ini.setValue("Path", path);
    ini.setValue("Version_Family", family);
    ini.setValue("Version_Version", version);
}

} // namespace

// Families rise and versions fall within a family: C is 2.0, B is 3.4, A is 3.1 and Other is 5.1.
// Seven and Own are complete and have their programs, yet are expected to be left out, so being
// installed is not enough to be listed.
TEST(Siblings, OrderedByFamilyThenNewestVersionAndOnlyInstalledOnes)
{
    QTemporaryDir dir;
    const QString bin = dir.path() + "/bin";
    QDir().mkpath(bin);
    // There is no script for Gone, which makes its registration point at a missing program. The
    // scripts just have to exist and be executable; the test does not start them.
    for (const char* name : {"A", "B", "C", "Seven", "Own", "Other", "NoApp"})
        WriteScript(bin + "/" + name, dir.path() + "/unused");
    Register(dir.path(), "a.ini", "id.a", "A", 3, 1, bin);
    Register(dir.path(), "b.ini", "id.b", "B", 3, 4, bin);
    Register(dir.path(), "c.ini", "id.c", "C", 2, 0, bin);
    Register(dir.path(), "d.ini", "id.seven", "Seven", 3, 7, bin);
    Register(dir.path(), "e.ini", "id.own", "Own", 5, 2, bin);
    Register(dir.path(), "f.ini", "id.other", "Other", 5, 1, bin);
    Register(dir.path(), "g.ini", "", "NoApp", 1, 0, bin);    // no identifier
    Register(dir.path(), "h.ini", "id.none", "", 0, 0, QString()); // no program: "/" is no executable
    Register(dir.path(), "i.ini", "id.gone", "Gone", 1, 0, bin);  // not installed
    QStringList names, apps;
    for (const Output::SSibling& s : Output::ReadSiblings(dir.path())) {
        names << s.displayName;
        apps << s.application;
    }
    EXPECT_EQ(names, (QStringList{"C", "B", "A", "Other"}));
    // Comparing the identifiers in the same order shows that names and identifiers stay paired
    // after sorting.
    EXPECT_EQ(apps, (QStringList{"id.c", "id.b", "id.a", "id.other"}));
    // A folder that does not exist is an empty list, not an error.
    EXPECT_TRUE(Output::ReadSiblings(dir.path() + "/missing").isEmpty());
}

TEST(Siblings, OversizedRegistrationIsPassedOverUnread)
{
    QTemporaryDir dir;
    const QString bin = dir.path() + "/bin";
    QDir().mkpath(bin);
    for (const char* name : {"Small", "Huge"})
        WriteScript(bin + "/" + name, dir.path() + "/unused");
    Register(dir.path(), "small.ini", "id.small", "Small", 1, 0, bin);
    // A valid registration at its start, then 2 GB of holes: read whole, it would be listed.
    Register(dir.path(), "huge.ini", "id.huge", "Huge", 1, 1, bin);
    QFile huge(dir.path() + "/huge.ini");
    // The ll suffix is needed: 2 << 30 is 2147483648, one more than a 32-bit int can hold. Growing
    // the file this way writes no data, so on file systems with sparse files it takes hardly any
    // space.
    ASSERT_TRUE(huge.resize(2ll << 30));
    // The skip is visible to the test just through the log, so standard output is captured around
    // the call.
    testing::internal::CaptureStdout();
    const QVector<Output::SSibling> siblings = Output::ReadSiblings(dir.path());
    std::fflush(stdout);
    const std::string log = testing::internal::GetCapturedStdout();
    // Fatal, because the next line reads element 0.
    ASSERT_EQ(siblings.size(), 1);
    EXPECT_EQ(siblings[0].displayName, "Small");
    // The message shows that the file was passed over on purpose; the list alone could not tell
    // that from a file that failed to parse.
    EXPECT_NE(log.find("Skipped family file " + (dir.path() + "/huge.ini").toStdString()), std::string::npos) << log;
}

// Covers three destinations: beside the source, in the temporary folder, and at a filter plug-in's
// own path. A row yields either a target or an error, with the other one empty.
TEST(SendTarget, NamesOfASend)
{
    QTemporaryDir dir;
    const QString src = dir.path() + "/";
    // This file makes plain IMG_0001.tif a taken name, so the rows that would write it have to
    // fall back to the time stamp.
    QFile(src + "IMG_0001.tif").open(QIODevice::WriteOnly);
    Output::SSendRequest base;
    base.name = "IMG_0001";
    base.masterPath = src + "IMG_0001.jpg";
    base.tempFolder = "/tmp/x/";
    // A fixed time makes the stamp predictable: 31 January 2024, 14:25:03 becomes 20240131_142503.
    base.now = QDateTime(QDate(2024, 1, 31), QTime(14, 25, 3));
    // The .tif32 row gets a stamp although no .tif32 file exists, since such a send is written as
    // .tif and would hit the taken name. The filter rows ignore the source folder, turn
    // backslashes into slashes and add a missing final one. Export names with a folder part or
    // without an extension are refused, and so is an unknown format. Lower-case "filter" does not
    // count as the plug-in type, so the last row goes to the temporary folder.
    struct {
        bool original;
        const char *prefix, *suffix, *format, *plugin, *exportPath, *exportImage;
        QString target, error;
    } cases[] = {
        {true, "web", "final", ".jpg", "", "", "", src + "web_IMG_0001_final.jpg", ""},
        {true, "", "", ".tif", "", "", "", src + "IMG_0001_20240131_142503.tif", ""},
        {true, "", "", ".tif32", "", "", "", src + "IMG_0001_20240131_142503.tif32", ""},
        {false, "", "", ".tiff", "", "", "", "/tmp/x/IMG_0001.tiff", ""},
        {false, "", "", ".tif", "FILTER", "C:\\out", "result.tif", "C:/out/result.tif", ""},
        {true, "", "", ".tif", "FILTER", "C:\\out\\", "result.tif", "C:/out/result.tif", ""},
        {false, "", "", ".tif", "FILTER", "", "result.tif", "", "Das Filter-Plugin hat keinen Exportpfad angegeben."},
        {false, "", "", ".tif", "FILTER", "/o", "../up.tif", "", "Ungültiger Exportname des Filter-Plugins: ../up.tif"},
        {false, "", "", ".tif", "FILTER", "/o", "a/b.tif", "", "Ungültiger Exportname des Filter-Plugins: a/b.tif"},
        {false, "", "", ".tif", "FILTER", "/o", "a\\b.tif", "", "Ungültiger Exportname des Filter-Plugins: a\\b.tif"},
        {false, "", "", ".tif", "FILTER", "/o", "noext", "", "Ungültiger Exportname des Filter-Plugins: noext"},
        {false, "", "", ".tif", "FILTER", "/o", "x.bmp", "", "Unbekanntes Exportformat des Filter-Plugins: .bmp"},
        {false, "", "", ".tif", "filter", "/o", "x.tif", "/tmp/x/IMG_0001.tif", ""},
    };
    for (const auto& c : cases) {
        // Starts from a copy of the base, so the fields set by one row do not reach the next.
        Output::SSendRequest r = base;
        r.useOriginalPath = c.original;
        r.prefix = c.prefix;
        r.suffix = c.suffix;
        r.format = c.format;
        r.pluginType = c.plugin;
        r.exportPath = c.exportPath;
        r.exportImage = c.exportImage;
        const Output::SSendTarget t = Output::SendTarget(r);
        EXPECT_EQ(t.target, c.target) << c.format << " " << c.exportImage;
        EXPECT_EQ(t.error, c.error) << c.exportImage;
    }
    // .tif32 names a format choice, not a real extension; the file on disk ends in .tif.
    EXPECT_EQ(Output::WrittenTarget("/a/b.tif32"), QStringLiteral("/a/b.tif"));
    EXPECT_EQ(Output::SendFormat(0), QStringLiteral(".tif"));
    EXPECT_EQ(Output::SendFormat(1), QStringLiteral(".jpg"));
    // Index 7 gives .tiff, the same ending the send tests below get from index 2.
    EXPECT_EQ(Output::SendFormat(7), QStringLiteral(".tiff"));
}

TEST(SendFolder, PrivateAndClearedOfEarlierSends)
{
    const QString folder = Output::PrepareSendFolder();
    ASSERT_FALSE(folder.isEmpty());
    // The user number in the name gives each user of a shared temporary directory a folder of
    // their own.
    EXPECT_EQ(folder, QDir::tempPath() + "/NoctaroExport-" + QString::number(::getuid()) + "/");
    const QFile::Permissions p = QFileInfo(folder).permissions();
    EXPECT_TRUE(p.testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Any bit for the group or for others would let another account look into the exported
    // pictures.
    EXPECT_EQ(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                   QFile::ExeOther),
              QFile::Permissions()) << "mode 0700";
    // Two exported picture types and one foreign file: clearing may remove the pictures but must
    // leave the text file.
    for (const char* name : {"a.tiff", "b.jpg", "keep.txt"})
        QFile(folder + name).open(QIODevice::WriteOnly);
    // The second call finds the folder already there, so it has to accept and clear it rather than
    // fail or pick another name.
    ASSERT_EQ(Output::PrepareSendFolder(), folder);
    EXPECT_FALSE(QFileInfo::exists(folder + "a.tiff"));
    EXPECT_FALSE(QFileInfo::exists(folder + "b.jpg"));
    EXPECT_TRUE(QFileInfo::exists(folder + "keep.txt"));
    // The folder lies in the real temporary directory and outlives the test, so the file that
    // clearing spares is removed by hand.
    QFile::remove(folder + "keep.txt");
}

namespace {

// Drives a send from the window's action to the launcher. The launcher is replaced by a recorder,
// so a test can read which program and arguments would have been started. Message boxes are closed
// by a callback that has to be set up before the action is triggered.
class SendTo : public DocumentWindowTest {
protected:
    // Loads a small master and makes it the result, so there is something to send. A failed ASSERT
    // in here ends just this helper, not the test that called it.
    void Load(const char* name)
    {
        LoadGradientMaster(name, 64, 48);
        CExposure* m = window_->Document().Series()->m_pMaster;
        ASSERT_TRUE(CPostProcessing::InitBuffer(m->m_pusBuffer, QSize(int(m->m_uiWidth), int(m->m_uiHeight)),
                                                QSize(-1, -1), false));
        // The tests set the editor paths and export choices directly in the options window's
        // widgets.
        ASSERT_NE(g_pOptionsWindow, nullptr);
        // Returning true reports a successful start, so the send runs to its end without a real
        // process.
        window_->OutputController().SetLauncher([this](const QString& program, const QStringList& args) {
            programs_ << program;
            arguments_ << args;
            return true;
        });
    }
    // Closes the next message box, remembering its text.
    void CloseNextBox()
    {
        // The box blocks the triggering call until it is closed, so the closing has to come from a
        // callback. It returns false while no message box is active and true once it has closed
        // one.
        WhenModal([this] {
            // A failed save's progress window waits for "continue" before the box comes.
            continued_ = testsupport::PressShownContinue() || continued_;
            // The cast gives null both when nothing is modal and when another kind of window is,
            // such as the progress window.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return false;
            // The text is read before the box is dismissed, as the sender may destroy it right
            // after.
            boxText_ = box->text();
            box->reject();
            return true;
        });
    }
    QStringList programs_;
    QList<QStringList> arguments_;
    QString boxText_;
    // Stays true once "continue" was pressed, so a test can tell whether a save got as far as
    // showing its progress window.
    bool continued_ = false;
    testsupport::ProgramProgressService progress_;
};

} // namespace

TEST_F(SendTo, HostileNamesReachTheEditorAsSingleArguments)
{
    // A name with a quote, "$", a backquote and blanks, written beside the source.
    Load("it's $HOME `id` a b.jpg");
    const QString script = WriteScript(Path("editor.sh"), Path("args.txt"));
    // The list counts from 0, so entry 1 belongs to the action for editor number 2.
    g_pOptionsWindow->m_pExternalLineEdit[1]->setText(script);
    g_pOptionsWindow->m_pUseOriginalPathCheckBox->setChecked(true);
    g_pOptionsWindow->m_pSaveFormatComboBox->setCurrentIndex(0);
    // No prefix or suffix: the written name is the source's own.
    g_pOptionsWindow->m_pExportPrefixLineEdit->clear();
    g_pOptionsWindow->m_pExportSuffixLineEdit->clear();
    window_->sendResultImageToNo2Act->trigger();
    // The source is a .jpg and the send writes .tif, so the name is still free and gets no stamp.
    const QString target = Path("it's $HOME `id` a b.tif");
    ASSERT_EQ(arguments_.size(), 1);
    EXPECT_EQ(programs_.value(0), script);
    // One list entry holds the whole path as it is, with no quotes or escapes added, because no
    // shell is meant to split it.
    EXPECT_EQ(arguments_[0], QStringList{target});
    // The recorder starts nothing, so the file shows that saving comes before the launch.
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(g_pOptionsWindow->m_iExternalIndex, 1) << "the selection stays changed";

    // The same send with a real launch: the script receives the name unchanged, and the stamp avoids the file.
    window_->OutputController().SetLauncher(nullptr);
    window_->sendResultImageToNo2Act->trigger();
    // The script runs in a process of its own and the send does not wait for it, hence the wait of
    // up to 60 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(Path("args.txt")); }, 60000));
    QFile out(Path("args.txt"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(out.readAll()).split('\n', Qt::SkipEmptyParts);
    // The script prints one line per argument. Had the name been split at its blanks, there would
    // be several lines.
    ASSERT_EQ(lines.size(), 1);
    // The first send's file is still there, so the second name continues with an underscore and
    // the stamp, which depends on the clock and is not compared.
    EXPECT_TRUE(lines[0].startsWith(Path("it's $HOME `id` a b_"))) << lines[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(lines[0]));
}

TEST_F(SendTo, TemporaryFolderIsReusedWithoutStampAndANamelessSeriesSendsMyImage)
{
    Load("photo.jpg");
    // A bare program name, not a path: it has to be found through the search path.
    g_pOptionsWindow->m_pExternalLineEdit[0]->setText("sh");
    g_pOptionsWindow->m_pUseOriginalPathCheckBox->setChecked(false);
    // Index 2 selects .tiff, as the expected names below show.
    g_pOptionsWindow->m_pSaveFormatComboBox->setCurrentIndex(2);
    window_->sendResultImageToNo1Act->trigger();
    window_->sendResultImageToNo1Act->trigger();
    const QString folder = QDir::tempPath() + "/NoctaroExport-" + QString::number(::getuid()) + "/";
    ASSERT_EQ(arguments_.size(), 2);
    EXPECT_EQ(arguments_[0], QStringList{folder + "photo.tiff"});
    EXPECT_EQ(arguments_[1], arguments_[0]) << "the second send cleared the first file: no stamp";
    // A series without a name: "MyImage".
    window_->Document().Series()->m_pMaster->m_strFileName.clear();
    // The names of the other exposures are cleared as well, so that none of them can supply a name
    // in place of the master's.
    for (CExposure* e : window_->Document().Series()->m_vecExposures)
        e->m_strFileName.clear();
    window_->sendResultImageToNo1Act->trigger();
    ASSERT_EQ(arguments_.size(), 3);
    EXPECT_EQ(arguments_[2], QStringList{folder + "MyImage.tiff"});
}

TEST_F(SendTo, FailedSaveAndFilterWithoutExportPathLaunchNothingAndStay)
{
    Load("photo.jpg");
    g_pOptionsWindow->m_pExternalLineEdit[0]->setText("sh");
    // A filter hand-over without an export path: the error is shown, nothing is written, the window stays.
    window_->OutputController().SetImportApplication("Photoshop", "FILTER");
    // A window that was not shown would not be visible anyway, and the check that it stays open
    // would mean nothing.
    window_->show();
    // Set up before the trigger, which does not return while the box is open.
    CloseNextBox();
    window_->sendResultImageToNo1Act->trigger();
    EXPECT_EQ(boxText_, QStringLiteral("Das Filter-Plugin hat keinen Exportpfad angegeben."));
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(programs_.isEmpty());
    EXPECT_FALSE(continued_) << "nothing was saved, so no progress window waited";
    // No result to save: the failure is reported and no editor is started.
    window_->OutputController().SetImportApplication("none", QString());
    // Without the shared result buffer the save itself fails, which is a later point than the
    // missing export path above.
    CPostProcessing::DeleteBuffer();
    // Set up again, because the earlier callback ended with the first box.
    CloseNextBox();
    window_->sendResultImageToNo1Act->trigger();
    // Just the fixed beginning is compared; the reason after the colon depends on what failed.
    EXPECT_TRUE(boxText_.startsWith(QStringLiteral("Das Ergebnisbild konnte nicht gespeichert werden:")));
    EXPECT_TRUE(continued_) << "the failed save showed its error and waited for continue";
    EXPECT_TRUE(programs_.isEmpty());
}

// Two failures at different points of the send. A missing editor is noticed before saving, so no
// file is left behind. A start that fails comes after saving, so the message has to tell the user
// where the file is.
TEST_F(SendTo, MissingEditorIsFoundBeforeWritingAndAFailedStartNamesTheFile)
{
    Load("photo.jpg");
    g_pOptionsWindow->m_pUseOriginalPathCheckBox->setChecked(true);
    g_pOptionsWindow->m_pSaveFormatComboBox->setCurrentIndex(2);
    g_pOptionsWindow->m_pExportPrefixLineEdit->clear();
    g_pOptionsWindow->m_pExportSuffixLineEdit->clear();
    window_->show();
    const QString missing = Path("no-such-editor");
    const QString target = Path("photo.tiff");
    g_pOptionsWindow->m_pExternalLineEdit[0]->setText(missing);
    CloseNextBox();
    window_->sendResultImageToNo1Act->trigger();
    EXPECT_TRUE(boxText_.contains(missing)) << boxText_.toStdString();
    EXPECT_TRUE(boxText_.contains(QStringLiteral("Es wurde keine Datei geschrieben."))) << boxText_.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target)) << "nothing is written for a missing editor";
    EXPECT_TRUE(programs_.isEmpty());

    // An editor that exists but does not start: the written file is named.
    g_pOptionsWindow->m_pExternalLineEdit[0]->setText("sh");
    // Simulates an editor that is found but refuses to start: "sh" passes the search, then the
    // launcher reports failure.
    window_->OutputController().SetLauncher([](const QString&, const QStringList&) { return false; });
    // Cleared so that the text of the first box cannot satisfy the checks on the second.
    boxText_.clear();
    CloseNextBox();
    window_->sendResultImageToNo1Act->trigger();
    // The written file is kept after the failed start, which is why the message names it.
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_TRUE(boxText_.contains(QStringLiteral("App konnte nicht gestartet werden."))) << boxText_.toStdString();
    EXPECT_TRUE(boxText_.contains(target)) << boxText_.toStdString();
}

TEST_F(SendTo, ImportApplicationReachesTheDocksAndNoneSendsNothing)
{
    Load("photo.jpg");
    // Entry 3 is the editor used for Photoshop Elements, as the index checked at the end confirms.
    g_pOptionsWindow->m_pExternalLineEdit[3]->setText("sh");
    window_->OutputController().SetImportApplication("none", QString());
    // An editor is set up at this point, so the empty list is due to "none" and not to a missing
    // program.
    window_->OutputController().SendToImportApplication();
    EXPECT_TRUE(programs_.isEmpty());
    window_->OutputController().SetImportApplication("Photoshop Elements", "FILTER");
    // Both docks show the editor's button and, for a filter plug-in, the cancel button.
    for (const EditorExport::SButtons& b : {window_->m_pHDROperatorDock->m_ExportButtons,
                                            window_->m_pPostProcessingDockWidget->ExportArea()->ExportButtons()}) {
        // isHidden() is used because the window is not shown in this test: isVisible() would be
        // false for every button, while isHidden() reports whether the button itself was hidden.
        EXPECT_FALSE(b.elements->isHidden());
        EXPECT_TRUE(b.photoshop->isHidden());
        EXPECT_FALSE(b.cancel->isHidden());
    }
    EXPECT_TRUE(window_->OutputController().IsFilterPluginMode());
    // The type is compared with its case, so "filter" is an ordinary import and not a filter
    // hand-over. The send below therefore needs no export path and goes through to the launcher.
    window_->OutputController().SetImportApplication("Photoshop Elements", "filter");
    EXPECT_FALSE(window_->OutputController().IsFilterPluginMode());
    window_->OutputController().SendToImportApplication();
    EXPECT_EQ(g_pOptionsWindow->m_iExternalIndex, 3);
    // Exactly one start: the earlier call with "none" added nothing to the record.
    ASSERT_EQ(programs_.size(), 1);
}
