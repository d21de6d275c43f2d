// The main window's docks and tool windows: the dock layout modes, the show and
// close paths kept in step with their check actions, the histogram pictures, the
// timeline's and the compare window's visibility, full screen with its memory of
// what was shown, the first fit of the preview, the application-wide event filter
// and the openers of the modal tool windows (the preset tiles pause around them).
//
// The parts are references to the window's own members: the window makes the
// controller before its actions and docks, and each part is seen here as soon as
// the window has built it (a dock not built yet reads as null).
#pragma once

#include "mainwindow/shell/ondemand.h"

#include <QRect>
#include <QString>
#include <functional>

class CCompareDockWidget;
class CExposure;
class CPostProcessing;
class CSequencePlayer;
class HDRBenchmarkWindow;
class HDRExifDockwidget;
class HDRExposureDockWidget;
class HDRHistogramDockWidget;
class HDRImagePreview;
class HDRInfoDockWidget;
class HDROperatorDockWidget;
class HDROptionsWindow;
class HDRPanoramaView;
class HDRPostProcessingDockWidget;
class HDRPresetsDockWidget;
class HDRRawformatWindow;
class HDRShortcutWindow;
class HDRStatisticWindow;
class HDRTimelineDockWidget;
class IExposure;
class QAction;
class QDockWidget;
class QEvent;
class QMainWindow;
class QObject;
class QToolBar;

namespace Shell {

struct SDockParts {
    QMainWindow& window;
    QToolBar* const& toolBar;
    QToolBar* const& toolBarImage;
    HDRImagePreview* const& preview;
    // The four side docks of the layout modes.
    HDRExposureDockWidget* const& exposureDock;
    HDROperatorDockWidget* const& operatorDock;
    HDRPresetsDockWidget* const& presetsDock;
    HDRPostProcessingDockWidget* const& postProcessingDock;
    HDRExifDockwidget* const& exifDock;
    HDRHistogramDockWidget* const& histogramDock;
    HDRInfoDockWidget* const& infoDock;
    CCompareDockWidget* const& compareDock;
    HDRTimelineDockWidget* const& timelineDock;
    QAction* const& postProcessing;
    QAction* const& showInfo;
    QAction* const& showExif;
    QAction* const& showHistogram;
    QAction* const& showHistogramMenu;
    QAction* const& showFullscreen;
    QAction* const& restoreDefaultWindowState;
    QAction* const& frameColor;
    QAction* const& timelineWindow;
    QAction* const& compareWindow;
    // The modal tool windows the openers run.
    HDROptionsWindow* const& optionsWindow;
    HDRShortcutWindow* const& shortcutWindow;
    HDRStatisticWindow* const& statisticWindow;
    OnDemand<HDRRawformatWindow>& rawformatWindow;
    OnDemand<HDRBenchmarkWindow>& benchmarkWindow;
    OnDemand<HDRPanoramaView>& panoramaView;
    OnDemand<CSequencePlayer>& sequencePlayer;
    // The document's selected exposure and current preset (hiding everything forgets the preset);
    // read when asked, as the document is made after the docks' controller.
    std::function<CExposure*()> selectedExposure;
    std::function<CPostProcessing*()> currentPreset;
    std::function<void()> forgetCurrentPreset;
    // Counts a usage value (name, increment); runs the current preset again after the options changed.
    std::function<void(const QString& name, int value)> count;
    std::function<void()> recomputeCurrentPreset;
};

class CDockController {
public:
    // The dock layout mode.
    enum EDockWidget { eNone = 0, eExposureEditing = 1, eHDROperator = 2, ePresets = 3, ePostProcessing = 4 };

    explicit CDockController(SDockParts parts);

    // Shows the docks of a layout mode, highlights and raises its dock, checks the post-processing action.
    void updateDockWidgets(EDockWidget mode);
    // A side dock that became visible switches to its mode; hiding one leaves the mode alone.
    void dockVisibilityChanged(QDockWidget* dock, bool visible);
    // Hides every dock, the preview and the image tool bar, resets the operator panel and
    // forgets the current preset; the information docks stay.
    void hideAllSubWindows();

    // The information, Exif and histogram docks follow their actions, and closing a dock unchecks them.
    void showInfoClicked();
    void SetShowInfoActChecked(bool checked);
    void showInfoClickedExternal(bool checked);
    void infoDockClosed();
    void showExifClicked();
    void exifDockClosed();
    // `from` is the histogram action that was triggered; the other one copies its state.
    void showHistogramClicked(QAction* from);
    void histogramDockClosed();

    // Renders the histogram of `exposure` (or of the preset result) into the dock or the preview,
    // and the small one into the histogram action's icon.
    void updateHistogramDisplay(IExposure* exposure, bool postProcessing, int width, int height, bool toDock);
    void updateHistogram();
    void showHistogram();

    void OnTimelineWindowAct();
    void OnTimelineWindowClosed();
    // Shows the timeline when it has entries and hides it when it has none.
    void SetTimelineVisibleByEntryAmount();
    // The timeline thumbnail size: a third of the screen wide, 4:3.
    static void GetTimeLineImageSize(int* width, int* height);
    void OnCompareWindowAct();
    void OnCompareWindowClosed();
    void UpdateCompareWindow();

    void showFullscreenClicked();
    void SetFullscreenTo(bool on);
    bool IsFullscreen() const;
    void frameColorClicked(bool checked);

    // The first calculation of a document fits (or centres) the preview once, outside batch mode.
    void FitToScreenOnFirstCalculation();
    void CenterImageOnFirstCalculation();
    bool FirstCalculationPending() const { return m_bFirstCalculation; }
    // A new document fits again.
    void RearmFirstCalculation() { m_bFirstCalculation = true; }

    void pushToFront();
    void ClearAllSelectedExposureDockStates();
    // The application's events: true swallows tool tips while they are switched off, the wheel
    // of plain combo boxes, and Escape in full screen (which leaves it).
    bool FilterApplicationEvent(QObject* object, QEvent* event);

    // The openers of the modal tool windows.
    void rawformat();
    void shortcut();
    void statistic();
    void benchmark();
    void panoramaView();
    void sequencePlayer();
    void properties();
    void historyShow() {}

private:
    // The preset tiles stop computing while a tool window is open in the post-processing view.
    void PausePreviews();
    void ResumePreviews();

    SDockParts m_Parts;
    QRect m_NormalGeometry;
    bool m_bWasMaximized = false;
    bool m_abFullscreenVisible[9] = {};
    bool m_bFirstCalculation = true;
};

} // namespace Shell
