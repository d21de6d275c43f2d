// The RAW module window: a modal dialog that takes its shortcut category from the registry.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class CRawModule : public HDRToolShortcutDialog {
    Q_OBJECT
public:
    explicit CRawModule(QWidget* parent);
};
