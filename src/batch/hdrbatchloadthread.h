// One source file of a batch scan, loaded on a thread of its own through the
// program's loader road (file checks, size limits, EXIF orientation) with the
// fast JPEG and RAW-preview modes, since the batch keeps only small previews.
#pragma once

#include <QString>
#include <QThread>

struct FIBITMAP;

class HDRBatchLoadThread : public QThread {
    Q_OBJECT
public:
    explicit HDRBatchLoadThread(const QString& path = QString());
    // Waits for the run and unloads a bitmap nobody took.
    ~HDRBatchLoadThread() override;

    // Hands the bitmap over to the caller (null when none).
    FIBITMAP* TakeBitmap();

    QString m_strFilePath;
    FIBITMAP* m_pBitmap = nullptr;
    const float m_fPrepareValue = -1.0f;
    // Why the file gave no photo; empty when it loaded.
    QString m_strReason;

protected:
    void run() override;
};
