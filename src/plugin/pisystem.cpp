// Files and folders of the export module on POSIX calls. The exchange folder
// lies in a temporary directory others may write to, so every step works on the
// entry itself (lstat, O_NOFOLLOW, unlinkat) and never follows a planted link.
#include "plugin/pisystem.h"

#include "plugin/pierror.h"
#include "plugin/pihelpers.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace _sys {

namespace {
// Picks a temporary folder, makes or accepts a private one, empties it and wraps descriptors for
// plain file access. GetTempFolder tries two environment variables before it falls back to
// PreparePrivateFolder, which pairs CreateFolder with the ownership test of IsPrivateFolder. The
// file calls pass an int32_t descriptor, -1 meaning none, from OpenFile to WriteFile or ReadFile
// and on to CloseFile. Failures come back as false.
constexpr std::size_t kMaxPath = 255;

// An absolute, existing folder named by the environment variable, within the path limit.
bool FromEnvironment(const char* variable, std::string& path)
{
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/')
        return false;
    const std::string candidate = _hlp::RemoveSeparator(value);
    struct stat st {};
    // stat resolves links, so a variable naming a link to a folder is accepted. On failure `path`
    // stays as it was, which lets GetTempFolder try the next choice.
    if (candidate.size() > kMaxPath || ::stat(candidate.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    path = candidate.empty() ? std::string(pcPATH_SEPARATOR) : candidate;
    return true;
}
} // namespace

bool GetTempFolder(std::string& path)
{
    path.clear();
    if (FromEnvironment("XDG_RUNTIME_DIR", path) || FromEnvironment("TMPDIR", path))
        return true;
    const std::string own = "/tmp/noctaro-" + std::to_string(::getuid());
    if (!PreparePrivateFolder(own))
        return false;
    path = own;
    return true;
}

bool PathExists(const std::string& path)
{
    Guard(!path.empty());
    struct stat st {};
    return ::lstat(_hlp::RemoveSeparator(path).c_str(), &st) == 0;
}

bool CreateFolder(const std::string& path)
{
    Guard(!path.empty());
    return ::mkdir(path.c_str(), 0700) == 0;
}

bool IsPrivateFolder(const std::string& path)
{
    Guard(!path.empty());
    // Owner and mode are read from the open descriptor, so the test and fchmod meet the same
    // folder even if the name is swapped meanwhile. A trailing slash would make the system follow
    // a link despite O_NOFOLLOW, hence RemoveSeparator.
    const int fd = ::open(_hlp::RemoveSeparator(path).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
                    ((st.st_mode & 0777) == 0700 || ::fchmod(fd, 0700) == 0);
    ::close(fd);
    return ok;
}

bool PreparePrivateFolder(const std::string& path)
{
    if (CreateFolder(path))
        return true;
    // errno still holds mkdir's reason: an existing entry is worth testing, a missing parent is
    // not.
    return errno == EEXIST && IsPrivateFolder(path);
}

bool CleanFolder(const std::string& folder)
{
    Guard(!folder.empty());
    const int fd = ::open(_hlp::RemoveSeparator(folder).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    // On success the stream owns `fd` and closedir closes it; an explicit close is due only when
    // fdopendir fails.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    // One failure does not end the loop; the remaining entries are still tried and the result
    // turns false.
    bool ok = true;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st {};
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // An entry that vanished since readdir needs no removal and is no failure.
            ok = ok && errno == ENOENT;
            continue;
        }
        // unlinkat without AT_REMOVEDIR never removes a folder, even one swapped in since the look.
        if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode) || S_ISSOCK(st.st_mode) || S_ISFIFO(st.st_mode))
            ok = (::unlinkat(fd, name.c_str(), 0) == 0 || errno == ENOENT) && ok;
    }
    ::closedir(dir);
    return ok;
}

bool IsFile(const std::string& path)
{
    struct stat st {};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0)
        return false;
    return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode) || S_ISSOCK(st.st_mode) || S_ISFIFO(st.st_mode);
}

bool OpenFile(int32_t& file, const std::string& path, bool create, bool write)
{
    Guard(!path.empty());
    int flags = (write ? O_WRONLY : O_RDONLY) | O_NOFOLLOW | O_CLOEXEC;
    if (create)
        flags |= O_CREAT | O_EXCL | O_TRUNC;
    file = ::open(path.c_str(), flags, 0600);
    return file != -1;
}

bool WriteFile(int32_t file, const void* data, uint32_t bytes)
{
    Guard(file != -1 && data != nullptr && bytes > 0);
    // A short count is a failure too, but the file offset has then already moved, so repeating the
    // same call would write some bytes twice.
    return ::write(file, data, bytes) == ssize_t(bytes);
}

bool ReadFile(int32_t file, void* buffer, uint32_t bytes)
{
    Guard(file != -1 && buffer != nullptr && bytes > 0);
    return ::read(file, buffer, bytes) == ssize_t(bytes);
}

bool CloseFile(int32_t& file)
{
    if (file == -1)
        return true;
    const int result = ::close(file);
    // Cleared even when close fails, so a second call cannot close a descriptor number that has
    // since been reused.
    file = -1;
    return result == 0;
}

} // namespace _sys
