// The about window: a titled modal dialog the main window opens.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class HDRAboutWindow : public HDRToolDialog {
    Q_OBJECT
public:
    explicit HDRAboutWindow(QWidget* parent);
};
