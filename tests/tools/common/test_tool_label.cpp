// The tools' label base on a small label that records its hooks: which hook
// each event reaches, that a change is reported only when a hook says so, that
// a label needing a picture ignores input and paints nothing without one, that a
// taken wheel is accepted while everything else goes on (a press to the parent,
// a double click also as a press, as Qt has it), and that the painter it is
// handed replaces what lies below.
#include "tools/common/toollabel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sends hand-built Qt events to a label that overrides the base's hooks and keeps a log of them.
// sendEvent and grab() deliver before they return, so a test reads the logs right after the call,
// with no event loop and no window shown. The hooks other than Wheel hand back `answer`, which
// decides whether the base goes on to call Changed; CanPaint decides in the same way over Paint.
// The logs and counters only grow, so a test that sends a second round resets them in between.
class CRecordingLabel : public CToolLabel {
public:
    CRecordingLabel(QWidget* parent, unsigned rule) : CToolLabel(parent, rule) { resize(40, 30); }

    std::vector<std::string> hooks;
    std::vector<EInput> changes;
    bool answer = true;
    bool takeWheel = false;
    bool canPaint = true;
    int painted = 0;
    // Starts at a painter's default mode, so reading Source later proves that Paint ran with the
    // mode already set.
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;

protected:
    bool Press(QMouseEvent*) override { return Note("press"); }
    bool Release(QMouseEvent*) override { return Note("release"); }
    bool DoubleClick(QMouseEvent*) override { return Note("double"); }
    bool Move(QMouseEvent*) override { return Note("move"); }
    bool Enter(QEnterEvent*) override { return Note("enter"); }
    bool Leave(QEvent*) override { return Note("leave"); }
    // The delta goes into the log entry, so its sign and size are compared too. The answer comes
    // from takeWheel, which keeps accepting the wheel independent of `answer`.
    bool Wheel(int delta, const QPoint&) override
    {
        hooks.push_back("wheel " + std::to_string(delta));
        return takeWheel;
    }
    void Changed(EInput input) override { changes.push_back(input); }
    bool CanPaint() const override { return canPaint; }
    void Paint(QPainter& p) override
    {
        ++painted;
        mode = p.compositionMode();
    }

private:
    bool Note(const char* name)
    {
        hooks.push_back(name);
        return answer;
    }
};

