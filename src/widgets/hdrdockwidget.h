// Base of the side docks: a fixed-width dock with a scrolled content area. It
// can be highlighted, which marks its title and shows its own help text in the
// information dock.
#pragma once

#include <QDockWidget>
#include <QString>

class QScrollArea;
class QVBoxLayout;

class HDRDockWidget : public QDockWidget {
    Q_OBJECT
public:
    HDRDockWidget(const QString& title, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRDockWidget() override;

    void SetHighlighted(bool on);
    // Each dock fills in its own help text.
    virtual void GetInfoText(QString& text) = 0;

    QString Title() const { return m_sTitle; }
    QWidget* ContentWidget() const { return m_pContentWidget; }
    QScrollArea* ScrollArea() const { return m_pScrollArea; }
    QVBoxLayout* ContentLayout() const { return m_pContentLayout; }
    QVBoxLayout* SecondLayout() const { return m_pSecondLayout; }

protected:
    QString m_sTitle;
    QWidget* m_pContentWidget = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
    QVBoxLayout* m_pSecondLayout = nullptr;
};
