// Soft contour and border light.
//
// SoftContour marks every pixel as brighter, darker or level against the mean of
// its 7 x 7 neighbourhood (itself left out); blurred, that map lightens the bright
// side and darkens the dark side of each contour softly. SoftBorderlight puts four
// border values around a neutral interior; blurred, they spread light or shadow
// inwards from the edges. Both apply the map through the overlay gain of the soft
// family under a masking curve. SoftBorderlight's Reduced task clamps the whole
// product where the full task clamps only the gained term.
#include "engine/light/MP_softcontour.h"

#include <algorithm>
#include <cmath>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_spline.h"
#include "engine/light/MP_softlight.h"

namespace {

// Settings of one run, filled by the host function and runContour before the first pass starts,
// then read by the tasks through TaskFuncParams::values. strength keeps its sign for building the
// map; gain_strength is its magnitude for applying it. The four border fields matter to the border
// light alone.
struct ContourValues : TaskParamsV {
    float strength = 0.f;
    float gain_strength = 0.f;
    float border_left = 0.f, border_right = 0.f, border_top = 0.f, border_bottom = 0.f;
    int32_t mask_row = 0;
    int16_t* luminance_map = nullptr;
};

// The cast is unchecked, so a task here must be started from a template whose values point to a
// ContourValues, as runContour does.
const ContourValues& valuesOf(const TaskFuncParams& t) { return *static_cast<const ContourValues*>(t.values); }

// Luminance of a pixel: (r + 2g + b) / 4 for the contour, (r + g + b) x 0.33333 for the borders.
template <bool Border> inline float pixelLuminance(float3 c)
{
    // The border weights add up to 0.99999, so white lands just under 1; the contour weights add
    // up to exactly 1.
    if constexpr (Border)
        return (c.x + c.y + c.z) * 0.33333f;
    else
        return (c.x + 2.f * c.y + c.z) * 0.25f;
}

// Border picks the luminance formula and the shape of the Reduced task at compile time; the gain
// is common to both effects.
template <bool Border> struct ContourOp {
    using Values = ContourValues;
    struct Row {
        const Values& v;
        const int16_t* map;
        Row(const Values& values, const MP_Params&, int32_t y)
            : v(values), map(values.luminance_map + size_t(y) * size_t(values.sizex))
        {
        }
        float gain(int32_t x, float Y) const
        {
            // The sign of the strength is already in the map, which is built inverted for a
            // negative one, so the magnitude is passed here.
            return MP_softOverlayGain(Y, float(map[x]) * MP_MAP_SCALE, v.gain_strength);
        }
        float3 effect(int32_t x, float3 c) const
        {
            const float Y = pixelLuminance<Border>(c);
            const float m = MP_temp2_table[MP_unitIndex(Y)];
            const float G = gain(x, Y);
            // With cc = 0.8, G = 1.5 and m = 0.5 this gives 0.4 + min(1, 1.2) x 0.5 = 0.9. The
            // limit works per channel, so a bright channel can stop rising while the others still
            // follow the gain.
            auto ch = [&](float cc) { return cc * (1.f - m) + std::fmin(1.f, G * cc) * m; };
            return float3{ch(c.x), ch(c.y), ch(c.z)};
        }
        void reduced(int32_t x, const uint16_t* s, uint16_t* d) const
        {
            if constexpr (!Border) {
                const float3 e = effect(x, MP_pixelToFloat(s));
                d[0] = MP_storeUnit(e.x);
                d[1] = MP_storeUnit(e.y);
                d[2] = MP_storeUnit(e.z);
            } else {
                const float Y = (float(s[0]) + float(s[1]) + float(s[2])) * 0.33333f * MP_SAMPLE_SCALE;
                const float m = MP_temp2_table[MP_unitIndex(Y)];
                // Mask and gain collapse into one factor, so the gained term has no limit of its
                // own: the same 0.8, 1.5 and 0.5 give f = 1.25 and 0.8 x 1.25 = 1.0, against 0.9
                // in effect().
                const float f = 1.f - m + m * gain(x, Y);
                for (int c = 0; c < 3; ++c)
                    d[c] = MP_storeSample(float(s[c]) * f);
            }
        }
    };
};

void maskTask(TaskFuncParams t)
{
    // The band limits are table indices here, not image rows. The layer pass looks the mask up in
    // this table, so it has to be complete first.
    MP_splineTableFromRow(t.yfrom, t.yto, MP_temp2_table, t.params, valuesOf(t).mask_row);
}

inline int32_t contourY(const uint16_t* px) { return (int32_t(px[0]) + 2 * int32_t(px[1]) + int32_t(px[2])) >> 2; }

// Guide map of SoftContour: the sign of the mean difference between the pixel and
// its neighbours (up to 7 x 7, itself left out). The integer sum is exact, so it
// is formed from sliding column sums: n x Y(centre) - (window sum - Y(centre)).
void contourMapTask(TaskFuncParams t)
{
    const ContourValues& v = valuesOf(t);
    const int32_t W = v.sizex, H = v.sizey;
    const uint16_t* image = static_cast<const uint16_t*>(v.dest);
    const bool positive = v.strength >= 0.f;
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        // Near the top and bottom the window loses rows instead of repeating them; n below follows
        // the real count.
        const int32_t r0 = std::max(0, y - 3), r1 = std::min(y + 3, H - 1);
        auto column = [&](int32_t x) {
            int32_t s = 0;
            for (int32_t r = r0; r <= r1; ++r)
                s += contourY(image + (size_t(r) * size_t(W) + size_t(x)) * 3);
            return s;
        };
        // Holds columns 0..2 before the loop; x = 0 then adds column 3, which completes its window
        // 0..3. Starting afresh on each row keeps the bands independent of one another. The
        // largest sum, 49 x 65535 = 3211215, fits an int32_t.
        int32_t window = 0;
        for (int32_t x = 0; x <= std::min(2, W - 1); ++x)
            window += column(x);
        int16_t* out = v.luminance_map + size_t(y) * size_t(W);
        for (int32_t x = 0; x < W; ++x) {
            if (x + 3 < W)
                window += column(x + 3);
            // At x = 4 column 7 has just come in and column 0 goes out, leaving 1..7.
            if (x - 4 >= 0)
                window -= column(x - 4);
            const int32_t c0 = std::max(0, x - 3), c1 = std::min(x + 3, W - 1);
            // 48 well inside the picture, 4 x 4 - 1 = 15 in the corner of a large enough one, and
            // 0 for a single pixel, which is why the division below is guarded.
            const int32_t n = (r1 - r0 + 1) * (c1 - c0 + 1) - 1;
            const int32_t yc = contourY(image + (size_t(y) * size_t(W) + size_t(x)) * 3);
            int32_t sum = n * yc - (window - yc);
            // The division affects the sign test too: it truncates towards zero, so a mean
            // difference below one step counts as level. With n = 48 a sum of 47 becomes 0 and a
            // sum of -48 becomes -1.
            if (n > 0)
                sum /= n;
            // For darker, level and brighter a positive strength yields 1, 16384 and 32767; a
            // negative one yields 32766, 16383 and 0. Both sets fit a non-negative int16_t.
            const int32_t d = sum < 0 ? -16383 : (sum > 0 ? 16383 : 0);
            out[x] = int16_t(positive ? d + 16384 : 16383 - d);
        }
    }
}