// The parent counts the presses its label passed on.
class CParent : public QWidget {
public:
    int presses = 0;

protected:
    // A double click the label does not accept arrives here too, because QWidget's default double
    // click handler calls mousePressEvent. One press and one double click therefore count as 2.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

void Mouse(QWidget* w, QEvent::Type type)
{
    // The last button argument is the state after the event: on a release the left button is no
    // longer held.
    QMouseEvent e(type, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Whether the wheel event came back accepted.
bool Wheel(QWidget* w, int delta)
{
    // The turn is the vertical angle delta in eighths of a degree, so 120 is one notch of 15
    // degrees; the pixel delta stays null.
    QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
}

void EnterAndLeave(QWidget* w)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

// Every input the label base takes, in a fixed order.
void AllInput(QWidget* w)
{
    Mouse(w, QEvent::MouseButtonPress);
    Mouse(w, QEvent::MouseMove);
    Mouse(w, QEvent::MouseButtonRelease);
    // This one event reaches two hooks, DoubleClick and then Press, so the seven events sent here
    // make eight hook calls.
    Mouse(w, QEvent::MouseButtonDblClick);
    EnterAndLeave(w);
    Wheel(w, 120);
}

QPixmap Picture()
{
    QImage img(8, 8, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels. The tests need only a pixmap that is not null,
    // whatever its colour.
    img.fill(Qt::gray);
    return QPixmap::fromImage(img);
}

using E = CToolLabel::EInput;

TEST(ToolLabel, EachEventReachesItsHookAndOnlyAnsweredChangesAreReported)
{
    CParent parent;
    // Declared after its parent so that it is destroyed first and leaves the parent's child list;
    // the other way round the parent would delete a label living on the stack.
    CRecordingLabel label(&parent, CToolLabel::eNO_PICTURE_NEEDED);
    AllInput(&label);
    EXPECT_EQ(label.hooks, (std::vector<std::string>{"press", "move", "release", "double", "press", "enter",
                                                     "leave", "wheel 120"}));
    // Seven entries for eight hook calls: the wheel is missing although `answer` is true.
    EXPECT_EQ(label.changes, (std::vector<E>{E::ePress, E::eMove, E::eRelease, E::eDoubleClick, E::ePress,
                                             E::eEnter, E::eLeave}));

    label.hooks.clear();
    label.changes.clear();
    label.answer = false;
    AllInput(&label);
    EXPECT_EQ(label.hooks.size(), 8u);
    EXPECT_TRUE(label.changes.empty()) << "a hook that changed nothing is not reported";
}

TEST(ToolLabel, InputAndPaintingWaitForAPictureAsTheRuleSays)
{
    struct Case {
        unsigned rule;
        bool inputWithout;
        bool paintWithout;
    } cases[] = {{CToolLabel::eNO_PICTURE_NEEDED, true, true},
                 {CToolLabel::ePICTURE_FOR_INPUT, false, true},
                 {CToolLabel::ePICTURE_FOR_PAINT, true, false},
                 {CToolLabel::ePICTURE_FOR_ALL, false, false}};
    for (const Case& c : cases) {
        CParent parent;
        CRecordingLabel label(&parent, c.rule);
        EXPECT_FALSE(label.ShowsPicture());
        // Checked before any event is sent, so a wrong rule shows up here apart from a wrong
        // delivery.
        EXPECT_EQ(label.TakesInput(), c.inputWithout) << c.rule;
        AllInput(&label);
        EXPECT_EQ(label.hooks.empty(), !c.inputWithout) << c.rule;
        EXPECT_EQ(parent.presses, 2) << "the press and the double click go on to the parent, hook or not: " << c.rule;
        label.grab();
        EXPECT_EQ(label.painted, c.paintWithout ? 1 : 0) << c.rule;

        label.setPixmap(Picture());
        // Rules that take input without a picture have logged eight hooks by now; without the
        // reset the count below would read 16 for them.
        label.hooks.clear();
        ASSERT_TRUE(label.ShowsPicture());
        EXPECT_TRUE(label.TakesInput()) << c.rule;
        AllInput(&label);
        EXPECT_EQ(label.hooks.size(), 8u) << c.rule;
        label.painted = 0;
        label.grab();
        EXPECT_EQ(label.painted, 1) << c.rule;
    }
}

TEST(ToolLabel, ALabelThatCannotPaintIsLeftAloneAndOtherwisePaintsOverWhatLiesBelow)
{
    CRecordingLabel label(nullptr, CToolLabel::eNO_PICTURE_NEEDED);
    label.canPaint = false;
    label.grab();
    EXPECT_EQ(label.painted, 0);
    label.canPaint = true;
    label.grab();
    EXPECT_EQ(label.painted, 1);
    // Source replaces the pixels below, alpha included, where the default mode would blend with
    // them.
    EXPECT_EQ(label.mode, QPainter::CompositionMode_Source);
}

TEST(ToolLabel, ATakenWheelIsAcceptedAndAnyOtherLeftForOthers)
{
    CRecordingLabel label(nullptr, CToolLabel::eNO_PICTURE_NEEDED);
    // The hook still runs and is logged when it declines; only the accepted flag differs.
    EXPECT_FALSE(Wheel(&label, -120));
    label.takeWheel = true;
    EXPECT_TRUE(Wheel(&label, 240));
    EXPECT_EQ(label.hooks, (std::vector<std::string>{"wheel -120", "wheel 240"}));
    EXPECT_TRUE(label.changes.empty()) << "the wheel reports through its own hook";
}

} // namespace
