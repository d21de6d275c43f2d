/*
 * Blurs a picture through an aperture shape in three passes: the first turns a reduced copy into
 * colours with luminance weights, the second gathers each working pixel's neighbourhood under the
 * aperture mask, and the third scales the result up and blends it with the source. The plain and
 * the light operator share one driver and differ in their settings, their tasks and an extra light
 * step in the blend. The passes share one value record and the engine tables MP_temp_table and
 * MP_temp2_table, so the table passes must run before the passes that read them. Geometry is
 * prepared twice, first for the working size and then for the full size.
 */
#include "engine/blur/MP_bokeh.h"

#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_geometry.h"
#include "engine/MP_host.h"
#include "engine/MP_interpol.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_preview.h"
#include "engine/MP_tables.h"
#include "engine/MP_textures.h"
#include "engine/MP_transform.h"
#include "engine/effects/MP_powertable.h"

// Both operators share their rows; the code reads them through one set of names.
static_assert(int(BokehBlurRows::Count) == int(BokehLightRows::Count) &&
                  int(BokehBlurRows::Geometry) == int(BokehLightRows::Geometry),
              "the two bokeh operators have the same rows");

namespace {

namespace R = BokehBlurRows;

// A mask byte of at least this value belongs to the aperture in the row tables.
constexpr uint8_t kMaskThreshold = 9;
// Footprint cap: with tw >= 1 the 16.16 column step stays at least 1.
constexpr float kMaxFootprint = 65536.f;

// Holds the weight beside the colour, so the table lookup happens once per working pixel and not
// again for every footprint that covers it.
struct Sample {
    float r, g, b, w; // 16-bit values as floats, luminance weight
};

// Tasks read this record through t.values as const and write only through its pointers. The
// working fields must be set before the sample and gather passes, the host sizes and blend fields
// before the blend pass.
struct BokehValues : TaskParamsV {
    // working pass
    int32_t wsx = 0, wsy = 0;
    const uint16_t* workSource = nullptr;
    uint16_t* workResult = nullptr;
    Sample* samples = nullptr;
    // tw x th mask bytes, followed by th row starts and th row ends.
    const uint8_t* mask = nullptr;
    int32_t tw = 0, th = 0;
    float blur = 0.f;
    // Luminance weights times 16384, undone by the shift of 14 in fillSamples.
    int32_t wr = 0, wg = 0, wb = 0;
    // blend pass
    float sat = 0.f;
    float lightMix = 0.f;
    float lightExponent = 1.f; // light table
};

const BokehValues& valuesOf(const TaskFuncParams& t) { return *static_cast<const BokehValues*>(t.values); }

inline float clampUnit(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }
inline void writeClamped(float3 c, uint16_t* px)
{
    // A negative sat can push a channel below 0 or above 1, so the range is cut before the
    // conversion to 16 bits.
    MP_floatToPixel(float3{clampUnit(c.x), clampUnit(c.y), clampUnit(c.z)}, px);
}

// trunc(n x slider + 0.05), within 0..n (NaN gives 0).
int32_t typeIndex(float slider, int32_t n)
{
    // The 0.05 keeps a slider standing at i / n from falling to i - 1 through float rounding: with
    // n = 31, a product of 4.9999995 still gives 5.
    const float f = float(n) * slider + 0.05f;
    return f >= float(n) ? n : (f > 0.f ? int32_t(f) : 0);
}

// The gather of one working pixel (x, y) into the working result.
void gatherPixel(const BokehValues& v, const MP_Params* params, int32_t x, int32_t y)
{
    const size_t at = (size_t(y) * size_t(v.wsx) + size_t(x)) * 3;
    const float3 c0 = MP_pixelToFloat(v.workSource + at);
    uint16_t* out = v.workResult + at;
    float E = 1.f;
    if (params->geometry_needed != 0)
        E = MP_calcGeometryMethodOpacity(x, y, v.wsx, v.wsy, R::Geometry, params);
    // The opacity changes the size of the footprint here and also mixes the result with the
    // unblurred colour at the end.
    const int32_t D = MP_bokehFootprint(v.tw, E, v.blur);
    if (D < 1) {
        MP_floatToPixel(c0, out);
        return;
    }
    // D is even, so the footprint covers columns x - J up to but not including x + J. At the
    // borders k is trimmed so the samples stay inside: with wsx = 100, x = 98 and D = 10, K is 100
    // + 5 - 98 = 7, and the last column read is 98 - 5 + 6 = 99.
    const int32_t J = D / 2;
    const int32_t k0 = J - x > 0 ? J - x : 0;
    const int32_t K = x + J > v.wsx ? v.wsx + J - x : D;
    const int32_t j0 = J - y > 0 ? J - y : 0;
    const int32_t jEnd = y + J > v.wsy ? v.wsy + J - y : D;
    const float O = float(v.tw) / float(D);
    const float rowScale = float(v.th) / float(D);
    // Aperture texels per footprint column in 16.16. It must not be 0, because the next line
    // divides by it; the cap in MP_bokehFootprint ensures that.
    const int64_t step = int64_t(65536.f * O);
    // Footprint columns per texel with 15 fraction bits. With tw = 64 and D = 128, O is 0.5, step
    // is 32768 and inverse is 65536, so 10 texels become (10 x 65536) >> 15 = 20 columns.
    const int64_t inverse = int64_t(2147483648.0 / double(step));
    // S and U are the texels under the first column and under the end column of the trimmed
    // footprint; the row tables are compared with them to shorten the loop.
    const int32_t S = int32_t(float(k0) * O);
    const int32_t U = int32_t(float(K) * O);
    const uint8_t* rowStart = v.mask + size_t(v.tw) * size_t(v.th);
    const uint8_t* rowEnd = rowStart + v.th;

    float wsum = 0.f, rs = 0.f, gs = 0.f, bs = 0.f;
    for (int32_t j = j0; j < jEnd; ++j) {
        int32_t mr = int32_t(float(j) * rowScale);
        mr = mr < v.th ? mr : v.th - 1;
        const int32_t first = rowStart[mr], last = rowEnd[mr];
        // A row without a texel at the threshold has first = tw and adds nothing.
        if (first >= v.tw)
            continue;
        int32_t start = k0;
        // Moves the start to the row's first aperture texel. Fainter texels left of it are
        // dropped, while those inside the run still count with their small weight.
        if (S < first)
            start = k0 + int32_t((int64_t(first - S) * inverse) >> 15);
        int32_t end = K;
        if (last < U)
            end = K - int32_t((inverse * int64_t(U - last)) >> 15);
        if (start >= end)
            continue;
        // The texel position is found once in floating point and then advanced by integer
        // addition; the clamp in the loop keeps the reads inside the mask row.
        int64_t column = int64_t(int32_t(float(start) * O)) << 16;
        const uint8_t* maskRow = v.mask + size_t(mr) * size_t(v.tw);
        // Footprint column k is working column x - J + k, inside the picture for k0 <= k < K.
        const Sample* s = v.samples + size_t(y - J + j) * size_t(v.wsx);
        for (int32_t k = start; k < end; ++k, column += step) {
            const int32_t tc = int32_t(column >> 16);
            const float a = float(maskRow[tc < v.tw ? tc : v.tw - 1]);
            const Sample& n = s[x - J + k];
            const float w = a * n.w;
            wsum += w;
            rs += w * n.r;
            gs += w * n.g;
            bs += w * n.b;
        }
    }
    float3 c = c0;
    // With no weight at all, for example where every sample under the mask weighs 0, the pixel
    // keeps its own colour and a division by zero is avoided.
    if (wsum > 0.f) {
        // Divides by the weight sum and brings the 16-bit scale to 0..1 in one factor.
        const float f = (1.f / 65535.f) / wsum;
        c = float3{rs * f, gs * f, bs * f};
    }
    if (E < 1.f)
        c = MP_calcGeometryMethodBlend(c0, c, E);
    writeClamped(c, out);
}

// The blend of one full-size pixel; Light adds the light-blend step.
template <bool Light> void blendPixel(const BokehValues& v, const MP_Params* params, int32_t x, int32_t y)
{
    const size_t at = (size_t(y) * size_t(v.sizex) + size_t(x)) * 3;
    const float3 c = MP_pixelToFloat(static_cast<const uint16_t*>(v.source) + at);
    uint16_t* out = static_cast<uint16_t*>(v.dest) + at;
    float K = 1.f, L = 0.f;
    if (params->geometry_needed != 0) {
        K = MP_calcGeometryMethodOpacity(x, y, v.sizex, v.sizey, R::Geometry, params);
        // Written as a negation so that NaN also takes this path. The source pixel is still
        // written, because dest needs a value for every pixel.
        if (!(K > 0.f)) {
            MP_floatToPixel(c, out);
            return;
        }
        L = 1.f - K;
    }
    // Full-size coordinates are scaled to the working copy: with wsx = 1600 and sizex = 4000,
    // column 1000 reads position 400.
    const float3 B = MP_tex2D16intBilinear(v.wsx, v.wsy, v.workResult, float(v.wsx) / float(v.sizex) * float(x),
                                           float(y) * float(v.wsy) / float(v.sizey));
    // G is the grey part. sat = 0 leaves B alone, 1 gives plain grey, and -1 doubles the distance
    // from grey: B = (0.6, 0.3, 0.3) has a mean of 0.4 and becomes about (0.8, 0.2, 0.2).
    const float G = (B.x + B.y + B.z) * 0.3333f * v.sat;
    auto mix = [&](float cc, float bb) { return cc * L + (bb * (1.f - v.sat) + G) * K; };
    float3 b{mix(c.x, B.x), mix(c.y, B.y), mix(c.z, B.z)};
    if (Light) {
        const float g = v.lightMix;
        auto light = [&](float cc, float bb) {
            // The table is indexed by the source channel, not the blurred one. The mix is a screen
            // of both colours plus bb x t: for cc = bb = 0.5, g = 1 and exponent 10 it gives 0.75
            // + 0.5 x 0.001, about 0.7505. At g = 0 only the source channel remains.
            const float t = MP_temp2_table[int32_t(cc * 65535.f)];
            return MP_min(1.f, cc * (1.f - g) + g * (bb + (1.f - bb) * cc + bb * t));
        };
        b = float3{light(c.x, b.x), light(c.y, b.y), light(c.z, b.z)};
    }
    float3 r = MP_calcLayerMethodOpacity(v.layertype, c, b, v.layeropa);
    if (K < 1.f)
        r = MP_calcGeometryMethodBlend(c, r, K);
    writeClamped(r, out);
}

// Rows [yfrom, yto), columns extra0, extra0 + extra1, ... of a width-wide image.
template <class F> void interleavedColumns(const TaskFuncParams& t, int32_t width, F&& pixel)
{
    // Tasks with different extra0 below a common stride write different columns, so they can share
    // a band without locking.
    const int32_t stride = t.extra1 > 0 ? t.extra1 : 1;
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = t.extra0; x < width; x += stride)
            pixel(x, y);
}

