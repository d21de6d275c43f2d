// The name completion and replace question every save road shares, as a table
// over planted files, then the export roads (mask, depth map, exposure series)
// against a planted file that must stay byte for byte unless the user said yes.
#include "mainwindow/output/savetarget.h"

#include "mainwindow/output_recording_host.h"
#include "mainwindow/output/outputhost.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The tests read the extension out of the brackets of these filter texts. kTiff32 lists two
// patterns and the first one counts, so it stands for ".tif32" although ".tif" follows.
const char* const kTiff8 = "TIF 8-Bit (*.tif)";
const char* const kTiff16 = "TIFF 16-Bit (*.tiff)";
const char* const kTiff32 = "TIFF 32-Bit (*.tif32 *.tif)";
const char* const kJpeg = "Jpeg 8-Bit (*.jpg)";
const char* const kPng16 = "PNG 16-Bit (*.png)";

// No image writer produces these bytes, so a file that still equals them was not touched, and one
// that differs was written anew.
const QByteArray kPlanted = QByteArrayLiteral("planted bytes, not an image");

// A file that cannot be opened reads as empty, the same as an empty file. A caller that wants to
// know that a file was replaced must therefore check for "not empty" as well as for "not the
// planted bytes".
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Plant(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(kPlanted) == kPlanted.size();
}

class SaveTargetTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // An empty name stays empty instead of becoming the folder's own path, so "" in a table can
    // mean a cancelled dialog or a refused save.
    QString Path(const QString& name) const { return name.isEmpty() ? QString() : dir_.path() + "/" + name; }
    QTemporaryDir dir_;
};

} // namespace

TEST(SaveTargetNames, FilterExtensionAndCompletion)
{
    EXPECT_EQ(SaveTarget::FilterExtension(kTiff16), QStringLiteral(".tiff"));
    EXPECT_EQ(SaveTarget::FilterExtension(kTiff32), QStringLiteral(".tif32"));
    EXPECT_TRUE(SaveTarget::FilterExtension(QStringLiteral("Alle (*)")).isEmpty());
    // Each row is a typed name, the chosen filter and the completed name. The typed extension is
    // compared without regard to case, but a name that already fits keeps its spelling: "a.TIFF"
    // stays, while "a.TIF" under the 16-bit filter becomes "a.tiff".
    struct {
        const char* typed;
        const char* filter;
        const char* completed;
    } cases[] = {
        {"/x/new", kTiff16, "/x/new.tiff"},        // no extension: the chosen one
        {"/x/a.tif", kTiff16, "/x/a.tiff"},        // same family: the chosen depth wins
        {"/x/a.tiff", kTiff8, "/x/a.tif"},
        {"/x/a.TIF", kTiff16, "/x/a.tiff"},
        {"/x/a.TIFF", kTiff16, "/x/a.TIFF"},       // the chosen row already: as typed
        {"/x/a.tif", kTiff32, "/x/a.tif32"},       // 32-bit TIFF, which writes a.tif
        {"/x/a.pn8", kPng16, "/x/a.png"},
        {"/x/a.jpg", kTiff16, "/x/a.jpg"},         // another family: as typed
        {"/x/a.JPG", kPng16, "/x/a.JPG"},
        {"/x/a.bmp", kPng16, "/x/a.bmp.png"},      // not a known extension
        {"/x/a", "", "/x/a"},                      // no filter: the writer says what is wrong
        {"", kTiff16, ""},
    };
    for (auto c : cases)
        EXPECT_EQ(SaveTarget::CompleteImageName(QString::fromLatin1(c.typed), QString::fromLatin1(c.filter)),
                  QString::fromLatin1(c.completed))
            << c.typed << " " << c.filter;
    // Some names differ from the file that lands on disk: ".tif32" is written as ".tif" and ".pn8"
    // as ".png". A check for an existing file has to look at the mapped name, or it would miss the
    // file about to be overwritten.
    EXPECT_EQ(SaveTarget::WrittenImageFile("/x/a.tif32"), QStringLiteral("/x/a.tif"));
    EXPECT_EQ(SaveTarget::WrittenImageFile("/x/a.pn8"), QStringLiteral("/x/a.png"));
    EXPECT_EQ(SaveTarget::WrittenImageFile("/x/a.jpg"), QStringLiteral("/x/a.jpg"));
}

