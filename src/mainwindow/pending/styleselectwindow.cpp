/*
 * Keeps confirmed and working values apart until confirmation.
 */
#include "mainwindow/pending/styleselectwindow.h"

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent) : HDRToolDialog(tr("Styles..."), parent) {}

void HDRStyleSelectWindow::SetData(int colour, bool rounded)
{
    // Both pairs start equal, so confirming without an edit changes nothing.
    m_iColor = m_iWorkColor = colour;
    m_bRounded = m_bWorkRounded = rounded;
}

void HDRStyleSelectWindow::confirmClicked()
{
    m_iColor = m_iWorkColor;
    m_bRounded = m_bWorkRounded;
    accept();
}
