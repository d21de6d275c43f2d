// The worker of a batch run: every checked series, from the last of the list
// to the first, computed and saved into the target folder under a name that
// overwrites nothing, with a progress line and a remaining-time estimate after
// each. A stop request ends the run after the series being computed.
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>

#include "batch/batchjob.h"

class HDRBatchProcessThread : public QThread {
    Q_OBJECT
public:
    // The runner is not owned and must outlive the thread.
    HDRBatchProcessThread(SBatchJob job, IBatchSeriesRunner* runner, QObject* parent = nullptr);
    ~HDRBatchProcessThread() override;

    // Asks the run to end after the current series; true the first time.
    bool RequestCancel();
    bool IsCancelRequested() const { return m_bCancelRequested.load(); }

    // The lines reported so far (text and type 0 information, 1 warning, 2 error).
    struct SLine {
        QString text;
        quint32 type;
    };
    QVector<SLine> Lines() const;
    int SeriesDone() const { return m_iDone.load(); }

    // The first free name for title + ending in `folder`, adding _0, _1, …;
    // a 32-bit ".tif32" output is written as ".tif".
    static QString FreeOutputName(const QString& folder, const QString& title, const QString& ending);
    // "d/n abgeschlossen", with " - geschätze Restzeit: …" while time remains.
    static QString ProgressText(int done, int total, double remainingMs);

    static constexpr quint32 PROGRESS_CATEGORY = 11;

signals:
    void removeBatchExposure(quint32 index);

protected:
    void run() override;

private:
    void Report(const QString& text, quint32 type, float progress = -1.0f);

    const SBatchJob m_Job;
    IBatchSeriesRunner* m_pRunner;
    std::atomic_bool m_bCancelRequested{false};
    std::atomic_int m_iDone{0};
    mutable QMutex m_LinesMutex;
    QVector<SLine> m_Lines;
};
