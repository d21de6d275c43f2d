// The optimizer "Optimierungs-Assistent": eight optimizer types and five rows
// (denoise, tonal value, clarity, colour dynamics, sharpness), each with a switch
// and a slider. The pipeline's optimizer passes hand each row an optimum estimated
// from the image; the row shows it as the slider's centre and a light band in the
// groove, and keeps the user's deviation from it, the trend, for every later
// optimum. A variants browser computes the current preset once per type. The area
// is built hidden.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "postprocessing/chainhost.h"
#include "postprocessing/dockhost.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "postprocessing/variantrun.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <algorithm>
#include <iostream>

namespace {

// One optimizer row as plain literals. The marked strings are translated when the rows are built,
// so a language loaded after static initialisation still takes effect. The icon is a theme icon
// name and is therefore not marked for translation.
struct SRow {
    const char* text;
    const char* icon;
    const char* buttonTip;
    const char* left;
    const char* right;
    const char* sliderTip;
};

// The position in this table is the row number used throughout: 0 denoise, 1 tonal value, 2
// clarity, 3 colour dynamics, 4 sharpness. The slot tables in BuildOptimizerRows, OptimizerButton,
// OptimizerSlider and m_aOptimizerSliders are indexed the same way, so moving an entry here means
// moving its partners there. QT_TRANSLATE_NOOP merely marks a literal for the translation tools,
// and its context has to be this class's name for tr() to find the entry.
const SRow kRows[5] = {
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

// The order is the type number: the box is filled in this order and OptimizerType() returns its
// current index, so "natürlich" is 0 and "Low Key" is 7. Inserting a type in the middle renumbers
// the ones after it.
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

// Makes a checkable flat button and appends it to the row. The parent given here is provisional:
// once the row belongs to a group's layout, Qt moves the button to that group.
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

// Creates the widgets in display order and connects each value control after its starting value is
// set, so building the area starts no calculation. The accessors OptimizerType, OptimizerOpacity
// and IsOptimizeButtonOn also answer before this has run.
void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    QGroupBox* group = NewToolAreaGroup(tr("Optimierungs-Assistent"), tr("tooltip Optimierungs-Assistent"));
    group->setMinimumWidth(280);
    // The cast is unchecked, so NewToolAreaGroup has to return a group whose layout is a
    // QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(group->layout());

    auto* typeRow = new QHBoxLayout();
    layout->addLayout(typeRow);
    m_pOptimizeTypBrowserButton =
        AddIconButton(typeRow, AreaToolTip("Tooltip OptimizerVarianten Browser Button"), "HDRBrowser", 32, 26);
    connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked);
    m_pOptimizeTypBrowserButton->hide();
    m_pOptimizeTypComboBox = new GUI::CComboBox(this);
    m_pOptimizeTypComboBox->setToolTip(AreaToolTip("Tooltip OptimizeType Combobox"));
    // Filled before the connection below is made: the first item added to an empty combo box
    // changes its current index from -1 to 0, which would otherwise already call
    // optimizeTypComboBoxChanged.
    for (const char* type : kTypes)
        m_pOptimizeTypComboBox->addItem(tr(type));
    m_pOptimizeTypComboBox->setFixedHeight(26);
    m_pOptimizeTypComboBox->setCurrentIndex(0);
    m_pOptimizeTypComboBox->setMaxVisibleItems(20);
    typeRow->addWidget(m_pOptimizeTypComboBox);
    connect(m_pOptimizeTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::optimizeTypComboBoxChanged);
    m_pOptimizeTypComboBox->hide();

    auto* buttonRow = new QHBoxLayout();
    layout->addLayout(buttonRow);
    m_pOptimizeResetButton = AddIconButton(buttonRow, AreaToolTip("Tooltip Optimizer Reset"), "ResetOptimizer", 18, 18);
    m_pOptimizeResetButton->setEnabled(false);
    m_pOptimizeResetButton->setFlat(true);
    m_pOptimizeAllActiveButton =
        FlatButton(this, buttonRow, tr("Alle aktivieren"), AreaToolTip("tooltip Optimize Alle aktivieren"));
    m_pOptimizeAllInActiveButton =
        FlatButton(this, buttonRow, tr("Alle abschalten"), AreaToolTip("tooltip Optimize Alles abschalten"));
    connect(m_pOptimizeResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeResetButtonClicked);
    connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked);
    connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked);

    // The range is 0 to 100 percent, while SetValueF and GetValueF work with the fraction of the
    // range, so the 1.0 set below stands for 100 %.
    m_pOptimizeOpacitySlider = new HDRSlider(this, tr("Deckkraft"), QStringLiteral("-"), QStringLiteral("+"),
                                             QStringLiteral("%"), 0, 100, 10, 1, false,
                                             QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pOptimizeOpacitySlider->setToolTip(AreaToolTip("tooltip OptimizerOpacity Slider"));
    m_pOptimizeOpacitySlider->hide();
    m_pOptimizeOpacitySlider->SetValueF(1.0f);
    m_pOptimizeOpacitySlider->SetCenterValueF(1.0f);
    layout->addWidget(m_pOptimizeOpacitySlider);
    connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::optimizeOpacitySliderChanged);
    BuildOptimizerRows(layout);
    group->hide();
}

