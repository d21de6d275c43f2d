// The edge enhancers: flat areas unchanged by all three, the split Reduced
// worker against the plain one, the panorama wrap at column 0, "Makrodetail" 0,
// the hue gate of the colour enhancer, an empty window, the masking curve, what
// an earlier kernel left in the spatial table, plain rewrites of the three
// rules, runs by name on one and eight tasks, in place, and a scratch buffer that
// cannot be had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/MP_tables.h"
#include "engine/denoise/MP_rangeweighted.h"
#include "engine/neighbourhood_fixture.h"

namespace {

using namespace nbhtest;

struct Op {
    const char* name;
    int radius, detail, layer, geometry;
};
const Op kEnhance{"MP_calcPixelEnhance", EnhanceRows::Radius, EnhanceRows::MacroDetail, EnhanceRows::Layer,
                  EnhanceRows::Geometry};
const Op kColor{"MP_calcPixelColorEnhance", ColorEnhanceRows::Radius, ColorEnhanceRows::MacroDetail,
                ColorEnhanceRows::Layer, ColorEnhanceRows::Geometry};
const Op kArtwork{"MP_calcPixelArtworkEnhance", ArtworkEnhanceRows::Radius, ArtworkEnhanceRows::Detail,
                  ArtworkEnhanceRows::Layer, ArtworkEnhanceRows::Geometry};
const Op kOps[] = {kEnhance, kColor, kArtwork};

// Runs the split or the plain Reduced worker for the lifetime of the holder.
struct PlainReduced {
    PlainReduced() { rw::setSplitWorkerEnabled(false); }
    ~PlainReduced() { rw::setSplitWorkerEnabled(true); }
};

class EnhanceTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp(); // full size, loop step 1
        params.cpu_loopstep_mulitplier = 20.f;
        defaults(kEnhance);
        setRadius(0.01f, 5);
    }
    // The radius slider of every operator (row 0) and the row widths for lxRadius.
    void setRadius(float slider, int lxRadius)
    {
        params.p[0][0] = slider;
        MP_setKernelSuperquadricTable(lxRadius, &params);
    }
    // The catalogue defaults of op's rows after the radius (the masking curve at
    // 1); the rows of the other operators are cleared, so that no curve of one
    // stands in another's geometry row.
    void defaults(const Op& op)
    {
        for (int row = 1; row < MP_MAX_PARAMETER; ++row)
            std::fill(params.p[row], params.p[row] + MP_MAX_PARAMETERSETS, 0.f);
        if (op.name == kEnhance.name) {
            params.p[EnhanceRows::MacroDetail][0] = 0.6f;
            params.p[EnhanceRows::MicroDetail][0] = 0.1f;
            setFlatCurve(params, EnhanceRows::Mask, 1.f);
            setLayer(params, EnhanceRows::Layer, 0.f, 100.f);
        } else if (op.name == kColor.name) {
            params.p[ColorEnhanceRows::MacroDetail][0] = 0.5f;
            params.p[ColorEnhanceRows::MicroDetail][0] = 0.2f;
            float* hue = params.p[ColorEnhanceRows::Hue];
            hue[2] = hue[3] = hue[4] = 1.f;
            setLayer(params, ColorEnhanceRows::Layer, 0.f, 100.f);
        } else if (op.name == kArtwork.name) {
            params.p[ArtworkEnhanceRows::Detail][0] = 0.5f;
            setLayer(params, ArtworkEnhanceRows::Layer, 0.f, 100.f);
        }
    }
    static const int W = 31, H = 21;
    const Image noisy = makeImage(W, H, 17, 0.05f);
};

TEST_F(EnhanceTest, AFlatAreaIsUnchangedByAllThree)
{
    for (const Op& op : kOps) {
        defaults(op);
        for (const Image& flat : {flatImage(W, H, 20000, 30000, 40000), flatImage(W, H, 300, 200, 100),
                                  flatImage(W, H, 65535, 65535, 65535)}) {
            for (int pano : {0, 1}) {
                MP_UI_SetPanoramaMode(pano);
                EXPECT_EQ(run(op.name, W, H, flat), flat) << op.name << " panorama " << pano << " " << flat[0];
            }
            setLayer(params, op.layer, 0.f, 50.f); // the full worker, through the float view
            EXPECT_EQ(run(op.name, W, H, flat), roundTrip(flat)) << op.name;
            setLayer(params, op.layer, 0.f, 100.f);
        }
    }
}

