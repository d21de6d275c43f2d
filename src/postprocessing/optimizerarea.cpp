// The optimizer's rows, types and behaviour.
#include "postprocessing/optimizerarea.h"

#include "postprocessing/chainhost.h"
#include "postprocessing/dockhost.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/variantrun.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iostream>

namespace {

// Builds five optimizer rows from parallel tables and keeps, for each, the computed optimum and
// the user's deviation from it, called the trend. SetOptimum() places a slider at optimum plus
// trend, RowSliderChanged() derives the trend back from the slider, and Values() hands out the
// trends along with type and opacity. Changes end in recomputeRequested(), so the area itself
// computes no picture. The type browser drives the same combo box and signal through a VariantRun,
// one type after another.
struct SRowTexts {
    const char* text;
    const char* icon;
    const char* buttonTip;
    const char* left;
    const char* right;
    const char* sliderTip;
};

// The index is the row number shared with OptimizerButton, OptimizerSlider, m_aRows and the slot
// tables in BuildRows(). Moving an entry here alone would put its texts on another row's controls.
// The macro just marks the strings for translation; Tr() and Tip() are applied when the widgets
// are built.
const SRowTexts kRows[HDROptimizerArea::ROWS] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Entrauschung"), "OptimizerEntrauschen",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwächer"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stärker"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimaler Tonwert"), "OptimizerTonwert",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "dunkel"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hell"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Klarheit"), "OptimizerKlarheity",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwach"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stark"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Dynamik"), "OptimizerColor",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Schärfe"), "OptimizerScharf",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Slider")},
};

// The position is the type number that Values() reports, so inserting or reordering entries
// changes what an existing number selects.
const char* const kTypes[8] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: brillant"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: fein"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: weich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: intensiv"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: gedeckte Farben"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: High Key"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Low Key"),
};

QPushButton* FlatButton(QWidget* parent, QHBoxLayout* row, const QString& text, const QString& toolTip)
{
    auto* button = new QPushButton(text, parent);
    button->setToolTip(toolTip);
    button->setFixedHeight(20);
    button->setCheckable(true);
    button->setFlat(true);
    row->addWidget(button);
    return button;
}

} // namespace

HDROptimizerArea::HDROptimizerArea(QWidget* parent)
    : HDRToolArea(Tr("Optimierungs-Assistent"), Tr("tooltip Optimierungs-Assistent"), parent)
{
    setMinimumWidth(280);
    QVBoxLayout* layout = Layout();

    auto* typeRow = new QHBoxLayout();
    layout->addLayout(typeRow);
    m_pOptimizeTypBrowserButton =
        AddIconButton(typeRow, Tip("Tooltip OptimizerVarianten Browser Button"), "HDRBrowser", 32, 26);
    connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this,
            &HDROptimizerArea::optimizeTypBrowserButtonClicked);
    m_pOptimizeTypBrowserButton->hide();
    m_pOptimizeTypComboBox = new GUI::CComboBox(this);
    m_pOptimizeTypComboBox->setToolTip(Tip("Tooltip OptimizeType Combobox"));
    // The first item added to an empty combo box already changes its index. The connection is made
    // after filling and selecting, so building the area does not start a recomputation through it.
    for (const char* type : kTypes)
        m_pOptimizeTypComboBox->addItem(Tr(type));
    m_pOptimizeTypComboBox->setFixedHeight(26);
    m_pOptimizeTypComboBox->setCurrentIndex(0);
    m_pOptimizeTypComboBox->setMaxVisibleItems(20);
    typeRow->addWidget(m_pOptimizeTypComboBox);
    connect(m_pOptimizeTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDROptimizerArea::optimizeTypComboBoxChanged);
    m_pOptimizeTypComboBox->hide();

    auto* buttonRow = new QHBoxLayout();
    layout->addLayout(buttonRow);
    m_pOptimizeResetButton = AddIconButton(buttonRow, Tip("Tooltip Optimizer Reset"), "ResetOptimizer", 18, 18);
    m_pOptimizeResetButton->setEnabled(false);
    m_pOptimizeResetButton->setFlat(true);
    m_pOptimizeAllActiveButton =
        FlatButton(this, buttonRow, Tr("Alle aktivieren"), Tip("tooltip Optimize Alle aktivieren"));
    m_pOptimizeAllInActiveButton =
        FlatButton(this, buttonRow, Tr("Alle abschalten"), Tip("tooltip Optimize Alles abschalten"));
    connect(m_pOptimizeResetButton, &QPushButton::clicked, this, &HDROptimizerArea::optimizeResetButtonClicked);
    connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this,
            &HDROptimizerArea::optimizeAllActiveButtonClicked);
    connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this,
            &HDROptimizerArea::optimizeAllInActiveButtonClicked);

    m_pOptimizeOpacitySlider = new HDRSlider(this, Tr("Deckkraft"), QStringLiteral("-"), QStringLiteral("+"),
                                             QStringLiteral("%"), 0, 100, 10, 1, false,
                                             QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pOptimizeOpacitySlider->setToolTip(Tip("tooltip OptimizerOpacity Slider"));
    m_pOptimizeOpacitySlider->hide();
    // The opacity starts at its centre value, 1.0. As with the combo box, the value is set before
    // the slot is connected.
    m_pOptimizeOpacitySlider->SetValueF(1.0f);
    m_pOptimizeOpacitySlider->SetCenterValueF(1.0f);
    layout->addWidget(m_pOptimizeOpacitySlider);
    connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this,
            &HDROptimizerArea::optimizeOpacitySliderChanged);
    BuildRows();
    hide();
}

