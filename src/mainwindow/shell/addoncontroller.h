// What the installation adds to the program, for the main window: the add-on
// slots of this run (scanned once at start-up, changed only by the "Addons"
// menu's commands, whose packages take effect at the next start), the texture
// library those add-ons enable, and the family's installed sibling programs that
// the send-to combo box lists, with its remembered choice. The window builds one
// before its docks, which read the slots; the work itself is done by the add-on
// registry, installer and texture library below.
#pragma once

#include "addons/addonregistry.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;
namespace Documents {
class IDocument;
}

namespace Shell {

class CAddonController {
public:
    // Add-ons live in `userFolder`; the commands ask over `dialogParent`; the document's
    // remembered dialog folder is where the import dialog opens when the options name none.
    CAddonController(QString userFolder, QWidget* dialogParent, Documents::IDocument& document);

    // ---- Add-ons
    // Removes the files of packages marked for removal in an earlier run.
    void AddonCleanupFiles();
    // Scans the 128 slots afresh; the result is final for this run.
    void AddonLoadAllInformation();
    const CAddonRegistry& Registry() const { return m_Registry; }
    // The packages imported and removed in this run.
    const QStringList& Imported() const { return m_Imported; }
    const QStringList& Removed() const { return m_Removed; }
    // The menu's commands: import (file dialog first), remove, information.
    void ImportCommand();
    // Imports the package whose description file is `path` (empty: nothing).
    void AddonImport(const QString& path);
    void RemoveCommand();
    void InfoCommand();

    // ---- Textures
    void LoadTexture(const QString& name, int slot, int width, int height, int itemsize, int type, int convert);
    void FreeAllTextures();
    // Loads the textures of the families that valid add-ons enable.
    void LoadAllTextures();
    // Loads them unless they are loaded already.
    void EnsureTexturesLoaded();
    bool TexturesLoaded() const { return m_bTexturesLoaded; }

    // ---- Sibling programs of the family
    // Reads the installed siblings' version files (appends, in their order).
    void LoadAllLumetraSeriesIniInformation();
    const QStringList& SiblingNames() const { return m_SiblingNames; }
    const QStringList& SiblingIdentifiers() const { return m_SiblingIdentifiers; }
    const QStringList& SiblingPaths() const { return m_SiblingPaths; }
    // The combo box's choice to and from selectedexternal.ini (nothing without siblings or a box).
    void SaveSelectedLumetraVersionToIni(const QComboBox* combo) const;
    void LoadSelectedLumetraVersionFromIni(QComboBox* combo) const;

private:
    QString m_strUserFolder;
    QWidget* m_pDialogParent;
    Documents::IDocument& m_Document;
    CAddonRegistry m_Registry;
    QStringList m_Imported;
    QStringList m_Removed;
    bool m_bTexturesLoaded = false;
    QStringList m_SiblingNames;
    QStringList m_SiblingIdentifiers;
    QStringList m_SiblingPaths;
};

} // namespace Shell
