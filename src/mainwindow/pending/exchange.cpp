// The main window's exchange commands: printing the result, handing it to a
// sibling program of the family or to one of the four external editors, and
// choosing a sibling program leave the result and the choice as they are.
#include "mainwindow/shell/hdrmainwindow.h"

void HDRMainWindow::LoadSelectedLumetraVersionFromIni() {}
void HDRMainWindow::SelectedLumetraComboBoxChanged(int) {}
void HDRMainWindow::printResultImage() {}
void HDRMainWindow::sendResultImageToLumetra() {}
void HDRMainWindow::sendResultImageTo() {}
void HDRMainWindow::sendResultImageToNo1() {}
void HDRMainWindow::sendResultImageToNo2() {}
void HDRMainWindow::sendResultImageToNo3() {}
void HDRMainWindow::sendResultImageToNo4() {}
