// What every fuzz target shares: the one-time start of Qt, FreeImage and the
// engine, a temporary folder for the inputs that readers take as files, and a
// small reader of the input bytes for targets that build structured files.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Starts, once per process, a Qt application (a QGuiApplication on the offscreen
// platform when `gui`, else a QCoreApplication), FreeImage and the engine with its
// diagnostics off. Each target calls it from LLVMFuzzerInitialize.
void Start(bool gui);

// A folder that lives as long as the process; the same for every call.
const QString& Folder();

// A new file name for each call, "<n>-<name>", the file of the previous call with
// the same `name` removed. QSettings caches a file by its path and checks only its
// size and time, so a path written twice within a millisecond could be read stale.
QString Fresh(const QString& name);

// Writes the bytes as `name` in Folder() (replacing what was there) and returns its path.
QString WriteFile(const QString& name, const QByteArray& bytes);
QString WriteFile(const QString& name, const uint8_t* data, size_t size);

// A folder tree below `root` made from the lines of `layout`: "d <path>" a folder,
// "f <path> <text>" a file, "l <path> <target>" a symbolic link, "p <path>" a FIFO
// (only with `fifos`). "@OUT@" in a link's target is replaced by `outside`. Paths
// are relative to `root`; one with a ".." component, a leading "/", a NUL or a link
// among its folders makes nothing, and a file is never written over a link or
// another entry that is no file (a link's target may point anywhere).
void BuildTree(const QString& root, const QByteArray& layout, const QString& outside, bool fifos = false);

// A folder beside the fuzzed ones that no input may change: it holds a few files,
// a sub-folder and a link, and its state (names, kinds, link targets, permissions,
// contents) is taken when it is made. Check() aborts the process, naming the target
// and both states, when anything in it was written, made or deleted.
class COutside {
public:
    explicit COutside(const QString& path);
    const QString& Path() const { return m_path; }
    void Check(const char* target) const;
    // The state as text, one line per entry in name order.
    static QByteArray State(const QString& folder);

private:
    QString m_path;
    QByteArray m_before;
};

// Reads the input front to back; past its end every value reads 0.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    uint16_t Word() { return uint16_t(Byte() | (Byte() << 8)); }
    uint32_t Long() { return uint32_t(Word()) | (uint32_t(Word()) << 16); }
    bool AtEnd() const { return m_pos >= m_size; }
    // Everything not read yet.
    QByteArray Rest() const
    {
        return m_pos < m_size ? QByteArray(reinterpret_cast<const char*>(m_data + m_pos), qsizetype(m_size - m_pos))
                              : QByteArray();
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace fuzz
