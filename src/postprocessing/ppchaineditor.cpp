// The chain editor (see ppchaineditor.h). A chain entry's parameters meet the
// page's widgets kind by kind: the j-th parameter of a kind belongs to the j-th
// widget of that kind. Entries and pages can disagree (a preset file from another
// catalogue), so every walk checks the widget count of the kind and skips values
// that have no widget. Without a bound preset no edit has anything to change, and
// the commands return without effect.
#include "postprocessing/ppchaineditor.h"

#include "engine/MP_calc.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/chainhost.h"
#include "postprocessing/combovariants.h"
#include "postprocessing/hdrpositionpicker.h"
#include "postprocessing/operatorlistwidgets.h"
#include "postprocessing/ppcatalogue.h"
#include "postprocessing/ppcataloguelists.h"
#include "postprocessing/ppfilterstack.h"
#include "postprocessing/pplayerbox.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <climits>
#include <cmath>
#include <memory>

namespace {
using Set = HDRPPChainEditor::SParameterSet;

// The picker array of a picker kind; null for sliders, combos and unknown kinds.
const Set::Array<HDRPositionPicker>* PickersOfKind(const Set& set, int kind)
{
    // Each kind that addNewOperator loops over has a case here, because that loop dereferences the
    // result without a test. ForEachParameterWidget does test it, so null is harmless there.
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
    // A colour lies in v[2] to v[4], while the point kinds hold x/y pairs from v[0] on. It must
    // therefore leave before the point loop.
    if (kind == eCOLOR) {
        picker->SetColor(v[2], v[3], v[4]);
        picker->UpdateDisplay();
        return;
    }
    // A kind that is not named here falls through to 128 points, which reads v[0] to v[255]. Point
    // 3 of a curve, for example, comes from v[6] and v[7].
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
    // Converting NaN or a float beyond the int range is undefined, so such values become INT_MIN,
    // which is then searched for like any other number. The fraction is cut off: a stored 7.9
    // looks for mode 7.
    const int wanted = std::isfinite(stored) && std::fabs(stored) < 1e9f ? int(stored) : INT_MIN;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toInt() == wanted)
            return i;
    }
    // An empty combo gives -1, which setCurrentIndex takes as no selection.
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
    // One counter for each kind value from 0 to eGEO. The kind is used as the index, so a kind
    // with a higher number needs both a longer array and a wider range check.
    int running[7] = {};
    for (SParameter& par : params) {
        if (par.eType < 0 || par.eType > eGEO)
            continue;
        // The counter advances before the widget check, so a parameter without a widget still uses
        // up its place. With the kinds slider, combo, slider, the third parameter gets j = 1 and
        // meets the second slider.
        const int j = running[par.eType]++;
        if (par.eType == eSLIDER) {
            if (j < set.apSliders.size())
                slider(par.pfValues, set.apSliders[j]);
        } else if (par.eType == eCOMBO) {
            // A blend mode parameter holds mode and opacity together, so it is passed on only when
            // both widgets exist at the same index.
            if (j < set.apComboBoxes.size() && j < set.apOpacitySpinBoxes.size())
                blendMode(par.pfValues, set.apComboBoxes[j], set.apOpacitySpinBoxes[j]);
        } else if (const auto* pickers = PickersOfKind(set, par.eType)) {
            if (j < pickers->size())
                picker(par.pfValues, (*pickers)[j], par.eType);
        }
    }
}
} // namespace

// ---- Construction and wiring -----------------------------------------------------------

