// Composite masks of the selective painter: a layer picture (at mask resolution)
// blended into the result through a luminance curve, placed by zoom, scroll and
// aspect, tiled or not; where an untiled layer does not reach, a checkerboard of
// 16-pixel squares in the theme's shades shows instead.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_interpol.h"
#include "engine/MP_math.h"
#include "engine/MP_tables.h"
#include "engine/views/MP_selectivepainteffects.h"

namespace {

// Input of both composite passes. The table pass needs power alone; the blend needs the rest. The
// cols and rows maps are indexed by absolute image coordinates, not relative to x0 and y0.
struct CompositeValues : TaskValues {
    const SSePa_Data* d = nullptr;
    int32_t slot = 0;
    float power = 1.f;          // exponent of the luminance curve
    int32_t K = 0;
    int32_t x0 = 0, x1 = 0, y0 = 0;
    const int* cols = nullptr;
    const int* rows = nullptr;
    float fx = 1.f, fy = 1.f;   // f x e and f / e
    int32_t checker[2][3] = {}; // 16-bit checkerboard shades (same parity, other parity)
};

// The test is written so that a value that is not a number ends as 0.
float unitClamp(float v) { return v > 0.f ? std::min(v, 1.f) : 0.f; }

} // namespace

// The range of the pass counts table entries here, not image rows.
void MP_TaskPre_CalcSPEffects_Composite(TaskFuncParams t)
{
    const auto& v = *static_cast<const CompositeValues*>(t.values);
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_itemp_table[i] = int32_t(std::pow(float(i) * 0.000015259022f, v.power) * 65535.f);
}

// Fills the shared MP_itemp_table for one slot, so it has to run directly before
// MP_CalcSPEffects_Composite for that slot; the next slot overwrites it.
void MP_Pre_CalcSPEffects_Composite(const SSePa_Data* data, int slot)
{
    if (data == nullptr || slot < 0 || slot >= MP_SP_COMPOSITE_MASKS)
        return;
    CompositeValues v;
    const float p0 = 2.f - data->afCOM_Luminance[slot];
    // Luminance 1 gives exponent 1, the unchanged picture, and both branches meet there. 0.5 gives
    // 1.5 x 1.5 = 2.25 and darkens; 1.5 gives 0.625 and brightens.
    v.power = p0 > 1.f ? p0 * p0 : (p0 - 1.f) * 0.75f + 1.f;
    MP_runTablePass(MP_TaskPre_CalcSPEffects_Composite, MP_taskTemplate(nullptr, &v), 65536);
}

void MP_Task_CalcSPEffects_Composite(TaskFuncParams t)
{
    const auto& v = *static_cast<const CompositeValues*>(t.values);
    const SSePa_Data& d = *v.d;
    const uint16_t* mask = d.apusCOM_Mask[v.slot];
    const uint16_t* layer = d.apusCOM_Image[v.slot];
    const int32_t W = d.iMaskWidth, H = d.iMaskHeight;
    const float sh = d.afCOM_ScrollH[v.slot], sv = d.afCOM_ScrollV[v.slot];
    const bool tiling = d.aiCOM_Tiling[v.slot] != 0;
    for (int32_t y = v.y0 + t.yfrom; y < v.y0 + t.yto; ++y) {
        const uint16_t* mrow = mask + size_t(v.rows[y]) * size_t(W);
        // Scales around the picture centre, then scrolls in halves of the visible span. With
        // factor 1, no scroll and H = 512, a quarter of the way down gives layer row 128; factor 2
        // gives row 0.
        const float lv = ((float(y) / float(d.iImageHeight) - 0.5f) * v.fy + 0.5f - 0.5f * v.fy * sv) * float(H);
        for (int32_t x = v.x0; x < v.x1; ++x) {
            const int32_t m = mrow[v.cols[x]];
            if (m == 0)
                continue;
            const float lu = ((float(x) / float(d.iImageWidth) - 0.5f) * v.fx + 0.5f - 0.5f * v.fx * sh) * float(W);
            // The two weights add up to 16383, so the sums stay within 32 bits and the result
            // within 16.
            const int32_t w = (v.K * m) >> 16, b = 16383 - w;
            uint16_t* px = d.pusDestImage + (size_t(y) * size_t(d.iImageWidth) + size_t(x)) * 3;
            int32_t s[3];
            // Coordinates that are not numbers pass the range comparisons, hence the two
            // self-comparisons, which keep them away from the sampler.
            if (!tiling && (lv < 0.f || lv > float(H - 1) || lu < 0.f || lu > float(W - 1) || !(lu == lu) ||
                            !(lv == lv))) {
                // The squares follow image pixels, so they stay put when the layer is zoomed or
                // scrolled. Their shades bypass the luminance curve.
                const int32_t* c = v.checker[((x >> 4) & 1) == ((y >> 4) & 1) ? 0 : 1];
                for (int ch = 0; ch < 3; ++ch)
                    px[ch] = uint16_t((px[ch] * b + w * c[ch]) >> 14);
                continue;
            }
            if (tiling)
                MP_tex2D16intBilinearSeemlessToInt(W, H, layer, &s[0], &s[1], &s[2], lu, lv);
            else
                MP_tex2D16intBilinearToInt(W, H, layer, &s[0], &s[1], &s[2], lu, lv);
            for (int ch = 0; ch < 3; ++ch)
                px[ch] = uint16_t((px[ch] * b + w * MP_itemp_table[std::clamp(s[ch], 0, 65535)]) >> 14);
        }
    }
}

