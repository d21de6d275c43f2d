// Exposure-series export and creation: every exposure as an RGBA TIFF with its
// merge weights as alpha, or 3, 5 or 9 power-curve variants of the result, named
// base_01.ext, base_02.ext, ... and handed to the external editor. Only the files
// that were written are handed over; the ones that failed are named.
#include "mainwindow/output/outputhost.h"

#include "app/hdrprogresswindow.h"
#include "engine/MP_tables.h"
#include "mainwindow/output/metadatacopy.h"
#include "mainwindow/output/savetarget.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <new>

namespace Output {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("OutputExport", text); }

// Declared ahead because AskSeriesPath needs the numbered names before the dialog's answer is
// accepted, while the definition follows SeriesFileName, on which it builds.
QStringList SeriesFileNames(const QString& path, int count);

// The dialog of both commands, the completed name and the question when any of the
// `count` numbered files is there already; empty when cancelled.
QString AskSeriesPath(IOutputHost& host, int count)
{
    const QString start = StartFolder(host);
    const CExposureSeries* series = host.Series();
    QString name = series ? series->GetMergedFilename(30, false) : QString();
    if (name.isEmpty())
        name = Tr("MyImage");
    QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
    const QString typed = host.SaveFileName(Tr("Belichtungsreihe exportieren"), QDir(start).filePath(name),
                                            QStringLiteral("TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"), &selected);
    // A cancelled dialog has to leave here, before CompleteImageName gets an empty text to
    // complete.
    if (typed.isEmpty())
        return QString();
    // The completed name serves as a pattern: with "trip.tiff" and a count of 3, the replace
    // question covers trip_01.tiff to trip_03.tiff.
    const QString answer = SaveTarget::CompleteImageName(typed, selected);
    // The typed name itself is never written, only the numbered files beside it.
    if (!SaveTarget::MayReplace(SeriesFileNames(answer, count), QString(),
                                [&](const QString& title, const QString& text) { return host.AskYesNo(title, text); }))
        return QString();
    // StartFolder reads lastDialogPath just when no results folder is set, so the path is
    // remembered in that case alone.
    if (host.ResultsFolder().isEmpty())
        host.PathToFolderSettings(answer, QStringLiteral("lastDialogPath"), true);
    return answer;
}

// Leaves preview mode for the duration of an export and restores it after.
class CFullSize {
public:
    // The mode is noted before toggling, because the destructor must know whether this object
    // changed it; an export begun at full size leaves the mode alone both times.
    explicit CFullSize(IOutputHost& host) : m_Host(host), m_bToggled(host.InReducedPreview())
    {
        if (m_bToggled)
            m_Host.TogglePreviewMode();
    }
    ~CFullSize()
    {
        if (m_bToggled)
            m_Host.TogglePreviewMode();
    }

private:
    IOutputHost& m_Host;
    bool m_bToggled;
};

// Adds the signed manual correction to the automatic weight and clamps to 16 bits: 60000 + 10000
// gives 65535, and 1000 - 3000 gives 0. A missing map counts as 0, so with both missing the pixel
// is fully transparent. Without weights the pixel is opaque.
unsigned short Alpha16(const unsigned short* autoWeight, const short* manualWeight, size_t i, bool withWeights)
{
    if (!withWeights)
        return 65535;
    const int sum = int(autoWeight ? autoWeight[i] : 0) + int(manualWeight ? manualWeight[i] : 0);
    return (unsigned short)std::clamp(sum, 0, 65535);
}

