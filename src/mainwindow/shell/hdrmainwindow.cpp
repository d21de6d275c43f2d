// The main window's construction in its fixed, logged order, its destruction,
// the close handling, the recovery question and the window title.
//
// Every construction step writes "<ms> ms - <step>" to standard output (start-up
// sends it into startup.log); the last line " ms - MainWindow Init" gives the
// time since the constructor began.
#include "mainwindow/shell/hdrmainwindow.h"
#include "mainwindow/documents/document.h"
#include "mainwindow/shell/addoncontroller.h"
#include "mainwindow/shell/dockcontroller.h"
#include "mainwindow/shell/weblinks.h"
#include "mainwindow/shell/windowlayout.h"
#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/documents/historycontroller.h"
#include "mainwindow/documents/projectfile.h"
#include "mainwindow/output/outputcontroller.h"
#include "mainwindow/shell/hdrpixmapcreator.h"
#include "mainwindow/shell/webtexts.h"
#include "mainwindow/shell/mergecontroller.h"
#include "mainwindow/shell/processingcontroller.h"
#include "mainwindow/shell/windowhosts.h"

#include "app/ShortcutHelper.h"
#include "app/hdrprogresswindow.h"
#include "app/hdrstatistic.h"
#include "app/options.h"
#include "app/platform.h"
#include "engine/MP_calc.h"
#include "mainwindow/shell/subwindows.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/openclmanager.h"
#include "postprocessing/autodenoise.h"
#include "postprocessing/dockmodes.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/ppchaineditor.h"
#include "views/hdrimagepreview.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrcursor.h"
#include "widgets/hdrdialogs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMetaObject>
#include <QShortcut>
#include <QToolBar>
#include <iostream>

// Neither pointer owns its object. They are set early in the construction and while the
// information dock is built, and the destructor clears them if they still name this window's
// objects.
HDRMainWindow* g_pHDRMainWindow = nullptr;
HDRInfoDockWidget* g_pInfoDockWidget = nullptr;

namespace {
// A project is a file plus a data folder beside it with the same base name. The recovery project,
// for example, is Recover.noctaro with Recover.noctarodata, and both have to be removed together.
const char* const kProjectExtension = ".noctaro";
const char* const kProjectDataExtension = ".noctarodata";
} // namespace

// The resources of a static library must be registered by hand (outside any namespace).
static void InitResources() { Q_INIT_RESOURCE(mainwindow); }

// Prints the time since the previous step and then restarts the clock, so each line covers the
// work since the line before it. A part built without its own line, such as the super-resolution
// compare window, is counted in the next one. std::endl flushes, so the last finished step is
// already written if a later one crashes.
void HDRMainWindow::LogStep(const char* name)
{
    std::cout << int(MP_UI_CalcTimeDifference(m_dStepStart)) << " ms - " << name << std::endl;
    m_dStepStart = MP_UI_GetActualTime();
}

namespace {
// Returns the pointer it was given, so a window can be created, named and assigned in one
// expression. Qt recognises docks and tool bars by their object name when it saves or restores a
// main window's state, and style sheets can select by it, so changing a name can break stored
// layouts or styles.
template <class T> T* Named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}
} // namespace

// The steps depend on each other: the user folder must be known before the links and add-ons are
// read, the actions must exist before the docks and windows that use them, and the batch window
// takes the operator and presets docks as arguments. startPath is taken by value because the
// recovery question may replace it. The unnamed int is not used.
HDRMainWindow::HDRMainWindow(int, QString startPath, QString operatingSystem) : QMainWindow(nullptr)
{
    SetUpGlobals(operatingSystem);
    CreateFolders();
    ReadFamilyLinksAndAddons();
    CreateServices();
    ApplyInterfaceStyle();
    CreateCommands();
    CreateExposureDocks();
    CreateViewerDocks();
    CreatePresetDocks();
    CreateStartScreen();
    CreateInfoDocks();
    CreateToolWindows();
    CreateProcessingWindows();
    CreateImagePreview();
    CreateKeyboardShortcuts();
    RestoreLayout();
    // Measured from the constructor's own start time and not from the last step, so this is the
    // total and not one more share of it.
    std::cout << int(MP_UI_CalcTimeDifference(m_dConstructionStart)) << " ms - MainWindow Init" << std::endl;
    m_pWebLinks->SetConstructionEnd(WebTexts::Now());

    // Comes after the layout because it can open a modal question and load a project, for which
    // the docks, the preview and the window title must already be there.
    OfferRecoveryProject(startPath);
    m_pWebLinks->StartVersionAndStatDownloads();
    // Qt 6 reads every C string as UTF-8 already; there is no codec to set.
    // Tool tips, combo-box wheels and Escape in full screen pass this filter.
    qApp->installEventFilter(this);
}

