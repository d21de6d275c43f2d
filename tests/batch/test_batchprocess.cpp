// The batch run worker with a scripted series runner: order, names that
// overwrite nothing, progress texts, reported failures and the stop request.
#include <gtest/gtest.h>

#include <QDir>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <mutex>

#include "batch/batch_fixture.h"
#include "batch/hdrbatchprocessthread.h"
#include "support/engine_start.h"

namespace {

using EOutcome = IBatchSeriesRunner::EOutcome;

// Writes a small file per series, or answers with a scripted outcome; the
// series `holdAt` (1-based call number) waits until released.
class ScriptedRunner : public IBatchSeriesRunner {
public:
    // The worker thread calls this once per series. Each call is recorded before it may wait or
    // fail, so the lists also show series that saved nothing.
    EOutcome Run(const SBatchSeriesJob& series, const QString& path, int) override
    {
        int call;
        {
            // The lock covers only the recording and is given up before the wait below, so a held
            // series does not keep the mutex.
            std::lock_guard<std::mutex> lock(mutex);
            outputs += path;
            titles += series.title;
            // The title was just added, so the first call gets number 1; the default holdAt of -1
            // matches no call.
            call = int(titles.size());
        }
        if (call == holdAt) {
            // The flag must be set before the wait: the test releases the semaphore only after
            // seeing it, so the other order would block both sides.
            reachedHold = true;
            release.acquire();
        }
        const auto it = outcomes.find(series.title);
        // A scripted outcome returns before the write, so such a series leaves no file in the
        // target folder.
        if (it != outcomes.end())
            return it->second;
        return batchtest::WriteBytes(path, series.title.toUtf8()) ? EOutcome::Saved : EOutcome::SaveFailed;
    }
    std::mutex mutex;
    QStringList outputs, titles;
    std::map<QString, EOutcome> outcomes;
    int holdAt = -1;
    std::atomic_bool reachedHold{false};
    // It starts with no permits, so acquire blocks until the test calls release.
    QSemaphore release;
};

class BatchProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        ASSERT_TRUE(target.isValid());
    }
    SBatchJob Job(const QStringList& titles, const QString& ending = ".tif")
    {
        SBatchJob job;
        job.ending = ending;
        job.target = target.path();
        // The first value is the row number that removeBatchExposure later reports. The source
        // paths need not exist, since the scripted runner does not open them.
        for (int i = 0; i < titles.size(); ++i)
            job.series.append({i, true, titles[i], {"/src/" + titles[i] + ".jpg"}, "/src/" + titles[i] + ".jpg"});
        return job;
    }
    static bool RunToEnd(HDRBatchProcessThread& t)
    {
        t.start();
        // Polling with the event loop running, instead of blocking in wait(), lets signals from
        // the worker reach this thread meanwhile.
        return QTest::qWaitFor([&] { return t.isFinished(); }, 60000);
    }
    static QStringList Texts(const HDRBatchProcessThread& t, quint32 type)
    {
        QStringList out;
        for (const auto& l : t.Lines())
            if (l.type == type)
                out += l.text;
        return out;
    }
    QTemporaryDir target;
    ScriptedRunner runner;
};

TEST_F(BatchProcessTest, ProgressTextsWithRemainingTime)
{
    // The last argument is the whole time left in milliseconds, not the time per series: 120000
    // with two series to go gives 2 minutes, not 4.
    EXPECT_EQ(HDRBatchProcessThread::ProgressText(1, 3, 2 * 60000.0),
              QString::fromUtf8("1/3 abgeschlossen - geschätze Restzeit: 2 Minuten "));
    // 30500 ms shows as 30 seconds, so the part of a second is cut off.
    EXPECT_EQ(HDRBatchProcessThread::ProgressText(2, 3, 61000.0 / 2),
              QString::fromUtf8("2/3 abgeschlossen - geschätze Restzeit: 30 Sekunden"));
    EXPECT_EQ(HDRBatchProcessThread::ProgressText(1, 2, 61000.0),
              QString::fromUtf8("1/2 abgeschlossen - geschätze Restzeit: 1 Minute 1 Sekunde"));
    // With nothing left to do the time part is omitted.
    EXPECT_EQ(HDRBatchProcessThread::ProgressText(3, 3, 0.0), QString("3/3 abgeschlossen"));
}

