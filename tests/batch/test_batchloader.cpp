// Loading the files of a batch scan in groups: order, reasons of dropped files,
// and stopping or restarting while threads run.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "batch/batch_fixture.h"
#include "batch/batchloader.h"
#include "batch/hdrbatchloadthread.h"
#include "pipeline/imageloader.h"
#include "support/engine_start.h"

namespace {

// Each test gets a fresh fixture and so its own temporary folder, which goes when the fixture
// does. The tests write photos there, give a loader a list of paths and a handler, and wait with
// WaitIdle before they read its counts and lists.
class BatchLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        ASSERT_TRUE(dir.isValid());
    }
    QString Photo(const QString& name, unsigned w = 300, unsigned h = 280, FREE_IMAGE_FORMAT f = FIF_JPEG)
    {
        const QString path = dir.filePath(name);
        // An ASSERT cannot stand in a function that returns a value, so a failed write is only
        // recorded and the path is still returned.
        EXPECT_TRUE(batchtest::WritePhoto(path, w, h, f));
        return path;
    }
    // The four kinds of bad file a real folder holds, by name.
    QStringList BadFiles()
    {
        const QString text = dir.filePath("bad.jpg"), cut = dir.filePath("cut.jpg"), empty = dir.filePath("empty.jpg");
        EXPECT_TRUE(batchtest::WriteBytes(text, "this is text, not a photo\n"));
        const QByteArray whole = batchtest::ReadBytes(Photo("whole.jpg", 600, 400));
        // Half of a real JPEG still begins like one, but its picture data ends early.
        EXPECT_TRUE(batchtest::WriteBytes(cut, whole.left(whole.size() / 2)));
        QFile::remove(dir.filePath("whole.jpg"));
        EXPECT_TRUE(batchtest::WriteBytes(empty, QByteArray()));
        // The order counts: the first test expects the drops in this order and looks up the cut
        // file by its index.
        return {text, cut, empty};
    }
    static bool WaitIdle(CBatchLoader& loader)
    {
        // qWaitFor keeps the event loop running while it polls, and gives false after 60 seconds,
        // so callers assert the result.
        return QTest::qWaitFor([&] { return !loader.IsLoading(); }, 60000);
    }
    QTemporaryDir dir;
};

TEST_F(BatchLoaderTest, SingleGroupLoadsInListOrderAndNamesEveryDroppedFile)
{
    // "z" stands before "y" so that a loader sorting by name would fail the order checks below.
    QStringList paths = {Photo("z.jpg"), Photo("y.png", 320, 300, FIF_PNG)};
    paths += BadFiles();
    CBatchLoader loader;
    QStringList handled;
    loader.SetHandler([&](HDRBatchLoadThread& t) {
        handled += t.m_strFilePath;
        FIBITMAP* b = t.TakeBitmap();
        EXPECT_NE(b, nullptr);
        // The handler unloads the bitmap it took from the thread; without this each loaded photo
        // would stay in memory.
        FreeImage_Unload(b);
        return QString();
    });
    QSignalSpy finished(&loader, &CBatchLoader::loadingFinished);
    ASSERT_TRUE(loader.Start(paths, 1));
    ASSERT_TRUE(WaitIdle(loader));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(loader.StartOrder(), paths);
    EXPECT_EQ(handled, paths.mid(0, 2));
    // Handled counts dropped files too: 2 loaded and 3 dropped make 5, although the handler ran
    // only for the first two.
    EXPECT_EQ(loader.Handled(), 5);
    EXPECT_EQ(loader.Loaded(), 2);
    ASSERT_EQ(loader.Dropped().size(), 3);
    QStringList dropped;
    for (const auto& d : loader.Dropped()) {
        dropped += d.path;
        EXPECT_FALSE(d.reason.isEmpty()) << d.path.toStdString();
    }
    EXPECT_EQ(dropped, paths.mid(2));
    // Index 1 is cut.jpg, the second of the bad files.
    EXPECT_EQ(loader.Dropped()[1].reason, ImageLoading::DamagedImageText());
}

