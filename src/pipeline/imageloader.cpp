// Parallel image loading: one thread per file, started in batches.
//
// A file that is no image gives a null bitmap and status NotAnImage (with the
// error line "Datei ist kein Bild"); a supported file that fails to decode gives
// a null bitmap and status LoadFailed. The status list replaces a marker value
// in the bitmap list, so nothing ever mistakes a marker for a bitmap. A camera
// RAW is developed as it loads (rawdevelop.h), so it needs no brightness match
// afterwards and its luminance figure is -1 like every other file's.
#include "pipeline/imageloader.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/MP_calc.h"
#include "pipeline/decodermessages.h"
#include "pipeline/decoderprocess.h"
#include "pipeline/imageformat.h"
#include "pipeline/imagegate.h"
#include "pipeline/loadingservices.h"
#include "pipeline/rawdevelop.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "pipeline/tiffsafety.h"
#include "pipeline/userfile.h"

namespace ImageLoading {

QString ExtractFileName(const QString& path)
{
    const QString afterBackslash = path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
    const QString afterSlash = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return afterBackslash.size() < afterSlash.size() ? afterBackslash : afterSlash;
}

int ExifOrientation(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag)
        return 1;
    if (FreeImage_GetTagType(tag) != FIDT_SHORT || FreeImage_GetTagCount(tag) < 1 || !FreeImage_GetTagValue(tag))
        return 1;
    const unsigned short value = *static_cast<const unsigned short*>(FreeImage_GetTagValue(tag));
    return value >= 1 && value <= 8 ? value : 1;
}

void MarkUpright(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag)
        return;
    FITAG* upright = FreeImage_CloneTag(tag);
    if (!upright)
        return;
    const unsigned short one = 1;
    FreeImage_SetTagType(upright, FIDT_SHORT);
    FreeImage_SetTagCount(upright, 1);
    FreeImage_SetTagLength(upright, sizeof(one));
    FreeImage_SetTagValue(upright, &one);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, FreeImage_GetTagKey(upright), upright);
    FreeImage_DeleteTag(upright);
}

namespace {

// The bitmap turned counter-clockwise by `angle` degrees, with its metadata; the
// bitmap itself when turning fails.
FIBITMAP* Turned(FIBITMAP* bitmap, double angle)
{
    FIBITMAP* turned = FreeImage_Rotate(bitmap, angle, nullptr);
    if (!turned)
        return bitmap;
    FreeImage_CloneMetadata(turned, bitmap);
    FreeImage_Unload(bitmap);
    return turned;
}

// The counter-clockwise angle that makes a picture stored with this EXIF
// orientation upright (0 for the orientations this program turns not).
double UprightAngle(int orientation)
{
    switch (orientation) {
    case 3: return 180.0;
    case 6: return -90.0; // FreeImage turns counter-clockwise for positive angles
    case 8: return 90.0;
    default: return 0.0;
    }
}

// LibRaw always turns a camera RAW by its orientation; with automatic rotation
// off the picture is turned back to the way the sensor stored it.
FIBITMAP* RawAsStored(FIBITMAP* bitmap)
{
    const double angle = UprightAngle(ExifOrientation(bitmap));
    return angle == 0.0 ? bitmap : Turned(bitmap, -angle);
}

} // namespace

FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap)
{
    if (!bitmap || !RawDevelopmentOptions().exifOrientation)
        return bitmap;
    const double angle = UprightAngle(ExifOrientation(bitmap));
    if (angle == 0.0)
        return bitmap;
    FIBITMAP* turned = Turned(bitmap, angle);
    if (turned != bitmap)
        MarkUpright(turned);
    return turned;
}

QString NotAnImageText() { return QCoreApplication::translate("CLoadThread", "Datei ist kein Bild"); }

QString DamagedImageText()
{
    return QCoreApplication::translate("CLoadThread", "Bilddaten sind beschädigt oder unvollständig");
}

QString SizeRefusalText()
{
    return QCoreApplication::translate("CLoadThread", "Bildgröße wird nicht unterstützt");
}

QString FileRefusal(const QString& path)
{
    QString reason;
    if (!UserFile::IsReadable(path, UserFile::NO_SIZE_CAP, &reason))
        return reason;
    if (QFileInfo(path).size() == 0)
        return QCoreApplication::translate("CLoadThread", "Datei ist leer");
    return QString();
}

