/*
 * Builds a dialog with three framed, read-only text areas above an OK button and fills them with
 * translated texts. The homepage placeholder is replaced in each text before AddArea receives it,
 * and AddArea returns the browser so that a member pointer can keep it. OK closes the dialog
 * through confirmClicked, while done and showEvent go straight to QDialog.
 */
#include "views/hdraboutwindow.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kAreaWidth = 520;

// The box and its browser get their parents through the layouts, so Qt deletes them with the
// window and callers must not delete the returned pointer. Links open in the system's browser,
// because following them in place would replace the text.
QTextBrowser* AddArea(QVBoxLayout* parent, const QString& title, int height, const QString& text)
{
    auto* box = new QGroupBox(title);
    box->setFixedWidth(kAreaWidth);
    auto* layout = new QVBoxLayout(box);
    auto* browser = new _QTextBrowser(box);
    browser->setReadOnly(true);
    browser->setFixedHeight(height);
    browser->setOpenExternalLinks(true);
    browser->setHtml(text);
    layout->addWidget(browser);
    parent->addWidget(box);
    return browser;
}
} // namespace

HDRAboutWindow::HDRAboutWindow(QWidget* parent, const QString& homepageURL) : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme("About", QIcon()));
    setWindowTitle(tr("Über Noctaro"));

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);
    QString credits = tr("About credits Liste");
    QString licences = tr("About License Liste");
    credits.replace("CODE_HOMEPAGEURL", homepageURL, Qt::CaseInsensitive);
    licences.replace("CODE_HOMEPAGEURL", homepageURL, Qt::CaseInsensitive);
    m_pVersionBrowser = AddArea(column, tr("About Groupbox Version"), 80, VersionText(homepageURL));
    m_pCreditsBrowser = AddArea(column, tr("About Groupbox Credits"), 120, credits);
    m_pLicenseBrowser = AddArea(column, tr("About Groupbox License"), 80, licences);

    auto* row = new QHBoxLayout();
    m_pOKButton = new QPushButton(tr("OK"), this);
    m_pOKButton->setFixedSize(106, 34);
    m_pOKButton->setToolTip("<H3><p>" + tr("About verlassen") + "</p></H3><p></p>");
    row->addWidget(m_pOKButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(row);
    connect(m_pOKButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
}

QString HDRAboutWindow::VersionText(const QString& homepageURL)
{
    // The parts are joined first and the placeholder is replaced last, so it is found in whichever
    // part holds it. An empty homepageURL simply removes it.
    QString text = "<H4>" + QCoreApplication::translate("Program", "PROGRAM_VERSIONNAME") + ' ' +
                   QCoreApplication::translate("Program", "PROGRAM_EDITION") + " - " + QLatin1String(kVersion) +
                   " - " + tr("About Text");
    text.replace("CODE_HOMEPAGEURL", homepageURL, Qt::CaseInsensitive);
    return text;
}

void HDRAboutWindow::confirmClicked() { close(); }

void HDRAboutWindow::done(int r) { QDialog::done(r); }

void HDRAboutWindow::showEvent(QShowEvent* e) { QDialog::showEvent(e); }
