// The main window hands its parts to its host adapters.
#include "mainwindow/shell/windowparts.h"

#include "mainwindow/shell/hdrmainwindow.h"

namespace Shell {

// Binds a set of references to the window's own members and wraps its document and controllers in
// callables. Adapters read a pointer member through its reference at the moment of use, so a dock
// created after this call is still seen. The callables ask the window anew each time, so building
// the set calls none of its accessors.
SWindowParts PartsOf(HDRMainWindow& window)
{
    // The lambdas copy this pointer and so remain usable after the function returns, for as long
    // as the window lives. Designated initialisers must follow the declaration order in
    // SWindowParts, and a reference member left out does not compile, so a new part has to be
    // added in both places, at the same position.
    HDRMainWindow* self = &window;
    // Designated, so that two parts of one type cannot change places unnoticed.
    return SWindowParts{
        .document = [self]() -> Documents::CDocument& { return self->Document(); },
        .merge = [self]() -> Merge::CMergeController& { return self->MergeController(); },
        .processing = [self]() -> Processing::CProcessingController& { return self->ProcessingController(); },
        .geometry = [self]() -> Geometry::CGeometryController& { return self->GeometryController(); },
        .userFolder = self->m_strUserFolder,
        .exposureDock = self->m_pExposureSeriesDock,
        .operatorDock = self->m_pHDROperatorDock,
        .exifDock = self->m_pExifDock,
        .histogramDock = self->m_pHistogramDock,
        .postProcessingDock = self->m_pPostProcessingDockWidget,
        .presetsDock = self->m_pPresetsDockWidget,
        .preview = self->m_pImagePreview,
        .rawDevelopment = self->m_pRAWDevelopmentWindow,
        .geometryPainter = self->m_pGeometryPainter,
        .cropWindow = self->m_pCropWindow,
        .seriesCropWindow = self->m_pCropWindowES,
        .algorithmBrowser = self->m_pAlgorithmBrowser,
        .rawModule = self->m_pRawModule,
        .stencilPainter = self->m_pStencilPainter,
        .textureSelector = self->m_pTextureSelector,
        .presetCombineWindow = self->m_pPresetCombineWindow,
        .interfaceStyle = self->m_pInterfaceStyle,
        .webLinks = self->m_pWebLinks,
        .saveResultImageAct = self->saveResultImageAct,
        .sendResultImageToAct = self->sendResultImageToAct,
        .sendResultImageToLumetraAct = self->sendResultImageToLumetraAct,
        .printResultImageAct = self->printResultImageAct,
        .postProcessingAct = self->postProcessingAct,
        .showExifAct = self->showExifAct,
        .showHistogramAct = self->showHistogramAct,
        .showHistogramMenuAct = self->showHistogramMenuAct,
        .showFullscreenAct = self->showFullscreenAct,
    };
}

} // namespace Shell
