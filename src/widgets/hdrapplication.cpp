// The application object: delegates its three jobs to HDRApplicationEvents.
#include "widgets/hdrapplication.h"

#include <QFileOpenEvent>

HDRApplication::HDRApplication(int& argc, char** argv, QString key) : QApplication(argc, argv)
{
    Q_UNUSED(key);
    // A filter on the application object sees every event before its target does.
    installEventFilter(this);
}

HDRApplication::~HDRApplication() { removeEventFilter(this); }

bool HDRApplication::notify(QObject* receiver, QEvent* event)
{
    return m_events.DeliverGuarded(receiver, event, [&] { return QApplication::notify(receiver, event); });
}

bool HDRApplication::isRunning() { return false; }
bool HDRApplication::sendMessage(const QString&) { return false; }
void HDRApplication::checkForMessage() {}

bool HDRApplication::event(QEvent* e)
{
    if (e->type() == QEvent::FileOpen)
        return m_events.HandleFileOpen(static_cast<QFileOpenEvent*>(e));
    return QApplication::event(e);
}

bool HDRApplication::eventFilter(QObject* watched, QEvent* e) { return m_events.eventFilter(watched, e); }
