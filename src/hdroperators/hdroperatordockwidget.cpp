// The panel's construction in its fixed order, the hand-offs between its groups,
// its info text, style sheets, export buttons and project keys. Every group is
// built, whatever the catalogue holds; all but the preset group end hidden.
#include "hdroperators/hdroperatordockwidget.h"

#include "hdroperators/deghostarea.h"
#include "hdroperators/depthmaparea.h"
#include "hdroperators/dynamicarea.h"
#include "hdroperators/fusionarea.h"
#include "hdroperators/operatorarea.h"
#include "hdroperators/operatorlist.h"
#include "hdroperators/presetarea.h"
#include "hdroperators/smoothingarea.h"
#include "pipeline/operatorcatalogue.h"
#include "widgets/GUI_Controls.h"

#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the panel out of its groups and passes their changes on as two signals. Operator, preset
// and smoothing changes first bring other groups in line and then emit operatorUpdated(); fusion,
// depth-map and compression changes go directly to operatorUpdatedForced(). Reads and resets are
// handed to the group that owns the value. During the reset at construction and while a project
// loads, the panel's own signals are blocked, so the groups can still adjust one another without
// the main window hearing of it. The global pointer names the panel built last, until that panel
// is destroyed.
HDROperatorDockWidget* g_pHDROperatorDockWidget = nullptr;

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDROperatorDockWidget(title, parent, flags, QByteArray())
{
}

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags,
                                             const QByteArray& catalogue)
    : HDRDockWidget(title, parent, flags)
{
    Build(catalogue);
}

HDROperatorDockWidget::~HDROperatorDockWidget()
{
    // A panel built later may have taken over the pointer, so only its current holder clears it.
    if (g_pHDROperatorDockWidget == this)
        g_pHDROperatorDockWidget = nullptr;
}

void HDROperatorDockWidget::Build(const QByteArray& catalogue)
{
    const CatalogueDocument doc = HDROperatorArea::ReadCatalogue(catalogue);
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(14);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    m_ExportButtons = EditorExport::Create(m_pContentWidget, m_pContentLayout, "HDROperatorDockWidget");
    connect(m_ExportButtons.lightroom, &QPushButton::clicked, this, &HDROperatorDockWidget::exportLRButtonClicked);
    connect(m_ExportButtons.photoshop, &QPushButton::clicked, this, &HDROperatorDockWidget::exportPSButtonClicked);
    connect(m_ExportButtons.elements, &QPushButton::clicked, this, &HDROperatorDockWidget::exportPSEButtonClicked);
    connect(m_ExportButtons.cancel, &QPushButton::clicked, this, &HDROperatorDockWidget::exportCancelButtonClicked);
    m_pContentLayout->addSpacing(12);
    m_pFusion = new HDRFusionArea(m_pContentWidget);
    m_pContentLayout->addWidget(m_pFusion);
    // The preset and smoothing groups are handed the operator area, so it has to exist before
    // them; it joins the layout later because it stands below them.
    m_pOperators = new HDROperatorArea(doc, m_pContentWidget->width() - 20, m_pContentWidget);
    m_pPresets = new HDROperatorPresetArea(m_pOperators, m_pContentWidget);
    m_pContentLayout->addWidget(m_pPresets);
    m_pContentLayout->addWidget(m_pOperators->m_pOperatorList);
    m_pContentLayout->addSpacing(15);
    m_pSmoothing = new HDRSmoothingArea(m_pOperators, m_pContentWidget);
    m_pContentLayout->addWidget(m_pSmoothing);
    m_pContentLayout->addWidget(m_pOperators);
    m_pDeGhost = new HDRDeGhostArea(m_pContentWidget);
    m_pContentLayout->addWidget(m_pDeGhost);
    m_pDepthMap = new HDRDepthMapArea(m_pContentWidget);
    m_pContentLayout->addWidget(m_pDepthMap);
    m_pDynamic = new HDRDynamicArea(m_pContentWidget);
    m_pContentLayout->addWidget(m_pDynamic);
    m_pDynamic->UpdateHDRSigmoidLabel();
    m_pDynamic->m_pContrastLabel->hide();
    m_pDynamic->hide();
    ConnectGroups();
    m_pPresets->m_pPresetComboBox->setFixedWidth(width() - 40);
    // The list was placed in the panel's layout separately from the operator area, so hiding the
    // area alone would leave it visible.
    m_pOperators->m_pOperatorList->hide();
    m_pSmoothing->hide();
    m_pOperators->hide();
    setFixedHeight(90);
    // blockSignals() stops only what the panel itself emits: signals of the groups still reach its
    // slots, so OperatorChanged() may run here while operatorUpdated() does not get out. The
    // former state is put back instead of false, in case the panel was blocked already.
    const bool wasBlocked = blockSignals(true);
    ResetAllValues();
    blockSignals(wasBlocked);
    g_pHDROperatorDockWidget = this;
    m_pContentWidget->adjustSize();
}

