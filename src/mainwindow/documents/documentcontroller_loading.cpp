// Loading images and series, and the document file dialogs.
//
// The order differs from a plain "close, then ask": the files are chosen and
// checked first, and the open document is closed only when at least one chosen
// file is a readable image, so a cancelled dialog or a folder of non-images
// never costs the user the open document.
#include "mainwindow/documents/documentcontroller.h"

#include "app/hdrprogresswindow.h"
#include "batch/batchwindowmode.h"
#include "engine/MP_calc.h"
#include "mainwindow/documents/documentreaders.h"
#include "pipeline/imageloader.h"
#include "pipeline/loadingservices.h"
#include "pipeline/startfolder.h"
#include "pipeline/tiffsafety.h"
#include "model/cexposure.h"

#include <FreeImage.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Documents {

namespace {
// The loader's check trusts a file name when the content is not recognised, and
// reads no pixels. Before the open document is closed for it, a file must be a
// regular file that decodes (camera RAW files: whose header LibRaw accepts).
bool DecodesAsImage(const QString& path)
{
    if (!ImageLoading::FileRefusal(path).isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(path);
    if (FreeImage_GetFileType(name.constData(), 0) == FIF_RAW) {
        FIBITMAP* header = TiffSafety::LoadSafely(FIF_RAW, name.constData(), FIF_LOAD_NOPIXELS);
        const bool ok = header && FreeImage_GetWidth(header) > 0 && FreeImage_GetHeight(header) > 0;
        if (header)
            FreeImage_Unload(header);
        return ok;
    }
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    if (!bitmap)
        return false;
    FreeImage_Unload(bitmap);
    return true;
}

// One warning box listing "path: reason" lines under the text for one file or for several.
void ReportFiles(IDocumentPrompter& prompter, const QString& title, const QString& one, const QString& many,
                 const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    const QString text = (lines.size() == 1 ? one : many) + "\n\n" + lines.join("\n");
    prompter.Inform(IDocumentPrompter::eWarning, title, text, QCoreApplication::translate("QMainWindow", "Ok"),
                    "QPushButton{min-width:50px; min-height: 20px}");
}

// Why a file the loader could not open as an image is refused: its content is
// no image, or the image is damaged.
QString UndecodedReason(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    return FreeImage_GetFileType(name.constData(), 0) == FIF_UNKNOWN ? ImageLoading::NotAnImageText()
                                                                     : ImageLoading::DamagedImageText();
}
} // namespace

CDocumentController::CDocumentController(IDocumentHost& host, IDocumentPrompter& prompter)
    : m_Host(host), m_Prompter(prompter)
{
}

QString CDocumentController::ImageFilter()
{
    static const char* const entries[] = {
        "JPEG (*.jpeg *.jpg *.jp2 *.jif)", "TIFF (*.tif *.tiff *.tif32)", "Jpeg-XR (*.jxr *.hdp *.wdp)",
        "BMP (*.bmp)", "PNG (*.png)", "PSD (*.psd)", "PCX (*.pcx)", "TARGA (*.tga)", "Open EXR (*.exr)",
        "Radiance RGBE (*.hdr)", "Portable Floatmap (*.pfm)", "Digital Negative (*.dng)", "Canon RAW (*.cr2 *.crw)",
        "Fuji RAW (*.raf)", "Hasselblad RAW (*.fff *.3fr)", "Leica RAW (*.rwl)", "Kodak RAW (*.kdc *.dcr)",
        "Mamiya Leaf RAW (*.iiq)", "Minolta RAW (*.mrw)", "Nikon RAW (*.nef *.nrw *.nrf)", "Olympus RAW (*.orf)",
        "Panasonic RAW (*.rw2 *.raw *.rwl)", "Pentax RAW (*.pef)", "Sigma RAW (*.x3f)", "Samsung RAW (*.srw)",
        "Sony RAW (*.sr2 *.srf *.arw)", "Photo CD (*.pcd)", "Portable Pixmap (*.ppm)",
        "others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)"};
    QString filter = tr("Alle Dateien") + " (*.*)";
    for (const char* e : entries)
        filter += ";;" + QString::fromLatin1(e);
    return filter;
}

QString CDocumentController::ProjectFilter() { return tr("Noctaro Projektdatei") + "(*" + ".noctaro" + ")"; }

std::unique_ptr<HDRProgressThread> CDocumentController::Progress(unsigned categories, unsigned delayMs)
{
    if (!m_Host.UseProgressWindows())
        return nullptr;
    return std::make_unique<HDRProgressThread>(categories, delayMs);
}

// ---- Dialogs ---------------------------------------------------------------------------

QString CDocumentController::ImageStartFolder(EStandardFolder folder)
{
    QString start = m_Host.PathFromFolderSettings("lastDialogPath");
    const QString option = m_Host.OptionsPath(folder);
    if (!option.isEmpty())
        start = option;
    // Nothing remembered: where the photo in hand lies, else where a user keeps photos.
    if (start.isEmpty())
        start = PhotoPath().isEmpty() ? m_Host.PicturesFolder() : StartFolder::Choose(QString(), PhotoPath());
    return start;
}

QString CDocumentController::PhotoPath() const
{
    const CExposureSeries* series = m_Host.Series();
    return series && series->m_pMaster ? series->m_pMaster->m_strFilePath : QString();
}

QString CDocumentController::CurveStartFolder()
{
    QString start = m_Host.PathFromFolderSettings("lastDialogPath");
    const QString option = m_Host.OptionsPath(eFolderPresets);
    if (!option.isEmpty())
        start = option;
    if (start.isEmpty())
        start = m_Host.PerUserFolder();
    return start;
}

void CDocumentController::StoreDialogFolder(EStandardFolder folder, const QString& chosen)
{
    // An options folder pins the start folder; the last folder is then not recorded.
    if (!chosen.isEmpty() && m_Host.OptionsPath(folder).isEmpty())
        m_Host.PathToFolderSettings(chosen, "lastDialogPath", true);
}

QString CDocumentController::ImageFileDialog()
{
    QString start = ImageStartFolder(eFolderSingleImages);
    if (!m_HandOver.sourcePath.isEmpty())
        start = m_HandOver.sourcePath;
    const QString path = m_Prompter.OpenFileName(tr("Bild einladen"), start, ImageFilter(), nullptr);
    StoreDialogFolder(eFolderSingleImages, path);
    return path;
}

QStringList CDocumentController::ImageFilesDialog()
{
    return m_Prompter.OpenFileNames(tr("Bilder auswählen"), ImageStartFolder(eFolderSingleImages), ImageFilter(),
                                    nullptr);
}

QStringList CDocumentController::ImageFilesDialogSRTrainImages()
{
    const QStringList paths = m_Prompter.OpenFileNames(tr("Bilder auswählen"), ImageStartFolder(eFolderSingleImages),
                                                       ImageFilter(), nullptr);
    if (!paths.isEmpty())
        StoreDialogFolder(eFolderSingleImages, paths.first());
    return paths;
}

QString CDocumentController::SplineSaveFileDialog()
{
    const QString path =
        m_Prompter.SaveFileName(tr("Kurvendatei speichern"), CurveStartFolder(), tr("Kuvendatei") + " (*.ini)", nullptr);
    StoreDialogFolder(eFolderPresets, path);
    return path;
}

QString CDocumentController::SplineLoadFileDialog()
{
    const QString path =
        m_Prompter.OpenFileName(tr("Kurvendatei einladen"), CurveStartFolder(), tr("Kuvendatei") + " (*.ini)", nullptr);
    StoreDialogFolder(eFolderPresets, path);
    return path;
}

// ---- Loading -----------------------------------------------------------------------------

void CDocumentController::LoadImageFromAction(const QString& path, bool forceNewProject)
{
    if (FilterPluginMode()) {
        m_Host.ShowFilterPluginModeInformation(1);
        return;
    }
    LoadImage(path, forceNewProject);
}

void CDocumentController::LoadExposureLatitudeFromAction(const QStringList& paths, bool forceNewProject)
{
    if (FilterPluginMode()) {
        m_Host.ShowFilterPluginModeInformation(1);
        return;
    }
    LoadExposureLatitude(paths, forceNewProject);
}

void CDocumentController::LoadImage(const QString& givenPath, bool forceNewProject)
{
    if (FilterPluginMode()) {
        m_Host.ShowFilterPluginModeInformation(1);
        return;
    }
    QString path = givenPath;
    if (path.isEmpty()) {
        QString filter = m_Host.FileFilterFromSettings();
        path = m_Prompter.OpenFileName(tr("noctaro Einzelbild laden"), ImageStartFolder(eFolderSingleImages),
                                       ImageFilter(), &filter);
        m_Host.FileFilterToSettings(filter);
        StoreDialogFolder(eFolderSingleImages, path);
        if (path.isEmpty())
            return;
    }
    m_Host.Statistic("m_iSingleImagesLoaded", 1);
    LoadExposureLatitude(QStringList{path}, forceNewProject);
}

QStringList CDocumentController::CheckImageFiles(const QStringList& paths, QStringList* refused, bool decode)
{
    QStringList accepted;
    auto progress = Progress(1, 1000);
    // The refused files are named in one box by the caller, not held in this window.
    if (progress && refused)
        progress->SetCallerReportsErrors(true);
    CImageLoader loader;
    for (const QString& p : paths)
        loader.Enqueue(p, false);
    loader.Load();
    for (int i = 0; i < paths.size() && i < loader.m_vecStatus.size(); ++i) {
        QString reason = loader.m_vecReasons.value(i); // already named by the loader
        if (loader.m_vecStatus[i] == ELoadStatus::Readable) {
            if (decode ? DecodesAsImage(paths[i]) : ImageLoading::FileRefusal(paths[i]).isEmpty()) {
                accepted << paths[i];
                continue;
            }
            // Recognised by its name only, the content is no image; else the image is damaged.
            reason = UndecodedReason(paths[i]);
            ImageLoading::AddMessage(1, QFileInfo(paths[i]).fileName() + ": " + reason, ImageLoading::MSG_ERROR);
        }
        if (refused)
            *refused << QDir::toNativeSeparators(paths[i]) + ": " + reason;
    }
    return accepted;
}

void CDocumentController::ReportUnopened(const QStringList& lines)
{
    ReportFiles(m_Prompter, tr("Datei kann nicht geöffnet werden"), tr("Die Datei kann nicht geöffnet werden:"),
                tr("Diese Dateien können nicht geöffnet werden:"), lines);
}

void CDocumentController::ReportDamaged(const QStringList& lines)
{
    ReportFiles(m_Prompter, tr("Bilddaten beschädigt"), tr("Die Datei wurde geöffnet, ihre Bilddaten sind aber beschädigt:"),
                tr("Diese Dateien wurden geöffnet, ihre Bilddaten sind aber beschädigt:"), lines);
}

void CDocumentController::LoadExposureLatitude(QStringList paths, bool forceNewProject)
{
    if (paths.isEmpty()) {
        QString filter = m_Host.FileFilterFromSettings();
        paths = m_Prompter.OpenFileNames(tr("Bildsequenz laden"), ImageStartFolder(eFolderSeries), ImageFilter(),
                                         &filter);
        m_Host.FileFilterToSettings(filter);
        if (!paths.isEmpty()) {
            StoreDialogFolder(eFolderSeries, paths.first());
            m_Host.Statistic("m_iExposureSeriesLoaded", 1);
            m_Host.Statistic("m_iExposureSeriesImagesLoaded", int(paths.size()));
            m_Host.Statistic("m_iSeriesHighestImageAmount", int(paths.size()));
        }
    }
    if (paths.isEmpty())
        return;
    constexpr int kMaxImages = CExposureSeries::MAX_EXPOSURES;
    if (paths.size() > kMaxImages) {
        m_Prompter.Inform(IDocumentPrompter::eWarning, tr("Hinweis"),
                          tr("Es können maximal %1 Bilder geladen werden.").arg(kMaxImages), tr("Ok"),
                          "QPushButton{min-width:50px; min-height: 20px}");
        paths = paths.mid(0, kMaxImages);
    }
    QStringList refused;
    // One photo with no document open: nothing is lost if it fails to load (the
    // load names it then), so it is not decoded a second time just to check it.
    const bool alone = paths.size() == 1 && m_Host.Series() == nullptr;
    const QStringList accepted = CheckImageFiles(paths, &refused, !alone);
    // The loader's lines vanish with its progress window: the user gets them here.
    ReportUnopened(refused);
    if (accepted.isEmpty())
        return; // the open document stays
    if (forceNewProject && m_Host.Series() && !NewProject())
        return;
    VecSExp files;
    for (const QString& p : accepted) {
        CExposureSeries::SExposure e;
        e.path = p;
        files << e;
    }
    LoadExposureLatitudeVecSExp(files, forceNewProject);
}

void CDocumentController::LoadExposureLatitudeVecSExp(VecSExp files, bool forceNewProject)
{
    if (!m_Host.PrepareExposureSeries()) {
        NewProject();
        return;
    }
    CExposureSeries* series = m_Host.Series();
    if (!series)
        return;
    const int before = series->m_vecExposures.size();
    const bool wasModified = m_Host.SaveEnabled();
    QStringList damage;
    {
        auto progress = Progress(unsigned(m_Host.LoadProgressCategories()), 0);
        series->RememberState();
        damage = series->AddSeries(files);
        // Nothing loaded, or pictures that opened damaged: the box below names those
        // files; the window need not wait over them.
        const bool namedInBox = series->m_vecExposures.isEmpty() ||
                                std::any_of(damage.begin(), damage.end(), [](const QString& d) { return !d.isEmpty(); });
        if (progress && namedInBox)
            progress->SetCallerReportsErrors(true);
    }
    // The loader's lines vanish with its progress window: a picture that opened
    // with parts missing is named in a box once the document shows it.
    QStringList damaged;
    for (int i = 0; i < files.size() && i < damage.size(); ++i)
        if (!damage[i].isEmpty())
            damaged << QDir::toNativeSeparators(files[i].path) + ": " + damage[i];
    if (series->m_vecExposures.isEmpty()) {
        m_Host.SetSeries(nullptr);
        delete series;
        QStringList refused;
        for (const CExposureSeries::SExposure& e : files) {
            const QString reason = ImageLoading::FileRefusal(e.path);
            refused << QDir::toNativeSeparators(e.path) + ": " + (reason.isEmpty() ? UndecodedReason(e.path) : reason);
        }
        ReportUnopened(refused);
        return;
    }
    m_Host.Statistic(QString("m_iRawDevMotiv%1").arg(qBound(0, m_Host.ImageTypeIndex(), 9)), 1);
    m_Host.PostLoad(false, false, forceNewProject);
    // The load's own merge and denoise change nothing the user made: a photo just
    // opened is unchanged, while an image added to an open document changes it.
    m_Host.SetSaveEnabled(before > 0 && (wasModified || series->m_vecExposures.size() > before));
    m_Host.UpdateWindowTitle();
    ReportDamaged(damaged);
}

} // namespace Documents

