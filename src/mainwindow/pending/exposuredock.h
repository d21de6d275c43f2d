// The exposure-series dock: remembers the series it was last asked to list and
// how often, tracks the highlighted thumbnail, and turns a thumbnail click into
// the request for the exposure's colour image or weight map.
#pragma once

#include "app/project.h"
#include "widgets/hdrdockwidget.h"

class CExposure;
class CExposureSeries;

class HDRExposureDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    void GetInfoText(QString& text) override;
    void SaveProject(QSettings&, const QString&) override {}
    void LoadProject(QSettings&, const QString&) override {}
    void ClearAllSelectedStates(CExposureSeries* series);
    // Lists the series' exposures (null: none).
    void UpdateDisplay(CExposureSeries* series, bool refreshOnly);
    void resetLabelHighlights() { m_pHighlighted = nullptr; }
    // Sets the weight-preset choice without a change signal.
    void ResetPresetToIndex(int index) { m_iPresetIndex = index; }
    // A click on a thumbnail: highlights it and asks for its colour image or weight map.
    void ClickThumbnail(CExposure* exposure, bool weightmap);
    int m_iPresetIndex = 0;
    CExposureSeries* m_pShownSeries = nullptr;
    bool m_bLastRefreshOnly = false;
    int m_iDisplayUpdates = 0;
    CExposure* m_pHighlighted = nullptr;

signals:
    void activateExposure(CExposure*, bool);
    void syntheticExposure(CExposure*);
    void deleteExposure(CExposure*);
    void displayExposureColour(CExposure*);
    void displayExposureWeightmap(CExposure*);
    void globalWeightChanged(CExposure*, float);
    void synExposureValueChanged(CExposure*, float);
};
