// The retouch window on its own: opening and its answers, the controls as the
// stencils change, adding and moving with the mouse and the buttons, deleting
// without prompts, recalculating with its progress, the display images,
// reopening on another size, and the shortcut table.
#include "app/ShortcutHelper.h"
#include "app/hdrprogresswindow.h"
#include "app/options.h"
#include "support/engine_start.h"
#include "tools/retouch/hdrstencilpainter.h"
#include "tools/common/toollog.h"
#include "widgets/GUI_Opacity.h"
#include "widgets/GUI_Slider.h"
#include "widgets/hdrslider.h"

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Delivers the event synchronously, so its effects can be checked on the next line. `button` is
// the one that changed, none for a move, and `buttons` are those held afterwards: a release passes
// the left button first and none second.
void Mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A textured RGB48 picture (a fixed linear congruential sequence).
std::vector<unsigned short> Texture(int w, int h)
{
    std::vector<unsigned short> px(size_t(w) * size_t(h) * 3);
    unsigned int seed = 7;
    for (auto& v : px) {
        seed = seed * 1103515245u + 12345u;
        v = static_cast<unsigned short>((seed >> 8) & 0xFFFF);
    }
    return px;
}

// Runs `script` once inside the window's own modal loop, after it has shown. A
// poll, not a call queued from the show event: a timer fires only from a running
// loop, so the script can never be taken before the window's loop waits for it.
class CInside : public QObject {
public:
    // Polling begins with the construction, so the object has to exist before the window's
    // blocking Show() is called.
    CInside(QWidget* target, std::function<void()> script) : m_Target(target), m_Script(std::move(script))
    {
        m_Poll.setInterval(10);
        connect(&m_Poll, &QTimer::timeout, this, [this] {
            // Ticks that arrive before the window is shown are passed over, and the timer simply
            // tries again.
            if (!m_Target->isVisible())
                return;
            // Stopped before the script runs: a script that enters another event loop would
            // otherwise let the timer fire again and start a second run.
            m_Poll.stop();
            // Run from a local copy with the member emptied first, as a moved-from std::function
            // is left in an unspecified state.
            auto script = std::move(m_Script);
            m_Script = nullptr;
            script();
        });
        m_Poll.start();
    }

private:
    QWidget* m_Target;
    std::function<void()> m_Script;
    QTimer m_Poll;
};

class StencilPainterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::StartEngineOnce(); }
    StencilPainterTest()
    {
        // No safety prompts: deletions log instead of asking.
        COptions::getInstance()->SetProgramSettingsSource([] {
            SProgramSettings s;
            s.safetyPrompts = false;
            return s;
        });
        // Every search succeeds with (0.3, 0.4), independent of the picture, so the tests can
        // predict each source. The slot is recorded first, then m_OnSearch runs while the search
        // is still in progress; one test uses that moment to reach the progress thread.
        m_Painter.m_pStencilLabel->Stencils().SetSearch([this](int, int index, const float*, const float*, const float*, int,
                                                    float, int, const unsigned short*, float* x, float* y) {
            m_Searched.push_back(index);
            if (m_OnSearch)
                m_OnSearch();
            *x = 0.3f;
            *y = 0.4f;
            return 0;
        });
    }
    // The options object is shared by the whole process, so the source is taken out again;
    // otherwise one test's settings would reach the next. This also covers a test that installed
    // its own source.
    ~StencilPainterTest() override { COptions::getInstance()->SetProgramSettingsSource(nullptr); }

    // Opens the window on a picture, runs the script inside, and answers with `close`.
    bool Run(int w, int h, std::function<void()> script, std::function<void()> close = {})
    {
        // Kept in the fixture, not in a local, so the window's picture stays alive for the whole
        // showing and after it.
        m_Pixels = Texture(w, h);
        // The references to `script` and `close` stay valid because Show() returns only after the
        // window has closed. Closing is a separate step after the script, so it also happens when
        // an ASSERT ends the script early.
        CInside inside(&m_Painter, [&] {
            script();
            if (close)
                close();
            else
                m_Painter.Controls()->m_pFinishButton->click();
        });
        return m_Painter.Show(m_Pixels.data(), w, h);
    }
    // Depends on the current zoom and scroll position, so it is worked out anew for each use and
    // makes sense only while the window is open.
    QPoint ViewPos(QPointF rel) const { return m_Painter.m_pStencilLabel->GetImagePos(rel).toPoint(); }
    void Click(QPointF rel)
    {
        // The press comes without a move before it, which is enough in new-stencil mode; grabbing
        // an existing circle needs the hover first.
        Mouse(m_Painter.m_pStencilLabel, QEvent::MouseButtonPress, ViewPos(rel), Qt::LeftButton, Qt::LeftButton);
        Mouse(m_Painter.m_pStencilLabel, QEvent::MouseButtonRelease, ViewPos(rel), Qt::LeftButton, Qt::NoButton);
    }

    CStencilPainter m_Painter{nullptr};
    std::vector<unsigned short> m_Pixels;
    std::vector<int> m_Searched;
    std::function<void()> m_OnSearch;
};

