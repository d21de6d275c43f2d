/*
 * Shows HTML in a text browser, can lock the dock at its current size, and signals after a close.
 */
#include "mainwindow/pending/infodock.h"

#include <QCloseEvent>
#include <QTextBrowser>

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    m_pBrowser = new QTextBrowser(this);
    m_pBrowser->setOpenExternalLinks(true);
    setWidget(m_pBrowser);
}

void HDRInfoDockWidget::EnableFixedSize(bool fixed)
{
    m_bFixedSize = fixed;
    if (fixed) {
        // Sets minimum and maximum to the present size, which is why unlocking has to reset both.
        setFixedSize(size());
    } else {
        setMinimumSize(1, 1);
        // 16777215 is Qt's largest widget size, meaning no upper limit.
        setMaximumSize(16777215, 16777215);
    }
}

void HDRInfoDockWidget::UpdateText(const QString& text)
{
    // Kept because the browser's toHtml() returns its own rewritten markup; Text() gives back
    // exactly what was passed in.
    m_strText = text;
    m_pBrowser->setHtml(text);
}

QString HDRInfoDockWidget::Html() const { return m_pBrowser->toHtml(); }

void HDRInfoDockWidget::closeEvent(QCloseEvent* e)
{
    QDockWidget::closeEvent(e);
    emit closeClicked();
}