TEST_F(BatchProcessTest, ExistingFilesGetACounterInEveryMode)
{
    const QString folder = target.path() + "/";
    ASSERT_TRUE(batchtest::WriteBytes(folder + "IMG_0001_CR2.tif", "old"));
    // The counter starts at 0 and goes up to the first name not on disk.
    EXPECT_EQ(HDRBatchProcessThread::FreeOutputName(folder, "IMG_0001_CR2", ".tif"), "IMG_0001_CR2_0.tif");
    ASSERT_TRUE(batchtest::WriteBytes(folder + "IMG_0001_CR2_0.tif", "old"));
    EXPECT_EQ(HDRBatchProcessThread::FreeOutputName(folder, "IMG_0001_CR2", ".tif"), "IMG_0001_CR2_1.tif");
    // The 32-bit TIFF is tested under the name it is written with.
    EXPECT_EQ(HDRBatchProcessThread::FreeOutputName(folder, "IMG_0001_CR2", ".tif32"), "IMG_0001_CR2_1.tif");
    EXPECT_EQ(HDRBatchProcessThread::FreeOutputName(folder, "other", ".jpg"), "other.jpg");

    // The second pass depends on the first. The first finds the plain name and _0 taken and writes
    // _1.tif; the second tests for .tif, finds _1 taken too and so gets _2.
    for (int hdrMode : {0, 1}) {
        SBatchJob job = Job({"IMG_0001_CR2"}, hdrMode ? ".tif32" : ".tif");
        job.hdrMode = hdrMode;
        HDRBatchProcessThread t(job, &runner);
        ASSERT_TRUE(RunToEnd(t));
    }
    EXPECT_EQ(batchtest::ReadBytes(folder + "IMG_0001_CR2.tif"), QByteArray("old"));
    EXPECT_EQ(batchtest::ReadBytes(folder + "IMG_0001_CR2_0.tif"), QByteArray("old"));
    // The 32-bit TIFF is handed to the writer with the ending that names its format.
    EXPECT_EQ(runner.outputs, QStringList({folder + "IMG_0001_CR2_1.tif", folder + "IMG_0001_CR2_2.tif32"}));
}

TEST_F(BatchProcessTest, RunsFromLastToFirstAndReportsEveryFailure)
{
    SBatchJob job = Job({"a", "b", "c", "d"});
    // Unchecking "b" keeps it from the runner, but its row is still reported as removed: three
    // runs, four signals.
    job.series[1].checked = false;
    job.droppedLines = {"bad.jpg: Datei ist kein Bild"};
    // "c" runs before "a", so its failure also shows that the run goes on after a failed save.
    runner.outcomes["c"] = EOutcome::SaveFailed;
    runner.outcomes["a"] = EOutcome::NoMemory;
    HDRBatchProcessThread t(job, &runner);
    QSignalSpy removed(&t, &HDRBatchProcessThread::removeBatchExposure);
    ASSERT_TRUE(RunToEnd(t));
    EXPECT_EQ(runner.titles, QStringList({"d", "c", "a"}));
    // Signals sent from the worker may arrive after it has finished, so the count is waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return removed.count() == 4; }, 60000));
    // Rows are reported from the last to the first: 3 is "d" and 0 is "a".
    EXPECT_EQ(removed[0][0].toUInt(), 3u);
    EXPECT_EQ(removed[3][0].toUInt(), 0u);
    ASSERT_FALSE(t.Lines().isEmpty());
    EXPECT_EQ(t.Lines().first().text, "bad.jpg: Datei ist kein Bild");
    EXPECT_EQ(t.Lines().first().type, 1u);
    const QStringList errors = Texts(t, 2);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains(target.path() + "/c.tif"));
    EXPECT_TRUE(errors[1].contains("Zu wenig Arbeitsspeicher"));
    // The total of 3 leaves out the unchecked series, and the two failed ones count as completed.
    EXPECT_TRUE(Texts(t, 1).last().startsWith("3/3 abgeschlossen"));
    EXPECT_TRUE(QFile::exists(target.path() + "/d.tif"));
}

TEST_F(BatchProcessTest, StopDuringTheThirdOfFiveSavesExactlyThree)
{
    // The run goes backwards, so the third call is s3.
    runner.holdAt = 3;
    HDRBatchProcessThread t(Job({"s1", "s2", "s3", "s4", "s5"}), &runner);
    t.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return runner.reachedHold.load(); }, 60000));
    EXPECT_TRUE(t.RequestCancel());
    // A second request finds the stop already pending and answers false.
    EXPECT_FALSE(t.RequestCancel());
    // The release must follow the request; otherwise s3 could end and s2 begin before the stop is
    // known.
    runner.release.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.isFinished(); }, 60000));
    EXPECT_EQ(t.SeriesDone(), 3);
    EXPECT_EQ(runner.titles, QStringList({"s5", "s4", "s3"}));
    // The held series is still finished and saved, so the folder has the files of s5, s4 and s3.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files).size(), 3);
}

} // namespace
