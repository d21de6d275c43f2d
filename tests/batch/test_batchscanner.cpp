// A folder scanned into batch series with real files: grouping, the dropped
// files with their reasons in the status, and stopping mid-scan.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "batch/batch_fixture.h"
#include "batch/batchscanner.h"
#include "model/exposurebatch.h"
#include "pipeline/imageloader.h"
#include "support/craftedimages.h"
#include "support/engine_start.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class BatchScannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        ASSERT_TRUE(dir.isValid());
    }
    void Photo(const QString& name, unsigned w, unsigned h, FREE_IMAGE_FORMAT f = FIF_JPEG)
    {
        ASSERT_TRUE(batchtest::WritePhoto(dir.filePath(name), w, h, f));
    }
    bool Scan(CBatchScanner& scanner, int grouping)
    {
        CBatchScanner::SSettings s;
        s.folder = dir.path();
        s.grouping = grouping;
        QSignalSpy finished(&scanner, &CBatchScanner::scanFinished);
        scanner.Start(s);
        return QTest::qWaitFor([&] { return finished.count() > 0; }, 60000);
    }
    static QStringList Titles(const CBatchScanner& scanner)
    {
        QStringList titles;
        for (const auto& s : scanner.Series())
            titles += s->Title();
        return titles;
    }
    QTemporaryDir dir;
};

TEST_F(BatchScannerTest, SinglePhotosAndEveryBadFileNamedInTheStatus)
{
    Photo("z.jpg", 300, 280);
    Photo("y.png", 320, 300, FIF_PNG);
    Photo("small.jpg", 200, 200);
    ASSERT_TRUE(batchtest::WriteBytes(dir.filePath("bad.jpg"), "text, not a photo"));
    ASSERT_TRUE(batchtest::WriteBytes(dir.filePath("empty.jpg"), QByteArray()));
    ASSERT_TRUE(batchtest::WriteBytes(dir.filePath("c.txt"), "notes"));
    CBatchScanner scanner;
    ASSERT_TRUE(Scan(scanner, 1));
    EXPECT_EQ(scanner.Listed(), 6);
    EXPECT_EQ(scanner.Admitted(), 5);
    EXPECT_EQ(Titles(scanner), QStringList({"z_jpg", "y_png"}));
    ASSERT_EQ(scanner.Dropped().size(), 3);
    EXPECT_TRUE(scanner.Dropped()[0].path.endsWith("small.jpg"));
    EXPECT_EQ(scanner.Dropped()[0].reason, ImageLoading::SizeRefusalText());
    for (const auto& d : scanner.Dropped())
        EXPECT_FALSE(d.reason.isEmpty());
    EXPECT_EQ(scanner.Status(), QString::fromUtf8("2 Bilder in 2 Serien geladen, 3 Dateien übersprungen"));
    // Only the previews are kept.
    for (const auto& s : scanner.Series())
        EXPECT_EQ(s->photos[0]->m_pusBuffer, nullptr);
}

TEST_F(BatchScannerTest, FixedGroupSizes)
{
    // Sizes A, B, A in list (descending name) order: the third joins the first series.
    Photo("c.jpg", 300, 260);
    Photo("b.jpg", 260, 300);
    Photo("a.jpg", 300, 260);
    CBatchScanner scanner;
    ASSERT_TRUE(Scan(scanner, 2));
    ASSERT_EQ(scanner.Series().size(), 2u);
    EXPECT_EQ(scanner.Series()[0]->photos.size(), 2);
    EXPECT_EQ(scanner.Series()[0]->photos[1]->m_strFileName, "a.jpg");

    // Five of equal size at N = 5: three form the series, two are named as left out.
    for (const char* n : {"b.jpg", "d.jpg", "e.jpg"}) {
        QFile::remove(dir.filePath(n));
        Photo(n, 300, 260);
    }
    ASSERT_TRUE(Scan(scanner, 5));
    ASSERT_EQ(scanner.Series().size(), 1u);
    EXPECT_EQ(scanner.Series()[0]->photos.size(), 3);
    EXPECT_EQ(scanner.Dropped().size(), 2);
}

TEST_F(BatchScannerTest, AutomaticGroupingGathersTheExposuresOfEachSceneAndSinglePhotosStayApart)
{
    // Two bracketed scenes of three exposures each, and two photos of scenes of their own.
    for (const char* scene : {"Berg", "Meer"})
        for (int e = 0; e < 3; ++e)
            ASSERT_TRUE(batchtest::WriteSceneExposure(dir.filePath(QString("%1_%2.png").arg(scene).arg(e)),
                                                      scene[0] == 'B' ? 1u : 2u, 0.6f + 0.45f * float(e)));
    ASSERT_TRUE(batchtest::WriteSceneExposure(dir.filePath("Haus.png"), 3u, 1.0f));
    ASSERT_TRUE(batchtest::WriteSceneExposure(dir.filePath("Wald.png"), 4u, 1.0f));
    // The scene of each series' photos (the name before "_" or "."), one list per series.
    auto Scenes = [](const CBatchScanner& scanner) {
        QStringList out;
        for (const auto& s : scanner.Series()) {
            QStringList names;
            for (const CExposureBatch* p : s->photos)
                names << p->m_strFileName.section(QRegularExpression("[_.]"), 0, 0);
            names.removeDuplicates();
            out << names.join('+') + QString(":%1").arg(s->photos.size());
        }
        out.sort();
        return out;
    };
    struct Case {
        int grouping;
        QStringList series;
    } cases[] = {
        {0, {"Berg:3", "Haus:1", "Meer:3", "Wald:1"}},
        {1, {"Berg:1", "Berg:1", "Berg:1", "Haus:1", "Meer:1", "Meer:1", "Meer:1", "Wald:1"}},
    };
    for (const Case& c : cases) {
        CBatchScanner scanner;
        ASSERT_TRUE(Scan(scanner, c.grouping));
        EXPECT_TRUE(scanner.Dropped().isEmpty()) << c.grouping;
        EXPECT_EQ(Scenes(scanner), c.series) << c.grouping;
    }
}

