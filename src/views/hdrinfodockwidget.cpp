/*
 * Shows an HTML text in a read-only browser and sizes the dock around it. Each resize event gives
 * the content widget and the browser fixed sizes worked out from the new dock size, with other
 * margins in title-screen mode. Limits on the dock itself take hold only while it is visible, so
 * EnableFixedSize on a hidden dock just stores the flag and showEvent applies it later.
 */
#include "views/hdrinfodockwidget.h"

#include "widgets/hdrdialogs.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int kDockWidth = 312;
constexpr int kBottomHeight = 193;
constexpr int kMinHeight = 200;
} // namespace

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    m_pTextBrowser = new _QTextBrowser(ContentWidget());
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setOpenExternalLinks(true);
    ContentLayout()->addWidget(m_pTextBrowser);
}

void HDRInfoDockWidget::GetInfoText(QString&) {}

void HDRInfoDockWidget::UpdateText(const QString& text)
{
    // The string is kept as given because toHtml returns the browser's own rewritten markup, so
    // Text() and Html() differ.
    m_strText = text;
    m_pTextBrowser->setHtml(text);
}

QString HDRInfoDockWidget::Html() const { return m_pTextBrowser->toHtml(); }

void HDRInfoDockWidget::EnableFixedSize(bool fixed)
{
    m_bFixedSize = fixed;
    if (fixed) {
        ApplySizeLimits();
        return;
    }
    // Also releases a width or height fixed earlier, since a fixed size is a minimum equal to the
    // maximum.
    setMinimumSize(1, 1);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void HDRInfoDockWidget::ApplySizeLimits()
{
    if (!m_bFixedSize || !isVisible())
        return;
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    // A floating dock, or one whose parent is no QMainWindow, counts as no area and gets only
    // minimum sizes.
    const Qt::DockWidgetArea area = window && !isFloating() ? window->dockWidgetArea(this) : Qt::NoDockWidgetArea;
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
        // Both axes are set in each branch, so a width fixed at the side does not survive a move
        // to the bottom.
        setMinimumWidth(1);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(kBottomHeight);
    } else if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) {
        setFixedWidth(kDockWidth);
        setMinimumHeight(kMinHeight);
        setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        setMinimumSize(kDockWidth, kMinHeight);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void HDRInfoDockWidget::CentreAndHideScrollBars()
{
    for (QScrollBar* bar : {m_pTextBrowser->horizontalScrollBar(), m_pTextBrowser->verticalScrollBar()}) {
        // A maximum of 301 gives 150; the hidden bar still holds that scroll position.
        bar->setValue(int(bar->maximum() * 0.5));
        bar->hide();
    }
}

void HDRInfoDockWidget::paintEvent(QPaintEvent* e) { HDRDockWidget::paintEvent(e); }

void HDRInfoDockWidget::resizeEvent(QResizeEvent* e)
{
    const QSize s = e->size();
    if (m_bTitleScreen) {
        // An event of 312 x 200 gives content of 302 x 190 here, but 302 x 170 in the other
        // branch.
        ContentWidget()->setFixedSize(std::max(0, s.width() - 10), std::max(0, s.height() - 10));
        m_pTextBrowser->setFixedSize(ContentWidget()->width(), ContentWidget()->height() + 2);
        CentreAndHideScrollBars();
    } else {
        ContentWidget()->setFixedSize(std::max(0, s.width() - 10), std::max(0, s.height() - 30));
        m_pTextBrowser->setFixedSize(std::max(0, ContentWidget()->width() - 10), ContentWidget()->height());
    }
    HDRDockWidget::resizeEvent(e);
}

void HDRInfoDockWidget::closeEvent(QCloseEvent* e)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(e);
}

void HDRInfoDockWidget::showEvent(QShowEvent* e)
{
    if (m_bTitleScreen)
        CentreAndHideScrollBars();
    ApplySizeLimits();
    HDRDockWidget::showEvent(e);
}
