// Parameter edits of the selected chain entry: a slider, picker, blend-mode box
// or opacity box of the open page reports a final value, and the value goes into
// the entry; the texture button of a texture slider; the four buttons of a
// geometry parameter (edit, copy, paste, clear); the real-time playback of one
// slider; and the magnifier's tool tip.
//
// Every slot finds the widget that fired and looks for it on the page of the
// selected row's operator only; a widget of another page changes nothing. The
// widget's kind and its index within the kind name the parameter: the j-th
// parameter of that kind in the entry. An entry with fewer parameters of the
// kind than the page has widgets simply has no place for the value.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "pipeline/postprocessing.h"
#include "app/services_ui.h"
#include "postprocessing/chainhost.h"
#include "postprocessing/hdrpositionpicker.h"
#include "postprocessing/operatorlistwidgets.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrcollapsible.h"
#include "widgets/hdrslider.h"

#include <QCoreApplication>
#include <QPushButton>
#include <cmath>
#include <iostream>

namespace {
// The index of the j-th parameter of a kind in an entry; -1 when it has none.
int ParameterOfKind(const SOperator& entry, int kind, int j)
{
    // The short-circuit matters: j is counted down solely on parameters of the wanted kind. With
    // the kinds slider, combo, slider and j = 1, the first slider lowers j to 0, the combo leaves
    // it alone, and the second slider matches, giving 2. A negative j never reaches 0 and yields
    // -1.
    for (int i = 0; i < entry.aParameters.size(); ++i) {
        if (entry.aParameters[i].eType == kind && j-- == 0)
            return i;
    }
    return -1;
}

// Compares addresses, with the widget pointer converted to its QObject base, so a sender can be
// looked up without casting it to a widget type first.
template <typename T>
int IndexIn(const QVarLengthArray<T*, 16>& widgets, const QObject* w)
{
    for (int j = 0; j < widgets.size(); ++j) {
        if (widgets[j] == w)
            return j;
    }
    return -1;
}

// Exact comparison of the floats that count; a NaN on either side differs.
bool AnyDiffers(const float* a, const float* b, int n)
{
    for (int i = 0; i < n; ++i) {
        if (!(a[i] == b[i]))
            return true;
    }
    return false;
}
} // namespace

// Gives the index into m_aParameterSets for the selected row, or -1 without a selection or a
// matching page. The row is handed out in either case, and sliderButtonPressed calls this for the
// row alone.
int HDRPostProcessingDockWidget::CurrentPage(int* row) const
{
    const int r = ChosenFilterList()->currentRow();
    if (row)
        *row = r;
    if (r < 0)
        return -1;
    const int k = FindOperatorListItemIdxByRow(unsigned(r));
    return k < m_aParameterSets.size() ? k : -1;
}

// sender() names the widget only while a signal is being delivered. Otherwise it is null, and
// TakeWidgetValue then returns without doing anything.
void HDRPostProcessingDockWidget::parameterValueChanged() { TakeWidgetValue(sender()); }

void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged()
{
    // A typed value during a calculation would be taken half-way through the run.
    if (MP_UI_GetIsCalculatingMode() == 1)
        return;
    TakeWidgetValue(sender());
}

