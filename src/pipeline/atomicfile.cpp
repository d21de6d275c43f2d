// The checked temporary-file writer behind every atomic save (see atomicfile.h).
#include "pipeline/atomicfile.h"

#include "pipeline/filecommit.h"
#include "pipeline/saferemoval.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {
namespace {

std::mutex g_hookMutex;
std::function<void(EStage, qint64)> g_hook;

void CallHook(EStage stage, qint64 written)
{
    // The hook is copied under the lock and called after it is released, so a hook may itself call
    // SetTestHook without deadlocking.
    std::function<void(EStage, qint64)> hook;
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        hook = g_hook;
    }
    if (hook)
        hook(stage, written);
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool ProcessRuns(qint64 pid)
{
    // kill() gives zero and negative ids a meaning of their own (process groups), and a larger
    // number would be cut by pid_t, so both count as not running.
    if (pid <= 0 || pid > 0x7fffffff)
        return false;
    // Signal 0 delivers nothing and only asks whether the process exists; EPERM means it exists
    // but belongs to someone else.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

bool IsTempOf(const QString& fileName, const QString& targetName)
{
    const QString prefix = QLatin1Char('.') + targetName + QLatin1Char('.');
    const QLatin1String suffix(".part");
    if (!fileName.startsWith(prefix) || !fileName.endsWith(suffix))
        return false;
    // For the target "a.txt", ".a.txt.123-0.part" leaves "123-0" and matches, while
    // ".a.txt.old.part" leaves "old" and is kept as a user's file.
    static const QRegularExpression middle(QStringLiteral("^[0-9]+-[0-9]+$"));
    return middle.match(fileName.mid(prefix.size(), fileName.size() - prefix.size() - suffix.size())).hasMatch();
}

int RemoveStale(const QString& target)
{
    const QFileInfo info(target);
    const QDir dir = info.absoluteDir();
    const QString name = info.fileName();
    QStringList chosen;
    SafeRemoval::RemoveContents(dir.path(), [&](const QString& entry, SafeRemoval::EKind kind) {
        // The 2 skips the dots around the name: in ".a.txt.123-0.part" the name has 5 characters,
        // so the text from 7 on is "123-0.part" and the process id 123.
        if (kind == SafeRemoval::EKind::Folder || !IsTempOf(entry, name))
            return false;
        // A temporary of a running process may be a save in progress.
        const qint64 pid = entry.mid(name.size() + 2).section(QLatin1Char('-'), 0, 0).toLongLong();
        if (ProcessRuns(pid))
            return false;
        chosen << entry;
        return true;
    });
    int removed = 0;
    // Counts what is really gone, since a chosen entry may have resisted removal. exists() follows
    // links, so a dangling link still there needs the isSymLink() test.
    for (const QString& entry : chosen)
        removed += QFileInfo(dir.filePath(entry)).exists() || QFileInfo(dir.filePath(entry)).isSymLink() ? 0 : 1;
    return removed;
}

bool SyncDir(const QString& dir) { return FileCommit::SyncFolder(dir); }

void SetTestHook(std::function<void(EStage, qint64)> hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_hook = std::move(hook);
}

CWriter::CWriter(const QString& target)
    : m_strTarget(QFileInfo(target).absoluteFilePath())
{
    // Shared by all writers of the process: two writers of one target have the same process id,
    // and only this number keeps their temporaries apart.
    static std::atomic<unsigned> counter{0};
    RemoveStale(m_strTarget);
    const QFileInfo info(m_strTarget);
    m_strTemp = info.absolutePath() + QStringLiteral("/.%1.%2-%3.part")
                                          .arg(info.fileName())
                                          .arg(QCoreApplication::applicationPid())
                                          .arg(counter.fetch_add(1));
    // O_EXCL refuses an existing name instead of writing into it, and reading is allowed because
    // Read() uses the same descriptor.
    m_iFd = ::open(Native(m_strTemp).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_iFd < 0)
        Fail(QStringLiteral("open"), errno);
}

CWriter::~CWriter()
{
    if (!m_bCommitted)
        Discard();
}

void CWriter::Fail(const QString& what, int error)
{
    // The first error is kept, as later ones are usually its consequences; once set, Ok() stays
    // false.
    if (m_strError.isEmpty())
        m_strError = what + QStringLiteral(": ") + ErrnoText(error);
}

void CWriter::Discard()
{
    if (m_iFd >= 0)
        ::close(m_iFd);
    m_iFd = -1;
    if (!m_strTemp.isEmpty())
        ::unlink(Native(m_strTemp).constData());
}

bool CWriter::WriteThrough(const char* p, qint64 size)
{
    // A short write is no error here: the loop goes on after the bytes accepted. 2.5 MiB takes at
    // least three rounds.
    while (size > 0) {
        CallHook(EStage::Write, m_iWritten);
        const ssize_t n = ::write(m_iFd, p, size_t(std::min<qint64>(size, 1 << 20)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A full disk may first accept part of a block and then refuse the rest.
            Fail(QStringLiteral("write"), n < 0 ? errno : ENOSPC);
            return false;
        }
        p += n;
        size -= n;
        m_iWritten += n;
    }
    return true;
}

bool CWriter::Flush()
{
    if (m_Buffer.isEmpty())
        return Ok();
    const bool ok = Ok() && WriteThrough(m_Buffer.constData(), m_Buffer.size());
    // Emptied after a failure too; the error already recorded keeps Commit() from accepting the
    // incomplete file.
    m_Buffer.clear();
    return ok;
}

bool CWriter::Write(const void* data, qint64 size)
{
    if (!Ok() || size < 0)
        return false;
    const char* p = static_cast<const char*>(data);
    // Encoders that hand over a sample at a time are gathered into large writes.
    if (m_Buffer.size() + size > kBufferBytes && !Flush())
        return false;
    // The buffer is empty by now, because any bytes in it would have made the sum exceed the limit
    // and be flushed, so writing directly keeps the order.
    if (size >= kBufferBytes)
        return WriteThrough(p, size);
    m_Buffer.append(p, qsizetype(size));
    return true;
}

bool CWriter::Seek(qint64 offset, int whence)
{
    // Gathered bytes belong at the old position and must reach the file before the offset moves.
    if (!Flush())
        return false;
    if (::lseek(m_iFd, off_t(offset), whence) < 0) {
        Fail(QStringLiteral("seek"), errno);
        return false;
    }
    return true;
}

qint64 CWriter::Tell() const
{
    // The descriptor's offset lags behind by the bytes still gathered, so they are added.
    return m_iFd >= 0 ? qint64(::lseek(m_iFd, 0, SEEK_CUR)) + m_Buffer.size() : -1;
}

qint64 CWriter::Read(void* data, qint64 size)
{
    if (!Flush())
        return -1;
    ssize_t n;
    do {
        n = ::read(m_iFd, data, size_t(size));
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        Fail(QStringLiteral("read"), errno);
    return n;
}

bool CWriter::Commit()
{
    if (!Flush() || m_bCommitted) {
        Discard();
        return false;
    }
    // The new file takes the old one's mode (and owner where allowed): a private file stays private.
    if (!FileCommit::KeepModeOf(m_strTarget, m_iFd)) {
        Fail(QStringLiteral("chmod"), errno);
        Discard();
        return false;
    }
    // Must come before the rename, or a crash could leave the target's name on data that never
    // reached the disk.
    if (::fsync(m_iFd) != 0) {
        Fail(QStringLiteral("fsync"), errno);
        Discard();
        return false;
    }
    // Some file systems report a failed write-back only at close.
    const int fd = m_iFd;
    // Forgotten before close() so that Discard() cannot close the number again after a failure,
    // when another thread may already have reused it.
    m_iFd = -1;
    if (::close(fd) != 0) {
        Fail(QStringLiteral("close"), errno);
        Discard();
        return false;
    }
    CallHook(EStage::Synced, m_iWritten);
    // rename() replaces an existing target in one step.
    if (::rename(Native(m_strTemp).constData(), Native(m_strTarget).constData()) != 0) {
        Fail(QStringLiteral("rename"), errno);
        Discard();
        return false;
    }
    m_bCommitted = true;
    CallHook(EStage::Renamed, m_iWritten);
    // The new file is in place; a failed folder flush only weakens crash safety.
    SyncDir(QFileInfo(m_strTarget).absolutePath());
    return true;
}

bool WriteFile(const QString& target, const QByteArray& data, QString* error)
{
    CWriter writer(target);
    // After a failed write Commit() is skipped, and the writer's destructor removes the temporary.
    const bool ok = writer.Write(data) && writer.Commit();
    if (!ok && error)
        *error = writer.Error();
    return ok;
}

} // namespace AtomicFile
