// The dock's tool areas that hold only the controls a project keeps (grey
// conversion, structure and optimizer assistants, web-animation area), the two editing-mode buttons in the title area, and the builders the
// areas share: a titled group box per area in the content layout (the groups the
// modes show and hide), its sliders and buttons, and the refresh that stops and
// restarts the preset thumbnails around a recomputation.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "engine/MP_calc.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "postprocessing/operatorlistwidgets.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrcollapsible.h"
#include "widgets/hdrslider.h"
#include "widgets/kithost.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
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

HDRSlider* HDRPostProcessingDockWidget::AddToolAreaSlider(QGroupBox* group, const QString& name, int min, int max,
                                                          bool centred)
{
    auto* slider = new HDRSlider(group, name, QString(), QString(), QString(), min, max, centred);
    group->layout()->addWidget(slider);
    return slider;
}

QPushButton* HDRPostProcessingDockWidget::AddToolAreaButton(QGroupBox* group, const QString& text)
{
    auto* button = new QPushButton(text, group);
    button->setCheckable(true);
    group->layout()->addWidget(button);
    return button;
}

QGroupBox* HDRPostProcessingDockWidget::NewToolAreaGroup(const QString& title, const QString& toolTip)
{
    auto* group = new QGroupBox(title, this);
    group->setMaximumWidth(285);
    group->setToolTip(OperatorCatalogue::ToolTip(toolTip));
    new QVBoxLayout(group);
    m_pContentLayout->addWidget(group);
    m_vecToolAreaGroups.append(group);
    return group;
}

HDRSlider* HDRPostProcessingDockWidget::AddPercentSlider(QGroupBox* group, const QString& name, const QString& left,
                                                         const QString& right, const QString& gradient,
                                                         const QString& toolTip, float centre)
{
    auto* slider = new HDRSlider(group, name, left, right, QStringLiteral("%"), 0, 100, 10, 1, false, gradient, false);
    slider->setToolTip(OperatorCatalogue::ToolTip(toolTip));
    group->layout()->addWidget(slider);
    slider->SetCenterValueF(centre);
    slider->SetToCenterValue();
    // Typed values settle for 400 ms before they count: every one recomputes the image.
    slider->InnerSlider()->m_dInputDelay = 400.0;
    return slider;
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

void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    auto* row = new QHBoxLayout();
    row->setSpacing(16);
    m_pSecondLayout->addLayout(row);
    m_pFinishModeButton = new QPushButton(tr("Finalisieren"));
    m_pFinishModeButton->setCheckable(true);
    m_pFinishModeButton->setChecked(true);
    m_pFinishModeButton->setFixedHeight(24);
    m_pFinishModeButton->setToolTip(OperatorCatalogue::ToolTip(tr("tooltip Finalisieren Button")));
    row->addWidget(m_pFinishModeButton);
    m_pExpertModeButton = new QPushButton(tr("Experte"));
    m_pExpertModeButton->setCheckable(true);
    m_pExpertModeButton->setChecked(false);
    m_pExpertModeButton->setFixedHeight(24);
    m_pExpertModeButton->setToolTip(OperatorCatalogue::ToolTip(tr("tooltip Expertenmodus Button")));
    row->addWidget(m_pExpertModeButton);
    connect(m_pFinishModeButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
    connect(m_pExpertModeButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
}

// The export buttons follow the editing-mode buttons in the title area.
void HDRPostProcessingDockWidget::InitializeExportArea()
{
    m_ExportButtons = EditorExport::Create(this, m_pSecondLayout, "HDRPostProcessingDockWidget");
    connect(m_ExportButtons.lightroom, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::exportLRButtonClicked);
    connect(m_ExportButtons.photoshop, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::exportPSButtonClicked);
    connect(m_ExportButtons.elements, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::exportPSEButtonClicked);
    connect(m_ExportButtons.cancel, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::exportCancelButtonClicked);
}

void HDRPostProcessingDockWidget::SetExportAreaByImportApplication(const QString& application,
                                                                   const QString& pluginType)
{
    EditorExport::SetByImportApplication(m_ExportButtons, application, pluginType);
}

void HDRPostProcessingDockWidget::exportLRButtonClicked() { EditorExport::Send(); }
void HDRPostProcessingDockWidget::exportPSButtonClicked() { EditorExport::Send(); }
void HDRPostProcessingDockWidget::exportPSEButtonClicked() { EditorExport::Send(); }
void HDRPostProcessingDockWidget::exportCancelButtonClicked() { EditorExport::Cancel(); }

void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    QGroupBox* group = AddToolAreaGroup(tr("Grauwandlung"));
    GreyScaleColorSlider = AddToolAreaSlider(group, tr("Farbton"), -180, 180, true);
    GreyScaleColorSlider->SetValueF(0.5f);
    GreyScaleSaturationSlider = AddToolAreaSlider(group, tr("Intensität"), 0, 100, false);
    GreyScaleResetButton = new QPushButton(tr("Zurücksetzen"), group);
    group->layout()->addWidget(GreyScaleResetButton);
    SetGreyScaleResetEnabled();
}

void HDRPostProcessingDockWidget::SetGreyScaleResetEnabled()
{
    GreyScaleResetButton->setEnabled(GreyScaleColorSlider->GetValueInt() != 0 ||
                                     GreyScaleSaturationSlider->GetValueInt() != 0);
}

void HDRPostProcessingDockWidget::InitializeStructureDetection()
{
    QGroupBox* group = AddToolAreaGroup(tr("Struktur-Assistent"));
    StructureDetectionSmoothSlider = AddToolAreaSlider(group, tr("Glättung"), 0, 100, false);
    for (HDRSlider*& slider : StructureDetectionSlider)
        slider = AddToolAreaSlider(group, QString(), 0, 100, false);
    setStructureType(0);
    setStructureSliderValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);
}

