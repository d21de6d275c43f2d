// The white-balance choice: picks on the colour-temperature bar, the preset rows,
// the automatic row (no marker, the number hidden) and a typed temperature; each
// reaches the loading record.
#include "raw/rawdev_fixture.h"

#include "engine/MP_colorpicker.h"

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <vector>

namespace {

using rawdevtest::RawDevTest;
using RawDevWhiteBalance = RawDevTest;

// The label's pixmap may hold another pixel format, and QImage's equality also compares formats,
// so both sides of a comparison are brought to ARGB32.
QImage Bar(const HDRRAWDevelopmentWindow& w)
{
    return w.m_pWhiteBalanceLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The engine's bar with its marker at rel; a negative rel draws none.
QImage EngineBar(float rel)
{
    // One 32-bit value per pixel: a row of 100 pixels takes 400 bytes, which is the stride handed
    // to QImage below.
    std::vector<uint32_t> buffer(100 * 30);
    MP_UI_paintColorTemperatur(buffer.data(), 100, 30, 100, 1000.0f, 16500.0f, rel);
    // This QImage constructor only borrows the memory, so copy() is needed: the vector is freed
    // when the function returns.
    return QImage(reinterpret_cast<const uchar*>(buffer.data()), 100, 30, 400, QImage::Format_ARGB32).copy();
}

// The height of a sets the loop, so b must be at least as tall and x must lie inside both
// pictures.
bool ColumnDiffers(const QImage& a, const QImage& b, int x)
{
    for (int y = 0; y < a.height(); ++y)
        if (a.pixel(x, y) != b.pixel(x, y))
            return true;
    return false;
}

TEST_F(RawDevWhiteBalance, BarPicksGiveTheirTemperatureClampedToTheScale)
{
    auto w = Make();
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->isVisible()); }, 20000));
    // The picks below rely on this width: x = 135 is half of 270, and 1000 + 0.5 * 15500 gives
    // 8750 K.
    ASSERT_EQ(w->m_pWhiteBalanceLabel->width(), 270);
    EXPECT_FALSE(w->m_pWhiteBalanceLabel->isEnabled()) << "disabled with its group";
    // Space toggles a checkable group box as a user would, and checking it enables the label
    // inside.
    QTest::keyClick(w->m_pWhiteBalanceGroupBox, Qt::Key_Space);
    ASSERT_TRUE(w->m_pWhiteBalanceLabel->isEnabled());
    const QImage automatic = EngineBar(-1.0f);
    struct Case {
        int x;
        int kelvin;
    };
    // 400 and -20 lie outside the 270-pixel label and must end at 16500 and 1000. QTest hands the
    // event to the named widget, so such positions still arrive.
    for (const Case& c : {Case{0, 1000}, Case{135, 8750}, Case{400, 16500}, Case{-20, 1000}}) {
        QTest::mousePress(w->m_pWhiteBalanceLabel, Qt::LeftButton, {}, QPoint(c.x, 15));
        QTest::mouseRelease(w->m_pWhiteBalanceLabel, Qt::LeftButton, {}, QPoint(c.x, 15));
        EXPECT_FLOAT_EQ(w->m_fWhiteBalanceKelvin, float(c.kelvin)) << c.x;
        EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), c.kelvin) << c.x;
        EXPECT_EQ(w->m_pWhiteBalanceListWidget->currentRow(), 14) << "no preset is highlighted";
        EXPECT_FLOAT_EQ(Record().whiteBalanceTemperature, float(c.kelvin));
        // The marker stands at the picked temperature.
        const int marker = std::min(99, int(100.0f * (float(c.kelvin) - 1000.0f) / 15500.0f));
        // For 8750 K the marker column is 100 * 7750 / 15500 = 50. For 16500 K the result would be
        // 100, one past the last column, hence the limit of 99.
        EXPECT_TRUE(ColumnDiffers(Bar(*w), automatic, marker)) << c.x;
        EXPECT_EQ(Bar(*w), EngineBar((float(c.kelvin) - 1000.0f) / 15500.0f)) << c.x;
    }
    EXPECT_TRUE(w->m_pWhiteBalanceSpinBox->styleSheet().startsWith("QSpinBox { color: black; }"));
    w->reject();
}

