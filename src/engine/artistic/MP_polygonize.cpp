// The Polygonize host and its band tasks. The host reads its picture from
// `source` (in place, as the pipeline runs it, that is `dest`) and writes `dest`
// only at the end, so a run on two buffers equals a run in place and a failed
// run leaves `dest` as it was.
#include "engine/artistic/MP_polygonize.h"

#include <algorithm>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/artistic/MP_overlayblend.h"
#include "engine/artistic/MP_relief.h"
#include "engine/denoise/MP_neighbourhood3x3.h"
#include "engine/sharpen/MP_gradientmaps.h"

namespace {

namespace Rows = PolygonizeRows;

// One object serves the three band tasks, and the host alters it between passes: weight carries
// the structure strength first and the outline weight later, so each must be set just before its
// own pass. labels and colours point into MeshBuffers and are dead once the host's inner block
// closes; work stays valid for the relief and the blend.
struct PolygonizeValues : MP_HostValues {
    const uint16_t* input = nullptr;   // the picture
    uint16_t* work = nullptr;          // the polygon picture being built
    const int32_t* labels = nullptr;   // polygon number of each pixel
    const uint16_t* colours = nullptr; // mean colour of each polygon
    float weight = 0.f;                // structure strength or outline weight
    int32_t outline[3] = {0, 0, 0};    // outline colour, 0..65535
};

// The cast is unchecked: a task that calls this must be started with a PolygonizeValues, not with
// the gradient or blend values.
const PolygonizeValues& pv(const TaskFuncParams& t) { return *static_cast<const PolygonizeValues*>(t.values); }

// Truncates into the sample range, so 12.9 gives 12 and 70000 gives 65535. The range is tested
// before the conversion because converting an out-of-range float to an integer is undefined; NaN
// fails the first test and gives 0.
inline uint16_t clampSample(float v) { return v > 0.f ? (v < 65535.f ? uint16_t(int32_t(v)) : 65535) : 0; }
inline float unit(float v) { return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; }

// The buffers of the mesh steps, all of one run; the work image outlives them.
struct MeshBuffers {
    // Pixel buffers follow n, while the polygon tables take their full capacity whatever the grid.
    // The largest grid, 200 x 200 cells, needs 201 x 201 = 40401 points and 80000 triangles, which
    // fits 44000 and 88000.
    explicit MeshBuffers(size_t n)
        : lum(n * sizeof(float)), gradient(n * 2), labels(n * sizeof(int32_t)),
          points(size_t(MP_POLYGONIZE_MAX_POINTS) * 2 * sizeof(float)),
          triangles(size_t(MP_POLYGONIZE_MAX_TRIANGLES) * 3 * sizeof(int32_t)),
          accumulators(size_t(MP_POLYGONIZE_MAX_TRIANGLES) * 4 * sizeof(float)),
          colours(size_t(MP_POLYGONIZE_MAX_TRIANGLES) * 3 * sizeof(uint16_t)),
          merge(size_t(MP_POLYGONIZE_MAX_TRIANGLES) * sizeof(int32_t)),
          mergeSlots(size_t(MP_polygonizeMergeScratchEntries()) * sizeof(int32_t))
    {
    }
    bool ok() const
    {
        return lum.ok() && gradient.ok() && labels.ok() && points.ok() && triangles.ok() && accumulators.ok() &&
               colours.ok() && merge.ok() && mergeSlots.ok();
    }
    MP_HostBuffer lum, gradient, labels, points, triangles, accumulators, colours, merge, mergeSlots;
};

// Step 1: the gradient map of the picture with exponent 0.5 on radius e.
bool gradientMap(const uint16_t* input, int32_t W, int32_t H, int32_t e, MP_Params* params, MeshBuffers& b,
                 MP_nbh::TaskSlots& slots)
{
    MP_GradientValues v;
    v.sizex = W;
    v.sizey = H;
    v.source = const_cast<uint16_t*>(input);
    v.exponent = 0.5f;
    v.K = e;
    v.lumpic = b.lum.as<float>();
    v.mask = b.gradient.as<uint16_t>();
    v.slots = &slots;
    // The passes are joined with |=, which does not short-circuit, so the later ones are still
    // called after a cancellation and the flag only reports it.
    bool cancelled = MP_runTablePass(MP_TaskPre1_calcPixelGradient, params, &v);
    cancelled |= MP_runRowPass(MP_TaskPre2_calcPixelGradient, params, &v, H);
    MP_setGradientTaps(v, params);
    cancelled |= MP_runRowBands(MP_Task_calcPixelCalcGradient, params, &v, H, 0);
    MP_reportProgress(0.25f);
    return cancelled;
}

// Steps 2 to 6: points, triangles, label map, mean colours and the merge of like
// polygons, on the caller's thread.
void buildMesh(const uint16_t* input, int32_t W, int32_t H, const MP_PolygonizeGrid& grid, int32_t corners,
               int32_t threshold, MeshBuffers& b)
{
    // Point placement draws its jitter from this generator, so the fixed seed must be set before
    // it; otherwise the mesh would change from run to run.
    MP_UI_SetRandomSeed(305419896);
    float* points = b.points.as<float>();
    int32_t* triangles = b.triangles.as<int32_t>();
    int32_t* labels = b.labels.as<int32_t>();
    float* acc = b.accumulators.as<float>();
    uint16_t* colours = b.colours.as<uint16_t>();
    const size_t n = size_t(W) * size_t(H);
    MP_polygonizePlacePoints(b.gradient.as<uint16_t>(), W, H, grid, points);
    MP_reportProgress(0.3f);
    const int32_t count = MP_polygonizeTriangulate(grid, triangles);
    // Rasterising also clears the label map and the accumulators that the next step adds into. A 5
    // x 5 grid has 50 triangles: last is 49 with three corners, 24 with four.
    const int32_t last = MP_polygonizeRasterise(points, triangles, count, corners, W, H, labels, acc);
    MP_reportProgress(0.35f);
    MP_polygonizeAccumulate(input, labels, n, acc);
    MP_reportProgress(0.4f);
    // Runs over all triangles even when quadrilaterals use half the numbers; the unused
    // accumulators are zero and give black that no label refers to.
    MP_polygonizeMeanColours(acc, count, colours);
    if (threshold < 1 || last < 0)
        return;
    int32_t* merge = b.merge.as<int32_t>();
    MP_polygonizeMergeMap(colours, last, threshold, merge, b.mergeSlots.as<int32_t>());
    // One lookup is enough, since a polygon joins only polygons that joined no other. Pixels no
    // triangle covered carry label 0, so the index stays within 0..last.
    for (size_t i = 0; i < n; ++i)
        labels[i] = merge[labels[i]];
    // The old sums must go or pixels would count twice. Summing again weights by area: 100 pixels
    // of 1000 merged with 300 of 1200 give 1150, not 1100.
    std::memset(acc, 0, size_t(last + 1) * 4 * sizeof(float));
    MP_polygonizeAccumulate(input, labels, n, acc);
    MP_polygonizeMeanColours(acc, last + 1, colours);
}

} // namespace

