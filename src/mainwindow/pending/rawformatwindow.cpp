/*
 * Gives the dialog its translated title and hands on the parent.
 */
#include "mainwindow/pending/rawformatwindow.h"

HDRRawformatWindow::HDRRawformatWindow(QWidget* parent) : HDRToolDialog(tr("Rawformat Window"), parent) {}