// The dock controller made here receives references to the window's pointer members, not their
// present values. Nearly all of these are still null, and the controller sees each one as soon as
// a later step assigns it. Its callbacks go through m_pDocument, which CreateFolders creates, so
// they must not be called before that.
void HDRMainWindow::SetUpGlobals(const QString& operatingSystem)
{
    m_strOperatingSystem = operatingSystem;
    m_strOpenCLDevice = QString();   // the dispatcher never sets an OpenCL device up
    // Runs before the clock is read, so the time for creating this instance appears neither in the
    // first step nor in the total.
    OpenCLManager::getInstance();
    m_dConstructionStart = MP_UI_GetActualTime();
    m_dStepStart = m_dConstructionStart;
    // Published while the window is still being built. Code that reaches the window through this
    // pointer during construction must expect members that are not assigned yet.
    g_pHDRMainWindow = this;
    // First of the window's parts: the kit's host calls and the actions and docks built next reach it.
    m_pDockController = std::make_unique<Shell::CDockController>(Shell::SDockParts{
        .window = *this,
        .toolBar = toolBar,
        .toolBarImage = toolBarImage,
        .preview = m_pImagePreview,
        .exposureDock = m_pExposureSeriesDock,
        .operatorDock = m_pHDROperatorDock,
        .presetsDock = m_pPresetsDockWidget,
        .postProcessingDock = m_pPostProcessingDockWidget,
        .exifDock = m_pExifDock,
        .histogramDock = m_pHistogramDock,
        .infoDock = m_pInfoDockWidget,
        .compareDock = m_pCompareDock,
        .timelineDock = m_pTimelineDock,
        .postProcessing = postProcessingAct,
        .showInfo = showInfoAct,
        .showExif = showExifAct,
        .showHistogram = showHistogramAct,
        .showHistogramMenu = showHistogramMenuAct,
        .showFullscreen = showFullscreenAct,
        .restoreDefaultWindowState = restoreDefaultWindowStateAct,
        .frameColor = frameColorAct,
        .timelineWindow = timelineWindowAct,
        .compareWindow = compareWindowAct,
        .optionsWindow = m_pOptionsWindow,
        .shortcutWindow = m_pShortcutWindow,
        .statisticWindow = m_pStatisticWindow,
        .rawformatWindow = m_pRawformatWindow,
        .benchmarkWindow = m_pBenchmarkWindow,
        .panoramaView = m_pPanoramaView,
        .sequencePlayer = m_pSequencePlayer,
        .selectedExposure = [this] { return m_pDocument->SelectedExposure(); },
        .currentPreset = [this] { return m_pDocument->CurrentPostProcessing(); },
        .forgetCurrentPreset = [this] { m_pDocument->SetCurrentPostProcessing(nullptr); },
        .count = [this](const QString& name, int value) { HandleStatisticValue(name, value); },
        .recomputeCurrentPreset = [this] { ProcessingController().RecomputeCurrentPreset(); }});
    // These registrations hand out plain pointers to the window. The destructor takes each of them
    // back, so a new registration added here needs its counterpart there.
    Kit::SetMainWindowHost(this);
    Services::SetMainWindow(this);
    Shell::InstallOperatorHost(*this);
    InitResources();
}

// Sets the user folder and creates the document and the output controller. Both receive functions
// that fetch the other controllers when called, so the controllers need not be ready while this
// runs.
void HDRMainWindow::CreateFolders()
{
    // The path ends in a slash, and later code relies on it by appending names directly, as in
    // m_strUserFolder + "Recover" + kProjectExtension.
    m_strUserFolder = QDir::homePath() + "/" + Platform::kProductName + Platform::kEditionWord + "/";
    m_strHomeFolder = QDir::homePath();
    // mkpath also creates missing parent folders and succeeds when the folder is already there, so
    // it can run at every start.
    QDir().mkpath(m_strUserFolder);
    m_pDocument = std::make_unique<Documents::CDocument>(Documents::CDocument::SParts{
        m_strUserFolder,
        [this]() -> Processing::CProcessingController& { return ProcessingController(); },
        [this]() -> Documents::CDocumentController& { return DocumentController(); }});
    // The document stays owned by m_pDocument; both services keep a plain pointer to it. The
    // destructor resets them before the document is destroyed with the window's members.
    Kit::SetDataBuffers(m_pDocument.get());
    Services::SetDocumentImages(m_pDocument.get());
    // The output commands read the window's parts when they run: most are built later.
    m_pOutputController = std::make_unique<Output::COutputController>(Output::SOutputParts{
        this, *m_pDocument, m_strUserFolder,
        [this] {
            // The view pointers are collected anew on each call. Collected once at this point, the
            // docks, the preview and the crop window would all be recorded as null.
            return Output::SOutputViews{m_pPresetsDockWidget, m_pPostProcessingDockWidget, m_pExposureSeriesDock,
                                        m_pHDROperatorDock,   m_pImagePreview,             m_pCropWindow,
                                        postProcessingAct,    sendToComboBox};
        },
        [this]() -> const Documents::SHandOverState& { return DocumentController().HandOver(); },
        [this] { return AddonController().SiblingIdentifiers(); }, [this] { return m_pDocument->IsExampleProject(); },
        [this] { return m_strSaveImageFilter; }, [this] { return m_pWebLinks->Links().homepage; },
        [this](const QString& name, int value) { HandleStatisticValue(name, value); }, [this] { exit(); }});
}

// The installed sibling programs, the link settings and the add-ons.
void HDRMainWindow::ReadFamilyLinksAndAddons()
{
    m_pAddonController = std::make_unique<Shell::CAddonController>(m_strUserFolder, this, *m_pDocument);
    m_pAddonController->LoadAllLumetraSeriesIniInformation();
    LogStep("LoadAllLumetraSeriesIniInformation");
    m_pWebLinks = new Shell::CWebLinks(this, m_strUserFolder,
                                       [this](const QString& name, int value) { HandleStatisticValue(name, value); });
    // The link settings must be loaded before the start screen is built, because its text takes
    // the homepage address from them.
    m_pWebLinks->LoadAllLinkIniInformation();
    LogStep("LoadAllLinkIniInformation");
    // The clean-up runs before the load, so the load works on the state the clean-up leaves
    // behind.
    m_pAddonController->AddonCleanupFiles();
    m_pAddonController->AddonLoadAllInformation();
    LogStep("AddonLoadAllInformation");
    // The slots are final now; the docks built next read them through their hosts.
    MainWindowDock::InstallHost(this);
}

