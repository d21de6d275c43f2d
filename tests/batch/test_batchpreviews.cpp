// The batch dialog's preview run and its series rows: the pacing thread, the
// previews computed after a scan (all, or only the series a change touched),
// a stopped run whose queued signals compute nothing, a start that waits for
// the previews, and what a row offers in each window mode.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <climits>
#include <mutex>
#include <vector>

#include "batch/batch_fixture.h"
#include "batch/batchscanner.h"
#include "batch/hdrbatchexposurewidget.h"
#include "batch/hdrbatchpreviewsthread.h"
#include "batch/hdrbatchwindow.h"
#include "support/engine_start.h"
#include "widgets/GUI_Controls.h"

namespace {

TEST(BatchPreviewsThread, AnnouncesEverySeriesInOrderAndAStopEndsItAfterTheCurrentOne)
{
    {
        HDRBatchPreviewsThread thread(5);
        std::vector<quint32> seen;
        QObject::connect(&thread, &HDRBatchPreviewsThread::calculatePreview, [&](quint32 i) { seen.push_back(i); });
        thread.start();
        ASSERT_TRUE(thread.wait(60000));
        EXPECT_EQ(seen, (std::vector<quint32>{0, 1, 2, 3, 4}));
    }
    {
        // Stopped from inside the third announcement: nothing follows it.
        HDRBatchPreviewsThread thread(1000);
        std::vector<quint32> seen;
        QObject::connect(&thread, &HDRBatchPreviewsThread::calculatePreview, [&](quint32 i) {
            seen.push_back(i);
            if (i == 2)
                thread.m_bStop = true;
        });
        thread.start();
        ASSERT_TRUE(thread.wait(60000));
        EXPECT_EQ(seen, (std::vector<quint32>{0, 1, 2}));
    }
    {
        // Destroyed while it runs: it is stopped and waited for, never terminated.
        auto* thread = new HDRBatchPreviewsThread(UINT_MAX);
        std::atomic_int seen{0};
        QObject::connect(thread, &HDRBatchPreviewsThread::calculatePreview, [&](quint32) { ++seen; });
        thread->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen > 0; }, 60000));
        delete thread;
        // It ended long before its four billion announcements.
        EXPECT_LT(unsigned(seen.load()), UINT_MAX);
    }
}

class BatchPreviewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        ASSERT_TRUE(dir.isValid());
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            ASSERT_TRUE(batchtest::WritePhoto(dir.filePath(name), 320, 256));
    }
    void Scan(int mode)
    {
        window.setWindowMode(mode);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::keyClicks(window.m_pSourcePathEdit, dir.path());
        QTest::keyClick(window.m_pSourcePathEdit, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.SeriesRows().size() == 3 && window.PreviewsReady(); }, 60000));
    }
    std::vector<int> Computed() const
    {
        std::vector<int> out;
        for (int i = 0; i < window.SeriesRows().size(); ++i)
            out.push_back(window.SeriesWidget(i)->PreviewsComputed());
        return out;
    }
    QTemporaryDir dir;
    HDRBatchWindow window{nullptr, nullptr, nullptr};
};

TEST_F(BatchPreviewsTest, AScanEndsWithAPreviewOfEverySeriesAndTheBarAtItsEnd)
{
    Scan(0);
    EXPECT_EQ(Computed(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(window.m_pProgressBar->value(), window.m_pProgressBar->maximum());
    EXPECT_TRUE(window.m_pStatusLabel->text().endsWith("Bilder anpassen oder Berechnung starten"))
        << window.m_pStatusLabel->text().toStdString();
    for (int i = 0; i < 3; ++i) {
        HDRBatchExposureWidget* row = window.SeriesWidget(i);
        EXPECT_FALSE(row->PreviewLabel()->pixmap().isNull());
        // One photo: its thumbnail, an empty second place, no third.
        const auto& labels = row->ExposureLabels();
        EXPECT_FALSE(labels[0]->pixmap().isNull());
        EXPECT_TRUE(labels[1]->pixmap().isNull());
        EXPECT_FALSE(labels[1]->isHidden());
        EXPECT_TRUE(labels[2]->isHidden());
        EXPECT_EQ(row->title(), window.Scanner()->Series()[size_t(i)]->Title());
    }
    window.reject();
}

TEST_F(BatchPreviewsTest, ARunOverOneSeriesComputesOnlyItAndStillFillsTheBar)
{
    Scan(0);
    window.m_pProgressBar->setValue(0);
    window.startPreviewCalculation(1, -1, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.PreviewsReady(); }, 60000));
    EXPECT_EQ(Computed(), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(window.m_pProgressBar->value(), window.m_pProgressBar->maximum());
    // A changed setting computes every shown series again.
    QTest::mouseClick(window.m_pDenoiseAutomatikCheckBox, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.PreviewsReady(); }, 60000));
    EXPECT_EQ(Computed(), (std::vector<int>{2, 3, 2}));
    window.reject();
}

