// The chain editor: binding a preset to the dock and every edit of its operator
// chain (add, copy, reset, remove, remove all, reorder, activate, select), the
// two hidden display toggles of the chosen-operator group, and the request for
// a recomputation that ends every edit.
//
// Three things are kept in step: the preset's chain, the chosen-operator list
// (row i shows chain entry i) and the parameter page of the selected row. A
// chain entry's parameters meet the page's widgets kind by kind: the j-th
// parameter of a kind belongs to the j-th widget of that kind. Entries and pages
// can disagree (a preset file from another catalogue), so every walk checks the
// widget count of the kind and skips values that have no widget.
//
// A recomputation is requested by emitting updateCurrentPostProcessing(), which
// the main window connects directly to its own slot of that name: the slot runs
// synchronously inside the edit. Without a bound preset no edit has anything to
// change, and the commands return without effect.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "engine/MP_calc.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/chainhost.h"
#include "postprocessing/dockmodes.h"
#include "postprocessing/hdrpositionpicker.h"
#include "postprocessing/operatorlistwidgets.h"
#include "postprocessing/ppcatalogue.h"
#include "postprocessing/ppcataloguelists.h"
#include "postprocessing/ppfilterstack.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <climits>
#include <cmath>
#include <memory>

namespace {
using Set = HDRPostProcessingDockWidget::SParameterSet;

// The picker array of a picker kind; null for sliders, combos and unknown kinds.
const Set::Array<HDRPositionPicker>* PickersOfKind(const Set& set, int kind)
{
    switch (kind) {
    case ePOS:
        return &set.apPositionPickers;
    case eLINE:
        return &set.apLinePickers;
    case eSPLINE:
        return &set.apSplinePickers;
    case eCOLOR:
        return &set.apColorPickers;
    case eGEO:
        return &set.apGeometryPickers;
    default:
        return nullptr;
    }
}

// Shows a picker's stored points (position 1, line 2, curve 6, geometry 128 points).
void ShowPoints(HDRPositionPicker* picker, int kind, const float* v)
{
    if (kind == eCOLOR) {
        picker->SetColor(v[2], v[3], v[4]);
        picker->UpdateDisplay();
        return;
    }
    const int points = kind == ePOS ? 1 : kind == eLINE ? 2 : kind == eSPLINE ? 6 : 128;
    for (int p = 0; p < points; ++p)
        picker->SetPos(v[2 * p], v[2 * p + 1], unsigned(p));
    picker->UpdateDisplay();
    if (kind == eSPLINE)
        picker->RefreshComboBox();
}

// The combo index whose blend mode value equals the stored one; the last index when none does.
int ComboIndexOfMode(const GUI::CComboBox* combo, float stored)
{
    const int wanted = std::isfinite(stored) && std::fabs(stored) < 1e9f ? int(stored) : INT_MIN;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toInt() == wanted)
            return i;
    }
    return combo->count() - 1;
}

// Walks an entry's parameters with one running index per kind and hands each one
// that has a widget on the page to its kind's visitor: slider(values, slider),
// blendMode(values, combo, opacity box) or picker(values, picker, kind). The
// j-th parameter of a kind meets the j-th widget of that kind; parameters of
// unknown kinds and those beyond the page's widgets are passed over.
template <typename OnSlider, typename OnBlendMode, typename OnPicker>
void ForEachParameterWidget(QVector<SParameter>& params, const Set& set, OnSlider slider, OnBlendMode blendMode,
                            OnPicker picker)
{
    int running[7] = {};
    for (SParameter& par : params) {
        if (par.eType < 0 || par.eType > eGEO)
            continue;
        const int j = running[par.eType]++;
        if (par.eType == eSLIDER) {
            if (j < set.apSliders.size())
                slider(par.pfValues, set.apSliders[j]);
        } else if (par.eType == eCOMBO) {
            if (j < set.apComboBoxes.size() && j < set.apOpacitySpinBoxes.size())
                blendMode(par.pfValues, set.apComboBoxes[j], set.apOpacitySpinBoxes[j]);
        } else if (const auto* pickers = PickersOfKind(set, par.eType)) {
            if (j < pickers->size())
                picker(par.pfValues, (*pickers)[j], par.eType);
        }
    }
}
} // namespace

// ---- Recomputation ---------------------------------------------------------------------

void HDRPostProcessingDockWidget::UpdatePostProcessing(bool updateNeeded, bool keepPresetTile)
{
    if (!m_pCurrentPostProcessing)
        return;
    if (updateNeeded)
        m_pCurrentPostProcessing->m_bUpdateNeeded = true;
    if (keepPresetTile)
        m_pCurrentPostProcessing->m_bKeepPresetTile = true;
    emit updateCurrentPostProcessing();
}

// ---- Small helpers -------------------------------------------------------------------------

