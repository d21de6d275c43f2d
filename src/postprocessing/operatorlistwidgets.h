// The three list widgets of the post-processing dock, as far as the dock's
// construction wires them: the tone-mapping list, the catalogue list with its
// category-filter signals, and the chosen-operator list with its editing and
// bulk-activation signals. Their context menus and the drag reordering are
// added with the operator-list work; until then only the signal surface exists,
// so that the dock's connections are made exactly once and in their final form.
#pragma once

#include <QListWidget>
#include <QVarLengthArray>

class HDRTonemappingListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit HDRTonemappingListWidget(QWidget* parent = nullptr) : QListWidget(parent) {}

signals:
    void contextItemAdd(QListWidgetItem* item);
};

class HDRPostProcessListWidget : public HDRTonemappingListWidget {
    Q_OBJECT
public:
    explicit HDRPostProcessListWidget(QWidget* parent = nullptr) : HDRTonemappingListWidget(parent) {}

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterPanorama();
    void contextFilterNone();
};

class _QListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit _QListWidget(QWidget* parent = nullptr) : QListWidget(parent) {}

    // After a reordering: entry i is the row the item now in row i had before.
    static QVarLengthArray<int, 256> OldIndexList;

signals:
    void itemContextRemoveAllClicked();
    void itemContextRemoveClicked(QListWidgetItem* item);
    void itemContextCopyClicked(QListWidgetItem* item);
    void itemContextResetClicked(QListWidgetItem* item);
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
};
