// Durable save steps on POSIX descriptors (QFile cannot fsync a folder).
#include "pipeline/filecommit.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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

void CrashPoint()
{
    if (Hook hook = g_hook.load(std::memory_order_acquire))
        hook();
}

void SetCrashPointHook(Hook hook) { g_hook.store(hook, std::memory_order_release); }

} // namespace FileCommit
