// The main window's parts as its host adapters use them: the open document, the
// controllers, the docks, the central preview, the tool windows and the actions.
// The window makes the set (PartsOf), so an adapter reads these parts without
// reaching into the window, and asks the window itself only for what is truly the
// window's (its layout, its menus, closing it).
//
// Each part is a reference to the window's own member, not a copy of its value:
// most adapters exist before the docks, the preview and the tool windows are made
// (and some tool windows are built on first use), and an adapter sees a part as
// soon as the window has it, and null before, as the window itself does. The
// document and the controllers are made by the window on first use, so they come
// as accessors.
#pragma once

#include "mainwindow/shell/ondemand.h"

#include <functional>

class CCropWindow;
class CGeometryPainter;
class CRawModule;
class CStencilPainter;
class CTextureSelector;
class HDRAlgorithmBrowser;
class HDRExifDockwidget;
class HDRExposureDockWidget;
class HDRHistogramDockWidget;
class HDRImagePreview;
class HDRMainWindow;
class HDROperatorDockWidget;
class HDRPostProcessingDockWidget;
class HDRPresetCombineWindow;
class HDRPresetsDockWidget;
class HDRRAWDevelopmentWindow;
class QAction;
class QString;
namespace Documents {
class CDocument;
}
namespace Geometry {
class CGeometryController;
}
namespace Merge {
class CMergeController;
}
namespace Processing {
class CProcessingController;
}

namespace Shell {

class CInterfaceStyle;
class CWebLinks;

struct SWindowParts {
    // The open document and the controllers.
    std::function<Documents::CDocument&()> document;
    std::function<Merge::CMergeController&()> merge;
    std::function<Processing::CProcessingController&()> processing;
    std::function<Geometry::CGeometryController&()> geometry;
    // The per-user folder.
    const QString& userFolder;

    // Docks.
    HDRExposureDockWidget* const& exposureDock;
    HDROperatorDockWidget* const& operatorDock;
    HDRExifDockwidget* const& exifDock;
    HDRHistogramDockWidget* const& histogramDock;
    HDRPostProcessingDockWidget* const& postProcessingDock;
    HDRPresetsDockWidget* const& presetsDock;

    // The central preview and the tool windows.
    HDRImagePreview* const& preview;
    HDRRAWDevelopmentWindow* const& rawDevelopment;
    CGeometryPainter* const& geometryPainter;
    // The result's crop window and the series' crop window.
    CCropWindow* const& cropWindow;
    CCropWindow* const& seriesCropWindow;
    HDRAlgorithmBrowser* const& algorithmBrowser;
    const OnDemand<CRawModule>& rawModule;
    const OnDemand<CStencilPainter>& stencilPainter;
    const OnDemand<CTextureSelector>& textureSelector;
    const OnDemand<HDRPresetCombineWindow>& presetCombineWindow;

    // The interface style and the publisher's pages.
    CInterfaceStyle* const& interfaceStyle;
    CWebLinks* const& webLinks;

    // Actions.
    QAction* const& saveResultImageAct;
    QAction* const& sendResultImageToAct;
    QAction* const& sendResultImageToLumetraAct;
    QAction* const& printResultImageAct;
    QAction* const& postProcessingAct;
    QAction* const& showExifAct;
    QAction* const& showHistogramAct;
    QAction* const& showHistogramMenuAct;
    QAction* const& showFullscreenAct;
};

// The parts of `window`, valid for the window's lifetime.
SWindowParts PartsOf(HDRMainWindow& window);

} // namespace Shell
