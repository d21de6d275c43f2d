/*
 * Sets just the translated title; Show() in the header runs it.
 */
#include "mainwindow/pending/sequenceplayer.h"

CSequencePlayer::CSequencePlayer(QWidget* parent) : HDRToolDialog(tr("Bildsequenz Player"), parent) {}
