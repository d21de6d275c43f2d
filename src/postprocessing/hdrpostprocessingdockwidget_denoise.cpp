// The denoise area "Rauschverhalten" of the post-processing dock: the shot's ISO,
// the measured noise of source and result as percentages and ISO icons, the
// measuring-area and preset buttons, the three levels of the automatic choice,
// the colour space whose luminance weights the engine denoises in, and the
// display modes that turn the result into a channel view.
//
// The area measures nothing. The document writes the source values after a load
// and the pipeline the result values after each run of the main image; both may
// do so from the batch thread, so every write is carried out on the dock's thread
// and the three noise values are atomics that any thread may read.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "engine/MP_calc.h"
#include "model/exposureseries.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "widgets/hdrslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Colour-space buttons by index (the digit of their project key).
struct SColorSpace {
    // Theme icon name; a name the icon theme lacks leaves the button blank, because MakeButton
    // passes an empty fallback icon.
    const char* icon;
    // Key for tr(), looked up when the button is built and not when this table is initialised.
    const char* toolTip;
    // Weights of red, green and blue. They add up to 1 (thirds up to rounding), for example 0.5 +
    // 0.35 + 0.15 for orange; keep that sum when changing a row, or the weighted luminance changes
    // its scale.
    float r, g, b;
};
// Shared by rows 0 and 1, which therefore hand over identical weights. What tells the two apart is
// IsDenoiseRGBBFromImage, which asks for button 0 alone.
constexpr float kThird = 0.3333333f;
// The row number is also the index into DeNoiseRGBButton, so rows may not be reordered without
// moving the project keys with them. The order on screen comes from kColorSpaceLayout instead.
const SColorSpace kColorSpaces[10] = {
    {"DeNoiseRGB_Auto", "Tooltip DeNoiseRGB Mittelwert", kThird, kThird, kThird},
    {"DeNoiseRGB_weiss", "Tooltip DeNoiseRGB weiss", kThird, kThird, kThird},
    {"DeNoiseRGB_rot", "Tooltip DeNoiseRGB rot", 0.7f, 0.15f, 0.15f},
    {"DeNoiseRGB_orange", "Tooltip DeNoiseRGB orange", 0.5f, 0.35f, 0.15f},
    {"DeNoiseRGB_gelb", "Tooltip DeNoiseRGB gelb", 0.45f, 0.45f, 0.1f},
    {"DeNoiseRGB_grun", "Tooltip DeNoiseRGB grun", 0.15f, 0.7f, 0.15f},
    {"DeNoiseRGB_cyan", "Tooltip DeNoiseRGB cyan", 0.1f, 0.45f, 0.45f},
    {"DeNoiseRGB_blau", "Tooltip DeNoiseRGB blau", 0.15f, 0.15f, 0.7f},
    {"DeNoiseRGB_violett", "Tooltip DeNoiseRGB violett", 0.45f, 0.1f, 0.45f},
    {"DeNoiseRGB_Eye", "Tooltip DeNoiseRGB Auge", 0.3f, 0.5f, 0.2f},
};
// Row selected by ResetDenoiseRGBButtons, both when the area is built and for a new project.
constexpr int kEye = 9;
// Layout order of the colour-space buttons; -1 stands for a spacing of 10.
const int kColorSpaceLayout[] = {0, 9, -1, 1, 2, 3, 4, 5, 6, 7, 8};

