// The main window's add-on members: the start-up clean-up and scan, and the three
// commands of the "Addons" menu, handed to the add-on registry and installer of
// its per-user folder with the real dialogs.
#include "mainwindow/shell/hdrmainwindow.h"

#include "addons/addoninstaller.h"
#include "addons/addonprompter.h"
#include "app/options.h"

void HDRMainWindow::AddonCleanupFiles()
{
    CAddonWidgetPrompter prompter(this);
    CAddonInstaller(m_strUserFolder, prompter).AddonCleanupFiles();
}

void HDRMainWindow::AddonLoadAllInformation()
{
    m_sAddons = CAddonRegistry(m_strUserFolder);
    m_sAddons.AddonLoadAllInformation();
}

void HDRMainWindow::importAddonClicked()
{
    // The remembered dialog folder, unless the options name a results folder: then
    // the options' presets folder.
    QString start = Document().pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
    if (settings && !settings->Path(SProgramSettings::ePATH_RESULTS).isEmpty())
        start = settings->Path(SProgramSettings::ePATH_PRESETS);
    CAddonWidgetPrompter prompter(this);
    CAddonInstaller(m_strUserFolder, prompter).ImportCommand(start, m_slAddonsImported);
}

void HDRMainWindow::AddonImport(QString path)
{
    CAddonWidgetPrompter prompter(this);
    CAddonInstaller(m_strUserFolder, prompter).AddonImport(path, m_slAddonsImported);
}

void HDRMainWindow::removeAddonClicked()
{
    CAddonWidgetPrompter prompter(this);
    CAddonInstaller(m_strUserFolder, prompter).RemoveCommand(m_sAddons, m_slAddonsRemoved);
}

void HDRMainWindow::infoAddonClicked()
{
    CAddonWidgetPrompter prompter(this);
    CAddonInstaller(m_strUserFolder, prompter).InfoCommand(m_sAddons, m_slAddonsImported, m_slAddonsRemoved);
}