// Cursors, the pixmap service of worker threads and the usage counters.
void HDRMainWindow::CreateServices()
{
    HDRCursor::Init();
    // With Qt::AutoConnection the emitting thread decides. A signal emitted on the window's own
    // thread calls the slot at once; one emitted on a worker is queued and runs on the window's
    // thread, as QPixmap requires. A queued call is handled only when this thread processes its
    // events.
    connect(this, &HDRMainWindow::CreatePixmapThreadSafeSignal, this, &HDRMainWindow::CreatePixmapThreadSafeSlot,
            Qt::AutoConnection);
    // Pixmaps asked for from worker threads are made on this thread (HDRPixmapCreator).
    HDRPixmapCreator::InstallService();
    m_pHDRStatistic = new HDRStatistic(m_strUserFolder);
    m_pHDRStatistic->HandleValue("m_iProgramStarted", 1);
    LogStep("Create m_pHDRStatistic");
}

// The options dialog (the actions read its editor names), the actions, menus and tool bars.
void HDRMainWindow::CreateCommands()
{
    m_pOptionsWindow = Named(new HDROptionsWindow(this), "options_window");
    LogStep("createOptionsWindow");
    // The actions come first, since the menus and tool bars are filled with them and the history
    // controller and the window layout are later given some of them.
    createActions();
    createMenus();
    createToolBar();
    LogStep("createToolBars");
    // By default a Qt main window offers a context menu that switches docks and tool bars on and
    // off. It is suppressed here, so their visibility is changed through the window's own actions,
    // which the dock controller keeps in step.
    setContextMenuPolicy(Qt::NoContextMenu);
}

// The side docks register as project participants in the order they are made:
// exposure series, HDR operator, post-processing, presets.
void HDRMainWindow::CreateExposureDocks()
{
    HDRExposureDockWidget* d = new HDRExposureDockWidget(tr("Belichtungsreihe"), this, Qt::WindowFlags());
    m_pExposureSeriesDock = Named(d, "m_pExposureSeriesDock");
    // Hidden before visibilityChanged is connected, so this first hide does not reach the dock
    // controller. The other docks below are made in the same order.
    d->hide();
    Shell::CDockController& docks = DockController();
    // The signal carries just the new visibility, so the lambda adds which dock it came from.
    // Capturing docks by reference is valid after this method returns, because docks is itself a
    // reference and the capture refers to the controller. The dock is a local pointer and
    // therefore has to be captured by value.
    connect(d, &QDockWidget::visibilityChanged, this, [&docks, d](bool on) { docks.dockVisibilityChanged(d, on); });
    Merge::CMergeController& merge = MergeController();
    using M = Merge::CMergeController;
    // bind_front stores the controller's address and passes the signal's own arguments on behind
    // it. The window is the context object of these connections, so the destructor's disconnect
    // from this window ends them too, although the code they call belongs to the controller.
    connect(d, &HDRExposureDockWidget::activateExposure, this, std::bind_front(&M::ActivateExposure, &merge));
    connect(d, &HDRExposureDockWidget::syntheticExposure, this, std::bind_front(&M::SyntheticExposure, &merge));
    connect(d, &HDRExposureDockWidget::deleteExposure, this, std::bind_front(&M::DeleteExposure, &merge));
    connect(d, &HDRExposureDockWidget::displayExposureColour, this,
            std::bind_front(&M::DisplayExposureColour, &merge));
    connect(d, &HDRExposureDockWidget::displayExposureWeightmap, this,
            std::bind_front(&M::DisplayExposureWeightmap, &merge));
    connect(d, &HDRExposureDockWidget::globalWeightChanged, this, std::bind_front(&M::GlobalWeightChanged, &merge));
    connect(d, &HDRExposureDockWidget::synExposureValueChanged, this,
            std::bind_front(&M::SynExposureValueChanged, &merge));
    Merge::InstallExposureBoxHost(*this);
    LogStep("createExposureDock");

    m_pHDROperatorDock = Named(new HDROperatorDockWidget(tr("HDR Algorithmen"), this, Qt::WindowFlags()),
                               "m_pHDROperatorDock");
    m_pHDROperatorDock->hide();
    connect(m_pHDROperatorDock, &QDockWidget::visibilityChanged, this,
            [&docks, dock = m_pHDROperatorDock](bool on) { docks.dockVisibilityChanged(dock, on); });
    connect(m_pHDROperatorDock, &HDROperatorDockWidget::operatorUpdated, this, [&merge] { merge.OperatorUpdated(); });
    connect(m_pHDROperatorDock, &HDROperatorDockWidget::operatorUpdatedForced, this,
            [&merge] { merge.OperatorUpdatedForced(); });
    LogStep("createHDROperatorDock");
}

void HDRMainWindow::CreateViewerDocks()
{
    m_pExifDock = Named(new HDRExifDockwidget(tr("Exif-Informationen"), this, Qt::WindowFlags()), "m_pExifDock");
    m_pExifDock->hide();
    Shell::CDockController& docks = DockController();
    connect(m_pExifDock, &HDRExifDockwidget::closeClicked, this, [&docks] { docks.exifDockClosed(); });
    // The dock asks for the master exposure when it needs it and does not keep one. After the
    // document changes it therefore sees the new series, and without a series it gets null.
    m_pExifDock->SetMasterSource([this] {
        const CExposureSeries* series = m_pDocument->Series();
        return series ? series->m_pMaster : nullptr;
    });
    LogStep("createExifDock");

    m_pHistogramDock = Named(new HDRHistogramDockWidget(tr("HDR-Histogramm"), this, Qt::WindowFlags()),
                             "m_pHistogramDock");
    m_pHistogramDock->hide();
    connect(m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, this, [&docks] { docks.updateHistogram(); });
    connect(m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, this, [&docks] { docks.showHistogram(); });
    connect(m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, this, [&docks] { docks.histogramDockClosed(); });
    LogStep("createHistogramDock");
}

