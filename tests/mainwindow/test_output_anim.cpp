// The before/after animations: frame sizes and the wipe, the page against its
// golden file, the movie's atoms byte by byte, and whole runs through a
// recording host and through a real main window, checked with identify and ffprobe.
#include "mainwindow/document_window_fixture.h"
#include "mainwindow/output_recording_host.h"

#include "mainwindow/output/output_anim.h"
#include "tools/crop/hdrcropwindow.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/webanimarea.h"
#include "widgets/GUI_Controls.h"
#include "support/showcounter.h"
#include "support/testpaths.h"
#include "mainwindow/output/outputcontroller.h"

#include <FreeImage.h>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using outputtest::CRecordingHost;

namespace {

// Stands in for the desktop's opener: QDesktopServices calls the slot by its name, "open", so it
// must stay a slot of a Q_OBJECT class. As the class lives in a source file, the moc output is
// included further down.
class UrlCatcher : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { urls.append(url); }

public:
    QList<QUrl> urls;
};

QByteArray ReadAll(const QString& path)
{
    // A file that can't be opened reads as empty, the same as an empty file, so callers check for
    // content or size first.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

quint32 Be32(const QByteArray& b, qsizetype at)
{
    // Puts the first byte highest, as QuickTime atoms do: 00 00 3c c3 gives 15555. The cast to
    // quint8 keeps bytes from 0x80 up from being sign-extended over the higher ones. The caller
    // must make sure that four bytes are there.
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

// Runs a tool and returns its standard output; empty when it is not installed.
QString RunTool(const QString& tool, const QStringList& arguments)
{
    // Given a search path, Qt looks only there, so a tool elsewhere on PATH counts as not
    // installed.
    const QString program = QStandardPaths::findExecutable(tool, {QStringLiteral("/usr/bin")});
    if (program.isEmpty())
        return QString();
    QProcess p;
    p.start(program, arguments);
    // Waits up to five minutes; the output is complete only once the process has ended.
    p.waitForFinished(300000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The fourteen JPEG samples of a movie written by CalcVideoAnim, decoded.
struct SMovie {
    // Kept as a member because the decoder below reads straight from this memory.
    QByteArray bytes;
    std::vector<FIBITMAP*> frames;
    explicit SMovie(const QString& path) : bytes(ReadAll(path))
    {
        // 36 bytes of head plus 736 of index are the least a movie can have. Anything shorter
        // leaves the frame list empty, which the tests notice by its size.
        if (bytes.size() < 36 + 736)
            return;
        // The length at offset 28 counts its own 8-byte atom header, and the samples start at 36.
        // With 15547 bytes of samples the field holds 15555, and the index starts at 36 + 15555 -
        // 8 = 15583.
        const qsizetype moov = 36 + Be32(bytes, 28) - 8;
        qsizetype at = 36;
        for (int i = 0; i < Output::kAnimFrames; ++i) {
            // The sample size atom lies 607 bytes into the index; its header, version, common size
            // and count take 20 bytes, then comes one 4-byte length per frame. Adding up these
            // lengths finds the next sample, as the frames lie back to back.
            const quint32 length = Be32(bytes, moov + 607 + 20 + 4 * i);
            // FreeImage wraps the given memory without copying it. Closing the stream leaves the
            // decoded bitmap alive, and a sample that fails to decode stays in the list as null,
            // so list positions still equal frame numbers.
            FIMEMORY* m = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(bytes.data() + at), DWORD(length));
            frames.push_back(FreeImage_LoadFromMemory(FIF_JPEG, m, 0));
            FreeImage_CloseMemory(m);
            at += length;
        }
    }
    // The struct owns its bitmaps and must not be copied: a copy would hold the same pointers and
    // unload them a second time.
    ~SMovie()
    {
        for (FIBITMAP* f : frames)
            if (f)
                FreeImage_Unload(f);
    }
    // The brightest channel of a pixel, top row 0.
    static int Level(FIBITMAP* b, int x, int y)
    {
        const BYTE* p = FreeImage_GetScanLine(b, int(FreeImage_GetHeight(b)) - 1 - y) + 3 * x;
        return std::max({int(p[0]), int(p[1]), int(p[2])});
    }
};

// A flat grey image of w x h.
std::vector<unsigned short> Flat(int w, int h, unsigned short v) { return std::vector<unsigned short>(size_t(w) * h * 3, v); }

// Runs the writers without a window: a test sets the host's answers and images beforehand and
// reads what it recorded afterwards. The records pile up within a test, so the counts after a
// second run include the first.
class OutputAnim : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        testsupport::StartEngineOnce();
        host_.folder = dir_.path();
        host_.userFolder = dir_.path() + QStringLiteral("/user/");
    }
    void Images(int w, int h)
    {
        host_.resultWidth = w;
        host_.resultHeight = h;
        // JPEG keeps 8 bits, so these 16-bit greys come back near their high bytes: 0xE0 for the
        // result and 0x30 for the unprocessed image. The wide gap tells them apart, and from
        // black, despite compression loss.
        host_.result = Flat(w, h, 0xE000);
        host_.unprocessed = Flat(w, h, 0x3000);
    }
    // The only folder the web animation made in the chosen folder.
    QString AnimFolder() const
    {
        // Empty for no folder and also for more than one, so a stray second folder fails the tests
        // that expect a page in it.
        const QStringList made = QDir(dir_.path()).entryList({QStringLiteral("*_html_*")}, QDir::Dirs);
        return made.size() == 1 ? dir_.path() + QLatin1Char('/') + made.first() : QString();
    }
    QTemporaryDir dir_;
    CRecordingHost host_;
};

} // namespace