namespace Documents {

namespace {
// The window's hand-back: a series to open, or chosen paths to load. The open
// document is closed only when there is something to open in its place.
void TakeBatchResult(CDocumentController& c, IDocumentHost& host, const QStringList& series,
                     const QStringList& paths)
{
    if (!series.isEmpty()) {
        if (host.Series() && !c.NewProject())
            return;
        VecSExp files;
        for (const QString& p : series) {
            CExposureSeries::SExposure e;
            e.path = p;
            files << e;
        }
        c.LoadExposureLatitudeVecSExp(files, true);
    } else if (!paths.isEmpty()) {
        c.LoadExposureLatitude(paths, true);
    }
}
} // namespace

void CDocumentController::ExposureSeriesBrowse()
{
    if (FilterPluginMode()) {
        m_Host.ShowFilterPluginModeInformation(3);
        return;
    }
    m_Host.Statistic("m_iImageBrowserOpened", 1);
    QStringList series, paths;
    m_Host.RunBatchWindow(BatchWindowMode::eImageDataBrowser, 0, series, paths);
    MP_ClearBuffer();
    TakeBatchResult(*this, m_Host, series, paths);
}

void CDocumentController::BatchProcessing(bool hdr32)
{
    if (FilterPluginMode()) {
        m_Host.ShowFilterPluginModeInformation(2);
        return;
    }
    m_Host.RawDevelopment(); // always shown before a batch, whatever its own setting
    m_Host.Statistic("m_iBatchProcessingOpened", 1);
    QStringList series, paths;
    m_Host.RunBatchWindow(BatchWindowMode::eBatchProcessing, hdr32 ? 1 : 0, series, paths);
    MP_ClearBuffer();
    TakeBatchResult(*this, m_Host, series, paths);
}

} // namespace Documents