void HDRMainWindow::CreatePresetDocks()
{
    m_pPostProcessingDockWidget = Named(
        new HDRPostProcessingDockWidget(tr("Expertenmodus"), this, Qt::WindowFlags()), "m_pPostProcessingDockWidget");
    m_pPostProcessingDockWidget->hide();
    // The user path is set before the stored open and closed states are read. closeEvent writes
    // these states back through CollapsiblesToSettings.
    m_pPostProcessingDockWidget->Modes()->SetInitialUserPath(m_strUserFolder);
    m_pPostProcessingDockWidget->Modes()->CollapsiblesFromSettings();
    LogStep("createPostProcessingDock");

    // Both hosts are installed before the presets dock is created, so code that runs while the
    // dock is being built already finds them.
    MainWindowPresets::InstallHost(this);
    MainWindowChain::InstallHost(this);
    m_pPresetsDockWidget = Named(new HDRPresetsDockWidget(tr("Voreinstellungen"), this, Qt::WindowFlags()),
                                 "m_pPresetsDockWidget");
    m_pPresetsDockWidget->hide();
    Shell::CDockController& docks = DockController();
    connect(m_pPresetsDockWidget, &QDockWidget::visibilityChanged, this,
            [&docks, dock = m_pPresetsDockWidget](bool on) { docks.dockVisibilityChanged(dock, on); });
    Processing::CProcessingController& processing = ProcessingController();
    connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::combineClicked, this,
            [&processing] { processing.PresetCombineClicked(); });
    // updatePostProcessing exists as two signals, one of them with an additional bool. qOverload
    // picks the wanted one by its parameter list, and each is passed to the matching overload of
    // the processing controller.
    connect(m_pPresetsDockWidget,
            qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing), this,
            [&processing](CPostProcessing* preset, HDRPresetGroupBox* tile) {
                processing.UpdatePostProcessing(preset, tile);
            });
    connect(m_pPresetsDockWidget,
            qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRPresetsDockWidget::updatePostProcessing), this,
            [&processing](CPostProcessing* preset, HDRPresetGroupBox* tile, bool preview) {
                processing.UpdatePostProcessing(preset, tile, preview);
            });
    LogStep("createPresetDock");

    // The post-processing dock runs the preset inside its own signal.
    connect(m_pPostProcessingDockWidget, &QDockWidget::visibilityChanged, this,
            [&docks, dock = m_pPostProcessingDockWidget](bool on) { docks.dockVisibilityChanged(dock, on); });
    // A direct connection runs the preset before the emitting code continues, so the chain editor
    // can count on the call being done when its signal returns. A queued connection would break
    // that order.
    connect(
        m_pPostProcessingDockWidget->Chain(), &HDRPPChainEditor::updateCurrentPostProcessing, this,
        [&processing] { processing.UpdateCurrentPostProcessing(); }, Qt::DirectConnection);
    // The automatic denoise measures the steps it visits on tiles and shows only the one it keeps.
    m_pPostProcessingDockWidget->AutoDenoise()->SetMeasure(
        [this](CPostProcessing& preset) { return ProcessingController().MeasurePreset(preset); });
    m_pPostProcessingDockWidget->AutoDenoise()->SetReaderMaker(
        [this] { return ProcessingController().StepReader(); });
    // Direct for the same reason as the chain editor's signal: the forced merge has returned by
    // the time the dock goes on after its emit.
    connect(
        m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::updateHDRForced, this,
        [this](bool updateDisplay) { MergeController().UpdateHDRForced(updateDisplay); }, Qt::DirectConnection);
    connect(m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::loadImageRequested, this,
            [this](const QString& path, bool forceNewProject) { DocumentController().LoadImage(path, forceNewProject); });
}

void HDRMainWindow::CreateStartScreen()
{
    // The start text is a translation looked up under a short key. If no translation is loaded,
    // the key itself is the text and the replacements below find nothing to change.
    m_strStartText = tr("Noctaro Start");
    m_strStartText.replace("startup.png", "noctarostartup.png", Qt::CaseInsensitive);
    // The image name was changed one line above, and here the folder is changed. An image written
    // as images\startup.png first becomes images\noctarostartup.png and then
    // ../images/noctarostartup.png. The search includes the opening of the img tag, so other
    // mentions of the folder stay untouched.
    m_strStartText.replace("<img src=\"images\\", "<img src=\"../images/", Qt::CaseInsensitive);
    m_strStartText.replace("CODE_HOMEPAGEURL", m_pWebLinks->Links().homepage, Qt::CaseInsensitive);
    m_pWebLinks->StartWelcomeDownload(COptions::getInstance()->Locale());
    m_pWelcomeWindow = Named(new HDRWelcomeWindow(QString(m_strStartText), m_strUserFolder, true, this),
                             "m_pWelcomeWindow");
    m_pWebLinks->SetWelcomeWindow(m_pWelcomeWindow);
    m_pWebLinks->setDefaultWelcomeTextWithBackground();
    LogStep("createStartScreen");
}

// The information dock and the start screen's own one, whose title bar is an empty widget.
void HDRMainWindow::CreateInfoDocks()
{
    m_pInfoDockWidget = Named(new HDRInfoDockWidget(tr("Informationen"), this, Qt::WindowFlags()),
                              "m_pInfoDockWidget");
    m_pInfoDockWidget->hide();
    connect(m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, this, [this] { DockController().infoDockClosed(); });
    // The global pointer names the main information dock and not the start screen's dock made
    // below.
    g_pInfoDockWidget = m_pInfoDockWidget;
    Kit::SetViewHost(this);
    LogStep("createInfoDock");

    m_pInfoDockWidgetStart = Named(new HDRInfoDockWidget(QString(), this, Qt::WindowFlags()),
                                   "m_pInfoDockWidgetStart");
    // The start screen's information dock is shown at once, while the docks built for work on a
    // document begin hidden.
    m_pInfoDockWidgetStart->show();
    m_pInfoDockWidgetStart->SetIsTitleScreen(true);
    // An empty widget takes the place of the normal title bar, which leaves the dock without a
    // caption, a close button or a handle to drag it by. Passing null would bring the normal title
    // bar back.
    m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget(m_pInfoDockWidgetStart));
    m_pInfoDockWidgetStart->EnableFixedSize(false);
    LogStep("createInfoDockStart");
}

