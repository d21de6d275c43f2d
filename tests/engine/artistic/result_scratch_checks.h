// Checks shared by the hosts that paint a result scratch and copy it into the
// destination. run(in, dst, outbytes) runs the host on in (as source) into dst
// and returns its result code.
#pragma once
#include <gtest/gtest.h>

#include <array>

#include "engine/MP_calc.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"
#include "engine/test_rangeweighted_fixture.h"

namespace enginetest {

// outbytes 6 copies the whole RGB48 result; 3 copies half the samples and never
// more than the scratch holds.
template <class Run> void expectCopyFollowsTheOutputPixelSize(const Image& src, Run&& run)
{
    Image in = src, whole(src.size(), 9), half(src.size(), 9);
    ASSERT_EQ(run(in, whole, 6u), 0);
    ASSERT_EQ(run(in, half, 3u), 0);
    EXPECT_EQ(in, src) << "the source stays";
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(half[i], i < src.size() / 2 ? whole[i] : 9) << i;
}

// A run on one buffer equals one into a second buffer.
template <class Run> void expectInPlaceEqualsTwoBuffers(const Image& src, Run&& run)
{
    Image in = src, two(src.size(), 0);
    ASSERT_EQ(run(in, two, 6u), 0);
    Image both = src;
    ASSERT_EQ(run(both, both, 6u), 0);
    EXPECT_EQ(both, two);
}

// Every failing memory request gives -1 with the destination as it was: the
// failures counted without and with panorama mode (its wrap table is one more).
template <class Run> std::array<int, 2> countFailedRequests(const Image& src, Run&& run)
{
    std::array<int, 2> failures{};
    for (int pano : {0, 1}) {
        MP_UI_SetPanoramaMode(pano);
        failures[size_t(pano)] = failEveryRequest(src, [&](Image& s, Image& d) { return run(s, d, 6u); });
    }
    MP_UI_SetPanoramaMode(0);
    return failures;
}

// The fixture of a host run with stand-in tasks: Host(StandIns, w, h, source,
// dest, 6, outbytes, params) with the dispatcher's arguments after the tasks.
template <class Tasks, const Tasks& StandIns,
          int32_t (*Host)(const Tasks&, int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*)>
class ResultScratchHostTest : public ::testing::Test {
protected:
    void SetUp() override { rwtest::initEngine(4); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }

    static int run(MP_Params p, Image& src, Image& dst, int w, int h, uint32_t outbytes = 6)
    {
        return Host(StandIns, w, h, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()), 6,
                    outbytes, &p);
    }
    // run(in, dst, outbytes) for the shared checks.
    static auto runner(const MP_Params& p, int w, int h)
    {
        return [p, w, h](Image& in, Image& dst, uint32_t outbytes) { return run(p, in, dst, w, h, outbytes); };
    }
    KeepRunSettings keep_;
};

} // namespace enginetest
