// The denoise area's rows, its buttons' rules and the values the pipeline reads.
#include "postprocessing/denoisearea.h"

#include "engine/MP_calc.h"
#include "pipeline/isoladder.h"
#include "app/services_ui.h"
#include "pipeline/services.h"
#include "postprocessing/ownthread.h"
#include "widgets/hdrslider.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

namespace {

// Colour-space buttons by index (the digit of their project key).
struct SColorSpace {
    const char* icon;
    const char* toolTip;
    // The weights go to the options window as they stand, without normalising. The triples written
    // out in the table add up to 1, for instance 0.5 + 0.35 + 0.15 for orange, and a new entry
    // should keep to that.
    float r, g, b;
};
constexpr float kThird = 0.3333333f;
// The position of an entry is its button's index throughout the area, so entries may not be
// reordered. Entries 0 and 1 carry the same weights and differ in IsDenoiseRGBBFromImage, which
// looks at button 0 alone.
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
    {"DeNoiseRGB_Eye", "Tooltip DeNoiseRGB Auge", Services::EYE_LUMINANCE_WEIGHTS[0], Services::EYE_LUMINANCE_WEIGHTS[1],
     Services::EYE_LUMINANCE_WEIGHTS[2]},
};
// Index of the "DeNoiseRGB_Eye" entry, the colour space a reset checks. It has to follow that
// entry if the table changes.
constexpr int kEye = 9;
// Layout order of the colour-space buttons; -1 stands for a spacing of 10.
const int kColorSpaceLayout[] = {0, 9, -1, 1, 2, 3, 4, 5, 6, 7, 8};

// Display buttons by mode number; `gapAfter` puts a spacing of 10 after the button.
struct SDisplayMode {
    // A pointer to member instead of a button, so that one constant table serves whichever area
    // applies it with this->*. BuildDisplayRows assigns the button through it and the click
    // handlers read it back.
    QPushButton* HDRDenoiseArea::*button;
    const char* icon;
    const char* toolTip;
    bool gapAfter;
};
// The index is the mode number GetDeNoiseChannelShowMode reports: 0 is the RGB view, 3 the red
// channel, 6 the difference. Moving a row changes both the button order and the number the
// pipeline gets.
const SDisplayMode kDisplayModes[7] = {
    {&HDRDenoiseArea::DeNoiseShowRGBButton, "DeNoiseRGB_01ShowRGB", "Tooltip DeNoiseShowRGB", true},
    {&HDRDenoiseArea::DeNoiseShowLumButton, "DeNoiseRGB_02ShowLum", "Tooltip DeNoiseShowLum", false},
    {&HDRDenoiseArea::DeNoiseShowColormapButton, "DeNoiseRGB_03ShowCol", "Tooltip DeNoiseShowColormap", true},
    {&HDRDenoiseArea::DeNoiseShowRedButton, "DeNoiseRGB_04ShowRed", "Tooltip DeNoiseShowRed", false},
    {&HDRDenoiseArea::DeNoiseShowGreenButton, "DeNoiseRGB_05ShowGreen", "Tooltip DeNoiseShowGreen", false},
    {&HDRDenoiseArea::DeNoiseShowBlueButton, "DeNoiseRGB_06ShowBlue", "Tooltip DeNoiseShowBlue", true},
    {&HDRDenoiseArea::DeNoiseShowDifferenceButton, "DeNoiseRGB_07ShowDifference", "Tooltip DeNoiseShowDifference",
     false},
};

// The three levels of the automatic choice: caption and tool-tip key.
const char* const kLevels[3][2] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "weich"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoise AutoLevel1")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "homogen"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoise AutoLevel2")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "körnig"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoise AutoLevel3")}};

// A negative spacing leaves the row at the default of its style. The row is handed to `layout`,
// which owns it from then on.
QHBoxLayout* AddRow(QVBoxLayout* layout, int spacing = -1)
{
    auto* row = new QHBoxLayout();
    if (spacing >= 0)
        row->setSpacing(spacing);
    layout->addLayout(row);
    return row;
}

