// The RAW format window: a titled modal dialog the main window opens.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class HDRRawformatWindow : public HDRToolDialog {
    Q_OBJECT
public:
    explicit HDRRawformatWindow(QWidget* parent);
};
