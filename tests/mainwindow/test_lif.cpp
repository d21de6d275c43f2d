// Hand-over documents (".lif") and received messages: the reader on fixture
// texts, then the interpreter and drops driving real loads.
#include "test_documents_fixture.h"

#include "mainwindow/documents/handoverfile.h"

using namespace DocTest;
using Documents::CDocumentController;
using Documents::EHandOverRead;
using Documents::ParseHandOver;
using Documents::SHandOver;

namespace {

// Follows a hand-over from text to loaded document. Lif builds the XML, ParseHandOver and
// ReadHandOverFile turn it into fields and a result code, and InterpretReceivedMessage loads the
// images into the host's series. Command-line arguments take the same road: they are joined into
// one message, which the application events keep. The fixture's host and prompter record counters,
// notices and message boxes, so the tests can check what was refused as well as what was loaded.
QString Lif(const QString& import, const QStringList& images, const QString& extra = QString(), int count = -1)
{
    QString t = "<?xml version=\"1.0\"?>\n<Handover>\n<SourceApplication>Editor &amp; Co</SourceApplication>\n";
    // The default count of -1 leaves the element out, which is a case of its own for the reader
    // and not the same as a count of 0.
    if (count >= 0)
        t += QString("<ImageCount>%1</ImageCount>\n").arg(count);
    t += "<ImportPath>" + import + "</ImportPath>\n<ExportPath>" + import + "/out</ExportPath>\n" + extra;
    // The index is padded to four digits and fills both tags, so image 1 named b.ppm becomes
    // <Image0001>b.ppm</Image0001>.
    for (int i = 0; i < images.size(); ++i)
        t += QString("<Image%1>%2</Image%1>\n").arg(i, 4, 10, QLatin1Char('0')).arg(images[i]);
    return t + "</Handover>\n";
}

TEST(HandOverReader, ReadsEveryFieldAndResolvesMarkup)
{
    // The image names come back joined to the import path with a slash. The source path gains a
    // closing slash, "/src" becoming "/src/", while the export path stays as written.
    const SHandOver d = ParseHandOver(Lif("/in", {"a.ppm", "b.ppm"},
                                          "<PluginType>AUTOMATE</PluginType><ExportImage>r.tif</ExportImage>"
                                          "<SourcePath>/src</SourcePath>",
                                          2));
    EXPECT_EQ(d.sourceApplication, "Editor & Co");
    EXPECT_EQ(d.imageCount, 2);
    EXPECT_EQ(d.exportPath, "/in/out");
    EXPECT_EQ(d.pluginType, "AUTOMATE");
    EXPECT_EQ(d.exportImage, "r.tif");
    EXPECT_EQ(d.sourcePath, "/src/");
    EXPECT_EQ(d.imagePaths, (QStringList{"/in/a.ppm", "/in/b.ppm"}));
    EXPECT_FALSE(d.invalidToken);
}

TEST(HandOverReader, EdgeCases)
{
    // "invalid" stands for broken XML and "refused" for the number of names turned down. The two
    // are independent, and either can go with a list that still has images.
    struct Case {
        const char* name;
        QString text;
        QStringList paths;
        bool invalid;
        int refused;
    };
    // Without a count the reader stops after three images, and a count that is no number gives
    // none. An image is joined to the import path known when it is met, so an earlier one becomes
    // "/a.ppm". The truncated text ends within the second tag, at "<Image00", and keeps the first
    // image. Names with separators or ".." are refused one by one, so one of five remains.
    // Elements without exactly four digits are passed over and not counted as refused.
    const Case cases[] = {
        {"without ImageCount only three", Lif("/i", {"0.ppm", "1.ppm", "2.ppm", "3.ppm", "4.ppm"}),
         {"/i/0.ppm", "/i/1.ppm", "/i/2.ppm"}, false, 0},
        {"count that is no number", Lif("/i", {"0.ppm"}, QString(), -1).replace("<ImportPath>", "<ImageCount>x</ImageCount><ImportPath>"),
         {}, false, 0},
        {"images before the import path", "<r><Image0000>a.ppm</Image0000><ImportPath>/i</ImportPath></r>", {"/a.ppm"},
         false, 0},
        {"truncated keeps what was read", Lif("/i", {"a.ppm", "b.ppm"}).left(Lif("/i", {"a.ppm", "b.ppm"}).indexOf("<Image0001>") + 8),
         {"/i/a.ppm"}, true, 0},
        {"garbage", "<<<>>> not xml", {}, true, 0},
        {"separator and parent tricks", Lif("/i", {"../../etc/passwd", "sub/x.ppm", "..", "ok.ppm", "c:\\x.ppm"}, QString(), 5),
         {"/i/ok.ppm"}, false, 4},
        {"unsafe export name", Lif("/i", {"a.ppm"}, "<ExportImage>../evil.tif</ExportImage>"), {"/i/a.ppm"}, false, 1},
        {"other root and nesting", "<x><y><ImportPath>/n</ImportPath><z><Image0000>q.pfm</Image0000></z></y></x>",
         {"/n/q.pfm"}, false, 0},
        {"badly numbered elements ignored", Lif("/i", {}) .replace("</Handover>", "<Image0>a.ppm</Image0><Image00001>b.ppm</Image00001><ImageXYZW>c</ImageXYZW></Handover>"),
         {}, false, 0},
    };
    for (const Case& c : cases) {
        const SHandOver d = ParseHandOver(c.text);
        EXPECT_EQ(d.imagePaths, c.paths) << c.name;
        EXPECT_EQ(d.invalidToken, c.invalid) << c.name;
        EXPECT_EQ(d.refusedNames.size(), c.refused) << c.name;
    }
    // "NA" means that there is no source folder: it becomes an empty string and gets no closing
    // slash.
    EXPECT_EQ(ParseHandOver("<r><SourcePath>NA</SourcePath></r>").sourcePath, "");
}

class HandOverFiles : public DocumentsTest {};

TEST_F(HandOverFiles, FileReadResults)
{
    // The same record is passed to every call, so each check of its fields belongs directly after
    // the read that filled it.
    SHandOver d;
    EXPECT_EQ(Documents::ReadHandOverFile(Work("missing.lif"), d), EHandOverRead::Unreadable);
    // Ten bytes over the limit. The result is TooLarge although the content is no XML either, so
    // the size is what gets reported.
    ASSERT_TRUE(WriteText(Work("huge.lif"), QByteArray(Documents::MAX_HANDOVER_BYTES + 10, 'x')));
    EXPECT_EQ(Documents::ReadHandOverFile(Work("huge.lif"), d), EHandOverRead::TooLarge);
    ASSERT_TRUE(WriteText(Work("none.lif"), Lif("/i", {}).toUtf8()));
    EXPECT_EQ(Documents::ReadHandOverFile(Work("none.lif"), d), EHandOverRead::NoImages);
    // NoImages still fills in the other fields, so a caller can name the sending application.
    EXPECT_EQ(d.sourceApplication, "Editor & Co");
    ASSERT_TRUE(WriteText(Work("ok.lif"), Lif("/i", {"a.ppm"}).toUtf8()));
    EXPECT_EQ(Documents::ReadHandOverFile(Work("ok.lif"), d), EHandOverRead::Ok);
}

// ---- The interpreter ---------------------------------------------------------------------------

class ReceivedMessages : public DocumentsTest {
protected:
    QString WriteLif(const QString& name, const QString& text)
    {
        const QString p = Work(name);
        // An ASSERT cannot be used in a function that returns a value, so a failed write is noted
        // here and the path is returned all the same.
        EXPECT_TRUE(WriteText(p, text.toUtf8()));
        return p;
    }
};

TEST_F(ReceivedMessages, HandOverLoadsItsImagesAndRecordsTheState)
{
    const QStringList img = Images(2);
    // The import path is the test's work folder and the names are those of the images just
    // written, so the load finds real files.
    const QString lif = WriteLif("h.lif", Lif(Work(), {"img0.png", "img1.png"},
                                              "<PluginType>AUTOMATE</PluginType><ExportImage>r.tif</ExportImage>"
                                              "<SourcePath>NA</SourcePath>",
                                              2));
    controller.InterpretReceivedMessage(lif, false);
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 2);
    EXPECT_EQ(controller.HandOver().pluginType, "AUTOMATE");
    EXPECT_EQ(controller.HandOver().exportImage, "r.tif");
    EXPECT_EQ(controller.HandOver().exportPath, Work() + "/out");
    EXPECT_TRUE(controller.HandOver().sourcePath.isEmpty());
    // The host notes application and plug-in type joined by "|", with the &amp; of the file
    // already resolved.
    EXPECT_EQ(host.importApp, "Editor & Co|AUTOMATE");
    // One hand-over counts as one import however many images it names; the images have a counter
    // of their own.
    EXPECT_EQ(host.counters.value("m_iLIFImports"), 1);
    EXPECT_EQ(host.counters.value("m_iLIFImagesLoaded"), 2);
    EXPECT_TRUE(prompter.dialogs.isEmpty());
}

