/*
 * Gives the shared dialog base its translated title and the parent.
 */
#include "mainwindow/pending/benchmarkwindow.h"

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent) : HDRToolDialog(tr("Benchmark"), parent) {}
