// The benchmark window: a titled modal dialog the main window opens.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class HDRBenchmarkWindow : public HDRToolDialog {
    Q_OBJECT
public:
    explicit HDRBenchmarkWindow(QWidget* parent);
};
