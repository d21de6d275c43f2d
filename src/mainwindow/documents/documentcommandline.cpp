// Command-line paths as a file-open event, one path per argument.
#include "mainwindow/documents/documentcommandline.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QTemporaryDir>

#include <cstdlib>
#include <unistd.h>

namespace Documents {

QString CommandLineMessage(const QStringList& arguments, const QString& startFolder)
{
    if (arguments.size() <= 1 || arguments.at(1) == QLatin1String("-InitializeAndExit"))
        return QString();
    QStringList paths = arguments.mid(1);
    QString prefix;
    if (paths.first() == QLatin1String("-rawdevelopment"))
        prefix = paths.takeFirst() + QLatin1Char(' ');
    const QDir start(startFolder);
    for (QString& path : paths)
        if (!startFolder.isEmpty() && !path.isEmpty() && QDir::isRelativePath(path))
            path = QDir::cleanPath(start.absoluteFilePath(path));
    paths.removeAll(QString());
    return prefix + paths.join(ARGUMENT_SEPARATOR);
}

QString ArgumentPath(const QByteArray& argument)
{
    const QString decoded = QFile::decodeName(argument);
    if (argument.isEmpty() || QFile::encodeName(decoded) == argument)
        return decoded;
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
    QFileOpenEvent event(message);
    QCoreApplication::sendEvent(application, &event);
}

} // namespace Documents
