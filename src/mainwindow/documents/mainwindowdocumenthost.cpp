// The main window's side of the document operations, on the parts the window
// handed over. Windows and docks are reached only through what they offer; each
// step is skipped when its window does not exist.
#include "mainwindow/documents/mainwindowdocumenthost.h"

#include "app/hdrprogresswindow.h"
#include "app/options.h"
#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "mainwindow/documents/document.h"
#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/documents/historycontroller.h"
#include "mainwindow/shell/addoncontroller.h"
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

// The argument has been moved from by the time the document is fetched, so it is read through
// m_Views. This needs m_Views to be declared before m_Document in the class, since members are
// initialised in declaration order. The document pointer must not be null.
CMainWindowDocumentHost::CMainWindowDocumentHost(SDocumentViews views)
    : m_Views(std::move(views)), m_Document(*m_Views.document)
{
}

namespace {
// A null window is fine, because qobject_cast returns null for it. The editor test has to come
// first: a CDialog that is also a QDialog would otherwise be rejected like a plain one. Widgets of
// other types are left as they are.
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

CExposureSeries* CMainWindowDocumentHost::Series() const { return m_Document.Series(); }
void CMainWindowDocumentHost::SetSeries(CExposureSeries* series) { m_Document.SetSeries(series); }
QString CMainWindowDocumentHost::ProjectPath() const { return m_Document.ProjectPath(); }
void CMainWindowDocumentHost::SetProjectPath(const QString& path) { m_Document.SetProjectPath(path); }
bool CMainWindowDocumentHost::ExampleProject() const { return m_Document.IsExampleProject(); }
void CMainWindowDocumentHost::SetExampleProject(bool on) { m_Document.SetExampleProject(on); }
// A missing action reads as disabled, so the answer is false both then and when there is nothing
// to save.
bool CMainWindowDocumentHost::SaveEnabled() const { return m_Views.saveProject && m_Views.saveProject->isEnabled(); }
void CMainWindowDocumentHost::SetSaveEnabled(bool on)
{
    if (m_Views.saveProject)
        m_Views.saveProject->setEnabled(on);
}
bool CMainWindowDocumentHost::SaveAsEnabled() const
{
    return m_Views.saveProjectAs && m_Views.saveProjectAs->isEnabled();
}
void CMainWindowDocumentHost::SetSaveAsEnabled(bool on)
{
    if (m_Views.saveProjectAs)
        m_Views.saveProjectAs->setEnabled(on);
}
// The history controller is used without a test here and in RestoreTimeline, so it has to be set
// before either runs.
int CMainWindowDocumentHost::UndoLevel() const { return m_Views.history->UndoLevel(); }
void CMainWindowDocumentHost::SetUndoLevel(int level) { m_Views.history->SetUndoLevel(level); }
bool CMainWindowDocumentHost::UndoSaveFlag() const { return m_Document.IsWritingUndo(); }
bool CMainWindowDocumentHost::PostProcessingView() const
{
    // The view is derived from the exposure dock and not stored anywhere, so code that hides that
    // dock also changes this answer. isHidden tells whether the dock itself was hidden; isVisible
    // would also be false while the main window is not on screen.
    return !m_Views.exposureDock || m_Views.exposureDock->isHidden();
}
QString CMainWindowDocumentHost::PerUserFolder() const { return m_Views.userFolder; }
QString CMainWindowDocumentHost::ApplicationFolder() const { return QCoreApplication::applicationDirPath(); }
QString CMainWindowDocumentHost::PathFromFolderSettings(const QString& key)
{
    return m_Document.pathfromFolderSettings(key);
}
void CMainWindowDocumentHost::PathToFolderSettings(const QString& path, const QString& key, bool folderOnly)
{
    m_Document.pathToFolderSettings(path, key, folderOnly);
}
QString CMainWindowDocumentHost::FileFilterFromSettings() { return m_Document.fileFilterFromSettings(); }
void CMainWindowDocumentHost::FileFilterToSettings(const QString& filter) { m_Document.fileFilterToSettings(filter); }
QString CMainWindowDocumentHost::OptionsPath(EStandardFolder folder)
{
    // The settings may not be available, which gives an empty path. The enum value is used
    // directly as the index of the path, so its order must match that of the settings.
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
void CMainWindowDocumentHost::Statistic(const QString& key, int amount) { m_Views.count(key, amount); }

void CMainWindowDocumentHost::CloseToolWindows()
{
    // A window never built has nothing open: it is not built to be closed.
    for (QWidget* window : m_Views.toolWindows())
        CloseIfVisible(window);
    // The benchmark puts its gauge back to rest when the program closes it.
    if (HDRBenchmarkWindow* bench = m_Views.benchmark->Built(); bench && bench->isVisible())
        bench->CloseControlled();
    // The browser's opener must learn that it was closed from outside.
    if (m_Views.browser && m_Views.browser->isVisible())
        m_Views.browser->CloseControlled();
    // The panorama is reset whether or not it is visible, unlike the windows above.
    if (HDRPanoramaView* panorama = m_Views.panorama->Built())
        panorama->resetClicked();
    // trigger() toggles a checkable action, so without the isChecked test this would switch full
    // screen on instead of leaving it.
    if (m_Views.showFullscreen && m_Views.showFullscreen->isChecked())
        m_Views.showFullscreen->trigger();
}

void CMainWindowDocumentHost::BeforeAskToSave()
{
    MP_UI_SetDisplayGammaHDRMode(0);
    if (m_Views.operatorDock)
        m_Views.operatorDock->SetDeGhostValuesFromRAWDevelopment();
}

void CMainWindowDocumentHost::ResetViewsBeforeDelete()
{
    // Previews are stopped only while the post-processing action is checked, the same condition
    // under which RestoreTimeline stops and restarts them.
    if (m_Views.postProcessing && m_Views.postProcessing->isChecked() && m_Views.presetsDock)
        m_Views.presetsDock->StopAllPreviews();
    if (m_Views.postProcessingDock)
        m_Views.postProcessingDock->Denoise()->ResetDeNoiseForNewProject();
    m_Views.fitOnNextCalculation();
    if (m_Views.presetsDock)
        m_Views.presetsDock->Filter()->ClearSearchFilter();
    m_Views.clearExposureDockStates();
}

void CMainWindowDocumentHost::ResetViewsAfterDelete()
{
    // The document's pointers to the current post-processing and the selected exposure are cleared
    // before any view is reset, so a view that asks for them during its reset finds null and not
    // the old project's objects.
    m_Document.SetCurrentPostProcessing(nullptr);
    m_Document.SetSelectedExposure(nullptr);
    m_Views.hideAllSubWindows();
    // A new project forgets the retouch corrections of the old one.
    if (CStencilPainter* painter = m_Views.stencilPainter->Built())
        painter->Clear();
    // The player's mode, speed and blends start afresh with the new document.
    if (CSequencePlayer* player = m_Views.sequencePlayer->Built())
        player->Clear();
    if (m_Views.exifDock)
        m_Views.exifDock->ShowDefaultCategories();
    if (m_Views.compareDock)
        m_Views.compareDock->Reset();
    MP_ClearBuffer();
    if (m_Views.frameColor)
        m_Views.frameColor->setEnabled(false);
    if (m_Views.presetsDock) {
        // The time is taken only for the console line below; the reset does not depend on it.
        const double t = MP_UI_GetActualTime();
        m_Views.presetsDock->Tiles()->ResetAllPresets();
        std::cout << "m_pPresetsDockWidget->ResetAllPresets() -> " << MP_UI_CalcTimeDifference(t) << " ms" << std::endl;
        m_Views.presetsDock->Tiles()->resetCalculatedStates();
        m_Views.presetsDock->Tiles()->resetLabelHighlights();
        m_Views.presetsDock->Tiles()->ScrollToStart();
        m_Views.presetsDock->Previews()->ClearAllPreviews();
    }
    if (m_Views.operatorDock)
        m_Views.operatorDock->ResetForNewProject();
    if (m_Views.postProcessingDock) {
        m_Views.postProcessingDock->Radar()->ResetRadarLabel();
        m_Views.postProcessingDock->Radar()->ClearRadarLabel();
    }
    if (m_Views.exposureDock)
        m_Views.exposureDock->ResetPresetToIndex(1);
    // Both crop windows are reset, the one for the result and the one for the series; either may
    // be null.
    for (CCropWindow* crop : {m_Views.crop, m_Views.cropSeries})
        if (crop)
            crop->Reset();
    if (m_Views.timelineDock)
        m_Views.timelineDock->Reset();
    // This decides by the number of timeline entries whether the dock shows, so it has to follow
    // the timeline's Reset. Called earlier it would still see the old project's tiles.
    m_Views.timelineByEntries();
    // Set after the view resets, so a change that one of them may have counted does not mark the
    // empty document as modified.
    m_Document.SetChangeCounter(0);
    // PostLoad enables these again except getUndo, whose state follows the undo points and not the
    // loading of a document.
    for (QAction* a : {m_Views.setUndo, m_Views.getUndo, m_Views.timelineWindow, m_Views.showInfo})
        if (a)
            a->setEnabled(false);
    m_Views.setupToolBar(false);
    m_Views.startDocks();
    if (m_Views.infoDock) {
        // The normal info dock gives way to the start one, and both get the default text. PostLoad
        // does the reverse: it fixes the size again, hides the start dock and shows this one if
        // its action is checked.
        m_Views.infoDock->EnableFixedSize(false);
        m_Views.infoDock->hide();
        m_Views.infoDock->UpdateText(m_Views.webLinks->DefaultInfoText());
    }
    if (m_Views.infoDockStart) {
        m_Views.infoDockStart->UpdateText(m_Views.webLinks->DefaultInfoText());
        m_Views.infoDockStart->show();
    }
}

bool CMainWindowDocumentHost::PrepareExposureSeries() { return m_Views.merge().PrepareExposureSeries(); }

int CMainWindowDocumentHost::LoadProgressCategories()
{
    const ImageLoading::SRawDevelopmentOptions& o = ImageLoading::RawDevelopmentOptions();
    // Three categories are always counted and each active option adds one, so the result lies
    // between 3 and 6. With optimizing and deghosting on but no preview rebuild it is 5. A new
    // loading stage with its own progress category has to be added here too.
    return 3 + (o.AlignmentRebuildsPreview() ? 1 : 0) + (o.optimizeGroup ? 1 : 0) + (o.deghostGroup ? 1 : 0);
}

int CMainWindowDocumentHost::ImageTypeIndex() { return ImageLoading::RawDevelopmentOptions().imageType; }

// Brings the window from its start state to a loaded document. The order matters: the merge is
// shown first, then docks and actions are set for the view, textures and the noise measurement
// follow, and only then is an image computed. A series may be missing, so each use of it is
// tested.
void CMainWindowDocumentHost::PostLoad(bool fromProject, bool projectInPostProcessing, bool autoDenoise)
{
    // Only a project that was not saved in post-processing opens in the HDR view. Freshly loaded
    // images have fromProject false and go to post-processing whatever the second argument says.
    const bool hdrView = fromProject && !projectInPostProcessing;
    MP_UI_SetDisplayGammaHDRMode(0);
    // Shows the merge and enables the result's commands (save, send, print, EXIF, histogram).
    m_Views.merge().UpdateExposureDisplay(false, true, false);
    CExposureSeries* series = m_Document.Series();
    if (m_Views.exifDock)
        m_Views.exifDock->UpdateExif(series ? series->m_pMaster : nullptr);
    // The exposure and operator docks are shown in the HDR view, the presets and post-processing
    // docks in the other, so exactly one pair is on. PostProcessingView later reads the view from
    // the exposure dock.
    ShowDock(m_Views.exposureDock, hdrView);
    ShowDock(m_Views.operatorDock, hdrView);
    // The EXIF and histogram docks do not depend on the view; they follow their actions, so the
    // user's choice survives loading another document.
    ShowDock(m_Views.exifDock, m_Views.showExif && m_Views.showExif->isChecked());
    ShowDock(m_Views.histogramDock, m_Views.showHistogram && m_Views.showHistogram->isChecked());
    ShowDock(m_Views.presetsDock, !hdrView);
    ShowDock(m_Views.postProcessingDock, !hdrView);
    m_Document.SetCurrentPostProcessing(nullptr);
    ShowDock(m_Views.preview, true);
    if (m_Views.imageToolBar)
        m_Views.imageToolBar->show();
    if (m_Views.preview) {
        // The button has a use only while the preview is scaled down: at a factor of 0.5 it shows,
        // at 1.0 it is hidden.
        m_Views.preview->SetPreviewButtonVisible(MP_UI_GetPreviewScalingFactor() < 1.0f);
        if (series && series->HasStateChanged(true))
            m_Views.preview->SetRefreshButtonEnabled(false);
    }
    if (m_Views.infoDock) {
        m_Views.infoDock->EnableFixedSize(true);
        m_Views.infoDock->setVisible(m_Views.showInfo && m_Views.showInfo->isChecked());
    }
    if (m_Views.showInfo)
        m_Views.showInfo->setEnabled(true);
    ShowDock(m_Views.infoDockStart, false);
    for (QAction* a : {m_Views.saveProjectAs, m_Views.frameColor, m_Views.setUndo, m_Views.timelineWindow})
        if (a)
            a->setEnabled(true);
    m_Views.setupToolBar(true);
    // Once per run, before any operator samples a texture slot.
    m_Views.addons->EnsureTexturesLoaded();
    // Must run before the automatic denoise below, which picks its preset by the noise measured
    // here.
    if (series)
        Processing::CProcessingController::MeasureSourceNoise(*series);
    // The preset for the measured noise; choosing it computes the image.
    if (m_Views.postProcessingDock && autoDenoise)
        m_Views.postProcessingDock->Denoise()->DeNoiseAutoButtonClick();
    // The two views end differently: the HDR view only arranges its docks, the other one enters
    // post-processing and so starts its processing.
    if (hdrView)
        m_Views.mergeDocks();
    else
        m_Views.processing().PostProcessing(false);
    ShowDock(m_Views.compareDock, m_Views.compareWindow && m_Views.compareWindow->isChecked());
    ShowDock(m_Views.timelineDock, m_Views.timelineWindow && m_Views.timelineWindow->isChecked());
    m_Views.updateWindowTitle();
}

// Shared by the member of the same name and by callers that have a dock but no host. Without a
// dock the series keeps the kernel and parameters it had.
void CopyOperatorInto(const HDROperatorDockWidget* operatorDock, CExposureSeries& series)
{
    if (!operatorDock)
        return;
    series.m_strKernelName = operatorDock->GetKernelName();
    // The two-dimensional table is handed over as one flat run without its size, so it must have
    // room for everything the dock writes. Changing the table's dimensions means changing the
    // dock's side as well.
    operatorDock->GetParameterValues(&series.m_fParameters[0][0]);
}

void CMainWindowDocumentHost::CopyOperatorInto(CExposureSeries& series)
{
    // The namespace is needed: inside the class the plain name finds this member, which takes one
    // argument, and hides the free function.
    Documents::CopyOperatorInto(m_Views.operatorDock, series);
}

// Refills the timeline from the entries read with a project. The preset previews are stopped
// meanwhile and started again at the end.
void CMainWindowDocumentHost::RestoreTimeline(const std::vector<Documents::STimelineEntry>& entries, int undoLevel)
{
    // Worked out once, so the restart at the end matches the stop even if the action's state
    // changes in between.
    const bool previews = m_Views.postProcessing && m_Views.postProcessing->isChecked() && m_Views.presetsDock;
    if (previews)
        m_Views.presetsDock->StopAllPreviews();
    // A level of -1 means no undo points, while 0 is already the first one. trigger() toggles, so
    // it is used only while the action is unchecked; otherwise it would hide the timeline.
    if (undoLevel >= 0 && m_Views.timelineWindow && !m_Views.timelineWindow->isChecked())
        m_Views.timelineWindow->trigger();
    if (m_Views.timelineDock) {
        m_Views.timelineDock->Reset();
        for (size_t i = 0; i < entries.size(); ++i) {
            // A tile whose thumbnail could not be read shows no picture, never another's.
            auto* rgb48 = entries[i].rgb48.empty() ? nullptr : const_cast<unsigned short*>(entries[i].rgb48.data());
            // With three entries the flag is false, false, true, so the dock learns which tile
            // ends the series.
            const bool last = i + 1 == entries.size();
            // The position in the vector becomes the tile's index, so the entries have to come in
            // undo-level order without gaps. No size goes with a thumbnail: one that is not empty
            // must hold the full UNDO_THUMB_WIDTH x UNDO_THUMB_HEIGHT picture with three samples a
            // pixel.
            m_Views.timelineDock->AddItem(rgb48, Documents::UNDO_THUMB_WIDTH, Documents::UNDO_THUMB_HEIGHT, int(i),
                                          entries[i].dateTime, last);
        }
        // Runs once all tiles are in place, since it removes the oldest points. With false it does
        // not stop the loading to ask.
        m_Views.history->AutoDeleteTimeline(false);
    }
    if (previews)
        m_Views.presetsDock->CreateAllPreviews(true);
}

void CMainWindowDocumentHost::PushToFront() { m_Views.pushToFront(); }
void CMainWindowDocumentHost::MarkWelcomeShown() { m_Views.webLinks->MarkWelcomeShown(); }
void CMainWindowDocumentHost::UpdateWindowTitle() { m_Views.updateWindowTitle(); }

void CMainWindowDocumentHost::ShowFilterPluginModeInformation(int code) { m_Views.filterPluginInformation(code); }

// The word "none" goes to the window as it is, but the model receives an empty string for it. Code
// that asks the model must therefore test for empty and not for "none".
void CMainWindowDocumentHost::SetImportApplication(const QString& application, const QString& pluginType)
{
    // The window title leaves the document out while the filter plug-in mode holds.
    m_Views.setImportApplication(application, pluginType);
    // The window also sets the export areas of both docks.
    Model::SetImportApplication(application == QLatin1String("none") ? QString() : application);
}

void CMainWindowDocumentHost::BrowseFolderLater(const QString& folder)
{
    if (m_Views.batch)
        m_Views.batch->setDragDropFolder(folder);
    // The delay lets the present event handler return before the browsing starts. With the window
    // as context object, Qt drops the call if the window is destroyed first. The lambda copies the
    // documents function instead of capturing this, so it does not depend on the host's lifetime.
    QTimer::singleShot(10, m_Views.window, [documents = m_Views.documents] { documents().ExposureSeriesBrowse(); });
}

void CMainWindowDocumentHost::RunBatchWindow(int mode, int hdr, QStringList& seriesPaths, QStringList& chosenPaths)
{
    // Cleared before the window is tested, so a caller never finds its old paths when there is no
    // batch window.
    seriesPaths.clear();
    chosenPaths.clear();
    if (!m_Views.batch)
        return;
    m_Views.batch->setWindowMode(mode);
    m_Views.batch->setHDRMode(hdr);
    // Blocks until the window is closed, so both modes must be set before it and the lists read
    // after it. The dialog's result code is not used: the two lists alone tell what to open.
    m_Views.batch->exec();
    seriesPaths = m_Views.batch->m_SeriesToOpen;
    chosenPaths = m_Views.batch->m_FilesToOpen;
}

void CMainWindowDocumentHost::RememberGroupboxStates()
{
    if (m_Views.rawDevelopment)
        m_Views.rawDevelopment->rememberGroupboxStates();
}

void CMainWindowDocumentHost::DisableAllGroupboxStates()
{
    if (m_Views.rawDevelopment)
        m_Views.rawDevelopment->disableAllGroupboxStates();
}

void CMainWindowDocumentHost::RecoverGroupboxStates()
{
    if (m_Views.rawDevelopment)
        m_Views.rawDevelopment->recoverGroupboxStates();
}

bool CMainWindowDocumentHost::RawDevelopment()
{
    // The confirm button closes the dialog (a rejection); the flag tells it apart.
    if (!m_Views.rawDevelopment)
        return false;
    m_Views.rawDevelopment->exec();
    // False covers both a missing window and one closed without confirming, so a caller treats
    // them alike.
    return m_Views.rawDevelopment->m_bConfirmed;
}

SStackAlignment CMainWindowDocumentHost::StackAlignment()
{
    // Without the development window the struct's own defaults are returned. With it the values
    // come straight from the controls, even if the dialog was not opened in this run.
    SStackAlignment a;
    if (HDRRAWDevelopmentWindow* raw = m_Views.rawDevelopment) {
        // This is the slider's plain fraction, not the radius that Stacking::SearchRadius makes of
        // it. Mapping it here as well would apply the mapping twice.
        a.radiusFraction = raw->m_pAlignmentSearchRadiusSlider->GetValueF();
        a.quality = raw->GetAlignQualityByCheckdState();
        a.interpolation = raw->m_pAlignmentReduceArtifactsComboBox->currentIndex();
    }
    return a;
}

bool CMainWindowDocumentHost::SaveStackResult(const QString& path, unsigned short* rgb48, int width, int height,
                                              const QString& metadataFrom)
{
    return m_Views.savePicture(path, rgb48, width, height, metadataFrom);
}

// Judged by whether a progress thread exists at this moment, so the answer can be out of date soon
// after and should be asked for right before use.
bool CMainWindowDocumentHost::CalculationRunning() { return HDRProgressThread::Current() != nullptr; }

} // namespace Documents
