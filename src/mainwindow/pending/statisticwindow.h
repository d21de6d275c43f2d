// The usage-statistics window: a titled modal dialog the main window opens.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class HDRStatisticWindow : public HDRToolDialog {
    Q_OBJECT
public:
    explicit HDRStatisticWindow(QWidget* parent);
};
