// The operator list's reset menu.
#include "hdroperators/operatorlist.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>

// Offers a reset for a single list item: one action is created here and reused by each menu,
// contextMenuEvent() remembers the item under the cursor, and choosing the action makes
// contextClick() report that item.
_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget* parent) : QListWidget(parent)
{
    m_pResetAction = new QAction(QIcon::fromTheme("KontextMenuToDefault", QIcon()), tr("zurücksetzen"), this);
    connect(m_pResetAction, &QAction::triggered, this, &_QListWidgetWithContextMenu::contextClick);
}

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent* e)
{
    m_pContextItem = itemAt(e->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pResetAction);
        // exec() blocks until the menu closes, so contextClick() runs with m_pContextItem set for
        // this very click.
        menu.exec(e->globalPos());
    }
    QListWidget::contextMenuEvent(e);
}

void _QListWidgetWithContextMenu::contextClick()
{
    // sender() is null in a direct call, so the signal goes out only when the action itself
    // triggered the slot.
    if (sender() == m_pResetAction)
        emit itemContextResetClicked(m_pContextItem);
}
