// Command-line paths as a file-open event.
#include "mainwindow/documents/documentcommandline.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>

namespace Documents {

QString CommandLineMessage(const QStringList& arguments, const QString& startFolder)
{
    if (arguments.size() <= 1 || arguments.at(1) == QLatin1String("-InitializeAndExit"))
        return QString();
    QStringList parts = arguments.mid(1);
    if (!startFolder.isEmpty()) {
        const QDir start(startFolder);
        for (QString& part : parts)
            if (!part.isEmpty() && !part.startsWith(QLatin1Char('-')) && QDir::isRelativePath(part))
                part = QDir::cleanPath(start.absoluteFilePath(part));
    }
    return parts.join(QLatin1Char(' ')).trimmed();
}

void SendCommandLineAsFileOpen(QObject* application, int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    const QString message = CommandLineMessage(arguments, QDir::currentPath());
    if (message.isEmpty() || !application)
        return;
    QFileOpenEvent event(message);
    QCoreApplication::sendEvent(application, &event);
}

} // namespace Documents
