// The batch dialog's construction, window modes and format list.
#include "batch/hdrbatchwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>

#include "app/options.h"
#include "batch/batchdialogrows.h"
#include "batch/batchhost.h"
#include "batch/batchrun.h"
#include "batch/batchscanner.h"
#include "batch/batchseriesprocessor.h"
#include "batch/hdrbatchpreviewsthread.h"
#include "batch/sourcepathtrigger.h"
#include "engine/MP_calc.h"
#include "widgets/GUI_Controls.h"

// Builds the batch dialog and adapts it to its two window modes and to the HDR mode. The
// constructor lets the Build methods create the controls from top to bottom, then connects scanner
// and path trigger and finally applies the batch mode. After that, setWindowMode and setHDRMode
// only show, hide and resize what exists. The operator and preset lists come from the host and
// stay empty until SetHost and FillPresetComboBox have run with one. Several steps depend on
// order, because filling a combo box sends signals and the visibility methods use the controls
// without null checks.
unsigned int HDRBatchWindow::s_uiCurrentPPPresetIdx = 0;
// Static, so the value outlives a single dialog; true matches the state BuildProcessing gives the
// check box.
bool HDRBatchWindow::s_bDenoiseAutomatikChecked = true;
// Index 1 is the middle entry, "ausgewogen", of the strength list filled in BuildProcessing.
// Reordering that list changes what this default means.
int HDRBatchWindow::s_iDenoiseAutomatikComboBoxIndex = 1;
unsigned int HDRBatchWindow::s_uiNumExposuresPerSeries = 0;

using namespace BatchDialogRows;

// The macro only marks the text for the translation tools; the constant holds the untranslated
// key, which has to be translated where it is shown.
const char* const HDRBatchWindow::BATCH_INFO_KEY = QT_TRANSLATE_NOOP("HDRBatchWindow", "HDRBatchWindow Info");
const char* const HDRBatchWindow::BROWSER_INFO_KEY =
    QT_TRANSLATE_NOOP("HDRBatchWindow", "HDRBatchWindow Browser Info");

// The Build methods already read m_iHDRMode through FillFormatComboBox and
// SetDeNoiseAutomatikVisibleStates, so that member needs its value before this body runs.
HDRBatchWindow::HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock,
                               HDRPresetsDockWidget* presetsDock)
    : HDRInfoDialog(parent), m_pHDROperatorDock(operatorDock), m_pPresetsDock(presetsDock)
{
    setWindowIcon(QIcon::fromTheme("batch"));
    setWindowTitle(tr("Stapelverarbeitung"));
    setAttribute(Qt::WA_MouseTracking);
    // The controls on the left; the info column with the hover preview on the right.
    auto* column = new QVBoxLayout;
    MainLayout()->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    column->setSpacing(8);
    BuildSourceAndTarget(column);
    column->addSpacing(10);
    BuildFilter(column);
    column->addSpacing(5);
    BuildProcessing(column);
    column->addSpacing(10);
    BuildList(column);
    column->addSpacing(8);
    m_pStatusLabel = new QLabel(this);
    column->addWidget(m_pStatusLabel);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setTextVisible(true);
    // The scanner's progress goes straight into setValue, so its values are read on this scale of
    // 0 to 100.
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
    column->addWidget(m_pProgressBar);
    BuildButtons(column);
    // The struct holds the label through a QPointer. When the dialog deletes its children, a row
    // that goes after the label finds null and no dangling pointer.
    m_Hover.label = new QLabel(this);
    m_Hover.label->setObjectName("batch_hover_preview");
    m_Hover.label->setFixedSize(1, 1);
    CreateInfoArea();
    m_pInfoLayout->addWidget(m_Hover.label);

    // Created after status label and progress bar, because its signals are connected directly to
    // them.
    m_pScanner = new CBatchScanner(this);
    connect(m_pScanner, &CBatchScanner::statusChanged, m_pStatusLabel, &QLabel::setText);
    connect(m_pScanner, &CBatchScanner::progressChanged, m_pProgressBar, &QProgressBar::setValue);
    connect(m_pScanner, &CBatchScanner::seriesAdded, this, &HDRBatchWindow::SeriesAdded);
    connect(m_pScanner, &CBatchScanner::scanFinished, this, &HDRBatchWindow::ScanFinished);
    // The path field never starts anything directly: typing and the return key go to the trigger,
    // and the dialog reacts to the trigger's two signals. textChanged is also sent when the
    // program sets the text, so a path filled in by code takes the same way.
    m_pSourceTrigger = new CSourcePathTrigger(600, this);
    connect(m_pSourceTrigger, &CSourcePathTrigger::changed, this, &HDRBatchWindow::SourceTextChanged);
    connect(m_pSourceTrigger, &CSourcePathTrigger::folderChosen, this, &HDRBatchWindow::SourceFolderChosen);
    connect(m_pSourcePathEdit, &QLineEdit::textChanged, m_pSourceTrigger, &CSourcePathTrigger::SetText);
    connect(m_pSourcePathEdit, &QLineEdit::returnPressed, m_pSourceTrigger, &CSourcePathTrigger::Commit);
    // Must stay last: it uses controls from all Build methods as well as the status label.
    setWindowMode(0);
}

