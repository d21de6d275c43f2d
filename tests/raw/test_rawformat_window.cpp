// The supported-camera list: the compiled-in table with its makers and counts,
// the text for all makers, for one maker and for the separator row, the export
// page (its first bytes, its one line end, plain ASCII, replaced on re-export,
// the browser intercepted) and an export into a folder that cannot take it.
#include "raw/hdrrawformatwindow.h"
#include "widgets/GUI_Controls.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The desktop services call the handler by its slot name through Qt's meta-object system. That is
// why this class needs Q_OBJECT and the file ends by including its generated moc source.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// The window is a member and so is built before SetUp() moves HOME. The per-user folder therefore
// has to be looked up at export time for a page to land in the temporary home. Members are
// destroyed in reverse order: the window goes first and the temporary folder last.
class RawformatWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Home.isValid());
        m_SavedHome = qgetenv("HOME");
        qputenv("HOME", m_Home.path().toUtf8());
        // File addresses now go to the catcher, so an export opens no real browser and the test
        // can read what would have been opened.
        QDesktopServices::setUrlHandler("file", &m_Browser, "open");
        ASSERT_TRUE(QDir().mkpath(PerUser()));
    }
    void TearDown() override
    {
        // The handler points at a member of this fixture and has to be removed before that member
        // is destroyed.
        QDesktopServices::unsetUrlHandler("file");
        qputenv("HOME", m_SavedHome);
    }
    QString PerUser() const { return m_Home.path() + "/Noctaro standard/"; }
    // A missing or unreadable page gives an empty array, so the caller's content checks fail
    // instead of the helper.
    QByteArray Exported() const
    {
        QFile page(PerUser() + "rawformat.html");
        return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
    }
    // Each section's maker word and the count in its heading.
    static QList<QPair<QString, int>> Sections(const QString& text)
    {
        // A heading such as "<u>Canon (116)</u>" gives the pair Canon and 116. The class [^<]*
        // keeps a match from running over into the next tag.
        static const QRegularExpression heading("<u>([^<]*) \\((\\d+)\\)</u>");
        QList<QPair<QString, int>> sections;
        for (auto it = heading.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            sections.append({m.captured(1), m.captured(2).toInt()});
        }
        return sections;
    }

    QTemporaryDir m_Home;
    QByteArray m_SavedHome;
    UrlCatcher m_Browser;
    HDRRawformatWindow m_Window{nullptr};
};

TEST_F(RawformatWindow, TheTableHoldsEveryCameraByMaker)
{
    EXPECT_EQ(m_Window.m_listModels.size(), 890);
    // removeDuplicates() returns how many entries it took out, so 0 means that the names were
    // unique and the list is unchanged.
    EXPECT_EQ(m_Window.m_listModels.removeDuplicates(), 0);
    EXPECT_EQ(m_Window.m_listProducers.size(), 58);
    EXPECT_EQ(m_Window.m_listProducers.first(), "AgfaPhoto");
    EXPECT_EQ(m_Window.m_listProducers.last(), "YUNEEC");
    for (const char* maker : {"SMaL", "PtGrey", "DXO", "Digital", "STV680"})
        EXPECT_TRUE(m_Window.m_listProducers.contains(maker)) << maker;
    // The maker's word is not repeated in the names returned.
    EXPECT_EQ(m_Window.ModelsOf("Digital"), QStringList({"Bolex D16", "Bolex D16M"}));
    EXPECT_EQ(m_Window.ModelsOf("STV680"), QStringList({"VGA"}));
    EXPECT_EQ(m_Window.ModelsOf("Pentax").first(), "*ist D");
    EXPECT_TRUE(m_Window.ModelsOf("Ricoh").contains("GXR, S10 24-72mm F2.5-4.4 VC"));
    EXPECT_EQ(m_Window.ModelsOf("Sony").last(), "IMX219-mipi 8mp");
}