// The artistic enhancer's mean of a flat area is the centre itself at every
// level, so no level darkens (a mean truncated from float sums can fall one
// below the centre, where the steep signed power reads about -0.06).
TEST_F(EnhanceTest, ArtworkEnhanceKeepsAFlatAreaAtEveryLevel)
{
    defaults(kArtwork);
    setRadius(0.02f, 10);
    for (int level = 1; level < 65536; level += 257) {
        const uint16_t v = uint16_t(level);
        const Image flat = flatImage(13, 11, v, v, v);
        ASSERT_EQ(run(kArtwork.name, 13, 11, flat), flat) << level;
    }
}

TEST_F(EnhanceTest, SplitWorkerEqualsThePlainReducedWorkerBitForBit)
{
    struct Shape {
        float slider;
        int lxRadius, w, h;
    };
    // Step 1; step 3 with wider rows than the radius; an image narrower than lx_max.
    const Shape shapes[] = {{0.01f, 5, 31, 21}, {0.1f, 55, 131, 90}, {0.02f, 14, 9, 40}};
    for (const Op& op : kOps) {
        defaults(op);
        for (const Shape& s : shapes) {
            setRadius(s.slider, s.lxRadius);
            const Image src = makeImage(s.w, s.h, 23, 0.06f);
            for (int pano : {0, 1}) {
                MP_UI_SetPanoramaMode(pano);
                const Image split = run(op.name, s.w, s.h, src);
                PlainReduced plain;
                EXPECT_EQ(run(op.name, s.w, s.h, src), split) << op.name << " " << s.w << " panorama " << pano;
                EXPECT_NE(split, src) << op.name;
            }
        }
    }
}

// A flat image whose last column is bright: column 0 sees it only when the
// image wraps around.
TEST_F(EnhanceTest, PanoramaColumnZeroReadsTheLastColumn)
{
    setRadius(0.004f, 2);
    Image img = flatImage(W, H, 20000, 20000, 20000);
    for (int y = 0; y < H; ++y)
        for (int c = 0; c < 3; ++c)
            img[(size_t(y) * W + W - 1) * 3 + c] = 60000;
    auto column0Changed = [&](const Op& op) {
        const Image out = run(op.name, W, H, img);
        for (int y = 0; y < H; ++y)
            if (out[size_t(y) * W * 3] != img[size_t(y) * W * 3])
                return true;
        return false;
    };
    for (const Op& op : kOps) {
        defaults(op);
        MP_UI_SetPanoramaMode(0);
        EXPECT_FALSE(column0Changed(op)) << op.name;
        MP_UI_SetPanoramaMode(1);
        EXPECT_TRUE(column0Changed(op)) << op.name;
    }
}

TEST_F(EnhanceTest, MacroDetailZeroChangesNothing)
{
    params.p[EnhanceRows::MacroDetail][0] = 0.f;
    for (float micro : {0.f, 0.1f, 1.f}) {
        params.p[EnhanceRows::MicroDetail][0] = micro;
        EXPECT_EQ(run(kEnhance.name, W, H, noisy), noisy) << micro;
    }
}

TEST_F(EnhanceTest, MaskingCurveAtZeroLeavesTheImage)
{
    setFlatCurve(params, EnhanceRows::Mask, 0.f);
    EXPECT_EQ(run(kEnhance.name, W, H, noisy), noisy);
}

// Saturated colours on the left, noisy greys on the right: with the default
// white the colour enhancer touches the greys only.
TEST_F(EnhanceTest, ColorEnhanceWithWhiteTouchesNearGreyPixelsOnly)
{
    defaults(kColor);
    const Image img = enginetest::noisyImage(W, H, 5, 0.02f, [](int x, int y, int c) {
        if (x < W / 2)
            return c == (y % 3) ? 50000.f : 6000.f;
        return 30000.f + 2000.f * float((x + y) % 4);
    });
    const Image out = run(kColor.name, W, H, img);
    int greyChanged = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * W + x) * 3 + c;
                if (x < W / 2)
                    EXPECT_EQ(out[i], img[i]) << x << "," << y;
                else
                    greyChanged += out[i] != img[i];
            }
    EXPECT_GT(greyChanged, W * H / 2);
}

