// Removal on POSIX descriptors (see the header): QDir::removeRecursively looks
// through a link given as the folder and works on path names that can be swapped.
#include "pipeline/saferemoval.h"

#include <QFile>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace SafeRemoval {
namespace {

// Deeper trees are left standing and reported: each level holds one descriptor.
constexpr std::size_t kMaxDepth = 128;

EKind KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return EKind::Folder;
    if (S_ISLNK(mode))
        return EKind::Link;
    return S_ISREG(mode) ? EKind::File : EKind::Other;
}

EKind ListedKind(int folder, const dirent& e)
{
    switch (e.d_type) {
    case DT_DIR: return EKind::Folder;
    case DT_LNK: return EKind::Link;
    case DT_REG: return EKind::File;
    case DT_UNKNOWN: break;
    default: return EKind::Other;
    }
    struct stat st {};
    return ::fstatat(folder, e.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 ? KindOf(st.st_mode) : EKind::Other;
}

// The mount an open folder belongs to. A bind mount of the same file system has
// the same device number, so the device alone does not show where a mount starts.
std::optional<std::uint64_t> MountId(int fd)
{
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &sx) == 0 && (sx.stx_mask & STATX_MNT_ID))
        return sx.stx_mnt_id;
    // Kernels before 5.8: the handle call reports the mount id too.
    alignas(file_handle) unsigned char buffer[sizeof(file_handle) + MAX_HANDLE_SZ] = {};
    auto* handle = reinterpret_cast<file_handle*>(buffer);
    handle->handle_bytes = MAX_HANDLE_SZ;
    int mount = 0;
    if (::name_to_handle_at(fd, "", handle, &mount, AT_EMPTY_PATH) == 0)
        return std::uint64_t(mount);
    return std::nullopt;
}

// Where the removal started: folders on another device or mount are not entered.
struct SPlace {
    dev_t device;
    std::optional<std::uint64_t> mount;
};

SPlace PlaceOf(int fd, dev_t device) { return {device, MountId(fd)}; }

bool SameMount(const SPlace& place, int fd)
{
    const std::optional<std::uint64_t> mount = MountId(fd);
    return !place.mount || !mount || *mount == *place.mount;
}

// A name Qt decoded from bytes that are no UTF-8 holds replacement characters: its
// bytes now differ from the entry's, so "not found" does not mean "not there".
bool MayBeMisdecoded(const QString& text) { return text.contains(QChar::ReplacementCharacter); }

// The first failure of one removal, in words for the log.
class CReport {
public:
    explicit CReport(QString* error) : m_pError(error) {}
    void Fail(const QString& path, const QString& why)
    {
        if (m_bOk && m_pError)
            *m_pError = path + QStringLiteral(": ") + why;
        m_bOk = false;
    }
    void Fail(const QString& path, int error) { Fail(path, QString::fromLocal8Bit(std::strerror(error))); }
    bool Ok() const { return m_bOk; }

private:
    QString* m_pError;
    bool m_bOk = true;
};

// A path split into the folder that is trusted and the entry that is not.
struct SEntry {
    QByteArray parent;
    QByteArray name;
};

bool Split(const QString& path, SEntry& entry, CReport& report)
{
    QByteArray native = QFile::encodeName(path);
    while (native.size() > 1 && native.endsWith('/'))
        native.chop(1);
    const qsizetype slash = native.lastIndexOf('/');
    entry.parent = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : native.left(slash);
    entry.name = native.mid(slash + 1);
    if (entry.name.isEmpty() || entry.name == "." || entry.name == "..") {
        report.Fail(path, QStringLiteral("not an entry of a folder"));
        return false;
    }
    return true;
}

