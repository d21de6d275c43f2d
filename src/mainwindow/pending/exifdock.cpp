/*
 * Shows an exposure's file name in a label and signals once the base class has handled a close.
 */
#include "mainwindow/pending/exifdock.h"

#include "model/cexposure.h"

#include <QCloseEvent>
#include <QLabel>

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setWidget(new QLabel(this));
}

void HDRExifDockwidget::UpdateExif(CExposure* exposure)
{
    m_pShownExposure = exposure;
    // The cast relies on the QLabel installed by the constructor; replacing the dock's widget with
    // another type breaks it.
    static_cast<QLabel*>(widget())->setText(exposure != nullptr ? exposure->m_strFileName : QString());
}

void HDRExifDockwidget::closeEvent(QCloseEvent* e)
{
    QDockWidget::closeEvent(e);
    emit closeClicked();
}
