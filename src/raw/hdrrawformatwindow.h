// Stand-in for the RAW format window: a titled modal dialog the main window
// opens, empty until the camera list exists.
#pragma once

#include "app/hdrtooldialog.h"

class HDRRawformatWindow : public HDRToolDialog {
    Q_OBJECT
public:
    explicit HDRRawformatWindow(QWidget* parent) : HDRToolDialog(tr("Rawformat Window"), parent) {}
};
