// The publisher's texts: the link settings, the three downloads of the start and
// their handlers, the start page and the welcome window, and the pages opened
// through the desktop service. Texts are translated in the main window's
// context, where the interface translation carries them.
#include "mainwindow/shell/weblinks.h"

#include "app/hdrwelcomewindow.h"
#include "app/options.h"
#include "app/platform.h"
#include "engine/MP_calc.h"
#include "mainwindow/shell/webtexts.h"
#include "pipeline/userfile.h"
#include "widgets/FileDownloader.h"
#include "widgets/hdrdialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QUrl>
#include <iostream>
#include <utility>

namespace Shell {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

// The interface translation carries the two page addresses under these keys.
const char* const kHomepageKey = "CODE_HOMEPAGE_ADDRESS";
const char* const kUpdatepageKey = "CODE_UPDATEPAGE_ADDRESS";

// Why a reply is not a text, for the log.
std::string FailureOf(const FileDownloader& d)
{
    // A status of 0 is taken as no HTTP answer at all, so the request's own error text is used;
    // otherwise the result reads like "HTTP 404".
    return (d.httpStatus() != 0 ? QString("HTTP %1").arg(d.httpStatus()) : d.errorString()).toStdString();
}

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
    Tell(parent, Tr("Seite nicht geöffnet"),
         Tr("Die Seite %1 kann nicht geöffnet werden: Auf diesem System ist kein Web-Browser eingerichtet.").arg(url),
         Tr("Ok"));
}
// The translated address `url` with its placeholder `code` replaced by `value`.
QString CodedUrl(QString url, const char* code, const QString& value)
{
    // `url` is a copy, so the caller's text stays as it is. Every occurrence is replaced whatever
    // its case, and a text without the placeholder comes back unchanged.
    return url.replace(QLatin1String(code), value, Qt::CaseInsensitive);
}
} // namespace

CWebLinks::CWebLinks(QWidget* window, QString userFolder, Counter count)
    : QObject(window), m_pWindow(window), m_strUserFolder(std::move(userFolder)), m_Count(std::move(count))
{
}

void CWebLinks::LoadAllLinkIniInformation()
{
    // Cleared first, so that a reload with a missing, unusable or caption-less file ends with an
    // empty caption instead of the former one.
    m_Links.caption.clear();
    QString folder = QCoreApplication::applicationDirPath();
    // Drops the last folder of the program's path: from "/opt/app/bin" it leaves "/opt/app", and
    // the settings folder is looked up there, beside the program folder.
    folder = folder.left(folder.lastIndexOf('/'));
    const QString file = folder + "/settings/" + "link_noctaro.ini";
    if (QFileInfo::exists(file) && UserFile::IniUsable(file)) {
        const QString caption = QSettings(file, QSettings::IniFormat).value("captiontext").toString();
        if (!caption.isEmpty())
            m_Links.caption = " - " + caption;
    }
    // translate() returns its source text when there is no entry, so without a loaded interface
    // translation these two fields hold the keys themselves.
    m_Links.homepage = Tr(kHomepageKey);
    m_Links.updatepage = Tr(kUpdatepageKey);
}

void CWebLinks::StartWelcomeDownload(const QString& locale)
{
    StartDownload(m_pWelcomeDownloader, WebTexts::WelcomePath(locale), &CWebLinks::getDownloadedWelcomeText, false);
}

void CWebLinks::StartVersionAndStatDownloads()
{
    StartDownload(m_pVersionDownloader, WebTexts::VersionPath(), &CWebLinks::getDownloadedVersionText, true);
    StartDownload(m_pStatDownloader, WebTexts::StatPath(), &CWebLinks::getDownloadedStatText, true);
}

// The pointer is passed by reference because the handler takes no argument: it finds its reply
// through the member that is set here. Each download therefore needs its own member and handler.
void CWebLinks::StartDownload(FileDownloader*& downloader, const QString& file, void (CWebLinks::*handler)(),
                              bool logIt)
{
    // QUrl encodes the blanks of the path.
    const QUrl url(WebTexts::ServerAddress() + WebTexts::kTextFolder + file, QUrl::TolerantMode);
    downloader = new FileDownloader(url, this);
    if (logIt)
        std::cout << "Starting Download: " << url.toString(QUrl::FullyEncoded).toStdString() << std::endl;
    // The connection is made after the downloader is built, which relies on the reply being
    // reported later from the event loop and not from within the constructor.
    connect(downloader, &FileDownloader::downloaded, this, handler);
}

void CWebLinks::getDownloadedWelcomeText()
{
    // The check box overrides both the time limit and the comparison of hashes, but not a failed
    // download. SetWelcomeWindow must have been called before this handler runs, as the window is
    // used without a test.
    const bool always = m_pWelcomeWindow->ShowAlwaysCheckBox()->isChecked();
    if (!always && WebTexts::TooLate(m_dConstructionEnd)) {
        std::cout << "Welcome Window skipped (2000ms elapsed)" << std::endl;
        return;
    }
    if (!m_pWelcomeDownloader->succeeded()) {
        std::cout << "Welcome Window skipped (" << FailureOf(*m_pWelcomeDownloader) << ")" << std::endl;
        return;
    }
    // The hash identifies the text last accepted, kept in the welcome window's own ini file. An
    // equal hash means that the text is already known; with the box ticked it is simply written
    // again.
    const QString hash = WebTexts::Md5Hex(WebTexts::TextOf(m_pWelcomeDownloader->downloadedData()));
    QSettings ini(m_pWelcomeWindow->IniFile(), QSettings::IniFormat);
    if (!always && hash == ini.value("Hash").toString())
        std::cout << "Welcome Window skipped (hash identical)" << std::endl;
    else
        ini.setValue("Hash", hash);
}

