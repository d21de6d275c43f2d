// The gradient window: a modal dialog the main window opens.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class HDRGradientWindow : public HDRToolDialog {
    Q_OBJECT
public:
    explicit HDRGradientWindow(QWidget* parent);
};
