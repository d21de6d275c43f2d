// The per-pixel weighting members, the weight-map box blur and the weighting
// drivers that run on the calling thread.
#include "engine/hdr/MP_hdrweight_single.h"
#include "hdrweight_fixture.h"

namespace {

using namespace hdrtest;

// The cube makes the middle of the weight slider neutral: 0.5 gives a factor of 1, 1 gives 8, and
// 0 gives 0, which brings a measure multiplied by it down to zero.
float WOf(const Controls& c) { return powf(2.f * c.weight, 3.f); }

// x(i) of the weight-table members, as their formulas give it.
struct TableCase {
    // Reference for one table-driven member. The index i is a pixel's largest channel when
    // byMaximum is set and its luminance otherwise; x(i) is the weight before E turns it into the
    // stored sample.
    const char* name;
    bool byMaximum;
    float (*x)(const Controls&, int i);
};

const TableCase kTables[] = {
    {"MP_calcPixelFastHDRentropy", false,
     [](const Controls& c, int i) {
         // With an exponent of 0 the power is 1 for each i, 0 included, so the factor |1 - Lp|
         // vanishes and so does the weight.
         const float Lp = powf(float(i) * kNorm, c.exponent);
         return (1.f - fabsf(c.dayNight - Lp)) * (fabsf(1.f - Lp) * (c.exponent * WOf(c)));
     }},
    {"MP_calcPixelFastHDRmaxentropy", true,
     [](const Controls& c, int i) {
         // The 0.999 and 0.001 keep the argument above zero at i = 0, so that the logarithm on the
         // next line stays finite for black.
         const float Lp = powf((0.999f * float(i) + 0.001f) * kNorm, c.exponent);
         const float h = -Lp * (logf(Lp) / logf(2.f));
         return std::clamp((1.f - fabsf(c.dayNight - h)) * h * WOf(c), 0.f, 1.f);
     }},
    {"MP_calcPixelFastHDRabsdist", false,
     [](const Controls& c, int i) {
         // For a dayNight of 0 or more m is at least 1, so dividing by it is defined. The exponent
         // is a plain factor here, not a power, and 0 still gives a weight of 0.
         const float l = float(i) * kNorm, m = c.dayNight * 0.5f + 1.f;
         return (fabsf(m - l) * c.exponent / m) * ((1.f - fabsf(c.dayNight - l)) * WOf(c));
     }},
    {"MP_calcPixelFastHDRrgbabsdist", true,
     [](const Controls& c, int i) {
         // The expression is that of the entry before it; the difference lies in byMaximum, which
         // makes i the largest channel instead of the luminance.
         const float l = float(i) * kNorm, m = c.dayNight * 0.5f + 1.f;
         return (fabsf(m - l) * c.exponent / m) * ((1.f - fabsf(c.dayNight - l)) * WOf(c));
     }},
    {"MP_calcPixelFastHDRdistance", false,
     [](const Controls& c, int i) {
         const float bp = (1.f - c.halo) * 1.99f + 0.001f;
         const float Lp = powf(float(i) * kNorm, c.exponent);
         // The logarithm's argument runs from 1 at Lp = 0 or 1 up to 2 at Lp = 0.5, so its base-2
         // value runs from 0 to 1. As bp is at least 0.001 for a halo up to 1, the ends stay 0 and
         // the middle stays 1 after the power.
         const float q = powf(logf(fabsf(0.5f - Lp) * -2.f + 1.f + 1.f) / logf(2.f), bp);
         return std::clamp((1.f - fabsf(c.dayNight - q)) * q * WOf(c), 0.f, 1.f);
     }},
};

uint16_t colourMixRef(const Image& img, size_t i, const Controls& c)
{
    const float bp = (1.f - c.halo) * 1.99f + 0.001f;
    // Fixed-point weights with 14 fraction bits. Truncation gives 4898, 9617 and 1867, a sum of
    // 16382 and not 16384, so white has a luminance of 65527 here. The largest sum, 65535 x 16382,
    // still fits a signed 32-bit int.
    const int wr = int(0.299f * 16384.f), wg = int(0.587f * 16384.f), wb = int(0.114f * 16384.f);
    const int R = img[i * 3], G = img[i * 3 + 1], B = img[i * 3 + 2];
    // A channel's weight multiplies the difference of the other two channels, so green's large
    // weight goes to |R - B|. A grey pixel has a spread of 0.
    const int spread = (wg * std::abs(R - B) + wb * std::abs(R - G) + wr * std::abs(G - B)) >> 14;
    const int L = (wg * G + wr * R + wb * B) >> 14;
    const float day = (1.f - fabsf(c.dayNight - powf(float(L) * kNorm, c.exponent))) * WOf(c);
    return E(powf(float(spread) * kNorm, bp) * day);
}

// Runs the weight-map blur on map (as source and destination, or into a copy).
int blur(Map& source, Map& dest, int w, int h, float radius, float passes)
{
    // The record is cleared before radius and passes are set; clearing it afterwards would lose
    // them. The two sizes of 2 passed below are bytes per pixel, one 16-bit sample, although the
    // pointers are handed over as float pointers.
    MP_Params p;
    enginetest::clearParams(p);
    MP_value(p, HDRlinBlurHorVerRows::Radius) = radius;
    MP_value(p, HDRlinBlurHorVerRows::Passes) = passes;
    return MP_UI_executeKernel("MP_calcPixelHDRlinBlurHorVer", uint32_t(w), uint32_t(h),
                               reinterpret_cast<float*>(source.data()), reinterpret_cast<float*>(dest.data()), 2, 2, &p,
                               -1, 0.f, 1.f);
}
// The map is taken by value and blurred in place, so the caller's map stays as it was. In place
// also means that a later pass reads the result of the one before, which blur into a separate map
// does not do.
Map blurred(Map m, int w, int h, float radius, float passes)
{
    EXPECT_EQ(blur(m, m, w, h, radius, passes), 0);
    return m;
}

using SingleDriver = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);
Map runSingle(SingleDriver f, const Image& img, int w, int h, const Controls& c)
{
    // Filled with 0, which the weight formulas cannot store, since their lowest sample is 1. A
    // pixel the driver skipped would therefore show up in the comparison.
    Map out(size_t(w) * size_t(h), 0);
    Image in = img;
    MP_Params p = record(c);
    EXPECT_EQ(f(w, h, reinterpret_cast<float*>(in.data()), reinterpret_cast<float*>(out.data()), 6, 2, &p), 0);
    return out;
}

} // namespace

