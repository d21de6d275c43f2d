// The position picker: point constraints while dragging, colours of the colour
// circle, the spin boxes, the display's mouse reports and picking a point or a
// colour on the image preview.
#include "pp_testsupport.h"

#include "engine/MP_colorpicker.h"
#include "engine/MP_display.h"
#include "widgets/GUI_Controls.h"

#include <QStackedWidget>
#include "postprocessing/hdrpositionpicker.h"
#include "widgets/globalstate.h"
#include "widgets/hdrcursor.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>

namespace {
using P = HDRPositionPicker;

// sendEvent delivers at once and passes the application's event filters first, so the effects can
// be checked on return. It does not take ownership, which is why the event may live on the stack.
void Press(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), target->mapToGlobal(QPointF(at)), button, button,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// The held buttons are given as none, because Qt reports the state after the release.
void Release(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(at), target->mapToGlobal(QPointF(at)), button, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}
} // namespace

// Checks which parts each mode builds, then the finer differences between position and colour. A
// part that a mode does not need is a null pointer, while one that it merely keeps out of view
// exists but is hidden.
TEST(PositionPicker, ConstructionByMode)
{
    struct Case {
        P::EMode mode;
        bool display, title, pipette, spins, stackVisible;
    } cases[] = {
        {P::eModePosition, true, true, true, true, true},  {P::eModeLine, true, true, true, false, false},
        {P::eModeSpline, true, true, false, false, true},  {P::eModeColor, true, true, true, true, true},
        {P::eModeGeometry, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        P p(c.mode, "Titel", nullptr, P::eSplEffect);
        EXPECT_EQ(p.GetMode(), c.mode);
        EXPECT_EQ(p.Display() != nullptr, c.display) << c.mode;
        EXPECT_EQ(p.TitleLabel() != nullptr, c.title) << c.mode;
        EXPECT_EQ(p.PipetteButton() != nullptr, c.pipette) << c.mode;
        EXPECT_EQ(p.SpinBox(0) != nullptr, c.spins) << c.mode;
        // isHidden and not isVisible: the picker is never shown, so isVisible would be false for
        // every child.
        EXPECT_EQ(!p.StackedWidget()->isHidden(), c.stackVisible) << c.mode;
        EXPECT_EQ(p.GetActivePoint(), -1);
        float v[256];
        p.GetValues(v);
        for (float f : v)
            ASSERT_EQ(f, 0.f);
    }
    // X and Y need two spin boxes; the third exists but is hidden. Position and pipette buttons
    // likewise both exist, and the mode shows one of them.
    P position(P::eModePosition, "", nullptr);
    EXPECT_EQ(position.SpinBoxLabel(0)->text(), QString(" X:"));
    EXPECT_TRUE(position.SpinBox(2)->isHidden());
    EXPECT_FALSE(position.PositionButton()->isHidden());
    EXPECT_TRUE(position.PipetteButton()->isHidden());
    EXPECT_EQ(position.Display()->size(), QSize(262, 262));
    P colour(P::eModeColor, "", nullptr);
    EXPECT_FALSE(colour.PipetteButton()->isHidden());
    EXPECT_TRUE(colour.PositionButton()->isHidden());
    EXPECT_TRUE(colour.SpinBoxLabel(1)->isHidden());
    EXPECT_FALSE(colour.SpinBox(2)->isHidden());
}

TEST(PositionPicker, LineEndStopsShortOfTheOtherEnd)
{
    P p(P::eModeLine, "", nullptr);
    p.SetPos(0.2f, 0.5f, 0);
    p.SetPos(0.8f, 0.5f, 1);
    QSignalSpy spy(&p, &P::valueUpdated);
    // Moving the mouse over a point without a button makes it the active one, and mouseDrag then
    // moves whichever is active.
    p.mouseMove(0.8f, 0.5f);
    ASSERT_EQ(p.GetActivePoint(), 1);
    float last = 0.8f;
    for (float x = 0.78f; x >= 0.19f; x -= 0.02f) {
        p.mouseDrag(x, 0.5f);
        float px = 0.f;
        p.GetPos(&px, nullptr, 1);
        if (x - 0.2f > 0.05f + 1e-6f)
            last = x;
        EXPECT_FLOAT_EQ(px, last) << x;
    }
    // Dragging changes the value silently; listeners hear of it once, on release.
    EXPECT_EQ(spy.count(), 0);
    p.mouseRelease(0.2f, 0.5f);
    EXPECT_EQ(spy.count(), 1);
}

TEST(PositionPicker, CurvePointsKeepTheirOrder)
{
    P p(P::eModeSpline, "", nullptr, P::eSplGradation);
    // Six points evenly spaced from 0 to 1, so point 2 starts at 0.4 between neighbours at 0.2 and
    // 0.6.
    for (unsigned k = 0; k < 6; ++k)
        p.SetPos(0.2f * k, 0.2f * k, k);
    // Ends: x is pinned whatever is asked, y follows.
    p.setPos(0.3f, 0.9f, 0);
    p.setPos(0.7f, 0.1f, 5);
    float x, y;
    p.GetPos(&x, &y, 0);
    EXPECT_EQ(x, 0.f);
    EXPECT_FLOAT_EQ(y, 0.9f);
    p.GetPos(&x, &y, 5);
    EXPECT_EQ(x, 1.f);
    EXPECT_FLOAT_EQ(y, 0.1f);
    // An interior point may not come within 0.02 of its neighbours in x.
    struct Case {
        float askX, expectX;
    } cases[] = {{0.5f, 0.5f}, {0.59f, 0.5f}, {0.57f, 0.57f}, {0.21f, 0.57f}, {0.23f, 0.23f}};
    // Each case starts where the last one left the point. 0.59 is 0.01 from 0.6, so x stays at
    // 0.5; 0.57 is far enough; 0.21 is too near 0.2, so x stays at 0.57. A refused x does not hold
    // back y, which is taken every time.
    for (const Case& c : cases) {
        p.setPos(c.askX, 0.33f, 2);
        p.GetPos(&x, &y, 2);
        EXPECT_FLOAT_EQ(x, c.expectX) << c.askX;
        EXPECT_FLOAT_EQ(y, 0.33f);
    }
    // Dragging through the display: y counts upwards.
    p.mouseMove(0.23f, 1.f - 0.33f);
    ASSERT_EQ(p.GetActivePoint(), 2);
    p.mouseDrag(0.3f, 0.25f);
    p.GetPos(&x, &y, 2);
    EXPECT_FLOAT_EQ(x, 0.3f);
    EXPECT_FLOAT_EQ(y, 0.75f);
    EXPECT_EQ(p.GradationComboBox()->currentIndex(), 0);
}

// The values hold the position in 0 and 1 and the colour in 2 to 4. A click sets the colour from
// the position, while typing a channel sets the position from the colour.
TEST(PositionPicker, ColourCircle)
{
    P p(P::eModeColor, "", nullptr);
    QSignalSpy spy(&p, &P::valueUpdated);
    // A click outside the circle lands on the rim, whose colour is black, and grabs point 0.
    p.mousePress(1.f, 0.5f);
    float x, y;
    p.GetPos(&x, &y, 0);
    EXPECT_NEAR(x, 1.f, 1e-6f);
    EXPECT_NEAR(y, 0.5f, 1e-6f);
    EXPECT_EQ(p.GetActivePoint(), 0);
    p.mousePress(0.95f, 0.95f);
    p.GetPos(&x, &y, 0);
    // The corner is about 0.64 from the centre and is pulled back to the radius of 0.5.
    EXPECT_NEAR(std::hypot(x - 0.5f, y - 0.5f), 0.5f, 1e-5f);
    // Points at the live values, so the later checks see each change without asking again.
    const float* v = p.Values();
    EXPECT_EQ(v[2] + v[3] + v[4], 0.f);
    EXPECT_EQ(p.GetActivePoint(), 0);
    EXPECT_EQ(spy.count(), 0);
    p.mouseRelease(0.95f, 0.95f);
    EXPECT_EQ(spy.count(), 1);

    // Typing a channel keeps the typed colour; the point is the nearest of the circle.
    p.SpinBox(0)->setValue(200);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_FLOAT_EQ(v[2], 200.f / 255.f);
    float ex = 0.f, ey = 0.f;
    // The expected point is worked out from all three boxes, because the two that were not typed
    // in contribute to it as well.
    MP_UI_RGBtoPos(&ex, &ey, 200.f / 255.f, p.SpinBox(1)->value() / 255.f, p.SpinBox(2)->value() / 255.f);
    EXPECT_FLOAT_EQ(v[0], ex);
    EXPECT_FLOAT_EQ(v[1], ey);

    // The default colour: white is the centre.
    p.SetDefaultValue(1.f, 1.f, 1.f);
    p.ResetToDefaultValues(true);
    EXPECT_NEAR(v[0], 0.5f, 0.01f);
    EXPECT_NEAR(v[1], 0.5f, 0.01f);
    int r, g, b;
    p.PosToColor(0.5f, 0.5f, r, g, b);
    // All three channels must be at their full 255 to reach this sum.
    EXPECT_EQ(r + g + b, 3 * 255);
    // Colour operations do nothing outside the colour mode.
    P line(P::eModeLine, "", nullptr);
    line.SetColor(10, 20, 30);
    line.SetDefaultValue(10, 20, 30);
    EXPECT_EQ(line.Values()[2], 0.f);
}

TEST(PositionPicker, PixelCoordinatesOfTheDocument)
{
    pptest::ScopedHost scoped;
    scoped.host.hasDocument = true;
    scoped.host.document.width = 4000;
    scoped.host.document.height = 3000;
    P p(P::eModePosition, "", nullptr);
    p.UpdateExposureSeries();
    EXPECT_EQ(p.Display()->height(), 393);
    p.SetPos(0.5f, 0.5f, 0);
    // The boxes show pixels while the values stay relative: 0.5 * 4000 = 2000 and 0.5 * 3000 =
    // 1500.
    EXPECT_EQ(p.SpinBox(0)->value(), 2000);
    EXPECT_EQ(p.SpinBox(1)->value(), 1500);
    QSignalSpy spy(&p, &P::valueUpdated);
    p.SpinBox(0)->setValue(1000);
    // 1000 / 4000 = 0.25. The other coordinate must come through the change unaltered, with a
    // single signal for the edit.
    EXPECT_FLOAT_EQ(p.Values()[0], 0.25f);
    EXPECT_FLOAT_EQ(p.Values()[1], 0.5f);
    EXPECT_EQ(spy.count(), 1);
}

TEST(PositionPicker, DisplayReportsRelativeMouse)
{
    P p(P::eModePosition, "", nullptr);
    p.resize(p.sizeHint());
    QSignalSpy spy(&p, &P::valueUpdated);
    QTest::mousePress(p.Display(), Qt::LeftButton, Qt::NoModifier, QPoint(131, 65));
    EXPECT_NEAR(p.Values()[0], 131.f / 262.f, 1e-6f);
    EXPECT_NEAR(p.Values()[1], 65.f / 262.f, 1e-6f);
    // A move has no button of its own; the left one is given as held, which is what makes it a
    // drag. The point lies outside the 262 pixel display on both axes and must be cut to 1 and 0.
    QMouseEvent drag(QEvent::MouseMove, QPointF(400, -20), QPointF(400, -20), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(p.Display(), &drag);
    EXPECT_EQ(p.Values()[0], 1.f);
    EXPECT_EQ(p.Values()[1], 0.f);
    QTest::mouseRelease(p.Display(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 0));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(p.Display()->pixmap().isNull());
}

TEST(PositionPicker, GeometryShapesAndDefaults)
{
    P p(P::eModeGeometry, "", nullptr);
    EXPECT_EQ(p.Display(), nullptr);
    // This mode has no display, so the update must cope with a null one.
    p.UpdateDisplay();
    // Eight floats a slot: slot 31 starts at 31 * 8 = 248 and fills the 256 values to the end.
    // Slot 32 would begin at 256, past the array, so the second call must change nothing.
    p.SetGeometry(1.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 31);
    p.SetGeometry(9.f, 9.f, 9.f, 9.f, 9.f, 9.f, 9.f, 9.f, 32);
    float a, b, c, d, e, f, g, h;
    p.GetGeometry(&a, &b, &c, &d, &e, &f, &g, &h, 31);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(h, 0.7f);
    // Each output may be null if the caller doesn't want it.
    p.GetGeometry(nullptr, &b, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 31);
    EXPECT_EQ(b, 0.1f);
    EXPECT_EQ(p.Values()[248], 1.f);
    QSignalSpy spy(&p, &P::valueUpdated);
    p.ResetToDefaultValues(true);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(p.Values()[i], 0.f);
    // A reset is silent in this mode; listeners are told by ForceValueUpdate.
    EXPECT_EQ(spy.count(), 0);
    p.ForceValueUpdate();
    EXPECT_EQ(spy.count(), 1);
}

class PickOnPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program loads its cursors at start-up; the pickers push them while picking.
        HDRCursor::Init();
        preview = new QLabel();
        // The picture is twice as large as the label it is shown in.
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(QColor(10, 20, 30));
        // A distinct corner pixel and a distinct column next to it.
        picture.setPixel(0, 0, qRgb(255, 0, 0));
        picture.setPixel(1, 0, qRgb(0, 255, 0));
        preview->setPixmap(QPixmap::fromImage(picture));
        preview->setFixedSize(100, 50);
        scoped.host.preview = preview;
    }
    void TearDown() override
    {
        // Runs even when a failed ASSERT has cut the test short, so that no picking state carries
        // over to the next one.
        CGlobalState::Deactivate();
        delete preview;
    }
    pptest::ScopedHost scoped;
    QLabel* preview = nullptr;
};

