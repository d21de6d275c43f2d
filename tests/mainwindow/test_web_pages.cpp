// Help, about and the web pages through the real main window's actions and its
// maker-logo button: the help PDF of the interface locale, URL templates with
// and without their placeholder, the logo with and without news, and the usage
// counters. The desktop service is intercepted; nothing leaves the machine.
#include "mainwindow/mainwindow_fixture.h"
#include "mainwindow/shell/weblinks.h"

#include "app/options.h"
#include "app/platform.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <vector>
#include <QTranslator>

namespace {

// Records the URLs the desktop service is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Qt finds the receiving slot by the name given as a string, so Open must stay a slot with
    // exactly this name and one QUrl parameter; a rename would compile and only fail when the test
    // runs. The file scheme catches the help PDF, http and https catch the web pages.
    UrlRecorder()
    {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    // The handlers apply to the whole process, so they are taken back here; a later test that
    // wants the real desktop service gets it again.
    ~UrlRecorder() override
    {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> urls;
public slots:
    void Open(const QUrl& url) { urls << url; }
};

// URL templates and addresses of the main window, as a translation supplies them.
class UrlTranslator : public QTranslator {
public:
    QMap<QString, QString> texts;
    // No translation file is loaded, so the base class would report itself as empty, and
    // installTranslator() then returns false without sending a LanguageChange event.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "not translated here", and Qt goes on to the next translator and at
        // last to the source text. A key missing from texts gives the same null string.
        if (QLatin1String(context) != QLatin1String("HDRMainWindow"))
            return QString();
        return texts.value(QString::fromLatin1(source));
    }
};

using WebPagesTest = MainWindowTest;

TEST_F(WebPagesTest, HelpOpensThePdfOfTheInterfaceLocale)
{
    auto w = Make();
    UrlRecorder recorder;
    const QString before = COptions::getInstance()->m_strLocale;
    // Set after the window is built, so the action has to read the locale when it is triggered.
    COptions::getInstance()->m_strLocale = "fr_FR";
    const int count = Counter(*w, "m_iHelpOpened");
    w->helpAct->trigger();
    // Put back ahead of the ASSERT, which leaves the test on failure and would otherwise pass
    // fr_FR on to later tests.
    COptions::getInstance()->m_strLocale = before;
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls[0], QUrl::fromLocalFile(Platform::ResourceFolder() + "/help/noctarohelp2_fr_FR.pdf"));
    EXPECT_EQ(Counter(*w, "m_iHelpOpened"), count + 1);
}

TEST_F(WebPagesTest, TemplatesWithAndWithoutPlaceholder)
{
    UrlTranslator translator;
    // The placeholder is matched whatever its case: "code_homepageurl/fr/" becomes the home
    // address plus "/fr/". The update template holds no placeholder, so it is opened as it stands
    // and the update address goes unused.
    translator.texts = {{"CODE_HOMEPAGE_ADDRESS", "https://www.velmora.invalid/noctaro"},
                        {"CODE_UPDATEPAGE_ADDRESS", "https://www.velmora.invalid/update"},
                        {"Homepage URL", "code_homepageurl/fr/"},
                        {"UpdatePage URL", "https://mirror.invalid/fixed"}};
    QCoreApplication::installTranslator(&translator);
    auto w = Make();
    UrlRecorder recorder;
    const int home = Counter(*w, "m_iHomepageOpened"), update = Counter(*w, "m_iUpdatepageOpened");
    w->homepageAct->trigger();
    w->updatePageAct->trigger();
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(recorder.urls.size(), 2);
    EXPECT_EQ(recorder.urls[0], QUrl("https://www.velmora.invalid/noctaro/fr/"));
    EXPECT_EQ(recorder.urls[1], QUrl("https://mirror.invalid/fixed"));
    EXPECT_EQ(Counter(*w, "m_iHomepageOpened"), home + 1);
    EXPECT_EQ(Counter(*w, "m_iUpdatepageOpened"), update + 1);
}

TEST_F(WebPagesTest, LogoOpensTheSiteOrShowsTheNews)
{
    auto w = Make();
    UrlRecorder recorder;
    w->logoButton->click();
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls[0].host(), "www.velmora.invalid");

    w->WebLinks().NewsText() = "Neue Version";
    QString shown;
    // Registered before the click, because the click returns only once the box is closed.
    // Returning false keeps the poll waiting, true ends it.
    WhenModal([&shown] {
        auto* box = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return false;
        shown = box->text();
        EXPECT_EQ(box->YesButton(), nullptr);
        box->NoButton()->click();
        return true;
    });
    w->logoButton->click();
    EXPECT_EQ(shown, "Neue Version");
    // Still the one address from the first click: with news present the button shows the box
    // instead of opening the site.
    EXPECT_EQ(recorder.urls.size(), 1);
}

