// Scene structure detection: feature buffer, classifier passes, map blur, overlay
// and blend.
//
// Every pass runs in MP_idealThreadCount disjoint row bands. The structure buffer
// holds the features each classifier needs (five values per pixel), so a
// classifier reads one pixel's record instead of its neighbourhood. The edge
// strength wraps around the image edges. The detection borrows the engine's
// scratch buffer for the structure buffer and, once the classifier is done, for
// the blur's working rows of the four maps, which are blurred by four tasks at
// once; it returns the buffer before it returns.
#include "engine/analysis/MP_structure.h"

#include <algorithm>
#include <cmath>

#include "engine/MP_Params.h"
#include "engine/MP_blur.h"
#include "engine/MP_blurpass.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/analysis/MP_channels.h"

namespace {

// Turns an image into four region maps and uses such maps to tint or mix images. Each pixel is
// first reduced to a record of luminance, edge strength and three colour values; a classifier
// chosen by type then marks pixels in the maps, and a blur softens the marks into weights. The
// overlay and blend passes take finished maps from the caller and read them as fractions of 32767.
// All passes share StructureValues, with the fields a pass doesn't use left at their defaults. In
// a detection the order is fixed, since the blur overwrites the records the classifier reads.
constexpr uint16_t kMarked = 32767;

// Holds pointers without owning them, so the buffers have to outlive the pass. The size comes from
// sizex and sizey of the base record.
struct StructureValues : TaskValues {
    const uint16_t* image = nullptr;
    uint16_t* out = nullptr;         // destination / processed image
    uint16_t* structure = nullptr;   // five values per pixel
    uint16_t* maps[4] = {};          // region maps
    uint16_t* work = nullptr;        // blur: one map-sized working image per map
    int32_t* acc = nullptr;          // blur: one row of accumulators per map
    int64_t weights[4] = {};         // blend: trunc(16384 wk)
    float fweights[4] = {};          // overlay: wk / (255 x 32767)
    int32_t colours[4] = {};         // overlay: 0xRRGGBB
};

// Green counts twice. Four full-scale parts give 4 x 65535 >> 2 = 65535, so the result fits a
// uint16.
inline int32_t Luminance(const uint16_t* px) { return (int32_t(px[0]) + 2 * int32_t(px[1]) + int32_t(px[2])) >> 2; }

// Classifier task of one type: marks each pixel of its rows in the maps its class
// bits name.
template <int Type> void ClassifyRows(const TaskFuncParams& t)
{
    const auto& v = *static_cast<const StructureValues*>(t.values);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.sizex; ++x) {
            const size_t i = size_t(y) * size_t(v.sizex) + size_t(x);
            const uint16_t* s = v.structure + i * MP_STRUCTURE_VALUES;
            const unsigned bits =
                MP_classifyStructurePixel(Type, float(s[0]) * MP_SAMPLE_SCALE, float(s[1]) * MP_SAMPLE_SCALE,
                                          float(s[2]) * MP_SAMPLE_SCALE, float(s[3]) * MP_SAMPLE_SCALE,
                                          float(s[4]) * MP_SAMPLE_SCALE);
            // Marks are set and not cleared, so the maps have to be zero beforehand. A pixel may
            // belong to several regions: bits of 5 mark maps 0 and 2.
            for (int k = 0; k < 4; ++k)
                if (bits & (1u << k))
                    v.maps[k][i] = kMarked;
        }
}

// One map blurred in place: horizontal passes into the working image (columns
// clamped or wrapped), vertical passes back into the map (rows clamped).
void BlurMap(uint16_t* map, uint16_t* work, int32_t* acc, int32_t width, int32_t height, int32_t radius,
             int32_t passes, bool wrap)
{
    using L = MP_blurpass::Grey16;
    // The radius is limited by the width and by what the blur kernel supports. A one-pixel-wide
    // image or a zero radius leaves the map as it is.
    const int32_t r = std::min({radius, width - 1, L::maxRadius});
    if (r <= 0)
        return;
    const L::Norm n(r);
    // Each pass goes map to work and back to map, so the result ends in the map whatever the
    // number of passes.
    for (int32_t pass = 0; pass < passes; ++pass) {
        for (int32_t y = 0; y < height; ++y) {
            const size_t row = size_t(y) * size_t(width);
            if (wrap)
                MP_blurpass::hRowWrap<L>(map + row, work + row, width, r, n);
            else
                MP_blurpass::hRowClamp<L>(map + row, work + row, width, r, n);
        }
        MP_blurpass::vSlice<L, false>(work, map, width, height, 0, width, r, acc, n);
    }
}

