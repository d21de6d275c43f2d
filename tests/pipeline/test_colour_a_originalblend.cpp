// The original blend as the preset run drives it: after an operator has changed
// the image, "Originalbild einblenden" mixes the image as it was before the chain
// back in (a = 1 restores it, a = 0 keeps the result, a = -1 doubles the change),
// through the real kernels on the run's own copy of the unprocessed image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "pipeline/postprocessing.h"
#include "pipeline/process_fixture.h"

using namespace processtest;

namespace {

class OriginalBlendProcess : public processtest::ProcessFixture {
protected:
    static constexpr int kW = 300, kH = 260;

    std::vector<uint16_t> Source() const
    {
        std::vector<uint16_t> src(size_t(kW) * kH * 3);
        uint32_t state = 777;
        for (size_t i = 0; i < src.size(); ++i) {
            state = state * 1664525u + 1013904223u;
            src[i] = uint16_t(8000 + (i / 3 % kW) * 150 + (state >> 22));
        }
        return src;
    }
    // The buffer after a run of `chain` over the source.
    std::vector<uint16_t> RunChain(const QVector<SOperator>& chain)
    {
        const std::vector<uint16_t> src = Source();
        EXPECT_TRUE(CPostProcessing::InitBuffer(src.data(), QSize(kW, kH), QSize(-1, -1), false));
        pp.m_vecOperators = chain;
        pp.Process(kW, kH, false);
        const uint16_t* b = CPostProcessing::GetBuffer();
        return std::vector<uint16_t>(b, b + src.size());
    }
    static SOperator Blend(float intensity)
    {
        return Operator("MP_calcPixelOriginalBlend",
                        {Param(eSLIDER, {intensity}), Param(eSPLINE, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}),
                         Param(eCOMBO, {0, 100}), Geo()});
    }
};

TEST_F(OriginalBlendProcess, BlendsTheImageBeforeTheChainBackIn)
{
    const std::vector<uint16_t> original = Source();
    const std::vector<uint16_t> changed = RunChain({BasicTools(0.9f)});
    ASSERT_NE(changed, original) << "the first operator changes the image";
    struct Case {
        float intensity, a;
    };
    const Case cases[] = {{1.f, 1.f}, {0.5f, 0.f}, {0.f, -1.f}};
    for (const Case& c : cases) {
        const std::vector<uint16_t> out = RunChain({BasicTools(0.9f), Blend(c.intensity)});
        int worst = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const float x = changed[i], o = original[i];
            const float expect = std::clamp(x + (o - x) * c.a, 0.f, 65535.f);
            worst = std::max(worst, int(std::abs(float(out[i]) - expect) + 0.5f));
        }
        EXPECT_LE(worst, 1) << "a = " << c.a;
    }
}

} // namespace
