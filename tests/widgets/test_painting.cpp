// Shadowed drawing primitives, sizing rules and string helpers.
#include "widgets/GUI_Painting.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// Pixels are compared exactly, alpha included, so drawing tests must keep to opaque colours and
// hard edges.
const QRgb kShadow = qRgb(46, 46, 46);
const QRgb kWhite = qRgb(255, 255, 255);

QImage Canvas()
{
    QImage image(40, 40, QImage::Format_ARGB32);
    // A new QImage has undefined contents. The clear fill makes an untouched pixel read as 0,
    // which the tests use as proof that nothing was drawn there.
    image.fill(Qt::transparent);
    return image;
}

QPainter* WhitePen(QPainter& p)
{
    // Smoothed edges would blend white and shadow into shades that match neither constant.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::white, 1));
    return &p;
}

int CountColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}
} // namespace

TEST(Painting, SizingRules)
{
    // The results fit a factor of 1.3 for both directions, with 6 more for the width: 100 gives
    // 136 across and 130 down, and 0 still gives 6.
    EXPECT_EQ(GUI::AdjustWidth(100), 136);
    EXPECT_EQ(GUI::AdjustHeight(100), 130);
    EXPECT_EQ(GUI::AdjustWidth(0), 6);
    EXPECT_EQ(GUI::AdjustHeight(15), 20); // 19.5 rounds half away from zero
    QGridLayout grid;
    QHBoxLayout row;
    QVBoxLayout column;
    GUI::AdjustLayout(&grid);
    GUI::AdjustLayout(&row);
    GUI::AdjustLayout(&column);
    // A grid reports a single spacing just when its horizontal and vertical values agree, so this
    // covers both.
    EXPECT_EQ(grid.spacing(), 20);
    EXPECT_EQ(row.spacing(), 20);
    EXPECT_EQ(column.spacing(), 4);
}

TEST(Painting, MouseButtonConvention)
{
    EXPECT_TRUE(GUI::IsActionButton(Qt::LeftButton));
    EXPECT_FALSE(GUI::IsActionButton(Qt::RightButton));
    EXPECT_TRUE(GUI::IsContextButton(Qt::RightButton));
    // The Pressed variants take a set of buttons and ask whether the right one is among them, so
    // further buttons held down do not matter.
    EXPECT_TRUE(GUI::IsActionButtonPressed(Qt::LeftButton | Qt::RightButton));
    EXPECT_FALSE(GUI::IsActionButtonPressed(Qt::RightButton));
    EXPECT_TRUE(GUI::IsContextButtonPressed(Qt::RightButton | Qt::MiddleButton));
    QPixmap empty;
    QPixmap filled(2, 2);
    EXPECT_FALSE(GUI::IsPixmapValid(nullptr));
    EXPECT_FALSE(GUI::IsPixmapValid(&empty));
    EXPECT_TRUE(GUI::IsPixmapValid(&filled));
}

TEST(Painting, ShadowedLineHasShadowBelowRight)
{
    QImage image = Canvas();
    {
        // The inner block ends the painter before the image is read.
        QPainter p(&image);
        WhitePen(p);
        GUI::DrawShadowedLine(p, QLine(5, 5, 15, 5), 0);
        EXPECT_EQ(p.pen().color(), QColor(Qt::white)); // state restored
    }
    EXPECT_EQ(image.pixel(10, 5), kWhite);
    EXPECT_EQ(image.pixel(10, 6), kShadow);
    // The shadow is the line moved by one pixel right and down, so it ends at column 16 where the
    // line ends at 15.
    EXPECT_EQ(image.pixel(16, 6), kShadow);
    EXPECT_EQ(image.pixel(10, 4), 0u);
}

