// The main window hands its parts to its host adapters.
#include "mainwindow/shell/windowparts.h"

#include "mainwindow/shell/hdrmainwindow.h"

namespace Shell {

SWindowParts PartsOf(HDRMainWindow& window)
{
    HDRMainWindow* self = &window;
    return SWindowParts{
        [self]() -> Documents::CDocument& { return self->Document(); },
        [self]() -> Merge::CMergeController& { return self->MergeController(); },
        [self]() -> Processing::CProcessingController& { return self->ProcessingController(); },
        [self]() -> Geometry::CGeometryController& { return self->GeometryController(); },
        self->m_strUserFolder,
        self->m_pExposureSeriesDock,
        self->m_pHDROperatorDock,
        self->m_pExifDock,
        self->m_pHistogramDock,
        self->m_pPostProcessingDockWidget,
        self->m_pPresetsDockWidget,
        self->m_pImagePreview,
        self->m_pRAWDevelopmentWindow,
        self->m_pGeometryPainter,
        self->m_pCropWindow,
        self->m_pCropWindowES,
        self->m_pAlgorithmBrowser,
        self->m_pRawModule,
        self->m_pStencilPainter,
        self->m_pTextureSelector,
        self->m_pPresetCombineWindow,
        self->m_pInterfaceStyle,
        self->m_pWebLinks,
        self->saveResultImageAct,
        self->sendResultImageToAct,
        self->sendResultImageToLumetraAct,
        self->printResultImageAct,
        self->postProcessingAct,
        self->showExifAct,
        self->showHistogramAct,
        self->showHistogramMenuAct,
        self->showFullscreenAct,
    };
}

} // namespace Shell