// A one-row image sampled every second row from radius 1: the window of every
// pixel holds no neighbour, and every pixel keeps its colour.
TEST_F(EnhanceTest, AnEmptyWindowKeepsThePixel)
{
    params.loopstep = 2;
    setRadius(0.f, 1);
    const Image row = makeImage(W, 1, 3, 0.05f);
    for (const Op& op : kOps) {
        defaults(op);
        EXPECT_EQ(run(op.name, W, 1, row), row) << op.name;
        setLayer(params, op.layer, 0.f, 50.f);
        EXPECT_EQ(run(op.name, W, 1, row), roundTrip(row)) << op.name;
        setLayer(params, op.layer, 0.f, 100.f);
    }
}

// The row widths come from a larger radius than the kernel's: whatever an
// earlier kernel left in localexp, the results stay the same.
TEST_F(EnhanceTest, GarbageLeftInTheSpatialTableChangesNothing)
{
    setRadius(0.01f, 12);
    for (const Op& op : kOps) {
        defaults(op);
        for (float opacity : {100.f, 70.f}) {
            setLayer(params, op.layer, 0.f, opacity);
            std::fill(localexp, localexp + MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE, 0.f);
            const Image a = run(op.name, W, H, noisy);
            std::fill(localexp, localexp + MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE, 1e6f);
            EXPECT_EQ(run(op.name, W, H, noisy), a) << op.name << opacity;
        }
    }
}

// The rules written out plainly: luminance map, tables and the window of every
// pixel (rows and columns on the sampling grid inside the image), summed in the
// rules' order.
struct NaiveWindow {
    const MP_Params& p;
    int w, h, r, step;
    float norm; // distance-weight normalisation
    std::vector<int> L;
    NaiveWindow(const Image& src, int w_, int h_, const MP_Params& params, int r_, int step_, float norm_)
        : p(params), w(w_), h(h_), r(r_), step(step_), norm(norm_), L(size_t(w_) * h_)
    {
        const int cr = int(16384.f * p.lumr), cg = int(16384.f * p.lumg), cb = int(16384.f * p.lumb);
        for (size_t i = 0; i < L.size(); ++i)
            L[i] = std::min(65535, (cr * src[3 * i] + cg * src[3 * i + 1] + cb * src[3 * i + 2]) >> 14);
    }
    // f(spatial weight, neighbour luminance) for every neighbour of (x, y).
    template <class F> void forEach(int x, int y, F&& f) const
    {
        for (int ky = -r; ky <= r; ky += step) {
            if (y + ky < 0 || y + ky >= h)
                continue;
            const int l = p.lx[500 + ky];
            for (int kx = -l; kx <= l; kx += step) {
                if (x + kx < 0 || x + kx >= w)
                    continue;
                const float d = float(kx * kx + ky * ky) * norm;
                f(MP_exp_table[d < 65535.f ? int(d) : 65535], L[size_t(y + ky) * w + x + kx]);
            }
        }
    }
};

// A range table 1 / (u + 0.001) and a signed table -t(u) / +t(u) at 65536 +- k.
void naiveTables(std::vector<float>& range, std::vector<float>& sign, float (*t)(float))
{
    range.assign(131072, 0.f);
    sign.assign(131072, 0.f);
    for (int k = 0; k < 65536; ++k) {
        const float u = float(k) / 65535.f;
        range[65536 + k] = range[65536 - k] = 1.f / (u + 0.001f);
        sign[65536 + k] = -t(u);
        sign[65536 - k] = t(u);
    }
}

// The 16-bit write of a pixel scaled by F.
void naiveWrite(const Image& src, size_t at, float F, Image& out)
{
    for (int ch = 0; ch < 3; ++ch) {
        const float v = float(src[at + ch]) * F;
        out[at + ch] = v >= 65535.f ? 65535 : (v > 0.f ? uint16_t(v) : 0);
    }
}

// Weight sum (from sw0) and weighted signed-table sum of the window of (x, y)
// around the centre value `centre`.
std::pair<float, float> signedSums(const NaiveWindow& win, int x, int y, int centre, const std::vector<float>& range,
                                   const std::vector<float>& sign, float sw0 = 0.f)
{
    float sw = sw0, sd = 0.f;
    win.forEach(x, y, [&](float ws, int Ln) {
        const float wt = ws * range[65536 - centre + Ln];
        sw += wt;
        sd += wt * sign[65536 - centre + Ln];
    });
    return {sw, sd};
}

