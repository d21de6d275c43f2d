// Command-line paths as a file-open event, one path per argument.
#include "mainwindow/documents/documentcommandline.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QTemporaryDir>

#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace Documents {

namespace {
// Qt's options that take the next argument as their value (also written with two dashes).
bool TakesValue(const char* argument)
{
    static const char* const options[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "geometry", "qwindowtitle", "title",
                                          "qwindowicon", "icon", "display", "session", "style",
                                          "stylesheet", "name"};
    if (argument[0] != '-')
        return false;
    // Strips one or two dashes, then compares whole names: "--style" matches, "-style=Windows"
    // does not, as it carries its value itself. For a lone "-" the name is empty and matches
    // nothing.
    const char* name = argument + (argument[1] == '-' ? 2 : 1);
    for (const char* option : options)
        if (std::strcmp(name, option) == 0)
            return true;
    return false;
}

bool Exists(const char* argument)
{
    struct stat info;
    // Folders count as existing too; a link whose target is gone does not.
    return argument[0] != '\0' && ::stat(argument, &info) == 0;
}
} // namespace

// The order of the tests decides: an existing file wins over an option of the same name, but a
// value following a Qt option is skipped untested and stays eQt. With a.jpg present, "prog
// -platform xcb a.jpg -- -b.jpg" gives eProgram, eQt, eQt, eDocument, eSeparator, eDocument.
std::vector<CCommandLine::EKind> CCommandLine::Classify(int argc, char** argv)
{
    std::vector<EKind> kinds(size_t(argc > 0 ? argc : 0), eQt);
    bool afterSeparator = false;
    for (int i = 0; i < argc; ++i) {
        if (i == 0)
            kinds[0] = eProgram;
        else if (afterSeparator || Exists(argv[i]))
            kinds[i] = eDocument;
        else if (std::strcmp(argv[i], "--") == 0)
            kinds[i] = eSeparator, afterSeparator = true;
        else if (TakesValue(argv[i]) && i + 1 < argc)
            ++i; // the option and its value both go to Qt
    }
    return kinds;
}

// Keeps the argv pointers without copying the strings, so these must outlive the object. Documents
// are made absolute here, before the current folder can change; if it can't be read, they stay
// relative.
CCommandLine::CCommandLine(int argc, char** argv)
    : m_Kinds(Classify(argc, argv)), m_Original(argv, argv + argc), m_Absolute(size_t(argc))
{
    QByteArray here;
    if (char* cwd = ::getcwd(nullptr, 0)) {
        here = cwd;
        ::free(cwd);
    }
    for (int i = 0; i < argc; ++i) {
        if (m_Kinds[i] == eProgram || m_Kinds[i] == eQt)
            m_QtArgv.push_back(argv[i]);
        else if (m_Kinds[i] == eDocument)
            m_Absolute[i] = argv[i][0] == '/' || here.isEmpty() ? QByteArray(argv[i]) : here + '/' + argv[i];
    }
    // Leaves out the closing null. Qt lowers this count through the reference from QtArgc(), which
    // is how Argv() learns what remains.
    m_iQtArgc = int(m_QtArgv.size());
    m_QtArgv.push_back(nullptr);
}

int CCommandLine::Argc()
{
    Argv();
    return int(m_Result.size()) - 1;
}

char** CCommandLine::Argv()
{
    // The list is built once, so a call before the application object exists would fix it with
    // Qt's options still inside.
    if (!m_Result.empty())
        return m_Result.data();
    // Qt removed the options it read from its argv and kept the order of the rest.
    const std::vector<char*> left(m_QtArgv.begin(), m_QtArgv.begin() + m_iQtArgc);
    // Qt's leftovers are found by pointer, not by text, so two equal arguments are told apart.
    for (size_t i = 0; i < m_Original.size(); ++i) {
        if (m_Kinds[i] == eDocument)
            m_Result.push_back(m_Absolute[i].data());
        else if (m_Kinds[i] != eSeparator && std::find(left.begin(), left.end(), m_Original[i]) != left.end())
            m_Result.push_back(m_Original[i]);
    }
    m_Result.push_back(nullptr);
    return m_Result.data();
}

QString CommandLineMessage(const QStringList& arguments, const QString& startFolder)
{
    if (arguments.size() <= 1 || arguments.at(1) == QLatin1String("-InitializeAndExit"))
        return QString();
    QStringList paths = arguments.mid(1);
    QString prefix;
    // Recognised only as the first argument; on its own it still gives a non-empty message.
    if (paths.first() == QLatin1String("-rawdevelopment"))
        prefix = paths.takeFirst() + QLatin1Char(' ');
    const QDir start(startFolder);
    for (QString& path : paths)
        if (!startFolder.isEmpty() && !path.isEmpty() && QDir::isRelativePath(path))
            path = QDir::cleanPath(start.absoluteFilePath(path));
    // Empty arguments would put two separators side by side.
    paths.removeAll(QString());
    return prefix + paths.join(ARGUMENT_SEPARATOR);
}

QString ArgumentPath(const QByteArray& argument)
{
    const QString decoded = QFile::decodeName(argument);
    // Encoding the decoded name again shows whether bytes were lost. A lone byte 0xE9 under UTF-8
    // becomes a replacement character, encodes differently and so needs the link.
    if (argument.isEmpty() || QFile::encodeName(decoded) == argument)
        return decoded;
    // A relative link target would resolve from the link's folder, so it is made absolute.
    QByteArray target = argument;
    if (!target.startsWith('/')) {
        char* here = ::getcwd(nullptr, 0);
        if (!here)
            return decoded;
        target = QByteArray(here) + '/' + target;
        ::free(here);
    }
    // One folder per name, so two names that decode alike do not meet.
    static QTemporaryDir links(QDir::tempPath() + QStringLiteral("/noctaro-names-XXXXXX"));
    static int count = 0;
    const QString folder = links.path() + QLatin1Char('/') + QString::number(++count);
    // Keeping the decoded file name preserves a readable extension.
    const QString link = folder + QLatin1Char('/') + QFileInfo(decoded).fileName();
    if (!links.isValid() || !QDir().mkpath(folder) ||
        ::symlink(target.constData(), QFile::encodeName(link).constData()) != 0)
        return decoded;
    return link;
}

void SendCommandLineAsFileOpen(QObject* application, int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << (i == 0 ? QFile::decodeName(argv[i]) : ArgumentPath(QByteArray(argv[i])));
    const QString message = CommandLineMessage(arguments, QDir::currentPath());
    if (message.isEmpty() || !application)
        return;
    // sendEvent() delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    QFileOpenEvent event(message);
    QCoreApplication::sendEvent(application, &event);
}

} // namespace Documents
