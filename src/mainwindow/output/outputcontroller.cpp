// The output controller's save-result command and its doors to the result writer.
// It takes the snapshot of the save settings and the resolution the writer needs
// (the batch thread builds its own), asks for the file, remembers format and
// folder in lastsaveformat.ini, offers a full-size recompute in preview mode and
// hands the buffer to ResultWriter; a series result in a float format goes with
// the fresh fusion of the exposures.
#include "mainwindow/output/outputcontroller.h"

#include "app/document.h"
#include "app/hdrprogresswindow.h"
#include "app/options.h"
#include "engine/MP_calc.h"
#include "engine/hdr/MP_fusion.h"
#include "mainwindow/output/savetarget.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "model/mergerecord.h"
#include "pipeline/postprocessing.h"
#include "pipeline/startfolder.h"
#include "pipeline/userfile.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "tools/crop/hdrcropwindow.h"
#include "views/hdrexposuredockwidget.h"
#include "views/hdrimagepreview.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrdialogs.h"
#include "widgets/hdrslider.h"

#include <FreeImage.h>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <memory>

namespace {

// The remembered-format table: index, extension, preselected filter.
struct SSavedFormat {
    const char* ext;
    const char* filter;
};
const SSavedFormat kSavedFormats[] = {
    {".tif", "TIF 8-Bit (*.tif)"},          {".jpg", "Jpeg 8-Bit (*.jpg)"},
    {".tiff", "TIFF 16-Bit (*.tiff)"},      {".hdr", "Radiance RGBE (*.hdr)"},
    {".exr", "Open EXR (*.exr)"},           {".tif32", "TIFF 32-Bit (*.tif32 *.tif)"},
    {".pfm", "Portable Floatmap 32-Bit (*.pfm)"}, {".png", "PNG 16-Bit (*.png)"},
    {".jp2", "Jpeg 16-Bit (*.jp2)"},        {".ppm", "PPM 16-Bit (*.ppm)"},
};

} // namespace

namespace SaveFormats {

int IndexOf(const QString& path)
{
    // Longest extensions first, so ".tiff" is not read as ".tif".
    int best = -1, bestLength = 0;
    for (int i = 0; i < int(std::size(kSavedFormats)); ++i) {
        const int n = int(qstrlen(kSavedFormats[i].ext));
        if (n > bestLength && path.endsWith(QLatin1String(kSavedFormats[i].ext), Qt::CaseInsensitive)) {
            best = i;
            bestLength = n;
        }
    }
    return best;
}

QString FilterOf(int index)
{
    return index >= 0 && index < int(std::size(kSavedFormats)) ? QString::fromLatin1(kSavedFormats[index].filter)
                                                               : QString();
}

QString CompletePath(const QString& path, const QString& selectedFilter)
{
    return SaveTarget::CompleteImageName(path, selectedFilter);
}

} // namespace SaveFormats