void HDRPostProcessingDockWidget::RebuildOperatorActive()
{
    m_abOperatorActive.resize(0);
    for (int r = 0; r < ChosenFilterList()->count(); ++r)
        m_abOperatorActive.append(ChosenFilterList()->item(r)->checkState() == Qt::Checked);
}

void HDRPostProcessingDockWidget::ShowParameterStackByRows()
{
    if (m_pModes->IsExpert())
        m_pPages->Stack()->setVisible(ChosenFilterList()->count() > 0);
}

SOperator* HDRPostProcessingDockWidget::EntryAt(int row) const
{
    if (!m_pCurrentPostProcessing || row < 0 || row >= m_pCurrentPostProcessing->m_vecOperators.size())
        return nullptr;
    return &m_pCurrentPostProcessing->m_vecOperators[row];
}

HDRPostProcessingDockWidget::SChainRow HDRPostProcessingDockWidget::ChainRowOf(const QListWidgetItem* item) const
{
    SChainRow at;
    if (!m_pCurrentPostProcessing || !item)
        return at;
    at.row = ChosenFilterList()->row(item);
    if (at.row < 0)
        return at;
    at.entry = EntryAt(at.row);
    const int k = m_pLists->IndexOf(item);
    at.page = k < m_pPages->Sets().size() ? k : -1;
    return at;
}

bool HDRPostProcessingDockWidget::Confirm(const char* title, const QString& text)
{
    PPChain::IHost& host = PPChain::Host();
    return !host.ConfirmationsEnabled() || host.Ask(this, tr(title), text);
}

SOperator HDRPostProcessingDockWidget::NewEntryHeader(int catalogueIndex) const
{
    const SOperator& from = m_pCatalogue->Operators()[catalogueIndex];
    SOperator entry;
    entry.sKernel = from.sKernel;
    entry.uiID = from.uiID;
    entry.sName = from.sName;
    entry.eType = from.eType;
    entry.iprecalcSmooth = from.iprecalcSmooth;
    entry.bReadBWPoint = from.bReadBWPoint;
    entry.bCalcBW = from.bCalcBW;
    entry.bCalcGradation = from.bCalcGradation;
    entry.bActive = true;
    return entry;
}

// ---- Binding a preset ----------------------------------------------------------------------

void HDRPostProcessingDockWidget::SetCurrentPostProcessing(CPostProcessing* preset)
{
    m_sTitle = preset ? tr("Expertenmodus") + ": " + preset->GetDisplayName() : tr("Expertenmodus");
    SetHighlighted(false);
    m_pCurrentPostProcessing = preset;

    if (preset) {
        PPChain::IHost& host = PPChain::Host();
        preset->SetGreyScaleColor(host.GreyScaleHue());
        preset->SetGreyScaleSaturation(host.GreyScaleIntensity());
        preset->SetFilmTyp(host.FilmType());
    }

    // The list's report of an emptied list (current row -1) is ignored by selectOperator.
    ChosenFilterList()->clear();
    if (preset) {
        QVector<SOperator>& chain = preset->m_vecOperators;
        for (int i = 0; i < chain.size(); ++i) {
            QListWidgetItem* catalogueItem = m_pLists->FindOperatorListItem(chain[i].uiID);
            // An operator the catalogue lacks keeps its own name and id rather than posing as another one.
            std::unique_ptr<QListWidgetItem> stranger;
            if (!catalogueItem) {
                stranger = std::make_unique<QListWidgetItem>(chain[i].sName.isEmpty() ? chain[i].sKernel
                                                                                      : chain[i].sName);
                stranger->setData(Qt::UserRole, static_cast<unsigned int>(chain[i].uiID));
                catalogueItem = stranger.get();
            }
            addOperator(catalogueItem, i == chain.size() - 1);
        }
        for (int j = 0; j < ChosenFilterList()->count() && j < chain.size(); ++j) {
            QListWidgetItem* row = ChosenFilterList()->item(j);
            chain[j].sName = row->text();
            if (!chain[j].bActive) {
                const bool wasBlocked = ChosenFilterList()->blockSignals(true);
                row->setCheckState(Qt::Unchecked);
                ChosenFilterList()->blockSignals(wasBlocked);
            }
        }
    }

    for (const SParameterSet& set : m_pPages->Sets()) {
        for (const auto* pickers : {&set.apPositionPickers, &set.apLinePickers, &set.apSplinePickers,
                                    &set.apGeometryPickers}) {
            for (HDRPositionPicker* picker : *pickers) {
                picker->UpdateExposureSeries();
                picker->SetPostProcessing(preset);
            }
        }
    }
    selectOperator(0);
    updateListHeader();
}

// ---- Adding, copying, resetting ----------------------------------------------------------------