// The band loop of both passes: max(1, trunc(rows / (64 x tasks))) bands, every
// task of a band on the band's rows with its own interleaved columns; progress
// end / rows after each band.
bool runInterleavedBands(MP_TaskFunc task, TaskFuncParams tpl, int32_t rows)
{
    const int32_t tasks = MP_taskCount();
    // 1000 rows and 4 tasks give 1000 / 256 = 3 bands with the edges 0, 333, 666 and 1000.
    const int32_t q = rows / (64 * tasks);
    const int32_t bands = q > 1 ? q : 1;
    bool cancelled = false;
    for (int32_t b = 1; b <= bands; ++b) {
        // One function gives both the end of a band and the start of the next, so no row is
        // skipped or done twice; the last edge is forced to rows whatever the rounding.
        auto edge = [&](int32_t i) {
            const int32_t e = int32_t(float(i) / float(bands) * float(rows));
            return i == bands || e > rows ? rows : e;
        };
        tpl.yfrom = edge(b - 1);
        tpl.yto = edge(b);
        if (tpl.yto <= tpl.yfrom)
            continue;
        // The call stands left of the ||, so later bands still run after one reports a cancel.
        cancelled = MP_runIndexedPass(task, tpl) || cancelled;
        MP_reportProgress(float(tpl.yto) / float(rows));
    }
    return cancelled;
}

