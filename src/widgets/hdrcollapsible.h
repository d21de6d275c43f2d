// A group box that folds away. A click on its header (arrow and bold caption)
// collapses or opens it: collapsing hides the registered widgets and zeroes the
// margins of the registered layouts, opening restores both. The arrow has a
// "modified" variant for a group whose settings differ from their defaults.
// Collapsing can be switched off, which opens the group and hides the arrow.
#pragma once

#include <QGroupBox>
#include <QMargins>
#include <QVarLengthArray>

class QLabel;
class QLayout;
class QVBoxLayout;

class HDRCollapsibleHeader : public QWidget {
    Q_OBJECT
public:
    explicit HDRCollapsibleHeader(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : QWidget(parent, flags)
    {
    }

signals:
    void clicked();

protected:
    // Any mouse button counts.
    void mousePressEvent(QMouseEvent* e) override;
};

class HDRCollapsible : public QGroupBox {
    Q_OBJECT
public:
    explicit HDRCollapsible(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetHeader(const QString& text);
    void AddWidget(QWidget* w, bool addToLayout, bool hideWhenCollapsed);
    void AddWidgetToHideList(QWidget* w);
    void InsertLayout(QLayout* layout, bool zeroMarginsWhenCollapsed);
    // Opens (true) or collapses (false); emits collapse() even without a change.
    void Collapse(bool open);
    bool IsOpened() const { return m_bOpened; }
    void SetModified(bool modified);
    bool IsModified() const { return m_bModified; }
    void EnableCollapse(bool enabled);
    bool IsCollapseEnabled() const { return m_bCollapseEnabled; }
    void SetIcon();
    void updateContentsMargins();

    // The theme icon name the arrow shows for the current state.
    QString CurrentIconName() const;
    QVBoxLayout* MainLayout() const { return m_pMainLayout; }
    HDRCollapsibleHeader* Header() const { return m_pHeader; }
    QLabel* CaptionLabel() const { return m_pCaption; }
    QLabel* ArrowLabel() const { return m_pArrow; }

signals:
    void collapse();

public slots:
    void collapseClicked();

private:
    void SetCaptionStyle(bool withHover);

    QVBoxLayout* m_pMainLayout = nullptr;
    HDRCollapsibleHeader* m_pHeader = nullptr;
    QLabel* m_pCaption = nullptr;
    QLabel* m_pArrow = nullptr;
    bool m_bOpened = true;
    bool m_bModified = false;
    bool m_bCollapseEnabled = true;
    bool m_bSavedOpened = true;
    QVarLengthArray<QWidget*, 256> m_hideList;
    QVarLengthArray<QLayout*, 256> m_layouts;
    QVarLengthArray<QMargins, 256> m_margins;
};