TEST(AnimSizes, WebAndVideoFrames)
{
    // With width 0 the web frame fits into 1280 x 1024 and is never enlarged, while the video
    // frame fills 800 x 600 as far as its shape allows. Fractions are cut: 4000 x 6000 at 1024
    // high gives 682.67, so 682. A given width replaces the web limit but not the video one (1600
    // stays 1600 against 800), and a side never shrinks below 1.
    struct {
        int w, h, width;
        QSize web, video;
    } cases[] = {{6000, 4000, 0, {1280, 853}, {800, 533}}, {4000, 6000, 0, {682, 1024}, {400, 600}},
                 {800, 600, 0, {800, 600}, {800, 600}},    {600, 400, 0, {600, 400}, {800, 533}},
                 {6000, 4000, 640, {640, 426}, {640, 426}}, {1600, 1200, 1600, {1600, 1200}, {800, 600}},
                 {1000, 1, 100, {100, 1}, {100, 1}}};
    for (const auto& c : cases) {
        EXPECT_EQ(Output::WebFrameSize(c.w, c.h, c.width), c.web) << c.w << "x" << c.h << " at " << c.width;
        EXPECT_EQ(Output::VideoFrameSize(c.w, c.h, c.width), c.video) << c.w << "x" << c.h << " at " << c.width;
    }
}

TEST(AnimFrames, TheResultWipesInAndOut)
{
    // U is 1, R is 2; a row of ten columns read as letters.
    const int w = 10, h = 2;
    const std::vector<unsigned short> u = Flat(w, h, 1), r = Flat(w, h, 2);
    // The edge moves a fifth of the width per frame, two columns of ten: frame 3 shows six columns
    // of result. Frames 5 to 9 hold the full result, then the unprocessed image returns from the
    // left. Frame 13 still has two result columns, and the loop's frame 0 completes the way back.
    const char* expected[] = {"UUUUUUUUUU", "RRUUUUUUUU", "RRRRUUUUUU", "RRRRRRUUUU", "RRRRRRRRUU",
                              "RRRRRRRRRR", "RRRRRRRRRR", "RRRRRRRRRR", "RRRRRRRRRR", "RRRRRRRRRR",
                              "UURRRRRRRR", "UUUURRRRRR", "UUUUUURRRR", "UUUUUUUURR"};
    std::vector<unsigned short> out(size_t(w) * h * 3);
    for (int i = 0; i < Output::kAnimFrames; ++i) {
        Output::ComposeFrame(u.data(), r.data(), w, h, i, out.data());
        for (int y = 0; y < h; ++y) {
            std::string row;
            for (int x = 0; x < w; ++x)
                row += out[(size_t(y) * w + x) * 3] == 2 ? 'R' : 'U';
            EXPECT_EQ(row, expected[i]) << "frame " << i << " row " << y;
        }
    }
}

