// The main window's texture members hand the work to the texture library over the
// per-user add-on texture folder and the application's texture folder.
#include "mainwindow/shell/hdrmainwindow.h"

#include <QFile>
#include <iostream>

#include "addons/texturelibrary.h"
#include "app/platform.h"

namespace {

CTextureLibrary Library(const QString& userFolder)
{
    return CTextureLibrary(QFile::encodeName(userFolder + "Addons/textures/").toStdString(),
                           QFile::encodeName(Platform::ResourceFolder() + "/textures/").toStdString(),
                           [](const std::string& line) { std::cout << line << std::endl; });
}

} // namespace

void HDRMainWindow::LoadTexture(const QString& name, int slot, int width, int height, int itemsize, int type,
                                int convert)
{
    Library(m_strUserFolder).LoadTexture(QFile::encodeName(name).toStdString(), slot, width, height, itemsize, type,
                                         convert);
}

void HDRMainWindow::FreeAllTextures()
{
    Library(m_strUserFolder).FreeAllTextures();
    m_bTexturesLoaded = false;
}

void HDRMainWindow::LoadAllTextures()
{
    // The valid add-ons of the start-up scan decide the families.
    const TextureCatalogue::Families families = TextureCatalogue::EnabledFamilies(m_sAddons.Slots());
    Library(m_strUserFolder).LoadAllTextures(families);
    m_bTexturesLoaded = true;
}