HDRPPChainEditor::HDRPPChainEditor(SParts parts) : QObject(parts.dock), m_parts(std::move(parts))
{
    // None of these callbacks touches m_pPages, which stays null until the constructor of the
    // pages has returned. They reach the list and the chain through the editor each time they run,
    // so they follow a change of preset.
    HDRPPParameterPages::Host host;
    host.currentRow = [this] { return List()->currentRow(); };
    host.pageOfRow = [this](int row) { return FindOperatorListItemIdxByRow(unsigned(row)); };
    host.entryAt = [this](int row) { return EntryAt(row); };
    // The row must exist: item() returns null outside the list.
    host.rowChecked = [this](int row) { return List()->item(row)->checkState() == Qt::Checked; };
    // The name stored in the chain entry goes before the row's text, which serves only when the
    // chain has no entry for the row.
    host.rowCaption = [this](int row) {
        const SOperator* entry = EntryAt(row);
        return entry ? entry->sName : List()->item(row)->text();
    };
    host.Confirm = [this](const char* title, const QString& text) { return Confirm(title, text); };
    host.pageBuilt = [this](const SParameterSet& set) { BindPickers(set); };
    m_pPages = new HDRPPParameterPages(m_parts.dock, std::move(host));
    // A value taken into the chain entry asks for its recompute directly.
    connect(m_pPages, &HDRPPParameterPages::parameterEdited, this,
            [this](bool changed, bool recompute, bool layerChanged) {
                // The order matters: the preset is marked before the recompute is requested. The
                // request passes false for both flags because the mark, if one is due, has been
                // set by then and false does not clear it.
                if (layerChanged)
                    updateAllLayerIcons();
                if (changed)
                    m_pCurrentPostProcessing->m_bUpdateNeeded = true;
                if (recompute)
                    UpdatePostProcessing(false, false);
            });
    connect(m_pPages, &HDRPPParameterPages::blendModeBrowserRequested, this,
            &HDRPPChainEditor::layermodeTypBrowserButtonClicked);
    // Connected last, since the slots use m_pPages.
    ConnectList();
}

// The chosen list's connections are direct, so each chain edit runs inside the list's event handling.
void HDRPPChainEditor::ConnectList()
{
    connect(m_parts.lists, &HDRPPCatalogueLists::addRequested, this, &HDRPPChainEditor::addNewOperator);
    connect(m_parts.stack, &HDRPPFilterStack::bulkCommandRequested, this, &HDRPPChainEditor::OnBulkCommand);
    // Several of these signals carry a raw item pointer. A queued call could arrive after the item
    // had been deleted, or after a further edit had shifted the rows.
    const auto direct = Qt::DirectConnection;
    _QListWidget* list = List();
    connect(list, &_QListWidget::itemContextRemoveAllClicked, this, &HDRPPChainEditor::removeAllOperators, direct);
    connect(list, &QListWidget::itemDoubleClicked, this, &HDRPPChainEditor::removeOperator, direct);
    connect(list, &_QListWidget::itemContextRemoveClicked, this, &HDRPPChainEditor::removeOperator, direct);
    connect(list, &_QListWidget::itemContextCopyClicked, this, &HDRPPChainEditor::copyOperator, direct);
    connect(list, &_QListWidget::itemContextResetClicked, this, &HDRPPChainEditor::resetOperator, direct);
    connect(list, &QListWidget::itemChanged, this, &HDRPPChainEditor::operatorItemChanged, direct);
    connect(list, &QListWidget::currentRowChanged, this, &HDRPPChainEditor::selectOperator, direct);
    connect(list, &_QListWidget::orderChanged, this, &HDRPPChainEditor::operatorOrderChanged, direct);
    // Both toggles use clicked, which reports user clicks only. Setting the check state from code
    // does not start a recomputation.
    connect(m_parts.stack->PanoramaCheckBox(), &QCheckBox::clicked, this, &HDRPPChainEditor::panoramaModeClicked);
    connect(m_parts.stack->RadiusDisplayButton(), &QPushButton::clicked, this,
            &HDRPPChainEditor::radiusDisplayClicked);
}

_QListWidget* HDRPPChainEditor::List() const { return m_parts.stack->List(); }

int HDRPPChainEditor::FindOperatorListItemIdxByRow(unsigned int row) const
{
    // A row outside the list has no item and gives -1, the same answer as for an operator that the
    // catalogue lists lack.
    const QListWidgetItem* item = List()->item(int(row));
    return item ? m_parts.lists->IndexOf(item) : -1;
}

void HDRPPChainEditor::updateListHeader()
{
    m_parts.lists->UpdateHeaders();
    m_parts.stack->UpdateHeader();
}

