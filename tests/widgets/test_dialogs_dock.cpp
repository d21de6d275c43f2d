// Info dialog with its help area, message box, input dialog and the dock base.
#include "widgets/hdrdialogs.h"
#include "widgets/hdrdockwidget.h"

#include "kit_fakes.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Runs a modal box and presses Return in it once it is up.
int ExecWithReturn(QDialog& box)
{
    // Queued before exec(), which blocks until the box is answered; the key press is delivered
    // from the box's own event loop.
    QTimer::singleShot(0, &box, [&box] { QTest::keyClick(&box, Qt::Key_Return); });
    return box.exec();
}

class MainWindowStandIn : public QWidget {
    Q_OBJECT
public:
    QList<bool> shown;
public slots:
    void showInfoClickedExternal(bool show) { shown << show; }
};

// The smallest dialog with a help area: its own content goes into m_pMainLayout first, then
// CreateInfoArea() adds the button and browser.
class ToolDialog : public HDRInfoDialog {
public:
    explicit ToolDialog(QWidget* parent) : HDRInfoDialog(parent)
    {
        auto* content = new QLabel("Werkzeug");
        // A fixed content size keeps the dialog's width dependent on the browser alone when it is
        // shown or hidden.
        content->setFixedSize(200, 120);
        m_pMainLayout->addWidget(content);
        CreateInfoArea();
    }
};

class TestDock : public HDRDockWidget {
public:
    using HDRDockWidget::HDRDockWidget;
    int asked = 0;
    // Counts the requests, so a test can tell which calls fetch the help text and which do not.
    // The text is appended to what the caller passes in.
    void GetInfoText(QString& text) override
    {
        ++asked;
        text += "Hilfe zum Dock";
    }
};
} // namespace

