#include "app/hdrstatisticwindow.h"

#include "app/hdrstatistic.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

HDRStatisticWindow::HDRStatisticWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Statistic Window Title"));
    auto* column = new QVBoxLayout;
    m_pMainLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pTextBrowser = new _QTextBrowser(this);
    column->addWidget(m_pTextBrowser);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(600, 600);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->setOpenExternalLinks(true);

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    m_pExitButton = new QPushButton(tr("Statistic Exit"), this);
    buttons->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pExitButton->setFixedSize(106, 34);
    m_pExitButton->setToolTip("<H3><p>" + tr("tooltip StatistikWindow verlassen") + "</p></H3><p></p>");
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
}

HDRStatisticWindow::~HDRStatisticWindow() = default;

void HDRStatisticWindow::showEvent(QShowEvent* event)
{
    if (m_pStatistic != nullptr)
        m_pTextBrowser->setHtml(m_pStatistic->CreateText());
    QDialog::showEvent(event);
}

void HDRStatisticWindow::done(int result) { QDialog::done(result); }

void HDRStatisticWindow::exitClicked() { close(); }
