/*
 * Builds the dialog without a title; the parent goes to HDRToolDialog.
 */
#include "mainwindow/pending/presetcombinewindow.h"

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget*)
    : HDRToolDialog(QString(), parent)
{
}
