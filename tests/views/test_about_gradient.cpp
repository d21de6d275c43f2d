// The About window as the help menu opens it, its texts with and without a
// translator, and the gradient picker's choice, which a caller reads after the
// window closes.
#include "mainwindow/mainwindow_fixture.h"

#include "views/hdraboutwindow.h"
#include "views/hdrgradientwindow.h"

#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Answers every About key with a text that carries the placeholder in a letter case of its own.
class PlaceholderTranslator : public QTranslator {
public:
    // Only the context and the source text decide the answer; the disambiguation and the plural
    // count are ignored.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        const QString key = QString::fromUtf8(source);
        // The placeholder appears twice, as "Code_HomepageUrl" with a trailing "/x" in the href
        // and in lower case as the link text, so a case-sensitive replacement, or one that stops
        // at the first hit, leaves a trace.
        if (QLatin1String(context) == "HDRAboutWindow" && key.startsWith("About"))
            return key + " <a href=\"Code_HomepageUrl/x\">code_homepageurl</a>";
        // A null string means "no entry here", so Qt goes on to other translators and finally to
        // the source text.
        return QString();
    }
};

QString Plain(QTextBrowser* b) { return b->toPlainText(); }

// Clicks `button` of the next modal window that is `window`.
void ClickWhenModal(QDialog* window, QPushButton* button)
{
    // On the heap because this function returns before the modal loop starts; the timer has to
    // outlive it and frees itself after the click.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [=] {
        // Until the window runs modally this is false and the timer polls again 20 ms later.
        if (QApplication::activeModalWidget() == window) {
            // Stopped before the click, so an event loop run by the click cannot fire it again;
            // deleteLater() because the timer is still emitting its signal.
            timer->stop();
            timer->deleteLater();
            button->click();
        }
    });
    timer->start();
}

using AboutWindowTest = MainWindowTest;

TEST_F(AboutWindowTest, WithoutATranslatorTheKeysShowVerbatim)
{
    // With a translator installed, the verbatim texts below would fail for a reason that has
    // nothing to do with the window.
    ASSERT_EQ(QCoreApplication::translate("HDRAboutWindow", "About Text"), "About Text")
        << "no translator may be installed here";
    HDRAboutWindow about(nullptr, "https://example.invalid/home");
    EXPECT_EQ(about.windowTitle(), "Über Noctaro");
    EXPECT_EQ(Plain(about.m_pVersionBrowser),
              "PROGRAM_VERSIONNAME PROGRAM_EDITION - V1.21.02653 - About Text");
    EXPECT_EQ(Plain(about.m_pCreditsBrowser), "About credits Liste");
    EXPECT_EQ(Plain(about.m_pLicenseBrowser), "About License Liste");
    const QList<QGroupBox*> boxes = about.findChildren<QGroupBox*>();
    // Fatal on a mismatch, since the loop below indexes three boxes and pairs them with titles and
    // browsers by child order.
    ASSERT_EQ(boxes.size(), 3);
    const char* titles[] = {"About Groupbox Version", "About Groupbox Credits", "About Groupbox License"};
    const int heights[] = {80, 120, 80};
    QTextBrowser* browsers[] = {about.m_pVersionBrowser, about.m_pCreditsBrowser, about.m_pLicenseBrowser};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(boxes[i]->title(), titles[i]);
        EXPECT_EQ(boxes[i]->width(), 520);
        EXPECT_EQ(browsers[i]->height(), heights[i]);
        EXPECT_TRUE(browsers[i]->openExternalLinks());
    }
    EXPECT_EQ(about.m_pOKButton->size(), QSize(106, 34));
}