// Fills the RGBA bitmap; scanline j holds buffer row height - 1 - j.
void FillRgba(FIBITMAP* bitmap, bool deep, const unsigned short* rgb, const unsigned short* autoWeight,
              const short* manualWeight, int width, int height, bool withWeights)
{
    for (int y = 0; y < height; ++y) {
        // FreeImage stores bitmaps bottom-up while the buffer starts with the top row, so buffer
        // row 0 goes to scanline height - 1.
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            // Widened before multiplying, so that the index of a very large image cannot overflow
            // int.
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            const unsigned short* p = rgb + 3 * i;
            const unsigned short a = Alpha16(autoWeight, manualWeight, i, withWeights);
            if (deep) {
                auto* px = reinterpret_cast<FIRGBA16*>(line) + x;
                px->red = p[0];
                px->green = p[1];
                px->blue = p[2];
                px->alpha = a;
            } else {
                // The byte order of 8-bit pixels in FreeImage depends on the platform, hence the
                // FI_RGBA_ indices. The high byte of each sample is kept without rounding, so 511
                // becomes 1 and 65535 becomes 255.
                BYTE* px = line + 4 * x;
                px[FI_RGBA_RED] = BYTE(p[0] >> 8);
                px[FI_RGBA_GREEN] = BYTE(p[1] >> 8);
                px[FI_RGBA_BLUE] = BYTE(p[2] >> 8);
                px[FI_RGBA_ALPHA] = BYTE(a >> 8);
            }
        }
    }
}

void ReportNotWritten(const QString& path)
{
    ResultWriter::detail::Report(Tr("Dateifehler:") + QStringLiteral(" ") + path + QStringLiteral(" ") +
                                     Tr("konnte nicht erstellt werden"),
                                 2);
}

// Hands the written files to the external editor; the failed ones are named first.
void HandOver(IOutputHost& host, const QStringList& written, const QStringList& failed)
{
    // This comes before the check for written files, so that a run in which everything failed
    // still tells the user.
    if (!failed.isEmpty())
        host.Warn(Tr("Warnung"), Tr("Nicht geschrieben:") + QStringLiteral("\n") + failed.join(QLatin1Char('\n')));
    if (written.isEmpty())
        return;
    host.Statistic(QStringLiteral("m_iExposureSeriesExported"), 1);
    host.StartExternalProgram(QDir::toNativeSeparators(host.ExternalEditor()), written);
}

} // namespace

// Puts a number of at least two digits before the extension: "a/trip.tiff" with index 1 gives
// "a/trip_01.tiff". The replace question and the writing loop both take their names from here, so
// they agree on the files concerned.
QString SeriesFileName(const QString& path, int index)
{
    const int dot = int(path.lastIndexOf(QLatin1Char('.')));
    const QString base = dot < 0 ? path : path.left(dot);
    const QString ext = dot < 0 ? QString() : path.mid(dot + 1);
    return QStringLiteral("%1_%2.%3").arg(base).arg(index, 2, 10, QLatin1Char('0')).arg(ext);
}

namespace {
QStringList SeriesFileNames(const QString& path, int count)
{
    QStringList files;
    for (int i = 1; i <= count; ++i)
        files << SeriesFileName(path, i);
    return files;
}
} // namespace

// Builds a falling geometric row with 1 in the middle: 4, 1, 0.25 for three files, 4, 2, 1, 0.5,
// 0.25 for five, and 16 down to 0.0625 for nine. On samples scaled to 0..1 an exponent above 1
// darkens, so the first file is the darkest. All values are powers of two and thus exact in float.
std::vector<float> SeriesExponents(int count)
{
    const float first = count == 9 ? 16.f : 4.f;
    const float factor = count == 3 ? 0.25f : 0.5f;
    std::vector<float> e;
    float v = first;
    for (int k = 0; k < count; ++k, v *= factor)
        e.push_back(v);
    return e;
}

// Maps each 16-bit value through a power curve: the factor is 1/65535, which scales the index to
// 0..1. The table must have room for 65536 entries. Fractions are cut off: exponent 2 turns 32768
// into about 16384.25, stored as 16384.
void FillPowerTable(float exponent, int* table)
{
    for (int i = 0; i < 65536; ++i)
        table[i] = int(powf(float(i) * 1.5259022e-5f, exponent) * 65535.f);
}

