// "rawdev.ini", the defaults, the group-state memory and the loading record.
//
// The file holds 48 keys named after the widgets. Reading keeps a widget at its
// default when its key is absent or unusable: a bool reads true only for "true"
// or "1"; a number that is not finite, a combo index outside the list and a
// scale outside 10..400 % are refused, so a damaged file can neither select no
// colour space nor silently shrink every loaded image. Writing keeps keys the
// table does not name.
#include "raw/hdrrawdevelopmentwindow.h"

#include "app/platform.h"
#include "app/settingsvalues.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "pipeline/userfile.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <iostream>
#include <vector>

using SettingsValues::EBoolRule;

namespace {

// The kind decides how a key is checked on reading and which class ReadKey and WriteKey cast the
// widget to: Check for group boxes and buttons, Index for combo boxes, Scale for the double spin
// box, Fraction for HDRSlider.
enum class EKind { Check, Index, Scale, Fraction };

// One row of the table built by Keys; it does not own the widget. The kind must match the widget's
// real class, because Index, Scale and Fraction are cast without a run-time check. The name is the
// key in the file, so changing it leaves values stored under the old name unread.
struct SKey {
    const char* name;
    EKind kind;
    QObject* widget;
};

// QGroupBox does not derive from QAbstractButton although both have setChecked, so the class is
// found at run time; a null pointer or another class is passed over. setChecked emits toggled on a
// change but not clicked, so slots that wait for a click do not run from here.
void SetChecked(QObject* widget, bool on)
{
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setChecked(on);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setChecked(on);
}

// Counterpart of SetChecked: a null pointer or a widget of another class counts as unchecked.
bool IsChecked(const QObject* widget)
{
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->isChecked();
    auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && button->isChecked();
}

// Each case sets its widget only when the SettingsValues reader returns true. Otherwise the widget
// keeps what it holds at that moment, which is the default only if the defaults were set
// beforehand.
void ReadKey(const QSettings& ini, const SKey& k)
{
    const QString key = QString::fromLatin1(k.name);
    switch (k.kind) {
    case EKind::Check: {
        bool on = false;
        if (SettingsValues::ReadBool(ini, key, EBoolRule::Strict, &on))
            SetChecked(k.widget, on);
        break;
    }
    case EKind::Index: {
        auto* combo = static_cast<QComboBox*>(k.widget);
        int index = 0;
        // The upper bound is taken from the list as it stands, so the combo box must have its
        // entries before the file is read. With 5 entries the range is 0 to 4, and a stored 5
        // leaves the selection alone.
        if (SettingsValues::ReadIntIn(ini, key, 0, combo->count() - 1, &index))
            combo->setCurrentIndex(index);
        break;
    }
    case EKind::Scale: {
        auto* spin = static_cast<QDoubleSpinBox*>(k.widget);
        double value = 0.0;
        // The spin box supplies the limits. Checking before setValue matters because setValue
        // clamps: with a range of 10 to 400 a stored 5 would become 10 instead of leaving the
        // value as it was.
        if (SettingsValues::ReadFiniteIn(ini, key, spin->minimum(), spin->maximum(), &value))
            spin->setValue(value);
        break;
    }
    case EKind::Fraction: {
        double value = 0.0;
        if (SettingsValues::ReadFinite(ini, key, &value))
            static_cast<HDRSlider*>(k.widget)->SetValueF(float(value));
        break;
    }
    }
}

// Must stay in step with ReadKey: a new kind needs a case in both. A checked widget is stored as
// "true", which the strict rule accepts.
void WriteKey(QSettings& ini, const SKey& k)
{
    const QString key = QString::fromLatin1(k.name);
    switch (k.kind) {
    case EKind::Check: ini.setValue(key, IsChecked(k.widget)); break;
    // A combo box without a selection gives -1, which lies below the range ReadKey asks for.
    case EKind::Index: ini.setValue(key, static_cast<QComboBox*>(k.widget)->currentIndex()); break;
    case EKind::Scale: ini.setValue(key, static_cast<QDoubleSpinBox*>(k.widget)->value()); break;
    case EKind::Fraction: ini.setValue(key, QVariant::fromValue(static_cast<HDRSlider*>(k.widget)->GetValueF())); break;
    }
}

} // namespace

