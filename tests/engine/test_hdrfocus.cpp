// The focus-stacking drivers, run by kernel name: each single-scale member
// against a plain reference of its measure, window and four-sum rule; the
// threshold and scale rules; the weight encoding at its corners; a synthetic
// two-image focus series; the pyramid as the mean of three levels built with the
// engine's own zooms; memory failures, a pending cancel and thread counts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/MP_dispatch.h"
#include "engine/MP_preview.h"
#include "engine/hdr/MP_hdrfocus.h"
#include "hdrweight_fixture.h"

namespace {

using namespace hdrtest;

// The order matters: kMembers pairs each index with a Kind, and the pyramid test takes entries 4
// and 5 as the level members. A swap would compare a driver with another member's formula.
const char* const kSingle[] = {"MP_calcPixelHDRfocusstacklin", "MP_calcPixelHDRfocusstacklum",
                               "MP_calcPixelHDRfocusstackrgb", "MP_calcPixelHDRfocusstackvar",
                               "MP_calcPixelHDRfocusstackmse", "MP_calcPixelHDRfocusstackmce"};
const char* const kPyramids[] = {"MP_calcPixelHDRfocusstackpyramidmse", "MP_calcPixelHDRfocusstackpyramidmce"};

// ---- Reference ----------------------------------------------------------------------------

enum class Kind { Lin, Lum, Rgb, Var, Mse, Mce };
// F scales the threshold: focusReference multiplies it by the Nacht-Tag slot p[3][0].
struct Member {
    const char* name;
    Kind kind;
    float F, P;
};
const Member kMembers[] = {{kSingle[0], Kind::Lin, 0.13f, 0.f},   {kSingle[1], Kind::Lum, 0.29f, 0.01f},
                           {kSingle[2], Kind::Rgb, 0.32f, 0.05f},  {kSingle[3], Kind::Var, 0.20f, 0.05f},
                           {kSingle[4], Kind::Mse, 0.05f, 0.45f},  {kSingle[5], Kind::Mce, 0.006f, 0.11f}};

// Borrows the image by reference, so the Image must outlive the Pic. Samples are interleaved,
// three to a pixel, row by row.
struct Pic {
    const Image& img;
    int w, h;
    const uint16_t* px(int x, int y) const { return &img[(size_t(y) * w + x) * 3]; }
    int Y(int x, int y) const { return lum(img, w, x, y, 16384); }
    // Summed as int, because three full samples give 196605, which no longer fits in uint16_t.
    int bright(int x, int y) const { return px(x, y)[0] + px(x, y)[1] + px(x, y)[2]; }
};

// The per-pixel contrast value A of the plane members.
float contrast(Kind k, const Pic& P, int x, int y)
{
    // Must hold four entries even at the border, since the Var case indexes the centre and four
    // more values.
    const auto nb = neighbours(P.w, P.h, x, y);
    switch (k) {
    case Kind::Rgb: {
        int s = 0;
        for (auto [nx, ny] : nb)
            for (int c = 0; c < 3; ++c)
                s += std::abs(P.px(nx, ny)[c] - P.px(x, y)[c]);
        // The division by 12 (four neighbours times three channels) is done in integers before the
        // conversion, so a sum of 23 gives 1. focusReference multiplies by 12 again, which does
        // not bring back the lost remainder.
        return float(s / 12);
    }
    case Kind::Var: {
        std::vector<int> Y = {P.Y(x, y)};
        for (auto [nx, ny] : nb)
            Y.push_back(P.Y(nx, ny));
        // The mean and the deviation are both truncated: luminances 10, 10, 10, 10 and 14 give F5
        // = 10, then d = 4 and 4 / 5 = 0, so faint texture measures nothing.
        const int F5 = (Y[0] + Y[1] + Y[2] + Y[3] + Y[4]) / 5;
        int d = 0;
        for (int v : Y)
            d += std::abs(v - F5);
        return float(d / 5);
    }
    case Kind::Mse: {
        float s = 0.f;
        for (auto [nx, ny] : nb)
            for (int c = 0; c < 3; ++c) {
                // Kept in raw sample units; the two kNorm factors are applied only once the window
                // is summed.
                const float d = float(P.px(nx, ny)[c] - P.px(x, y)[c]);
                s += d * d;
            }
        return s;
    }
    default: {
        float s = 0.f;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy) {
                    // Positions outside the image repeat the nearest edge pixel, so eight
                    // differences are always added, and in a one-pixel-wide image the side
                    // neighbours fall back on the centre column.
                    const int nx = std::clamp(x + dx, 0, P.w - 1), ny = std::clamp(y + dy, 0, P.h - 1);
                    // The absolute value keeps the cube below from going negative, which the
                    // square root at the end relies on.
                    const float d = float(std::abs(P.bright(nx, ny) - P.bright(x, y))) * kNorm * 0.33333f;
                    s += d * d * d;
                }
        return std::sqrt(s / 12.f);
    }
    }
}