TEST_F(ReceivedMessages, FilterHandOverOnlyAtStartThenRefusesNewImages)
{
    Images(1);
    const QString lif = WriteLif("f.lif", Lif(Work(), {"img0.png"}, "<PluginType>FILTER</PluginType>", 1));
    // The flag false stands for a message that arrives while the program is already running. A
    // filter hand-over is then turned down with notice 4 and nothing is loaded.
    controller.InterpretReceivedMessage(lif, false);
    EXPECT_EQ(host.filterInfos, QList<int>{4});
    EXPECT_EQ(host.Series(), nullptr);
    // The same file is accepted when it comes with the start of the program, and from here on the
    // controller is in filter mode.
    controller.InterpretReceivedMessage(lif, true);
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_TRUE(controller.FilterPluginMode());
    CExposureSeries* doc = host.Series();
    // Drops the notice from the first attempt, so the list below holds only what the eight calls
    // add.
    host.filterInfos.clear();
    // Writes img3.png, which the next two calls use too. The file exists, so each refusal is due
    // to the mode and not to a missing image.
    controller.InterpretReceivedMessage(Images(1, 3)[0], false);
    controller.LoadImageFromAction(Work("img3.png"));
    controller.Drop({Work("img3.png")});
    EXPECT_FALSE(controller.NewProjectFromAction());
    controller.ExposureSeriesBrowse();
    controller.BatchProcessing(false);
    controller.ExampleProject(1);
    controller.OpenProjectFromAction();
    // One notice for each call, in order: browsing the series gives 3, batch processing 2 and the
    // other six give 1.
    EXPECT_EQ(host.filterInfos, (QList<int>{1, 1, 1, 1, 3, 2, 1, 1}));
    // The same pointer as before shows that the document was not replaced, not even by an equal
    // one.
    EXPECT_EQ(host.Series(), doc);
}