TEST_F(AboutWindowTest, ThePlaceholderIsReplacedInAnyLetterCase)
{
    PlaceholderTranslator translator;
    QCoreApplication::installTranslator(&translator);
    HDRAboutWindow about(nullptr, "https://example.invalid/home");
    // Removed before the checks, so they see the texts that were fetched while the constructor
    // ran.
    QCoreApplication::removeTranslator(&translator);
    for (QTextBrowser* b : {about.m_pVersionBrowser, about.m_pCreditsBrowser, about.m_pLicenseBrowser}) {
        // The HTML holds both the href and the link text, so this catches a leftover in either
        // one.
        EXPECT_FALSE(b->toHtml().contains("homepageurl", Qt::CaseInsensitive)) << Plain(b).toStdString();
        // The "/x" shows that the href was replaced in place with its suffix kept; the plain text
        // below has no href and so proves the link text.
        EXPECT_TRUE(b->toHtml().contains("https://example.invalid/home/x")) << Plain(b).toStdString();
        EXPECT_TRUE(Plain(b).contains("https://example.invalid/home")) << Plain(b).toStdString();
    }
}

TEST_F(AboutWindowTest, TheHelpMenuOpensItAndEveryWayClosesIt)
{
    auto w = Make();
    w->show();
    HDRAboutWindow* about = w->m_pAboutWindow;
    ASSERT_EQ(about->objectName(), "about_window");
    ASSERT_TRUE(w->infoMenu->actions().contains(w->aboutAct));
    const int opened = Counter(*w, "m_iAboutOpened");
    // Armed before the trigger, which returns only once the modal window has closed.
    ClickWhenModal(about, about->m_pOKButton);
    w->aboutAct->trigger();
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(Counter(*w, "m_iAboutOpened"), opened + 1);

    // The window's close box.
    about->show();
    ASSERT_TRUE(about->isVisible());
    about->close();
    EXPECT_FALSE(about->isVisible());

    // A new project.
    about->show();
    // show() does not block, so the new project starts while the window is still up.
    ASSERT_TRUE(w->newProject());
    EXPECT_FALSE(about->isVisible());
}

using GradientWindowTest = MainWindowTest;

TEST_F(GradientWindowTest, TheChoiceIsReadAfterTheWindowCloses)
{
    auto w = Make();
    w->show();
    HDRGradientWindow* picker = w->m_pGradientWindow;
    ASSERT_EQ(picker->objectName(), "gradient_window");
    EXPECT_EQ(picker->windowTitle(), "Select a Gradient Preset");
    // Names count from one and are padded to two digits: index 0 gives "01", index 16 gives "17".
    EXPECT_EQ(HDRGradientWindow::IconName(16), "Gradient17");
    EXPECT_EQ(HDRGradientWindow::IconName(0), "Gradient01");
    EXPECT_EQ(HDRGradientWindow::IconName(55), "Gradient56");
    EXPECT_EQ(picker->m_pPresetButtons[16]->size(), QSize(72, 72));
    EXPECT_EQ(picker->m_pCloseButton->size(), QSize(136, 34));

    struct SCase {
        const char* name;
        int button;  // -1: the close button
        int chosen;
    };
    // The order matters: the third case follows the choice of 16, so it would expose a stale
    // index.
    const SCase cases[] = {
        {"close button", -1, -1},
        {"first of the third row", 16, 16},
        {"shown again after a choice, then closed", -1, -1},
        {"last preset", 55, 55},
    };
    for (const SCase& c : cases) {
        picker->show();
        ASSERT_TRUE(picker->isVisible()) << c.name;
        // Showing the window clears the last choice, so closing it without a pick reads as -1.
        EXPECT_EQ(picker->m_iChosenIndex, -1) << c.name;
        QPushButton* b = c.button < 0 ? picker->m_pCloseButton : picker->m_pPresetButtons[c.button];
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_FALSE(picker->isVisible()) << c.name;
        EXPECT_EQ(picker->m_iChosenIndex, c.chosen) << c.name;
    }

    // Run modally as a caller does; a new project closes it without a choice.
    ClickWhenModal(picker, picker->m_pPresetButtons[3]);
    // Blocks until the timer clicks preset 3; the index stays readable after the window has
    // closed.
    picker->exec();
    EXPECT_EQ(picker->m_iChosenIndex, 3);
    picker->show();
    ASSERT_TRUE(w->newProject());
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(picker->m_iChosenIndex, -1);
}

} // namespace