// A window row segment of length k summed by the four-sum rule: groups of four
// (each summed left to right) while four remain, then the rest singly.
float segmentSum(const std::vector<float>& A, size_t i, int k, float S)
{
    // Float addition depends on its order and the maps are compared bit for bit, so the grouping
    // has to be kept. With k = 6 one group of four is formed first and added to S as a whole, then
    // two values follow one by one.
    for (; k >= 4; k -= 4, i += 4)
        S += ((A[i] + A[i + 1]) + A[i + 2]) + A[i + 3];
    for (; k > 0; --k, ++i)
        S += A[i];
    return S;
}

// Works in two passes: first the contrast plane A for the whole image, then for each pixel a
// window sum, which is scaled to the measure M, multiplied by W, lowered by the threshold and
// encoded. The caller passes r, which must be the radius the driver derives from the same record.
Map focusReference(const Member& m, const Image& img, int w, int h, const MP_Params& p, int r)
{
    const Pic P{img, w, h};
    std::vector<float> A(size_t(w) * h);
    // Lin and Lum leave the plane at zero because they measure straight from the luminances inside
    // the window loop.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            A[size_t(y) * w + x] = (m.kind == Kind::Lin || m.kind == Kind::Lum) ? 0.f : contrast(m.kind, P, x, y);
    // The cube makes 0.5 the neutral setting: it gives 1, while 0.9 gives 1.8 cubed, about 5.83,
    // and 0 switches the measure off.
    const float W = MP_pow(2.f * p.p[2][0], 3.f);
    const float radius = p.p[0][0];
    // The threshold is neutral at radius 0.75 and changes at two slopes: radius 0 gives 1 + 0.75 *
    // 3.5 = 3.625 times the base, radius 1 gives 1 - 0.25 * 1.8 = 0.55 times.
    const float t = m.F * p.p[3][0] * (1.f + (0.75f - radius) * (radius > 0.75f ? 1.8f : 3.5f));
    Map out(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The integer sums stay exact; the float ones repeat the rounding of an accumulation
            // row by row.
            long long sumY = 0, n = 0;
            float S = 0.f, total = 0.f, nf = 0.f;
            // Rows outside the image are dropped, not repeated, so n shrinks near the border and
            // the divisions by n below still yield a mean.
            for (int ky = std::max(-r, -y); ky <= std::min(r, h - 1 - y); ++ky) {
                // The table is centred on entry 500 and gives the half-width of the window row: ky
                // = -2 reads entry 498.
                const int l = p.lx[500 + ky];
                const int x1 = x + std::max(-l, -x), x2 = x + std::min(l, w - 1 - x);
                int rowAbs = 0;
                for (int xx = x1; xx <= x2; ++xx) {
                    sumY += P.Y(xx, y + ky);
                    // Collected as an integer within one row and added to the float total once per
                    // row; adding each sample to the float could round differently.
                    rowAbs += std::abs(P.Y(x, y) - P.Y(xx, y + ky));
                }
                // S is handed on from row to row, while the grouping by four starts afresh at the
                // left end of each row segment.
                S = segmentSum(A, size_t(y + ky) * w + x1, x2 - x1 + 1, S);
                total += float(rowAbs);
                nf += float(x2 - x1 + 1);
                n += x2 - x1 + 1;
            }
            // Divides by the pixel's own brightness so that dark areas are not undervalued; the
            // 0.001 keeps black finite, at about 1000.
            const float I = 1.f / (float(P.px(x, y)[0]) * kNorm * p.lumr + float(P.px(x, y)[1]) * kNorm * p.lumg +
                                   float(P.px(x, y)[2]) * kNorm * p.lumb + 0.001f);
            float M = 0.f;
            switch (m.kind) {
            // Equals the distance of the pixel from the window mean without rounding that mean:
            // for Y = 100 and samples 100, 106 and 112, |300 - 318| / 3 = 6.
            case Kind::Lin: M = float(std::llabs(P.Y(x, y) * n - sumY)) * kNorm / float(n); break;
            case Kind::Lum: M = kNorm / nf * total; break;
            case Kind::Rgb: M = I * 0.3333f * (12.f * S) * kNorm / (4.f * float(n)); break;
            case Kind::Var: M = I * (5.f * S) * kNorm / (5.f * float(n)); break;
            // The root is taken before the division by n, so for an even contrast A the result is
            // sqrt(A / n) and falls as the window grows.
            case Kind::Mse: M = std::sqrt(S * kNorm * kNorm) / float(n); break;
            case Kind::Mce: M = S / float(n); break;
            }
            // Contrast that does not exceed the threshold gives an argument of zero or less, which
            // is stored as the smallest weight, 1.
            out[size_t(y) * w + x] = E(W * M - t);
        }
    return out;
}

