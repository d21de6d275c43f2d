// The texture picker on its own: the grid candidates and their choice by count,
// and a real modal run over engine texture slots, answered from inside its own
// loop: three buttons for a range of three, an empty slot disabled, the current
// texture framed, a press handing its slot back and a close handing back the
// slider's value.
#include "engine/MP_textures.h"
#include "support/engine_start.h"
#include "tools/pickers/hdrtextureselector.h"
#include "widgets/hdrslider.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

namespace {

// Slots of this test's own, filled with a grey 4 x 4 RGB48 texture.
constexpr int kFirst = 1000;

class TextureSlots {
public:
    explicit TextureSlots(std::initializer_list<int> numbers) : m_Slots(numbers)
    {
        // Starting the engine empties every slot: it comes first.
        testsupport::StartEngineOnce();
        for (int slot : m_Slots) {
            MP_UI_AllocTextureData(slot, 4, 4, 6, 1);
            auto* p = static_cast<uint16_t*>(MP_UI_GetTexturePointer(slot));
            std::fill(p, p + 4 * 4 * 3, uint16_t(30000));
        }
    }
    ~TextureSlots()
    {
        for (int slot : m_Slots)
            MP_UI_FreeTextureData(slot);
    }

private:
    std::vector<int> m_Slots;
};

// Acts inside the dialog's own loop once it is shown; the timer stops after it acted.
// A dialog the act left open is rejected, so that a failing case cannot hang the run.
void WhenShown(QDialog& dialog, std::function<void()> act)
{
    auto* timer = new QTimer(&dialog);
    QObject::connect(timer, &QTimer::timeout, [timer, &dialog, act] {
        if (!dialog.isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act();
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog.reject();
        }
    });
    timer->start(10);
}

std::unique_ptr<HDRSlider> Slider(int min, int max, int value)
{
    auto slider = std::make_unique<HDRSlider>(nullptr, "Typ", "", "", "", min, max, false);
    slider->SetValueInt(value);
    return slider;
}

TEST(TextureSelector, GridCandidateKeepsItsThumbnailsSquareInsideTheArea)
{
    struct Case {
        int x, y;
        QSize area;
        int numX, numY, side;
    };
    const Case cases[] = {
        {3, 1, {1344, 756}, 3, 1, 438}, // 448 - 10 wide, 746 high: the width decides
        {10, 5, {1344, 756}, 10, 5, 124},
        {12, 7, {1344, 756}, 10, 5, 124}, // at most 10 x 5
        {0, 3, {1344, 756}, 0, 0, 0},
        {4, 2, {40, 40}, 0, 0, 0},        // 10 - 10 = 0: stays reset
        {4, 2, {44, 40}, 4, 2, 1},
    };
    for (const Case& c : cases) {
        SGridData g;
        g.Set(c.x, c.y, 5, c.area);
        EXPECT_EQ(g.GetNumX(), c.numX) << c.x << "x" << c.y;
        EXPECT_EQ(g.GetNumY(), c.numY) << c.x << "x" << c.y;
        EXPECT_EQ(g.GetThumbnailSize(), QSize(c.side, c.side)) << c.x << "x" << c.y;
        if (c.side > 0) {
            EXPECT_EQ(g.GetFrameSize(), QSize(c.side + 10, c.side + 10));
            EXPECT_LE(g.GetGridSize().width(), c.area.width());
            EXPECT_LE(g.GetGridSize().height(), c.area.height());
        }
    }
}

TEST(TextureSelector, GridIndexIsTheSmallestGridThatHoldsTheCount)
{
    CTextureSelector selector(nullptr);
    selector.m_sizeArea = QSize(1344, 756);
    selector.SetupGrids();
    // Upper bounds of the counts each grid takes: 3, 4, 6, 8, 10, 12, 15, 18, 21, 24, 28, 30, 32, 36, 40, 45, 50.
    const int capacity[CTextureSelector::kGRIDS] = {3, 4, 6, 8, 10, 12, 15, 18, 21, 24, 28, 30, 32, 36, 40, 45, 50};
    int grid = 0;
    for (int count = 1; count <= 51; ++count) {
        while (grid < CTextureSelector::kGRIDS - 1 && count > capacity[grid])
            ++grid;
        EXPECT_EQ(selector.GetGridIdx(count), grid) << count;
        EXPECT_GE(selector.m_GridData[selector.GetGridIdx(count)].MaxThumbnails(), std::min(count, 50)) << count;
    }
    EXPECT_EQ(selector.GetGridIdx(1), 0);
    EXPECT_EQ(selector.GetGridIdx(4), 1);
    EXPECT_EQ(selector.GetGridIdx(46), 16);
    EXPECT_EQ(selector.GetGridIdx(51), 16);
    // A screen too small for any thumbnail: every grid is empty, the last is used.
    selector.m_sizeArea = QSize(30, 30);
    selector.SetupGrids();
    EXPECT_EQ(selector.GetGridIdx(1), 16);
    selector.m_uiGridIdx = 40;
    EXPECT_EQ(&selector.GetGridData(), &selector.m_GridData[16]);
}

TEST(TextureSelector, RangeOfThreeShowsThreeButtonsTheEmptySlotDisabledAndAPressReturnsItsSlot)
{
    TextureSlots filled({kFirst, kFirst + 2});
    CTextureSelector selector(nullptr);
    auto slider = Slider(kFirst, kFirst + 2, kFirst + 2);
    std::vector<bool> visible, enabled;
    QImage framed, plain;
    WhenShown(selector, [&] {
        for (auto& row : selector.m_pButtons)
            for (QPushButton* b : row) {
                visible.push_back(b->isVisible());
                enabled.push_back(b->isEnabled());
            }
        const QSize icon = selector.m_pButtons[0][0]->iconSize();
        plain = selector.m_pButtons[0][0]->icon().pixmap(icon).toImage();
        framed = selector.m_pButtons[0][2]->icon().pixmap(icon).toImage();
        selector.m_pButtons[0][0]->click();
    });
    EXPECT_EQ(selector.Show(slider.get()), kFirst);
    EXPECT_EQ(selector.m_uiGridIdx, 0u);
    ASSERT_EQ(visible.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(visible[i], i < 3) << i;
        EXPECT_EQ(enabled[i], i == 0 || i == 2) << i;
    }
    // The current texture carries two red outlines and a dark one inside them.
    ASSERT_FALSE(framed.isNull());
    EXPECT_EQ(framed.pixel(0, framed.height() / 2), qRgb(255, 0, 0));
    EXPECT_EQ(framed.pixel(1, framed.height() / 2), qRgb(255, 0, 0));
    EXPECT_EQ(framed.pixel(2, framed.height() / 2), qRgb(0x2E, 0x2E, 0x2E));
    EXPECT_NE(plain.pixel(0, plain.height() / 2), qRgb(255, 0, 0));
    EXPECT_EQ(slider->GetValueInt(), kFirst + 2) << "the caller sets the slider";
}

TEST(TextureSelector, ClosingWithoutAPressReturnsTheSlidersValue)
{
    TextureSlots filled({kFirst, kFirst + 1, kFirst + 2, kFirst + 3});
    CTextureSelector selector(nullptr);
    auto slider = Slider(kFirst, kFirst + 6, kFirst + 1);
    bool eighthVisibleButDisabled = false;
    WhenShown(selector, [&] {
        // Seven textures take the 4 x 2 grid: the eighth button is there but disabled.
        eighthVisibleButDisabled = selector.m_pButtons[1][3]->isVisible() && !selector.m_pButtons[1][3]->isEnabled();
        // With NOCTARO_SCREENSHOT set the run stores a picture of the 4 x 2 grid.
        if (const QByteArray shot = qgetenv("NOCTARO_SCREENSHOT"); !shot.isEmpty())
            selector.grab().save(QString::fromLocal8Bit(shot));
        selector.reject();
    });
    EXPECT_EQ(selector.Show(slider.get()), kFirst + 1);
    EXPECT_EQ(selector.m_uiGridIdx, 3u);
    EXPECT_TRUE(eighthVisibleButDisabled);
}

TEST(TextureSelector, AnInvalidRangeShowsNoDialog)
{
    CTextureSelector selector(nullptr);
    auto negative = Slider(-3, 2, -1);
    EXPECT_EQ(selector.Show(negative.get()), -1);
    EXPECT_FALSE(selector.isVisible());
    EXPECT_FALSE(selector.ParameterValid());
    EXPECT_EQ(selector.Show(nullptr), -1);
}

} // namespace