// A border slider's map value: trunc(b x 32767), inverted for a negative strength.
inline int16_t borderValue(float b, bool positive)
{
    // b = 0.25 gives 8191.75 and so 8191, or 24576 when inverted. Values outside 0..1 end at the
    // limits before the cast.
    const float s = b * 32767.f;
    const int32_t v = s >= 32767.f ? 32767 : (s > 0.f ? int32_t(s) : 0);
    return int16_t(positive ? v : 32767 - v);
}

void borderMapTask(TaskFuncParams t)
{
    const ContourValues& v = valuesOf(t);
    const bool positive = v.strength >= 0.f;
    const int16_t top = borderValue(v.border_top, positive), bottom = borderValue(v.border_bottom, positive);
    const int16_t left = borderValue(v.border_left, positive), right = borderValue(v.border_right, positive);
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        int16_t* out = v.luminance_map + size_t(y) * size_t(v.sizex);
        // The top and bottom rows own the corners. In a picture one row high the top value wins.
        if (y == 0 || y == v.sizey - 1) {
            std::fill(out, out + v.sizex, y == 0 ? top : bottom);
            continue;
        }
        // The interior is the same for either sign of the strength. In a picture one column wide
        // the right value then overwrites the left.
        std::fill(out, out + v.sizex, int16_t(16384));
        out[0] = left;
        out[v.sizex - 1] = right;
    }
}

struct ContourSetup {
    bool border;
    int32_t comboRow, geometryRow, maskRow;
    float blurFactor;
    MP_TaskFunc map, full, reduced;
};