TEST(AnimPage, MatchesItsGoldenFileAndItsHeaderCases)
{
    // Date, time and program name are passed in, not taken from the clock or the build, so the
    // page can be compared with a stored file.
    Output::SWebPageValues v{QStringLiteral("Noctaro Studio - V1.21.02653"),
                             QStringLiteral("Abend am See"),
                             QStringLiteral("Anna & Ben"),
                             QStringLiteral("Sat Dec 12 2026"),
                             QStringLiteral("22:05:09"),
                             QStringLiteral("Created with"),
                             QStringLiteral("http://www.example.invalid")};
    const QByteArray golden =
        ReadAll(QString::fromStdString(testsupport::sourceDir()) + "/tests/mainwindow/data/webanim_page.html");
    // A golden file that is missing reads as empty; stopping here tells that apart from a page
    // that differs.
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(Output::WebPageText(v).toUtf8().toStdString(), golden.toStdString());

    // Without title and author the header line is left out, and one of them alone gets no dash.
    // The last case shows that markup in a title is escaped and that typed text which looks like a
    // placeholder stays as typed instead of turning into the date.
    struct {
        const char *title, *author, *header;
    } cases[] = {{"", "", "<font face=Arial,Verdana>\n<div id=\"frame\">"},
                 {"", "Anna", "\n <font size=\"6\" color=\"#cfcfcf\"> Anna</br>\n<div id=\"frame\">"},
                 {"See", "", "\n <font size=\"6\" color=\"#cfcfcf\"> See</br>\n<div id=\"frame\">"},
                 {"<b>{DATE}", "", "> &lt;b&gt;{DATE}</br>\n"}};
    for (const auto& c : cases) {
        v.title = QString::fromUtf8(c.title);
        v.author = QString::fromUtf8(c.author);
        const QString page = Output::WebPageText(v);
        EXPECT_TRUE(page.contains(QString::fromUtf8(c.header))) << c.title << "/" << c.author;
        // The large font belongs to the header line alone, so counting it shows that the line
        // occurs once, or not at all when both texts are empty.
        EXPECT_EQ(page.count(QStringLiteral("size=\"6\"")), *c.title || *c.author ? 1 : 0);
    }
}

TEST(AnimMovie, AtomsByteExact)
{
    // The sizes all differ, 1000 to 1221, so an entry that is swapped or repeated in the index
    // shows up. Their sum is 14 * 1000 + 17 * 91 = 15547.
    std::array<quint32, Output::kAnimFrames> sizes{};
    quint32 total = 0;
    for (int i = 0; i < Output::kAnimFrames; ++i)
        total += sizes[size_t(i)] = quint32(1000 + 17 * i);
    // Built field by field from the layout table, with one-second samples at time scale 1000.
    const QByteArray moov = QByteArray::fromHex(
        "000002e06d6f6f760000006c6d766864000000000000000000000000000003e8000036b0000100000100000000000000"
        "000000000001000000000000000000000000000000010000000000000000000000000000400000000000000000000000"
        "00000000000000000000000000000000000000020000024b7472616b0000005c746b6864000000030000000000000000"
        "0000000100000000000036b0000000000000000000000000000000000001000000000000000000000000000000010000"
        "00000000000000000000000040000000032000000258000000000024656474730000001c656c73740000000000000001"
        "000036b00000000000010000000001c36d646961000000206d646864000000000000000000000000000003e8000036b0"
        "000000000000002d68646c72000000006d686c72766964650000000000000000000000000c566964656f48616e646c65"
        "720000016e6d696e6600000014766d68640000000100000000000000000000002c68646c720000000064686c7275726c"
        "200000000000000000000000000b4461746148616e646c65720000002464696e660000001c6472656600000000000000"
        "010000000c75726c2000000001000001027374626c00000066737473640000000000000001000000566a706567000000"
        "00000000010000000046464d500000020000000200032002580048000000480000000000000001000000000000000000"
        "00000000000000000000000000000000000000000000000018ffff000000187374747300000000000000010000000e00"
        "0003e80000001c737473630000000000000001000000010000000e000000010000004c7374737a000000000000000000"
        "00000e000003e8000003f90000040a0000041b0000042c0000043d0000044e0000045f00000470000004810000049200"
        "0004a3000004b4000004c5000000147374636f000000000000000100000024000000217564746100000019a973777200"
        "0d55c44c61766635352e31362e313032");
    // fromHex skips characters that are not hex digits, so a slip in the table would shift the
    // bytes silently; the length, also the index's own first field (0x2e0), catches that first.
    ASSERT_EQ(moov.size(), 736);
    EXPECT_EQ(Output::MovieIndex(sizes).toHex().toStdString(), moov.toHex().toStdString());
    // The head ends with the length of the media atom, 0x3cc3 = 15555: these 15547 bytes plus its
    // 8-byte header.
    EXPECT_EQ(total, 15547u);
    EXPECT_EQ(Output::MovieHead(total).toHex().toStdString(),
              "0000001466747970717420200000020071742020000000087769646500003cc36d646174");
}

