// The add-on commands hand their work to the installer of the per-user folder with
// the real dialogs; the textures come from the per-user add-on texture folder and
// the application's texture folder; the siblings from the family folder.
#include "mainwindow/shell/addoncontroller.h"

#include "addons/addoninstaller.h"
#include "addons/addonprompter.h"
#include "addons/texturelibrary.h"
#include "app/document.h"
#include "app/options.h"
#include "app/platform.h"
#include "mainwindow/output/output_sendto.h"

#include <QComboBox>
#include <QFile>
#include <QSettings>
#include <iostream>
#include <utility>

namespace Shell {

namespace {

CTextureLibrary Library(const QString& userFolder)
{
    return CTextureLibrary(QFile::encodeName(userFolder + "Addons/textures/").toStdString(),
                           QFile::encodeName(Platform::ResourceFolder() + "/textures/").toStdString(),
                           [](const std::string& line) { std::cout << line << std::endl; });
}

const char* const kSelectedFile = "selectedexternal.ini";
const char* const kSelectedKey = "Selected";

} // namespace

CAddonController::CAddonController(QString userFolder, QWidget* dialogParent, Documents::IDocument& document)
    : m_strUserFolder(std::move(userFolder)), m_pDialogParent(dialogParent), m_Document(document),
      m_Registry(m_strUserFolder)
{
}

void CAddonController::AddonCleanupFiles()
{
    CAddonWidgetPrompter prompter(m_pDialogParent);
    CAddonInstaller(m_strUserFolder, prompter).AddonCleanupFiles();
}

void CAddonController::AddonLoadAllInformation()
{
    m_Registry = CAddonRegistry(m_strUserFolder);
    m_Registry.AddonLoadAllInformation();
}

void CAddonController::ImportCommand()
{
    // The remembered dialog folder, unless the options name a results folder: then
    // the options' presets folder.
    QString start = m_Document.pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
    if (settings && !settings->Path(SProgramSettings::ePATH_RESULTS).isEmpty())
        start = settings->Path(SProgramSettings::ePATH_PRESETS);
    CAddonWidgetPrompter prompter(m_pDialogParent);
    CAddonInstaller(m_strUserFolder, prompter).ImportCommand(start, m_Imported);
}

void CAddonController::AddonImport(const QString& path)
{
    CAddonWidgetPrompter prompter(m_pDialogParent);
    CAddonInstaller(m_strUserFolder, prompter).AddonImport(path, m_Imported);
}

void CAddonController::RemoveCommand()
{
    CAddonWidgetPrompter prompter(m_pDialogParent);
    CAddonInstaller(m_strUserFolder, prompter).RemoveCommand(m_Registry, m_Removed);
}

void CAddonController::InfoCommand()
{
    CAddonWidgetPrompter prompter(m_pDialogParent);
    CAddonInstaller(m_strUserFolder, prompter).InfoCommand(m_Registry, m_Imported, m_Removed);
}

void CAddonController::LoadTexture(const QString& name, int slot, int width, int height, int itemsize, int type,
                                   int convert)
{
    Library(m_strUserFolder).LoadTexture(QFile::encodeName(name).toStdString(), slot, width, height, itemsize, type,
                                         convert);
}

void CAddonController::FreeAllTextures()
{
    Library(m_strUserFolder).FreeAllTextures();
    m_bTexturesLoaded = false;
}

void CAddonController::LoadAllTextures()
{
    // The valid add-ons of the start-up scan decide the families.
    const TextureCatalogue::Families families = TextureCatalogue::EnabledFamilies(m_Registry.Slots());
    Library(m_strUserFolder).LoadAllTextures(families);
    m_bTexturesLoaded = true;
}

void CAddonController::EnsureTexturesLoaded()
{
    if (!m_bTexturesLoaded)
        LoadAllTextures();
}

void CAddonController::LoadAllLumetraSeriesIniInformation()
{
    for (const Output::SSibling& s : Output::ReadSiblings(Platform::FamilyFolder())) {
        m_SiblingNames << s.displayName;
        m_SiblingIdentifiers << s.application;
        m_SiblingPaths << s.program;
    }
}

void CAddonController::SaveSelectedLumetraVersionToIni(const QComboBox* combo) const
{
    if (!combo || m_SiblingNames.isEmpty())
        return;
    QSettings ini(m_strUserFolder + QLatin1String(kSelectedFile), QSettings::IniFormat);
    ini.setValue(QLatin1String(kSelectedKey), combo->currentText());
}

void CAddonController::LoadSelectedLumetraVersionFromIni(QComboBox* combo) const
{
    if (!combo)
        return;
    const QSettings ini(m_strUserFolder + QLatin1String(kSelectedFile), QSettings::IniFormat);
    if (!ini.contains(QLatin1String(kSelectedKey)))
        return;
    const QString selected = ini.value(QLatin1String(kSelectedKey)).toString();
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == selected)
            combo->setCurrentIndex(i);
}

} // namespace Shell
