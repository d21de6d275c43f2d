// The main window's web texts: the three start-up downloads (welcome text,
// version and usage texts) start, and their arrival leaves the window as it is.
// The help PDF of the interface language, the home and update pages and the
// publisher's web site or news open through the desktop service.
#include "mainwindow/shell/hdrmainwindow.h"

#include "app/options.h"
#include "app/platform.h"
#include "widgets/FileDownloader.h"
#include "widgets/hdrdialogs.h"

#include <QDesktopServices>
#include <QUrl>
#include <iostream>

namespace {
// The publisher's addresses; the home and update pages come from the translations.
const char* const kWebServer = "http://www.velmora.invalid";
const char* const kPublisherSite = "https://www.velmora.invalid/";
} // namespace

void HDRMainWindow::StartDownload(FileDownloader*& downloader, const QString& file, const char* slot, bool logIt)
{
    const QString url = QString(kWebServer) + "/lumetra/int/" + file;
    downloader = new FileDownloader(QUrl(url), this);
    if (logIt)
        std::cout << "Starting Download: " << url.toStdString() << std::endl;
    connect(downloader, SIGNAL(downloaded()), this, slot);
}

void HDRMainWindow::getDownloadedWelcomeText() {}
void HDRMainWindow::getDownloadedVersionText() {}
void HDRMainWindow::getDownloadedStatText() {}
void HDRMainWindow::homepage()
{
    HandleStatisticValue("m_iHomepageOpened", 1);
    QString url = tr("Homepage URL");
    url.replace("CODE_HOMEPAGEURL", m_strHomepageURL, Qt::CaseInsensitive);
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

void HDRMainWindow::updatePage()
{
    HandleStatisticValue("m_iUpdatepageOpened", 1);
    QString url = tr("UpdatePage URL");
    url.replace("CODE_UPDATEPAGEURL", m_strUpdatepageURL, Qt::CaseInsensitive);
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

void HDRMainWindow::help()
{
    HandleStatisticValue("m_iHelpOpened", 1);
    QString path = Platform::ResourceFolder() + "/help/" + "noctarohelp%1_" + COptions::getInstance()->Locale() + ".pdf";
    path.replace("%1", "2");
    std::cout << (QString::fromUtf8("Öffne: ") + path).toLatin1().constData() << std::endl;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void HDRMainWindow::logoClicked()
{
    if (m_strNewsText.isEmpty()) {
        QDesktopServices::openUrl(QUrl(kPublisherSite));
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Neuigkeiten"), m_strNewsText, QString(), tr("Ok"));
    box.setStyleSheet("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:90px; min-height: 25px}");
    box.exec();
}
