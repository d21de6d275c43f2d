// The publisher's texts and pages, for the main window: the link settings (the
// caption of the title, the home and update page addresses), the three texts
// downloaded at start (welcome, version, usage), the news and update notice the
// version text gives, the start page's default information text and the
// welcome window's one showing; and the pages the info menu and the maker logo
// open. Downloads run asynchronously and their handlers run on the GUI thread
// when the reply has arrived; only a reply with a 2xx status counts as a text,
// and only within the time rule of webtexts.h after the window was built.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class FileDownloader;
class HDRWelcomeWindow;
class QPushButton;
class QWidget;

namespace Shell {

// The link settings: " - <caption>" of settings/link_noctaro.ini (empty without one)
// and the two page addresses of the interface translation.
struct SLinkSettings {
    QString caption;
    QString homepage;
    QString updatepage;
};

class CWebLinks : public QObject {
    Q_OBJECT
public:
    // Counts a usage value (name, increment) in the program's statistic.
    using Counter = std::function<void(const QString& name, int value)>;

    // Boxes open over `window`; the version file is kept in `userFolder`.
    CWebLinks(QWidget* window, QString userFolder, Counter count);

    // Reads the link settings beside the program folder and from the translation.
    void LoadAllLinkIniInformation();
    SLinkSettings& Links() { return m_Links; }
    const SLinkSettings& Links() const { return m_Links; }

    // ---- Start-up texts
    // The parts the handlers show on, once they exist.
    void SetWelcomeWindow(HDRWelcomeWindow* welcome) { m_pWelcomeWindow = welcome; }
    void SetLogoButton(QPushButton* logo) { m_pLogoButton = logo; }
    // The end of the window's construction on the clock of the time rule.
    void SetConstructionEnd(double end) { m_dConstructionEnd = end; }
    void StartWelcomeDownload(const QString& locale);
    void StartVersionAndStatDownloads();
    void getDownloadedWelcomeText();
    void getDownloadedVersionText();
    void getDownloadedStatText();
    // The downloads; null until started.
    const FileDownloader* WelcomeDownloader() const { return m_pWelcomeDownloader; }
    const FileDownloader* VersionDownloader() const { return m_pVersionDownloader; }
    const FileDownloader* StatDownloader() const { return m_pStatDownloader; }
    // The publisher's news for this locale and the HTML of the last update notice; empty when none.
    QString& NewsText() { return m_strNewsText; }
    const QString& UpdateMessage() const { return m_strUpdateMessage; }

    // ---- Start page and welcome window
    // The default information page on the current view background.
    void setDefaultWelcomeTextWithBackground();
    const QString& DefaultInfoText() const { return m_strDefaultInfoText; }
    // Shows the welcome window once, unless a document has been taken over (MarkWelcomeShown).
    void showWelcomeWindow();
    void MarkWelcomeShown() { m_bWelcomeDone = true; }

    // ---- Pages (a box tells when no program shows them)
    void homepage();
    void updatePage();
    void help();
    // The news when there are some, else the publisher's web site.
    void logoClicked();

private:
    void StartDownload(FileDownloader*& downloader, const QString& file, void (CWebLinks::*handler)(), bool logIt);

    QWidget* m_pWindow;
    QString m_strUserFolder;
    Counter m_Count;
    SLinkSettings m_Links;
    HDRWelcomeWindow* m_pWelcomeWindow = nullptr;
    QPushButton* m_pLogoButton = nullptr;
    double m_dConstructionEnd = 0.0;
    FileDownloader* m_pWelcomeDownloader = nullptr;
    FileDownloader* m_pVersionDownloader = nullptr;
    FileDownloader* m_pStatDownloader = nullptr;
    QString m_strNewsText;
    QString m_strUpdateMessage;
    QString m_strDefaultInfoText;
    bool m_bWelcomeDone = false;
};

} // namespace Shell
