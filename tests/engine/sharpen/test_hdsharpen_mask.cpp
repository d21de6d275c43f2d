// "Mask Schärfen Luminance (HD)": the masked blend (mask 0, mu = 16383 at gain 1,
// w = 28671 at "Stärke" 100 %, the gain limit), the host's mask (flat areas keep
// the source exactly, invert at 0.59 and 0.6, the mask shown), allocation
// failures that leave the destination as it was, and thread-count independence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/sharpen/MP_hdsharpen.h"
#include "engine/engine_fixture.h"
#include "support/engine_start.h"

namespace {

using enginetest::Image;
namespace Rows = MaskHDLumSharpenRows;
constexpr const char* kName = "MP_calcPixelMaskHDLumSharpen";

// Left half flat, right half noisy detail.
Image halfDetail(int w, int h, uint32_t seed)
{
    Image img = enginetest::noisyImage(w, h, seed, 0.06f, [](int, int, int c) { return 30000.f + 4000.f * c; });
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(30000 + 4000 * c);
    return img;
}

MP_Params maskParams()
{
    MP_Params p;
    enginetest::clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.f;
    MP_value(p, Rows::Strength) = 0.5f;
    MP_value(p, Rows::Quality) = 0.223f;
    MP_value(p, Rows::Details) = 0.5f;
    MP_value(p, Rows::MaskSmoothing) = 0.f;
    MP_value(p, Rows::LuminanceAdd) = 0.5f;
    enginetest::setFlatCurve(p, Rows::Mask, 1.f);
    MP_row(p, Rows::Layer)[1] = 100.f;
    return p;
}

Image run(const Image& src, int w, int h, MP_Params p, int threads = 4, int* result = nullptr)
{
    MP_UI_SetIdealThreadCount(threads);
    Image in = src, dst(src.size(), 4321);
    const int r = MP_UI_executeKernel(kName, uint32_t(w), uint32_t(h), reinterpret_cast<float*>(in.data()),
                                      reinterpret_cast<float*>(dst.data()), 6, 6, &p, -1, 0.f, 1.f);
    if (result)
        *result = r;
    EXPECT_EQ(in, src);
    return dst;
}

class MaskHDSharpen : public ::testing::Test {
protected:
    enginetest::KeepRunSettings m_keep;
    void SetUp() override { testsupport::StartEngineOnce(4, "/tmp/textures/"); }
    void TearDown() override { MP_failMemoryAfter(-1); }
};

// The blend task on its own: source + (((sharpened - source) x w) >> 14),
// w = (min(511, trunc(256 gain)) x mask) >> 10, limited to 0..65535.
TEST_F(MaskHDSharpen, BlendTable)
{
    struct Case {
        uint16_t src, sharp, mask;
        float gain;
        uint16_t want;
    } cases[] = {
        {1000, 60000, 0, 1.75f, 1000},                           // mask 0: the source exactly
        {1000, 60000, 65535, 1.f, uint16_t(1000 + ((59000 * 16383) >> 14))}, // mu = 16383
        {20000, 30000, 65535, 1.75f, uint16_t(20000 + ((10000 * 28671) >> 14))}, // w = 28671
        {30000, 20000, 65535, 1.75f, uint16_t(30000 + ((-10000 * 28671) >> 14))},
        {1000, 65535, 65535, 1.75f, 65535},                       // past the sharpened value, clamped
        {65535, 0, 65535, 1.75f, 0},
        {0, 65535, 65535, 40.f, 65535},   // gain far above 2: limited to 511, no 32-bit overflow
        {65535, 0, 65535, 40.f, 0},
        {30000, 31000, 32768, 40.f, uint16_t(30000 + ((1000 * ((511 * 32768) >> 10)) >> 14))},
    };
    for (const Case& c : cases) {
        const Image src{c.src, c.src, c.src}, sharp{c.sharp, c.sharp, c.sharp};
        const std::vector<uint16_t> mask{c.mask};
        Image dst(3, 7);
        MP_HDSharpenBlendValues v;
        v.sizex = 1;
        v.sizey = 1;
        v.source = const_cast<uint16_t*>(src.data());
        v.dest = dst.data();
        v.sharpened = sharp.data();
        v.mask = mask.data();
        v.gain = c.gain;
        MP_Params p;
        enginetest::clearParams(p);
        TaskFuncParams t = MP_taskTemplate(&p, &v);
        t.yfrom = 0;
        t.yto = 1;
        MP_TaskBlend_calcPixelMaskHDLumSharpen(t);
        EXPECT_EQ(dst, Image(3, c.want)) << c.src << " " << c.sharp << " " << c.mask << " " << c.gain;
    }
}

// Where the mask is 0 (the flat half, without smoothing) the source comes back
// exactly; the detailed half is sharpened.
TEST_F(MaskHDSharpen, MaskZeroGivesTheSourceExactly)
{
    const int w = 64, h = 40;
    const Image src = halfDetail(w, h, 3);
    const Image out = run(src, w, h, maskParams());
    int changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                if (x < w / 2 - 2)
                    ASSERT_EQ(out[i], src[i]) << x << "," << y;
                else if (x > w / 2 + 2)
                    changed += out[i] != src[i];
            }
    EXPECT_GT(changed, w * h / 2);
}