// Parameter value as int, 0 for NaN or values beyond int range.
int32_t TruncParam(float v) { return (v > -2147483520.f && v < 2147483520.f) ? int32_t(v) : 0; }

bool UsableSize(int width, int height) { return width > 0 && height > 0; }

StructureValues SizedValues(int width, int height)
{
    StructureValues v;
    v.sizex = width;
    v.sizey = height;
    return v;
}

// The const is cast away so one record type serves all passes; overlay and blend only read the
// maps, and detection hands in writable ones.
void SetMaps(StructureValues& v, const uint16_t* m0, const uint16_t* m1, const uint16_t* m2, const uint16_t* m3)
{
    v.maps[0] = const_cast<uint16_t*>(m0);
    v.maps[1] = const_cast<uint16_t*>(m1);
    v.maps[2] = const_cast<uint16_t*>(m2);
    v.maps[3] = const_cast<uint16_t*>(m3);
}

bool MapsPresent(const uint16_t* m0, const uint16_t* m1, const uint16_t* m2, const uint16_t* m3)
{
    return m0 && m1 && m2 && m3;
}

// trunc(x) within the int64 range the fixed-point sums can carry (|x| < 2^40).
int64_t TruncBounded(float x)
{
    // False for NaN alone, which has to be caught here because clamp would let it through to the
    // integer cast.
    if (!(x == x))
        return 0;
    // With this limit, four terms of 2^40 times a 15-bit map value stay below 2^57.
    return int64_t(std::clamp(x, -1.0995116e12f, 1.0995116e12f));
}

// A single-threaded view of the structure buffer: value(record, out3) per pixel.
template <class View>
void ShowStructure(uint16_t* destination, int width, int height, const uint16_t* structure, View view)
{
    if (!destination || !structure || !UsableSize(width, height))
        return;
    const size_t pixels = size_t(width) * size_t(height);
    for (size_t i = 0; i < pixels; ++i)
        view(structure + i * MP_STRUCTURE_VALUES, destination + i * 3);
}

// Ordered by classifier type: entry type - 1 has to be the task that instantiates
// ClassifyRows<type>.
constexpr MP_TaskFunc kClassifiers[10] = {
    MP_task_calcStructureDetection_Landscape, MP_task_calcStructureDetection_Altstadt,
    MP_task_calcStructureDetection_Beach,     MP_task_calcStructureDetection_Blumen,
    MP_task_calcStructureDetection_Wald,      MP_task_calcStructureDetection_Wuste,
    MP_task_calcStructureDetection_Schneeberg, MP_task_calcStructureDetection_Sharpness,
    MP_task_calcStructureDetection_Luminance, MP_task_calcStructureDetection_Saturation};

} // namespace

// ---- Tasks ---------------------------------------------------------------------------------

