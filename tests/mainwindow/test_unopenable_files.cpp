// Files that cannot be opened, handed to the real main window the ways a user
// hands them over: as the document argument of the command line, and through
// "noctaro Einzelbild laden..." with its file dialog. Each shows exactly one
// message naming the file and the reason; an open document stays as it was.
#include "document_window_fixture.h"

#include "mainwindow/documents/handoverfile.h"
#include "pipeline/imageloader.h"
#include "support/filedialog.h"

#include <FreeImage.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

struct SBadFile {
    const char* label;
    QString path;
    QString reason;
};

// The bad-file table, built in `folder`.
std::vector<SBadFile> BadFiles(const QString& folder, bool withFolderAndMissing)
{
    auto write = [&](const char* name, const QByteArray& bytes) {
        const QString p = folder + "/" + name;
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    };
    // A real JPEG, to be cut.
    const QString whole = folder + "/whole.jpg";
    FIBITMAP* b = FreeImage_Allocate(64, 48, 24);
    for (unsigned y = 0; y < 48; ++y) {
        BYTE* row = FreeImage_GetScanLine(b, int(y));
        for (unsigned x = 0; x < 64 * 3; ++x)
            row[x] = BYTE(x * 3 + y * 5);
    }
    EXPECT_TRUE(FreeImage_Save(FIF_JPEG, b, QFile::encodeName(whole).constData(), JPEG_QUALITYGOOD));
    FreeImage_Unload(b);
    QFile wholeFile(whole);
    EXPECT_TRUE(wholeFile.open(QIODevice::ReadOnly));
    const QByteArray jpeg = wholeFile.readAll();

    const QString fifo = folder + "/fifo.jpg";
    EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = folder + "/zero.jpg";
    EXPECT_TRUE(QFile::link("/dev/zero", zero));
    const QString notRegular = ImageLoading::FileRefusal(fifo);
    std::vector<SBadFile> files = {
        {"text named .jpg", write("notes.jpg", "Einkaufsliste\nBrot\nMilch\n"), ImageLoading::NotAnImageText()},
        // Cut inside its scan header: no picture data at all (one cut later loads, named as damaged).
        {"truncated", write("cut.jpg", jpeg.left(jpeg.indexOf("\xFF\xDA") + 6)), ImageLoading::DamagedImageText()},
        {"zero bytes", write("empty.jpg", QByteArray()), ImageLoading::FileRefusal(folder + "/empty.jpg")},
        {"FIFO", fifo, notRegular},
        {"/dev/zero through a link", zero, notRegular},
    };
    if (withFolderAndMissing) {
        QDir(folder).mkdir("photos");
        files.push_back({"missing", folder + "/missing.jpg", ImageLoading::FileRefusal(folder + "/missing.jpg")});
        files.push_back({"folder", folder + "/photos", notRegular});
    }
    return files;
}

class UnopenableFiles : public DocumentWindowTest {
protected:
    // Records and closes every message box while it is active; never done, as each
    // bad file of a loop brings its own box.
    void AnswerMessageBoxes()
    {
        WhenModal([this] {
            if (auto* box = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget())) {
                texts_ << box->text();
                box->NoButton()->click();
            }
            return false;
        });
    }
    // Names `path` in every open-file dialog that shows.
    void AnswerFileDialogs(const QString* path)
    {
        WhenModal([path] {
            testsupport::TypeIntoFileDialog(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()), *path);
            return false;
        });
    }
    static void ExpectOneMessage(const QStringList& texts, const SBadFile& f)
    {
        ASSERT_EQ(texts.size(), 1) << f.label << ": " << texts.join(" | ").toStdString();
        EXPECT_TRUE(texts[0].contains(QDir::toNativeSeparators(f.path))) << f.label << ": " << texts[0].toStdString();
        EXPECT_FALSE(f.reason.isEmpty()) << f.label;
        EXPECT_TRUE(texts[0].contains(f.reason)) << f.label << ": " << texts[0].toStdString();
    }

    QStringList texts_;
};

TEST_F(UnopenableFiles, CommandLineDocumentGetsOneMessageNamingFileAndReason)
{
    window_.reset();
    AnswerMessageBoxes();
    for (const SBadFile& f : BadFiles(dir_.path(), true)) {
        texts_.clear();
        auto w = Make(f.path);
        ExpectOneMessage(texts_, f);
        EXPECT_EQ(w->Document().Series(), nullptr) << f.label;
        EXPECT_FALSE(w->saveProjectAsAct->isEnabled()) << f.label;
    }
}

TEST_F(UnopenableFiles, OpenActionLeavesTheOpenDocumentUntouched)
{
    LoadGradientMaster("document.tif", 48, 32);
    CExposureSeries* document = window_->Document().Series();
    CExposure* master = document->m_pMaster;
    const QString masterPath = master->m_strFilePath;
    const QByteArray masterBytes = [&] {
        QFile f(master_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QString chosen;
    AnswerFileDialogs(&chosen);
    AnswerMessageBoxes();
    for (const SBadFile& f : BadFiles(dir_.path(), false)) {
        texts_.clear();
        chosen = f.path;
        window_->loadImageAct->trigger();
        ExpectOneMessage(texts_, f);
        EXPECT_EQ(window_->Document().Series(), document) << f.label;
        EXPECT_EQ(document->m_pMaster, master) << f.label;
        EXPECT_EQ(document->m_vecExposures.size(), 1) << f.label;
        EXPECT_EQ(master->m_strFilePath, masterPath) << f.label;
    }
    QFile f(master_);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), masterBytes);
}

TEST_F(UnopenableFiles, HandOverFileThatIsAFifoOrTooLargeIsNotRead)
{
    const QString fifo = dir_.path() + "/handover.lif";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    Documents::SHandOver doc;
    EXPECT_EQ(Documents::ReadHandOverFile(fifo, doc), Documents::EHandOverRead::Unreadable);
    const QString huge = dir_.path() + "/huge.lif";
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(Documents::MAX_HANDOVER_BYTES + 1));
    f.close();
    EXPECT_EQ(Documents::ReadHandOverFile(huge, doc), Documents::EHandOverRead::TooLarge);
}

} // namespace