TEST(Painting, ShadowWidthAppliesToShadowOnly)
{
    QImage image = Canvas();
    {
        QPainter p(&image);
        WhitePen(p);
        // The shadow is centred on row 21 and five pixels thick, covering rows 19 to 23. The white
        // line is drawn over it on row 20, still one pixel thick.
        GUI::DrawShadowedLine(p, QLine(5, 20, 30, 20), 5);
        EXPECT_EQ(p.pen().width(), 1);
    }
    EXPECT_EQ(image.pixel(15, 20), kWhite);
    EXPECT_EQ(image.pixel(15, 19), kShadow); // the 5-px shadow reaches above the 1-px line
    EXPECT_EQ(image.pixel(15, 23), kShadow);
}

TEST(Painting, ZeroRadiusDrawsNothing)
{
    QImage image = Canvas();
    QPainter p(&image);
    WhitePen(p);
    // Zero and negative radii both leave early, for plain and shadowed shapes alike, and the pen
    // must come out unchanged.
    GUI::DrawEllipse(p, QPoint(20, 20), 0);
    GUI::DrawArc(p, QPoint(20, 20), 0, 0, 360);
    GUI::DrawShadowedEllipse(p, QPoint(20, 20), 0, 3);
    GUI::DrawShadowedArc(p, QPoint(20, 20), -1, 0, 90, 3);
    EXPECT_EQ(p.pen().width(), 1);
    p.end();
    // Every one of the 1600 pixels must still be clear, so even a single dot at the centre would
    // fail.
    EXPECT_EQ(CountColour(image, 0u), 40 * 40);
}

TEST(Painting, EllipseSpansInclusiveSquare)
{
    QImage image = Canvas();
    {
        QPainter p(&image);
        WhitePen(p);
        GUI::DrawEllipse(p, QPoint(20, 20), 5);
    }
    // Qt draws inside the inclusive square from (15, 15) to (25, 25).
    QRect box;
    // Collects the bounding box of the white pixels. The null rectangle it starts from adds
    // nothing to the first union.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (image.pixel(x, y) == kWhite)
                box |= QRect(x, y, 1, 1);
    EXPECT_EQ(box.left(), 15);
    EXPECT_EQ(box.top(), 15);
    EXPECT_NEAR(box.right(), 25, 1); // aliased rasterisation may add a pixel
    // No brush is set, so the inside stays clear.
    EXPECT_EQ(image.pixel(20, 20), 0u);
}

TEST(Painting, CrossIsDiagonalAroundRoundedCentre)
{
    QImage image = Canvas();
    {
        QPainter p(&image);
        WhitePen(p);
        // The centre is rounded to (10, 11) and the size 6 is the full extent, so the arms reach 3
        // pixels each way, from (7, 8) to (13, 14).
        GUI::DrawCross(p, QPointF(10.4, 10.6), 6.0f);
    }
    for (const QPoint& pt : {QPoint(7, 8), QPoint(13, 14), QPoint(13, 8), QPoint(7, 14), QPoint(10, 11)})
        EXPECT_EQ(image.pixel(pt), kWhite) << pt.x() << "," << pt.y();
    EXPECT_EQ(image.pixel(10, 8), 0u); // not an upright cross
}

TEST(Painting, RectangleStaysInside)
{
    QImage image = Canvas();
    {
        QPainter p(&image);
        WhitePen(p);
        // The rectangle covers 2 to 11. Plain QPainter::drawRect with this pen would put its far
        // edges on 12, so that pixel must remain clear. The rectangle of zero width below draws
        // nothing.
        GUI::DrawRectange(p, QRect(2, 2, 10, 10));
        GUI::DrawRectange(p, QRect(20, 20, 0, 5));
    }
    EXPECT_EQ(image.pixel(2, 2), kWhite);
    EXPECT_EQ(image.pixel(11, 11), kWhite);
    EXPECT_EQ(image.pixel(12, 12), 0u);
    EXPECT_EQ(image.pixel(6, 6), 0u);
    EXPECT_EQ(image.pixel(20, 22), 0u);
}

