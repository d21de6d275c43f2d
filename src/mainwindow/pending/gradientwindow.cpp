/*
 * Creates the gradient dialog with an empty title under its parent.
 */
#include "mainwindow/pending/gradientwindow.h"

HDRGradientWindow::HDRGradientWindow(QWidget* parent) : HDRToolDialog(QString(), parent) {}
