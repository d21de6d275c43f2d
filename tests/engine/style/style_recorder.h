// A recording block table for the photo-style chains: each block notes what it
// was handed (record rows, buffers, progress range, footprint) and adds 100 to
// every sample, or fails at a chosen call.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/MP_host.h"
#include "engine/MP_math.h"
#include "engine/engine_fixture.h"
#include "engine/style/MP_stylesframe.h"
#include "engine/style/style_blocks_fixture.h"
#include "support/engine_start.h"

namespace styletest {

using enginetest::Image;
using B = MP_StyleBlock;
using Host = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);

struct Call {
    B block;
    const void* source;
    const void* dest;
    float start, delta;
    int16_t lxMax;
    std::vector<float> rows; // the record's parameter rows
};
struct Recorder {
    std::vector<Call> calls;
    int failAt = -1;    // this call returns -1 without writing
    bool writes = true; // otherwise the blocks leave their destination alone
    size_t samples = 0;
};
inline Recorder* g_rec = nullptr;

template <int K>
int32_t recordingBlock(int32_t, int32_t, float* source, float* dest, uint32_t, uint32_t, MP_Params* p)
{
    const float* first = &p->p[0][0];
    g_rec->calls.push_back({B(K), source, dest, _progressstart, _progressdelta, p->lx_max,
                            std::vector<float>(first, first + sizeof(p->p) / sizeof(float))});
    if (int(g_rec->calls.size()) - 1 == g_rec->failAt)
        return -1;
    if (g_rec->writes) {
        const uint16_t* s = reinterpret_cast<const uint16_t*>(source);
        uint16_t* d = reinterpret_cast<uint16_t*>(dest);
        for (size_t i = 0; i < g_rec->samples; ++i)
            d[i] = uint16_t(s[i] + 100);
    }
    return 0;
}

template <size_t... K> MP_StyleBlockTable recordingTable(std::index_sequence<K...>)
{
    return {recordingBlock<int(K)>...};
}
inline const MP_StyleBlockTable kRecording = recordingTable(std::make_index_sequence<size_t(B::Count)>());

inline float row(const Call& c, int r, int col)
{
    return c.rows[size_t(r) * MP_ROW_BYTES / sizeof(float) + size_t(col)];
}

inline Image ramp(int w, int h)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < img.size(); ++i)
        img[i] = uint16_t((i * 977) % 60000);
    return img;
}

// Swaps in the recording table and a progress range of 0 ... 1.
class StyleFixture : public enginetest::StyleBlocksTest<Recorder> {
protected:
    StyleFixture() : StyleBlocksTest(kRecording, g_rec) {}
    int runHost(Host host, const Image& src, Image& dst, MP_Params p, int w, int h)
    {
        rec.samples = src.size();
        return StyleBlocksTest::runHost(host, src, dst, p, w, h);
    }
    Recorder& rec = log;
    // Layer mode 0 at opacity 100 copies the chain's result (every block adds 100);
    // opacity 50 gives the mean of source and chain result.
    void expectCopyAndMean(Host host, const MP_Params& full, const MP_Params& half, size_t blocks, const char* name)
    {
        const Image src = ramp(7, 4);
        Image copy(src.size()), mean(src.size());
        ASSERT_EQ(runHost(host, src, copy, full, 7, 4), 0) << name;
        ASSERT_EQ(runHost(host, src, mean, half, 7, 4), 0) << name;
        for (size_t i = 0; i < src.size(); ++i) {
            const uint16_t chain = uint16_t(src[i] + 100 * blocks);
            ASSERT_EQ(copy[i], chain) << name << " " << i;
            ASSERT_NEAR(int(mean[i]), (int(src[i]) + int(chain)) / 2, 1) << name << " " << i;
        }
    }
    // A block that fails at any step: -1, no later block, the destination as it was.
    void expectFailuresKeepTheDestination(Host host, const MP_Params& p, size_t blocks, const char* name)
    {
        const Image src = ramp(5, 3);
        for (int k = 0; k < int(blocks); ++k) {
            rec.calls.clear();
            rec.failAt = k;
            Image dst(src.size(), 4321);
            EXPECT_EQ(runHost(host, src, dst, p, 5, 3), -1) << name << " block " << k + 1;
            EXPECT_EQ(int(rec.calls.size()), k + 1) << name;
            EXPECT_EQ(dst, Image(src.size(), 4321)) << name << " block " << k + 1;
        }
        rec.failAt = -1;
    }
    // Blocks that succeed without writing give the source: the temporary image starts as it.
    void expectSilentBlocksGiveTheSource(Host host, const MP_Params& p, const char* name)
    {
        const Image src = ramp(6, 5);
        rec.writes = false;
        Image dst(src.size(), 9);
        ASSERT_EQ(runHost(host, src, dst, p, 6, 5), 0) << name;
        EXPECT_EQ(dst, src) << name;
        rec.writes = true;
    }
    // On a range of 0 ... 1 each block reports within its own 1/shares, one share
    // after the other; a block at index `silent` takes no share.
    void expectProgressShares(Host host, const MP_Params& p, int shares, int silent, const char* name)
    {
        const Image src = ramp(3, 3);
        rec.calls.clear();
        _progressstart = 0.f;
        _progressdelta = 1.f;
        Image dst(src.size());
        ASSERT_EQ(runHost(host, src, dst, p, 3, 3), 0) << name;
        const float n = float(shares);
        float share = 0.f;
        for (size_t k = 0; k < rec.calls.size(); ++k) {
            EXPECT_FLOAT_EQ(rec.calls[k].delta, 1.f / n) << name;
            EXPECT_NEAR(rec.calls[k].start, share / n, 1e-6f) << name << " block " << k + 1;
            if (int(k) != silent)
                share += 1.f;
        }
        EXPECT_NEAR(_progressstart, share / n, 1e-6f) << name;
        EXPECT_FLOAT_EQ(_progressdelta, 1.f / n) << name;
    }
    // With the real blocks the style changes a noisy ramp and leaves its record alone.
    static void expectRealBlocksChangeThePicture(Host host, MP_Params p, const char* name)
    {
        constexpr int w = 40, h = 28;
        const Image src = enginetest::noisyImage(
            w, h, 5u, 0.05f, [](int x, int y, int c) { return float(x * 1100 + y * 700 + c * 5000); });
        MP_setStyleBlocks(nullptr);
        MP_UI_SetRandomSeed(77);
        const MP_Params before = p;
        Image dst(src.size());
        ASSERT_EQ(host(w, h, reinterpret_cast<float*>(const_cast<uint16_t*>(src.data())),
                       reinterpret_cast<float*>(dst.data()), 6, 6, &p),
                  0)
            << name;
        EXPECT_NE(dst, src) << name;
        EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0) << name;
    }
};

} // namespace styletest