bool JpegIsComplete(const QString& path)
{
    // The walk follows segments and scans by their lengths, so neither an EXIF
    // thumbnail's end marker nor a file of gigabytes misleads or stalls it.
    const ImageGate::SVerdict v = ImageGate::Inspect(path, FIF_JPEG, false, true);
    return v.verdict == ImageGate::EVerdict::Pass && v.width > 0 && !v.cutOff;
}

bool RefusedImageSize(uint64_t width, uint64_t height)
{
    const uint64_t pixels = width * height;
    if (pixels == 0 || pixels > MAX_IMAGE_PIXELS)
        return true;
    const double shortSide = double(std::min(width, height));
    if (shortSide >= 250.25)
        return false;
    const double scale = 250.25 / shortSide;
    return double(pixels) * scale * scale > double(MAX_ENLARGED_PIXELS);
}

FIBITMAP* LoadImageFile(const QString& qpath, float* luminance, ELoadStatus* status, QString* reason, bool fast)
{
    if (luminance)
        *luminance = -1.0f;
    // Every refusal below is a damaged file unless said otherwise.
    const auto refuse = [status, reason](ELoadStatus why, const QString& text) -> FIBITMAP* {
        if (status)
            *status = why;
        if (reason)
            *reason = text;
        return nullptr;
    };
    // FreeImage opens the file before it looks at it: a FIFO would block it for good.
    const QString refusal = FileRefusal(qpath);
    if (!refusal.isEmpty())
        return refuse(ELoadStatus::NotAFile, refusal);
    const QByteArray path = qpath.toUtf8();
    const FREE_IMAGE_FORMAT format = ImageFormat::Of(path.constData());
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return refuse(ELoadStatus::NotAnImage, NotAnImageText());
    // Headers are walked and the declared size held against the memory limit
    // before any decoder sees the file; a JPEG is followed to its end.
    DecoderMessages::Install();
    const DecoderMessages::CListener decoder;
    const ImageGate::SVerdict gate = ImageGate::Inspect(qpath, format, true, format == FIF_JPEG);
    if (gate.verdict != ImageGate::EVerdict::Pass)
        return refuse(ELoadStatus::LoadFailed, gate.reason);
    // Every read goes through the decoder process, TIFFs on its safe road: FreeImage
    // reads freed memory on some and garbles their EXIF rationals.
    const auto loadPlain = [&](int flags) { return TiffSafety::LoadSafely(format, path.constData(), flags); };
    // A header that claims more pixels than a document can hold is refused
    // before anything is allocated for it.
    if (FreeImage_FIFSupportsNoPixels(format)) {
        DecoderProcess::EOutcome outcome = DecoderProcess::EOutcome::NoPicture;
        FIBITMAP* header = DecoderProcess::Decode(format, path.constData(), FIF_LOAD_NOPIXELS, &outcome);
        // A decoder that crashed or hit a limit on the header would do so again on the pixels.
        if (!header && outcome != DecoderProcess::EOutcome::NoPicture)
            return refuse(ELoadStatus::LoadFailed, DamagedImageText());
        if (header) {
            const uint64_t w = FreeImage_GetWidth(header), h = FreeImage_GetHeight(header);
            const unsigned bytesPerPixel = (FreeImage_GetBPP(header) + 7) / 8;
            FreeImage_Unload(header);
            if (RefusedImageSize(w, h))
                return refuse(ELoadStatus::LoadFailed, w && h ? SizeRefusalText() : DamagedImageText());
            // Formats without a sniffer of their own are measured by FreeImage's header.
            const QString tooLarge = ImageGate::MemoryRefusal(w, h, bytesPerPixel);
            if (!tooLarge.isEmpty())
                return refuse(ELoadStatus::LoadFailed, tooLarge);
        }
    }
    double start = 0.0;
    FIBITMAP* bitmap = nullptr;
    bool turnedByFreeImage = false;
    if (format == FIF_JPEG) {
        start = MP_UI_GetActualTime();
        // FreeImage turns a JPEG by its orientation only when asked to.
        turnedByFreeImage = RawDevelopmentOptions().exifOrientation;
        bitmap = TiffSafety::LoadSafely(FIF_JPEG, path.constData(),
                                        (fast ? JPEG_FAST : JPEG_ACCURATE) |
                                            (turnedByFreeImage ? JPEG_EXIFROTATE : 0));
    } else if (format == FIF_RAW && fast) {
        start = MP_UI_GetActualTime();
        // The embedded preview carries its own orientation tag, turned below.
        bitmap = TiffSafety::LoadSafely(FIF_RAW, path.constData(), RAW_PREVIEW);
        if (!bitmap) {
            // A preview is denoised without the sensor's reading: its mosaic is not decoded.
            bitmap = LoadDevelopedRaw(path.constData(), false);
            turnedByFreeImage = true;
            if (bitmap && !RawDevelopmentOptions().exifOrientation)
                bitmap = RawAsStored(bitmap);
        }
    } else if (format == FIF_RAW) {
        start = MP_UI_GetActualTime();
        bitmap = LoadDevelopedRaw(path.constData());
        turnedByFreeImage = true; // LibRaw applies the camera's orientation itself
        if (bitmap && !RawDevelopmentOptions().exifOrientation)
            bitmap = RawAsStored(bitmap);
    } else {
        start = MP_UI_GetActualTime();
        bitmap = loadPlain(0);
    }
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::printf("%6.2f ms Load: %s\n", MP_UI_CalcTimeDifference(start), path.constData());
    if (bitmap && !FreeImage_HasPixels(bitmap)) {
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
    }
    if (bitmap && FreeImage_HasPixels(bitmap) &&
        RefusedImageSize(FreeImage_GetWidth(bitmap), FreeImage_GetHeight(bitmap))) {
        FreeImage_Unload(bitmap);
        if (luminance)
            *luminance = -1.0f;
        return refuse(ELoadStatus::LoadFailed, SizeRefusalText());
    }
    if (!bitmap) {
        if (luminance)
            *luminance = -1.0f;
        return refuse(ELoadStatus::LoadFailed, DamagedImageText());
    }
    // FreeImage has already turned a JPEG (EXIF rotation flag) or a RAW (LibRaw)
    // by its orientation but leaves the tag: record that, so the picture is
    // turned exactly once.
    if (turnedByFreeImage)
        MarkUpright(bitmap);
    bitmap = RotateFreeImageByExifOrientation(bitmap);
    if (status)
        *status = ELoadStatus::Loaded;
    // libjpeg pads a cut-off file with grey, and the other decoders deliver what they
    // could read with a warning: the picture loads, and the user is told.
    if (reason)
        *reason = gate.cutOff ? ImageGate::CutOffText() : decoder.Heard() ? DamagedImageText() : QString();
    return bitmap;
}

} // namespace ImageLoading

