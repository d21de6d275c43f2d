// Durable steps of a save that must survive a crash or a full disk: flushing a
// written file and its folder entry to the disk, and renaming one file over
// another as the single step that makes a new version visible.
//
// A save is also interruptible at its crash points: a test installs a hook that
// ends the process there (kill -9 semantics), so every point between two file
// operations can be tried without depending on timing.
#pragma once

#include <QString>

namespace FileCommit {

// fsync of a written, closed file; false when it cannot be opened or synced.
bool SyncFile(const QString& path);

// fsync of a folder, so that created, renamed and removed entries are on disk.
bool SyncFolder(const QString& folder);

// rename(2) of `from` over `to` (atomic on one filesystem); false on failure.
bool Replace(const QString& from, const QString& to);

// Gives the new file `fresh` (by path or open descriptor) the permission bits of
// the file at `target` it is about to replace, and its owner and group where the
// process may; nothing when there is no file at `target`. False when the
// permissions could not be set (errno says why).
bool KeepModeOf(const QString& target, const QString& fresh);
bool KeepModeOf(const QString& target, int freshFd);

// A point where a save may be cut off; calls the hook when one is installed.
// Thread-safe: pixel files are written by several jobs at once.
void CrashPoint();

// Installs the hook (null removes it). For tests only.
using Hook = void (*)();
void SetCrashPointHook(Hook hook);

} // namespace FileCommit