Image naiveEnhance(const Image& src, int w, int h, const MP_Params& p, int r, int step)
{
    const NaiveWindow win(src, w, h, p, r, step, 65535.f / (2.f * float(r) * float(r)));
    std::vector<float> range, root, mask(65536);
    naiveTables(range, root, [](float u) { return std::sqrt(u); });
    MP_splineTableFromRow(0, 65536, mask.data(), &p, EnhanceRows::Mask);
    const float macroD = p.p[EnhanceRows::MacroDetail][0], microD = p.p[EnhanceRows::MicroDetail][0];
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int Lc = win.L[size_t(y) * w + x];
            const auto [sw, sd] = signedSums(win, x, y, Lc, range, root);
            const size_t at = (size_t(y) * w + x) * 3;
            const float c[3] = {src[at] * MP_SAMPLE_SCALE, src[at + 1] * MP_SAMPLE_SCALE, src[at + 2] * MP_SAMPLE_SCALE};
            const float d = sd / sw, len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            const float J = 1.f - macroD + ((1.f - microD) * (1.3f * d + 1.f) + microD * (5.f * d / (len + 0.001f) + 1.f)) * macroD;
            naiveWrite(src, at, 1.f - mask[Lc] + mask[Lc] * J, out);
        }
    return out;
}

// Two walks: the range-weighted mean A (the centre plus the rounded mean offset),
// then 1 + the mean signed power of the differences to A, weighted around A.
Image naiveArtwork(const Image& src, int w, int h, const MP_Params& p, int r, int step)
{
    const NaiveWindow win(src, w, h, p, r, step, 1.f / (float(r) * float(r)));
    static float power;
    power = 0.5f - 0.5f * p.p[ArtworkEnhanceRows::Detail][0] + 0.001f;
    std::vector<float> range, curve;
    naiveTables(range, curve, [](float u) { return std::pow(u, power); });
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int Lc = win.L[size_t(y) * w + x];
            float sw = 0.f, so = 0.f;
            win.forEach(x, y, [&](float ws, int Ln) {
                const float wt = ws * range[65536 - Lc + Ln];
                sw += wt;
                so += wt * float(Ln - Lc);
            });
            const int A = std::clamp(Lc + int(std::lround(so / sw)), 0, 65535);
            const auto [sw2, sd] = signedSums(win, x, y, A, range, curve);
            naiveWrite(src, (size_t(y) * w + x) * 3, sd / sw2 + 1.f, out);
        }
    return out;
}

// The hue weight of the colour against the chosen direction, then (where it is
// above 0) the factor from the mean signed power, weights summed from 0.0001.
Image naiveColorEnhance(const Image& src, int w, int h, const MP_Params& p, int r, int step)
{
    const NaiveWindow win(src, w, h, p, r, step, 65535.f / (2.f * float(r) * float(r)));
    static float power;
    power = 1.f - 0.5f * p.p[ColorEnhanceRows::MacroDetail][0];
    std::vector<float> range, curve;
    naiveTables(range, curve, [](float u) { return std::pow(u, power); });
    const float micro = p.p[ColorEnhanceRows::MicroDetail][0];
    const float* hue = p.p[ColorEnhanceRows::Hue];
    const float t[3] = {hue[2] + 0.001f, hue[3] + 0.001f, hue[4] + 0.001f};
    const float tl = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
    const float dir[3] = {t[0] / tl, t[1] / tl, t[2] / tl};
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t at = (size_t(y) * w + x) * 3;
            const float c[3] = {src[at] * MP_SAMPLE_SCALE, src[at + 1] * MP_SAMPLE_SCALE, src[at + 2] * MP_SAMPLE_SCALE};
            const float u = 1.f / (std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) + 0.001f);
            const float m = std::fabs(dir[0] - c[0] * u) + std::fabs(dir[1] - c[1] * u) + std::fabs(dir[2] - c[2] * u);
            const float k = float(int((1.f - m * 0.333333f) * 65535.f) & 0xFFFF) / 65535.f;
            const float s = (std::pow(k, 24.f) - 0.1f) / 0.9f;
            if (!(s > 0.f)) {
                std::copy(&src[at], &src[at] + 3, &out[at]);
                continue;
            }
            const auto [sw, sd] = signedSums(win, x, y, win.L[size_t(y) * w + x], range, curve, 0.0001f);
            const float d = sd / sw;
            naiveWrite(src, at, 1.f - s + ((5.f * u * d + 1.f) * micro + (1.f + d) * (1.f - micro)) * s, out);
        }
    return out;
}

