// The program's contact with the operating system, in one small layer:
// - where its folders are: the "settings", "translations", "textures", "images",
//   "help" and "examples" folders lie in the resource folder, the folder above the
//   one holding the executable (bin/noctaro with settings/ beside bin/), in the
//   build tree and in an installed tree alike;
// - the per-user folder and the family folder in the home directory;
// - the bundle information (display name, identifier) from Info.ini in the
//   resource folder;
// - starting a sibling program by its identifier, looked up in the family
//   folder's version files and started with an argument list, never a shell;
// - opening an address in the desktop's browser.
#pragma once

#include <QString>
#include <QUrl>

namespace Platform {

// Names that make up the per-user and family folders.
inline constexpr const char* kProductName = "Noctaro";
inline constexpr const char* kEditionWord = " standard";
inline constexpr const char* kFamilyFolderName = "Lumetra Series";

// The folder holding the executable (no trailing "/").
QString ExecutableFolder();
// The executable folder cut before its last "/".
QString ResourceFolder();
// ResourceFolder() + "/" + name + "/", e.g. ResourceFolder("settings").
QString ResourceFolder(const QString& name);
// Home + "/Noctaro standard/".
QString PerUserFolder();
// Home + "/Lumetra Series/".
QString FamilyFolder();
// The family version file of this edition: FamilyFolder() + "Noctaro standard.ini".
QString FamilyVersionFile();

// Display name and identifier of the installed program.
struct BundleInfo {
    bool hasDisplayName = false;
    QString displayName;
    bool hasIdentifier = false;
    QString identifier;
};
// Where the bundle information lives: ResourceFolder() + "/Info.ini".
QString BundleInfoPath();
// Reads "CFBundleDisplayName" and "CFBundleIdentifier" from the file (absent keys stay unset).
BundleInfo ReadBundleInfo(const QString& path = BundleInfoPath());

// The program registered in the family folder under this identifier ("Application"):
// its "Executable" when that is an executable file, else its "Path" when that is one.
// Empty when no version file names the identifier.
QString FindProgramByIdentifier(const QString& identifier, const QString& familyFolder = FamilyFolder());
// Starts that program detached with `file` as its only argument; false when the
// identifier is unknown or the start failed.
bool StartByBundleIdentifier(const QString& identifier, const QString& file);

// Hands the address to the desktop (QDesktopServices::openUrl).
bool OpenUrl(const QUrl& url);

} // namespace Platform
