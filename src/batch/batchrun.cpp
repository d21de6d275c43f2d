// Starting, stopping and ending a batch run.
#include "batch/batchrun.h"

#include <QCoreApplication>
#include <QPushButton>

#include "app/hdrprogresswindow.h"
#include "batch/batchresort.h"
#include "batch/hdrbatchprocessthread.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("HDRBatchWindow", text); }
} // namespace

CBatchRun::CBatchRun(SBatchJob job, IBatchSeriesRunner* runner, SSorting sorting, QObject* parent)
    : QObject(parent), m_Job(std::move(job)), m_pRunner(runner), m_Sorting(std::move(sorting))
{
}

// Ends the run without Finish, so `finished` is not emitted. The cancel request comes before the
// wait to keep it short, and the wait before the delete because a QThread must not be destroyed
// while it runs.
CBatchRun::~CBatchRun()
{
    if (m_pWorker) {
        m_pWorker->RequestCancel();
        m_pWorker->wait();
    }
    delete m_pWorker;
    delete m_pProgress;
}

void CBatchRun::Start()
{
    if (m_bRunning || m_pProgress)
        return;
    m_bRunning = true;
    m_pProgress = new HDRProgressThread(1, 0);
    HDRProgressThread::OpenCategory(PROGRESS_CATEGORY, true);
    HDRProgressThread::AddMessage(PROGRESS_CATEGORY, Tr("Progress Stapelverarbeitung starten"), 1);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));
    // Sorting runs to its end inside Start, so `finished` is emitted before Start returns and
    // receivers must be connected earlier. No worker exists on this path, so RequestStop has no
    // effect.
    if (m_Sorting.enabled) {
        SortFiles();
        return;
    }
    m_pWorker = new HDRBatchProcessThread(m_Job, m_pRunner);
    if (HDRProgressWindow* window = m_pProgress->Window())
        connect(window->EnableCancelButton(true), &QPushButton::clicked, this, &CBatchRun::RequestStop);
    // Queued, so the removal and Finish run in this object's thread and not in the worker's. Both
    // connections are made before start(), or an early signal could be lost.
    connect(m_pWorker, &HDRBatchProcessThread::removeBatchExposure, this, &CBatchRun::removeSeries,
            Qt::QueuedConnection);
    connect(m_pWorker, &QThread::finished, this, &CBatchRun::Finish, Qt::QueuedConnection);
    m_pWorker->start();
}

void CBatchRun::RequestStop()
{
    if (m_pWorker && m_pWorker->RequestCancel())
        HDRProgressThread::AddMessage(PROGRESS_CATEGORY, Tr("Wird abgebrochen"), 1);
}

void CBatchRun::SortFiles()
{
    const int count = int(m_Job.series.size());
    for (const QString& line : m_Job.droppedLines)
        HDRProgressThread::AddMessage(PROGRESS_CATEGORY, line, 1);
    // Going backwards lets a receiver remove entries from its list without shifting those still to
    // come. The file numbers run the other way: of 3 series, i = 2 gets number 1 and i = 0 gets
    // number 3, and an unchecked series uses up its number too.
    for (int i = count - 1; i >= 0; --i) {
        const SBatchSeriesJob& s = m_Job.series[i];
        if (s.checked) {
            const BatchResort::SResult r =
                BatchResort::SortSeries(s.paths, m_Job.target, m_Sorting.subfolderPerSeries ? s.title : QString(),
                                        m_Sorting.mask, count - i, m_Sorting.deleteOriginals);
            for (const QString& failure : r.failures)
                HDRProgressThread::AddMessage(PROGRESS_CATEGORY, failure, 2);
        }
        emit removeSeries(quint32(s.index));
        HDRProgressThread::AddMessage(PROGRESS_CATEGORY, 1.0f - float(i) / float(count));
    }
    // An empty job list skips the loop, so this line alone brings the progress to its end.
    HDRProgressThread::AddMessage(PROGRESS_CATEGORY, 1.0f);
    Finish();
}

void CBatchRun::Finish()
{
    if (!m_bRunning)
        return;
    // After an error line the progress window waits here for "Fortfahren".
    delete m_pProgress;
    m_pProgress = nullptr;
    if (m_pWorker) {
        // QThread::finished is emitted shortly before the thread has really ended; waiting makes
        // it sound to read the lines and delete the worker.
        m_pWorker->wait();
        for (const HDRBatchProcessThread::SLine& line : m_pWorker->Lines())
            m_Lines << line.text;
        delete m_pWorker;
        m_pWorker = nullptr;
    }
    // Cleared before the signal, so a receiver finds IsRunning() false.
    m_bRunning = false;
    emit finished();
}