TEST(AnimMovie, ExtensionIsAddedOnlyWhenMissing)
{
    // Only ".mov" counts as present, in any letter case, and the typed spelling is kept. Another
    // extension is taken as part of the name, so "Film.mp4" becomes "Film.mp4.mov".
    struct {
        const char *chosen, *path;
    } cases[] = {{"/a/Film", "/a/Film.mov"},
                 {"/a/Film.MOV", "/a/Film.MOV"},
                 {"/a/Film.Mov", "/a/Film.Mov"},
                 {"/a/Film.mov", "/a/Film.mov"},
                 {"/a/Film.mp4", "/a/Film.mp4.mov"}};
    for (const auto& c : cases)
        EXPECT_EQ(Output::MoviePath(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.path));
}

TEST_F(OutputAnim, WebFramesWipeAndThePageOpens)
{
    Images(90, 60);
    host_.crop.strText = QStringLiteral("Bildtext");
    // The two strings at the end of the request are the author, then the title. Here the crop
    // dialog's text goes onto the frames while the author still heads the page, so the two
    // captions have separate sources.
    const QString page = Output::CalcWebAnim(host_, {false, 80, 0, 0, 0, 0, 0, QStringLiteral("Anna"), QString()});
    ASSERT_FALSE(page.isEmpty()) << host_.warnings.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(page, AnimFolder() + "/Web.html");
    EXPECT_EQ(host_.opened, QStringList{page});
    EXPECT_EQ(host_.statistics, QStringList{"m_iWebAnimCreated1"});
    EXPECT_EQ(host_.captions, QStringList(14, QStringLiteral("Bildtext"))) << "the crop dialog's caption on every frame";
    EXPECT_TRUE(QString::fromUtf8(ReadAll(page)).contains(" <font size=\"6\" color=\"#cfcfcf\"> Anna</br>\n"));
    EXPECT_TRUE(QString::fromUtf8(ReadAll(page)).contains("<a href=\"http://www.example.invalid\">"));
    // Frame 0 is the unprocessed image, frames 5 to 9 the result (flat greys, so JPEG keeps them near).
    for (int i = 0; i < Output::kAnimFrames; ++i) {
        const QString file = AnimFolder() + QString::asprintf("/ImageSequence/%04d.jpg", i);
        FIBITMAP* b = FreeImage_Load(FIF_JPEG, QFile::encodeName(file).constData(), 0);
        ASSERT_NE(b, nullptr) << file.toStdString();
        EXPECT_EQ(FreeImage_GetWidth(b), 90u);
        // Halfway across, the pixel is unprocessed in frame 0 and result in frames 5 to 9. The
        // frames in between are only checked for loading and width.
        const int level = SMovie::Level(b, 45, 10);
        if (i == 0) {
            EXPECT_NEAR(level, 0x30, 3);
        }
        if (i >= 5 && i <= 9) {
            EXPECT_NEAR(level, 0xE0, 3);
        }
        FreeImage_Unload(b);
    }
}

