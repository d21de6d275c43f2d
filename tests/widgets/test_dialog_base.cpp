// Kit dialog base with its result codes, image-label bases, push button and
// button group.
#include "widgets/GUI_Dialog.h"

#include "kit_fakes.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

using GUI::CDialog;

namespace {
// A derived editor that ends itself with a code of its own.
class CustomCodeDialog : public CDialog {
public:
    // Goes through QDialog::done() with a free number, so the dialog can end with something other
    // than Qt's Rejected (0) or Accepted (1).
    void FinishWith(int code) { done(code); }
};

// Runs one complete show cycle and hands back what Show() answered. The caller's closure does the
// ending, so one helper serves every way a dialog can close.
int ShowAndEnd(CDialog& dlg, const std::function<void()>& end)
{
    // Must be queued before Show(), which does not return until the dialog has ended. The zero
    // timeout fires once the event loop inside Show() runs, and &dlg as context drops the call if
    // the dialog is gone by then.
    QTimer::singleShot(0, &dlg, end);
    return dlg.Show();
}
} // namespace

TEST(KitDialog, ShowReportsHowTheDialogEnded)
{
    // One object is shown four times, so each Show() also has to forget the result of the run
    // before it.
    CustomCodeDialog dlg;
    testing::internal::CaptureStdout();
    EXPECT_EQ(ShowAndEnd(dlg, [&] { dlg.accept(); }), CDialog::eACCEPTED);
    EXPECT_EQ(ShowAndEnd(dlg, [&] { dlg.reject(); }), CDialog::eREJECTED);
    EXPECT_EQ(ShowAndEnd(dlg, [&] { dlg.CloseControlled(); }), CDialog::eCONTROLLED_CLOSED);
    // 5 has no name among the result codes, so Show() folds it into eCONTROLLED_CLOSED, the same
    // answer as CloseControlled().
    EXPECT_EQ(ShowAndEnd(dlg, [&] { dlg.FinishWith(5); }), CDialog::eCONTROLLED_CLOSED);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("GUI::CDialog::Show() -> Return value: eACCEPTED\n"), std::string::npos);
    EXPECT_NE(out.find("GUI::CDialog::Show() -> Return value: eREJECTED\n"), std::string::npos);
    EXPECT_NE(out.find("GUI::CDialog::CloseControlled() -> Window closed.\n"), std::string::npos);
    // Found if either of the last two runs wrote it; the search does not tell them apart.
    EXPECT_NE(out.find("Return value: eCONTROLLED_CLOSED"), std::string::npos);
}

TEST(KitDialog, CloseControlledOnHiddenDialogChangesNothing)
{
    CDialog dlg;
    testing::internal::CaptureStdout();
    // The dialog is not visible yet. The call must neither print nor leave a result behind that
    // the following Show() would report instead of eACCEPTED.
    dlg.CloseControlled();
    const int answer = ShowAndEnd(dlg, [&] { dlg.accept(); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(answer, CDialog::eACCEPTED);
    EXPECT_EQ(out.find("Window closed."), std::string::npos);
}

TEST(BaseLabels, SafeRectanglesAndRelativePositions)
{
    GUI::CBaseLabel f;
    GUI::iCBaseLabel i;
    f.resize(100, 100);
    i.resize(100, 100);
    // A negative border is raised to 0, so the contents rectangle below is still the full 100 x
    // 100.
    f.SetBorderSize(-3);
    i.iSetBorderSize(-3);
    EXPECT_FLOAT_EQ(f.BorderSize(), 0.0f);
    EXPECT_EQ(i.iBorderSize(), 0);
    EXPECT_EQ(f.fContentsRect(), QRectF(0, 0, 100, 100));
    // Two borders of 50 use up the whole width of 100. The safe rectangle is then null rather than
    // empty at some offset or negative in size.
    f.SetBorderSize(50);
    i.iSetBorderSize(50);
    EXPECT_TRUE(f.fSafeContentsRect().isNull());
    EXPECT_TRUE(i.iSafeContentsRect().isNull());
    // The last border that leaves something: 100 - 2 * 49 = 2 pixels each way.
    f.SetBorderSize(49);
    i.iSetBorderSize(49);
    EXPECT_EQ(f.fSafeContentsRect(), QRectF(49, 49, 2, 2));
    EXPECT_EQ(i.iSafeContentsRect().size(), QSize(2, 2));
    // Positions outside the label are clamped per axis: 150 / 100 becomes 1 and -20 / 100 becomes
    // 0.
    EXPECT_EQ(f.MousePosToRel(QPoint(150, -20)), QPointF(1, 0));
    EXPECT_EQ(i.iMousePosToRel(QPoint(150, -20)), QPointF(1, 0));
    EXPECT_EQ(f.MousePosToRel(QPoint(25, 50)), QPointF(0.25, 0.5));
    // Margins shrink the contents but the position is not moved by them.
    i.setContentsMargins(10, 10, 10, 10);
    // The contents are 100 - 2 * 10 = 80 wide, so 40 / 80 = 0.5 and 80 / 80 = 1.0. Subtracting the
    // margin first would give 30 / 80 = 0.375. The border of 49 that is still set plays no part.
    EXPECT_EQ(i.iMousePosToRel(QPoint(40, 80)), QPointF(0.5, 1.0));
    EXPECT_TRUE(f.fPixmapRect().isNull());
    EXPECT_TRUE(i.iPixmapRect().isNull());
    QPixmap pm(30, 20);
    pm.fill(Qt::red);
    f.setPixmap(pm);
    i.setPixmap(pm);
    // The rectangle has the pixmap's own size and starts at 0,0 in both classes, whatever border
    // and margins are set.
    EXPECT_EQ(f.fPixmapRect(), QRectF(0, 0, 30, 20));
    EXPECT_EQ(i.iPixmapRect(), QRect(0, 0, 30, 20));
}

TEST(BaseLabels, ThemeColoursNeedTheMainWindow)
{
    GUI::CBaseLabel f;
    GUI::iCBaseLabel i;
    f.resize(20, 10);
    i.resize(20, 10);
    // Without a host the colour lookup has nothing to ask, and black is the fallback.
    EXPECT_EQ(f.BackgroundColor(), QColor(Qt::black));
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        f.DrawBorder(p);
    }
    EXPECT_EQ(image.pixel(0, 0), 0u); // the code does not resolve: nothing drawn

    // From here to the end of the test the theme colours resolve, so the same labels now give real
    // colours.
    kittest::HostScope hosts;
    EXPECT_EQ(f.BackgroundColor(), QColor(0x2d, 0x2d, 0x2d));
    EXPECT_EQ(i.iBackgroundColor(), QColor(0x2d, 0x2d, 0x2d));
    // Pass 0 draws with the floating-point label, pass 1 with the integer one; both must give the
    // same pixels.
    for (int pass = 0; pass < 2; ++pass) {
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setPen(Qt::green);
            if (pass == 0)
                f.DrawBorder(p);
            else
                i.iDrawBorder(p);
            EXPECT_EQ(p.pen().color(), QColor(Qt::green)); // painter restored
        }
        const QRgb border = qRgb(0x5a, 0x5a, 0x5a);
        // The far corner of a 20 x 10 image is 19,9. A border rectangle one pixel too large would
        // leave the right and bottom edges unpainted.
        for (const QPoint& pt : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 9), QPoint(19, 9), QPoint(10, 9)})
            EXPECT_EQ(image.pixel(pt), border) << pass << ": " << pt.x() << "," << pt.y();
        EXPECT_EQ(image.pixel(10, 5), 0u);
    }
}

