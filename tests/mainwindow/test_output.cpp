// The main window's save command and its doors to the result writer: the
// remembered-format table, completing a name from the chosen filter, saving the
// document's result with its metadata, send-to saves recording nothing, and a
// post-processing buffer of another size never being written.
#include "mainwindow/document_window_fixture.h"

#include "app/options.h"
#include "engine/MP_calc.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "support/progress_continue.h"
#include "mainwindow/output/outputcontroller.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace writertest;

namespace {

// Every test here starts with a 320 x 256 master loaded and a post-processing buffer filled from
// that master's own pixels, so a save finds a result of the document's size unless the test swaps
// the buffer.
class OutputTest : public DocumentWindowTest {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        LoadGradientMaster("master.jpg", 320, 256);
        CExposure* m = window_->Document().Series()->m_pMaster;
        ASSERT_TRUE(CPostProcessing::InitBuffer(m->m_pusBuffer, QSize(int(m->m_uiWidth), int(m->m_uiHeight)),
                                                QSize(-1, -1), false));
    }
    // Holds the remembered format as a table index, which the tests read straight from disk.
    QString Ini() const { return window_->UserFolder() + QStringLiteral("lastsaveformat.ini"); }
    testsupport::ProgramProgressService progress_;
};

} // namespace

TEST(SaveFormatTable, IndexFilterAndCompletion)
{
    // The index is the place in the format table: "tif" (0) and "tiff" (2) are separate entries
    // and letter case is ignored. An unknown or missing extension gives -1, and so does a near
    // miss such as "pn8".
    struct {
        const char* path;
        int index;
    } cases[] = {{"a.tif", 0}, {"a.jpg", 1}, {"a.tiff", 2}, {"a.hdr", 3}, {"a.exr", 4}, {"a.tif32", 5},
                 {"a.pfm", 6}, {"a.png", 7}, {"a.jp2", 8}, {"a.ppm", 9}, {"A.TIFF", 2}, {"b.Jpg", 1},
                 {"a.bmp", -1}, {"noext", -1}, {"a.pn8", -1}};
    for (auto c : cases)
        EXPECT_EQ(SaveFormats::IndexOf(QString::fromLatin1(c.path)), c.index) << c.path;
    EXPECT_EQ(SaveFormats::FilterOf(1), QStringLiteral("Jpeg 8-Bit (*.jpg)"));
    EXPECT_EQ(SaveFormats::FilterOf(4), QStringLiteral("Open EXR (*.exr)"));
    // The ten formats use 0 to 9, so 10 is the first index past the end; it and -1 give an empty
    // filter.
    EXPECT_TRUE(SaveFormats::FilterOf(10).isEmpty());
    EXPECT_TRUE(SaveFormats::FilterOf(-1).isEmpty());

    // A known extension in the name wins over the filter. An unknown one counts as part of the
    // name, so "photo.bmp" becomes "photo.bmp.png", and without a filter nothing is added.
    EXPECT_EQ(SaveFormats::CompletePath(QStringLiteral("/x/photo"), QStringLiteral("TIFF 16-Bit (*.tiff)")),
              QStringLiteral("/x/photo.tiff"));
    EXPECT_EQ(SaveFormats::CompletePath(QStringLiteral("/x/photo.bmp"), QStringLiteral("PNG 16-Bit (*.png)")),
              QStringLiteral("/x/photo.bmp.png"));
    EXPECT_EQ(SaveFormats::CompletePath(QStringLiteral("/x/photo.JPG"), QStringLiteral("PNG 16-Bit (*.png)")),
              QStringLiteral("/x/photo.JPG"));
    EXPECT_EQ(SaveFormats::CompletePath(QStringLiteral("/x/photo"), QString()), QStringLiteral("/x/photo"));
}

TEST_F(OutputTest, SaveWritesTheResultAndRemembersTheFormat)
{
    const QString target = Path("result.TIFF");
    window_->OutputController().saveResultImage(target);
    EXPECT_EQ(window_->OutputController().LastSaveStatus(), ResultWriter::EStatus::Ok);
    ASSERT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(IniValue(Ini(), QStringLiteral("lastSavedFormat")).toInt(), 2);
    const SReadBack r = ReadBack(target);
    ASSERT_EQ(r.w, 320);
    const unsigned short* buffer = CPostProcessing::GetBuffer();
    // The comparison is exact because a 16-bit TIFF keeps each value; it runs over as many values
    // as were read back.
    EXPECT_TRUE(std::equal(r.rgb.begin(), r.rgb.end(), buffer));
    if (HaveExiftool()) {
        const QJsonObject e = Exif(target);
        EXPECT_EQ(Text(e, "Make"), QLatin1String(kMake));
        EXPECT_FALSE(Text(e, "OriginatingProgram").isEmpty());
    }

    // A send-to save records nothing.
    window_->OutputController().saveResultImage(Path("send.exr"), true);
    // The file is written, yet the index stays 2 (tiff); the same format saved without the flag
    // below moves it to 4 (exr).
    EXPECT_TRUE(QFileInfo::exists(Path("send.exr")));
    EXPECT_EQ(IniValue(Ini(), QStringLiteral("lastSavedFormat")).toInt(), 2);
    window_->OutputController().saveResultImage(Path("plain.exr"));
    EXPECT_EQ(IniValue(Ini(), QStringLiteral("lastSavedFormat")).toInt(), 4);
}

TEST_F(OutputTest, ResultOfAnotherSizeIsNeverWritten)
{
    // Has to exist before the save, which waits for a continue press when it fails.
    testsupport::ContinueClicker clicker;
    // 100 x 80 against the document's 320 x 256: the buffer is valid in itself but belongs to no
    // current result, hence NoBuffer and no file.
    std::vector<unsigned short> other(size_t(100) * 80 * 3, 1000);
    ASSERT_TRUE(CPostProcessing::InitBuffer(other.data(), QSize(100, 80), QSize(-1, -1), false));
    window_->OutputController().saveResultImage(Path("stale.png"));
    EXPECT_EQ(window_->OutputController().LastSaveStatus(), ResultWriter::EStatus::NoBuffer);
    EXPECT_FALSE(QFileInfo::exists(Path("stale.png")));
    EXPECT_TRUE(clicker.Pressed()) << "the failed save waits for continue";
}

TEST_F(OutputTest, UnknownExtensionIsReportedNotSilentlyDropped)
{
    testsupport::ContinueClicker clicker;
    // "bmp" has index -1 in the format table, so the save ends before a file is created although
    // the buffer matches.
    window_->OutputController().saveResultImage(Path("result.bmp"));
    EXPECT_EQ(window_->OutputController().LastSaveStatus(), ResultWriter::EStatus::UnknownFormat);
    EXPECT_FALSE(QFileInfo::exists(Path("result.bmp")));
    EXPECT_TRUE(clicker.Pressed()) << "the failed save waits for continue";
}
