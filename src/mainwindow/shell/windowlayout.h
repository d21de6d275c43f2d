// The main window's layout: the default arrangement of tool bars and docks built
// at every start and on "Fenster zurücksetzen", and the per-user window.ini that
// keeps geometry, dock state, dock sizes and the view switches between runs. The
// window hands over its parts once they all exist; restoring opens the file anew
// and a missing file or key leaves the default as it is.
#pragma once

#include <QString>
#include <functional>

class CCompareDockWidget;
class HDRInfoDockWidget;
class QAbstractButton;
class QAction;
class QDockWidget;
class QMainWindow;
class QToolBar;

namespace Shell {

struct SLayoutParts {
    QMainWindow* window = nullptr;
    QToolBar* toolBar = nullptr;
    QToolBar* toolBarImage = nullptr;
    // The left column top to bottom, then the right one.
    QDockWidget* operatorDock = nullptr;
    QDockWidget* exposureDock = nullptr;
    QDockWidget* presetsDock = nullptr;
    QDockWidget* postProcessingDock = nullptr;
    QDockWidget* exifDock = nullptr;
    QDockWidget* histogramDock = nullptr;
    HDRInfoDockWidget* infoDock = nullptr;
    HDRInfoDockWidget* infoDockStart = nullptr;
    CCompareDockWidget* compareDock = nullptr;
    QDockWidget* timelineDock = nullptr;
    // The preview's button of additional controls.
    QAbstractButton* additionalButton = nullptr;
    QAction* showInfo = nullptr;
    QAction* showExif = nullptr;
    QAction* showHistogram = nullptr;
    QAction* showHistogramMenu = nullptr;
    QAction* frameColor = nullptr;
    QAction* compareWindow = nullptr;
    QAction* timelineWindow = nullptr;
    // Whether a document is open (the information dock then has its fixed size).
    std::function<bool()> hasDocument;
    // The timeline dock's default size; its visibility by the number of its entries.
    std::function<void()> timelineDefaultSizing;
    std::function<void()> timelineByEntries;
    // Counts a usage value (name, increment).
    std::function<void(const QString& name, int value)> count;
};

class CWindowLayout {
public:
    CWindowLayout(QString userFolder, SLayoutParts parts);

    // Writes window.ini, or reads it over the current layout.
    void persistentWindowState(bool save);
    // The default arrangement, counted as a reset.
    void restoreDefaultWindowState();

private:
    void SaveWindowState() const;
    void RestoreWindowState();

    QString m_strFile;
    SLayoutParts m_Parts;
};

} // namespace Shell
