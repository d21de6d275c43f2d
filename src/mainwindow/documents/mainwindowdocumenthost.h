// The main window as the host of the document operations: the document's state
// (series, project path, example mark, the undo-write mark), the save actions,
// the undo level, and the view steps that loading, closing and reading a
// document run on the docks, tool bars and tool windows.
//
// The window hands over its parts once they all exist (SDocumentViews); the host
// reads the state from the document and the undo level from the undo points.
#pragma once

#include "app/document.h"
#include "mainwindow/documents/documenthost.h"
#include "mainwindow/shell/ondemand.h"

#include <functional>
#include <vector>

class CCompareDockWidget;
class CCropWindow;
class CSequencePlayer;
class CStencilPainter;
class HDRMainWindow;
class HDRAlgorithmBrowser;
class HDRBatchWindow;
class HDRBenchmarkWindow;
class HDRExifDockwidget;
class HDRExposureDockWidget;
class HDRHistogramDockWidget;
class HDRImagePreview;
class HDRInfoDockWidget;
class HDROperatorDockWidget;
class HDRPanoramaView;
class HDRPostProcessingDockWidget;
class HDRPresetsDockWidget;
class HDRRAWDevelopmentWindow;
class HDRTimelineDockWidget;
class QAction;
class QToolBar;
class QWidget;

namespace Merge {
class CMergeController;
}
namespace Processing {
class CProcessingController;
}
namespace Shell {
class CAddonController;
class CWebLinks;
}

namespace Documents {

class CDocument;
class CDocumentController;
class CHistoryController;

// What the document steps touch of the window, made once by the window after it built them all.
struct SDocumentViews {
    QWidget* window = nullptr;
    QString userFolder;
    CDocument* document = nullptr;
    CHistoryController* history = nullptr;
    Shell::CAddonController* addons = nullptr;
    Shell::CWebLinks* webLinks = nullptr;
    // Made on first use.
    std::function<CDocumentController&()> documents;
    std::function<Merge::CMergeController&()> merge;
    std::function<Processing::CProcessingController&()> processing;

    HDRExposureDockWidget* exposureDock = nullptr;
    HDROperatorDockWidget* operatorDock = nullptr;
    HDRExifDockwidget* exifDock = nullptr;
    HDRHistogramDockWidget* histogramDock = nullptr;
    HDRPostProcessingDockWidget* postProcessingDock = nullptr;
    HDRPresetsDockWidget* presetsDock = nullptr;
    HDRInfoDockWidget* infoDock = nullptr;
    HDRInfoDockWidget* infoDockStart = nullptr;
    CCompareDockWidget* compareDock = nullptr;
    HDRTimelineDockWidget* timelineDock = nullptr;
    HDRImagePreview* preview = nullptr;
    QToolBar* imageToolBar = nullptr;

    HDRRAWDevelopmentWindow* rawDevelopment = nullptr;
    HDRBatchWindow* batch = nullptr;
    HDRAlgorithmBrowser* browser = nullptr;
    CCropWindow* crop = nullptr;
    CCropWindow* cropSeries = nullptr;
    OnDemand<HDRBenchmarkWindow>* benchmark = nullptr;
    OnDemand<HDRPanoramaView>* panorama = nullptr;
    OnDemand<CStencilPainter>* stencilPainter = nullptr;
    OnDemand<CSequencePlayer>* sequencePlayer = nullptr;
    // The other tool windows a new project closes, those built so far.
    std::function<std::vector<QWidget*>()> toolWindows;

    QAction* saveProject = nullptr;
    QAction* saveProjectAs = nullptr;
    QAction* postProcessing = nullptr;
    QAction* showFullscreen = nullptr;
    QAction* showExif = nullptr;
    QAction* showHistogram = nullptr;
    QAction* showInfo = nullptr;
    QAction* frameColor = nullptr;
    QAction* setUndo = nullptr;
    QAction* getUndo = nullptr;
    QAction* timelineWindow = nullptr;
    QAction* compareWindow = nullptr;

