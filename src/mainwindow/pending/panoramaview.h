// The panorama viewer: a titled modal dialog the main window opens.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class HDRPanoramaView : public HDRToolDialog {
    Q_OBJECT
public:
    explicit HDRPanoramaView(QWidget* parent);
};
