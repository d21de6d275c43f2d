// The RAW adjust dialog's input lock: while a preview is computed or the
// pipette waits, an application-wide event filter swallows the user's input,
// lets only the receiver's mouse through, tells it to abort on a press
// elsewhere, and turns Escape into the engine's cancel request.
#include "raw/hdrrawmodule.h"

#include "engine/MP_calc.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

bool CRawModule::DisableControls(QObject* pAbortReceiver)
{
    if (m_bControlsDisabled)
        return false;
    m_pAbortReceiver = pAbortReceiver;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    if (pAbortReceiver && pAbortReceiver->metaObject()->indexOfSlot("OnAbort()") >= 0)
        connect(this, SIGNAL(SigAbort()), pAbortReceiver, SLOT(OnAbort()));
    m_bControlsDisabled = true;
    return true;
}

void CRawModule::EnableControls()
{
    if (m_pAbortReceiver) {
        // Only the receiver's connection: others listening to the dialog stay.
        if (m_pAbortReceiver->metaObject()->indexOfSlot("OnAbort()") >= 0)
            disconnect(this, SIGNAL(SigAbort()), m_pAbortReceiver, SLOT(OnAbort()));
        m_pAbortReceiver = nullptr;
    }
    qApp->removeEventFilter(this);
    // Only the lock's own cursor is taken back.
    if (m_bControlsDisabled)
        QApplication::restoreOverrideCursor();
    m_bControlsDisabled = false;
}

bool CRawModule::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_bControlsDisabled)
        return GUI::CDialog::eventFilter(watched, event);
    const bool receiver = m_pAbortReceiver && watched == m_pAbortReceiver;
    // A window hands its mouse events on to the widget under the mouse, which is judged then.
    const bool window = watched && watched->isWindowType();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (receiver || window)
            break;
        if (m_pAbortReceiver)
            emit SigAbort();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        if (receiver || window)
            break;
        return true;
    case QEvent::KeyPress:
        // Escape cannot close the locked dialog; it asks the running calculation to stop.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            MP_UI_SetKeyPressedMode(1);
        return true;
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        return true;
    default:
        break;
    }
    return GUI::CDialog::eventFilter(watched, event);
}
