// The main window's side of the document operations. Windows and docks are
// reached only through what they offer; each step is skipped when its window
// does not exist.
#include "mainwindow/documents/mainwindowdocumenthost.h"

#include "app/hdrprogresswindow.h"
#include "app/options.h"
#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/shell/addoncontroller.h"
#include "mainwindow/shell/dockcontroller.h"
#include "mainwindow/shell/hdrmainwindow.h"
#include "mainwindow/shell/weblinks.h"
#include "mainwindow/shell/subwindows.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "pipeline/startfolder.h"
#include "postprocessing/denoisearea.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "model/exposureseries.h"
#include "mainwindow/shell/mergecontroller.h"
#include "mainwindow/shell/processingcontroller.h"
#include "model/noisemeasure.h"
#include "model/resultnames.h"
#include "postprocessing/radararea.h"
#include "tools/retouch/hdrstencilpainter.h"
#include "tools/timeline/hdrtimelinedockwidget.h"
#include "tools/srcompare/srcomparewindow.h"
#include "views/hdrimagepreview.h"
#include "widgets/GUI_Controls.h"
#include "widgets/GUI_Dialog.h"
#include "widgets/hdrslider.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QTimer>
#include <QToolBar>
#include <iostream>

namespace Documents {

CMainWindowDocumentHost::CMainWindowDocumentHost(HDRMainWindow& window)
    : w(window), m_Document(window.Document()), m_Docks(window.DockController())
{
}

namespace {
void CloseIfVisible(QWidget* window)
{
    // A modal editor closed by the program must tell its caller so (its Show answers false), not look cancelled.
    if (auto* editor = qobject_cast<GUI::CDialog*>(window); editor && editor->isVisible())
        editor->CloseControlled();
    else if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
        dialog->reject();
}
void ShowDock(QWidget* dock, bool on)
{
    if (dock)
        dock->setVisible(on);
}
} // namespace

CExposureSeries* CMainWindowDocumentHost::Series() const { return w.m_pExposureSeries; }
void CMainWindowDocumentHost::SetSeries(CExposureSeries* series) { w.m_pExposureSeries = series; }
QString CMainWindowDocumentHost::ProjectPath() const { return w.m_strProjectPath; }
void CMainWindowDocumentHost::SetProjectPath(const QString& path) { w.m_strProjectPath = path; }
bool CMainWindowDocumentHost::ExampleProject() const { return w.m_bExampleProject; }
void CMainWindowDocumentHost::SetExampleProject(bool on) { w.m_bExampleProject = on; }
bool CMainWindowDocumentHost::SaveEnabled() const { return w.saveProjectAct && w.saveProjectAct->isEnabled(); }
void CMainWindowDocumentHost::SetSaveEnabled(bool on)
{
    if (w.saveProjectAct)
        w.saveProjectAct->setEnabled(on);
}
bool CMainWindowDocumentHost::SaveAsEnabled() const { return w.saveProjectAsAct && w.saveProjectAsAct->isEnabled(); }
void CMainWindowDocumentHost::SetSaveAsEnabled(bool on)
{
    if (w.saveProjectAsAct)
        w.saveProjectAsAct->setEnabled(on);
}
int CMainWindowDocumentHost::UndoLevel() const { return w.m_iUndoLevel; }
void CMainWindowDocumentHost::SetUndoLevel(int level) { w.setUndoLevel(level); }
bool CMainWindowDocumentHost::UndoSaveFlag() const { return w.m_bCurrentProjectIsUndo; }
bool CMainWindowDocumentHost::PostProcessingView() const
{
    return !w.m_pExposureSeriesDock || w.m_pExposureSeriesDock->isHidden();
}
QString CMainWindowDocumentHost::PerUserFolder() const { return w.m_strUserFolder; }
QString CMainWindowDocumentHost::ApplicationFolder() const { return QCoreApplication::applicationDirPath(); }
QString CMainWindowDocumentHost::PathFromFolderSettings(const QString& key) { return m_Document.pathfromFolderSettings(key); }
void CMainWindowDocumentHost::PathToFolderSettings(const QString& path, const QString& key, bool folderOnly)
{
    m_Document.pathToFolderSettings(path, key, folderOnly);
}
QString CMainWindowDocumentHost::FileFilterFromSettings() { return m_Document.fileFilterFromSettings(); }
void CMainWindowDocumentHost::FileFilterToSettings(const QString& filter) { m_Document.fileFilterToSettings(filter); }
QString CMainWindowDocumentHost::OptionsPath(EStandardFolder folder)
{
    const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
    return settings ? settings->Path(int(folder)) : QString();
}
bool CMainWindowDocumentHost::ImportPreparationOption()
{
    const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
    return settings && settings->importPreparation;
}
QString CMainWindowDocumentHost::PicturesFolder()
{
    return StartFolder::Choose(QString());
}
void CMainWindowDocumentHost::Statistic(const QString& key, int amount)
{
    if (w.HasStatistic())
        w.HandleStatisticValue(key, amount);
}

void CMainWindowDocumentHost::CloseToolWindows()
{
    // A window never built has nothing open: it is not built to be closed.
    for (QWidget* window : {static_cast<QWidget*>(w.m_pAboutWindow.Built()), static_cast<QWidget*>(w.m_pShortcutWindow),
                            static_cast<QWidget*>(w.m_pRawformatWindow.Built()),
                            static_cast<QWidget*>(w.m_pGradientWindow.Built()),
                            static_cast<QWidget*>(w.m_pOptionsWindow),
                            static_cast<QWidget*>(w.m_pRawModule.Built()),
                            static_cast<QWidget*>(w.m_pSequencePlayer.Built()), static_cast<QWidget*>(w.m_pCropWindow),
                            static_cast<QWidget*>(w.m_pCropWindowES), static_cast<QWidget*>(w.m_pStencilPainter.Built()),
                            static_cast<QWidget*>(w.m_pGeometryPainter), static_cast<QWidget*>(w.m_pSRCompareWindow)})
        CloseIfVisible(window);
    // The benchmark puts its gauge back to rest when the program closes it.
    if (HDRBenchmarkWindow* bench = w.m_pBenchmarkWindow.Built(); bench && bench->isVisible())
        bench->CloseControlled();
    // The browser's opener must learn that it was closed from outside.
    if (w.m_pAlgorithmBrowser && w.m_pAlgorithmBrowser->isVisible())
        w.m_pAlgorithmBrowser->CloseControlled();
    if (HDRPanoramaView* panorama = w.m_pPanoramaView.Built())
        panorama->resetClicked();
    if (w.showFullscreenAct && w.showFullscreenAct->isChecked())
        w.showFullscreenAct->trigger();
}

void CMainWindowDocumentHost::BeforeAskToSave()
{
    MP_UI_SetDisplayGammaHDRMode(0);
    if (w.m_pHDROperatorDock)
        w.m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
}

void CMainWindowDocumentHost::ResetViewsBeforeDelete()
{
    if (w.postProcessingAct && w.postProcessingAct->isChecked() && w.m_pPresetsDockWidget)
        w.m_pPresetsDockWidget->StopAllPreviews();
    if (w.m_pPostProcessingDockWidget)
        w.m_pPostProcessingDockWidget->Denoise()->ResetDeNoiseForNewProject();
    m_Docks.RearmFirstCalculation();
    if (w.m_pPresetsDockWidget)
        w.m_pPresetsDockWidget->Filter()->ClearSearchFilter();
    m_Docks.ClearAllSelectedExposureDockStates();
}

void CMainWindowDocumentHost::ResetViewsAfterDelete()
{
    w.m_pCurrentPostProcessing = nullptr;
    w.m_pSelectedExposure = nullptr;
    m_Docks.hideAllSubWindows();
    // A new project forgets the retouch corrections of the old one.
    if (CStencilPainter* painter = w.m_pStencilPainter.Built())
        painter->Clear();
    // The player's mode, speed and blends start afresh with the new document.
    if (CSequencePlayer* player = w.m_pSequencePlayer.Built())
        player->Clear();
    if (w.m_pExifDock)
        w.m_pExifDock->ShowDefaultCategories();
    if (w.m_pCompareDock)
        w.m_pCompareDock->Reset();
    MP_ClearBuffer();
    if (w.frameColorAct)
        w.frameColorAct->setEnabled(false);
    if (w.m_pPresetsDockWidget) {
        const double t = MP_UI_GetActualTime();
        w.m_pPresetsDockWidget->Tiles()->ResetAllPresets();
        std::cout << "m_pPresetsDockWidget->ResetAllPresets() -> " << MP_UI_CalcTimeDifference(t) << " ms" << std::endl;
        w.m_pPresetsDockWidget->Tiles()->resetCalculatedStates();
        w.m_pPresetsDockWidget->Tiles()->resetLabelHighlights();
        w.m_pPresetsDockWidget->Tiles()->ScrollToStart();
        w.m_pPresetsDockWidget->Previews()->ClearAllPreviews();
    }
    if (w.m_pHDROperatorDock)
        w.m_pHDROperatorDock->ResetForNewProject();
    if (w.m_pPostProcessingDockWidget) {
        w.m_pPostProcessingDockWidget->Radar()->ResetRadarLabel();
        w.m_pPostProcessingDockWidget->Radar()->ClearRadarLabel();
    }
    if (w.m_pExposureSeriesDock)
        w.m_pExposureSeriesDock->ResetPresetToIndex(1);
    for (CCropWindow* crop : {w.m_pCropWindow, w.m_pCropWindowES})
        if (crop)
            crop->Reset();
    if (w.m_pTimelineDock)
        w.m_pTimelineDock->Reset();
    m_Docks.SetTimelineVisibleByEntryAmount();
    w.m_iChangeCounter = 0;
    for (QAction* a : {w.setUndoAct, w.getUndoAct, w.timelineWindowAct, w.showInfoAct})
        if (a)
            a->setEnabled(false);
    w.setupToolBar(false);
    m_Docks.updateDockWidgets(Shell::CDockController::eNone);
    if (w.m_pInfoDockWidget) {
        w.m_pInfoDockWidget->EnableFixedSize(false);
        w.m_pInfoDockWidget->hide();
        w.m_pInfoDockWidget->UpdateText(w.WebLinks().DefaultInfoText());
    }
    if (w.m_pInfoDockWidgetStart) {
        w.m_pInfoDockWidgetStart->UpdateText(w.WebLinks().DefaultInfoText());
        w.m_pInfoDockWidgetStart->show();
    }
}

bool CMainWindowDocumentHost::PrepareExposureSeries() { return w.MergeController().PrepareExposureSeries(); }

int CMainWindowDocumentHost::LoadProgressCategories()
{
    const ImageLoading::SRawDevelopmentOptions& o = ImageLoading::RawDevelopmentOptions();
    return 3 + (o.AlignmentRebuildsPreview() ? 1 : 0) + (o.optimizeGroup ? 1 : 0) + (o.deghostGroup ? 1 : 0);
}

int CMainWindowDocumentHost::ImageTypeIndex() { return ImageLoading::RawDevelopmentOptions().imageType; }

void CMainWindowDocumentHost::PostLoad(bool fromProject, bool projectInPostProcessing, bool autoDenoise)
{
    const bool hdrView = fromProject && !projectInPostProcessing;
    MP_UI_SetDisplayGammaHDRMode(0);
    // Shows the merge and enables the result's commands (save, send, print, EXIF, histogram).
    w.MergeController().UpdateExposureDisplay(false, true, false);
    if (w.m_pExifDock)
        w.m_pExifDock->UpdateExif(w.m_pExposureSeries ? w.m_pExposureSeries->m_pMaster : nullptr);
    ShowDock(w.m_pExposureSeriesDock, hdrView);
    ShowDock(w.m_pHDROperatorDock, hdrView);
    ShowDock(w.m_pExifDock, w.showExifAct && w.showExifAct->isChecked());
    ShowDock(w.m_pHistogramDock, w.showHistogramAct && w.showHistogramAct->isChecked());
    ShowDock(w.m_pPresetsDockWidget, !hdrView);
    ShowDock(w.m_pPostProcessingDockWidget, !hdrView);
    w.m_pCurrentPostProcessing = nullptr;
    ShowDock(w.m_pImagePreview, true);
    if (w.toolBarImage)
        w.toolBarImage->show();
    if (w.m_pImagePreview) {
        w.m_pImagePreview->SetPreviewButtonVisible(MP_UI_GetPreviewScalingFactor() < 1.0f);
        if (w.m_pExposureSeries && w.m_pExposureSeries->HasStateChanged(true))
            w.m_pImagePreview->SetRefreshButtonEnabled(false);
    }
    if (w.m_pInfoDockWidget) {
        w.m_pInfoDockWidget->EnableFixedSize(true);
        w.m_pInfoDockWidget->setVisible(w.showInfoAct && w.showInfoAct->isChecked());
    }
    if (w.showInfoAct)
        w.showInfoAct->setEnabled(true);
    ShowDock(w.m_pInfoDockWidgetStart, false);
    for (QAction* a : {w.saveProjectAsAct, w.frameColorAct, w.setUndoAct, w.timelineWindowAct})
        if (a)
            a->setEnabled(true);
    w.setupToolBar(true);
    // Once per run, before any operator samples a texture slot.
    w.AddonController().EnsureTexturesLoaded();
    if (w.m_pExposureSeries)
        Processing::CProcessingController::MeasureSourceNoise(*w.m_pExposureSeries);
    // The preset for the measured noise; choosing it computes the image.
    if (w.m_pPostProcessingDockWidget && autoDenoise)
        w.m_pPostProcessingDockWidget->Denoise()->DeNoiseAutoButtonClick();
    if (hdrView)
        m_Docks.updateDockWidgets(Shell::CDockController::eExposureEditing);
    else
        w.ProcessingController().PostProcessing(false);
    ShowDock(w.m_pCompareDock, w.compareWindowAct && w.compareWindowAct->isChecked());
    ShowDock(w.m_pTimelineDock, w.timelineWindowAct && w.timelineWindowAct->isChecked());
    w.updateWindowTitle();
}

void CMainWindowDocumentHost::CopyOperatorInto(CExposureSeries& series)
{
    if (!w.m_pHDROperatorDock)
        return;
    series.m_strKernelName = w.m_pHDROperatorDock->GetKernelName();
    w.m_pHDROperatorDock->GetParameterValues(&series.m_fParameters[0][0]);
}

void CMainWindowDocumentHost::RestoreTimeline(const std::vector<Documents::STimelineEntry>& entries, int undoLevel)
{
    const bool previews = w.postProcessingAct && w.postProcessingAct->isChecked() && w.m_pPresetsDockWidget;
    if (previews)
        w.m_pPresetsDockWidget->StopAllPreviews();
    if (undoLevel >= 0 && w.timelineWindowAct && !w.timelineWindowAct->isChecked())
        w.timelineWindowAct->trigger();
    if (w.m_pTimelineDock) {
        w.m_pTimelineDock->Reset();
        for (size_t i = 0; i < entries.size(); ++i) {
            // A tile whose thumbnail could not be read shows no picture, never another's.
            auto* rgb48 = entries[i].rgb48.empty() ? nullptr : const_cast<unsigned short*>(entries[i].rgb48.data());
            const bool last = i + 1 == entries.size();
            w.m_pTimelineDock->AddItem(rgb48, Documents::UNDO_THUMB_WIDTH, Documents::UNDO_THUMB_HEIGHT, int(i),
                                       entries[i].dateTime, last);
        }
        w.AutoDeleteTimeline(false);
    }
    if (previews)
        w.m_pPresetsDockWidget->CreateAllPreviews(true);
}

void CMainWindowDocumentHost::PushToFront() { m_Docks.pushToFront(); }
void CMainWindowDocumentHost::MarkWelcomeShown() { w.WebLinks().MarkWelcomeShown(); }
void CMainWindowDocumentHost::UpdateWindowTitle() { w.updateWindowTitle(); }

void CMainWindowDocumentHost::ShowFilterPluginModeInformation(int code) { w.ShowFilterPluginModeInformation(code); }

void CMainWindowDocumentHost::SetImportApplication(const QString& application, const QString& pluginType)
{
    // The window title leaves the document out while the filter plug-in mode holds.
    w.SetImportApplication(application, pluginType);
    // The window also sets the export areas of both docks.
    Model::SetImportApplication(application == QLatin1String("none") ? QString() : application);
}

void CMainWindowDocumentHost::BrowseFolderLater(const QString& folder)
{
    HDRMainWindow* window = &w;
    if (w.m_pBatchWindow)
        w.m_pBatchWindow->setDragDropFolder(folder);
    QTimer::singleShot(10, window, [window] { window->DocumentController().ExposureSeriesBrowse(); });
}

void CMainWindowDocumentHost::RunBatchWindow(int mode, int hdr, QStringList& seriesPaths, QStringList& chosenPaths)
{
    seriesPaths.clear();
    chosenPaths.clear();
    if (!w.m_pBatchWindow)
        return;
    w.m_pBatchWindow->setWindowMode(mode);
    w.m_pBatchWindow->setHDRMode(hdr);
    w.m_pBatchWindow->exec();
    seriesPaths = w.m_pBatchWindow->m_SeriesToOpen;
    chosenPaths = w.m_pBatchWindow->m_FilesToOpen;
}

void CMainWindowDocumentHost::RememberGroupboxStates()
{
    if (w.m_pRAWDevelopmentWindow)
        w.m_pRAWDevelopmentWindow->rememberGroupboxStates();
}

void CMainWindowDocumentHost::DisableAllGroupboxStates()
{
    if (w.m_pRAWDevelopmentWindow)
        w.m_pRAWDevelopmentWindow->disableAllGroupboxStates();
}

void CMainWindowDocumentHost::RecoverGroupboxStates()
{
    if (w.m_pRAWDevelopmentWindow)
        w.m_pRAWDevelopmentWindow->recoverGroupboxStates();
}

bool CMainWindowDocumentHost::RawDevelopment()
{
    // The confirm button closes the dialog (a rejection); the flag tells it apart.
    if (!w.m_pRAWDevelopmentWindow)
        return false;
    w.m_pRAWDevelopmentWindow->exec();
    return w.m_pRAWDevelopmentWindow->m_bConfirmed;
}

SStackAlignment CMainWindowDocumentHost::StackAlignment()
{
    SStackAlignment a;
    if (HDRRAWDevelopmentWindow* raw = w.m_pRAWDevelopmentWindow) {
        a.radiusFraction = raw->m_pAlignmentSearchRadiusSlider->GetValueF();
        a.quality = raw->GetAlignQualityByCheckdState();
        a.interpolation = raw->m_pAlignmentReduceArtifactsComboBox->currentIndex();
    }
    return a;
}

bool CMainWindowDocumentHost::SaveStackResult(const QString& path, unsigned short* rgb48, int width, int height,
                                              const QString& metadataFrom)
{
    return w.SaveImageFile(path, rgb48, 100, false, width, height, metadataFrom, nullptr) == ResultWriter::EStatus::Ok;
}

bool CMainWindowDocumentHost::CalculationRunning() { return HDRProgressThread::Current() != nullptr; }

} // namespace Documents
