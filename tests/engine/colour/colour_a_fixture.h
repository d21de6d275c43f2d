// What every colour-operator test checks of each host: it runs by name as it runs
// directly, its full task (at an opacity just below 100) gives the Reduced task's
// colours, and it needs no memory (a failing memory switch changes nothing).
#pragma once
#include "engine/tone_fixture.h"

namespace colourtest {

using tonetest::HostFn;
using tonetest::Image;

struct HostCase {
    const char* name;
    HostFn host;
    MP_Params params;
    int layerRow;
};

class ColourTest : public tonetest::ToneTest {
protected:
    void expectHostBasics(const HostCase& x)
    {
        SCOPED_TRACE(x.name);
        expectRunsByName(x.name, x.host, x.params, 7, 5);
        const int w = 13, h = 7;
        const Image src = tonetest::testImage(w, h);
        const Image reduced = run(x.host, x.params, src, w, h);
        MP_Params p = x.params;
        tonetest::setCombo(p, x.layerRow, 0.f, 99.9999f);
        const Image full = run(x.host, p, src, w, h);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(full[i], reduced[i], 2) << "full task at " << i;
        MP_Params q = x.params;
        Image in = src, out(src.size(), 1);
        MP_failMemoryAfter(0);
        EXPECT_EQ(x.host(w, h, tonetest::asFloat(in), tonetest::asFloat(out), 6, 6, &q), 0);
        MP_failMemoryAfter(-1);
        EXPECT_EQ(out, reduced);
    }
};

} // namespace colourtest