// What the dialog's answer becomes, with files planted first and the question answered.
TEST_F(SaveTargetTest, ConfirmAsksOnlyAboutWhatTheDialogDidNotConfirm)
{
    // A question is due only when the file to be written exists and is not the one typed. With
    // x.tif planted and the 32-bit filter, typing "x.tif" gives x.tif32, which writes x.tif, the
    // typed name, so nothing is asked; typing "x.tif32" writes the same x.tif, which the dialog
    // never saw, so the question comes.
    struct {
        const char* what;
        const char* planted;
        const char* typed;
        const char* filter;
        bool yes;
        const char* result; // empty: nothing is to be written
        bool asked;
    } cases[] = {
        {"a new name", "", "new", kTiff16, false, "new.tiff", false},
        {"bare name of an existing file, no", "cups.jpg", "cups", kJpeg, false, "", true},
        {"bare name of an existing file, yes", "cups.jpg", "cups", kJpeg, true, "cups.jpg", true},
        {"the photo's own name typed: the dialog asked", "cups.jpg", "cups.jpg", kJpeg, false, "cups.jpg", false},
        {"same family, the typed file stays", "x.tif", "x.tif", kTiff16, false, "x.tiff", false},
        {"same family onto an existing file", "x.tiff", "x.tif", kTiff16, false, "", true},
        {"32-bit TIFF typed as .tif: the dialog asked about x.tif", "x.tif", "x.tif", kTiff32, false, "x.tif32",
         false},
        {"32-bit TIFF typed as .tif32 writes x.tif", "x.tif", "x.tif32", kTiff32, false, "", true},
        {"other family", "o.tiff", "o.jpg", kTiff16, false, "o.jpg", false},
        {"cancelled", "cups.jpg", "", kJpeg, true, "", false},
    };
    for (auto c : cases) {
        // Each case starts with an empty folder under the same path; a file left from an earlier
        // row would raise a question in a later one.
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        if (*c.planted) {
            ASSERT_TRUE(Plant(Path(c.planted)));
        }
        QStringList asked;
        // The callback records each question and gives the row's answer. The cancelled row answers
        // yes and still expects an empty result without a question, so an empty name must end the
        // call before anyone is asked.
        const QString result = SaveTarget::ConfirmImageName(
            Path(c.typed), QString::fromLatin1(c.filter), [&](const QString& title, const QString& text) {
                asked << title + "|" + text;
                return c.yes;
            });
        EXPECT_EQ(result, Path(c.result)) << c.what;
        EXPECT_EQ(!asked.isEmpty(), c.asked) << c.what;
        if (!asked.isEmpty()) {
            EXPECT_TRUE(asked[0].startsWith("Datei ersetzen?|")) << c.what;
            // The planted file is the one that would be overwritten, so for "x.tif32" the question
            // has to name x.tif, not the typed name.
            EXPECT_TRUE(asked[0].contains(QDir::toNativeSeparators(Path(c.planted)))) << c.what << " names the file";
        }
    }
}

TEST_F(SaveTargetTest, LinksAndFoldersCountAndNobodyToAskMeansNo)
{
    // The link points to a file that does not exist. QFileInfo::exists follows links and would
    // call the name free, so this entry needs a check of its own.
    ASSERT_TRUE(QFile::link(Path("nowhere"), Path("dangling.tiff")));
    ASSERT_TRUE(QDir().mkpath(Path("folder.tiff")));
    EXPECT_EQ(SaveTarget::Existing({Path("dangling.tiff"), Path("folder.tiff"), Path("free.tiff")}),
              (QStringList{Path("dangling.tiff"), Path("folder.tiff")}));
    // The second argument is the name the dialog has already confirmed; it is left out of the list
    // even though it exists.
    EXPECT_EQ(SaveTarget::Existing({Path("folder.tiff")}, Path("folder.tiff")), QStringList());
    // An empty callback counts as a "no" when something is in the way; the next line shows that a
    // free name needs no callback at all.
    EXPECT_FALSE(SaveTarget::MayReplace({Path("dangling.tiff")}, QString(), {}));
    EXPECT_TRUE(SaveTarget::MayReplace({Path("free.tiff")}, QString(), {}));
    EXPECT_TRUE(SaveTarget::ConfirmImageName(Path("dangling"), kTiff16, {}).isEmpty());
}

TEST_F(SaveTargetTest, FreeNameSkipsEverythingThatIsThere)
{
    ASSERT_TRUE(Plant(Path("cups.jpg")));
    // Only the full name with its extension counts as taken: cups.jpg does not block cups.tiff.
    // For ".jpg" the numbering starts at _1 and goes on until a name is free.
    EXPECT_EQ(SaveTarget::FreeName(dir_.path(), "cups", ".tiff"), Path("cups.tiff"));
    EXPECT_EQ(SaveTarget::FreeName(dir_.path(), "cups", ".jpg"), Path("cups_1.jpg"));
    ASSERT_TRUE(Plant(Path("cups_1.jpg")));
    EXPECT_EQ(SaveTarget::FreeName(dir_.path(), "cups", ".jpg"), Path("cups_2.jpg"));
    // What else is taken: here the file a 32-bit TIFF writes.
    ASSERT_TRUE(Plant(Path("hdr.tif")));
    // hdr.tif32 itself does not exist, but it would write hdr.tif, which does. The extra check
    // rejects it, and hdr_1.tif32 passes because hdr_1.tif is free.
    EXPECT_EQ(SaveTarget::FreeName(dir_.path(), "hdr", ".tif32",
                                   [](const QString& c) { return QFileInfo::exists(SaveTarget::WrittenImageFile(c)); }),
              Path("hdr_1.tif32"));
}

