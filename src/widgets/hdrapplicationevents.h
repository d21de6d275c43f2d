// The three jobs of the application object, kept apart from QApplication so
// they can be exercised on their own:
// - file-open events: handed to the main window, or kept until it exists;
// - input blocking: while a slider animation or a preview generation runs,
//   user input (mouse, wheel, key releases, shortcuts, focus changes, drops)
//   is withheld; Escape sets the engine's key-pressed flag. Everything that is
//   not user input passes: painting, geometry, timers, queued slot calls and
//   deferred deletions, so a worker waiting on the GUI thread is never starved;
// - crash recovery: an exception escaping event delivery saves a recovery
//   project, is reported in a message box, and ends the event loop.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QFileOpenEvent;

class HDRApplicationEvents : public QObject {
    Q_OBJECT
public:
    enum EInputDecision { ePass = 0, eConsume = 1, eConsumeEscape = 2 };

    explicit HDRApplicationEvents(QObject* parent = nullptr);

    // The path of a file-open event that arrived before the main window existed.
    QString PendingFilePath() const { return m_pendingPath; }
    // Forwards the path to the main window, or stores it; always handled.
    bool HandleFileOpen(QFileOpenEvent* event);

    // True while any input-blocking mode of the engine is on.
    static bool IsInputBlocked();
    // What happens to an event while input is blocked.
    static EInputDecision DecideWhileBlocked(const QEvent* event);
    // The application-wide filter: true consumes the event.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Runs `deliver`; an exception escaping it is reported and ends the loop.
    bool DeliverGuarded(QObject* receiver, QEvent* event, const std::function<bool()>& deliver);
    // The report text; `what`, the event and the receiver only for out-of-memory.
    static QString ComposeCrashReport(bool outOfMemory, bool saved, const QString& osText, const char* what,
                                      const QEvent* event, const QObject* receiver);
    // "Betriebssystem: " and the system's name where it is known.
    static QString BuildOperatingSystemText(const QString& productType, const QString& productVersion);
    QString OperatingSystemText() const { return m_osText; }

    // How the report is shown and how the loop is ended; replaceable for tests.
    std::function<void(const QString&)> m_showReport;
    std::function<void(int)> m_exit;

protected:
    bool event(QEvent* e) override;

private:
    void Recover(bool outOfMemory, const char* what, QObject* receiver, QEvent* event);

    QString m_pendingPath;
    QString m_osText;
};
