// A whole batch run through the real progress window: its stop button, the
// continue click after an error, the series announced for removal, and the
// file sorting with deleted originals.
#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>

#include "app/hdrprogresswindow.h"
#include "batch/batch_fixture.h"
#include "batch/batchrun.h"
#include "batch/hdrbatchprocessthread.h"
#include "support/engine_start.h"
#include "support/progress_continue.h"

namespace {

// Writes the series title into the output; "fail" answers with a failed save;
// the call number `holdAt` waits until released.
class FileRunner : public IBatchSeriesRunner {
public:
    // Runs off the test's thread, which meanwhile keeps handling window events while this call is
    // blocked.
    EOutcome Run(const SBatchSeriesJob& series, const QString& path, int) override
    {
        // Counted before the comparison, so the first call is number 1 and the default holdAt of
        // -1 never matches.
        if (++calls == holdAt) {
            // Set before blocking, so a test that sees it knows the series has begun and cannot
            // finish until released. The semaphore keeps a release that arrives before acquire.
            held = true;
            release.acquire();
        }
        if (series.title == "fail")
            return EOutcome::SaveFailed;
        return batchtest::WriteBytes(path, series.title.toUtf8()) ? EOutcome::Saved : EOutcome::SaveFailed;
    }
    std::atomic_int calls{0};
    int holdAt = -1;
    std::atomic_bool held{false};
    QSemaphore release;
};

class BatchRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        ASSERT_TRUE(target.isValid());
        ASSERT_TRUE(source.isValid());
    }
    // Builds one series per title, in the given order, each with a single source file that
    // contains its own title. Outputs and copies can therefore be traced back to their series by
    // content.
    SBatchJob Job(const QStringList& titles)
    {
        SBatchJob job;
        job.ending = ".tif";
        job.target = target.path();
        for (int i = 0; i < titles.size(); ++i) {
            const QString file = source.filePath(titles[i] + ".jpg");
            EXPECT_TRUE(batchtest::WriteBytes(file, titles[i].toUtf8()));
            job.series.append({i, true, titles[i], {file}, file});
        }
        return job;
    }
    // Clicks "Fortfahren" whenever the progress window waits for it.
    void AnswerContinue(CBatchRun& run)
    {
        // A child of run, so the polling ends together with the object its callback refers to.
        auto* timer = new QTimer(&run);
        QObject::connect(timer, &QTimer::timeout, [this, &run] {
            if (testsupport::PressContinueIfWaiting(run.Progress()))
                ++continueClicks;
        });
        timer->start(5);
    }
    QTemporaryDir target, source;
    // Passed to CBatchRun by pointer; as a fixture member it outlives the run, which is local to
    // each test.
    FileRunner runner;
    int continueClicks = 0;
};

TEST_F(BatchRunTest, FailedSaveIsShownAndTheRunEndsAfterContinue)
{
    CBatchRun run(Job({"a", "fail", "c"}), &runner);
    QSignalSpy removed(&run, &CBatchRun::removeSeries);
    QSignalSpy finished(&run, &CBatchRun::finished);
    AnswerContinue(run);
    run.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 60000));
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(continueClicks, 1);
    EXPECT_EQ(run.Progress(), nullptr);
    EXPECT_EQ(run.Worker(), nullptr);
    // The failed series is announced too. Series go from last to first, so the indexes arrive as
    // 2, 1, 0, and "a" is still saved although "fail" came before it.
    ASSERT_EQ(removed.count(), 3);
    EXPECT_EQ(removed[0][0].toUInt(), 2u);
    EXPECT_EQ(removed[2][0].toUInt(), 0u);
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList({"a.tif", "c.tif"}));
}

TEST_F(BatchRunTest, StopButtonDuringTheSecondSeriesEndsAfterIt)
{
    // With four series worked from the end, call 1 is s4 and call 2 is s3.
    runner.holdAt = 2;
    CBatchRun run(Job({"s1", "s2", "s3", "s4"}), &runner);
    QSignalSpy finished(&run, &CBatchRun::finished);
    run.Start();
    ASSERT_NE(run.Progress(), nullptr);
    QPushButton* stop = run.Progress()->Window()->StopButton();
    // Waits until s3 is really in progress; an earlier click could stop the run during s4.
    ASSERT_TRUE(QTest::qWaitFor([&] { return runner.held.load(); }, 60000));
    ASSERT_TRUE(stop->isEnabled());
    QTest::mouseClick(stop, Qt::LeftButton);
    // Must hold before the release below, or the worker could finish s3 and start s2 before the
    // stop is noticed.
    ASSERT_TRUE(run.Worker()->IsCancelRequested());
    runner.release.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 60000));
    EXPECT_EQ(runner.calls.load(), 2);
    // The series that was running when stop was pressed is still written; s2 and s1 are never
    // started.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList({"s3.tif", "s4.tif"}));
}

TEST_F(BatchRunTest, FileSortingCopiesCheckedSeriesAndRemovesEveryOne)
{
    SBatchJob job = Job({"one", "two", "three"});
    // The unchecked "two" is neither copied nor deleted, yet it keeps its place in the numbering:
    // three is 1, two is 2, one is 3, so no Name_002_01.jpg appears.
    job.series[1].checked = false;
    SBatchSorting sorting;
    sorting.enabled = true;
    sorting.mask = "Name_###_##";
    sorting.deleteOriginals = true;
    sorting.subfolderPerSeries = false;
    CBatchRun run(job, &runner, sorting);
    QSignalSpy removed(&run, &CBatchRun::removeSeries);
    QSignalSpy finished(&run, &CBatchRun::finished);
    run.Start();
    // No waiting here: sorting has finished by the time Start returns, so the spies must be
    // connected before it.
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(removed.count(), 3);
    // Sorting copies the source files itself and never asks the runner, while the unchecked series
    // is still announced for removal.
    EXPECT_EQ(runner.calls.load(), 0);
    // Numbered from the last series (1) to the first (3).
    EXPECT_EQ(batchtest::ReadBytes(target.filePath("Name_001_01.jpg")), QByteArray("three"));
    EXPECT_EQ(batchtest::ReadBytes(target.filePath("Name_003_01.jpg")), QByteArray("one"));
    EXPECT_FALSE(QFile::exists(source.filePath("one.jpg")));
    EXPECT_TRUE(QFile::exists(source.filePath("two.jpg")));
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files).size(), 2);
}

} // namespace
