// The compare window opened by Show and answered from inside its running loop:
// its answers, the display modes with the real composer, the captions, the
// radar switch, moving the picture with the mouse, and pictures without pixels.
#include "support/engine_start.h"
#include "tools/srcompare/srcompareview.h"
#include "tools/srcompare/srcomparewindow.h"
#include "tools/common/toollog.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The two colours differ in red and in blue, so a single pixel tells which picture it came from.
// The alpha byte must be FF because the tests compare whole QRgb values read from the composed
// image.
constexpr QRgb kSOURCE = 0xFFA01010; // high bytes of the source picture's samples
constexpr QRgb kZOOMED = 0xFF1010B0;

// Fills w x h pixels of three interleaved 16-bit samples in the order red, green, blue. A width or
// height of 0 gives an empty vector. Negative sizes must not get here, as size_t would turn them
// into huge counts.
std::vector<unsigned short> Plain(int w, int h, QRgb c)
{
    std::vector<unsigned short> px(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < px.size(); i += 3) {
        // The middle of each high byte, so sampling cannot tip it to a neighbour.
        px[i] = static_cast<unsigned short>((qRed(c) << 8) | 0x80);
        // A byte of 0x10 becomes 0x1080, which keeps 0x10 as its high byte even if sampling shifts
        // it by up to 127.
        px[i + 1] = static_cast<unsigned short>((qGreen(c) << 8) | 0x80);
        px[i + 2] = static_cast<unsigned short>((qBlue(c) << 8) | 0x80);
    }
    return px;
}

// Delivers the event synchronously, so a test can check the widget on the next line. `pos` is in
// the widget's coordinates. `button` is the one that changed, NoButton for a move, and `buttons`
// are those held after the event, so a release passes NoButton there.
void Mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class SRCompareWindowTest : public ::testing::Test {
protected:
    // Runs before the first fixture is built, so the engine is started before any m_Window exists.
    static void SetUpTestSuite() { testsupport::StartEngineOnce(); }

    // Opens the window on a source of sw x sh and a zoomed picture of zw x zh, runs
    // `script` once the window is visible inside its own loop, then `close`.
    int Run(int sw, int sh, int zw, int zh, std::function<void()> script, std::function<void()> close)
    {
        // The record holds raw pointers, so the samples stay in members while Show() runs.
        // Negative sizes are clamped for the buffers but reach the record unchanged.
        m_Source = Plain(std::max(sw, 0), std::max(sh, 0), kSOURCE);
        m_Zoomed = Plain(std::max(zw, 0), std::max(zh, 0), kZOOMED);
        MP_SRCOMPARE_DATA d{};
        d.imageA = m_Source.data();
        d.widthA = sw;
        d.heightA = sh;
        d.imageB = m_Zoomed.data();
        d.widthB = zw;
        d.heightB = zh;
        d.initCenterX = 0.5f;
        d.initCenterY = 0.5f;
        return Run(d, std::move(script), std::move(close));
    }
    // Show() blocks until the window is answered, so the script has to run from a timer that the
    // window's own loop serves. The locals captured by reference outlive the lambda's use because
    // Show() returns before they go.
    int Run(const MP_SRCOMPARE_DATA& d, std::function<void()> script, std::function<void()> close)
    {
        bool ran = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (ran || !m_Window.isVisible())
                return;
            // Set before the script runs: a script that lets events through could otherwise be
            // entered a second time by the timer.
            ran = true;
            poll.stop();
            script();
            // A failed ASSERT in the script returns from the script alone, so this still runs and
            // Show() comes back instead of leaving the test hanging.
            close();
        });
        poll.start(20);
        const int result = m_Window.Show(d);
        EXPECT_TRUE(ran);
        return result;
    }
    void Save() { m_Window.PageControls()->m_pSaveButton->click(); }
    // Sends a real press and release to the button, where Save() triggers it directly. `mode`
    // indexes the button array, and the tests use 0 to 3.
    void PressMode(int mode) { QTest::mouseClick(m_Window.TopControls()->m_pDisplayModeButtons[mode], Qt::LeftButton); }
    CSuRe_Image* View() { return m_Window.Image(); }

    // One window serves all showings within a test, so a second Run() also checks what Show()
    // resets. Each test gets a new fixture and with it a new window.
    CSRCompareWindow m_Window{nullptr};
    std::vector<unsigned short> m_Source, m_Zoomed;
};