namespace Output {

COutputController::COutputController(SOutputParts parts) : m_Parts(std::move(parts)) {}

void COutputController::Count(const QString& name, int value) const
{
    if (m_Parts.count)
        m_Parts.count(name, value);
}

// ---- Doors to the writer -----------------------------------------------------------

ResultWriter::SSaveSettings COutputController::SaveSettingsSnapshot()
{
    ResultWriter::SSaveSettings s;
    const std::optional<SProgramSettings> o = COptions::getInstance()->ProgramSettings();
    if (!o)
        return s;
    s.iTiffCompression = o->tifCompression;
    s.iPngCompression = o->pngCompression;
    s.bPngInterlace = o->pngInterlace;
    s.fJpegQuality = o->jpegQuality;
    s.bJpegOptimize = o->jpegOptimize;
    s.bJpegProgressive = o->jpegProgressive;
    return s;
}

int COutputController::ResultDpi() const
{
    const CExposureSeries* series = m_Parts.document.CurrentSeries();
    return series && series->m_pMaster ? series->m_pMaster->m_iDestDPIValue : 300;
}

ResultWriter::EStatus COutputController::SaveImageFile(const QString& path, unsigned short* buffer, int quality,
                                                       bool isHDR, int width, int height, const QString& masterPath,
                                                       ResultWriter::SCropData* cropData)
{
    ResultWriter::SContext context;
    context.settings = SaveSettingsSnapshot();
    context.iDpi = ResultDpi();
    context.bPreviewGeneration = MP_UI_GetShowPreviewGenerationMode() != 0;
    // A series result in a float format is a fresh full-precision fusion of the
    // exposures (the writer uses it only without crop data and at the buffer's size).
    const CExposureSeries* series = m_Parts.document.CurrentSeries();
    auto record = std::make_shared<MP_HDR_DATA>();
    const COptions* options = COptions::getInstancePtr();
    if (isHDR && series && FillMergeRecord(*series, options && options->m_bPreviewBuffer, *record)) {
        context.iFloatSourceWidth = record->width;
        context.iFloatSourceHeight = record->height;
        context.floatSource = [record](FIBITMAP* bitmap) {
            record->fibitmap = bitmap;
            return MP_UI_calcHDRfusionIntegralf32toFiBitmap(record.get(), 0, record->height, 4) == 0;
        };
    }
    return ResultWriter::SaveImageFile(path, buffer, quality, width, height, masterPath, cropData, context);
}

qint32 COutputController::CalcCropRectCoordsFromCropData(ResultWriter::SCropData* crop, qint32* x1, qint32* x2,
                                                        qint32* y1, qint32* y2) const
{
    const CExposureSeries* s = m_Parts.document.CurrentSeries();
    return ResultWriter::CalcCropRect(s ? crop : nullptr, s ? int(s->m_uiWidth) : 0, s ? int(s->m_uiHeight) : 0, x1, x2,
                                      y1, y2);
}

// ---- The save command ----------------------------------------------------------------

void COutputController::saveResultImage(QString path, bool sendTo)
{
    const SOutputViews v = Views();
    const bool postView = v.postProcessingAct && v.postProcessingAct->isChecked();
    const bool presets = postView && v.presetsDock;
    if (presets)
        v.presetsDock->StopAllPreviews();
    auto finish = [&] {
        if (presets)
            v.presetsDock->CreateAllPreviews(true);
    };
    CExposureSeries* series = m_Parts.document.CurrentSeries();
    if (!series || !series->m_pMaster) {
        finish();
        return;
    }

    const QString iniPath = m_Parts.userFolder + QStringLiteral("lastsaveformat.ini");
    const bool iniUsable = UserFile::IniUsable(iniPath);
    const unsigned remembered = QFileInfo::exists(iniPath) && iniUsable
        ? QSettings(iniPath, QSettings::IniFormat).value("lastSavedFormat", 0).toUInt()
        : 1u;

    // No crop and no caption unless the crop window is accepted.
    SCropResult crop;
    if (path.isEmpty()) {
        if (v.postProcessingDock && v.postProcessingDock->isVisible() && v.cropWindow) {
            crop = v.cropWindow->Show();
            if (crop.bCancelled) {
                finish();
                return;
            }
        }
        QString selected = SaveFormats::FilterOf(int(remembered));
        // A remembered format the dialog does not offer: the dialog starts on its first filter, and so does the name.
        const QString filter = m_Parts.saveImageFilter ? m_Parts.saveImageFilter() : QString();
        const QStringList filters = filter.split(QStringLiteral(";;"));
        if (!filters.contains(selected))
            selected = filters.value(0);
        // A results folder set in the options pins the start folder; the remembered one is then left alone.
        const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
        const QString results = settings ? settings->Path(SProgramSettings::ePATH_RESULTS) : QString();
        const QString start = results.isEmpty() ? m_Parts.document.pathfromFolderSettings(QStringLiteral("lastDialogPath")) : results;
        QString name = series->GetMergedFilename(30, true);
        if (name.isEmpty())
            name = tr("MyImage");
        // Nothing remembered: the result goes beside its photo, never into the working folder, and
        // under a name nothing takes yet, so accepting the proposal never replaces the photo.
        const QString proposed = SaveTarget::FreeName(
            StartFolder::Choose(start, series->m_pMaster->m_strFilePath), name, SaveTarget::FilterExtension(selected),
            [](const QString& candidate) { return QFileInfo::exists(SaveTarget::WrittenImageFile(candidate)); });
        const QString typed =
            QFileDialog::getSaveFileName(m_Parts.window, tr("Ergebnisbild speichern"), proposed, filter, &selected);
        // Completed with the chosen format, then asked about when that replaces a file.
        path = SaveTarget::ConfirmImageName(typed, selected, [this](const QString& title, const QString& text) {
            return SaveTarget::AskInBox(m_Parts.window, title, text);
        });
        if (path.isEmpty()) {
            finish();
            return;
        }
        if (!sendTo && results.isEmpty())
            m_Parts.document.pathToFolderSettings(path, QStringLiteral("lastDialogPath"), true);
    }

    if (!sendTo) {
        const int index = SaveFormats::IndexOf(path);
        if (index >= 0 && iniUsable)
            QSettings(iniPath, QSettings::IniFormat).setValue("lastSavedFormat", index);
    }

    COptions* options = COptions::getInstancePtr();
    bool toggled = false;
    if (options && options->m_bPreviewBuffer && MP_UI_GetPreviewScalingFactor() < 1.f && v.preview) {
        HDRMessageBox box(m_Parts.window, QMessageBox::Question, tr("Warnung"),
                          sendTo ? tr("Preview-Modus! Neu berechnen für SendTo?") : tr("Preview-Modus! Neu berechnen?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.SetYesIsStandardButton();
        box.exec();
        if (box.YesClicked()) {
            v.preview->m_pPreviewModeButton->toggle();
            toggled = true;
        }
    }
    if (presets)
        v.presetsDock->StopAllPreviews();

    const bool preview = options && options->m_bPreviewBuffer;
    int width = int(preview ? series->m_uiPreviewWidth : series->m_uiWidth);
    int height = int(preview ? series->m_uiPreviewHeight : series->m_uiHeight);
    unsigned short* buffer = preview ? series->m_pusPreviewBuffer : series->m_pusBuffer;
    bool isHDR = true;
    if (!v.exposureDock || !v.exposureDock->isVisible()) {
        // The post-processing result is used only when it has the document's size.
        buffer = CPostProcessing::GetBufferSize() == QSize(width, height) ? CPostProcessing::GetBuffer() : nullptr;
        isHDR = false;
    }
    Count(QStringLiteral("m_iImagesSaved"), 1);

    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(4, false);
        HDRProgressThread::AddMessage(4, tr("Speichern wird vorbereitet."), 0);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild speichern"));
        // Crop data only for a selection or a caption: otherwise the image is written whole.
        SCropData* cropData = crop.CropData.bCropUsed || !crop.CropData.strText.isEmpty() ? &crop.CropData : nullptr;
        m_LastSaveStatus = SaveImageFile(path, buffer, 100, isHDR, width, height, series->m_pMaster->m_strFilePath,
                                         cropData);
        progress.Quit();
    }
    if (toggled)
        v.preview->m_pPreviewModeButton->toggle();
    finish();
}

} // namespace Output
