// The selective painter's thumbnails and texture selector on real widgets, with
// engine slots 800..863 filled by generated textures: icon kinds and when they
// are rebuilt, the grid's size for its contents, a selection change rebuilding
// exactly two icons, a click handing over its slot before closing, and images
// too narrow or flat for the icon.
#include "engine/MP_textures.h"
#include "sepa_testsupport.h"
#include "support/engine_start.h"
#include "tools/selectivepainter/sepa_selector.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Takes a snapshot of the icons' cache keys. A newly built QIcon has a new key, so two snapshots
// tell which icons were rebuilt without comparing pixels.
std::vector<qint64> IconKeys(const CSePa_Selector& selector)
{
    std::vector<qint64> keys;
    for (int i = 0; i < selector.Count(); ++i)
        keys.push_back(selector.Thumbnail(i)->icon().cacheKey());
    return keys;
}

// Counts the positions where two snapshots differ. Both must have the same length, since b is
// indexed by the size of a.
int Changed(const std::vector<qint64>& a, const std::vector<qint64>& b)
{
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}

class SePaSelector : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A child of a bare host: its size is what the test sets, not what a window manager allows.
        selector = new CSePa_Selector(&host);
        selector->setGeometry(0, 0, 600, 560);
        host.resize(640, 600);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    // Declared before the host, so the textures exist before any widget and are released only
    // after the host has gone.
    sepatest::GeneratedTextures textures;
    QWidget host;
    // Owned by the host through Qt's parent link, so the fixture must not delete it.
    CSePa_Selector* selector = nullptr;
};

// The smaller side decides the edge: going from 560 to 400 takes 160 off the side and 20 off each
// edge, from 52 to 32. The icon is 10 smaller than its thumbnail.
TEST_F(SePaSelector, ContentsOf600By560GiveEdge52AndIcons42)
{
    ASSERT_EQ(selector->Count(), 64);
    for (int i = 0; i < selector->Count(); ++i) {
        EXPECT_EQ(selector->Thumbnail(i)->size(), QSize(52, 52)) << i;
        EXPECT_EQ(selector->Thumbnail(i)->iconSize(), QSize(42, 42)) << i;
    }
    // Too small a side for a thumbnail leaves them as they were.
    for (const QSize& small : {QSize(151, 560), QSize(600, 151)}) {
        selector->setGeometry(QRect(QPoint(0, 0), small));
        // The grid is laid out inside the contents rectangle. A frame or margin would shift the
        // limit, so the test first makes sure there is none.
        ASSERT_EQ(selector->contentsRect().size(), small);
        EXPECT_EQ(selector->Thumbnail(0)->size(), QSize(52, 52));
    }
    // A usable size after the two small ones is laid out again. The last thumbnail is checked to
    // show that the resize reaches the end of the grid.
    selector->setGeometry(0, 0, 400, 400);
    EXPECT_EQ(selector->Thumbnail(63)->size(), QSize(32, 32));
}

TEST_F(SePaSelector, InitTwiceRebuildsNothingAndASelectionChangeRebuildsTwo)
{
    // Init takes an engine slot, not a grid index: slot 803 is thumbnail 3, as the grid starts at
    // slot 800.
    selector->Init(803);
    for (int i = 0; i < selector->Count(); ++i) {
        EXPECT_TRUE(selector->Thumbnail(i)->isEnabled());
        EXPECT_EQ(selector->Thumbnail(i)->IconParam().iTextureIdx, 800 + i);
        EXPECT_EQ(selector->Thumbnail(i)->IconParam().bSelected, i == 3);
        EXPECT_FALSE(selector->Thumbnail(i)->icon().isNull()) << "a loaded slot has an icon";
    }
    const std::vector<qint64> first = IconKeys(*selector);
    selector->Init(803);
    EXPECT_EQ(Changed(first, IconKeys(*selector)), 0);
    // Moving the selection from 803 to 810 takes the frame off thumbnail 3 and puts it on
    // thumbnail 10. The other 62 icons must keep their keys.
    selector->Init(810);
    const std::vector<qint64> second = IconKeys(*selector);
    EXPECT_EQ(Changed(first, second), 2);
    EXPECT_NE(first[3], second[3]);
    EXPECT_NE(first[10], second[10]);
    // The selected thumbnail wears a red frame.
    const QImage framed = selector->Thumbnail(10)->icon().pixmap(QSize(42, 42)).toImage();
    const QImage plain = selector->Thumbnail(3)->icon().pixmap(QSize(42, 42)).toImage();
    EXPECT_EQ(QColor(framed.pixel(0, 0)), QColor(255, 0, 0));
    EXPECT_NE(QColor(plain.pixel(0, 0)), QColor(255, 0, 0));
}