// One operator's named tasks.
struct BokehTasks {
    MP_TaskFunc samples, gather, blend;
};

int32_t runBokeh(bool light, const BokehTasks& tasks, int32_t sizex, int32_t sizey, float* source, float* dest,
                 MP_Params* params)
{
    const MP_BokehSettings s = MP_bokehSettings(params, light, sizex, sizey);
    MP_TextureRGB48 texture;
    // A missing texture and an aperture too large for the byte tables are both reported as
    // MP_OUTOFMEMORY, even for an empty picture, since the size is checked afterwards.
    if (!MP_textureRGB48(s.slot, texture) || !MP_bokehApertureFits(texture.width, texture.height))
        return MP_OUTOFMEMORY;
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    const int32_t tw = texture.width, th = texture.height;
    const size_t workBytes = size_t(s.wsx) * size_t(s.wsy) * 6;
    MP_HostBuffer aperture(size_t(tw) * size_t(th) * 6);
    // The two extra rows hold both row tables: they need 2 x th bytes, and th <= tw has been
    // checked above.
    MP_HostBuffer mask(size_t(tw) * size_t(th + 2));
    MP_HostBuffer workSource(workBytes), workResult(workBytes);
    if (!aperture.ok() || !mask.ok() || !workSource.ok() || !workResult.ok())
        return MP_OUTOFMEMORY;
    auto* samples = static_cast<Sample*>(MP_UpdateBuffer(size_t(s.wsx) * size_t(s.wsy) * sizeof(Sample)));
    if (samples == nullptr)
        return MP_OUTOFMEMORY;

    // The unturned texture stands in the copy, so the mask never reads undefined bytes.
    std::memcpy(aperture.as(), texture.texels, size_t(tw) * size_t(th) * 6);
    if (MP_UI_RotateBuffer(tw, th, texture.texels, aperture.as<uint16_t>(), 0, s.angle, 0.f, 0.f, 0.5f, 0.5f) != 0)
        return MP_OUTOFMEMORY;
    MP_prepare_calcPixelBokehBlur(aperture.as<uint16_t>(), tw, th, mask.as<uint8_t>());
    MP_MT_zoomPreviewPicture(reinterpret_cast<const uint16_t*>(source), workSource.as<uint16_t>(), float(s.wsx),
                             float(s.wsy), float(s.wsx), float(sizex), float(sizey), 0.f, 0.f, float(sizex),
                             float(sizey));

    BokehValues v;
    // Must be set before the table pass below, whose task reads it from v.
    v.lightExponent = s.lightExponent;
    MP_runPowerTablePass(MP_TaskPre1_calcPixelBokehBlur, s.lumExponent, params);
    if (light)
        MP_runTablePass(MP_TaskPre1_calcPixelBokehLight, params, &v);

    float geometry[MP_MAX_PARAMETERSETS];
    // The row is kept and put back before the second preparation, so both sizes start from the
    // same geometry parameters.
    std::memcpy(geometry, MP_row(params, R::Geometry), MP_ROW_BYTES);
    if (MP_calcPrepareGeometry(s.wsx, s.wsy, R::Geometry, params) != 0)
        return MP_OUTOFMEMORY;

    v.wsx = s.wsx;
    v.wsy = s.wsy;
    v.workSource = workSource.as<uint16_t>();
    v.workResult = workResult.as<uint16_t>();
    v.samples = samples;
    v.mask = mask.as<uint8_t>();
    v.tw = tw;
    v.th = th;
    v.blur = s.blur;
    v.wr = int32_t(16384.f * params->lumr);
    v.wg = int32_t(16384.f * params->lumg);
    v.wb = int32_t(16384.f * params->lumb);
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    // The gather reads samples from rows above and below its own, so this pass has to finish for
    // the whole working copy first.
    MP_runRowPass(tasks.samples, tpl, s.wsy);
    runInterleavedBands(tasks.gather, tpl, s.wsy);

    std::memcpy(MP_row(params, R::Geometry), geometry, MP_ROW_BYTES);
    // The blend asks for opacities at full-size coordinates, so the geometry prepared for the
    // working size no longer fits.
    if (MP_calcPrepareGeometry(sizex, sizey, R::Geometry, params) != 0)
        return MP_OUTOFMEMORY;
    MP_setHostValues(v, sizex, sizey, source, dest, MP_readLayerCombo(params, R::Layer), R::Geometry);
    v.sat = s.sat;
    v.lightMix = s.lightMix;
    runInterleavedBands(tasks.blend, tpl, sizey);
    return MP_SUCCESS;
}

