// The shortcut list window of the real main window: the display text of key
// sequences (whole key names only), the browser size by screen, the page built
// from the registry and its export to shortcuts.html, which the desktop service
// is asked to open (intercepted here).
#include "mainwindow/mainwindow_fixture.h"
#include "app/hdrshortcutwindow.h"

#include <QDesktopServices>
#include <QTextBrowser>
#include <QTranslator>

namespace {

// Records the file URLs the desktop service is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> urls;
public slots:
    void Open(const QUrl& url) { urls << url; }
};

// A translator whose key names are given by the test.
class KeyTranslator : public QTranslator {
public:
    QMap<QString, QString> texts;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) != QLatin1String("HDRShortcutWindow"))
            return QString();
        return texts.value(QString::fromLatin1(source));
    }
};

TEST(ShortcutDisplay, WholeKeyNamesOnly)
{
    KeyTranslator translator;
    translator.texts = {{"KEY_Left", "Links"},   {"KEY_Shift", "Umschalt"}, {"KEY_Ctrl", "Strg"},
                        {"KEY_Alt", "Alt Gr"},   {"KEY_Space", "Leertaste"}, {"KEY_PgU", "Bild hoch"},
                        {"KEY_Up", "Hoch"},      {"KEY_Del", "Entf"}};
    const struct {
        QKeySequence sequence;
        const char* expected;
    } cases[] = {
        {QKeySequence(Qt::Key_Left), "Links"},
        {QKeySequence(Qt::SHIFT | Qt::Key_Left), "Umschalt Links"},
        {QKeySequence(Qt::CTRL | Qt::Key_Left), "Strg Links"},
        {QKeySequence(Qt::Key_Backspace), "Backspace"},
        {QKeySequence(Qt::Key_Space), "Leertaste"},
        {QKeySequence(Qt::Key_PageUp), "Bild hoch"},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up), "Strg Umschalt Hoch"},
        {QKeySequence(Qt::Key_Delete), "Entf"},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), "Strg +"},
        {QKeySequence(Qt::ALT | Qt::Key_E), "Alt Gr E"},
        {QKeySequence(QKeyCombination(Qt::CTRL | Qt::Key_X), QKeyCombination(Qt::Key_Left)), "Strg X, Links"},
    };
    // A Shift whose translation holds "alt" is not hit by the Alt rule.
    KeyTranslator salt;
    salt.texts = {{"KEY_Shift", "Salto"}, {"KEY_Alt", "ALT"}};
    QCoreApplication::installTranslator(&translator);
    for (const auto& c : cases)
        EXPECT_EQ(HDRShortcutWindow::DisplayText(c.sequence), QString::fromUtf8(c.expected))
            << c.sequence.toString().toStdString();
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::installTranslator(&salt);
    EXPECT_EQ(HDRShortcutWindow::DisplayText(QKeySequence(Qt::SHIFT | Qt::Key_Backspace)), "Salto Backspace");
    EXPECT_EQ(HDRShortcutWindow::DisplayText(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_A)), "ALT Salto A");
    QCoreApplication::removeTranslator(&salt);
    // Without a translation the key stays.
    EXPECT_EQ(HDRShortcutWindow::DisplayText(QKeySequence(Qt::Key_Left)), "KEY_Left");
}

TEST(ShortcutDisplay, BrowserSizeByScreen)
{
    const struct {
        QSize screen, expected;
    } cases[] = {
        {{1920, 1080}, {1344, 672}},
        {{1280, 1024}, {896, 448}},
        {{3840, 1000}, {1919, 959}}, // narrowed by 0.05 steps until the height fits
    };
    for (const auto& c : cases)
        EXPECT_EQ(HDRShortcutWindow::BrowserSize(c.screen), c.expected) << c.screen.width() << "x" << c.screen.height();
}

using ShortcutWindowTest = MainWindowTest;

TEST_F(ShortcutWindowTest, PageFromTheRegistryAndItsExport)
{
    auto w = Make();
    HDRShortcutWindow* window = w->findChild<HDRShortcutWindow*>("shortcut_window");
    ASSERT_NE(window, nullptr);
    const QString text = window->Text();
    EXPECT_TRUE(text.startsWith("<center><p><font size=6><b>Shortcut Title</b></font></p></center>"
                                "<center><p><font size=5>Noctaro standard - V1.21.02653</font></p></center>"));
    EXPECT_TRUE(text.endsWith("<br>"));
    // Quit is Ctrl+Q; undo points are set by Ctrl+U and never taken back by a key.
    EXPECT_TRUE(text.contains("<font size=5>[Menu]exitAct</font><br><font size=4><b>KEY_Ctrl Q</b></font>"));
    EXPECT_TRUE(text.contains("[Menu]setUndoAct"));
    EXPECT_FALSE(text.contains("[Menu]getUndoAct"));
    for (const char* heading : {"Category [Menu]", "Category [Other]", "Category [GeometryPainter]",
                                "Category [CropWindow]"})
        EXPECT_TRUE(text.contains(QString("<u>") + heading + "</u>")) << heading;
    EXPECT_FALSE(text.contains("Category [RawModule]"));
    EXPECT_EQ(window->TextBrowser()->size(),
              HDRShortcutWindow::BrowserSize(QGuiApplication::primaryScreen()->geometry().size()));

    // The export replaces a longer file whole and is handed to the desktop browser.
    const QString path = w->UserFolder() + "shortcuts.html";
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(1 << 20, 'x'));
    old.close();
    UrlRecorder recorder;
    window->BrowserButton()->click();
    QFile exported(path);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported.readAll(), "<font face=Arial,Verdana>" + text.toUtf8() + "\n");
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls[0], QUrl::fromLocalFile(path));

    // Without a registry the page is empty: the export holds the font tag and a line end.
    window->CreateText(nullptr);
    EXPECT_TRUE(window->Text().isEmpty());
    window->BrowserButton()->click();
    exported.close();
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported.readAll(), "<font face=Arial,Verdana>\n");

    window->show();
    window->CloseButton()->click();
    EXPECT_FALSE(window->isVisible());
}

} // namespace

#include "test_shortcut_window.moc"
