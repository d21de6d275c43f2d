/*
 * Gives the shortcut dialog base an empty string and the parent.
 */
#include "mainwindow/pending/algorithmbrowser.h"

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent) : HDRToolShortcutDialog(QString(), parent) {}
