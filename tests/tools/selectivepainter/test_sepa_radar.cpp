// The selective painter's radar on a real widget in its 224 x 168 frame, fed by
// a small synthetic RGB48 source: the white outline of the whole image, the
// cross of a tiny zoom area, clicks and the wheel, and sources too narrow or too
// flat to be fitted, which must leave the update quietly with no picture.
#include "support/engine_start.h"
#include "tools/selectivepainter/sepa_radar.h"

#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A source of one colour (well apart from white and from any theme grey).
class Source : public ISePa_ImageSource {
public:
    // Replaces the picture and may move the pixel storage, so an image description handed out
    // earlier must not be used after this call.
    void Set(int w, int h)
    {
        width = w;
        height = h;
        pixels.assign(size_t(w) * size_t(h) * 3, 0);
        for (size_t i = 0; i < pixels.size(); i += 3) {
            pixels[i] = 0x4000;
            pixels[i + 1] = 0x8000;
            pixels[i + 2] = 0xC000;
        }
    }
    // The pixels stay allocated; a width of 0 alone makes GetSourceImage return an invalid
    // description.
    void SetEmpty() { width = height = 0; }
    // The result points into this object's own storage and copies nothing. The cast is needed
    // because the description takes a non-const pointer.
    Helper::SImageMetric GetSourceImage() const override
    {
        if (width == 0)
            return Helper::SImageMetric();
        return Helper::SImageMetric(const_cast<unsigned short*>(pixels.data()), Helper::CSize(width, height));
    }

private:
    std::vector<unsigned short> pixels;
    int width = 0;
    int height = 0;
};

bool IsWhite(QRgb c) { return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255; }

