// The geometry-mask editor dialog: its size, how a run ends, which edits reach
// the position picker and when, the shortcuts, the intensity menu and the
// confirmation before removing every shape.
#include "app/ShortcutHelper.h"
#include "postprocessing/chainhost.h"
#include "postprocessing/hdrpositionpicker.h"
#include "tools/geometry/geometry_testsupport.h"
#include "tools/geometry/hdrgeometrypainter.h"
#include "widgets/GUI_Opacity.h"
#include "widgets/hdrslider.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs Show() while `answer` is applied to the visible editor from inside its loop.
bool ShowAndAnswer(CGeometryPainter& painter, HDRPositionPicker* picker, const std::function<void()>& answer)
{
    QTimer timer;
    bool answered = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (answered || !painter.isVisible() || QApplication::activeModalWidget() != &painter)
            return;
        answered = true;
        answer();
    });
    timer.start(10);
    return painter.Show(picker, "Operator");
}

// Answers the editor's question for removing every shape.
class CAskHost : public PPChain::IHost {
public:
    CAskHost() : m_pPrevious(&PPChain::Host()) { PPChain::SetHost(this); }
    ~CAskHost() override { PPChain::SetHost(m_pPrevious); }
    bool ConfirmationsEnabled() const override { return m_bConfirm; }
    bool Ask(QWidget*, const QString& title, const QString& text) override
    {
        m_Asked << title + " | " + text;
        return m_bYes;
    }
    bool m_bConfirm = true;
    bool m_bYes = false;
    QStringList m_Asked;

private:
    PPChain::IHost* m_pPrevious;
};

class GeometryPainterTest : public ::testing::Test {
protected:
    GeometryPainterTest() : m_Picker(HDRPositionPicker::eModeGeometry, "Geometrie", nullptr) {}

    unsigned int Used() const { return m_Painter.m_pGeometryLabel->GetNumGeometries(); }
    float PickerFloat(unsigned int slot, int i)
    {
        float r[8];
        m_Picker.GetGeometry(&r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], slot);
        return r[i];
    }
    void Enter()
    {
        QEnterEvent e(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QCoreApplication::sendEvent(&m_Painter, &e);
    }
    // The pointer outside the editor. Where an earlier test left it over the spot
    // the editor opens on, the platform's own enter may or may not have come by
    // the time a test looks.
    void Leave()
    {
        QCursor::setPos(m_Painter.geometry().topLeft() - QPoint(5, 5));
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(&m_Painter, &e);
    }

    CGeometryPainter m_Painter{nullptr};
    HDRPositionPicker m_Picker;
};

} // namespace

TEST(GeometryPainterSize, EightyPercentOfTheScreenTruncated)
{
    struct SCase {
        QSize screen;
        QSize dialog;
    };
    const SCase cases[] = {{{1920, 1080}, {1536, 864}}, {{800, 800}, {640, 640}}, {{1366, 768}, {1092, 614}},
                           {{2560, 1440}, {2048, 1152}}, {{0, 0}, {0, 0}}};
    for (const SCase& c : cases)
        EXPECT_EQ(CGeometryPainter::DialogSize(c.screen), c.dialog) << c.screen.width();
    CGeometryPainter painter(nullptr);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(painter.size(), CGeometryPainter::DialogSize(screen));
    EXPECT_EQ(painter.minimumSize(), painter.maximumSize()) << "cannot be resized";
}

TEST(GeometryPainterSize, MoveStepsByIdAndModifier)
{
    const QPoint expected[12] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1},   {-5, 0},  {5, 0},
                                 {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    for (int id = 0; id < 12; ++id)
        EXPECT_EQ(CGeometryPainter::MoveStep(id), expected[id]) << id;
    EXPECT_EQ(CGeometryPainter::MoveStep(12), QPoint(0, 0));
    EXPECT_EQ(CGeometryPainter::MoveStep(-1), QPoint(0, 0));
}