TEST_F(OutputAnim, WebRunsEndEarlyOrReportTheFailedFrame)
{
    // One host serves four runs that each stop at a later or different point, so the order
    // matters: the folder must not exist until the third run, and the warnings add up to 1, then
    // 2.
    Images(40, 30);
    const Output::SAnimRequest request{false, 80, 0, 0, 0, 0, 0, QString(), QString()};
    // An empty answer stands for a cancelled folder dialog.
    host_.folder.clear();
    EXPECT_TRUE(Output::CalcWebAnim(host_, request).isEmpty());
    EXPECT_EQ(host_.cropDialogs, 0) << "a cancelled folder dialog ends before the crop dialog";
    host_.folder = dir_.path();
    host_.cropAccepted = false;
    EXPECT_TRUE(Output::CalcWebAnim(host_, request).isEmpty());
    EXPECT_TRUE(AnimFolder().isEmpty()) << "a cancelled crop dialog writes nothing";
    EXPECT_TRUE(host_.statistics.isEmpty());

    host_.cropAccepted = true;
    // The page is written and opened only after all frames are saved, so a failure at frame 3
    // leaves no page behind and names the file that could not be written.
    host_.failFrame = 3;
    EXPECT_TRUE(Output::CalcWebAnim(host_, request).isEmpty());
    ASSERT_EQ(host_.warnings.size(), 1);
    EXPECT_TRUE(host_.warnings.first().endsWith("/ImageSequence/0003.jpg"));
    EXPECT_FALSE(QFile::exists(AnimFolder() + "/Web.html"));
    EXPECT_TRUE(host_.opened.isEmpty());

    // The failing frame is still set but never reached: the missing result is noticed before any
    // dialog and adds the second warning.
    host_.result.clear();
    EXPECT_TRUE(Output::CalcWebAnim(host_, request).isEmpty());
    EXPECT_EQ(host_.warnings.size(), 2) << "no result: told, and no dialog";
}

TEST_F(OutputAnim, MoviePlacesFramesOnTheBlackCanvas)
{
    // A 600 x 400 result gives 800 x 533 (as 6000 x 4000 does): 33 black rows above, 34 below;
    // 400 x 600 gives 400 x 600: 200 black columns on each side.
    struct {
        int w, h;
        QRect picture;
    } cases[] = {{600, 400, {0, 33, 800, 533}}, {400, 600, {200, 0, 400, 600}}};
    for (const auto& c : cases) {
        Images(c.w, c.h);
        // Each size gets its own file name, so the second movie never meets the first. The capital
        // extension must be accepted as it is.
        host_.answer = dir_.path() + QString::asprintf("/film%d.MOV", c.w);
        const QString movie = Output::CalcVideoAnim(host_, {false, 90, 0, 0, 0, 0, 0, QString(), QString()});
        ASSERT_EQ(movie, host_.answer) << "no second extension";
        SMovie m(movie);
        ASSERT_EQ(m.frames.size(), 14u);
        // Every frame has the full canvas size, whatever the shape of the picture on it.
        for (FIBITMAP* f : m.frames) {
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(FreeImage_GetWidth(f), 800u);
            EXPECT_EQ(FreeImage_GetHeight(f), 600u);
        }
        // Frame 5 shows the result (0xE0) inside the picture and black around it; JPEG's
        // ringing stays far below the half-way level at the picture's edges.
        const QRect r = c.picture;
        // Frame 5 is the first that holds nothing but result, so both corners of the picture are
        // bright. The threshold 0x70 is half of 0xE0.
        FIBITMAP* f = m.frames[5];
        const int half = 0x70, cx = r.center().x(), cy = r.center().y();
        EXPECT_GT(SMovie::Level(f, r.left(), r.top()), half);
        EXPECT_GT(SMovie::Level(f, r.right(), r.bottom()), half);
        // QRect's bottom() and right() are the last pixels inside: 33 + 533 - 1 = 565, so row 566
        // is the first black one. The conditions pick the bars that exist, above and below for the
        // wide picture, left and right for the tall one.
        if (r.top() > 0) {
            EXPECT_LT(SMovie::Level(f, cx, r.top() - 1), half);
            EXPECT_LT(SMovie::Level(f, cx, r.bottom() + 1), half);
        }
        if (r.left() > 0) {
            EXPECT_LT(SMovie::Level(f, r.left() - 1, cy), half);
            EXPECT_LT(SMovie::Level(f, r.right() + 1, cy), half);
        }
        EXPECT_NEAR(SMovie::Level(f, cx, cy), 0xE0, 4);
        EXPECT_NEAR(SMovie::Level(m.frames[0], cx, cy), 0x30, 4);
    }
    EXPECT_EQ(host_.captions, QStringList(28, QString())) << "no title and no author: no caption";
    // The frames pass through the user folder as single JPEG files, and none may remain once the
    // movie is finished.
    EXPECT_TRUE(QDir(host_.userFolder).entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty());
    EXPECT_EQ(host_.statistics, QStringList(2, "m_iVideoCreated1"));
}