TEST_F(SRCompareWindowTest, SaveDiscardTheCloseBoxAndAControlledCloseAnswer)
{
    ToolLog::CCapture log;
    EXPECT_EQ(Run(40, 30, 80, 60, [] {}, [this] { Save(); }), GUI::CDialog::eACCEPTED);
    EXPECT_EQ(Run(40, 30, 80, 60, [] {}, [this] { m_Window.PageControls()->m_pDiscardButton->click(); }),
              GUI::CDialog::eREJECTED);
    EXPECT_EQ(Run(40, 30, 80, 60, [] {}, [this] { m_Window.close(); }), GUI::CDialog::eREJECTED);
    EXPECT_EQ(Run(40, 30, 80, 60, [] {}, [this] { m_Window.CloseControlled(); }),
              GUI::CDialog::eCONTROLLED_CLOSED);
    // Four closings leave two lines. Comparing the whole list also proves that neither the close
    // box nor CloseControlled() logs as a save or a discard.
    EXPECT_EQ(log.Lines(), (QStringList{"CSRCompareWindow::OnSave()", "CSRCompareWindow::OnDiscard()"}));
    EXPECT_TRUE(View()->ViewImage().isNull()) << "the pictures live only while the window runs";
    EXPECT_EQ(m_Window.windowTitle(), "SRCompare Window");
    EXPECT_EQ(m_Window.size(), CSRCompareWindow::WindowSize(QGuiApplication::primaryScreen()->geometry().size()));
}

TEST_F(SRCompareWindowTest, EachDisplayModeShowsItsSidesAtTheSplitColumn)
{
    struct Case {
        int mode;
        QRgb left, right;
        const char *leftCaption, *rightCaption;
    };
    // Modes 0 and 1 split one picture at a line, 2 and 3 set two side by side. Even modes have the
    // zoomed picture on the left, odd modes the source.
    const Case cases[] = {{0, kZOOMED, kSOURCE, "Gezoomtes Bild", "Originales Bild"},
                          {1, kSOURCE, kZOOMED, "Originales Bild", "Gezoomtes Bild"},
                          {2, kZOOMED, kSOURCE, "Gezoomtes Bild", "Originales Bild"},
                          {3, kSOURCE, kZOOMED, "Originales Bild", "Gezoomtes Bild"}};
    Run(40, 30, 80, 60,
        [&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.mode);
                PressMode(c.mode);
                EXPECT_EQ(m_Window.TopControls()->DisplayMode(), c.mode);
                EXPECT_TRUE(m_Window.TopControls()->m_pDisplayModeButtons[c.mode]->isChecked());
                const QImage& img = View()->ViewImage();
                ASSERT_FALSE(img.isNull());
                // The small picture is shown whole: twice its width side by side.
                EXPECT_EQ(img.size(), QSize(c.mode >= 2 ? 160 : 80, 60));
                const int split = View()->Data().split;
                // The split is counted in columns of the composed image, not of the view. For a
                // view 160 wide the centre is (160 - 1) / 2 = 79; if the visible part started at
                // column 40, the split would be 39.
                EXPECT_EQ(split, c.mode >= 2 ? 79 : (View()->ViewRect().width() - 1) / 2 - View()->VisibleRect().x());
                // Both neighbours of the line are read below, so split - 1 and split must lie
                // inside the image.
                ASSERT_GT(split, 0);
                ASSERT_LT(split, img.width());
                EXPECT_EQ(img.pixel(split - 1, 30), c.left);
                // The split column itself already belongs to the right side.
                EXPECT_EQ(img.pixel(split, 30), c.right);
                EXPECT_EQ(m_Window.InfoArea()->m_pLeftLabel->text(), c.leftCaption);
                EXPECT_EQ(m_Window.InfoArea()->m_pRightLabel->text(), c.rightCaption);
            }
        },
        [this] { Save(); });
}

