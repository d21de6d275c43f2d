/*
 * Leaves the title empty and hands the parent to HDRToolDialog.
 */
#include "mainwindow/pending/stencilpainter.h"

CStencilPainter::CStencilPainter(QWidget* parent) : HDRToolDialog(QString(), parent) {}