void fillSamples(TaskFuncParams t)
{
    const BokehValues& v = valuesOf(t);
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        for (int32_t x = 0; x < v.wsx; ++x) {
            const size_t i = size_t(y) * size_t(v.wsx) + size_t(x);
            const uint16_t* px = v.workSource + i * 3;
            // With weights that sum to about 1, the sum peaks near 16384 x 65535 = 1073725440 and
            // fits 32 bits. The clamp below keeps the table index valid when the weights sum to
            // slightly more.
            int32_t lum = (v.wr * px[0] + v.wg * px[1] + v.wb * px[2]) >> 14;
            lum = lum < 0 ? 0 : (lum > 65535 ? 65535 : lum);
            v.samples[i] = Sample{float(px[0]), float(px[1]), float(px[2]), MP_temp_table[lum]};
        }
}

void gatherTask(TaskFuncParams t)
{
    const BokehValues& v = valuesOf(t);
    interleavedColumns(t, v.wsx, [&](int32_t x, int32_t y) { gatherPixel(v, t.params, x, y); });
}

template <bool Light> void blendTask(TaskFuncParams t)
{
    const BokehValues& v = valuesOf(t);
    interleavedColumns(t, v.sizex, [&](int32_t x, int32_t y) { blendPixel<Light>(v, t.params, x, y); });
}

} // namespace

