// The main window's document operations: received messages and drops and the
// project commands. Each forwards to the documents controller, which holds the
// logic; this file only connects the window to it and hands the controller's
// host the window's parts.
#include "mainwindow/shell/hdrmainwindow.h"

#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/documents/mainwindowdocumenthost.h"
#include "mainwindow/output/outputcontroller.h"
#include "mainwindow/shell/controllerowner.h"
#include "mainwindow/shell/dockcontroller.h"
#include "mainwindow/shell/subwindows.h"

#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

// The docks, windows, actions and steps the document operations touch; all exist
// by the time the first document command runs.
Documents::SDocumentViews Documents::DocumentViewsOf(HDRMainWindow& w)
{
    // The struct mixes three kinds of access: pointers copied now, addresses of window members,
    // and callables that ask the window later. The callables hold the window by reference, so the
    // struct must not be used after the window is gone.
    Documents::SDocumentViews v;
    v.window = &w;
    v.userFolder = w.UserFolder();
    v.document = &w.Document();
    // This accessor runs at once, unlike the documents accessor below. The history controller
    // reaches the documents controller through a callable of its own, which keeps the two from
    // needing each other while they are set up.
    v.history = &w.HistoryController();
    v.addons = &w.AddonController();
    v.webLinks = &w.WebLinks();
    // The controllers are handed over as callables and looked up at each use. Calling
    // DocumentController() directly here could re-enter it, because this function supplies the
    // parts for that same controller.
    v.documents = [&w]() -> Documents::CDocumentController& { return w.DocumentController(); };
    v.merge = [&w]() -> Merge::CMergeController& { return w.MergeController(); };
    v.processing = [&w]() -> Processing::CProcessingController& { return w.ProcessingController(); };
    // The docks and windows from here to the crop windows are taken as they stand at this call; a
    // member assigned afterwards would not show up in the struct.
    v.exposureDock = w.m_pExposureSeriesDock;
    v.operatorDock = w.m_pHDROperatorDock;
    v.exifDock = w.m_pExifDock;
    v.histogramDock = w.m_pHistogramDock;
    v.postProcessingDock = w.m_pPostProcessingDockWidget;
    v.presetsDock = w.m_pPresetsDockWidget;
    v.infoDock = w.m_pInfoDockWidget;
    v.infoDockStart = w.m_pInfoDockWidgetStart;
    v.compareDock = w.m_pCompareDock;
    v.timelineDock = w.m_pTimelineDock;
    v.preview = w.m_pImagePreview;
    v.imageToolBar = w.toolBarImage;
    v.rawDevelopment = w.m_pRAWDevelopmentWindow;
    v.batch = w.m_pBatchWindow;
    v.browser = w.m_pAlgorithmBrowser;
    v.crop = w.m_pCropWindow;
    v.cropSeries = w.m_pCropWindowES;
    // Here the address of the member is passed instead of its value, so a window created later is
    // still reached through it.
    v.benchmark = &w.m_pBenchmarkWindow;
    v.panorama = &w.m_pPanoramaView;
    v.stencilPainter = &w.m_pStencilPainter;
    v.sequencePlayer = &w.m_pSequencePlayer;
    // The list is put together anew at each call and therefore shows the state of that moment.
    // Entries with Built() ask the holder for its window, the others are plain members. A new tool
    // window that should be treated like these has to be added here.
    v.toolWindows = [&w] {
        return std::vector<QWidget*>{w.m_pAboutWindow.Built(),     w.m_pShortcutWindow,
                                     w.m_pRawformatWindow.Built(), w.m_pGradientWindow.Built(),
                                     w.m_pOptionsWindow,           w.m_pRawModule.Built(),
                                     w.m_pSequencePlayer.Built(),  w.m_pCropWindow,
                                     w.m_pCropWindowES,            w.m_pStencilPainter.Built(),
                                     w.m_pGeometryPainter,         w.m_pSRCompareWindow};
    };
    v.saveProject = w.saveProjectAct;
    v.saveProjectAs = w.saveProjectAsAct;
    v.postProcessing = w.postProcessingAct;
    v.showFullscreen = w.showFullscreenAct;
    v.showExif = w.showExifAct;
    v.showHistogram = w.showHistogramAct;
    v.showInfo = w.showInfoAct;
    v.frameColor = w.frameColorAct;
    v.setUndo = w.setUndoAct;
    v.getUndo = w.getUndoAct;
    v.timelineWindow = w.timelineWindowAct;
    v.compareWindow = w.compareWindowAct;
    v.hideAllSubWindows = [&w] { w.DockController().hideAllSubWindows(); };
    v.clearExposureDockStates = [&w] { w.DockController().ClearAllSelectedExposureDockStates(); };
    v.timelineByEntries = [&w] { w.DockController().SetTimelineVisibleByEntryAmount(); };
    v.pushToFront = [&w] { w.DockController().pushToFront(); };
    v.updateWindowTitle = [&w] { w.updateWindowTitle(); };
    // The names differ on the two sides: asking for a fit on the next calculation means rearming
    // the dock controller's first-calculation state.
    v.fitOnNextCalculation = [&w] { w.DockController().RearmFirstCalculation(); };
    v.setupToolBar = [&w](bool imageLayout) { w.setupToolBar(imageLayout); };
    // This and the next callable go through the same dock update and differ only in the mode:
    // eNone for the start layout, eExposureEditing for merging.
    v.startDocks = [&w] { w.DockController().updateDockWidgets(Shell::CDockController::eNone); };
    v.mergeDocks = [&w] { w.DockController().updateDockWidgets(Shell::CDockController::eExposureEditing); };
    v.filterPluginInformation = [&w](int code) { w.OutputController().ShowFilterPluginModeInformation(code); };
    v.setImportApplication = [&w](const QString& application, const QString& pluginType) {
        w.OutputController().SetImportApplication(application, pluginType);
    };
    v.savePicture = [&w](const QString& path, unsigned short* rgb48, int width, int height,
                         const QString& metadataFrom) {
        // The detailed writer status is reduced to a bool: anything other than Ok counts as not
        // saved. Callers of this callable cannot choose the fixed arguments.
        return w.OutputController().SaveImageFile(path, rgb48, 100, false, width, height, metadataFrom, nullptr) ==
               ResultWriter::EStatus::Ok;
    };
    v.count = [&w](const QString& name, int value) { w.HandleStatisticValue(name, value); };
    return v;
}