void MP_Task_calcPixelPolygonizeAvgPaint(TaskFuncParams t)
{
    const auto& v = pv(t);
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex); i < size_t(t.yto) * size_t(v.sizex); ++i)
        std::memcpy(v.work + 3 * i, v.colours + 3 * size_t(v.labels[i]), 3 * sizeof(uint16_t));
}

void MP_TaskStructure_calcPixelPolygonize(TaskFuncParams t)
{
    const auto& v = pv(t);
    const MP_Params* p = t.params;
    const float s = v.weight;
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex); i < size_t(t.yto) * size_t(v.sizex); ++i) {
        uint16_t* w = v.work + 3 * i;
        const uint16_t* in = v.input + 3 * i;
        const float Lw = p->lumr * float(w[0]) + p->lumg * float(w[1]) + p->lumb * float(w[2]);
        const float Li = p->lumr * float(in[0]) + p->lumg * float(in[1]) + p->lumb * float(in[2]);
        // One factor for all three channels keeps the polygon's hue until a channel clips. With Lw
        // 20000, Li 30000 and s 0.5 it is 25000 / 20000 = 1.25. The small divisor avoids a
        // division by zero; a black polygon stays black, as its channels are zero.
        const float factor = (Li * s + Lw * (1.f - s)) / (Lw > 0.f ? Lw : 0.001f);
        for (int32_t c = 0; c < 3; ++c)
            w[c] = clampSample(float(w[c]) * factor);
    }
}

// Decides from the labels alone and changes only the pixel's own colour, so bands do not depend on
// each other's order.
void MP_Task_calcPixelPolygonizeBorder(TaskFuncParams t)
{
    const auto& v = pv(t);
    const int32_t W = v.sizex, H = v.sizey;
    const float hf = (1.f - v.weight) * 16384.f;
    // h is the share the polygon colour keeps, in 16384ths: weight 0.25 gives 12288, and a weight
    // of 1 or more gives 0, the pure outline colour.
    const int32_t h = hf > 0.f ? (hf < 16384.f ? int32_t(hf) : 16384) : 0;
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        const int32_t* row = v.labels + size_t(y) * size_t(W);
        const int32_t* above = v.labels + size_t(std::max(0, y - 1)) * size_t(W);
        const int32_t* below = v.labels + size_t(std::min(H - 1, y + 1)) * size_t(W);
        for (int32_t x = 0; x < W; ++x) {
            const int32_t l = row[x];
            // Only the four direct neighbours count. At the picture's edge the clamped index
            // compares a pixel with itself, so the frame gets no outline.
            if (l == above[x] && l == below[x] && l == row[std::max(0, x - 1)] && l == row[std::min(W - 1, x + 1)])
                continue;
            uint16_t* w = v.work + 3 * (size_t(y) * size_t(W) + size_t(x));
            for (int32_t c = 0; c < 3; ++c)
                w[c] = uint16_t((v.outline[c] * (16384 - h) + h * int32_t(w[c])) >> 14);
        }
    }
}

