// One-time start and the temporary folder of the fuzz targets.
#include "fuzz_support.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

#include "engine/MP_calc.h"

namespace fuzz {

// The first call decides the kind of application; a later call returns at once, even with the
// other value of `gui`.
void Start(bool gui)
{
    static bool started = false;
    if (started)
        return;
    started = true;
    // Qt keeps the argument vector for the life of the application.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (gui) {
        // A platform already named in the environment wins over the offscreen one.
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Never deleted, so the application object lasts until the process ends.
        new QGuiApplication(argc, argv);
    } else {
        new QCoreApplication(argc, argv);
    }
    FreeImage_Initialise(FALSE);
    // Quiet: libFuzzer runs millions of inputs; FreeImage would print a line for each bad one.
    FreeImage_SetOutputMessage([](FREE_IMAGE_FORMAT, const char*) {});
    MP_UI_Init("", 2);
    MP_UI_SetShowExecuteKernelOutput(0);
}

const QString& Folder()
{
    // Made on the first call and deleted by its destructor at a normal exit; an abort skips that
    // and leaves the folder behind.
    static QTemporaryDir dir;
    static const QString path = dir.path();
    return path;
}

QString Fresh(const QString& name)
{
    static QHash<QString, quint64> counters;
    // A name not seen before starts at 0: the first call gives "0-p.ini", the second removes that
    // file and gives "1-p.ini". QFile::remove leaves folders alone, so a caller that makes a
    // folder of the name deletes it itself.
    quint64& n = counters[name];
    if (n > 0)
        QFile::remove(Folder() + "/" + QString::number(n - 1) + "-" + name);
    return QString::number(n++) + "-" + name;
}

QString WriteFile(const QString& name, const QByteArray& bytes)
{
    const QString path = Folder() + "/" + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    // The path comes back even if the open failed. The QFile's destructor closes the file, so a
    // reader called next finds all bytes written.
    return path;
}

QString WriteFile(const QString& name, const uint8_t* data, size_t size)
{
    return WriteFile(name, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
}

void BuildTree(const QString& root, const QByteArray& layout, const QString& outside, bool fifos)
{
    QDir().mkpath(root);
    for (const QByteArray& line : layout.split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        // A NUL cuts the name the system sees short: "a\0b" would write through a link "a".
        if (parts.size() < 2 || parts[0].size() != 1 || line.contains('\0'))
            continue;
        const QString relative = QString::fromUtf8(parts[1]);
        // Whole components are compared, so "a..b" is allowed while "a/../b" is skipped.
        if (relative.isEmpty() || relative.startsWith('/') || relative.split('/').contains(QStringLiteral("..")))
            continue;
        // The harness itself never writes through a link it made.
        bool throughLink = false;
        // Climbs from the entry's parent to just below `root`: for "a/b/c" it tests "a/b", then
        // "a". The entry itself is left to the next check.
        for (QString at = QFileInfo(root + "/" + relative).path(); at.size() > root.size(); at = QFileInfo(at).path())
            throughLink = throughLink || QFileInfo(at).isSymLink();
        const QString path = root + "/" + relative;
        // Nor over an entry already there that is no plain file (a link, a FIFO, a folder).
        const QFileInfo there(path);
        // exists() follows links and is false for a dangling one, hence the separate isSymLink().
        const bool occupied = (there.exists() || there.isSymLink()) && (there.isSymLink() || !there.isFile());
        if (throughLink || (parts[0] == "f" && occupied))
            continue;
        // Cut by length to keep spaces inside the text: for "f victim kept" it skips 1 + 6 + 2
        // characters and leaves "kept".
        const QString rest = QString::fromUtf8(line.trimmed().mid(parts[0].size() + parts[1].size() + 2));
        QDir().mkpath(QFileInfo(path).path());
        switch (parts[0][0]) {
        case 'd': QDir().mkpath(path); break;
        case 'f': {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(rest.toUtf8());
            break;
        }
        case 'l': QFile::link(QString(rest).replace(QStringLiteral("@OUT@"), outside), path); break;
        case 'p':
            if (fifos)
                ::mkfifo(QFile::encodeName(path).constData(), 0600);
            break;
        default: break;
        }
    }
}

// Leftovers of an earlier run are removed first, and the state is taken last, once the tree is
// complete.
COutside::COutside(const QString& path) : m_path(path)
{
    QDir(path).removeRecursively();
    BuildTree(path,
              "f keep.txt kept\nf victim kept\nf settings/p.ini [General]\nf textures/t.dat texels\n"
              "f xml/ops.xml <operators/>\nd temp0\nf temp0/undo.dat undo\nl link-to-self .\n",
              path);
    m_before = State(path);
}

QByteArray COutside::State(const QString& folder)
{
    QStringList lines;
    // Without FollowSymlinks the walk lists a link but does not enter it, so "link-to-self" cannot
    // make it endless. System brings in FIFOs and dangling links.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString line = info.filePath().mid(folder.size()) + " " + QString::number(int(info.permissions()), 16);
        // Must come before isDir(), which follows links and would report a link to a folder as a
        // folder.
        if (info.isSymLink()) {
            line += " link " + info.symLinkTarget();
        } else if (info.isDir()) {
            line += " folder";
        } else if (!info.isFile()) {
            line += " special";  // a FIFO is never opened: that would wait for a writer
        } else {
            QFile file(info.filePath());
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
            // Size and hash stand for the contents; times are left out, so merely reading a file
            // changes nothing here.
            line += " " + QString::number(info.size()) + " " +
                    QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
        }
        lines << line;
    }
    // The iterator promises no order; sorting makes two states comparable as text.
    lines.sort();
    return lines.join('\n').toUtf8();
}

void COutside::Check(const char* target) const
{
    const QByteArray now = State(m_path);
    if (now == m_before)
        return;
    std::fprintf(stderr, "%s changed the folder outside %s\nbefore:\n%s\nafter:\n%s\n", target,
                 qPrintable(m_path), m_before.constData(), now.constData());
    // libFuzzer treats the abort as a crash and keeps the input that led to it.
    std::abort();
}

} // namespace fuzz