TEST_F(StencilPainterTest, MissingPicturesAnswerFalseWithTheLogLine)
{
    ToolLog::CCapture log;
    // Far too small for 10 x 10, which does no harm: the two calls that get it ask for a size
    // without pixels.
    std::vector<unsigned short> px(30, 1);
    EXPECT_FALSE(m_Painter.Show(nullptr, 10, 10));
    EXPECT_FALSE(m_Painter.Show(px.data(), 0, 10));
    EXPECT_FALSE(m_Painter.Show(px.data(), 10, -1));
    // Each refusal logs its own line, so three calls give three equal lines.
    EXPECT_EQ(log.Lines(), QStringList(3, "CStencilPainter::Show() -> Return value: 0"));
    EXPECT_FALSE(m_Painter.isVisible());
    // No display image has been built, so the view gets a null pointer and must be able to handle
    // it.
    EXPECT_EQ(m_Painter.GetPixmap(0), nullptr);
}

TEST_F(StencilPainterTest, FinishAndCloseBoxAnswerTrueAndAControlledCloseFalse)
{
    ToolLog::CCapture log;
    EXPECT_TRUE(Run(160, 120, [] {}));
    // Closing by the box is no cancel: it answers true just like the Finish button. Only
    // CloseControlled() answers false.
    EXPECT_TRUE(Run(160, 120, [] {}, [this] { m_Painter.reject(); }));
    EXPECT_FALSE(Run(160, 120, [] {}, [this] { m_Painter.CloseControlled(); }));
    EXPECT_EQ(log.Lines(), (QStringList{"CStencilPainter::Show() -> Return value: 1",
                                        "CStencilPainter::Show() -> Return value: 1",
                                        "CStencilPainter::Show() -> Return value: 0"}));
    EXPECT_FALSE(m_Painter.Images().IsValid()) << "the buffers live only while the window runs";
    // Unlike the buffers, the size of the last picture remains readable after closing.
    EXPECT_EQ(m_Painter.ImageSize(), QSize(160, 120));
}

