// The preset combination window: a modal dialog the main window opens; it is
// given the presets dock whose presets it combines.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class HDRPresetsDockWidget;

class HDRPresetCombineWindow : public HDRToolDialog {
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presets);
};