TEST(Painting, PolygonFillsInsideOutline)
{
    QImage image = Canvas();
    const QPoint pts[] = {QPoint(5, 5), QPoint(30, 5), QPoint(30, 30), QPoint(5, 30)};
    {
        QPainter p(&image);
        WhitePen(p);
        p.setBrush(Qt::red);
        // The outline uses the pen and the inside the brush already set on the painter. A count of
        // 0 is accepted and adds nothing.
        GUI::DrawPolygon(p, pts, 4);
        GUI::DrawPolygon(p, pts, 0);
        EXPECT_EQ(p.brush().color(), QColor(Qt::red));
    }
    EXPECT_EQ(image.pixel(5, 5), kWhite);
    EXPECT_EQ(image.pixel(30, 17), kWhite);
    EXPECT_EQ(image.pixel(17, 17), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(31, 31), 0u);
}

TEST(Painting, ShadowedTextAndCross)
{
    QImage image(120, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        WhitePen(p);
        GUI::DrawShadowedText(p, 5, 25, "Noctaro");
        // The centre rounds to (100, 20) and the size 8 gives arms of 4, ending at (104, 24). The
        // shadow ends at (105, 25). Along this diagonal the two overlap, so white at (101, 21)
        // shows that the cross is painted last.
        GUI::DrawShadowedCross(p, QPointF(100.2, 20.2), 8.0f, 0);
    }
    EXPECT_GT(CountColour(image, kShadow), 0);
    EXPECT_EQ(image.pixel(100, 20), kWhite);
    EXPECT_EQ(image.pixel(101, 21), kWhite); // on the diagonal itself
    EXPECT_EQ(image.pixel(105, 25), kShadow); // shadow end one pixel beyond the cross
}

TEST(Strings, SplitString)
{
    struct Case { int n; const char* expected; };
    // The number counts kept letters without the separator, and the end gets the odd one: 5 keeps
    // 2 in front and 3 behind. Below 2 there is no letter for each side, so the result is empty;
    // from 8 on the text fits whole.
    const Case cases[] = {{5, "ab...fgh"}, {1, ""}, {0, ""}, {8, "abcdefgh"}, {20, "abcdefgh"}, {2, "a...h"}};
    for (const Case& c : cases)
        EXPECT_EQ(GUI::SplitString("abcdefgh", "...", c.n), QString(c.expected)) << c.n;
}

TEST(Strings, TruncateStringFitsWidth)
{
    QFont font;
    font.setPixelSize(12);
    const QFontMetrics fm(font);
    const QString text = "Ein_sehr_langer_Dateiname_eines_Fotos.tif";
    EXPECT_EQ(GUI::TruncateString(text, "...", font, 10000), text);
    // Two average characters are held back as a margin, so this width leaves no room at all.
    EXPECT_EQ(GUI::TruncateString(text, "...", font, fm.averageCharWidth() * 2), QString());
    // Half the text's own width forces a cut whatever font the system supplies. The start and the
    // file ending must survive it.
    const int width = fm.horizontalAdvance(text) / 2;
    const QString cut = GUI::TruncateString(text, "...", font, width);
    EXPECT_TRUE(cut.contains("..."));
    EXPECT_TRUE(cut.startsWith("Ein_"));
    EXPECT_TRUE(cut.endsWith(".tif"));
    EXPECT_LE(fm.horizontalAdvance(cut), width - 2 * fm.averageCharWidth());
}

TEST(Strings, MemorySize)
{
    struct Case { unsigned long bytes; const char* expected; };
    // The unit changes at 1000 MB but still divides by 1024: 1000 / 1024 = 0.98 is rounded to one
    // decimal and shown as 1 GB, while 999 stays in MB. The sizes also fit an unsigned long of 32
    // bits.
    const Case cases[] = {{0, "0 MB"},
                          {512ul << 20, "512 MB"},
                          {1536ul << 20, "1.5 GB"},
                          {1000ul << 20, "1 GB"},
                          {(1ul << 20) / 10, "0.1 MB"},
                          {999ul << 20, "999 MB"}};
    for (const Case& c : cases)
        EXPECT_EQ(GUI::CreateMemorySizeString(c.bytes), QString(c.expected)) << c.bytes;
}