// Identifies the widget, finds its parameter, writes the value and then decides about
// recalculating. With recompute false the value is still stored and the chain still marked, but no
// calculation is started from here.
void HDRPostProcessingDockWidget::TakeWidgetValue(QObject* from, bool recompute)
{
    if (ChosenFilterList()->count() == 0 || !m_pCurrentPostProcessing || !from)
        return;
    int r = -1;
    const int k = CurrentPage(&r);
    SOperator* entry = EntryAt(r);
    if (k < 0 || !entry)
        return;
    const SParameterSet& set = m_aParameterSets[k];

    // The sender's kind and its index within the kind, in parameter order.
    int kind = -1;
    int j = -1;
    HDRPositionPicker* picker = nullptr;
    // Maps each picker kind to its list. Pickers hand over a full block of VALUES floats whatever
    // their kind, so counted limits the comparison to those that carry meaning; differences in the
    // rest do not count as an edit.
    const struct {
        int kind;
        const SParameterSet::Array<HDRPositionPicker>* pickers;
        int counted; // floats that decide whether the value changed
    } pickerKinds[] = {{ePOS, &set.apPositionPickers, 2},   {eLINE, &set.apLinePickers, 4},
                       {eSPLINE, &set.apSplinePickers, 12}, {eCOLOR, &set.apColorPickers, 5},
                       {eGEO, &set.apGeometryPickers, 256}};
    int counted = 0;
    // j doubles as search result and parameter index. A failed search leaves it at -1, and kind
    // stays negative until a list contains the sender.
    if ((j = IndexIn(set.apSliders, from)) >= 0) {
        kind = eSLIDER;
    } else {
        for (const auto& pk : pickerKinds) {
            if (pk.kind == eGEO)
                continue; // geometry comes last, after the blend-mode rows
            if ((j = IndexIn(*pk.pickers, from)) >= 0) {
                kind = pk.kind;
                picker = (*pk.pickers)[j];
                counted = pk.counted;
                break;
            }
        }
        if (kind < 0) {
            j = IndexIn(set.apComboBoxes, from);
            if (j < 0)
                j = IndexIn(set.apOpacitySpinBoxes, from);
            // Either box of a row may have fired, but both values are read further down, so the
            // index has to exist in both lists.
            if (j >= 0 && j < set.apComboBoxes.size() && j < set.apOpacitySpinBoxes.size())
                kind = eCOMBO;
        }
        if (kind < 0 && (j = IndexIn(set.apGeometryPickers, from)) >= 0) {
            kind = eGEO;
            picker = set.apGeometryPickers[j];
            counted = 256;
        }
    }
    if (kind < 0)
        return;
    const int i = ParameterOfKind(*entry, kind, j);
    if (i < 0)
        return;

    // Points into the entry itself, so the writes below change the chain at once, even for a row
    // that is switched off.
    float* stored = entry->aParameters[i].pfValues;
    bool changed = false;
    bool layer = false;
    if (kind == eSLIDER) {
        const float value = set.apSliders[j]->GetValueF();
        // Rounding noise is not an edit: going from 0.5 to 0.5001 differs by about 0.0001 and
        // leaves changed false, although the new value is stored. The negated form makes a NaN
        // count as a change.
        changed = !(std::fabs(stored[0] - value) < 0.0002f);
        stored[0] = value;
    } else if (kind == eCOMBO) {
        // The mode number comes from the item's user data, so the order of the list can change
        // without altering what is stored. The opacity is stored in percent, 100 for fully opaque.
        const float mode = float(set.apComboBoxes[j]->currentData(Qt::UserRole).toInt());
        const float opacity = float(set.apOpacitySpinBoxes[j]->value());
        changed = !(std::fabs(stored[0] - mode) < 0.002f) || !(std::fabs(stored[1] - opacity) < 0.001f);
        stored[0] = mode;
        stored[1] = opacity;
        layer = true;
    } else {
        float values[HDRPositionPicker::VALUES];
        picker->GetValues(values);
        changed = AnyDiffers(stored, values, counted);
        // The whole block is copied and not just the compared floats, so pfValues must have room
        // for at least VALUES floats.
        std::copy(values, values + HDRPositionPicker::VALUES, stored);
    }
    if (layer)
        updateAllLayerIcons();
    const bool checked = ChosenFilterList()->item(r)->checkState() == Qt::Checked;
    // An unchecked row takes no part in the result, so its edit is kept without marking the chain.
    // The update below is requested for a checked row even when nothing changed, but in that case
    // without the mark.
    if (changed && checked)
        m_pCurrentPostProcessing->m_bUpdateNeeded = true;
    if (checked && recompute)
        UpdatePostProcessing(false, false);
}

// Goes from a texture button to its slider through aiTextureSliders, because button and slider
// indices differ as soon as the page also has plain sliders. The index is written just on success;
// a button of another page gives null.
HDRSlider* HDRPostProcessingDockWidget::TextureSliderOf(const QObject* button, int* sliderIndex) const
{
    const int k = CurrentPage(nullptr);
    if (k < 0)
        return nullptr;
    const SParameterSet& set = m_aParameterSets[k];
    int found = -1;
    for (int j = 0; j < set.apTextureButtons.size(); ++j) {
        if (set.apTextureButtons[j] == button && j < set.aiTextureSliders.size())
            found = set.aiTextureSliders[j];
    }
    if (found < 0 || found >= set.apSliders.size())
        return nullptr;
    if (sliderIndex)
        *sliderIndex = found;
    return set.apSliders[found];
}

void HDRPostProcessingDockWidget::textureButtonPressed()
{
    HDRSlider* slider = TextureSliderOf(sender(), nullptr);
    if (!slider)
        return;
    // A negative result means nothing was chosen, and the old texture stays.
    const int v = PPChain::Host().ShowTextureSelector(slider);
    if (v < 0)
        return;
    slider->SetValueInt(v);
    // Emitted on the slider so that sender() in parameterValueChanged is the slider. The button is
    // in none of the lists TakeWidgetValue searches, so passing it on would store nothing.
    emit slider->valueUpdated();
}

