// The caption road of the result writer: the crop window's caption rule (size
// class, top or bottom, nothing for an unknown class), the text mask sampled back
// from a reduced caption image, the shadow and background around the text, and
// a caption burnt into a real written file.
#include "mainwindow/output/resultwriter.h"
#include "mainwindow/shell/subwindows.h"
#include "mainwindow/test_writer_fixture.h"
#include "tools/crop/cropcaption.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using namespace ResultWriter;
using namespace writertest;

namespace {

// Rows holding at least one non-black pixel of a caption image: first and last, -1 if none.
struct SInk {
    int top = -1, bottom = -1;
    bool pureWhite = false; // some pixel is exactly opaque white
    bool grey = true;       // every inked pixel is a grey (r = g = b)
};
SInk Ink(const QImage& img)
{
    SInk ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if ((p & 0x00FFFFFFu) == 0)
                continue;
            if (ink.top < 0)
                ink.top = y;
            ink.bottom = y;
            ink.pureWhite |= p == 0xFFFFFFFFu;
            ink.grey &= qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
        }
    return ink;
}

QImage Caption(int w, int h, const SCropData& data)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(0xFF000000u);
    QPainter p(&img);
    CropCaption::Draw(p, data);
    return img;
}

TEST(CropCaption, PointSizeAndMarginBySizeClass)
{
    struct {
        int w, h, sizeClass;
        double points; // 0: nothing drawn
    } cases[] = {
        {400, 300, 0, 7.5},  {400, 300, 1, 10.0}, {400, 300, 2, 15.0}, {300, 400, 2, 15.0},
        {1, 1, 0, 0.025},    {400, 300, 3, 0.0},  {400, 300, -1, 0.0}, {0, 300, 1, 0.0},
        {400, 0, 1, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CropCaption::PointSize(c.w, c.h, c.sizeClass), c.points) << c.w << "x" << c.h << " " << c.sizeClass;
    struct {
        int h, margin;
    } margins[] = {{300, 15}, {40, 2}, {39, 1}, {19, 1}, {1, 1}};
    for (const auto& m : margins)
        EXPECT_EQ(CropCaption::Margin(m.h), m.margin) << m.h;
}

TEST(CropCaption, DefaultsAreBottomSizeClassOneArial)
{
    SCropData data;
    data.strText = QStringLiteral("x");
    data.bTextBottom = false;
    data.iTextSize = 2;
    data.strFont = QStringLiteral("Serif");
    data.Reset();
    EXPECT_TRUE(data.bTextBottom);
    EXPECT_EQ(data.iTextSize, 1);
    EXPECT_EQ(data.strFont, QStringLiteral("Arial"));
    EXPECT_TRUE(data.strText.isEmpty());
    EXPECT_FALSE(data.bCropUsed);
}

TEST(CropCaption, TextIsWhiteCentredAtTheTopOrBottomAndGrowsWithTheSizeClass)
{
    const int W = 400, H = 300, margin = CropCaption::Margin(H);
    SCropData data;
    data.strText = QStringLiteral("Noctaro");
    int lastHeight = 0;
    for (int sizeClass = 0; sizeClass <= 2; ++sizeClass) {
        data.iTextSize = sizeClass;
        data.bTextBottom = true;
        const SInk bottom = Ink(Caption(W, H, data));
        ASSERT_GE(bottom.top, 0) << sizeClass;
        if (sizeClass == 2) { // small glyphs are all antialiased edge
            EXPECT_TRUE(bottom.pureWhite);
        }
        EXPECT_TRUE(bottom.grey);
        EXPECT_GT(bottom.top, H / 2);
        EXPECT_LT(bottom.bottom, H - margin);
        data.bTextBottom = false;
        const SInk top = Ink(Caption(W, H, data));
        ASSERT_GE(top.top, 0);
        EXPECT_GE(top.top, margin);
        EXPECT_LT(top.bottom, H / 2);
        const int height = bottom.bottom - bottom.top;
        EXPECT_GT(height, lastHeight) << sizeClass;
        lastHeight = height;
    }
    // Horizontally centred: the ink's left and right gaps differ by a few pixels at most.
    data.iTextSize = 2;
    const QImage img = Caption(W, H, data);
    int left = W, right = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if ((img.pixel(x, y) & 0x00FFFFFFu) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_LE(left, right);
    EXPECT_LE(std::abs(left - (W - 1 - right)), 4);
}

TEST(CropCaption, UnknownSizeClassDrawsNothingAndTheWindowUsesTheSameRule)
{
    SCropData data;
    data.strText = QStringLiteral("Noctaro");
    for (int sizeClass : {-1, 3, 7}) {
        data.iTextSize = sizeClass;
        EXPECT_EQ(Ink(Caption(200, 100, data)).top, -1) << sizeClass;
    }
    data.iTextSize = 1;
    CCropWindow window(nullptr, CCropWindow::eRESULT_IMAGE);
    QImage viaWindow(200, 100, QImage::Format_RGB32);
    viaWindow.fill(0xFF000000u);
    {
        QPainter p(&viaWindow);
        p.setPen(Qt::red);
        window.DrawText(p, data);
        EXPECT_EQ(p.pen().color(), QColor(Qt::red)); // the painter's state is left alone
    }
    EXPECT_EQ(viaWindow, Caption(200, 100, data));
}

class WriterCaptionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        ASSERT_TRUE(dir_.isValid());
    }
    QString Path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }
    QTemporaryDir dir_;
    SContext ctx_;
};

