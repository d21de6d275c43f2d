// The hatching host: the stroke count and its chunks; the same strokes on any
// thread count and in place, the caller's separate source only read; a layer
// opacity mixes the strokes with the photo; a missing scratch buffer is refused
// before anything is drawn.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_hatching.h"
#include "engine/engine_fixture.h"
#include "repeatable_runs.h"
#include "support/engine_start.h"

namespace {

using enginetest::Image;
namespace S = HatchingRows;

Image photo(int w, int h, uint32_t seed)
{
    return enginetest::noisyImage(w, h, seed, 0.1f, [](int x, int y, int c) {
        return ((x / 6 + y / 4) % 2 ? 48000.f : 15000.f) + 300.f * float(x) + 4000.f * float(c);
    });
}

class HatchingHost : public enginetest::ArtisticHostTest {
protected:
    void SetUp() override { testsupport::StartEngineOnce(4); }
    void TearDown() override { MP_failMemoryAfter(-1); }
    void hatching(float density, float intensity)
    {
        start(S::Layer, MP_calcPixelHatching);
        enginetest::setSliders(m_p, {{S::Density, density}, {S::Length, 0.7f}, {S::Direction, 0.28f},
                                     {S::Intensity, intensity}});
    }
};

} // namespace

TEST(HatchingStrokes, CountAndChunks)
{
    const struct {
        int w, h;
        float density;
        int strokes, chunks;
    } cases[] = {{3000, 2000, 0.495f, 625062, 10}, {100, 60, 0.f, 400, 1}, {1, 1, 0.f, 5, 1},
                 {200, 62, 1.f, 65500, 1}, {200, 63, 1.f, 65750, 2}, {6000, 4000, 1.f, 2500000, 39}};
    for (const auto& c : cases) {
        const int z = MP_hatchingStrokeCount(c.w, c.h, c.density);
        EXPECT_EQ(z, c.strokes) << c.w << "x" << c.h;
        EXPECT_EQ(MP_hatchingChunkCount(z), c.chunks) << c.w << "x" << c.h;
    }
}

// The band tasks are four whatever the thread count, and a stroke that crosses a
// band border is drawn by the last task: one picture on every thread count and
// in place; a separate source stays as it was.
TEST_F(HatchingHost, SamePictureOnEveryThreadCountAndInPlace)
{
    const int w = 73, h = 91;
    const Image src = photo(w, h, 3);
    hatching(0.6f, 1.f);
    expectRepeatableAtOpacities(w, h, src, S::Layer, {100.f, 55.f});
}

// A layer opacity of 50 % lays the strokes half over the photo.
TEST_F(HatchingHost, LayerOpacityMixesStrokesWithThePhoto)
{
    const int w = 50, h = 64;
    const Image src = photo(w, h, 4);
    hatching(0.8f, 1.f);
    const Image strokes = hostRunOn(w, h, src);
    ASSERT_NE(strokes, src);
    MP_row(m_p, S::Layer)[1] = 50.f;
    const Image half = hostRunOn(w, h, src);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs(2 * int(half[i]) - int(src[i]) - int(strokes[i])), 2) << i;
}

// No scratch buffer, or pixels of other than 6 bytes: -1 before a stroke is
// drawn, source and dest as they were.
TEST_F(HatchingHost, MissingScratchIsRefusedBeforeDrawing)
{
    const int w = 30, h = 22;
    const Image src = photo(w, h, 5);
    hatching(0.5f, 1.f);
    Image s = src, d(src.size(), 7);
    MP_failMemoryAfter(0);
    EXPECT_EQ(hostRun(w, h, s, d), -1);
    EXPECT_EQ(hostRun(w, h, s, s), -1);
    MP_failMemoryAfter(-1);
    EXPECT_EQ(s, src);
    EXPECT_EQ(d, Image(src.size(), 7));
    EXPECT_EQ(m_host(w, h, reinterpret_cast<float*>(s.data()), reinterpret_cast<float*>(d.data()), 6, 8, &m_p), -1);
    EXPECT_EQ(d, Image(src.size(), 7));
}