// The 48 keys in the order they are written and read.
static std::vector<SKey> Keys(const HDRRAWDevelopmentWindow& w)
{
    // Built anew on each call from the current pointers, so the widgets must exist by then: a null
    // check box would be ignored, but a null combo box, spin box or slider would be dereferenced.
    // Reading, writing and ConnectLoadingRecord share this table, so a new row takes part in all
    // three.
    return {
        {"Typ1Button", EKind::Check, w.Typ1Button},
        {"Typ2Button", EKind::Check, w.Typ2Button},
        {"Typ3Button", EKind::Check, w.Typ3Button},
        {"Typ4Button", EKind::Check, w.Typ4Button},
        {"Typ5Button", EKind::Check, w.Typ5Button},
        {"Typ6Button", EKind::Check, w.Typ6Button},
        {"Typ7Button", EKind::Check, w.Typ7Button},
        {"Typ8Button", EKind::Check, w.Typ8Button},
        {"Typ9Button", EKind::Check, w.Typ9Button},
        {"m_pColorspaceGroupBox", EKind::Check, w.m_pColorspaceGroupBox},
        {"m_pColorspaceComboBox", EKind::Index, w.m_pColorspaceComboBox},
        {"m_pOrientationCheckBox", EKind::Check, w.m_pOrientationCheckBox},
        {"m_pRAWOptimizeCheckBox", EKind::Check, w.m_pRAWOptimizeCheckBox},
        {"m_pScaleSpinBox", EKind::Scale, w.m_pScaleSpinBox},
        {"m_pScaleComboBox", EKind::Index, w.m_pScaleComboBox},
        {"m_pWhiteBalanceGroupBox", EKind::Check, w.m_pWhiteBalanceGroupBox},
        {"m_pDenoiseGroupBox", EKind::Check, w.m_pDenoiseGroupBox},
        {"m_pDenoiseQualityButton1", EKind::Check, w.m_pDenoiseQualityButton1},
        {"m_pDenoiseQualityButton2", EKind::Check, w.m_pDenoiseQualityButton2},
        {"m_pDenoiseQualityButton3", EKind::Check, w.m_pDenoiseQualityButton3},
        {"m_pDenoiseSlider", EKind::Fraction, w.m_pDenoiseSlider},
        {"m_pDenoiseDarkCheckBox", EKind::Check, w.m_pDenoiseDarkCheckBox},
        {"m_pDenoiseHotPixelCheckBox", EKind::Check, w.m_pDenoiseHotPixelCheckBox},
        {"m_pOptimizeGroupBox", EKind::Check, w.m_pOptimizeGroupBox},
        {"m_pOptimizeExposureCheckBox", EKind::Check, w.m_pOptimizeExposureCheckBox},
        {"m_pOptimizeDarkGreyCheckBox", EKind::Check, w.m_pOptimizeDarkGreyCheckBox},
        {"m_pOptimizeLightsCheckBox", EKind::Check, w.m_pOptimizeLightsCheckBox},
        {"m_pOptimizeUseSensorDataCheckBox", EKind::Check, w.m_pOptimizeUseSensorDataCheckBox},
        {"m_pAlignmentGroupBox", EKind::Check, w.m_pAlignmentGroupBox},
        {"m_pAlignmentQualityButton1", EKind::Check, w.m_pAlignmentQualityButton1},
        {"m_pAlignmentQualityButton2", EKind::Check, w.m_pAlignmentQualityButton2},
        {"m_pAlignmentQualityButton3", EKind::Check, w.m_pAlignmentQualityButton3},
        {"m_pAlignmentQualityButton4", EKind::Check, w.m_pAlignmentQualityButton4},
        {"m_pAlignmentAutoCropCheckBox", EKind::Check, w.m_pAlignmentAutoCropCheckBox},
        {"m_pAlignmentReduceArtifactsComboBox", EKind::Index, w.m_pAlignmentReduceArtifactsComboBox},
        {"m_pAlignmentDisplacementCheckBox", EKind::Check, w.m_pAlignmentDisplacementCheckBox},
        {"m_pAlignmentRotateCheckBox", EKind::Check, w.m_pAlignmentRotateCheckBox},
        {"m_pAlignmentZoomCheckBox", EKind::Check, w.m_pAlignmentZoomCheckBox},
        {"m_pAlignmentDetailCheckBox", EKind::Check, w.m_pAlignmentDetailCheckBox},
        {"m_pAlignmentMicroDetailsCheckBox", EKind::Check, w.m_pAlignmentMicroDetailsCheckBox},
        {"m_pAlignmentAlignGeneticCheckBox", EKind::Check, w.m_pAlignmentAlignGeneticCheckBox},
        {"m_pDeGhostGroupBox", EKind::Check, w.m_pDeGhostGroupBox},
        {"m_pDeGhostLocalCheckBox", EKind::Check, w.m_pDeGhostLocalCheckBox},
        {"m_pDeGhostLocalComboBox", EKind::Index, w.m_pDeGhostLocalComboBox},
        {"m_pDeGhostBlendSlider", EKind::Fraction, w.m_pDeGhostBlendSlider},
        {"m_pDeGhostSlider", EKind::Fraction, w.m_pDeGhostSlider},
        {"m_pDeGhostPanoramaCheckBox", EKind::Check, w.m_pDeGhostPanoramaCheckBox},
        {"m_pShowAgainCheckBox", EKind::Check, w.m_pShowAgainCheckBox},
    };
}

