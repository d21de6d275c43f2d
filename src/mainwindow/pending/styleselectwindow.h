// The style selection window: the confirmed base colour and corner flag, and the
// working copies the dialog edits until it is confirmed.
#pragma once

#include "mainwindow/pending/tooldialog.h"

class HDRStyleSelectWindow : public HDRToolDialog {
    Q_OBJECT
public:
    explicit HDRStyleSelectWindow(QWidget* parent);
    void SetData(int colour, bool rounded);
    // Confirmed values, then the working copies the dialog edits.
    int m_iColor = 0x3F3F3F;
    bool m_bRounded = false;
    int m_iWorkColor = 0x3F3F3F;
    bool m_bWorkRounded = false;

public slots:
    void confirmClicked();
};
