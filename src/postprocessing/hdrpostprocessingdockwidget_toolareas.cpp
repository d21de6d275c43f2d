// The editing modes (their own class, dockmodes.cpp) and the builders the tool
// areas share: a titled group box per area in the content layout (the groups the
// modes show and hide), its percent sliders, and the refresh that stops and
// restarts the preset thumbnails around a recomputation. Also the magnifier's
// tool tip and the browser's picture of the current result.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "engine/MP_calc.h"
#include "postprocessing/combovariants.h"
#include "postprocessing/dockmodes.h"
#include "postprocessing/editorexportarea.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "postprocessing/operatorlistwidgets.h"
#include "postprocessing/ppcatalogue.h"
#include "postprocessing/ppcataloguelists.h"
#include "postprocessing/toolarea.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrcollapsible.h"
#include "widgets/hdrslider.h"
#include "widgets/kithost.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QGroupBox* HDRPostProcessingDockWidget::AddToolAreaGroup(const QString& title)
{
    auto* group = new QGroupBox(title, this);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(new QLabel(group));
    m_pContentLayout->addWidget(group);
    m_vecToolAreaGroups.append(group);
    return group;
}

QGroupBox* HDRPostProcessingDockWidget::NewToolAreaGroup(const QString& title, const QString& toolTip)
{
    auto* group = new HDRToolArea(title, toolTip, this);
    PlaceToolArea(group);
    return group;
}

HDRSlider* HDRPostProcessingDockWidget::AddPercentSlider(QGroupBox* group, const QString& name, const QString& left,
                                                         const QString& right, const QString& gradient,
                                                         const QString& toolTip, float centre)
{
    return HDRToolArea::AddPercentSlider(group, name, left, right, gradient, toolTip, centre);
}

QString HDRPostProcessingDockWidget::AreaToolTip(const char* key) { return OperatorCatalogue::ToolTip(tr(key)); }

QPushButton* HDRPostProcessingDockWidget::AddIconButton(QHBoxLayout* row, const QString& toolTip, const char* icon,
                                                        int width, int height)
{
    return HDRToolArea::AddIconButton(this, row, toolTip, icon, width, height);
}

// Stops the preset thumbnails around the recomputation and restarts them, the current one first.
void HDRPostProcessingDockWidget::RefreshWithPreviews()
{
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->StopAllPreviews();
    UpdatePostProcessing(true, true);
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->CreateAllPreviews(true);
}

QGroupBox* HDRPostProcessingDockWidget::ToolAreaGroup(const QString& title) const
{
    for (QGroupBox* g : m_vecToolAreaGroups) {
        if (g->title() == title)
            return g;
    }
    return nullptr;
}

void HDRPostProcessingDockWidget::InitializeEditingMode() { m_pModes = new HDRDockModes(m_pSecondLayout, this); }

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    if (QLineEdit* search = m_pLists ? m_pLists->SearchLineEdit() : nullptr)
        search->setStyleSheet(Kit::ReplaceStyleSheetCodes(
            "QLineEdit { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-3; background: "
            "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+5, stop:1 #STYLE_BACKGROUND+4); "
            "background-image: url(:/FilterSearch.png); color: #STYLE_TEXTCOLOR; font-weight: bold; }       "
            "QLineEdit::hover { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-3; "
            "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+6, stop:1 "
            "#STYLE_BACKGROUND+5); background-image: url(:/FilterSearch.png); color: #STYLE_TEXTCOLOR; "
            "font-weight: bold; }"));
    m_pExportArea->ApplyStyles();
}

void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem* item)
{
    auto* list = qobject_cast<QListWidget*>(sender());
    if (!item || !list)
        return;
    const int index = m_pLists->IndexOf(item);
    if (index < 0)
        return;
    const QByteArray key = ("tooltip " + m_pCatalogue->Operators()[index].sKernel).toUtf8();
    list->setToolTip(OperatorCatalogue::ToolTip(
        QCoreApplication::translate(OperatorCatalogue::TRANSLATION_CONTEXT, key.constData())));
}

void HDRPostProcessingDockWidget::UpdateRadarTooltip(QString text)
{
    if (!RadarSection())
        return;
    // The key names the magnifier's lock key as %1; a text without it is shown as it is.
    QString tip = tr("tooltip Radar groupBox");
    if (tip.contains(QLatin1String("%1")))
        tip = tip.arg(text);
    RadarSection()->setToolTip("<H3><p>" + tip + "</p></H3><p></p>");
}

bool HDRPostProcessingDockWidget::SaveBrowserImage(const QString& path) { return ComboVariants::SaveResultImage(path); }