TEST_F(SRCompareWindowTest, ModeChangesWithinATypeRecomposeAndAcrossTypesPlaceAnew)
{
    ToolLog::CCapture log;
    Run(40, 30, 80, 60,
        [&] {
            // Created once the window is up, so signals sent while Show() prepares it are not
            // counted.
            QSignalSpy spy(m_Window.TopControls(), &CSuRe_TopControls::SigUpdate);
            PressMode(1);
            PressMode(2);
            PressMode(3);
            PressMode(0);
            ASSERT_EQ(spy.count(), 4);
            // The presses go 0 to 1, 1 to 2, 2 to 3 and 3 to 0. Modes 0 and 1 share a type, as do
            // 2 and 3, so the value alternates: 8 when the type stays, 9 when it changes.
            EXPECT_EQ(spy[0][0].toUInt(), 8u);
            EXPECT_EQ(spy[1][0].toUInt(), 9u);
            EXPECT_EQ(spy[2][0].toUInt(), 8u);
            EXPECT_EQ(spy[3][0].toUInt(), 9u);
            m_Window.TopControls()->m_pQualityButton->click();
            EXPECT_EQ(m_Window.TopControls()->QualityMode(), 1);
            EXPECT_EQ(View()->Data().qualityA, 1u);
        },
        [this] { Save(); });
    EXPECT_TRUE(log.Lines().contains("CSuRe_TopControls::OnDisplayModeChanged() -> 2"));
    EXPECT_TRUE(log.Lines().contains("CSuRe_TopControls::OnQualityModeChanged() -> 1"));
    // Every showing starts again from mode 0 and plain sampling.
    Run(40, 30, 80, 60,
        [&] {
            EXPECT_EQ(m_Window.TopControls()->DisplayMode(), 0);
            // The showing before left quality at 1 on this same window, so an unchecked button
            // proves the reset.
            EXPECT_FALSE(m_Window.TopControls()->m_pQualityButton->isChecked());
            EXPECT_EQ(m_Window.InfoArea()->m_pLeftLabel->text(), "Gezoomtes Bild");
        },
        [this] { Save(); });
}

TEST_F(SRCompareWindowTest, TheRadarButtonIsEnabledOnlyWhenThePictureDoesNotFit)
{
    Run(40, 30, 80, 60,
        [&] {
            EXPECT_FALSE(View()->IsRadarNeeded());
            EXPECT_FALSE(m_Window.TopControls()->m_pRadarButton->isEnabled());
            // The user's switch and the need for a radar are separate, and ShowRadar() wants both.
            // Here the switch is on but the need is missing; in the large picture below the need
            // stays and the click turns the switch off.
            EXPECT_TRUE(m_Window.TopControls()->m_pRadarButton->isChecked());
            EXPECT_FALSE(View()->ShowRadar());
        },
        [this] { Save(); });
    Run(300, 200, 1500, 1000,
        [&] {
            EXPECT_TRUE(View()->IsRadarNeeded());
            EXPECT_TRUE(m_Window.TopControls()->m_pRadarButton->isEnabled());
            EXPECT_TRUE(View()->ShowRadar());
            EXPECT_FALSE(View()->RadarImage().isNull());
            EXPECT_TRUE(View()->RadarImageRect().contains(View()->RadarViewRect()));
            m_Window.TopControls()->m_pRadarButton->click();
            EXPECT_FALSE(View()->ShowRadar()) << "switched off by the user";
        },
        [this] { Save(); });
}

