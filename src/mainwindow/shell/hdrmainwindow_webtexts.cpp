// The main window's start-up web texts: the three downloads it starts while it is
// built, their handlers, the default information page and the welcome window's
// one showing. The requests run asynchronously; their handlers run on the GUI
// thread when the reply has arrived, and only a reply with a 2xx status counts
// as a text. The rules themselves are in webtexts.h.
#include "mainwindow/shell/hdrmainwindow.h"

#include "app/options.h"
#include "engine/MP_calc.h"
#include "app/hdrwelcomewindow.h"
#include "mainwindow/shell/webtexts.h"
#include "widgets/FileDownloader.h"
#include "widgets/hdrdialogs.h"

#include <QCheckBox>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QUrl>
#include <iostream>

namespace {
// Why a reply is not a text, for the log.
std::string FailureOf(const FileDownloader& d)
{
    return (d.httpStatus() != 0 ? QString("HTTP %1").arg(d.httpStatus()) : d.errorString()).toStdString();
}
} // namespace

void HDRMainWindow::StartDownload(FileDownloader*& downloader, const QString& file, const char* slot, bool logIt)
{
    // QUrl encodes the blanks of the path.
    const QUrl url(WebTexts::ServerAddress() + WebTexts::kTextFolder + file, QUrl::TolerantMode);
    downloader = new FileDownloader(url, this);
    if (logIt)
        std::cout << "Starting Download: " << url.toString(QUrl::FullyEncoded).toStdString() << std::endl;
    connect(downloader, SIGNAL(downloaded()), this, slot);
}

void HDRMainWindow::getDownloadedWelcomeText()
{
    const bool always = m_pWelcomeWindow->ShowAlwaysCheckBox()->isChecked();
    if (!always && WebTexts::TooLate(m_dConstructionEnd)) {
        std::cout << "Welcome Window skipped (2000ms elapsed)" << std::endl;
        return;
    }
    if (!m_pWelcomeDownloader->succeeded()) {
        std::cout << "Welcome Window skipped (" << FailureOf(*m_pWelcomeDownloader) << ")" << std::endl;
        return;
    }
    const QString hash = WebTexts::Md5Hex(WebTexts::TextOf(m_pWelcomeDownloader->downloadedData()));
    QSettings ini(m_pWelcomeWindow->IniFile(), QSettings::IniFormat);
    if (!always && hash == ini.value("Hash").toString())
        std::cout << "Welcome Window skipped (hash identical)" << std::endl;
    else
        ini.setValue("Hash", hash);
}

void HDRMainWindow::getDownloadedVersionText()
{
    const QString prefix = WebTexts::KeyPrefix();
    const QString file = m_strUserFolder + "versiondownload.ini";
    if (WebTexts::TooLate(m_dConstructionEnd)) {
        std::cout << "VersionText skipped (2000ms elapsed)" << std::endl;
    } else if (!m_pVersionDownloader->succeeded()) {
        // An error page or a failed request leaves the copy of an earlier start as it was.
        std::cout << "VersionText skipped (" << FailureOf(*m_pVersionDownloader) << ")" << std::endl;
    } else {
        if (MP_UI_GetShowExecuteKernelOutput())
            std::cout << "Writing File: " << file.toStdString() << std::endl;
        if (!WebTexts::WriteVersionFile(file, WebTexts::TextOf(m_pVersionDownloader->downloadedData())))
            std::cout << "VersionText not stored" << std::endl;
    }
    m_strUpdateMessage.clear();
    m_strNewsText.clear();
    // Whatever is stored counts, also the copy of an earlier start when this one came late.
    const WebTexts::SPublished published = WebTexts::ReadVersionFile(file, prefix, COptions::getInstance()->Locale());
    m_strNewsText = published.news;
    std::cout << ("|" + prefix + "| act: ").toStdString() << WebTexts::kOwnVersion
              << " - dwn: " << published.Number() << std::endl;
    if (published.Number() > WebTexts::kOwnVersion)
        m_strUpdateMessage = WebTexts::UpdateMessage(prefix, published);
    if (!m_strUpdateMessage.isEmpty()) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Update-Information"), m_strUpdateMessage, QString(),
                          tr("Ok"));
        box.setStyleSheet("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:90px; min-height: 25px}");
        box.exec();
    }
    if (logoButton != nullptr)
        logoButton->setIcon(QIcon::fromTheme(m_strNewsText.isEmpty() ? "Velmora" : "VelmoraNews", QIcon()));
}

void HDRMainWindow::getDownloadedStatText()
{
    if (WebTexts::TooLate(m_dConstructionEnd)) {
        std::cout << "StatText skipped (2000ms elapsed)" << std::endl;
        return;
    }
    if (!m_pStatDownloader->succeeded()) {
        std::cout << "StatText skipped (" << FailureOf(*m_pStatDownloader) << ")" << std::endl;
        return;
    }
    std::cout << "---------- downloaded stat/*.txt ------------" << std::endl;
    std::cout << WebTexts::ForLog(WebTexts::TextOf(m_pStatDownloader->downloadedData())).toStdString() << std::endl;
    std::cout << "------ end downloaded stat/*.txt ------------" << std::endl;
}

void HDRMainWindow::setDefaultWelcomeTextWithBackground()
{
    m_strDefaultInfoText = WebTexts::DefaultInfoPage(MP_UI_GetBackgroundColor());
}

void HDRMainWindow::showWelcomeWindow()
{
    if (m_iWelcomeDone)
        return;
    m_iWelcomeDone = 1;
    m_pWelcomeWindow->setModal(false);
    m_pWelcomeWindow->show();
}