bool ExportExposureFile(IOutputHost& host, const QString& path, const unsigned short* rgb,
                        const unsigned short* autoWeight, const short* manualWeight, int width, int height,
                        int withWeights, const QString& masterPath)
{
    ResultWriter::detail::ReleaseScratchIfOwner();
    // The extension selects the depth: ".tiff" gives 16 bits per channel, ".tif" gives 8. The
    // comparison is case-sensitive, and another extension is refused without a report;
    // WriteSeriesFiles still lists that file as failed.
    const bool deep = path.endsWith(QLatin1String(".tiff"));
    if (!deep && !path.endsWith(QLatin1String(".tif")))
        return false;
    if (!rgb || width <= 0 || height <= 0) {
        ReportNotWritten(path);
        return false;
    }
    FIBITMAP* bitmap = deep ? FreeImage_AllocateT(FIT_RGBA16, width, height, 64)
                            : FreeImage_AllocateT(FIT_BITMAP, width, height, 32);
    if (!bitmap) {
        ResultWriter::detail::Report(Tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2);
        return false;
    }
    FillRgba(bitmap, deep, rgb, autoWeight, manualWeight, width, height, withWeights != 0);
    // The master's metadata is copied with Exiv2 before the rename, as the result writer does
    // (FreeImage as packaged writes a corrupt IPTC block into TIFF).
    const bool master = !masterPath.isEmpty() && MetadataCopy::CanRead(masterPath);
    const int dpi = host.MasterDpi();
    // The callback works on the encoded file in memory. The result of Copy is not looked at, so a
    // failed metadata copy does not stop the picture from being saved.
    const bool ok = ResultWriter::detail::SaveAtomically(bitmap, FIF_TIFF, path, TIFF_NONE, [&](QByteArray& bytes) {
        if (master)
            MetadataCopy::Copy(masterPath, bytes, dpi, width, height);
    });
    // The bitmap belongs to this function and is released on both outcomes, after the save has
    // finished with it.
    FreeImage_Unload(bitmap);
    if (!ok)
        ReportNotWritten(path);
    return ok;
}

namespace {

// The progress frame of a series written file by file: `count` files named after
// `path` (numbered from 1), each written by write(index from 0, file name).
struct SSeriesRun {
    unsigned category;
    bool exclusive;
    QString title, text;
};
struct SSeriesFiles {
    QStringList written, failed;
};
// Calls write in ascending order starting at 0, which createExposureSeries relies on to fetch its
// buffer in the first call. A failed file does not end the run; each name lands in exactly one of
// the two lists.
SSeriesFiles WriteSeriesFiles(IOutputHost& host, const QString& path, int count, const SSeriesRun& run,
                              const std::function<bool(int, const QString&)>& write)
{
    SSeriesFiles out;
    // Declared before the progress object and therefore destroyed after it: preview mode returns
    // once all files are done. Full-size buffers should be fetched inside write, not before this
    // call.
    CFullSize fullSize(host);
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(run.category, run.exclusive);
    HDRProgressThread::SetTitle(run.title);
    HDRProgressThread::AddMessage(run.category, run.text, 0, 0.f);
    for (int i = 0; i < count; ++i) {
        const QString file = SeriesFileName(path, i + 1);
        const bool ok = write(i, file);
        std::printf("Exportiere %s\n", qPrintable(file));
        HDRProgressThread::AddMessage(run.category, float(i + 1) / float(count));
        (ok ? out.written : out.failed).append(QDir::toNativeSeparators(file));
    }
    HDRProgressThread::AddMessage(run.category, 1.f);
    progress.Quit();
    return out;
}

} // namespace