// The development, information and painting windows, the compare and timeline docks.
void HDRMainWindow::CreateToolWindows()
{
    m_pRAWDevelopmentWindow = new HDRRAWDevelopmentWindow(this);
    LogStep("createRAWDevelopmentWindow");
    // Windows hidden at start are built when first asked for; their step stays in the log.
    m_pAboutWindow.SetBuilder(
        [this] { return Named(new HDRAboutWindow(this, m_pWebLinks->Links().homepage), "about_window"); });
    LogStep("createAboutWindow");
    m_pShortcutWindow = Named(new HDRShortcutWindow(this), "shortcut_window");
    // The shortcut window needs the user folder, which CreateFolders has set long before this
    // step.
    m_pShortcutWindow->SetUserFolder(m_strUserFolder);
    LogStep("createShortcutWindow");
    m_pRawformatWindow.SetBuilder([this] { return Named(new HDRRawformatWindow(this), "Rawformat window"); });
    LogStep("createRawformatWindow");
    m_pGradientWindow.SetBuilder([this] { return Named(new HDRGradientWindow(this), "gradient_window"); });
    LogStep("createGradientWindow");
    m_pStyleSelectWindow.SetBuilder([this] { return Named(new HDRStyleSelectWindow(this), "styleseelect_window"); });
    LogStep("createStyleSelectWindow");
    m_pPanoramaView.SetBuilder([this] {
        HDRPanoramaView* view = Named(new HDRPanoramaView(this), "panorama_window");
        // The view receives a function and not a buffer, so it asks the document for the result
        // that is current at that moment. The two pointers are outputs for its width and height.
        view->SetResultSource([this](int* w, int* h) { return Document().GetActualResultBuffer(w, h); });
        return view;
    });
    LogStep("createPanoramaWindow");
    m_pAlgorithmBrowser = Named(new HDRAlgorithmBrowser(this), "HDRalgorithmbrowser");
    LogStep("createAlgorithmBrowserWindow");
    m_pGeometryPainter = Named(new CGeometryPainter(this), "geometry_painter_window");
    LogStep("createGeometyPainterWindow");
    m_pStencilPainter.SetBuilder([this] { return Named(new CStencilPainter(this), "stencil_painter_window"); });
    LogStep("createStencilPainterWindow");
    m_pSequencePlayer.SetBuilder([this] {
        CSequencePlayer* player = Named(new CSequencePlayer(this), "sequence_player_window");
        player->SetSeriesSource([this] { return Document().CurrentSeries(); });
        return player;
    });
    LogStep("createSequencePlayerWindow");
    m_pCompareDock = Named(new CCompareDockWidget(this, Qt::WindowFlags()), "compare_window");
    m_pCompareDock->hide();
    Shell::CDockController& docks = DockController();
    connect(m_pCompareDock, &CCompareDockWidget::SigClosed, this, [&docks] { docks.OnCompareWindowClosed(); });
    // The first function tells whether the post-processing view is active; the other three supply
    // the master, the merged and the post-processed image. The pointer is tested before use, so a
    // missing action counts as not checked.
    m_pCompareDock->SetImageSource(
        {[this] { return postProcessingAct && postProcessingAct->isChecked(); },
         [this](int* width, int* height) { return Document().GetActualMasterBuffer(width, height); },
         [this](int* width, int* height) { return Document().GetActualHDRBuffer(width, height); },
         [this](int* width, int* height) { return Document().GetActualPPBuffer(width, height); }});
    LogStep("createCompareDock");
    m_pTimelineDock = Named(new HDRTimelineDockWidget(tr("Timeline Window"), this, Qt::WindowFlags()),
                            "timeline_window");
    m_pTimelineDock->hide();
    connect(m_pTimelineDock, &HDRTimelineDockWidget::SigClosed, this, [&docks] { docks.OnTimelineWindowClosed(); });
    // The undo points are the timeline's host.
    m_pHistoryController = std::make_unique<Documents::CHistoryController>(Documents::CHistoryController::SParts{
        m_strUserFolder, m_pDocument.get(), m_pTimelineDock, getUndoAct, saveProjectAct, this,
        [this]() -> Documents::CDocumentController& { return DocumentController(); },
        [this](const QString& path, unsigned short* rgb48, int width, int height) {
            // The history wants a plain yes or no, so each status other than Ok is reported to it
            // as a failed save.
            return OutputController().SaveImageFile(path, rgb48, 98, false, width, height, QString(), nullptr) ==
                   ResultWriter::EStatus::Ok;
        },
        [] {
            // The size comes back through two output parameters and is packed into a QSize here.
            // It is worked out on each call, so a changed screen is taken into account.
            int width = 0, height = 0;
            Shell::CDockController::GetTimeLineImageSize(&width, &height);
            return QSize(width, height);
        },
        [this] { return geometry(); }, [this] { updateWindowTitle(); },
        [&docks] { docks.SetTimelineVisibleByEntryAmount(); },
        [this](const QString& name, int value) { HandleStatisticValue(name, value); }});
    LogStep("createTimelineDock");
    // The RAW adjust dialog, built when its slot first asks for it (no menu entry opens it), with its zoom keys.
    m_pRawModule.SetBuilder([this] {
        CRawModule* dialog = Named(new CRawModule(this), "raw_adjust_window");
        // The shortcut helper lives just for this call; the dialog takes its zoom keys from it
        // while it is being built.
        CShortcutHelper keys(ShortcutFile());
        dialog->CreateShortcuts(&keys);
        return dialog;
    });
    LogStep("createRAWModule");
}