void HDRPPChainEditor::updateAllLayerIcons()
{
    if (m_pCurrentPostProcessing)
        HDRPPLayerBox::updateAllLayerIcons(List(), *m_pCurrentPostProcessing, *m_parts.catalogue);
}

// ---- Recomputation ---------------------------------------------------------------------

void HDRPPChainEditor::UpdatePostProcessing(bool updateNeeded, bool keepPresetTile)
{
    // The two flags are only raised here. Passing false leaves a mark from an earlier step in
    // place, and the signal goes out even if neither flag was passed.
    if (!m_pCurrentPostProcessing)
        return;
    if (updateNeeded)
        m_pCurrentPostProcessing->m_bUpdateNeeded = true;
    if (keepPresetTile)
        m_pCurrentPostProcessing->m_bKeepPresetTile = true;
    emit updateCurrentPostProcessing();
}

// ---- Small helpers -------------------------------------------------------------------------

void HDRPPChainEditor::RebuildOperatorActive()
{
    // Built anew from the check states instead of being patched, so that index i means row i again
    // after rows were removed or moved.
    m_abOperatorActive.resize(0);
    for (int r = 0; r < List()->count(); ++r)
        m_abOperatorActive.append(List()->item(r)->checkState() == Qt::Checked);
}

void HDRPPChainEditor::ShowParameterStackByRows()
{
    // Outside the expert mode the visibility of the stack is left as it is.
    if (m_parts.isExpert())
        m_pPages->Stack()->setVisible(List()->count() > 0);
}

SOperator* HDRPPChainEditor::EntryAt(int row) const
{
    // The pointer leads into the vector's own storage. Appending to or removing from the chain can
    // invalidate it, so callers must finish with it before they change the chain's length.
    if (!m_pCurrentPostProcessing || row < 0 || row >= m_pCurrentPostProcessing->m_vecOperators.size())
        return nullptr;
    return &m_pCurrentPostProcessing->m_vecOperators[row];
}

HDRPPChainEditor::SChainRow HDRPPChainEditor::ChainRowOf(const QListWidgetItem* item) const
{
    // The fields are filled in the order row, entry, page, and each may be missing while the
    // earlier one is valid. A caller has to test the field it needs: removeOperator gets by with
    // the row, operatorItemChanged needs the entry, resetOperator needs entry and page.
    SChainRow at;
    if (!m_pCurrentPostProcessing || !item)
        return at;
    at.row = List()->row(item);
    if (at.row < 0)
        return at;
    at.entry = EntryAt(at.row);
    const int k = m_parts.lists->IndexOf(item);
    // An unknown operator's -1 passes this comparison and stays -1; an index beyond the built
    // range of pages is turned into -1 as well.
    at.page = k < m_pPages->Count() ? k : -1;
    return at;
}

bool HDRPPChainEditor::Confirm(QWidget* parent, const char* title, const QString& text)
{
    // With confirmations off the answer is yes and no dialog opens. The title is passed as source
    // text and translated here, whereas the question must arrive already translated.
    PPChain::IHost& host = PPChain::Host();
    return !host.ConfirmationsEnabled()
           || host.Ask(parent, QCoreApplication::translate("HDRPostProcessingDockWidget", title), text);
}

