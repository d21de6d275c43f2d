// What the RAW adjust module needs of the windows above it, and its two
// services to itself: the current series of the main window and the road that
// applies an accepted block (registered by the main window, so this folder
// includes nothing of it), the one sink of the
// module's diagnostic lines (standard output, and a capture list while a test
// holds one), and the confirmation rule of its reset and save buttons (asked
// only while the options' safety prompts are on, else a "suppressed" line).
#pragma once

#include "model/rawadjustdata.h"

#include <QString>
#include <QStringList>

class CExposureSeries;
class QWidget;

namespace RawModule {

class IHost {
public:
    virtual ~IHost() = default;
    // The series loaded in the main window; null when none.
    virtual CExposureSeries* CurrentSeries() const = 0;
    // The file-name-safe camera profile name of that series; empty without one.
    virtual QString CurrentProfileName() const = 0;
    // Applies an accepted value block to every exposure of the series.
    virtual void UpdateRAWAdjust(MP_RAWADJUST_DATA data) = 0;
};
IHost* Host();
void SetHost(IHost* host);

void Log(const QString& line);
// A tooltip text in the module's rich form.
QString RichToolTip(const QString& text);

// While alive, every logged line is also appended to Lines().
class CLogCapture {
public:
    CLogCapture();
    ~CLogCapture();
    CLogCapture(const CLogCapture&) = delete;
    CLogCapture& operator=(const CLogCapture&) = delete;
    const QStringList& Lines() const { return m_Lines; }

private:
    friend void Log(const QString& line);
    QStringList m_Lines;
    CLogCapture* m_pPrevious = nullptr;
};

// Answers a yes/no question in place of the message box (tests install one).
class IPrompter {
public:
    virtual ~IPrompter() = default;
    virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
};
void SetPrompter(IPrompter* prompter);

// The options' "Sicherheitsabfragen immer anzeigen"; on while the options give no answer.
bool SafetyPromptsOn();
// A question with its buttons' texts, translated by the asking class.
struct SQuestion {
    QString title, text, yes, no;
};
// True to go on: with prompts on, the yes button of the question box ("no" is its
// default); with prompts off at once, after logging `suppressedLine`.
bool Confirm(QWidget* parent, const SQuestion& question, const QString& suppressedLine);

} // namespace RawModule
