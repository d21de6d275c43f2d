// Image readers and parallel buffer files. The bitmap reader finds the type by
// content first (a TIFF named ".jpg" loads as TIFF), then by name; JPEG decodes
// accurately and turned by FreeImage's EXIF rotation; RAW measures its embedded
// preview only when the caller asks for the luminance. The buffer files go
// through the document model's file routines, which check the length on load, so
// a short or missing file is reported instead of read past.
#include "mainwindow/documents/documentreaders.h"
#include "pipeline/tiffsafety.h"

#include "app/hdrprogresswindow.h"
#include "model/alignmentthreads.h"
#include "model/cexposure.h"
#include "model/seriesops.h"
#include "pipeline/imageformat.h"
#include "pipeline/imagegate.h"
#include "pipeline/imageloader.h"
#include "pipeline/rawdevelop.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <climits>
#include <cstdint>
#include <iostream>
#include <memory>
#include <mutex>
#include <new>

namespace Documents {

namespace {

QString TrTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// One progress scope for the buffer readers: category 1, "Bild einladen".
class ReadProgress {
public:
    ReadProgress() : m_Scope(1, 0)
    {
        HDRProgressThread::OpenCategory(1);
        HDRProgressThread::SetTitle(TrTitle("Bild einladen"));
        Report(0.0f);
    }
    ~ReadProgress() { Report(1.0f); }
    static void Report(float f) { HDRProgressThread::AddMessage(1, f); }

private:
    HDRProgressThread m_Scope;
};

int CheckArguments(const QString& path, int width, int height, const void* buffer)
{
    if (buffer == nullptr)
        return READ_ZEROPOINTER;
    if (width < 1 || height < 1)
        return READ_NORESOLUTION;
    if (path.isEmpty())
        return READ_NOPATH;
    return READ_OK;
}

// The bitmap brought to width x height and converted into a 16-bit RGB buffer.
bool RescaleInto(FIBITMAP* bitmap, int width, int height, unsigned short* rgb48, float reportAfterRescale)
{
    FIBITMAP* scaled = FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM);
    if (!scaled)
        return false;
    ReadProgress::Report(reportAfterRescale);
    const bool ok = FreeImage_GetWidth(scaled) == unsigned(width) && FreeImage_GetHeight(scaled) == unsigned(height) &&
                    CExposure::own_FreeImage_ConvertToRGB16(scaled, rgb48, false);
    FreeImage_Unload(scaled);
    return ok;
}

// Bytes of one buffer, 0 when the sizes are not positive or exceed 32 bits.
unsigned BufferBytes(int width, int height, int bytesPerPixel)
{
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0)
        return 0;
    const uint64_t bytes = uint64_t(width) * uint64_t(height) * uint64_t(bytesPerPixel);
    return bytes > UINT_MAX ? 0 : unsigned(bytes);
}

int SaveJob(CAlignmentThread& job)
{
    const unsigned bytes = BufferBytes(job.m_iWidth, job.m_iHeight, job.m_iBytesPerPixel);
    if (bytes == 0)
        return 1;
    return SeriesOps::SaveDataBuffer(static_cast<const char*>(job.m_pSource), bytes, job.m_strPath) == 0 ? 0 : 1;
}

int LoadJob(CAlignmentThread& job)
{
    const unsigned bytes = BufferBytes(job.m_iWidth, job.m_iHeight, job.m_iBytesPerPixel);
    if (bytes == 0)
        return 1;
    return SeriesOps::LoadDataBuffer(static_cast<char*>(job.m_pSource), bytes, job.m_strPath, &job.m_strFile) ? 0 : 1;
}

void RegisterBufferJobs()
{
    static std::once_flag once;
    std::call_once(once, [] {
        SAlignmentRoutines r = AlignmentRoutines();
        if (!r.saveDataBuffer)
            r.saveDataBuffer = SaveJob;
        if (!r.loadDataBuffer)
            r.loadDataBuffer = LoadJob;
        SetAlignmentRoutines(r);
    });
}

int RunBufferJobs(bool save, int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                  const int* heights, const int* bytesPerPixel)
{
    QElapsedTimer clock;
    clock.start();
    std::cout << (save ? "MT_SaveDataBuffer" : "MT_LoadDataBuffer");
    int result = 0;
    if (!paths || !buffers || !widths || !heights || !bytesPerPixel || count < 0) {
        result = READ_ZEROPOINTER;
    } else {
        RegisterBufferJobs();
        CAlignmentScheduler pool;
        QVector<CAlignmentThread*> jobs;
        for (int i = 0; i < count; ++i) {
            if (!buffers[i])
                continue;
            CAlignmentThread* job = pool.Enqueue(save ? eSAVE_DATA_BUFFER : eLOAD_DATA_BUFFER);
            job->m_pSource = buffers[i];
            job->m_strPath = paths[i];
            job->m_iWidth = widths[i];
            job->m_iHeight = heights[i];
            job->m_iBytesPerPixel = bytesPerPixel[i];
            jobs << job;
        }
        pool.Process();
        for (CAlignmentThread* job : jobs) {
            if (job->m_iResult != 0) {
                result = 1;
                if (!save && HDRProgressThread::Current())
                    HDRProgressThread::AddMessage(0, QCoreApplication::translate("QMainWindow", "Dateifehler:") +
                                                         " " + job->m_strPath + " " + job->m_strFile, 2);
            }
        }
    }
    std::cout << " - Error:" << result << " - Time: " << clock.elapsed() << " ms" << std::endl;
    return result;
}

} // namespace