TEST_F(RawformatWindow, AllMakersGiveEverySectionWithItsCount)
{
    m_Window.CreateText();
    const QString text = m_Window.m_strText;
    EXPECT_TRUE(text.startsWith("<center><p><font size=6><b>Rawformat Title (890)</b></font></p></center>"));
    EXPECT_FALSE(text.contains("KEY_MODEL_", Qt::CaseInsensitive));
    EXPECT_FALSE(text.contains("Suchfilter"));
    const auto sections = Sections(text);
    ASSERT_EQ(sections.size(), 58);
    int total = 0;
    QMap<QString, int> counts;
    for (const auto& [maker, count] : sections) {
        total += count;
        counts[maker] = count;
    }
    // The counts in the headings must add up to the number in the title, so no camera is lost or
    // listed twice between sections.
    EXPECT_EQ(total, 890);
    const QMap<QString, int> expected = {{"Canon", 116}, {"Nikon", 87},    {"Sony", 72},     {"Olympus", 66},
                                         {"Panasonic", 66}, {"FujiFilm", 61}, {"AgfaPhoto", 1}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(counts.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(m_Window.m_pTextBrowser->toHtml().contains("PowerShot G9 X"), true);
}

TEST_F(RawformatWindow, OneMakerGivesTheFilterLineAndItsSectionOnly)
{
    const int canon = int(m_Window.m_listProducers.indexOf("Canon"));
    // Two rows stand before the makers, the one for all makers and the separator, hence the offset
    // of 2 from the maker list.
    m_Window.m_pProducerComboBox->setCurrentIndex(canon + 2);
    const QString text = m_Window.m_strText;
    // The title keeps the total of 890 while the filter is on; only the sections are narrowed.
    EXPECT_TRUE(text.contains("(890)"));
    EXPECT_TRUE(text.contains("<br><center><p><font size=6><i>Suchfilter: Canon</i></font></p></center>"));
    ASSERT_EQ(Sections(text).size(), 1);
    EXPECT_EQ(Sections(text)[0], qMakePair(QString("Canon"), 116));
    // With NOCTARO_SCREENSHOT set the run stores a picture of the list narrowed to Canon.
    if (const QByteArray shot = qgetenv("NOCTARO_SCREENSHOT"); !shot.isEmpty())
    {
        m_Window.show();
        m_Window.grab().save(QString::fromLocal8Bit(shot));
        m_Window.hide();
    }
    // The separator row reads as all makers.
    m_Window.producerSelected(0);
    // Index 1 is the separator. CreateText() is then called directly, so the result does not
    // depend on whether the selection itself rebuilt the text.
    m_Window.m_pProducerComboBox->setCurrentIndex(1);
    m_Window.CreateText();
    EXPECT_EQ(Sections(m_Window.m_strText).size(), 58);
    EXPECT_FALSE(m_Window.m_strText.contains("Suchfilter"));
}

TEST_F(RawformatWindow, ExportWritesTheShownTextAndReplacesTheLastPage)
{
    m_Window.m_pProducerComboBox->setCurrentIndex(int(m_Window.m_listProducers.indexOf("Nikon")) + 2);
    m_Window.m_pBrowserButton->click();
    QByteArray page = Exported();
    EXPECT_TRUE(page.startsWith("<font face=Arial,Verdana><center>"));
    EXPECT_TRUE(page.endsWith("</font></center>\n"));
    EXPECT_FALSE(page.endsWith("\n\n"));
    // The only line end is the one that closes the page, so the text between has none.
    EXPECT_EQ(page.count('\n'), 1);
    EXPECT_TRUE(page.contains("Suchfilter: Nikon"));
    EXPECT_EQ(Sections(QString::fromLatin1(page)).size(), 1);
    ASSERT_EQ(m_Browser.urls.size(), 1);
    EXPECT_EQ(m_Browser.urls[0], QUrl::fromLocalFile(PerUser() + "rawformat.html"));

    // The second page holds 58 sections after one with a single section. One opening font tag in
    // the result shows that the old page is gone.
    m_Window.m_pProducerComboBox->setCurrentIndex(0);
    m_Window.m_pBrowserButton->click();
    page = Exported();
    EXPECT_EQ(Sections(QString::fromLatin1(page)).size(), 58);
    EXPECT_EQ(page.count("<font face=Arial,Verdana>"), 1) << "replaced, never appended";
    EXPECT_EQ(m_Browser.urls.size(), 2);
}

TEST_F(RawformatWindow, NonAsciiTextIsWrittenAsCharacterReferences)
{
    m_Window.CreateText();
    // The text is extended by hand, so the export has to write it as it stands. The references are
    // decimal code points: U+00E4 is 228, U+20AC is 8364 and U+1F4F7 is 128247. The last takes two
    // UTF-16 units in a QString and must become one reference. The existing &amp; must not be
    // escaped again.
    m_Window.m_strText += QString::fromUtf8("<p>Schärfe \u20AC \U0001F4F7 &amp;</p>");
    m_Window.m_pBrowserButton->click();
    const QByteArray page = Exported();
    EXPECT_TRUE(page.endsWith("<p>Sch&#228;rfe &#8364; &#128247; &amp;</p>\n"));
    // char may be signed, so the cast to uchar is needed for the range check to catch bytes of
    // 0x80 and above.
    for (char c : page)
        ASSERT_TRUE(uchar(c) > 0 && uchar(c) < 0x80) << "ASCII only";
}

TEST_F(RawformatWindow, AnUnwritableFolderGivesNoFileAndNoBrowser)
{
    // The folder made by SetUp() has to go first, because a file cannot take the name of an
    // existing folder.
    ASSERT_TRUE(QDir(PerUser()).removeRecursively());
    // A file where the per-user folder should be: nothing can be written below it.
    QFile blocker(m_Home.path() + "/Noctaro standard");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Capturing starts before the click, so that the failure message, which must name the page,
    // ends up in the log string.
    testing::internal::CaptureStdout();
    m_Window.m_pBrowserButton->click();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(m_Browser.urls.isEmpty());
    EXPECT_EQ(QFileInfo(m_Home.path() + "/Noctaro standard").size(), 0);
    EXPECT_NE(log.find("rawformat.html"), std::string::npos) << log;
}

TEST(RawformatWindowSize, TextAreaShrinksUntilItsHeightFitsTheScreenWidth)
{
    // The height is half the width, rounded down: 756 gives 378 and 999 gives 499.
    EXPECT_EQ(HDRRawformatWindow::TextAreaSize(QSize(1920, 1080)), QSize(756, 378));
    EXPECT_EQ(HDRRawformatWindow::TextAreaSize(QSize(100, 10000)), QSize(999, 499));
}

} // namespace

#include "test_rawformat_window.moc"
