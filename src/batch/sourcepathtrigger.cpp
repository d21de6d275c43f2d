// Debounced start of a batch scan from a typed folder.
#include "batch/sourcepathtrigger.h"

#include <QFileInfo>

// SetText restarts a single-shot timer, Commit skips the wait, and both ways end in Fire, which
// tests the folder again because it may have vanished during the rest.
CSourcePathTrigger::CSourcePathTrigger(int restMs, QObject* parent) : QObject(parent)
{
    m_Timer.setSingleShot(true);
    m_Timer.setInterval(restMs);
    connect(&m_Timer, &QTimer::timeout, this, &CSourcePathTrigger::Fire);
}

void CSourcePathTrigger::SetText(const QString& text)
{
    m_strText = text;
    // Stopped for any new text, so an earlier wait cannot fire for it.
    m_Timer.stop();
    emit changed();
    if (QFileInfo(text).isDir())
        m_Timer.start();
}

void CSourcePathTrigger::Commit()
{
    m_Timer.stop();
    Fire();
}

void CSourcePathTrigger::Fire()
{
    if (QFileInfo(m_strText).isDir())
        emit folderChosen(m_strText);
}
