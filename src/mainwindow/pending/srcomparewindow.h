// The comparison window: a modal dialog the main window opens.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class CSRCompareWindow : public HDRToolDialog {
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget* parent);
};
