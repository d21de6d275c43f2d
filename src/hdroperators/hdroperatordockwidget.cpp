// The panel's construction in its fixed order, its info text, style sheets and
// export buttons. Every group is built, whatever the catalogue holds; all but
// the preset group end hidden.
#include "hdroperators/hdroperatordockwidget.h"

#include "hdroperators/operatorlist.h"
#include "pipeline/operatorcatalogue.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"
#include "widgets/kithost.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

HDROperatorDockWidget* g_pHDROperatorDockWidget = nullptr;

namespace {
QString Tip(const char* key) { return OperatorCatalogue::ToolTip(HDROperatorDockWidget::tr(key)); }

HDRSlider* MakeSlider(QWidget* parent, const QString& name, const QString& left, const QString& right, int min,
                      int max, int step, const char* gradient, const char* tip)
{
    auto* s = new HDRSlider(parent, name, left, right, QStringLiteral("%"), min, max, step, 1, false,
                            QString::fromLatin1(gradient), false);
    s->SetCenterValueF(0.5f);
    s->SetToCenterValue();
    s->setToolTip(Tip(tip));
    return s;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, const char* tip, int w, int h)
{
    auto* b = new QPushButton(text, parent);
    b->setToolTip(Tip(tip));
    if (w > 0)
        b->setFixedSize(w, h);
    else
        b->setFixedHeight(h);
    return b;
}
} // namespace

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
    if (g_pHDROperatorDockWidget == this)
        g_pHDROperatorDockWidget = nullptr;
}