MP_BokehSettings MP_bokehSettings(const MP_Params* params, bool light, int32_t sizex, int32_t sizey)
{
    MP_BokehSettings s{};
    s.slot = light ? typeIndex(MP_value(params, R::Type), 17) + 660 : typeIndex(MP_value(params, R::Type), 31) + 68;
    // A "Precision" value of 0..1 gives a scale of 0.3..0.5: at 0.5, a picture 4000 wide is worked
    // on at 1600.
    s.k = MP_clamp(0.2f * MP_value(params, R::Precision) + 0.3f, 0.01f, 1.f);
    // Pictures under four pixels would give a working copy without rows or columns.
    const int32_t wsx = int32_t(s.k * float(sizex)), wsy = int32_t(s.k * float(sizey));
    s.wsx = wsx > 1 ? wsx : 1;
    s.wsy = wsy > 1 ? wsy : 1;
    s.angle = 1.f - MP_value(params, R::Angle) - 0.0166f;
    // The factor k keeps the blur the same size relative to the picture at any working scale. With
    // slider 0.2, preview factor 1 and k = 0.4, blur is 0.4: a 100 texel aperture covers 40
    // working pixels, or 100 in the picture.
    s.blur = 5.f * MP_value(params, R::Blur) * params->previewscalingfactor * s.k;
    const float glow = MP_value(params, R::Glow);
    s.lumExponent = light ? 4.f * glow : 2.f * glow;
    s.lightExponent = 9.f * glow + 1.f;
    s.lightMix = glow;
    s.sat = 1.f - 2.f * MP_value(params, R::Saturation);
    return s;
}