TEST_F(BatchScannerTest, EmptyFolderAndStopMidScan)
{
    CBatchScanner scanner;
    ASSERT_TRUE(Scan(scanner, 1));
    EXPECT_EQ(scanner.Status(), CBatchScanner::NoImagesText());
    for (int i = 0; i < 6; ++i)
        Photo(QString("p%1.jpg").arg(i), 300, 260);
    CBatchScanner::SSettings s;
    s.folder = dir.path();
    QSignalSpy added(&scanner, &CBatchScanner::seriesAdded);
    scanner.Start(s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return added.count() >= 1; }, 60000));
    scanner.Stop();
    const size_t atStop = scanner.Series().size();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(scanner.Series().size(), atStop);
    EXPECT_FALSE(scanner.IsLoading());
    // A rescan right after starts from an empty list.
    scanner.Start(s);
    scanner.Start(s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !scanner.IsLoading(); }, 60000));
    EXPECT_EQ(scanner.Series().size(), 6u);
}

TEST_F(BatchScannerTest, DestroyedMidScanWaitsForItsThreads)
{
    for (int i = 0; i < 6; ++i)
        Photo(QString("p%1.jpg").arg(i), 300, 260);
    auto scanner = std::make_unique<CBatchScanner>();
    CBatchScanner::SSettings s;
    s.folder = dir.path();
    s.recursive = true;
    QSignalSpy added(scanner.get(), &CBatchScanner::seriesAdded);
    scanner->Start(s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return added.count() >= 1; }, 60000));
    scanner.reset();
    QCoreApplication::processEvents();
    // Listed right after its start: the walk is stopped and waited for.
    CBatchScanner other;
    other.Start(s);
    EXPECT_TRUE(other.IsLoading());
}

// A folder holding what a temporary folder holds: a socket, a FIFO, links to a
// device and to nowhere, a folder named like a photo, empty, garbage and huge
// sparse files with photo endings, and a Photoshop file whose PackBits row
// lengths all say 65535 (it took the program down through FreeImage's unpacker).
// Flat and recursive, the scan ends with the one sound photo and every file it
// tried named with its reason.
TEST_F(BatchScannerTest, AFolderOfHostileEntriesEndsWithTheSoundPhotoAndTheRestNamed)
{
    Photo("gut.jpg", 300, 280);
    QByteArray psd = crafted::PsdPackBits(8, 8);
    psd.replace(40, 3 * 8 * 2, QByteArray(3 * 8 * 2, '\xff'));
    ASSERT_TRUE(batchtest::WriteBytes(dir.filePath("absturz.psd"), psd));
    ASSERT_TRUE(batchtest::WriteBytes(dir.filePath("leer.png"), QByteArray()));
    ASSERT_TRUE(batchtest::WriteBytes(dir.filePath("rauschen.tif"), crafted::Garbage(4096)));
    ASSERT_TRUE(batchtest::WriteBytes(dir.filePath("gesperrt.jpg"), crafted::Garbage(64, 7)));
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("gesperrt.jpg"), QFileDevice::Permissions()));
    QFile sparse(dir.filePath("riesig.tif"));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(8) << 30));
    sparse.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("rohr.jpg")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("geraet.jpg")));
    ASSERT_TRUE(QFile::link(dir.filePath("fehlt.jpg"), dir.filePath("insleere.jpg")));
    const struct SSocket {
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ~SSocket()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } sock;
    ASSERT_GE(sock.fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(dir.filePath("sockel.jpg"));
    ASSERT_LT(size_t(socketPath.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    ASSERT_EQ(::bind(sock.fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    // The link to a device is listed as a file: it is opened and refused.
    const QStringList tried = {"rauschen.tif", "riesig.tif", "leer.png", "gesperrt.jpg", "geraet.jpg", "absturz.psd"};
    for (bool recursive : {false, true}) {
        CBatchScanner scanner;
        CBatchScanner::SSettings s;
        s.folder = dir.path();
        s.grouping = 1;
        s.recursive = recursive;
        QSignalSpy finished(&scanner, &CBatchScanner::scanFinished);
        scanner.Start(s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 120000)) << recursive;
        EXPECT_EQ(Titles(scanner), QStringList({"gut_jpg"})) << recursive;
        QStringList dropped;
        for (const auto& d : scanner.Dropped()) {
            dropped += QFileInfo(d.path).fileName();
            EXPECT_FALSE(d.reason.isEmpty()) << d.path.toStdString();
        }
        dropped.sort();
        QStringList expected = tried;
        expected.sort();
        EXPECT_EQ(dropped.join(' ').toStdString(), expected.join(' ').toStdString()) << recursive;
    }
}

} // namespace
