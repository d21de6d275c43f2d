// Paces the batch dialog's preview run: one signal per series, in index order.
// The thread does no image work itself; the dialog computes each preview on the
// GUI thread when the queued signal arrives, between other events. The stop flag
// is atomic because the GUI thread writes it while the run reads it.
#pragma once

#include <QThread>
#include <atomic>

class HDRBatchPreviewsThread : public QThread {
    Q_OBJECT
public:
    explicit HDRBatchPreviewsThread(unsigned int count, QObject* parent = nullptr);
    // Stops a run still going and waits for it; never terminates it.
    ~HDRBatchPreviewsThread() override;

    // Ends the run after the signal being emitted; waits for the thread.
    void Stop();

    const unsigned int m_uiCount;
    std::atomic_bool m_bStop{false};

signals:
    void calculatePreview(quint32 uiPreviewIdx);

protected:
    void run() override;
};
