// HDRPPParameterPages: the parameter pages of the post-processing catalogue, one
// per operator at the catalogue's index, in a stack the dock places; the widgets
// of each page by kind; the slots of those widgets, which take a final value into
// the chain entry of the selected row; and the geometry clipboard. What it needs
// of the chain editor comes through Host; what the editor does about an edit
// goes out through parameterEdited.
#pragma once

#include "pipeline/operatorcatalogue.h"

#include <QObject>
#include <QString>
#include <QVarLengthArray>
#include <QVector>
#include <functional>

class CatalogueElement;
class HDRPositionPicker;
class HDRSlider;
class QDoubleSpinBox;
class QPushButton;
class QStackedWidget;
class QWidget;
struct SOperator;
namespace GUI {
class CComboBox;
}

class HDRPPParameterPages : public QObject {
    Q_OBJECT
public:
    // The widgets of one parameter page, by kind, in the document order of their
    // elements. The page owns the widgets; the set only points at them.
    struct SParameterSet {
        template <typename T>
        using Array = QVarLengthArray<T*, 16>;
        Array<GUI::CComboBox> apComboBoxes;
        Array<QDoubleSpinBox> apOpacitySpinBoxes;
        Array<HDRSlider> apSliders;
        Array<QPushButton> apTextureButtons;
        // The slider each texture button serves: entry j is the index in apSliders of button j's slider.
        QVarLengthArray<int, 16> aiTextureSliders;
        Array<HDRPositionPicker> apPositionPickers;
        Array<HDRPositionPicker> apLinePickers;
        Array<HDRPositionPicker> apColorPickers;
        Array<HDRPositionPicker> apSplinePickers;
        Array<HDRPositionPicker> apGeometryPickers;
        Array<QPushButton> apGeometryEditButtons;
        Array<QPushButton> apGeometryCopyButtons;
        Array<QPushButton> apGeometryPasteButtons;
        Array<QPushButton> apGeometryDeleteButtons;
    };

    // What the pages ask of the chain editor about its selected row.
    struct Host {
        std::function<int()> currentRow;                   // -1: no row selected
        std::function<int(int row)> pageOfRow;              // the catalogue index of the row's operator; -1 none
        std::function<SOperator*(int row)> entryAt;         // null without a bound preset or entry
        std::function<bool(int row)> rowChecked;            // the row's operator is switched on
        std::function<QString(int row)> rowCaption;         // the name shown for the row
        std::function<bool(const char* title, const QString& text)> Confirm; // asks with a title translated in the dock's context
        std::function<void(const SParameterSet& set)> pageBuilt; // a page was built after the catalogue was read
    };

    HDRPPParameterPages(QWidget* parent, Host host);

    QStackedWidget* Stack() const { return m_pStack; }
    // The number of pages, built or not.
    int Count() const { return m_aSets.size(); }
    // The widgets of a page; a page not built yet is built here.
    const SParameterSet& Set(int index);
    bool IsBuilt(int index) const { return m_abBuilt.at(index); }
    // Builds every page not built yet (the stack does when its size is first asked for).
    void BuildAll();
    // Calls `f` with every page built so far.
    void ForEachBuilt(const std::function<void(const SParameterSet&)>& f) const;
    // Appends the page of one catalogue operator (the catalogue's page builder): its
    // box and title at once, its controls when the page is first needed.
    void BuildPage(const CatalogueElement& op, const QString& title, OperatorCatalogue::Report& report);
    // The page of the current row's operator (-1 for none); the row through `row`.
    int CurrentPage(int* row) const;
    // Takes a parameter widget's value into the current row's chain entry; with
    // `recompute` the preset is then computed when the row is switched on.
    void TakeWidgetValue(QObject* from, bool recompute = true);
    // The slider a texture button of the open page serves; null for any other object.
    HDRSlider* TextureSliderOf(const QObject* button, int* sliderIndex) const;
    // Shape s of the geometry clipboard: eight floats.
    const float* GeometryClipboard(int shape) const { return m_fGeometryClipboard[shape]; }
    // The index of the j-th parameter of a kind in an entry; -1 when it has none.
    static int ParameterOfKind(const SOperator& entry, int kind, int j);

public slots:
    void parameterValueChanged();
    void opactiySpinBoxValueChanged();
    void geometryButtonPressed();
    void textureButtonPressed();

signals:
    // A value went into the entry: `changed` when the switched-on row's result
    // changes, `recompute` when the preset is to be computed now, `layerChanged`
    // when the rows' layer icons are to be redrawn.
    void parameterEdited(bool changed, bool recompute, bool layerChanged);
    // The browser button of a blend-mode row was clicked.
    void blendModeBrowserRequested();

private:
    // Builds the controls of page `index` into its box.
    void BuildControls(int index, OperatorCatalogue::Report* report);

    Host m_host;
    QStackedWidget* m_pStack = nullptr;
    QVector<SParameterSet> m_aSets;
    // Each page's operator element until its controls are built (then released).
    QVector<CatalogueElement> m_aPending;
    QVector<bool> m_abBuilt;
    float m_fGeometryClipboard[32][8] = {};
};