void CWebLinks::getDownloadedVersionText()
{
    const QString prefix = WebTexts::KeyPrefix();
    const QString file = m_strUserFolder + "versiondownload.ini";
    // Lateness is tested before success, so a late failure is logged as late. Neither case
    // returns: they only skip the writing, and the evaluation below runs every time.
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
    // Both texts are rebuilt from the stored file on each run, so a notice or news that no longer
    // applies does not survive from an earlier run.
    m_strUpdateMessage.clear();
    m_strNewsText.clear();
    // Whatever is stored counts, also the copy of an earlier start when this one came late.
    const WebTexts::SPublished published = WebTexts::ReadVersionFile(file, prefix, COptions::getInstance()->Locale());
    m_strNewsText = published.news;
    std::cout << ("|" + prefix + "| act: ").toStdString() << WebTexts::kOwnVersion
              << " - dwn: " << published.Number() << std::endl;
    // Only a strictly greater number gives a notice: an equal published version leaves the message
    // empty and no box opens. The news is taken over in either case.
    if (published.Number() > WebTexts::kOwnVersion)
        m_strUpdateMessage = WebTexts::UpdateMessage(prefix, published);
    if (!m_strUpdateMessage.isEmpty()) {
        HDRMessageBox box(m_pWindow, QMessageBox::Information, Tr("Update-Information"), m_strUpdateMessage, QString(),
                          Tr("Ok"));
        box.setStyleSheet("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:90px; min-height: 25px}");
        // exec() returns only when the user closes the box, so the logo's icon below changes after
        // that.
        box.exec();
    }
    // The icon follows the same test as logoClicked(), so it shows beforehand whether a click
    // brings news or the web site. The button is optional here.
    if (m_pLogoButton != nullptr)
        m_pLogoButton->setIcon(QIcon::fromTheme(m_strNewsText.isEmpty() ? "Velmora" : "VelmoraNews", QIcon()));
}

void CWebLinks::getDownloadedStatText()
{
    // This text is only written to the log; nothing is stored, so a late or failed reply has no
    // further effect.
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

void CWebLinks::setDefaultWelcomeTextWithBackground()
{
    // The page is built with the background colour of this moment and kept as text. After a change
    // of the background this must be called again, or DefaultInfoText() still returns the page
    // with the former colour.
    m_strDefaultInfoText = WebTexts::DefaultInfoPage(MP_UI_GetBackgroundColor());
}

void CWebLinks::showWelcomeWindow()
{
    // The flag is shared with MarkWelcomeShown() and nothing resets it, so whichever comes first
    // rules out every later showing.
    if (m_bWelcomeDone)
        return;
    m_bWelcomeDone = true;
    m_pWelcomeWindow->setModal(false);
    m_pWelcomeWindow->show();
}

void CWebLinks::homepage()
{
    // Counted before the attempt, so the number also includes calls where no browser could be
    // opened.
    m_Count("m_iHomepageOpened", 1);
    // Two translated texts work together: the first is a pattern with a placeholder, the second
    // the address put in its place. LoadAllLinkIniInformation() must have run, since an address
    // still empty would just delete the placeholder.
    OpenPage(m_pWindow, CodedUrl(Tr("Homepage URL"), "CODE_HOMEPAGEURL", m_Links.homepage));
}

void CWebLinks::updatePage()
{
    m_Count("m_iUpdatepageOpened", 1);
    OpenPage(m_pWindow, CodedUrl(Tr("UpdatePage URL"), "CODE_UPDATEPAGEURL", m_Links.updatepage));
}

void CWebLinks::help()
{
    m_Count("m_iHelpOpened", 1);
    // The file name depends on the interface language: for the locale "en" it ends up as
    // "noctarohelp2_en.pdf" once the placeholder is filled below.
    QString path =
        Platform::ResourceFolder() + "/help/" + "noctarohelp%1_" + COptions::getInstance()->Locale() + ".pdf";
    path.replace("%1", "2");
    std::cout << (QString::fromUtf8("Öffne: ") + path).toLatin1().constData() << std::endl;
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // The file is tested first so that the user learns the actual cause: a missing file and a
    // missing PDF program give different messages. The path is shown with the system's own
    // separators.
    if (!QFileInfo(path).isFile())
        Tell(m_pWindow, Tr("Hilfe nicht geöffnet"),
             Tr("Die Hilfe kann nicht angezeigt werden: Die Datei %1 fehlt.").arg(native), Tr("Ok"));
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        Tell(m_pWindow, Tr("Hilfe nicht geöffnet"),
             Tr("Die Hilfe %1 kann nicht angezeigt werden: Auf diesem System ist kein PDF-Programm eingerichtet.")
                 .arg(native),
             Tr("Ok"));
}

void CWebLinks::logoClicked()
{
    // The news is empty until the version handler has run, and stays so when the stored file has
    // none for this locale; until then a click leads to the web site.
    if (m_strNewsText.isEmpty()) {
        OpenPage(m_pWindow, WebTexts::PublisherSite());
        return;
    }
    HDRMessageBox box(m_pWindow, QMessageBox::Information, Tr("Neuigkeiten"), m_strNewsText, QString(), Tr("Ok"));
    box.setStyleSheet("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:90px; min-height: 25px}");
    box.exec();
}

} // namespace Shell