void HDRPostProcessingDockWidget::BuildOptimizerRows(QVBoxLayout* layout)
{
    using Slot = void (HDRPostProcessingDockWidget::*)();
    // Both tables follow the row order of kRows. Each row has slots of its own because the clicked
    // and valueUpdated connections carry no row number.
    const Slot buttonSlots[5] = {&HDRPostProcessingDockWidget::optimizeDenoiseButtonClicked,
                                 &HDRPostProcessingDockWidget::optimizeGammaButtonClicked,
                                 &HDRPostProcessingDockWidget::optimizeContrastButtonClicked,
                                 &HDRPostProcessingDockWidget::optimizeColorButtonClicked,
                                 &HDRPostProcessingDockWidget::optimizeSharpenButtonClicked};
    const Slot sliderSlots[5] = {&HDRPostProcessingDockWidget::optimizeDenoiseSliderChanged,
                                 &HDRPostProcessingDockWidget::optimizeGammaSliderChanged,
                                 &HDRPostProcessingDockWidget::optimizeContrastSliderChanged,
                                 &HDRPostProcessingDockWidget::optimizeColorSliderChanged,
                                 &HDRPostProcessingDockWidget::optimizeSharpenSliderChanged};
    for (int i = 0; i < 5; ++i) {
        // The empty fallback icon leaves a button with its text alone when the icon theme has no
        // such entry.
        auto* button = new QPushButton(QIcon::fromTheme(QString::fromLatin1(kRows[i].icon), QIcon()),
                                       tr(kRows[i].text), this);
        button->setToolTip(AreaToolTip(kRows[i].buttonTip));
        button->setFixedHeight(32);
        button->setCheckable(true);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, buttonSlots[i]);
        OptimizerButton[i] = button;

        auto* slider = new HDRSlider(this, tr(kRows[i].left), tr(kRows[i].right), 0, 100);
        slider->SetStyleSheet(QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f"));
        slider->setToolTip(AreaToolTip(kRows[i].sliderTip));
        layout->addWidget(slider);
        slider->hide();
        // Value and centre start together in the middle of the range, which means no deviation.
        // The first optimum reported for the row replaces both.
        slider->SetValueF(0.5f);
        slider->SetCenterValueF(0.5f);
        connect(slider, &HDRSlider::valueUpdated, this, sliderSlots[i]);
        OptimizerSlider[i] = slider;
    }
}

