// HDRApplication: the program's one QApplication. Every event passes through
// it: it receives documents the system opens with the running program, withholds
// user input while an input-blocking mode runs, and turns an exception escaping
// an event handler into a recovery project, a report and a normal shutdown.
#pragma once

#include "widgets/hdrapplicationevents.h"

#include <QApplication>
#include <QSharedMemory>
#include <QString>

class HDRApplication : public QApplication {
    Q_OBJECT
public:
    // The instance key is accepted and not used: there is no single-instance hand-over.
    HDRApplication(int& argc, char** argv, QString key);
    ~HDRApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;
    // Always false.
    bool isRunning();
    // Always false; sends nothing.
    bool sendMessage(const QString& message);

    // The document of a file-open event that came before the main window.
    QString GetFileOpenPath() const { return m_events.PendingFilePath(); }
    QString OperatingSystemText() const { return m_events.OperatingSystemText(); }
    HDRApplicationEvents& Events() { return m_events; }

signals:
    void messageAvailable(QString message);

public slots:
    void checkForMessage();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    HDRApplicationEvents m_events;
    QSharedMemory m_sharedMemory;
};