TEST_F(ReceivedMessages, BadHandOverFilesAreReportedAndKeepTheDocument)
{
    OpenDocument(Images(1));
    CExposureSeries* doc = host.Series();
    // The document counts as unsaved, so a save question would appear if a bad file were rejected
    // only after the old document was given up. None may be asked.
    host.SetSaveEnabled(true);
    const QString truncated = Lif(Work(), {"img0.png"});
    // "trick" is well-formed but has only a refused name, and "cut" ends right before its first
    // image tag. Both therefore end without an image, for different reasons.
    const QStringList files = {
        WriteLif("none.lif", Lif(Work(), {})),
        WriteLif("trick.lif", Lif(Work(), {"../img0.png"})),
        WriteLif("garbage.lif", "\x01\x02<<not xml"),
        WriteLif("cut.lif", truncated.left(truncated.indexOf("<Image0000>"))),
        Work("missing.lif"),
    };
    // One byte over the limit, the smallest size that is too large.
    ASSERT_TRUE(WriteText(Work("huge.lif"), QByteArray(Documents::MAX_HANDOVER_BYTES + 1, '<')));
    int expectedBoxes = 0;
    for (const QString& f : files + QStringList{Work("huge.lif")}) {
        controller.InterpretReceivedMessage(f, false);
        ++expectedBoxes;
        // Exactly one box for each file: none may fail silently and none may report twice.
        EXPECT_EQ(int(prompter.boxes.size()), expectedBoxes) << f.toStdString();
        EXPECT_EQ(host.Series(), doc) << f.toStdString();
    }
    EXPECT_TRUE(prompter.dialogs.isEmpty()); // never answered with a file dialog
    EXPECT_EQ(prompter.questions, 0);
    EXPECT_TRUE(prompter.Shown("keine Bilder"));
    EXPECT_TRUE(prompter.Shown("ungültige Dateinamen"));
    EXPECT_TRUE(prompter.Shown("nicht gelesen"));
}

