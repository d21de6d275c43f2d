// The main window's add-on commands: loading, cleaning up, importing, removing
// and describing add-ons leave the program as it is.
#include "mainwindow/shell/hdrmainwindow.h"

void HDRMainWindow::AddonCleanupFiles() {}
void HDRMainWindow::AddonLoadAllInformation() {}
void HDRMainWindow::importAddonClicked() {}
void HDRMainWindow::removeAddonClicked() {}
void HDRMainWindow::infoAddonClicked() {}