void MP_task_calcStructureBuffer(TaskFuncParams t)
{
    const auto& v = *static_cast<const StructureValues*>(t.values);
    const int32_t w = v.sizex, h = v.sizey;
    const size_t rowLen = size_t(w) * 3;
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        // Rows above and below, wrapped around the image.
        const uint16_t* mid = v.image + size_t(y) * rowLen;
        // In an image one row high both neighbours are the row itself, which gives no vertical
        // difference.
        const uint16_t* up = v.image + size_t(y == 0 ? h - 1 : y - 1) * rowLen;
        const uint16_t* down = v.image + size_t(y == h - 1 ? 0 : y + 1) * rowLen;
        for (int32_t x = 0; x < w; ++x) {
            const size_t l = size_t(x == 0 ? w - 1 : x - 1) * 3, c3 = size_t(x) * 3,
                         r = size_t(x == w - 1 ? 0 : x + 1) * 3;
            const int32_t c = Luminance(mid + c3);
            const int32_t direct = std::abs(Luminance(up + c3) - c) + std::abs(Luminance(down + c3) - c) +
                                   std::abs(Luminance(mid + l) - c) + std::abs(Luminance(mid + r) - c);
            const int32_t diagonal = std::abs(Luminance(up + l) - c) + std::abs(Luminance(up + r) - c) +
                                     std::abs(Luminance(down + l) - c) + std::abs(Luminance(down + r) - c);
            // Direct neighbours weigh twice the diagonal ones, 2 x 4 + 4 = 12 in total, and the
            // constant is 1 / (12 x 65535), so the largest possible contrast maps to full scale. A
            // pixel differing by 1000 from all eight neighbours gets about 8095; the root spreads
            // out weak edges.
            const float d = 65535.f * std::sqrt(float(2 * direct + diagonal) * 1.2715851e-6f);
            uint16_t* s = v.structure + (size_t(y) * size_t(w) + size_t(x)) * MP_STRUCTURE_VALUES;
            s[0] = uint16_t(c);
            // Rounding may land on or just above full scale, so the top is cut before the cast.
            s[1] = d >= 65535.f ? uint16_t(65535) : uint16_t(int32_t(d));
            MP_colourDirection(mid + c3, s + 2);
        }
    }
}

void MP_task_calcStructureDetection_Landscape(TaskFuncParams t) { ClassifyRows<1>(t); }
void MP_task_calcStructureDetection_Altstadt(TaskFuncParams t) { ClassifyRows<2>(t); }
void MP_task_calcStructureDetection_Beach(TaskFuncParams t) { ClassifyRows<3>(t); }
void MP_task_calcStructureDetection_Blumen(TaskFuncParams t) { ClassifyRows<4>(t); }
void MP_task_calcStructureDetection_Wald(TaskFuncParams t) { ClassifyRows<5>(t); }
void MP_task_calcStructureDetection_Wuste(TaskFuncParams t) { ClassifyRows<6>(t); }
void MP_task_calcStructureDetection_Schneeberg(TaskFuncParams t) { ClassifyRows<7>(t); }
void MP_task_calcStructureDetection_Sharpness(TaskFuncParams t) { ClassifyRows<8>(t); }
void MP_task_calcStructureDetection_Luminance(TaskFuncParams t) { ClassifyRows<9>(t); }
void MP_task_calcStructureDetection_Saturation(TaskFuncParams t) { ClassifyRows<10>(t); }

void MP_task_blurStructureDetection(TaskFuncParams t)
{
    const auto& v = *static_cast<const StructureValues*>(t.values);
    const MP_Params* p = t.params;
    // Read first because it divides the radius below; anything under one pass means no blur.
    const int32_t passes = TruncParam(MP_value(p, BlurRecordRows::Passes));
    if (passes < 1)
        return;
    // The recorded radius is shared out among the passes: 960 over 2 passes blurs with 480 each
    // time.
    const int32_t radius =
        TruncParam(MP_value(p, BlurRecordRows::Radius) / MP_value(p, BlurRecordRows::Passes));
    const size_t pixels = size_t(v.sizex) * size_t(v.sizey);
    // The "rows" of this task are map numbers 0..3. Each map has its own working image and
    // accumulator row, so the four can be blurred at once.
    for (int32_t k = std::max(0, t.yfrom); k < std::min(4, t.yto); ++k)
        BlurMap(v.maps[k], v.work + size_t(k) * pixels, v.acc + size_t(k) * size_t(v.sizex), v.sizex, v.sizey,
                radius, passes, p->panoramamode == 1);
}