TEST_F(SePaSelector, AClickHandsOverItsSlotThenCloses)
{
    selector->Init(-1);
    // Both signals write into one list, so their order is checked too: a receiver must have the
    // slot before it is told to close.
    QStringList order;
    QObject::connect(selector, &CSePa_Selector::SigTextureSelected,
                     [&](int slot) { order << QString("selected %1").arg(slot); });
    QObject::connect(selector, &CSePa_Selector::SigClose, [&] { order << "close"; });
    // First, inner and last thumbnail; index 27, for example, must report slot 827. Nothing here
    // acts on SigClose, so the same selector takes all the clicks.
    for (int i : {0, 27, 63}) {
        order.clear();
        QTest::mouseClick(selector->Thumbnail(i), Qt::LeftButton);
        EXPECT_EQ(order, QStringList({QString("selected %1").arg(800 + i), "close"}));
    }
    order.clear();
    // 64 is one past the last index. No button can send it, so the slot is called directly.
    selector->OnThumbnailSelected(64);
    EXPECT_EQ(order, QStringList({"close"})) << "an index beyond the grid only closes";
}

TEST_F(SePaSelector, EmptySlotKeepsNoIconButCanStillBeChosen)
{
    // Freed before Init, because Init is what builds the icons. Slot 805 belongs to thumbnail 5.
    MP_UI_FreeTextureData(805);
    selector->Init(-1);
    EXPECT_TRUE(selector->Thumbnail(5)->icon().isNull());
    EXPECT_TRUE(selector->Thumbnail(5)->isEnabled());
    // The kind tells what was asked for, not whether a picture could be made, so it stays a
    // texture although the icon is null.
    EXPECT_EQ(selector->Thumbnail(5)->IconTypeShown(), CSePa_Thumbnail::eICON_TEXTURE);
}

// A thumbnail's icon kinds, with and without the checkerboard for "no picture".
TEST(SePaThumbnail, ClearShowsTheCheckerboardOnlyWhenMadeWithIt)
{
    for (bool checkerboard : {true, false}) {
        SCOPED_TRACE(checkerboard);
        CSePa_Thumbnail thumbnail(checkerboard, nullptr);
        // The icon leaves 5 pixels free on each side: 60 x 50 holds an icon of 50 x 40.
        thumbnail.SetFixedSize(Helper::CSize(60, 50));
        EXPECT_EQ(thumbnail.size(), QSize(60, 50));
        EXPECT_EQ(thumbnail.iconSize(), QSize(50, 40));
        // A negative slot means no texture. The selected flag passed along is dropped, as the
        // comparison with a default SIconParam below shows.
        thumbnail.Set(-1, true);
        EXPECT_EQ(thumbnail.IconTypeShown(),
                  checkerboard ? CSePa_Thumbnail::eICON_CHECKERBOARD : CSePa_Thumbnail::eICON_EMPTY);
        EXPECT_EQ(thumbnail.icon().isNull(), !checkerboard);
        EXPECT_EQ(thumbnail.IconParam(), CSePa_Thumbnail::SIconParam());
    }
    CSePa_Thumbnail small(true, nullptr);
    small.SetFixedSize(Helper::CSize(5, 5));
    EXPECT_EQ(small.size(), QSize(20, 20)) << "sides are raised to 20";
    // One bad side rejects the whole call: the height of 30 would be allowed, yet the size stays
    // 20 x 20.
    small.SetFixedSize(Helper::CSize(0, 30));
    EXPECT_EQ(small.size(), QSize(20, 20)) << "a side that is not positive is ignored";
}

TEST(SePaThumbnail, ImagesAreFittedAndNarrowOnesShowNoPicture)
{
    testsupport::StartEngineOnce();
    struct Case {
        int w, h;
        bool picture;
    };
    // Fitting into 60 x 60 scales 300 x 100 by 0.2 to 60 x 20. The same step leaves 1 x 300 a
    // width of 0.2 and 1000 x 1 a height of 0.06, less than a pixel, so there is nothing to draw.
    for (const Case& c : {Case{300, 100, true}, Case{1, 300, false}, Case{1000, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        // Three 16-bit channels per pixel. The metric is made from a raw pointer, so the buffer
        // lives until both Set calls are done.
        std::vector<unsigned short> pixels(size_t(c.w) * size_t(c.h) * 3, 0xC000);
        const Helper::SImageMetric metric(pixels.data(), Helper::CSize(c.w, c.h));
        CSePa_Thumbnail thumbnail(true, nullptr);
        thumbnail.SetFixedSize(Helper::CSize(70, 70));
        EXPECT_NO_THROW(thumbnail.Set(metric));
        EXPECT_EQ(thumbnail.IconTypeShown(), CSePa_Thumbnail::eICON_IMAGE);
        ASSERT_FALSE(thumbnail.icon().isNull());
        // value(0) gives an invalid size for an empty list, so a missing pixmap fails the
        // comparison instead of reading out of range.
        const QSize shown = thumbnail.icon().availableSizes().value(0);
        if (c.picture) {
            EXPECT_EQ(shown, QSize(60, 20)) << "fitted into 60 x 60 with its aspect";
        } else {
            EXPECT_EQ(shown, QSize(60, 60)) << "the checkerboard says: no picture";
        }
        const qint64 key = thumbnail.icon().cacheKey();
        thumbnail.Set(metric);
        EXPECT_EQ(thumbnail.icon().cacheKey(), key) << "the same image again is free";
    }
}

} // namespace