// Display buttons by mode number; `gapAfter` puts a spacing of 10 after the button.
struct SDisplayMode {
    // Pointer to the dock's button member, so that loops over the table can create, test and
    // switch buttons that are separate named members.
    QPushButton* HDRPostProcessingDockWidget::*button;
    const char* icon;
    const char* toolTip;
    bool gapAfter;
};
// The row position is the mode number returned by GetDeNoiseChannelShowMode; inserting or moving a
// row renumbers the modes. The gaps split the row into 0, then 1 and 2, then 3 to 5, then 6.
const SDisplayMode kDisplayModes[7] = {
    {&HDRPostProcessingDockWidget::DeNoiseShowRGBButton, "DeNoiseRGB_01ShowRGB", "Tooltip DeNoiseShowRGB", true},
    {&HDRPostProcessingDockWidget::DeNoiseShowLumButton, "DeNoiseRGB_02ShowLum", "Tooltip DeNoiseShowLum", false},
    {&HDRPostProcessingDockWidget::DeNoiseShowColormapButton, "DeNoiseRGB_03ShowCol", "Tooltip DeNoiseShowColormap",
     true},
    {&HDRPostProcessingDockWidget::DeNoiseShowRedButton, "DeNoiseRGB_04ShowRed", "Tooltip DeNoiseShowRed", false},
    {&HDRPostProcessingDockWidget::DeNoiseShowGreenButton, "DeNoiseRGB_05ShowGreen", "Tooltip DeNoiseShowGreen",
     false},
    {&HDRPostProcessingDockWidget::DeNoiseShowBlueButton, "DeNoiseRGB_06ShowBlue", "Tooltip DeNoiseShowBlue", true},
    {&HDRPostProcessingDockWidget::DeNoiseShowDifferenceButton, "DeNoiseRGB_07ShowDifference",
     "Tooltip DeNoiseShowDifference", false},
};

// The markup makes Qt treat the tooltip as rich text, which wraps long text instead of showing it
// on a single line.
QString Tip(const QString& translated) { return "<H3><p>" + translated + "</p></H3><p></p>"; }

// The parent passed in is temporary: once the row belongs to the group box's layout, adding the
// label moves it under the group box, which then owns it. Vertical centring is added here, so
// callers give the horizontal alignment alone.
QLabel* AddLabel(QWidget* parent, QHBoxLayout* row, const QString& text, int stretch, Qt::Alignment align,
                 QSize size = QSize())
{
    auto* label = new QLabel(text, parent);
    // A default QSize is invalid (-1 by -1), which leaves the label's size to the layout.
    if (size.isValid())
        label->setFixedSize(size);
    row->addWidget(label, stretch, align | Qt::AlignVCenter);
    return label;
}

// Builds a checkable button without joining it to an exclusive group, so the click handlers must
// uncheck the others themselves. They are connected to clicked, which setChecked does not emit;
// resets can therefore change the states without starting a run.
QPushButton* MakeButton(QWidget* parent, const char* icon, const QString& toolTip, QSize size)
{
    auto* button = new QPushButton(parent);
    button->setCheckable(true);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    button->setToolTip(toolTip);
    button->setFixedSize(size);
    return button;
}

} // namespace

// ---- Building the area --------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeDeNoiseArea()
{
    // Set here for the first image and again in ResetDeNoiseForNewProject for the following ones.
    DeNoiseAutoPending = true;
    DeNoiseGroupBox = new QGroupBox(tr("Rauschverhalten"), this);
    DeNoiseGroupBox->setToolTip(Tip(tr("tooltip Rauschverhalten")));
    DeNoiseGroupBox->setMaximumWidth(285);
    auto* layout = new QVBoxLayout(DeNoiseGroupBox);
    layout->setSpacing(6);
    m_pContentLayout->addWidget(DeNoiseGroupBox, 0);
    m_vecToolAreaGroups.append(DeNoiseGroupBox);

    // The builders must run before the two resets at the end, which use the buttons and labels
    // without testing for null.
    BuildDeNoiseAnalysisRows(layout);
    BuildDeNoiseButtonRows(layout);
    layout->addSpacing(8);
    BuildDeNoiseColorSpaceRow(layout);
    layout->addSpacing(8);
    BuildDeNoiseDisplayRows(layout);
    layout->addSpacing(8);

    // Also hands the default weights to the options window if that exists already.
    ResetDenoiseRGBButtons();
    // Hides the level buttons and the colour-noise row, so the area starts in its short form.
    ResetDeNoiseShowMode();
}

