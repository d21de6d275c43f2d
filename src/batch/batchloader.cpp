// Group-wise loading of batch files.
#include "batch/batchloader.h"

#include <QMutexLocker>

#include "batch/hdrbatchloadthread.h"

CBatchLoader::CBatchLoader(QObject* parent) : QObject(parent) {}

CBatchLoader::~CBatchLoader() { Stop(); }

bool CBatchLoader::Start(const QStringList& paths, int limit)
{
    Stop();
    QMutexLocker lock(&m_Mutex);
    m_iLimit = std::max(1, limit);
    const quint64 generation = m_uiGeneration;
    for (const QString& path : paths) {
        auto* thread = new HDRBatchLoadThread(path);
        const int index = int(m_Threads.size());
        // The generation tells a late signal of an earlier scan from this one's.
        connect(thread, &QThread::finished, this, [this, generation, index] { OnFinished(generation, index); },
                Qt::QueuedConnection);
        m_Threads.append(thread);
    }
    m_Done.fill(false, m_Threads.size());
    m_bLoading = StartGroup();
    return m_bLoading;
}

bool CBatchLoader::StartGroup()
{
    QMutexLocker lock(&m_Mutex);
    int started = 0;
    while (m_iNext < m_Threads.size() && started < m_iLimit) {
        HDRBatchLoadThread* thread = m_Threads[m_iNext++];
        m_StartOrder += thread->m_strFilePath;
        thread->start();
        ++started;
    }
    m_iRunning += started;
    return started > 0;
}

void CBatchLoader::OnFinished(quint64 generation, int index)
{
    QMutexLocker lock(&m_Mutex);
    if (!m_bLoading || generation != m_uiGeneration || index < 0 || index >= m_Threads.size())
        return;
    m_Done[index] = true;
    // Threads of a group finish in any order; their files are placed in list
    // order, so the grouping does not depend on timing.
    while (m_iNextHandled < m_Threads.size() && m_Done[m_iNextHandled]) {
        // A handler or a receiver of fileHandled may have stopped the scan.
        if (!Handle(m_iNextHandled++) || generation != m_uiGeneration)
            return;
    }
    if (m_iRunning > 0 || StartGroup())
        return;
    m_bLoading = false;
    emit loadingFinished();
}

bool CBatchLoader::Handle(int index)
{
    const quint64 generation = m_uiGeneration;
    HDRBatchLoadThread* thread = m_Threads[index];
    QString reason = thread->m_strReason;
    if (reason.isEmpty() && m_Handler) {
        reason = m_Handler(*thread);
        // The handler stopped the scan: the thread is gone already.
        if (generation != m_uiGeneration)
            return false;
    }
    if (!reason.isEmpty())
        m_Dropped.append({thread->m_strFilePath, reason});
    // The full-size pixels are not kept: the series hold previews only.
    thread->wait();
    delete thread;
    m_Threads[index] = nullptr;
    ++m_uiFinished;
    --m_iRunning;
    emit fileHandled(int(m_uiFinished), int(m_Threads.size()));
    return true;
}

void CBatchLoader::Stop()
{
    QMutexLocker lock(&m_Mutex);
    ++m_uiGeneration;
    m_bLoading = false;
    // A running decode cannot be interrupted safely: it is waited for.
    for (HDRBatchLoadThread* thread : std::as_const(m_Threads))
        delete thread;
    m_Threads.clear();
    m_Done.clear();
    m_iNextHandled = 0;
    m_Dropped.clear();
    m_StartOrder.clear();
    m_uiFinished = 0;
    m_iRunning = 0;
    m_iNext = 0;
}
