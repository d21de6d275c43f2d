// Info dialog, message box, input dialog, file dialog.
#include "widgets/hdrdialogs.h"

#include "widgets/kithost.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

HDRInfoDialog::HDRInfoDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setWindowOpacity(1.0);
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The dialog always takes its layout's size.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

void HDRInfoDialog::CreateInfoArea()
{
    if (m_pInfoLayout)
        return;
    auto* separator = new QWidget(this);
    separator->setFixedWidth(2);
    separator->setStyleSheet("border: 2px solid black;");
    m_pMainLayout->addWidget(separator);

    m_pInfoLayout = new QVBoxLayout();
    m_pInfoLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainLayout->insertLayout(-1, m_pInfoLayout);

    m_pInfoButton = new QPushButton(QIcon::fromTheme("help"), QString(), this);
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip("<H3><p>" + tr("Informationen") + "</p></H3><p></p>");
    connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);
    m_pInfoButton->hide();
    m_pInfoLayout->addWidget(m_pInfoButton);

    m_pInfoBrowser = new _QTextBrowser(this);
    m_pInfoBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pInfoBrowser->setFixedWidth(300);
    m_pInfoBrowser->setOpenExternalLinks(true);
    m_pInfoLayout->addWidget(m_pInfoBrowser);

    // The main window follows the help button with its show-information action.
    if (QWidget* owner = parentWidget()) {
        if (owner->metaObject()->indexOfSlot("showInfoClickedExternal(bool)") >= 0)
            connect(this, SIGNAL(showInfo(bool)), owner, SLOT(showInfoClickedExternal(bool)));
    }
}

void HDRInfoDialog::Resize(bool centre)
{
    adjustSize();
    if (!centre)
        return;
    adjustSize();
    if (Kit::IMainWindowHost* host = Kit::MainWindowHost()) {
        QRect frame = frameGeometry();
        frame.moveCenter(host->WindowGeometry().center());
        move(frame.topLeft());
    }
}

void HDRInfoDialog::showEvent(QShowEvent* e)
{
    if (m_pInfoButton && m_pInfoBrowser) {
        Kit::IMainWindowHost* host = Kit::MainWindowHost();
        Kit::IViewHost* views = Kit::ViewHost();
        const bool checked = host && host->IsShowInfoActChecked();
        m_pInfoButton->setChecked(checked);
        m_pInfoBrowser->setHtml(views ? views->InfoDockHtml() : QString());
        m_pInfoBrowser->setVisible(checked);
        // The dialog shows the help itself; the dock returns when the dialog closes.
        if (views)
            views->SetInfoDockVisible(false);
        Resize(true);
    }
    QDialog::showEvent(e);
}

void HDRInfoDialog::infoButtonClicked()
{
    if (!m_pInfoButton || !m_pInfoBrowser)
        return;
    const bool checked = m_pInfoButton->isChecked();
    m_pInfoBrowser->setVisible(checked);
    emit showInfo(checked);
    Resize(false);
}

void HDRInfoDialog::done(int r)
{
    if (m_pInfoButton) {
        if (Kit::IMainWindowHost* host = Kit::MainWindowHost())
            host->SetShowInfoActChecked(m_pInfoButton->isChecked());
    }
    QDialog::done(r);
}

HDRMessageBox::HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                             const QString& yesText, const QString& noText)
    : QMessageBox(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    if (!yesText.isEmpty())
        m_pYesButton = addButton(yesText, QMessageBox::YesRole);
    m_pNoButton = addButton(noText, QMessageBox::NoRole);
    // Return answers no unless the caller makes yes the default.
    setDefaultButton(m_pNoButton);
}

bool HDRMessageBox::YesClicked() const { return m_pYesButton && clickedButton() == m_pYesButton; }

void HDRMessageBox::SetYesIsStandardButton()
{
    if (m_pYesButton)
        setDefaultButton(m_pYesButton);
}

HDRInputDialog::HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                               const QString& okText, const QString& cancelText)
    : QInputDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setInputMode(QInputDialog::TextInput);
    setWindowTitle(title);
    // The blanks widen the dialog.
    setLabelText(label + QString(50, QLatin1Char(' ')));
    setTextValue(text);
    setOkButtonText(okText);
    setCancelButtonText(cancelText);
}

HDRFileDialog::HDRFileDialog(QWidget* parent, const QString&, const QString&, const QString&, QFileDialog::FileMode,
                             QFileDialog::Option)
    : QFileDialog(parent)
{
    setWindowFlags(Qt::Dialog);
}
