// Parameter edits of the selected chain entry: a slider, picker, blend-mode box
// or opacity box of the open page reports a final value, and the value goes into
// the entry; the texture button of a texture slider; the four buttons of a
// geometry parameter (edit, copy, paste, clear).
//
// Every slot finds the widget that fired and looks for it on the page of the
// selected row's operator only; a widget of another page changes nothing. The
// widget's kind and its index within the kind name the parameter: the j-th
// parameter of that kind in the entry. An entry with fewer parameters of the
// kind than the page has widgets simply has no place for the value.
#include "postprocessing/ppparameterpages.h"

#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "pipeline/operators.h"
#include "postprocessing/chainhost.h"
#include "postprocessing/hdrpositionpicker.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCoreApplication>
#include <QPushButton>
#include <cmath>
#include <iostream>

int HDRPPParameterPages::ParameterOfKind(const SOperator& entry, int kind, int j)
{
    for (int i = 0; i < entry.aParameters.size(); ++i) {
        if (entry.aParameters[i].eType == kind && j-- == 0)
            return i;
    }
    return -1;
}

namespace {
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

int HDRPPParameterPages::CurrentPage(int* row) const
{
    const int r = m_host.currentRow();
    if (row)
        *row = r;
    if (r < 0)
        return -1;
    const int k = m_host.pageOfRow(r);
    return k < m_aSets.size() ? k : -1;
}

void HDRPPParameterPages::parameterValueChanged() { TakeWidgetValue(sender()); }

void HDRPPParameterPages::opactiySpinBoxValueChanged()
{
    // A typed value during a calculation would be taken half-way through the run.
    if (MP_UI_GetIsCalculatingMode() == 1)
        return;
    TakeWidgetValue(sender());
}

void HDRPPParameterPages::TakeWidgetValue(QObject* from, bool recompute)
{
    if (!from)
        return;
    // No selected row, or no bound preset, leaves no entry to write to.
    int r = -1;
    const int k = CurrentPage(&r);
    SOperator* entry = k >= 0 ? m_host.entryAt(r) : nullptr;
    if (k < 0 || !entry)
        return;
    const SParameterSet& set = m_aSets.at(k);

    // The sender's kind and its index within the kind, in parameter order.
    int kind = -1;
    int j = -1;
    HDRPositionPicker* picker = nullptr;
    const struct {
        int kind;
        const SParameterSet::Array<HDRPositionPicker>* pickers;
        int counted; // floats that decide whether the value changed
    } pickerKinds[] = {{ePOS, &set.apPositionPickers, 2},   {eLINE, &set.apLinePickers, 4},
                       {eSPLINE, &set.apSplinePickers, 12}, {eCOLOR, &set.apColorPickers, 5},
                       {eGEO, &set.apGeometryPickers, 256}};
    int counted = 0;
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

    float* stored = entry->aParameters[i].pfValues;
    bool changed = false;
    bool layer = false;
    if (kind == eSLIDER) {
        const float value = set.apSliders[j]->GetValueF();
        changed = !(std::fabs(stored[0] - value) < 0.0002f);
        stored[0] = value;
    } else if (kind == eCOMBO) {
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
        std::copy(values, values + HDRPositionPicker::VALUES, stored);
    }
    const bool checked = m_host.rowChecked(r);
    emit parameterEdited(changed && checked, checked && recompute, layer);
}

HDRSlider* HDRPPParameterPages::TextureSliderOf(const QObject* button, int* sliderIndex) const
{
    const int k = CurrentPage(nullptr);
    if (k < 0)
        return nullptr;
    const SParameterSet& set = m_aSets.at(k);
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

void HDRPPParameterPages::textureButtonPressed()
{
    HDRSlider* slider = TextureSliderOf(sender(), nullptr);
    if (!slider)
        return;
    const int v = PPChain::Host().ShowTextureSelector(slider);
    if (v < 0)
        return;
    slider->SetValueInt(v);
    emit slider->valueUpdated();
}

void HDRPPParameterPages::geometryButtonPressed()
{
    int r = -1;
    const int k = CurrentPage(&r);
    if (k < 0)
        return;
    const SParameterSet& set = m_aSets.at(k);
    if (set.apGeometryPickers.isEmpty())
        return;
    enum { eNone, eEdit, eCopy, ePaste, eClear } action = eNone;
    HDRPositionPicker* picker = nullptr;
    const QObject* from = sender();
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
        const bool remembered = host.IsPreviewBufferMode();
        // Switching the preview mode shows the picture at 100 %; the user's zoom comes back after.
        const int zoom = host.PreviewZoom();
        if (!remembered)
            host.TogglePreviewModeButton();
        if (host.ShowGeometryPainter(picker, m_host.rowCaption(r))) {
            if (host.IsPreviewBufferMode() != remembered)
                host.TogglePreviewModeButton();
            emit parameterEdited(false, false, true);
            host.SetPreviewZoom(zoom);
        }
        break;
    }
    case eCopy:
        for (const SParameterSet& any : std::as_const(m_aSets)) {
            for (QPushButton* paste : any.apGeometryPasteButtons)
                paste->setEnabled(true);
        }
        for (int s = 0; s < 32; ++s) {
            float* c = m_fGeometryClipboard[s];
            picker->GetGeometry(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], unsigned(s));
        }
        break;
    case ePaste:
        if (!m_host.Confirm("Geometrien einfügen", QCoreApplication::translate("HDRPostProcessingDockWidget", "Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?")))
            return;
        for (int s = 0; s < 32; ++s) {
            const float* c = m_fGeometryClipboard[s];
            picker->SetGeometry(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], unsigned(s));
        }
        picker->ForceValueUpdate();
        emit parameterEdited(false, false, true);
        break;
    case eClear:
        if (!m_host.Confirm("Alle Geometrien löschen", QCoreApplication::translate("HDRPostProcessingDockWidget", "Sollen alle Geometrien für diesen Effekt entfernt werden?"))) {
            emit parameterEdited(false, false, true);
            return;
        }
        picker->ResetToDefaultValues(true);
        picker->ForceValueUpdate();
        emit parameterEdited(false, false, true);
        break;
    case eNone:
        break;
    }
}