TEST_F(ReceivedMessages, RefusedWhileACalculationRuns)
{
    host.calculating = true;
    controller.InterpretReceivedMessage(Images(1)[0], false);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    // The refusal comes as a message box, and the valid image is not loaded later either.
    EXPECT_EQ(prompter.boxes[0].title, "Ladevorgang abgelehnt");
    EXPECT_EQ(host.Series(), nullptr);
}

TEST_F(ReceivedMessages, ImagePathForms)
{
    // Capital extension, backslashes, and the raw-development prefix.
    QDir().mkpath(Work("d"));
    ASSERT_TRUE(WriteImage(Work("d/Pic.JPG"), 260, 260, 1, FIF_JPEG));
    int rawModeDuringLoad = -1;
    // The raw mode is switched only for the duration of a load, so it cannot be observed
    // afterwards. This host notes it in PrepareExposureSeries, which the controller calls while
    // the mode is in force.
    struct Host : TestHost {
        int* seen;
        bool PrepareExposureSeries() override
        {
            *seen = MP_UI_GetRawDevOnLoadMode();
            return TestHost::PrepareExposureSeries();
        }
    };
    Host h;
    // Must be set before the first load, because PrepareExposureSeries writes through the pointer.
    h.seen = &rawModeDuringLoad;
    h.m_strUserFolder = PerUser();
    // The fixture's controller works on the fixture's host, so the recording host needs a
    // controller of its own. The prompter is shared.
    Documents::CDocumentController c(h, prompter);
    // Starts from a known 0, so the 1 seen during the load can only come from the prefix.
    MP_UI_SetRawDevOnLoadMode(0);
    QString message = Work("d/Pic.JPG");
    // Every slash is turned round, so the path opens only if the interpreter turns them back.
    message.replace('/', '\\');
    c.InterpretReceivedMessage("-rawdevelopment " + message, false);
    ASSERT_NE(h.Series(), nullptr);
    EXPECT_EQ(rawModeDuringLoad, 1);
    EXPECT_EQ(MP_UI_GetRawDevOnLoadMode(), 0); // restored
    EXPECT_EQ(MP_UI_GetAskForSaveProjectMode(), 1);
    EXPECT_EQ(h.groupSteps, QStringList{"remember"}); // the prefix plans no restore

    // Without the prefix and the option off: groups off during the load, restored after.
    Images(1, 4);
    c.InterpretReceivedMessage(Work("img4.png"), false);
    EXPECT_EQ(rawModeDuringLoad, 0);
    // The list is never cleared: the first "remember" belongs to the load with the prefix, the
    // other three to this one.
    EXPECT_EQ(h.groupSteps, (QStringList{"remember", "remember", "disable", "recover"}));
}

TEST_F(ReceivedMessages, SeveralPathsAreSplitAndCutToThree)
{
    QStringList img;
    for (int i = 0; i < 4; ++i) {
        img << Work(QString("s%1.jpg").arg(i));
        ASSERT_TRUE(WriteImage(img.last(), 260, 260, i, FIF_JPEG));
    }
    // Splitting yields all four paths, each with its extension and without the space between them.
    // The cut to three happens later, in the interpreter, which also announces it.
    EXPECT_EQ(CDocumentController::SplitMessage(img.join(' '), ".jpg"), img);
    controller.InterpretReceivedMessage(img.join(' '), false);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_TRUE(prompter.boxes[0].text.contains("3"));
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 3);
}

TEST_F(ReceivedMessages, MessagesThatLoadNothing)
{
    const QStringList img = Images(1);
    ASSERT_TRUE(WriteImage(Work("x.jpg"), 260, 260, 2, FIF_JPEG));
    // In order: two images with different extensions, a project that does not exist and has a
    // capital extension, a file type that is not loaded, and an empty message.
    for (const QString& m : {Work("x.jpg") + " " + img[0], Work("p.NOCTARO"), Work("note.txt"), QString()}) {
        controller.InterpretReceivedMessage(m, false);
        EXPECT_EQ(host.Series(), nullptr) << m.toStdString();
    }
    EXPECT_TRUE(prompter.dialogs.isEmpty());
}