FIBITMAP* LoadImageToFiBitmap(const QString& path, float* rawPreviewLuminance)
{
    if (rawPreviewLuminance)
        *rawPreviewLuminance = -1.0f;
    // FreeImage opens the file before it looks at it: a FIFO would block it for good.
    if (path.isEmpty() || !ImageLoading::FileRefusal(path).isEmpty())
        return nullptr;
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT format = ImageFormat::Of(name.constData());
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return nullptr;
    // As the loader: headers walked, the declared size held against the memory limit.
    if (ImageGate::Inspect(path, format, true, false).verdict != ImageGate::EVerdict::Pass)
        return nullptr;
    int flags = 0;
    if (format == FIF_JPEG)
        flags = JPEG_ACCURATE | JPEG_EXIFROTATE;
    // A RAW arrives developed, as from the loader, so its luminance figure stays -1.
    FIBITMAP* bitmap = format == FIF_RAW ? ImageLoading::LoadDevelopedRaw(name.constData())
                                         : TiffSafety::LoadSafely(format, name.constData(), flags);
    if (bitmap && (!FreeImage_HasPixels(bitmap) ||
                   ImageLoading::RefusedImageSize(FreeImage_GetWidth(bitmap), FreeImage_GetHeight(bitmap)))) {
        // Larger than any buffer of the program can hold, a strip whose enlargement
        // would be, or a header without pixels.
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
    }
    return bitmap;
}

FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap)
{
    return ImageLoading::RotateFreeImageByExifOrientation(bitmap);
}

int LoadImageToRGB48Buffer(const QString& path, int width, int height, unsigned short* buffer, int* fileWidth,
                           int* fileHeight)
{
    const int check = CheckArguments(path, width, height, buffer);
    if (check != READ_OK)
        return check;
    ReadProgress progress;
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    ReadProgress::Report(0.7f);
    if (!bitmap)
        return READ_FAILED;
    if (fileWidth)
        *fileWidth = int(FreeImage_GetWidth(bitmap));
    if (fileHeight)
        *fileHeight = int(FreeImage_GetHeight(bitmap));
    // Converted into a scratch first, so a failure leaves the caller's buffer untouched.
    std::unique_ptr<unsigned short[]> scratch(new (std::nothrow) unsigned short[size_t(width) * height * 3]);
    const bool ok = scratch && RescaleInto(bitmap, width, height, scratch.get(), 0.9f);
    FreeImage_Unload(bitmap);
    if (!ok)
        return READ_FAILED;
    std::copy(scratch.get(), scratch.get() + size_t(width) * height * 3, buffer);
    ReadProgress::Report(0.99f);
    return READ_OK;
}

int LoadImageToGrey16Buffer(const QString& path, int width, int height, unsigned short* buffer)
{
    const int check = CheckArguments(path, width, height, buffer);
    if (check != READ_OK)
        return check;
    const size_t pixels = size_t(width) * size_t(height);
    std::unique_ptr<unsigned short[]> scratch(new (std::nothrow) unsigned short[pixels * 3]);
    ReadProgress progress;
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    ReadProgress::Report(0.7f);
    int result = READ_FAILED;
    if (bitmap && scratch && RescaleInto(bitmap, width, height, scratch.get(), 0.9f)) {
        ReadProgress::Report(0.97f);
        const unsigned short* s = scratch.get();
        for (size_t i = 0; i < pixels; ++i, s += 3)
            buffer[i] = static_cast<unsigned short>((unsigned(s[0]) + s[1] + s[2]) / 3);
        ReadProgress::Report(0.99f);
        result = READ_OK;
    }
    if (bitmap)
        FreeImage_Unload(bitmap);
    return result;
}

void GetImageResolution(const QString& path, int* width, int* height)
{
    if (path.isEmpty())
        return;
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    HDRProgressThread::AddMessage(1, 0.7f);
    if (!bitmap)
        return;
    if (width)
        *width = int(FreeImage_GetWidth(bitmap));
    if (height)
        *height = int(FreeImage_GetHeight(bitmap));
    FreeImage_Unload(bitmap);
}

int MT_SaveDataBuffer(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                      const int* heights, const int* bytesPerPixel)
{
    return RunBufferJobs(true, count, paths, buffers, widths, heights, bytesPerPixel);
}

int MT_LoadDataBuffer(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                      const int* heights, const int* bytesPerPixel)
{
    return RunBufferJobs(false, count, paths, buffers, widths, heights, bytesPerPixel);
}

} // namespace Documents