Image flat(int w, int h, uint16_t v) { return Image(size_t(w) * h * 3, v); }

class HdrFocus : public HdrWeight {};

// ---- Rules ------------------------------------------------------------------------------

TEST(HdrFocusRules, ThresholdFactorsFollowRadiusAndImageSize)
{
    struct Case {
        int w, h;
        float power, radius, factor;
    };
    // The last two rows hold four times the pixels of the 1000 x 1000 ones, and 4 to the power
    // 0.45 is about 1.866, by which the threshold is divided. The 640 x 480 row expects a factor
    // of 1 despite its power, so a smaller image does not raise the threshold.
    const Case cases[] = {
        {1000, 1000, 0.45f, 0.75f, 1.f},  {1000, 1000, 0.45f, 1.f, 0.55f}, {1000, 1000, 0.45f, 0.f, 3.625f},
        {640, 480, 0.11f, 0.75f, 1.f},    {4000, 6000, 0.f, 0.75f, 1.f},    {2000, 2000, 0.45f, 0.75f, 1.f / 1.866f},
        {2000, 2000, 0.45f, 1.f, 0.55f / 1.866f}};
    for (const Case& c : cases)
        EXPECT_NEAR(CalcThresholdByResolution(c.w, c.h, 2.f, c.power, c.radius), 2.f * c.factor, 2e-3f)
            << c.w << "x" << c.h << " power " << c.power << " radius " << c.radius;
    // A zero base must stay exactly zero, hence the exact comparison here and the tolerance above,
    // where 1.866 is itself rounded.
    EXPECT_EQ(CalcThresholdByResolution(1000, 1000, 0.f, 0.45f, 0.3f), 0.f);
    for (float halo : {1.f, 5.5f, 10.f})
        EXPECT_EQ(CalcFocusScaling(6000, 4000, halo, 0.5f), 1.f);
}

TEST_F(HdrFocus, FlatAreasStoreTheEncodedNegativeThreshold)
{
    // A flat exposure measures 0 everywhere, so the weight is the encoding of -t;
    // with the radius slot at 0.75 the threshold is Nacht-Tag x F exactly.
    struct Case {
        float dayNight;
        uint16_t stored;
    };
    // With F = 0.05, a slot of -10 gives t = -0.5, so 0.5 is encoded as 0.5 * 65534 + 1 = 32768. A
    // slot of -20 reaches the ceiling, and 4 gives -0.2, which is held at 1.
    for (const Case c : {Case{0.f, 1}, Case{-10.f, 32768}, Case{-20.f, 65535}, Case{4.f, 1}}) {
        MP_Params p = record(Controls{0.75f, 0.5f, 0.5f, 0.f});
        p.p[3][0] = c.dayNight;
        EXPECT_EQ(runByName("MP_calcPixelHDRfocusstackmse", flat(9, 7, 30000), 9, 7, p), Map(63, c.stored))
            << "Nacht-Tag " << c.dayNight;
    }
}

// ---- Members against the reference ---------------------------------------------------------

TEST_F(HdrFocus, EveryMemberMatchesItsMeasureOnWideAndNarrowRows)
{
    // Widths 1 and 2 have no pixel with neighbours on both sides and width 3 has a single such
    // column, so border handling decides these maps.
    struct Shape {
        int w, h;
    };
    for (const Member& m : kMembers)
        for (const Shape s : {Shape{23, 19}, Shape{3, 9}, Shape{2, 7}, Shape{1, 6}})
            for (float radius : {0.f, 0.04f, 0.1f})
                for (float dayNight : {0.f, 0.3f}) {
                    SCOPED_TRACE(std::string(m.name) + " " + std::to_string(s.w) + " radius " +
                                 std::to_string(radius) + " day " + std::to_string(dayNight));
                    const Image img = noisy(s.w, s.h, 5);
                    MP_Params p = record(Controls{radius, 0.5f, 0.9f, 0.f});
                    p.p[3][0] = dayNight;
                    // The radius slider in pixels: 0 gives 1 through the lower bound, 0.04 gives 2
                    // and 0.1 gives 5.
                    const int r = std::max(1, int(radius * 50.f));
                    // An exact comparison, so a change in the order of float operations, in the
                    // driver or in the reference, can already fail it.
                    EXPECT_EQ(runByName(m.name, img, s.w, s.h, p), focusReference(m, img, s.w, s.h, p, r));
                }
}

