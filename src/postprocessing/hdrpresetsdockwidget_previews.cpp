// The library's thumbnails: a run starts with the selected preset and the main
// view, and a 20 ms timer on the GUI thread computes the rest, at most two a tick,
// the category on show first. The main window pauses the timer with
// HDRPresetTimerStopHelper while it computes.
#include "postprocessing/hdrpresetsdockwidget.h"

#include "engine/MP_math.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresethost.h"

#include <QScrollArea>
#include <QScrollBar>

void HDRPresetsDockWidget::CreateAllPreviews(bool bIncremental)
{
    StopAllPreviews();
    if (m_vecPresetGroupBoxes.isEmpty())
        return;
    bool any = false;
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->m_bCalculated) {
            tile->SetLabelHighlight(true);
            any = true;
        }
    if (!any)
        for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
            if (tile->m_bVisible) {
                tile->SetLabelHighlight(true);
                break;
            }
    // With nothing highlighted the first tile that loaded is applied: a load-failed
    // tile has no chain worth showing.
    int s = -1;
    for (int i = 0; i < m_vecPresetGroupBoxes.size(); ++i) {
        HDRPresetGroupBox* tile = m_vecPresetGroupBoxes[i];
        tile->m_bPreviewMade = false;
        if (tile->IsLabelHighlighted() || (s < 0 && !tile->m_bLoadFailed))
            s = i;
    }
    if (s < 0)
        return;  // every preset failed to load
    if (!bIncremental)
        for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
            emit updatePostProcessing(tile->PostProcessing(), tile, true);
            tile->m_bPreviewMade = true;
        }
    HDRPresetGroupBox* selected = m_vecPresetGroupBoxes[s];
    if (bIncremental) {
        emit updatePostProcessing(selected->PostProcessing(), selected, true);
        selected->m_bPreviewMade = true;
    }
    emit updatePostProcessing(selected->PostProcessing(), selected, false);
    if (bIncremental)
        m_Timer.start(20);
    if (m_iPendingVScroll >= 0) {
        m_pTileArea->verticalScrollBar()->setValue(m_iPendingVScroll);
        m_iPendingVScroll = -1;
    }
    if (m_iPendingHScroll >= 0) {
        m_pTileArea->horizontalScrollBar()->setValue(m_iPendingHScroll);
        m_iPendingHScroll = -1;
    }
}

void HDRPresetsDockWidget::createOnePreview()
{
    ++m_iRunningPreviews;
    PPPresets::SDocument document;
    if (!isVisible() || !PPPresets::Host().CurrentDocument(document)) {
        --m_iRunningPreviews;
        return;
    }
    QString key;
    for (int i = 1; i < m_vecCategoryButtons.size() && key.isEmpty(); ++i)
        if (m_vecCategoryButtons[i]->isChecked())
            key = m_vecCategoryButtons[i]->m_sKey;
    for (bool anyCategory : {false, true}) {
        for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
            if (tile->m_bPreviewMade || (!anyCategory && !key.isEmpty() && tile->PostProcessing()->m_sCategory != key))
                continue;
            tile->UpdatePostProcessingInternal();
            tile->m_bPreviewMade = true;
            m_Timer.start(20);
            break;
        }
    }
    --m_iRunningPreviews;
}

void HDRPresetsDockWidget::StopAllPreviews()
{
    // Ticks run on this thread, so a tick still counted (m_iRunningPreviews) is further
    // up this call stack, its progress reporting having run events: waiting for it
    // could only time out. Stopping the timer is all there is to do.
    m_Timer.stop();
}

void HDRPresetsDockWidget::ClearAllPreviews()
{
    m_Timer.stop();
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->ClearLabel();
}

void HDRPresetsDockWidget::SetAllPresetsCalculated()
{
    m_Timer.stop();
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        tile->m_bPreviewMade = true;
}

unsigned int HDRPresetTimerStopHelper::m_uiRefCnt = 0;

HDRPresetTimerStopHelper::HDRPresetTimerStopHelper()
{
    if (m_uiRefCnt == 0 && g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->m_Timer.stop();
    ++m_uiRefCnt;
}

HDRPresetTimerStopHelper::~HDRPresetTimerStopHelper()
{
    if (m_uiRefCnt != 0)
        --m_uiRefCnt;
    if (m_uiRefCnt == 0 && g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->m_Timer.start(20);
}
