// What every channel, tint, temperature and C64 host shares: it needs no buffer
// of its own, so it runs and returns 0 also when no memory can be had.
#include <gtest/gtest.h>

#include "engine/colour/MP_c64.h"
#include "engine/colour/MP_colortemperature.h"
#include "engine/colour/MP_colortint.h"
#include "engine/colour/MP_colortone.h"
#include "engine/tone_fixture.h"

namespace {

using namespace tonetest;

TEST_F(ToneTest, EveryColourHostRunsWithoutMemoryOfItsOwn)
{
    const HostFn hosts[] = {MP_calcPixelGammaColor,  MP_calcPixelColorBalance, MP_calcPixelSigmoidColor,
                            MP_calcPixelColorExchange, MP_calcPixelSepia,      MP_calcPixelColorMix,
                            MP_calcPixelNegative,    MP_calcPixelColorTint,    MP_calcPixelRedEyes,
                            MP_calcPixelColorTemperature, MP_calcPixelDaytime, MP_calcPixelC64};
    const int w = 5, h = 4;
    for (HostFn host : hosts) {
        Image src = testImage(w, h), dst(src.size(), 11);
        MP_Params p = record();
        p.p[0][0] = 0.7f;
        MP_ClearBuffer();
        MP_failMemoryAfter(0);
        EXPECT_EQ(host(w, h, asFloat(src), asFloat(dst), 6, 6, &p), MP_SUCCESS);
        MP_failMemoryAfter(-1);
        EXPECT_EQ(dst, run(host, p, src, w, h));
        EXPECT_EQ(src, testImage(w, h));
    }
}

} // namespace
