/*
 * Assigns every pixel to a region, then replaces it with the mean colour of that region. Both
 * hosts follow the same path: they allocate RegionBuffers and pass MP_runEffectHost a callback
 * that resets the label map, grows regions from ring-ordered seeds, and totals sums and counts.
 * The row workers only read those tables through PaintValues, so the buffers must outlive the host
 * call. Labels run without gaps from 0 and index sums and counts directly, so no pixel may be left
 * at -1 when averaging starts. The Oelbild host builds its luminance map before the fills and runs
 * the relief after the painting.
 */
#include "engine/artistic/MP_painting.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_relief.h"
#include "engine/effects/MP_effecthost.h"

namespace {

// 2.0e9 is exactly representable as a float and lies below INT32_MAX. INT32_MAX itself would round
// up to 2^31 as a float, which no longer converts to int32.
constexpr float kLargestLimit = 2.0e9f; // keeps a hostile control inside int32

int32_t toLimit(float v)
{
    // Written as a negated comparison so that NaN also ends up as 0; v < 0 would let NaN through.
    if (!(v >= 0.f))
        return 0;
    return v < kLargestLimit ? int32_t(v) : int32_t(kLargestLimit);
}

// Widens before multiplying, so large images don't overflow int32. x and y must already be inside
// the image, because a negative value would turn into a huge index.
inline size_t pixelIndex(int32_t W, int32_t x, int32_t y) { return size_t(y) * size_t(W) + size_t(x); }

// Frames of the painting fill. A frame works through its stages as the
// recursive fill would: test and label, the three neighbour calls, then one
// row down in the same frame.
enum PaintStage : int32_t { Enter, Test, AfterUp, AfterLeft, AfterRight };
// depth and tolerance belong to the path and not to the stack position: a frame that steps down
// keeps its slot but goes on counting. A frame's depth is therefore never smaller than its index
// in the stack.
struct PaintFrame {
    int32_t x, y, depth;
    float tolerance;
    int32_t stage;
};

// Grows one region from an unlabelled seed, comparing each pixel with the seed's colour and not
// with its neighbour's, so a slow gradient can't drift far from the seed. With maxdepth at least 1
// and tolerance at least 0 the seed itself always joins, which is what guarantees that the scan
// leaves no pixel without a label.
template <bool Pano>
void paintingFill(const MP_RegionImage& im, PaintFrame* stack, int32_t sx, int32_t sy, int32_t label,
                  int32_t maxdepth, float tolerance)
{
    const int32_t W = im.sizex, H = im.sizey;
    int32_t* labels = im.labels;
    const uint16_t* seed = im.samples + pixelIndex(W, sx, sy) * 3;
    const int32_t r0 = seed[0], g0 = seed[1], b0 = seed[2];
    auto unlabelled = [&](int32_t x, int32_t y) { return labels[pixelIndex(W, x, y)] < 0; };
    int32_t top = 0;
    stack[0] = PaintFrame{sx, sy, 0, tolerance, Enter};
    // A nested fill from (x, y) with the caller's depth and tolerance; the wrapping
    // fill calls unconditionally and tests on entry.
    auto call = [&](bool wanted, int32_t x, int32_t y) {
        if (Pano || wanted) {
            // The copy is taken from stack[top] before top moves, so the child inherits the
            // caller's already advanced depth and tolerance.
            stack[top + 1] = PaintFrame{x, y, stack[top].depth, stack[top].tolerance, Enter};
            ++top;
        }
    };
    while (top >= 0) {
        // The stack never moves, so this reference stays valid across call(). Changes to f are
        // what the frame resumes with once its nested fill has been popped.
        PaintFrame& f = stack[top];
        switch (f.stage) {
        case Enter: {
            bool stop = f.depth >= maxdepth;
            if (Pano) {
                // Calls step at most one column outside, so a single correction is enough: x = -1
                // becomes W - 1 and x = W becomes 0. Rows don't wrap and are rejected below. The
                // wrap must come before the label test, which indexes with x.
                if (f.x <= -1)
                    f.x += W;
                if (f.x >= W)
                    f.x -= W;
                stop = stop || f.y < 0 || f.y >= H || !unlabelled(f.x, f.y);
            }
            if (stop)
                --top;
            else
                f.stage = Test;
            break;
        }
        case Test: {
            // Truncated afresh at each step. A tolerance of 393.21 admits differences up to 393
            // for the seed, then shrinks to 392.42 and admits 392 for the next pixel.
            const int32_t T = int32_t(f.tolerance);
            const uint16_t* s = im.samples + pixelIndex(W, f.x, f.y) * 3;
            if (std::abs(r0 - s[0]) > T || std::abs(g0 - s[1]) > T || std::abs(b0 - s[2]) > T) {
                --top;
                break;
            }
            labels[pixelIndex(W, f.x, f.y)] = label;
            ++f.depth;
            f.tolerance *= 0.998f;
            // The next stage is stored before the call, because the loop continues with the pushed
            // frame and returns here only after that fill has ended.
            f.stage = AfterUp;
            call(f.y > 0 && unlabelled(f.x, f.y - 1), f.x, f.y - 1);
            break;
        }
        case AfterUp:
            f.stage = AfterLeft;
            call(f.x > 0 && unlabelled(f.x - 1, f.y), f.x - 1, f.y);
            break;
        case AfterLeft:
            f.stage = AfterRight;
            call(f.x + 1 < W && unlabelled(f.x + 1, f.y), f.x + 1, f.y);
            break;
        default: // one row down, in the same frame
            // The row below is checked only now, since the up, left and right fills may have
            // labelled it meanwhile. The depth check is repeated because Test is entered directly,
            // bypassing Enter. With maxdepth = 1 the seed raises depth to 1, so neither a nested
            // call nor this step adds a pixel.
            if (f.y + 1 >= H || !unlabelled(f.x, f.y + 1) || f.depth >= maxdepth) {
                --top;
                break;
            }
            ++f.y;
            f.stage = Test;
            break;
        }
    }
}

// Frames of the Oelbild fill: on entry the pixel is tested and labelled and its
// free neighbours sorted by luminance; then one call per neighbour in that order.
constexpr int32_t kDirX[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
// Paired with kDirX by index: d = 0 is up-left and d = 7 is down-right. This order also decides
// between neighbours of equal luminance.
constexpr int32_t kDirY[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
// Until entered is set, reference holds the luminance of the pixel this one was reached from;
// afterwards it holds the pixel's own, ready to hand on. dirs[0 .. count - 1] is the sorted
// neighbour list and next the position in it.
struct OelFrame {
    int32_t x, y, depth, reference;
    int32_t count, next;
    bool entered;
    int8_t dirs[8];
};

template <bool Pano>
void oelbildFill(const MP_RegionImage& im, OelFrame* stack, int32_t sx, int32_t sy, int32_t label,
                 int32_t maxiter, int32_t sharpness)
{
    const int32_t W = im.sizex, H = im.sizey;
    int32_t* labels = im.labels;
    const uint16_t* lum = im.samples;
    int32_t top = 0;
    // The seed is its own reference, so its difference is 0 and it joins whenever sharpness is at
    // least 0 and maxiter at least 1.
    stack[0] = OelFrame{sx, sy, 0, lum[pixelIndex(W, sx, sy)], 0, 0, false, {}};
    while (top >= 0) {
        OelFrame& f = stack[top];
        if (f.entered) {
            if (f.next >= f.count) {
                --top;
                continue;
            }
            const int32_t d = f.dirs[f.next++];
            // f.x was wrapped on entry, so the neighbour is again at most one column outside. The
            // child's depth is exactly its stack index here.
            stack[top + 1] = OelFrame{f.x + kDirX[d], f.y + kDirY[d], f.depth + 1, f.reference, 0, 0, false, {}};
            ++top;
            continue;
        }
        if (Pano) {
            if (f.x <= -1)
                f.x += W;
            if (f.x >= W)
                f.x -= W;
        }
        // The label is tested again although the list held only free neighbours, because the fill
        // of an earlier neighbour may have claimed this pixel since the list was made.
        if (f.x < 0 || f.x >= W || f.y < 0 || f.y >= H || f.depth >= maxiter ||
            labels[pixelIndex(W, f.x, f.y)] >= 0) {
            --top;
            continue;
        }
        const int32_t v = lum[pixelIndex(W, f.x, f.y)];
        // The allowance drops by 1 per step: with sharpness 40 the seed's neighbours may differ by
        // 39, and at depth 40 only equal luminance passes. At depth 41 it is negative and nothing
        // passes, so sharpness also limits a path to sharpness + 1 pixels.
        if (std::abs(f.reference - v) > sharpness - f.depth) {
            --top;
            continue;
        }
        labels[pixelIndex(W, f.x, f.y)] = label;
        int32_t keys[8];
        f.count = 0;
        for (int32_t d = 0; d < 8; ++d) {
            const int32_t ny = f.y + kDirY[d];
            int32_t nx = f.x + kDirX[d];
            if (ny < 0 || ny >= H)
                continue;
            // On a panorama two columns wide, left and right wrap to the same pixel and it is
            // listed twice; the entry test drops the second visit.
            if (Pano)
                nx = nx < 0 ? nx + W : (nx >= W ? nx - W : nx);
            else if (nx < 0 || nx >= W)
                continue;
            if (labels[pixelIndex(W, nx, ny)] >= 0)
                continue;
            // Insertion after every key not above it: equal keys keep direction order.
            const int32_t key = lum[pixelIndex(W, nx, ny)];
            // Luminances 50, 20, 50 in directions 0, 1, 2 give the order 1, 0, 2: the 20 moves
            // ahead of the first 50, while the second 50 stays behind it.
            int32_t k = f.count++;
            for (; k > 0 && keys[k - 1] > key; --k) {
                keys[k] = keys[k - 1];
                f.dirs[k] = f.dirs[k - 1];
            }
            keys[k] = key;
            f.dirs[k] = int8_t(d);
        }
        f.reference = v; // every neighbour is compared with the pixel it is reached from
        f.entered = true;
    }
}

// The seed scan: rings r = 0 .. R around (sizex >> 1, sizey >> 1), each ring's
// pixels row by row; fill(x, y, label) from every pixel still unlabelled.
template <class Fill> int32_t seedRings(const MP_RegionImage& im, float progressShare, Fill&& fill)
{
    const int32_t W = im.sizex, H = im.sizey;
    // R is half the longer side, so the last ring reaches every edge. For 5 x 3 pixels m = 2, h =
    // 1 and R = 2, which spans columns 0..4; rows outside the image are skipped.
    const int32_t m = W >> 1, h = H >> 1, R = (W > H ? W : H) >> 1;
    int32_t regions = 0;
    auto visit = [&](int32_t x, int32_t y) {
        // A number is used up only when a fill starts, and that fill labels at least its seed. No
        // region is empty, and there are never more regions than pixels.
        if (im.labels[pixelIndex(W, x, y)] < 0)
            fill(x, y, regions++);
    };
    for (int32_t r = 0; r <= R; ++r) {
        for (int32_t y = h - r; y <= h + r; ++y) {
            if (y < 0 || y >= H)
                continue;
            // The top and bottom rows of a ring are scanned in full, the rows between only at
            // their two ends, as inner rings have covered the rest. For r = 0 both conditions name
            // the same row, so the centre is visited once.
            if (y == h - r || y == h + r) {
                for (int32_t x = m - r < 0 ? 0 : m - r, xe = m + r < W ? m + r : W - 1; x <= xe; ++x)
                    visit(x, y);
            } else {
                if (m - r >= 0)
                    visit(m - r, y);
                if (m + r < W)
                    visit(m + r, y);
            }
        }
        if (r % 511 == 0 && progressShare > 0.f)
            MP_reportProgress(float(r) / float(R + 1) * progressShare);
    }
    return regions;
}

// Frames for a fill of at most `limit` nested steps (never more than the image's pixels).
size_t stackFrames(const MP_RegionImage& im, int32_t limit)
{
    const size_t n = size_t(im.sizex) * size_t(im.sizey);
    // Each frame below the top one has labelled a pixel of its own and has used at least one step.
    // The highest index is thus bounded by both n and limit, and one more slot than that would
    // already suffice.
    return (size_t(limit) < n ? size_t(limit) : n) + 2;
}

// The seed scan with a fill stack for `limit` nested steps; fill(pano, frames, x,
// y, label) with pano a std::bool_constant of the panorama mode. -1 without the stack.
template <class Frame, class Fill>
int32_t regionsOnStack(const MP_RegionImage& im, int32_t limit, float progressShare, Fill&& fill)
{
    // One stack serves all fills of the scan, since each fill starts again at frame 0 and leaves
    // nothing behind that the next one needs.
    MP_HostBuffer stack(stackFrames(im, limit) * sizeof(Frame));
    if (!stack.ok())
        return -1;
    Frame* frames = stack.as<Frame>();
    return seedRings(im, progressShare, [&](int32_t x, int32_t y, int32_t label) {
        // The run-time flag becomes a type here, so each fill is instantiated once with wrapping
        // and once without, and doesn't test the mode per pixel.
        if (im.panorama)
            fill(std::true_type{}, frames, x, y, label);
        else
            fill(std::false_type{}, frames, x, y, label);
    });
}

// ---- Mean colour of the regions -------------------------------------------------------

struct PaintValues : MP_HostValues {
    const float* sums = nullptr;      // 3 per region, on 0..65535
    const int32_t* counts = nullptr;  // pixels per region
    const int32_t* labels = nullptr;
    uint16_t* luminance = nullptr;    // Oelbild's pre-pass only
    bool countFirst = false;          // Oelbild forms (1 / count) x (1/65535)
};

// Neither output path uses the incoming pixel; the result depends on the label and the region
// tables alone. Painting in place therefore can't feed painted pixels back into the means.
struct PaintOp {
    using Values = PaintValues;
    struct Row {
        const Values& v;
        const int32_t* labels;
        Row(const Values& values, const MP_Params&, int32_t y)
            : v(values), labels(values.labels + size_t(y) * size_t(values.sizex))
        {
        }
        float3 effect(int32_t x, float3) const
        {
            const int32_t l = labels[x];
            // n is at least 1, because the pixel being written was itself counted in its region.
            const float n = float(v.counts[l]);
            // Both forms are the same mean mathematically but can differ in the last float bits,
            // so swapping them may change results slightly.
            const float f = v.countFirst ? (1.f / n) * MP_SAMPLE_SCALE : MP_SAMPLE_SCALE / n;
            const float* s = v.sums + size_t(l) * 3;
            return float3{s[0] * f, s[1] * f, s[2] * f};
        }
        // The mean is truncated, not rounded: a sum of 200 over 3 pixels gives 66.67 and is stored
        // as 66.
        void reduced(int32_t x, const uint16_t*, uint16_t* d) const
        {
            const int32_t l = labels[x];
            const float c = 1.f / float(v.counts[l]);
            const float* s = v.sums + size_t(l) * 3;
            for (int k = 0; k < 3; ++k) {
                const float m = s[k] * c;
                d[k] = m < 65535.f ? uint16_t(int32_t(m)) : 65535; // single-precision sums may round above
            }
        }
    };
};

// The buffers of one run: label map, region counts (malloc'ed), region sums
// (engine scratch buffer).
struct RegionBuffers {
    MP_HostBuffer labels;
    float* sums;
    MP_HostBuffer counts;
    // Sized for the worst case of one region per pixel, since the number of regions is unknown
    // until the fills have run. The struct has no code that releases sums, which is held as a
    // plain pointer.
    explicit RegionBuffers(size_t n)
        : labels(n * 4), sums(static_cast<float*>(MP_UpdateBuffer(3 * n * 4))), counts(n * 4)
    {
    }
    bool ok() const { return labels.ok() && sums != nullptr && counts.ok(); }
};

// Sums and counts of the L regions, then the values the band workers read.
void averageRegions(const RegionBuffers& b, int32_t regions, const uint16_t* src, size_t n, PaintValues& v)
{
    int32_t* counts = b.counts.as<int32_t>();
    const int32_t* labels = b.labels.as<int32_t>();
    // Only the entries of the regions in use are cleared; the rest of the buffers stays undefined
    // and is not reached by any label.
    std::memset(b.sums, 0, size_t(regions) * 3 * sizeof(float));
    std::memset(counts, 0, size_t(regions) * sizeof(int32_t));
    for (size_t i = 0; i < n; ++i) {
        float* s = b.sums + size_t(labels[i]) * 3;
        // Float addition of whole samples is exact up to 2^24, enough for 256 pixels of 65535
        // (16776960). Larger bright regions may round.
        s[0] += float(src[i * 3]);
        s[1] += float(src[i * 3 + 1]);
        s[2] += float(src[i * 3 + 2]);
        ++counts[labels[i]];
    }
    v.sums = b.sums;
    v.counts = counts;
    v.labels = labels;
}

MP_RegionImage regionImage(int32_t W, int32_t H, const void* samples, const RegionBuffers& b)
{
    int32_t* labels = b.labels.as<int32_t>();
    std::memset(labels, 0xff, size_t(W) * size_t(H) * sizeof(int32_t)); // -1: unassigned
    return MP_RegionImage{W, H, static_cast<const uint16_t*>(samples), labels, MP_UI_GetPanoramaMode() != 0};
}

} // namespace

int32_t MP_paintingStepLimit(float brush, const MP_Params* params)
{
    const float s = params->previewscalingfactor;
    // Brush 1 gives 1001 at s = 1 and 251 at s = 0.5. A negative brush makes powf return NaN,
    // which toLimit turns into 0 and the next line into 1, the smallest limit at which a seed can
    // label itself.
    const int32_t limit = toLimit(powf(brush, 1.2f) * 1000.f * (s * s) + 1.f);
    return limit > 1 ? limit : 1;
}

int32_t MP_paintingRegions(const MP_RegionImage& im, int32_t maxdepth, float tolerance, float progressShare)
{
    return regionsOnStack<PaintFrame>(im, maxdepth, progressShare,
                                      [&](auto pano, PaintFrame* frames, int32_t x, int32_t y, int32_t label) {
                                          // pano carries its value in its type, so it can serve as
                                          // a template argument even though it arrives as a
                                          // function parameter.
                                          paintingFill<decltype(pano)::value>(im, frames, x, y, label, maxdepth,
                                                                              tolerance);
                                      });
}

int32_t MP_oelbildRegions(const MP_RegionImage& im, int32_t maxiter, int32_t sharpness, float progressShare)
{
    return regionsOnStack<OelFrame>(im, maxiter, progressShare,
                                    [&](auto pano, OelFrame* frames, int32_t x, int32_t y, int32_t label) {
                                        oelbildFill<decltype(pano)::value>(im, frames, x, y, label, maxiter,
                                                                           sharpness);
                                    });
}

// All four workers run the same PaintOp; the two effects differ here only through the countFirst
// flag in the values.
void MP_Task_calcPixelPainting(TaskFuncParams t) { MP_Task_fullRows<PaintOp>(t); }
void MP_Task_calcPixelPaintingReduced(TaskFuncParams t) { MP_Task_reducedRows<PaintOp>(t); }
void MP_Task_calcPixelOelbild(TaskFuncParams t) { MP_Task_fullRows<PaintOp>(t); }
void MP_Task_calcPixelOelbildReduced(TaskFuncParams t) { MP_Task_reducedRows<PaintOp>(t); }

void MP_TaskPre2_calcPixelOelbild(TaskFuncParams t)
{
    const PaintValues& v = *static_cast<const PaintValues*>(t.values);
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    // The band is one contiguous index range, from the start of row yfrom up to the start of row
    // yto, so bands with separate rows write separate parts of the map.
    for (size_t i = pixelIndex(v.sizex, 0, t.yfrom), e = pixelIndex(v.sizex, 0, t.yto); i < e; ++i) {
        const uint16_t* s = src + i * 3;
        // The sum is formed in int and is at most 4 x 65535, so the shifted result fits 16 bits.
        // For (100, 200, 50) it is 550 >> 2 = 137.
        v.luminance[i] = uint16_t((s[0] + 2 * s[1] + s[2]) >> 2);
    }
}

int32_t MP_calcPixelPainting(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t, uint32_t outbytes,
                             MP_Params* params)
{
    using namespace PaintingRows;
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    const int32_t maxdepth = MP_paintingStepLimit(MP_value(params, Brush), params);
    // Full sharpness gives about 39321, that is 60 % of the sample range per channel.
    float tolerance = 0.6f * MP_value(params, Sharpness) * 65535.f;
    tolerance = tolerance > 0.f ? fminf(tolerance, kLargestLimit) : 0.f; // NaN or below 0: equal colours only
    const size_t n = size_t(sizex) * size_t(sizey);
    RegionBuffers b(n);
    if (!b.ok())
        return MP_OUTOFMEMORY;
    PaintValues v;
    auto regions = [&](PaintValues& values) {
        const int32_t L = MP_paintingRegions(regionImage(sizex, sizey, source, b), maxdepth, tolerance, 1.f);
        if (L < 0)
            return false;
        averageRegions(b, L, static_cast<const uint16_t*>(values.source), n, values);
        return true;
    };
    return MP_runEffectHost<PaintOp>(sizex, sizey, source, dest, outbytes, params, v,
                                     {Layer, Geometry, 0, false, MP_Task_calcPixelPainting,
                                      MP_Task_calcPixelPaintingReduced},
                                     regions);
}

int32_t MP_calcPixelOelbild(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                            uint32_t outbytes, MP_Params* params)
{
    using namespace OelbildRows;
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    const int32_t maxiter = MP_paintingStepLimit(MP_value(params, Brush), params);
    // Full sharpness gives 7864, a far tighter start than Painting's because it applies between
    // neighbouring pixels and not against the seed.
    const int32_t sharpness = toLimit(0.04f * MP_value(params, Sharpness) * 3.f * 65535.f);
    const MP_LayerCombo combo = MP_readLayerCombo(params, Layer);
    const size_t n = size_t(sizex) * size_t(sizey);
    RegionBuffers b(n);
    MP_HostBuffer luminance(n * 2);
    MP_HostBuffer record(sizeof(MP_Params));
    if (!b.ok() || !luminance.ok() || !record.ok())
        return MP_OUTOFMEMORY;

    // The relief step's record: this run's record in the element order of "Wachsbild".
    MP_Params& relief = *record.as<MP_Params>();
    // The whole record is copied first and single rows are then replaced. The new values are read
    // from params and not from the copy, as a row already rewritten for the relief may be one a
    // later line still needs.
    std::memcpy(&relief, params, sizeof(MP_Params));
    MP_value(relief, WaxPaintRows::Radius) = MP_value(params, Relief);
    MP_value(relief, WaxPaintRows::Sharpness) = 0.5f;
    // Maps 0..1 to 0.35..0.65, so 0.5 stays at 0.5 and the light keeps near the middle.
    MP_row(relief, WaxPaintRows::Position)[0] = 0.3f * MP_row(params, LightSource)[0] + 0.35f;
    MP_row(relief, WaxPaintRows::Position)[1] = 0.3f * MP_row(params, LightSource)[1] + 0.35f;
    MP_row(relief, WaxPaintRows::Layer)[0] = float(combo.layertype);
    MP_row(relief, WaxPaintRows::Layer)[1] = combo.layeropa * 100.f;
    std::memcpy(MP_row(relief, WaxPaintRows::Geometry), MP_row(params, Geometry), MP_ROW_BYTES);

    PaintValues v;
    v.countFirst = true;
    auto regions = [&](PaintValues& values) {
        values.luminance = luminance.as<uint16_t>();
        // The map must be complete before the first fill, as a fill may move into any row.
        // values.luminance is set beforehand because the pass writes through it.
        MP_runRowPass(MP_TaskPre2_calcPixelOelbild, MP_taskTemplate(params, &values), sizey);
        const int32_t L =
            MP_oelbildRegions(regionImage(sizex, sizey, values.luminance, b), maxiter, sharpness, 0.5f);
        if (L < 0)
            return false;
        averageRegions(b, L, static_cast<const uint16_t*>(values.source), n, values);
        return true;
    };
    const int32_t r = MP_runEffectHost<PaintOp>(sizex, sizey, source, dest, outbytes, params, v,
                                                {Layer, Geometry, 0, false, MP_Task_calcPixelOelbild,
                                                 MP_Task_calcPixelOelbildReduced},
                                                regions);
    // Without a painted result in dest there is nothing for the relief to work on, so a failure
    // ends the run here.
    if (r != MP_SUCCESS)
        return r;
    MP_reportProgress(0.75f);
    MP_calcPixelWaxPaint(sizex, sizey, dest, dest, inbytes, outbytes, &relief); // its result is not checked
    return MP_SUCCESS;
}