// The windows that process or compare images, batches and presets.
void HDRMainWindow::CreateProcessingWindows()
{
    // The super-resolution compare window has no log line of its own.
    m_pSRCompareWindow = Named(new CSRCompareWindow(this), "super_resolution_compare_window");
    m_pTextureSelector.SetBuilder([this] { return Named(new CTextureSelector(this), "texture_selector_window"); });
    LogStep("createTextureSelector");
    m_pStatisticWindow = Named(new HDRStatisticWindow(this), "statistic_window");
    // The window displays the counters of the one statistic object made in CreateServices, so that
    // step has to run first.
    m_pStatisticWindow->SetStatistic(m_pHDRStatistic);
    LogStep("createStatisticWindow");
    m_pBenchmarkWindow.SetBuilder([this] {
        HDRBenchmarkWindow* window = Named(new HDRBenchmarkWindow(this), "benchmark_window");
        window->SetOpenCLDevice(m_strOpenCLDevice);
        return window;
    });
    LogStep("createBenchmarkWindow");
    // Two windows of one class are kept apart by their mode: this one crops the result image and
    // the next one the exposure series. The output controller is given this one. Both are fed from
    // the same result buffer in the loop below.
    m_pCropWindow = Named(new CCropWindow(this, CCropWindow::eRESULT_IMAGE), "crop_window");
    m_pCropWindowES = Named(new CCropWindow(this, CCropWindow::eEXPOSURE_SERIES), "crop_window_es");
    for (CCropWindow* crop : {m_pCropWindow, m_pCropWindowES})
        crop->SetResultSource([this](int* w, int* h) { return Document().GetActualResultBuffer(w, h); });
    LogStep("createCropWindow");
    // The batch window is given the operator and presets docks by pointer, so both must have been
    // created before this line.
    m_pBatchWindow = Named(new HDRBatchWindow(this, m_pHDROperatorDock, m_pPresetsDockWidget), "batch_window");
    Documents::InstallBatchHost(*this);
    // This connection runs from window to window without passing through the main window, so the
    // destructor's disconnect from the main window does not cover it.
    connect(m_pRAWDevelopmentWindow, &HDRRAWDevelopmentWindow::closed, m_pBatchWindow,
            &HDRBatchWindow::rawDevelopmentClosed);
    LogStep("createBatchWindow");
    // Every selective painter reads the window's images and files through this host.
    Shell::InstallPainterHost(*this);
    m_pPresetCombineWindow.SetBuilder([this] {
        return Named(new HDRPresetCombineWindow(this, m_pPresetsDockWidget), "preset_combine_window");
    });
    LogStep("createPresetCombineWindow");
}

// The central preview, which fills the image tool bar.
void HDRMainWindow::CreateImagePreview()
{
    // The preview is created without a parent and setCentralWidget then takes ownership, so the
    // window deletes it with its other children. The image tool bar it fills must already exist,
    // which is why the commands are created earlier.
    m_pImagePreview = new HDRImagePreview(this, toolBarImage, nullptr);
    setCentralWidget(m_pImagePreview);
    m_pImagePreview->hide();
    toolBarImage->hide();
    Merge::CMergeController& merge = MergeController();
    connect(m_pImagePreview, &HDRImagePreview::showLimitsClicked, this, [&merge] { merge.ShowLimits(); });
    connect(m_pImagePreview, &HDRImagePreview::showHeatmapClicked, this, [&merge] { merge.ShowHeatmap(); });
    connect(m_pImagePreview, &HDRImagePreview::geometryClicked, this, [&merge] { merge.GeometryChanged(); });
    connect(m_pImagePreview, &HDRImagePreview::alignScrollClicked, this, &HDRMainWindow::alignScrollClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignRotateClicked, this, &HDRMainWindow::alignRotateClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignZoomClicked, this, &HDRMainWindow::alignZoomClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignDetailClicked, this, &HDRMainWindow::alignDetailClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignMikroClicked, this, &HDRMainWindow::alignMikroClicked);
    connect(m_pImagePreview, &HDRImagePreview::drawQuit, this, &HDRMainWindow::weightDrawQuit);
    // Bound to toggled and not to triggered, so the preview also follows when code changes the
    // check state, for example while a layout is applied, and not just when the user clicks.
    connect(frameColorAct, &QAction::toggled, m_pImagePreview, &HDRImagePreview::updateFrameColor);
    ConnectImagePreview();
    LogStep("createImagePreview");
}

// The window's shortcuts, and the magnifier-lock key in the radar's tool tip.
void HDRMainWindow::CreateKeyboardShortcuts()
{
    createShortcuts();
    LogStep("createShortCuts");
    // UpdateRadarTooltip is called by name through Qt's meta-object. The lookup returns -1 when
    // the dock has no such invokable method, and the call is then skipped. The signature has to
    // match exactly, including its QString parameter. The key is passed in the spelling of the
    // platform.
    if (m_pPostProcessingDockWidget != nullptr && m_pMagnifierLockShortcut != nullptr
        && m_pPostProcessingDockWidget->metaObject()->indexOfMethod("UpdateRadarTooltip(QString)") >= 0)
        QMetaObject::invokeMethod(m_pPostProcessingDockWidget, "UpdateRadarTooltip",
                                  Q_ARG(QString, m_pMagnifierLockShortcut->key().toString(QKeySequence::NativeText)));
}