void HDROptimizerArea::BuildRows()
{
    using Slot = void (HDROptimizerArea::*)();
    // Both slot tables follow the row order of kRows: denoise, gamma, contrast, colour, sharpen.
    // Each control gets its own slot, so the row is known without asking for the sender.
    const Slot buttonSlots[ROWS] = {&HDROptimizerArea::optimizeDenoiseButtonClicked,
                                    &HDROptimizerArea::optimizeGammaButtonClicked,
                                    &HDROptimizerArea::optimizeContrastButtonClicked,
                                    &HDROptimizerArea::optimizeColorButtonClicked,
                                    &HDROptimizerArea::optimizeSharpenButtonClicked};
    const Slot sliderSlots[ROWS] = {&HDROptimizerArea::optimizeDenoiseSliderChanged,
                                    &HDROptimizerArea::optimizeGammaSliderChanged,
                                    &HDROptimizerArea::optimizeContrastSliderChanged,
                                    &HDROptimizerArea::optimizeColorSliderChanged,
                                    &HDROptimizerArea::optimizeSharpenSliderChanged};
    QVBoxLayout* layout = Layout();
    for (int i = 0; i < ROWS; ++i) {
        auto* button = new QPushButton(QIcon::fromTheme(QString::fromLatin1(kRows[i].icon), QIcon()),
                                       Tr(kRows[i].text), this);
        button->setToolTip(Tip(kRows[i].buttonTip));
        button->setFixedHeight(32);
        button->setCheckable(true);
        layout->addWidget(button);
        // clicked is not raised by setChecked(). Code that switches a row on has to call
        // RowButtonClicked() itself, as the type browser does.
        connect(button, &QPushButton::clicked, this, buttonSlots[i]);
        OptimizerButton[i] = button;

        auto* slider = new HDRSlider(this, Tr(kRows[i].left), Tr(kRows[i].right), 0, 100);
        slider->SetStyleSheet(QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f"));
        slider->setToolTip(Tip(kRows[i].sliderTip));
        layout->addWidget(slider);
        slider->hide();
        // 0.5 is a neutral starting place until SetOptimum() supplies a computed one. Setting it
        // before the connection keeps it from being taken for a trend chosen by the user.
        slider->SetValueF(0.5f);
        slider->SetCenterValueF(0.5f);
        connect(slider, &HDRSlider::valueUpdated, this, sliderSlots[i]);
        OptimizerSlider[i] = slider;
    }
}

CPostProcessing::SOptimizerSettings HDROptimizerArea::Values() const
{
    CPostProcessing::SOptimizerSettings v;
    v.type = m_pOptimizeTypComboBox->currentIndex();
    v.opacity = m_pOptimizeOpacitySlider->GetValueF();
    for (int i = 0; i < ROWS; ++i) {
        v.on[i] = OptimizerButton[i]->isChecked();
        // The offset is the deviation from the optimum, not the slider's position: a slider at 0.7
        // over an optimum of 0.6 gives about 0.1. It is filled in for rows that are switched off
        // too, so a reader has to look at on[i] as well.
        v.offset[i] = m_aRows[i].trend;
    }
    return v;
}

// Builds the stops of a gradient that marks the span between optimum o and value v on a dark
// ground. Both have to lie inside 0 to 1 by more than d, so that the added stops stay between the
// fixed ones at 0 and 1; SetOptimum() sees to that.
QString HDROptimizerArea::CalcOptimizeSliderStylesheet(float o, float v)
{
    // Two stops this close together make a hard edge instead of a fade. For o = 0.5 and v = 0.7
    // the stops lie at 0.499, 0.5, 0.7 and 0.701, and the light band fills 0.5 to 0.7.
    const float d = 0.001f;
    QString stops = QStringLiteral("stop:0 #5f5f5f");
    const auto stop = [&stops](float at, const char* colour) {
        stops += QString::asprintf(", stop:%f #%s", double(at), colour);
    };
    // With no deviation there is no band to draw, just a thin light mark at the optimum.
    if (o == v) {
        stop(o - d, "5f5f5f");
        stop(o, "bfbfbf");
        stop(v + d, "5f5f5f");
    } else if (v > o) {
        // Above the optimum the band is light, below it a little darker.
        stop(o - d, "5f5f5f");
        stop(o, "bfbfbf");
        stop(v, "bfbfbf");
        stop(v + d, "5f5f5f");
    } else {
        stop(v - d, "5f5f5f");
        stop(v, "9f9f9f");
        stop(o, "9f9f9f");
        stop(o + d, "5f5f5f");
    }
    return stops + QStringLiteral(", stop:1 #5f5f5f");
}

// Takes a newly computed optimum and moves the slider so that the user's trend is kept: with a
// trend of 0.1, an optimum going from 0.6 to 0.4 takes the slider from 0.7 to 0.5.
void HDROptimizerArea::SetOptimum(int row, float optimum)
{
    HDRSlider* slider = OptimizerSlider[row];
    SRow& r = m_aRows[row];
    // Stored before the slider moves, because RowSliderChanged() subtracts r.optimum and would
    // measure against the old one if it ran during the move.
    r.optimum = optimum;
    // Optimum and trend can add up to more than the slider's range: 0.8 and 0.3 would be 1.1 and
    // are shown as 1.0.
    slider->SetValueF(std::clamp(optimum + r.trend, 0.0f, 1.0f));
    slider->SetCenterValueF(optimum);
    // These limits serve the drawing alone; the slider keeps its true value and centre. At 0.01
    // and 0.99 the extra stops reach 0.009 and 0.991, still inside the gradient.
    const float o = std::clamp(optimum, 0.01f, 0.99f);
    const float v = std::clamp(slider->GetValueF(), 0.01f, 0.99f);
    slider->SetStyleSheet(CalcOptimizeSliderStylesheet(o, v));
}

void HDROptimizerArea::RowSliderChanged(int row)
{
    SRow& r = m_aRows[row];
    // The reverse of SetOptimum(): a slider moved to 0.45 over an optimum of 0.6 stores about
    // -0.15. Keeping the difference lets the choice carry over to a picture with another optimum.
    r.trend = OptimizerSlider[row]->GetValueF() - r.optimum;
    emit recomputeRequested(false);
}

// Switching a row on brings back its stored trend; switching it off keeps the trend.
void HDROptimizerArea::RowButtonClicked(int row)
{
    if (OptimizerButton[row]->isChecked())
        m_aRows[row].trend = m_aRows[row].storedTrend;
    emit recomputeRequested(false);
}

void HDROptimizerArea::optimizeAllActiveButtonClicked()
{
    // The size is adjusted only while the area is on screen.
    if (isVisible())
        adjustSize();
    emit recomputeRequested(false);
}

// The index argument is not needed, since Values() reads the combo box itself.
void HDROptimizerArea::optimizeTypComboBoxChanged(int)
{
    std::cout << "HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()" << std::endl;
    emit recomputeRequested(false);
}

void HDROptimizerArea::optimizeResetButtonClicked()
{
    PPChain::IHost& host = PPChain::Host();
    // With confirmations turned off, the question is skipped and the reset runs at once.
    if (host.ConfirmationsEnabled() &&
        !host.Ask(this, Tr("Alle Trends löschen?"), Tr("Sollen alle Trends gelöscht werden?")))
        return;
    OptimizeReset();
}

// Does the reset without asking; the question belongs to the button's slot.
void HDROptimizerArea::OptimizeReset()
{
    const QString path = PPDock::PerUserFolder() + QStringLiteral("optimizer.ini");
    if (QFile::exists(path))
        QFile::remove(path);
    // Both values have to be cleared. If storedTrend were left, switching the row on again would
    // bring the old deviation back through RowButtonClicked().
    for (SRow& r : m_aRows)
        r.trend = r.storedTrend = 0.0f;
    // Runs after the trends are cleared, because SetOptimum() reads them. Each slider returns to
    // its known optimum: 0.6 with a trend of 0.2 had stood at 0.8 and goes back to 0.6.
    for (int row = 0; row < ROWS; ++row)
        SetOptimum(row, m_aRows[row].optimum);
    // With the post-processing view off, the cleared trends simply wait for the next computation.
    if (PPChain::Host().IsPostProcessingViewOn())
        emit recomputeRequested(true);
}

void HDROptimizerArea::optimizeTypBrowserButtonClicked()
{
    PPChain::IHost& chain = PPChain::Host();
    IVariantBrowser* browser = PPPresets::Host().VariantBrowser();
    // Without a browser nothing has been asked or changed yet, so leaving here has no effect.
    if (!browser)
        return;
    // A fair comparison of the types needs the tonal value and the clarity optimized.
    const int needed[2] = {CPostProcessing::eOPTIMIZE_GAMMA, CPostProcessing::eOPTIMIZE_CONTRAST};
    // Evaluated once, before any button changes. If both rows are on, no question appears and the
    // loop below does nothing; if the user declines, the method ends with all settings as they
    // were.
    const bool ask = !OptimizerButton[needed[0]]->isChecked() || !OptimizerButton[needed[1]]->isChecked();
    if (ask && !chain.Ask(this, Tr("Optimierungen einschalten?"),
                          Tr("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?")))
        return;
    emit thumbnailsRequested(false);
    for (int row : needed) {
        if (ask && !OptimizerButton[row]->isChecked()) {
            // The button has to be checked first: RowButtonClicked() looks at its state to decide
            // whether to restore the stored trend. A row that was already on is left alone and
            // keeps its present trend.
            OptimizerButton[row]->setChecked(true);
            RowButtonClicked(row);
        }
    }
    emit thumbnailsRequested(false);

    // Remembered before the run moves the combo box. It serves as the reference variant and as the
    // type to return to.
    const int start = m_pOptimizeTypComboBox->currentIndex();
    const auto choose = [this](int type) {
        // Blocks currentIndexChanged, so that selecting a type does not request a recomputation by
        // itself. The callers below decide whether one follows; otherwise each variant would be
        // requested twice.
        const QSignalBlocker block(m_pOptimizeTypComboBox);
        m_pOptimizeTypComboBox->setCurrentIndex(type);
    };
    VariantRun::SRun run;
    run.count = m_pOptimizeTypComboBox->count();
    run.reference = start;
    // The lambdas capture locals by reference, which holds because Run() returns its choice before
    // this method ends. They must not be kept for later use.
    run.compute = [&](int k) {
        choose(k);
        emit recomputeRequested(false);
    };
    run.caption = [this](int k) { return m_pOptimizeTypComboBox->itemText(k); };
    run.result = [](int* w, int* h) -> const unsigned short* { return PPPresets::Host().ResultBuffer(w, h); };
    run.apply = [&](int k) {
        // A negative k means that no variant was picked and brings back the starting type: with
        // start 2, k = 5 selects type 5 and k = -1 selects type 2. Either way a recomputation
        // follows.
        choose(k >= 0 ? k : start);
        emit recomputeRequested(false);
    };
    const int choice = VariantRun::Run(run, *browser);
    if (choice == -2) {
        // Closed for a new project: the type from before the run, nothing computed.
        choose(start);
        return;
    }
    emit thumbnailsRequested(true);
}