CLoadThread::CLoadThread(const QString& path, bool load) : m_strPath(path), m_bLoad(load) {}

CLoadThread::~CLoadThread() { wait(); }

void CLoadThread::run()
{
    const auto refuse = [this](ELoadStatus status, const QString& reason) {
        m_eStatus = status;
        m_strReason = reason;
        ImageLoading::AddMessage(1, ImageLoading::ExtractFileName(m_strPath) + QStringLiteral(": ") + reason,
                                 ImageLoading::MSG_ERROR);
    };
    const QString refusal = ImageLoading::FileRefusal(m_strPath);
    if (!refusal.isEmpty())
        return refuse(ELoadStatus::NotAFile, refusal);
    const QByteArray path = m_strPath.toUtf8();
    const FREE_IMAGE_FORMAT format = ImageFormat::Of(path.constData());
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return refuse(ELoadStatus::NotAnImage, ImageLoading::NotAnImageText());
    if (!m_bLoad) {
        // Headers only: a hostile or oversized file is refused before any decoder
        // sees it; content that is not its name's format passes, as the name says.
        const ImageGate::SVerdict gate = ImageGate::Inspect(m_strPath, format, true, false);
        if (gate.verdict != ImageGate::EVerdict::Pass && gate.verdict != ImageGate::EVerdict::NotThisKind)
            return refuse(ELoadStatus::LoadFailed, gate.reason);
        m_eStatus = ELoadStatus::Readable;
        return;
    }
    // A decoding failure is kept for the caller, who reports it, without a loader line.
    m_pBitmap = ImageLoading::LoadImageFile(m_strPath, &m_fAvgLuminance, &m_eStatus, &m_strReason);
    // A picture that loaded with parts missing is named here: an error line keeps
    // the progress window open, so the user reads it.
    if (m_eStatus == ELoadStatus::Loaded && !m_strReason.isEmpty())
        ImageLoading::AddMessage(1, ImageLoading::ExtractFileName(m_strPath) + QStringLiteral(": ") + m_strReason,
                                 ImageLoading::MSG_ERROR);
}

