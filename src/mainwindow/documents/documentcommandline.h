// Paths on the command line take the road of a file-open event: Linux delivers
// no such events, so the program's arguments are joined into one message and
// sent to the application object as one, which keeps it until the main window
// takes it and hands it to the received-message interpreter. "-rawdevelopment"
// stays in front of the paths as the interpreter's prefix.
#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace Documents {

// The message of the arguments after the program name; empty for none and for
// the installer's "-InitializeAndExit" call. Relative paths are made absolute
// against `startFolder` when one is given.
QString CommandLineMessage(const QStringList& arguments, const QString& startFolder = QString());
// Sends the message of argv as a file-open event to `application` when there is one.
// Relative paths resolve against the current folder at the time of the call, the
// folder the program was started from: start-up changes it before the message is read.
void SendCommandLineAsFileOpen(QObject* application, int argc, char** argv);

} // namespace Documents
