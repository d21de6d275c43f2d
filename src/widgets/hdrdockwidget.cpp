// The side dock base: fixed width 312, scrolled content 302 wide, highlight marker.
#include "widgets/hdrdockwidget.h"

#include "widgets/kithost.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

HDRDockWidget::HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_sTitle(title)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFixedWidth(312);

    m_pContentWidget = new QWidget();
    m_pContentWidget->setFixedWidth(width() - 10);
    m_pScrollArea = new QScrollArea();
    m_pScrollArea->setWidget(m_pContentWidget);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pContentLayout = new QVBoxLayout(m_pContentWidget);
    setWidget(m_pScrollArea);

    // Kept for the docks that assemble a second column before installing it.
    m_pSecondLayout = new QVBoxLayout();
    m_pSecondLayout->setSpacing(6);

    SetHighlighted(false);
}

HDRDockWidget::~HDRDockWidget()
{
    // Only delete the second layout if no widget took it over.
    if (m_pSecondLayout && !m_pSecondLayout->parent())
        delete m_pSecondLayout;
}

void HDRDockWidget::SetHighlighted(bool on)
{
    if (!on) {
        setWindowTitle(m_sTitle);
        return;
    }
    setWindowTitle(">> " + m_sTitle + " <<");
    QString text;
    GetInfoText(text);
    if (Kit::IViewHost* views = Kit::ViewHost())
        views->UpdateInfoText(text);
}