// Creates the labels that the Set... functions below fill later. Those functions use most of them
// without a null test, so this has to run before the first result is written.
void HDRPostProcessingDockWidget::BuildDeNoiseAnalysisRows(QVBoxLayout* layout)
{
    const Qt::Alignment left = Qt::AlignLeft, right = Qt::AlignRight;
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    DeNoiseIsoCaptionLabel = AddLabel(this, row, tr("ISO-Wert der Aufnahme") + ": ", 1, left);
    DeNoiseExifIsoLabel = AddLabel(this, row, QString(), 1, right);
    layout->addSpacing(8);
    row = new QHBoxLayout();
    layout->addLayout(row);
    DeNoiseAnalysisLabel = AddLabel(this, row, tr("Analyse"), 1, left);
    // Fixed sizes shared by the source and result rows keep their values and icons in line,
    // whatever the length of the texts.
    const QSize caption(150, 22), value(42, 22), icon(66, 22);
    row = new QHBoxLayout();
    layout->addLayout(row);
    DeNoiseSourceCaptionLabel = AddLabel(this, row, tr("Quellbild-Rauschen:"), 1, left, caption);
    // Placeholder until SetSourceNoiseLabel delivers a text.
    DeNoiseSourceValueLabel = AddLabel(this, row, QStringLiteral("---"), 2, right, value);
    DeNoiseSourceIsoIcon = AddLabel(this, row, QString(), 2, right, icon);
    row = new QHBoxLayout();
    layout->addLayout(row);
    DeNoiseResultCaptionLabel = AddLabel(this, row, tr("Ergebnisbild-Rauschen:"), 1, left, caption);
    DeNoiseResultValueLabel = AddLabel(this, row, QStringLiteral("---"), 2, right, value);
    DeNoiseResultIsoIcon = AddLabel(this, row, QString(), 2, right, icon);
    layout->addSpacing(5);
}

// Builds three rows: measuring areas and preset choice, the levels of the automatic choice, and
// the colour noise. The last two are shown on demand, see SetDeNoiseAutoLevelVisibility and
// deNoiseShowButtonClicked.
void HDRPostProcessingDockWidget::BuildDeNoiseButtonRows(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(19);
    layout->addLayout(row);
    DeNoiseShowButton = MakeButton(this, "NoiseShowAreas", Tip(tr("tooltip Messbereiche anzeigen")), QSize(34, 34));
    DeNoiseAutoButton =
        MakeButton(this, "NoisePresetSelect", Tip(tr("tooltip optimales Preset auswählen")), QSize(80, 34));
    DeNoiseSharpenAutoButton =
        MakeButton(this, "NoisePresetSelectSharpen", Tip(tr("tooltip schärfen Preset auswählen")), QSize(80, 34));
    DeNoiseOriginalButton = MakeButton(this, "NoiseCustomSelect", Tip(tr("tooltip Customize auswählen")), QSize(34, 34));
    for (QPushButton* b : {DeNoiseShowButton, DeNoiseAutoButton, DeNoiseSharpenAutoButton, DeNoiseOriginalButton})
        row->addWidget(b, 0);
    // By the time clicked arrives, Qt has already toggled the button, so a handler reads the new
    // state from isChecked.
    connect(DeNoiseShowButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::deNoiseShowButtonClicked);
    connect(DeNoiseAutoButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::deNoiseAutoButtonClicked);
    connect(DeNoiseSharpenAutoButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::deNoiseSharpenAutoButtonClicked);
    connect(DeNoiseOriginalButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::deNoiseOriginalButtonClicked);

    row = new QHBoxLayout();
    layout->addLayout(row);
    // QT_TR_NOOP merely marks the texts for the translation tools; the translation happens in the
    // tr calls inside the loop.
    const char* const levels[3][2] = {{QT_TR_NOOP("weich"), QT_TR_NOOP("tooltip DeNoise AutoLevel1")},
                                      {QT_TR_NOOP("homogen"), QT_TR_NOOP("tooltip DeNoise AutoLevel2")},
                                      {QT_TR_NOOP("körnig"), QT_TR_NOOP("tooltip DeNoise AutoLevel3")}};
    // Addresses of the members in the same order as the rows of levels, so that index i fills the
    // matching button.
    QPushButton** buttons[3] = {&DeNoiseAutoLevel1Button, &DeNoiseAutoLevel2Button, &DeNoiseAutoLevel3Button};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(tr(levels[i][0]), this);
        b->setCheckable(true);
        b->setFlat(true);
        b->setFixedHeight(22);
        b->setToolTip(Tip(tr(levels[i][1])));
        // The middle level is the default, the same one that ResetDeNoiseAutoLevel restores.
        b->setChecked(i == 1);
        row->addWidget(b, 0);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::deNoiseAutoLevelButtonClicked);
        *buttons[i] = b;
    }

    // This row is visible only while the measuring areas are shown; ResetDeNoiseShowMode hides it
    // at the end of construction.
    row = new QHBoxLayout();
    layout->addLayout(row);
    DeNoiseColorNoiseCaptionLabel =
        AddLabel(this, row, tr("Quellbild-Farbrauschen:"), 1, Qt::AlignLeft, QSize(220, 22));
    DeNoiseColorNoiseValueLabel = AddLabel(this, row, QStringLiteral("---"), 2, Qt::AlignRight, QSize(42, 22));
    for (QLabel* l : {DeNoiseColorNoiseCaptionLabel, DeNoiseColorNoiseValueLabel})
        l->setToolTip(Tip(tr("tooltip Quellbid-Farbrauschen")));
}