TEST_F(OutputAnim, MovieIsReadByFfprobe)
{
    Images(320, 200);
    host_.answer = dir_.path() + "/Abend";
    const QString movie = Output::CalcVideoAnim(host_, {false, 90, 0, 0, 0, 0, 0, "Anna", "Abend"});
    ASSERT_EQ(movie, dir_.path() + "/Abend.mov");
    EXPECT_EQ(host_.opened, QStringList{movie});
    EXPECT_EQ(host_.captions, QStringList(14, "Abend - Anna"));
    const QByteArray bytes = ReadAll(movie);
    // Must come before the reads below, which take their offsets from the file without checking
    // them.
    ASSERT_GT(bytes.size(), 36 + 736);
    // "stco" always holds 36; "moov" starts right after the frames.
    const quint32 mdat = Be32(bytes, 28);
    EXPECT_EQ(bytes.mid(32, 4), "mdat");
    EXPECT_EQ(bytes.mid(36 + mdat - 8 + 4, 4), "moov");
    // Head, samples and index together make up the whole file, with no gap or padding.
    EXPECT_EQ(qsizetype(36 + mdat - 8 + 736), bytes.size());
    // The chunk offset atom follows the sample sizes (607 + 76 = 683), and its one entry comes
    // after 16 bytes. A wrong value would send players to the wrong place for the first frame.
    EXPECT_EQ(Be32(bytes, 36 + mdat - 8 + 683 + 16), 36u);
    // An independent reader decodes and counts the frames. Fourteen samples of 1000 units at 1000
    // units per second make the 14 seconds expected below.
    const QString probe =
        RunTool(QStringLiteral("ffprobe"), {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                        "stream=codec_name,width,height,nb_read_frames,duration", "-of",
                                        "default=noprint_wrappers=1", movie});
    if (probe.isEmpty())
        GTEST_SKIP() << "ffprobe is not installed";
    EXPECT_TRUE(probe.contains("codec_name=mjpeg")) << probe.toStdString();
    EXPECT_TRUE(probe.contains("width=800\nheight=600")) << probe.toStdString();
    EXPECT_TRUE(probe.contains("nb_read_frames=14")) << probe.toStdString();
    EXPECT_TRUE(probe.contains("duration=14.000000")) << probe.toStdString();
}

TEST_F(OutputAnim, AFailedMovieIsToldAndKeepsTheOlderOne)
{
    Images(64, 48);
    const QString good = dir_.path() + "/alt.mov";
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an older movie");
    }
    host_.answer = good;
    // Frames 0 to 5 are written before the failure, so the run has files to clean up. The older
    // movie survives because the target is not touched until the frames are done.
    host_.failFrame = 6;
    EXPECT_TRUE(Output::CalcVideoAnim(host_, {false, 90, 0, 0, 0, 0, 0, QString(), QString()}).isEmpty());
    EXPECT_EQ(ReadAll(good), "an older movie");
    ASSERT_EQ(host_.warnings.size(), 1);
    EXPECT_TRUE(host_.warnings.first().endsWith("/user/0006.jpg"));
    EXPECT_TRUE(host_.opened.isEmpty());
    EXPECT_TRUE(QDir(host_.userFolder).entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty());

    // A folder that does not exist: no movie, told, nothing opened.
    host_.failFrame = -1;
    // Here the frames succeed and the movie file itself can't be created, so the warning names the
    // movie, not a frame.
    host_.answer = dir_.path() + "/missing/film.mov";
    EXPECT_TRUE(Output::CalcVideoAnim(host_, {false, 90, 0, 0, 0, 0, 0, QString(), QString()}).isEmpty());
    EXPECT_EQ(host_.warnings.size(), 2);
    EXPECT_TRUE(host_.warnings.last().endsWith("/missing/film.mov"));
    EXPECT_TRUE(host_.opened.isEmpty());

    // An empty answer means the dialog was cancelled: it was shown and its filter recorded, but
    // the warning count stays at 2.
    host_.answer.clear();
    EXPECT_TRUE(Output::CalcVideoAnim(host_, {false, 90, 0, 0, 0, 0, 0, QString(), QString()}).isEmpty());
    ASSERT_FALSE(host_.dialogs.isEmpty());
    EXPECT_EQ(host_.dialogs.last().filter, ";;Quicktime (*.mov)");
    EXPECT_EQ(host_.warnings.size(), 2) << "a cancelled dialog is no failure";
}

// ---- Through a real main window ---------------------------------------------------------------

