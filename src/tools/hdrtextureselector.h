// Stand-in for the texture selector: a modal dialog the main window opens,
// empty until the texture view exists.
#pragma once

#include "app/hdrtooldialog.h"

class CTextureSelector : public HDRToolDialog {
    Q_OBJECT
public:
    explicit CTextureSelector(QWidget* parent) : HDRToolDialog(QString(), parent) {}
};
