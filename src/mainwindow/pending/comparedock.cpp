/*
 * Sets up the compare dock around a plain label and signals a close after the base class has
 * handled it.
 */
#include "mainwindow/pending/comparedock.h"

#include <QCloseEvent>
#include <QLabel>

CCompareDockWidget::CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(tr("Compare Window"), parent, flags)
{
    setWidget(new QLabel(this));
}

void CCompareDockWidget::SetDefaultSizing(bool adjust)
{
    // While docked, the main window's layout decides the size.
    if (isFloating() && adjust)
        adjustSize();
}

void CCompareDockWidget::closeEvent(QCloseEvent* e)
{
    QDockWidget::closeEvent(e);
    emit SigClosed();
}