// A default-constructed QSize is invalid (-1 x -1) and means "no fixed size": the label then
// follows its text and the stretch. The vertical centring is added here, so callers pass only the
// horizontal alignment.
QLabel* AddLabel(QWidget* parent, QHBoxLayout* row, const QString& text, int stretch, Qt::Alignment align,
                 QSize size = QSize())
{
    auto* label = new QLabel(text, parent);
    if (size.isValid())
        label->setFixedSize(size);
    row->addWidget(label, stretch, align | Qt::AlignVCenter);
    return label;
}

// The button is checkable, so Qt has already flipped its state when a clicked slot runs. The
// handlers below rely on this: isChecked() gives them the state after the click, not before it.
QPushButton* MakeButton(QWidget* parent, const char* icon, const char* toolTipKey, QSize size)
{
    auto* button = new QPushButton(parent);
    button->setCheckable(true);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    button->setToolTip(HDRToolArea::Tip(toolTipKey));
    button->setFixedSize(size);
    return button;
}

void ShowIsoIcon(QLabel* label, const char* icon)
{
    // A theme without the icon yields a null pixmap: the label then shows none.
    const QIcon themed = QIcon::fromTheme(QString::fromLatin1(icon), QIcon());
    // The requested 64 x 20 pixels fit the icon labels, which BuildAnalysisRows fixes at 66 x 22.
    label->setPixmap(themed.pixmap(QSize(64, 20), QIcon::Normal, QIcon::Off));
}

} // namespace

// ---- Building the area --------------------------------------------------------------------

HDRDenoiseArea::HDRDenoiseArea(QWidget* parent)
    : HDRToolArea(Tr("Rauschverhalten"), Tr("tooltip Rauschverhalten"), parent)
{
    QVBoxLayout* layout = Layout();
    layout->setSpacing(6);
    BuildAnalysisRows();
    BuildButtonRows();
    layout->addSpacing(8);
    BuildColorSpaceRow();
    layout->addSpacing(8);
    BuildDisplayRows();
    layout->addSpacing(8);

    // The resets touch buttons and labels from several rows, so they may run only after all the
    // Build calls; earlier the members would not point to widgets yet.
    ResetDenoiseRGBButtons();
    ResetDeNoiseShowMode();
}

HDRDenoiseArea::~HDRDenoiseArea()
{
    // The document must not write into an area that is gone.
    if (Model::NoiseDisplay() == this)
        Model::SetNoiseDisplay(nullptr);
}

void HDRDenoiseArea::BuildAnalysisRows()
{
    QVBoxLayout* layout = Layout();
    const Qt::Alignment left = Qt::AlignLeft, right = Qt::AlignRight;
    QHBoxLayout* row = AddRow(layout);
    DeNoiseIsoCaptionLabel = AddLabel(this, row, Tr("ISO-Wert der Aufnahme") + ": ", 1, left);
    // Stays empty until SetDeNoiseExifToLabel writes the ISO text; the noise values below start
    // with "---" instead.
    DeNoiseExifIsoLabel = AddLabel(this, row, QString(), 1, right);
    layout->addSpacing(8);
    DeNoiseAnalysisLabel = AddLabel(this, AddRow(layout), Tr("Analyse"), 1, left);
    const QSize caption(150, 22), value(42, 22), icon(66, 22);
    row = AddRow(layout);
    DeNoiseSourceCaptionLabel = AddLabel(this, row, Tr("Quellbild-Rauschen:"), 1, left, caption);
    DeNoiseSourceValueLabel = AddLabel(this, row, QStringLiteral("---"), 2, right, value);
    DeNoiseSourceIsoIcon = AddLabel(this, row, QString(), 2, right, icon);
    row = AddRow(layout);
    DeNoiseResultCaptionLabel = AddLabel(this, row, Tr("Ergebnisbild-Rauschen:"), 1, left, caption);
    DeNoiseResultValueLabel = AddLabel(this, row, QStringLiteral("---"), 2, right, value);
    DeNoiseResultIsoIcon = AddLabel(this, row, QString(), 2, right, icon);
    layout->addSpacing(5);
}