namespace {

// Drives the same writers from the real window's document and dialogs. Links to files go to the
// catcher, so nothing opens on the desktop and the caught address tells the test where the output
// went.
class AnimRoad : public DocumentWindowTest {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher_, "open");
    }
    void TearDown() override
    {
        // Qt keeps a bare pointer to the handler object, so it is withdrawn while the catcher
        // still exists.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        DocumentWindowTest::TearDown();
    }
    // The document: a gradient photo; merged alone, the photo is the merged image.
    void LoadDocument(const char* name, int w, int h)
    {
        LoadGradientMaster(name, w, h);
        CExposureSeries* s = window_->Document().Series();
        // The copy below needs a merged buffer of w * h * 3 values, which loading the photo has to
        // have allocated.
        ASSERT_NE(s->m_pusBuffer, nullptr);
        std::copy_n(s->m_pMaster->m_pusBuffer, size_t(w) * h * 3, s->m_pusBuffer);
    }
    // Accepts the crop window when it comes up.
    void AcceptCropWindow()
    {
        // Has to be set up before the writer is called, since that call blocks in the dialog's own
        // loop. The callback declines with false while another dialog, such as the folder dialog,
        // is in front.
        WhenModal([] {
            auto* crop = qobject_cast<CCropWindow*>(QApplication::activeModalWidget());
            if (!crop || !crop->isVisible())
                return false;
            crop->accept();
            return true;
        });
    }
    UrlCatcher catcher_;
};

} // namespace

TEST_F(AnimRoad, WebAnimationOfTheDocument)
{
    // Twice as wide as high, so the width limit of 1280 decides: 1000 * 1280 / 2000 gives the 640
    // rows that identify must report.
    LoadDocument("wide.jpg", 2000, 1000);
    const QString chosen = Path("web");
    ASSERT_TRUE(QDir().mkpath(chosen));
    AnswerFileDialog(chosen);
    AcceptCropWindow();
    const ShowCounter cropShown(window_->m_pCropWindow);
    window_->OutputController().CalcWebAnim(false, 1, 80, 0, 0, 0, 0, 0, QStringLiteral("Anna"), QStringLiteral("Abend"));
    ASSERT_EQ(catcher_.urls.size(), 1);
    const QString page = catcher_.urls.first().toLocalFile();
    EXPECT_TRUE(page.startsWith(chosen + "/")) << page.toStdString();
    EXPECT_TRUE(page.endsWith("/Web.html"));
    EXPECT_EQ(cropShown.Count(), 1);
    EXPECT_EQ(Counter(*window_, "m_iWebAnimCreated"), 1);
    const QString text = QString::fromUtf8(ReadAll(page));
    EXPECT_TRUE(text.contains(" <font size=\"6\" color=\"#cfcfcf\"> Abend - Anna</br>\n<div id=\"frame\">"));
    EXPECT_TRUE(text.contains(" <img src=\"ImageSequence/0013.jpg\" id=\"FP13\" /></div>"));
    const QString frames = QFileInfo(page).path() + "/ImageSequence";
    // The document's gradient, not an empty buffer: red rises to the right.
    FIBITMAP* frame = FreeImage_Load(FIF_JPEG, QFile::encodeName(frames + "/0007.jpg").constData(), 0);
    ASSERT_NE(frame, nullptr);
    // Frame 7 is pure result, and column 1200 of 1280 lies near the bright right end of the
    // gradient; an empty buffer would be black here.
    EXPECT_GT(SMovie::Level(frame, 1200, 320), 0xC0);
    FreeImage_Unload(frame);
    QStringList files;
    for (int i = 0; i < Output::kAnimFrames; ++i)
        files << frames + QString::asprintf("/%04d.jpg", i);
    const QString identified = RunTool(QStringLiteral("identify"), QStringList{"-format", "%m %wx%h\n"} + files);
    if (identified.isEmpty())
        GTEST_SKIP() << "identify is not installed";
    EXPECT_EQ(identified, QString("JPEG 1280x640\n").repeated(14));
}