QListWidgetItem* HDRPostProcessingDockWidget::addOperator(QListWidgetItem* item, bool bSelect)
{
    if (!item)
        return nullptr;
    auto* row = new QListWidgetItem(*item);
    row->setCheckState(Qt::Checked);
    ChosenFilterList()->insertItem(ChosenFilterList()->count(), row);
    if (bSelect) {
        selectOperator(ChosenFilterList()->count() - 1);
        ShowParameterStackByRows();
    }
    updateAllLayerIcons();
    return row;
}

void HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem* item)
{
    if (!m_pCurrentPostProcessing || !item)
        return;
    const int k = m_pLists->IndexOf(item);
    if (k < 0 || k >= m_pPages->Sets().size())
        return;
    SOperator entry = NewEntryHeader(k);
    const SParameterSet& set = m_pPages->Set(k);
    const auto append = [&entry](int kind) -> float* {
        SParameter par;
        par.eType = kind;
        entry.aParameters.append(par);
        return entry.aParameters.last().pfValues;
    };
    for (const HDRSlider* slider : set.apSliders)
        append(eSLIDER)[0] = slider->GetCenterValueF();
    for (int kind : {int(ePOS), int(eLINE), int(eSPLINE), int(eCOLOR)}) {
        for (const HDRPositionPicker* picker : *PickersOfKind(set, kind))
            picker->GetDefaultValues(append(kind));
    }
    for (int i = 0; i < set.apComboBoxes.size(); ++i) {
        float* v = append(eCOMBO);
        v[0] = 0.0f;   // "Blendmode Normal"
        v[1] = 100.0f; // opacity in percent
    }
    for (const HDRPositionPicker* picker : set.apGeometryPickers)
        picker->GetDefaultValues(append(eGEO));

    m_pCurrentPostProcessing->m_vecOperators.append(entry);
    addOperator(item, true);
    UpdatePostProcessing(true, false);
    updateListHeader();
}

void HDRPostProcessingDockWidget::copyOperator(QListWidgetItem* item)
{
    const SChainRow at = ChainRowOf(item);
    if (!at.entry)
        return;
    SOperator entry = at.page >= 0 ? NewEntryHeader(at.page) : *at.entry;
    entry.bActive = true;
    entry.aParameters = at.entry->aParameters;
    m_pCurrentPostProcessing->m_vecOperators.append(entry);
    addOperator(item, true);
    UpdatePostProcessing(true, false);
    updateListHeader();
}

void HDRPostProcessingDockWidget::ResetEntryAndPage(SOperator& entry, int page)
{
    ForEachParameterWidget(
        entry.aParameters, m_pPages->Set(page),
        [](float* v, HDRSlider* slider) {
            v[0] = slider->GetCenterValueF();
            slider->SetResetToValueF(v[0]);
        },
        [](float* v, GUI::CComboBox* combo, QDoubleSpinBox* opacity) {
            {
                const QSignalBlocker blockCombo(combo);
                const QSignalBlocker blockOpacity(opacity);
                combo->setCurrentIndex(0);
                opacity->setValue(100.0);
            }
            v[0] = float(combo->currentData(Qt::UserRole).toInt());
            v[1] = float(opacity->value());
        },
        [](float* v, HDRPositionPicker* picker, int kind) {
            picker->GetDefaultValues(v);
            ShowPoints(picker, kind, v);
        });
}

void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem* item)
{
    const SChainRow at = ChainRowOf(item);
    if (!at.entry || at.page < 0)
        return;
    ResetEntryAndPage(*at.entry, at.page);
    if (item->checkState() == Qt::Checked)
        UpdatePostProcessing(true, false);
    updateAllLayerIcons();
    updateListHeader();
}

// ---- Removing ------------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem* item)
{
    const int r = ChainRowOf(item).row;
    if (r < 0)
        return;
    const QString question = tr("Soll der Operator \"%1\" aus der Liste entfernt werden?").arg(item->text());
    if (!Confirm("Operator entfernen", question)) {
        updateListHeader();
        return;
    }
    const bool wasChecked = item->checkState() == Qt::Checked;
    // The list's own report of a new current row would come while row and entry disagree:
    // take the row silently, erase the entry, then select what the list made current.
    QListWidgetItem* currentBefore = ChosenFilterList()->currentItem();
    const bool wasBlocked = ChosenFilterList()->blockSignals(true);
    delete ChosenFilterList()->takeItem(r);
    ChosenFilterList()->blockSignals(wasBlocked);
    QVector<SOperator>& chain = m_pCurrentPostProcessing->m_vecOperators;
    if (r < chain.size())
        chain.remove(r);
    if (currentBefore == item && ChosenFilterList()->currentRow() >= 0)
        selectOperator(ChosenFilterList()->currentRow());
    ShowParameterStackByRows();
    if (wasChecked)
        UpdatePostProcessing(true, false);
    else
        RebuildOperatorActive();
    updateListHeader();
}

