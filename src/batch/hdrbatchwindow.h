// Stand-in for the batch window: a modal dialog the main window opens; it is
// given the operator and presets docks it will work with. Until the batch run
// with its load, preview and process threads exists, it is an empty dialog.
#pragma once

#include "app/hdrtooldialog.h"

class HDROperatorDockWidget;
class HDRPresetsDockWidget;

class HDRBatchWindow : public HDRToolDialog {
    Q_OBJECT
public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget*, HDRPresetsDockWidget*) : HDRToolDialog(QString(), parent)
    {
    }
};
