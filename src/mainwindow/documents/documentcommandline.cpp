// Command-line paths as a file-open event.
#include "mainwindow/documents/documentcommandline.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileOpenEvent>

namespace Documents {

QString CommandLineMessage(const QStringList& arguments)
{
    if (arguments.size() <= 1 || arguments.at(1) == QLatin1String("-InitializeAndExit"))
        return QString();
    return arguments.mid(1).join(QLatin1Char(' ')).trimmed();
}

void SendCommandLineAsFileOpen(QObject* application, int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    const QString message = CommandLineMessage(arguments);
    if (message.isEmpty() || !application)
        return;
    QFileOpenEvent event(message);
    QCoreApplication::sendEvent(application, &event);
}

} // namespace Documents