TEST_F(HdrFocus, ATwoImageSeriesChoosesTheSharpHalfOfEachImage)
{
    // Each image is textured in one half and smooth in the other.
    const int w = 40, h = 24;
    // Textures the whole image, then overwrites the half that should be smooth with the same base
    // colours the noise was built on. Both halves thus share their average brightness, and only
    // texture can decide between them.
    auto half = [&](bool sharpLeft, uint32_t seed) {
        Image tex = enginetest::noisyImage(w, h, seed, 0.15f, [](int, int, int c) { return 30000.f + 2000.f * c; });
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x < w / 2) != sharpLeft)
                    for (int c = 0; c < 3; ++c)
                        tex[(size_t(y) * w + x) * 3 + c] = uint16_t(30000 + 2000 * c);
        return tex;
    };
    const Image left = half(true, 3), right = half(false, 4);
    for (const char* name : {kSingle[0], kSingle[1], kSingle[2], kSingle[3], kSingle[4], kSingle[5], kPyramids[0],
                             kPyramids[1]}) {
        // One record serves both images, so the weight and threshold are equal and the stored
        // values can be compared directly.
        const MP_Params p = record(Controls{0.04f, 0.5f, 0.5f, 0.f});
        const Map a = runByName(name, left, w, h, p), b = runByName(name, right, w, h, p);
        ASSERT_FALSE(a.empty() || b.empty()) << name;
        int chosen = 0, wrong = 0, counted = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Skips columns 13 to 27, which leaves 25 columns of 24 rows, 600 pixels in all.
                if (std::abs(x - w / 2) < 8) // the seam and what the pyramid's coarse levels smear over it
                    continue;
                const bool leftHalf = x < w / 2;
                const uint16_t sharp = leftHalf ? a[size_t(y) * w + x] : b[size_t(y) * w + x];
                const uint16_t soft = leftHalf ? b[size_t(y) * w + x] : a[size_t(y) * w + x];
                ++counted;
                chosen += sharp > soft;
                wrong += sharp < soft;
            }
        EXPECT_EQ(wrong, 0) << name;
        // Ties count as neither chosen nor wrong. More than 540 of the 600 pixels must be strictly
        // higher in the sharp image, so a driver that stores a constant fails here although it
        // gets nothing wrong.
        EXPECT_GT(chosen, counted * 9 / 10) << name;
    }
}

// ---- Pyramids ----------------------------------------------------------------------------

TEST_F(HdrFocus, PyramidIsTheMeanOfFullHalfAndQuarterLevels)
{
    // 1001 x 601 measures at 1001 x 601, 500 x 300 and 250 x 150; each level is
    // the single-scale member on the resampled exposure, spread back to full size.
    const int w = 1001, h = 601;
    const Image img = noisy(w, h, 9);
    const MP_Params p = record(Controls{0.02f, 0.5f, 0.6f, 0.f});
    struct Pair {
        const char* pyramid;
        const char* single;
    };
    for (const Pair pr : {Pair{kPyramids[0], kSingle[4]}, Pair{kPyramids[1], kSingle[5]}}) {
        // Three full weights add up to 196605, too much for the 16-bit map type.
        std::vector<long> sum(size_t(w) * h, 0);
        const int sizes[3][2] = {{w, h}, {500, 300}, {250, 150}};
        for (const auto& s : sizes) {
            Image level(size_t(s[0]) * s[1] * 3);
            MP_MT_zoomPreviewPicture(img.data(), level.data(), float(s[0]), float(s[1]), float(s[0]), float(w),
                                     float(h), 0.f, 0.f, float(w), float(h));
            // The full-size level measures the exposure itself, so the resampled copy is
            // discarded; its weights skip the second zoom below in the same way.
            if (s[0] == w)
                level = img;
            // All levels use the same record, so the window keeps its size in pixels and covers a
            // larger part of the scene on the coarser levels.
            const Map weights = runByName(pr.single, level, s[0], s[1], p);
            ASSERT_FALSE(weights.empty());
            Map full(size_t(w) * h);
            MP_MT_zoomWeightBufferInterpolate(weights.data(), full.data(), float(w), float(h), float(w), float(s[0]),
                                              float(s[1]), 0.f, 0.f, float(s[0]), float(s[1]));
            if (s[0] == w)
                full = weights;
            for (size_t i = 0; i < full.size(); ++i)
                sum[i] += full[i];
        }
        Map mean(sum.size());
        // The division truncates: stored weights 1, 1 and 3 give 1. As no level stores less than
        // 1, neither does the mean.
        for (size_t i = 0; i < sum.size(); ++i)
            mean[i] = uint16_t(sum[i] / 3);
        EXPECT_EQ(runByName(pr.pyramid, img, w, h, p), mean) << pr.pyramid;
    }
}

