// The free-style dialog on its own: the bright palette chosen by the stored
// colour, the marker placed at the stored colour, "Verwerfen" and "Übernehmen",
// the palette switch, and clicks on the colour field's edges. The dialog is shown
// without its modal loop; the main window's road runs it modally.
#include "engine/MP_colorpicker.h"
#include "tools/pickers/hdrstyleselectwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

class StyleSelect : public ::testing::Test {
protected:
    // Opens the dialog on the main window's values, as before each run.
    void Open(int colour, bool round)
    {
        dialog.SetData(colour, round);
        dialog.show();
        ASSERT_TRUE(dialog.isVisible());
    }
    void TearDown() override { dialog.hide(); }
    static int FieldColour(float x, float y, bool bright)
    {
        std::vector<uint32_t> field(350 * 150);
        return MP_UI_paintStyleColorSelect(field.data(), 350, 150, 350, bright ? 1 : 0, x, y);
    }
    // A press and release at `at`, delivered to the label itself (QTest takes (0, 0) for its centre).
    static void Click(QWidget* label, const QPointF& at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(label, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(label, &release);
    }

    HDRStyleSelectWindow dialog{nullptr};
};

TEST_F(StyleSelect, TheStoredColourChoosesTheBrightPalette)
{
    struct Case {
        int colour;
        bool bright;
    };
    // Byte sums 383 and 384 on either side of the threshold.
    const Case cases[] = {{0x7F8080, false}, {0x808080, true}, {0x000000, false}, {0xFFFFFF, true}};
    for (const Case& c : cases) {
        Open(c.colour, false);
        EXPECT_EQ(dialog.m_pBrightCheckBox->isChecked(), c.bright) << std::hex << c.colour;
        // The marker sits where the field shows the colour nearest to the stored one.
        float x = -1, y = -1;
        MP_UI_getStyleColorSelectPos(400, 100, c.colour, c.bright ? 1 : 0, &x, &y);
        EXPECT_EQ(dialog.m_fColorPosX, x);
        EXPECT_EQ(dialog.m_fColorPosY, y);
        EXPECT_EQ(dialog.m_iCurrentStyleColor, FieldColour(x, y, c.bright));
        dialog.hide();
    }
}

TEST_F(StyleSelect, VerwerfenKeepsTheStoredValues)
{
    Open(0x345678, true);
    QTest::mouseClick(dialog.m_pColorSelectLabel, Qt::LeftButton, {}, QPoint(100, 100));
    dialog.m_pBorderCheckBox->click();
    ASSERT_FALSE(dialog.m_bCurrentStyleBorder);
    dialog.m_pDiscardButton->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.m_iStyleColor, 0x345678);
    EXPECT_TRUE(dialog.m_bStyleBorder);
}

TEST_F(StyleSelect, UebernehmenWithOnlyTheCornersStoresTheFieldColourAndTheNewFlag)
{
    Open(0x345678, false);
    // With NOCTARO_SCREENSHOT set the run stores a picture of the dialog.
    if (const QByteArray shot = qgetenv("NOCTARO_SCREENSHOT"); !shot.isEmpty())
        dialog.grab().save(QString::fromLocal8Bit(shot));
    const int atMarker = dialog.m_iCurrentStyleColor;
    dialog.m_pBorderCheckBox->click();
    dialog.m_pConfirmButton->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.m_iStyleColor, atMarker);
    EXPECT_TRUE(dialog.m_bStyleBorder);
}

TEST_F(StyleSelect, SwitchingThePaletteChangesTheCurrentColourAtTheSamePlace)
{
    Open(0x404040, false);
    const float x = dialog.m_fColorPosX, y = dialog.m_fColorPosY;
    dialog.m_pBrightCheckBox->click();
    EXPECT_EQ(dialog.m_fColorPosX, x);
    EXPECT_EQ(dialog.m_iCurrentStyleColor, FieldColour(x, y, true));
    EXPECT_NE(dialog.m_iCurrentStyleColor, FieldColour(x, y, false));
    dialog.m_pConfirmButton->click();
    EXPECT_EQ(dialog.m_iStyleColor, FieldColour(x, y, true));
    // The swatch shows the current colour, opaque.
    const QImage swatch = dialog.m_pColorLabel->pixmap().toImage();
    EXPECT_EQ(swatch.pixel(75, 75), 0xFF000000u | uint32_t(dialog.m_iStyleColor));
}

TEST_F(StyleSelect, ClicksOnTheFieldsEdgesStayInside)
{
    Open(0x404040, false);
    QSignalSpy selected(dialog.m_pColorSelectLabel, &HDRStyleColorLabel::valueSelected);
    struct Case {
        QPointF at;
        float x, y;
    };
    const Case cases[] = {{{0, 0}, 0.001f, 0.001f}, {{349, 149}, 349.0f / 350.0f, 149.0f / 150.0f},
                          {{175, 75}, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        Click(dialog.m_pColorSelectLabel, c.at);
        ASSERT_FALSE(selected.isEmpty());
        EXPECT_FLOAT_EQ(selected.last()[0].toFloat(), c.x) << c.at.x();
        EXPECT_FLOAT_EQ(selected.last()[1].toFloat(), c.y) << c.at.y();
        EXPECT_FLOAT_EQ(dialog.m_fColorPosX, c.x);
    }
    // A drag beyond the field is clamped to its inside.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(dialog.m_pColorSelectLabel, &press);
    QMouseEvent drag(QEvent::MouseMove, QPointF(400, -20), QPointF(), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.m_pColorSelectLabel, &drag);
    EXPECT_FLOAT_EQ(dialog.m_fColorPosX, 0.999f);
    EXPECT_FLOAT_EQ(dialog.m_fColorPosY, 0.001f);
    // Clicking the swatch does nothing.
    const int before = dialog.m_iCurrentStyleColor;
    Click(dialog.m_pColorLabel, QPointF(10, 10));
    EXPECT_EQ(dialog.m_iCurrentStyleColor, before);
    EXPECT_FLOAT_EQ(dialog.m_fColorPosX, 0.999f);
}

} // namespace
