/*
 * Titles the dialog with a string translated at construction time.
 */
#include "mainwindow/pending/statisticwindow.h"

HDRStatisticWindow::HDRStatisticWindow(QWidget* parent) : HDRToolDialog(tr("Statistik"), parent) {}
