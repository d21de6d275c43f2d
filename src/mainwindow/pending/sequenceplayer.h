// The image-sequence player: a titled modal dialog whose Show reports how it
// was left.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class CSequencePlayer : public HDRToolDialog {
    Q_OBJECT
public:
    explicit CSequencePlayer(QWidget* parent);
    // Runs the player modally: 0 accepted, 1 rejected.
    int Show() { return exec() == QDialog::Accepted ? 0 : 1; }
};