// Builds the gradient stops of a row's groove, with o the optimum and v the slider's value. Stops
// have to rise from 0 to 1, so both arguments must lie at least d inside that range;
// SetOptimizeRowOptimum clamps them for this reason. For o = 0.5 and v = 0.7 the groove is dark up
// to 0.499, light from 0.5 to 0.7 and dark again from 0.701.
QString HDRPostProcessingDockWidget::CalcOptimizeSliderStylesheet(float o, float v)
{
    // The distance between two neighbouring stops of different colour. It is small enough for the
    // edge to look sharp instead of fading.
    const float d = 0.001f;
    QString stops = QStringLiteral("stop:0 #5f5f5f");
    const auto stop = [&stops](float at, const char* colour) {
        stops += QString::asprintf(", stop:%f #%s", double(at), colour);
    };
    // With no deviation there is no band to draw, so a thin light mark of width 2d shows where the
    // optimum lies.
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

// Takes a new optimum for a row and moves the slider to optimum plus trend. The trend itself is
// left alone, which is how a deviation survives from one image to the next: a trend of 0.15 shows
// as 0.55 on an optimum of 0.4 and as 0.75 on one of 0.6. Row and optimum are captured by value,
// so the work does not depend on this call's arguments still existing.
void HDRPostProcessingDockWidget::SetOptimizeRowOptimum(int row, float optimum)
{
    // The passes may run on the batch thread; the slider belongs to the dock's.
    OnDockThread([this, row, optimum] {
        HDRSlider* slider = OptimizerSlider[row];
        if (!slider)
            return;
        // The optimum is stored because OptimizeRowSliderChanged measures the user's next move
        // against it.
        SOptimizerSlider& s = m_aOptimizerSliders[row];
        s.fOptimum = optimum;
        // Just the displayed value is clamped. With an optimum of 0.8 and a trend of 0.3 the
        // slider stands at 1.0, but the trend stays 0.3 and counts in full again for a lower
        // optimum.
        slider->SetValueF(std::clamp(optimum + s.fTrend, 0.0f, 1.0f));
        slider->SetCenterValueF(optimum);
        // Keeps the outer stops strictly between 0 and 1: 0.01 - 0.001 is still above 0 and 0.99 +
        // 0.001 still below 1. The slider's own value and centre keep the full range.
        const float o = std::clamp(optimum, 0.01f, 0.99f);
        const float v = std::clamp(slider->GetValueF(), 0.01f, 0.99f);
        slider->SetStyleSheet(CalcOptimizeSliderStylesheet(o, v));
    });
}

// These five give the optimizer passes a named entry per row. The numbers are the row indices of
// kRows and have to move with that table.
void HDRPostProcessingDockWidget::SetOptimizeDenoiseSliderValueF(float optimum) { SetOptimizeRowOptimum(0, optimum); }
void HDRPostProcessingDockWidget::SetOptimizeGammaSliderValueF(float optimum) { SetOptimizeRowOptimum(1, optimum); }
void HDRPostProcessingDockWidget::SetOptimizeContrastSliderValueF(float optimum) { SetOptimizeRowOptimum(2, optimum); }
void HDRPostProcessingDockWidget::SetOptimizeColorSliderValueF(float optimum) { SetOptimizeRowOptimum(3, optimum); }
void HDRPostProcessingDockWidget::SetOptimizeSharpenSliderValueF(float optimum) { SetOptimizeRowOptimum(4, optimum); }

// Answers 0, the first type, as long as the combo box has not been created.
int HDRPostProcessingDockWidget::OptimizerType() const
{
    return m_pOptimizeTypComboBox ? m_pOptimizeTypComboBox->currentIndex() : 0;
}

// A fraction from 0 to 1, not a percentage; full opacity as long as the slider does not exist.
float HDRPostProcessingDockWidget::OptimizerOpacity() const
{
    return m_pOptimizeOpacitySlider ? m_pOptimizeOpacitySlider->GetValueF() : 1.0f;
}

// An index outside 0 to 4 or a row that is not built yet counts as switched off, so callers need
// no check of their own.
bool HDRPostProcessingDockWidget::IsOptimizeButtonOn(int which) const
{
    return which >= 0 && which < 5 && OptimizerButton[which] && OptimizerButton[which]->isChecked();
}

// The signed trend, positive when the user wants more than the optimum. It is returned whether or
// not the row is switched on, so a caller has to combine it with IsOptimizeButtonOn if that
// matters.
float HDRPostProcessingDockWidget::OptimizeOffset(int which) const
{
    return which >= 0 && which < 5 ? m_aOptimizerSliders[which].fTrend : 0.0f;
}

// Turns the slider's absolute position into a deviation from the last optimum and recomputes. With
// an optimum of 0.4 and the slider moved to 0.55 the trend becomes 0.15. Requires the row's slider
// to exist, which holds when its own signal leads here.
void HDRPostProcessingDockWidget::OptimizeRowSliderChanged(int row)
{
    SOptimizerSlider& s = m_aOptimizerSliders[row];
    s.fTrend = OptimizerSlider[row]->GetValueF() - s.fOptimum;
    UpdatePostProcessing(true, true);
}

// Switching a row on brings back its stored trend; switching it off keeps the trend.
void HDRPostProcessingDockWidget::OptimizeRowButtonClicked(int row)
{
    // Qt emits clicked after the check state has flipped, so this reads the new state.
    if (OptimizerButton[row]->isChecked())
        m_aOptimizerSliders[row].fTrend = m_aOptimizerSliders[row].fStoredTrend;
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::optimizeOpacitySliderChanged() { UpdatePostProcessing(true, true); }

void HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked()
{
    // The parent is the group box and not the dock, because adding the button to the group's
    // layout reparented it. An invisible group is not resized.
    QWidget* group = m_pOptimizeAllActiveButton->parentWidget();
    if (group && group->isVisible())
        group->adjustSize();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked() { optimizeAllActiveButtonClicked(); }

// The index argument is not needed here, since OptimizerType() reads the current type straight
// from the combo box.
void HDRPostProcessingDockWidget::optimizeTypComboBoxChanged(int)
{
    std::cout << "HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()" << std::endl;
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::optimizeResetButtonClicked()
{
    PPChain::IHost& host = PPChain::Host();
    // The question is skipped when confirmations are switched off; the trends are then deleted at
    // once.
    if (host.ConfirmationsEnabled() &&
        !host.Ask(this, tr("Alle Trends löschen?"), tr("Sollen alle Trends gelöscht werden?")))
        return;
    OptimizeReset();
}

// Does the reset without asking, the confirmation being the button slot's task. It deletes the
// file, clears the trends in memory and then moves the sliders back.
void HDRPostProcessingDockWidget::OptimizeReset()
{
    // The file name is appended directly, so PerUserFolder() has to end in a separator.
    const QString path = PPDock::PerUserFolder() + QStringLiteral("optimizer.ini");
    if (QFile::exists(path))
        QFile::remove(path);
    for (SOptimizerSlider& s : m_aOptimizerSliders)
        s.fTrend = s.fStoredTrend = 0.0f;
    // Reporting each row's known optimum again redraws it with the cleared trend, so value and
    // centre coincide and the band shrinks to the thin mark. This has to follow the loop above;
    // with the old trends the sliders would stay where they were.
    for (int row = 0; row < 5; ++row)
        SetOptimizeRowOptimum(row, m_aOptimizerSliders[row].fOptimum);
    if (PPChain::Host().IsPostProcessingViewOn())
        RefreshWithPreviews();
}

// Lets the user pick a type from computed variants. It first makes sure rows 1 and 2 are on, then
// hands VariantRun callbacks that switch the type, compute it and fetch the result. Needs the area
// to be built, as the row buttons and the combo box are used without a check.
void HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked()
{
    PPChain::IHost& chain = PPChain::Host();
    IVariantBrowser* browser = PPPresets::Host().VariantBrowser();
    if (!browser)
        return;
    // A fair comparison of the types needs the tonal value and the clarity optimized.
    const bool ask = !OptimizerButton[1]->isChecked() || !OptimizerButton[2]->isChecked();
    // Declining ends the whole action before a switch, a preview or the type has been touched.
    if (ask && !chain.Ask(this, tr("Optimierungen einschalten?"),
                          tr("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?")))
        return;
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->StopAllPreviews();
    // Rows 1 and 2 are the tonal value and the clarity. A row that is already on is left out, so
    // its trend is not overwritten by the stored one.
    for (int row : {1, 2}) {
        if (ask && !OptimizerButton[row]->isChecked()) {
            // setChecked does not emit clicked, so the slot's work, restoring the trend and
            // recomputing, has to be called by hand.
            OptimizerButton[row]->setChecked(true);
            OptimizeRowButtonClicked(row);
        }
    }
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->StopAllPreviews();

    const int start = m_pOptimizeTypComboBox->currentIndex();
    // Changes the type without running optimizeTypComboBoxChanged. The callers below call
    // UpdatePostProcessing themselves where they want it, so an unblocked signal would compute
    // each variant twice.
    const auto choose = [this](int type) {
        const QSignalBlocker block(m_pOptimizeTypComboBox);
        m_pOptimizeTypComboBox->setCurrentIndex(type);
    };
    // The callbacks capture locals such as start and choose by reference, so they are valid only
    // while this function runs; Run must not keep them beyond its return.
    VariantRun::SRun run;
    run.count = m_pOptimizeTypComboBox->count();
    run.reference = start;
    run.compute = [&](int k) {
        choose(k);
        UpdatePostProcessing(true, true);
    };
    run.caption = [this](int k) { return m_pOptimizeTypComboBox->itemText(k); };
    run.result = [](int* w, int* h) -> const unsigned short* { return PPPresets::Host().ResultBuffer(w, h); };
    run.apply = [&](int k) {
        // A negative k stands for no choice and leads back to the type that was selected before
        // the run.
        choose(k >= 0 ? k : start);
        UpdatePostProcessing(true, true);
    };
    const int choice = VariantRun::Run(run, *browser);
    if (choice == -2) {
        // Closed for a new project: the type from before the run, nothing computed.
        choose(start);
        return;
    }
    // The previews were stopped above and are built again with the type now selected, provided the
    // presets dock is on screen.
    if (g_pHDRPresetsDockWidget && g_pHDRPresetsDockWidget->isVisible())
        g_pHDRPresetsDockWidget->CreateAllPreviews(true);
}
