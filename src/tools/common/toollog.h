// The one sink of the crop and geometry windows' diagnostic lines: each line
// goes to standard output, and to a capture list while a test holds one.
#pragma once

#include <QString>
#include <QStringList>

namespace ToolLog {

void Write(const QString& line);

// While alive, every written line is also appended to Lines().
class CCapture {
public:
    CCapture();
    ~CCapture();
    CCapture(const CCapture&) = delete;
    CCapture& operator=(const CCapture&) = delete;
    const QStringList& Lines() const { return m_Lines; }

private:
    friend void Write(const QString& line);
    QStringList m_Lines;
    CCapture* m_pPrevious = nullptr;
};

} // namespace ToolLog
