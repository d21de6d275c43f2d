// The de-ghosting group, its hand-over to the image preparation window and its keys.
#include "hdroperators/deghostarea.h"

#include "hdroperators/operatorkeys.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSettings>
#include <QVBoxLayout>

using HDROperators::Host;

namespace {
// Builds a checkable group of de-ghosting controls and keeps it in step with the host, the raw
// development values and the settings. A user's change runs through a slot that first asks the
// host to take over the values and then requests a calculation, full or HDR only. Code that sets
// the controls from outside blocks signals where a change would otherwise start such a
// calculation, and afterwards restores the enabled state of the method box. The host may be
// absent, so it is tested before use.
const char* const kDeGhostGroup = "OperatorDock/m_pDeGhostGroupBox";
const char* const kDeGhostLocal = "OperatorDock/m_pDeGhostLocalCheckBox";
const char* const kDeGhostMethod = "OperatorDock/m_pDeGhostLocalComboBox";
const char* const kDeGhostBlend = "OperatorDock/m_pDeGhostBlendSlider";
const char* const kDeGhostSharp = "OperatorDock/m_pDeGhostSlider";
const char* const kDeGhostPanorama = "OperatorDock/m_pDeGhostPanoramaCheckBox";
} // namespace

HDRDeGhostArea::HDRDeGhostArea(QWidget* parent)
    : HDROperatorGroup(Tr("Geisterbildkorrektur"), "RAW DeGhost Groupbox", parent)
{
    Layout()->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setCheckable(true);
    // Qt emits clicked for user actions only, not for setChecked, so restoring or loading the
    // state does not enter the slot.
    connect(this, &QGroupBox::clicked, this, &HDRDeGhostArea::deGhostGroupBoxClicked);
    auto* row = new QHBoxLayout();
    m_pDeGhostLocalCheckBox = new QCheckBox(Tr("use local MTB"), this);
    m_pDeGhostLocalCheckBox->setToolTip(Tip("tooltip use local MTB"));
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDRDeGhostArea::deGhostLocalCheckBoxClicked);
    m_pDeGhostLocalComboBox = new GUI::CComboBox(this);
    m_pDeGhostLocalComboBox->setFixedSize(130, 24);
    m_pDeGhostLocalComboBox->setToolTip(Tip("LocalMTB Method"));
    m_pDeGhostLocalComboBox->addItems(
        {Tr("Landschaft/Himmel"), Tr("Straßen/Gebäude"), Tr("Menschen/Tiere"), Tr("Sportwagen/Feuer")});
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    // The index is set before the connection below is made; currentIndexChanged also fires for
    // changes made by code and would otherwise call DeGhostChanged while the sliders do not exist
    // yet.
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostLocalComboBox->setEnabled(false);
    connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
            &HDRDeGhostArea::deGhostLocalComboBoxIndexChanged);
    row->addWidget(m_pDeGhostLocalCheckBox);
    row->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);
    Layout()->addLayout(row);
    m_pDeGhostBlendSlider = MakeSlider(this, Tr("Intensität"), Tr("schwach"), Tr("stark"), 0, 200, 5,
                                       "stop:0 #3f3f3f, stop:1 #bfbfbf", "RAW DeGhost Slider Intensität");
    connect(m_pDeGhostBlendSlider, &HDRSlider::valueUpdated, this, &HDRDeGhostArea::deGhostBlendSliderValueChanged);
    // The light and dark stripes get narrower to the right, from 0.17 down to 0.05 of the width,
    // which pictures the way from soft to sharp.
    m_pDeGhostSlider = MakeSlider(this, Tr("Schärfe"), Tr("weich"), Tr("scharf"), 1, 100, 5,
                                  "stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, "
                                  "stop:0.55 #3f3f3f, stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, "
                                  "stop:0.89 #3f3f3f, stop:0.95 #ffffff, stop:1.00 #3f3f3f",
                                  "RAW DeGhost Slider Schärfe");
    connect(m_pDeGhostSlider, &HDRSlider::valueUpdated, this, &HDRDeGhostArea::deGhostSliderValueChanged);
    m_pDeGhostPanoramaCheckBox = new QCheckBox(Tr("panorama checkbox"), this);
    m_pDeGhostPanoramaCheckBox->setToolTip(Tip("tooltip panorama checkbox"));
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this, &HDRDeGhostArea::deGhostPanoramaCheckBoxClicked);
    Layout()->addWidget(m_pDeGhostBlendSlider);
    Layout()->addWidget(m_pDeGhostSlider);
    Layout()->addWidget(m_pDeGhostPanoramaCheckBox);
    // The controls are hidden one by one as well as the group, so showing the group alone does not
    // bring them up.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
                                                      m_pDeGhostBlendSlider, m_pDeGhostSlider,
                                                      m_pDeGhostPanoramaCheckBox, this})
        w->hide();
}

HDROperators::SDeGhostWidgets HDRDeGhostArea::DeGhostWidgets() const
{
    // The bundle holds mutable pointers because Write changes the widgets through it, while this
    // getter is const so that GetDeGhostValues can use it for reading.
    return {const_cast<HDRDeGhostArea*>(this), m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
            m_pDeGhostBlendSlider, m_pDeGhostSlider, m_pDeGhostPanoramaCheckBox};
}

void HDRDeGhostArea::GetDeGhostValues(HDROperators::SDeGhostValues& v) const { DeGhostWidgets().Read(v); }

void HDRDeGhostArea::CopyDeGhostToRawDevelopment()
{
    if (Host())
        Host()->SetRawDeGhostValuesFromOperator();
}

void HDRDeGhostArea::SetDeGhostComboBoxTypeDisabledState()
{
    // Qt switches a checkable group's children with its check mark, but leaves a child disabled
    // that was disabled explicitly, as happens here. The state therefore has to be worked out
    // again after each change of either check box.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked() && isChecked());
}

