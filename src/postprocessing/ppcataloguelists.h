// HDRPPCatalogueLists: the catalogue lists of the post-processing dock, the (hidden)
// Tonemapping section with the tone-mapping list and the collapsible
// "Post-Processing Filter" section with the search field and the list of every
// other operator, and the nine category filter buttons behind that list's menu.
// It owns one list item per catalogue entry, narrows the catalogue list by search
// text and category, and keeps the two section titles current. An operator the
// user asks to add (double click or menu) is announced by addRequested().
//
// The widgets are the dock's children, placed in the dock's content layout; the
// texts stay in the dock's translation context.
#pragma once

#include <QObject>
#include <QVarLengthArray>

class HDRCollapsible;
class HDRPPCatalogue;
class HDRPostProcessListWidget;
class HDRTonemappingListWidget;
class QHBoxLayout;
class QLineEdit;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;
class QWidget;

class HDRPPCatalogueLists : public QObject {
    Q_OBJECT
public:
    // Builds both sections into `content`; the buttons also highlight the dock in `mainWindow`.
    HDRPPCatalogueLists(const HDRPPCatalogue& catalogue, QWidget* dock, QVBoxLayout* content, QWidget* mainWindow);

    // Makes the list item of every catalogue entry and files it in its list,
    // sorted by display name within its category.
    void AddEffectsToListWidgets();
    // The section titles with their counts: "Tonemapping (n)", "Post-Processing Filter (shown/all)".
    void UpdateHeaders();
    void ResetAllFilterButtons();

    // The list item of catalogue index `index`; null outside the catalogue.
    QListWidgetItem* OperatorItem(int index) const { return m_apOperatorItems.value(index, nullptr); }
    // The list item of an operator id; null when no item carries it.
    QListWidgetItem* FindOperatorListItem(unsigned int id) const;
    // The catalogue index of an item's operator (by its id); -1 when the catalogue lacks it.
    int IndexOf(const QListWidgetItem* item) const;

    HDRCollapsible* TonemappingSection() const { return m_pTonemappingSection; }
    HDRCollapsible* PostProcessSection() const { return m_pPostProcessSection; }
    HDRTonemappingListWidget* TonemappingList() const { return m_pTonemappingList; }
    HDRPostProcessListWidget* PostProcessList() const { return m_pPostProcessList; }
    QLineEdit* SearchLineEdit() const { return m_pSearchLineEdit; }
    // Filter buttons: 0 all on, 1..7 the categories of the type colours (7 panorama), 8 all off.
    QPushButton* FilterButton(int i) const { return i >= 0 && i < 9 ? m_apFilterButtons[i] : nullptr; }
    QHBoxLayout* FilterButtonLayout() const { return m_pFilterButtonLayout; }

    // Connects a control's signal to the main window's highlight of the dock, when it offers one.
    static void ConnectHighlight(QObject* sender, const char* signal, QWidget* mainWindow);

signals:
    // The user asked to add the operator of a catalogue list item to the chain.
    void addRequested(QListWidgetItem* item);
    // The catalogue list was narrowed again and the section titles follow it.
    void filterApplied();

public slots:
    void updateFilterList();
    void filterButtonClicked();
    void removeFilterButtonMargins();

private:
    void BuildFilterButtons(QWidget* dock, QWidget* mainWindow);

    const HDRPPCatalogue& m_catalogue;
    QVarLengthArray<QListWidgetItem*, 256> m_apOperatorItems;
    HDRCollapsible* m_pTonemappingSection = nullptr;
    HDRTonemappingListWidget* m_pTonemappingList = nullptr;
    HDRCollapsible* m_pPostProcessSection = nullptr;
    QLineEdit* m_pSearchLineEdit = nullptr;
    QWidget* m_pFilterButtonRow = nullptr;
    QHBoxLayout* m_pFilterButtonLayout = nullptr;
    QPushButton* m_apFilterButtons[9] = {};
    HDRPostProcessListWidget* m_pPostProcessList = nullptr;
};