void HDRDenoiseArea::BuildButtonRows()
{
    QHBoxLayout* row = AddRow(Layout(), 19);
    DeNoiseShowButton = MakeButton(this, "NoiseShowAreas", "tooltip Messbereiche anzeigen", QSize(34, 34));
    DeNoiseAutoButton = MakeButton(this, "NoisePresetSelect", "tooltip optimales Preset auswählen", QSize(80, 34));
    DeNoiseSharpenAutoButton =
        MakeButton(this, "NoisePresetSelectSharpen", "tooltip schärfen Preset auswählen", QSize(80, 34));
    DeNoiseOriginalButton = MakeButton(this, "NoiseCustomSelect", "tooltip Customize auswählen", QSize(34, 34));
    for (QPushButton* b : {DeNoiseShowButton, DeNoiseAutoButton, DeNoiseSharpenAutoButton, DeNoiseOriginalButton})
        row->addWidget(b, 0);
    connect(DeNoiseShowButton, &QPushButton::clicked, this, &HDRDenoiseArea::deNoiseShowButtonClicked);
    connect(DeNoiseAutoButton, &QPushButton::clicked, this, &HDRDenoiseArea::deNoiseAutoButtonClicked);
    connect(DeNoiseSharpenAutoButton, &QPushButton::clicked, this, &HDRDenoiseArea::deNoiseSharpenAutoButtonClicked);
    connect(DeNoiseOriginalButton, &QPushButton::clicked, this, &HDRDenoiseArea::deNoiseOriginalButtonClicked);

    row = AddRow(Layout());
    // Addresses of the member pointers, so that the loop can store each new button in its own
    // member.
    QPushButton** buttons[3] = {&DeNoiseAutoLevel1Button, &DeNoiseAutoLevel2Button, &DeNoiseAutoLevel3Button};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(Tr(kLevels[i][0]), this);
        b->setCheckable(true);
        b->setFlat(true);
        b->setFixedHeight(22);
        b->setToolTip(Tip(kLevels[i][1]));
        // Level 2 starts checked, the same state ResetDeNoiseAutoLevel restores; the two have to
        // agree.
        b->setChecked(i == 1);
        row->addWidget(b, 0);
        connect(b, &QPushButton::clicked, this, &HDRDenoiseArea::deNoiseAutoLevelButtonClicked);
        *buttons[i] = b;
    }

    row = AddRow(Layout());
    DeNoiseColorNoiseCaptionLabel =
        AddLabel(this, row, Tr("Quellbild-Farbrauschen:"), 1, Qt::AlignLeft, QSize(220, 22));
    DeNoiseColorNoiseValueLabel = AddLabel(this, row, QStringLiteral("---"), 2, Qt::AlignRight, QSize(42, 22));
    for (QLabel* l : {DeNoiseColorNoiseCaptionLabel, DeNoiseColorNoiseValueLabel})
        l->setToolTip(Tip("tooltip Quellbid-Farbrauschen"));
}

void HDRDenoiseArea::BuildColorSpaceRow()
{
    DeNoiseColorSpaceLabel = AddLabel(this, AddRow(Layout()), Tr("Entrauschungs-Farbraum"), 1, Qt::AlignLeft);
    QHBoxLayout* row = AddRow(Layout(), 19);
    // Creation and layout are two passes: the buttons are made in index order, then placed in the
    // order of kColorSpaceLayout. The eye button thus stands second in the row and still keeps
    // index 9.
    for (int i = 0; i < 10; ++i) {
        DeNoiseRGBButton[i] = MakeButton(this, kColorSpaces[i].icon, kColorSpaces[i].toolTip, QSize(16, 16));
        connect(DeNoiseRGBButton[i], &QPushButton::clicked, this, &HDRDenoiseArea::denoiseRGBButtonClicked);
    }
    for (int index : kColorSpaceLayout) {
        if (index < 0)
            row->addSpacing(10);
        else
            row->addWidget(DeNoiseRGBButton[index], 0);
    }
}

