// The geometry painter: a modal dialog that takes its shortcut category from the
// registry; a refresh changes nothing.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class CGeometryPainter : public HDRToolShortcutDialog {
    Q_OBJECT
public:
    explicit CGeometryPainter(QWidget* parent);
    void Refresh() {}
};