void exportExposureSeries(IOutputHost& host, QString path)
{
    CExposureSeries* series = host.Series();
    if (!series || series->m_vecExposures.isEmpty())
        return;
    // A path passed in by the caller skips the dialog and with it the replace question.
    if (path.isEmpty())
        path = AskSeriesPath(host, int(series->m_vecExposures.size()));
    if (path.isEmpty())
        return;
    // Without a master photo the path stays empty, and ExportExposureFile then copies no metadata.
    const QString master = series->m_pMaster ? series->m_pMaster->m_strFilePath : QString();
    const SSeriesFiles files = WriteSeriesFiles(
        host, path, int(series->m_vecExposures.size()),
        {4, false, QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe exportieren"),
         Tr("Belichtungsreihe wird exportiert.")},
        [&](int i, const QString& file) {
            // Asked inside the frame, which leaves the reduced preview for the full size.
            const bool preview = host.InReducedPreview();
            const CExposure* e = series->m_vecExposures[i];
            const int w = int(preview ? series->m_uiPreviewWidth : series->m_uiWidth);
            const int h = int(preview ? series->m_uiPreviewHeight : series->m_uiHeight);
            // The index i doubles as the withWeights flag: it is 0 for the first exposure, whose
            // file becomes opaque, and non-zero for the later ones, which carry their weights as
            // alpha.
            return ExportExposureFile(host, file, preview ? e->m_pusPreviewBuffer : e->m_pusBuffer,
                                      preview ? e->m_pusAWeightmapPreview : e->m_pusAWeightmap,
                                      preview ? e->m_psMWeightmapPreview : e->m_psMWeightmap, w, h, i, master);
        });
    HandOver(host, files.written, files.failed);
}

void createExposureSeries(IOutputHost& host, QString path)
{
    const QStringList choices = {QCoreApplication::translate("OutputExport", "Drei (-2, 0 EV, +2)"),
                                 QCoreApplication::translate("OutputExport", "Fünf (-2 .. 0 EV .. +2)"),
                                 QCoreApplication::translate("OutputExport", "Neun (-4 .. 0 EV .. +4)")};
    const int choice = host.Choose(QCoreApplication::translate("OutputExport", "Belichtungsreihe erzeugen"),
                                   Tr("Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"),
                                   choices);
    if (choice < 0 || choice > 2)
        return;
    const std::vector<float> exponents = SeriesExponents(choice == 0 ? 3 : choice == 1 ? 5 : 9);
    if (path.isEmpty())
        path = AskSeriesPath(host, int(exponents.size()));
    if (path.isEmpty())
        return;
    int width = 0, height = 0;
    unsigned short* result = nullptr;
    // Declared outside the callback so that one buffer serves all variants. The result itself
    // stays unchanged, so each curve starts from the original samples and not from the previous
    // variant.
    std::vector<unsigned short> scratch;
    size_t samples = 0;
    const SSeriesFiles files = WriteSeriesFiles(
        host, path, int(exponents.size()),
        {18, true, QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe erzeugen"),
         Tr("Belichtungsreihe wird erzeugt.")},
        [&](int k, const QString& file) {
            if (k == 0) { // the result at full size exists only inside the frame
                result = host.ResultBuffer(&width, &height);
                samples = result && width > 0 && height > 0 ? size_t(width) * size_t(height) * 3 : 0;
                try {
                    scratch.resize(samples);
                } catch (const std::bad_alloc&) {
                    scratch.clear();
                }
            }
            unsigned short* out = result;
            if (result && !scratch.empty()) {
                // MP_itemp_table is shared with the engine; its contents are overwritten for each
                // file.
                FillPowerTable(exponents[size_t(k)], MP_itemp_table);
                for (size_t s = 0; s < samples; ++s)
                    scratch[s] = (unsigned short)MP_itemp_table[result[s]];
                out = scratch.data();
            }
            // A missing result counts as a failed file. The empty last argument stands for no
            // master photo, so these files get no metadata from one.
            return out && host.SaveImageFile(file, out, 100, width, height, QString()) == ResultWriter::EStatus::Ok;
        });
    // Failures are named before the question and whatever its answer; the second HandOver gets an
    // empty failure list so that they are not named twice.
    if (!files.failed.isEmpty())
        HandOver(host, {}, files.failed);
    if (!files.written.isEmpty() && host.AskYesNo(Tr("Automatisch öffnen"),
                      Tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?")))
        HandOver(host, files.written, {});
}

} // namespace Output
