// The batch dialog's preview pacing thread.
#include "batch/hdrbatchpreviewsthread.h"

// Emits the indexes 0 to count - 1 from run, which checks the stop flag before each one.
HDRBatchPreviewsThread::HDRBatchPreviewsThread(unsigned int count, QObject* parent)
    : QThread(parent), m_uiCount(count)
{
}

HDRBatchPreviewsThread::~HDRBatchPreviewsThread() { Stop(); }

void HDRBatchPreviewsThread::Stop()
{
    // Set before the wait, which would otherwise last through all remaining indexes.
    m_bStop = true;
    wait();
}

void HDRBatchPreviewsThread::run()
{
    for (quint32 i = 0; i < m_uiCount && !m_bStop; ++i)
        emit calculatePreview(i);
}
