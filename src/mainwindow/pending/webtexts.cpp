// The main window's web texts: the three start-up downloads (welcome text,
// version and usage texts) start, and their arrival leaves the window as it is;
// the home page, update page, help and logo commands do nothing.
#include "mainwindow/shell/hdrmainwindow.h"

#include "widgets/FileDownloader.h"

#include <QUrl>
#include <iostream>

namespace {
// The publisher's server for the three start-up texts.
const char* const kWebServer = "http://www.velmora.invalid";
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
void HDRMainWindow::homepage() {}
void HDRMainWindow::updatePage() {}
void HDRMainWindow::help() {}
void HDRMainWindow::logoClicked() {}
