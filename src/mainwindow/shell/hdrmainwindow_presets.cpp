// HDRMainWindow, preset part of processing control: choosing a preset tile in the
// presets dock, the thumbnail and main-view runs of a preset, the preset
// progress, and the highlighting of the two post-processing docks. Each forwards
// to the processing controller (processingcontroller_presets.cpp).
#include "mainwindow/shell/hdrmainwindow.h"

#include "mainwindow/shell/processingcontroller.h"

using Processing::CProcessingController;

void HDRMainWindow::OpenPresetProgress() { CProcessingController::OpenPresetProgress(); }
void HDRMainWindow::ShowPresetResult(bool preview) { ProcessingController().ShowPresetResult(preview); }
void HDRMainWindow::RedrawRadar() { ProcessingController().RedrawRadar(); }
void HDRMainWindow::EnablePresetTileButtons(HDRPresetGroupBox* tile)
{
    CProcessingController::EnablePresetTileButtons(tile);
}

void HDRMainWindow::RunPresetThumbnail(CPostProcessing* preset, HDRPresetGroupBox* tile, unsigned short* buffer,
                                       int width, int height)
{
    ProcessingController().RunPresetThumbnail(preset, tile, buffer, width, height);
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox)
{
    ProcessingController().UpdatePostProcessing(pPostProcessing, pPresetGroupBox);
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                                         bool bPreview)
{
    ProcessingController().UpdatePostProcessing(pPostProcessing, pPresetGroupBox, bPreview);
}

void HDRMainWindow::highlightPostProcessingDockWidget() { ProcessingController().HighlightPostProcessingDockWidget(); }
void HDRMainWindow::highlightPresetsDockWidget() { ProcessingController().HighlightPresetsDockWidget(); }
void HDRMainWindow::presetCombineClicked() { ProcessingController().PresetCombineClicked(); }