int32_t MP_bokehFootprint(int32_t tw, float E, float blur)
{
    const float f = float(tw) * E * E * blur;
    // NaN fails this comparison too and gives 0, which the gather treats as a plain copy.
    if (!(f >= 1.f))
        return 0;
    // The cap is tested before the cast, since an oversized float has no valid int32_t value.
    // Clearing the low bit makes it even: tw = 100, E = 0.5 and blur = 0.3 give 7.5, then 7, then
    // 6; anything from 1 to below 2 ends as 0.
    return (f < kMaxFootprint ? int32_t(f) : int32_t(kMaxFootprint)) & ~1;
}

void MP_prepare_calcPixelBokehBlur(const uint16_t* aperture, int32_t tw, int32_t th, uint8_t* mask)
{
    const int32_t n = tw * th;
    // A gather paints a bright spot as the mirrored mask, because a pixel right of the spot sees
    // it on its left. Turning the mask beforehand makes the spot appear in the aperture's own
    // orientation.
    for (int32_t i = 0; i < n; ++i)
        mask[i] = uint8_t(aperture[size_t(n - 1 - i) * 3 + 1] >> 8);
    uint8_t* rowStart = mask + n;
    uint8_t* rowEnd = rowStart + th;
    for (int32_t r = 0; r < th; ++r) {
        const uint8_t* row = mask + size_t(r) * size_t(tw);
        int32_t first = tw, last = 0;
        for (int32_t c = 0; c < tw; ++c)
            if (row[c] >= kMaskThreshold) {
                first = c < first ? c : first;
                last = c;
            }
        // An empty row stores tw itself, so tw, and not just tw - 1, has to fit a byte.
        rowStart[r] = uint8_t(first);
        rowEnd[r] = uint8_t(last);
    }
}

void MP_prepare_calcPixelBokehLight(const uint16_t* aperture, int32_t tw, int32_t th, uint8_t* mask)
{
    MP_prepare_calcPixelBokehBlur(aperture, tw, th, mask);
}

// The luminance weights: the power table of the glow kernels.
void MP_TaskPre1_calcPixelBokehBlur(TaskFuncParams t) { MP_TaskPre_powerTable(t); }

// The light table of the light bokeh, after the luminance weights.
void MP_TaskPre1_calcPixelBokehLight(TaskFuncParams t)
{
    const float e = valuesOf(t).lightExponent;
    // yfrom and yto are table indices here, not picture rows.
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp2_table[i] = powf(float(i) * MP_SAMPLE_SCALE, e);
}

// These named tasks are thin entries to shared bodies; only the blend is compiled differently for
// the two operators.
void MP_TaskPre2_calcPixelBokehBlur(TaskFuncParams t) { fillSamples(t); }
void MP_TaskPre2_calcPixelBokehLight(TaskFuncParams t) { fillSamples(t); }
void MP_Task_calcPixelBokehBlur(TaskFuncParams t) { gatherTask(t); }
void MP_Task_calcPixelBokehLight(TaskFuncParams t) { gatherTask(t); }
void MP_TaskBlend_calcPixelBokehBlur(TaskFuncParams t) { blendTask<false>(t); }
void MP_TaskBlend_calcPixelBokehLight(TaskFuncParams t) { blendTask<true>(t); }

int32_t MP_calcPixelBokehBlur(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                              MP_Params* params)
{
    constexpr BokehTasks tasks{MP_TaskPre2_calcPixelBokehBlur, MP_Task_calcPixelBokehBlur,
                               MP_TaskBlend_calcPixelBokehBlur};
    return runBokeh(false, tasks, width, height, source, dest, params);
}

int32_t MP_calcPixelBokehLight(int32_t width, int32_t height, float* source, float* dest, uint32_t, uint32_t,
                               MP_Params* params)
{
    constexpr BokehTasks tasks{MP_TaskPre2_calcPixelBokehLight, MP_Task_calcPixelBokehLight,
                               MP_TaskBlend_calcPixelBokehLight};
    return runBokeh(true, tasks, width, height, source, dest, params);
}