// The order matters: child objects such as the scanner and the rows are deleted only after this
// body, by the base classes. Run and previews must have ended by then, since they work with those
// objects.
HDRBatchWindow::~HDRBatchWindow()
{
    // A run still going is stopped and waited for before the scanner and rows go.
    delete m_pRun;
    // Cleared so that whatever still runs during destruction sees no run instead of a deleted one.
    m_pRun = nullptr;
    stopPreviewCalculation();
}

// Creates the two groups side by side. The target group is a member of its own so that
// setWindowMode can hide it as a whole for the browser.
void HDRBatchWindow::BuildSourceAndTarget(QVBoxLayout* column)
{
    auto* both = new QHBoxLayout;
    column->addLayout(both);
    m_pSourceGroupBox = new QGroupBox(tr("Quelldaten"), this);
    QVBoxLayout* source = GroupLayout(m_pSourceGroupBox);
    QHBoxLayout* row = Row(source);
    row->addWidget(FixedLabel(tr("Quellordner:"), kLabelWidth, m_pSourceGroupBox));
    m_pSourcePathEdit = new GUI::QLineEditExt(m_pSourceGroupBox);
    m_pSourcePathEdit->setFixedWidth(kFieldWidth);
    row->addWidget(m_pSourcePathEdit);
    row->addSpacing(8);
    m_pSourcePathButton = new QPushButton("...", m_pSourceGroupBox);
    m_pSourcePathButton->setFixedSize(64, 24);
    m_pSourcePathButton->setToolTip(Tip(tr("Tooltip Quellpfad auswählen")));
    connect(m_pSourcePathButton, &QPushButton::clicked, this, &HDRBatchWindow::selectSource);
    row->addWidget(m_pSourcePathButton);
    row = Row(source);
    QLabel* matchLabel = FixedLabel(tr("Zuordnung:"), kLabelWidth, m_pSourceGroupBox);
    // The whole matching row is hidden. The label is not kept in a member, so showing the combo
    // box again would leave it without its caption.
    matchLabel->hide();
    row->addWidget(matchLabel);
    m_pMatchModeComboBox = new GUI::CComboBox(m_pSourceGroupBox);
    m_pMatchModeComboBox->setFixedWidth(kFieldWidth);
    // The item data is what counts: 0 for automatic, 1 for single pictures, 2 to 9 for the group
    // size. Here it equals the item's index, and an entry inserted in between would break that.
    m_pMatchModeComboBox->addItem(tr("Automatische Zuordnung"), 0);
    m_pMatchModeComboBox->addItem(tr("Einzelbilder"), 1);
    for (int n = 2; n <= 9; ++n)
        m_pMatchModeComboBox->addItem(tr("%1-Bilder Gruppierung").arg(n), n);
    m_pMatchModeComboBox->setToolTip(Tip(tr("Zuordnungsverfahren wählen")));
    m_pMatchModeComboBox->hide();
    // Connected after the filling, because the first item added to an empty box moves the index
    // from -1 to 0 and sends the signal. The slot would then run while most of the dialog, the
    // scanner included, does not exist yet.
    connect(m_pMatchModeComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::matchModeSelected);
    row->addWidget(m_pMatchModeComboBox);
    row = Row(source);
    // An empty caption of the usual width lines the check box up with the fields above it.
    row->addWidget(FixedLabel(" ", kLabelWidth, m_pSourceGroupBox));
    m_pRecursiveCheckBox = new QCheckBox(tr("Unterverzeichnisse einbeziehen"), m_pSourceGroupBox);
    m_pRecursiveCheckBox->setToolTip(Tip(tr("Checkbox rekursiv")));
    // clicked is sent for the user's clicks but not for setChecked, so restoring a state from code
    // does not call the slot. The other check boxes of this dialog are connected the same way.
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);
    row->addWidget(m_pRecursiveCheckBox);
    both->addWidget(m_pSourceGroupBox);

    m_pTargetGroupBox = new QGroupBox(tr("Ausgabedaten"), this);
    QVBoxLayout* target = GroupLayout(m_pTargetGroupBox);
    row = Row(target);
    row->addWidget(FixedLabel(tr("Zielordner:"), kLabelWidth, m_pTargetGroupBox));
    m_pTargetPathEdit = new GUI::QLineEditExt(m_pTargetGroupBox);
    m_pTargetPathEdit->setFixedWidth(kFieldWidth);
    row->addWidget(m_pTargetPathEdit);
    row->addSpacing(8);
    m_pTargetPathButton = new QPushButton("...", m_pTargetGroupBox);
    m_pTargetPathButton->setFixedSize(64, 24);
    m_pTargetPathButton->setToolTip(Tip(tr("Tooltip Ausgabepfad auswählen")));
    connect(m_pTargetPathButton, &QPushButton::clicked, this, &HDRBatchWindow::selectTarget);
    row->addWidget(m_pTargetPathButton);
    row = Row(target);
    m_pTargetFormatLabel = FixedLabel(tr("Zielformat:"), kLabelWidth, m_pTargetGroupBox);
    row->addWidget(m_pTargetFormatLabel);
    m_pTargetFormatComboBox = new GUI::CComboBox(m_pTargetGroupBox);
    m_pTargetFormatComboBox->setFixedWidth(kFieldWidth);
    m_pTargetFormatComboBox->setToolTip(Tip(tr("Speicherformat wählen")));
    row->addWidget(m_pTargetFormatComboBox);
    // Needs the combo box created just above; the entries depend on the HDR mode at this moment.
    FillFormatComboBox();
    BuildResortRows(target);
    both->addWidget(m_pTargetGroupBox);
}

