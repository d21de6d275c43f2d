// The start-up web texts of the real main window, served by a loopback HTTP
// server through the replaceable server address, with the clock of the 2000-ms
// rule replaced so that "late" is a decision of the test, not of the machine:
// the update notice by published version, the news of the locale behind the
// logo, late and failed version files, the welcome digest, the usage text, the
// default information page and the welcome window's one showing.
#include "mainwindow/mainwindow_fixture.h"
#include "mainwindow/shell/weblinks.h"

#include "app/options.h"
#include "engine/MP_calc.h"
#include "app/hdrwelcomewindow.h"
#include "mainwindow/shell/webtexts.h"
#include "support/loopback_http.h"
#include "widgets/FileDownloader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSysInfo>
#include <QTest>

namespace {

const QByteArray kVersion = "/lumetra/int/versions.ini";
const QByteArray kWelcome = "/lumetra/int/welcome_noctaro_de_DE.html";
const QByteArray kStat = "/lumetra/int/stat/Noctaro%20standard_Linux%2064-Bit.txt";

QByteArray VersionFile(int major, int minor, int build, const QByteArray& extra = QByteArray())
{
    return "[General]\nNoctaro%20standard_major=" + QByteArray::number(major) +
           "\nNoctaro standard_minor=" + QByteArray::number(minor) +
           "\nNoctaro standard_build=" + QByteArray::number(build) +
           "\nNoctaro standard_mac_url=https://www.velmora.invalid/get?a=1&b=2\n" + extra;
}

class WebTexts_ : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(server_.IsListening());
        WebTexts::SetServerAddress(server_.Address());
        WebTexts::SetClock([this] { return now_; });
        locale_ = COptions::getInstance()->m_strLocale;
        COptions::getInstance()->m_strLocale = "de_DE";
    }
    void TearDown() override
    {
        Restore();
        COptions::getInstance()->m_strLocale = locale_;
        WebTexts::SetClock(nullptr);
        WebTexts::SetServerAddress(QString());
        MainWindowTest::TearDown();
    }
    // Builds the window at clock 0; the texts arrive when the event loop runs,
    // at `arrival` ms after the end of construction.
    std::unique_ptr<HDRMainWindow> Start(double arrival = 100.0)
    {
        Restore();
        log.str(std::string());
        now_ = 0.0;
        auto w = Make();
        now_ = arrival;
        real_ = std::cout.rdbuf(log.rdbuf());
        return w;
    }
    // Standard output as it was before the test.
    void Restore()
    {
        if (real_ != nullptr)
            std::cout.rdbuf(real_);
        real_ = nullptr;
    }
    // Waits until all three handlers have run.
    static void Handled(HDRMainWindow& w)
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [&w] {
                return w.WebLinks().VersionDownloader()->isFinished() && w.WebLinks().StatDownloader()->isFinished() &&
                       w.WebLinks().WelcomeDownloader()->isFinished();
            },
            60000));
    }
    QString StoredVersion() const
    {
        QFile f(PerUser() + "versiondownload.ini");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("<none>");
    }
    void StoreVersion(const QByteArray& text)
    {
        QDir().mkpath(PerUser());
        QFile f(PerUser() + "versiondownload.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Records the text of the next update notice and closes it.
    void AnswerUpdateNotice(QString* shown)
    {
        WhenModal([shown] {
            auto* box = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return false;
            *shown = box->windowTitle() + "|" + box->text();
            box->NoButton()->click();
            return true;
        });
    }

    LoopbackHttpServer server_;
    double now_ = 0.0;
    QString locale_;
    std::ostringstream log;
    std::streambuf* real_ = nullptr;
};

TEST_F(WebTexts_, RequestsGoToTheTextFolderAndAreLogged)
{
    auto w = Start();
    Handled(*w);
    const std::string base = server_.Address().toStdString();
    EXPECT_NE(log_.find("Starting Download: " + base + kVersion.toStdString()), std::string::npos) << log_;
    EXPECT_NE(log_.find("Starting Download: " + base + kStat.toStdString()), std::string::npos) << log_;
    QStringList requests = server_.Requests();
    requests.sort();
    QStringList expected;
    for (const QByteArray& path : {kStat, kVersion, kWelcome})
        expected << QString::fromLatin1("GET " + path + " HTTP/1.1");
    EXPECT_EQ(requests, expected);
}

// The update notice appears only above the program's own version 1.21.2653,
// also for majors whose number does not fit 32 bits.
TEST_F(WebTexts_, UpdateNoticeByPublishedVersion)
{
    struct Case {
        int major, minor, build;
        const char* number;
        const char* line; // the notice's version line; null when there is no notice
    } cases[] = {{1, 21, 2653, "102102653", nullptr},
                 {1, 21, 2654, "102102654", "Noctaro standard V1.21.02654"},
                 {0, 0, 0, "0", nullptr},
                 {22, 0, 1, "2200000001", "Noctaro standard V22.00.00001"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        server_.Serve(kVersion, LoopbackHttpServer::Response(200, VersionFile(c.major, c.minor, c.build)));
        QString shown;
        if (c.line)
            AnswerUpdateNotice(&shown);
        auto w = Start();
        Handled(*w);
        EXPECT_NE(log.str().find(std::string("|Noctaro standard| act: 102102653 - dwn: ") + c.number + "\n"),
                  std::string::npos)
            << log.str();
        if (c.line) {
            EXPECT_TRUE(shown.startsWith("Update-Information|")) << shown.toStdString();
            EXPECT_TRUE(shown.contains(c.line)) << shown.toStdString();
            // The address from the server enters the page escaped.
            EXPECT_TRUE(shown.contains("<a href=\"https://www.velmora.invalid/get?a=1&amp;b=2\">"))
                << shown.toStdString();
            EXPECT_EQ(w->WebLinks().UpdateMessage(), shown.section('|', 1));
        } else {
            EXPECT_TRUE(w->WebLinks().UpdateMessage().isEmpty());
        }
        polls_.Clear();
    }
}

// The news of the interface locale: de_DE and fr_FR have their own, every other
// locale takes en_GB's. The logo shows whether there is news.
TEST_F(WebTexts_, NewsOfTheLocaleSetsTheLogo)
{
    server_.Serve(kVersion, LoopbackHttpServer::Response(200, VersionFile(1, 21, 2653,
                                                                          "Noctaro standard_de_DE=Neu\n"
                                                                          "Noctaro standard_fr_FR=Nouveau\n"
                                                                          "Noctaro standard_en_GB=News\n")));
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE", "Neu"}, {"fr_FR", "Nouveau"}, {"it_IT", "News"}, {"en_US", "News"}};
    for (const auto& [locale, news] : cases) {
        SCOPED_TRACE(locale);
        COptions::getInstance()->m_strLocale = locale;
        auto w = Start();
        Handled(*w);
        EXPECT_EQ(w->WebLinks().NewsText(), news);
        EXPECT_EQ(w->logoButton->icon().name(), "VelmoraNews");
    }
    server_.Serve(kVersion, LoopbackHttpServer::Response(200, VersionFile(1, 21, 2653)));
    auto w = Start();
    Handled(*w);
    EXPECT_TRUE(w->WebLinks().NewsText().isEmpty());
    EXPECT_EQ(w->logoButton->icon().name(), "Velmora");
}

// What is stored: a text in time replaces the file whole; a late one, an error
// page or a refused connection leaves the earlier copy, which is then evaluated.
TEST_F(WebTexts_, VersionFileIsStoredOnlyWhenInTimeAndSuccessful)
{
    const QByteArray earlier = VersionFile(1, 21, 2653, "Noctaro standard_de_DE=Alt\nNoctaro standard_x=" +
                                                            QByteArray(200, 'y') + "\n");
    const QByteArray shorter = "Noctaro standard_de_DE=Kurz";
    struct Case {
        const char* name;
        double arrival;
        QByteArray response;
        bool stored;
    } cases[] = {{"in time", 2000.0, LoopbackHttpServer::Response(200, shorter), true},
                 {"2500 ms late", 2500.0, LoopbackHttpServer::Response(200, shorter), false},
                 {"error page", 100.0, LoopbackHttpServer::Response(404, shorter), false},
                 {"serialised variant", 100.0, LoopbackHttpServer::Response(200, "a=@Variant(\\0\\0\\0\\x87)"),
                  false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreVersion(earlier);
        server_.Serve(kVersion, c.response);
        auto w = Start(c.arrival);
        Handled(*w);
        EXPECT_EQ(StoredVersion(), c.stored ? QString(shorter) + "\n" : QString(earlier));
        EXPECT_EQ(w->WebLinks().NewsText(), c.stored ? "Kurz" : "Alt");
        EXPECT_EQ(log.str().find("VersionText skipped (2000ms elapsed)") != std::string::npos, c.arrival > 2000.0);
    }
}

TEST_F(WebTexts_, NoServerLeavesNoFileAndNoNotice)
{
    WebTexts::SetServerAddress("http://127.0.0.1:1");
    auto w = Start();
    Handled(*w);
    EXPECT_EQ(StoredVersion(), "<none>");
    EXPECT_TRUE(w->WebLinks().UpdateMessage().isEmpty());
    EXPECT_TRUE(w->WebLinks().NewsText().isEmpty());
    EXPECT_NE(log.str().find("VersionText skipped ("), std::string::npos) << log.str();
}

// The welcome page leaves its digest; with show-always ticked it is stored however late.
TEST_F(WebTexts_, WelcomeDigest)
{
    const QByteArray page = QByteArray("<html>Willkommen</html>\0trailing", 32);
    server_.Serve(kWelcome, LoopbackHttpServer::Response(200, page));
    const QString digest =
        QCryptographicHash::hash("<html>Willkommen</html>", QCryptographicHash::Md5).toHex();
    const QString ini = PerUser() + "welcome.ini";
    struct Case {
        const char* name;
        bool always;
        double arrival;
        const char* stored;  // the digest beforehand
        const char* message; // the log line, empty when the digest is stored
        bool storedAfter;
    } cases[] = {{"new page", false, 100.0, "", "", true},
                 {"same page", false, 100.0, "same", "Welcome Window skipped (hash identical)", true},
                 {"late", false, 2500.0, "", "Welcome Window skipped (2000ms elapsed)", false},
                 {"show always, late and same", true, 9000.0, "same", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(ini);
        QDir().mkpath(PerUser());
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue("ShowAlways", c.always);
        if (QByteArray(c.stored) == "same")
            settings.setValue("Hash", digest);
        settings.sync();
        auto w = Start(c.arrival);
        Handled(*w);
        if (*c.message) {
            EXPECT_NE(log.str().find(c.message), std::string::npos) << log.str();
        }
        EXPECT_EQ(IniValue(ini, "Hash").toString(), c.storedAfter ? digest : QString());
    }
}

TEST_F(WebTexts_, UsageTextIsOnlyLoggedAndCleaned)
{
    server_.Serve(kStat, LoopbackHttpServer::Response(200, "Zeile 1\nZeile\x1b[2J 2"));
    auto w = Start();
    Handled(*w);
    EXPECT_NE(log.str().find("---------- downloaded stat/*.txt ------------\nZeile 1\nZeile?[2J 2\n"
                             "------ end downloaded stat/*.txt ------------\n"),
              std::string::npos)
        << log.str();
}

TEST_F(WebTexts_, LateUsageTextIsSkipped)
{
    server_.Serve(kStat, LoopbackHttpServer::Response(200, "usage"));
    auto w = Start(2001.0);
    Handled(*w);
    EXPECT_NE(log.str().find("StatText skipped (2000ms elapsed)"), std::string::npos);
    EXPECT_EQ(log.str().find("downloaded stat"), std::string::npos);
}

// The usage text is asked for under the name of the system the program runs on.
TEST(WebTextPages, SystemLabelNamesTheRunningSystem)
{
    struct SCase {
        const char* kernel;
        int bits;
        const char* label;
    };
    for (const SCase& c : {SCase{"linux", 64, "Linux 64-Bit"}, SCase{"linux", 32, "Linux 32-Bit"},
                           SCase{"darwin", 64, "MacOS 64-Bit"}, SCase{"winnt", 64, "Windows 64-Bit"},
                           SCase{"haiku", 64, "haiku 64-Bit"}})
        EXPECT_EQ(WebTexts::SystemLabel(c.kernel, c.bits), c.label) << c.kernel;
    EXPECT_EQ(WebTexts::StatPath(), "stat/Noctaro standard_" +
                                        WebTexts::SystemLabel(QSysInfo::kernelType(), QSysInfo::WordSize) + ".txt");
#ifdef Q_OS_LINUX
    EXPECT_TRUE(WebTexts::StatPath().endsWith("_Linux 64-Bit.txt") || QSysInfo::WordSize != 64)
        << WebTexts::StatPath().toStdString();
#endif
}

// The default information page on the theme colour, always six digits, with the start picture.
TEST(WebTextPages, DefaultInformationPage)
{
    EXPECT_EQ(WebTexts::DefaultInfoPage(0x0a0a0a),
              "<html><body bgcolor=\"#0a0a0a\"><center> <p><img src=\"../images/noctaroback.png\" ></p></center>");
    EXPECT_TRUE(WebTexts::DefaultInfoPage(0x3f3f3f).startsWith("<html><body bgcolor=\"#3f3f3f\">"));
    EXPECT_TRUE(WebTexts::DefaultInfoPage(0x000000).startsWith("<html><body bgcolor=\"#000000\">"));
}

TEST_F(WebTexts_, InformationDocksShowTheDefaultPage)
{
    auto w = Start();
    EXPECT_EQ(w->WebLinks().DefaultInfoText(), WebTexts::DefaultInfoPage(MP_UI_GetBackgroundColor()));
    EXPECT_EQ(w->m_pInfoDockWidgetStart->Text(), w->WebLinks().DefaultInfoText());
}

// Shown once, never after a document was taken over.
TEST_F(WebTexts_, WelcomeWindowShowsOnce)
{
    auto w = Start();
    w->WebLinks().showWelcomeWindow();
    EXPECT_TRUE(w->m_pWelcomeWindow->isVisible());
    EXPECT_FALSE(w->m_pWelcomeWindow->isModal());
    w->m_pWelcomeWindow->hide();
    w->WebLinks().showWelcomeWindow();
    EXPECT_FALSE(w->m_pWelcomeWindow->isVisible());

    auto other = Start();
    other->WebLinks().MarkWelcomeShown();
    other->WebLinks().showWelcomeWindow();
    EXPECT_FALSE(other->m_pWelcomeWindow->isVisible());
}

} // namespace
