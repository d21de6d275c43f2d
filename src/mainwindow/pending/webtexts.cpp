// The help PDF of the interface language, the home and update pages and the
// publisher's web site or news open through the desktop service.
#include "mainwindow/shell/hdrmainwindow.h"

#include "app/options.h"
#include "app/platform.h"
#include "mainwindow/shell/webtexts.h"
#include "widgets/hdrdialogs.h"

#include <QDesktopServices>
#include <QUrl>
#include <iostream>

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
        QDesktopServices::openUrl(QUrl(WebTexts::PublisherSite()));
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Neuigkeiten"), m_strNewsText, QString(), tr("Ok"));
    box.setStyleSheet("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:90px; min-height: 25px}");
    box.exec();
}