TEST_F(RawDevWhiteBalance, PresetThenAutomaticLeavesNoMarkerAndHidesTheNumber)
{
    auto w = Make();
    w->m_pWhiteBalanceGroupBox->setChecked(true);
    // Row 1 carries 1500 K as its item data, and choosing it must move the temperature, the number
    // and the record together.
    w->m_pWhiteBalanceListWidget->setCurrentRow(1);
    EXPECT_FLOAT_EQ(w->m_fWhiteBalanceKelvin, 1500.0f);
    EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 1500);
    EXPECT_TRUE(w->m_pWhiteBalanceSpinBox->styleSheet().startsWith("QSpinBox { color: "));
    EXPECT_FALSE(w->m_pWhiteBalanceSpinBox->styleSheet().contains("transparent"));
    EXPECT_FLOAT_EQ(Record().whiteBalanceTemperature, 1500.0f);
    EXPECT_TRUE(Record().whiteBalanceGroup);

    w->m_pWhiteBalanceListWidget->setCurrentRow(0);
    EXPECT_NEAR(w->m_fWhiteBalanceKelvin, -1.0f, 1e-3f);
    // The number falls to the lower end of the scale while the temperature is -1, so it would
    // mislead if it stayed readable.
    EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 1000);
    EXPECT_TRUE(w->m_pWhiteBalanceSpinBox->styleSheet().startsWith("QSpinBox { color: transparent; }"));
    EXPECT_EQ(Bar(*w), EngineBar(-1.0f));
    EXPECT_LT(Record().whiteBalanceTemperature, 0.0f) << "automatic";

    // Selecting the hidden row by code changes nothing.
    const QImage before = Bar(*w);
    // This row carries 0 as its data. Were that taken as a temperature, it would replace the -1 of
    // the automatic choice.
    w->m_pWhiteBalanceListWidget->setCurrentRow(14);
    EXPECT_NEAR(w->m_fWhiteBalanceKelvin, -1.0f, 1e-3f);
    EXPECT_EQ(Bar(*w), before);
}

TEST_F(RawDevWhiteBalance, TypedTemperatureHoldsAfterEnter)
{
    auto w = Make();
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->isVisible()); }, 20000));
    QTest::keyClick(w->m_pWhiteBalanceGroupBox, Qt::Key_Space);
    w->m_pWhiteBalanceListWidget->setCurrentRow(10);
    w->m_pWhiteBalanceSpinBox->setFocus();
    w->m_pWhiteBalanceSpinBox->selectAll();
    QTest::keyClicks(w->m_pWhiteBalanceSpinBox, "6500");
    EXPECT_TRUE(w->m_pWhiteBalanceSpinBox->styleSheet().startsWith("QSpinBox { color: black; }"));
    // Typing changes the text colour at once, but the temperature stays at the 7000 K of row 10
    // until Return ends the edit.
    EXPECT_FLOAT_EQ(w->m_fWhiteBalanceKelvin, 7000.0f) << "the marker moves when the edit is finished";
    QTest::keyClick(w->m_pWhiteBalanceSpinBox, Qt::Key_Return);
    EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 6500);
    EXPECT_FLOAT_EQ(w->m_fWhiteBalanceKelvin, 6500.0f);
    EXPECT_EQ(w->m_pWhiteBalanceListWidget->currentRow(), 14);
    // 6500 K lies 5500 above the lower end of a scale 15500 wide, which gives the marker's
    // relative position.
    EXPECT_EQ(Bar(*w), EngineBar(5500.0f / 15500.0f));
    EXPECT_FLOAT_EQ(Record().whiteBalanceTemperature, 6500.0f);
    w->reject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(!w->isVisible()); }, 20000));
    EXPECT_FLOAT_EQ(w->m_fWhiteBalanceKelvin, 6500.0f) << "closing keeps the choice for this run";
}

} // namespace