// "Maske invertieren" inverts from 0.6 on, not at 0.59: with the mask shown the
// flat half (mask 0) turns from black to nearly white.
TEST_F(MaskHDSharpen, InvertAtPointSixNotAtPointFiftyNine)
{
    const int w = 48, h = 30;
    const Image src = halfDetail(w, h, 5);
    MP_Params p = maskParams();
    MP_value(p, Rows::MaskShow) = 1.f;
    const Image plain = run(src, w, h, p);
    MP_value(p, Rows::MaskInvert) = 0.59f;
    EXPECT_EQ(run(src, w, h, p), plain);
    MP_value(p, Rows::MaskInvert) = 0.6f;
    const Image inverted = run(src, w, h, p);
    const size_t flat = (size_t(h / 2) * w + 3) * 3;
    EXPECT_EQ(plain[flat], 0);
    EXPECT_EQ(inverted[flat], enginetest::floatView(uint16_t((16383 * 65535) >> 14)));
}

// A buffer that cannot be had: -1 and the destination byte for byte as it was,
// whichever of the four buffers fails, also with the mask shown.
TEST_F(MaskHDSharpen, AllocationFailureLeavesTheDestination)
{
    const int w = 40, h = 24;
    const Image src = halfDetail(w, h, 9);
    for (float show : {0.f, 1.f})
        for (int n = 0; n < 4; ++n) {
            MP_Params p = maskParams();
            MP_value(p, Rows::MaskShow) = show;
            MP_failMemoryAfter(n);
            int result = 0;
            const Image out = run(src, w, h, p, 4, &result);
            MP_failMemoryAfter(-1);
            EXPECT_EQ(result, -1) << "request " << n << " show " << show;
            EXPECT_EQ(out, Image(src.size(), 4321)) << "request " << n << " show " << show;
        }
}

// At "Maske anzeigen" 100 % the destination shows the grey effective mask; the
// flat half (mask 0) is black.
TEST_F(MaskHDSharpen, MaskShownAtFullIsGrey)
{
    const int w = 40, h = 24;
    const Image src = halfDetail(w, h, 11);
    MP_Params p = maskParams();
    MP_value(p, Rows::MaskShow) = 1.f;
    const Image out = run(src, w, h, p);
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], out[i + 1]);
        ASSERT_EQ(out[i], out[i + 2]);
    }
    EXPECT_EQ(out[(size_t(h / 2) * w + 2) * 3], 0);
    EXPECT_GT(out[(size_t(h / 2) * w + w - 4) * 3], 0);
}

// A pending cancel request queues nothing: the host returns 0 and the destination
// keeps what it held, with and without the mask shown.
TEST_F(MaskHDSharpen, CancelLeavesTheDestination)
{
    const int w = 30, h = 20;
    const Image src = halfDetail(w, h, 15);
    for (float show : {0.f, 1.f}) {
        MP_Params p = maskParams();
        MP_value(p, Rows::MaskShow) = show;
        Image in = src, dst(src.size(), 4321);
        MP_UI_SetIsCalculatingCancelRequest(1);
        const int r = MP_calcPixelMaskHDLumSharpen(w, h, reinterpret_cast<float*>(in.data()),
                                                   reinterpret_cast<float*>(dst.data()), 6, 6, &p);
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(dst, Image(src.size(), 4321)) << "show " << show;
    }
}

TEST_F(MaskHDSharpen, SameBytesOnOneAndEightTasks)
{
    const int w = 150, h = 47;
    const Image src = halfDetail(w, h, 13);
    for (bool full : {false, true}) {
        MP_Params p = maskParams();
        MP_value(p, Rows::MaskSmoothing) = 0.1f;
        if (full) {
            MP_row(p, Rows::Layer)[0] = 2.f;
            MP_row(p, Rows::Layer)[1] = 80.f;
            enginetest::setGeometrySet(p, Rows::Geometry, 0, 1, 0.5f, 0.5f, 0.3f, 0.3f);
        }
        const Image one = run(src, w, h, p, 1);
        EXPECT_NE(one, src);
        EXPECT_EQ(run(src, w, h, p, 8), one) << (full ? "full" : "reduced");
    }
}

} // namespace
