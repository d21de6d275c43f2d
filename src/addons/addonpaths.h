// Where an add-on file really lies. Package files and installed-file lists come
// from outside, and the add-on folder, its sub-folders or the files in them may be
// symbolic links; so every file the add-on commands write or delete is first
// located (its folders resolved by the file system) and must lie inside the
// add-on folder, and every file an import reads must lie inside its package.
#pragma once

#include <QString>

namespace AddonPaths {

// The absolute path with symbolic links resolved where the path exists; the part
// that does not exist yet is appended as written. Empty for a path with a "." or
// ".." component (such a path is never trusted).
QString Located(const QString& path);

// Whether `path` lies strictly inside `folder`, both located.
bool IsInside(const QString& path, const QString& folder);

// Whether the entry at `path` itself lies strictly inside `folder`: its folder is
// located, a link at `path` is not followed. For deleting, which never follows.
bool EntryIsInside(const QString& path, const QString& folder);

} // namespace AddonPaths
