// The library's thumbnails (see presetpreviews.h).
#include "postprocessing/presetpreviews.h"

#include "pipeline/postprocessing.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/presetfilterbar.h"
#include "postprocessing/presettilegrid.h"

HDRPresetPreviews::HDRPresetPreviews(QWidget* dock, HDRPresetTileGrid* tiles, HDRPresetFilterBar* filter)
    : QObject(dock), m_pDock(dock), m_pTiles(tiles), m_pFilter(filter)
{
    connect(&m_Timer, &QTimer::timeout, this, &HDRPresetPreviews::createOnePreview);
}

void HDRPresetPreviews::CreateAllPreviews(bool bIncremental)
{
    StopAllPreviews();
    const QVector<HDRPresetGroupBox*>& tiles = m_pTiles->PresetGroupBoxes();
    if (tiles.isEmpty())
        return;
    bool any = false;
    for (HDRPresetGroupBox* tile : tiles)
        if (tile->m_bCalculated) {
            tile->SetLabelHighlight(true);
            any = true;
        }
    if (!any)
        for (HDRPresetGroupBox* tile : tiles)
            if (tile->m_bVisible) {
                tile->SetLabelHighlight(true);
                break;
            }
    // With nothing highlighted the first tile that loaded is applied: a load-failed
    // tile has no chain worth showing.
    int s = -1;
    for (int i = 0; i < tiles.size(); ++i) {
        HDRPresetGroupBox* tile = tiles[i];
        tile->m_bPreviewMade = false;
        if (tile->IsLabelHighlighted() || (s < 0 && !tile->m_bLoadFailed))
            s = i;
    }
    if (s < 0)
        return;  // every preset failed to load
    if (!bIncremental)
        for (HDRPresetGroupBox* tile : tiles) {
            emit updatePostProcessing(tile->PostProcessing(), tile, true);
            tile->m_bPreviewMade = true;
        }
    HDRPresetGroupBox* selected = tiles[s];
    if (bIncremental) {
        emit updatePostProcessing(selected->PostProcessing(), selected, true);
        selected->m_bPreviewMade = true;
    }
    emit updatePostProcessing(selected->PostProcessing(), selected, false);
    if (bIncremental)
        m_Timer.start(20);
    m_pTiles->ApplyPendingScroll();
}

void HDRPresetPreviews::createOnePreview()
{
    ++m_iRunningPreviews;
    PPPresets::SDocument document;
    if (!m_pDock->isVisible() || !PPPresets::Host().CurrentDocument(document)) {
        --m_iRunningPreviews;
        return;
    }
    const QString key = m_pFilter->CheckedCategoryKey();
    for (bool anyCategory : {false, true}) {
        for (HDRPresetGroupBox* tile : m_pTiles->PresetGroupBoxes()) {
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

void HDRPresetPreviews::StopAllPreviews()
{
    // Ticks run on this thread, so a tick still counted (m_iRunningPreviews) is further
    // up this call stack, its progress reporting having run events: waiting for it
    // could only time out. Stopping the timer is all there is to do.
    m_Timer.stop();
}

void HDRPresetPreviews::ClearAllPreviews()
{
    m_Timer.stop();
    for (HDRPresetGroupBox* tile : m_pTiles->PresetGroupBoxes())
        tile->ClearLabel();
}

void HDRPresetPreviews::SetAllPresetsCalculated()
{
    m_Timer.stop();
    for (HDRPresetGroupBox* tile : m_pTiles->PresetGroupBoxes())
        tile->m_bPreviewMade = true;
}
