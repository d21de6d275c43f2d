// The remap family: rotation, twirl, horizon, magnet, airbag, frame, perspective,
// keystone, lens correction, chromatic shift and the mirrors.
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/MP_tables.h"
#include "engine/blur/MP_remap.h"
#include "remap_fixture.h"

namespace {

using namespace remaptest;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Every member with its combo and position rows and its catalogue defaults
// (sliders not named are 0, the position is the middle).
struct Member {
    const char* name;
    Host host;
    int32_t layer;
    int32_t position; // -1: none
    std::vector<std::pair<int32_t, float>> sliders;
};

const std::vector<Member>& members()
{
    static const std::vector<Member> list = {
        {"Rotate", MP_calcPixelRotate, RotateRows::Layer, RotateRows::Centre,
         {{RotateRows::Angle, 0.5f}, {RotateRows::Twist, 0.5f}}},
        {"Twirl", MP_calcPixelTwirl, TwirlRows::Layer, TwirlRows::Centre,
         {{TwirlRows::Size, 0.5f}, {TwirlRows::Twist, 0.55f}}},
        {"Horizon", MP_calcPixelHorizon, HorizonRows::Layer, HorizonRows::Centre, {{HorizonRows::ArcMinutes, 0.5f}}},
        {"Magnet", MP_calcPixelMagnet, MagnetRows::Layer, MagnetRows::Centre,
         {{MagnetRows::Strength, 0.25f}, {MagnetRows::Size, 0.5f}}},
        {"Airbag", MP_calcPixelAirbag, AirbagRows::Layer, AirbagRows::Position, {{AirbagRows::Distortion, 0.25f}}},
        {"AddFrame", MP_calcPixelAddFrame, AddFrameRows::Layer, AddFrameRows::Centre, {{AddFrameRows::Zoom, 0.9f}}},
        {"Perspective", MP_calcPixelPerspective, PerspectiveRows::Layer, PerspectiveRows::Centre,
         {{PerspectiveRows::Vertical, 0.5f}, {PerspectiveRows::Horizontal, 0.5f}}},
        {"Trapez", MP_calcPixelTrapez, TrapezRows::Layer, -1,
         {{TrapezRows::RowTrapezoid, 0.5f}, {TrapezRows::ColumnTrapezoid, 0.5f}, {TrapezRows::RowStretch, 0.5f},
          {TrapezRows::ColumnStretch, 0.5f}}},
        {"LensCorrection", MP_calcPixelLensCorrection, LensCorrectionRows::Layer, LensCorrectionRows::Position,
         {{LensCorrectionRows::Strength, 0.5f}}},
        {"ChromaticMove", MP_calcPixelChromaticMove, ChromaticMoveRows::Layer, ChromaticMoveRows::Position,
         {{ChromaticMoveRows::Diffraction, 0.3f}, {ChromaticMoveRows::Red, 1.f}}},
        {"HorMirror", MP_calcPixelHorMirror, HorMirrorRows::Layer, HorMirrorRows::Position,
         {{HorMirrorRows::Direction, 0.f}}},
        {"VerMirror", MP_calcPixelVerMirror, VerMirrorRows::Layer, VerMirrorRows::Position,
         {{VerMirrorRows::Direction, 1.f}}},
    };
    return list;
}

MP_Params defaults(const Member& m)
{
    MP_Params p = record(m.layer);
    for (const auto& [row, value] : m.sliders)
        p.p[row][0] = value;
    if (m.position >= 0)
        setPosition(p, m.position, 0.5f, 0.5f);
    return p;
}
MP_Params defaults(const char* name)
{
    for (const Member& m : members())
        if (std::string(m.name) == name)
            return defaults(m);
    ADD_FAILURE() << name;
    return record(0);
}
MP_Params rotateDefaults() { return defaults("Rotate"); }
MP_Params twirlDefaults() { return defaults("Twirl"); }
MP_Params horizonDefaults() { return defaults("Horizon"); }
MP_Params magnetDefaults() { return defaults("Magnet"); }
MP_Params airbagDefaults() { return defaults("Airbag"); }
MP_Params addFrameDefaults() { return defaults("AddFrame"); }
MP_Params perspectiveDefaults() { return defaults("Perspective"); }
MP_Params trapezDefaults() { return defaults("Trapez"); }
MP_Params lensDefaults() { return defaults("LensCorrection"); }
MP_Params chromaticDefaults() { return defaults("ChromaticMove"); }
MP_Params horMirrorDefaults() { return defaults("HorMirror"); }
MP_Params verMirrorDefaults() { return defaults("VerMirror"); }

// ---- Sine table and phase index -------------------------------------------------------------

TEST(RemapPhase, IndexTruncatesTowardZeroAndKeepsSixteenBits)
{
    const struct {
        float theta;
        uint32_t index;
    } cases[] = {
        {0.f, 0u},
        {-0.5f / 10430.378f, 0u},   // truncation toward zero, not down
        {-5.5f / 10430.378f, 65531u}, // -5 read as 16 bits
        {3.f / 10430.378f, 3u},
        {-6.2831855f, 0u},         // -65536 wraps to 0
        {kNaN, 0u},                // no conversion of NaN
        {1.0e30f, 0u},             // nor of a value beyond 64 bits
        {-std::numeric_limits<float>::infinity(), 0u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MP_phaseIndex(c.theta), c.index) << c.theta;
    EXPECT_EQ(MP_index16(-1.f), 65535u);
    EXPECT_EQ(MP_index16(65536.f + 7.9f), 7u);
}

TEST(RemapPhase, SineTableHasDivisor65535)
{
    MP_fillSineTable(0, 65536);
    EXPECT_FLOAT_EQ(MP_sineAt(0), 0.f);
    EXPECT_NEAR(MP_sineAt(65535), 0.f, 1e-7f); // sin(2 pi): the table's period is 65535 entries
    EXPECT_NEAR(MP_sineAt(16384), float(std::sin(6.283185307179586 * 16384.0 / 65535.0)), 1e-7f);
    EXPECT_NEAR(MP_cosineAt(0), MP_sineAt(16384), 0.f);
    EXPECT_NEAR(MP_cosineAt(65531), MP_sineAt((65531 + 16384) % 65536), 0.f);
}

// ---- Rotate and its siblings ------------------------------------------------------------------

TEST_F(RemapTest, RotateDefaultsMagnifyAboutTheCentreWithoutABlackRim)
{
    const int w = 64, h = 48;
    const Image src = ramp(w, h);
    const Image out = run(MP_calcPixelRotate, rotateDefaults(), src, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                ASSERT_GT(at(out, w, x, y)[c], 3000) << "black at " << x << "," << y;
                // x' = (x - 32) x 0.9995 + 32 on the horizontal ramp (625 per column).
                const float xs = (float(x) - 32.f) * 0.9995f + 32.f;
                const float ys = (float(y) - 24.f) * 0.9995f + 24.f;
                const float expect = 4000.f + xs * 625.f + ys * 312.5f + float(c) * 2000.f;
                ASSERT_NEAR(at(out, w, x, y)[c], expect, 6.f) << x << "," << y;
            }
}

// The program benchmark's closing frame rotates a 512 x 512 panel in place.
TEST_F(RemapTest, RotateCompletesInPlaceOnTheBenchmarksRecord)
{
    const int n = 512;
    const Image src = ramp(n, n);
    const MP_Params p = rotateBenchmarkRecord(37500.0);
    Image buf = src;
    MP_Params q = p;
    EXPECT_EQ(MP_calcPixelRotate(n, n, reinterpret_cast<float*>(buf.data()), reinterpret_cast<float*>(buf.data()), 6,
                                 6, &q),
              MP_SUCCESS);
    EXPECT_NE(buf, src);
    EXPECT_EQ(buf, run(MP_calcPixelRotate, p, src, n, n));
}

TEST_F(RemapTest, RotateNinetyDegreesOnAWideImageBlackensTheCorners)
{
    const int w = 60, h = 30;
    const Image src = flatImage(w, h, 30000, 20000, 10000);
    MP_Params p = rotateDefaults();
    p.p[RotateRows::Angle][0] = 0.75f;
    const Image out = run(MP_calcPixelRotate, p, src, w, h);
    for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
        EXPECT_EQ(at(out, w, x, y)[0], 0) << x << "," << y;
    EXPECT_EQ(at(out, w, 30, 15)[0], 30000);
    // With opacity 50 the full task blends the black corner with the pixel's own colour.
    p.p[RotateRows::Layer][1] = 50.f;
    const Image half = run(MP_calcPixelRotate, p, src, w, h);
    EXPECT_NEAR(at(half, w, 0, 0)[0], 15000, 2);
    // Turned by 90 degrees, a row of the picture becomes a column: on a vertical
    // ramp the default keeps row 15 flat, the turn makes it climb by 1000 per column.
    const Image rows = picture(w, h, [](int, int y, int) { return float(y) * 1000.f; });
    const Image kept = run(MP_calcPixelRotate, rotateDefaults(), rows, w, h);
    EXPECT_NEAR(at(kept, w, 40, 15)[0], at(kept, w, 20, 15)[0], 20);
    MP_Params q = rotateDefaults();
    q.p[RotateRows::Angle][0] = 0.75f;
    const Image turned = run(MP_calcPixelRotate, q, rows, w, h);
    EXPECT_NEAR(std::abs(at(turned, w, 40, 15)[0] - at(turned, w, 20, 15)[0]), 20000, 100);
}

TEST_F(RemapTest, NeutralMembersKeepTheirPicture)
{
    // Members whose neutral settings are the identity or a 0.05 % zoom about the centre.
    const int w = 50, h = 40;
    const Image src = ramp(w, h);
    MP_Params magnet = magnetDefaults();
    magnet.p[MagnetRows::Strength][0] = 0.5f; // zero amplitude: the plain zoom, here 1
    MP_Params airbag = airbagDefaults();
    airbag.p[AirbagRows::Distortion][0] = 0.f; // power 1: g = rho / (rho + 0.0001)
    MP_Params frame = addFrameDefaults();
    frame.p[AddFrameRows::Zoom][0] = 1.f; // 0.05 % magnification
    MP_Params twirl = twirlDefaults();
    twirl.p[TwirlRows::Twist][0] = 0.5f;
    const struct {
        const char* name;
        Host host;
        MP_Params p;
        int tolerance;
    } cases[] = {
        {"Magnet", MP_calcPixelMagnet, magnet, 0},           {"Perspective", MP_calcPixelPerspective, perspectiveDefaults(), 0},
        {"Trapez", MP_calcPixelTrapez, trapezDefaults(), 0}, {"LensCorrection", MP_calcPixelLensCorrection, lensDefaults(), 0},
        {"Airbag", MP_calcPixelAirbag, airbag, 40},          {"AddFrame", MP_calcPixelAddFrame, frame, 20},
        {"Horizon", MP_calcPixelHorizon, horizonDefaults(), 20}, {"Twirl", MP_calcPixelTwirl, twirl, 20},
    };
    for (const auto& c : cases) {
        const Image out = run(c.host, c.p, src, w, h);
        EXPECT_LE(largestDifference(out, src), c.tolerance) << c.name;
    }
}

TEST_F(RemapTest, MagnetLeavesTheCentrePixelWhereItIs)
{
    const int w = 41, h = 41;
    const Image src = ramp(w, h);
    for (float strength : {0.f, 1.f}) {
        MP_Params p = magnetDefaults();
        p.p[MagnetRows::Strength][0] = strength;
        setPosition(p, MagnetRows::Centre, 20.f / 41.f, 20.f / 41.f);
        const Image out = run(MP_calcPixelMagnet, p, src, w, h);
        EXPECT_NEAR(at(out, w, 20, 20)[0], at(src, w, 20, 20)[0], 1) << strength;
        // Halfway to the rim the shift is largest: the pixel moves.
        EXPECT_GT(std::abs(int(at(out, w, 25, 20)[0]) - int(at(src, w, 25, 20)[0])), 100) << strength;
    }
}

TEST_F(RemapTest, AddFrameAtHalfZoomShrinksIntoABlackFrame)
{
    const int w = 80, h = 60;
    const Image src = flatImage(w, h, 30000, 20000, 10000);
    MP_Params p = addFrameDefaults();
    p.p[AddFrameRows::Zoom][0] = 0.f;
    const Image out = run(MP_calcPixelAddFrame, p, src, w, h);
    // Source column of x: (x - 40) x 1.999 + 40; inside for x in 20..60, rows 15..45.
    const struct {
        int x, y;
        bool black;
    } cases[] = {{40, 30, false}, {21, 30, false}, {60, 30, false}, {40, 16, false}, {40, 45, false},
                 {19, 30, true},  {61, 30, true},  {40, 14, true},  {40, 46, true},  {0, 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(at(out, w, c.x, c.y)[0] == 0, c.black) << c.x << "," << c.y;
}

TEST_F(RemapTest, TwirlWithSizeZeroTurnsOnlyTheCentre)
{
    const int w = 400, h = 400;
    const Image src = ramp(w, h);
    MP_Params p = twirlDefaults();
    p.p[TwirlRows::Size][0] = 0.f;
    p.p[TwirlRows::Twist][0] = 0.f;
    const Image out = run(MP_calcPixelTwirl, p, src, w, h);
    EXPECT_LE(largestDifference(out, src), 20); // the swirl radius is 0.2 pixels: the plain 0.05 % zoom everywhere
    // Size 1: radius 200; halfway out the turn is 0.005 x 100 x 0.25 = 0.125 rad, 12.5 pixels.
    p.p[TwirlRows::Size][0] = 1.f;
    const Image swirl = run(MP_calcPixelTwirl, p, src, w, h);
    EXPECT_NEAR(std::abs(int(at(swirl, w, 200, 100)[0]) - int(at(src, w, 200, 100)[0])), 1250, 150);
}

// ---- Perspective and keystone ----------------------------------------------------------------

TEST_F(RemapTest, PerspectiveVerticalZeroScalesTheEndRowsLogarithmically)
{
    const int w = 200, h = 200;
    const Image cols = picture(w, h, [](int x, int, int) { return float(x) * 300.f; });
    MP_Params p = perspectiveDefaults();
    p.p[PerspectiveRows::Vertical][0] = 0.f;
    const Image out = run(MP_calcPixelPerspective, p, cols, w, h);
    // The bottom row (u = ln 1.25 nearly) narrows about the centre column; its
    // source row stays inside. The middle row keeps its columns.
    const struct {
        int y;
        double scale; // of the offset from the centre column
    } cases[] = {{h - 1, 1.0 - std::log(1.0 + 0.5 * (h - 1 - 100) / 200.0)}, {100, 1.0}};
    for (const auto& c : cases) {
        const double xs = 100.0 + (130 - 100) * c.scale;
        EXPECT_NEAR(at(out, w, 130, c.y)[0], xs * 300.0, 60.0) << c.y;
    }
    EXPECT_NEAR(cases[0].scale, 1.0 - std::log(1.25), 0.005);
    // The top row widens by 1 - ln 0.75 = 1.29 about the centre, and its source row
    // 100 - 100 x 1.29 lies above the picture: black.
    // The top row widens by 1.29: its outer columns sample beyond the source and are black.
    EXPECT_EQ(at(out, w, 0, 0)[0], 0);
    EXPECT_EQ(at(out, w, 130, 0)[0], 0);
    EXPECT_GT(at(out, w, 0, h - 1)[0], 0);
    // Rows from 78 down sample inside: 100 + (y - 100)(1 - ln(1 + (y - 100) / 400)) >= 0.
    EXPECT_GT(at(out, w, 100, 78)[0], 0);
}

TEST_F(RemapTest, TrapezRowsAndStretch)
{
    const int w = 200, h = 100;
    const Image cols = picture(w, h, [](int x, int, int) { return float(x) * 300.f; });
    const Image rows = picture(w, h, [](int, int y, int) { return float(y) * 600.f; });
    MP_Params p = trapezDefaults();
    p.p[TrapezRows::RowTrapezoid][0] = 0.f;
    const Image out = run(MP_calcPixelTrapez, p, cols, w, h);
    // Top row: columns W/4 .. 3W/4; bottom row: nearly the whole width.
    EXPECT_NEAR(at(out, w, 0, 0)[0], 50 * 300, 2);
    EXPECT_NEAR(at(out, w, w - 1, 0)[0], (199.f / 200.f * 100.f + 50.f) * 300.f, 2);
    EXPECT_LT(at(out, w, 0, h - 1)[0], 300);
    EXPECT_GT(at(out, w, w - 1, h - 1)[0], 197 * 300);
    // "Strecken" at 1: row y samples row y / 2.
    MP_Params s = trapezDefaults();
    s.p[TrapezRows::RowStretch][0] = 1.f;
    const Image stretched = run(MP_calcPixelTrapez, s, rows, w, h);
    for (int y : {0, 1, 37, 99})
        EXPECT_NEAR(at(stretched, w, 10, y)[0], float(y) * 0.5f * 600.f, 1) << y;
}

// ---- Lens and chromatic shift ----------------------------------------------------------------

TEST_F(RemapTest, LensAtItsMiddleIsTheIdentityIncludingTheLastColumnAndRow)
{
    const int w = 37, h = 23;
    const Image src = ramp(w, h);
    const Image out = run(MP_calcPixelLensCorrection, lensDefaults(), src, w, h);
    EXPECT_EQ(out, src); // the reduced task writes the exact samples
    MP_Params p = lensDefaults();
    p.p[LensCorrectionRows::Layer][1] = 99.999f; // the full task: the float view of the source
    const Image full = run(MP_calcPixelLensCorrection, p, src, w, h);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(full[i], floatView(src[i]), 1) << i;
}

TEST_F(RemapTest, LensAtTheEnds)
{
    const int w = 300, h = 100; // smaller side A = 100; the position is the centre
    const Image cols = picture(w, h, [](int x, int, int) { return float(x) * 200.f; });
    MP_Params p = lensDefaults();
    p.p[LensCorrectionRows::Strength][0] = 1.f; // F = 0.5, scale 1.4
    const Image pin = run(MP_calcPixelLensCorrection, p, cols, w, h);
    // At the position L = 1: column 150 + k samples 150 + 1.4 k near it.
    EXPECT_NEAR(at(pin, w, 152, 50)[0], (150.f + 2.f * 1.4f * 0.5f / std::sqrt(0.25f + 0.0004f)) * 200.f, 30.f);
    // One smaller-side length away: L = 0.5 / sqrt(1.25).
    const float k = 0.5f / std::sqrt(1.25f) * 1.4f;
    EXPECT_NEAR(at(pin, w, 250, 50)[0], (150.f + 100.f * k) * 200.f, 30.f);
    p.p[LensCorrectionRows::Strength][0] = 0.f; // barrel: the outer frame samples outside
    const Image barrel = run(MP_calcPixelLensCorrection, p, cols, w, h);
    EXPECT_EQ(at(barrel, w, 0, 0)[0], 0);
    EXPECT_EQ(at(barrel, w, w - 1, h - 1)[0], 0);
    EXPECT_NEAR(at(barrel, w, 150, 50)[0], 150 * 200, 1);
}

TEST_F(RemapTest, ChromaticShiftWithEqualShiftsHasNoFringes)
{
    const int w = 60, h = 40;
    const Image grey = picture(w, h, [](int x, int y, int) { return float(x * 700 + y * 300); });
    MP_Params p = chromaticDefaults();
    for (int32_t r : {ChromaticMoveRows::Red, ChromaticMoveRows::Green, ChromaticMoveRows::Blue})
        p.p[r][0] = 0.6f;
    const Image out = run(MP_calcPixelChromaticMove, p, grey, w, h);
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], out[i + 1]) << i / 3;
        ASSERT_EQ(out[i], out[i + 2]) << i / 3;
    }
    EXPECT_GT(at(out, w, 5, 20)[0], at(grey, w, 5, 20)[0]) << "a magnification about the centre";
    // The defaults separate red from green and blue; at the position every channel keeps its place.
    const Image fringes = run(MP_calcPixelChromaticMove, chromaticDefaults(), grey, w, h);
    EXPECT_NE(at(fringes, w, 2, 2)[0], at(fringes, w, 2, 2)[1]);
    EXPECT_EQ(at(fringes, w, 2, 2)[1], at(fringes, w, 2, 2)[2]);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(at(fringes, w, 30, 20)[c], at(grey, w, 30, 20)[c]);
}

// ---- Mirrors --------------------------------------------------------------------------------

TEST_F(RemapTest, MirrorsOnOddAndEvenSizes)
{
    for (int w : {9, 10}) {
        const int h = w + 1;
        const Image src = ramp(w, h);
        const Image view = floatView(src);
        const Image hor = run(MP_calcPixelHorMirror, horMirrorDefaults(), src, w, h);
        const int c = int(float(w) * 0.5f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int mx = 2 * c - x;
                const bool mirrored = x < c && mx < w;
                ASSERT_EQ(at(hor, w, x, y)[1], at(view, w, mirrored ? mx : x, y)[1]) << w << ": " << x << "," << y;
            }
        const Image ver = run(MP_calcPixelVerMirror, verMirrorDefaults(), src, w, h);
        const int r = int(float(h) * 0.5f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int my = 2 * r - y;
                const bool mirrored = y > r && my >= 0;
                ASSERT_EQ(at(ver, w, x, y)[2], at(view, w, x, mirrored ? my : y)[2]) << w << ": " << x << "," << y;
            }
    }
}

TEST_F(RemapTest, MirrorsAtTheMiddleAndHalfWayAndOnOnePixelImages)
{
    const struct {
        Host host;
        int32_t direction;
        MP_Params (*defaults)();
    } mirrors[] = {{MP_calcPixelHorMirror, HorMirrorRows::Direction, horMirrorDefaults},
                   {MP_calcPixelVerMirror, VerMirrorRows::Direction, verMirrorDefaults}};
    for (const auto& m : mirrors) {
        MP_Params p = m.defaults();
        p.p[m.direction][0] = 0.5f;
        for (const auto& [w, h] : {std::pair{12, 7}, {1, 9}, {9, 1}, {1, 1}}) {
            const Image src = ramp(w, h);
            EXPECT_EQ(run(m.host, p, src, w, h), floatView(src)) << w << "x" << h;
            EXPECT_EQ(run(m.host, m.defaults(), src, w, h).size(), src.size());
        }
        // Direction 0.25 (-0.5) or 0.75 (+0.5): an even cross-fade with the mirror pixel.
        const int w = 10, h = 10;
        const Image src = ramp(w, h);
        const bool hor = m.host == MP_calcPixelHorMirror;
        p.p[m.direction][0] = hor ? 0.25f : 0.75f;
        const Image out = run(m.host, p, src, w, h);
        const uint16_t own = at(src, w, hor ? 2 : 4, hor ? 4 : 8)[0];
        const uint16_t mirror = at(src, w, hor ? 8 : 4, hor ? 4 : 2)[0];
        EXPECT_NEAR(at(out, w, hor ? 2 : 4, hor ? 4 : 8)[0], (own + mirror) / 2, 1);
    }
}

// ---- Every member --------------------------------------------------------------------------

TEST_F(RemapTest, InPlaceEqualsTwoBuffersOnAnyTaskCount)
{
    const int w = 45, h = 31;
    const Image src = ramp(w, h);
    for (const Member& m : members()) {
        MP_Params p = defaults(m);
        if (m.position >= 0)
            setPosition(p, m.position, 0.4f, 0.6f);
        MP_UI_SetIdealThreadCount(1);
        const Image one = run(m.host, p, src, w, h);
        MP_UI_SetIdealThreadCount(7);
        EXPECT_EQ(run(m.host, p, src, w, h), one) << m.name;
        EXPECT_EQ(runInPlace(m.host, p, src, w, h), one) << m.name;
    }
}

TEST_F(RemapTest, ACentreThatIsNotANumberGivesBlackNotUndefinedBehaviour)
{
    const int w = 20, h = 14;
    const Image src = ramp(w, h);
    for (const Member& m : members()) {
        if (m.position < 0)
            continue;
        for (float opacity : {100.f, 60.f}) {
            MP_Params p = defaults(m);
            if (m.host == MP_calcPixelLensCorrection)
                p.p[LensCorrectionRows::Strength][0] = 0.8f; // the middle ignores the position
            setPosition(p, m.position, kNaN, kNaN);
            p.p[m.layer][1] = opacity;
            int32_t r = -5;
            const Image out = run(m.host, p, src, w, h, &r);
            EXPECT_EQ(r, 0) << m.name;
            const bool mirror = m.host == MP_calcPixelHorMirror || m.host == MP_calcPixelVerMirror;
            for (size_t i = 0; i < out.size(); ++i) {
                // Remaps: black (blended with the pixel by the opacity); mirrors: the picture unchanged.
                const float keep = mirror ? 1.f : 1.f - opacity / 100.f;
                ASSERT_NEAR(out[i], float(src[i]) * keep, 2.f) << m.name << " " << i;
            }
        }
    }
    // A centre far outside: logarithms of negative numbers give NaN positions, and black.
    MP_Params p = perspectiveDefaults();
    p.p[PerspectiveRows::Vertical][0] = 0.f;
    setPosition(p, PerspectiveRows::Centre, 0.5f, -3.f);
    const Image out = run(MP_calcPixelPerspective, p, src, w, h);
    EXPECT_EQ(at(out, w, 5, 5)[0], 0);
}

TEST_F(RemapTest, OpacityZeroAndAMaskedOutPixelKeepTheSourceThroughTheFloatView)
{
    const int w = 21, h = 17;
    const Image src = ramp(w, h);
    for (const Member& m : members()) {
        MP_Params p = defaults(m);
        p.p[m.layer][1] = 0.f;
        EXPECT_EQ(run(m.host, p, src, w, h), floatView(src)) << m.name;
    }
}

TEST_F(RemapTest, AFailedScratchBufferGivesMinusOneAndAnUntouchedDestination)
{
    const int w = 16, h = 12;
    const Image src = ramp(w, h);
    MP_ClearBuffer();
    for (const Member& m : members()) {
        MP_failMemoryAfter(0);
        int32_t r = 0;
        const Image out = run(m.host, defaults(m), src, w, h, &r);
        MP_failMemoryAfter(-1);
        EXPECT_EQ(r, -1) << m.name;
        EXPECT_EQ(out, Image(src.size(), 12345)) << m.name;
    }
}

} // namespace
