// The artistic hosts' fixture start, record builders, runs of a raw host on a
// copy or in place, and one check: a run gives the same picture again, on one,
// two and eight tasks, and in place.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/engine_fixture.h"

namespace enginetest {

// runOn(src) -> the picture of a run with its own destination; runInPlace(image)
// -> the result code of a run on one buffer. Returns the one-task picture.
template <class RunOn, class RunInPlace>
Image expectSameOnEveryThreadCountAndInPlace(const Image& src, RunOn&& runOn, RunInPlace&& runInPlace)
{
    MP_UI_SetIdealThreadCount(1);
    const Image one = runOn(src);
    EXPECT_EQ(runOn(src), one) << "a repeated run";
    for (int threads : {2, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(runOn(src), one) << threads << " threads";
    }
    Image same = src;
    EXPECT_EQ(runInPlace(same), 0);
    EXPECT_EQ(same, one) << "in place";
    return one;
}

// A host fixture's start: the run settings kept, three tasks, a cleared record
// and the layer combo at mode 0 and full opacity; with a host given, hostRun() runs
// it on two buffers (or one) and hostRunOn() gives its picture, checking that the
// source stayed as it was.
class ArtisticHostTest : public ::testing::Test {
protected:
    using Host = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);
    KeepRunSettings m_keep;
    MP_Params m_p;
    Host m_host = nullptr;
    void start(int layerRow, Host host = nullptr)
    {
        MP_UI_SetIdealThreadCount(3);
        clearParams(m_p);
        MP_row(m_p, layerRow)[0] = 0.f;
        MP_row(m_p, layerRow)[1] = 100.f;
        m_host = host;
    }
    int hostRun(int w, int h, Image& src, Image& dst)
    {
        return m_host(w, h, reinterpret_cast<float*>(src.data()), reinterpret_cast<float*>(dst.data()), 6, 6, &m_p);
    }
    Image hostRunOn(int w, int h, const Image& src)
    {
        Image s = src, d(src.size(), 7);
        EXPECT_EQ(hostRun(w, h, s, d), 0);
        EXPECT_EQ(s, src);
        return d;
    }
    // The host's picture at each layer opacity is the same on every thread count
    // and in place, and differs from the source.
    void expectRepeatableAtOpacities(int w, int h, const Image& src, int layerRow, std::initializer_list<float> opacities)
    {
        for (float opacity : opacities) {
            SCOPED_TRACE(opacity);
            MP_row(m_p, layerRow)[1] = opacity;
            const Image one = expectSameOnEveryThreadCountAndInPlace(
                src, [&](const Image& in) { return hostRunOn(w, h, in); },
                [&](Image& same) { return hostRun(w, h, same, same); });
            EXPECT_NE(one, src);
        }
    }
};

// A cleared record with the Rec. 601 luminance weights and the layer combo of
// layerRow at mode 0 and full opacity.
inline MP_Params artisticRecord(int32_t layerRow)
{
    MP_Params p;
    clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    MP_row(p, layerRow)[1] = 100.f;
    return p;
}

// Sliders of a record: (row, value) pairs.
inline void setSliders(MP_Params& p, std::initializer_list<std::pair<int32_t, float>> sliders)
{
    for (const auto& [row, value] : sliders)
        MP_value(p, row) = value;
}

// A colour element's row: red, green and blue in its elements 2, 3 and 4.
inline void setColourRow(MP_Params& p, int32_t row, float r, float g, float b)
{
    MP_row(p, row)[2] = r;
    MP_row(p, row)[3] = g;
    MP_row(p, row)[4] = b;
}

// Runs host(w, h, source, dest, &record) on raw RGB48 buffers, the source a
// copy of src: the picture in a destination of its own (the source must stay
// as it was), or the result code of a run in place on img.
using RawHost = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, MP_Params*);
inline Image runOnCopy(RawHost host, const Image& src, int32_t w, int32_t h, MP_Params p)
{
    Image s = src, d(src.size(), 7);
    EXPECT_EQ(host(w, h, s.data(), d.data(), &p), 0);
    EXPECT_EQ(s, src);
    return d;
}
inline int32_t runInPlace(RawHost host, Image& img, int32_t w, int32_t h, MP_Params p)
{
    return host(w, h, img.data(), img.data(), &p);
}

} // namespace enginetest
