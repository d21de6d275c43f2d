// What the sources hand to Qt's translation, found two ways: lupdate's own
// extraction (tr, translate, the NOOP markers, Q_DECLARE_TR_FUNCTIONS), and a
// scan for the program's small wrappers (DockTip, richToolTip, the per-file Tr
// helpers …) whose context is fixed inside the wrapper, which lupdate cannot see.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace TranslationScan {

struct SText {
    QString context;
    QString source;
    QString where;
};

struct SLupdate {
    std::vector<SText> texts;
    QStringList warnings; // lupdate's complaints: each one is a text it could not place
    QString error;        // set when lupdate could not run
};

// Runs lupdate over `folder` (recursively) and reads back what it found.
SLupdate RunLupdate(const QString& folder);

// One source file for the wrapper scan.
struct SFile {
    QString path; // relative to the scanned folder, with '/'
    QString text;
};

struct SWrapperScan {
    std::vector<SText> texts;
    QStringList wrappers; // "name (file): context" for each wrapper found
    QStringList problems; // wrappers whose context cannot be told
};

// Wrappers: functions with a `const char*` parameter that reaches translate(),
// Class::tr(), a member's tr() or another wrapper; their calls with string literals
// give the texts. A call sees the wrappers of its own file, else those of the files
// beside a header it includes that declares the name.
SWrapperScan ScanWrappers(const std::vector<SFile>& files);

// Every .h/.cpp below `folder`.
std::vector<SFile> ReadSources(const QString& folder);

} // namespace TranslationScan