TEST_F(StencilPainterTest, StencilsAreAddedMovedSearchedAndDeletedWithTheMouseAndButtons)
{
    ToolLog::CCapture log;
    EXPECT_TRUE(Run(160, 120, [this] {
        CStencilLabel* view = m_Painter.m_pStencilLabel;
        // An ASSERT inside the script leaves only this lambda. Run() then still closes the window,
        // and the test goes on after it.
        ASSERT_TRUE(view->IsStencilEditEnabled()) << "each showing starts just past the editing threshold";
        // The starting zoom lies 10 percent above the factor from which editing is enabled.
        EXPECT_NEAR(view->Viewport().GetZoomFactor(), view->Viewport().CalcEnableZoomFactor() * 1.1f, 1e-4f);
        EXPECT_NE(m_Painter.GetPixmap(0), nullptr);
        EXPECT_FALSE(m_Painter.Controls()->m_pRecalcAllButton->isEnabled());
        EXPECT_FALSE(m_Painter.Controls()->m_pDeleteButton->isEnabled());

        // New-stencil mode, then a click in the image adds a selected stencil.
        m_Painter.Controls()->m_pNewStencilButton->click();
        EXPECT_TRUE(m_Painter.IsNewStencilMode());
        EXPECT_TRUE(m_Painter.Controls()->m_pNewSizeSlider->IsEnabled());
        Click(QPointF(0.5, 0.5));
        EXPECT_FALSE(m_Painter.IsNewStencilMode()) << "the click ends the mode";
        EXPECT_FALSE(m_Painter.Controls()->m_pNewStencilButton->isChecked());
        ASSERT_EQ(m_Painter.GetNumStencils(), 1u);
        EXPECT_EQ(view->Stencils().SelectedIdx(), 0u);
        // The source is the scripted answer, which shows that adding a stencil ran the search.
        EXPECT_EQ(m_Painter.GetStencilData(0).SrcPosRel, QPointF(0.3f, 0.4f));
        EXPECT_TRUE(m_Painter.Controls()->m_pDeleteButton->isEnabled());
        EXPECT_FALSE(m_Painter.Controls()->m_pBestMatchButton->isEnabled()) << "the source is automatic";
        EXPECT_TRUE(m_Painter.Controls()->m_pStencilGroup->title().endsWith("( 1/200 )"));

        // Drag the destination by its circle.
        const QPoint from = ViewPos(QPointF(0.5, 0.5));
        // Both ends are worked out before the drag, under the same zoom.
        const QPoint to = ViewPos(QPointF(0.55, 0.52));
        // The view has to learn from a move without buttons which circle lies under the mouse
        // before the press can grab it.
        Mouse(view, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Mouse(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Mouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        // The mouse moves in whole view pixels, so the target is met only roughly; 0.01 is 1.6
        // pixels of the 160 wide picture.
        EXPECT_NEAR(m_Painter.GetStencilData(0).DstPosRel.x(), 0.55, 0.01);
        EXPECT_NEAR(m_Painter.GetStencilData(0).DstPosRel.y(), 0.52, 0.01);

        // A hand-placed source enables the best-match button, which gives it back to the search.
        SStencilData d = m_Painter.GetStencilData(0);
        // Writes what a drag of the source would leave behind, a cleared flag and a new position,
        // without going through the mouse.
        d.bBestMatch = false;
        d.SrcPosRel = QPointF(0.8, 0.8);
        m_Painter.SetStencilData(0, d);
        // The record was written directly, so the controls are refreshed before their state is
        // checked.
        m_Painter.Update();
        ASSERT_TRUE(m_Painter.Controls()->m_pBestMatchButton->isEnabled());
        // Drops the search made when the stencil was added, so that exactly one, for slot 0, is
        // left to the button.
        m_Searched.clear();
        m_Painter.Controls()->m_pBestMatchButton->click();
        EXPECT_EQ(m_Searched, std::vector<int>{0});
        EXPECT_TRUE(m_Painter.GetStencilData(0).bBestMatch);
        EXPECT_EQ(m_Painter.GetStencilData(0).SrcPosRel, QPointF(0.3f, 0.4f));

        // The variation view and the stencils switch change the displayed image only.
        const QImage retouched = m_Painter.GetPixmap(0)->toImage();
        m_Painter.Controls()->m_pStencilsActiveButton->click();
        EXPECT_FALSE(m_Painter.IsStencilsActive());
        const QImage plain = m_Painter.GetPixmap(0)->toImage();
        EXPECT_NE(retouched, plain);
        EXPECT_EQ(plain, m_Painter.GetPixmap(1)->toImage()) << "the radar always shows the unretouched image";
        // The stencils are switched on again first, so the variation view is compared with
        // `retouched` in an otherwise equal state.
        m_Painter.Controls()->m_pStencilsActiveButton->click();
        m_Painter.Controls()->m_pVariationButton->click();
        EXPECT_TRUE(m_Painter.Controls()->m_pVariationSlider->isEnabled());
        EXPECT_NE(m_Painter.GetPixmap(0)->toImage(), retouched);
        m_Painter.Controls()->m_pVariationButton->click();

        // Delete the selected one without a prompt.
        m_Painter.Controls()->m_pDeleteButton->click();
        EXPECT_EQ(m_Painter.GetNumStencils(), 0u);
    }));
    // The prompt is off, so the log line is the proof that the deletion passed the place where the
    // question would be asked.
    EXPECT_TRUE(log.Lines().contains("CStencilPainter::OnDeleteSelected() -> Security query suppressed."));
}

TEST_F(StencilPainterTest, TwoHundredStencilsFillTheListAndDeleteAllClearsIt)
{
    ToolLog::CCapture log;
    EXPECT_TRUE(Run(160, 120, [this] {
        // Fills exactly the capacity, slot by slot. The last destination is 0.004 * 199 = 0.796,
        // so all lie inside the picture.
        for (unsigned int i = 0; i < 200; ++i) {
            SStencilData d;
            d.DstPosRel = QPointF(0.004 * i, 0.5);
            m_Painter.SetStencilData(i, d);
        }
        m_Painter.Update();
        // A full list blocks new stencils at the button, before any click in the image could ask
        // for one.
        EXPECT_FALSE(m_Painter.Controls()->m_pNewStencilButton->isEnabled());
        EXPECT_TRUE(m_Painter.Controls()->m_pStencilGroup->title().endsWith("( 200/200 )")) << m_Painter.Controls()->m_pStencilGroup->title().toStdString();
        EXPECT_TRUE(m_Painter.Controls()->m_pDeleteAllButton->isEnabled());
        m_Painter.Controls()->m_pDeleteAllButton->click();
        EXPECT_EQ(m_Painter.GetNumStencils(), 0u);
        // Clearing the list reverses both states: adding is possible again and there is nothing
        // left to delete.
        EXPECT_TRUE(m_Painter.Controls()->m_pNewStencilButton->isEnabled());
        EXPECT_FALSE(m_Painter.Controls()->m_pDeleteAllButton->isEnabled());
    }));
    EXPECT_TRUE(log.Lines().contains("CStencilPainter::OnDeleteAll() -> Security query suppressed."));
}

TEST_F(StencilPainterTest, DeclinedQuestionsChangeNothing)
{
    // Replaces the fixture's source with one that asks; the fixture's destructor removes it again.
    COptions::getInstance()->SetProgramSettingsSource([] {
        SProgramSettings s;
        s.safetyPrompts = true;
        return s;
    });
    QStringList asked;
    // Stands in for the question box: it notes the title and declines, so no second modal window
    // waits for an answer.
    m_Painter.SetAsk([&asked](const QString& title, const QString&) {
        asked << title;
        return false;
    });
    EXPECT_TRUE(Run(160, 120, [this] {
        m_Painter.SetStencilData(0, SStencilData());
        // A disabled button ignores click(), so the stencil is selected and the controls
        // refreshed; otherwise no question would be asked and the test would prove nothing.
        m_Painter.m_pStencilLabel->Stencils().Select(0);
        m_Painter.Update();
        m_Painter.Controls()->m_pDeleteButton->click();
        m_Painter.Controls()->m_pDeleteAllButton->click();
        EXPECT_EQ(m_Painter.GetNumStencils(), 1u);
    }));
    // Both titles in order show that each button really asked, and so that it was the refusal that
    // kept the stencil.
    EXPECT_EQ(asked, (QStringList{"Korrektur löschen", "Alle Korrekturen löschen"}));
}

// The progress of a recalculation counts only the valid slots, so it ends at exactly 1.
TEST_F(StencilPainterTest, RecalculatingReportsProgressOverTheValidStencilsOnly)
{
    ToolLog::CCapture log;
    std::vector<float> fractions;
    QMetaObject::Connection watch;
    m_OnSearch = [&] {
        // The progress thread is there only while a recalculation runs, so the connection is made
        // from inside a search. `!watch` limits it to one; a second connection would record each
        // report twice.
        if (!watch && HDRProgressThread::Current())
            watch = QObject::connect(HDRProgressThread::Current(), &HDRProgressThread::sendMessage,
                                     [&fractions](SMessage m, float) { fractions.push_back(m.fProgress); });
    };
    EXPECT_TRUE(Run(160, 120, [this] {
        // Three of the 200 slots are filled, so the steps must be 1/3, 2/3 and 1. Counted over all
        // slots, the last report would be 3/200.
        for (unsigned int i = 0; i < 3; ++i) {
            SStencilData d;
            d.DstPosRel = QPointF(0.2 + 0.3 * i, 0.5);
            m_Painter.SetStencilData(i, d);
        }
        m_Painter.Update();
        // Leaves only the searches of the recalculation in the list.
        m_Searched.clear();
        m_Painter.Controls()->m_pRecalcAllButton->click();
    }));
    // The connection writes into the local `fractions`, so it is cut before that goes out of
    // scope.
    QObject::disconnect(watch);
    // Each stencil is searched; a source lying on a destination may be searched again.
    EXPECT_GE(m_Searched.size(), 3u);
    // The watch is connected inside the first search, before the first report.
    EXPECT_EQ(fractions, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));
    bool timed = false;
    // The measured time differs from run to run, so only the start and the end of the line are
    // compared.
    for (const QString& line : log.Lines())
        timed = timed || (line.startsWith("OnRecalcAll: ") && line.endsWith(" ms"));
    EXPECT_TRUE(timed);
}

TEST_F(StencilPainterTest, ReopeningOnAnotherSizeKeepsTheStencilsClamped)
{
    EXPECT_TRUE(Run(160, 120, [this] {
        SStencilData d;
        // The largest radius, with both positions near the right edge, so that the narrower
        // picture of the second run has to move them.
        d.fRadiusRel = 0.05f;
        d.DstPosRel = QPointF(0.995, 0.5);
        d.SrcPosRel = QPointF(0.98, 0.5);
        d.bBestMatch = false;
        m_Painter.SetStencilData(0, d);
        m_Painter.SetStencilData(1, SStencilData());
    }));
    // At a width of 100 the last pixel lies at 0.99, so the destination at 0.995 has to move in.
    // The radius is 0.05 * 100 = 5 pixels, a margin of 0.05 of the width, which takes the source
    // from 0.98 to 0.95.
    EXPECT_TRUE(Run(100, 300, [this] {
        ASSERT_EQ(m_Painter.GetNumStencils(), 2u);
        const SStencilData& d = m_Painter.GetStencilData(0);
        EXPECT_LE(d.DstPosRel.x(), 99.0 / 100 + 1e-6);
        EXPECT_NEAR(d.SrcPosRel.x(), 1 - 0.05, 1e-6); // tall picture: the x margin is r
        EXPECT_FALSE(d.bBestMatch);
    }));
    // Closing the window keeps the list; Clear() is what empties it. Afterwards the intensity
    // reads 0.5, the stencils are active and the sources hidden.
    m_Painter.Clear();
    EXPECT_EQ(m_Painter.GetNumStencils(), 0u);
    EXPECT_FLOAT_EQ(m_Painter.VariationIntensity(), 0.5f);
    EXPECT_TRUE(m_Painter.IsStencilsActive());
    EXPECT_FALSE(m_Painter.IsShowSources());
}

TEST_F(StencilPainterTest, ShortcutsFollowTheShippedFileAndTheMouse)
{
    // The checked ids fit a simple scheme: id / 4 picks the distance 1, 5 or 10 and id % 4 the
    // direction. For 9 that is 9 / 4 = 2, so 10 pixels, and 9 % 4 = 1, to the right. Ids outside 0
    // to 11 give no step.
    struct Case {
        int id;
        QPoint step;
    } steps[] = {{0, {-1, 0}}, {3, {0, 1}}, {4, {-5, 0}}, {9, {10, 0}}, {11, {0, 10}}, {12, {0, 0}}, {-1, {0, 0}}};
    for (const Case& c : steps)
        EXPECT_EQ(CStencilPainter::MoveStep(c.id), c.step) << c.id;

    // Reads the shipped file by its path in the source tree, so the result does not depend on the
    // working directory. Changing the arrow keys in that file means changing the expected keys
    // below.
    CShortcutHelper helper(QStringLiteral(NOCTARO_SOURCE_DIR "/resources/settings/shortcuts.ini"));
    m_Painter.CreateShortcuts(&helper);
    ASSERT_TRUE(m_Painter.ShortcutsCreated());
    QList<QShortcut*> all{m_Painter.Shortcuts().m_pZoomInShortcut,        m_Painter.Shortcuts().m_pZoomOutShortcut,
                          m_Painter.Shortcuts().m_pEnableStencilsShortcut, m_Painter.Shortcuts().m_pNewStencilShortcut,
                          m_Painter.Shortcuts().m_pDeleteSelectedShortcut, m_Painter.Shortcuts().m_pSizePlusShortcut,
                          m_Painter.Shortcuts().m_pSizeMinusShortcut,      m_Painter.Shortcuts().m_apSelectShortcuts[0],
                          m_Painter.Shortcuts().m_apSelectShortcuts[1]};
    for (QShortcut* s : m_Painter.Shortcuts().m_apMoveShortcuts)
        all << s;
    for (QShortcut* s : all) {
        ASSERT_NE(s, nullptr);
        // The window is the parent, so it owns the shortcuts and deletes them with itself.
        EXPECT_EQ(s->parent(), &m_Painter);
    }
    // Key and distance have to agree: slot 4 is the 5 pixel step to the left and slot 8 the 10
    // pixel one.
    EXPECT_EQ(m_Painter.Shortcuts().m_apMoveShortcuts[4]->key(), QKeySequence(Qt::SHIFT | Qt::Key_Left));
    EXPECT_EQ(m_Painter.Shortcuts().m_apMoveShortcuts[8]->key(), QKeySequence(Qt::CTRL | Qt::Key_Left));
    EXPECT_FALSE(m_Painter.Shortcuts().m_apMoveShortcuts[0]->autoRepeat());
    // Outside the window only zoom works.
    EXPECT_FALSE(m_Painter.Shortcuts().m_pZoomInShortcut->signalsBlocked());
    // The gate is QObject's signal blocking: a blocked shortcut still exists with its key, but its
    // activated() reaches nobody.
    EXPECT_TRUE(m_Painter.Shortcuts().m_pEnableStencilsShortcut->signalsBlocked());
    EXPECT_TRUE(m_Painter.Shortcuts().m_pDeleteSelectedShortcut->signalsBlocked());

    EXPECT_TRUE(Run(160, 120, [this] {
        // Sent by hand, since the position of the real pointer during a test run is unknown.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), m_Painter.mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(&m_Painter, &enter);
        ASSERT_TRUE(m_Painter.IsMouseInsideWindow());
        EXPECT_FALSE(m_Painter.Shortcuts().m_pEnableStencilsShortcut->signalsBlocked());
        EXPECT_FALSE(m_Painter.Shortcuts().m_pDeleteSelectedShortcut->signalsBlocked());
        // A nudge moves the selected destination by pixels of the picture.
        SStencilData d;
        d.DstPosRel = QPointF(0.5, 0.5);
        m_Painter.SetStencilData(0, d);
        // The nudge acts on the selection, so without this line it would have nothing to move.
        m_Painter.m_pStencilLabel->Stencils().Select(0);
        // Emitting the signal needs neither a key press nor the keyboard focus, but it still
        // depends on the gate being open. Slot 9 moves by +10 pixels, from 0.5 to 0.5625 on a
        // picture 160 wide.
        emit m_Painter.Shortcuts().m_apMoveShortcuts[9]->activated();
        EXPECT_NEAR(m_Painter.GetStencilData(0).DstPosRel.x(), 0.5 + 10.0 / 160, 1e-9);
        // With a single stencil, stepping on wraps round to the same slot.
        emit m_Painter.Shortcuts().m_apSelectShortcuts[1]->activated();
        EXPECT_EQ(m_Painter.m_pStencilLabel->Stencils().SelectedIdx(), 0u);
    }));
}

} // namespace

