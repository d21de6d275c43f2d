// The application-wide event capture.
//
// A receiver may start a new capture from inside its own eventFilter. The old
// instance is then still running on the stack, so it is not deleted at once:
// it is taken off the application and deleted later by the event loop.
#include "widgets/globalstate.h"

#include <QCoreApplication>
#include <QEvent>

CGlobalState* CGlobalState::s_pInstance = nullptr;

namespace {
void retire(CGlobalState* instance, bool running)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(instance);
    if (running)
        instance->deleteLater();
    else
        delete instance;
}
} // namespace

void CGlobalState::Activate(IGlobalStateReceiver* receiver)
{
    if (s_pInstance) {
        CGlobalState* old = s_pInstance;
        s_pInstance = nullptr;
        retire(old, old->m_filterDepth > 0);
    }
    s_pInstance = new CGlobalState(receiver);
    if (receiver)
        receiver->eventActivate();
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(s_pInstance);
        s_pInstance->m_installed = true;
    }
}

void CGlobalState::Deactivate()
{
    if (!s_pInstance || !s_pInstance->m_installed)
        return;
    s_pInstance->m_installed = false;
    if (s_pInstance->m_receiver)
        s_pInstance->m_receiver->eventDeactivate();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(s_pInstance);
}

void CGlobalState::DeleteInstance()
{
    if (!s_pInstance)
        return;
    CGlobalState* old = s_pInstance;
    s_pInstance = nullptr;
    retire(old, old->m_filterDepth > 0);
}

bool CGlobalState::IsCapturedType(int type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool CGlobalState::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_installed || !m_receiver || !IsCapturedType(event->type()))
        return QObject::eventFilter(watched, event);
    ++m_filterDepth;
    const bool finished = m_receiver->eventFilter(watched, event);
    --m_filterDepth;
    if (!finished)
        return true;
    // A receiver that started a new capture meanwhile has retired this one.
    if (s_pInstance == this)
        Deactivate();
    return QObject::eventFilter(watched, event);
}
