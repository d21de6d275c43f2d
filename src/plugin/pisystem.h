// The operating system as the export module uses it: the private temporary
// folder, the exchange folder's files and the start of the main program. Folders
// the module makes are the user's own (0700); an entry planted in their place (a
// link, another user's folder) is refused rather than followed.
#pragma once

#include <cstdint>
#include <string>

namespace _sys {

// The user's temporary folder: $XDG_RUNTIME_DIR, else $TMPDIR, else a private
// "noctaro-<uid>" in /tmp. False, with `path` empty, when none is usable.
bool GetTempFolder(std::string& path);
// Any kind of entry at `path` (one trailing "/" ignored); links are not followed.
bool PathExists(const std::string& path);
// Makes the folder with mode 0700.
bool CreateFolder(const std::string& path);
// True when `path` is a real folder (no link) of the current user, made 0700 on the way.
bool IsPrivateFolder(const std::string& path);
// Makes `path` a private folder: creates it or accepts it under IsPrivateFolder.
bool PreparePrivateFolder(const std::string& path);
// Removes every entry of `folder` that is no folder, without following links (a
// link goes itself, never its target); subfolders and their content stay. A folder
// that is a link is left alone. False when the folder cannot be opened or an entry
// could not be removed.
bool CleanFolder(const std::string& folder);
// A regular file, a link, a socket or a FIFO (not a folder or device); links are not followed.
bool IsFile(const std::string& path);
// Opens for writing or reading; `create` makes a new file (mode 0600) and refuses
// an existing entry or a link in its place. `file` receives the descriptor or -1.
bool OpenFile(int32_t& file, const std::string& path, bool create, bool write);
// One write or read of exactly `bytes` (more than 0).
bool WriteFile(int32_t file, const void* data, uint32_t bytes);
bool ReadFile(int32_t file, void* buffer, uint32_t bytes);
// -1 counts as closed; otherwise closes and sets `file` to -1.
bool CloseFile(int32_t& file);
// Starts the main program on `path` (see pistart.cpp); 0 or -30901.
int16_t StartApplication(const char* path);

} // namespace _sys
