// The full-window viewers driven frame by frame: the shared frame (period rates,
// view sizes, mouse rules), the panorama viewer's motion, settings file and timer,
// and the variants browser's grid, picking and tile table. A counting clock
// stands in for the time, so every period is known in advance.
#include "support/engine_start.h"

#include "app/ShortcutHelper.h"
#include "app/platform.h"
#include "views/hdralgorithmbrowser.h"
#include "views/hdrpanoramaview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Every call is `step` ms after the previous, so each frame lasts `step` ms.
ViewerFrame::Clock SteppingClock(double step)
{
    auto t = std::make_shared<double>(0.0);
    return [t, step] { return *t += step; };
}

void Send(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void Wheel(QWidget* w, int delta, Qt::MouseButtons buttons)
{
    QWheelEvent e(QPointF(5, 5), QPointF(w->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, delta), buttons,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

QList<int> Args(const QSignalSpy& spy, int i) { return {spy.at(i).at(0).toInt(), spy.at(i).at(1).toInt()}; }

} // namespace

TEST(ViewerFrame, PeriodSnapsToFiveRates)
{
    const std::pair<float, float> cases[] = {{0.0f, 16.66f}, {15.9f, 16.66f}, {16.0f, 33.33f}, {31.9f, 33.33f},
                                             {32.0f, 50.0f}, {48.9f, 50.0f},  {49.0f, 66.66f}, {64.9f, 66.66f},
                                             {65.0f, 100.0f}, {1000.0f, 100.0f}};
    for (const auto& [measured, rate] : cases)
        EXPECT_FLOAT_EQ(ViewerFrame::QuantisePeriod(measured), rate) << measured;
}

TEST(ViewerFrame, ViewSizeStepsDownUntilBelowTheScreen)
{
    struct Case {
        QSize screen;
        bool round;
        QSize view;
    };
    const Case cases[] = {
        {{1920, 1080}, false, {1728, 864}}, {{1920, 1080}, true, {1728, 864}},
        {{1000, 420}, false, {800, 400}},   {{1000, 420}, true, {832, 416}},
        {{1000, 10}, false, {100, 50}}, // no factor fits: the last try, 0.10, stays
        {{1001, 2000}, true, {896, 448}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ViewerFrame::ViewSize(c.screen, c.round), c.view) << c.screen.width() << "x" << c.screen.height();
}

TEST(ViewerFrame, MouseRulesOfTheThreeKinds)
{
    using Kind = HDRViewerScrollArea::Kind;
    for (Kind kind : {Kind::History, Kind::Algorithm, Kind::Panorama}) {
        HDRViewerScrollArea area(kind);
        area.resize(200, 100);
        QWidget* v = area.viewport();
        QSignalSpy drag(&area, &HDRViewerScrollArea::cursorDrag);
        QSignalSpy press(&area, &HDRViewerScrollArea::mousePressed);
        QSignalSpy wheel(&area, &HDRViewerScrollArea::wheelZoom);
        QSignalSpy dbl(&area, &HDRViewerScrollArea::doubleClick);
        QSignalSpy reference(&area, &HDRViewerScrollArea::mouseReferenceReleased);

        Send(v, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(press.count(), kind == Kind::Panorama ? 0 : 1);
        Send(v, QEvent::MouseMove, {30, 5}, Qt::NoButton, Qt::LeftButton);
        Send(v, QEvent::MouseMove, {40, 0}, Qt::NoButton, Qt::LeftButton);
        ASSERT_EQ(drag.count(), 2);
        EXPECT_EQ(Args(drag, 0), QList<int>({-20, 5}));
        // The panorama keeps measuring from the press point; the others from the last move.
        EXPECT_EQ(Args(drag, 1), kind == Kind::Panorama ? QList<int>({-30, 10}) : QList<int>({-10, 5}));
        if (kind != Kind::Panorama) {
            EXPECT_EQ(Args(press, press.count() - 1), QList<int>({40, 0}));
        }

        Wheel(v, 120, Qt::LeftButton);
        EXPECT_EQ(wheel.count(), 0);
        Send(v, QEvent::MouseButtonRelease, {40, 0}, Qt::LeftButton, Qt::NoButton);
        EXPECT_FALSE(area.IsDragging());
        EXPECT_EQ(reference.count(), 0); // released far from the press
        Wheel(v, 120, Qt::NoButton);
        ASSERT_EQ(wheel.count(), 1);
        EXPECT_EQ(wheel.at(0).at(0).toInt(), 120);
        Send(v, QEvent::MouseButtonDblClick, {40, 0}, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(dbl.count(), kind == Kind::Panorama ? 0 : 1);
    }
}

TEST(ViewerFrame, AClickWithoutDraggingMarksTheReference)
{
    HDRViewerScrollArea area(HDRViewerScrollArea::Kind::Algorithm);
    area.resize(200, 100);
    QSignalSpy reference(&area, &HDRViewerScrollArea::mouseReferenceReleased);
    QWidget* v = area.viewport();
    Send(v, QEvent::MouseButtonPress, {50, 50}, Qt::RightButton, Qt::RightButton);
    EXPECT_FALSE(area.IsDragging()); // left button only
    Send(v, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    Send(v, QEvent::MouseButtonRelease, {54, 46}, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(reference.count(), 1);
    EXPECT_EQ(Args(reference, 0), QList<int>({54, 46}));
    Send(v, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    Send(v, QEvent::MouseButtonRelease, {55, 50}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(reference.count(), 1);
}

// ---- Panorama viewer -----------------------------------------------------------

class PanoramaViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        QDir().mkpath(Platform::PerUserFolder());
        QFile::remove(HDRPanoramaView::SettingsFile());
        // A small equirectangular picture: a horizontal ramp.
        m_Source.resize(size_t(kW) * kH * 3);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c)
                    m_Source[(size_t(y) * kW + x) * 3 + c] = static_cast<unsigned short>(x * 1000 + c * 300);
    }
    void TearDown() override { QFile::remove(HDRPanoramaView::SettingsFile()); }

    std::unique_ptr<HDRPanoramaView> Make(bool withSource = true)
    {
        auto v = std::make_unique<HDRPanoramaView>(nullptr);
        if (withSource)
            v->SetResultSource([this](int* w, int* h) {
                *w = kW;
                *h = kH;
                return m_Source.data();
            });
        return v;
    }

    static constexpr int kW = 64, kH = 32;
    std::vector<unsigned short> m_Source;
};

TEST_F(PanoramaViewTest, ViewIsAMultipleOf32AndOpensAsReset)
{
    auto v = Make();
    EXPECT_EQ(v->ViewWidth() % 32, 0);
    EXPECT_EQ(v->ViewHeight() % 32, 0);
    EXPECT_EQ(v->ViewWidth(), 2 * v->ViewHeight());
    EXPECT_EQ(v->windowTitle(), "Panorama Viewer");
    EXPECT_FLOAT_EQ(v->m_fYaw, -1.57f);
    EXPECT_FLOAT_EQ(v->m_fZoom, 1.3f);
    EXPECT_FLOAT_EQ(v->m_fZoomTarget, 1.0f);
    EXPECT_FLOAT_EQ(v->m_fYawSpeed, 0.003f);
    EXPECT_TRUE(v->m_bRedraw);
    EXPECT_FALSE(v->Label()->hasMouseTracking());
    EXPECT_TRUE(v->ScrollArea()->hasMouseTracking());
}

TEST_F(PanoramaViewTest, DragSpeedSignsFollowTheInversion)
{
    struct Case {
        int dx, dy;
        bool hInvert, vInvert;
        int yawSign, pitchSign;
    };
    const Case cases[] = {{100, 0, false, false, 1, 0},  {100, 0, true, false, -1, 0}, {0, 100, false, false, 0, -1},
                          {0, 100, false, true, 0, 1},   {-50, -50, false, false, -1, 1}, {-50, -50, true, true, 1, -1}};
    auto v = Make();
    for (const Case& c : cases) {
        v->m_fZoom = 4.0f;
        v->m_bHorizontalInvert = c.hInvert;
        v->m_bVertikalInvert = c.vInvert;
        v->cursorDrag(c.dx, c.dy);
        const auto sign = [](float f) { return f > 0 ? 1 : f < 0 ? -1 : 0; };
        EXPECT_EQ(sign(v->m_fYawSpeed), c.yawSign) << c.dx << "," << c.dy;
        EXPECT_EQ(sign(v->m_fPitchSpeed), c.pitchSign) << c.dx << "," << c.dy;
        // The magnification slows the turning by its square root.
        EXPECT_FLOAT_EQ(std::fabs(v->m_fYawSpeed), 2.0f * std::abs(c.dx) / 15000.0f / 2.0f);
        EXPECT_FLOAT_EQ(std::fabs(v->m_fPitchSpeed), 2.0f * std::abs(c.dy) / 7500.0f / 2.0f);
    }
}

TEST_F(PanoramaViewTest, PitchStopsAtThePolesAndYawDoesNotWrap)
{
    auto v = Make();
    v->SetClock(SteppingClock(5.0));
    v->SetFramePeriod(30.0f);
    for (float speed : {1.0f, -1.0f}) {
        v->m_fPitch = 0.0f;
        v->m_fPitchSpeed = speed;
        v->m_fYawSpeed = 4.0f;
        v->m_fYaw = 0.0f;
        v->calcView();
        v->calcView();
        EXPECT_FLOAT_EQ(v->m_fPitch, speed * 1.5707963f);
        EXPECT_EQ(v->m_fPitchSpeed, 0.0f);
        EXPECT_GT(v->m_fYaw, 7.0f); // two turns of 4 and 3.8, not wrapped at 2π
    }
}

TEST_F(PanoramaViewTest, WheelZoomIsRelativeToTheZoomAndClamped)
{
    auto v = Make();
    const std::tuple<float, int, float> cases[] = {{1.0f, 1000, 5.0f}, {1.0f, -1000, 0.5f}, {2.0f, 100, 2.8f},
                                                   {1.0f, -100, 0.6f}, {4.0f, 500, 5.0f}};
    for (const auto& [zoom, delta, target] : cases) {
        v->m_fZoom = zoom;
        v->m_fZoomTarget = 3.0f;
        v->wheelZoom(delta);
        EXPECT_FLOAT_EQ(v->m_fZoomTarget, target) << zoom << " " << delta;
    }
}

TEST_F(PanoramaViewTest, TourStartsFromRestAndADragEndsIt)
{
    auto v = Make();
    v->AutomaticButton()->click();
    EXPECT_TRUE(v->m_bAutomatic);
    EXPECT_EQ(v->m_fYawSpeed, 0.0f);
    EXPECT_EQ(v->m_fZoomTarget, 1.0f);
    v->SetFramePeriod(30.0f);
    v->calcView();
    EXPECT_EQ(v->m_iTourCounter, 4);
    EXPECT_LE(std::fabs(v->m_fPitch), 0.24f);
    v->cursorDrag(10, 0);
    EXPECT_FALSE(v->m_bAutomatic);
    EXPECT_FALSE(v->AutomaticButton()->isChecked());
    v->AutomaticButton()->click();
    v->wheelZoom(10);
    EXPECT_FALSE(v->AutomaticButton()->isChecked());
}

TEST_F(PanoramaViewTest, ATwentyMillisecondFrameGivesA31MillisecondTimer)
{
    auto v = Make();
    v->SetClock(SteppingClock(20.0));
    v->show();
    ASSERT_NE(v->FrameTimer(), nullptr);
    EXPECT_FLOAT_EQ(v->FramePeriod(), 31.0f);
    EXPECT_EQ(v->FrameTimer()->interval(), 31);
    EXPECT_FALSE(v->Label()->pixmap().isNull());
    EXPECT_FALSE(v->m_bRedraw);
    v->done(0);
    EXPECT_EQ(v->FrameTimer(), nullptr);
}

TEST_F(PanoramaViewTest, ARestingViewRendersNothing)
{
    auto v = Make();
    v->SetClock(SteppingClock(7.0));
    v->m_fYawSpeed = v->m_fPitchSpeed = 0.0f;
    v->m_fZoom = v->m_fZoomTarget = 1.0f;
    v->m_bRedraw = false;
    v->Label()->m_fFrameDuration = 1000.0f;
    v->calcView();
    EXPECT_EQ(v->Label()->m_fFrameDuration, 1000.0f);
    // A reset draws again although nothing moves.
    v->resetClicked();
    v->calcView();
    EXPECT_FLOAT_EQ(v->Label()->m_fFrameDuration, 7.0f);
    EXPECT_FALSE(v->Label()->pixmap().isNull());
}

TEST_F(PanoramaViewTest, WithoutADocumentTheFrameKeepsTheLabel)
{
    auto v = Make(false);
    v->SetClock(SteppingClock(3.0));
    v->calcView();
    EXPECT_TRUE(v->Label()->pixmap().isNull());
    EXPECT_FALSE(v->m_bRedraw);
    EXPECT_FLOAT_EQ(v->Label()->m_fFrameDuration, 3.0f);
}

TEST_F(PanoramaViewTest, InversionRoundTripsThroughTheSettingsFile)
{
    {
        auto v = Make();
        v->MouseInvertFromSettings(); // no file: nothing changes
        EXPECT_FALSE(v->m_bVertikalInvert);
        v->VertikalInvertButton()->click();
        EXPECT_TRUE(v->m_bVertikalInvert);
    }
    QFile f(HDRPanoramaView::SettingsFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // Both keys at once.
    EXPECT_TRUE(text.contains("mousevertikalinvert=true")) << text.toStdString();
    EXPECT_TRUE(text.contains("mousehorizontalinvert=false")) << text.toStdString();
    f.close();

    auto v = Make();
    v->SetClock(SteppingClock(1.0));
    v->show();
    EXPECT_TRUE(v->VertikalInvertButton()->isChecked());
    EXPECT_FALSE(v->HorizontalInvertButton()->isChecked());
    EXPECT_TRUE(v->m_bVertikalInvert);
    v->HorizontalInvertButton()->click();
    v->reject();
    auto w = Make();
    w->MouseInvertFromSettings();
    EXPECT_TRUE(w->m_bHorizontalInvert && w->m_bVertikalInvert);
}

// ---- Variants browser ----------------------------------------------------------

TEST(AlgorithmBrowserGrid, ChoiceByCountAndOrientation)
{
    struct Case {
        int n;
        bool landscape;
        QSize grid;
    };
    const Case cases[] = {{171, true, {19, 9}}, {172, true, {20, 9}}, {181, true, {21, 10}}, {1, true, {1, 1}},
                          {3, true, {2, 2}},    {451, true, {32, 16}}, {4, false, {4, 1}},  {5, false, {4, 2}},
                          {481, false, {42, 13}}, {480, false, {40, 12}}, {0, true, {1, 1}}, {-4, false, {1, 1}}};
    for (const Case& c : cases)
        EXPECT_EQ(HDRAlgorithmBrowser::ChooseGrid(c.n, c.landscape), c.grid) << c.n << " " << c.landscape;
}

class AlgorithmBrowserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        for (auto& t : m_Tiles)
            t.assign(size_t(kTileW) * kTileH * 3, 200);
    }
    std::unique_ptr<HDRAlgorithmBrowser> Open(int count)
    {
        auto b = std::make_unique<HDRAlgorithmBrowser>(nullptr);
        b->SetClock(SteppingClock(10.0));
        QStringList captions;
        for (int i = 0; i < count; ++i) {
            b->SetImageBufferPointer(m_Tiles[size_t(i)].data(), i, kTileW, kTileH);
            captions << QString("Variante %1").arg(i);
        }
        b->SetTileCount(count);
        b->SetCaptions(captions);
        b->show();
        return b;
    }
    void PointAt(HDRAlgorithmBrowser* b, QPoint p)
    {
        Send(b->ScrollArea()->viewport(), QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        b->calcView();
    }
    static constexpr int kTileW = 40, kTileH = 30;
    std::array<std::vector<unsigned char>, 4> m_Tiles;
};

TEST_F(AlgorithmBrowserTest, OpeningResetsTheViewAndMeasuresThePeriod)
{
    auto b = Open(4);
    // Frames of 10 ms: 15 ms measured, the 16.66 ms rate.
    EXPECT_FLOAT_EQ(b->FramePeriod(), 16.66f);
    ASSERT_NE(b->FrameTimer(), nullptr);
    EXPECT_EQ(b->FrameTimer()->interval(), 16);
    EXPECT_EQ(b->Result(), -1);
    EXPECT_EQ(b->Columns(), 2);
    EXPECT_EQ(b->Rows(), 2);
    EXPECT_FLOAT_EQ(b->m_fHorizontalMargin, 0.25f);
    EXPECT_EQ(b->windowTitle(), "Varianten-Browser");
    EXPECT_FALSE(b->Label()->pixmap().isNull());
}

TEST_F(AlgorithmBrowserTest, DoubleClickOnAGapKeepsTheBrowserOpen)
{
    auto b = Open(1);
    PointAt(b.get(), {1, 1});
    EXPECT_EQ(b->HoveredTile(), -1);
    b->doubleClick();
    EXPECT_EQ(b->Result(), -1);
    EXPECT_TRUE(b->isVisible());
    PointAt(b.get(), {b->ViewWidth() / 2, b->ViewHeight() / 2});
    EXPECT_EQ(b->HoveredTile(), 0);
    b->doubleClick();
    EXPECT_EQ(b->Result(), 0);
    EXPECT_FALSE(b->isVisible());
}

TEST_F(AlgorithmBrowserTest, AClickOnATileSetsTheReference)
{
    auto b = Open(2);
    const QPoint centre(b->ViewWidth() * 3 / 4, b->ViewHeight() / 2); // second column
    PointAt(b.get(), centre);
    ASSERT_EQ(b->HoveredTile(), 1);
    QWidget* v = b->ScrollArea()->viewport();
    Send(v, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    Send(v, QEvent::MouseButtonRelease, centre + QPoint(3, 3), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(b->ReferenceTile(), 1);
    EXPECT_EQ(b->Result(), -1);
}

TEST_F(AlgorithmBrowserTest, CloseControlledAndExitGiveTheirResults)
{
    auto b = Open(2);
    b->CloseControlled();
    EXPECT_EQ(b->Result(), -2);
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(b->FrameTimer(), nullptr);
    auto c = Open(2);
    c->exitClicked();
    EXPECT_EQ(c->Result(), -1);
}

TEST_F(AlgorithmBrowserTest, NoTileIsKeptAfterClosing)
{
    auto b = Open(3);
    EXPECT_EQ(b->RegisteredTiles(), 3);
    b->exitClicked();
    EXPECT_EQ(b->RegisteredTiles(), 0);
    // A frame after closing draws placeholders only and touches no freed buffer.
    b->calcView();
    EXPECT_EQ(b->HoveredTile(), -1);
}

TEST_F(AlgorithmBrowserTest, RegistrationIgnoresNullAndOutOfRange)
{
    HDRAlgorithmBrowser b(nullptr);
    unsigned char px[3] = {1, 2, 3};
    b.SetImageBufferPointer(nullptr, 0, 1, 1);
    b.SetImageBufferPointer(px, -1, 1, 1);
    b.SetImageBufferPointer(px, 512, 1, 1);
    EXPECT_EQ(b.RegisteredTiles(), 0);
    b.SetImageBufferPointer(px, 511, 1, 1);
    EXPECT_EQ(b.RegisteredTiles(), 1);
}

// The shipped keys of the browser's category become shortcuts that zoom and pan the grid.
TEST_F(AlgorithmBrowserTest, ShippedShortcutsZoomAndPan)
{
    auto b = Open(4);
    b->m_fZoomLimit = 3.0f;
    CShortcutHelper helper(QStringLiteral(NOCTARO_SOURCE_DIR "/resources/settings/shortcuts.ini"));
    b->CreateShortcuts(&helper);
    EXPECT_EQ(b->findChildren<QShortcut*>().size(), 9);
    auto press = [&b](Qt::Key key) {
        for (QShortcut* s : b->findChildren<QShortcut*>())
            if (s->key() == QKeySequence(key)) {
                emit s->activated();
                return true;
            }
        return false;
    };
    ASSERT_TRUE(press(Qt::Key_Plus));
    EXPECT_FLOAT_EQ(b->m_fZoomTarget, 2.0f);
    ASSERT_TRUE(press(Qt::Key_Minus));
    EXPECT_FLOAT_EQ(b->m_fZoomTarget, 1.0f);
    ASSERT_TRUE(press(Qt::Key_Left));
    EXPECT_FLOAT_EQ(b->m_fHorizontalTarget, 0.75f);
}

TEST_F(AlgorithmBrowserTest, ZoomAndPanStayInTheirBounds)
{
    auto b = Open(4);
    b->m_fZoomLimit = 3.0f;
    b->shortcutZoomIn(); // up to 150 tiles: half of (limit - 1)
    EXPECT_FLOAT_EQ(b->m_fZoomTarget, 2.0f);
    b->shortcutZoomIn();
    b->shortcutZoomIn();
    EXPECT_FLOAT_EQ(b->m_fZoomTarget, 3.0f);
    b->shortcutZoomOut();
    b->shortcutZoomOut();
    b->shortcutZoomOut();
    EXPECT_FLOAT_EQ(b->m_fZoomTarget, 1.0f);
    // A limit below 1 (small tiles) takes any zoom step down to the limit.
    b->m_fZoomLimit = 0.8f;
    b->wheelZoom(120);
    EXPECT_FLOAT_EQ(b->m_fZoomTarget, 0.8f);

    b->shortcutMoveLeft();
    EXPECT_FLOAT_EQ(b->m_fHorizontalTarget, 0.75f);
    b->shortcutMoveLeft();
    EXPECT_FLOAT_EQ(b->m_fHorizontalTarget, 0.75f); // 1 - margin
    b->shortcutMoveDown();
    b->shortcutMoveDown();
    EXPECT_FLOAT_EQ(b->m_fVerticalTarget, 0.25f);
    b->shortcutToCenter();
    b->m_fZoom = 1.0f;
    b->cursorDrag(-b->ViewWidth() / 8, 0); // the grid follows the pointer to the right
    EXPECT_FLOAT_EQ(b->m_fHorizontalTarget, 0.625f);
    EXPECT_FLOAT_EQ(b->m_fVerticalTarget, 0.5f);
    b->shortcutToStart();
    EXPECT_FLOAT_EQ(b->m_fZoomTarget, 1.0f);
    EXPECT_FLOAT_EQ(b->m_fHorizontalTarget, 0.5f);
    EXPECT_FLOAT_EQ(b->m_fVerticalTarget, 0.5f);
}