// ---- The export roads against a planted file -------------------------------------------------

namespace {

// Gives the export functions a tiny series of two 2 x 1 exposures with a depth map and a computed
// result, served through a host that stands in for the main window and records the questions.
class ExportRoads : public SaveTargetTest {
protected:
    void SetUp() override
    {
        SaveTargetTest::SetUp();
        series_.m_iDepthMapWidth = 2;
        series_.m_iDepthMapHeight = 1;
        series_.m_pusDepthMap = static_cast<unsigned short*>(std::calloc(6, sizeof(unsigned short)));
        for (int i = 0; i < 2; ++i) {
            auto* e = new CExposure();
            e->m_uiWidth = series_.m_uiWidth = 2;
            e->m_uiHeight = series_.m_uiHeight = 1;
            e->m_uiPreviewWidth = series_.m_uiPreviewWidth = 2;
            e->m_uiPreviewHeight = series_.m_uiPreviewHeight = 1;
            // Six samples are 2 x 1 pixels with three channels each.
            e->m_pusBuffer = static_cast<unsigned short*>(std::calloc(6, sizeof(unsigned short)));
            series_.m_vecExposures.append(e);
        }
        // The host keeps a pointer to the series. The series is declared before the host, so it is
        // destroyed after it and the pointer stays valid for the host's whole life.
        host_.series = &series_;
        host_.result.assign(6, 1000);
        host_.resultWidth = 2;
        host_.resultHeight = 1;
    }
    CExposureSeries series_;
    outputtest::CRecordingHost host_;
};

} // namespace

// Each road: the bare name typed, the completed file planted. "Nein" leaves it byte for byte
// and writes nothing; "Ja" replaces it.
TEST_F(ExportRoads, ABareNameOfAPlantedFileIsReplacedOnlyAfterYes)
{
    const unsigned short mask[2] = {0, 65535};
    // The series roads write numbered files, and the planted one is not the first. A road that
    // wrote out_01.tiff before asking about the later number would leave it behind after "Nein",
    // and the folder listing below would show it.
    struct {
        const char* road;
        const char* planted; // the file the bare name "out" completes to on this road
        std::function<void(Output::IOutputHost&)> run;
    } roads[] = {
        {"mask", "out.tiff", [&](Output::IOutputHost& h) { Output::SaveGrey16BufferToImage(h, 2, 1, mask); }},
        {"depth map", "out.tiff", [](Output::IOutputHost& h) { Output::SaveDepthMap(h); }},
        {"series export", "out_02.tiff", [](Output::IOutputHost& h) { Output::exportExposureSeries(h, QString()); }},
        {"series creation", "out_03.tiff", [](Output::IOutputHost& h) { Output::createExposureSeries(h, QString()); }},
    };
    for (const auto& r : roads) {
        for (bool yes : {false, true}) {
            QDir(dir_.path()).removeRecursively();
            QDir().mkpath(dir_.path());
            const QString planted = Path(r.planted);
            ASSERT_TRUE(Plant(planted));
            host_.answer = Path("out");
            host_.yes = yes;
            host_.choice = 0; // three images
            // The host collects questions over all runs, so without this the first entry could
            // belong to the previous road.
            host_.questions.clear();
            r.run(host_);
            ASSERT_FALSE(host_.questions.isEmpty()) << r.road;
            EXPECT_TRUE(host_.questions[0].startsWith("Datei ersetzen?|")) << r.road;
            EXPECT_TRUE(host_.questions[0].contains(planted)) << r.road;
            if (!yes) {
                EXPECT_EQ(ReadAll(planted), kPlanted) << r.road << ": byte for byte after \"Nein\"";
                // The planted file must be the only one in the folder, which also rules out a
                // half-written series or a temporary file left behind.
                EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{planted.section('/', -1)})
                    << r.road << ": nothing else written";
            } else {
                EXPECT_NE(ReadAll(planted), kPlanted) << r.road << ": replaced after \"Ja\"";
                // A deleted file would also differ from the planted bytes, since it reads as
                // empty; this line tells a replacement from a loss.
                EXPECT_FALSE(ReadAll(planted).isEmpty()) << r.road;
            }
        }
    }
}

TEST_F(ExportRoads, ANewNameIsWrittenWithoutAQuestion)
{
    host_.answer = Path("fresh");
    Output::SaveDepthMap(host_);
    EXPECT_TRUE(host_.questions.isEmpty());
    EXPECT_TRUE(QFileInfo(Path("fresh.tiff")).isFile()) << "the preselected 16-bit TIFF's extension";
    // The 16-bit filter chosen and ".tif" typed: a 16-bit TIFF, under the 16-bit name.
    host_.answer = Path("deep.tif");
    Output::SaveDepthMap(host_);
    EXPECT_TRUE(QFileInfo(Path("deep.tiff")).isFile());
    // The typed name must not appear as a second file beside the completed one.
    EXPECT_FALSE(QFileInfo::exists(Path("deep.tif")));
}
