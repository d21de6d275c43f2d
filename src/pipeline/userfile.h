// The one gate every reader of a file a user can hand the program passes first.
//
// A FIFO, a device or a folder under a photo's or a settings file's name would
// block the reader in open() or read() forever (a FIFO without a writer) or feed
// it without end (/dev/zero), and a sparse file of gigabytes would be read whole.
// So a reader asks here before it opens: the path must name a regular file
// (symbolic links followed) of at most the reader's size cap. The check runs on
// the opened descriptor (opened without blocking), so a file swapped for a FIFO
// between a look and the open cannot slip through. Every refusal comes with a
// reason a user can read.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

class QFile;
class QSettings;

namespace UserFile {

// Size caps of the text readers; each fits its format with a wide margin.
constexpr qint64 MAX_PRESET_BYTES = 8ll << 20;      // a chain of operators as INI
constexpr qint64 MAX_PROJECT_BYTES = 16ll << 20;    // a project's INI (the pixels lie beside it)
constexpr qint64 MAX_SETTINGS_BYTES = 4ll << 20;    // the program's own INI files
constexpr qint64 MAX_CATALOGUE_BYTES = 16ll << 20;  // an operator catalogue (the shipped one: 140 KB)
constexpr qint64 NO_SIZE_CAP = -1;                  // images: their readers bound what they allocate

enum class ECheck {
    Ok,
    Missing,     // nothing under that name (or a dangling link)
    NotRegular,  // a folder, FIFO, socket or device
    TooLarge,    // larger than the reader's cap
    Unreadable,  // exists but cannot be opened (permissions)
};

// The text a user reads for a result other than Ok.
QString Reason(ECheck check, qint64 cap = NO_SIZE_CAP);

// Whether `path` names a regular file of at most `cap` bytes (NO_SIZE_CAP: any
// size) that can be opened for reading. Never blocks.
ECheck Check(const QString& path, qint64 cap);

// Check, with the reason in *reason (may be null) when the answer is not Ok.
bool IsReadable(const QString& path, qint64 cap, QString* reason);

// For the settings files the program reads through QSettings: true when `path`
// does not exist (QSettings starts empty and may create it) or is a readable
// regular file within the cap; false for a FIFO, device, folder, an unreadable
// or an oversized file, which QSettings must then not be given.
bool IniUsable(const QString& path, qint64 cap = MAX_SETTINGS_BYTES);

// Opens `path` read-only into `file` when it is a regular file within the cap;
// the check is made on the opened descriptor. False (and `file` closed) otherwise,
// with the reason in *reason (may be null).
bool OpenRegular(QFile& file, const QString& path, qint64 cap, QString* reason);

// The whole content of a regular file within the cap; *ok false (content empty)
// otherwise, with the reason in *reason (both may be null).
QByteArray ReadRegular(const QString& path, qint64 cap, QString* reason, bool* ok);

// Writes the values `fill` sets into the INI file at `path` and flushes it. When the
// file cannot be written (a folder, FIFO or device in its place, a folder that cannot
// be made or written) the line "Settings file could not be written: <path> (<why>)"
// goes to standard error, and the file on disk stays as it was. Returns whether the
// file was written.
bool WriteIni(const QString& path, const std::function<void(QSettings&)>& fill, qint64 cap = MAX_SETTINGS_BYTES);

// Whether the INI file of `written` (synced) holds on disk every key and value
// that `written` holds. QSettings takes a short write (a full disk accepting part
// of a block) for success, and every QSettings of the same file in the process
// goes on serving the values meant to be written; so the file is read afresh
// through a copy under another name, removed again. False when it cannot be
// read (or is over the cap) or the copy cannot be made.
bool IniOnDiskMatches(QSettings& written, qint64 cap);

} // namespace UserFile