void HDROperatorDockWidget::ConnectGroups()
{
    connect(m_pOperators, &HDROperatorArea::operatorChanged, this, &HDROperatorDockWidget::OperatorChanged);
    connect(m_pPresets, &HDROperatorPresetArea::presetApplied, this, &HDROperatorDockWidget::PresetApplied);
    connect(m_pSmoothing, &HDRSmoothingArea::smoothingChosen, this, &HDROperatorDockWidget::SmoothingChosen);
    connect(m_pFusion, &HDRFusionArea::fusionChanged, this, &HDROperatorDockWidget::operatorUpdatedForced);
    connect(m_pDepthMap, &HDRDepthMapArea::depthmapChanged, this, &HDROperatorDockWidget::operatorUpdatedForced);
    connect(m_pDynamic, &HDRDynamicArea::sigmoidChanged, this, &HDROperatorDockWidget::operatorUpdatedForced);
    // The parent's slots of the same names, when it has them (the main window).
    QWidget* owner = parentWidget();
    // The parent is known only as a QWidget, so its slots are looked up by signature at run time;
    // a string-based connect to a missing slot would fail with a warning. A parent with just one
    // of the two slots gets just that connection.
    if (owner && owner->metaObject()->indexOfSlot("operatorUpdated()") >= 0)
        connect(this, SIGNAL(operatorUpdated()), owner, SLOT(operatorUpdated()));
    if (owner && owner->metaObject()->indexOfSlot("operatorUpdatedForced()") >= 0)
        connect(this, SIGNAL(operatorUpdatedForced()), owner, SLOT(operatorUpdatedForced()));
}

void HDROperatorDockWidget::OperatorChanged()
{
    // Both groups are adjusted before the emit, so a slot that reads the panel finds the preset
    // box and the smoothing steps matching the new operator values.
    m_pPresets->CheckPreset();
    m_pSmoothing->updateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::PresetApplied()
{
    // The values have just come from the preset, so they are not checked against it; only the
    // smoothing steps have to follow.
    m_pSmoothing->updateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::SmoothingChosen()
{
    // The smoothing group is the source of this change and is not refreshed; only the preset box
    // moves, to its first entry.
    m_pPresets->ShowFirstEntry();
    emit operatorUpdated();
}

QString HDROperatorDockWidget::GetKernelName() const { return m_pOperators->GetKernelName(); }
void HDROperatorDockWidget::GetParameterValues(float* block) const { m_pOperators->GetParameterValues(block); }
void HDROperatorDockWidget::GetDeGhostValues(HDROperators::SDeGhostValues& v) const { m_pDeGhost->GetDeGhostValues(v); }
void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment() { m_pDeGhost->SetDeGhostValuesFromRAWDevelopment(); }
void HDROperatorDockWidget::UpdateHDRContrastLabel() { m_pDynamic->UpdateHDRContrastLabel(); }

void HDROperatorDockWidget::SetOperatorByIndex(int row)
{
    // A silent selection does not pass through OperatorChanged(), so the smoothing steps are
    // refreshed here; the preset box is left as it is.
    m_pOperators->SelectSilently(row);
    m_pSmoothing->updateSmoothingComboBox();
}

void HDROperatorDockWidget::ResetAllValues()
{
    m_pOperators->ResetAllValues();
    m_pDynamic->Reset();
}

void HDROperatorDockWidget::ResetForNewProject()
{
    // Unlike in LoadProject(), the panel is not blocked here, so changes the groups report are
    // passed on to the main window.
    m_pPresets->ResetPreset();
    m_pDepthMap->Reset();
}

void HDROperatorDockWidget::GetInfoText(QString& text) { text = tr("HDROperatorDockWidget noise"); }

void HDROperatorDockWidget::SetOperatorStackedWidgetStylesheet()
{
    if (m_pOperators)
        m_pOperators->SetOperatorStackedWidgetStylesheet();
}

void HDROperatorDockWidget::SetDynamicStylesheets() { EditorExport::ApplyStyles(m_ExportButtons); }

void HDROperatorDockWidget::SetExportAreaByImportApplication(const QString& application, const QString& pluginType)
{
    EditorExport::SetByImportApplication(m_ExportButtons, application, pluginType);
}

void HDROperatorDockWidget::bwCheckBoxChanged() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::exportLRButtonClicked() { EditorExport::Send(); }
void HDROperatorDockWidget::exportPSButtonClicked() { EditorExport::Send(); }
void HDROperatorDockWidget::exportPSEButtonClicked() { EditorExport::Send(); }
void HDROperatorDockWidget::exportCancelButtonClicked() { EditorExport::Cancel(); }

// The keys are written group by group; loading keeps the order the groups depend
// on: sliders and row before the preset (whose choice applies it), the fusion
// reset silently, the de-ghosting last (it copies to the image preparation window).
void HDROperatorDockWidget::SaveProject(QSettings& s, const QString&)
{
    m_pPresets->SaveKeys(s);
    m_pOperators->SaveKeys(s);
    m_pDynamic->SaveKeys(s);
    m_pDepthMap->SaveKeys(s);
    m_pDeGhost->SaveKeys(s);
}

void HDROperatorDockWidget::LoadProject(QSettings& s, const QString&)
{
    // With the panel blocked, loading announces no update, and the calling code has to see to one
    // itself. What a group does without the panel's signals, such as the copy of the de-ghosting
    // values, still takes place.
    const bool wasBlocked = blockSignals(true);
    m_pOperators->LoadKeys(s);
    m_pPresets->LoadKeys(s);
    m_pDynamic->LoadKeys(s);
    m_pDepthMap->LoadKeys(s);
    // No fusion keys are written by SaveProject(), so the choice of the previous project would
    // remain without this reset.
    m_pFusion->ResetSilently();
    m_pDeGhost->LoadKeys(s);
    blockSignals(wasBlocked);
}