int32_t MP_calcPixelPolygonize(int32_t W, int32_t H, float* source, float* dest, uint32_t inbytes, uint32_t outbytes,
                               MP_Params* params)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const float ps = params->previewscalingfactor, ukm = params->unit_kernel_multiplier;
    const float radius = 50.f * MP_value(params, Rows::Radius) * ps * ukm;
    // Keeps the radius between 1 and the tap centre, with NaN giving 1; a slider of 0.1 at scale
    // 0.5 and multiplier 1 gives 2.5, thus 2.
    const int32_t e = radius >= 1.f ? (radius < float(MP_GRADIENT_TAP_CENTRE) ? int32_t(radius) : MP_GRADIENT_TAP_CENTRE) : 1;
    const MP_PolygonizeGrid grid = MP_polygonizeGrid(W, H, MP_value(params, Rows::Fineness));
    const int32_t corners = MP_polygonizeCorners(MP_value(params, Rows::Corners));
    const int32_t threshold = MP_polygonizeDissolveThreshold(MP_value(params, Rows::Dissolve));
    const float outlineWeight = ps * MP_value(params, Rows::Outline);
    const float structure = MP_value(params, Rows::Structure);
    const float relief = MP_value(params, Rows::Relief);

    const size_t n = size_t(W) * size_t(H);
    const uint16_t* input = reinterpret_cast<const uint16_t*>(source);
    MP_HostBuffer work(n * 6);
    PolygonizeValues v;
    v.sizex = W;
    v.sizey = H;
    v.input = input;
    v.work = work.as<uint16_t>();
    bool cancelled = false;
    {
        // The block frees the mesh buffers and slots before the relief runs.
        MeshBuffers b(n);
        MP_nbh::TaskSlots slots;
        if (!work.ok() || !b.ok() || !slots.allocate(MP_taskCount(), size_t(5) * size_t(W)))
            return MP_OUTOFMEMORY;
        // Gives each pixel a defined value before passes that may be cancelled.
        std::memset(v.work, 0, n * 6);
        cancelled |= gradientMap(input, W, H, e, params, b, slots);
        buildMesh(input, W, H, grid, corners, threshold, b);
        v.labels = b.labels.as<int32_t>();
        v.colours = b.colours.as<uint16_t>();
        cancelled |= MP_runRowPass(MP_Task_calcPixelPolygonizeAvgPaint, params, &v, H);
        MP_reportProgress(0.43f);
        if (structure > 0.f) {
            v.weight = structure;
            cancelled |= MP_runRowBands(MP_TaskStructure_calcPixelPolygonize, params, &v, H, 0);
            MP_reportProgress(0.47f);
        }
        // Outlines come after the structure pass, which would otherwise rescale their colour by
        // the picture's luminance.
        if (outlineWeight > 0.f) {
            v.weight = outlineWeight;
            const float* rgb = MP_row(params, Rows::OutlineColor) + 2;
            for (int32_t c = 0; c < 3; ++c)
                v.outline[c] = int32_t(65535.f * unit(rgb[c]));
            cancelled |= MP_runRowPass(MP_Task_calcPixelPolygonizeBorder, params, &v, H);
            MP_reportProgress(0.5f);
        }
    }

    // The wax relief over the polygon picture, in place; a failed relief leaves the picture flat.
    if (relief > 0.f && !cancelled) {
        const MP_InnerRun run{&MP_calcPixelWaxPaint, WaxPaintRows::Layer, WaxPaintRows::Geometry,
                              int32_t(12.5f * ps * ukm), 0.5f, 0.35f};
        float* picture = reinterpret_cast<float*>(v.work);
        // The inner run works in place on the polygon picture. The relief slider becomes the wax
        // sharpness, while radius and position are fixed.
        MP_runInnerHost(
            run, *params,
            [relief](MP_Params& r) {
                MP_value(r, WaxPaintRows::Radius) = 0.25f;
                MP_value(r, WaxPaintRows::Sharpness) = relief;
                MP_row(r, WaxPaintRows::Position)[0] = MP_row(r, WaxPaintRows::Position)[1] = 0.42f;
            },
            W, H, picture, picture, inbytes, outbytes);
    }

    MP_reportProgress(0.85f);
    // A cancelled pass leaves the polygon picture incomplete: dest keeps what it held.
    if (cancelled || MP_nbh::cancelPending())
        return MP_SUCCESS;
    // Still ahead of any write to dest, so a failure here leaves it unchanged.
    if (MP_calcPrepareGeometry(W, H, Rows::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    TaskParamsV blend;
    MP_setHostValues(blend, W, H, source, dest, MP_readLayerCombo(params, Rows::Layer), Rows::Geometry);
    // The blend reads the work image directly, so work must live until the final pass has
    // returned.
    blend.effect_buffer = v.work;
    MP_finishTwoPass(MP_Taskblend_calcPixelPolygonize, MP_taskTemplate(params, &blend), blend,
                     MP_needsFullWorker(blend.layertype, blend.layeropa, params), n * 6, MP_BandPolicy{64, {0}});
    MP_reportProgress(1.f);
    return MP_SUCCESS;
}
