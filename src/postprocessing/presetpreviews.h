// HDRPresetPreviews: the library's thumbnails. A run starts with the selected preset
// and the main view, and a 20 ms timer on the GUI thread computes the rest, at most
// two a tick, the category on show first. The main window pauses the timer with
// HDRPresetTimerStopHelper while it computes.
#pragma once

#include <QObject>
#include <QTimer>

class CPostProcessing;
class HDRPresetFilterBar;
class HDRPresetGroupBox;
class HDRPresetTileGrid;
class QWidget;

class HDRPresetPreviews : public QObject {
    Q_OBJECT
public:
    // Thumbnails are made only while `dock` is visible.
    HDRPresetPreviews(QWidget* dock, HDRPresetTileGrid* tiles, HDRPresetFilterBar* filter);

    void CreateAllPreviews(bool bIncremental);
    // Stops the timer and waits for a tick in progress elsewhere; returns at once
    // when that tick is further up this call stack.
    void StopAllPreviews();
    void ClearAllPreviews();
    void SetAllPresetsCalculated();

    QTimer m_Timer;             // the thumbnail timer, repeating
    int m_iRunningPreviews = 0; // non-zero while a tick runs

public slots:
    void createOnePreview();

signals:
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox, bool bPreview);

private:
    QWidget* m_pDock;
    HDRPresetTileGrid* m_pTiles;
    HDRPresetFilterBar* m_pFilter;
};
