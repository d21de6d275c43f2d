// Paths on the command line take the road of a file-open event: Linux delivers
// no such events, so the program's arguments become one message, sent to the
// application object as one event, which keeps it until the main window takes it
// and hands it to the received-message interpreter. "-rawdevelopment" stays in
// front of the paths as the interpreter's prefix. The paths are kept apart by
// ARGUMENT_SEPARATOR, a character no file name holds, so a name with spaces or
// with an extension inside it ("trip.jpg.d/photo.jpg") stays one path.
#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace Documents {

// Between the paths of a message built from several arguments.
inline constexpr QChar ARGUMENT_SEPARATOR = QChar(0);

// The message of the arguments after the program name; empty for none and for
// the installer's "-InitializeAndExit" call. Relative paths are made absolute
// against `startFolder` when one is given.
QString CommandLineMessage(const QStringList& arguments, const QString& startFolder = QString());
// Sends the message of argv as a file-open event to `application` when there is one.
// Relative paths resolve against the current folder at the time of the call, the
// folder the program was started from: start-up changes it before the message is read.
// Arguments that are no UTF-8 (which a QString cannot hold) are opened through a
// link with a readable name in a private temporary folder that lives as long as
// the program.
void SendCommandLineAsFileOpen(QObject* application, int argc, char** argv);
// The path that opens the file named by the bytes `argument`: its decoded name
// when that names the same file, else the link described above (relative
// arguments resolve against the current folder).
QString ArgumentPath(const QByteArray& argument);

} // namespace Documents