    // The window's own steps.
    std::function<void()> hideAllSubWindows;
    std::function<void()> clearExposureDockStates;
    std::function<void()> timelineByEntries;
    std::function<void()> pushToFront;
    std::function<void()> updateWindowTitle;
    // The next calculation fits the image to the screen again.
    std::function<void()> fitOnNextCalculation;
    // The tool bars of the start screen (false) or of an image (true).
    std::function<void(bool imageLayout)> setupToolBar;
    // The docks of the start screen, or of the merge view.
    std::function<void()> startDocks;
    std::function<void()> mergeDocks;
    std::function<void(int code)> filterPluginInformation;
    std::function<void(const QString& application, const QString& pluginType)> setImportApplication;
    // Writes an RGB48 picture at quality 100 with the metadata of `metadataFrom`; whether it was written.
    std::function<bool(const QString& path, unsigned short* rgb48, int width, int height,
                       const QString& metadataFrom)>
        savePicture;
    // Counts a usage value (name, increment).
    std::function<void(const QString& name, int value)> count;
};

// The window's parts, taken from it (hdrmainwindow_documents.cpp); all exist once the window is built.
SDocumentViews DocumentViewsOf(HDRMainWindow& window);

// The operator dock's kernel name and parameters into `series` (nothing without the dock).
void CopyOperatorInto(const HDROperatorDockWidget* operatorDock, CExposureSeries& series);

class CMainWindowDocumentHost : public IDocumentHost {
public:
    explicit CMainWindowDocumentHost(SDocumentViews views);

    CExposureSeries* Series() const override;
    void SetSeries(CExposureSeries* series) override;
    QString ProjectPath() const override;
    void SetProjectPath(const QString& path) override;
    bool ExampleProject() const override;
    void SetExampleProject(bool on) override;
    bool SaveEnabled() const override;
    void SetSaveEnabled(bool on) override;
    bool SaveAsEnabled() const override;
    void SetSaveAsEnabled(bool on) override;
    int UndoLevel() const override;
    void SetUndoLevel(int level) override;
    bool UndoSaveFlag() const override;
    bool PostProcessingView() const override;
    QString PerUserFolder() const override;
    QString ApplicationFolder() const override;
    QString PathFromFolderSettings(const QString& key) override;
    void PathToFolderSettings(const QString& path, const QString& key, bool folderOnly) override;
    QString FileFilterFromSettings() override;
    void FileFilterToSettings(const QString& filter) override;
    QString OptionsPath(EStandardFolder folder) override;
    bool ImportPreparationOption() override;
    QString PicturesFolder() override;
    void Statistic(const QString& key, int amount) override;
    void CloseToolWindows() override;
    void BeforeAskToSave() override;
    void ResetViewsBeforeDelete() override;
    void ResetViewsAfterDelete() override;
    bool PrepareExposureSeries() override;
    int LoadProgressCategories() override;
    int ImageTypeIndex() override;
    void PostLoad(bool fromProject, bool projectInPostProcessing, bool autoDenoise) override;
    void CopyOperatorInto(CExposureSeries& series) override;
    void RestoreTimeline(const std::vector<STimelineEntry>& entries, int undoLevel) override;
    void PushToFront() override;
    void MarkWelcomeShown() override;
    void UpdateWindowTitle() override;
    void ShowFilterPluginModeInformation(int code) override;
    void SetImportApplication(const QString& application, const QString& pluginType) override;
    void RememberGroupboxStates() override;
    void DisableAllGroupboxStates() override;
    void RecoverGroupboxStates() override;
    void BrowseFolderLater(const QString& folder) override;
    void RunBatchWindow(int mode, int hdr, QStringList& seriesPaths, QStringList& chosenPaths) override;
    bool RawDevelopment() override;
    bool CalculationRunning() override;
    bool UseProgressWindows() override { return true; }
    SStackAlignment StackAlignment() override;
    bool SaveStackResult(const QString& path, unsigned short* rgb48, int width, int height,
                         const QString& metadataFrom) override;

private:
    SDocumentViews m_Views;
    // The window's document: its state, the remembered folders and filter.
    CDocument& m_Document;
};

} // namespace Documents
