// The stencil painter: a modal dialog the main window opens.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class CStencilPainter : public HDRToolDialog {
    Q_OBJECT
public:
    explicit CStencilPainter(QWidget* parent);
};
