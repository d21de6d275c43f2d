// The iterative and Retinex kernels, which no catalogue names: each runs by name
// on one and eight tasks and in place; the iterative spline blend's two ends;
// Retinex's scale lists, its filter on a constant line, the finalised flat grey,
// strength 0 and memory failures.
#include <cmath>

#include "engine/tonemap/MP_tonemap.h"
#include "engine/tonemap/tonemap_fixture.h"

using namespace tmtest;

namespace {

const char* const kIterKernels[] = {"MP_calcPixelTMitercontrast", "MP_calcPixelTMiterbrillance",
                                    "MP_calcPixelTMiterHDcontrast", "MP_calcPixelTMiterHDbrillance"};
const char* const kRetinexKernels[] = {"MP_calcPixelRetinex", "MP_calcPixelLumRetinex"};

MP_Params kernelRecord(const char* kernel, float radius, float strength)
{
    return tmRecord(kernel, {radius, strength, 0.3f, 0.5f, 0.f});
}

} // namespace

TEST_F(ToneMapTest, IterativeAndRetinexKernelsRunByName)
{
    const int w = 33, h = 26;
    Image src = testImage(w, h, 31);
    std::vector<const char*> names(std::begin(kIterKernels), std::end(kIterKernels));
    names.insert(names.end(), std::begin(kRetinexKernels), std::end(kRetinexKernels));
    for (const char* kernel : names) {
        SCOPED_TRACE(kernel);
        for (float combo : {100.f, 60.f}) {
            MP_Params p = kernelRecord(kernel, 0.02f, 0.7f);
            enginetest::setCurveKnots(p, 5, {0.2f, 0.9f, 1.f, 1.f, 0.6f, 0.3f});
            lighttest::setCombo(p, 6, 0.f, combo);
            const Image out = run(hostOf(kernel), p, src, w, h);
            EXPECT_NE(out, src);
            Image byName = src;
            MP_Params q = p;
            ASSERT_EQ(MP_UI_executeKernel(kernel, w, h, lighttest::asFloat(src), lighttest::asFloat(byName), 6, 6, &q,
                                          -1, 0.f, 1.f),
                      0);
            EXPECT_EQ(byName, out);
        }
    }
}

TEST_F(ToneMapTest, IterativeSplineBlendEnds)
{
    const int w = 21, h = 13;
    Image src = testImage(w, h, 2);
    Image work = testImage(w, h, 3);
    MP_Params p = lighttest::record();
    enginetest::setFlatCurve(p, 5, 1.f); // above 0.999 everywhere: skipped
    Image a = work;
    MP_TMiterSplineBlend(w, h, src.data(), a.data(), &p);
    EXPECT_EQ(a, work);
    enginetest::setFlatCurve(p, 5, 0.f); // all the source
    MP_TMiterSplineBlend(w, h, src.data(), a.data(), &p);
    EXPECT_EQ(a, src);
    for (const char* kernel : kIterKernels) {
        MP_Params q = kernelRecord(kernel, 0.02f, 0.5f);
        enginetest::setFlatCurve(q, 5, 0.f);
        EXPECT_EQ(run(hostOf(kernel), q, src, w, h), src) << kernel;
    }
}

TEST_F(ToneMapTest, IterativeKernelsNeedTheirBuffers)
{
    const int w = 12, h = 9;
    Image src = testImage(w, h);
    for (const char* kernel : kIterKernels) {
        for (int n = 0; n < 4; ++n) {
            MP_Params p = kernelRecord(kernel, 0.02f, 0.5f);
            Image dst(src.size(), 4321);
            MP_failMemoryAfter(n);
            const int r = hostOf(kernel)(w, h, lighttest::asFloat(src), lighttest::asFloat(dst), 6, 6, &p);
            MP_failMemoryAfter(-1);
            EXPECT_EQ(r, MP_OUTOFMEMORY) << kernel << " " << n;
            EXPECT_EQ(dst, Image(src.size(), 4321));
        }
    }
}