// The shadow weight of a non-text pixel with `count` text pixels in its window of `area`.
unsigned short Shade(unsigned v, int count, int area)
{
    const unsigned w = unsigned(float(area - count) / float(area) * 256.f);
    return (unsigned short)((w * v) >> 8);
}

TEST_F(WriterCaptionTest, BlockCaptionGetsShadowBackgroundAndBlendedText)
{
    const int W = 200, H = 120;
    const std::vector<unsigned short> grey(size_t(W) * H * 3, 40000);
    SCropData crop;
    crop.strText = QStringLiteral("Noctaro");
    crop.bTextBackground = true;
    // A block caption, so the text box is known exactly: columns 80..119, rows 50..69.
    detail::CaptionPainter paint = [](QPainter& p, const QSize&, const SCropData&) { p.fillRect(80, 50, 40, 20, Qt::white); };
    std::vector<unsigned short> out;
    int cw = 0, ch = 0;
    ASSERT_TRUE(detail::CropAndCaption(grey.data(), W, H, crop, out, &cw, &ch, paint));
    ASSERT_EQ(cw, W);
    ASSERT_EQ(ch, H);
    auto at = [&](int x, int y) { return out[(size_t(y) * W + x) * 3]; };
    const auto times = [](unsigned v, int n) {
        while (n-- > 0)
            v = (v * 240u) >> 8;
        return (unsigned short)v;
    };
    // Text keeps its own value through the shadow: 180/256 white over 76/256 of the
    // four times darkened background.
    EXPECT_EQ(at(100, 60), (unsigned short)((times(40000, 4) * 76u + 65535u * 180u) >> 8));
    // Beside the text the shadow scales by the non-text share of the 11 x 11 window
    // (x = 78 sees text columns 80..83, x = 76 sees 80..81), then the background
    // box (pad 3) darkens four, three, ... times; x = 74 lies outside the shadow.
    EXPECT_EQ(at(78, 60), times(Shade(40000, 44, 121), 4));
    EXPECT_EQ(at(76, 60), times(Shade(40000, 22, 121), 3));
    EXPECT_EQ(at(74, 60), times(40000, 1));
    EXPECT_EQ(at(72, 60), 40000);
    EXPECT_EQ(at(5, 5), 40000);
}

TEST_F(WriterCaptionTest, WithoutBackgroundOnlyTheShadowDarkensAndATextlessCaptionChangesNothing)
{
    const int W = 120, H = 80;
    const std::vector<unsigned short> grey(size_t(W) * H * 3, 30000);
    SCropData crop;
    crop.strText = QStringLiteral("Noctaro");
    detail::CaptionPainter paint = [](QPainter& p, const QSize&, const SCropData&) { p.fillRect(50, 30, 1, 1, Qt::white); };
    std::vector<unsigned short> out;
    int cw = 0, ch = 0;
    ASSERT_TRUE(detail::CropAndCaption(grey.data(), W, H, crop, out, &cw, &ch, paint));
    auto at = [&](int x, int y) { return out[(size_t(y) * W + x) * 3]; };
    EXPECT_EQ(at(50, 30), (unsigned short)((30000u * 76u + 65535u * 180u) >> 8));
    EXPECT_EQ(at(46, 27), Shade(30000, 1, 121));
    EXPECT_EQ(at(44, 30), 30000);
    EXPECT_EQ(at(50, 24), 30000);

    // Nothing drawn (an empty box, also with the background flag): the crop is the image.
    crop.bTextBackground = true;
    paint = [](QPainter&, const QSize&, const SCropData&) {};
    ASSERT_TRUE(detail::CropAndCaption(grey.data(), W, H, crop, out, &cw, &ch, paint));
    EXPECT_EQ(out, grey);
}