// The name comes without its extension: "rawdev" gives "rawdev.ini". Nothing is inserted between
// folder and name, so PerUserFolder has to supply the separator.
QString HDRRAWDevelopmentWindow::SettingsFile(const QString& name)
{
    return Platform::PerUserFolder() + name + QStringLiteral(".ini");
}

// A missing file is passed over silently, while one that exists but fails IniUsable is reported on
// std::cerr. Either way the widgets keep their values and the two closing calls still run.
void HDRRAWDevelopmentWindow::FromSettings(const QString& name)
{
    const QString file = SettingsFile(name);
    if (UserFile::IniUsable(file)) {
        const QSettings ini(file, QSettings::IniFormat);
        // Once ConnectLoadingRecord has run, each changed widget refills the loading record with a
        // half-read state; the FillLoadingOptions call at the end leaves the complete one.
        for (const SKey& k : Keys(*this))
            ReadKey(ini, k);
    } else if (QFileInfo::exists(file)) {
        std::cerr << "Settings file not read: " << file.toStdString() << std::endl;
    }
    // Worked out after the whole table is read, because the combo box's enabling depends on two
    // boxes that have rows of their own.
    deGhostLocalClicked();
    FillLoadingOptions();
}

// Options inside a group that is switched off are written as well, so they are still there when
// the group is switched on in a later session.
void HDRRAWDevelopmentWindow::ToSettings(const QString& name)
{
    UserFile::WriteIni(SettingsFile(name), [this](QSettings& ini) {
        for (const SKey& k : Keys(*this))
            WriteKey(ini, k);
    });
}