void HDRPostProcessingDockWidget::BuildDeNoiseColorSpaceRow(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    DeNoiseColorSpaceLabel = AddLabel(this, row, tr("Entrauschungs-Farbraum"), 1, Qt::AlignLeft);
    row = new QHBoxLayout();
    row->setSpacing(19);
    layout->addLayout(row);
    // Creation follows the table index, placement follows the layout list in the second loop.
    // Keeping them apart lets the order on screen change without touching the stored indices.
    for (int i = 0; i < 10; ++i) {
        DeNoiseRGBButton[i] = MakeButton(this, kColorSpaces[i].icon, Tip(tr(kColorSpaces[i].toolTip)), QSize(16, 16));
        connect(DeNoiseRGBButton[i], &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::denoiseRGBButtonClicked);
    }
    // Gives button 0, button 9, a gap, then 1 to 8. An index missing from the list would leave its
    // button created but in no layout.
    for (int index : kColorSpaceLayout) {
        if (index < 0)
            row->addSpacing(10);
        else
            row->addWidget(DeNoiseRGBButton[index], 0);
    }
}

void HDRPostProcessingDockWidget::BuildDeNoiseDisplayRows(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    DeNoiseDisplayLabel = AddLabel(this, row, tr("Darstellung"), 1, Qt::AlignLeft);
    row = new QHBoxLayout();
    row->setSpacing(19);
    layout->addLayout(row);
    // Each pass stores the new button through the member pointer, which the rest of the area
    // relies on when it walks kDisplayModes.
    for (const SDisplayMode& mode : kDisplayModes) {
        QPushButton* b = MakeButton(this, mode.icon, Tip(tr(mode.toolTip)), QSize(24, 20));
        this->*mode.button = b;
        row->addWidget(b, 0);
        if (mode.gapAfter)
            row->addSpacing(10);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::denoiseChannelModeButtonClicked);
    }
    // InitializeDeNoiseArea does not call ResetDeNoiseChannelMode, so the initial full-colour mode
    // has to be set here.
    DeNoiseShowRGBButton->setChecked(true);

    DeNoiseChannelDifferenceSlider =
        new HDRSlider(this, tr("Differenz-Kontrast"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"),
                      100, 200, 1, 1, false, QStringLiteral("stop:0 #7f7f7f, stop:1.00 #efefef"), false);
    DeNoiseChannelDifferenceSlider->setToolTip(Tip(tr("tooltip DeNoiseChannelDifference Slider")));
    // Centre and value are set before the signal is connected, so this setup does not start a
    // post-processing run.
    DeNoiseChannelDifferenceSlider->SetCenterValueF(0.0f);
    DeNoiseChannelDifferenceSlider->SetToCenterValue();
    layout->addWidget(DeNoiseChannelDifferenceSlider);
    // Becomes visible in mode 6 alone, see denoiseChannelModeButtonClicked.
    DeNoiseChannelDifferenceSlider->hide();
    connect(DeNoiseChannelDifferenceSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::deNoiseChannelDifferenceSliderChanged);
}

