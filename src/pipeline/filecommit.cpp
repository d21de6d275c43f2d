// Durable save steps on POSIX descriptors (QFile cannot fsync a folder).
#include "pipeline/filecommit.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileCommit {
namespace {

std::atomic<Hook> g_hook{nullptr};

bool SyncPath(const QString& path, int flags)
{
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

} // namespace

bool SyncFile(const QString& path) { return SyncPath(path, O_RDONLY | O_NONBLOCK); }

bool SyncFolder(const QString& folder)
{
    return SyncPath(folder.isEmpty() ? QStringLiteral(".") : folder, O_RDONLY | O_DIRECTORY);
}

bool Replace(const QString& from, const QString& to)
{
    CrashPoint();
    const bool ok = std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    CrashPoint();
    return ok;
}

bool KeepModeOf(const QString& target, int freshFd)
{
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) != 0 || !S_ISREG(old.st_mode))
        return true;
    // Another owner only root may give, a group the user is in always; neither is needed.
    if (::fchown(freshFd, old.st_uid, old.st_gid) != 0 && ::fchown(freshFd, uid_t(-1), old.st_gid) != 0)
        errno = 0;
    // The set-id bits are not carried over to a file the program wrote.
    return ::fchmod(freshFd, old.st_mode & 0777) == 0;
}

bool KeepModeOf(const QString& target, const QString& fresh)
{
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(fresh).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    const bool ok = KeepModeOf(target, fd);
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

void CrashPoint()
{
    if (Hook hook = g_hook.load(std::memory_order_acquire))
        hook();
}

void SetCrashPointHook(Hook hook) { g_hook.store(hook, std::memory_order_release); }

} // namespace FileCommit
