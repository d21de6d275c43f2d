// Stand-in for the image-sequence player: a titled modal dialog whose Show
// reports how it was left; it plays nothing until the sequence view exists.
#pragma once

#include "app/hdrtooldialog.h"

class CSequencePlayer : public HDRToolDialog {
    Q_OBJECT
public:
    explicit CSequencePlayer(QWidget* parent) : HDRToolDialog(tr("Bildsequenz Player"), parent) {}
    // Runs the player modally: 0 accepted, 1 rejected.
    int Show() { return exec() == QDialog::Accepted ? 0 : 1; }
};