// r0 = 5 on step 1; r0 = 50 on step 3 (r = 48) with rows as wide as r0.
struct NaiveCase {
    float slider;
    int lx, r, step;
};
const NaiveCase kNaiveCases[] = {{0.01f, 5, 5, 1}, {0.1f, 50, 48, 3}};

TEST_F(EnhanceTest, EnhanceMatchesANaiveRewriteOfItsRule)
{
    const float ys[6] = {0.2f, 1.f, 0.7f, 1.f, 0.4f, 0.9f};
    setCurveKnots(params, EnhanceRows::Mask, ys);
    params.p[EnhanceRows::MicroDetail][0] = 0.4f;
    for (const NaiveCase& c : kNaiveCases) {
        setRadius(c.slider, c.lx);
        const Image src = makeImage(57, 44, 29, 0.05f);
        EXPECT_EQ(run(kEnhance.name, 57, 44, src), naiveEnhance(src, 57, 44, params, c.r, c.step)) << c.r;
    }
}

TEST_F(EnhanceTest, ColorEnhanceMatchesANaiveRewriteOfItsRule)
{
    defaults(kColor);
    params.p[ColorEnhanceRows::Hue][2] = 0.9f; // a warm target: grey and orange pixels take part
    params.p[ColorEnhanceRows::Hue][3] = 0.7f;
    params.p[ColorEnhanceRows::Hue][4] = 0.5f;
    for (const NaiveCase& c : kNaiveCases) {
        setRadius(c.slider, c.lx);
        const Image src = makeImage(57, 44, 37, 0.05f);
        const Image out = run(kColor.name, 57, 44, src);
        EXPECT_EQ(out, naiveColorEnhance(src, 57, 44, params, c.r, c.step)) << c.r;
        EXPECT_NE(out, src);
    }
}

TEST_F(EnhanceTest, ArtworkEnhanceMatchesANaiveRewriteOfItsRule)
{
    defaults(kArtwork);
    for (float detail : {0.5f, 0.9f})
        for (const NaiveCase& c : kNaiveCases) {
            params.p[ArtworkEnhanceRows::Detail][0] = detail;
            setRadius(c.slider, c.lx);
            const Image src = makeImage(57, 44, 31, 0.05f);
            EXPECT_EQ(run(kArtwork.name, 57, 44, src), naiveArtwork(src, 57, 44, params, c.r, c.step))
                << c.r << " " << detail;
        }
}

TEST_F(EnhanceTest, RunByNameOnANoisyImageAlikeOnOneAndEightTasksAndInPlace)
{
    const Image big = makeImage(70, 150, 41, 0.05f);
    for (const Op& op : kOps) {
        defaults(op);
        for (int pano : {0, 1}) {
            MP_UI_SetPanoramaMode(pano);
            expectInPlaceAgrees(op.name, op.layer, 70, 150, big, {100.f, 60.f}, true);
            EXPECT_NE(run(op.name, 70, 150, big), big) << op.name;
        }
    }
}

TEST_F(EnhanceTest, GeometryOpacityZeroGivesTheSourceThroughTheFloatView)
{
    for (const Op& op : kOps) {
        defaults(op);
        const MP_Params saved = params;
        expectMaskedOutGivesSource(op.name, op.geometry, W, H);
        params = saved;
    }
}

TEST_F(EnhanceTest, ScratchBufferNotObtainableLeavesTheDestination)
{
    const Image before = flatImage(W, H, 7, 8, 9);
    for (const Op& op : kOps) {
        defaults(op);
        MP_failMemoryAfter(0);
        int result = 0;
        const Image out = run(op.name, W, H, noisy, &result, &before);
        MP_failMemoryAfter(-1);
        EXPECT_EQ(result, -1) << op.name;
        EXPECT_EQ(out, before) << op.name;
    }
}

} // namespace