TEST_F(HdrWeight, WeightTableMembersLookUpTheirFormula)
{
    const int w = 16, h = 9;
    Image img = noisy(w, h, 12);
    img[0] = img[1] = img[2] = 65535; // white reads the last entry
    for (const Controls& c : {Controls{0.f, 0.3f, 0.6f, 0.4f, 0.7f}, Controls{0.f, 0.8f, 0.45f, 0.f, 1.f}})
        for (const TableCase& t : kTables) {
            // The expected map is computed pixel by pixel and compared for exact equality, so a
            // reference formula has to keep its order of float operations: a regrouped product can
            // change the truncated sample.
            Map expected(size_t(w * h));
            for (size_t i = 0; i < expected.size(); ++i) {
                const uint16_t* px = &img[i * 3];
                const int index = t.byMaximum ? std::max({px[0], px[1], px[2]})
                                              : lum(img, w, int(i % w), int(i / w), 16383);
                expected[i] = E(t.x(c, index));
            }
            EXPECT_EQ(runByName(t.name, img, w, h, record(c)), expected) << t.name << " D " << c.dayNight;
        }
}

TEST_F(HdrWeight, ColourMixAndAverage)
{
    const int w = 13, h = 5;
    const Image img = noisy(w, h, 4);
    const Controls c{0.f, 0.3f, 0.6f, 0.4f, 0.7f};
    Map expected(size_t(w * h));
    for (size_t i = 0; i < expected.size(); ++i)
        expected[i] = colourMixRef(img, i, c);
    EXPECT_EQ(runByName("MP_calcPixelFastHDRrgrbgb", img, w, h, record(c)), expected);
    // The average stores the slider itself, clamped to 1.
    const std::pair<float, uint16_t> cases[] = {{0.f, 1}, {0.25f, 16384}, {1.f, 65535}, {1.5f, 65535}};
    for (auto [weight, stored] : cases) {
        Controls a;
        a.weight = weight;
        EXPECT_EQ(runByName("MP_calcPixelHDRaverage", img, w, h, record(a)), Map(size_t(w * h), stored)) << weight;
    }
}

TEST_F(HdrWeight, LuminanceExponentZeroStoresOne)
{
    // A luminance raised to the power 0 is 1, which makes |1 - Lp|, the logarithm of Lp and the
    // distance measure 0; the absolute-distance formula has the exponent as a factor. A weight of
    // 0 is stored as 1 in the 7 x 4 = 28 pixels.
    const Image img = noisy(7, 4, 8);
    for (const char* name : {"MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRabsdist", "MP_calcPixelFastHDRmaxentropy",
                             "MP_calcPixelFastHDRdistance"})
        EXPECT_EQ(runByName(name, img, 7, 4, record(Controls{0.f, 0.5f, 0.5f, 0.5f, 0.f})), Map(28, 1)) << name;
}

