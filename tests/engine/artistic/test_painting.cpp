// Brush painting ("Pinselzeichnung", "Barock Gemälde"): the step limit, brush 0
// giving the source (Oelbild: only its relief), tolerance 0 joining only equal
// colours (Oelbild: single pixels), panorama regions crossing left and right
// but not top and bottom, the explicit stack visiting pixels as the recursive
// fill does, every pixel painted with its region's mean, the same picture on
// every thread count and in place, and failed requests leaving the destination.
#include "engine/artistic/MP_painting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_relief.h"
#include "engine/artistic/repeatable_runs.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"

namespace {

using enginetest::Image;
using Host = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);

// Starts from a cleared record, so a test sets just the two sliders it varies. The second value of
// the layer row is the opacity in percent; at 100 the result is the painted picture without any
// share of the photo.
MP_Params paintingRecord(float brush, float sharpness)
{
    MP_Params p;
    enginetest::clearParams(p);
    MP_value(p, PaintingRows::Brush) = brush;
    MP_value(p, PaintingRows::Sharpness) = sharpness;
    MP_row(p, PaintingRows::Layer)[1] = 100.f;
    return p;
}

// The kernel table is built last, for the radius that Relief gives in this very record. A test
// that changes Relief afterwards has to build the table again, or the relief pass would run with
// the table of the old radius.
MP_Params oelbildRecord(float relief, float brush, float sharpness)
{
    using namespace OelbildRows;
    MP_Params p;
    enginetest::clearParams(p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    MP_value(p, Relief) = relief;
    MP_value(p, Brush) = brush;
    MP_value(p, Sharpness) = sharpness;
    MP_row(p, LightSource)[0] = 0.2f;
    MP_row(p, LightSource)[1] = 0.2f;
    MP_row(p, Layer)[1] = 100.f;
    MP_setKernelSuperquadricTable(MP_reliefRadius(relief, &p), &p);
    return p;
}

// Source and record are copies, so nothing a host writes reaches the caller's picture or record.
// The destination starts at zero, which makes a pixel the host leaves out show up in a comparison.
// A failing return code is reported, but the run still hands back the destination.
Image run(Host host, const Image& src, int w, int h, MP_Params p)
{
    Image s = src, d(src.size(), 0);
    EXPECT_EQ(host(w, h, reinterpret_cast<float*>(s.data()), reinterpret_cast<float*>(d.data()), 6, 6, &p), 0);
    return d;
}

// The wave length along x depends on the channel, so colour borders do not coincide in red, green
// and blue. Before the noise the samples lie between 10000 and 50000, clear of both ends of the 16
// bit range.
Image picture(int w, int h, uint32_t seed, float noise)
{
    return enginetest::noisyImage(w, h, seed, noise, [](int x, int y, int c) {
        return 30000.f + 20000.f * std::sin(0.05f * float(x * (c + 1)) + 0.07f * float(y));
    });
}

// Integer weights 1, 2, 1 over 4, rounded down: (1000, 2000, 3000) gives 8000 >> 2 = 2000. The
// explicit and the recursive fill both get this same plane, so the comparison does not depend on
// the weights of the record.
std::vector<uint16_t> luminanceOf(const Image& img)
{
    std::vector<uint16_t> lum(img.size() / 3);
    for (size_t i = 0; i < lum.size(); ++i)
        lum[i] = uint16_t((img[3 * i] + 2 * img[3 * i + 1] + img[3 * i + 2]) >> 2);
    return lum;
}

// Labels go in as -1, which marks a pixel as still open, and come back as region numbers counted
// from 0. The returned count is handed out only when asked for. The image holds three samples per
// pixel here, against one in oelbildLabels.
std::vector<int32_t> paintingLabels(const Image& img, int W, int H, int maxdepth, float tol, bool pano,
                                    int32_t* regions = nullptr)
{
    std::vector<int32_t> labels(size_t(W) * H, -1);
    const int32_t L = MP_paintingRegions(MP_RegionImage{W, H, img.data(), labels.data(), pano}, maxdepth, tol, 0.f);
    if (regions)
        *regions = L;
    return labels;
}

// Takes a single luminance plane and an integer sharpness in sample levels, where paintingLabels
// takes a float tolerance for each channel.
std::vector<int32_t> oelbildLabels(const std::vector<uint16_t>& lum, int W, int H, int maxiter, int sharpness,
                                   bool pano, int32_t* regions = nullptr)
{
    std::vector<int32_t> labels(size_t(W) * H, -1);
    const int32_t L =
        MP_oelbildRegions(MP_RegionImage{W, H, lum.data(), labels.data(), pano}, maxiter, sharpness, 0.f);
    if (regions)
        *regions = L;
    return labels;
}

// ---- The recursive forms, as a reference of the visiting order ----------------------------

struct RecursiveFills {
    int W, H;
    const uint16_t* samples;
    std::vector<int32_t> labels;
    bool pano;
    // Colour of the seed pixel. It must be set before each painting fill, because every pixel of a
    // region is compared with the seed and not with its neighbour.
    int r0 = 0, g0 = 0, b0 = 0;
    // State of the oelbild fill only: n is the label being written and has to be set for each
    // seed, while the other two stay fixed for a whole run.
    int sharpness = 0, maxiter = 0, n = 0;

    // Does no range check, so callers must wrap or test x and y first.
    bool open(int x, int y) const { return labels[size_t(y) * W + x] < 0; }
    // The tolerance is cut to an integer and a difference equal to it still passes. 0.6 x 0.2 x
    // 65535 = 7864.2 allows 7864 levels in each channel, and a tolerance below 1 allows equal
    // colours only.
    bool differs(int x, int y, float tol) const
    {
        const int T = int(tol);
        const uint16_t* s = samples + (size_t(y) * W + x) * 3;
        return std::abs(r0 - s[0]) > T || std::abs(g0 - s[1]) > T || std::abs(b0 - s[2]) > T;
    }
    // Depth counts the steps along the path from the seed, not the pixels of the region, and the
    // tolerance shrinks by 0.2 % per step. Whether a pixel is accepted thus depends on the path
    // that reaches it first, so a different order of up, left, right, down would give different
    // labels. The step down is a loop instead of a fourth call.
    void painting(int x, int y, int label, int depth, int maxdepth, float tol)
    {
        if (pano) {
            // One correction is enough, since a call moves x by one column at most. Only x is
            // wrapped; y is left to the range test below.
            if (x <= -1)
                x += W;
            if (x >= W)
                x -= W;
            for (;;) {
                // The row test must come before open and differs, which index with y. In panorama
                // mode neighbours are called unchecked, so this line does all the refusing, and
                // the loop ends only by returning: the plain form below is never entered.
                if (y < 0 || y >= H || depth >= maxdepth || !open(x, y) || differs(x, y, tol))
                    return;
                labels[size_t(y) * W + x] = label;
                ++depth;
                tol *= 0.998f;
                painting(x, y - 1, label, depth, maxdepth, tol);
                painting(x - 1, y, label, depth, maxdepth, tol);
                painting(x + 1, y, label, depth, maxdepth, tol);
                ++y;
            }
        }
        // In the plain form the caller has already checked range and openness, so only the depth
        // is left to test.
        if (depth >= maxdepth)
            return;
        for (;;) {
            if (differs(x, y, tol))
                return;
            labels[size_t(y) * W + x] = label;
            ++depth;
            tol *= 0.998f;
            if (y > 0 && open(x, y - 1))
                painting(x, y - 1, label, depth, maxdepth, tol);
            if (x > 0 && open(x - 1, y))
                painting(x - 1, y, label, depth, maxdepth, tol);
            if (x + 1 < W && open(x + 1, y))
                painting(x + 1, y, label, depth, maxdepth, tol);
            // Depth has already been raised for the pixel just labelled, so reaching the limit
            // here ends the path exactly as the test on entry would for a call.
            if (y + 1 >= H || !open(x, y + 1) || depth == maxdepth)
                return;
            ++y;
        }
    }
    // The reference is the luminance of the pixel the fill came from, so a region can drift far
    // from its seed along a soft gradient. The allowed difference falls by one level per step:
    // with sharpness 400 a path accepts only equal values at depth 400 and nothing beyond.
    void oelbild(int x, int y, int depth, int reference)
    {
        static const int xa[8] = {-1, 0, 1, -1, 1, -1, 0, 1}, ya[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
        if (pano) {
            if (x <= -1)
                x += W;
            if (x >= W)
                x -= W;
        }
        if (x < 0 || x >= W || y < 0 || y >= H || depth >= maxiter || !open(x, y))
            return;
        const int v = samples[size_t(y) * W + x];
        if (std::abs(reference - v) > sharpness - depth)
            return;
        labels[size_t(y) * W + x] = n;
        // Neighbours are collected before any of them is filled. An earlier one may label a later
        // one on its way, which is why the test for open pixels on entry is needed again.
        int dirs[8], keys[8], count = 0;
        for (int d = 0; d < 8; ++d) {
            int nx = x + xa[d];
            const int ny = y + ya[d];
            // Maps -1 to W - 1 and W to 0 for reading the key; the recursive call gets the
            // unwrapped column and wraps it itself.
            if (pano)
                nx = (nx + W) % W;
            if (nx < 0 || nx >= W || ny < 0 || ny >= H || !open(nx, ny))
                continue;
            dirs[count] = d;
            keys[count++] = samples[size_t(ny) * W + nx];
        }
        // Darker neighbours are filled first, and equal ones keep the order of the direction
        // table. On equal luminances that order decides which path claims a pixel, so an unstable
        // sort would change the labels.
        for (int i = 0; i < count; ++i) // exchange sort, stable
            for (int j = 0; j + 1 < count - i; ++j)
                if (keys[j] > keys[j + 1]) {
                    std::swap(keys[j], keys[j + 1]);
                    std::swap(dirs[j], dirs[j + 1]);
                }
        for (int i = 0; i < count; ++i)
            oelbild(x + xa[dirs[i]], y + ya[dirs[i]], depth + 1, v);
    }
    // Seeds by the Chebyshev ring around the centre, row-major within a ring.
    template <class Fill> void seeds(Fill&& fill)
    {
        // With the centre at (W / 2, H / 2) rounded down, the farthest column or row is max(W, H)
        // / 2 away, so the last ring still covers the borders. Openness is tested when a pixel's
        // turn comes, so pixels taken by earlier regions start none. The fill must label its seed,
        // or the numbers would have gaps.
        const int m = W >> 1, h = H >> 1, R = std::max(W, H) >> 1;
        int L = 0;
        for (int r = 0; r <= R; ++r)
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    if (std::max(std::abs(m - x), std::abs(h - y)) == r && open(x, y))
                        fill(x, y, L++);
    }
};

TEST(PaintingStepLimit, FromTheBrushAndThePreviewScale)
{
    // The limit is 1 plus a part that grows with the brush. Half the preview scale leaves a
    // quarter of that part: 1 + 1000 x 0.25 = 251. Negative and NaN brushes fall back to 1, and a
    // huge one is held at a value that still fits int32_t.
    struct Case {
        float brush, preview;
        int32_t limit;
    } const cases[] = {{0.f, 1.f, 1},     {1.f, 1.f, 1001}, {0.5f, 1.f, 436},     {1.f, 0.5f, 251},
                       {-1.f, 1.f, 1},    {NAN, 1.f, 1},    {1e20f, 1.f, 2000000000}};
    for (const Case& c : cases) {
        MP_Params p;
        enginetest::clearParams(p);
        p.previewscalingfactor = c.preview;
        EXPECT_EQ(MP_paintingStepLimit(c.brush, &p), c.limit) << c.brush << " " << c.preview;
    }
}

TEST(PaintingRegions, ExplicitStackVisitsAsTheRecursiveFill)
{
    const int W = 200, H = 150;
    const Image img = picture(W, H, 5, 0.02f);
    const std::vector<uint16_t> lum = luminanceOf(img);
    for (bool pano : {false, true}) {
        SCOPED_TRACE(pano ? "panorama" : "plain");
        // The short limit of 37 cuts many paths, so the depth rule is compared as well as the
        // colour rule.
        for (int maxdepth : {1001, 37}) {
            RecursiveFills rec{W, H, img.data(), std::vector<int32_t>(size_t(W) * H, -1), pano};
            rec.seeds([&](int x, int y, int label) {
                const uint16_t* s = img.data() + (size_t(y) * W + x) * 3;
                rec.r0 = s[0];
                rec.g0 = s[1];
                rec.b0 = s[2];
                rec.painting(x, y, label, 0, maxdepth, 0.6f * 0.2f * 65535.f);
            });
            int32_t L = 0;
            EXPECT_EQ(paintingLabels(img, W, H, maxdepth, 0.6f * 0.2f * 65535.f, pano, &L), rec.labels) << maxdepth;
            // Labels are handed out without gaps from 0, so the highest one plus 1 must equal the
            // returned count.
            EXPECT_EQ(L, *std::max_element(rec.labels.begin(), rec.labels.end()) + 1);
            // Guards the comparison against trivial pictures: one single region, or almost nothing
            // but single pixels, would agree whatever the visiting order.
            EXPECT_GT(L, 10);
            EXPECT_LT(L, W * H / 2);
        }
        for (int sharpness : {2359, 400}) {
            RecursiveFills rec{W, H, lum.data(), std::vector<int32_t>(size_t(W) * H, -1), pano};
            rec.sharpness = sharpness;
            rec.maxiter = 1001;
            rec.seeds([&](int x, int y, int label) {
                rec.n = label;
                rec.oelbild(x, y, 0, lum[size_t(y) * W + x]);
            });
            int32_t L = 0;
            EXPECT_EQ(oelbildLabels(lum, W, H, 1001, sharpness, pano, &L), rec.labels) << sharpness;
            EXPECT_EQ(L, *std::max_element(rec.labels.begin(), rec.labels.end()) + 1);
            EXPECT_GT(L, 10);
            EXPECT_LT(L, W * H);
        }
    }
}

TEST(PaintingRegions, ToleranceZeroJoinsOnlyEqualColours)
{
    const int W = 24, H = 18;
    Image img = enginetest::flatImage(W, H, 1000, 2000, 3000);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if ((x / 4 + y / 3) % 2 == 1)
                img[(size_t(y) * W + x) * 3 + (x + y) % 3] += 1; // one channel one level off
    const std::vector<int32_t> labels = paintingLabels(img, W, H, 1001, 0.f, false);
    for (size_t i = 0; i < labels.size(); ++i) {
        ASSERT_GE(labels[i], 0);
        // The first pixel with the same label stands for its region; every other member must match
        // it in all three channels.
        const size_t first = size_t(std::find(labels.begin(), labels.end(), labels[i]) - labels.begin());
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(img[3 * i + c], img[3 * first + c]) << i;
    }
    // Oelbild: from depth 1 on the allowed difference is negative.
    int32_t L = 0;
    // On a flat plane the seed passes with 0 > 0 being false, but each neighbour fails with 0 >
    // -1, so all 24 x 18 = 432 pixels stay alone.
    oelbildLabels(std::vector<uint16_t>(size_t(W) * H, 500), W, H, 1001, 0, false, &L);
    EXPECT_EQ(L, W * H);
}

TEST(PaintingRegions, PanoramaRegionsCrossLeftAndRightButNotTopAndBottom)
{
    const int W = 20, H = 12;
    // Columns 0 and W - 1 of one colour, rows 0 and H - 1 of another, the rest a third.
    Image img = enginetest::flatImage(W, H, 20000, 20000, 20000);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            uint16_t v = 20000;
            if (y == 0 || y == H - 1)
                v = 60000;
            else if (x == 0 || x == W - 1)
                v = 5000;
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * W + x) * 3 + c] = v;
        }
    const std::vector<uint16_t> lum = luminanceOf(img);
    for (bool pano : {false, true}) {
        // The tolerance of 3000 is far below the smallest gap between the three colours (20000 -
        // 5000 = 15000), so regions can join only through touching pixels of one colour.
        const std::vector<int32_t> forms[] = {paintingLabels(img, W, H, 1001, 3000.f, pano),
                                              oelbildLabels(lum, W, H, 1001, 3000, pano)};
        for (const std::vector<int32_t>& labels : forms) {
            auto at = [&](int x, int y) { return labels[size_t(y) * W + x]; };
            // The corners belong to the top and bottom rows, so the side columns are checked
            // between them. They meet only across the seam.
            for (int y = 1; y < H - 1; ++y)
                EXPECT_EQ(at(0, y) == at(W - 1, y), pano) << "row " << y;
            for (int x = 0; x < W; ++x) {
                EXPECT_NE(at(x, 0), at(x, H - 1)) << "column " << x;
                EXPECT_NE(at(x, 0), at(x, 1));
            }
        }
    }
}

