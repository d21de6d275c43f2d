/*
 * The title is translated once, when the dialog is constructed.
 */
#include "mainwindow/pending/panoramaview.h"

HDRPanoramaView::HDRPanoramaView(QWidget* parent) : HDRToolDialog(tr("Panorama Viewer"), parent) {}