void MP_CalcSPEffects_Composite(const SSePa_Data* data, int slot, int x0, int y0, int x1, int y1, const int* cols,
                                const int* rows)
{
    if (data == nullptr || slot < 0 || slot >= MP_SP_COMPOSITE_MASKS || cols == nullptr || rows == nullptr ||
        data->apusCOM_Mask[slot] == nullptr || data->apusCOM_Image[slot] == nullptr || x1 <= x0 || y1 <= y0)
        return;
    const SSePa_Data& d = *data;
    const double t0 = MP_UI_GetActualTime();
    CompositeValues v;
    v.d = data;
    v.slot = slot;
    v.K = int32_t(16384.f * unitClamp(d.afCOM_Intensity[slot]));
    v.x0 = x0;
    v.x1 = x1;
    v.y0 = y0;
    v.cols = cols;
    v.rows = rows;
    // A zoom of 0 (or below, or not a number) would divide by 0.
    const float zoom = d.afCOM_Zoom[slot] > MP_SP_MIN_COMPOSITE_ZOOM ? d.afCOM_Zoom[slot]
                                                                        : MP_SP_MIN_COMPOSITE_ZOOM;
    const float z2 = zoom * zoom;
    // The scale is the inverse fifth power of the zoom: zoom 2 gives 1/32, so the layer shows 32
    // times larger.
    const float f = 1.f / (z2 * z2 * zoom);
    float e = 1.f;
    if (d.aiCOM_AutoAspect[slot] == 1) {
        const double mask = double(std::max(1, d.iMaskWidth)) / double(std::max(1, d.iMaskHeight));
        const double layer =
            double(std::max(1, d.aiCOM_OriginalWidth[slot])) / double(std::max(1, d.aiCOM_OriginalHeight[slot]));
        // The root splits the correction over both axes, since fx / fy equals e squared. A 2:1
        // mask with a square layer gives e = 1.414, so fx = 1.414 f and fy = 0.707 f.
        e = float(std::sqrt(mask / layer));
    } else {
        const float a = d.afCOM_Aspect[slot];
        // Values above 1 are squared (1.5 gives 2.25), values between 0 and 1 take the root (0.25
        // gives 0.5), and anything else counts as 1.
        e = a > 1.f ? a * a : (a < 1.f && a > 0.f ? std::sqrt(a) : 1.f);
    }
    v.fx = f * e;
    v.fy = f / e;
    const int shades[2] = {MP_UI_GetCheckerBoardColor(50), MP_UI_GetCheckerBoardColor(60)};
    // Unpacks the colour from its high byte down and widens it to 16 bits: 0x80 becomes 32768.
    for (int k = 0; k < 2; ++k)
        for (int ch = 0; ch < 3; ++ch)
            v.checker[k][ch] = ((shades[k] >> (16 - 8 * ch)) & 0xFF) << 8;
    MP_runRowPass(MP_Task_CalcSPEffects_Composite, MP_taskTemplate(nullptr, &v), y1 - y0);
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::printf("%6.2f ms - Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f\n",
                    MP_UI_GetActualTime() - t0, slot, d.aiCOM_Active[slot], double(d.afCOM_Zoom[slot]),
                    double(d.afCOM_ScrollH[slot]), double(d.afCOM_ScrollV[slot]));
}