TEST_F(ReceivedMessages, PluginImagesAreCounted)
{
    const QString p = Work("e.ppm");
    ASSERT_TRUE(WriteImage(p, 260, 260, 1, FIF_PPM));
    // With the flag true a single .ppm image counts as coming from a plug-in and is loaded like
    // any other.
    controller.InterpretReceivedMessage(p, true);
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.counters.value("m_iImagesFromPlugin"), 1);
}

TEST_F(ReceivedMessages, Drops)
{
    const QStringList img = Images(2);
    controller.Drop({Work()}); // a folder: the browser, later
    EXPECT_EQ(host.browsed, QStringList{Work()});
    EXPECT_EQ(host.Series(), nullptr);
    controller.Drop(img);
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 2);
    EXPECT_EQ(host.counters.value("m_iDragDropLoadSeries"), 1);
    // A single dropped image replaces the series of two, so the size falls to 1 and the counter
    // for images goes up, not the one for series.
    controller.Drop({img[0]});
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 1);
    EXPECT_EQ(host.counters.value("m_iDragDropLoadImage"), 1);
    // An empty drop leaves the document as it is.
    controller.Drop({});
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 1);
}

} // namespace

// ---- Command line ----------------------------------------------------------------------------

#include "mainwindow/documents/documentcommandline.h"
#include "widgets/hdrapplicationevents.h"
#include "widgets/kithost.h"
#include <QDir>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>

namespace {

TEST(CommandLine, ArgumentsBecomeOneMessage)
{
    EXPECT_EQ(Documents::CommandLineMessage({"noctaro"}), "");
    // The program name and these two options leave no trace in the message; -rawdevelopment below
    // is kept as a prefix followed by a space.
    EXPECT_EQ(Documents::CommandLineMessage({"noctaro", "-InitializeAndExit", "-Lang_DE"}), "");
    EXPECT_EQ(Documents::CommandLineMessage({"noctaro", "/a/b.jpg"}), "/a/b.jpg");
    EXPECT_EQ(Documents::CommandLineMessage({"noctaro", "-rawdevelopment", "/a/b.cr2"}), "-rawdevelopment /a/b.cr2");
    // Several paths are kept apart by a character no name holds, whatever the names hold.
    const QString sep(Documents::ARGUMENT_SEPARATOR);
    EXPECT_EQ(Documents::CommandLineMessage({"noctaro", "/a/1.tif", "/a/2.tif"}), "/a/1.tif" + sep + "/a/2.tif");
    // The first path holds a space and the second has ".cr2" in a folder name, so neither a space
    // nor the extension could tell where one path ends.
    EXPECT_EQ(Documents::CommandLineMessage({"noctaro", "-rawdevelopment", "/a b/1.cr2", "/c.cr2.d/2.cr2"}),
              "-rawdevelopment /a b/1.cr2" + sep + "/c.cr2.d/2.cr2");
}

TEST(CommandLine, NamesThatAreNoUtf8OpenThroughAReadableLink)
{
    QTemporaryDir dir;
    // The byte e9 followed by a dot is no valid UTF-8, so the name cannot survive being decoded to
    // a QString and encoded again.
    const QByteArray raw = QFile::encodeName(dir.path()) + "/caf\xe9.jpg";
    // Created with the system call, which takes the bytes as they are. O_EXCL makes it fail if the
    // file already exists.
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "pixels", 6), 6);
    ::close(fd);
    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(raw))); // what the decoded name alone gives
    const QString path = Documents::ArgumentPath(raw);
    // The readable path keeps the extension, which the interpreter goes by when it looks at a
    // message.
    EXPECT_TRUE(path.endsWith(".jpg"));
    QFile opened(path);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    // The content is compared because the path itself is a different one; only the bytes show that
    // it leads to the same file.
    EXPECT_EQ(opened.readAll(), "pixels");
    // Names Qt can hold stay as they are.
    EXPECT_EQ(Documents::ArgumentPath("/a/b c.jpg.jpg"), "/a/b c.jpg.jpg");
    EXPECT_EQ(Documents::ArgumentPath(QString("/a/Größe.jpg").toUtf8()), "/a/Größe.jpg");
}