int32_t runContour(const ContourSetup& s, ContourValues& v, int32_t w, int32_t h, float* dest, MP_Params* params,
                   int16_t* map)
{
    if (MP_calcPrepareGeometry(w, h, s.geometryRow, params) != 0)
        return MP_OUTOFMEMORY;
    MP_setHostValues(v, w, h, dest, dest, MP_readLayerCombo(params, s.comboRow), s.geometryRow);
    v.mask_row = s.maskRow;
    v.luminance_map = map;
    v.gain_strength = std::fabs(v.strength);
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    MP_runTablePass(maskTask, tpl);
    // The contour map is computed from dest, which the layer pass overwrites in place, so the map
    // must be finished and blurred before that pass starts.
    MP_runRowBands(s.map, tpl, h, 0);
    MP_softBlurSigned(map, w, h, MP_softBlurRadius(w, h, s.blurFactor), 2, !s.border);
    const bool full = MP_needsFullWorker(v.layertype, v.layeropa, params);
    MP_runRowBands(full ? s.full : s.reduced, tpl, h, 8);
    return MP_SUCCESS;
}

} // namespace

void MP_TaskPre1_calcPixelSoftContour(TaskFuncParams t) { maskTask(t); }
void MP_TaskPre1_calcPixelSoftBorderlight(TaskFuncParams t) { maskTask(t); }
void MP_TaskPre2_calcPixelSoftContour(TaskFuncParams t) { contourMapTask(t); }
void MP_TaskPre2_calcPixelSoftBorderlight(TaskFuncParams t) { borderMapTask(t); }
void MP_TaskLayer_calcPixelSoftContour(TaskFuncParams t) { MP_Task_fullRows<ContourOp<false>>(t); }
void MP_TaskLayer_calcPixelSoftContourReduced(TaskFuncParams t) { MP_Task_reducedRows<ContourOp<false>>(t); }
void MP_TaskLayer_calcPixelSoftBorderlight(TaskFuncParams t) { MP_Task_fullRows<ContourOp<true>>(t); }
void MP_TaskLayer_calcPixelSoftBorderlightReduced(TaskFuncParams t) { MP_Task_reducedRows<ContourOp<true>>(t); }

int32_t MP_calcPixelSoftContour(int32_t width, int32_t height, float*, float* dest, uint32_t, uint32_t,
                                MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // One int16_t per pixel. The buffer must outlive runContour, which keeps a pointer to it in v
    // for the tasks.
    MP_HostBuffer map(size_t(width) * size_t(height) * 2);
    if (!map.ok())
        return MP_OUTOFMEMORY;
    ContourValues v;
    // Slider 0..1 becomes -3..3 with 0.5 as zero: 0.75 gives 1.5, while 0.25 gives -1.5 and so an
    // inverted map.
    v.strength = MP_value(params, SoftContourRows::Strength) * 6.f - 3.f;
    const ContourSetup s{false, SoftContourRows::Layer, SoftContourRows::Geometry, SoftContourRows::Mask,
                         0.05f + MP_value(params, SoftContourRows::Smoothing) * 0.05f,
                         MP_TaskPre2_calcPixelSoftContour, MP_TaskLayer_calcPixelSoftContour,
                         MP_TaskLayer_calcPixelSoftContourReduced};
    return runContour(s, v, width, height, dest, params, map.as<int16_t>());
}

int32_t MP_calcPixelSoftBorderlight(int32_t width, int32_t height, float*, float* dest, uint32_t, uint32_t,
                                    MP_Params* params)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    int16_t* map = static_cast<int16_t*>(MP_UpdateBuffer(size_t(width) * size_t(height) * 2));
    if (map == nullptr)
        return MP_OUTOFMEMORY;
    ContourValues v;
    v.strength = MP_value(params, SoftBorderlightRows::Strength) * 8.f - 4.f;
    // The sliders run against the map: at a positive strength slider 0 gives 32767 and slider 1
    // gives 0, while 0.5 gives 16383, one step below the neutral interior.
    v.border_left = 1.f - MP_value(params, SoftBorderlightRows::Left);
    v.border_right = 1.f - MP_value(params, SoftBorderlightRows::Right);
    v.border_top = 1.f - MP_value(params, SoftBorderlightRows::Top);
    v.border_bottom = 1.f - MP_value(params, SoftBorderlightRows::Bottom);
    const ContourSetup s{true, SoftBorderlightRows::Layer, SoftBorderlightRows::Geometry, SoftBorderlightRows::Mask,
                         MP_value(params, SoftBorderlightRows::Smoothing) * 0.25f + 0.05f,
                         MP_TaskPre2_calcPixelSoftBorderlight, MP_TaskLayer_calcPixelSoftBorderlight,
                         MP_TaskLayer_calcPixelSoftBorderlightReduced};
    return runContour(s, v, width, height, dest, params, map);
}