TEST_F(HdrFocus, PyramidWithHiddenExposureWeightStoresOne)
{
    // With the exposure weight at 0 the factor W is 0, so no measure can lift a pixel above the
    // encoded zero; 143 is 13 x 11.
    for (const char* name : kPyramids)
        EXPECT_EQ(runByName(name, noisy(13, 11, 2), 13, 11, record(Controls{0.5f, 0.5f, 0.f, 0.f})), Map(143, 1))
            << name;
}

// ---- Failures, cancel, threads ---------------------------------------------------------------

TEST_F(HdrFocus, MissingMemoryReturnsAnErrorAndWritesNothing)
{
    const Image img = noisy(9, 8, 1);
    for (const char* name : {kSingle[0], kSingle[4], kPyramids[0], kPyramids[1]})
        for (int allowed : {0, 1, 2}) {
            const bool pyramid = std::string(name).find("pyramid") != std::string::npos;
            // The single-scale members are checked only with the first allocation failing; the
            // pyramids must also report the error after one or two have succeeded.
            if (!pyramid && allowed > 0)
                continue;
            // Filled with 7 and not 1, because 1 is a weight the drivers do store and a partial
            // write could then go unnoticed.
            Map out(72, 7);
            Image in = img;
            MP_Params p = record(Controls{0.1f, 0.5f, 0.5f, 0.f});
            MP_failMemoryAfter(allowed);
            const int r = MP_UI_executeKernel(name, 9, 8, reinterpret_cast<float*>(in.data()),
                                              reinterpret_cast<float*>(out.data()), 6, 2, &p, -1, 0.f, 1.f);
            // Lifted straight after the call, before the checks, so that the limit cannot reach
            // the next round.
            MP_failMemoryAfter(-1);
            EXPECT_EQ(r, MP_OUTOFMEMORY) << name << " " << allowed;
            EXPECT_EQ(out, Map(72, 7)) << name << " " << allowed;
        }
}

TEST_F(HdrFocus, APendingCancelLeavesThePyramidWeightMapAsItWas)
{
    const Image img = noisy(17, 12, 1);
    using Host = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);
    // Calls the host functions directly, so the pending request meets the pyramid itself and not
    // the dispatch by name.
    for (Host host : {MP_calcPixelHDRfocusstackpyramidmse, MP_calcPixelHDRfocusstackpyramidmce}) {
        Map out(17 * 12, 7);
        Image in = img;
        MP_Params p = record(Controls{0.1f, 0.5f, 0.5f, 0.f});
        MP_UI_SetIsCalculatingCancelRequest(1);
        const int r = host(17, 12, reinterpret_cast<float*>(in.data()), reinterpret_cast<float*>(out.data()), 6, 2, &p);
        // The request is global state; left set, it would cancel later runs as well.
        MP_UI_SetIsCalculatingCancelRequest(0);
        // A cancel is not reported as an error, so a caller cannot tell from the return value that
        // the map was left unwritten.
        EXPECT_EQ(r, MP_SUCCESS);
        EXPECT_EQ(out, Map(17 * 12, 7));
    }
}

TEST_F(HdrFocus, EveryDriverRunsByNameWithTheSameBytesOnOneAndEightTasks)
{
    const Image img = noisy(37, 140, 17);
    for (const char* name : {kSingle[0], kSingle[1], kSingle[2], kSingle[3], kSingle[4], kSingle[5], kPyramids[0],
                             kPyramids[1]})
        for (float radius : {0.f, 0.1f}) {
            const MP_Params p = record(Controls{radius, 0.2f, 0.6f, 0.1f});
            MP_UI_SetIdealThreadCount(1);
            const Map one = runByName(name, img, 37, 140, p);
            MP_UI_SetIdealThreadCount(8);
            const Map eight = runByName(name, img, 37, 140, p);
            ASSERT_FALSE(one.empty()) << name;
            // Keeps the comparison below meaningful: two maps holding nothing but the minimum
            // weight would agree whatever the task count.
            EXPECT_NE(one, Map(one.size(), 1)) << name;
            EXPECT_EQ(one, eight) << name << " radius " << radius;
        }
}

} // namespace
