// The gate of every file reader (see the header). POSIX calls, because QFile opens
// a FIFO blocking and offers no look at an opened descriptor.
#include "pipeline/userfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UserFile {

namespace {

// Opens without blocking (a FIFO without a writer would hang a plain open) and
// checks the descriptor. Returns the descriptor (blocking mode restored) for Ok,
// -1 otherwise.
int OpenChecked(const QString& path, qint64 cap, ECheck* result)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) {
        *result = ECheck::Missing;
        return -1;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *result = (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) ? ECheck::Missing : ECheck::Unreadable;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        *result = ECheck::Unreadable;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        *result = ECheck::NotRegular;
        return -1;
    }
    if (cap >= 0 && qint64(st.st_size) > cap) {
        ::close(fd);
        *result = ECheck::TooLarge;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    *result = ECheck::Ok;
    return fd;
}

QString Tr(const char* text) { return QCoreApplication::translate("UserFile", text); }

} // namespace

QString Reason(ECheck check, qint64 cap)
{
    switch (check) {
    case ECheck::Ok: return QString();
    case ECheck::Missing: return Tr("Datei nicht gefunden");
    case ECheck::NotRegular: return Tr("keine gewöhnliche Datei (Ordner, Gerät oder FIFO)");
    case ECheck::TooLarge:
        return cap >= 0 ? Tr("Datei ist zu groß (höchstens %1 MB)").arg(double(cap) / 1048576.0, 0, 'f', 0)
                        : Tr("Datei ist zu groß");
    case ECheck::Unreadable: return Tr("Datei kann nicht gelesen werden");
    }
    return QString();
}

ECheck Check(const QString& path, qint64 cap)
{
    ECheck result = ECheck::Missing;
    const int fd = OpenChecked(path, cap, &result);
    if (fd >= 0)
        ::close(fd);
    return result;
}

bool IsReadable(const QString& path, qint64 cap, QString* reason)
{
    const ECheck check = Check(path, cap);
    if (check != ECheck::Ok && reason)
        *reason = Reason(check, cap);
    return check == ECheck::Ok;
}

bool IniUsable(const QString& path, qint64 cap)
{
    const ECheck check = Check(path, cap);
    if (check == ECheck::Ok)
        return true;
    // A dangling link is "missing" too, but QSettings would write through it.
    struct stat st {};
    return check == ECheck::Missing && ::lstat(QFile::encodeName(path).constData(), &st) != 0;
}

bool OpenRegular(QFile& file, const QString& path, qint64 cap, QString* reason)
{
    file.close();
    ECheck result = ECheck::Missing;
    const int fd = OpenChecked(path, cap, &result);
    if (fd < 0) {
        if (reason)
            *reason = Reason(result, cap);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (reason)
            *reason = Reason(ECheck::Unreadable, cap);
        return false;
    }
    return true;
}

QByteArray ReadRegular(const QString& path, qint64 cap, QString* reason, bool* ok)
{
    if (ok)
        *ok = false;
    QFile file;
    if (!OpenRegular(file, path, cap, reason))
        return QByteArray();
    // The file may have grown since the check: never read past the cap. Read in
    // pieces: one read of the cap would reserve the whole cap for a small file.
    QByteArray data;
    if (cap < 0) {
        data = file.readAll();
    } else {
        constexpr qint64 piece = 1 << 16;
        while (data.size() <= cap) {
            const QByteArray more = file.read(std::min(piece, cap + 1 - data.size()));
            if (more.isEmpty())
                break;
            data += more;
        }
    }
    if (cap >= 0 && data.size() > cap) {
        if (reason)
            *reason = Reason(ECheck::TooLarge, cap);
        return QByteArray();
    }
    if (ok)
        *ok = true;
    return data;
}

namespace {

// Writes `bytes` into a new file at `path`, every write checked.
bool WriteNewFile(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return ::close(fd) == 0 && done == bytes.size();
}

// A value as read back from an INI file against the value written: numbers by
// their value at the precision written, lists by their items, the rest by type
// and value or, where the file keeps only text, by text.
bool SameValue(const QVariant& found, const QVariant& meant)
{
    bool ok = false;
    switch (meant.metaType().id()) {
    case QMetaType::Float:
        return found.toFloat(&ok) == meant.toFloat() && ok;
    case QMetaType::Double:
        return found.toDouble(&ok) == meant.toDouble() && ok;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return found.toLongLong(&ok) == meant.toLongLong() && ok;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return found.toULongLong(&ok) == meant.toULongLong() && ok;
    case QMetaType::QStringList:
        return found.toStringList() == meant.toStringList();
    default:
        return found.metaType() == meant.metaType() ? found == meant : found.toString() == meant.toString();
    }
}

} // namespace

bool IniOnDiskMatches(QSettings& written, qint64 cap)
{
    bool read = false;
    const QString path = written.fileName();
    const QByteArray bytes = ReadRegular(path, cap, nullptr, &read);
    if (!read)
        return false;
    // A name of its own each time: QSettings keeps what it read of a file name.
    static std::atomic<unsigned> counter{0};
    const QString copy = path + QStringLiteral(".%1-%2.check")
                                    .arg(QCoreApplication::applicationPid())
                                    .arg(counter.fetch_add(1));
    bool same = false;
    if (WriteNewFile(copy, bytes)) {
        QSettings found(copy, QSettings::IniFormat);
        const QStringList keys = written.allKeys();
        same = found.status() == QSettings::NoError && found.allKeys() == keys;
        for (int i = 0; same && i < keys.size(); ++i)
            same = SameValue(found.value(keys[i]), written.value(keys[i]));
    }
    QFile::remove(copy);
    return same;
}

bool WriteIni(const QString& path, const std::function<void(QSettings&)>& fill, qint64 cap)
{
    const char* why = nullptr;
    // QSettings reads the file before it writes: a FIFO there would block, a huge file cost memory.
    if (!IniUsable(path, cap)) {
        why = "no readable regular file of its size in its place";
    } else {
        QSettings ini(path, QSettings::IniFormat);
        fill(ini);
        ini.sync();
        if (ini.status() != QSettings::NoError)
            why = "its folder cannot be made or written";
    }
    if (why)
        std::fprintf(stderr, "Settings file could not be written: %s (%s)\n", qPrintable(path), why);
    return why == nullptr;
}

} // namespace UserFile
