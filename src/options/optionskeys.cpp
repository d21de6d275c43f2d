// The options dialog's key table and the four walks over it.
#include "options/optionskeys.h"

#include "app/settingsvalues.h"
#include "options/hdroptionswindow.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVariant>
#include <climits>
#include <cmath>
#include <type_traits>

namespace OptionsKeys {

namespace {

using SettingsValues::EBoolRule;

// Joins several lambdas into one callable, so that std::visit picks the one whose parameter fits
// the type held. An exact match wins over a generic auto lambda, which the visits below use for
// their special cases.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
// Lets the types be deduced from the braces, which C++17 does not do for such an aggregate by
// itself.
template <class... F>
Overload(F...) -> Overload<F...>;

bool AbsentClears(ERule r) { return r == ERule::AbsentClears || r == ERule::CheckStateAbsentClears; }

// The control's value, typed as its field.
QVariant ValueOf(const Control& control)
{
    // There is no catch-all, so a new control type without a fitting lambda fails to compile here
    // and in ReadKey instead of being passed over at run time.
    return std::visit(Overload{
                          [](QLineEdit* c) { return QVariant(c->text()); },
                          [](QAbstractButton* c) { return QVariant(c->isChecked()); },
                          [](QComboBox* c) { return QVariant(c->currentIndex()); },
                          [](QDoubleSpinBox* c) { return QVariant(c->value()); },
                          [](HDRSlider* c) { return QVariant(c->GetValueF()); },
                          [](int* c) { return QVariant(*c); },
                      },
                      control);
}

// Carries one key into its control. A usable value is set; otherwise the rule decides: the control
// keeps its value, or under a clearing rule a text becomes empty, a box unchecked and the editor
// index 0. Combo boxes, spin boxes and sliders ignore the clearing rules.
void ReadKey(const QSettings& ini, const SKey& k)
{
    const QString key = QString::fromLatin1(k.key);
    const bool clears = AbsentClears(k.rule);
    std::visit(Overload{
                   [&](QLineEdit* c) {
                       QString text;
                       // An absent key yields an invalid QVariant, whose text is empty, so no
                       // separate test is needed.
                       if (clears)
                           c->setText(ini.value(key).toString());
                       else if (SettingsValues::ReadText(ini, key, &text))
                           c->setText(text);
                   },
                   [&](QAbstractButton* c) {
                       bool on = false;
                       const bool usable = SettingsValues::ReadBool(ini, key, EBoolRule::Lenient, &on);
                       // With a clearing rule an unusable value unchecks the box too, not just an
                       // absent one; "usable && on" covers both.
                       if (usable || clears)
                           c->setChecked(usable && on);
                   },
                   [&](QComboBox* c) {
                       int index = 0;
                       // An empty list has an upper bound of -1, below the lower bound, so no
                       // index fits and nothing is selected.
                       if (SettingsValues::ReadIntIn(ini, key, 0, c->count() - 1, &index))
                           c->setCurrentIndex(index);
                   },
                   [&](QDoubleSpinBox* c) {
                       double value = 0.0;
                       if (SettingsValues::ReadFinite(ini, key, &value))
                           c->setValue(k.rule == ERule::ThroughFloat ? double(float(value)) : value);
                   },
                   [&](HDRSlider* c) {
                       double value = 0.0;
                       if (SettingsValues::ReadFinite(ini, key, &value))
                           c->SetValueF(float(value));
                   },
                   [&](int* c) {
                       // A negative number is no choice; one above the last choice is the first.
                       int index = 0;
                       // Cleared first, so an absent, negative or unreadable number ends at 0 when
                       // nothing replaces it below.
                       if (clears)
                           *c = 0;
                       // The bound is INT_MAX and not the last choice, so that a number too large
                       // is still read and then turned into 0, whatever the rule. A tighter bound
                       // would reject it, and a rule that does not clear would keep the old
                       // editor.
                       if (SettingsValues::ReadIntIn(ini, key, 0, INT_MAX, &index))
                           *c = index < SProgramSettings::kExternalCount ? index : 0;
                   },
               },
               k.control);
}

// The value as options.ini holds it: check boxes of the CheckState rule as 0 or 2.
QVariant StoredValue(const SKey& k)
{
    // Takes the value from the settings field and not from the control, so Fill must have run on
    // the same rows before. The bool lambda is more exact than the generic one and so gets the
    // check boxes; the generic one stores the other fields in their own type.
    return std::visit(Overload{
                          [](std::monostate) { return QVariant(); },
                          [&](bool* f) {
                              // Qt::Unchecked is 0 and Qt::Checked is 2, so a checked box of these
                              // rules is stored as the number 2 and not as true.
                              if (k.rule == ERule::CheckState || k.rule == ERule::CheckStateAbsentClears)
                                  return QVariant(int(*f ? Qt::Checked : Qt::Unchecked));
                              return QVariant(*f);
                          },
                          [](auto* f) { return QVariant(*f); },
                      },
                      k.field);
}

void ResetKey(const SKey& k)
{
    // Visits start value and control together, so the two types must pair up exactly. The C++ type
    // of the literal in the table decides: a spin box needs 1.0, a slider 0.2f and a combo box 1.
    // Writing 1 for a spin box compiles, but ends in the last lambda, which asserts in a debug
    // build and otherwise leaves the control unchanged. An empty start value leaves any control as
    // it is.
    std::visit(Overload{
                   [](std::monostate, auto) {},
                   [](SCentre, HDRSlider* c) { c->SetToCenterValue(); },
                   [](bool v, QAbstractButton* c) { c->setChecked(v); },
                   [](int v, QComboBox* c) { c->setCurrentIndex(v); },
                   [](double v, QDoubleSpinBox* c) { c->setValue(v); },
                   [](float v, HDRSlider* c) { c->SetValueF(v); },
                   [](const QString& v, QLineEdit* c) { c->setText(v); },
                   [](const auto&, auto) { Q_ASSERT_X(false, "OptionsKeys", "start value of another type"); },
               },
               k.start, k.control);
}

} // namespace

// Builds the rows anew at each call, so start values that depend on the dialog's state, such as
// the volume size or whether OpenCL is enabled, are current. The rows hold plain pointers into w
// and s and must not outlive either. Callers that just read or reset pass a throwaway s. The key
// names are the file format: after a rename, the value stored under the old name is no longer
// found and is dropped at the next write.
std::vector<SKey> Keys(HDROptionsWindow& w, SProgramSettings& s)
{
    using P = EPage;
    using R = ERule;
    const SCentre centre;
    // A tenth of the volume, in whole GB; kept as it is when the size is unknown.
    Default undoSafety;
    // A volume of 465.8 GB gives 46. The result stays a double, as the spin box needs for its
    // reset.
    if (w.m_dVolumeTotalGB > 0.0)
        undoSafety = std::trunc(w.m_dVolumeTotalGB / 10.0);
    // Columns are key, rule, page, start value, control and field. A row with a null key is never
    // read from or written to the file, yet Reset still restores it and Fill still copies it if it
    // has a field; so the automatics reach Settings() without being stored. A row with an empty
    // field takes part in Reset alone. To store a new option, give it a key, a field and a start
    // value of the type its control needs.
    std::vector<SKey> keys = {
        {"paths/projects", R::AbsentClears, P::Program, QString(), w.m_pPathLineEdit[0], &s.paths[0]},
        {"paths/series", R::AbsentClears, P::Program, QString(), w.m_pPathLineEdit[1], &s.paths[1]},
        {"paths/single", R::AbsentClears, P::Program, QString(), w.m_pPathLineEdit[2], &s.paths[2]},
        {"paths/results", R::AbsentClears, P::Program, QString(), w.m_pPathLineEdit[3], &s.paths[3]},
        {"paths/presets", R::AbsentClears, P::Program, QString(), w.m_pPathLineEdit[4], &s.paths[4]},
        {"external/useoriginalpath", R::Plain, P::Export, true, w.m_pUseOriginalPathCheckBox, &s.useOriginalPath},
        {"external/saveformat", R::Plain, P::Export, 2, w.m_pSaveFormatComboBox, &s.saveFormat},
        {"external/editor", R::AbsentClears, P::Export, QString(), w.m_pExternalLineEdit[0], &s.externals[0]},
        {"external/editor_cs6", R::Plain, P::Export, HDROptionsWindow::DefaultExternal(1), w.m_pExternalLineEdit[1],
         &s.externals[1]},
        {"external/editor_lr4", R::Plain, P::Export, HDROptionsWindow::DefaultExternal(2), w.m_pExternalLineEdit[2],
         &s.externals[2]},
        {"external/editor_ele11", R::Plain, P::Export, HDROptionsWindow::DefaultExternal(3), w.m_pExternalLineEdit[3],
         &s.externals[3]},
        // Its start value follows the editor fields: the dialog chooses it after a reset.
        {"external/index", R::AbsentClears, P::Export, {}, &w.m_iExternalIndex, &s.externalIndex},
        {"external/exportprefix", R::Plain, P::Export, QString(), w.m_pExportPrefixLineEdit, &s.exportPrefix},
        {"external/exportsuffix", R::Plain, P::Export, QStringLiteral("Noctaro"), w.m_pExportSuffixLineEdit,
         &s.exportSuffix},
        {"gamma/value", R::ThroughFloat, P::Program, 2.2, w.m_pGammaSpinBox, &s.gamma},
        {"gamma/view", R::AbsentClears, P::Program, false, w.m_pGammaViewCheckBox, &s.gammaView},
        // Usable only without a forced calculation mode; the dialog settles it after reading.
        {"OpenCL/activated", R::CheckStateAbsentClears, P::Program, w.m_pOpenCLCheckBox->isEnabled(),
         w.m_pOpenCLCheckBox, &s.openCL},
        {"compression/undosave", R::Plain, P::Program, true, w.m_pUndoSaveCheckBox, &s.undoSave},
        {"compression/undoamountindex", R::Plain, P::Program, 5, w.m_pUndoMaxAmount, &s.undoAmountIndex},
        {"compression/undosafetymem", R::Plain, P::Program, undoSafety, w.m_pUndoSafetySpinBox, &s.undoSafetyGB},
        // The program page's default button leaves the tool tips as they are.
        {"ToolTips/enabled", R::CheckState, P::Program, {}, w.m_pToolTipsCheckBox, &s.toolTips},
        {"fileformat/m_pFFjpgQualitySlider", R::Plain, P::Fileformat, centre, w.m_pFFjpgQualitySlider,
         &s.jpegQuality},
        {"fileformat/m_pFFjpgProgressiveCheckBox", R::Plain, P::Fileformat, false, w.m_pFFjpgProgressiveCheckBox,
         &s.jpegProgressive},
        {"fileformat/m_pFFjpgOptimizeCheckBox", R::Plain, P::Fileformat, false, w.m_pFFjpgOptimizeCheckBox,
         &s.jpegOptimize},
        {"fileformat/m_pFFtifCompressionComboBox", R::Plain, P::Fileformat, 3, w.m_pFFtifCompressionComboBox,
         &s.tifCompression},
        {"fileformat/m_pFFpngCompressionComboBox", R::Plain, P::Fileformat, 2, w.m_pFFpngCompressionComboBox,
         &s.pngCompression},
        {"fileformat/m_pFFpngInterlaceCheckBox", R::Plain, P::Fileformat, false, w.m_pFFpngInterlaceCheckBox,
         &s.pngInterlace},

        // Kept only while the program runs.
        {nullptr, R::Plain, P::Program, 0.2f, w.m_pCompressionSlider, {}},
        {nullptr, R::Plain, P::Program, 1.0, w.m_pPreviewSizeSpinBox, {}},
        {nullptr, R::Plain, P::Program, false, w.m_pPreview1to1Button, {}},
        {nullptr, R::Plain, P::Program, false, w.m_pPreviewFastButton, {}},
        {nullptr, R::Plain, P::Calc, centre, w.m_pQualitySlider, {}},
        {nullptr, R::Plain, P::Calc, centre, w.m_pSuperquadricSlider, {}},
        {nullptr, R::Plain, P::Calc, 1, w.m_pBlurModeComboBox, {}},
        {nullptr, R::Plain, P::Calc, centre, w.m_pOptimizeSlider, {}},
        {nullptr, R::Plain, P::Calc, 0.0f, w.m_pTM3dRSlider, {}},
        {nullptr, R::Plain, P::Calc, 3, w.m_pLuminancePresetsComboBox, {}},
        {nullptr, R::Plain, P::Automatics, 1, w.m_pAutoFirstImageComboBox, &s.autoFirstImage},
        {nullptr, R::Plain, P::Automatics, true, w.m_pSafetyPromptsCheckBox, &s.safetyPrompts},
        {nullptr, R::Plain, P::Automatics, false, w.m_pAutoUndoRAWCheckBox, &s.autoUndoRAW},
        {nullptr, R::Plain, P::Automatics, false, w.m_pAutoUndoHDRpaintCheckBox, &s.autoUndoHDRpaint},
        {nullptr, R::Plain, P::Automatics, false, w.m_pAutoUndoStencilCheckBox, &s.autoUndoStencil},
        {nullptr, R::Plain, P::Automatics, false, w.m_pAutoUndoSelectivePaintCheckBox, &s.autoUndoSelectivePaint},
        {nullptr, R::Plain, P::Automatics, true, w.m_pBildvorbereitungImportCheckBox, &s.importPreparation},
        {nullptr, R::Plain, P::Automatics, false, w.m_pBatchRecursiveCheckBox, &s.batchRecursive},
        {nullptr, R::Plain, P::Automatics, false, w.m_pBatchAutoLoadCheckBox, &s.batchAutoLoad},
    };
    // The sample-rate buttons act as one choice: "normal" is the start.
    for (int i = 0; i < 6; ++i)
        keys.push_back({nullptr, R::Plain, P::Calc, i == 1, w.m_pSampleRateButton[i], {}});
    // The six button rows just added have neither key nor field, so Reset alone uses them: it
    // checks button 1 and unchecks the others one by one, without sampleRateClicked having to sort
    // them out.
    return keys;
}

// Controls change one after another in table order, and their signals may run while later rows
// still hold old values. FromSettings therefore settles the dependent parts after this returns.
void Read(const QSettings& ini, const std::vector<SKey>& keys)
{
    for (const SKey& k : keys) {
        if (k.key)
            ReadKey(ini, k);
    }
}

void Fill(const std::vector<SKey>& keys)
{
    for (const SKey& k : keys) {
        // The field's type drives the conversion: removing the pointer from decltype(f) names the
        // target, and QVariant converts the control's value to it. A control whose value cannot be
        // converted would give that type's default value without an error, so field and control
        // must suit each other.
        std::visit(Overload{
                       [](std::monostate) {},
                       [&](auto* f) { *f = ValueOf(k.control).value<std::remove_pointer_t<decltype(f)>>(); },
                   },
                   k.field);
    }
}

// Stores what the fields hold, so a call without Fill before it would save the initial contents of
// the settings object instead of the user's choices. WriteSettings keeps that order.
void Write(QSettings& ini, const std::vector<SKey>& keys)
{
    // Values that are not in the table vanish here too, so a key set elsewhere in the same file
    // does not survive an apply.
    ini.clear();
    for (const SKey& k : keys) {
        if (k.key)
            ini.setValue(QString::fromLatin1(k.key), StoredValue(k));
    }
}

// Changes controls alone: fields and file stay as they are until applyClicked. Rows without a key
// are included. What depends on several rows, such as the chosen editor, is worked out by
// ResetPage once this has finished.
void Reset(const std::vector<SKey>& keys, EPage page)
{
    for (const SKey& k : keys) {
        if (k.page == page)
            ResetKey(k);
    }
}

} // namespace OptionsKeys
