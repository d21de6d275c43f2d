// The compare dock: reports whether it would recompute (when visible), resizes
// to its content when floating, and reports its closing.
#pragma once

#include <QDockWidget>

class CCompareDockWidget : public QDockWidget {
    Q_OBJECT
public:
    CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags);
    // Recomputes the compare images when visible; whether it did.
    bool Refresh() { return isVisible(); }
    void SetDefaultSizing(bool adjust);

signals:
    void SigClosed();

protected:
    void closeEvent(QCloseEvent* e) override;
};