void HDRPostProcessingDockWidget::setStructureType(int type) { m_iStructureType = qBound(0, type, 10); }

void HDRPostProcessingDockWidget::setStructureSliderValues(float smooth, float v1, float v2, float v3, float v4)
{
    const float values[5] = {smooth, v1, v2, v3, v4};
    HDRSlider* const sliders[5] = {StructureDetectionSmoothSlider, StructureDetectionSlider[0],
                                   StructureDetectionSlider[1], StructureDetectionSlider[2],
                                   StructureDetectionSlider[3]};
    for (int i = 0; i < 5; ++i) {
        const QSignalBlocker block(sliders[i]);
        sliders[i]->SetValueF(values[i]);
    }
}

void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    QGroupBox* group = AddToolAreaGroup(tr("Optimierungs-Assistent"));
    m_pOptimizeOpacitySlider = AddToolAreaSlider(group, tr("Deckkraft"), 0, 100, false);
    const char* const names[5] = {QT_TR_NOOP("optimale Entrauschung"), QT_TR_NOOP("optimaler Tonwert"),
                                  QT_TR_NOOP("optimale Klarheit"), QT_TR_NOOP("optimale Dynamik"),
                                  QT_TR_NOOP("optimale Schärfe")};
    for (int i = 0; i < 5; ++i) {
        OptimizerButton[i] = AddToolAreaButton(group, tr(names[i]));
        OptimizerSlider[i] = AddToolAreaSlider(group, QString(), 0, 100, false);
    }
}

void HDRPostProcessingDockWidget::InitializeColorTones() {}
void HDRPostProcessingDockWidget::InitializeWebAnimArea() { AddToolAreaGroup(tr("Web-Animationen")); }
void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    if (m_pSearchLineEdit)
        m_pSearchLineEdit->setStyleSheet(Kit::ReplaceStyleSheetCodes(
            "QLineEdit { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-3; background: "
            "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+5, stop:1 #STYLE_BACKGROUND+4); "
            "background-image: url(:/FilterSearch.png); color: #STYLE_TEXTCOLOR; font-weight: bold; }       "
            "QLineEdit::hover { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-3; "
            "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+6, stop:1 "
            "#STYLE_BACKGROUND+5); background-image: url(:/FilterSearch.png); color: #STYLE_TEXTCOLOR; "
            "font-weight: bold; }"));
    EditorExport::ApplyStyles(m_ExportButtons);
}

void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem* item)
{
    auto* list = qobject_cast<QListWidget*>(sender());
    if (!item || !list)
        return;
    const int index = CatalogueIndexOf(item);
    if (index < 0)
        return;
    const QByteArray key = ("tooltip " + m_vecOperators[index].sKernel).toUtf8();
    list->setToolTip(OperatorCatalogue::ToolTip(
        QCoreApplication::translate(OperatorCatalogue::TRANSLATION_CONTEXT, key.constData())));
}
