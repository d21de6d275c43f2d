// The result and project save roads against planted files: a photo given as on
// the command line is saved with Ctrl+E through the real file dialog (its
// proposal, or a bare name typed), and a project is saved under a bare name
// whose project and data folder are there. What is there stays byte for byte
// unless the replace question is answered with "Ja".
#include "mainwindow/mainwindow_fixture.h"
#include "mainwindow/test_documents_fixture.h"
#include "mainwindow/test_writer_fixture.h"
#include "support/treesnapshot.h"

#include "pipeline/postprocessing.h"
#include "tools/crop/hdrcropwindow.h"
#include "mainwindow/output/outputcontroller.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace writertest;

namespace {

// A file that can't be opened and an empty file both give an empty array, so a caller checks for
// content before it compares bytes.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own temporary folder that holds just cups.jpg, opened in a shown window. The
// tests judge a save by the bytes of that photo and by the folder's file list.
class ResultReplaceRoad : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        testsupport::StartEngineOnce();
        photo_ = dir_.path() + "/cups.jpg";
        WriteMaster(photo_, Gradient(64, 48), 64, 48);
        // Read before the window opens the photo, so a change made by opening it would count as a
        // difference too.
        original_ = ReadFile(photo_);
        ASSERT_FALSE(original_.isEmpty());
        window_ = Make(photo_);
        ASSERT_NE(window_->Document().Series(), nullptr);
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    void TearDown() override
    {
        // The window goes first, then the static buffer, which no window object clears for the
        // next test, and the base fixture last.
        window_.reset();
        CPostProcessing::DeleteBuffer();
        MainWindowTest::TearDown();
    }
    // Ctrl+E: the crop window is accepted if it shows, `dialog` answers the file dialog,
    // `yes` the replace question if one shows. Returns whether the question showed.
    bool SaveWithCtrlE(std::function<bool(QFileDialog*)> dialog, bool yes)
    {
        HDRMainWindow& w = *window_;
        // All three answers are registered before the key press, because the modal windows run
        // inside it. A callback that returns false is polled again; true ends it.
        WhenModal([&w] {
            if (!w.m_pCropWindow || !w.m_pCropWindow->isVisible())
                return false;
            QTest::mouseClick(w.m_pCropWindow->m_pSaveButton, Qt::LeftButton);
            return true;
        });
        // The cast gives null while no file dialog is the active modal widget, so each `dialog`
        // callback must accept null.
        WhenModal([dialog] { return dialog(qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); });
        bool asked = false;
        WhenModal([&asked, yes] {
            auto* box = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget());
            // The title is compared so that another message box is not answered by mistake and
            // counted as the replace question.
            if (!box || box->windowTitle() != QStringLiteral("Datei ersetzen?"))
                return false;
            asked = true;
            (yes ? box->YesButton() : box->NoButton())->click();
            return true;
        });
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
        // A callback whose window never came is still registered here. It holds a reference to the
        // local `asked` and this call's `yes`, so it must be gone before the return, or it would
        // answer the next save.
        polls_.Clear();
        return asked;
    }
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir_;
    QString photo_;
    QByteArray original_;
    std::unique_ptr<HDRMainWindow> window_;
};

} // namespace

TEST_F(ResultReplaceRoad, TheProposalIsAFreeNameBesideThePhoto)
{
    QString proposed;
    const bool asked = SaveWithCtrlE(
        [&proposed](QFileDialog* d) {
            // fileNameEdit is the name field inside Qt's own file dialog. Polling goes on until it
            // exists, the dialog is visible and a file is proposed.
            auto* edit = d ? d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!edit || !d->isVisible() || d->selectedFiles().isEmpty())
                return false;
            proposed = d->selectedFiles().value(0);
            // accept() is protected in QFileDialog, so it is invoked by name.
            QMetaObject::invokeMethod(d, "accept");
            return true;
        },
        false);
    EXPECT_FALSE(asked);
    EXPECT_EQ(ReadFile(photo_), original_) << "the photo is byte for byte as it was";
    EXPECT_NE(proposed, photo_);
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), dir_.path()) << proposed.toStdString();
    EXPECT_TRUE(proposed.endsWith(".jpg")) << "the remembered format's extension: " << proposed.toStdString();
    EXPECT_EQ(window_->OutputController().LastSaveStatus(), ResultWriter::EStatus::Ok);
    // Files() is sorted by name, so this also requires the proposed name to sort after cups.jpg.
    // The list shows that the result was written and nothing else was left beside it.
    EXPECT_EQ(Files(), (QStringList{QFileInfo(photo_).fileName(), QFileInfo(proposed).fileName()}));
}

TEST_F(ResultReplaceRoad, ABareNameOfThePhotoAsksAndNoKeepsIt)
{
    const QString bare = dir_.path() + "/cups";
    // The typed "cups" has no extension. The question shows that it was resolved to the existing
    // cups.jpg before anything was written.
    const auto type = [bare](QFileDialog* d) { return testsupport::TypeIntoFileDialog(d, bare); };
    EXPECT_TRUE(SaveWithCtrlE(type, false));
    EXPECT_EQ(ReadFile(photo_), original_) << "\"Nein\": the photo is byte for byte as it was";
    EXPECT_EQ(Files(), QStringList{"cups.jpg"}) << "nothing else was written";

    // The same window saves again, so the refused save must have left the document open and ready
    // to be saved.
    EXPECT_TRUE(SaveWithCtrlE(type, true));
    EXPECT_EQ(window_->OutputController().LastSaveStatus(), ResultWriter::EStatus::Ok);
    const QByteArray replaced = ReadFile(photo_);
    // Without this check a deleted photo would read as empty, differ from the original and pass as
    // replaced.
    EXPECT_FALSE(replaced.isEmpty());
    EXPECT_NE(replaced, original_) << "\"Ja\": the photo was replaced by the result";
}

