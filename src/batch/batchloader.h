// The loading stage of a batch scan: one HDRBatchLoadThread per file, started
// in consecutive groups of at most `limit` threads in list order. Each finished
// file is handed, on the GUI thread and in list order, to the owner's handler, which places the
// photo or names why it was dropped; files the loader refused are collected
// with the loader's reason, so no file silently disappears from a batch.
// Stop() waits for running threads and discards every thread and bitmap; no
// handler call and no signal of the stopped scan follows.
#pragma once

#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class HDRBatchLoadThread;

class CBatchLoader : public QObject {
    Q_OBJECT
public:
    struct SDropped {
        QString path;
        QString reason;
    };
    // Places a loaded file (it may take the thread's bitmap); returns the reason
    // when the photo was dropped, empty when it was placed.
    using Handler = std::function<QString(HDRBatchLoadThread&)>;

    explicit CBatchLoader(QObject* parent = nullptr);
    ~CBatchLoader() override;

    void SetHandler(Handler handler) { m_Handler = std::move(handler); }
    // Starts loading; false (and nothing started) for an empty list.
    bool Start(const QStringList& paths, int limit);
    void Stop();

    bool IsLoading() const { return m_bLoading; }
    int Handled() const { return int(m_uiFinished); }
    int Total() const { return int(m_Threads.size()); }
    int Loaded() const { return Handled() - int(m_Dropped.size()); }
    const QVector<SDropped>& Dropped() const { return m_Dropped; }
    // The files of the current scan in start order (for tests and diagnostics).
    const QStringList& StartOrder() const { return m_StartOrder; }

signals:
    void fileHandled(int handled, int total);
    void loadingFinished();

private:
    bool StartGroup();
    void OnFinished(quint64 generation, int index);
    // Places one finished file; false when the handler stopped the scan.
    bool Handle(int index);

    QVector<HDRBatchLoadThread*> m_Threads;
    QVector<bool> m_Done;
    int m_iNextHandled = 0;
    QVector<SDropped> m_Dropped;
    QStringList m_StartOrder;
    Handler m_Handler;
    QRecursiveMutex m_Mutex;
    quint64 m_uiGeneration = 0;
    unsigned m_uiFinished = 0;
    int m_iRunning = 0;
    int m_iLimit = 1;
    int m_iNext = 0;
    bool m_bLoading = false;
};
