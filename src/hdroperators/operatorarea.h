// HDROperatorArea: the HDR merge operators of the catalogue ":/operators/HDROperators.xml".
// The area is the operator parameter group (untitled; its title follows the
// selected operator) holding one page of sliders per listed operator, and it owns
// the operator list whose current row picks the page. The panel places the list
// apart from the group. Whatever the user changes here (another row, a slider, a
// reset from the list) is reported once through operatorChanged().
#pragma once

#include "hdroperators/operatorgroup.h"

#include <QVector>
#include <array>

class HDRSlider;
class QListWidgetItem;
class QSettings;
class QStackedWidget;
class _QListWidgetWithContextMenu;
struct CatalogueDocument;

class HDROperatorArea : public HDROperatorGroup {
    Q_OBJECT
public:
    static constexpr int SLOTS = 11;
    static constexpr int SLOT_FLOATS = 256;

    // Lists the catalogue's operators (a list `listWidth` wide) and builds their pages.
    HDROperatorArea(const CatalogueDocument& doc, int listWidth, QWidget* parent);

    // The catalogue text, or the shipped catalogue for an empty text; a syntax
    // error prints one line and gives an empty document.
    static CatalogueDocument ReadCatalogue(const QByteArray& text);

    // Read-outs of the selected operator and of the list.
    QString GetKernelName() const;
    // Zeroes SLOTS x SLOT_FLOATS floats and writes the selected operator's slider
    // values at the start of each slot.
    void GetParameterValues(float* block) const;
    QString GetOperatorName(int row) const;
    QString GetHDRAlgorithmText(int row) const { return GetOperatorName(row); }
    int GetCurrentHDRAlgorithmIndex() const;
    int GetHDRAlgorithmAmount() const;
    // The slider of operator row `row`, slot `slot`, or null.
    HDRSlider* Slider(int row, int slot) const;

    // Selects a row and its page without reporting it.
    void SelectSilently(int row);
    // Sets one operator's sliders to their defaults without signals.
    void ResetValues(unsigned row);
    // Every operator at its defaults, and the default row selected.
    void ResetAllValues();
    void SetOperatorStackedWidgetStylesheet();

    // The keys "OperatorDock/Operator" and ".../OperatorNNNN/ParameterNNNN".
    void SaveKeys(QSettings& s) const;
    void LoadKeys(QSettings& s);

    _QListWidgetWithContextMenu* m_pOperatorList = nullptr;
    QStackedWidget* m_pParameterStack = nullptr;

signals:
    void operatorChanged();

public slots:
    void operatorSelected(int row);
    void parameterSliderValueChanged();
    void itemDoubleClicked(QListWidgetItem* item);
    void listItemEntered(QListWidgetItem* item);

private:
    void FillOperatorList(const CatalogueDocument& doc);
    void BuildParameterPages(const CatalogueDocument& doc);

    // One row per listed operator, SLOTS sliders (null where the slot has none).
    QVector<std::array<HDRSlider*, SLOTS>> m_Sliders;
    unsigned m_uOperatorCount = 0;
};
