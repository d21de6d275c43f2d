// Stand-in for the comparison window: a modal dialog the main window opens,
// empty until the comparison view exists.
#pragma once

#include "app/hdrtooldialog.h"

class CSRCompareWindow : public HDRToolDialog {
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget* parent) : HDRToolDialog(QString(), parent) {}
};