void HDROperatorDockWidget::Build(const QByteArray& catalogue)
{
    const CatalogueDocument doc = ReadCatalogue(catalogue);
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(14);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    m_ExportButtons = EditorExport::Create(m_pContentWidget, m_pContentLayout, "HDROperatorDockWidget");
    connect(m_ExportButtons.lightroom, &QPushButton::clicked, this, &HDROperatorDockWidget::exportLRButtonClicked);
    connect(m_ExportButtons.photoshop, &QPushButton::clicked, this, &HDROperatorDockWidget::exportPSButtonClicked);
    connect(m_ExportButtons.elements, &QPushButton::clicked, this, &HDROperatorDockWidget::exportPSEButtonClicked);
    connect(m_ExportButtons.cancel, &QPushButton::clicked, this, &HDROperatorDockWidget::exportCancelButtonClicked);
    m_pContentLayout->addSpacing(12);
    BuildFusionGroup();
    m_pOperatorList = new _QListWidgetWithContextMenu(this);
    m_pOperatorList->setFixedWidth(m_pContentWidget->width() - 20);
    FillOperatorList(doc);
    BuildPresetGroup();
    m_pContentLayout->addWidget(m_pOperatorList);
    FillPresetEntries();
    ResetPreset();
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::comboBoxIndexChanged);
    m_pContentLayout->addSpacing(15);
    BuildSmoothingAndOperatorGroups();
    connect(m_pOperatorList, &QListWidget::currentRowChanged, m_pParameterStack, &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorList, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
    connect(m_pOperatorList, &QListWidget::itemDoubleClicked, this, &HDROperatorDockWidget::itemDoubleClicked);
    connect(m_pOperatorList, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    m_pOperatorList->setMouseTracking(true);
    connect(m_pOperatorList, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);
    BuildParameterPages(doc);
    SetOperatorStackedWidgetStylesheet();
    BuildDeGhostGroup();
    BuildDepthmapGroup();
    BuildDynamicGroup();
    UpdateHDRSigmoidLabel();
    m_pContrastLabel->hide();
    m_pDynamicGroupBox->hide();
    // The parent's slots of the same names, when it has them (the main window).
    QWidget* owner = parentWidget();
    if (owner && owner->metaObject()->indexOfSlot("operatorUpdated()") >= 0)
        connect(this, SIGNAL(operatorUpdated()), owner, SLOT(operatorUpdated()));
    if (owner && owner->metaObject()->indexOfSlot("operatorUpdatedForced()") >= 0)
        connect(this, SIGNAL(operatorUpdatedForced()), owner, SLOT(operatorUpdatedForced()));
    m_pPresetComboBox->setFixedWidth(width() - 40);
    m_pOperatorList->hide();
    m_pSmoothingGroupBox->hide();
    m_pOperatorGroupBox->hide();
    setFixedHeight(90);
    m_pDynamicGroupBox->hide();
    const bool wasBlocked = blockSignals(true);
    ResetAllValues();
    blockSignals(wasBlocked);
    g_pHDROperatorDockWidget = this;
    m_pContentWidget->adjustSize();
}

void HDROperatorDockWidget::BuildFusionGroup()
{
    m_pFusionGroupBox = new QGroupBox(tr("HDR Methode"), m_pContentWidget);
    m_pFusionGroupBox->setToolTip(Tip("tooltip HDRFusion Groupbox"));
    auto* layout = new QVBoxLayout(m_pFusionGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* modes = new QHBoxLayout();
    m_pHDRMode1Button = MakeButton(m_pFusionGroupBox, QString(), "tooltip 32-Bit HDR", 125, 32);
    m_pHDRMode1Button->setIcon(QIcon::fromTheme("HDRMode1", QIcon()));
    m_pHDRMode2Button = MakeButton(m_pFusionGroupBox, QString(), "tooltip 64-Bit ultra HDR", 125, 32);
    m_pHDRMode2Button->setIcon(QIcon::fromTheme("HDRMode2", QIcon()));
    for (QPushButton* b : {m_pHDRMode1Button, m_pHDRMode2Button}) {
        b->setCheckable(true);
        modes->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    }
    m_pHDRMode2Button->setChecked(true);
    layout->addLayout(modes);
    auto* metricRow = new QHBoxLayout();
    m_pScenarioLabel = new QLabel(tr("Szenario"), m_pFusionGroupBox);
    m_pScenarioLabel->setFixedWidth(80);
    m_pMetricComboBox = new GUI::CComboBox(m_pFusionGroupBox);
    m_pMetricComboBox->addItems({tr("Metrik: Tageslicht"), tr("Metrik: Landschaft"), tr("Metrik: blaue Stunde"),
                                 tr("Metrik: Architektur"), tr("Metrik: Innenraum"), tr("Metrik: Nachtaufnahme"),
                                 tr("Metrik: Innen & Außen")});
    m_pMetricComboBox->setToolTip(Tip("tooltip HDRFusion Metric Combobox"));
    m_pMetricComboBox->setMaxVisibleItems(20);
    connect(m_pMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionMetricComboBoxIndexChanged);
    metricRow->addWidget(m_pScenarioLabel);
    metricRow->addWidget(m_pMetricComboBox);
    layout->addLayout(metricRow);
    m_pFusionComboBox = new GUI::CComboBox(m_pFusionGroupBox);
    m_pFusionComboBox->addItems({tr("Diskrete Fusion (standard)"), tr("Integrale Fusion (Ultra HDR)")});
    m_pFusionComboBox->setFixedWidth(262);
    m_pFusionComboBox->setCurrentIndex(0);
    m_pFusionComboBox->setToolTip(Tip("tooltip HDRFusion Combobox"));
    m_pFusionComboBox->setMaxVisibleItems(10);
    connect(m_pFusionComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionComboBoxIndexChanged);
    layout->addWidget(m_pFusionComboBox);
    m_pContentLayout->addWidget(m_pFusionGroupBox);
    for (QWidget* w : {static_cast<QWidget*>(m_pFusionComboBox), static_cast<QWidget*>(m_pScenarioLabel),
                       static_cast<QWidget*>(m_pMetricComboBox), static_cast<QWidget*>(m_pFusionGroupBox)})
        w->hide();
}

void HDROperatorDockWidget::BuildPresetGroup()
{
    m_pPresetGroupBox = new QGroupBox(tr("HDR Presets"), m_pContentWidget);
    m_pPresetGroupBox->setFixedHeight(50);
    m_pPresetGroupBox->setToolTip(Tip("tooltip HDRPreset Groupbox"));
    auto* layout = new QVBoxLayout(m_pPresetGroupBox);
    layout->setContentsMargins(4, 1, 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(m_pPresetGroupBox);
    m_pPresetComboBox->setFixedWidth(282);
    m_pPresetComboBox->setMaxVisibleItems(41);
    layout->addWidget(m_pPresetComboBox);
    m_pContentLayout->addWidget(m_pPresetGroupBox);
}

void HDROperatorDockWidget::BuildSmoothingAndOperatorGroups()
{
    m_pSmoothingGroupBox = new QGroupBox(QString(), m_pContentWidget);
    m_pSmoothingGroupBox->setFixedHeight(50);
    m_pSmoothingGroupBox->setToolTip(Tip("tooltip HDRSmoothing Groupbox"));
    auto* smoothing = new QVBoxLayout(m_pSmoothingGroupBox);
    smoothing->setContentsMargins(4, 1, 4, 5);
    m_pSmoothingComboBox = new GUI::CComboBox(m_pSmoothingGroupBox);
    smoothing->addWidget(m_pSmoothingComboBox);
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::smoothingSelected);
    m_pContentLayout->addWidget(m_pSmoothingGroupBox);
    m_pOperatorGroupBox = new QGroupBox(QString(), m_pContentWidget);
    auto* operators = new QVBoxLayout(m_pOperatorGroupBox);
    operators->setContentsMargins(0, 0, 0, 0);
    m_pParameterStack = new QStackedWidget(m_pOperatorGroupBox);
    operators->addWidget(m_pParameterStack);
    m_pContentLayout->addWidget(m_pOperatorGroupBox);
}

void HDROperatorDockWidget::BuildDeGhostGroup()
{
    m_pDeGhostGroupBox = new QGroupBox(tr("Geisterbildkorrektur"), m_pContentWidget);
    auto* layout = new QVBoxLayout(m_pDeGhostGroupBox);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pDeGhostGroupBox->setCheckable(true);
    m_pDeGhostGroupBox->setToolTip(Tip("RAW DeGhost Groupbox"));
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDROperatorDockWidget::deGhostGroupBoxClicked);
    auto* row = new QHBoxLayout();
    m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), m_pDeGhostGroupBox);
    m_pDeGhostLocalCheckBox->setToolTip(Tip("tooltip use local MTB"));
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::deGhostLocalCheckBoxClicked);
    m_pDeGhostLocalComboBox = new GUI::CComboBox(m_pDeGhostGroupBox);
    m_pDeGhostLocalComboBox->setFixedSize(130, 24);
    m_pDeGhostLocalComboBox->setToolTip(Tip("LocalMTB Method"));
    m_pDeGhostLocalComboBox->addItems(
        {tr("Landschaft/Himmel"), tr("Straßen/Gebäude"), tr("Menschen/Tiere"), tr("Sportwagen/Feuer")});
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostLocalComboBox->setEnabled(false);
    connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged);
    row->addWidget(m_pDeGhostLocalCheckBox);
    row->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);
    layout->addLayout(row);
    m_pDeGhostBlendSlider = MakeSlider(m_pDeGhostGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), 0, 200, 5,
                                       "stop:0 #3f3f3f, stop:1 #bfbfbf", "RAW DeGhost Slider Intensität");
    connect(m_pDeGhostBlendSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostBlendSliderValueChanged);
    m_pDeGhostSlider = MakeSlider(m_pDeGhostGroupBox, tr("Schärfe"), tr("weich"), tr("scharf"), 1, 100, 5,
                                  "stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, "
                                  "stop:0.55 #3f3f3f, stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, "
                                  "stop:0.89 #3f3f3f, stop:0.95 #ffffff, stop:1.00 #3f3f3f",
                                  "RAW DeGhost Slider Schärfe");
    connect(m_pDeGhostSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostSliderValueChanged);
    m_pDeGhostPanoramaCheckBox = new QCheckBox(tr("panorama checkbox"), m_pDeGhostGroupBox);
    m_pDeGhostPanoramaCheckBox->setToolTip(Tip("tooltip panorama checkbox"));
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked);
    layout->addWidget(m_pDeGhostBlendSlider);
    layout->addWidget(m_pDeGhostSlider);
    layout->addWidget(m_pDeGhostPanoramaCheckBox);
    m_pContentLayout->addWidget(m_pDeGhostGroupBox);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
                                                      m_pDeGhostBlendSlider, m_pDeGhostSlider,
                                                      m_pDeGhostPanoramaCheckBox, m_pDeGhostGroupBox})
        w->hide();
}