void HDRBatchWindow::BuildFilter(QVBoxLayout* column)
{
    m_pFilterGroupBox = new QGroupBox(tr("Dateifilter"), this);
    QHBoxLayout* row = Row(GroupLayout(m_pFilterGroupBox));
    row->addWidget(FixedLabel(tr("Dateityp:"), kLabelWidth, m_pFilterGroupBox));
    m_pExtensionComboBox = new GUI::CComboBox(m_pFilterGroupBox);
    m_pExtensionComboBox->setFixedSize(kFieldWidth, 22);
    // The numbers are bit masks stored as item data. The single types use the bits 8, 1, 2, 16 and
    // 4, together 31; 63 contains these and also bit 32, which no entry selects alone. The texts
    // are only marked here and translated in the loop.
    const std::pair<const char*, int> types[] = {
        {QT_TR_NOOP("alle Bilder"), 63}, {QT_TR_NOOP("Kamera RAW"), 8}, {QT_TR_NOOP("Jpeg"), 1},
        {QT_TR_NOOP("Tif"), 2},          {QT_TR_NOOP("Png"), 16},       {QT_TR_NOOP("HDR-Formate"), 4}};
    for (const auto& [text, mask] : types)
        m_pExtensionComboBox->addItem(tr(text), mask);
    m_pExtensionComboBox->setToolTip(Tip(tr("tooltip Dateiextension Filter wählen")));
    // Connected after the filling, for the same reason as the match mode box: the first item would
    // already call the slot.
    connect(m_pExtensionComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::extensionSelected);
    row->addWidget(m_pExtensionComboBox);
    row->addWidget(FixedLabel("", 97, m_pFilterGroupBox));
    row->addWidget(FixedLabel(tr("Textfilter:"), kLabelWidth, m_pFilterGroupBox));
    m_pTextFilterEdit = new GUI::QLineEditExt(m_pFilterGroupBox);
    m_pTextFilterEdit->setFixedSize(kFieldWidth, 22);
    m_pTextFilterEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextFilterEdit->setToolTip(Tip(tr("tooltip Textfilter eingeben")));
    connect(m_pTextFilterEdit, &GUI::QLineEditExt::SigEditingFinished, this, &HDRBatchWindow::filterTextChanged);
    row->addWidget(m_pTextFilterEdit);
    m_pResetTextFilterButton = new QPushButton(QIcon::fromTheme("ResetTextFilter"), QString(), m_pFilterGroupBox);
    m_pResetTextFilterButton->setFixedSize(22, 22);
    m_pResetTextFilterButton->setToolTip(Tip(tr("Tooltip Textfilter zurücksetzen")));
    connect(m_pResetTextFilterButton, &QPushButton::clicked, this, &HDRBatchWindow::resetFilterClicked);
    row->addWidget(m_pResetTextFilterButton);
    column->addWidget(m_pFilterGroupBox);
}