// ---- What the pipeline reads and writes -----------------------------------------------------

int HDRPostProcessingDockWidget::GetDeNoiseChannelShowMode() const
{
    // Returns 0 when no button is checked or the buttons are null, so full colour is the fallback.
    // The loop runs upwards and keeps the last hit: if 2 and 5 were both checked, the result would
    // be 5.
    int mode = DeNoiseShowLumButton && DeNoiseShowLumButton->isChecked() ? 1 : 0;
    for (int m = 2; m < 7; ++m) {
        QPushButton* b = this->*kDisplayModes[m].button;
        if (b && b->isChecked())
            mode = m;
    }
    return mode;
}

// Rows 0 and 1 of the table carry equal weights, so the weights alone cannot tell a reader which
// of the two is selected; this can.
bool HDRPostProcessingDockWidget::IsDenoiseRGBBFromImage() const
{
    return DeNoiseRGBButton[0] && DeNoiseRGBButton[0]->isChecked();
}

// Without a slider the answer is 0, the same as the slider's centre value.
float HDRPostProcessingDockWidget::DifferenceSliderValue() const
{
    return DeNoiseChannelDifferenceSlider ? DeNoiseChannelDifferenceSlider->GetValueF() : 0.0f;
}

// The number and the text shown for it are separate: this changes no label, and
// SetResultNoiseLabel changes no number. A caller that wants both in step has to call both.
void HDRPostProcessingDockWidget::SetResultNoiseValue(float value)
{
    OnDockThread([this, value] { DeNoiseResultValue.store(value); });
}

// The text is captured by value because the caller's string may be gone when the lambda runs. The
// label may be touched on the dock's thread only, as Qt requires for widgets.
void HDRPostProcessingDockWidget::SetResultNoiseLabel(const QString& text)
{
    OnDockThread([this, text] { DeNoiseResultValueLabel->setText(text); });
}

// Counterpart of SetResultNoiseValue for the source image, with the same split between number and
// label.
void HDRPostProcessingDockWidget::SetSourceNoiseValue(float value)
{
    OnDockThread([this, value] { DeNoiseSourceValue.store(value); });
}

void HDRPostProcessingDockWidget::SetSourceNoiseLabel(const QString& text)
{
    OnDockThread([this, text] { DeNoiseSourceValueLabel->setText(text); });
}

void HDRPostProcessingDockWidget::SetSourceColorNoiseLabel(const QString& text)
{
    OnDockThread([this, text] { DeNoiseColorNoiseValueLabel->setText(text); });
}

// Stores a number without touching a widget; the ISO icons are not updated from here.
void HDRPostProcessingDockWidget::SetDeNoiseBeforeIso(float iso)
{
    OnDockThread([this, iso] { DeNoiseBeforeIso.store(iso); });
}

// Removes the pixmap of one icon, the source's for true and the result's for false. The batch mode
// is queried inside the lambda, so the state at the time of execution counts; in batch mode the
// old icon stays.
void HDRPostProcessingDockWidget::ClearDeNoiseIcon(bool source)
{
    OnDockThread([this, source] {
        QLabel* label = source ? DeNoiseSourceIsoIcon : DeNoiseResultIsoIcon;
        if (label && MP_UI_GetIsBatchMode() == 0)
            label->setPixmap(QPixmap());
    });
}

