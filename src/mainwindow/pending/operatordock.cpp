/*
 * Registers the dock in a global pointer on construction and serves operator values to the rest of
 * the program. The de-ghosting sharpness is pulled from the RAW development window through that
 * window's own global pointer.
 */
#include "mainwindow/pending/operatordock.h"

#include "mainwindow/pending/rawdevelopmentwindow.h"
#include "widgets/hdrslider.h"
#include "widgets/kithost.h"

#include <algorithm>
#include <iterator>

HDROperatorDockWidget* g_pHDROperatorDockWidget = nullptr;

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    g_pHDROperatorDockWidget = this;
}

HDROperatorDockWidget::~HDROperatorDockWidget()
{
    // If a newer dock has registered since, its pointer has to survive this one's destruction.
    if (g_pHDROperatorDockWidget == this)
        g_pHDROperatorDockWidget = nullptr;
}

void HDROperatorDockWidget::GetInfoText(QString& text) { text = tr("HDR Algorithmen"); }

void HDROperatorDockWidget::GetParameterValues(float* values) const
{
    // Copies 11 * 256 = 2816 floats without a size check, so the caller's buffer must hold that
    // many.
    std::copy(std::begin(m_fParameters), std::end(m_fParameters), values);
}

void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    // Counts every request; without a RAW development window the sharpness keeps its previous
    // value.
    ++m_iDeGhostCopies;
    if (g_pRAWDevelopment != nullptr)
        m_fDeGhostSharpness = g_pRAWDevelopment->m_pDeGhostSlider->GetValueF();
}

void HDROperatorDockWidget::SetDynamicStylesheets() {}

void HDROperatorDockWidget::SetOperatorStackedWidgetStylesheet()
{
    // The #STYLE_ code is a placeholder that Kit has to replace before Qt parses the sheet.
    ContentWidget()->setStyleSheet(Kit::ReplaceStyleSheetCodes("QWidget { background-color: #STYLE_BACKGROUND; }"));
}
