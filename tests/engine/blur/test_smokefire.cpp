// Smoke and fire: a uniform picture starts no particle (fire gives the source,
// smoke the source blended with itself), "Variation" picks another repeatable
// smoke, a tiny picture gets fire's one full alpha merge and no aura, the stages
// print in order, the same picture on every thread count and in place, the
// caller's source always comes back as it was, and a failed local-contrast step
// or any failed request leaves the destination untouched.
#include <gtest/gtest.h>

#include <string>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/blur/MP_kirlian.h"
#include "engine/engine_fixture.h"
#include "kirlian_fixture.h"

namespace {

using enginetest::Image;
using Host = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);

// Pairs each host with the name that defaults() uses to build its record, so one loop can run the
// same checks on both. The name also labels failures.
struct Member {
    const char* name;
    Host host;
};
const Member kMembers[] = {{"MP_calcPixelSmoke", MP_calcPixelSmoke}, {"MP_calcPixelFire", MP_calcPixelFire}};

// The catalogue defaults of both entries.
MP_Params defaults(const char* name)
{
    // Starts from the dispatcher's record for this name. The code below overwrites column 0 of
    // rows 0 to 6, three cells of the Colour row and two of the Layer row.
    MP_Params p = testsupport::DispatchRecord(name, 0.f, 1.f);
    // Wrapped in std::string so that the text is compared, not the pointers.
    if (std::string(name) == "MP_calcPixelSmoke") {
        using namespace SmokeRows;
        // Position is meaning here: values[k] goes to column 0 of row k, so reordering the rows
        // means reordering this list, and FireRows needs its own.
        const float values[] = {0.25f, 0.5f, 0.75f, 0.5f, 0.4f, 0.7f, 0.f};
        for (int k = 0; k < 7; ++k)
            p.p[k][0] = values[k];
        MP_row(p, Colour)[2] = MP_row(p, Colour)[3] = MP_row(p, Colour)[4] = 0.1f;
    } else {
        using namespace FireRows;
        const float values[] = {0.25f, 0.5f, 0.4f, 0.5f, 0.5f, 0.5f, 0.f};
        for (int k = 0; k < 7; ++k)
            p.p[k][0] = values[k];
        MP_row(p, Colour)[2] = 0.7f, MP_row(p, Colour)[3] = 0.22f, MP_row(p, Colour)[4] = 0.05f;
    }
    // Runs for both entries, so it relies on Layer having the same row index in SmokeRows and
    // FireRows. Column 1 is the opacity, here full.
    MP_row(p, SmokeRows::Layer)[0] = 0.f;
    MP_row(p, SmokeRows::Layer)[1] = 100.f;
    return p;
}

// A dark picture with a bright block in the middle third of its lower half, whose edges give the
// particles something to start from. At 30 x 22 the block covers x 11 to 19 and y 12 to 21. At 2 x
// 2 no x satisfies 0 < x < 1, so there is no block at all.
Image particlePicture(int w, int h)
{
    return enginetest::noisyImage(w, h, 31, 0.01f, [=](int x, int y, int c) {
        // The offset per channel keeps the three channels apart, for example 52000, 54000 and
        // 56000 inside the block.
        return (x > w / 3 && x < 2 * w / 3 && y > h / 2 ? 52000.f : 6000.f) + float(c * 2000);
    });
}

class SmokeFire : public ::testing::Test {
protected:
    // Constructed with the fixture, hence before SetUp changes the thread count.
    enginetest::KeepRunSettings m_keep;
    void SetUp() override { MP_UI_SetIdealThreadCount(3); }
};

TEST_F(SmokeFire, UniformPictureStartsNoParticle)
{
    const int w = 24, h = 19;
    // Three different channel values, so a mix-up of channels would show as well.
    const Image src = enginetest::flatImage(w, h, 30000, 20000, 10000);
    for (const Member& m : kMembers) {
        MP_Params p = defaults(m.name);
        std::string lines;
        EXPECT_EQ(kirliantest::runCaptured(m.host, w, h, src, p, &lines), enginetest::floatView(src)) << m.name;
        if (m.host == MP_calcPixelFire) {
            // An unchanged picture alone could hide a faint glow; the zero printed by this stage
            // shows there was none to scale.
            EXPECT_NE(lines.find(" ms normalize glow - 0.000000\r\n"), std::string::npos) << lines;
        }
    }
}

TEST_F(SmokeFire, StagesPrintInOrder)
{
    const int w = 30, h = 22;
    const Image src = particlePicture(w, h);
    MP_Params smoke = defaults("MP_calcPixelSmoke"), fire = defaults("MP_calcPixelFire");
    std::string lines;
    kirliantest::runCaptured(MP_calcPixelSmoke, w, h, src, smoke, &lines);
    EXPECT_TRUE(kirliantest::stagesInOrder(
        lines, {"reduce LocalContrast", "create tables", "create gradient data", "smooth gradient data",
                "create alldata vector field", "Rotate Buffer", "calc streaks", "rotate Back", "soften", "merge"}))
        << lines;
    kirliantest::runCaptured(MP_calcPixelFire, w, h, src, fire, &lines);
    // Unlike smoke, fire has no vector field stage, but it normalizes its glow and merges twice.
    EXPECT_TRUE(kirliantest::stagesInOrder(
        lines, {"reduce LocalContrast", "create tables", "create gradient data", "smooth gradient data",
                "Rotate Buffer", "calc streaks", "rotate Back", "normalize glow", "merge base", "soften", "merge\r\n"}))
        << lines;
}