TEST_F(BatchLoaderTest, FilesOfAGroupAreHandledInListOrder)
{
    // Large and small files in one group finish in any order.
    QStringList paths;
    // Even numbers are 260x260 and odd ones 1200x900, so f2 can be ready before the larger f1 that
    // stands ahead of it.
    for (int i = 0; i < 6; ++i)
        paths += Photo(QString("f%1.jpg").arg(i), i % 2 ? 1200 : 260, i % 2 ? 900 : 260);
    CBatchLoader loader;
    QStringList handled;
    loader.SetHandler([&](HDRBatchLoadThread& t) {
        handled += t.m_strFilePath;
        return QString();
    });
    ASSERT_TRUE(loader.Start(paths, 3));
    ASSERT_TRUE(WaitIdle(loader));
    EXPECT_EQ(handled, paths);
}

TEST_F(BatchLoaderTest, HandlerRefusalIsListedWithItsReason)
{
    const QStringList paths = {Photo("small.jpg", 200, 200), Photo("fine.jpg")};
    CBatchLoader loader;
    loader.SetHandler([](HDRBatchLoadThread& t) {
        // An empty string accepts the file; any other text becomes the reason in the dropped list.
        // The choice here rests on the name, not on the measured size.
        return t.m_strFilePath.endsWith("small.jpg") ? ImageLoading::SizeRefusalText() : QString();
    });
    ASSERT_TRUE(loader.Start(paths, 2));
    ASSERT_TRUE(WaitIdle(loader));
    ASSERT_EQ(loader.Dropped().size(), 1);
    EXPECT_EQ(loader.Dropped()[0].path, paths[0]);
    EXPECT_EQ(loader.Dropped()[0].reason, ImageLoading::SizeRefusalText());
    // An empty list starts no run, and Start says so with false.
    EXPECT_FALSE(loader.Start({}, 2));
}

TEST_F(BatchLoaderTest, StopWaitsAndNothingIsHandledAfterwards)
{
    QStringList paths;
    for (int i = 0; i < 8; ++i)
        paths += Photo(QString("p%1.jpg").arg(i));
    CBatchLoader loader;
    int calls = 0;
    loader.SetHandler([&](HDRBatchLoadThread&) {
        ++calls;
        return QString();
    });
    QSignalSpy handledSpy(&loader, &CBatchLoader::fileHandled);
    ASSERT_TRUE(loader.Start(paths, 2));
    // Waiting for the first call puts the stop after handling has begun, with up to seven files
    // still to come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls >= 1; }, 60000));
    loader.Stop();
    const int atStop = calls;
    const int signalsAtStop = int(handledSpy.count());
    // Anything the threads had queued before the stop would be delivered here and raise the counts
    // taken above.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, atStop);
    EXPECT_EQ(handledSpy.count(), signalsAtStop);
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_EQ(loader.Total(), 0);
}

TEST_F(BatchLoaderTest, RestartWhileLoadingAndStopFromTheHandlerLeakNothing)
{
    QStringList paths;
    for (int i = 0; i < 4; ++i)
        paths += Photo(QString("p%1.jpg").arg(i));
    CBatchLoader loader;
    ASSERT_TRUE(loader.Start(paths, 4));
    // The second Start comes without waiting for the first run. It replaces that run, so Handled
    // ends at 4 and not 8.
    ASSERT_TRUE(loader.Start(paths, 4));
    ASSERT_TRUE(WaitIdle(loader));
    EXPECT_EQ(loader.Handled(), 4);
    loader.SetHandler([&](HDRBatchLoadThread&) {
        // Stop is called while the loader is still inside its own handler call, so it has to
        // return there without waiting for that call to end.
        loader.Stop();
        return QString();
    });
    ASSERT_TRUE(loader.Start(paths, 2));
    ASSERT_TRUE(WaitIdle(loader));
    // The file whose handler stopped the run is not counted either.
    EXPECT_EQ(loader.Handled(), 0);
}

} // namespace
