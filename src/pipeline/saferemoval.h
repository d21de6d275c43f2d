// The one road by which the program deletes folders and empties them.
//
// Project data folders, undo points and add-on folders may come from someone
// else, and any entry in them may be a symbolic link to a folder of the user's
// (a received project with "timeline7 -> ../.."). So a removal never follows a
// link: a link is unlinked itself and its target stays. It works on descriptors
// opened relative to their parent without following links (openat with
// O_NOFOLLOW, unlinkat), so an entry swapped for a link while the removal runs is
// not followed either, and it never descends into another file system or mount
// (a bind mount of the same file system included). The path handed in is trusted
// up to its last component; below that nothing is. A name Qt decoded from bytes
// that are no UTF-8 is found by its decoded text, or the answer is false.
#pragma once

#include <QString>
#include <functional>

namespace SafeRemoval {

enum class EKind { File, Link, Folder, Other };  // Other: FIFO, socket, device

// Decides which entries of a folder RemoveContents removes, by name and kind.
using Filter = std::function<bool(const QString& name, EKind kind)>;

// Removes the entry at `path`: a file or a link is unlinked (never its target),
// a folder with everything below it. True when nothing is left under the name (a
// missing path included); otherwise false with *error (may be null) naming the
// first entry that could not go and why. What could be removed is removed.
bool RemoveTree(const QString& path, QString* error = nullptr);

// Removes the entries of the folder `folder` that `which` accepts (all when
// empty), folders with everything below them; the folder itself stays. False with
// *error when `folder` cannot be opened as a folder or an entry could not go.
bool RemoveContents(const QString& folder, const Filter& which = {}, QString* error = nullptr);

// As RemoveContents, for a folder whose own name is not trusted either (a data
// folder of a received project): a link or anything else in its place is refused,
// never followed, and so is a missing folder.
bool RemoveContentsOfEntry(const QString& folder, const Filter& which = {}, QString* error = nullptr);

// Removes the folder at `path` only when it is a real, empty folder; a link, a
// file or a folder with anything in it stays. True when the folder is gone or
// there was none.
bool RemoveEmptyFolder(const QString& path, QString* error = nullptr);

} // namespace SafeRemoval
