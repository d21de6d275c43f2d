// The series' part of a project file: its keys in the INI file and one image
// file and one manual-weight file per exposure in the data folder, raw or as a
// 4-byte big-endian length followed by a zlib stream (the layout of qCompress).
//
// Saving never touches the open document and never loses the previous project:
// each image is encoded from a copy, and every save writes its files under a new
// generation number that only the new INI names ("CMap0000.g7.dat"), each checked
// to the last byte and synced. The files the old INI names stay until the caller
// has put the new INI in place, so a crash or a full disk at any point leaves the
// old project or the new one, never a mix. Projects from before generations name
// none and keep the plain names. Loading trusts nothing it reads: the
// keys are checked for type and range before anything is allocated, and every
// file must hold exactly the bytes the keys promise; otherwise the series stays
// empty and an error line says why.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <unistd.h>
#include <vector>
#include <zlib.h>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_compress.h"
#include "model/alignmentthreads.h"
#include "model/exposureseries.h"
#include "model/seriesops.h"
#include "pipeline/filecommit.h"
#include "pipeline/loadingservices.h"
#include "pipeline/userfile.h"

namespace SeriesOps {
namespace {

// The pixel transform used by both directions. It is not written to the project, so loading has to
// run with the value that was set when saving. Atomic because it is set through a free function,
// independently of a running save or load.
std::atomic<int> g_saveMode{8};
// Upper limit of a single read or write and size of the zlib work buffers, so memory use beside
// the image stays at 1 MiB per file being processed.
constexpr size_t kChunk = 1 << 20;
constexpr int kSaveCategory = 9;
constexpr int kLoadCategory = 10;

QString Tr(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

const QString kGenerationKey = QStringLiteral("ExposureSeries/Generation");

// A pixel file of any generation, and what a cut-off save of an older version left.
const QRegularExpression kPixelFile(QStringLiteral("^(?:CMap|MWMap)\\d{4}(?:\\.g(\\d{1,10}))?\\.dat$"));
// Kept apart from the pixel-file pattern, which must end in ".dat": leftovers such as
// "CMap0001.g3.dat.tmp" have no generation and can only be recognised here.
const QRegularExpression kPixelTemporary(QStringLiteral("^(?:CMap|MWMap)\\d{4}(?:\\.g\\d{1,10})?\\.dat\\.(?:tmp|part)$"));

// Generation 0 stands for the plain names: index 2 gives "MWMap0002.dat" for 0 and
// "MWMap0002.g12.dat" for 12. GenerationOf is the inverse, so a change to the format has to be
// made in both patterns as well.
QString PixelFileName(const char* stem, int i, unsigned generation)
{
    return generation == 0 ? QString::asprintf("%s%04i.dat", stem, i)
                           : QString::asprintf("%s%04i.g%u.dat", stem, i, generation);
}

// Generation of a pixel-file name; false for other names (and numbers beyond 32 bits).
bool GenerationOf(const QString& name, unsigned& generation)
{
    const QRegularExpressionMatch m = kPixelFile.match(name);
    if (!m.hasMatch())
        return false;
    bool ok = true;
    // A plain name captures nothing and counts as generation 0. Ten digits can exceed 32 bits, so
    // the number is parsed as 64 bits and checked before the name is accepted: "g4294967296" is
    // refused instead of being cut to 0.
    const qulonglong g = m.captured(1).isEmpty() ? 0 : m.captured(1).toULongLong(&ok);
    generation = unsigned(g);
    return ok && g <= 0xFFFFFFFFull;
}

// The wildcards are wider than the real names, so callers must still match each entry. Hidden and
// system entries are listed too, so that a special file under a pixel-file name also counts as
// taken when the next generation is chosen.
QStringList PixelEntries(const QString& dataFolder)
{
    return QDir(dataFolder).entryList({QStringLiteral("CMap*"), QStringLiteral("MWMap*")},
                                      QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

// One above the highest generation in the folder, so no file of the project on
// disk (nor of an interrupted save) is ever written over; after 2^32 - 1 saves
// the lowest free number.
unsigned NextGeneration(const QString& dataFolder)
{
    std::vector<unsigned> used;
    for (const QString& name : PixelEntries(dataFolder)) {
        unsigned g = 0;
        if (GenerationOf(name, g))
            used.push_back(g);
    }
    // An empty folder, or one with only plain names, gives 0 here and so generation 1; with
    // generations 3 and 7 present the next is 8. Generation 0 is never handed out, which keeps it
    // free for projects without a generation key.
    const unsigned highest = used.empty() ? 0 : *std::max_element(used.begin(), used.end());
    if (highest < 0xFFFFFFFFu)
        return highest + 1;
    // The highest number has no successor in 32 bits: adding one would wrap to 0, the plain names.
    // The search therefore starts at 1 and takes the first gap.
    unsigned g = 1;
    while (std::find(used.begin(), used.end(), g) != used.end())
        ++g;
    return g;
}

void RemoveFile(const QString& path)
{
    FileCommit::CrashPoint();
    QFile::remove(path);
}

// Undoes a save that failed: only names that parse to exactly this generation go, so the files of
// the project on disk and unrelated files stay.
void RemoveGeneration(const QString& dataFolder, unsigned generation)
{
    for (const QString& name : PixelEntries(dataFolder)) {
        unsigned g = 0;
        if (GenerationOf(name, g) && g == generation)
            RemoveFile(dataFolder + QLatin1Char('/') + name);
    }
}

// The pixel files carry no mark saying which layout they have. Writer and reader both go by this
// setting, so it must be the same for saving and loading a project.
bool Compressed() { return MP_UI_GetBufferCompressionMode() != 0; }

void PrintThreads(int threads)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("Using up to %d threads at 32BIT\n", threads);
}

// Writes all bytes; false on any short write.
bool WriteAll(QFile& file, const char* data, size_t bytes)
{
    while (bytes > 0) {
        // A write may take fewer bytes than offered, so the pointer moves on by what was really
        // written and the rest is offered again. Zero or a negative result ends the attempt; an
        // empty buffer counts as success.
        const qint64 n = file.write(data, qint64(std::min(bytes, kChunk)));
        if (n <= 0)
            return false;
        data += n;
        bytes -= size_t(n);
        FileCommit::CrashPoint();
    }
    return true;
}

bool WriteCompressed(QFile& file, const char* data, unsigned int bytes)
{
    // Most significant byte first, whatever the machine's byte order: 1,000,000 bytes give 00 0F
    // 42 40. The number is the uncompressed length, which ReadCompressed compares with the length
    // it expects.
    const unsigned char header[4] = {uchar(bytes >> 24), uchar(bytes >> 16), uchar(bytes >> 8), uchar(bytes)};
    if (!WriteAll(file, reinterpret_cast<const char*>(header), 4))
        return false;
    z_stream zs{};
    if (deflateInit(&zs, MP_UI_GetCompressionLevel()) != Z_OK)
        return false;
    std::unique_ptr<unsigned char[]> out(new (std::nothrow) unsigned char[kChunk]);
    bool ok = out != nullptr;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    // The whole input is handed over at once, which is why deflate can be called with Z_FINISH
    // from the first round on; the loop only empties the output buffer until the stream ends.
    zs.avail_in = bytes;
    int rc = Z_OK;
    while (ok && rc != Z_STREAM_END) {
        zs.next_out = out.get();
        zs.avail_out = uInt(kChunk);
        rc = deflate(&zs, Z_FINISH);
        // Z_OK means that the output buffer was filled and more is to come, Z_BUF_ERROR only that
        // this call made no progress; anything else ends the loop as a failure. What has been
        // produced is written in each round, including the last, partly filled one.
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
            ok = false;
        else
            ok = WriteAll(file, reinterpret_cast<const char*>(out.get()), kChunk - zs.avail_out);
    }
    // Reached after a failed allocation or write as well, because the loop ends through ok instead
    // of returning; zlib's own memory would leak otherwise.
    deflateEnd(&zs);
    return ok;
}

// Counterpart of WriteAll: short reads are continued, and a file that ends before all bytes have
// arrived gives false with the buffer partly filled.
bool ReadAll(QFile& file, char* data, size_t bytes)
{
    while (bytes > 0) {
        const qint64 n = file.read(data, qint64(std::min(bytes, kChunk)));
        if (n <= 0)
            return false;
        data += n;
        bytes -= size_t(n);
    }
    return true;
}

// Inflates the rest of the file into exactly `bytes` bytes.
bool ReadCompressed(QFile& file, char* data, unsigned int bytes, QString& reason)
{
    unsigned char header[4];
    if (file.read(reinterpret_cast<char*>(header), 4) != 4) {
        reason = QStringLiteral("file too short");
        return false;
    }
    const quint32 claimed = (quint32(header[0]) << 24) | (quint32(header[1]) << 16) | (quint32(header[2]) << 8) |
                            quint32(header[3]);
    // Checked before anything is unpacked, so a file from an image of another size is turned away
    // without touching the pixel buffer.
    if (claimed != bytes) {
        reason = QStringLiteral("stored length %1 instead of %2").arg(claimed).arg(bytes);
        return false;
    }
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        reason = QStringLiteral("out of memory");
        return false;
    }
    std::unique_ptr<unsigned char[]> in(new (std::nothrow) unsigned char[kChunk]);
    bool ok = in != nullptr;
    zs.next_out = reinterpret_cast<Bytef*>(data);
    // The output limit is the caller's buffer size, so inflate can't write past it whatever the
    // stream holds.
    zs.avail_out = bytes;
    int rc = Z_OK;
    while (ok && rc != Z_STREAM_END) {
        // New input is fetched only when the last chunk is used up; reading earlier would
        // overwrite bytes that inflate has not seen yet.
        if (zs.avail_in == 0) {
            const qint64 n = file.read(reinterpret_cast<char*>(in.get()), qint64(kChunk));
            if (n <= 0) {
                reason = QStringLiteral("compressed data ends early");
                ok = false;
                break;
            }
            zs.next_in = in.get();
            zs.avail_in = uInt(n);
        }
        rc = inflate(&zs, Z_NO_FLUSH);
        // Leaves before the error tests, with any unread input still counted in avail_in for the
        // check on trailing data.
        if (rc == Z_STREAM_END)
            break;
        // No progress with a full buffer means the stream wants to produce more than the header
        // promised. With room left, Z_BUF_ERROR only asks for more input, and the next round reads
        // it.
        if (rc == Z_BUF_ERROR && zs.avail_out == 0) {
            reason = QStringLiteral("more data than stored length");
            ok = false;
        } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
            reason = QStringLiteral("corrupt compressed data");
            ok = false;
        }
    }
    // Catches a stream that is valid in itself but shorter than its header says, which would leave
    // the end of the image unfilled.
    if (ok && zs.total_out != bytes) {
        reason = QStringLiteral("decompressed %1 instead of %2 bytes").arg(zs.total_out).arg(bytes);
        ok = false;
    }
    // Leftover bytes can be in the current chunk or still in the file, so both places are looked
    // at.
    if (ok && (zs.avail_in != 0 || !file.atEnd())) {
        reason = QStringLiteral("data after the compressed stream");
        ok = false;
    }
    inflateEnd(&zs);
    return ok;
}

// ---- Jobs 15 and 16 ------------------------------------------------------------------

// Job 15: the exposure's image (not for synthetic ones) and weight map under
// the names of the new generation; the image is encoded from a copy. The file
// that failed goes to m_strFile.
int SaveExposureFilesJob(CAlignmentThread& job)
{
    const CExposure* e = job.m_pExposure;
    // The image path is entered first, so that the early returns below already name the right
    // file; it changes to the weight path once the image is done.
    job.m_strFile = job.m_strPath;
    // SaveProject passes null for an exposure whose size differs from the series', and for an
    // empty entry; either one makes the whole save fail.
    if (!e)
        return FILE_BAD_CONTENT;
    const size_t pixels = size_t(e->m_uiWidth) * e->m_uiHeight;
    int result = FILE_OK;
    if (!e->m_bSynthetic) {
        if (!e->m_pusBuffer)
            return FILE_BAD_CONTENT;
        // Without compression the pixels are written unchanged, so the document's own buffer
        // serves directly and no copy is needed.
        const char* data = reinterpret_cast<const char*>(e->m_pusBuffer);
        unsigned short* copy = nullptr;
        if (Compressed()) {
            copy = static_cast<unsigned short*>(std::malloc(pixels * 6));
            if (!copy)
                return FILE_NO_MEMORY;
            std::memcpy(copy, e->m_pusBuffer, pixels * 6);
            // Only the low four bits of the mode select transform steps. The converter returns the
            // steps it has carried out, and these must equal the request.
            const int wanted = job.m_iMode & 15;
            if (MP_UI_ConvertToCompress(copy, int(e->m_uiWidth), int(e->m_uiHeight), wanted) != wanted) {
                std::free(copy);
                return FILE_NO_MEMORY; // a skipped step would be undone by the reader
            }
            data = reinterpret_cast<const char*>(copy);
        }
        result |= SaveDataBuffer(data, unsigned(pixels * 6), job.m_strPath);
        std::free(copy);
    }
    // Weights are written for synthetic exposures too, and also after a failed image, so one run
    // can report both results.
    int weights = FILE_OK;
    if (e->m_psMWeightmap) {
        weights = SaveDataBuffer(reinterpret_cast<const char*>(e->m_psMWeightmap), unsigned(pixels * 2), job.m_strPath2);
    } else {
        // An exposure without a weight map gets a file of zeros, since the loader expects a weight
        // file for every exposure and treats a missing one as an error.
        std::unique_ptr<char[]> zeros(new (std::nothrow) char[pixels * 2]());
        weights = zeros ? SaveDataBuffer(zeros.get(), unsigned(pixels * 2), job.m_strPath2) : FILE_NO_MEMORY;
    }
    if (result == FILE_OK)
        job.m_strFile = job.m_strPath2;
    // Combined bit by bit, so the result is nonzero when either file failed. After two failures it
    // may match no single code; SaveProject only tests for nonzero.
    return result | weights;
}

// Job 16: reads the exposure's files; the failure reason goes to m_strFile.
int LoadExposureFilesJob(CAlignmentThread& job)
{
    CExposure* e = job.m_pExposure;
    // The job fills existing memory and allocates no pixels itself: LoadProject must have created
    // the buffers and set the sizes before.
    if (!e || !e->m_pusBuffer || !e->m_psMWeightmap)
        return FILE_BAD_CONTENT;
    const size_t pixels = size_t(e->m_uiWidth) * e->m_uiHeight;
    QString reason;
    // A synthetic exposure has no image file. Its pixels are computed by UpdateSynthetics at the
    // end of loading, and only its weights are read here.
    if (!e->m_bSynthetic) {
        if (!LoadDataBuffer(reinterpret_cast<char*>(e->m_pusBuffer), unsigned(pixels * 6), job.m_strPath, &reason)) {
            job.m_strFile = QFileInfo(job.m_strPath).fileName() + QStringLiteral(": ") + reason;
            return FILE_BAD_CONTENT;
        }
        // Undoes the saving transform in place, after the file has passed its length checks; raw
        // files were never transformed and skip this.
        if (Compressed() &&
            MP_UI_ConvertFromCompress(e->m_pusBuffer, int(e->m_uiWidth), int(e->m_uiHeight), job.m_iMode) != 0) {
            job.m_strFile = QFileInfo(job.m_strPath).fileName() + QStringLiteral(": out of memory");
            return FILE_NO_MEMORY;
        }
    }
    if (!LoadDataBuffer(reinterpret_cast<char*>(e->m_psMWeightmap), unsigned(pixels * 2), job.m_strPath2, &reason)) {
        job.m_strFile = QFileInfo(job.m_strPath2).fileName() + QStringLiteral(": ") + reason;
        return FILE_BAD_CONTENT;
    }
    return FILE_OK;
}

void RegisterJobs()
{
    // The current table is fetched and only two entries are replaced, so routines registered
    // elsewhere stay in force. Both SaveProject and LoadProject call this before queueing their
    // jobs.
    SAlignmentRoutines r = AlignmentRoutines();
    r.saveExposureFiles = SaveExposureFilesJob;
    r.loadExposureFiles = LoadExposureFilesJob;
    SetAlignmentRoutines(r);
}

// ---- Key reading -----------------------------------------------------------------------

struct KeyReader {
    QSettings& s;
    // Holds the first problem only, because later ones don't overwrite it; FailLoad shows it to
    // the user.
    QString error;
    bool Uint(const QString& key, unsigned& out)
    {
        const QVariant v = s.value(key);
        bool ok = false;
        const qulonglong x = v.toULongLong(&ok);
        // Missing, negative, non-numeric and larger than 32-bit values all fail, and out then
        // keeps its old value. Zero passes: whether it makes sense is for the caller's range
        // checks to decide.
        if (!v.isValid() || !ok || x > 0xFFFFFFFFull) {
            if (error.isEmpty())
                error = QStringLiteral("%1: missing or not an unsigned number").arg(key);
            return false;
        }
        out = unsigned(x);
        return true;
    }
    // A missing key reads as 0; a present one must be a finite number.
    bool Float(const QString& key, float& out)
    {
        const QVariant v = s.value(key);
        out = 0.0f;
        if (!v.isValid())
            return true;
        bool ok = false;
        const float x = v.toFloat(&ok);
        // The text "nan" converts without an error, so finiteness is tested separately. A NaN let
        // through here would also pass LoadProject's exposure range test, as both of its
        // comparisons would be false.
        if (!ok || !std::isfinite(x)) {
            if (error.isEmpty())
                error = QStringLiteral("%1: not a number").arg(key);
            return false;
        }
        out = x;
        return true;
    }
    bool Bool(const QString& key) { return s.value(key).toBool(); }
};

void ClearSeries(CExposureSeries& series)
{
    // m_pMaster points at one of the exposures owned by the list, so it is cleared before they are
    // deleted and never dangles.
    series.m_pMaster = nullptr;
    for (CExposure* e : series.m_vecExposures)
        delete e;
    series.m_vecExposures.clear();
}

// Always returns false, so a check can report, clean up and leave in one statement. An empty
// reason gives only the general message, as after a failed CreateBuffer.
bool FailLoad(CExposureSeries& series, const QString& reason)
{
    ClearSeries(series);
    if (!reason.isEmpty())
        ImageLoading::AddMessage(kLoadCategory, Tr("Dateifehler:") + QLatin1Char(' ') + reason,
                                 ImageLoading::MSG_ERROR);
    ImageLoading::AddMessage(kLoadCategory, Tr("Projekt could not be loaded"), ImageLoading::MSG_ERROR);
    return false;
}

} // namespace

void SetProjectSaveMode(int mode) { g_saveMode.store(mode); }
int ProjectSaveMode() { return g_saveMode.load(); }

QString ImageFilePath(const QString& dataFolder, int i, unsigned generation)
{
    return dataFolder + QDir::separator() + PixelFileName("CMap", i, generation);
}
QString WeightFilePath(const QString& dataFolder, int i, unsigned generation)
{
    return dataFolder + QDir::separator() + PixelFileName("MWMap", i, generation);
}

bool StoredGeneration(QSettings& settings, unsigned& generation)
{
    generation = 0;
    // A project without the key is valid and uses the plain names, generation 0. A stored 0 is
    // refused below, because NextGeneration never gives it out and it can't come from a save.
    if (!settings.contains(kGenerationKey))
        return true;
    bool ok = false;
    const qulonglong g = settings.value(kGenerationKey).toULongLong(&ok);
    if (!ok || g == 0 || g > 0xFFFFFFFFull)
        return false;
    generation = unsigned(g);
    return true;
}

// Meant for after a successful save, with the generation the new INI names: every other pixel file
// and every leftover temporary goes. A keep of 0 retains the plain names. Called before the INI is
// in place, it would delete the files the old project still needs.
void RemovePixelFilesExcept(const QString& dataFolder, unsigned keep)
{
    for (const QString& name : PixelEntries(dataFolder)) {
        unsigned g = 0;
        if ((GenerationOf(name, g) && g != keep) || kPixelTemporary.match(name).hasMatch())
            RemoveFile(dataFolder + QLatin1Char('/') + name);
    }
}

int SaveDataBuffer(const char* buffer, unsigned int bytes, const QString& path)
{
    QFile file(path);
    FileCommit::CrashPoint();
    if (!buffer || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return FILE_OPEN_FAILED;
    bool ok = Compressed() ? WriteCompressed(file, buffer, bytes) : WriteAll(file, buffer, bytes);
    // flush hands Qt's buffer to the system and fsync forces it to the disk; in the other order
    // the buffered rest would not be covered. Each step runs only if the one before succeeded.
    ok = ok && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    // Closing can still bring up a write error, so the file's state is asked once more before
    // success is reported.
    ok = ok && file.error() == QFileDevice::NoError;
    if (!ok) {
        file.remove(); // never leave a file that looks complete but is not
        return FILE_WRITE_FAILED;
    }
    return FILE_OK;
}

bool LoadDataBuffer(char* buffer, unsigned int bytes, const QString& path, QString* reason)
{
    QString why;
    QFile file;
    bool ok = false;
    if (!buffer) {
        why = QStringLiteral("no buffer");
    } else if (UserFile::Check(path, UserFile::NO_SIZE_CAP) == UserFile::ECheck::NotRegular) {
        // A FIFO or device under the name would block or feed the reader without end.
        why = QStringLiteral("not a regular file");
    } else if (!UserFile::OpenRegular(file, path, UserFile::NO_SIZE_CAP, nullptr)) {
        why = QStringLiteral("missing or unreadable");
    } else if (Compressed()) {
        // The compressed reader checks the lengths itself, as the file size says nothing about the
        // unpacked size. A raw file must match to the byte, which is checked before reading.
        ok = ReadCompressed(file, buffer, bytes, why);
    } else if (file.size() != qint64(bytes)) {
        why = QStringLiteral("%1 bytes instead of %2").arg(file.size()).arg(bytes);
    } else {
        ok = ReadAll(file, buffer, bytes);
        if (!ok)
            why = QStringLiteral("read error");
    }
    // Set on success too, where it is empty; callers that don't need the text pass null.
    if (reason)
        *reason = why;
    return ok;
}

bool SaveProject(const CExposureSeries& series, QSettings& settings, const QString& dataFolder)
{
    ImageLoading::AddMessage(kSaveCategory, Tr("Speichere Projektdatei."), ImageLoading::MSG_INFO);
    // The same capped count goes into the Size key and limits the loop, so the INI never promises
    // an exposure that was not queued.
    const int n = int(std::min<qsizetype>(series.m_vecExposures.size(), CExposureSeries::MAX_EXPOSURES));
    settings.setValue(QStringLiteral("ExposureSeries/Size"), unsigned(n));
    settings.setValue(QStringLiteral("ExposureSeries/Width"), series.m_uiWidth);
    settings.setValue(QStringLiteral("ExposureSeries/Height"), series.m_uiHeight);
    settings.setValue(QStringLiteral("ExposureSeries/WidthPrev"), series.m_uiPreviewWidth);
    settings.setValue(QStringLiteral("ExposureSeries/HeightPrev"), series.m_uiPreviewHeight);
    settings.setValue(QStringLiteral("ExposureSeries/ScalingFactor"), QVariant(MP_UI_GetPreviewScalingFactor()));
    std::printf("_____________________________________________________________\nSave Project\n");
    const double t0 = MP_UI_GetActualTime();
    MP_ClearBuffer();
    RegisterJobs();
    const int threads = MP_UI_getPossibleThreadsFromMemorySize(series.m_uiWidth, series.m_uiHeight, 14);
    PrintThreads(threads);
    CAlignmentScheduler pool(threads);
    QVector<CAlignmentThread*> jobs;
    const int mode = ProjectSaveMode();
    // Chosen before the first file is written, as it depends on what is in the folder. The keys go
    // into settings right away, so when this function returns false the caller must not put that
    // INI in place.
    const unsigned generation = NextGeneration(dataFolder);
    settings.setValue(kGenerationKey, generation);
    for (int i = 0; i < CExposureSeries::MAX_EXPOSURES && i < n; ++i) {
        CExposure* e = series.m_vecExposures[i];
        const QString group = QString::asprintf("Exposure%04i/", i);
        // An empty list entry still gets its full set of keys, with empty names, false and 0, but
        // its job fails below.
        settings.setValue(group + QStringLiteral("FileName"), e ? e->m_strFileName : QString());
        settings.setValue(group + QStringLiteral("FilePath"), e ? e->m_strFilePath : QString());
        settings.setValue(group + QStringLiteral("Active"), e && e->m_bActive);
        settings.setValue(group + QStringLiteral("Master"), e && e->m_bMaster);
        settings.setValue(group + QStringLiteral("Dark"), e && e->m_bDark);
        settings.setValue(group + QStringLiteral("Flat"), e && e->m_bFlat);
        settings.setValue(group + QStringLiteral("Synthetic"), e && e->m_bSynthetic);
        settings.setValue(group + QStringLiteral("GlobalWeight"), QVariant(e ? e->m_fGlobalWeight : 0.0f));
        settings.setValue(group + QStringLiteral("ExposureValue"), QVariant(e ? e->m_fExposureValue : 0.0f));
        settings.setValue(group + QStringLiteral("AvgLuminance"), QVariant(e ? e->m_fAvgLuminance : 0.0f));
        CAlignmentThread* job = pool.Enqueue(eSAVE_EXPOSURE_FILES);
        // An exposure whose size is not the series' would be read back wrongly: refuse it.
        job->m_pExposure = (e && e->m_uiWidth == series.m_uiWidth && e->m_uiHeight == series.m_uiHeight) ? e : nullptr;
        job->m_strPath = ImageFilePath(dataFolder, i, generation);
        job->m_strPath2 = WeightFilePath(dataFolder, i, generation);
        job->m_iMode = mode;
        // The results are read through these pointers after Process, while the pool that handed
        // them out is still in scope.
        jobs.append(job);
        ImageLoading::AddMessage(kSaveCategory,
                                 Tr("Belichtungsreihenbild wird komprimiert") +
                                     QStringLiteral(" ... %0/%1").arg(i + 1).arg(n),
                                 ImageLoading::MSG_INFO, 0.75f * float(i + 1) / float(n));
    }
    ImageLoading::AddMessage(kSaveCategory, Tr("Bitte Geduld"), ImageLoading::MSG_WARNING);
    pool.Process();

    const QString writeError = Tr("Dateifehler:") + QLatin1Char(' ') + Tr("Eine Datei konnte nicht geschrieben werden");
    bool failed = false;
    // Goes through all jobs instead of stopping at the first failure, so the user sees each file
    // that could not be written.
    for (CAlignmentThread* job : jobs)
        if (job->m_iResult != 0) {
            ImageLoading::AddMessage(kSaveCategory, writeError + QLatin1Char(' ') + job->m_strFile,
                                     ImageLoading::MSG_ERROR);
            failed = true;
        }
    // The new names must be on disk before an INI that names them is.
    if (!failed && !FileCommit::SyncFolder(dataFolder)) {
        ImageLoading::AddMessage(kSaveCategory, writeError + QStringLiteral(" ") + dataFolder, ImageLoading::MSG_ERROR);
        failed = true;
    }
    // "Saved" is said by the caller once the project file names these files.
    if (failed)
        RemoveGeneration(dataFolder, generation); // the project on disk names none of them
    std::printf("%11.4f ms Save Project time\n", MP_UI_CalcTimeDifference(t0));
    return !failed;
}

bool LoadProject(CExposureSeries& series, QSettings& settings, const QString& dataFolder)
{
    ImageLoading::AddMessage(kLoadCategory, Tr("Lade Projektdatei."), ImageLoading::MSG_INFO);
    // Returns directly and not through FailLoad, which would delete the exposures of the open
    // document.
    if (!series.m_vecExposures.isEmpty()) { // never mix a project into an open document
        ImageLoading::AddMessage(kLoadCategory, Tr("Projekt could not be loaded"), ImageLoading::MSG_ERROR);
        return false;
    }
    KeyReader keys{settings, {}};
    unsigned n = 0, w = 0, h = 0, wp = 0, hp = 0;
    float scaling = 0.0f;
    // Stops at the first bad key, which is the one reported. ScalingFactor may be missing and is
    // then 0; the other five keys must be there.
    if (!keys.Uint(QStringLiteral("ExposureSeries/Size"), n) || !keys.Uint(QStringLiteral("ExposureSeries/Width"), w) ||
        !keys.Uint(QStringLiteral("ExposureSeries/Height"), h) ||
        !keys.Uint(QStringLiteral("ExposureSeries/WidthPrev"), wp) ||
        !keys.Uint(QStringLiteral("ExposureSeries/HeightPrev"), hp) ||
        !keys.Float(QStringLiteral("ExposureSeries/ScalingFactor"), scaling))
        return FailLoad(series, keys.error);
    unsigned generation = 0;
    if (!StoredGeneration(settings, generation))
        return FailLoad(series, kGenerationKey + QStringLiteral(": not a generation number"));
    if (n < 1 || n > unsigned(CExposureSeries::MAX_EXPOSURES))
        return FailLoad(series, QStringLiteral("ExposureSeries/Size %1 is not 1 to 3").arg(n));
    // Multiplied as 64 bits: 70000 x 70000 is 4,900,000,000, which would wrap to 605,032,704 in 32
    // bits and could slip under the limit.
    if (w < 1 || h < 1 || (unsigned long long)w * h > MAX_PROJECT_PIXELS)
        return FailLoad(series, QStringLiteral("image size %1 x %2 out of range").arg(w).arg(h));
    // A preview is never larger than its image in either direction; equal sizes are allowed.
    if (wp < 1 || hp < 1 || wp > w || hp > h)
        return FailLoad(series, QStringLiteral("preview size %1 x %2 out of range").arg(wp).arg(hp));
    // Nothing in the series changes before this point, so a project with bad header keys leaves
    // its sizes and the preview scaling as they were.
    series.m_uiWidth = w;
    series.m_uiHeight = h;
    series.m_uiPreviewWidth = wp;
    series.m_uiPreviewHeight = hp;
    MP_UI_SetPreviewScalingFactor(scaling);
    std::printf("_____________________________________________________________\nLoad Project\n");
    const double t0 = MP_UI_GetActualTime();
    MP_ClearBuffer();

    for (unsigned i = 0; i < n; ++i) {
        const QString group = QString::asprintf("Exposure%04i/", int(i));
        auto* e = new CExposure();
        // Appended before its keys are read, so the list owns it and FailLoad frees it on every
        // early return below.
        series.m_vecExposures.append(e);
        e->m_strFileName = settings.value(group + QStringLiteral("FileName")).toString();
        e->m_strFilePath = settings.value(group + QStringLiteral("FilePath")).toString();
        e->m_bActive = keys.Bool(group + QStringLiteral("Active"));
        e->m_bMaster = keys.Bool(group + QStringLiteral("Master"));
        e->m_bDark = settings.contains(group + QStringLiteral("Dark")) && keys.Bool(group + QStringLiteral("Dark"));
        e->m_bFlat = settings.contains(group + QStringLiteral("Flat")) && keys.Bool(group + QStringLiteral("Flat"));
        e->m_bSynthetic = keys.Bool(group + QStringLiteral("Synthetic"));
        if (!keys.Float(group + QStringLiteral("GlobalWeight"), e->m_fGlobalWeight) ||
            !keys.Float(group + QStringLiteral("ExposureValue"), e->m_fExposureValue) ||
            !keys.Float(group + QStringLiteral("AvgLuminance"), e->m_fAvgLuminance))
            return FailLoad(series, keys.error);
        // The re-exposure curve takes a power of 1.5 - value: outside 0..1 it is no
        // exposure the program sets, and beyond 1.5 its table would be NaN.
        if (e->m_fExposureValue < 0.0f || e->m_fExposureValue > 1.0f)
            return FailLoad(series,
                            QStringLiteral("%1ExposureValue: %2 is not 0 to 1").arg(group).arg(e->m_fExposureValue));
        // Every exposure takes the series' size, matching the rule in SaveProject, and the sizes
        // must be set before CreateBuffer is called.
        e->m_uiWidth = w;
        e->m_uiHeight = h;
        e->m_uiPreviewWidth = wp;
        e->m_uiPreviewHeight = hp;
        // CreateBuffer leaves every buffer cleared; a second clear would only cost time.
        if (!e->CreateBuffer())
            return FailLoad(series, QString());
        // When several exposures carry the flag, the last one becomes the master. With none
        // flagged loading goes on, unless a synthetic exposure needs one.
        if (e->m_bMaster)
            series.m_pMaster = e;
    }
    // A synthetic exposure is computed from a real master after loading.
    for (CExposure* e : series.m_vecExposures)
        if (e->m_bSynthetic && (!series.m_pMaster || series.m_pMaster->m_bSynthetic))
            return FailLoad(series, QStringLiteral("synthetic exposure without a real master"));

    // All keys have been checked and all buffers exist by now; the jobs only fill in pixels.
    RegisterJobs();
    int threads = MP_UI_getPossibleThreadsFromMemorySize(w, h, 14);
    PrintThreads(threads);
    {
        // The block ends this pool before the next one is set up with its own thread count.
        CAlignmentScheduler pool(threads);
        for (unsigned i = 0; i < n; ++i) {
            CAlignmentThread* job = pool.Enqueue(eLOAD_EXPOSURE_FILES);
            job->m_pExposure = series.m_vecExposures[int(i)];
            job->m_strPath = ImageFilePath(dataFolder, int(i), generation);
            job->m_strPath2 = WeightFilePath(dataFolder, int(i), generation);
            job->m_iMode = ProjectSaveMode();
            ImageLoading::AddMessage(kLoadCategory,
                                     Tr("Belichtungsreihenbild wird dekomprimiert") +
                                         QStringLiteral(" ... %0/%1").arg(i + 1).arg(n),
                                     ImageLoading::MSG_INFO, 0.8f * float(i + 1) / float(n));
        }
        ImageLoading::AddMessage(kLoadCategory, Tr("Bitte Geduld"), ImageLoading::MSG_WARNING);
        pool.Process();
        // Looked at only after Process, so no job is still filling buffers when FailLoad deletes
        // the exposures. The first failure is reported and ends the load.
        for (CAlignmentThread* job : pool.m_vecThreads)
            if (job->m_iResult != 0)
                return FailLoad(series, job->m_strFile.isEmpty() ? QStringLiteral("pixel file unreadable")
                                                                  : job->m_strFile);
    }
    ImageLoading::AddMessage(kLoadCategory, Tr("Erzeuge Previewbilder"), ImageLoading::MSG_INFO, 0.8f);
    std::printf("%11.4f ms time for Load\n", MP_UI_CalcTimeDifference(t0));
    const double t1 = MP_UI_GetActualTime();
    threads = MP_UI_getPossibleThreadsFromMemorySize(w, h, 1);
    PrintThreads(threads);
    {
        CAlignmentScheduler pool(threads);
        // The project stores no preview pixels, so they are rebuilt from the full images, which
        // must have been loaded by then.
        for (CExposure* e : series.m_vecExposures)
            pool.Enqueue(eREBUILD_PREVIEW_LOADED)->m_pExposure = e;
        pool.Process();
    }
    ImageLoading::AddMessage(kLoadCategory, Tr("Erzeuge synthetische Bilder"), ImageLoading::MSG_INFO, 0.92f);
    // Comes last because the synthetic exposures are derived from the master, whose pixels and
    // preview are complete only now.
    UpdateSynthetics(series);
    ImageLoading::AddMessage(kLoadCategory, Tr("Projekt geladen"), ImageLoading::MSG_INFO, 1.0f);
    std::printf("%11.4f ms Zoom Previews\n", MP_UI_CalcTimeDifference(t1));
    return true;
}

} // namespace SeriesOps

int CExposureSeries::SaveDataBuffer(const char* buffer, unsigned int bytes, const QString& path)
{
    return SeriesOps::SaveDataBuffer(buffer, bytes, path);
}

bool CExposureSeries::LoadDataBuffer(char* buffer, unsigned int bytes, const QString& path)
{
    // The reason for a failure is dropped here; callers that want to show it use the SeriesOps
    // function.
    return SeriesOps::LoadDataBuffer(buffer, bytes, path);
}
