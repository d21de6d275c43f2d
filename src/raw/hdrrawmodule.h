// Stand-in for the RAW adjust module: a modal dialog that takes its shortcut
// category from the registry, empty until the RAW adjustment window exists.
#pragma once

#include "app/hdrtooldialog.h"

class CRawModule : public HDRToolShortcutDialog {
    Q_OBJECT
public:
    explicit CRawModule(QWidget* parent) : HDRToolShortcutDialog(QString(), parent) {}
};
