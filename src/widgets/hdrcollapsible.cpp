// The collapsible group: header, arrow variants, hide list and layout margins.
#include "widgets/hdrcollapsible.h"

#include "widgets/kithost.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

void HDRCollapsibleHeader::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    emit clicked();
}

HDRCollapsible::HDRCollapsible(QWidget* parent, Qt::WindowFlags) : QGroupBox(parent)
{
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignTop);
    m_pMainLayout->setSpacing(3);
    updateContentsMargins();

    m_pHeader = new HDRCollapsibleHeader(this);
    m_pMainLayout->addWidget(m_pHeader);
    auto* headerLayout = new QHBoxLayout(m_pHeader);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    headerLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

    m_pArrow = new QLabel(m_pHeader);
    m_pArrow->setFixedSize(22, 22);
    m_pArrow->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(m_pArrow);
    SetIcon();

    m_pCaption = new QLabel(QString(), m_pHeader);
    m_pCaption->setFixedWidth(200);
    headerLayout->addWidget(m_pCaption, 0, Qt::AlignLeft | Qt::AlignVCenter);
    SetCaptionStyle(true);
}

void HDRCollapsible::SetCaptionStyle(bool withHover)
{
    QString sheet = "QLabel { font-size: 11px; font-weight: bold; }";
    if (withHover)
        sheet += " QLabel:hover { color: #STYLE_TEXTCOLOR-4; }";
    m_pCaption->setStyleSheet(Kit::ReplaceStyleSheetCodes(sheet));
}

void HDRCollapsible::SetHeader(const QString& text) { m_pCaption->setText(text); }

void HDRCollapsible::AddWidget(QWidget* w, bool addToLayout, bool hideWhenCollapsed)
{
    if (!w)
        return;
    if (addToLayout)
        m_pMainLayout->addWidget(w);
    if (hideWhenCollapsed)
        m_hideList.append(w);
}

void HDRCollapsible::AddWidgetToHideList(QWidget* w)
{
    if (w)
        m_hideList.append(w);
}

void HDRCollapsible::InsertLayout(QLayout* layout, bool zeroMarginsWhenCollapsed)
{
    if (!layout)
        return;
    m_pMainLayout->addLayout(layout);
    if (zeroMarginsWhenCollapsed) {
        m_layouts.append(layout);
        m_margins.append(layout->contentsMargins());
    }
}

void HDRCollapsible::Collapse(bool open)
{
    if (!m_bCollapseEnabled)
        return;
    for (QWidget* w : m_hideList)
        w->setVisible(open);
    // Opening always restores the margins recorded at registration.
    for (qsizetype i = 0; i < m_layouts.size(); ++i)
        m_layouts[i]->setContentsMargins(open ? m_margins[i] : QMargins(0, 0, 0, 0));
    m_bOpened = open;
    SetIcon();
    updateContentsMargins();
    emit collapse();
}

void HDRCollapsible::collapseClicked()
{
    if (m_bCollapseEnabled)
        Collapse(!m_bOpened);
}

void HDRCollapsible::SetModified(bool modified)
{
    if (modified == m_bModified)
        return;
    m_bModified = modified;
    SetIcon();
}

void HDRCollapsible::EnableCollapse(bool enabled)
{
    if (enabled == m_bCollapseEnabled)
        return;
    if (!enabled) {
        m_bSavedOpened = m_bOpened;
        Collapse(true);
        m_bCollapseEnabled = false;
        m_pArrow->hide();
        SetCaptionStyle(false);
    } else {
        m_bCollapseEnabled = true;
        Collapse(m_bSavedOpened);
        m_pArrow->show();
        SetCaptionStyle(true);
    }
}

QString HDRCollapsible::CurrentIconName() const
{
    QString name = m_bOpened ? "CollapsableArrowUp" : "CollapsableArrowDown";
    if (m_bModified)
        name += "_Changed";
    return name;
}

void HDRCollapsible::SetIcon()
{
    m_pArrow->setPixmap(QIcon::fromTheme(CurrentIconName(), QIcon()).pixmap(16, 16, QIcon::Normal, QIcon::Off));
}

void HDRCollapsible::updateContentsMargins()
{
    m_pMainLayout->setContentsMargins(11, 2, 11, m_bOpened ? 11 : 2);
}