// Operator box, panorama and optimizer check boxes are created hidden but fully connected.
// Strength and preset controls share one row, of which SetDeNoiseAutomatikVisibleStates shows one
// pair at most.
void HDRBatchWindow::BuildProcessing(QVBoxLayout* column)
{
    m_pProcessingGroupBox = new QGroupBox(tr("Verarbeitung"), this);
    QVBoxLayout* group = GroupLayout(m_pProcessingGroupBox);
    QHBoxLayout* row = Row(group);
    m_pOperatorComboBox = new GUI::CComboBox(m_pProcessingGroupBox);
    m_pOperatorComboBox->setFixedWidth(kFieldWidth);
    m_pOperatorComboBox->setMaxVisibleItems(15);
    m_pOperatorComboBox->setToolTip(Tip(tr("Batch HDR Preset")));
    m_pOperatorComboBox->hide();
    // Connected while still empty, as the entries come later from the host. FillOperatorComboBox
    // therefore has to block the signals, and the preset box below works the same way.
    connect(m_pOperatorComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::operatorSelected);
    row->addWidget(m_pOperatorComboBox);
    m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), m_pProcessingGroupBox);
    m_pPanoramaCheckBox->setToolTip(Tip(tr("tooltip 360 Grad Panorama mode")));
    m_pPanoramaCheckBox->hide();
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::panoramaModeClicked);
    row->addWidget(m_pPanoramaCheckBox);
    m_pDenoiseAutomatikCheckBox = new QCheckBox(tr("Entrausch-Automatik"), m_pProcessingGroupBox);
    m_pDenoiseAutomatikCheckBox->setChecked(true);
    m_pDenoiseAutomatikCheckBox->setToolTip(Tip(tr("tooltip DeNoise Automatik")));
    connect(m_pDenoiseAutomatikCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::denoiseAutomatikClicked);
    row->addWidget(m_pDenoiseAutomatikCheckBox);
    row->addSpacing(18);
    m_pDenoiseStrengthLabel = FixedLabel(tr("Stärke:"), kLabelWidth, m_pProcessingGroupBox);
    m_pDenoiseStrengthLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pDenoiseStrengthLabel);
    m_pDenoiseStrengthComboBox = new GUI::CComboBox(m_pProcessingGroupBox);
    m_pDenoiseStrengthComboBox->setFixedWidth(kFieldWidth);
    m_pDenoiseStrengthComboBox->setMaxVisibleItems(5);
    // The position in this list is the strength's index, so the order must agree with
    // s_iDenoiseAutomatikComboBoxIndex.
    m_pDenoiseStrengthComboBox->addItems({tr("weich"), tr("ausgewogen"), tr("körnig")});
    m_pDenoiseStrengthComboBox->setToolTip(Tip(tr("DeNoise AutoStärke")));
    connect(m_pDenoiseStrengthComboBox, &QComboBox::currentIndexChanged, this,
            &HDRBatchWindow::deNoiseAutoComboBoxChanged);
    row->addWidget(m_pDenoiseStrengthComboBox);
    m_pPresetLabel = FixedLabel(tr("PP Voreinstellung Noise:"), kLabelWidth, m_pProcessingGroupBox);
    row->addWidget(m_pPresetLabel);
    m_pPresetComboBox = new GUI::CComboBox(m_pProcessingGroupBox);
    m_pPresetComboBox->setFixedWidth(kFieldWidth);
    m_pPresetComboBox->setMaxVisibleItems(15);
    m_pPresetComboBox->setToolTip(Tip(tr("Batch PostProcessing Preset")));
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::presetSelected);
    row->addWidget(m_pPresetComboBox);
    // Called only now because it uses the check box, both labels and both combo boxes; any of them
    // missing would be a null access.
    SetDeNoiseAutomatikVisibleStates();
    row = Row(group);
    m_pOptimizerCheckBox = new QCheckBox(tr("automatische Bildoptimierung"), m_pProcessingGroupBox);
    m_pOptimizerCheckBox->setToolTip(Tip(tr("tooltip automatische Bildoptimierung")));
    m_pOptimizerCheckBox->hide();
    connect(m_pOptimizerCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::optimizerModeClicked);
    row->addWidget(m_pOptimizerCheckBox);
    group->addSpacing(8);
    column->addWidget(m_pProcessingGroupBox);
}

