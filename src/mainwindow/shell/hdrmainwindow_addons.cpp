// The main window's add-on commands hand the work to the add-on packages of
// its per-user folder.
#include "mainwindow/shell/hdrmainwindow.h"

#include "addons/addonpackages.h"

void HDRMainWindow::AddonCleanupFiles() { CAddonPackages(m_strUserFolder).CleanupFiles(); }
void HDRMainWindow::AddonLoadAllInformation()
{
    m_sAddons = CAddonRegistry(m_strUserFolder);
    m_sAddons.AddonLoadAllInformation();
}
void HDRMainWindow::importAddonClicked() { CAddonPackages(m_strUserFolder).Import(); }
void HDRMainWindow::removeAddonClicked() { CAddonPackages(m_strUserFolder).Remove(); }
void HDRMainWindow::infoAddonClicked() { CAddonPackages(m_strUserFolder).ShowInformation(); }