TEST_F(GeometryPainterTest, EveryEndingButTheProgramsOwnCloseAnswersTrue)
{
    EXPECT_FALSE(m_Painter.Show(nullptr, "Operator"));
    struct SCase {
        const char* how;
        std::function<void(CGeometryPainter&)> end;
        bool result;
    };
    const SCase cases[] = {
        {"Beenden", [](CGeometryPainter& p) { p.m_pFinishButton->click(); }, true},
        {"Escape", [](CGeometryPainter& p) { p.reject(); }, true},
        {"close button", [](CGeometryPainter& p) { p.close(); }, true},
        {"program", [](CGeometryPainter& p) { p.CloseControlled(); }, false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ShowAndAnswer(m_Painter, &m_Picker, [&] { c.end(m_Painter); }), c.result) << c.how;
}

TEST_F(GeometryPainterTest, PickerWithoutShapesLeavesOnlyAddOverlayAndFinishEnabled)
{
    ShowAndAnswer(m_Painter, &m_Picker, [&] {
        EXPECT_EQ(m_Painter.m_pTitleLabel->text(), QStringLiteral("Operator"));
        EXPECT_FALSE(m_Painter.m_pGeometryLabel->IsGeometrySelected());
        for (QWidget* w : std::initializer_list<QWidget*>{
                 m_Painter.m_pExponentSlider, m_Painter.m_pSharpnessSlider, m_Painter.m_pIntensitySlider,
                 m_Painter.m_pResetButton, m_Painter.m_pInvertSelectedButton, m_Painter.m_pDuplicateSelectedButton,
                 m_Painter.m_pDeleteSelectedButton, m_Painter.m_pInvertAllButton, m_Painter.m_apSelectButtons[0],
                 m_Painter.m_apSelectButtons[1]})
            EXPECT_FALSE(w->isEnabled()) << w->toolTip().toStdString();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 m_Painter.m_pAddPosButton, m_Painter.m_pAddNegButton, m_Painter.m_apDisplayButtons[0],
                 m_Painter.m_apDisplayButtons[1], m_Painter.m_apDisplayButtons[2], m_Painter.m_pFinishButton})
            EXPECT_TRUE(w->isEnabled()) << w->toolTip().toStdString();

        m_Painter.m_pAddPosButton->click();
        EXPECT_TRUE(m_Painter.m_pDeleteSelectedButton->isEnabled());
        EXPECT_FALSE(m_Painter.m_apSelectButtons[0]->isEnabled()) << "one shape: nothing to step to";
        for (int i = 1; i < 32; ++i)
            m_Painter.m_pAddNegButton->click();
        EXPECT_EQ(Used(), 32u);
        EXPECT_FALSE(m_Painter.m_pAddPosButton->isEnabled());
        EXPECT_FALSE(m_Painter.m_pAddNegButton->isEnabled());
        EXPECT_FALSE(m_Painter.m_pDuplicateSelectedButton->isEnabled());
        EXPECT_TRUE(m_Painter.m_apSelectButtons[1]->isEnabled());
        m_Painter.accept();
    });
    // The picker already holds every edit; closing restores nothing.
    EXPECT_FLOAT_EQ(PickerFloat(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(PickerFloat(31, 0), 2.0f);
}

TEST_F(GeometryPainterTest, SliderDragWritesNothingAndTheReleaseWritesOnce)
{
    QSignalSpy writes(&m_Picker, &HDRPositionPicker::valueUpdated);
    ShowAndAnswer(m_Painter, &m_Picker, [&] {
        m_Painter.m_pAddPosButton->click();
        ASSERT_EQ(writes.count(), 1);
        m_Painter.m_pExponentSlider->SetValueF(0.8f);
        m_Painter.m_pIntensitySlider->SetValueF(0.3f);
        emit m_Painter.m_pExponentSlider->controlUpdated();
        EXPECT_EQ(writes.count(), 1) << "a drag moves the shape only";
        EXPECT_NEAR(m_Painter.m_pGeometryLabel->GetSelectedData().m_Exponent, 0.8f, 0.011f);
        EXPECT_FLOAT_EQ(PickerFloat(0, 4), 0.5f);
        emit m_Painter.m_pExponentSlider->controlFinished();
        EXPECT_EQ(writes.count(), 2);
        EXPECT_NEAR(PickerFloat(0, 4), 0.8f, 0.011f);
        EXPECT_NEAR(PickerFloat(0, 5), 0.3f, 0.011f);
        EXPECT_FLOAT_EQ(PickerFloat(0, 1), 0.25f) << "radii stay";

        // Selecting another shape moves the sliders without writing.
        m_Painter.m_pAddNegButton->click();
        const int before = writes.count();
        EXPECT_NEAR(m_Painter.m_pExponentSlider->GetValueF(), 0.5f, 0.011f);
        m_Painter.m_apSelectButtons[0]->click();
        EXPECT_EQ(m_Painter.m_pGeometryLabel->GetSelectedGeometry(), 0u);
        EXPECT_NEAR(m_Painter.m_pExponentSlider->GetValueF(), 0.8f, 0.011f);
        EXPECT_EQ(writes.count(), before);
        m_Painter.accept();
    });
}

TEST_F(GeometryPainterTest, MoveShortcutsWriteOnEveryPressOnlyWhileThePointerIsInside)
{
    CShortcutHelper helper(QStringLiteral(NOCTARO_SOURCE_DIR "/resources/settings/shortcuts.ini"));
    m_Painter.CreateShortcuts(&helper);
    ASSERT_TRUE(m_Painter.ShortcutsCreated());
    QSignalSpy writes(&m_Picker, &HDRPositionPicker::valueUpdated);
    ShowAndAnswer(m_Painter, &m_Picker, [&] {
        for (QShortcut* s : m_Painter.m_apMoveShortcuts) {
            ASSERT_NE(s, nullptr);
            EXPECT_FALSE(s->autoRepeat());
        }
        ASSERT_NE(m_Painter.m_pDeleteShortcut, nullptr);
        m_Painter.m_pAddPosButton->click();
        const int added = writes.count();
        Leave();
        emit m_Painter.m_apMoveShortcuts[1]->activated();
        EXPECT_EQ(writes.count(), added) << "blocked until the pointer enters";

        Enter();
        ASSERT_TRUE(m_Painter.ShowGeometries());
        for (int id = 0; id < 12; ++id)
            emit m_Painter.m_apMoveShortcuts[id]->activated();
        EXPECT_EQ(writes.count(), added + 12);
        m_Painter.m_pGeometryLabel->DeselectGeometries();
        emit m_Painter.m_apMoveShortcuts[0]->activated();
        EXPECT_EQ(writes.count(), added + 13) << "writes back without a selection too";

        emit m_Painter.m_apDisplayShortcuts[2]->activated();
        EXPECT_EQ(m_Painter.DisplayGeometriesMode(), 2);
        emit m_Painter.m_apSelectShortcuts[1]->activated();
        EXPECT_EQ(m_Painter.m_pGeometryLabel->GetSelectedGeometry(), 0u);
        emit m_Painter.m_pDeleteShortcut->activated();
        EXPECT_EQ(Used(), 0u);
        m_Painter.accept();
    });
}

TEST_F(GeometryPainterTest, OverlayModeAndIntensityCarryOverToTheNextRun)
{
    ShowAndAnswer(m_Painter, &m_Picker, [&] {
        EXPECT_TRUE(m_Painter.m_apDisplayButtons[0]->isChecked());
        m_Painter.m_apDisplayButtons[2]->click();
        m_Painter.accept();
    });
    ShowAndAnswer(m_Painter, &m_Picker, [&] {
        EXPECT_TRUE(m_Painter.m_apDisplayButtons[2]->isChecked());
        EXPECT_EQ(m_Painter.DisplayGeometriesMode(), 2);
        m_Painter.m_apDisplayButtons[1]->click();
        EXPECT_EQ(m_Painter.DisplayGeometriesMode(), 1);
        m_Painter.accept();
    });
    EXPECT_FALSE(m_Painter.Refresh()) << "hidden: nothing rendered";
}

TEST_F(GeometryPainterTest, IntensityMenuChecksTheCurrentStrengthAndOpensOnlyOnCheckedButtons)
{
    auto checked = [&] {
        std::unique_ptr<QMenu> menu(m_Painter.CreateIntensityMenu());
        QStringList on;
        for (QAction* a : menu->actions())
            if (a->isChecked())
                on << a->text();
        return on;
    };
    EXPECT_EQ(checked(), QStringList{"Darstellung normal"});

    geometrytest::ChooseInNextMenu(0, [&] { m_Painter.OnContextmenu(0, QPoint(300, 300)); });
    EXPECT_FLOAT_EQ(m_Painter.DisplayGeometriesIntensity(), 0.7f);
    EXPECT_EQ(checked(), QStringList{"Darstellung stark"});

    struct SCase {
        int button;
        bool checked;
        int reports;
    };
    const SCase cases[] = {{0, true, 0}, {1, false, 0}, {1, true, 1}, {2, true, 1}};
    float intensity = 0.7f;
    for (const SCase& c : cases) {
        GUI::CContextMenuPushButton* b = m_Painter.m_apDisplayButtons[c.button];
        b->setChecked(c.checked);
        QSignalSpy reports(b, &GUI::CContextMenuPushButton::SigContextMenu);
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(100, 100));
        // A report opens the menu modally; "Darstellung normal" is chosen in it.
        if (c.reports)
            geometrytest::ChooseInNextMenu(1, [&] { QCoreApplication::sendEvent(b, &e); });
        else
            QCoreApplication::sendEvent(b, &e);
        EXPECT_EQ(reports.count(), c.reports) << c.button << c.checked;
        if (c.reports)
            intensity = 0.5f;
        EXPECT_FLOAT_EQ(m_Painter.DisplayGeometriesIntensity(), intensity) << c.button << c.checked;
        if (c.reports) {
            EXPECT_EQ(reports.first().at(0).toInt(), 0);
        }
    }
}