void MP_task_showStructureDetection(TaskFuncParams t)
{
    const auto& v = *static_cast<const StructureValues*>(t.values);
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex); i < size_t(t.yto) * size_t(v.sizex); ++i) {
        int64_t sum[3] = {0, 0, 0};
        for (int k = 0; k < 4; ++k) {
            // The scale is chosen so that weight 1 on a full map gives 65536 / 255, cut to 257; a
            // colour byte of 255 then yields 255 x 257 = 65535 exactly.
            const int64_t m = TruncBounded(v.fweights[k] * 65536.f * float(v.maps[k][i]));
            for (int c = 0; c < 3; ++c)
                sum[c] += int64_t((v.colours[k] >> (16 - 8 * c)) & 0xFF) * m;
        }
        // Overlapping regions add up and may pass full scale, and negative weights may fall below
        // 0.
        for (int c = 0; c < 3; ++c)
            v.out[i * 3 + size_t(c)] = uint16_t(std::clamp<int64_t>(sum[c], 0, 65535));
    }
}

void MP_task_blendStructureDetection(TaskFuncParams t)
{
    const auto& v = *static_cast<const StructureValues*>(t.values);
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex); i < size_t(t.yto) * size_t(v.sizex); ++i) {
        int64_t s = 0;
        for (int k = 0; k < 4; ++k)
            s += v.weights[k] * int64_t(v.maps[k][i]);
        // 16384 stands for fully processed. Weight 1 on a full map gives 16383, and weights adding
        // up to 2 or more are held at 32767.
        const int64_t alpha = s >= (int64_t(1) << 30) ? 32767 : (s >> 15);
        for (int c = 0; c < 3; ++c) {
            const size_t j = i * 3 + size_t(c);
            // Half weight on a full map gives alpha 8191, which mixes 20000 and 40000 to 29998. An
            // alpha above 16384 makes the first factor negative and pushes the result beyond the
            // processed value, hence the clamp.
            const int64_t x = (int64_t(v.image[j]) * (16384 - alpha) + int64_t(v.out[j]) * alpha) >> 14;
            v.out[j] = uint16_t(std::clamp<int64_t>(x, 0, 65535));
        }
    }
}

// ---- Drivers --------------------------------------------------------------------------------

void MP_calcStructureBuffer(const uint16_t* source, int width, int height, uint16_t* structure)
{
    if (!source || !structure || !UsableSize(width, height))
        return;
    StructureValues v = SizedValues(width, height);
    v.image = source;
    v.structure = structure;
    MP_runRowPass(MP_task_calcStructureBuffer, MP_taskTemplate(nullptr, &v), height);
}

int MP_calcStructureDetection(int type, const uint16_t* source, const uint16_t*, int width, int height,
                              uint16_t* map0, float strength, uint16_t* map1, uint16_t* map2, uint16_t* map3)
{
    if (!source || !MapsPresent(map0, map1, map2, map3))
        return MP_ZEROPOINTER;
    // An empty size counts as success and leaves the maps untouched.
    if (!UsableSize(width, height))
        return MP_SUCCESS;
    const size_t pixels = size_t(width) * size_t(height);
    // The structure buffer first, later the four working images and accumulator rows.
    const size_t structureBytes = pixels * MP_STRUCTURE_VALUES * sizeof(uint16_t);
    // Usually the smaller need, but not for very low images: at 100 x 4 the records take 4000
    // bytes and the blur 3200 + 1600 = 4800.
    const size_t blurBytes = 4 * pixels * sizeof(uint16_t) + 4 * size_t(width) * sizeof(int32_t);
    auto* scratch = static_cast<uint16_t*>(MP_UpdateBuffer(std::max(structureBytes, blurBytes)));
    if (!scratch) {
        MP_ClearBuffer();
        return MP_OUTOFMEMORY;
    }
    MP_calcStructureBuffer(source, width, height, scratch);

    StructureValues v = SizedValues(width, height);
    SetMaps(v, map0, map1, map2, map3);
    v.structure = scratch;
    for (uint16_t* m : v.maps)
        std::fill(m, m + pixels, uint16_t(0));
    // An unknown type runs no classifier, so the maps come out all zero and the call still
    // succeeds.
    if (type >= 1 && type <= 10)
        MP_runRowPass(kClassifiers[type - 1], MP_taskTemplate(nullptr, &v), height);

    MP_Params params{};
    // A longer side of 4000 at strength 1 gives 4000 x 0.48 x 0.5 = 960; strength 0.25 gives 120.
    // A negative strength is taken as 0, since pow of a negative base with exponent 1.5 is NaN.
    MP_value(params, BlurRecordRows::Radius) =
        float(std::max(width, height)) * 0.48f * (std::pow(std::max(0.f, strength), 1.5f) * 0.5f);
    MP_value(params, BlurRecordRows::Passes) = 2.f;
    params.panoramamode = MP_UI_GetPanoramaMode();
    // The records are overwritten from here on, which is allowed because the classifier pass has
    // ended.
    v.work = scratch;
    // The accumulators follow the four images; 4 x pixels 16-bit values are a multiple of 8 bytes,
    // so the int32 alignment of the buffer start is kept.
    v.acc = reinterpret_cast<int32_t*>(scratch + 4 * pixels);
    // Four "rows" on four tasks, one per map.
    MP_runRowPass(MP_task_blurStructureDetection, MP_taskTemplate(&params, &v), 4, MP_RowPassPolicy{4, false});
    MP_ClearBuffer();
    return MP_SUCCESS;
}