// A negative value means the ISO is not known. 65535 is shown as a lower bound instead of a
// number; other values appear as they are, so 400 gives "ISO 400" and 0 gives "ISO 0".
void HDRPostProcessingDockWidget::SetDeNoiseExifToLabel(int iso)
{
    OnDockThread([this, iso] {
        QString text;
        if (iso < 0)
            text = tr("unbekannt");
        else if (iso == 65535)
            text = tr("ISO") + " " + tr("> 60000");
        else
            text = tr("ISO") + " " + QString::number(iso);
        // The label is right-aligned, so the two trailing spaces keep the text off the edge.
        DeNoiseExifIsoLabel->setText(text + "  ");
    });
}

// ---- Colour space ---------------------------------------------------------------------------

void HDRPostProcessingDockWidget::SetDenoiseRGBBByButtonState()
{
    // Without an options window nothing is written. With no button checked the window keeps its
    // earlier weights, and with several the last one wins, so callers must leave exactly one
    // checked.
    Services::IOptionsWindow* options = Services::OptionsWindow();
    for (int i = 0; i < 10; ++i)
        if (options && DeNoiseRGBButton[i]->isChecked())
            options->SetLuminanceRGBSliderValues(kColorSpaces[i].r, kColorSpaces[i].g, kColorSpaces[i].b);
}

// Selects the default and pushes its weights explicitly, since setChecked runs no click handler.
// It starts no recomputation; that is left to the caller.
void HDRPostProcessingDockWidget::ResetDenoiseRGBButtons()
{
    for (int i = 0; i < 10; ++i)
        DeNoiseRGBButton[i]->setChecked(i == kEye);
    SetDenoiseRGBBByButtonState();
}

void HDRPostProcessingDockWidget::denoiseRGBButtonClicked()
{
    // sender() is null when the slot is called directly instead of through a signal; such a call
    // has no effect.
    auto* from = qobject_cast<QPushButton*>(sender());
    if (!from)
        return;
    // Must be read before the loop overwrites it. Clicking an unchecked button gives true.
    // Clicking the active one has just unchecked it and gives false; the loop then checks it again
    // and no recomputation follows.
    const bool change = from->isChecked();
    for (QPushButton* b : DeNoiseRGBButton)
        b->setChecked(b == from);
    // The weights have to reach the options window before the recomputation, which would otherwise
    // start with the previous ones.
    SetDenoiseRGBBByButtonState();
    if (change)
        RecomputeSeriesAndPreset();
}

// ---- Display modes and measuring areas ---------------------------------------------------

void HDRPostProcessingDockWidget::denoiseChannelModeButtonClicked()
{
    auto* from = qobject_cast<QPushButton*>(sender());
    if (!from)
        return;
    // False means the active button was clicked again. The loop then falls back to full colour, so
    // a second click on red, for instance, leaves the red view.
    const bool change = from->isChecked();
    for (const SDisplayMode& mode : kDisplayModes) {
        QPushButton* b = this->*mode.button;
        b->setChecked(change ? b == from : b == DeNoiseShowRGBButton);
    }
    DeNoiseChannelDifferenceSlider->setVisible(DeNoiseShowDifferenceButton->isChecked());
    // Reads the display buttons, so it has to come after the loop has settled them.
    EnableDeNoiseShowAreaByButtonStates();
    // Skipped in one case: full colour was active and was clicked again, so the view has not
    // changed.
    if (!(from == DeNoiseShowRGBButton && !change))
        UpdatePostProcessing(true, true);
}

// The contrast affects the display alone, so post-processing is enough and the series is not
// recomputed.
void HDRPostProcessingDockWidget::deNoiseChannelDifferenceSliderChanged() { UpdatePostProcessing(true, true); }

