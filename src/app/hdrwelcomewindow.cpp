#include "app/hdrwelcomewindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <iostream>

HDRWelcomeWindow::HDRWelcomeWindow(const QString& text, const QString& settingsFolder, bool showCheckBox,
                                   QWidget* parent)
    : HDRInfoDialog(parent), m_bShowCheckBox(showCheckBox), m_strText(text), m_strIniFolder(settingsFolder)
{
    setWindowTitle(tr("Willkommen"));
    auto* column = new QVBoxLayout;
    m_pMainLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* browser = new _QTextBrowser(this);
    m_pTextBrowser = browser;
    column->addWidget(browser);
    browser->setReadOnly(true);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    browser->setHtml(m_strText);
    browser->setFixedSize(640, 670);
    browser->setOpenExternalLinks(true);

    auto* row = new QHBoxLayout;
    column->addLayout(row);
    m_pShowAlwaysCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAlwaysCheckBox->setToolTip("<H3><p>" + tr("tooltip Checkbox immer anzeigen") + "</p></H3><p></p>");
    row->addWidget(m_pShowAlwaysCheckBox);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setToolTip("<H3><p>" + tr("Welcome verlassen") + "</p></H3><p></p>");
    m_pCloseButton->setFixedSize(106, 34);
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRWelcomeWindow::confirmClicked);

    ShowAlwaysFromSettings();
    // clicked() comes from the user only, so setting the box from the file writes nothing.
    connect(m_pShowAlwaysCheckBox, &QCheckBox::clicked, this, &HDRWelcomeWindow::showAlwaysClicked);
    if (!m_bShowCheckBox)
        m_pShowAlwaysCheckBox->hide();
}

HDRWelcomeWindow::~HDRWelcomeWindow() = default;

void HDRWelcomeWindow::AppendText(const QString& text)
{
    m_strText += text;
    m_pTextBrowser->setHtml(m_strText);
}

void HDRWelcomeWindow::ShowAlwaysFromSettings()
{
    QSettings ini(IniFile(), QSettings::IniFormat);
    if (ini.contains("ShowAlways")) {
        const bool show = ini.value("ShowAlways").toBool();
        std::cout << "WelcomeShowAlways " << (show ? 1 : 0) << std::endl;
        m_pShowAlwaysCheckBox->setChecked(show);
    }
    else
        m_pShowAlwaysCheckBox->setChecked(true);
}

void HDRWelcomeWindow::ShowAlwaysToSettings()
{
    QSettings ini(IniFile(), QSettings::IniFormat);
    ini.setValue("ShowAlways", m_pShowAlwaysCheckBox->isChecked());
}

void HDRWelcomeWindow::showAlwaysClicked() { ShowAlwaysToSettings(); }

void HDRWelcomeWindow::Reset()
{
    m_pShowAlwaysCheckBox->setChecked(true);
    ShowAlwaysToSettings();
}

void HDRWelcomeWindow::confirmClicked() { close(); }

void HDRWelcomeWindow::done(int result) { QDialog::done(result); }

void HDRWelcomeWindow::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