namespace {
// Counts how often a watched widget is restyled. It returns false so that the event still reaches
// the widget.
struct StyleChangeCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == QEvent::StyleChange;
        return false;
    }
};
} // namespace

TEST(KitPushButton, ModifiedMarkAndSilentCheck)
{
    GUI::CPushButton b;
    b.setCheckable(true);
    StyleChangeCounter counter;
    b.installEventFilter(&counter);
    b.SetModifiedColor(QColor(0, 255, 0));
    b.SetModified(true);
    const int afterFirst = counter.count;
    // Repeating the same state must not set the style sheet again; the counter taken before this
    // call shows it.
    b.SetModified(true);
    EXPECT_EQ(b.styleSheet(), "QPushButton { border: 2px solid #00ff00; }");
    EXPECT_GT(afterFirst, 0);
    EXPECT_EQ(counter.count, afterFirst); // set once only
    b.SetModified(false);
    EXPECT_EQ(b.styleSheet(), QString());

    QSignalSpy toggled(&b, &QPushButton::toggled);
    // The second argument asks for silence: the state changes without toggled(), and signals must
    // be unblocked again afterwards.
    b.SetChecked(true, true);
    EXPECT_TRUE(b.isChecked());
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_FALSE(b.signalsBlocked());
    b.SetChecked(false, false);
    EXPECT_EQ(toggled.count(), 1);
}

TEST(KitButtonGroup, ActsAsReleasableRadioButtons)
{
    // Declared before the group, so the group is destroyed first and the buttons outlive it.
    GUI::CPushButton a, b, c;
    for (GUI::CPushButton* x : {&a, &b, &c})
        x->setCheckable(true);
    GUI::CButtonGroup group;
    group.AddButton(&a, 10);
    group.AddButton(&b, 20);
    group.AddButton(&c, 20); // identifier taken: ignored
    group.AddButton(&a, 30); // button known: ignored
    group.AddButton(nullptr, 40);
    // -1 is what SigButtonPressed carries when the group is released, so it is refused as an
    // identifier. After this c still belongs to no group.
    group.AddButton(&c, -1);
    QSignalSpy spy(&group, &GUI::CButtonGroup::SigButtonPressed);

    a.click();
    ASSERT_EQ(spy.count(), 1);
    // takeFirst() also removes the entry, so each later check sees only the signal of its own
    // click.
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), 10);
    b.click();
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), 20);
    EXPECT_FALSE(a.isChecked());
    EXPECT_TRUE(b.isChecked());
    c.click(); // not in the group
    EXPECT_EQ(spy.count(), 0);
    b.click(); // clicking the checked button releases the group
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), -1);
    EXPECT_FALSE(a.isChecked() || b.isChecked());

    // Takes the position in the group, not the identifier: 0 is a (identifier 10) and 1 is b
    // (identifier 20). A position with no button, such as 7, unchecks all.
    group.UpdateButtonStates(0);
    EXPECT_TRUE(a.isChecked());
    group.UpdateButtonStates(7);
    EXPECT_FALSE(a.isChecked());
    group.UpdateButtonStates(1);
    group.ReleaseButtons(true);
    EXPECT_FALSE(b.isChecked());
    // Covers the three UpdateButtonStates() calls as well as the silent release; none of them may
    // emit.
    EXPECT_EQ(spy.count(), 0);
    group.ReleaseButtons(false);
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), -1);
    group.SetEnabled(false);
    EXPECT_FALSE(a.isEnabled() || b.isEnabled());
    EXPECT_TRUE(c.isEnabled());
}