void HDROperatorDockWidget::BuildDepthmapGroup()
{
    m_pDepthmapGroupBox = new QGroupBox(tr("Tiefenkarte"), m_pContentWidget);
    auto* layout = new QVBoxLayout(m_pDepthmapGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pDepthmapInvertButton =
        MakeButton(m_pDepthmapGroupBox, tr("Tiefenkarte invertieren"), "tooltip Tiefenkarte invertieren checkbox", 0, 24);
    m_pDepthmapInvertButton->setCheckable(true);
    connect(m_pDepthmapInvertButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapInvertButtonClicked);
    m_pDepthmapSmoothSlider = MakeSlider(m_pDepthmapGroupBox, tr("Depthmap Glättung"), tr("-"), tr("+"), 0, 100, 10,
                                         " ", "Tooltip Depthmap Smooth Slider");
    connect(m_pDepthmapSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapSmoothSliderValueChanged);
    m_pDepthmapSaveButton =
        MakeButton(m_pDepthmapGroupBox, tr("Tiefenkarte speichern"), "tooltip Tiefenkarte speichern button", 0, 30);
    m_pDepthmapSaveButton->setIcon(QIcon::fromTheme("TiefenkarteSpeichern", QIcon()));
    connect(m_pDepthmapSaveButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapSaveButtonClicked);
    layout->addWidget(m_pDepthmapInvertButton);
    layout->addWidget(m_pDepthmapSmoothSlider);
    layout->addWidget(m_pDepthmapSaveButton);
    m_pContentLayout->addWidget(m_pDepthmapGroupBox);
    m_pDepthmapGroupBox->hide();
}

void HDROperatorDockWidget::BuildDynamicGroup()
{
    m_pDynamicGroupBox = new QGroupBox(tr("HDR-Dynamik"), m_pContentWidget);
    auto* layout = new QVBoxLayout(m_pDynamicGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pSigmoidSlider = MakeSlider(m_pDynamicGroupBox, tr("Kompression"), tr("-"), tr("+"), -100, 100, 10, " ",
                                  "HDR Dynamik Slider Tooltip");
    connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::sigmoidSliderValueChanged);
    layout->addWidget(m_pSigmoidSlider);
    auto* row = new QHBoxLayout();
    m_pSigmoidDarkButton =
        MakeButton(m_pDynamicGroupBox, tr("Hochkontrast"), "Tooltip Sigmoid Hochkontrast Button", 83, 20);
    m_pSigmoidOptimalButton = MakeButton(m_pDynamicGroupBox, tr("Optimal"), "Tooltip Sigmoid Optimal Button", 75, 20);
    m_pSigmoidBrightButton =
        MakeButton(m_pDynamicGroupBox, tr("Komprimiert"), "Tooltip Sigmoid Komprimiert Button", 83, 20);
    row->addWidget(m_pSigmoidDarkButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pSigmoidOptimalButton, 0, Qt::AlignCenter);
    row->addWidget(m_pSigmoidBrightButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pSigmoidDarkButton, &QPushButton::clicked, this, &HDROperatorDockWidget::sigmoidDarkButtonClicked);
    connect(m_pSigmoidOptimalButton, &QPushButton::clicked, this, &HDROperatorDockWidget::sigmoidOptimalButtonClicked);
    connect(m_pSigmoidBrightButton, &QPushButton::clicked, this, &HDROperatorDockWidget::sigmoidBrightButtonClicked);
    layout->addLayout(row);
    m_pSigmoidLabel = new QLabel(m_pDynamicGroupBox);
    m_pSigmoidLabel->setFixedSize(255, 150);
    m_pSigmoidLabel->setToolTip(Tip("tooltip HDR Dynamik Label Tooltip"));
    layout->addWidget(m_pSigmoidLabel);
    m_pContrastLabel = new QLabel(m_pDynamicGroupBox);
    m_pContrastLabel->setFixedSize(255, 20);
    m_pContrastLabel->setToolTip(Tip("tooltip HDR Dynamik anzeige"));
    layout->addWidget(m_pContrastLabel);
    m_pContentLayout->addWidget(m_pDynamicGroupBox);
}

void HDROperatorDockWidget::GetInfoText(QString& text) { text = tr("HDROperatorDockWidget noise"); }

void HDROperatorDockWidget::SetOperatorStackedWidgetStylesheet()
{
    if (!m_pParameterStack)
        return;
    m_pParameterStack->setStyleSheet(Kit::ReplaceStyleSheetCodes(
        "QWidget { background-color: transparent; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, "
        "y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); color: #STYLE_TEXTCOLOR+1; font: 11px; "
        "font-family: \"Arial\"; border-style: outset; border: 1px solid; border-color: #STYLE_MAINCOLOR+1; "
        "border-radius: STYLE_BORDERRADIUS; }"));
}

void HDROperatorDockWidget::SetDynamicStylesheets() { EditorExport::ApplyStyles(m_ExportButtons); }

void HDROperatorDockWidget::SetExportAreaByImportApplication(const QString& application, const QString& pluginType)
{
    EditorExport::SetByImportApplication(m_ExportButtons, application, pluginType);
}

void HDROperatorDockWidget::exportLRButtonClicked() { EditorExport::Send(); }
void HDROperatorDockWidget::exportPSButtonClicked() { EditorExport::Send(); }
void HDROperatorDockWidget::exportPSEButtonClicked() { EditorExport::Send(); }
void HDROperatorDockWidget::exportCancelButtonClicked() { EditorExport::Cancel(); }