int OpenFolder(const QByteArray& path) { return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

// Opens the folder entry `name` of the folder `parent` when it is still the
// folder `seen` (not swapped for a link or another folder meanwhile); -1 otherwise.
int OpenEntryFolder(int parent, const char* name, const struct stat& seen)
{
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat now {};
    if (::fstat(fd, &now) != 0 || now.st_dev != seen.st_dev || now.st_ino != seen.st_ino) {
        ::close(fd);
        errno = EAGAIN;
        return -1;
    }
    return fd;
}

// Unlinks a non-folder entry; a missing one counts as removed.
void UnlinkEntry(int parent, const char* name, const QString& path, CReport& report)
{
    if (::unlinkat(parent, name, 0) != 0 && errno != ENOENT)
        report.Fail(path, errno);
}

// Removes what the open folder `fd` (taken over) holds, without recursion; at the
// first level only what `which` accepts. Folders on another device or mount are not entered.
void Empty(int fd, const QString& path, const SPlace& place, const Filter& which, CReport& report)
{
    struct SFrame {
        DIR* dir;
        QString path;
        QByteArray name;  // in the folder one level up
    };
    std::vector<SFrame> stack;
    if (DIR* dir = ::fdopendir(fd)) {
        stack.push_back({dir, path, QByteArray()});
    } else {
        report.Fail(path, errno);
        ::close(fd);
        return;
    }
    while (!stack.empty()) {
        DIR* dir = stack.back().dir;
        const int at = ::dirfd(dir);
        const dirent* e = ::readdir(dir);
        if (!e) {
            const SFrame done = stack.back();
            stack.pop_back();
            ::closedir(dir);
            if (!stack.empty() && ::unlinkat(::dirfd(stack.back().dir), done.name.constData(), AT_REMOVEDIR) != 0 &&
                errno != ENOENT)
                report.Fail(done.path, errno);
            continue;
        }
        const QByteArray name(e->d_name);
        if (name == "." || name == "..")
            continue;
        // The filter sees the kind the folder listing gives, so a large folder is not
        // looked at entry by entry; what is done follows the look below.
        const bool filtered = stack.size() == 1 && which;
        const EKind listed = filtered ? ListedKind(at, *e) : EKind::Other;
        if (filtered && !which(QFile::decodeName(name), listed))
            continue;
        const QString entryPath = stack.back().path + QLatin1Char('/') + QFile::decodeName(name);
        struct stat st {};
        if (::fstatat(at, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                report.Fail(entryPath, errno);
            continue;
        }
        const EKind kind = KindOf(st.st_mode);
        if (filtered && kind != listed && !which(QFile::decodeName(name), kind))
            continue;  // changed since it was listed
        if (kind != EKind::Folder) {
            UnlinkEntry(at, name.constData(), entryPath, report);
            continue;
        }
        if (st.st_dev != place.device) {
            report.Fail(entryPath, QStringLiteral("on another file system, not entered"));
            continue;
        }
        if (stack.size() > kMaxDepth) {
            report.Fail(entryPath, QStringLiteral("nested too deep"));
            continue;
        }
        const int child = OpenEntryFolder(at, name.constData(), st);
        if (child < 0) {
            // Swapped for a link or a file since the look: that entry goes, unfollowed.
            if (errno == ELOOP || errno == ENOTDIR)
                UnlinkEntry(at, name.constData(), entryPath, report);
            else
                report.Fail(entryPath, errno);
            continue;
        }
        if (!SameMount(place, child)) {
            ::close(child);
            report.Fail(entryPath, QStringLiteral("a mount point, not entered"));
            continue;
        }
        DIR* childDir = ::fdopendir(child);
        if (!childDir) {
            report.Fail(entryPath, errno);
            ::close(child);
            continue;
        }
        stack.push_back({childDir, entryPath, name});
    }
}

// The raw name of the one entry of `parent` that Qt decodes to the same text as
// `name`: a name that was no UTF-8 comes back as it is on disk. Empty when there is
// none; *several set when more than one entry decodes to it.
QByteArray FindMisdecoded(int parent, const QByteArray& name, bool* several)
{
    const QString wanted = QFile::decodeName(name);
    QByteArray found;
    *several = false;
    const int fd = ::dup(parent);
    DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return found;
    }
    ::rewinddir(dir);
    while (const dirent* e = ::readdir(dir)) {
        if (QFile::decodeName(e->d_name) != wanted)
            continue;
        *several = *several || !found.isEmpty();
        found = e->d_name;
    }
    ::closedir(dir);
    return found;
}

// Opens the folder that holds `path`, reads the entry itself (never through a link) and hands
// both to `act`; an entry or folder that is gone counts as removed. A path Qt could not
// decode is looked up by its decoded name, and is never taken as gone unless it is.
template <class Act>
bool OnEntry(const QString& path, CReport& report, Act act)
{
    SEntry entry;
    if (!Split(path, entry, report))
        return false;
    const int parent = OpenFolder(entry.parent);
    if (parent < 0) {
        if (errno == ENOENT && !MayBeMisdecoded(QFile::decodeName(entry.parent)))
            return true;
        report.Fail(QFile::decodeName(entry.parent), errno == ENOENT ? QStringLiteral("name not in UTF-8, not found")
                                                                     : QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat st {};
    int looked = ::fstatat(parent, entry.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
    bool several = false;
    if (looked == ENOENT && MayBeMisdecoded(QFile::decodeName(entry.name))) {
        const QByteArray raw = FindMisdecoded(parent, entry.name, &several);
        if (!raw.isEmpty() && !several) {
            entry.name = raw;
            looked = ::fstatat(parent, entry.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
        }
    }
    if (several)
        report.Fail(path, QStringLiteral("several entries go by this name (not in UTF-8)"));
    else if (looked == 0)
        act(parent, entry.name.constData(), st);
    else if (looked != ENOENT)
        report.Fail(path, looked);
    ::close(parent);
    return report.Ok();
}

// Empties the folder `fd` (taken over) and what it holds, where `fd` is the folder itself.
void EmptyOpened(int fd, const QString& path, const Filter& which, CReport& report)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        report.Fail(path, errno);
        ::close(fd);
        return;
    }
    Empty(fd, path, PlaceOf(fd, st.st_dev), which, report);
}

} // namespace

bool RemoveTree(const QString& path, QString* error)
{
    CReport report(error);
    return OnEntry(path, report, [&](int parent, const char* name, const struct stat& st) {
        if (!S_ISDIR(st.st_mode)) {
            UnlinkEntry(parent, name, path, report);
            return;
        }
        const int fd = OpenEntryFolder(parent, name, st);
        if (fd < 0 && (errno == ELOOP || errno == ENOTDIR)) {
            UnlinkEntry(parent, name, path, report);
        } else if (fd < 0) {
            report.Fail(path, errno);
        } else if (!SameMount(PlaceOf(parent, st.st_dev), fd)) {
            // Its own removal would fail, and emptying it would empty another tree.
            ::close(fd);
            report.Fail(path, QStringLiteral("a mount point, not entered"));
        } else {
            Empty(fd, path, PlaceOf(fd, st.st_dev), Filter(), report);
            if (::unlinkat(parent, name, AT_REMOVEDIR) != 0 && errno != ENOENT)
                report.Fail(path, errno);
        }
    });
}

bool RemoveContents(const QString& folder, const Filter& which, QString* error)
{
    CReport report(error);
    const int fd = OpenFolder(QFile::encodeName(folder));
    if (fd < 0) {
        report.Fail(folder, errno);
        return false;
    }
    EmptyOpened(fd, folder, which, report);
    return report.Ok();
}

bool RemoveContentsOfEntry(const QString& folder, const Filter& which, QString* error)
{
    CReport report(error);
    bool found = false;
    const bool ok = OnEntry(folder, report, [&](int parent, const char* name, const struct stat& st) {
        found = true;
        if (!S_ISDIR(st.st_mode)) {
            report.Fail(folder, S_ISLNK(st.st_mode) ? QStringLiteral("a symbolic link, not followed")
                                                    : QStringLiteral("not a folder"));
            return;
        }
        const int fd = OpenEntryFolder(parent, name, st);
        if (fd < 0)
            report.Fail(folder, errno == ELOOP ? QStringLiteral("a symbolic link, not followed")
                                               : QString::fromLocal8Bit(std::strerror(errno)));
        else
            EmptyOpened(fd, folder, which, report);
    });
    if (ok && !found)
        report.Fail(folder, ENOENT);
    return report.Ok();
}

bool RemoveEmptyFolder(const QString& path, QString* error)
{
    CReport report(error);
    return OnEntry(path, report, [&](int parent, const char* name, const struct stat& st) {
        if (!S_ISDIR(st.st_mode))
            report.Fail(path, QStringLiteral("not a folder"));
        else if (::unlinkat(parent, name, AT_REMOVEDIR) != 0 && errno != ENOENT)
            report.Fail(path, errno);
    });
}

} // namespace SafeRemoval