void MP_showStructureDetection(const uint16_t*, uint16_t* destination, int width, int height, const uint16_t* map0,
                               const uint16_t* map1, float w0, float w1, float w2, float w3, const uint16_t* map2,
                               const uint16_t* map3, int k0, int k1, int k2, int k3)
{
    if (!destination || !MapsPresent(map0, map1, map2, map3) || !UsableSize(width, height))
        return;
    StructureValues v = SizedValues(width, height);
    SetMaps(v, map0, map1, map2, map3);
    v.out = destination;
    // The weights sit between map1 and map2 in the argument list; gathering them here restores the
    // index that pairs weight, colour and map.
    const float w[4] = {w0, w1, w2, w3};
    const int k[4] = {k0, k1, k2, k3};
    for (int i = 0; i < 4; ++i) {
        v.fweights[i] = w[i] * 1.1968044e-7f; // 1 / (255 x 32767)
        v.colours[i] = k[i];
    }
    MP_runRowPass(MP_task_showStructureDetection, MP_taskTemplate(nullptr, &v), height);
}

void MP_blendStructureDetection(const uint16_t* unprocessed, uint16_t* processed, int width, int height,
                                const uint16_t* map0, const uint16_t* map1, float w0, float w1, float w2, float w3,
                                const uint16_t* map2, const uint16_t* map3)
{
    if (!unprocessed || !processed || !MapsPresent(map0, map1, map2, map3) || !UsableSize(width, height))
        return;
    StructureValues v = SizedValues(width, height);
    SetMaps(v, map0, map1, map2, map3);
    v.image = unprocessed;
    // The processed image is both input and destination, so a second call would blend the already
    // blended result.
    v.out = processed;
    const float w[4] = {w0, w1, w2, w3};
    for (int i = 0; i < 4; ++i)
        v.weights[i] = TruncBounded(w[i] * 16384.f);
    MP_runRowPass(MP_task_blendStructureDetection, MP_taskTemplate(nullptr, &v), height);
}

void MP_showStructureLuminance(const void*, uint16_t* destination, int width, int height, const uint16_t* structure)
{
    ShowStructure(destination, width, height, structure,
                  [](const uint16_t* s, uint16_t* d) { d[0] = d[1] = d[2] = s[0]; });
}

void MP_showStructureDetail(const void*, uint16_t* destination, int width, int height, const uint16_t* structure)
{
    ShowStructure(destination, width, height, structure,
                  [](const uint16_t* s, uint16_t* d) { d[0] = d[1] = d[2] = s[1]; });
}

void MP_showStructureChrominance(const void*, uint16_t* destination, int width, int height,
                                 const uint16_t* structure)
{
    // The three colour values go to the channels as stored, without rescaling.
    ShowStructure(destination, width, height, structure, [](const uint16_t* s, uint16_t* d) {
        d[0] = s[2];
        d[1] = s[3];
        d[2] = s[4];
    });
}
