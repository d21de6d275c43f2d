// The operator list of the HDR operator panel: a list with a context menu that
// holds only "zurücksetzen" for the item under the cursor.
#pragma once

#include <QListWidget>

class QAction;

class _QListWidgetWithContextMenu : public QListWidget {
    Q_OBJECT
public:
    explicit _QListWidgetWithContextMenu(QWidget* parent);
    QAction* ResetAction() const { return m_pResetAction; }

signals:
    void itemContextResetClicked(QListWidgetItem* item);

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    QAction* m_pResetAction = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;
};
