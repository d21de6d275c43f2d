// The kernel dispatcher: the name-matching rule on the real table, the progress
// globals and null buffers (every host's runs by name: test_kernel_properties.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_host.h"
#include "engine/MP_registry.h"
#include "engine_fixture.h"
#include "support/engine_start.h"

namespace {

using Image = std::vector<uint16_t>;

Image noiseImage(int w, int h, uint32_t seed)
{
    Image img(size_t(w) * size_t(h) * 3);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> u(0, 65535);
    for (size_t i = 0; i < img.size(); ++i)
        img[i] = uint16_t((i / 3 % size_t(w)) * 40000 / size_t(w) + u(rng) / 8);
    return img;
}

// A record completed the way the kernel dispatch completes it (row widths for
// the registry radius, loop-step multipliers, neutral layer combo rows).
MP_Params recordFor(const char* name) { return testsupport::DispatchRecord(name, 0.3f, 0.5f); }

class Dispatch : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::StartEngine(4, "/tmp/textures/"); }
    int exec(const char* name, Image& src, Image& dst, int w, int h, MP_Params* p, int category = -1,
             float start = 0.f, float delta = 1.f)
    {
        return MP_UI_executeKernel(name, uint32_t(w), uint32_t(h), reinterpret_cast<float*>(src.data()),
                                   reinterpret_cast<float*>(dst.data()), 6, 6, p, category, start, delta);
    }
};

TEST_F(Dispatch, TableHas272NamesNoneTheBeginningOfAnother)
{
    ASSERT_EQ(MP_kernelCount(), 272);
    EXPECT_STREQ(MP_kernelName(0), "MP_calcPixelCombinedPrePass");
    EXPECT_STREQ(MP_kernelName(28), "MP_calcPixelDeNoiseLumHD");
    EXPECT_STREQ(MP_kernelName(270), "MP_calcPixelHDRlinBlurHorVer");
    EXPECT_STREQ(MP_kernelName(271), "MP_calcPixelDeNoiseChromaWide");
    EXPECT_EQ(MP_kernelName(272), nullptr);
    EXPECT_EQ(MP_kernelName(-1), nullptr);
    for (int i = 0; i < 272; ++i) {
        const std::string a = MP_kernelName(i);
        EXPECT_EQ(a.rfind("MP_calcPixel", 0), 0u) << a;
        for (int j = 0; j < 272; ++j)
            if (i != j) {
                EXPECT_NE(std::string(MP_kernelName(j)).rfind(a, 0), 0u) << a << " begins " << MP_kernelName(j);
            }
    }
    EXPECT_EQ(MP_kernelHost(28), &MP_calcPixelDeNoiseLumHD);
}

// The exact name runs that host once: the same as one direct call.
TEST_F(Dispatch, ExactNameRunsItsHostOnce)
{
    const int w = 40, h = 30;
    const Image src = noiseImage(w, h, 1);
    Image in = src, viaName(src.size()), direct(src.size());
    MP_Params p = recordFor("MP_calcPixelDeNoiseLumHD"), q = p;
    EXPECT_EQ(exec("MP_calcPixelDeNoiseLumHD", in, viaName, w, h, &p), 0);
    Image in2 = src;
    EXPECT_EQ(MP_calcPixelDeNoiseLumHD(w, h, reinterpret_cast<float*>(in2.data()),
                                       reinterpret_cast<float*>(direct.data()), 6, 6, &q),
              0);
    EXPECT_EQ(viaName, direct);
    EXPECT_NE(viaName, src);
}