class Painting : public enginetest::ArtisticHostTest {
protected:
    // Panorama mode is global state, so it is reset before and after each test; TearDown also runs
    // when an assertion has ended the test early.
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(3);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

TEST_F(Painting, EveryPixelTakesTheMeanOfItsRegion)
{
    const int W = 47, H = 31;
    const Image src = picture(W, H, 9, 0.03f);
    const MP_Params p = paintingRecord(0.3f, 0.4f);
    const Image out = run(MP_calcPixelPainting, src, W, H, p);
    int32_t L = 0;
    // Repeats the fill with the step limit and tolerance that belong to the record's sliders: 0.6
    // x 0.4 x 65535, about 15728 levels.
    const std::vector<int32_t> labels =
        paintingLabels(src, W, H, MP_paintingStepLimit(0.3f, &p), 0.6f * 0.4f * 65535.f, false, &L);
    // Summed as floats in pixel order and multiplied by 1 / count, because the comparison is
    // exact. Above 2^24, about 560 pixels of 30000, a float sum drops low bits, so integer sums or
    // a true division could land one level off.
    std::vector<float> sums(size_t(L) * 3, 0.f);
    std::vector<int> counts(size_t(L), 0);
    for (size_t i = 0; i < labels.size(); ++i) {
        for (int c = 0; c < 3; ++c)
            sums[size_t(labels[i]) * 3 + c] += float(src[3 * i + c]);
        ++counts[size_t(labels[i])];
    }
    for (size_t i = 0; i < labels.size(); ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(out[3 * i + c],
                      uint16_t(int32_t(sums[size_t(labels[i]) * 3 + c] * (1.f / float(counts[size_t(labels[i])])))))
                << i;
    EXPECT_NE(out, src);
}

TEST_F(Painting, BrushZeroGivesTheSourceAndOelbildOnlyItsRelief)
{
    const int W = 33, H = 21;
    const Image src = picture(W, H, 3, 0.05f);
    // Brush 0 gives a step limit of 1: no fill gets past its seed, and the mean of a single pixel
    // is the pixel itself.
    EXPECT_EQ(run(MP_calcPixelPainting, src, W, H, paintingRecord(0.f, 0.5f)), src);
    EXPECT_EQ(run(MP_calcPixelPainting, enginetest::flatImage(1, 1, 7, 8, 9), 1, 1, paintingRecord(0.5f, 0.5f)),
              enginetest::flatImage(1, 1, 7, 8, 9));

    // The relief alone: "Wachsbild" with Relief as radius, sharpness 0.5 and the
    // light squeezed into the middle of the picture. Tolerance 0 gives single
    // pixels as well.
    MP_Params wax = oelbildRecord(0.1f, 0.f, 0.3f);
    // The kernel table made by oelbildRecord for Relief 0.1 stays valid, because the radius set
    // here is the same.
    MP_value(wax, WaxPaintRows::Radius) = 0.1f;
    MP_value(wax, WaxPaintRows::Sharpness) = 0.5f;
    // 0.3 x 0.2 + 0.35 = 0.41: slider values from 0 to 1 end up between 0.35 and 0.65.
    MP_row(wax, WaxPaintRows::Position)[0] = 0.3f * 0.2f + 0.35f;
    MP_row(wax, WaxPaintRows::Position)[1] = 0.3f * 0.2f + 0.35f;
    MP_row(wax, WaxPaintRows::Layer)[0] = 0.f;
    MP_row(wax, WaxPaintRows::Layer)[1] = 100.f;
    const Image relief = run(MP_calcPixelWaxPaint, src, W, H, wax);
    // Without this check the two comparisons below would also pass if neither operator changed
    // anything.
    EXPECT_NE(relief, src);
    EXPECT_EQ(run(MP_calcPixelOelbild, src, W, H, oelbildRecord(0.1f, 0.f, 0.3f)), relief);
    EXPECT_EQ(run(MP_calcPixelOelbild, src, W, H, oelbildRecord(0.1f, 0.5f, 0.f)), relief);
}

TEST_F(Painting, UniformImageKeepsItsColour)
{
    // Up to the rounding of sum x (1 / count): one level below at most.
    const Image src = enginetest::flatImage(64, 40, 12345, 54321, 777);
    const Image out = run(MP_calcPixelPainting, src, 64, 40, paintingRecord(0.1f, 0.5f));
    for (size_t i = 0; i < src.size(); ++i) {
        ASSERT_LE(out[i], src[i]) << i;
        ASSERT_GE(out[i] + 1, src[i]) << i;
    }
}

TEST_F(Painting, SamePictureOnEveryThreadCountInPlaceAndInPanorama)
{
    const int W = 57, H = 43;
    const Image src = picture(W, H, 4, 0.03f);
    struct Op {
        Host host;
        MP_Params p;
        int layer;
    } ops[] = {{MP_calcPixelPainting, paintingRecord(0.4f, 0.5f), PaintingRows::Layer},
               {MP_calcPixelOelbild, oelbildRecord(0.15f, 0.5f, 0.3f), OelbildRows::Layer}};
    for (Op& op : ops)
        for (int pano : {0, 1})
            for (float opacity : {100.f, 70.f}) {
                SCOPED_TRACE(testing::Message() << "pano " << pano << " opacity " << opacity);
                // Set before the runs of each combination, as the hosts get the mode from global
                // state and not from the record.
                MP_UI_SetPanoramaMode(pano);
                // A fresh copy per combination keeps the opacity of one pass out of the next; the
                // layer row differs between the two operators, hence the index in the table.
                MP_Params p = op.p;
                MP_row(p, op.layer)[1] = opacity;
                const Image one = enginetest::expectSameOnEveryThreadCountAndInPlace(
                    src, [&](const Image& s) { return run(op.host, s, W, H, p); },
                    [&](Image& img) {
                        // The host takes a writable record, so each run in place gets its own copy
                        // and starts from the same values.
                        MP_Params q = p;
                        float* b = reinterpret_cast<float*>(img.data());
                        return op.host(W, H, b, b, 6, 6, &q);
                    });
                EXPECT_NE(one, src);
            }
}

TEST_F(Painting, FailedRequestsLeaveTheDestination)
{
    const Image src = picture(29, 19, 8, 0.03f);
    // The counts are lower bounds, so an operator may come to need more buffers without breaking
    // the test. The record is built inside the call, so each attempt starts from fresh values.
    EXPECT_GE(enginetest::failEveryRequest(src,
                                           [&](Image& s, Image& d) {
                                               MP_Params p = paintingRecord(0.4f, 0.5f);
                                               return MP_calcPixelPainting(29, 19, reinterpret_cast<float*>(s.data()),
                                                                           reinterpret_cast<float*>(d.data()), 6, 6,
                                                                           &p);
                                           }),
              3);
    EXPECT_GE(enginetest::failEveryRequest(src,
                                           [&](Image& s, Image& d) {
                                               MP_Params p = oelbildRecord(0.1f, 0.4f, 0.3f);
                                               return MP_calcPixelOelbild(29, 19, reinterpret_cast<float*>(s.data()),
                                                                          reinterpret_cast<float*>(d.data()), 6, 6,
                                                                          &p);
                                           }),
              5);
}

} // namespace
