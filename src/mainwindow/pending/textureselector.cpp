#include "mainwindow/pending/textureselector.h"

CTextureSelector::CTextureSelector(QWidget* parent) : HDRToolDialog(QString(), parent) {}
