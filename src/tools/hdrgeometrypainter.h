// Stand-in for the geometry painter: a modal dialog that takes its shortcut
// category from the registry; until the geometry shapes exist a refresh changes
// nothing.
#pragma once

#include "app/hdrtooldialog.h"

class CGeometryPainter : public HDRToolShortcutDialog {
    Q_OBJECT
public:
    explicit CGeometryPainter(QWidget* parent) : HDRToolShortcutDialog(QString(), parent) {}
    void Refresh() {}
};