SOperator HDRPPChainEditor::NewEntryHeader(int catalogueIndex) const
{
    // The index must be valid, as it is not checked here. The parameters stay empty:
    // addNewOperator fills them from the page's defaults, copyOperator from the copied entry.
    const SOperator& from = m_parts.catalogue->Operators()[catalogueIndex];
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

void HDRPPChainEditor::SetCurrentPostProcessing(CPostProcessing* preset)
{
    // Set before the list is rebuilt, because selecting a row loads its entry through EntryAt,
    // which reads this pointer.
    m_pCurrentPostProcessing = preset;

    if (preset) {
        PPChain::IHost& host = PPChain::Host();
        // The host's grey-scale and film settings replace those the preset brought along.
        preset->SetGreyScaleColor(host.GreyScaleHue());
        preset->SetGreyScaleSaturation(host.GreyScaleIntensity());
        preset->SetFilmTyp(host.FilmType());
    }

    // The list's report of an emptied list (current row -1) is ignored by selectOperator.
    List()->clear();
    if (preset) {
        QVector<SOperator>& chain = preset->m_vecOperators;
        for (int i = 0; i < chain.size(); ++i) {
            QListWidgetItem* catalogueItem = m_parts.lists->FindOperatorListItem(chain[i].uiID);
            // An operator the catalogue lacks keeps its own name and id rather than posing as another one.
            std::unique_ptr<QListWidgetItem> stranger;
            if (!catalogueItem) {
                stranger = std::make_unique<QListWidgetItem>(chain[i].sName.isEmpty() ? chain[i].sKernel
                                                                                      : chain[i].sName);
                stranger->setData(Qt::UserRole, static_cast<unsigned int>(chain[i].uiID));
                // addOperator puts a copy into the list, so the temporary item may be destroyed at
                // the end of this pass.
                catalogueItem = stranger.get();
            }
            // Only the last row is selected while the list fills, which spares loading a page for
            // each entry. Row 0 is selected once the check states are right.
            addOperator(catalogueItem, i == chain.size() - 1);
        }
        for (int j = 0; j < List()->count() && j < chain.size(); ++j) {
            QListWidgetItem* row = List()->item(j);
            // The stored name follows the row's text, so an entry known to the catalogue lists
            // takes over the text shown there.
            chain[j].sName = row->text();
            if (!chain[j].bActive) {
                // Unblocked, this would reach operatorItemChanged. The active flags were rebuilt
                // while the rows were still checked, so it would see a change from active to
                // inactive and request a recomputation merely for binding the preset.
                const bool wasBlocked = List()->blockSignals(true);
                row->setCheckState(Qt::Unchecked);
                List()->blockSignals(wasBlocked);
            }
        }
    }

    // Pages built under the previous preset still point to it and are rebound here, to null if no
    // preset is given. Pages built later are bound through the pageBuilt callback.
    m_pPages->ForEachBuilt([this](const SParameterSet& set) { BindPickers(set); });
    // This also rebuilds the active flags from the check states just set. With an empty list it
    // hides the page stack in the expert mode.
    selectOperator(0);
    updateListHeader();
}

void HDRPPChainEditor::BindPickers(const SParameterSet& set) const
{
    // The colour pickers are left out and are not given the preset.
    for (const auto* pickers :
         {&set.apPositionPickers, &set.apLinePickers, &set.apSplinePickers, &set.apGeometryPickers}) {
        for (HDRPositionPicker* picker : *pickers) {
            picker->UpdateExposureSeries();
            picker->SetPostProcessing(m_pCurrentPostProcessing);
        }
    }
}

// ---- Adding, copying, resetting ----------------------------------------------------------------

QListWidgetItem* HDRPPChainEditor::addOperator(QListWidgetItem* item, bool bSelect)
{
    if (!item)
        return nullptr;
    // A copy, since the given item belongs to another list or, in copyOperator, to another row.
    // The chosen list owns the copy once it is inserted.
    auto* row = new QListWidgetItem(*item);
    // Checked before the insertion: an item outside a list raises no itemChanged.
    row->setCheckState(Qt::Checked);
    List()->insertItem(List()->count(), row);
    if (bSelect) {
        // Selecting loads the chain entry with the row's index, so the caller must have appended
        // the entry before adding the row. The other way round, the page would keep the values of
        // the operator shown before.
        selectOperator(List()->count() - 1);
        ShowParameterStackByRows();
    }
    updateAllLayerIcons();
    return row;
}

void HDRPPChainEditor::addNewOperator(QListWidgetItem* item)
{
    if (!m_pCurrentPostProcessing || !item)
        return;
    const int k = m_parts.lists->IndexOf(item);
    // The page's widgets supply the default values, so an operator without a page cannot be added.
    if (k < 0 || k >= m_pPages->Count())
        return;
    SOperator entry = NewEntryHeader(k);
    const SParameterSet& set = m_pPages->Set(k);
    // The returned pointer is to be written through at once, as the next append may move the
    // parameters.
    const auto append = [&entry](int kind) -> float* {
        SParameter par;
        par.eType = kind;
        entry.aParameters.append(par);
        return entry.aParameters.last().pfValues;
    };
    // Only the order within a kind has to match the page, since values are later matched by kind
    // and running index. Two sliders and one blend mode give three parameters, the combo's being
    // the first of its own kind.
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

    // The entry goes in before its row, so that the selection in addOperator finds it.
    m_pCurrentPostProcessing->m_vecOperators.append(entry);
    addOperator(item, true);
    UpdatePostProcessing(true, false);
    updateListHeader();
}

void HDRPPChainEditor::copyOperator(QListWidgetItem* item)
{
    const SChainRow at = ChainRowOf(item);
    if (!at.entry)
        return;
    // A known operator takes its header from the catalogue; an unknown one keeps the header of the
    // source. Everything needed from at.entry is copied before the append below, which may move
    // the chain's storage and leave that pointer dangling.
    SOperator entry = at.page >= 0 ? NewEntryHeader(at.page) : *at.entry;
    // Active even if the source is switched off, to agree with the checked row that addOperator
    // creates.
    entry.bActive = true;
    entry.aParameters = at.entry->aParameters;
    m_pCurrentPostProcessing->m_vecOperators.append(entry);
    addOperator(item, true);
    UpdatePostProcessing(true, false);
    updateListHeader();
}

void HDRPPChainEditor::ResetEntryAndPage(SOperator& entry, int page)
{
    // Each visitor writes the default to both sides, the entry's values and the widget, so that
    // they agree afterwards.
    ForEachParameterWidget(
        entry.aParameters, m_pPages->Set(page),
        [](float* v, HDRSlider* slider) {
            v[0] = slider->GetCenterValueF();
            slider->SetResetToValueF(v[0]);
        },
        [](float* v, GUI::CComboBox* combo, QDoubleSpinBox* opacity) {
            {
                // The signals are held back so that these two settings are not reported as edits
                // by the user; the entry gets its values directly below.
                const QSignalBlocker blockCombo(combo);
                const QSignalBlocker blockOpacity(opacity);
                combo->setCurrentIndex(0);
                opacity->setValue(100.0);
            }
            // The stored value is the item's mode number, not its index, because ComboIndexOfMode
            // searches by item data when the entry is loaded again.
            v[0] = float(combo->currentData(Qt::UserRole).toInt());
            // Read back from the box, so that the entry holds what the box accepted after applying
            // its range and decimals.
            v[1] = float(opacity->value());
        },
        [](float* v, HDRPositionPicker* picker, int kind) {
            picker->GetDefaultValues(v);
            ShowPoints(picker, kind, v);
        });
}

void HDRPPChainEditor::resetOperator(QListWidgetItem* item)
{
    const SChainRow at = ChainRowOf(item);
    if (!at.entry || at.page < 0)
        return;
    ResetEntryAndPage(*at.entry, at.page);
    // An unchecked operator gets its defaults without a recomputation.
    if (item->checkState() == Qt::Checked)
        UpdatePostProcessing(true, false);
    updateAllLayerIcons();
    updateListHeader();
}

// ---- Removing ------------------------------------------------------------------------------------

void HDRPPChainEditor::removeOperator(QListWidgetItem* item)
{
    // Only the row is needed, so a row without a chain entry can be removed too. Without a bound
    // preset the row is -1 and nothing happens.
    const int r = ChainRowOf(item).row;
    if (r < 0)
        return;
    const QString question = QCoreApplication::translate("HDRPostProcessingDockWidget", "Soll der Operator \"%1\" aus der Liste entfernt werden?").arg(item->text());
    if (!Confirm("Operator entfernen", question)) {
        updateListHeader();
        return;
    }
    // Read now, because the item is deleted a few lines below.
    const bool wasChecked = item->checkState() == Qt::Checked;
    // The list's own report of a new current row would come while row and entry disagree:
    // take the row silently, erase the entry, then select what the list made current.
    QListWidgetItem* currentBefore = List()->currentItem();
    const bool wasBlocked = List()->blockSignals(true);
    delete List()->takeItem(r);
    List()->blockSignals(wasBlocked);
    QVector<SOperator>& chain = m_pCurrentPostProcessing->m_vecOperators;
    // The chain may be shorter than the list, in which case only the row goes.
    if (r < chain.size())
        chain.remove(r);
    // The old pointer is merely compared, not followed, as the item may be gone. If another row
    // was current, its page is still the right one and is not loaded again.
    if (currentBefore == item && List()->currentRow() >= 0)
        selectOperator(List()->currentRow());
    ShowParameterStackByRows();
    if (wasChecked)
        UpdatePostProcessing(true, false);
    else
        RebuildOperatorActive();
    updateListHeader();
}

void HDRPPChainEditor::removeAllOperators()
{
    if (!m_pCurrentPostProcessing)
        return;
    if (!Confirm("Alle Operatoren entfernen", QCoreApplication::translate("HDRPostProcessingDockWidget", "Sollen alle Operatoren aus der Liste entfernt werden?")))
        return;
    clearOperatorList();
}

void HDRPPChainEditor::clearOperatorList()
{
    if (!m_pCurrentPostProcessing)
        return;
    QVector<SOperator>& chain = m_pCurrentPostProcessing->m_vecOperators;
    // Rows go silently: an emptied list has nothing left to select.
    const bool wasBlocked = List()->blockSignals(true);
    // From the end to the front, so that r names the same position in the list and in the chain:
    // three rows go as 2, 1, 0. Going forward, each removal would shift the remaining ones.
    for (int r = List()->count() - 1; r >= 0; --r) {
        delete List()->takeItem(r);
        if (r < chain.size())
            chain.remove(r);
        ShowParameterStackByRows();
    }
    List()->blockSignals(wasBlocked);
    // Entries beyond the rows (a chain that had lost step with the list) go as well.
    chain.clear();
    UpdatePostProcessing(true, false);
    RebuildOperatorActive();
    updateListHeader();
}

// ---- Reordering, activating, selecting ----------------------------------------------------------------

void HDRPPChainEditor::operatorOrderChanged()
{
    if (!m_pCurrentPostProcessing)
        return;
    QVector<SOperator>& chain = m_pCurrentPostProcessing->m_vecOperators;
    // The old order has to survive the clear below, since the new chain is picked from it.
    const QVector<SOperator> old = chain;
    const QVarLengthArray<int, 256>& from = _QListWidget::OldIndexList;
    chain.clear();
    // from[i] is the old index of the row that now stands at i. If C of A, B, C was dragged to the
    // top, from holds 2, 0, 1 and the chain becomes C, A, B. An index outside the old chain adds
    // no entry.
    for (int i = 0; i < List()->count() && i < from.size(); ++i) {
        if (from[i] >= 0 && from[i] < old.size())
            chain.append(old[from[i]]);
    }
    RebuildOperatorActive();
    const QListWidgetItem* current = List()->currentItem();
    // The row that is current after the move decides: if it is unchecked, no recomputation is
    // requested.
    if (current && current->checkState() == Qt::Checked)
        UpdatePostProcessing(true, false);
}

void HDRPPChainEditor::operatorItemChanged(QListWidgetItem* item)
{
    const SChainRow at = ChainRowOf(item);
    if (!at.entry)
        return;
    const int r = at.row;
    const bool active = item->checkState() == Qt::Checked;
    // itemChanged also reports new text or a new icon, so only a difference from the remembered
    // flag counts as switching. The entry's own flag stands in for a row not remembered yet and
    // must be read before it is overwritten below.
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

void HDRPPChainEditor::LoadEntryIntoPage(SOperator& entry, int page)
{
    // The counterpart of ResetEntryAndPage: values flow from the entry to the widgets only, and
    // the entry stays unchanged.
    ForEachParameterWidget(
        entry.aParameters, m_pPages->Set(page),
        [](const float* v, HDRSlider* slider) { slider->SetResetToValueF(v[0]); },
        [](const float* v, GUI::CComboBox* combo, QDoubleSpinBox* opacity) {
            {
                // Held back so that showing a stored value does not count as an edit. A mode the
                // combo lacks shows its last item while the entry keeps its own number.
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

void HDRPPChainEditor::selectOperator(int row)
{
    // The list reports -1 when it has been emptied.
    if (row < 0)
        return;
    const int rows = List()->count();
    if (rows > 0 && row < rows) {
        // For an operator the catalogue lacks this is -1. The row still becomes current, but the
        // stack keeps its page and no values are loaded.
        const int k = FindOperatorListItemIdxByRow(unsigned(row));
        if (k >= 0 && k < m_pPages->Stack()->count()) {
            m_pPages->Set(k); // complete before it shows
            m_pPages->Stack()->setCurrentIndex(k);
        }
        if (m_parts.isExpert())
            m_pPages->Stack()->show();
        {
            // setCurrentRow would report the new row and lead straight back into this method.
            const bool wasBlocked = List()->blockSignals(true);
            List()->setCurrentRow(row);
            List()->blockSignals(wasBlocked);
        }
        if (SOperator* entry = EntryAt(row); entry && k >= 0 && k < m_pPages->Count())
            LoadEntryIntoPage(*entry, k);
    }
    // Reached with row 0 when an empty chain has been bound.
    if (rows == 0 && m_parts.isExpert())
        m_pPages->Stack()->hide();
    RebuildOperatorActive();
    m_parts.resize();
}

void HDRPPChainEditor::OnBulkCommand(int which)
{
    // Without a bound preset there is no chain behind the rows.
    if (!m_pCurrentPostProcessing)
        return;
    m_parts.stack->ApplyBulkCommand(which);
    // The command changes the check states of the rows. The flags must be read back before the
    // loop, which copies them into the chain.
    RebuildOperatorActive();
    QVector<SOperator>& chain = m_pCurrentPostProcessing->m_vecOperators;
    for (int i = 0; i < List()->count() && i < chain.size(); ++i)
        chain[i].bActive = m_abOperatorActive[i];
    // One recomputation for the whole command, however many rows it switched.
    UpdatePostProcessing(true, false);
    updateListHeader();
}

// ---- Display toggles ------------------------------------------------------------------------------------

void HDRPPChainEditor::radiusDisplayClicked()
{
    MP_UI_SetRadiusDisplayMode(m_parts.stack->RadiusDisplayButton()->isChecked() ? 1 : 0);
    // The chain itself is untouched here, so m_bKeepPresetTile is raised too, unlike after adding,
    // removing or switching an operator.
    UpdatePostProcessing(true, true);
}

void HDRPPChainEditor::panoramaModeClicked()
{
    MP_UI_SetPanoramaMode(m_parts.stack->PanoramaCheckBox()->isChecked() ? 1 : 0);
    // The series runs after the mode is switched and before the preset is recomputed. Without a
    // series only the preset is computed.
    if (g_pExposureSeries)
        g_pExposureSeries->HDR(false, true);
    UpdatePostProcessing(true, true);
}

// The browser button of the selected operator's page browses its blend mode, the
// page's first combo box.
void HDRPPChainEditor::layermodeTypBrowserButtonClicked()
{
    const int k = m_pPages->CurrentPage(nullptr);
    if (k < 0 || m_pPages->Set(k).apComboBoxes.isEmpty())
        return;
    GUI::CComboBox* combo = m_pPages->Set(k).apComboBoxes[0];
    // The first callback shows a chosen variant and takes it into the chain entry; the second
    // requests the computation and does not touch the value.
    ComboVariants::Run(
        combo,
        [this, combo](int index) {
            {
                // The combo's own signal is held back because TakeWidgetValue hands the value over
                // explicitly.
                const QSignalBlocker block(combo);
                combo->setCurrentIndex(index);
            }
            m_pPages->TakeWidgetValue(combo, false);
        },
        [this] { UpdatePostProcessing(true, true); });
}
