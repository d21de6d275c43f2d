// The overlay layer blend: every member passes its own geometry index to the mask
// query; a mask of 0 gives the input, a full mask the effect, a partial mask the
// linear mix; the output may be the effect image itself.
#include "engine/artistic/MP_overlayblend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/MP_geometry.h"
#include "engine/MP_host.h"
#include "engine_fixture.h"

namespace {

using enginetest::Image;

// Pairs a blend task with the geometry index it must hand to the mask query; the mask test
// prepares only that index, so a task that asks for another one misses the expected values.
struct Member {
    MP_TaskFunc task;
    int geometry;
};
// The order matters: the test without geometry picks its task by position, as kMembers[3].
const Member kMembers[] = {
    {MP_Task_blendPixelLensFlare, 8},       {MP_Task_blendPixelLensGlow, 8},
    {MP_TaskLayer_calcPixelPolarLight, 7},  {MP_TaskLayer_calcPixelRain, 5},
    {MP_TaskLayer_calcPixelSoapBubbles, 6}, {MP_TaskLayer_calcPixelAirBubbles, 6},
    {MP_TaskLayer_calcPixelSnow, 4},        {MP_TaskLayer_calcPixelDust, 7},
    {MP_TaskLayer_calcPixelChalkPaint, 7},  {MP_TaskLayer_calcPixelPaintbrush, 8},
    {MP_TaskLayer_calcPixelHatching, 5},    {MP_TaskLayer_calcPixelHalftone, 4},
    {MP_TaskLayer_calcPixelThemeMosaik, 4}, {MP_TaskLayer_calcPixelFotoMosaik, 4},
    {MP_Taskblend_calcPixelPolygonize, 9},  {MP_Taskblend_calcPixelPointilize, 3},
};

class OverlayBlendTest : public ::testing::Test {
protected:
    enginetest::KeepRunSettings m_keep;
    static constexpr int W = 64, H = 150;
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(2);
        enginetest::clearParams(m_p);
        // The source rises along x and the effect along y, so a blend that swaps the two images or
        // reads the wrong pixel gives a different result.
        m_source = enginetest::noisyImage(W, H, 3, 0.2f, [](int x, int, int c) { return float(x * 900 + c * 5000); });
        m_effect = enginetest::noisyImage(W, H, 4, 0.2f, [](int, int y, int c) { return float(y * 400 + c * 7000); });
    }
    // The member over the row bands, writing out (which may be the effect image).
    void run(const Member& m, int layertype, float layeropa, uint16_t* out)
    {
        // Host values carry float pointers although the images hold 16-bit samples, hence the
        // casts. The effect image is not among those arguments and is set separately.
        TaskParamsV v;
        MP_setHostValues(v, W, H, reinterpret_cast<float*>(m_source.data()), reinterpret_cast<float*>(out),
                         MP_LayerCombo{layertype, layeropa}, 0);
        v.effect_buffer = m_effect.data();
        MP_runRowBands(m.task, MP_taskTemplate(&m_p, &v), H);
    }
    // Static, so the block outlives each fixture object and keeps what the last test wrote; SetUp
    // and every loop pass clear it before use.
    static inline MP_Params m_p;
    Image m_source, m_effect;
};

TEST_F(OverlayBlendTest, EveryMemberMasksByItsOwnGeometryRow)
{
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.geometry);
        // Without this the previous member's sets would stay in the block, and a task querying
        // that old index could still find a plausible mask.
        enginetest::clearParams(m_p);
        // Hard set over the left half, then a half-strength set over the right half's top.
        enginetest::setGeometrySet(m_p, m.geometry, 0, 1, 0.25f, 0.5f, 0.25f, 1.f);
        enginetest::setGeometrySet(m_p, m.geometry, 1, 1, 0.75f, 0.1f, 0.2f, 0.08f, 0.5f);
        // Preparation comes after the sets are written and before both the run and the direct mask
        // query below, which read the same block.
        ASSERT_EQ(MP_calcPrepareGeometry(W, H, m.geometry, &m_p), 0);
        Image out(m_source.size());
        run(m, 0, 1.f, out.data());
        int full = 0, none = 0, partial = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // The expected mask comes from the engine's own query, so this checks which index
                // a member uses and how it mixes, not the shape of the mask.
                const float g = MP_calcGeometryMethodOpacity(x, y, W, H, m.geometry, &m_p);
                const size_t i = (size_t(y) * W + x) * 3;
                for (int c = 0; c < 3; ++c) {
                    const float s = m_source[i + c] * MP_SAMPLE_SCALE, e = m_effect[i + c] * MP_SAMPLE_SCALE;
                    uint16_t expect;
                    // The input is expected after a trip to float and back, the same conversion as
                    // in the other two branches, so the comparison can be exact.
                    if (!(g > 0.f))
                        expect = MP_floatToSample(s);
                    else if (g < 1.f)
                        expect = MP_floatToSample(MP_calcGeometryMethodBlend(float3{s, s, s}, float3{e, e, e}, g).x);
                    else
                        expect = MP_floatToSample(e);
                    ASSERT_EQ(out[i + c], expect) << x << "," << y << " mask " << g;
                }
                (g <= 0.f ? none : (g < 1.f ? partial : full)) += 1;
            }
        // Guards against an empty pass: if the sets covered everything or nothing, one of the
        // three branches above would go unchecked.
        EXPECT_GT(full, 0);
        EXPECT_GT(none, 0);
        EXPECT_GT(partial, 0);
    }
}

TEST_F(OverlayBlendTest, WithoutGeometryTheLayerSettingsDecideAndTheEffectBufferMayBeTheOutput)
{
    struct Case {
        int layertype;
        float layeropa;
    };
    // Plain replacement, the same mode at 0.3 opacity, and two other layer modes; only the first
    // must reproduce the effect image exactly.
    const Case cases[] = {{0, 1.f}, {0, 0.3f}, {1, 1.f}, {3, 0.6f}};
    const Member& m = kMembers[3];
    for (const Case& c : cases) {
        enginetest::clearParams(m_p);
        Image out(m_source.size());
        run(m, c.layertype, c.layeropa, out.data());
        for (size_t i = 0; i < out.size(); i += 3) {
            const float3 s = MP_pixelToFloat(&m_source[i]), e = MP_pixelToFloat(&m_effect[i]);
            uint16_t expect[3];
            MP_floatToPixel(MP_calcLayerMethodOpacity(c.layertype, s, e, c.layeropa), expect);
            ASSERT_EQ(std::memcmp(&out[i], expect, sizeof expect), 0) << c.layertype << " at " << i;
        }
        if (c.layertype == 0 && c.layeropa == 1.f) {
            EXPECT_EQ(out, enginetest::floatView(m_effect));
        }
        // The aliased run overwrites the effect image it reads, so a copy is kept and put back for
        // the next case.
        const Image effect = m_effect;
        run(m, c.layertype, c.layeropa, m_effect.data());
        EXPECT_EQ(m_effect, out) << "aliased to the effect image, mode " << c.layertype;
        m_effect = effect;
    }
}

} // namespace
