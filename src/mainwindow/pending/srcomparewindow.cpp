/*
 * Opens without a title; construction passes on only the parent.
 */
#include "mainwindow/pending/srcomparewindow.h"

CSRCompareWindow::CSRCompareWindow(QWidget* parent) : HDRToolDialog(QString(), parent) {}
