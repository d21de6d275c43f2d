// Stand-in for the style selection window: the confirmed base colour and corner
// flag, and the working copies the dialog edits until it is confirmed. Until
// its colour and corner controls exist, nothing edits the working copies but
// the caller.
#pragma once

#include "app/hdrtooldialog.h"

class HDRStyleSelectWindow : public HDRToolDialog {
    Q_OBJECT
public:
    explicit HDRStyleSelectWindow(QWidget* parent) : HDRToolDialog(tr("Styles..."), parent) {}
    void SetData(int colour, bool rounded)
    {
        m_iColor = m_iWorkColor = colour;
        m_bRounded = m_bWorkRounded = rounded;
    }
    // Confirmed values, then the working copies the dialog edits.
    int m_iColor = 0x3F3F3F;
    bool m_bRounded = false;
    int m_iWorkColor = 0x3F3F3F;
    bool m_bWorkRounded = false;

public slots:
    void confirmClicked()
    {
        m_iColor = m_iWorkColor;
        m_bRounded = m_bWorkRounded;
        accept();
    }
};