TEST_F(ResultReplaceRoad, TheChosenSixteenBitTiffWinsOverATypedTif)
{
    const QString typed = dir_.path() + "/deep.tif";
    const bool asked = SaveWithCtrlE(
        [typed](QFileDialog* d) {
            if (!d || !d->isVisible())
                return false;
            // The filter is picked before the name is typed. Its extension wins: deep.tif becomes
            // deep.tiff, and since neither file exists, no question comes.
            d->selectNameFilter(QStringLiteral("TIFF 16-Bit (*.tiff)"));
            return testsupport::TypeIntoFileDialog(d, typed);
        },
        false);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(QFileInfo::exists(typed));
    const SReadBack back = ReadBack(dir_.path() + "/deep.tiff");
    // FIT_RGB16 is FreeImage's type for three 16-bit channels; an 8-bit TIFF would read back as
    // FIT_BITMAP.
    EXPECT_EQ(back.type, FIT_RGB16) << "a 16-bit TIFF";
}

// ---- The project road ---------------------------------------------------------------------------

namespace {

// Works on the document controller without the main window: file names and yes/no answers are
// queued in `prompter` before the save that uses them.
class ProjectReplaceRoad : public DocTest::DocumentsTest {
protected:
    QString SaveAs(const QString& typed)
    {
        // The result is the host's path after the save, whether or not this save set it. A test
        // that must tell the two apart clears the path first.
        prompter.files.push_back({typed});
        controller.SaveProjectAs();
        return host.ProjectPath();
    }
    testsupport::TreeSnapshot Tree() const { return testsupport::Snapshot(Work().toStdString()); }
};

} // namespace

TEST_F(ProjectReplaceRoad, ABareNameOfASavedProjectAsksAndNoKeepsProjectAndData)
{
    OpenDocument(Images(1));
    ASSERT_EQ(SaveAs(Work("kept")), Work("kept.noctaro")) << "a new name: no question";
    EXPECT_TRUE(prompter.yesNo.isEmpty());
    ASSERT_TRUE(QFileInfo(Work("kept.noctarodata")).isDir());

    // Another document under the same bare name.
    host.SetProjectPath(QString());
    // Two images instead of one, so that replacing the project must change the snapshot.
    OpenDocument(Images(2, 5));
    // Set by hand, so that the flag can be seen to stay on after "Nein" and go off after "Ja".
    host.SetSaveEnabled(true);
    const testsupport::TreeSnapshot before = Tree();
    prompter.yesNoAnswers.push_back(false);
    SaveAs(Work("kept"));
    // The list grows over the whole test: empty after the first save, one title here, two after
    // "Ja".
    EXPECT_EQ(prompter.yesNo, QStringList{"Datei ersetzen?"});
    EXPECT_EQ(Tree(), before) << "\"Nein\": project and data folder byte for byte";
    EXPECT_TRUE(host.ProjectPath().isEmpty());
    EXPECT_TRUE(host.SaveEnabled()) << "still unsaved";

    prompter.yesNoAnswers.push_back(true);
    EXPECT_EQ(SaveAs(Work("kept")), Work("kept.noctaro"));
    EXPECT_EQ(prompter.yesNo.size(), 2);
    EXPECT_NE(Tree(), before) << "\"Ja\": replaced";
    EXPECT_FALSE(host.SaveEnabled());
}

TEST_F(ProjectReplaceRoad, ADataFolderAloneIsAskedAboutToo)
{
    OpenDocument(Images(1));
    // A data folder with a file in it but no orphan.noctaro beside it.
    ASSERT_TRUE(QDir().mkpath(Work("orphan.noctarodata/timeline0")));
    QFile note(Work("orphan.noctarodata/timeline0/note.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("notes");
    note.close();
    const testsupport::TreeSnapshot before = Tree();
    // Typed with the extension: the dialog asked about the project file only, which is not there.
    prompter.yesNoAnswers.push_back(false);
    SaveAs(Work("orphan.noctaro"));
    EXPECT_EQ(prompter.yesNo, QStringList{"Datei ersetzen?"});
    EXPECT_EQ(Tree(), before);
    // Typed with the extension onto a saved project: the dialog asked, no second question.
    ASSERT_EQ(SaveAs(Work("whole.noctaro")), Work("whole.noctaro"));
    // Cleared so that the path checked at the end can come only from the second save.
    host.SetProjectPath(QString());
    SaveAs(Work("whole.noctaro"));
    // Still the one question about the orphan folder; neither save of whole.noctaro added another.
    EXPECT_EQ(prompter.yesNo.size(), 1);
    EXPECT_EQ(host.ProjectPath(), Work("whole.noctaro"));
}
