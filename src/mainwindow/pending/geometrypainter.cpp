/*
 * Gives the shortcut dialog base an empty string and the parent.
 */
#include "mainwindow/pending/geometrypainter.h"

CGeometryPainter::CGeometryPainter(QWidget* parent) : HDRToolShortcutDialog(QString(), parent) {}
