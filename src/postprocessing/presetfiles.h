// The preset library's file work that several of its operations share: the next
// free user preset name, and writing a preset so that a failed write is known
// and never leaves a half-written file under a name that held a good one.
#pragma once

#include <QString>
#include <QStringList>

class CPostProcessing;
class QSettings;

namespace PresetFiles {

// "noctaropp_vu_%06lld.ini" in `folder` (ending in "/") with one above the largest
// number among the folder's user preset names; names whose number part is not a
// decimal number are passed over, and a number whose name is taken by anything
// (a file, a folder, a link) is stepped past. Creates nothing.
QString NextUserPresetPath(const QString& folder);

// The number a user preset file name carries, or -1 when it carries none.
long long UserPresetNumber(const QString& fileName);

// The part of a path after its last "/".
QString FileNameOf(const QString& path);

// Writes the preset to `path` (CPostProcessing::ToSettings, which replaces the
// file in one step) and reads the header back. With `mustBeNew` an existing name
// is refused. False, with the reason in *reason (may be null), when nothing
// usable was written; a refused or failed new file leaves no file behind.
bool Write(CPostProcessing& preset, const QString& path, bool asUser, bool mustBeNew, QString* reason);

// ---- Copies of changed presets in a project's data folder ----
// A save stages the copies in a subfolder "presets<n>" no project on disk names
// and names it in the new project INI under this key (empty: no copies); the
// copies of older saves go once the new INI is in place. Projects saved before
// the key existed keep their copies in the data folder itself.
constexpr const char* PROJECT_COPIES_KEY = "PresetsDock/Copies";

// The file names of copies a load takes back.
QStringList ProjectCopyPatterns();

// The folder holding the copies of the project read into `ini`: the data folder
// itself without the key, the subfolder it names, or empty (no copies).
QString ProjectCopyFolder(QSettings& ini, const QString& dataFolder);

// "presets<n>", n one above the highest such name in the data folder (any kind
// of entry), so that no saved project names it. Creates nothing.
QString NextProjectCopyFolderName(const QString& dataFolder);

// Removes the copy folders the project read into `ini` does not name and, when
// it has the key, the copies of the older layout in the data folder itself.
void RemoveProjectCopiesExcept(QSettings& ini, const QString& dataFolder);

// Adds 1 to a usage counter while the main window has its statistics object.
void CountUse(const char* counter);

} // namespace PresetFiles