// Changes the widgets and the loading record only; the file and the operator panel follow in
// ResetToDefaultValues or done. The panorama box is left alone, as showEvent sets it from the
// painter mode.
void HDRRAWDevelopmentWindow::defaultClicked()
{
    m_pScaleSpinBox->setValue(100.0);
    // Combo box defaults are positions, here the fifth entry. Reordering a list therefore changes
    // the default without an error, and a position that does not exist would leave nothing
    // selected.
    m_pScaleComboBox->setCurrentIndex(4);
    m_pDeGhostBlendSlider->SetToCenterValue();
    m_pShowAgainCheckBox->setChecked(false);
    m_pOrientationCheckBox->setChecked(true);
    m_pRAWOptimizeCheckBox->setChecked(false);
    for (QPushButton* b : ImageTypeButtons())
        b->setChecked(false);
    m_pColorspaceGroupBox->setChecked(false);
    m_pColorspaceComboBox->setCurrentIndex(1);
    m_pWhiteBalanceGroupBox->setChecked(false);
    m_pWhiteBalanceListWidget->setCurrentRow(0);
    // Called directly because setCurrentRow signals nothing when row 0 is already current. The int
    // literal selects the row overload, not the one taking a temperature.
    whiteBalanceSelected(0);
    // Two buttons can be checked for a moment: coming from Button3, the quality still reads 2
    // until that button is unchecked, and then 0.
    m_pDenoiseQualityButton1->setChecked(true);
    m_pDenoiseQualityButton2->setChecked(false);
    m_pDenoiseQualityButton3->setChecked(false);
    m_pDenoiseGroupBox->setChecked(false);
    m_pDenoiseSlider->SetToCenterValue();
    m_pDenoiseDarkCheckBox->setChecked(true);
    m_pDenoiseHotPixelCheckBox->setChecked(false);
    m_pOptimizeGroupBox->setChecked(false);
    m_pOptimizeExposureCheckBox->setChecked(true);
    m_pOptimizeDarkGreyCheckBox->setChecked(false);
    m_pOptimizeLightsCheckBox->setChecked(false);
    m_pOptimizeUseSensorDataCheckBox->setChecked(true);
    m_pAlignmentGroupBox->setChecked(false);
    // Only Button2 stays checked, which GetAlignQualityByCheckdState turns into 1.
    m_pAlignmentQualityButton1->setChecked(false);
    m_pAlignmentQualityButton2->setChecked(true);
    m_pAlignmentQualityButton3->setChecked(false);
    m_pAlignmentQualityButton4->setChecked(false);
    for (QCheckBox* b : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                         m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        b->setChecked(false);
    m_pAlignmentAccuracySlider->SetToCenterValue();
    m_pAlignmentSearchRadiusSlider->SetToCenterValue();
    m_pAlignmentAlignGeneticCheckBox->setChecked(false);
    m_pAlignmentAutoCropCheckBox->setChecked(false);
    m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(6);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostSlider->SetToCenterValue();
    // The group was just switched off, so the method combo box ends up disabled although its own
    // check box is on.
    deGhostLocalClicked();
    FillLoadingOptions();
}

// The defaults must come first, since both the file and the panel take their values from the
// widgets. Without a host only the panel is left out.
void HDRRAWDevelopmentWindow::ResetToDefaultValues()
{
    defaultClicked();
    ToSettings(QStringLiteral("rawdev"));
    if (RawDevelopment::IHost* host = RawDevelopment::Host())
        host->PushDeGhostToOperator();
}

// Paired by position with GroupStates: index 2 is the RAW options group in both. Inserting a group
// in only one list, or at different places, would restore one group's state into another.
std::array<QGroupBox*, 7> HDRRAWDevelopmentWindow::Groups() const
{
    return {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pRAWOptionsGroupBox, m_pDenoiseGroupBox,
            m_pOptimizeGroupBox,   m_pAlignmentGroupBox,    m_pDeGhostGroupBox};
}

// These point at the dialog's own flags, so writing through them changes the members.
std::array<bool*, 7> HDRRAWDevelopmentWindow::GroupStates()
{
    return {&m_bColorspaceGroupBoxState, &m_bWhiteBalanceGroupBoxState, &m_bRAWOptionsGroupBoxState,
            &m_bDenoiseGroupBoxState,    &m_bOptimizeGroupBoxState,     &m_bAlignmentGroupBoxState,
            &m_bDeGhostGroupBoxState};
}

// There is a single remembered set, and this overwrites it. It has to run before
// disableAllGroupboxStates, as a call afterwards would remember unchecked groups.
void HDRRAWDevelopmentWindow::rememberGroupboxStates()
{
    const auto groups = Groups();
    const auto states = GroupStates();
    for (size_t i = 0; i < groups.size(); ++i)
        *states[i] = groups[i]->isChecked();
}

// Leaves the remembered flags untouched, so recoverGroupboxStates can undo it.
void HDRRAWDevelopmentWindow::disableAllGroupboxStates()
{
    for (QGroupBox* group : Groups())
        group->setChecked(false);
    FillLoadingOptions();
}

// Needs an earlier rememberGroupboxStates: the flags start as false, so without it the groups
// would be switched off. The flags are not cleared and can be applied again.
void HDRRAWDevelopmentWindow::recoverGroupboxStates()
{
    const auto groups = Groups();
    const auto states = GroupStates();
    for (size_t i = 0; i < groups.size(); ++i)
        groups[i]->setChecked(*states[i]);
    FillLoadingOptions();
}

// Needs the finished widgets and should run once, as a second call would connect everything twice.
// Passing this as the context ends the connections with the dialog.
void HDRRAWDevelopmentWindow::ConnectLoadingRecord()
{
    auto fill = [this] { FillLoadingOptions(); };
    // The class picks the signal. The buttons use toggled rather than clicked because it also
    // reports changes made by code, such as reading the file or unchecking the rest of a button
    // family.
    for (const SKey& k : Keys(*this)) {
        if (auto* group = qobject_cast<QGroupBox*>(k.widget))
            connect(group, &QGroupBox::toggled, this, fill);
        else if (auto* button = qobject_cast<QAbstractButton*>(k.widget))
            connect(button, &QAbstractButton::toggled, this, fill);
        else if (auto* combo = qobject_cast<QComboBox*>(k.widget))
            connect(combo, &QComboBox::currentIndexChanged, this, fill);
        else if (auto* spin = qobject_cast<QDoubleSpinBox*>(k.widget))
            connect(spin, &QDoubleSpinBox::valueChanged, this, fill);
    }
    // Listed by hand because the chain above has no branch for sliders, and the accuracy and
    // search-radius sliders have no row in Keys.
    for (HDRSlider* s : {m_pDenoiseSlider, m_pAlignmentAccuracySlider, m_pAlignmentSearchRadiusSlider,
                         m_pDeGhostBlendSlider, m_pDeGhostSlider}) {
        connect(s, &HDRSlider::controlFinished, this, fill);
        connect(s, &HDRSlider::controlUpdated, this, fill);
    }
}

// Copies every option on each call, so repeating it does no harm. It reads the widgets without
// null checks and must not run before they are built. A new option needs an assignment here, or
// loading will not see it.
void HDRRAWDevelopmentWindow::FillLoadingOptions()
{
    // Bound by reference, so the assignments change the shared record and not a copy.
    ImageLoading::SRawDevelopmentOptions& o = ImageLoading::RawDevelopmentOptions();
    o.imageType = getImageTypeIndex();
    o.scalePercent = m_pScaleSpinBox->value();
    o.scaleMethod = m_pScaleComboBox->currentIndex();
    // A group's switch is recorded as a flag of its own, and the options inside are copied
    // whatever its state; a reader of the record has to look at both.
    o.colorspaceGroup = m_pColorspaceGroupBox->isChecked();
    o.colorspaceIndex = m_pColorspaceComboBox->currentIndex();
    o.whiteBalanceGroup = m_pWhiteBalanceGroupBox->isChecked();
    // A plain member emits no signal, so code that changes the temperature must see to it that the
    // record is refilled afterwards.
    o.whiteBalanceTemperature = m_fWhiteBalanceKelvin;
    o.exifOrientation = m_pOrientationCheckBox->isChecked();
    o.rawOptimize = m_pRAWOptimizeCheckBox->isChecked();
    o.denoiseGroup = m_pDenoiseGroupBox->isChecked();
    o.denoiseQuality = GetDenoiseQualityByCheckdState();
    o.denoiseStrength = m_pDenoiseSlider->GetValueF();
    o.denoiseDark = m_pDenoiseDarkCheckBox->isChecked();
    o.denoiseHotPixel = m_pDenoiseHotPixelCheckBox->isChecked();
    o.optimizeGroup = m_pOptimizeGroupBox->isChecked();
    o.optimizeExposure = m_pOptimizeExposureCheckBox->isChecked();
    o.optimizeDarkGrey = m_pOptimizeDarkGreyCheckBox->isChecked();
    o.optimizeLights = m_pOptimizeLightsCheckBox->isChecked();
    o.optimizeUseSensorData = m_pOptimizeUseSensorDataCheckBox->isChecked();
    o.alignmentGroup = m_pAlignmentGroupBox->isChecked();
    o.alignmentDisplacement = m_pAlignmentDisplacementCheckBox->isChecked();
    o.alignmentRotation = m_pAlignmentRotateCheckBox->isChecked();
    o.alignmentZoom = m_pAlignmentZoomCheckBox->isChecked();
    o.alignmentDetail = m_pAlignmentDetailCheckBox->isChecked();
    o.alignmentMicroDetails = m_pAlignmentMicroDetailsCheckBox->isChecked();
    o.alignmentAutoCrop = m_pAlignmentAutoCropCheckBox->isChecked();
    o.alignmentGenetic = m_pAlignmentAlignGeneticCheckBox->isChecked();
    o.alignmentRadius = m_pAlignmentSearchRadiusSlider->GetValueF();
    o.alignmentAccuracy = m_pAlignmentAccuracySlider->GetValueF();
    o.alignmentInterpolation = m_pAlignmentReduceArtifactsComboBox->currentIndex();
    o.alignmentQuality = GetAlignQualityByCheckdState();
    o.deghostGroup = m_pDeGhostGroupBox->isChecked();
    o.deghostLocalMTB = m_pDeGhostLocalCheckBox->isChecked();
    o.deghostBlend = m_pDeGhostBlendSlider->GetValueF();
    o.deghostSharpness = m_pDeGhostSlider->GetValueF();
}