TEST_F(SRCompareWindowTest, DraggingMovesThePictureUpToItsLimitsAndADoubleClickCentresIt)
{
    Run(300, 200, 1500, 1000,
        [&] {
            CSuRe_Image* v = View();
            EXPECT_EQ(v->PicCenterPos(), QPointF(0.5, 0.5));
            // Drag the picture 30 px to the left: the view shows 30 picture pixels further right.
            const QPoint start = v->VisibleRect().translated(v->ImageDrawTranslation()).center() + QPoint(0, 40);
            ASSERT_TRUE(v->IsHittingImage(start));
            Mouse(v, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
            EXPECT_EQ(v->MouseMode(), 1);
            Mouse(v, QEvent::MouseMove, start - QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
            // The picture is shown pixel for pixel, so 30 of 1500 columns move the centre by 0.02,
            // from 0.5 to 0.52.
            EXPECT_NEAR(v->PicCenterPos().x(), 0.5 + 30.0 / 1500.0, 1e-6);
            EXPECT_NEAR(v->PicCenterPos().y(), 0.5, 1e-6);
            // Far beyond the bottom edge: held at the limit, and the centre names the point shown there.
            Mouse(v, QEvent::MouseMove, start - QPoint(30, 5000), Qt::NoButton, Qt::LeftButton);
            Mouse(v, QEvent::MouseButtonRelease, start - QPoint(30, 5000), Qt::LeftButton, Qt::NoButton);
            EXPECT_EQ(v->MouseMode(), 0);
            const auto limits = v->PicTranslationLimit();
            // Dragging up lowers the translation, so it stops at the first of the pair, the
            // minimum.
            EXPECT_EQ(v->PicTranslation().y(), limits.first.y());
            const int vh = v->ViewRect().height();
            // At the limit the last vh rows are shown and the reference lies in their middle. With
            // vh = 400 those are rows 600 to 999, and the centre is (1000 - 200) / 1000 = 0.8.
            EXPECT_NEAR(v->PicCenterPos().y(), (1000.0 - vh / 2) / 1000.0, 1e-6);
            EXPECT_NEAR(v->PicCenterPos().x(), 0.5 + 30.0 / 1500.0, 1e-6);
            // A double click away from the radar centres again.
            const QPoint centre = v->rect().center() + QPoint(0, v->height() / 4);
            ASSERT_FALSE(v->IsHittingRadar(centre));
            QTest::mouseDClick(v, Qt::LeftButton, Qt::NoModifier, centre);
            // The picture's middle returns to the reference; the spot that was clicked plays no
            // part.
            EXPECT_EQ(v->PicCenterPos(), QPointF(0.5, 0.5));
        },
        [this] { Save(); });
}

TEST_F(SRCompareWindowTest, TheRadarPlacesThePictureAndItsMarginDoesNothing)
{
    Run(300, 200, 1500, 1000,
        [&] {
            CSuRe_Image* v = View();
            const QRect radar = v->RadarImageRect();
            ASSERT_FALSE(radar.isEmpty());
            // The radar's frame outside its picture: nothing moves.
            const QPoint margin(radar.left() - 3, radar.center().y());
            ASSERT_TRUE(v->IsHittingRadar(margin));
            Mouse(v, QEvent::MouseButtonPress, margin, Qt::LeftButton, Qt::LeftButton);
            EXPECT_EQ(v->MouseMode(), 0);
            EXPECT_EQ(v->PicCenterPos(), QPointF(0.5, 0.5));
            Mouse(v, QEvent::MouseButtonRelease, margin, Qt::LeftButton, Qt::NoButton);
            // A click at a quarter of the radar puts the picture's quarter point at the reference.
            const QPoint quarter(radar.left() + radar.width() / 4, radar.top() + radar.height() / 4);
            Mouse(v, QEvent::MouseButtonPress, quarter, Qt::LeftButton, Qt::LeftButton);
            EXPECT_EQ(v->MouseMode(), 2);
            Mouse(v, QEvent::MouseButtonRelease, quarter, Qt::LeftButton, Qt::NoButton);
            // The expected value repeats the integer division of the click point: a radar 150 wide
            // is clicked at 37, which is 0.2467 and not 0.25. The tolerance is two picture pixels,
            // as translations are whole pixels.
            EXPECT_NEAR(v->PicCenterPos().x(), float(radar.width() / 4) / float(radar.width()), 2.0 / 1500.0);
            EXPECT_NEAR(v->PicCenterPos().y(), float(radar.height() / 4) / float(radar.height()), 2.0 / 1000.0);
        },
        [this] { Save(); });
}

TEST_F(SRCompareWindowTest, PicturesWithoutPixelsShowNothingAndStillAnswer)
{
    // A zoomed picture of width or height 0, or a missing one, is nothing to show.
    for (const auto& [zw, zh] : {std::pair{0, 60}, std::pair{80, 0}}) {
        EXPECT_EQ(Run(40, 30, zw, zh,
                      [&] {
                          EXPECT_TRUE(View()->ViewImage().isNull());
                          EXPECT_TRUE(View()->RadarImageRect().isEmpty());
                          EXPECT_FALSE(m_Window.TopControls()->m_pRadarButton->isEnabled());
                          // Changing to another type must also cope with having nothing to
                          // compose.
                          PressMode(2);
                          EXPECT_TRUE(View()->ViewImage().isNull());
                      },
                      [this] { Save(); }),
                  GUI::CDialog::eACCEPTED);
    }
    // The sizes are valid here and the image pointers stay null, so the pointers alone say that
    // there is nothing to show.
    MP_SRCOMPARE_DATA missing{};
    missing.widthA = missing.widthB = 80;
    missing.heightA = missing.heightB = 60;
    EXPECT_EQ(Run(missing, [&] { EXPECT_TRUE(View()->ViewImage().isNull()); },
                  [this] { m_Window.PageControls()->m_pDiscardButton->click(); }),
              GUI::CDialog::eREJECTED);
}

TEST_F(SRCompareWindowTest, ScreenshotOfSplitAndSideBySide)
{
    // A picture with structure, so the two sides and the radar read in the picture.
    const int zw = 1200, zh = 800, sw = 300, sh = 200;
    std::vector<unsigned short> zoomed(size_t(zw) * zh * 3), source(size_t(sw) * sh * 3);
    auto paint = [](std::vector<unsigned short>& px, int w, int h, int cell) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned short* p = &px[(size_t(y) * w + x) * 3];
                const bool dark = ((x / cell) + (y / cell)) % 2 == 0;
                // Red grows from left to right and green from top to bottom. At x = 600 of 1200
                // the sample is 32767, and the last column gives 65480, which still fits 16 bits.
                p[0] = static_cast<unsigned short>((x * 65535) / w);
                p[1] = static_cast<unsigned short>((y * 65535) / h);
                p[2] = dark ? 12000 : 52000;
            }
    };
    paint(zoomed, zw, zh, 40);
    paint(source, sw, sh, 10);
    MP_SRCOMPARE_DATA d{};
    d.imageA = source.data();
    d.widthA = sw;
    d.heightA = sh;
    d.imageB = zoomed.data();
    d.widthB = zw;
    d.heightB = zh;
    // Off the middle on purpose: a start position that was ignored would show as 0.5.
    d.initCenterX = 0.4f;
    d.initCenterY = 0.6f;
    QImage split, side;
    Run(d,
        [&] {
            // One picture pixel is 1/1200, about 0.0008, so the tolerance allows for rounding to a
            // whole pixel.
            EXPECT_NEAR(View()->PicCenterPos().x(), 0.4, 1e-3) << "the record's start position";
            split = m_Window.grab().toImage();
            PressMode(2);
            side = m_Window.grab().toImage();
        },
        [this] { Save(); });
    ASSERT_FALSE(split.isNull());
    ASSERT_FALSE(side.isNull());
    EXPECT_NE(split, side);
    // Without this variable the test still compares the two grabs but writes no picture.
    const QString out = qEnvironmentVariable("NOCTARO_SCREENSHOT");
    if (!out.isEmpty()) {
        // Both modes one above the other in one picture.
        QImage both(split.width(), split.height() + side.height(), QImage::Format_ARGB32);
        QPainter p(&both);
        p.drawImage(0, 0, split);
        p.drawImage(0, split.height(), side);
        // The painter has to let go of the image before it is saved.
        p.end();
        EXPECT_TRUE(both.save(out));
    }
}

} // namespace