// A beginning of several names runs each match in table order on the same
// buffers. "MP_calcPixelDeNoiseLum" matches the three luminance hosts;
// "MP_calcPixelTMmean" the four mean tone-mapping entries (whose hosts may not
// exist yet: then nothing runs).
TEST_F(Dispatch, PrefixRunsEveryMatchInTableOrder)
{
    const int w = 36, h = 24;
    for (const char* prefix : {"MP_calcPixelDeNoiseLum", "MP_calcPixelTMmean"}) {
        SCOPED_TRACE(prefix);
        std::vector<int> matches;
        for (int i = 0; i < MP_kernelCount(); ++i)
            if (std::strncmp(MP_kernelName(i), prefix, std::strlen(prefix)) == 0)
                matches.push_back(i);
        ASSERT_EQ(matches.size(), std::strcmp(prefix, "MP_calcPixelTMmean") == 0 ? 4u : 3u);
        if (std::strcmp(prefix, "MP_calcPixelTMmean") == 0) {
            EXPECT_STREQ(MP_kernelName(matches[0]), "MP_calcPixelTMmeandiff");
            EXPECT_STREQ(MP_kernelName(matches[3]), "MP_calcPixelTMmeanexp");
        }
        const Image src = noiseImage(w, h, 2);
        MP_Params base = recordFor("MP_calcPixelDeNoiseLumHD");
        Image expected = src;
        int expectedResult = 0;
        for (int i : matches)
            if (MP_KernelHostFunc host = MP_kernelHost(i)) {
                MP_Params q = base;
                expectedResult = host(w, h, reinterpret_cast<float*>(expected.data()),
                                      reinterpret_cast<float*>(expected.data()), 6, 6, &q);
            }
        Image buf = src;
        MP_Params q = base;
        EXPECT_EQ(exec(prefix, buf, buf, w, h, &q), expectedResult);
        EXPECT_EQ(buf, expected);
    }
}

// Wrong case, extra characters, an empty name: nothing runs, result 0.
TEST_F(Dispatch, NamesThatMatchNothingRunNothing)
{
    const int w = 20, h = 10;
    const Image src = noiseImage(w, h, 3);
    for (const char* name : {"MP_calcPixeldeNoiseLumHD", "MP_calcPixelDeNoiseLumHd", "MP_calcPixelDeNoiseLumHDx",
                             "MP_calcPixelDeNoiseLumHD ", "", "MP_calcPixelNoSuchKernel"}) {
        Image in = src, out = src;
        MP_Params p = recordFor("MP_calcPixelDeNoiseLumHD");
        EXPECT_EQ(exec(name, in, out, w, h, &p), 0) << "'" << name << "'";
        EXPECT_EQ(out, src) << "'" << name << "'";
    }
    Image in = src, out = src;
    MP_Params p = recordFor("MP_calcPixelDeNoiseLumHD");
    EXPECT_EQ(MP_UI_executeKernel(nullptr, w, h, reinterpret_cast<float*>(in.data()),
                                  reinterpret_cast<float*>(out.data()), 6, 6, &p, -1, 0.f, 1.f),
              0);
    EXPECT_EQ(out, src);
}

// A null buffer gives -2 before any host runs; the progress globals hold the
// call's values nevertheless.
TEST_F(Dispatch, NullBufferReturnsZeroPointerAndSetsProgressGlobals)
{
    Image buf = noiseImage(8, 8, 4);
    const Image before = buf;
    MP_Params p = recordFor("MP_calcPixelDeNoiseLumHD");
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelDeNoiseLumHD", 8, 8, reinterpret_cast<float*>(buf.data()), nullptr,
                                  6, 6, &p, 7, 0.25f, 0.5f),
              MP_ZEROPOINTER);
    EXPECT_EQ(_category, 7);
    EXPECT_FLOAT_EQ(_progressstart, 0.25f);
    EXPECT_FLOAT_EQ(_progressdelta, 0.5f);
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelDeNoiseLumHD", 8, 8, nullptr, reinterpret_cast<float*>(buf.data()),
                                  6, 6, &p, -1, 0.1f, 0.2f),
              MP_ZEROPOINTER);
    EXPECT_EQ(_category, -1);
    EXPECT_FLOAT_EQ(_progressstart, 0.1f);
    EXPECT_EQ(buf, before);
}

} // namespace
