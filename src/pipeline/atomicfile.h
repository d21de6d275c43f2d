// Writing a file so that its name shows either the old or the new content, whole.
//
// The bytes go to a hidden temporary ".<name>.<pid>-<n>.part" beside the target,
// gathered into writes of up to 1 MiB through one descriptor whose every write is
// checked (a full disk or a file-size limit gives a short write or an error, never
// a silent cut). Commit() gives the temporary the mode (and owner, where allowed)
// of the file it replaces, flushes it to the disk (fsync), checks its close,
// renames it over the target in one step and flushes the folder, so that after a
// crash or power loss the name points at a complete file. Any failure removes the temporary and
// leaves the target as it was. A save killed midway leaves its temporary behind;
// the next writer of the same target removes such leftovers.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace AtomicFile {

// The moments a test may stop a save at (see SetTestHook).
enum class EStage {
    Write,    // before a write; the count is the bytes written so far
    Synced,   // the temporary is complete and on the disk, not yet renamed
    Renamed,  // the target names the new file; the folder is not yet flushed
};

class CWriter {
public:
    // Removes stale temporaries of `target` and creates a fresh one.
    explicit CWriter(const QString& target);
    // Without a successful Commit() the temporary is removed.
    ~CWriter();
    CWriter(const CWriter&) = delete;
    CWriter& operator=(const CWriter&) = delete;

    // False once anything failed; Error() says what.
    bool Ok() const { return m_strError.isEmpty(); }
    QString Error() const { return m_strError; }
    QString Target() const { return m_strTarget; }
    QString TempPath() const { return m_strTemp; }

    // Writes all bytes at the current position; false once a write failed (a write
    // gathered in the buffer fails at the latest in Commit()).
    bool Write(const void* data, qint64 size);
    bool Write(const QByteArray& data) { return Write(data.constData(), data.size()); }
    // Position for writers that go back to patch headers (lseek semantics).
    bool Seek(qint64 offset, int whence);
    qint64 Tell() const;
    // Reads at the current position (some encoders read back what they wrote); -1 on error.
    qint64 Read(void* data, qint64 size);

    // fsync, close, rename over the target, fsync the folder. False (temporary
    // removed, target untouched) when any step before the rename fails.
    bool Commit();

private:
    // Writes gather up to this many bytes before they reach the file.
    static constexpr qint64 kBufferBytes = 1 << 20;

    void Fail(const QString& what, int error);
    void Discard();
    bool WriteThrough(const char* data, qint64 size);
    bool Flush();

    QString m_strTarget;
    QString m_strTemp;
    QString m_strError;
    int m_iFd = -1;
    qint64 m_iWritten = 0;
    QByteArray m_Buffer;
    bool m_bCommitted = false;
};

// Writes `data` to `target` atomically; on failure `error` (if given) says why.
bool WriteFile(const QString& target, const QByteArray& data, QString* error = nullptr);

// Removes the temporaries of `target` left by saves of processes that no longer
// run; returns how many were removed.
int RemoveStale(const QString& target);

// Whether a file name is one of this helper's temporaries of `targetName`.
bool IsTempOf(const QString& fileName, const QString& targetName);

// Flushes a folder's entries to the disk.
bool SyncDir(const QString& dir);

// Test seam: called at every stage of every writer (null to remove). A test
// kills its child process here to stop a save at a deterministic point.
void SetTestHook(std::function<void(EStage stage, qint64 written)> hook);

} // namespace AtomicFile
