// The algorithm browser: a modal dialog that takes its shortcut category from the registry.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class HDRAlgorithmBrowser : public HDRToolShortcutDialog {
    Q_OBJECT
public:
    explicit HDRAlgorithmBrowser(QWidget* parent);
};