void HDRDenoiseArea::BuildDisplayRows()
{
    DeNoiseDisplayLabel = AddLabel(this, AddRow(Layout()), Tr("Darstellung"), 1, Qt::AlignLeft);
    QHBoxLayout* row = AddRow(Layout(), 19);
    for (const SDisplayMode& mode : kDisplayModes) {
        QPushButton* b = MakeButton(this, mode.icon, mode.toolTip, QSize(24, 20));
        // Stores the button in the member its table row names. DeNoiseShowRGBButton, used right
        // after the loop, gets its value here.
        this->*mode.button = b;
        row->addWidget(b, 0);
        if (mode.gapAfter)
            row->addSpacing(10);
        connect(b, &QPushButton::clicked, this, &HDRDenoiseArea::denoiseChannelModeButtonClicked);
    }
    DeNoiseShowRGBButton->setChecked(true);

    DeNoiseChannelDifferenceSlider =
        new HDRSlider(this, Tr("Differenz-Kontrast"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"),
                      100, 200, 1, 1, false, QStringLiteral("stop:0 #7f7f7f, stop:1.00 #efefef"), false);
    DeNoiseChannelDifferenceSlider->setToolTip(Tip("tooltip DeNoiseChannelDifference Slider"));
    // The centre has to be set before the slider is moved to it.
    DeNoiseChannelDifferenceSlider->SetCenterValueF(0.0f);
    DeNoiseChannelDifferenceSlider->SetToCenterValue();
    Layout()->addWidget(DeNoiseChannelDifferenceSlider);
    DeNoiseChannelDifferenceSlider->hide();
    // Connected last, so placing the slider at its centre above cannot reach the slot and ask for
    // a computation while the area is still being built.
    connect(DeNoiseChannelDifferenceSlider, &HDRSlider::valueUpdated, this,
            &HDRDenoiseArea::deNoiseChannelDifferenceSliderChanged);
}

// ---- What the pipeline reads ------------------------------------------------------------------

SDenoiseValues HDRDenoiseArea::Values() const
{
    // Puts the settings and readings into one struct through the single getters, so each rule
    // stays in one place. With the difference view on and level 2 checked, channelShowMode is 6
    // and autoLevel is 2.
    SDenoiseValues v;
    v.channelShowMode = GetDeNoiseChannelShowMode();
    v.luminanceFromImage = IsDenoiseRGBBFromImage();
    v.difference = DifferenceSliderValue();
    v.sourceNoise = GetDeNoiseSourceValue();
    v.resultNoise = GetDeNoiseResultValue();
    v.beforeIso = GetDeNoiseBeforeIso();
    v.autoLevel = AutoLevel();
    return v;
}

int HDRDenoiseArea::GetDeNoiseChannelShowMode() const
{
    // Mode 0 stands for the RGB view and also for no checked button at all. The loop goes upwards,
    // so if several buttons were checked the highest number would win; the click handler keeps it
    // to one.
    int mode = DeNoiseShowLumButton->isChecked() ? 1 : 0;
    for (int m = 2; m < 7; ++m)
        if ((this->*kDisplayModes[m].button)->isChecked())
            mode = m;
    return mode;
}

bool HDRDenoiseArea::IsDenoiseRGBBFromImage() const { return DeNoiseRGBButton[0]->isChecked(); }

float HDRDenoiseArea::DifferenceSliderValue() const { return DeNoiseChannelDifferenceSlider->GetValueF(); }

// Returns 1 to 3 for the checked level and 0 for none. The result does not depend on whether the
// level buttons are visible.
int HDRDenoiseArea::AutoLevel() const
{
    int level = 0;
    const QPushButton* const levels[3] = {DeNoiseAutoLevel1Button, DeNoiseAutoLevel2Button, DeNoiseAutoLevel3Button};
    for (int i = 0; i < 3; ++i)
        if (levels[i]->isChecked())
            level = i + 1;
    return level;
}

// ---- What the document and the processing controller write -------------------------------------

void HDRDenoiseArea::SetResultNoiseValue(float value)
{
    // The lambda captures the value itself, not a reference, so it needs nothing from the caller's
    // stack frame whenever it runs. The other setters built on RunOn do the same.
    PPThread::RunOn(this, [this, value] {
        m_fResultValue.store(value);
        // A new result value counts as the measured one too. SetResultNoiseMeasured replaces only
        // this second number and leaves the first as it is.
        m_fResultMeasured.store(value);
    });
}

void HDRDenoiseArea::SetResultNoiseMeasured(float value)
{
    PPThread::RunOn(this, [this, value] { m_fResultMeasured.store(value); });
}

void HDRDenoiseArea::SetResultNoiseLabel(const QString& text)
{
    PPThread::RunOn(this, [this, text] { DeNoiseResultValueLabel->setText(text); });
}

void HDRDenoiseArea::SetSourceNoiseValue(float value)
{
    PPThread::RunOn(this, [this, value] {
        // The lock covers the whole of m_SourceReading. SourceReading() copies the struct under
        // the same lock, so a reader cannot get a half-written one.
        const std::lock_guard<std::mutex> lock(m_SourceLock);
        m_SourceReading.noise = value;
    });
}

void HDRDenoiseArea::SetSourceReading(const AutomaticDenoise::SSourceReading& reading)
{
    PPThread::RunOn(this, [this, reading] {
        const std::lock_guard<std::mutex> lock(m_SourceLock);
        // The noise is kept across the exchange: with 3.2 held and a reading that carries 0, the
        // struct takes over the other fields and noise stays 3.2. The noise figure itself is set
        // through SetSourceNoiseValue.
        const float noise = m_SourceReading.noise;
        m_SourceReading = reading;
        m_SourceReading.noise = noise;
    });
}

float HDRDenoiseArea::GetDeNoiseSourceValue() const
{
    const std::lock_guard<std::mutex> lock(m_SourceLock);
    return m_SourceReading.noise;
}

AutomaticDenoise::SSourceReading HDRDenoiseArea::SourceReading() const
{
    const std::lock_guard<std::mutex> lock(m_SourceLock);
    // The returned copy is made before the lock is released, so the caller can use it without
    // locking.
    return m_SourceReading;
}

void HDRDenoiseArea::SetSourceNoiseLabel(const QString& text)
{
    PPThread::RunOn(this, [this, text] { DeNoiseSourceValueLabel->setText(text); });
}

void HDRDenoiseArea::SetSourceColorNoiseLabel(const QString& text)
{
    PPThread::RunOn(this, [this, text] { DeNoiseColorNoiseValueLabel->setText(text); });
}

void HDRDenoiseArea::SetDeNoiseBeforeIso(float iso)
{
    PPThread::RunOn(this, [this, iso] { m_fBeforeIso.store(iso); });
}

void HDRDenoiseArea::ClearDeNoiseIcon(bool source)
{
    PPThread::RunOn(this, [this, source] {
        // Batch mode leaves the icons alone. Clearing an icon does not touch m_fBeforeIso, so the
        // stored ISO value outlives its picture.
        if (MP_UI_GetIsBatchMode() == 0)
            (source ? DeNoiseSourceIsoIcon : DeNoiseResultIsoIcon)->setPixmap(QPixmap());
    });
}

void HDRDenoiseArea::SetDeNoiseExifToLabel(int iso)
{
    PPThread::RunOn(this, [this, iso] {
        QString text;
        // A negative number means the ISO is not known. 65535, the largest 16-bit value, is shown
        // as an open range instead of a number; every other value is printed as it is, so 400
        // gives "ISO 400".
        if (iso < 0)
            text = Tr("unbekannt");
        else if (iso == 65535)
            text = Tr("ISO") + " " + Tr("> 60000");
        else
            text = Tr("ISO") + " " + QString::number(iso);
        DeNoiseExifIsoLabel->setText(text + "  ");
    });
}

void HDRDenoiseArea::SetDeNoiseIconByValue(bool source, float value)
{
    PPThread::RunOn(this, [this, source, value] {
        QLabel* label = source ? DeNoiseSourceIsoIcon : DeNoiseResultIsoIcon;
        const int step = IsoLadder::StepOfNoise(value);
        if (step < 0) {
            std::printf("SetDeNoiseIconByValue: noise value %f is not finite, no ISO step\n", double(value));
            if (MP_UI_GetIsBatchMode() == 0)
                label->setPixmap(QPixmap());
            // NaN replaces the ISO of an earlier measurement, so that an old number does not pass
            // for the current one.
            if (source)
                m_fBeforeIso.store(std::nanf(""));
            return;
        }
        if (MP_UI_GetIsBatchMode() == 0)
            ShowIsoIcon(label, IsoLadder::Step(step).icon);
        // Only the source sets the ISO value; for the result just the icon changes. This store
        // stands outside the batch-mode test on purpose of the value, which is needed even when no
        // icon is drawn.
        if (source)
            m_fBeforeIso.store(float(IsoLadder::Step(step).iso));
    });
}

void HDRDenoiseArea::SetDeNoiseIconByIso(bool source, float iso)
{
    if (MP_UI_GetIsBatchMode() != 0)
        return;
    // An ISO value without a step of its own gets the icon of the ladder's last step. Unlike
    // SetDeNoiseIconByValue, this changes nothing but the icon, which is why batch mode can leave
    // at the top.
    const int step = IsoLadder::StepOfIso(iso);
    ShowIsoIcon(source ? DeNoiseSourceIsoIcon : DeNoiseResultIsoIcon,
                IsoLadder::Step(step >= 0 ? step : IsoLadder::STEPS - 1).icon);
}

// ---- Colour space ---------------------------------------------------------------------------

void HDRDenoiseArea::SetDenoiseRGBBByButtonState()
{
    Services::IOptionsWindow* options = Services::OptionsWindow();
    // Sends the weights of the checked button to the options window. Without a window, or with no
    // button checked, nothing is sent and the weights stay as they were.
    for (int i = 0; i < 10; ++i)
        if (options && DeNoiseRGBButton[i]->isChecked())
            options->SetLuminanceRGBSliderValues(kColorSpaces[i].r, kColorSpaces[i].g, kColorSpaces[i].b);
}

void HDRDenoiseArea::ResetDenoiseRGBButtons()
{
    // setChecked() does not emit clicked, so a reset runs none of the click slots and asks for no
    // recomputation; the weights therefore have to be sent explicitly afterwards.
    for (int i = 0; i < 10; ++i)
        DeNoiseRGBButton[i]->setChecked(i == kEye);
    SetDenoiseRGBBByButtonState();
}

void HDRDenoiseArea::denoiseRGBButtonClicked()
{
    // sender() is null when the slot is called directly instead of through a signal; without a
    // known button there is nothing to choose.
    auto* from = qobject_cast<QPushButton*>(sender());
    if (!from)
        return;
    // Has to be read before the loop overwrites the states. A click on the colour space already
    // chosen has just unchecked it: `change` is false, the loop checks it again, and no series is
    // recomputed.
    const bool change = from->isChecked();
    for (QPushButton* b : DeNoiseRGBButton)
        b->setChecked(b == from);
    SetDenoiseRGBBByButtonState();
    if (change)
        emit seriesRecomputeRequested();
}

// ---- Display modes and measuring areas ---------------------------------------------------

void HDRDenoiseArea::denoiseChannelModeButtonClicked()
{
    auto* from = qobject_cast<QPushButton*>(sender());
    if (!from)
        return;
    // False when the active view was clicked again, which switches back to RGB. With the red view
    // on, a second click on red unchecks it, the loop checks the RGB button, and the image is
    // recomputed.
    const bool change = from->isChecked();
    for (const SDisplayMode& mode : kDisplayModes) {
        QPushButton* b = this->*mode.button;
        b->setChecked(change ? b == from : b == DeNoiseShowRGBButton);
    }
    // Slider and preset buttons follow the final button states, so both steps come after the loop.
    DeNoiseChannelDifferenceSlider->setVisible(DeNoiseShowDifferenceButton->isChecked());
    EnableDeNoiseShowAreaByButtonStates();
    // A click on RGB while RGB is already shown changes nothing, so this one case asks for no
    // computation.
    if (!(from == DeNoiseShowRGBButton && !change))
        emit recomputeRequested(false);
}

void HDRDenoiseArea::deNoiseShowButtonClicked()
{
    const bool on = DeNoiseShowButton->isChecked();
    // The mode is set before the request at the end, so a recomputation started by that signal
    // already finds the new setting.
    MP_UI_SetShowNoiseAreaMode(on ? 1 : 0);
    if (on)
        SetDeNoiseAutoLevelVisibility();
    EnableDeNoiseShowAreaByButtonStates();
    ResetDeNoiseChannelMode();
    // The colour-noise row is shown only together with the measuring areas.
    DeNoiseColorNoiseCaptionLabel->setVisible(on);
    DeNoiseColorNoiseValueLabel->setVisible(on);
    emit recomputeRequested(false);
}

void HDRDenoiseArea::denoiseDarkShowButtonClicked()
{
    EnableDeNoiseShowAreaByButtonStates();
    ResetDeNoiseChannelMode();
    emit recomputeRequested(false);
}

void HDRDenoiseArea::ResetDeNoiseChannelMode()
{
    // Changes the buttons without emitting clicked, so no recomputation starts here; a caller that
    // needs one emits the request itself.
    for (const SDisplayMode& mode : kDisplayModes)
        (this->*mode.button)->setChecked(mode.button == &HDRDenoiseArea::DeNoiseShowRGBButton);
    DeNoiseChannelDifferenceSlider->hide();
}

void HDRDenoiseArea::ResetDeNoiseShowMode()
{
    DeNoiseShowButton->setChecked(false);
    MP_UI_SetShowNoiseAreaMode(0);
    // Enabling undoes what EnableDeNoiseShowAreaByButtonStates may have locked.
    for (QPushButton* b : {DeNoiseAutoButton, DeNoiseSharpenAutoButton, DeNoiseOriginalButton}) {
        b->setEnabled(true);
        b->setChecked(false);
    }
    for (QPushButton* b : {DeNoiseAutoLevel1Button, DeNoiseAutoLevel2Button, DeNoiseAutoLevel3Button})
        b->setEnabled(true);
    DeNoiseColorNoiseCaptionLabel->hide();
    DeNoiseColorNoiseValueLabel->hide();
    // Comes after the automatic button was unchecked, because the visibility is read from it; the
    // levels end up hidden. Which level is checked stays untouched, ResetDeNoiseAutoLevel sees to
    // that.
    SetDeNoiseAutoLevelVisibility();
}

void HDRDenoiseArea::ResetDeNoiseAutoLevel()
{
    DeNoiseAutoLevel1Button->setChecked(false);
    DeNoiseAutoLevel2Button->setChecked(true);
    DeNoiseAutoLevel3Button->setChecked(false);
}

void HDRDenoiseArea::SetDeNoiseAutoLevelVisibility()
{
    // Reads the automatic button at the moment of the call, so every change of that button needs
    // this call afterwards.
    const bool on = DeNoiseAutoButton->isChecked();
    for (QPushButton* b : {DeNoiseAutoLevel1Button, DeNoiseAutoLevel2Button, DeNoiseAutoLevel3Button})
        b->setVisible(on);
}

void HDRDenoiseArea::EnableDeNoiseShowAreaByButtonStates()
{
    // Presets and levels can be chosen only in the plain RGB view with the measuring areas off.
    // With the red channel shown, or the areas switched on, all six buttons are locked.
    const bool on = DeNoiseShowRGBButton->isChecked() && !DeNoiseShowButton->isChecked();
    for (QPushButton* b : {DeNoiseAutoButton, DeNoiseSharpenAutoButton, DeNoiseOriginalButton,
                           DeNoiseAutoLevel1Button, DeNoiseAutoLevel2Button, DeNoiseAutoLevel3Button})
        b->setEnabled(on);
}

void HDRDenoiseArea::ResetDeNoiseForNewProject()
{
    ResetDeNoiseShowMode();
    ResetDeNoiseChannelMode();
    ResetDeNoiseAreaMode();
    ResetDeNoiseAutoLevel();
    ResetDenoiseRGBButtons();
    // Marks the automatic choice as due again, as a change of level does in
    // deNoiseAutoLevelButtonClicked.
    m_bAutoPending = true;
    ResetDeNoiseDarkFlatButtons();
}

// ---- The preset buttons and the levels --------------------------------------------------------

void HDRDenoiseArea::CheckPresetButton(QPushButton* button)
{
    // Sets the three buttons as a group with exactly the given one checked. A second click on the
    // active preset therefore does not switch it off: the button is checked again and its slot
    // emits the request once more.
    for (QPushButton* b : {DeNoiseAutoButton, DeNoiseSharpenAutoButton, DeNoiseOriginalButton})
        b->setChecked(b == button);
    SetDeNoiseAutoLevelVisibility();
}

// click() takes the same path as the user's mouse, slot and signal included. Qt ignores it on a
// disabled button, so nothing happens while the measuring areas or a single channel lock the
// presets.
void HDRDenoiseArea::DeNoiseAutoButtonClick() { DeNoiseAutoButton->click(); }

void HDRDenoiseArea::deNoiseAutoButtonClicked()
{
    CheckPresetButton(DeNoiseAutoButton);
    emit autoChoiceRequested();
}

void HDRDenoiseArea::deNoiseSharpenAutoButtonClicked()
{
    CheckPresetButton(DeNoiseSharpenAutoButton);
    emit sharpenChoiceRequested();
}

void HDRDenoiseArea::deNoiseOriginalButtonClicked()
{
    CheckPresetButton(DeNoiseOriginalButton);
    emit ownPresetRequested();
}

void HDRDenoiseArea::deNoiseAutoLevelButtonClicked()
{
    auto* from = qobject_cast<QPushButton*>(sender());
    QPushButton* const levels[3] = {DeNoiseAutoLevel1Button, DeNoiseAutoLevel2Button, DeNoiseAutoLevel3Button};
    // Counts before the loop settles the states, since the clicked button is already flipped. From
    // level 2 to level 3 both are checked, which gives 2; a second click on level 2 gives 0, and
    // the loop only checks it again without starting a search.
    int checked = 0;
    for (QPushButton* b : levels)
        checked += b->isChecked() ? 1 : 0;
    for (QPushButton* b : levels)
        b->setChecked(b == from);
    // Two checked after the click: another level was chosen, whose target is searched anew.
    if (checked >= 2) {
        // Raised before the call, because directly connected receivers run inside the emit and
        // have to find the flag set.
        m_bAutoPending = true;
        deNoiseAutoButtonClicked();
    }
}