void HDRPostProcessingDockWidget::geometryButtonPressed()
{
    int r = -1;
    const int k = CurrentPage(&r);
    if (k < 0)
        return;
    const SParameterSet& set = m_aParameterSets[k];
    if (set.apGeometryPickers.isEmpty())
        return;
    enum { eNone, eEdit, eCopy, ePaste, eClear } action = eNone;
    HDRPositionPicker* picker = nullptr;
    const QObject* from = sender();
    // The index of the button within its list is also the index of its picker, as the page was
    // built with one button of each sort per geometry element.
    for (int j = 0; j < set.apGeometryPickers.size(); ++j) {
        const auto is = [from, j](const SParameterSet::Array<QPushButton>& buttons) {
            return j < buttons.size() && buttons[j] == from;
        };
        const auto pick = [&](decltype(action) a) {
            action = a;
            picker = set.apGeometryPickers[j];
        };
        if (is(set.apGeometryEditButtons))
            pick(eEdit);
        if (is(set.apGeometryCopyButtons))
            pick(eCopy);
        if (is(set.apGeometryPasteButtons))
            pick(ePaste);
        if (is(set.apGeometryDeleteButtons))
            pick(eClear);
    }
    if (action == eNone)
        return;
    std::cout << "corresponding GeometryPicker found" << std::endl;

    PPChain::IHost& host = PPChain::Host();
    switch (action) {
    case eEdit: {
        // The painter works in preview mode, so that mode is switched on if necessary and the
        // earlier state remembered.
        const bool remembered = host.IsPreviewBufferMode();
        if (!remembered)
            host.TogglePreviewModeButton();
        const SOperator* entry = EntryAt(r);
        const QString caption = entry ? entry->sName : ChosenFilterList()->item(r)->text();
        if (host.ShowGeometryPainter(picker, caption)) {
            // Compared with the current mode instead of toggled blindly, since the mode may have
            // been changed while the painter was open.
            if (host.IsPreviewBufferMode() != remembered)
                host.TogglePreviewModeButton();
            updateAllLayerIcons();
        }
        break;
    }
    case eCopy:
        // The clipboard belongs to the dock and not to a page, so shapes copied from one operator
        // can be pasted into another and the paste buttons of every page become usable.
        for (const SParameterSet& any : std::as_const(m_aParameterSets)) {
            for (QPushButton* paste : any.apGeometryPasteButtons)
                paste->setEnabled(true);
        }
        // 32 shapes of 8 floats make 256, the number TakeWidgetValue compares for a geometry
        // parameter.
        for (int s = 0; s < 32; ++s) {
            float* c = m_fGeometryClipboard[s];
            picker->GetGeometry(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], unsigned(s));
        }
        break;
    case ePaste:
        if (!Confirm("Geometrien einfügen", tr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?")))
            return;
        for (int s = 0; s < 32; ++s) {
            const float* c = m_fGeometryClipboard[s];
            picker->SetGeometry(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], unsigned(s));
        }
        // Called once after the loop, when the picker holds the complete set, so the entry is not
        // updated with a half-pasted one.
        picker->ForceValueUpdate();
        updateAllLayerIcons();
        break;
    case eClear:
        if (!Confirm("Alle Geometrien löschen", tr("Sollen alle Geometrien für diesen Effekt entfernt werden?"))) {
            updateAllLayerIcons();
            return;
        }
        picker->ResetToDefaultValues(true);
        picker->ForceValueUpdate();
        updateAllLayerIcons();
        break;
    case eNone:
        break;
    }
}

