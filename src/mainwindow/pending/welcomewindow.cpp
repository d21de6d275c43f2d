#include "mainwindow/pending/welcomewindow.h"

HDRWelcomeWindow::HDRWelcomeWindow(const QString& text, const QString&, bool, QWidget* parent)
    : HDRToolDialog(QString(), parent), m_strText(text)
{
}
