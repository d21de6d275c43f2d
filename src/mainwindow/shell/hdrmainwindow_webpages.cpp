// The help PDF of the interface language, the home and update pages and the
// publisher's web site or news open through the desktop service. When the
// desktop has no program to show them (or the help file is missing), the user
// is told so instead of nothing happening.
#include "mainwindow/shell/hdrmainwindow.h"

#include "app/options.h"
#include "app/platform.h"
#include "mainwindow/shell/webtexts.h"
#include "widgets/hdrdialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <iostream>

namespace {
// One warning box with "Ok", modal over the main window.
void Tell(QWidget* parent, const QString& title, const QString& text, const QString& ok)
{
    HDRMessageBox box(parent, QMessageBox::Warning, title, text, QString(), ok);
    box.exec();
}
// Opens the web address; when no browser takes it, tells the user so.
void OpenPage(QWidget* parent, const QString& url)
{
    if (QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode)))
        return;
    Tell(parent, QCoreApplication::translate("HDRMainWindow", "Seite nicht geöffnet"),
         QCoreApplication::translate(
             "HDRMainWindow", "Die Seite %1 kann nicht geöffnet werden: Auf diesem System ist kein Web-Browser eingerichtet.")
             .arg(url),
         QCoreApplication::translate("HDRMainWindow", "Ok"));
}
// The translated address `url` with its placeholder `code` replaced by `value`.
QString CodedUrl(QString url, const char* code, const QString& value)
{
    return url.replace(QLatin1String(code), value, Qt::CaseInsensitive);
}
} // namespace

void HDRMainWindow::homepage()
{
    HandleStatisticValue("m_iHomepageOpened", 1);
    OpenPage(this, CodedUrl(tr("Homepage URL"), "CODE_HOMEPAGEURL", m_strHomepageURL));
}

void HDRMainWindow::updatePage()
{
    HandleStatisticValue("m_iUpdatepageOpened", 1);
    OpenPage(this, CodedUrl(tr("UpdatePage URL"), "CODE_UPDATEPAGEURL", m_strUpdatepageURL));
}

void HDRMainWindow::help()
{
    HandleStatisticValue("m_iHelpOpened", 1);
    QString path = Platform::ResourceFolder() + "/help/" + "noctarohelp%1_" + COptions::getInstance()->Locale() + ".pdf";
    path.replace("%1", "2");
    std::cout << (QString::fromUtf8("Öffne: ") + path).toLatin1().constData() << std::endl;
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (!QFileInfo(path).isFile())
        Tell(this, tr("Hilfe nicht geöffnet"), tr("Die Hilfe kann nicht angezeigt werden: Die Datei %1 fehlt.").arg(native),
             tr("Ok"));
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        Tell(this, tr("Hilfe nicht geöffnet"),
             tr("Die Hilfe %1 kann nicht angezeigt werden: Auf diesem System ist kein PDF-Programm eingerichtet.")
                 .arg(native),
             tr("Ok"));
}

void HDRMainWindow::logoClicked()
{
    if (m_strNewsText.isEmpty()) {
        OpenPage(this, WebTexts::PublisherSite());
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Neuigkeiten"), m_strNewsText, QString(), tr("Ok"));
    box.setStyleSheet("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:90px; min-height: 25px}");
    box.exec();
}