TEST_F(SmokeFire, VariationPicksAnotherRepeatableSmoke)
{
    const int w = 34, h = 27;
    const Image src = particlePicture(w, h);
    MP_Params p = defaults("MP_calcPixelSmoke");
    Image runs[2];
    for (int variation = 0; variation < 2; ++variation) {
        MP_value(p, SmokeRows::Variation) = float(variation);
        runs[variation] = kirliantest::runCaptured(MP_calcPixelSmoke, w, h, src, p);
        // Without this check a host that merely copied its source would pass the repeatability
        // check below.
        EXPECT_NE(runs[variation], enginetest::floatView(src));
        // The same record must give the same smoke again, so nothing may depend on time or on
        // state left by the previous run.
        EXPECT_EQ(kirliantest::runCaptured(MP_calcPixelSmoke, w, h, src, p), runs[variation]) << variation;
    }
    EXPECT_NE(runs[0], runs[1]);
}

TEST_F(SmokeFire, TinyPictureGetsOneFullAlphaMergeAndNoAura)
{
    MP_Params p = defaults("MP_calcPixelFire");
    MP_row(p, FireRows::Layer)[1] = 0.f; // opacity 0: the full merge gives the source back
    const Image tiny = particlePicture(2, 2);
    std::string lines;
    // Opacity 0 makes the result equal the source whichever way it was merged, so the printed
    // stages have to show which steps ran.
    EXPECT_EQ(kirliantest::runCaptured(MP_calcPixelFire, 2, 2, tiny, p, &lines), enginetest::floatView(tiny));
    EXPECT_NE(lines.find(" ms merge base\r\n"), std::string::npos) << lines;
    EXPECT_EQ(lines.find(" ms soften"), std::string::npos) << lines;
    // The line ending matters: it keeps this search from being confused with the "merge base" line
    // expected above.
    EXPECT_EQ(lines.find(" ms merge\r\n"), std::string::npos) << lines;
    // A larger picture merges its flames without the layer step: opacity 0 keeps them.
    const Image larger = particlePicture(30, 22);
    EXPECT_NE(kirliantest::runCaptured(MP_calcPixelFire, 30, 22, larger, p, &lines), enginetest::floatView(larger));
    EXPECT_NE(lines.find(" ms merge\r\n"), std::string::npos) << lines;
}

TEST_F(SmokeFire, SamePictureOnOneAndEightTasksAndInPlace)
{
    const int w = 41, h = 26; // not square: the transpositions swap the sides
    const Image src = particlePicture(w, h);
    for (const Member& m : kMembers) {
        MP_Params p = defaults(m.name);
        MP_UI_SetIdealThreadCount(1);
        // The single-task result is the reference for both the eight-task run and the in-place
        // run.
        const Image one = kirliantest::runCaptured(m.host, w, h, src, p);
        EXPECT_NE(one, enginetest::floatView(src)) << m.name;
        MP_UI_SetIdealThreadCount(8);
        EXPECT_EQ(kirliantest::runCaptured(m.host, w, h, src, p), one) << m.name;
        Image same = src;
        // runCaptured takes a const source and returns its own image, so the in-place call goes
        // straight to the host and captures the stage lines itself.
        testing::internal::CaptureStdout();
        ASSERT_EQ(m.host(w, h, reinterpret_cast<float*>(same.data()), reinterpret_cast<float*>(same.data()), 6, 6, &p),
                  0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(same, one) << "in place, " << m.name;
    }
}

TEST_F(SmokeFire, FailedLocalContrastStepLeavesTheDestinationUntouched)
{
    const int w = 20, h = 15;
    const Image src = particlePicture(w, h);
    for (const Member& m : kMembers) {
        MP_Params p = defaults(m.name);
        // The host gets a mutable copy, compared with src afterwards. The destination is filled
        // with 4321 so that any write to it shows.
        Image s = src, d(src.size(), 4321);
        MP_ClearBuffer();
        MP_failMemoryAfter(1); // the copy is had; the local-contrast step's first request fails
        testing::internal::CaptureStdout();
        const int r = m.host(w, h, reinterpret_cast<float*>(s.data()), reinterpret_cast<float*>(d.data()), 6, 6, &p);
        const std::string lines = testing::internal::GetCapturedStdout();
        // Switches the failures off again before the next host runs.
        MP_failMemoryAfter(-1);
        MP_ClearBuffer();
        EXPECT_EQ(r, -1) << m.name;
        EXPECT_EQ(d, Image(src.size(), 4321)) << m.name;
        EXPECT_EQ(s, src) << m.name;
        // The stage's line must be missing too, which shows that the run did not carry on past the
        // failed step as if it had succeeded.
        EXPECT_EQ(lines.find("reduce LocalContrast"), std::string::npos) << lines;
    }
}

TEST_F(SmokeFire, EveryFailedRequestLeavesSourceAndDestinationUntouched)
{
    const int w = 22, h = 16;
    const Image src = particlePicture(w, h);
    for (const Member& m : kMembers) {
        MP_Params p = defaults(m.name);
        // The callback hands the host's return code to the helper, which returns how many requests
        // were made to fail.
        const int failures = kirliantest::failEveryRequest(src, [&](Image& s, Image& d) {
            // Capture starts and ends inside the callback because GoogleTest allows only one
            // stdout capture at a time and the callback may run repeatedly.
            testing::internal::CaptureStdout();
            const int r = m.host(w, h, reinterpret_cast<float*>(s.data()), reinterpret_cast<float*>(d.data()), 6, 6, &p);
            testing::internal::GetCapturedStdout();
            return r;
        });
        // The copy, the local-contrast step, the plane, the gradient field, the
        // deposits, the transposition's buffer (and smoke's swirl field).
        EXPECT_GE(failures, 6) << m.name;
    }
}

} // namespace
