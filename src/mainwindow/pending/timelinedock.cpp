#include "mainwindow/pending/timelinedock.h"

#include "mainwindow/shell/hdrmainwindow.h"

#include <QCloseEvent>
#include <QLabel>

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setWidget(new QLabel(this));
}

void HDRTimelineDockWidget::SetDefaultSizing(bool adjust)
{
    if (isFloating() && adjust)
        adjustSize();
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent* e)
{
    QDockWidget::closeEvent(e);
    emit SigClosed();
}

void HDRMainWindow::clearUndo() {}
void HDRMainWindow::setUndo() {}
void HDRMainWindow::getUndo() {}
