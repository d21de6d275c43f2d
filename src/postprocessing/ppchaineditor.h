// HDRPPChainEditor: the chain editor of the post-processing dock. It binds a
// preset to the chosen-operator list and carries out every edit of the preset's
// operator chain (add, copy, reset, remove, remove all, reorder, activate,
// select, the list menu's bulk commands), owns the parameter pages of the
// catalogue's operators, plays a texture slider in real time, and asks for a
// recomputation at the end of every edit (updateCurrentPostProcessing).
//
// Three things are kept in step: the preset's chain, the chosen-operator list
// (row i shows chain entry i) and the parameter page of the selected row.
#pragma once

#include "postprocessing/ppparameterpages.h"

#include <QObject>
#include <QVarLengthArray>
#include <functional>

class CPostProcessing;
class HDRPPCatalogue;
class HDRPPCatalogueLists;
class HDRPPFilterStack;
class QListWidgetItem;
class _QListWidget;
struct SOperator;

class HDRPPChainEditor : public QObject {
    Q_OBJECT
public:
    using SParameterSet = HDRPPParameterPages::SParameterSet;

    // What the editor works on; all of it outlives the editor.
    struct SParts {
        QWidget* dock = nullptr; // parent of the pages and of the questions
        const HDRPPCatalogue* catalogue = nullptr;
        HDRPPCatalogueLists* lists = nullptr;
        HDRPPFilterStack* stack = nullptr;
        std::function<bool()> isExpert; // the page stack is shown in the expert mode only
        std::function<void()> resize;   // fits the dock's content after another page is shown
    };
    explicit HDRPPChainEditor(SParts parts);

    HDRPPParameterPages* Pages() const { return m_pPages; }
    _QListWidget* List() const;
    CPostProcessing* CurrentPostProcessing() const { return m_pCurrentPostProcessing; }

    // Binds a preset (not owned; null for none) and rebuilds the chosen-operator list.
    void SetCurrentPostProcessing(CPostProcessing* preset);
    // Marks the preset and asks for a recomputation; nothing without a preset.
    void UpdatePostProcessing(bool updateNeeded, bool keepPresetTile);
    // Empties the chain without asking.
    void clearOperatorList();
    // The active flags of the rows as last rebuilt.
    const QVarLengthArray<bool, 256>& OperatorActiveFlags() const { return m_abOperatorActive; }
    // The catalogue index of the operator in a row of the chosen-operator list; -1 for none.
    int FindOperatorListItemIdxByRow(unsigned int row) const;
    // The section titles and the chosen group's title and list height.
    void updateListHeader();
    void updateAllLayerIcons();

    // Asks the user (with the dock's translated title) unless confirmations are off.
    static bool Confirm(QWidget* parent, const char* title, const QString& text);

signals:
    // A chain edit wants the bound preset computed again; connected directly, so it runs inside the edit.
    void updateCurrentPostProcessing();

public slots:
    QListWidgetItem* addOperator(QListWidgetItem* item, bool bSelect = true);
    void addNewOperator(QListWidgetItem* item);
    void removeAllOperators();
    void removeOperator(QListWidgetItem* item);
    void copyOperator(QListWidgetItem* item);
    void resetOperator(QListWidgetItem* item);
    void operatorItemChanged(QListWidgetItem* item);
    void selectOperator(int row);
    void operatorOrderChanged();
    // Carries out a bulk command of the chosen group's stack buttons on the chain.
    void OnBulkCommand(int which);
    void panoramaModeClicked();
    void radiusDisplayClicked();
    // The variant browser of the selected page's blend mode.
    void layermodeTypBrowserButtonClicked();
    // Plays the texture slider whose button sent the click once through its range (ppchainplayback.cpp).
    void sliderButtonPressed();

private:
    // A row of the chosen-operator list with what a chain edit needs of it.
    struct SChainRow {
        int row = -1;               // -1: no preset bound, no item, or the item is not in the list
        SOperator* entry = nullptr; // the row's chain entry; null when the chain has none there
        int page = -1;              // the page of the row's operator; -1 when the catalogue lacks it
    };
    void ConnectList();
    void RebuildOperatorActive();
    void ShowParameterStackByRows();
    SChainRow ChainRowOf(const QListWidgetItem* item) const;
    // The chain entry of a row; null without a bound preset or when the chain has no entry there.
    SOperator* EntryAt(int row) const;
    void LoadEntryIntoPage(SOperator& entry, int page);
    // Points a page's pickers at the bound preset and the current series.
    void BindPickers(const SParameterSet& set) const;
    void ResetEntryAndPage(SOperator& entry, int page);
    SOperator NewEntryHeader(int catalogueIndex) const;
    bool Confirm(const char* title, const QString& text) const { return Confirm(m_parts.dock, title, text); }

    SParts m_parts;
    HDRPPParameterPages* m_pPages = nullptr;
    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    QVarLengthArray<bool, 256> m_abOperatorActive;
};
