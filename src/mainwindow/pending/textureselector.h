// The texture selector: a modal dialog the main window opens.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class CTextureSelector : public HDRToolDialog {
    Q_OBJECT
public:
    explicit CTextureSelector(QWidget* parent);
};
