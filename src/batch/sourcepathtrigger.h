// When a typed source folder is scanned: not at every keystroke (typing
// "/home/user/photos" would scan "/", "/home" … on the way), but once the text
// has rested on an existing folder for a moment, or at once on Return. Every
// change is announced first, so that the owner stops a scan still running.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class CSourcePathTrigger : public QObject {
    Q_OBJECT
public:
    explicit CSourcePathTrigger(int restMs = 600, QObject* parent = nullptr);

    // The field's text changed.
    void SetText(const QString& text);
    // Return in the field: an existing folder is taken at once.
    void Commit();

    bool IsPending() const { return m_Timer.isActive(); }

signals:
    void changed();
    void folderChosen(const QString& folder);

private:
    void Fire();

    QTimer m_Timer;
    QString m_strText;
};
