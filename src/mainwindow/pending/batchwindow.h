// The batch window: a modal dialog the main window opens; it is given the
// operator and presets docks it works with.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class HDROperatorDockWidget;
class HDRPresetsDockWidget;

class HDRBatchWindow : public HDRToolDialog {
    Q_OBJECT
public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operators, HDRPresetsDockWidget* presets);
};
