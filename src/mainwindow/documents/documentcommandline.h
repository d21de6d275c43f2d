// Paths on the command line take the road of a file-open event: Linux delivers
// no such events, so the program's arguments become one message, sent to the
// application object as one event, which keeps it until the main window takes it
// and hands it to the received-message interpreter. "-rawdevelopment" stays in
// front of the paths as the interpreter's prefix. The paths are kept apart by
// ARGUMENT_SEPARATOR, a character no file name holds, so a name with spaces or
// with an extension inside it ("trip.jpg.d/photo.jpg") stays one path.
//
// The application object takes what Qt reads as its own options out of argv
// ("-reverse", "-style=Windows", "-platform x"), photos of such names too. So
// the arguments are sorted before it is built (CCommandLine): every argument
// after "--" and every one that names an existing file is a document, kept from
// Qt and made absolute; the others, a Qt option's value among them, go to Qt,
// and what Qt leaves of them comes back in its place.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class QObject;

namespace Documents {

class CCommandLine {
public:
    enum EKind { eProgram, eQt, eDocument, eSeparator };
    // How each argument is taken; relative names are looked up in the current folder.
    static std::vector<EKind> Classify(int argc, char** argv);

    CCommandLine(int argc, char** argv);
    CCommandLine(const CCommandLine&) = delete;
    CCommandLine& operator=(const CCommandLine&) = delete;
    // The arguments for the application object; both live as long as this object.
    int& QtArgc() { return m_iQtArgc; }
    char** QtArgv() { return m_QtArgv.data(); }
    // Once the application object was built (read first then): the program name, the
    // documents and what Qt left of its arguments, in their order (argv ends with a null pointer).
    int Argc();
    char** Argv();

private:
    std::vector<EKind> m_Kinds;
    std::vector<char*> m_Original;
    std::vector<QByteArray> m_Absolute; // the documents' absolute names, by index
    int m_iQtArgc = 0;
    std::vector<char*> m_QtArgv;
    std::vector<char*> m_Result;
};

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
