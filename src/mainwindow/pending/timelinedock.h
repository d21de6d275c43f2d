// The undo-point timeline dock: an empty list (no entries), resizing to its
// content when floating, and the report of its closing. The main window's undo
// slots that belong to it (set, get and clear an undo point) leave the document
// unchanged.
#pragma once

#include <QDockWidget>

class HDRTimelineDockWidget : public QDockWidget {
    Q_OBJECT
public:
    HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    int GetEntryAmount() const { return m_iEntries; }
    void SetDefaultSizing(bool adjust);
    int m_iEntries = 0;

signals:
    void SigClosed();

protected:
    void closeEvent(QCloseEvent* e) override;
};