void HDRPostProcessingDockWidget::deNoiseShowButtonClicked()
{
    const bool on = DeNoiseShowButton->isChecked();
    // The engine's flag is set before the update below so that this run already draws, or omits,
    // the areas.
    MP_UI_SetShowNoiseAreaMode(on ? 1 : 0);
    if (on)
        SetDeNoiseAutoLevelVisibility();
    EnableDeNoiseShowAreaByButtonStates();
    // The measuring areas and a channel view exclude each other: switching the areas on or off
    // returns the display to full colour.
    ResetDeNoiseChannelMode();
    DeNoiseColorNoiseCaptionLabel->setVisible(on);
    DeNoiseColorNoiseValueLabel->setVisible(on);
    UpdatePostProcessing(true, true);
}

// Changes buttons and slider visibility only; the caller has to start the run that makes the
// picture match. The slider keeps its value while hidden.
void HDRPostProcessingDockWidget::ResetDeNoiseChannelMode()
{
    for (const SDisplayMode& mode : kDisplayModes)
        (this->*mode.button)->setChecked(mode.button == &HDRPostProcessingDockWidget::DeNoiseShowRGBButton);
    DeNoiseChannelDifferenceSlider->hide();
}

// Returns to the state without measuring areas and without a chosen preset button. Which of the
// three levels is checked stays as it was; ResetDeNoiseAutoLevel deals with that.
void HDRPostProcessingDockWidget::ResetDeNoiseShowMode()
{
    DeNoiseShowButton->setChecked(false);
    MP_UI_SetShowNoiseAreaMode(0);
    for (QPushButton* b : {DeNoiseAutoButton, DeNoiseSharpenAutoButton, DeNoiseOriginalButton}) {
        b->setEnabled(true);
        b->setChecked(false);
    }
    for (QPushButton* b : {DeNoiseAutoLevel1Button, DeNoiseAutoLevel2Button, DeNoiseAutoLevel3Button})
        b->setEnabled(true);
    DeNoiseColorNoiseCaptionLabel->hide();
    DeNoiseColorNoiseValueLabel->hide();
    // Has to follow the loop that unchecks the automatic button, because it reads that state; here
    // it therefore hides the levels.
    SetDeNoiseAutoLevelVisibility();
}

void HDRPostProcessingDockWidget::ResetDeNoiseAutoLevel()
{
    DeNoiseAutoLevel1Button->setChecked(false);
    DeNoiseAutoLevel2Button->setChecked(true);
    DeNoiseAutoLevel3Button->setChecked(false);
}

// Governs visibility alone. Whether the levels can be clicked is decided separately in
// EnableDeNoiseShowAreaByButtonStates.
void HDRPostProcessingDockWidget::SetDeNoiseAutoLevelVisibility()
{
    const bool on = DeNoiseAutoButton->isChecked();
    for (QPushButton* b : {DeNoiseAutoLevel1Button, DeNoiseAutoLevel2Button, DeNoiseAutoLevel3Button})
        b->setVisible(on);
}

// Preset and level choice is open only in the full-colour view without measuring areas. Call this
// after changing one of the two buttons it reads, as setChecked does not trigger it.
void HDRPostProcessingDockWidget::EnableDeNoiseShowAreaByButtonStates()
{
    const bool on = DeNoiseShowRGBButton->isChecked() && !DeNoiseShowButton->isChecked();
    for (QPushButton* b : {DeNoiseAutoButton, DeNoiseSharpenAutoButton, DeNoiseOriginalButton,
                           DeNoiseAutoLevel1Button, DeNoiseAutoLevel2Button, DeNoiseAutoLevel3Button})
        b->setEnabled(on);
}

// Puts the area back to its defaults, including the weights in the options window, which
// ResetDenoiseRGBButtons rewrites to those of the default button.
void HDRPostProcessingDockWidget::ResetDeNoiseForNewProject()
{
    ResetDeNoiseShowMode();
    ResetDeNoiseChannelMode();
    ResetDeNoiseAreaMode();
    ResetDeNoiseAutoLevel();
    ResetDenoiseRGBButtons();
    DeNoiseAutoPending = true;
    ResetDeNoiseDarkFlatButtons();
}