Documents::CDocumentController& HDRMainWindow::DocumentController()
{
    using Owner = Shell::TControllerOwner<Documents::CMainWindowDocumentHost, Documents::CDocumentController,
                                          Documents::CWidgetPrompter>;
    // The parts come as a callable, so DocumentViewsOf runs only when the owner asks for them, not
    // on each call of this accessor. All members below that need the controller go through here
    // rather than keeping a pointer.
    return Owner::OfParts(
        this, "documents", [this] { return Documents::DocumentViewsOf(*this); }, this,
        [this](const QString& sheet) { return ReplaceStyleSheetCodes(sheet, 0x7FFFFFFF); });
}

// ---- Received messages --------------------------------------------------------------------
void HDRMainWindow::InterpretReceivedMessage(QString path, bool flag) { DocumentController().InterpretReceivedMessage(path, flag); }

void HDRMainWindow::dropEvent(QDropEvent* event)
{
    // In filter plug-in mode a drop is answered with the information message and the event is left
    // unaccepted, so no path reaches the controller.
    if (DocumentController().FilterPluginMode()) {
        OutputController().ShowFilterPluginModeInformation(1);
        return;
    }
    if (!event->mimeData()->hasUrls())
        return;
    // The drop is accepted as soon as it carries URLs, whatever the controller then makes of them.
    event->acceptProposedAction();
    QStringList paths;
    // A URL that is not a local file gives an empty string, which still goes into the list; Drop
    // has to cope with such entries.
    for (const QUrl& url : event->mimeData()->urls())
        paths << url.toLocalFile();
    DocumentController().Drop(paths);
}

// ---- Project commands ----------------------------------------------------------------------
bool HDRMainWindow::newProject() { return DocumentController().NewProject(); }
void HDRMainWindow::exampleProject()
{
    const QObject* action = sender();
    // sender() is null when this is called directly and not through a signal. That case, like any
    // action other than the second and third, opens example 1.
    const int number = action == exampleProject2Act ? 2 : action == exampleProject3Act ? 3 : 1;
    DocumentController().ExampleProject(number);
}
bool HDRMainWindow::SaveProjectFromFilePath(QString path) { return DocumentController().SaveProjectFromFilePath(path); }

void HDRMainWindow::EnableSaveProjectAction() { saveProjectAct->setEnabled(true); }