TEST_F(HdrWeight, BlurOfConstantAndPassCounts)
{
    const int w = 9, h = 6;
    // Two truncations lower a constant map slightly; 0 stays 0.
    EXPECT_EQ(blurred(Map(size_t(w * h), 65535), w, h, 1.f, 1.f), Map(size_t(w * h), 65408));
    EXPECT_EQ(blurred(Map(size_t(w * h), 0), w, h, 1.f, 1.f), Map(size_t(w * h), 0));
    Map spot(size_t(w * h), 0);
    // A single bright sample at column 4, row 3, the middle column of the map, which makes the
    // reach of the blur visible to both sides.
    spot[3 * w + 4] = 60000;
    // Radius 10 in 3 passes: three passes of radius 3 on the same map.
    Map thrice = spot;
    // The reference feeds the output of one single-pass call into the next. The radius is shared
    // out among the passes, 10 / 3 rounding to 3, so three passes do not blur as far as one pass
    // of radius 10.
    for (int k = 0; k < 3; ++k)
        thrice = blurred(thrice, w, h, 3.f, 1.f);
    EXPECT_EQ(blurred(spot, w, h, 10.f, 3.f), thrice);
    // Into a distinct map every pass starts again from the source: one pass.
    Map out(size_t(w * h), 0);
    Map src = spot;
    // Radius 4 in 2 passes means a radius of 2 per pass. As the second pass reads the untouched
    // source again, it repeats the first one's result, and a single pass of radius 2 is the
    // reference.
    EXPECT_EQ(blur(src, out, w, h, 4.f, 2.f), 0);
    EXPECT_EQ(out, blurred(spot, w, h, 2.f, 1.f));
    EXPECT_EQ(src, spot);
    // A radius wider than the map is cut to the width less one.
    EXPECT_EQ(blurred(spot, w, h, 40.f, 1.f), blurred(spot, w, h, float(w - 1), 1.f));
}

TEST_F(HdrWeight, BlurLeavesMapsItCannotBlurUnchanged)
{
    Map column(10, 0);
    column[4] = 50000;
    // One column: no neighbours (and the scale would divide by zero).
    EXPECT_EQ(blurred(column, 1, 10, 3.f, 1.f), column);
    Map spot(20, 0);
    spot[7] = 50000;
    // No passes, or a radius that rounds to 0.
    EXPECT_EQ(blurred(spot, 5, 4, 3.f, 0.f), spot);
    EXPECT_EQ(blurred(spot, 5, 4, 0.5f, 1.f), spot);
    EXPECT_EQ(blurred(spot, 5, 4, -3.f, 1.f), spot);
}

TEST_F(HdrWeight, BlurInPanoramaModeAveragesAcrossTheSeam)
{
    const int w = 8, h = 4;
    Map edge(size_t(w * h), 0);
    for (int y = 0; y < h; ++y)
        edge[size_t(y) * w] = 60000;
    // Created before the first change of the mode, while the getter still returns the setting that
    // was in force when the test began.
    enginetest::KeepSetting<int> keep(MP_UI_GetPanoramaMode, MP_UI_SetPanoramaMode);
    MP_UI_SetPanoramaMode(0);
    const Map flat = blurred(edge, w, h, 1.f, 1.f);
    MP_UI_SetPanoramaMode(1);
    const Map wrapped = blurred(edge, w, h, 1.f, 1.f);
    // The window of radius 1 at x is x .. x + 1: the last column reaches the first
    // only across the seam.
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(flat[size_t(y) * w + w - 1], 0) << y;
        EXPECT_GT(wrapped[size_t(y) * w + w - 1], 0) << y;
        // With wrapping, the window at the last column holds columns 7 and 0, the one at the first
        // column holds 0 and 1. Both contain one bright and one dark column, hence equal averages.
        EXPECT_EQ(wrapped[size_t(y) * w + w - 1], wrapped[size_t(y) * w]) << y;
    }
}

