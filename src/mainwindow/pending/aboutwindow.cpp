/*
 * Gives the shared dialog base its translated title and the parent.
 */
#include "mainwindow/pending/aboutwindow.h"

HDRAboutWindow::HDRAboutWindow(QWidget* parent) : HDRToolDialog(tr("Über Noctaro..."), parent) {}
