// The welcome window: its show-always choice in welcome.ini of a fresh folder,
// user clicks, Reset, the hidden box, and the page it shows and appends to.
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "app/hdrwelcomewindow.h"

namespace {

// Each test has its own temporary folder, so welcome.ini is absent until the window or the test
// writes it. Stored() reads the file's value and not the box; a missing key gives an invalid
// QVariant, which toBool() turns into false.
class WelcomeWindowTest : public ::testing::Test {
protected:
    QString Folder() const { return dir_.path() + "/"; }
    QString Ini() const { return Folder() + "welcome.ini"; }
    QVariant Stored() const { return QSettings(Ini(), QSettings::IniFormat).value("ShowAlways"); }
    QTemporaryDir dir_;
};

TEST_F(WelcomeWindowTest, FreshFolderClicksAndReset)
{
    HDRWelcomeWindow w("<p>Hallo</p>", Folder(), true, nullptr);
    EXPECT_TRUE(w.ShowAlwaysCheckBox()->isChecked());
    // Building the window must not create the file: the checked box is a default, not a stored
    // choice.
    EXPECT_FALSE(QFile::exists(Ini()));
    EXPECT_EQ(w.windowTitle(), "Willkommen");
    EXPECT_EQ(w.TextBrowser()->size(), QSize(640, 670));
    EXPECT_EQ(w.CloseButton()->size(), QSize(106, 34));
    EXPECT_TRUE(w.TextBrowser()->toPlainText().contains("Hallo"));

    // From the checked default, three clicks store false, true, false. The odd count leaves the
    // box unchecked, so Reset() has something to change in both the box and the file.
    QTest::mouseClick(w.ShowAlwaysCheckBox(), Qt::LeftButton);
    EXPECT_FALSE(Stored().toBool());
    QTest::mouseClick(w.ShowAlwaysCheckBox(), Qt::LeftButton);
    EXPECT_TRUE(Stored().toBool());
    QTest::mouseClick(w.ShowAlwaysCheckBox(), Qt::LeftButton);
    EXPECT_FALSE(Stored().toBool());
    w.Reset();
    EXPECT_TRUE(w.ShowAlwaysCheckBox()->isChecked());
    EXPECT_TRUE(Stored().toBool());

    // A later window reads the stored choice.
    QSettings(Ini(), QSettings::IniFormat).setValue("ShowAlways", false);
    HDRWelcomeWindow again(QString(), Folder(), true, nullptr);
    EXPECT_FALSE(again.ShowAlwaysCheckBox()->isChecked());
}

TEST_F(WelcomeWindowTest, HiddenBoxStillKeepsItsState)
{
    QSettings(Ini(), QSettings::IniFormat).setValue("ShowAlways", false);
    HDRWelcomeWindow w(QString(), Folder(), false, nullptr);
    // A child of a window that is not shown is never visible, so without show() the next check
    // would pass for a box that is not hidden.
    w.show();
    EXPECT_FALSE(w.ShowAlwaysCheckBox()->isVisible());
    EXPECT_FALSE(w.ShowAlwaysCheckBox()->isChecked());
    w.Reset();
    EXPECT_TRUE(Stored().toBool());
    w.CloseButton()->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(WelcomeWindowTest, AppendTextShowsTheWholePage)
{
    HDRWelcomeWindow w("<p>eins</p>", Folder(), true, nullptr);
    w.AppendText("<p>zwei</p>");
    // Text() is compared as raw HTML; the browser is asked for plain text, as it does not keep the
    // markup as given.
    EXPECT_EQ(w.Text(), "<p>eins</p><p>zwei</p>");
    EXPECT_TRUE(w.TextBrowser()->toPlainText().contains("eins"));
    EXPECT_TRUE(w.TextBrowser()->toPlainText().contains("zwei"));
}

} // namespace