TEST_F(AnimRoad, VideoOfTheDocument)
{
    // Taller than the canvas shape, so the height decides: 300 * 600 / 500 = 360 columns.
    LoadDocument("tall.jpg", 300, 500);
    const QString chosen = Path("Film.MOV");
    AnswerFileDialog(chosen);
    window_->OutputController().CalcVideoAnim(false, 1, 90, 0, 0, 0, 0, 0, QString(), QStringLiteral("Abend"));
    ASSERT_EQ(catcher_.urls.size(), 1);
    EXPECT_EQ(catcher_.urls.first().toLocalFile(), chosen);
    EXPECT_EQ(Counter(*window_, "m_iVideoCreated"), 1);
    EXPECT_TRUE(QDir(window_->UserFolder()).entryList({QStringLiteral("00*.jpg")}, QDir::Files).isEmpty());
    SMovie m(chosen);
    ASSERT_EQ(m.frames.size(), 14u);
    // 300 x 500 becomes 360 x 600 on the canvas: 220 black columns on each side.
    EXPECT_LT(SMovie::Level(m.frames[0], 215, 300), 12);
    // Columns 230 and 570 lie just inside the picture's two edges. Their levels are added because
    // one end of the gradient may itself be nearly black.
    EXPECT_GT(SMovie::Level(m.frames[0], 230, 300) + SMovie::Level(m.frames[0], 570, 300), 12);
    // ffprobe prints the fields in its own order, not the requested one: width, height, then the
    // frame count.
    const QString probe = RunTool(QStringLiteral("ffprobe"),
                              {"-v", "error", "-count_frames", "-show_entries", "stream=nb_read_frames,width,height",
                               "-of", "csv=p=0", chosen});
    if (probe.isEmpty())
        GTEST_SKIP() << "ffprobe is not installed";
    EXPECT_EQ(probe.trimmed(), "800,600,14");
}

// The post-processing dock's save button hands its title and author to the same writer.
TEST_F(AnimRoad, TheDocksSaveButtonWritesTheWebAnimation)
{
    LoadDocument("dock.jpg", 800, 400);
    const QString chosen = Path("dockweb");
    ASSERT_TRUE(QDir().mkpath(chosen));
    // Both answers must be waiting before the click, which returns only after the dialogs have
    // closed and the page is written.
    AnswerFileDialog(chosen);
    AcceptCropWindow();
    HDRPostProcessingDockWidget* dock = window_->m_pPostProcessingDockWidget;
    // Typed as a user would, so the texts reach the writer through the dock's own fields. The page
    // shows the title first, then the author.
    QTest::keyClicks(dock->WebAnim()->WebAnimTitleLineEdit, QStringLiteral("Abend"));
    QTest::keyClicks(dock->WebAnim()->WebAnimAutorLineEdit, QStringLiteral("Anna"));
    dock->WebAnim()->WebAnimSaveButton->click();
    ASSERT_EQ(catcher_.urls.size(), 1);
    const QString page = catcher_.urls.first().toLocalFile();
    EXPECT_TRUE(page.startsWith(chosen + "/")) << page.toStdString();
    EXPECT_TRUE(QString::fromUtf8(ReadAll(page)).contains("> Abend - Anna</br>"));
    EXPECT_EQ(Counter(*window_, "m_iWebAnimCreated"), 1);
}

#include "test_output_anim.moc"

// The ".mov" added after the dialog: a planted movie under the completed name is asked
// about, and stays byte for byte after "Nein"; "Ja" replaces it.
TEST_F(OutputAnim, AMovieUnderTheCompletedNameIsReplacedOnlyAfterYes)
{
    Images(320, 200);
    const QString planted = dir_.path() + "/Abend.mov";
    const QByteArray bytes("planted movie");
    // "No" comes first and must leave the planted file alone. Each pass plants it again, as
    // opening for writing empties the file.
    for (bool yes : {false, true}) {
        QFile f(planted);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closing flushes the bytes to disk before the writer looks at the file.
        f.close();
        // The answer has no extension, so the file dialog saw "Abend" and not the existing
        // "Abend.mov"; the writer has to ask about the completed name itself.
        host_.answer = dir_.path() + "/Abend";
        host_.yes = yes;
        // Cleared in each pass so that the count of one covers this run alone.
        host_.questions.clear();
        const QString movie = Output::CalcVideoAnim(host_, {false, 90, 0, 0, 0, 0, 0, QString(), QString()});
        ASSERT_EQ(host_.questions.size(), 1) << yes;
        EXPECT_TRUE(host_.questions[0].contains(planted)) << yes;
        if (yes) {
            EXPECT_EQ(movie, planted);
            EXPECT_NE(ReadAll(planted), bytes);
        } else {
            EXPECT_TRUE(movie.isEmpty());
            EXPECT_EQ(ReadAll(planted), bytes) << "\"Nein\": byte for byte";
        }
    }
}