// File filters, title, the default layout overlaid by window.ini, every dock hidden.
void HDRMainWindow::RestoreLayout()
{
    BuildFileFilters();
    updateWindowTitle();
    setAcceptDrops(true);
    // The layout receives a button that belongs to the preview, so the preview must exist before
    // this line, as must the docks and actions in the list.
    m_pWindowLayout = std::make_unique<Shell::CWindowLayout>(
        m_strUserFolder,
        Shell::SLayoutParts{this, toolBar, toolBarImage, m_pHDROperatorDock, m_pExposureSeriesDock,
                            m_pPresetsDockWidget, m_pPostProcessingDockWidget, m_pExifDock, m_pHistogramDock,
                            m_pInfoDockWidget, m_pInfoDockWidgetStart, m_pCompareDock, m_pTimelineDock,
                            m_pImagePreview->m_pAdditionalButton, showInfoAct, showExifAct, showHistogramAct,
                            showHistogramMenuAct, frameColorAct, compareWindowAct, timelineWindowAct,
                            [this] { return m_pDocument->Series() != nullptr; },
                            [this] { m_pTimelineDock->SetDefaultSizing(true); },
                            [this] { DockController().SetTimelineVisibleByEntryAmount(); },
                            [this](const QString& name, int value) { HandleStatisticValue(name, value); }});
    // The default comes first and the stored state is applied over it, so whatever the stored
    // state does not set keeps a defined value.
    m_pWindowLayout->restoreDefaultWindowState();
    // The default layout counted a reset; a start is none.
    HandleStatisticValue("m_iWindowsResetted", -1);
    // false reads the saved layout; closeEvent passes true to write it.
    m_pWindowLayout->persistentWindowState(false);
    // Runs after the stored layout, which may have made docks visible that make no sense without a
    // document. The information docks are not affected.
    DockController().hideAllSubWindows();
    m_pInfoDockWidget->UpdateText(m_pWebLinks->DefaultInfoText());
    m_pInfoDockWidgetStart->UpdateText(m_pWebLinks->DefaultInfoText());
}

// The order matters: first events and signals are cut off, then the series is deleted, then the
// pointers others hold are withdrawn. The window's own members, the document among them, still
// exist during all of this and go after the body ends.
HDRMainWindow::~HDRMainWindow()
{
    // The filter goes first, since application events would otherwise keep reaching a window that
    // is being taken apart.
    qApp->removeEventFilter(this);
    // Children hide (docks report it) after this part of the window is gone: no
    // signal of theirs may reach its slots any more.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    // The window deletes the series here, and the document's pointer is cleared straight after it
    // so that nothing can reach the deleted object through the document. Deleting null is
    // harmless, so a window without a series needs no test.
    delete m_pDocument->Series();
    m_pDocument->SetSeries(nullptr);
    // The external-editor menu never has a Qt parent, the combo box only while the
    // tool bar shows it.
    delete sendResultImageToMenu;
    // With a parent, Qt deletes the combo box itself and a second delete here would be an error,
    // so it is deleted by hand just when no parent owns it.
    if (sendToComboBox != nullptr && sendToComboBox->parent() == nullptr)
        delete sendToComboBox;
    // The global pointers must not outlive the window: a later window (or a late
    // caller during shutdown) would otherwise reach a deleted object.
    if (Kit::MainWindowHost() == this)
        Kit::SetMainWindowHost(nullptr);
    // Each pointer is reset just when it still refers to this window or its document. If another
    // window has registered itself in the meantime, its registration stays intact.
    if (Kit::ViewHost() == this)
        Kit::SetViewHost(nullptr);
    if (Services::MainWindow() == this)
        Services::SetMainWindow(nullptr);
    if (Kit::DataBuffers() == m_pDocument.get())
        Kit::SetDataBuffers(nullptr);
    if (Services::DocumentImages() == m_pDocument.get())
        Services::SetDocumentImages(nullptr);
    Shell::RemoveOperatorHost(*this);
    if (g_pHDRMainWindow == this)
        g_pHDRMainWindow = nullptr;
    if (g_pInfoDockWidget == m_pInfoDockWidget)
        g_pInfoDockWidget = nullptr;
}

void HDRMainWindow::BuildFileFilters()
{
    // Two semicolons separate the entries of a Qt file dialog, and the first entry is the one it
    // starts with. The string literals are joined by the compiler before the translated text is
    // put in front, so just the name of the first entry is translated.
    m_strOpenImageFilter = tr("Alle Dateien") + " (*.*)"
                           ";;JPEG (*.jpeg *.jpg *.jp2 *.jif)"
                           ";;TIFF (*.tif *.tiff *.tif32)"
                           ";;Jpeg-XR (*.jxr *.hdp *.wdp)"
                           ";;BMP (*.bmp)"
                           ";;PNG (*.png)"
                           ";;PSD (*.psd)"
                           ";;PCX (*.pcx)"
                           ";;TARGA (*.tga)"
                           ";;Open EXR (*.exr)"
                           ";;Radiance RGBE (*.hdr)"
                           ";;Portable Floatmap (*.pfm)"
                           ";;Digital Negative (*.dng)"
                           ";;Canon RAW (*.cr2 *.crw)"
                           ";;Fuji RAW (*.raf)"
                           ";;Hasselblad RAW (*.fff *.3fr)"
                           ";;Leica RAW (*.rwl)"
                           ";;Kodak RAW (*.kdc *.dcr)"
                           ";;Mamiya Leaf RAW (*.iiq)"
                           ";;Minolta RAW (*.mrw)"
                           ";;Nikon RAW (*.nef *.nrw *.nrf)"
                           ";;Olympus RAW (*.orf)"
                           ";;Panasonic RAW (*.rw2 *.raw *.rwl)"
                           ";;Pentax RAW (*.pef)"
                           ";;Sigma RAW (*.x3f)"
                           ";;Samsung RAW (*.srw)"
                           ";;Sony RAW (*.sr2 *.srf *.arw)"
                           ";;Photo CD (*.pcd)"
                           ";;Portable Pixmap (*.ppm)"
                           ";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)";
    // The extension tells the depths apart: .tif stands for 8 bits and .tiff for 16 bits, and
    // likewise .jpg and .jp2. Changing an extension here therefore changes more than a label.
    m_strSaveImageFilter = "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"
                           ";;PPM 16-Bit (*.ppm);;Jpeg 16-Bit (*.jp2)";
    m_strSaveHDRFilter = "Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif)"
                         ";;Portable Floatmap 32-Bit (*.pfm)";
    // Built from the constant, so the filter and the recovery file share one extension. Without a
    // translation the result reads Noctaro Projektdatei(*.noctaro).
    m_strProjectFilter = tr("Noctaro Projektdatei") + "(*" + kProjectExtension + ")";
    m_strProjectSaveFilter = m_strProjectFilter;
}

