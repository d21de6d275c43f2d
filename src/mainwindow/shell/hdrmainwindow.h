// HDRMainWindow: the program's one main window and the hub of the application
// side. Its constructor builds, in a fixed and timed order (each step logged to
// standard output, which start-up sends into startup.log), every dock and the
// tool windows start-up needs, the actions, menus, tool bars and shortcuts, the
// central preview and the start screen, and reads the per-user window settings.
// Tool windows hidden at start are built on first use (OnDemand).
//
// The window's code lives under src/mainwindow/ by concern:
//   shell/      this class: the constructor's builders in their order, destruction,
//               close and title (hdrmainwindow.cpp); actions, menus, tool bars and
//               shortcuts; the processing and merge slots, whose logic is in
//               processingcontroller* and mergecontroller*; and the parts it wires:
//               docks, sub-windows and full screen (dockcontroller), the interface style
//               and its submenu (interfacestyle, stylemenu), the layout and window.ini
//               (windowlayout), the publisher's texts and pages (weblinks), add-ons,
//               textures and siblings (addoncontroller)
//   documents/  opening images, series, hand-over and project files (documentcontroller*),
//               the document's state (document) and its undo points (historycontroller)
//   output/     the result writer, metadata copy and the output controller (save,
//               export, print and send-to commands, the import application)
// The docks and tool windows it owns live in their own folders (app/, tools/,
// raw/, batch/, views/ …) and reach it through signals or host interfaces.
#pragma once

#include <functional>
#include <memory>

#include "mainwindow/documents/document.h"
#include "mainwindow/shell/ondemand.h"
#include "app/services_ui.h"
#include "model/rawadjustdata.h"
#include "widgets/kithost.h"

#include <QMainWindow>
#include <QMutex>
#include <QRect>
#include <QStringList>
#include <QWaitCondition>

namespace Processing {
class CProcessingController;
}
namespace Documents {
class CDocumentController;
class CHistoryController;
}
namespace Merge {
class CMergeController;
}
namespace Geometry {
class CGeometryController;
}
namespace Output {
class COutputController;
}
namespace Shell {
class CAddonController;
class CDockController;
class CInterfaceStyle;
class CStyleMenu;
class CWebLinks;
class CWindowLayout;
}
class CCompareDockWidget;
class CCropWindow;
class CExposure;
class CExposureSeries;
class CGeometryPainter;
class CPostProcessing;
class CRawModule;
class CSequencePlayer;
class CShortcutHelper;
class CSRCompareWindow;
class CStencilPainter;
class CTextureSelector;
class HDRAboutWindow;
class HDRAlgorithmBrowser;
class HDRBatchWindow;
class HDRBenchmarkWindow;
class HDRExifDockwidget;
class HDRExposureDockWidget;
class HDRGradientWindow;
class HDRHistogramDockWidget;
class HDRImagePreview;
class HDRInfoDockWidget;
class HDROperatorDockWidget;
class HDROptionsWindow;
class HDRPanoramaView;
class HDRPostProcessingDockWidget;
class HDRPresetCombineWindow;
class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class HDRRAWDevelopmentWindow;
class HDRRawformatWindow;
class HDRShortcutWindow;
class HDRStatistic;
class HDRStatisticWindow;
class HDRStyleSelectWindow;
class HDRTimelineDockWidget;
class HDRWelcomeWindow;
class IExposure;
class QAction;
class QMenu;
class QPushButton;
class QShortcut;
class QToolBar;
namespace GUI {
class CComboBox;
}

