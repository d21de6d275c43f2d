/*
 * Records what the dock was last asked to show and turns thumbnail clicks into display requests.
 * Series and exposures are held as plain pointers that this code never deletes.
 */
#include "mainwindow/pending/exposuredock.h"

HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

void HDRExposureDockWidget::GetInfoText(QString& text) { text = tr("Belichtungsreihe"); }
void HDRExposureDockWidget::ClearAllSelectedStates(CExposureSeries*) {}

void HDRExposureDockWidget::UpdateDisplay(CExposureSeries* series, bool refreshOnly)
{
    m_pShownSeries = series;
    m_bLastRefreshOnly = refreshOnly;
    ++m_iDisplayUpdates;
}

void HDRExposureDockWidget::ClickThumbnail(CExposure* exposure, bool weightmap)
{
    // Set before the signal, so directly connected slots already see the new highlight.
    m_pHighlighted = exposure;
    if (weightmap)
        emit displayExposureWeightmap(exposure);
    else
        emit displayExposureColour(exposure);
}
