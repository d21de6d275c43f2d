// The iterative and Retinex kernels, which no catalogue names: each runs by name
// on one and eight tasks and in place; the iterative spline blend's two ends;
// Retinex's scale lists, its filter on a constant line, the Retinex image against a
// plain reference, the blend of the drivers at the ends of the first control, the
// finalised flat grey, strength 0 and memory failures.
#include <algorithm>
#include <cmath>

#include "engine/tonemap/MP_tonemap.h"
#include "engine/tonemap/tonemap_fixture.h"

using namespace tmtest;

namespace {

// Checks the kernels at three levels: whole hosts found through hostOf or by name, the blend and
// Retinex functions they build on, and the scale list and line filter at the bottom. Expected
// pictures come from retinexReference or from a blend formula written out in the test, and many
// are compared without tolerance, so the order of the float operations here matters. Memory tests
// use MP_failMemoryAfter, which is engine-wide and has to be switched off with -1 after each call.
const char* const kIterKernels[] = {"MP_calcPixelTMitercontrast", "MP_calcPixelTMiterbrillance",
                                    "MP_calcPixelTMiterHDcontrast", "MP_calcPixelTMiterHDbrillance"};
const char* const kRetinexKernels[] = {"MP_calcPixelRetinex", "MP_calcPixelLumRetinex"};

// The first control is the radius, or for Retinex the scale control, and the second the strength.
// The third stays at 0.3, a value the driver test repeats in its own formulas.
MP_Params kernelRecord(const char* kernel, float radius, float strength)
{
    return tmRecord(kernel, {radius, strength, 0.3f, 0.5f, 0.f});
}

// The colour Retinex image of n scales, line by line as the formulas say: every row,
// then every column on its own, the logarithms summed, the colour restoration and the
// fixed normalisation.
Image retinexReference(const Image& src, int w, int h, int n, float dynamic)
{
    const size_t pixels = size_t(w) * size_t(h);
    float scales[MP_RX_MAX_SCALES];
    // The integer division leaves the base at 20 until the longer side reaches 420, so the small
    // test pictures all use 20.
    MP_RX_retinex_scales_distribution(scales, n, std::clamp(std::max(w, h) / 20, 20, 250));
    std::vector<float> A(pixels), B(pixels), sum(pixels * 3);
    // The filter's work lines need three entries more than the longest line, and the same pair
    // serves both rows and columns.
    std::vector<float> fwd(size_t(std::max(w, h)) + 3), bwd(fwd.size());
    for (int j = 0; j < 3; ++j) {
        // Maps 0..65535 to 1..257, so the logarithm of a black pixel is 0 and not minus infinity.
        for (size_t i = 0; i < pixels; ++i)
            A[i] = float(src[i * 3 + size_t(j)]) * (1.f / 256.f) + 1.f;
        // A is loaded once per channel and the column pass writes back into it, so each scale
        // smooths the result of the scale before. Reloading A here, or changing the order of the
        // scales, would give another picture.
        for (int k = 0; k < n; ++k) {
            MP_RXCoefs c;
            MP_RX_compute_coefs3(&c, scales[k]);
            for (int y = 0; y < h; ++y)
                MP_RX_gausssmooth_hor(&A[size_t(y) * w], &B[size_t(y) * w], fwd.data(), bwd.data(), w, &c);
            for (int x = 0; x < w; ++x)
                MP_RX_gausssmooth(&B[size_t(x)], &A[size_t(x)], fwd.data(), bwd.data(), h, w, &c);
            // The first scale assigns and later ones add, so sum needs no clearing between
            // channels.
            for (size_t i = 0; i < pixels; ++i)
                sum[i * 3 + size_t(j)] = k == 0 ? logf(A[i]) : sum[i * 3 + size_t(j)] + logf(A[i]);
        }
    }
    const float wn = 1.f / float(n);
    for (size_t i = 0; i < pixels; ++i) {
        const uint16_t* px = &src[i * 3];
        // The added 3 is one for each channel, matching the + 1 in c1, and keeps the logarithm
        // finite for black.
        const float L = logf(float(px[0]) + float(px[1]) + float(px[2]) + 3.f);
        for (int c = 0; c < 3; ++c) {
            const float c1 = float(px[c]) + 1.f;
            float& s = sum[i * 3 + size_t(c)];
            // The first factor weighs a channel by its share of the pixel's sum, the second is its
            // logarithm less the mean logarithm of the smoothed planes. On entry s holds the sum
            // over the scales and on exit the restored value.
            s = (logf(128.f * c1) - L) * (logf(c1) - wn * s) + 0.f;
        }
    }
    // The window is centred on 20 and 6 * dynamic wide: dynamic 1.75 maps 14.75..25.25 to
    // 0..65535, and values beyond it are clamped.
    const float low = 20.f - 3.f * dynamic, range = (20.f + 3.f * dynamic) - low;
    Image out(pixels * 3);
    for (size_t i = 0; i < out.size(); ++i) {
        const float e = (sum[i] - low) * (65535.f / range);
        out[i] = e < 0.f ? 0 : (e > 65535.f ? 65535 : uint16_t(e));
    }
    return out;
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
        // Runs the blend at full and at partial opacity.
        for (float combo : {100.f, 60.f}) {
            MP_Params p = kernelRecord(kernel, 0.02f, 0.7f);
            enginetest::setCurveKnots(p, 5, {0.2f, 0.9f, 1.f, 1.f, 0.6f, 0.3f});
            lighttest::setCombo(p, 6, 0.f, combo);
            const Image out = run(hostOf(kernel), p, src, w, h);
            // Rules out a kernel that merely passes the source through. It also gives the next
            // comparison its force, since byName starts as a copy of src and would stay so if the
            // named call wrote nothing.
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
    // The curve is written as row 5 here and read through TMitercontrastRows::Mask in the call, so
    // the two must mean the same row.
    enginetest::setFlatCurve(p, 5, 1.f); // above 0.999 everywhere: skipped
    Image a = work;
    MP_TMiterSplineBlend(w, h, src.data(), a.data(), &p, TMitercontrastRows::Mask);
    EXPECT_EQ(a, work);
    enginetest::setFlatCurve(p, 5, 0.f); // all the source
    // The first call left a equal to work, so this one still starts from the work picture and must
    // replace every value.
    MP_TMiterSplineBlend(w, h, src.data(), a.data(), &p, TMitercontrastRows::Mask);
    EXPECT_EQ(a, src);
    for (const char* kernel : kIterKernels) {
        MP_Params q = kernelRecord(kernel, 0.02f, 0.5f);
        enginetest::setFlatCurve(q, 5, 0.f);
        // With the mask at 0 the whole kernel has to return the source exactly, whatever it
        // computed before the blend.
        EXPECT_EQ(run(hostOf(kernel), q, src, w, h), src) << kernel;
    }
}

TEST_F(ToneMapTest, IterativeKernelsNeedTheirBuffers)
{
    const int w = 12, h = 9;
    Image src = testImage(w, h);
    for (const char* kernel : kIterKernels) {
        // n is the number of allocations that still succeed, so the rounds fail the first, second,
        // third and fourth in turn. Each must report the failure before anything is written to
        // dst.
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
    // The expected numbers in this test fit 2 + base / 2 * ((i + 1) / n)^2. For base 100 and n = 3
    // the first is 2 + 50 / 9 = 7.556 and the last 2 + 50 = 52.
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
    // RetinexScales is global and may hold an earlier run's list. Cleared first, entry 1 shows
    // that a run with one scale writes only entry 0.
    std::fill(std::begin(RetinexScales), std::end(RetinexScales), 0.f);
    run(MP_calcPixelRetinex, p, src, w, h);
    EXPECT_FLOAT_EQ(RetinexScales[0], 12.f);
    EXPECT_EQ(RetinexScales[1], 0.f);
    p.p[0][0] = 1.f;
    run(MP_calcPixelRetinex, p, src, w, h);
    // Five scales on base 20 run from 2 + 10 / 25 = 2.4 up to 12.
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
        // Allows 0.015 on 7.5. Because the loop above covers every sample, the ends of the line
        // must settle at the same level as its middle, which a recursion started from zero would
        // miss.
        EXPECT_NEAR(out[0], 7.5f, 7.5f * 2e-3f) << sigma;
    }
    MP_RXCoefs low;
    // Comparisons with NAN are false, yet usable coefficients must come out: the ones for sigma
    // 0.5, as the checks below show.
    MP_RX_compute_coefs3(&low, NAN);
    EXPECT_FLOAT_EQ(low.b0, 1.8782136f);
    MP_RXCoefs half;
    MP_RX_compute_coefs3(&half, 0.5f);
    EXPECT_NEAR(half.b0, low.b0, 1e-5f);
    EXPECT_NEAR(half.b1, low.b1, 1e-5f);
}

TEST_F(ToneMapTest, RetinexImageEqualsThePlainReference)
{
    // Widths around the filter's column groups; one and eight tasks cut the columns
    // at other places.
    for (auto [w, h] : {std::pair{37, 23}, std::pair{16, 9}, std::pair{5, 31}, std::pair{64, 3}}) {
        Image src = testImage(w, h, 17);
        for (int n : {1, 3}) {
            SCOPED_TRACE(testing::Message() << w << " x " << h << ", " << n << " scales");
            // Made once per scale count and used for both task counts, so the runs are tied to
            // each other as well as to the reference.
            const Image expected = retinexReference(src, w, h, n, 1.75f);
            for (int threads : {1, 8}) {
                MP_UI_SetIdealThreadCount(threads);
                MP_Params p = lighttest::record();
                Image out(src.size(), 7);
                ASSERT_EQ(MP_MultiscaleRetinex(src.data(), out.data(), w, h, 3, n, 1.75f, 0.f, 1.f, -1, &p), 0);
                EXPECT_EQ(out, expected) << threads << " tasks";
            }
        }
    }
}

TEST_F(ToneMapTest, RetinexDriversBlendTheirImageAtBothEndsOfTheFirstControl)
{
    // Reduced blend with a flat mask: z = a at every pixel, out = trunc(s (1 - z) + r z)
    // with r the Retinex image of the driver's scales (colour: 1 and 5 scales; luminance:
    // scale factor 0.25 and 2).
    const int w = 29, h = 21;
    Image src = testImage(w, h, 23);
    for (const char* kernel : kRetinexKernels) {
        const bool lum = std::string(kernel) == "MP_calcPixelLumRetinex";
        for (float first : {0.f, 1.f}) {
            SCOPED_TRACE(testing::Message() << kernel << " p[0][0] " << first);
            MP_Params p = kernelRecord(kernel, first, 0.6f);
            const Image out = run(hostOf(kernel), p, src, w, h);
            MP_Params q = p;
            Image work(src.size(), 0);
            // The arguments repeat how the driver turns its controls into parameters. The scale
            // factor is 0.25 at first = 0 and 2 at first = 1, and the third control 0.3 gives a
            // dynamic of 1.925 here and 1.45 for colour.
            if (lum)
                ASSERT_EQ(MP_MultiscaleLumRetinex(src.data(), work.data(), w, h, 3, 2,
                                                  1.75f * powf(first, 1.5f) + 0.25f, 1.25f + 2.25f * 0.3f, 0.f, 1.f,
                                                  -1, &q, nullptr),
                          0);
            else
                ASSERT_EQ(MP_MultiscaleRetinex(src.data(), work.data(), w, h, 3, int(1.f + 4.f * first),
                                               1.f + 1.5f * 0.3f, 0.f, 1.f, -1, &q),
                          0);
            // If the Retinex picture equalled the source, the blend would give nearly the source
            // for any z and the check below would prove little.
            EXPECT_NE(work, src);
            // The luminance driver bends the strength, so 0.6 becomes about 0.665, while the
            // colour driver uses it as it is.
            const float z = lum ? powf(0.6f, 0.8f) : 0.6f;
            Image expected(src.size());
            for (size_t i = 0; i < src.size(); ++i)
                expected[i] = uint16_t(int(float(src[i]) * (1.f - z) + float(work[i]) * z));
            EXPECT_EQ(out, expected);
        }
    }
}

TEST_F(ToneMapTest, RetinexFinalisesFlatGreyAboveMidScale)
{
    const int w = 24, h = 18;
    Image src = enginetest::flatImage(w, h, 32768, 32768, 32768);
    MP_Params p = lighttest::record();
    // Smoothing leaves a flat picture flat, so the value is ln(128 / 3) * (ln 32769 - ln 129),
    // about 20.784. With dynamic 1 the window is 17..23 and (20.784 - 17) * 65535 / 6 gives about
    // 41333. Dynamic 2.5 widens it to 12.5..27.5 and draws the result towards the middle, about
    // 36193.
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
        // Strength is now well above 0 and the mask alone must hold the effect back, so the two
        // ways to the source are tested apart.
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
        // Lets one more allocation succeed in each round until the kernel completes. Every round
        // before that must return MP_OUTOFMEMORY and leave the 999 fill in place.
        for (int n = 0; n < 8; ++n) {
            MP_ClearBuffer();
            MP_Params p = kernelRecord(kernel, 0.5f, 0.7f);
            Image dst(src.size(), 999);
            MP_failMemoryAfter(n);
            const int r = hostOf(kernel)(w, h, lighttest::asFloat(src), lighttest::asFloat(dst), 6, 6, &p);
            // Switched off before any check, so the limit applies to the kernel call alone.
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