// ---- The user's own preset --------------------------------------------------------------------

void HDRPostProcessingDockWidget::deNoiseOriginalButtonClicked()
{
    DeNoiseAutoButton->setChecked(false);
    DeNoiseSharpenAutoButton->setChecked(false);
    // The click may have unchecked the button; setting it again means a second click cannot switch
    // the choice off.
    DeNoiseOriginalButton->setChecked(true);
    SetDeNoiseAutoLevelVisibility();
    HDRPresetsDockWidget* library = g_pHDRPresetsDockWidget;
    // Without the preset library the buttons have still been switched, but no preset is selected.
    if (!library)
        return;
    // With filter 2 already on there is nothing to switch, so the first visible preset is selected
    // directly.
    if (library->IsFilterButtonChecked(2))
        library->SelectFirstVisiblePreset();
    else
        library->SelectFilterButton(2);
    library->ScrollToActivePreset();
}

// ---- Dark and flat frames: no control reaches these in this edition ---------------------------

void HDRPostProcessingDockWidget::denoiseDarkFlatLoadButtonClicked() { emit loadImageRequested(QString(), false); }

// The two delete handlers differ in the flag alone: true stands for dark frames, false for flat
// frames.
void HDRPostProcessingDockWidget::denoiseDarkDeleteButtonClicked() { RemoveCalibrationFrames(true); }
void HDRPostProcessingDockWidget::denoiseFlatDeleteButtonClicked() { RemoveCalibrationFrames(false); }

void HDRPostProcessingDockWidget::RemoveCalibrationFrames(bool dark)
{
    // Nothing is removed before the answer; a refusal returns without starting a recomputation.
    const bool yes = dark ? Confirm(QT_TR_NOOP("Darkframe entfernen?"), tr("Soll das Darkframe wirklich entfernt werden?"))
                          : Confirm(QT_TR_NOOP("Flatframe entfernen?"), tr("Soll das Flatframe wirklich entfernt werden?"));
    if (!yes)
        return;
    if (g_pExposureSeries)
        dark ? g_pExposureSeries->RemoveDarkFrames() : g_pExposureSeries->RemoveFlatFrames();
    RecomputeSeriesAndPreset();
}

// For changes that affect more than the view: it asks for a new HDR image first and then runs
// post-processing. Handlers that change just the display call UpdatePostProcessing alone.
void HDRPostProcessingDockWidget::RecomputeSeriesAndPreset()
{
    emit updateHDRForced(false);
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::denoiseDarkButtonClicked() { RecomputeSeriesAndPreset(); }
void HDRPostProcessingDockWidget::denoiseFlatButtonClicked() { RecomputeSeriesAndPreset(); }
void HDRPostProcessingDockWidget::deNoiseDarkFlatIntensitySliderChanged() { RecomputeSeriesAndPreset(); }
void HDRPostProcessingDockWidget::deNoiseDarkFlatMatrixSliderChanged() { RecomputeSeriesAndPreset(); }
void HDRPostProcessingDockWidget::deNoiseDarkFlatCloudSliderChanged() { RecomputeSeriesAndPreset(); }
void HDRPostProcessingDockWidget::deNoiseDarkFlatSigmaSliderChanged() { RecomputeSeriesAndPreset(); }
void HDRPostProcessingDockWidget::deNoiseDarkFlatIterationSliderChanged() { RecomputeSeriesAndPreset(); }

// A change of view, so post-processing suffices; the display returns to full colour as in
// deNoiseShowButtonClicked.
void HDRPostProcessingDockWidget::denoiseDarkShowButtonClicked()
{
    EnableDeNoiseShowAreaByButtonStates();
    ResetDeNoiseChannelMode();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::denoiseFlatShowButtonClicked() { denoiseDarkShowButtonClicked(); }
void HDRPostProcessingDockWidget::denoiseShowAreaButtonClicked() { UpdatePostProcessing(true, true); }