void HDRPostProcessingDockWidget::removeAllOperators()
{
    if (!m_pCurrentPostProcessing)
        return;
    if (!Confirm("Alle Operatoren entfernen", tr("Sollen alle Operatoren aus der Liste entfernt werden?")))
        return;
    clearOperatorList();
}

void HDRPostProcessingDockWidget::clearOperatorList()
{
    if (!m_pCurrentPostProcessing)
        return;
    QVector<SOperator>& chain = m_pCurrentPostProcessing->m_vecOperators;
    // Rows go silently: an emptied list has nothing left to select.
    const bool wasBlocked = ChosenFilterList()->blockSignals(true);
    for (int r = ChosenFilterList()->count() - 1; r >= 0; --r) {
        delete ChosenFilterList()->takeItem(r);
        if (r < chain.size())
            chain.remove(r);
        ShowParameterStackByRows();
    }
    ChosenFilterList()->blockSignals(wasBlocked);
    // Entries beyond the rows (a chain that had lost step with the list) go as well.
    chain.clear();
    UpdatePostProcessing(true, false);
    RebuildOperatorActive();
    updateListHeader();
}

// ---- Reordering, activating, selecting ----------------------------------------------------------------

void HDRPostProcessingDockWidget::operatorOrderChanged()
{
    if (!m_pCurrentPostProcessing)
        return;
    QVector<SOperator>& chain = m_pCurrentPostProcessing->m_vecOperators;
    const QVector<SOperator> old = chain;
    const QVarLengthArray<int, 256>& from = _QListWidget::OldIndexList;
    chain.clear();
    for (int i = 0; i < ChosenFilterList()->count() && i < from.size(); ++i) {
        if (from[i] >= 0 && from[i] < old.size())
            chain.append(old[from[i]]);
    }
    RebuildOperatorActive();
    const QListWidgetItem* current = ChosenFilterList()->currentItem();
    if (current && current->checkState() == Qt::Checked)
        UpdatePostProcessing(true, false);
}

void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem* item)
{
    const SChainRow at = ChainRowOf(item);
    if (!at.entry)
        return;
    const int r = at.row;
    const bool active = item->checkState() == Qt::Checked;
    const bool before = r < m_abOperatorActive.size() ? m_abOperatorActive[r] : at.entry->bActive;
    at.entry->bActive = active;
    if (before != active)
        UpdatePostProcessing(true, false);
    if (r < m_abOperatorActive.size())
        m_abOperatorActive[r] = active;
    else
        RebuildOperatorActive();
    updateListHeader();
}

void HDRPostProcessingDockWidget::LoadEntryIntoPage(SOperator& entry, int page)
{
    ForEachParameterWidget(
        entry.aParameters, m_pPages->Set(page),
        [](const float* v, HDRSlider* slider) { slider->SetResetToValueF(v[0]); },
        [](const float* v, GUI::CComboBox* combo, QDoubleSpinBox* opacity) {
            {
                const QSignalBlocker block(combo);
                combo->setCurrentIndex(ComboIndexOfMode(combo, v[0]));
            }
            combo->update();
            {
                const QSignalBlocker block(opacity);
                opacity->setValue(double(v[1]));
            }
            opacity->update();
        },
        [](const float* v, HDRPositionPicker* picker, int kind) { ShowPoints(picker, kind, v); });
}

void HDRPostProcessingDockWidget::selectOperator(int row)
{
    // The list reports -1 when it has been emptied.
    if (row < 0)
        return;
    const int rows = ChosenFilterList()->count();
    if (rows > 0 && row < rows) {
        const int k = FindOperatorListItemIdxByRow(unsigned(row));
        if (k >= 0 && k < m_pPages->Stack()->count())
            m_pPages->Stack()->setCurrentIndex(k);
        if (m_pModes->IsExpert())
            m_pPages->Stack()->show();
        {
            const bool wasBlocked = ChosenFilterList()->blockSignals(true);
            ChosenFilterList()->setCurrentRow(row);
            ChosenFilterList()->blockSignals(wasBlocked);
        }
        if (SOperator* entry = EntryAt(row); entry && k >= 0 && k < m_pPages->Sets().size())
            LoadEntryIntoPage(*entry, k);
    }
    if (rows == 0 && m_pModes->IsExpert())
        m_pPages->Stack()->hide();
    RebuildOperatorActive();
    Resize();
}

// ---- Display toggles ------------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    MP_UI_SetRadiusDisplayMode(m_pFilterStack->RadiusDisplayButton()->isChecked() ? 1 : 0);
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    MP_UI_SetPanoramaMode(m_pFilterStack->PanoramaCheckBox()->isChecked() ? 1 : 0);
    if (g_pExposureSeries)
        g_pExposureSeries->HDR(false, true);
    UpdatePostProcessing(true, true);
}