// Hides every program the desktop service could hand an address to, for one scope.
class NoDesktopPrograms {
public:
    NoDesktopPrograms()
    {
        for (const char* name : kNames) {
            // qgetenv() gives an empty value both for an unset and for an empty variable, so the
            // flag is kept to restore each to its former state.
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qunsetenv(name);
        }
        // An empty folder rather than no PATH at all, since some program searches fall back to a
        // default path when it is unset.
        qputenv("PATH", QFile::encodeName(empty_.path()));
    }
    ~NoDesktopPrograms()
    {
        for (const SSaved& s : saved_)
            s.set ? qputenv(s.name, s.value) : qunsetenv(s.name);
    }

private:
    static constexpr const char* kNames[] = {"PATH", "BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP",
                                             "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"};
    struct SSaved {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<SSaved> saved_;
    // Members are destroyed after the destructor body, so the folder exists until PATH has been
    // restored.
    QTemporaryDir empty_;
};

// No UrlRecorder here: the requests must reach the real desktop service and fail there.
TEST_F(WebPagesTest, WithNothingToShowThePageTheUserIsToldWhy)
{
    struct SCase {
        const char* name;
        const char* locale; // the help's locale; a locale without a help file names the missing file
        std::function<void(HDRMainWindow&)> act;
        const char* title;
        QString mustName;
    };
    const QString help = Platform::ResourceFolder() + "/help/noctarohelp2_";
    const SCase cases[] = {
        {"help file missing", "xx_XX", [](HDRMainWindow& w) { w.helpAct->trigger(); }, "Hilfe nicht geöffnet",
         QFileInfo(help + "xx_XX.pdf").absoluteFilePath()},
        {"no PDF program", "de_DE", [](HDRMainWindow& w) { w.helpAct->trigger(); }, "Hilfe nicht geöffnet",
         QFileInfo(help + "de_DE.pdf").absoluteFilePath()},
        {"no browser for the home page", "de_DE", [](HDRMainWindow& w) { w.homepageAct->trigger(); },
         "Seite nicht geöffnet", "https://www.velmora.invalid/noctaro/de/"},
        {"no browser for the logo", "de_DE", [](HDRMainWindow& w) { w.logoButton->click(); }, "Seite nicht geöffnet",
         "www.velmora.invalid"},
    };
    // Without this file the "no PDF program" case would fail for the wrong reason, as a missing
    // file.
    ASSERT_TRUE(QFileInfo(help + "de_DE.pdf").isFile()) << "the build writes the help PDFs";
    UrlTranslator translator;
    translator.texts = {{"CODE_HOMEPAGE_ADDRESS", "https://www.velmora.invalid/noctaro"},
                        {"Homepage URL", "CODE_HOMEPAGEURL/de/"}};
    QCoreApplication::installTranslator(&translator);
    auto w = Make();
    NoDesktopPrograms none;
    const QString before = COptions::getInstance()->m_strLocale;
    for (const SCase& c : cases) {
        COptions::getInstance()->m_strLocale = c.locale;
        QString title, text;
        WhenModal([&title, &text] {
            auto* box = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget());
            // The box can be the active modal widget before it is visible, so the poll waits for
            // both.
            if (!box || !box->isVisible())
                return false;
            title = box->windowTitle();
            text = box->text();
            box->NoButton()->click();
            return true;
        });
        c.act(*w);
        EXPECT_EQ(title, c.title) << c.name;
        EXPECT_TRUE(text.contains(c.mustName)) << c.name << ": " << text.toStdString();
        // The poll refers to title and text, which end with this round, so one left unanswered
        // must not live on into the next case.
        polls_.Clear();
    }
    COptions::getInstance()->m_strLocale = before;
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(WebPagesTest, AboutCountsOnce)
{
    auto w = Make();
    const int count = Counter(*w, "m_iAboutOpened");
    // Has to be in place before the trigger, which blocks while the about window is open.
    WhenModal([&w] {
        if (!w->m_pAboutWindow->isVisible())
            return false;
        w->m_pAboutWindow->reject();
        return true;
    });
    w->aboutAct->trigger();
    EXPECT_EQ(Counter(*w, "m_iAboutOpened"), count + 1);
}

} // namespace

#include "test_web_pages.moc"
