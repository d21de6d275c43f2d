// One batch run from start to end: the progress scope with its stop button,
// then either the worker thread over the job list or, with file sorting, the
// copying of the series' originals on the GUI thread. Each series the run
// passes is announced (removeSeries) so the dialog can take it out of its
// list; `finished` comes once, after the progress window is closed and the
// worker deleted. The owner keeps its controls disabled until then.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include "batch/batchjob.h"

class HDRBatchProcessThread;
class HDRProgressThread;

// The file-sorting options of a run; off: the series are computed and saved.
struct SBatchSorting {
    bool enabled = false;
    QString mask;
    bool deleteOriginals = false;
    bool subfolderPerSeries = true;
};

class CBatchRun : public QObject {
    Q_OBJECT
public:
    using SSorting = SBatchSorting;

    // The runner is not owned and must outlive the run.
    CBatchRun(SBatchJob job, IBatchSeriesRunner* runner, SSorting sorting = SSorting(), QObject* parent = nullptr);
    // A run still going is asked to stop and waited for.
    ~CBatchRun() override;

    void Start();
    // The stop button: the worker ends after the series it computes.
    void RequestStop();

    bool IsRunning() const { return m_bRunning; }
    HDRProgressThread* Progress() const { return m_pProgress; }
    HDRBatchProcessThread* Worker() const { return m_pWorker; }
    // The worker's report lines, kept once it has ended.
    QStringList Lines() const { return m_Lines; }

    static constexpr quint32 PROGRESS_CATEGORY = 11;

signals:
    void removeSeries(quint32 index);
    void finished();

private:
    void SortFiles();
    void Finish();

    const SBatchJob m_Job;
    IBatchSeriesRunner* m_pRunner;
    const SSorting m_Sorting;
    HDRProgressThread* m_pProgress = nullptr;
    HDRBatchProcessThread* m_pWorker = nullptr;
    bool m_bRunning = false;
    QStringList m_Lines;
};