TEST_F(PickOnPreview, ColourIsTheMeanOfFiveByFiveClampedAtTheEdge)
{
    P p(P::eModeColor, "", nullptr);
    QSignalSpy spy(&p, &P::valueUpdated);
    // The slot is called by hand after setting the state, because setChecked does not emit
    // clicked.
    p.PipetteButton()->setChecked(true);
    p.pipetteButtonClicked();
    EXPECT_EQ(P::s_ePickingMode, P::eModeColor);
    Press(preview, QPoint(0, 0));
    // Column 0 (red at row 0) and column 1 (green at row 0) repeat at the edge:
    // rows -2..2 clamp to rows 0,0,0,1,2 and columns to 0,0,0,1,2.
    // 9 red samples, 3 green ones, 13 of the background.
    const int red = (9 * 255 + 13 * 10) / 25;
    const int green = (3 * 255 + 13 * 20) / 25;
    const int blue = (13 * 30) / 25;
    EXPECT_EQ(p.SpinBox(0)->value(), red);
    EXPECT_EQ(p.SpinBox(1)->value(), green);
    EXPECT_EQ(p.SpinBox(2)->value(), blue);
    EXPECT_EQ(spy.count(), 1);
    // A left click takes a colour and leaves the picking on, so several can be tried in a row.
    EXPECT_EQ(P::s_ePickingMode, P::eModeColor);
    Release(preview, QPoint(0, 0));
    // A right click ends the picking and takes nothing.
    Press(preview, QPoint(50, 25), Qt::RightButton);
    EXPECT_EQ(P::s_ePickingMode, P::eModeNone);
    EXPECT_FALSE(p.PipetteButton()->isChecked());
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(PickOnPreview, PositionIsClampedIntoTheImage)
{
    P p(P::eModePosition, "", nullptr);
    QSignalSpy spy(&p, &P::valueUpdated);
    p.PositionButton()->setChecked(true);
    p.OnPositionButtonClicked();
    EXPECT_EQ(P::s_ePickingMode, P::eModePosition);
    Press(preview, QPoint(25, 10));
    // Relative to the label's 100 by 50, not to the picture: 25 / 100 = 0.25 and 10 / 50 = 0.2.
    EXPECT_FLOAT_EQ(p.Values()[0], 0.25f);
    EXPECT_FLOAT_EQ(p.Values()[1], 0.2f);
    Release(preview, QPoint(25, 10));
    // Sent to the preview although the point lies beyond its edge; both coordinates are cut to 1
    // and the pick still counts.
    Press(preview, QPoint(150, 80));
    EXPECT_EQ(p.Values()[0], 1.f);
    EXPECT_EQ(p.Values()[1], 1.f);
    EXPECT_EQ(spy.count(), 2);
    // A press elsewhere ends the picking; the event goes on to its target.
    QWidget elsewhere;
    // The picker notices this press although the event is addressed to an unrelated widget.
    Press(&elsewhere, QPoint(1, 1));
    EXPECT_EQ(P::s_ePickingMode, P::eModeNone);
    EXPECT_FALSE(p.PositionButton()->isChecked());
}