TEST(MessageBox, OnlyNoButtonWithoutYesText)
{
    // An empty yes text means no yes button is made, and the no button becomes the default.
    HDRMessageBox box(nullptr, QMessageBox::Warning, "Titel", "Text", QString(), "Schließen");
    EXPECT_EQ(box.buttons().size(), 1);
    EXPECT_EQ(box.YesButton(), nullptr);
    EXPECT_EQ(box.defaultButton(), box.NoButton());
    EXPECT_EQ(box.windowFlags() & (Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.SetYesIsStandardButton(); // no yes button: nothing changes
    ExecWithReturn(box);
    EXPECT_FALSE(box.YesClicked());
}

TEST(MessageBox, ReturnAnswersNoUnlessYesIsStandard)
{
    HDRMessageBox box(nullptr, QMessageBox::Question, "Frage", "Überschreiben?", "Ja", "Nein");
    EXPECT_EQ(box.styleSheet(), "QPushButton{min-width:50px; min-height: 20px}");
    EXPECT_EQ(box.text(), "Überschreiben?");
    // Return presses the default button, which is No as long as SetYesIsStandardButton() has not
    // been called.
    ExecWithReturn(box);
    EXPECT_FALSE(box.YesClicked());
    EXPECT_EQ(box.clickedButton(), box.NoButton());

    HDRMessageBox yes(nullptr, QMessageBox::Question, "Frage", "Überschreiben?", "Ja", "Nein");
    // Has to come before the box runs, as it decides which button Return will press.
    yes.SetYesIsStandardButton();
    ExecWithReturn(yes);
    EXPECT_TRUE(yes.YesClicked());
}

TEST(InputDialog, TitleLabelAndCaptions)
{
    HDRInputDialog dlg(nullptr, "Neues Preset", "Name:", "Mein Preset", "Speichern", "Abbrechen");
    EXPECT_EQ(dlg.windowTitle(), "Neues Preset");
    // The label is padded with 50 spaces, so code that compares or reads it back must expect them.
    EXPECT_EQ(dlg.labelText(), "Name:" + QString(50, ' '));
    EXPECT_EQ(dlg.textValue(), "Mein Preset");
    EXPECT_EQ(dlg.okButtonText(), "Speichern");
    EXPECT_EQ(dlg.cancelButtonText(), "Abbrechen");
    EXPECT_EQ(dlg.inputMode(), QInputDialog::TextInput);
    HDRFileDialog files(nullptr, "unused", "/tmp", "*.tif", QFileDialog::ExistingFile, QFileDialog::ReadOnly);
    EXPECT_TRUE(files.windowFlags() & Qt::Dialog);
}

TEST(InfoDialog, FixedModalShape)
{
    HDRInfoDialog dlg(nullptr);
    EXPECT_EQ(dlg.windowModality(), Qt::WindowModal);
    EXPECT_EQ(int(dlg.windowFlags()) & 0xa001103, 0xa001103); // Qt may add the system-menu hint
    // With SetFixedSize the layout keeps the dialog at its size hint, so it shrinks by itself when
    // a child is hidden.
    EXPECT_EQ(dlg.MainLayout()->sizeConstraint(), QLayout::SetFixedSize);
    // The plain base has no info button; it exists only after CreateInfoArea().
    EXPECT_EQ(dlg.InfoButton(), nullptr);
}

TEST(InfoDialog, InfoAreaFollowsTheShowInformationAction)
{
    kittest::HostScope hosts;
    // Set before the dialog is shown, because the button takes over this state on showing.
    hosts.mainWindow.showInfoChecked = true;
    hosts.mainWindow.geometry = QRect(100, 50, 900, 700);
    // Declared before its child dialog, so the dialog is destroyed first. The other way round the
    // parent would delete a dialog that lives on the stack.
    MainWindowStandIn owner;
    ToolDialog dlg(&owner);
    ASSERT_NE(dlg.InfoButton(), nullptr);
    EXPECT_TRUE(dlg.InfoButton()->isCheckable());
    EXPECT_EQ(dlg.InfoButton()->size(), QSize(34, 34));
    EXPECT_EQ(dlg.InfoBrowser()->width(), 300);
    EXPECT_TRUE(dlg.InfoButton()->toolTip().contains("Informationen"));

    dlg.show();
    // Lets the pending show and layout events run before state and geometry are read.
    QApplication::processEvents();
    EXPECT_TRUE(dlg.InfoButton()->isChecked());
    EXPECT_TRUE(dlg.InfoBrowser()->isVisible());
    EXPECT_TRUE(dlg.InfoBrowser()->toPlainText().contains("Hilfe zum Werkzeug"));
    EXPECT_FALSE(hosts.views.infoDockVisible);
    // The centre of the host geometry is 549,399. One pixel of tolerance allows for integer
    // halving of odd sizes.
    EXPECT_NEAR(dlg.frameGeometry().center().x(), hosts.mainWindow.geometry.center().x(), 1);
    EXPECT_NEAR(dlg.frameGeometry().center().y(), hosts.mainWindow.geometry.center().y(), 1);

    const int wide = dlg.width();
    // Taken after the first placement, so the check below can show that hiding the browser only
    // changes the size.
    const QPoint placed = dlg.pos();
    QSignalSpy spy(&dlg, &HDRInfoDialog::showInfo);
    dlg.InfoButton()->click();
    EXPECT_FALSE(dlg.InfoBrowser()->isVisible());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FALSE(spy.at(0).at(0).toBool());
    EXPECT_EQ(owner.shown, QList<bool>({false}));
    EXPECT_LT(dlg.width(), wide); // resized to fit ...
    EXPECT_EQ(dlg.pos(), placed); // ... without recentring

    dlg.accept();
    EXPECT_FALSE(hosts.mainWindow.showInfoChecked); // the button's state went back
    // The state is written back once when the dialog closes, not at each click.
    EXPECT_EQ(hosts.mainWindow.setShowInfoCalls, 1);
}

TEST(InfoDialog, UncheckedActionHidesTheBrowser)
{
    kittest::HostScope hosts;
    // The opposite start: the browser must stay hidden from the first show on, here also without a
    // parent.
    hosts.mainWindow.showInfoChecked = false;
    ToolDialog dlg(nullptr);
    dlg.show();
    QApplication::processEvents();
    EXPECT_FALSE(dlg.InfoButton()->isChecked());
    EXPECT_FALSE(dlg.InfoBrowser()->isVisible());
    dlg.reject();
}

TEST(DockWidget, ShapeAndHighlight)
{
    kittest::HostScope hosts;
    TestDock dock("Rauschfilter");
    EXPECT_EQ(dock.width(), 312);
    // The content is 10 pixels narrower than the dock: 312 - 10 = 302.
    EXPECT_EQ(dock.ContentWidget()->width(), 302);
    EXPECT_EQ(dock.widget(), dock.ScrollArea());
    EXPECT_EQ(dock.ScrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(dock.features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    EXPECT_EQ(dock.allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    EXPECT_EQ(dock.SecondLayout()->spacing(), 6);
    EXPECT_EQ(dock.windowTitle(), "Rauschfilter");
    EXPECT_EQ(dock.asked, 0);

    dock.SetHighlighted(true);
    // A second highlight must not add the markers twice, yet it sends the help text again, hence
    // the two entries below.
    dock.SetHighlighted(true);
    EXPECT_EQ(dock.windowTitle(), ">> Rauschfilter <<");
    EXPECT_EQ(hosts.views.infoTexts, QStringList({"Hilfe zum Dock", "Hilfe zum Dock"}));
    // Removing the highlight restores the plain title and does not ask for the text, so the
    // counter stays at 2.
    dock.SetHighlighted(false);
    EXPECT_EQ(dock.windowTitle(), "Rauschfilter");
    EXPECT_EQ(dock.asked, 2);
}

#include "test_dialogs_dock.moc"
