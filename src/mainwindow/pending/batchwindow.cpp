/*
 * Creates the batch dialog with an empty title under its parent.
 */
#include "mainwindow/pending/batchwindow.h"

HDRBatchWindow::HDRBatchWindow(QWidget* parent, HDROperatorDockWidget*, HDRPresetsDockWidget*)
    : HDRToolDialog(QString(), parent)
{
}