TEST_F(HdrWeight, SingleThreadedDriversOnFlatImages)
{
    const Controls c{0.f, 0.5f, 0.5f, 0.2f, 1.f};
    const float W = WOf(c);
    // Equal luminances: every sample gets the range weight 1000, so the entropy
    // is that of the flat luminance itself.
    const Image grey = enginetest::flatImage(5, 4, 20000, 20000, 20000);
    // The luminance is summed from the three products, not written as 20000 x kNorm, because the
    // float sum of the weights need not be exactly 1. The tolerance of 1 below covers the rounding
    // of the driver's weighted average.
    const float Lc = (20000.f * 0.299f + 20000.f * 0.587f + 20000.f * 0.114f) * kNorm;
    const float H = -(logf(0.999f * Lc + 0.001f) / logf(2.f)) * Lc;
    const uint16_t expected = uint16_t(int(std::clamp((1.f - fabsf(c.dayNight - Lc)) * H * W, 0.f, 1.f) * 65534.f + 1.f));
    const Map entropy = runSingle(MP_calcPixelHDRentropy, grey, 5, 4, c);
    for (uint16_t v : entropy)
        EXPECT_NEAR(v, expected, 1);
    // Black and white carry no entropy; the distance measure is 0 at both ends;
    // a flat image has no colour spread and no gradient.
    for (uint16_t level : {uint16_t(0), uint16_t(65535)}) {
        const Image flat = enginetest::flatImage(5, 4, level, level, level);
        for (SingleDriver f : {MP_calcPixelHDRentropy, MP_calcPixelHDRdistance, MP_calcPixelHDRrgrbgb,
                               MP_calcPixelHDRgradient})
            EXPECT_EQ(runSingle(f, flat, 5, 4, c), Map(20, 1)) << level;
    }
}

TEST_F(HdrWeight, SingleThreadedDriversFollowTheirWindowFormulas)
{
    const int w = 7, h = 6;
    const Image img = noisy(w, h, 31);
    const Controls c{0.f, 0.3f, 0.6f, 0.4f, 0.7f};
    // The luminance weights are read from the same record the drivers receive, so the reference
    // below cannot drift from them.
    const MP_Params p = record(c);
    Map gradient(size_t(w * h)), mix(size_t(w * h));
    auto ch = [&](int x, int y, int k) { return float(img[(size_t(y) * w + x) * 3 + k]) * kNorm; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float Lc = p.lumr * ch(x, y, 0) + p.lumg * ch(x, y, 1) + p.lumb * ch(x, y, 2);
            float N = 0.f, dR = 0.f, dG = 0.f, dB = 0.f, S = 0.f, Nm = 0.f;
            const float bp = 0.001f + (1.f - c.halo) * 1.99f;
            window(p, w, h, 1, 1, x, y, [&](int nx, int ny, int ky, int kx) {
                const float R = ch(nx, ny, 0), G = ch(nx, ny, 1), B = ch(nx, ny, 2);
                // Spatial weight of a 3 x 3 window: 1 at the centre, about 0.37 beside it and
                // about 0.14 at the corners.
                const float g = expf(-float(ky * ky + kx * kx) * 1.f);
                // The 0.001 keeps the division defined for equal luminances and limits the range
                // factor to 1000. A difference of 0.1 already lowers it to about 9.9, so
                // neighbours of similar luminance dominate both averages.
                const float P = g / (fabsf(Lc - (p.lumr * R + p.lumg * G + p.lumb * B)) + 0.001f);
                N += P;
                dR += fabsf(R - ch(x, y, 0)) * P;
                dG += fabsf(G - ch(x, y, 1)) * P;
                dB += fabsf(B - ch(x, y, 2)) * P;
                // The power is applied to the neighbour's own spread before averaging; applying it
                // to the averaged spread would give another result.
                const float U = powf(fabsf(R - G) * p.lumb + fabsf(R - B) * p.lumg + fabsf(G - B) * p.lumr, bp);
                S += U * P;
                Nm += P;
            });
            const float day = 1.f - fabsf(c.dayNight - Lc);
            const float xg = day * ((dR / N) * p.lumr + (dG / N) * p.lumg + (dB / N) * p.lumb) / 1.f * WOf(c);
            gradient[size_t(y) * w + x] = uint16_t(int(std::clamp(xg, 0.f, 1.f) * 65534.f + 1.f));
            mix[size_t(y) * w + x] = uint16_t(int(std::clamp(day * S / Nm * WOf(c), 0.f, 1.f) * 65534.f + 1.f));
        }
    EXPECT_EQ(runSingle(MP_calcPixelHDRgradient, img, w, h, c), gradient);
    EXPECT_EQ(runSingle(MP_calcPixelHDRrgrbgb, img, w, h, c), mix);
}

TEST_F(HdrWeight, SingleThreadedDriversReportProgressOnVeryTallImages)
{
    // 100000 rows: the progress interval would be 0 and the modulo divide by zero.
    const int h = 100000;
    const Image img = enginetest::flatImage(1, h, 30000, 30000, 30000);
    // A weight of 0 makes the common factor 0, so the expected map is 1 throughout, whichever
    // measure the driver computes. The test is about getting through the 100000 rows.
    Controls c;
    c.weight = 0.f;
    for (SingleDriver f : {MP_calcPixelHDRentropy, MP_calcPixelHDRdistance, MP_calcPixelHDRrgrbgb, MP_calcPixelHDRgradient})
        EXPECT_EQ(runSingle(f, img, 1, h, c), Map(size_t(h), 1));
}