namespace {

// Three stencils with their sources shown over a textured picture, the mouse inside
// the window; with NOCTARO_SCREENSHOT set the window's picture is stored there
// (scripts/screenshot-retouch.sh runs it under Xvfb).
TEST_F(StencilPainterTest, ScreenshotOfThreeStencilsWithTheirSources)
{
    QImage shot;
    EXPECT_TRUE(Run(480, 320, [this, &shot] {
        // Each row holds the destination first and the source second.
        const QPointF places[3][2] = {{{0.35, 0.4}, {0.6, 0.3}}, {{0.5, 0.6}, {0.7, 0.65}}, {{0.4, 0.55}, {0.3, 0.7}}};
        // Already falling, so the slots are in the list's own order and slot 1 is the stencil of
        // 0.035.
        const float radii[3] = {0.05f, 0.035f, 0.02f};
        for (unsigned int i = 0; i < 3; ++i) {
            SStencilData d;
            d.fRadiusRel = radii[i];
            d.DstPosRel = places[i][0];
            d.SrcPosRel = places[i][1];
            // The third source is marked as placed by hand, so the picture contains both kinds.
            d.bBestMatch = i != 2;
            m_Painter.SetStencilData(i, d);
        }
        m_Painter.Controls()->m_pShowSourcesButton->click();
        m_Painter.m_pStencilLabel->Stencils().Select(1);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), m_Painter.mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(&m_Painter, &enter);
        // The records were written directly, so the display image is rebuilt before the window is
        // refreshed and grabbed.
        m_Painter.OnCreatePixmap();
        m_Painter.Update();
        // Grabbed inside the script, while the window is open and its image buffers still exist.
        shot = m_Painter.grab().toImage();
    }));
    ASSERT_FALSE(shot.isNull());
    // An unset variable reads as an empty string, and no picture is written.
    const QString out = qEnvironmentVariable("NOCTARO_SCREENSHOT");
    if (!out.isEmpty()) {
        EXPECT_TRUE(shot.save(out));
    }
    // The idle and the selected stencils' pens both reach the picture.
    int idle = 0, selected = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            // pixel() returns alpha in the top byte; it is masked off so that the value can be
            // compared with the plain pen colours.
            const QRgb c = shot.pixel(x, y) & 0xFFFFFF;
            idle += c == CStencil::RGB_IDLE ? 1 : 0;
            selected += c == CStencil::RGB_SELECTED ? 1 : 0;
        }
    // Only exact colours count, so blended edge pixels are left out. The low limit asks merely
    // that each pen drew a visible outline, whatever the window's size.
    EXPECT_GT(idle, 20);
    EXPECT_GT(selected, 20);
}

} // namespace
