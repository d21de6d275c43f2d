/*
 * Built on HDRToolShortcutDialog rather than HDRToolDialog, and given no title.
 */
#include "mainwindow/pending/rawmodule.h"

CRawModule::CRawModule(QWidget* parent) : HDRToolShortcutDialog(QString(), parent) {}