TEST_F(WriterCaptionTest, LargeCropSamplesTheHalvedCaptionImageBack)
{
    // 20000 columns: the caption image is 10000 wide (factor 2) and each of its
    // columns covers two crop columns.
    const int W = 20000, H = 12;
    const std::vector<unsigned short> grey(size_t(W) * H * 3, 20000);
    SCropData crop;
    crop.strText = QStringLiteral("Noctaro");
    QSize seen;
    detail::CaptionPainter paint = [&](QPainter& p, const QSize& size, const SCropData&) {
        seen = size;
        p.fillRect(5000, 2, 3, 2, Qt::white);
    };
    std::vector<unsigned short> out;
    int cw = 0, ch = 0;
    ASSERT_TRUE(detail::CropAndCaption(grey.data(), W, H, crop, out, &cw, &ch, paint));
    EXPECT_EQ(seen, QSize(10000, 6));
    const unsigned short text = (unsigned short)((20000u * 76u + 65535u * 180u) >> 8);
    for (int x = 9996; x < 10010; ++x)
        for (int y = 3; y < 9; ++y) {
            const bool isText = x >= 10000 && x < 10006 && y >= 4 && y < 8;
            if (isText)
                EXPECT_EQ(out[(size_t(y) * W + x) * 3], text) << x << "," << y;
            else
                EXPECT_LT(out[(size_t(y) * W + x) * 3], text) << x << "," << y;
        }
}

// The real caption rule, through the whole writer into a 16-bit PNG.
struct SFileCase {
    const char* name;
    bool bottom;
    int sizeClass;
    float left, top, right, bottom_; // the selection
};

TEST_F(WriterCaptionTest, CaptionIsBurntIntoTheWrittenFile)
{
    const int W = 320, H = 200;
    const unsigned short base = 30000;
    const std::vector<unsigned short> grey(size_t(W) * H * 3, base);
    const SFileCase cases[] = {
        {"bottom.png", true, 2, 0.f, 0.f, 1.f, 1.f},
        {"top.png", false, 1, 0.f, 0.f, 1.f, 1.f},
        {"cropped.png", true, 2, 0.25f, 0.1f, 0.75f, 0.9f},
        {"unknown.png", true, 5, 0.f, 0.f, 1.f, 1.f},
    };
    for (const SFileCase& c : cases) {
        SCropData crop;
        crop.strText = QStringLiteral("Noctaro 2026");
        crop.bTextBottom = c.bottom;
        crop.iTextSize = c.sizeClass;
        crop.SelectionRel.Set(c.left, c.top, c.right, c.bottom_);
        const QString path = Path(QLatin1String(c.name));
        ASSERT_EQ(SaveImageFile(path, grey.data(), 100, W, H, QString(), &crop, ctx_), EStatus::Ok) << c.name;
        const SReadBack r = ReadBack(path);
        ASSERT_EQ(r.type, FIT_RGB16);
        const int cw = int(c.right * W) - int(c.left * W), ch = int(c.bottom_ * H) - int(c.top * H);
        ASSERT_EQ(r.w, cw) << c.name;
        ASSERT_EQ(r.h, ch) << c.name;
        auto at = [&](int x, int y) { return r.rgb[(size_t(y) * cw + x) * 3]; };
        const unsigned short text = (unsigned short)((base * 76u + 65535u * 180u) >> 8);
        int textTop = ch, textBottom = -1, darkerNextToText = 0, brighter = 0;
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) {
                const unsigned short v = at(x, y);
                if (v == text) {
                    textTop = std::min(textTop, y);
                    textBottom = std::max(textBottom, y);
                    if (x + 1 < cw && at(x + 1, y) < base)
                        ++darkerNextToText;
                } else if (v > base) {
                    ++brighter;
                }
            }
        EXPECT_EQ(brighter, 0) << c.name; // the only bright pixels are text pixels
        if (c.sizeClass > 2) {
            EXPECT_EQ(textBottom, -1) << c.name;
            EXPECT_EQ(r.rgb, std::vector<unsigned short>(size_t(cw) * ch * 3, base)) << c.name;
            continue;
        }
        ASSERT_GE(textBottom, 0) << c.name;
        const int margin = CropCaption::Margin(ch);
        if (c.bottom) {
            EXPECT_GT(textTop, ch / 2) << c.name;
            EXPECT_LT(textBottom, ch - margin) << c.name;
        } else {
            EXPECT_GE(textTop, margin) << c.name;
            EXPECT_LT(textBottom, ch / 2) << c.name;
        }
        EXPECT_GT(darkerNextToText, 0) << c.name;
        // Far from the text the image is unchanged.
        const int farRow = c.bottom ? 0 : ch - 1;
        EXPECT_EQ(at(0, farRow), base) << c.name;
        EXPECT_EQ(at(cw - 1, farRow), base) << c.name;
    }
}

} // namespace