TEST_F(BatchPreviewsTest, AStoppedRunComputesNothingOfWhatItHadQueued)
{
    Scan(0);
    window.startPreviewCalculation(-1, -1, true);
    // Its thread has announced every series before the stop: those signals wait in the queue.
    ASSERT_TRUE(window.PreviewsThread()->wait(60000));
    window.stopPreviewCalculation();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(Computed(), (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(window.PreviewsReady());
    // Closing in the middle of a run stops it and empties the list.
    window.startPreviewCalculation(-1, -1, true);
    window.reject();
    EXPECT_EQ(window.PreviewsThread(), nullptr);
    EXPECT_TRUE(window.SeriesRows().isEmpty());
}

TEST_F(BatchPreviewsTest, AStartDuringThePreviewsWaitsForThemAndASecondClickAddsNothing)
{
    QTemporaryDir target;
    ASSERT_TRUE(target.isValid());
    Scan(0);
    window.m_pTargetPathEdit->setText(target.path());
    window.startPreviewCalculation(-1, -1, true);
    window.startClicked();
    EXPECT_EQ(window.Run(), nullptr);
    EXPECT_FALSE(window.m_pStartButton->isEnabled());
    EXPECT_EQ(window.m_pStartButton->text(), QString("starte..."));
    window.startClicked();
    EXPECT_EQ(window.Run(), nullptr);
    // Closed before the previews end: no run begins afterwards.
    window.reject();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Run(), nullptr);
    EXPECT_EQ(window.m_pStartButton->text(), QString("Starten"));
}

TEST_F(BatchPreviewsTest, ARowOffersWhatItsWindowModeAllows)
{
    HDRBatchExposureWidget batch(0), browser(1);
    EXPECT_TRUE(batch.isCheckable());
    EXPECT_FALSE(browser.isCheckable());
    // Before the series is complete only the check can be taken back.
    EXPECT_EQ(batch.ContextActions(), QList<QAction*>{batch.m_pDeactivateAction});
    EXPECT_TRUE(browser.ContextActions().isEmpty());
    batch.m_bReady = browser.m_bReady = true;
    EXPECT_EQ(batch.ContextActions(), (QList<QAction*>{batch.m_pOpenAsProjectAction, batch.m_pDeactivateAction,
                                                       batch.m_pRemoveSeriesAction}));
    EXPECT_EQ(browser.ContextActions(), QList<QAction*>{browser.m_pOpenAsProjectAction});
}

TEST_F(BatchPreviewsTest, DeactivatingOrRemovingASeriesTakesItOutOfTheRun)
{
    Scan(0);
    HDRBatchExposureWidget* first = window.SeriesWidget(0);
    HDRBatchExposureWidget* second = window.SeriesWidget(1);
    first->m_pDeactivateAction->trigger();
    EXPECT_FALSE(first->isChecked());
    EXPECT_FALSE(window.Scanner()->Series()[0]->checked);
    second->m_pRemoveSeriesAction->trigger();
    EXPECT_FALSE(second->isEnabled());
    EXPECT_FALSE(window.Scanner()->Series()[1]->checked);
    EXPECT_TRUE(window.Scanner()->Series()[2]->checked);
    window.reject();
}

} // namespace