// Bounding box of the pixels that pass `test`; null when none does.
template <typename F>
QRect BoundingBox(const QImage& image, F test)
{
    // The box starts as a null rectangle, and united() with a null rectangle returns the other
    // one, so the first match needs no special case.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y)))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// A mouse move delivered as the window system would, with the buttons held.
void Move(QWidget* w, const QPoint& pos, Qt::MouseButtons buttons)
{
    // A move changes no button, hence NoButton as its cause; the buttons held during it go in the
    // next argument, which is how a widget tells a drag from a plain move. sendEvent delivers at
    // once, so signals can be checked right after the call.
    QMouseEvent event(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// The host widget is the radar's parent and deletes it, so radar is a plain pointer. The source is
// declared before the host and therefore outlives the widget that reads from it.
class SePaRadar : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        radar = new CSePa_Radar(&source, &host);
        radar->setGeometry(0, 0, 224, 168);
        host.resize(300, 200);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // grab() paints the widget on the spot. One fixed 32-bit format lets the tests compare pixels
    // as QRgb values.
    QImage Grab() { return radar->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    Source source;
    QWidget host;
    CSePa_Radar* radar = nullptr;
};

TEST_F(SePaRadar, WholeImageZoomAreaFramesTheWholePicture)
{
    source.Set(400, 300);
    radar->Update(CSePa_Radar::uiUPDATE_RADAR);
    ASSERT_FALSE(radar->pixmap().isNull());
    const QImage shot = Grab();
    // The alpha bits are forced on for both sides of the comparison, so only the colour decides.
    // The picture is then whatever differs from the background, its white outline included.
    const QRgb background = radar->iBackgroundColor().rgb() | 0xff000000u;
    const QRect picture = BoundingBox(shot, [&](QRgb c) { return (c | 0xff000000u) != background; });
    const QRect frame = BoundingBox(shot, IsWhite);
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_EQ(frame, picture) << "the outline is the picture's edge";
    // Inside the 3-pixel border, and centred in it.
    EXPECT_GE(picture.left(), CSePa_Radar::iBORDER);
    EXPECT_GE(picture.top(), CSePa_Radar::iBORDER);
    // QRect::right() is left + width - 1, so 223 and 167 are the last column and row of the 224 x
    // 168 widget. The margins may differ by 1 when the free space is odd.
    EXPECT_LE(std::abs((picture.left() - 0) - (223 - picture.right())), 1);
    EXPECT_LE(std::abs((picture.top() - 0) - (167 - picture.bottom())), 1);
    // Equal bounding boxes could come from a few white pixels at the extremes, so all four edges
    // are walked to prove a closed outline.
    for (int x = picture.left(); x <= picture.right(); ++x) {
        EXPECT_TRUE(IsWhite(shot.pixel(x, picture.top())));
        EXPECT_TRUE(IsWhite(shot.pixel(x, picture.bottom())));
    }
    for (int y = picture.top(); y <= picture.bottom(); ++y) {
        EXPECT_TRUE(IsWhite(shot.pixel(picture.left(), y)));
        EXPECT_TRUE(IsWhite(shot.pixel(picture.right(), y)));
    }
    EXPECT_FALSE(IsWhite(shot.pixel(picture.center())));
}

TEST_F(SePaRadar, WideImageIsLetterBoxedOnTheBackground)
{
    source.Set(800, 200);
    radar->Update(CSePa_Radar::uiUPDATE_RADAR);
    const QImage shot = Grab();
    const QRgb background = radar->iBackgroundColor().rgb() | 0xff000000u;
    const QRect picture = BoundingBox(shot, [&](QRgb c) { return (c | 0xff000000u) != background; });
    ASSERT_FALSE(picture.isEmpty());
    // With the border on both sides 218 pixels of width are left, which makes a 4:1 picture about
    // 54.5 high. Rounded to 54 or 55 the ratio is 4.04 or 3.96, so the tolerance has to allow for
    // whole pixels.
    EXPECT_NEAR(double(picture.width()) / picture.height(), 4.0, 0.1);
    EXPECT_LE(std::abs(picture.top() - (167 - picture.bottom())), 1) << "centred vertically";
    EXPECT_EQ(shot.pixel(112, 10) | 0xff000000u, background);
}

TEST_F(SePaRadar, TinyZoomAreaDrawsACrossOfSizeSixAtItsCentre)
{
    source.Set(400, 300);
    radar->Update(CSePa_Radar::uiUPDATE_RADAR);
    // repaint() draws immediately and does not wait for the event loop, so the rectangle is read
    // after a paint with the new picture.
    radar->repaint();
    const QRect picture = radar->ImageRect();
    ASSERT_FALSE(picture.isEmpty());
    // On a picture about 216 pixels wide this area covers less than half a pixel. An outline would
    // be lost at that size, so a cross marks the place.
    radar->OnSetZoomAera(QRectF(0.5, 0.5, 0.002, 0.002));
    radar->Update(0);
    const QImage shot = Grab();
    const QRect cross = BoundingBox(shot, IsWhite);
    ASSERT_FALSE(cross.isEmpty());
    // A diagonal from -3 to +3 spans 6 or 7 pixels, depending on whether its end point is drawn.
    EXPECT_GE(cross.width(), 6);
    EXPECT_LE(cross.width(), 7);
    EXPECT_GE(cross.height(), 6);
    EXPECT_LE(cross.height(), 7);
    EXPECT_LE(std::abs(cross.center().x() - picture.center().x()), 1);
    EXPECT_LE(std::abs(cross.center().y() - picture.center().y()), 1);
    // An X: both diagonals, not a filled square.
    EXPECT_TRUE(IsWhite(shot.pixel(cross.topLeft())));
    EXPECT_TRUE(IsWhite(shot.pixel(cross.bottomRight())));
    // The middle of the top row lies between the two diagonals; a filled square or a frame would
    // be white here.
    EXPECT_FALSE(IsWhite(shot.pixel(cross.left() + 3, cross.top())));
}

TEST_F(SePaRadar, PressAndDragMoveTheCentreTheWheelZooms)
{
    source.Set(400, 300);
    radar->Update(CSePa_Radar::uiUPDATE_RADAR);
    radar->repaint();
    const QRect picture = radar->ImageRect();
    ASSERT_FALSE(picture.isEmpty());
    QSignalSpy centre(radar, &CSePa_Radar::SigSetZoomCenter);
    QSignalSpy wheel(radar, &CSePa_Radar::SigWheel);

    QTest::mousePress(radar, Qt::LeftButton, {}, picture.center());
    // The press alone already moves the centre, without waiting for a drag. The position is sent
    // as a fraction of the picture, and 0.02 allows for about four pixels.
    ASSERT_EQ(centre.size(), 1);
    const QPointF mid = centre.at(0).at(0).toPointF();
    EXPECT_NEAR(mid.x(), 0.5, 0.02);
    EXPECT_NEAR(mid.y(), 0.5, 0.02);
    // The widget's corner lies in the margin, left of and above the picture, so both fractions
    // come out negative. Receivers of the signal have to expect values outside 0 to 1.
    Move(radar, QPoint(0, 0), Qt::LeftButton);
    ASSERT_EQ(centre.size(), 2);
    const QPointF beside = centre.at(1).at(0).toPointF();
    EXPECT_LT(beside.x(), 0.0) << "the margin gives a fraction outside the image; the view clamps it";
    EXPECT_LT(beside.y(), 0.0);
    QTest::mouseRelease(radar, Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_FALSE(radar->IsDragging());
    Move(radar, picture.center(), Qt::NoButton);
    EXPECT_EQ(centre.size(), 2) << "a move without a button only reaches the base";

    QWheelEvent event(QPointF(picture.center()), QPointF(radar->mapToGlobal(picture.center())), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(radar, &event);
    ASSERT_EQ(wheel.size(), 1);
    // The vertical angle delta is passed on unscaled; 120 is one notch of an ordinary wheel.
    EXPECT_EQ(wheel.at(0).at(0).toInt(), 120);
}

// A source whose fitted side falls below one pixel shows no picture and throws nothing.
TEST_F(SePaRadar, NarrowAndFlatSourcesDoNotThrow)
{
    struct Case {
        int w, h;
        bool picture;
    };
    // The usable height is 162, so 1 x 300 shrinks to a width of about 0.54 and still gets a
    // picture, while 1 x 1000 comes to about 0.16 and gets none. That fits rounding to the nearest
    // pixel, not cutting off. The 2000 x 1 case does the same for the height.
    for (const Case& c : {Case{1, 300, true}, Case{1, 1000, false}, Case{2000, 1, false}, Case{1, 5000, false}}) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        // Each case starts from a good picture, so a null pixmap afterwards is the result of the
        // update and not a leftover from the case before.
        source.Set(400, 300);
        radar->Update(CSePa_Radar::uiUPDATE_RADAR);
        ASSERT_FALSE(radar->pixmap().isNull());
        source.Set(c.w, c.h);
        EXPECT_NO_THROW(radar->Update(CSePa_Radar::uiUPDATE_RADAR));
        EXPECT_EQ(!radar->pixmap().isNull(), c.picture);
        if (c.picture) {
            EXPECT_GE(radar->pixmap().width(), 1);
            EXPECT_GE(radar->pixmap().height(), 1);
        }
        // Painting without a picture has to work too, not just the update.
        EXPECT_NO_THROW(Grab());
    }
}

TEST_F(SePaRadar, AnInvalidSourceKeepsThePictureAndOnlyTheRadarFlagReloads)
{
    source.Set(400, 300);
    radar->Update(CSePa_Radar::uiUPDATE_RADAR);
    // The cache key changes when a pixmap is replaced or modified, so an equal key proves that the
    // picture was not rebuilt, which comparing pixels could not.
    const qint64 key = radar->pixmap().cacheKey();
    source.SetEmpty();
    // An invalid source leaves the old picture in place. This differs from a valid source that is
    // too narrow to fit, which clears it.
    radar->Update(CSePa_Radar::uiUPDATE_RADAR);
    EXPECT_EQ(radar->pixmap().cacheKey(), key);
    source.Set(200, 100);
    // The source has a new size by now, but without the radar flag it is not read again.
    radar->Update(0x01 | 0x04 | 0x08 | 0x10);
    EXPECT_EQ(radar->pixmap().cacheKey(), key) << "other flags only repaint";
    // Init drops the picture, so the radar stays empty until the next update with the radar flag.
    // The zoom area is then the whole image.
    radar->Init();
    EXPECT_TRUE(radar->pixmap().isNull());
    EXPECT_EQ(radar->ZoomAeraRel(), QRectF(0, 0, 1, 1));
}

} // namespace
