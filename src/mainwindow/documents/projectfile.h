// The frame of a project: the names derived from a project path, the check
// that a project can be opened before the open document is closed, the folder
// helpers for data and undo folders, and the undo-folder transfer between the
// per-user folder and a project's data folder.
//
// A project is an INI file ("name.noctaro") and a data folder beside it
// ("name.noctarodata") with the series' pixel files, changed presets and,
// optionally, the undo folders "temp%d" with "timeline.ini" (in a subfolder the
// INI names, or in the data folder itself for older projects).
#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace Documents {

constexpr int PROJECT_VERSION = 200;
constexpr const char* PROJECT_EXTENSION = ".noctaro";
constexpr const char* DATA_EXTENSION = ".noctarodata";
// Highest undo-folder index looked at.
constexpr int MAX_UNDO_INDEX = 49999;

struct SProjectNames {
    QString folder;      // up to the last "/", without it
    QString fileName;    // after the last "/"
    QString baseName;    // file name up to its last "."
    QString dataFolder;  // folder + "/" + base name + ".noctarodata", no trailing "/"
};
SProjectNames DeriveProjectNames(const QString& projectPath);

// Whether `path` is a folder itself, not a link to one.
bool IsRealFolder(const QString& path);
// The message for a data folder that is a symbolic link, naming it: such a project
// is neither opened nor saved, as every clean-up would work in the link's target.
QString LinkedDataFolderReason(const QString& dataFolder);

// The undo folder "temp<index>" below `parent` (a folder with or without trailing "/").
QString UndoFolder(const QString& parent, int index);

enum class EProjectCheck {
    Ok,
    Incomplete,    // file or data folder missing, keys or pixel files missing or short
    Incompatible,  // Version above PROJECT_VERSION
};
// Whether the project at `path` can be read, without touching any document.
// `reason` (may be null) names what is missing.
EProjectCheck CheckProject(const QString& path, QString* reason);

// The most a folder copy moves: three exposures of the largest project with their
// weights and previews, with room to spare.
constexpr qint64 MAX_COPY_BYTES = 32ll << 30;
// Folder levels below the source a copy descends (an undo folder holds two).
constexpr int MAX_COPY_DEPTH = 8;

// Copies the tree below `source` into `destination`: real folders and regular
// files only, each file through the file gate, at most `maxBytes` in all and
// MAX_COPY_DEPTH levels deep. Links, FIFOs, devices, sockets, files over the
// remaining budget and folders too deep are skipped and logged (and listed in
// *skipped when given). False when the source is missing, anything was skipped
// or a file could not be copied (an existing target without `override`).
bool CopyDir(const QString& source, const QString& destination, bool override, QStringList* skipped = nullptr,
             qint64 maxBytes = MAX_COPY_BYTES);
// Removes the folder (or the link, never followed) at `path` with everything below it,
// never leaving it (see SafeRemoval); true when nothing is left (or never was). Any
// other entry under the name (a file, a FIFO) stays and the answer is false.
bool RemoveDir(const QString& path);

// Copies the undo folders 0..level from `fromParent` to `toParent` (each
// destination removed first), reporting progress start + range x (i+1)/(level+1)
// in `category`. Returns the number of folders that failed to copy.
int TransferUndoFolders(const QString& fromParent, const QString& toParent, int level, int category, float start,
                        float range);
// The project INI key naming the data folder's subfolder ("timeline<generation>")
// that holds the project's undo folders and "timeline.ini". A project saved
// before the key existed keeps them in the data folder itself.
constexpr const char* TIMELINE_KEY = "Timeline";
QString TimelineFolderName(unsigned generation);
// The folder holding the undo folders and "timeline.ini" of the project read
// into `ini`; empty when the key is empty, not a name a save writes, or names a
// symbolic link (whose target's undo points are no part of the project), and when
// the data folder itself is one.
QString TimelineParent(QSettings& ini, const QString& dataFolder);
// Removes the timeline folders the project read into `ini` does not name and,
// when it names one, the undo folders and "timeline.ini" of the older layout. A
// data folder that is a link is not looked into.
void RemoveTimelinesExcept(QSettings& ini, const QString& dataFolder);
// Removes from `dataFolder` what the project read into `ini` does not name: other
// timelines, preset copy folders, and pixel files of generations other than
// `committed` (with no `ini`, every pixel file but generation `committed`'s). A data
// folder that is no real folder (a link) is left alone: false.
bool RemoveUnnamedProjectData(QSettings* ini, const QString& dataFolder, unsigned committed);
// The "undolevel" of a data folder's "timeline.ini" (0 when the key is missing),
// bounded by the undo folders 0..n that exist in the data folder (-1 when none).
int ReadBoundedUndoLevel(const QString& dataFolder);

} // namespace Documents