TEST(CommandLine, TheApplicationKeepsThePathUntilTheWindowTakesIt)
{
    HDRApplicationEvents events;
    // argv needs writable characters, so the byte arrays own them and must live as long as argv is
    // used.
    QByteArray program("noctaro"), raw("-rawdevelopment"), path(QString("/tmp/Größe.noctaro").toUtf8());
    char* argv[] = {program.data(), raw.data(), path.data()};
    Documents::SendCommandLineAsFileOpen(&events, 3, argv);
    // The pending path can be checked only while no main window host is registered; other tests in
    // the same process may have registered one.
    if (Kit::MainWindowHost() == nullptr) {
        EXPECT_EQ(events.PendingFilePath(), "-rawdevelopment /tmp/Größe.noctaro");
    }
    HDRApplicationEvents none;
    // The same argv with a count of 1: only the program name counts, and the paths behind it must
    // not be read.
    Documents::SendCommandLineAsFileOpen(&none, 1, argv);
    EXPECT_TRUE(none.PendingFilePath().isEmpty());
}

TEST(CommandLine, RelativePathsResolveAgainstTheStartFolder)
{
    // Relative paths are joined to the folder and cleaned: from /home/u, "../b.tif" gives
    // /home/b.tif and "./x.cr2" gives /home/u/x.cr2. Absolute paths and the option stay unchanged.
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {{{"noctaro", "photos/a.jpg"}, "/home/u/photos/a.jpg"}, // "|" between paths
                 {{"noctaro", "../b.tif", "c.tif"}, "/home/b.tif|/home/u/c.tif"},
                 {{"noctaro", "-rawdevelopment", "./x.cr2"}, "-rawdevelopment /home/u/x.cr2"},
                 {{"noctaro", "/abs/d.jpg"}, "/abs/d.jpg"}};
    for (const auto& c : cases)
        EXPECT_EQ(Documents::CommandLineMessage(c.arguments, "/home/u"),
                  QString::fromUtf8(c.message).replace('|', Documents::ARGUMENT_SEPARATOR))
            << c.arguments.join(' ').toStdString();

    // The message is built from the folder current at the call; start-up moves away later.
    QTemporaryDir start;
    ASSERT_TRUE(start.isValid());
    // The current folder belongs to the whole process, so it is remembered here and set back
    // before the check.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(start.path()));
    HDRApplicationEvents events;
    QByteArray program("noctaro"), path("photos/a.jpg");
    char* argv[] = {program.data(), path.data()};
    Documents::SendCommandLineAsFileOpen(&events, 2, argv);
    QDir::setCurrent(before);
    if (Kit::MainWindowHost() == nullptr) {
        // The folder has been changed back by now, so the right path shows that it was resolved
        // during the call and not when it is read.
        EXPECT_EQ(events.PendingFilePath(), QDir(start.path()).absoluteFilePath("photos/a.jpg"));
    }
}

} // namespace

namespace {

class HandOverDialogs : public DocumentsTest {};

TEST_F(HandOverDialogs, ImageDialogStartsInTheHandedOverSourceFolder)
{
    Images(1);
    ASSERT_TRUE(WriteText(Work("s.lif"), Lif(Work(), {"img0.png"}, "<SourcePath>/photos/raw</SourcePath>", 1).toUtf8()));
    // A folder fixed in the options competes with the one from the hand-over, and the hand-over's
    // must win.
    host.m_strOptionsPaths[Documents::eFolderSingleImages] = "/pinned";
    controller.InterpretReceivedMessage(Work("s.lif"), false);
    ASSERT_NE(host.Series(), nullptr);
    // An empty answer stands for a cancelled dialog. No file comes back, but the prompter has
    // noted the folder the dialog was opened in.
    prompter.files.push_back({});
    EXPECT_TRUE(controller.ImageFileDialog().isEmpty());
    EXPECT_EQ(prompter.folders.last(), "/photos/raw/");
    // The next new project empties the hand-over state again.
    EXPECT_TRUE(controller.NewProject());
    EXPECT_TRUE(controller.HandOver().sourcePath.isEmpty());
    // The host is told as well: the application goes back to "none" and the plug-in type after the
    // "|" is empty.
    EXPECT_EQ(host.importApp, "none|");
}

} // namespace