void HDRBatchWindow::BuildList(QVBoxLayout* column)
{
    // The plain title is kept in a member apart from the group box, so text added to the box's
    // title can be replaced without taking it apart.
    m_strImagesTitle = tr("Bilder");
    m_pImagesGroupBox = new QGroupBox(m_strImagesTitle, this);
    m_pImagesGroupBox->setToolTip(Tip(tr("Batch Einzelbildbereich")));
    QVBoxLayout* layout = GroupLayout(m_pImagesGroupBox);
    m_pScrollArea = new QScrollArea(m_pImagesGroupBox);
    m_pScrollArea->setAlignment(Qt::AlignTop);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setMinimumWidth(802);
    // Lets the container follow the width of the view; with the horizontal scroll bar switched
    // off, wider content could not be reached.
    m_pScrollArea->setWidgetResizable(true);
    m_pSeriesContainer = new QWidget;
    m_pSeriesContainer->setContentsMargins(-6, 5, 11, 5);
    m_pSeriesLayout = new QVBoxLayout(m_pSeriesContainer);
    // Keeps a few rows together at the top instead of spreading them over the height.
    m_pSeriesLayout->setAlignment(Qt::AlignTop);
    // The scroll area takes ownership of the container, which was created without a parent. The
    // layout has to be set before this call, or Qt does not show the container's content properly.
    m_pScrollArea->setWidget(m_pSeriesContainer);
    layout->addWidget(m_pScrollArea);
    column->addWidget(m_pImagesGroupBox);
}

void HDRBatchWindow::BuildButtons(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    m_pDefaultButton = new QPushButton(QIcon::fromTheme("SetDefault"), QString(), this);
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setToolTip(Tip(tr("Stapelverarbeitung auf Standardwerte zurücksetzen")));
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(106, 34);
    m_pCancelButton->setToolTip(Tip(tr("Stapelverarbeitung Abbrechen")));
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    m_pStartButton = new QPushButton(tr("Starten"), this);
    m_pStartButton->setFixedSize(106, 34);
    m_pStartButton->setToolTip(Tip(tr("Stapelverarbeitung starten")));
    connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);
    m_pCloseBrowserButton = new QPushButton(tr("Batchbutton Beenden"), this);
    m_pCloseBrowserButton->setFixedSize(106, 34);
    m_pCloseBrowserButton->setToolTip(Tip(tr("Browser beenden")));
    m_pCloseBrowserButton->hide();
    // Shares cancelClicked with the cancel button. setWindowMode shows only one of the two, so the
    // slot serves both window modes.
    connect(m_pCloseBrowserButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    row->addWidget(m_pDefaultButton);
    row->addStretch();
    row->addWidget(m_pCancelButton);
    row->addSpacing(12);
    row->addWidget(m_pStartButton);
    row->addWidget(m_pCloseBrowserButton);
}

// Keeps a plain pointer that is used again at each filling, so the host must live on or be
// replaced by null first. Only the operators are filled here; the presets need their own call of
// FillPresetComboBox afterwards.
void HDRBatchWindow::SetHost(IBatchHost* host)
{
    m_pHost = host;
    FillOperatorComboBox();
}

void HDRBatchWindow::FillOperatorComboBox()
{
    // Clearing and refilling would move the index to -1 and then to 0 and call operatorSelected
    // without any choice by the user. The first entry thus becomes current silently, and a caller
    // who depends on the slot's effect must bring it about itself.
    QSignalBlocker block(m_pOperatorComboBox);
    m_pOperatorComboBox->clear();
    if (m_pHost)
        m_pOperatorComboBox->addItems(m_pHost->OperatorNames());
}