class HDRMainWindow : public QMainWindow,
                      public Kit::IMainWindowHost,
                      public Kit::IViewHost,
                      public Services::IMainWindow {
    Q_OBJECT
public:
    // The integer is not used; startPath may be empty.
    HDRMainWindow(int unused, QString startPath, QString operatingSystem);
    ~HDRMainWindow() override;

    // ---- Title and lifecycle (hdrmainwindow.cpp) ------------------------------
    void updateWindowTitle();
    // The per-user folder: home + "/Noctaro standard/".
    const QString& UserFolder() const { return m_strUserFolder; }

    // ---- Actions, menus, tool bars (hdrmainwindow_actions/_menus.cpp) ---------
    void createActions();
    void createMenus();
    void createToolBar();
    void setupToolBar(bool imageLayout);
    void createShortcuts();
    // The shortcut file beside the program folder (settings/shortcuts.ini).
    static QString ShortcutFile();
    void setShortcut(QAction* action, const QString& name);

    // ---- Docks and full screen (shell/dockcontroller.h; the window's side in hdrmainwindow_views.cpp)
    // The layout modes, the docks' show and close paths, full screen and the tool windows' openers.
    Shell::CDockController& DockController() const { return *m_pDockController; }
    void SetShowInfoActChecked(bool checked) override;
    void FitToScreenOnFirstCalculation() override;
    bool eventFilter(QObject* object, QEvent* event) override;

    // ---- Theming (shell/interfacestyle.h, shell/stylemenu.h; wired in hdrmainwindow_theming.cpp)
    Shell::CInterfaceStyle& InterfaceStyle() const { return *m_pInterfaceStyle; }
    QString ReplaceStyleSheetCodes(QString text, int mask) override;

    // ---- Window layout ------------------------------------------------------------
    // The default layout and window.ini (shell/windowlayout.h); made once every part exists.
    Shell::CWindowLayout& WindowLayout() const { return *m_pWindowLayout; }

    // ---- Documents, output and start-up
    void InterpretReceivedMessage(QString path, bool flag) override;
    bool newProject();

    // ---- Undo points (documents/historycontroller.h): made with the timeline dock, whose host it is.
    Documents::CHistoryController& HistoryController() const { return *m_pHistoryController; }
    // The add-on slots, textures and sibling programs of this run (shell/addoncontroller.h).
    Shell::CAddonController& AddonController() const { return *m_pAddonController; }
    // The link settings, the publisher's texts and pages (shell/weblinks.h).
    Shell::CWebLinks& WebLinks() const { return *m_pWebLinks; }

    // ---- Documents (hdrmainwindow_documents.cpp; the logic is in documentcontroller*)
    Documents::CDocumentController& DocumentController();
    // The open document: its buffers, image readers, file dialogs and remembered folders.
    Documents::CDocument& Document() const { return *m_pDocument; }

    // ---- Output (output/outputcontroller*): the save, export, print and send-to commands, the
    // import application and the filter plug-in mode; the actions connect straight to it.
    Output::COutputController& OutputController() const { return *m_pOutputController; }
    // ---- Processing (hdrmainwindow_processing.cpp; the logic is in processingcontroller*)
    Processing::CProcessingController& ProcessingController() const;
    // ---- Merge and geometry (hdrmainwindow_merge.cpp; the logic is in mergecontroller*,
    // geometrycontroller*): the docks', the preview's and the actions' signals go straight to them.
    Merge::CMergeController& MergeController();
    Geometry::CGeometryController& GeometryController();

    // ---- Kit::IMainWindowHost and Services::IMainWindow ------------------------
    bool SaveProjectFromFilePath(QString path) override;
    QString PerUserFolder() const override { return m_strUserFolder; }
    bool IsShowInfoActChecked() const override;
    QRect WindowGeometry() const override { return geometry(); }
    void EnableSaveProjectAction() override;
    int IncrementChangeCounter() override { return m_pDocument->IncrementChangeCounter(); }
    void UpdateWindowTitle() override { updateWindowTitle(); }
    bool HasStatistic() const override { return m_pHDRStatistic != nullptr; }
    void HandleStatisticValue(const QString& name, int value) override;

    // ---- Kit::IViewHost: the information dock (the radius label is the preview's)
    void SetRadiusText(const QString& text) override { m_strRadiusText = text; }
    QString InfoDockHtml() const override;
    void SetInfoDockVisible(bool visible) override;
    void UpdateInfoText(const QString& text) override;
    QString m_strRadiusText;

    // ---- Members ---------------------------------------------------------------
    // Owned windows, in creation order; tool windows hidden at start are built on first use.
    HDROptionsWindow* m_pOptionsWindow = nullptr;
    HDRExposureDockWidget* m_pExposureSeriesDock = nullptr;
    HDROperatorDockWidget* m_pHDROperatorDock = nullptr;
    HDRExifDockwidget* m_pExifDock = nullptr;
    HDRHistogramDockWidget* m_pHistogramDock = nullptr;
    HDRPostProcessingDockWidget* m_pPostProcessingDockWidget = nullptr;
    HDRPresetsDockWidget* m_pPresetsDockWidget = nullptr;
    HDRWelcomeWindow* m_pWelcomeWindow = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidget = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidgetStart = nullptr;
    HDRRAWDevelopmentWindow* m_pRAWDevelopmentWindow = nullptr;
    OnDemand<HDRAboutWindow> m_pAboutWindow;
    HDRShortcutWindow* m_pShortcutWindow = nullptr;
    OnDemand<HDRRawformatWindow> m_pRawformatWindow;
    OnDemand<HDRGradientWindow> m_pGradientWindow;
    OnDemand<HDRStyleSelectWindow> m_pStyleSelectWindow;
    OnDemand<HDRPanoramaView> m_pPanoramaView;
    HDRAlgorithmBrowser* m_pAlgorithmBrowser = nullptr;
    CGeometryPainter* m_pGeometryPainter = nullptr;
    OnDemand<CStencilPainter> m_pStencilPainter;
    OnDemand<CSequencePlayer> m_pSequencePlayer;
    CCompareDockWidget* m_pCompareDock = nullptr;
    HDRTimelineDockWidget* m_pTimelineDock = nullptr;
    OnDemand<CRawModule> m_pRawModule;
    CSRCompareWindow* m_pSRCompareWindow = nullptr;
    OnDemand<CTextureSelector> m_pTextureSelector;
    HDRStatisticWindow* m_pStatisticWindow = nullptr;
    OnDemand<HDRBenchmarkWindow> m_pBenchmarkWindow;
    CCropWindow* m_pCropWindow = nullptr;
    CCropWindow* m_pCropWindowES = nullptr;
    HDRBatchWindow* m_pBatchWindow = nullptr;
    OnDemand<HDRPresetCombineWindow> m_pPresetCombineWindow;
    HDRImagePreview* m_pImagePreview = nullptr;

    // Document.
    std::unique_ptr<Documents::CDocument> m_pDocument;
    std::unique_ptr<Documents::CHistoryController> m_pHistoryController;
    bool m_bShowExposureColour = false;
    HDRStatistic* m_pHDRStatistic = nullptr;

    QString m_strUserFolder;
    QString m_strHomeFolder;
    QString m_strOperatingSystem;
    QString m_strOpenCLDevice;
    QString m_strOpenImageFilter;
    QString m_strSaveImageFilter;
    QString m_strSaveHDRFilter;
    QString m_strProjectFilter;
    QString m_strProjectSaveFilter;
    QString m_strStartText;
    // Made with the document, before the parts it reads.
    std::unique_ptr<Output::COutputController> m_pOutputController;

    // Interface style and its submenu.
    Shell::CInterfaceStyle* m_pInterfaceStyle = nullptr;
    Shell::CStyleMenu* m_pStyleMenu = nullptr;

    // The link settings, the start-up texts and the pages (shell/weblinks.h).
    Shell::CWebLinks* m_pWebLinks = nullptr;

    std::unique_ptr<Shell::CAddonController> m_pAddonController;
    std::unique_ptr<Shell::CDockController> m_pDockController;
    std::unique_ptr<Shell::CWindowLayout> m_pWindowLayout;

    // Pixmap requests of worker threads.
    QMutex m_PixmapMutex;
    QWaitCondition m_PixmapWait;
    bool m_bPixmapRequest = false;

    double m_dConstructionStart = 0.0;

    // Actions (hdrmainwindow_actions.cpp).
    QPushButton* logoButton = nullptr;
    GUI::CComboBox* sendToComboBox = nullptr;
    QMenu* sendResultImageToMenu = nullptr;
    QAction* newProjectAct = nullptr;
    QAction* loadImageAct = nullptr;
    QAction* batchBrowserAct = nullptr;
    QAction* saveResultImageAct = nullptr;
    QAction* sendResultImageToAct = nullptr;
    QAction* sendResultImageToNo1Act = nullptr;
    QAction* sendResultImageToNo2Act = nullptr;
    QAction* sendResultImageToNo3Act = nullptr;
    QAction* sendResultImageToNo4Act = nullptr;
    QAction* openProjectAct = nullptr;
    QAction* saveProjectAct = nullptr;
    QAction* saveProjectAsAct = nullptr;
    QAction* exitAct = nullptr;
    QAction* postProcessingAct = nullptr;
    QAction* showExifAct = nullptr;
    QAction* showHistogramMenuAct = nullptr;
    QAction* showFullscreenAct = nullptr;
    QAction* styleSheetFreeAct = nullptr;
    QAction* styleSheet1Act = nullptr;
    QAction* styleSheet2Act = nullptr;
    QAction* styleSheet3Act = nullptr;
    QAction* styleSheet4Act = nullptr;
    QAction* styleSheet5Act = nullptr;
    QAction* styleSheet6Act = nullptr;
    QAction* styleSheet7Act = nullptr;
    QAction* frameColorAct = nullptr;
    QAction* restoreDefaultWindowStateAct = nullptr;
    QAction* rawDevelopmentAct = nullptr;
    QAction* benchmarkAct = nullptr;
    QAction* propertiesAct = nullptr;
    QAction* setUndoAct = nullptr;
    QAction* timelineWindowAct = nullptr;
    QAction* homepageAct = nullptr;
    QAction* shortcutWindowAct = nullptr;
    QAction* rawformatWindowAct = nullptr;
    QAction* helpAct = nullptr;
    QAction* aboutAct = nullptr;
    QAction* exampleProject1Act = nullptr;
    QAction* exampleProject2Act = nullptr;
    QAction* exampleProject3Act = nullptr;
    QAction* sendResultImageToLumetraAct = nullptr;
    QAction* showHistogramAct = nullptr;
    QAction* printResultImageAct = nullptr;
    QAction* getUndoAct = nullptr;
    QAction* sequencePlayerAct = nullptr;
    QAction* panoramaViewAct = nullptr;
    QAction* compareWindowAct = nullptr;
    QAction* updatePageAct = nullptr;
    QAction* statisticAct = nullptr;
    QAction* showInfoAct = nullptr;
    QAction* fontSize1Act = nullptr;
    QAction* fontSize2Act = nullptr;
    QAction* fontSize3Act = nullptr;
    QAction* addonImportAct = nullptr;
    QAction* addonRemoveAct = nullptr;
    QAction* addonInfoAct = nullptr;

    // Menus and tool bars (hdrmainwindow_menus.cpp).
    QMenu* fileMenu = nullptr;
    QMenu* projectMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* styleMenu = nullptr;
    QMenu* extrasMenu = nullptr;
    QMenu* infoMenu = nullptr;
    QMenu* addonMenu = nullptr;
    QToolBar* toolBar = nullptr;
    QToolBar* toolBarImage = nullptr;
    QShortcut* m_pZoomInShortcut = nullptr;
    QShortcut* m_pZoomOutShortcut = nullptr;
    QShortcut* m_pZoomActualSizeShortcut = nullptr;
    QShortcut* m_pMagnifierLockShortcut = nullptr;
    CShortcutHelper* m_pShortcutHelper = nullptr;

signals:
    void CreatePixmapThreadSafeSignal();

public slots:
    void exit();
    void CreatePixmapThreadSafeSlot() {}

    // The tool dialogs' help buttons reach the show-information action by this slot's name.
    void showInfoClickedExternal(bool checked);

    // Slots without behaviour in this edition.
    void alignScrollClicked() {}
    void alignRotateClicked() {}
    void alignZoomClicked() {}
    void alignDetailClicked() {}
    void alignMikroClicked() {}
    void weightDrawQuit() {}
    void SetPaintPanoramaActionByMode() {}
    void SetPaintPanoramaButtonState(bool) {}

    // Reached from actions and docks: documents.
    // The three example actions: the number is the sender's.
    void exampleProject();
    // The catalogue lists' clicks highlight the post-processing dock (a string connection).
    void highlightPostProcessingDockWidget();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // One timed construction step: "<ms> ms - <name>" on standard output.
    void LogStep(const char* name);
    // The constructor's builders, in the order it calls them.
    void SetUpGlobals(const QString& operatingSystem);
    void CreateFolders();
    void ReadFamilyLinksAndAddons();
    void CreateServices();
    void ApplyInterfaceStyle();
    void CreateCommands();
    void CreateExposureDocks();
    void CreateViewerDocks();
    void CreatePresetDocks();
    void CreateStartScreen();
    void CreateInfoDocks();
    void CreateToolWindows();
    void CreateProcessingWindows();
    void CreateImagePreview();
    void CreateKeyboardShortcuts();
    void RestoreLayout();
    void BuildFileFilters();
    void OfferRecoveryProject(QString& startPath);
    // The preview's mode, geometry, swap and radar signals to the window and the post-processing dock,
    // and the colour-picking state its magnifier follows.
    void ConnectImagePreview();
    QAction* MakeAction(const char* icon, const QString& text, bool checkable, bool checked, bool enabled,
                        const char* slot);
    // The same with a command in place of a slot: actions whose work a controller does connect to it.
    QAction* MakeAction(const char* icon, const QString& text, bool checkable, bool checked, bool enabled,
                        std::function<void()> command);
    // The parts of createActions, in its order.
    void CreateFileActions();
    void CreateExternalEditorMenu();
    void CreateMenuBarActions();
    void CreateToolBarActions();
    void CreateUnplacedActions();

    double m_dStepStart = 0.0;
};

extern HDRMainWindow* g_pHDRMainWindow;
extern HDRInfoDockWidget* g_pInfoDockWidget;