CImageLoader::CImageLoader() : m_iMaxRunning(QThread::idealThreadCount()) {}

CImageLoader::~CImageLoader()
{
    DestroyThreads();
    m_vecBitmaps.clear();
    m_vecAvgLuminance.clear();
    m_vecStatus.clear();
    m_vecReasons.clear();
}

void CImageLoader::Enqueue(const QString& path, bool load) { m_vecThreads.append(new CLoadThread(path, load)); }

bool CImageLoader::HasNext() const
{
    for (CLoadThread* t : m_vecThreads)
        if (t && !t->isRunning() && !t->isFinished())
            return true;
    return false;
}

bool CImageLoader::AllFinished() const
{
    for (CLoadThread* t : m_vecThreads)
        if (t && !t->isFinished())
            return false;
    return true;
}

namespace {
// On the GUI thread the windows keep painting (the progress bar among them) while a decoder works.
void WaitFor(QThread* thread)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        thread->wait();
        return;
    }
    while (!thread->wait(QDeadlineTimer(50)))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

void CImageLoader::UpdateProgressBar()
{
    if (m_vecThreads.isEmpty())
        return;
    int done = 0;
    for (CLoadThread* t : m_vecThreads)
        if (!t || t->isFinished())
            ++done;
    ImageLoading::AddProgress(1, float(done) / float(m_vecThreads.size()));
}

void CImageLoader::DestroyThreads()
{
    for (CLoadThread*& t : m_vecThreads) {
        delete t;
        t = nullptr;
    }
    m_vecThreads.clear();
}

void CImageLoader::Collect(CLoadThread* thread)
{
    m_vecBitmaps.append(thread->m_pBitmap);
    m_vecAvgLuminance.append(thread->m_fAvgLuminance);
    m_vecStatus.append(thread->m_eStatus);
    m_vecReasons.append(thread->m_strReason);
    thread->m_pBitmap = nullptr; // now the caller's
}

void CImageLoader::Load()
{
    ImageLoading::OpenCategory(1);
    ImageLoading::AddMessage(1, QCoreApplication::translate("CImageLoader", "Ladevorgang"), ImageLoading::MSG_INFO);
    ImageLoading::SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));
    m_vecBatchSizes.clear();
    for (;;) {
        if (AllFinished()) {
            for (CLoadThread* t : m_vecThreads)
                if (t)
                    Collect(t);
            DestroyThreads();
            return;
        }
        int count = 0;
        for (CLoadThread* t : m_vecThreads) {
            if (!t || t->isRunning() || t->isFinished())
                continue;
            const QString text = t->m_bLoad ? QCoreApplication::translate("CImageLoader", "Lade Bild")
                                            : QCoreApplication::translate("CImageLoader", "Prüfe Datei");
            ImageLoading::AddMessage(1, text + QStringLiteral(": ") + ImageLoading::ExtractFileName(t->m_strPath),
                                     ImageLoading::MSG_INFO);
            t->start(QThread::InheritPriority);
            ++count;
            if (m_iMaxRunning > 0 && count >= m_iMaxRunning)
                break;
        }
        m_vecBatchSizes.append(count);
        for (CLoadThread* t : m_vecThreads) {
            if (t && t->isRunning()) {
                WaitFor(t);
                UpdateProgressBar();
            }
        }
    }
}

void CImageLoader::LoadNext()
{
    MP_UI_SetTime();
    ImageLoading::OpenCategory(1);
    ImageLoading::SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));
    for (int i = 0; i < m_vecThreads.size(); ++i) {
        CLoadThread* t = m_vecThreads[i];
        if (!t || t->isRunning() || t->isFinished())
            continue;
        if (i == 0)
            ImageLoading::AddMessage(1, QCoreApplication::translate("CImageLoader", "Ladevorgang"),
                                     ImageLoading::MSG_INFO);
        ImageLoading::AddMessage(1, QCoreApplication::translate("CImageLoader", "Lade Bild") + QStringLiteral(": ") +
                                        ImageLoading::ExtractFileName(t->m_strPath),
                                 ImageLoading::MSG_INFO);
        t->start(QThread::InheritPriority);
        WaitFor(t);
        Collect(t);
        UpdateProgressBar();
        delete t;
        m_vecThreads[i] = nullptr;
        return;
    }
}