void HDRPostProcessingDockWidget::sliderButtonPressed()
{
    // Only a texture button of the open page names a slider; any other caller has nothing to play.
    int r = -1;
    int sliderIndex = -1;
    HDRSlider* slider = TextureSliderOf(sender(), &sliderIndex);
    // Called for the row alone. A slider was looked up on the same page just before, so r is a
    // valid row once the check below has passed.
    CurrentPage(&r);
    if (!slider)
        return;
    PPChain::IHost& host = PPChain::Host();
    if (!host.IsPreviewBufferMode()) {
        if (!host.Ask(this, tr("Titel Echtzeit-Wiedergabe"), tr("Message Echtzeit-Wiedergabe nur im Preview Mode")))
            return;
        host.TogglePreviewModeButton();
    }
    Services::IMainWindow* window = Services::MainWindow();
    if (window && window->HasStatistic())
        window->HandleStatisticValue("m_iAnimModeUsed", 1);

    // Both settings are remembered because playback trades quality for speed. The sample rate is
    // lowered to 0.45, while the exponent is merely raised to at least 3.5: 2 becomes 3.5, and 5
    // stays 5.
    const float keptRate = MP_UI_GetKernelSampleRate();
    const float keptExponent = MP_UI_GetKernelExponent();
    MP_UI_SetKernelSampleRate(0.45f);
    if (keptExponent < 3.5f)
        MP_UI_SetKernelExponent(3.5f);

    // The document counts as changed.
    if (window) {
        window->EnableSaveProjectAction();
        if (window->IncrementChangeCounter() > 2) {
            if (Services::ITimeline* timeline = Services::Timeline())
                timeline->SetAllUnselected();
        }
        window->UpdateWindowTitle();
    }

    // Pending events are handled before the key mode is cleared, so a key pressed before the start
    // does not cancel the playback in its first step.
    QCoreApplication::processEvents();
    MP_UI_SetAnimMode(1);
    MP_UI_SetKeyPressedMode(0);

    {
        const float vStart = slider->GetValueF();
        float v = vStart;
        double t = 0.0;
        // 1500 steps of 1/750 move v by 2 in total, one full trip through the range. Starting at
        // 0.4, p climbs to 1, falls to 0 and climbs again until v = 2.4 gives p = 0.4, the
        // starting point.
        for (int f = 0; f < 1500; ++f) {
            QCoreApplication::processEvents();
            const bool cancelled = MP_UI_GetKeyPressedMode() != 0;
            // Jumping to the last step instead of breaking out lets a cancelled run pass through
            // the same restoring code and store its final value.
            if (cancelled || MP_UI_GetAnimMode() == 0)
                f = 1499;
            const bool last = f == 1499;
            v += 1.0f / 750.0f;
            const float p = v <= 1.0f ? v : v <= 2.0f ? 2.0f - v : v <= 3.0f ? v - 2.0f : v;
            slider->SetValueF(p);
            if (last) {
                MP_UI_SetKernelSampleRate(keptRate);
                MP_UI_SetKernelExponent(keptExponent);
                MP_UI_SetAnimMode(0);
                // A cancelled run keeps the position it was stopped at. A complete one gets the
                // exact starting value back, since 1500 float additions do not land on it
                // precisely.
                if (!cancelled)
                    slider->SetValueF(vStart);
                QCoreApplication::processEvents();
            }
            // Keeps the pace when a calculation takes longer than a step of 3.5 ms. After one of
            // 10 ms two steps are skipped (10, 6.5, 3.0) and the next is computed; the slider
            // moves on meanwhile. The last step is exempt, so the final value reaches the entry.
            if (!(t < 3.5) && !last) {
                t -= 3.5;
                continue;
            }
            const double start = MP_UI_GetActualTime();
            // Looked up again in each step, because the events handled above may have changed the
            // chain.
            if (SOperator* entry = EntryAt(r)) {
                const int i = ParameterOfKind(*entry, eSLIDER, sliderIndex);
                if (i >= 0)
                    entry->aParameters[i].pfValues[0] = slider->GetValueF();
                if (ChosenFilterList()->item(r)->checkState() == Qt::Checked) {
                    m_pCurrentPostProcessing->m_bUpdateNeeded = true;
                    m_pCurrentPostProcessing->m_bKeepPresetTile = true;
                    emit updateCurrentPostProcessing();
                }
            }
            t = MP_UI_CalcTimeDifference(start);
            MP_UI_SetAnimModeFrameTime(float(t));
            const float span = float(slider->maximum() - slider->minimum());
            // Converts the fraction to the slider's unit: with a range of 0 to 200 a value of 0.25
            // shows as 50. The conversion to int drops the decimals.
            const int n = int(float(slider->minimum()) + span * slider->GetValueF());
            // arg() is applied to the short number text alone, so a percent sign in the slider's
            // name or unit cannot be taken for a placeholder.
            host.SetPreviewDisplayText(slider->GetName() + QString(" %1").arg(n) + slider->GetUnit());
        }
    }
    MP_UI_SetKernelSampleRate(keptRate);
    MP_UI_SetKernelExponent(keptExponent);
}

void HDRPostProcessingDockWidget::UpdateRadarTooltip(QString text)
{
    // The magnifier section may not exist yet, in which case there is no tool tip to set.
    if (!RadarSection())
        return;
    // The key names the magnifier's lock key as %1; a text without it is shown as it is.
    QString tip = tr("tooltip Radar groupBox");
    if (tip.contains(QLatin1String("%1")))
        tip = tip.arg(text);
    // The tags make Qt treat the tool tip as rich text, so characters such as an ampersand in the
    // translated text or the key name are read as markup.
    RadarSection()->setToolTip("<H3><p>" + tip + "</p></H3><p></p>");
}
