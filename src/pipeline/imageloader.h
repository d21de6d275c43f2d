// Parallel loading (or checking) of image files with FreeImage.
//
// The caller builds a loader on its stack, enqueues the paths, calls Load,
// reads the result lists and destroys the loader. Load blocks the calling thread
// while one CLoadThread per file decodes, at most QThread::idealThreadCount()
// started together; the next batch starts when every thread of the current one
// has finished. Results come back in queue order: one bitmap (owned by the
// caller afterwards, null when the file did not load), one luminance figure (-1:
// every file, camera RAWs too, arrives developed and needs no brightness match) and one status
// per file. Check mode decodes nothing and reports only whether FreeImage can
// read the file (status Readable, bitmap null).
#pragma once
#include <QString>
#include <QThread>
#include <QVector>
#include <cstdint>

struct FIBITMAP;

// What became of one queued file.
enum class ELoadStatus {
    NotStarted,   // not run yet
    NotAnImage,   // neither content nor name reveal a type FreeImage reads
    NotAFile,     // missing, or no regular file (folder, FIFO, device)
    Readable,     // check mode: a readable image type
    Loaded,       // load mode: bitmap delivered
    LoadFailed,   // load mode: a supported type, but decoding failed
};

class CLoadThread : public QThread {
    Q_OBJECT
public:
    CLoadThread(const QString& path, bool load);
    ~CLoadThread() override;

    QString m_strPath;
    bool m_bLoad;
    FIBITMAP* m_pBitmap = nullptr;
    float m_fAvgLuminance = -1.0f;
    ELoadStatus m_eStatus = ELoadStatus::NotStarted;
    // Why the file was refused (empty when it was not): the text of the loader's line.
    QString m_strReason;

protected:
    void run() override;
};

class CImageLoader {
public:
    CImageLoader();
    ~CImageLoader();
    CImageLoader(const CImageLoader&) = delete;
    CImageLoader& operator=(const CImageLoader&) = delete;

    void Enqueue(const QString& path, bool load);
    // Runs every queued thread in batches and collects the results.
    void Load();
    bool HasNext() const;
    bool AllFinished() const;
    void UpdateProgressBar();
    void DestroyThreads();
    // Loads the next not-started file synchronously.
    void LoadNext();

    int m_iMaxRunning;
    QVector<CLoadThread*> m_vecThreads;
    QVector<FIBITMAP*> m_vecBitmaps;
    QVector<float> m_vecAvgLuminance;
    QVector<ELoadStatus> m_vecStatus;
    QVector<QString> m_vecReasons;
    // Number of threads each batch of the last Load started (for tests and tuning).
    QVector<int> m_vecBatchSizes;

private:
    void Collect(CLoadThread* thread);
};

namespace ImageLoading {

// Most pixels an image may have: width x height x 3 samples stay below 2^31.
constexpr uint64_t MAX_IMAGE_PIXELS = 715827882ull;

// Every photo is enlarged until its short side has 250 pixels. A strip a few
// pixels high would become a picture of hundreds of megapixels from a few bytes:
// such a shape is refused when its enlargement would pass this many pixels.
constexpr uint64_t MAX_ENLARGED_PIXELS = 64000000ull;

// True when a width x height photo is refused for its size: no pixels, more than
// MAX_IMAGE_PIXELS, or an enlargement to a 250-pixel short side beyond MAX_ENLARGED_PIXELS.
bool RefusedImageSize(uint64_t width, uint64_t height);

// Loads one image file the way the loader threads do (JPEG accurate and turned
// by FreeImage's EXIF rotation, RAW developed; *luminance is -1) and turns it
// upright when the orientation option asks for it.
// Null when the file is no readable image. `status` and `reason` (may be null) say why;
// a loaded picture whose file ends inside its data (a cut-off JPEG) comes with the
// reason ImageGate::CutOffText(). `fast` trades quality for speed where the reader
// allows it: JPEGs decode with the fast DCT, camera RAWs give their embedded preview.
FIBITMAP* LoadImageFile(const QString& path, float* luminance, ELoadStatus* status, QString* reason = nullptr,
                        bool fast = false);

// The reason a path cannot be an image file, before any reader opens it: missing,
// no regular file, or empty. Empty when the file may be read.
QString FileRefusal(const QString& path);

// The texts of the loader's lines.
QString NotAnImageText();
QString DamagedImageText();
QString SizeRefusalText();

// The bitmap turned upright by its EXIF orientation tag when the image-preparation
// orientation option is on; the argument is unloaded when a turned copy is
// returned. The tag of the returned bitmap reads 1 (upright) afterwards, so no
// later step turns it again.
FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap);

// The file-name part of a path (after the last "/" or "\").
QString ExtractFileName(const QString& path);

// The EXIF orientation of a bitmap (1..8), 1 when it has none.
int ExifOrientation(FIBITMAP* bitmap);
// Writes orientation 1 into the bitmap's EXIF when it carries a tag.
void MarkUpright(FIBITMAP* bitmap);

// True when a JPEG file's segments and scans lead to its end-of-image marker
// (a cut-off file's do not).
bool JpegIsComplete(const QString& path);

} // namespace ImageLoading