TEST_F(GeometryPainterTest, ResetAsksFirstAndANoChangesNothing)
{
    struct SCase {
        bool confirm;
        bool yes;
        int asked;
        unsigned int left;
        int writes;
    };
    const SCase cases[] = {{true, false, 1, 2, 0}, {true, true, 1, 0, 1}, {false, false, 0, 0, 1}};
    for (const SCase& c : cases) {
        CAskHost host;
        host.m_bConfirm = c.confirm;
        host.m_bYes = c.yes;
        ShowAndAnswer(m_Painter, &m_Picker, [&] {
            m_Painter.m_pAddPosButton->click();
            m_Painter.m_pAddNegButton->click();
            QSignalSpy writes(&m_Picker, &HDRPositionPicker::valueUpdated);
            m_Painter.m_pResetButton->click();
            EXPECT_EQ(host.m_Asked.size(), c.asked);
            EXPECT_EQ(Used(), c.left);
            EXPECT_EQ(writes.count(), c.writes);
            m_Painter.accept();
        });
        if (c.asked) {
            EXPECT_EQ(host.m_Asked.first(),
                      QStringLiteral("Alle Geometrien löschen | Sollen alle Geometrien wirklich gelöscht werden?"));
        }
        m_Picker.ResetToDefaultValues(false);
    }
}

TEST_F(GeometryPainterTest, DeletedPickerIsNeverWrittenAfterwards)
{
    auto* picker = new HDRPositionPicker(HDRPositionPicker::eModeGeometry, "Geometrie", nullptr);
    ShowAndAnswer(m_Painter, picker, [&] {
        m_Painter.m_pAddPosButton->click();
        delete picker;
        // Without a picker the edits that write back do nothing.
        m_Painter.m_pAddPosButton->click();
        m_Painter.m_pDuplicateSelectedButton->click();
        EXPECT_EQ(Used(), 1u);
        m_Painter.accept();
    });
    m_Painter.OnUpdateGeometry();
    m_Painter.OnReset();
    EXPECT_EQ(Used(), 1u);
}
