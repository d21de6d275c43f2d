// Loading one batch file off the GUI thread.
#include "batch/hdrbatchloadthread.h"

#include <FreeImage.h>

#include "pipeline/imageloader.h"

HDRBatchLoadThread::HDRBatchLoadThread(const QString& path) : m_strFilePath(path) {}

HDRBatchLoadThread::~HDRBatchLoadThread()
{
    wait();
    if (m_pBitmap)
        FreeImage_Unload(m_pBitmap);
}

FIBITMAP* HDRBatchLoadThread::TakeBitmap()
{
    FIBITMAP* bitmap = m_pBitmap;
    m_pBitmap = nullptr;
    return bitmap;
}

void HDRBatchLoadThread::run()
{
    float luminance = -1.0f;
    ELoadStatus status = ELoadStatus::NotStarted;
    QString reason;
    FIBITMAP* bitmap = ImageLoading::LoadImageFile(m_strFilePath, &luminance, &status, &reason, true);
    // A cut-off file loads padded with grey: a batch result must not carry that.
    if (bitmap && !reason.isEmpty()) {
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
        reason = ImageLoading::DamagedImageText();
    }
    if (!bitmap && reason.isEmpty())
        reason = ImageLoading::DamagedImageText();
    m_strReason = bitmap ? QString() : reason;
    m_pBitmap = bitmap;
}