TEST_F(ToneMapTest, RetinexScaleLists)
{
    float s[MP_RX_MAX_SCALES] = {};
    MP_RX_retinex_scales_distribution(s, 3, 100);
    EXPECT_NEAR(s[0], 7.556f, 0.001f);
    EXPECT_NEAR(s[1], 24.222f, 0.001f);
    EXPECT_FLOAT_EQ(s[2], 52.f);
    MP_RX_retinex_scales_distribution(s, 2, 250);
    EXPECT_FLOAT_EQ(s[0], 33.25f);
    EXPECT_FLOAT_EQ(s[1], 127.f);

    // Scale count from the first control: 0 gives one scale, 1 gives five; a small
    // image uses the base 20.
    const int w = 16, h = 12;
    Image src = testImage(w, h);
    MP_Params p = kernelRecord("MP_calcPixelRetinex", 0.f, 0.5f);
    std::fill(std::begin(RetinexScales), std::end(RetinexScales), 0.f);
    run(MP_calcPixelRetinex, p, src, w, h);
    EXPECT_FLOAT_EQ(RetinexScales[0], 12.f);
    EXPECT_EQ(RetinexScales[1], 0.f);
    p.p[0][0] = 1.f;
    run(MP_calcPixelRetinex, p, src, w, h);
    EXPECT_FLOAT_EQ(RetinexScales[0], 2.4f);
    EXPECT_FLOAT_EQ(RetinexScales[4], 12.f);
}

TEST_F(ToneMapTest, RetinexFilterKeepsAConstantLine)
{
    for (float sigma : {0.2f, 1.f, 2.5f, 40.f}) {
        MP_RXCoefs c;
        MP_RX_compute_coefs3(&c, sigma);
        const int N = 64;
        std::vector<float> in(N, 7.5f), out(N), f(N + 3), b(N + 3);
        MP_RX_gausssmooth_hor(in.data(), out.data(), f.data(), b.data(), N, &c);
        // Constant, at the filter's gain for a constant (1 up to the rounding of its
        // coefficients, which the recursion divides by B).
        for (float v : out)
            EXPECT_NEAR(v, out[0], out[0] * 1e-6f) << sigma;
        EXPECT_NEAR(out[0], 7.5f, 7.5f * 2e-3f) << sigma;
    }
    MP_RXCoefs low;
    MP_RX_compute_coefs3(&low, NAN);
    EXPECT_FLOAT_EQ(low.b0, 1.8782136f);
    MP_RXCoefs half;
    MP_RX_compute_coefs3(&half, 0.5f);
    EXPECT_NEAR(half.b0, low.b0, 1e-5f);
    EXPECT_NEAR(half.b1, low.b1, 1e-5f);
}

TEST_F(ToneMapTest, RetinexFinalisesFlatGreyAboveMidScale)
{
    const int w = 24, h = 18;
    Image src = enginetest::flatImage(w, h, 32768, 32768, 32768);
    MP_Params p = lighttest::record();
    for (auto [dynamic, expected] : {std::pair{1.f, 41333}, std::pair{2.5f, 36193}}) {
        Image out(src.size(), 0);
        ASSERT_EQ(MP_MultiscaleRetinex(src.data(), out.data(), w, h, 3, 3, dynamic, 0.f, 1.f, -1, &p), 0);
        for (uint16_t v : out)
            EXPECT_NEAR(int(v), expected, 1) << dynamic;
    }
}

TEST_F(ToneMapTest, RetinexAtStrengthZeroGivesTheSource)
{
    const int w = 25, h = 19;
    Image src = testImage(w, h, 6);
    for (const char* kernel : kRetinexKernels) {
        MP_Params p = kernelRecord(kernel, 0.5f, 0.f);
        EXPECT_EQ(run(hostOf(kernel), p, src, w, h), src) << kernel;
        p.p[1][0] = 0.8f;
        enginetest::setFlatCurve(p, 5, 0.f);
        EXPECT_EQ(run(hostOf(kernel), p, src, w, h), src) << kernel;
    }
}

TEST_F(ToneMapTest, RetinexMemoryFailureLeavesTheDestination)
{
    const int w = 14, h = 10;
    Image src = testImage(w, h);
    for (const char* kernel : kRetinexKernels) {
        int failures = 0;
        for (int n = 0; n < 8; ++n) {
            MP_ClearBuffer();
            MP_Params p = kernelRecord(kernel, 0.5f, 0.7f);
            Image dst(src.size(), 999);
            MP_failMemoryAfter(n);
            const int r = hostOf(kernel)(w, h, lighttest::asFloat(src), lighttest::asFloat(dst), 6, 6, &p);
            MP_failMemoryAfter(-1);
            if (r == 0) {
                EXPECT_NE(dst, Image(src.size(), 999));
                break;
            }
            ++failures;
            EXPECT_EQ(r, MP_OUTOFMEMORY) << kernel << " " << n;
            EXPECT_EQ(dst, Image(src.size(), 999));
        }
        EXPECT_GE(failures, 4) << kernel; // work buffer, both planes, lines, sums
    }
}