// May be called repeatedly, since each property is set for either mode and nothing is left over
// from the previous one.
void HDRBatchWindow::setWindowMode(int mode)
{
    m_iWindowMode = mode;
    const bool batch = mode == BatchWindowMode::eBatchProcessing;
    setWindowTitle(batch ? tr("Stapelverarbeitung") : tr("Bilddaten-Browser"));
    // The hint appears only while no source is chosen; otherwise the scanner's last status stays.
    if (m_strSourcePath.isEmpty())
        m_pStatusLabel->setText(ChooseFoldersText());
    // In the browser the target group is gone, so the path field may take up its width.
    m_pSourcePathEdit->setFixedWidth(batch ? kFieldWidth : 627);
    m_pProcessingGroupBox->setVisible(batch);
    m_pTargetGroupBox->setVisible(batch);
    m_pDefaultButton->setVisible(batch);
    m_pCancelButton->setVisible(batch);
    m_pStartButton->setVisible(batch);
    m_pCloseBrowserButton->setVisible(!batch);
    const int mainHeight = parentWidget() ? parentWidget()->geometry().height() : 0;
    // The list gets what the main window's height leaves over, but never less than a minimum. At
    // 900 pixels this is 310 for the batch and 430 for the browser; at 700 the minimums of 165 and
    // 265 apply, as they do without a parent. The height is fixed here and does not follow a later
    // resize of the main window.
    m_pScrollArea->setFixedHeight(batch ? std::max(165, mainHeight - 590) : std::max(265, mainHeight - 470));
    m_pSeriesLayout->setSpacing(batch ? 12 : 19);
}

QString HDRBatchWindow::ChooseFoldersText() const
{
    // The browser has no target field: it asks for the source folder alone.
    return m_iWindowMode == BatchWindowMode::eBatchProcessing ? tr("Bitte gültigen Quell & Zielordner wählen...")
                              : tr("Bitte gültigen Quellordner wählen...");
}

// Stores the mode first, because FillFormatComboBox and SetDeNoiseAutomatikVisibleStates read it
// from the member; calls made before this still work with the old mode.
void HDRBatchWindow::setHDRMode(int mode)
{
    m_iHDRMode = mode;
    if (mode != 0) {
        // Only hides. Showing the presets again is up to SetDeNoiseAutomatikVisibleStates, which
        // also takes the automatic's check box into account.
        m_pPresetLabel->hide();
        m_pPresetComboBox->hide();
    }
    SetResortOptionsVisible();
}

// The item data is the file ending, and it alone tells the formats apart: .tif is the 8-bit and
// .tiff the 16-bit entry, so the two must not be unified. Clearing drops the earlier selection,
// and the first entry becomes current.
void HDRBatchWindow::FillFormatComboBox()
{
    m_pTargetFormatComboBox->clear();
    if (m_iHDRMode == 0) {
        m_pTargetFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), QStringLiteral(".tif"));
        m_pTargetFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), QStringLiteral(".jpg"));
        m_pTargetFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), QStringLiteral(".tiff"));
        m_pTargetFormatComboBox->addItem(tr("PNG 16-Bit (*.png)"), QStringLiteral(".png"));
        m_pTargetFormatComboBox->addItem(tr("Jpeg 16-Bit (*.jp2)"), QStringLiteral(".jp2"));
        return;
    }
    m_pTargetFormatComboBox->addItem(tr("Radiance RGBE (*.hdr)"), QStringLiteral(".hdr"));
    m_pTargetFormatComboBox->addItem(tr("Open EXR (*.exr)"), QStringLiteral(".exr"));
    // The batch worker recognises this ending and writes the file as .tif, so a change here must
    // also be made in its comparison.
    m_pTargetFormatComboBox->addItem(tr("TIFF 32-Bit (*.tif32)"), QStringLiteral(".tif32"));
    m_pTargetFormatComboBox->addItem(tr("Portable Floatmap 32-Bit (*.pfm)"), QStringLiteral(".pfm"));
    m_pTargetFormatComboBox->setCurrentIndex(0);
}

// With the automatic on, only the strength is shown. With it off, the preset appears in HDR mode
// 0, and in any other mode neither pair is visible. Has to be called again whenever check box or
// mode changes.
void HDRBatchWindow::SetDeNoiseAutomatikVisibleStates()
{
    const bool automatic = m_pDenoiseAutomatikCheckBox->isChecked();
    m_pDenoiseStrengthLabel->setVisible(automatic);
    m_pDenoiseStrengthComboBox->setVisible(automatic);
    m_pPresetLabel->setVisible(!automatic && m_iHDRMode == 0);
    m_pPresetComboBox->setVisible(!automatic && m_iHDRMode == 0);
}

void HDRBatchWindow::FillPresetComboBox()
{
    // Keeps presetSelected from running during the refill. The blocker also covers the early
    // return, so without a host the box ends up empty and no signal is sent.
    QSignalBlocker block(m_pPresetComboBox);
    m_pPresetComboBox->clear();
    if (!m_pHost)
        return;
    // The tile number travels as item data, because the position in the box need not equal it; a
    // selection has to be read through the data and not the index.
    for (const IBatchHost::SPresetTile& tile : m_pHost->PresetTiles())
        m_pPresetComboBox->addItem(tile.title, tile.tile);
}