void HDRDeGhostArea::SetDeGhostValuesFromRAWDevelopment()
{
    HDROperators::SDeGhostValues v;
    // If there is no host or it has no values to give, the controls keep their state.
    if (!Host() || !Host()->RawDeGhostValues(v))
        return;
    DeGhostWidgets().Write(v);
    SetDeGhostComboBoxTypeDisabledState();
}

void HDRDeGhostArea::SetDeGhostPanoramaByState(bool state)
{
    // The former blocking state is put back rather than false, so a caller that had already
    // blocked the box keeps it blocked. The new state is neither handed over nor followed by a
    // calculation here.
    const bool wasBlocked = m_pDeGhostPanoramaCheckBox->blockSignals(true);
    m_pDeGhostPanoramaCheckBox->setChecked(state);
    m_pDeGhostPanoramaCheckBox->blockSignals(wasBlocked);
}

void HDRDeGhostArea::deGhostGroupBoxClicked()
{
    CopyDeGhostToRawDevelopment();
    SetDeGhostComboBoxTypeDisabledState();
    // A hidden group still hands over its values above, but asks no question and starts no
    // calculation.
    if (!isVisible())
        return;
    HDROperators::IHost* host = Host();
    const bool on = isChecked();
    if (host && host->SafetyPrompts()) {
        const QString title = on ? Tr("automatische Geisterbildkorrektur aktivieren?")
                                 : Tr("automatische Geisterbildkorrektur deaktivieren?");
        const QString text =
            on ? Tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?")
               : Tr("Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?");
        if (!HDROperators::AskYesNo(this, title, text)) {
            // The check mark has already changed when the slot runs, so a refusal turns it back.
            // The method box depends on it and has to follow.
            setChecked(!on);
            SetDeGhostComboBoxTypeDisabledState();
            return;
        }
    }
    if (!host)
        return;
    if (on)
        host->DeGhostFull(true);
    else
        host->DeGhostErase(true);
}

// Intensity is the one control that passes false and so asks for the HDR step alone; the method,
// local, sharpness and panorama controls ask for the full run.
void HDRDeGhostArea::DeGhostChanged(bool full)
{
    CopyDeGhostToRawDevelopment();
    if (!Host())
        return;
    if (full)
        Host()->DeGhostFull(true);
    else
        Host()->DeGhostHDROnly();
}

void HDRDeGhostArea::deGhostLocalCheckBoxClicked()
{
    // The group's own check mark needs no test here: Qt disables the children of an unchecked
    // group, so a click arrives only while it is checked.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked());
    DeGhostChanged(true);
}

// This slot also runs when code changes the index, so such code has to block the box's signals
// first, as LoadKeys does.
void HDRDeGhostArea::deGhostLocalComboBoxIndexChanged(int) { DeGhostChanged(true); }
void HDRDeGhostArea::deGhostSliderValueChanged() { DeGhostChanged(true); }
void HDRDeGhostArea::deGhostPanoramaCheckBoxClicked() { DeGhostChanged(true); }
void HDRDeGhostArea::deGhostBlendSliderValueChanged() { DeGhostChanged(false); }

void HDRDeGhostArea::SaveKeys(QSettings& s) const
{
    s.setValue(kDeGhostGroup, isChecked());
    s.setValue(kDeGhostLocal, m_pDeGhostLocalCheckBox->isChecked());
    // The method is stored as its position in the list, so reordering the entries in the
    // constructor would change the meaning of saved settings.
    s.setValue(kDeGhostMethod, m_pDeGhostLocalComboBox->currentIndex());
    s.setValue(kDeGhostBlend, m_pDeGhostBlendSlider->GetValueF());
    s.setValue(kDeGhostSharp, m_pDeGhostSlider->GetValueF());
    s.setValue(kDeGhostPanorama, m_pDeGhostPanoramaCheckBox->isChecked());
}

void HDRDeGhostArea::LoadKeys(QSettings& s)
{
    using namespace HDROperators;
    // Without the blocking, the index change alone would hand over half-loaded values and start a
    // full calculation. The group is not in the list because setChecked does not emit clicked.
    QWidget* blocked[] = {m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox, m_pDeGhostBlendSlider, m_pDeGhostSlider,
                          m_pDeGhostPanoramaCheckBox};
    for (QWidget* w : blocked)
        w->blockSignals(true);
    setChecked(ReadBool(s, kDeGhostGroup).value_or(false));
    m_pDeGhostLocalCheckBox->setChecked(ReadBool(s, kDeGhostLocal).value_or(true));
    const int method = ReadInt(s, kDeGhostMethod).value_or(2);
    // An index outside the list, such as -1 or 4 with four entries, falls back to 2, the same
    // entry the constructor selects.
    m_pDeGhostLocalComboBox->setCurrentIndex(method >= 0 && method < m_pDeGhostLocalComboBox->count() ? method : 2);
    SetSliderOrCentre(m_pDeGhostBlendSlider, ReadFloat(s, kDeGhostBlend));
    SetSliderOrCentre(m_pDeGhostSlider, ReadFloat(s, kDeGhostSharp));
    // Unlike the other check boxes, this one has no default: a missing key leaves it as it is.
    if (const std::optional<bool> panorama = ReadBool(s, kDeGhostPanorama))
        m_pDeGhostPanoramaCheckBox->setChecked(*panorama);
    // One hand-over after all values are set replaces those the blocked signals would have caused.
    CopyDeGhostToRawDevelopment();
    SetDeGhostComboBoxTypeDisabledState();
    // Signals are switched on here whatever their state was before the call.
    for (QWidget* w : blocked)
        w->blockSignals(false);
}