// Offers the automatically saved project when the program was started without a file and then
// opens whatever path results. A yes changes the caller's startPath to the recovery file. If a
// file was given at the start, no question is asked and the recovery project stays for a later
// start.
void HDRMainWindow::OfferRecoveryProject(QString& startPath)
{
    const QString recovery = m_strUserFolder + "Recover" + kProjectExtension;
    bool asked = false;
    bool yes = false;
    if (startPath.isEmpty() && QFileInfo::exists(recovery)) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
                          tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
        box.SetYesIsStandardButton();
        box.exec();
        asked = true;
        yes = box.YesClicked();
        if (yes)
            startPath = recovery;
    }
    // Runs in every case, also with an empty path after a no, so the start path is always handled
    // in this one place.
    InterpretReceivedMessage(startPath, true);
    // After the question the recovery file and its folder are removed whether the answer was yes
    // or no, so the same project is not offered again. This has to follow the call above, which
    // reads them when the answer was yes.
    if (asked && QFileInfo::exists(recovery)) {
        QFile::remove(recovery);
        Documents::RemoveDir(m_strUserFolder + "Recover" + kProjectDataExtension);
        if (yes) {
            // The recovered document has no project file of its own.
            m_pDocument->SetProjectPath(QString());
            updateWindowTitle();
            // An enabled save action marks unsaved work. The recovered project has just lost its
            // file on disk, so it must count as unsaved until the user stores it somewhere.
            saveProjectAct->setEnabled(true);
        }
    }
}

// Picks the document part by rank: nothing in filter mode, else the project's path, else the
// master image with the number of further exposures. Without a project or a series the part stays
// empty.
void HDRMainWindow::updateWindowTitle()
{
    QString document;
    if (OutputController().IsFilterPluginMode()) {
        document.clear();
    } else if (const QString& project = m_pDocument->ProjectPath(); !project.isEmpty()) {
        // The star marks unsaved changes and is taken from the save action being enabled. A
        // project a.noctaro with changes gives " - *a.noctaro", and after saving " - a.noctaro".
        document = saveProjectAct != nullptr && saveProjectAct->isEnabled() ? " - *" + project : " - " + project;
    } else if (g_pExposureSeries != nullptr) {
        if (g_pExposureSeries->m_pMaster != nullptr)
            document = " - " + g_pExposureSeries->m_pMaster->m_strFilePath;
        // The master is counted in the list, so the title shows one less: five exposures give "
        // (+4)", and a single one adds nothing.
        const int n = g_pExposureSeries->m_vecExposures.size();
        if (n > 1)
            document += QString(" (+%1)").arg(n - 1);
    }
    // All values are passed to one arg call, which fills the places in a single pass. With chained
    // calls, a path that contains something like %2 would itself be taken for a place to fill. The
    // empty values can leave double spaces behind.
    QString title = QString("%1 %2 %3 %4- %5%6%7%8")
                        .arg(ProgramTexts::Name(), ProgramTexts::Edition(), "(" + tr("64-Bit") + ")", QString(),
                             QString(ProgramTexts::kVersionText), QString(), m_pWebLinks->Links().caption, document);
    // Each pass halves a run of spaces, rounded up, so eight become four, then two, then one. Five
    // passes reduce a run of up to 32 spaces to a single one.
    for (int i = 0; i < 5; ++i)
        title.replace("  ", " ");
    setWindowTitle(title);
}

void HDRMainWindow::closeEvent(QCloseEvent* event)
{
    // A close during an animation or a calculation is refused before anything is asked or changed,
    // so the running work keeps its window and its data.
    if (MP_UI_GetAnimMode() == 1 || MP_UI_GetIsCalculatingMode() == 1) {
        event->ignore();
        return;
    }
    // Unsaved work is asked about as before any other document goes; "Abbrechen" keeps the program open.
    if (!DocumentController().MayCloseDocument()) {
        event->ignore();
        return;
    }
    // From here on the close goes through, as the user can no longer cancel. The tile previews are
    // stopped first when the post-processing view is active.
    if (postProcessingAct->isChecked())
        m_pPresetsDockWidget->StopAllPreviews();
    m_pPostProcessingDockWidget->Modes()->CollapsiblesToSettings();
    // Leave full screen before the layout is saved; the action may be disabled
    // (no image shown), where triggering it would do nothing.
    if (showFullscreenAct->isChecked())
        DockController().SetFullscreenTo(false);
    // The undo points are dropped just after the question about unsaved work, because a cancelled
    // close must leave them usable.
    m_pHistoryController->ClearUndo();
    HDRProgressThread::ForcedQuit();
    event->accept();
    // Written last, after full screen has been left, so the normal layout is stored and found
    // again at the next start.
    m_pWindowLayout->persistentWindowState(true);
    QMainWindow::closeEvent(event);
}

void HDRMainWindow::showEvent(QShowEvent* event) { QMainWindow::showEvent(event); }

// Goes through close and so through closeEvent, which may still refuse. The program can therefore
// keep running after this call, and callers must not rely on the window being gone.
void HDRMainWindow::exit() { close(); }
