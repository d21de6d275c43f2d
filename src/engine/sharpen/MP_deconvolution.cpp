// Deconvolution by kernel ("Verwacklungen reduzieren").
//
// The blur kernel is estimated from how similar the image is to copies of itself
// shifted by every offset of a window (sampled on a sparse grid), shaped and
// thresholded into integer weights 0..255. One correction step per level then
// scales each pixel by how far its luminance stands out from its PSF-weighted
// neighbourhood, damped where the local structure is flat ("Rauschreduktion")
// and where the step changes the luminance much ("Artefakte"). The levels run
// on a falling series of kernel sizes, each on the previous level's result; a
// final pass applies the layer blend and the selective area against the input.
//
// The caller's source is only read: the levels alternate between the engine's
// scratch image and an image of their own, and the input for the final pass is
// the source itself. The correction sums integer weights times 16-bit
// luminances exactly, so the interior rows are summed as one convolution over
// the row and give the same values as the clipped sum at the borders.
#include "engine/sharpen/MP_deconvolution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_weightmap.h"
#include "engine/denoise/MP_rangeweighted.h"
#include "engine/sharpen/MP_morphology.h"

namespace mp_deconv {
// acc[i] += w x L[i]: exact in integers, so the wider instruction set gives the same sums.
__attribute__((target_clones("avx2", "default"))) void macRow(int32_t* acc, const uint16_t* L, int32_t w, int n)
{
    for (int i = 0; i < n; ++i)
        acc[i] += w * int32_t(L[i]);
}
} // namespace mp_deconv

namespace {

using Values = MP_KernelSharpenValues;

const Values& kv(const TaskFuncParams& t) { return *static_cast<const Values*>(t.values); }

inline int psfIndex(int ky, int kx) { return (ky + MP_PSF_RADIUS) * MP_PSF_SIDE + kx + MP_PSF_RADIUS; }

// The PSF sums of one row of pixels: B = sum of weight x luminance and P = sum of
// the weights, over the support clipped to the image.
struct PsfSums {
    std::vector<int64_t> B, P;
    std::vector<int32_t> rowAcc;
    explicit PsfSums(int W) : B(size_t(W)), P(size_t(W)), rowAcc(size_t(W)) {}

    void clipped(const Values& v, int x, int y)
    {
        const int W = v.sizex;
        int64_t b = 0, p = 0;
        for (int ky = std::max(v.psf_first_row, -y); ky <= std::min(v.psf_last_row, v.sizey - 1 - y); ++ky) {
            const int f = std::max(v.psf_row_first[ky + MP_PSF_RADIUS], -x);
            const int l = std::min(v.psf_row_last[ky + MP_PSF_RADIUS], W - 1 - x);
            const uint16_t* L = v.luminance_map + size_t(y + ky) * size_t(W) + size_t(x);
            const int32_t* w = v.psf_table + psfIndex(ky, 0);
            for (int kx = f; kx <= l; ++kx) {
                b += int64_t(w[kx]) * L[kx];
                p += w[kx];
            }
        }
        B[size_t(x)] = b;
        P[size_t(x)] = p;
    }

    // Columns [xa, xb) of a row whose whole support lies inside the image: one
    // PSF row at a time into 32-bit sums (at most 101 x 255 x 65535), then 64 bits.
    void interior(const Values& v, int y, int xa, int xb)
    {
        const int W = v.sizex;
        std::fill(B.begin() + xa, B.begin() + xb, 0);
        std::fill(P.begin() + xa, P.begin() + xb, v.psf_total);
        for (int ky = v.psf_first_row; ky <= v.psf_last_row; ++ky) {
            const int f = v.psf_row_first[ky + MP_PSF_RADIUS], l = v.psf_row_last[ky + MP_PSF_RADIUS];
            if (l < f)
                continue;
            int32_t* acc = rowAcc.data();
            std::fill(acc + xa, acc + xb, 0);
            const uint16_t* row = v.luminance_map + size_t(y + ky) * size_t(W);
            for (int kx = f; kx <= l; ++kx) {
                const int32_t w = v.psf_table[psfIndex(ky, kx)];
                if (w == 0)
                    continue;
                mp_deconv::macRow(acc + xa, row + kx + xa, w, xb - xa);
            }
            for (int x = xa; x < xb; ++x)
                B[size_t(x)] += acc[x];
        }
    }

    void row(const Values& v, int y)
    {
        const int W = v.sizex;
        int xa = 0, xb = 0; // interior columns
        if (v.psf_first_row <= v.psf_last_row && y + v.psf_first_row >= 0 && y + v.psf_last_row <= v.sizey - 1) {
            xa = std::min(W, std::max(0, -v.psf_left));
            xb = std::max(xa, std::min(W, W - v.psf_right));
        }
        if (xb > xa)
            interior(v, y, xa, xb);
        for (int x = 0; x < xa; ++x)
            clipped(v, x, y);
        for (int x = xb; x < W; ++x)
            clipped(v, x, y);
    }
};

// (1 - |d|)^16 weighted by the artefact damping a: 1 - a + a (1 - |d|)^16.
inline float damping(float a, float delta)
{
    float d = 1.f - std::fabs(delta);
    d *= d;
    d *= d;
    d *= d;
    d *= d;
    return 1.f - a + d * a;
}

// The correction factor F = 1 - s e (ratio - 1); 1 where no weight was used.
inline float correction(const Values& v, int64_t B, int64_t P, float lumDivisor, uint16_t structure)
{
    if (P <= 0)
        return 1.f;
    const float ratio = float(B) / (float(P) * lumDivisor);
    return 1.f - MP_temp_table[structure] * v.correction_strength * (ratio - 1.f);
}

template <bool Full> void correctionRows(TaskFuncParams t)
{
    const Values& v = kv(t);
    const MP_Params* p = t.params;
    const uint16_t* src = static_cast<const uint16_t*>(v.source);
    uint16_t* dst = static_cast<uint16_t*>(v.dest);
    const int W = v.sizex;
    PsfSums sums(W);
    for (int y = t.yfrom; y < t.yto; ++y) {
        sums.row(v, y);
        for (int x = 0; x < W; ++x) {
            const size_t i = size_t(y) * size_t(W) + size_t(x);
            const uint16_t* s = src + 3 * i;
            uint16_t* o = dst + 3 * i;
            const int L0 = v.luminance_map[i];
            if constexpr (Full) {
                const float3 c = MP_pixelToFloat(s);
                float g = 1.f;
                if (p->geometry_needed != 0) {
                    g = MP_calcGeometryMethodOpacity(x, y, v.sizex, v.sizey, v.geometryrow, p);
                    if (!(g > 0.f)) {
                        MP_floatToPixel(c, o);
                        continue;
                    }
                }
                // A pixel of luminance 0 has no finite ratio: its effect value is 0.
                float3 f{0.f, 0.f, 0.f};
                if (L0 != 0) {
                    const float F = correction(v, sums.B[size_t(x)], sums.P[size_t(x)], float(L0), v.structure_map[i]);
                    const float delta =
                        p->lumr * (c.x * F) + p->lumg * (c.y * F) + p->lumb * (c.z * F) - float(L0) / 65535.f;
                    // One factor per pixel, so that F = 1 leaves the colour exactly.
                    const float k = 1.f + damping(v.artefact_damping, delta) * (F - 1.f);
                    f = float3{MP_clampUnit(c.x * k), MP_clampUnit(c.y * k), MP_clampUnit(c.z * k)};
                }
                if (g < 1.f)
                    f = MP_calcGeometryMethodBlend(c, f, g);
                MP_floatToPixel(f, o);
            } else {
                const float F = correction(v, sums.B[size_t(x)], sums.P[size_t(x)], float(L0 + 1), v.structure_map[i]);
                const float w = damping(v.artefact_damping, float(L0) / 65535.f * (F - 1.f));
                const float k = std::max(0.f, 1.f + w * (F - 1.f));
                for (int ch = 0; ch < 3; ++ch)
                    o[ch] = uint16_t(std::min(65535.f, float(s[ch]) * k));
            }
        }
    }
}

// Colour map (adaptive mode), luminance and structure maps of values.source and
// the PSF estimate of radius R into the accumulator. Returns the cancel flag.
bool estimatePSF(Values& v, const TaskFuncParams& tpl, int R, uint32_t srcPixelSize, uint32_t dstPixelSize,
                 float shake)
{
    if (v.colour_map)
        MP_calcTMcalcColmap(static_cast<const uint16_t*>(v.source), const_cast<uint16_t*>(v.colour_map), v.sizex,
                            v.sizey, int(srcPixelSize), int(dstPixelSize), shake);
    bool cancelled = MP_runRowPass(MP_TaskPre2_calcPixelKernelSharpen, tpl, v.sizey);
    cancelled |= MP_runRowPass(MP_TaskPre3_calcPixelKernelSharpen, tpl, v.sizey);
    std::fill(v.psf_accumulator, v.psf_accumulator + MP_PSF_SIDE * MP_PSF_SIDE, 0.f);
    v.radius = R;
    v.sample_step = std::max(1, std::min(v.sizex, v.sizey) / 53);
    cancelled |= MP_runOffsetPass(MP_Task_calcPixelCreatePSF, tpl, R);
    return cancelled;
}

// Level radius: R held to 1 .. min(width / 4, height / 4, 50).
int levelRadius(int R, int W, int H) { return std::max(1, std::min({R, W / 4, H / 4, MP_PSF_RADIUS})); }

// The maps and tables of a run, owned by the host.
struct Maps {
    MP_HostBuffer lum, structure, colour;
    float accumulator[MP_PSF_SIDE * MP_PSF_SIDE];
    int32_t table[MP_PSF_SIDE * MP_PSF_SIDE];
    int32_t rowFirst[MP_PSF_SIDE], rowLast[MP_PSF_SIDE];
    Maps(size_t npix, bool adaptive) : lum(npix * 2), structure(npix * 2), colour(adaptive ? npix * 6 : 1) {}
    bool ok() const { return lum.ok() && structure.ok() && colour.ok(); }
    void attach(Values& v, bool adaptive)
    {
        v.luminance_map = lum.as<uint16_t>();
        v.structure_map = structure.as<uint16_t>();
        v.colour_map = adaptive ? colour.as<uint16_t>() : nullptr;
        v.psf_accumulator = accumulator;
        v.psf_table = table;
        v.psf_row_first = rowFirst;
        v.psf_row_last = rowLast;
    }
};

float exponentOf(float type) { return 1.f + (1.f + 3.f * (1.f - type)) * 0.5f; }

} // namespace

std::vector<int32_t> MP_kernelSharpenLevels(float s0, float q)
{
    s0 = s0 >= 1.f ? std::min(s0, float(MP_PSF_RADIUS)) : 1.f;
    q = q >= 0.2f ? std::min(q, 0.8f) : 0.2f;
    std::vector<int32_t> radii;
    int previous = 0;
    for (float s = s0; s == s0 || s >= 1.4f; s *= q) {
        const int R = int(s);
        if (R > 0 && R != previous)
            radii.push_back(R);
        previous = R;
    }
    return radii;
}

float MP_kernelSharpenShapePSF(MP_KernelSharpenValues& v, float exponent, float coverage, int32_t* table,
                               int32_t* rowFirst, int32_t* rowLast)
{
    const int R = v.radius, n = 2 * R + 1;
    float* acc = v.psf_accumulator;
    float lo = 1.f, hi = 0.f;
    for (int ky = -R; ky <= R; ++ky)
        for (int kx = -R; kx <= R; ++kx) {
            const float c = acc[psfIndex(ky, kx)];
            if (c > 0.f && c < lo)
                lo = c;
            if (c > hi)
                hi = c;
        }
    float span = hi - lo;
    if (!(span > 0.f))
        span = 1.f;
    // A cell below the smallest positive one (a 0) stays 0 rather than a power of a negative.
    for (int ky = -R; ky <= R; ++ky)
        for (int kx = -R; kx <= R; ++kx) {
            float& c = acc[psfIndex(ky, kx)];
            c = powf(std::max(0.f, (c - lo) / span), exponent);
        }
    float t = 1.f;
    for (int step = 0; step < 200; ++step) {
        t *= 0.95f;
        int count = 0;
        for (int ky = -R; ky <= R; ++ky)
            for (int kx = -R; kx <= R; ++kx)
                count += acc[psfIndex(ky, kx)] >= t ? 1 : 0;
        if (float(count) / float(n * n) >= coverage)
            break;
    }
    std::fill(table, table + MP_PSF_SIDE * MP_PSF_SIDE, 0);
    std::fill(rowFirst, rowFirst + MP_PSF_SIDE, MP_PSF_RADIUS);
    std::fill(rowLast, rowLast + MP_PSF_SIDE, -MP_PSF_RADIUS);
    v.psf_first_row = MP_PSF_RADIUS + 1;
    v.psf_last_row = -MP_PSF_RADIUS - 1;
    v.psf_left = MP_PSF_RADIUS + 1;
    v.psf_right = -MP_PSF_RADIUS - 1;
    v.psf_total = 0;
    int64_t grey = 0;
    for (int ky = -R; ky <= R; ++ky)
        for (int kx = -R; kx <= R; ++kx) {
            float& c = acc[psfIndex(ky, kx)];
            if (c < t)
                c = 0.f;
            const int w = std::clamp(int(255.f * c), 0, 255);
            table[psfIndex(ky, kx)] = w;
            grey += w;
            if (w == 0)
                continue;
            int32_t& f = rowFirst[ky + MP_PSF_RADIUS];
            int32_t& l = rowLast[ky + MP_PSF_RADIUS];
            if (l < f)
                f = l = kx;
            f = std::min(f, kx);
            l = std::max(l, kx);
            v.psf_first_row = std::min(v.psf_first_row, ky);
            v.psf_last_row = std::max(v.psf_last_row, ky);
            v.psf_left = std::min(v.psf_left, kx);
            v.psf_right = std::max(v.psf_right, kx);
            v.psf_total += w;
        }
    return float(grey) / float(n * n) / 255.f;
}

void MP_TaskPre4_calcPixelKernelSharpen(TaskFuncParams t)
{
    const float eta = kv(t).noise_reduction;
    for (int i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = 1.f - eta + sqrtf(float(i) * (1.f / 65535.f)) * eta;
}

void MP_TaskPre2_calcPixelKernelSharpen(TaskFuncParams t)
{
    const Values& v = kv(t);
    const uint16_t* img = static_cast<const uint16_t*>(v.source);
    if (!v.colour_map) {
        rw::lumRows(rw::FixedLum(t.params->lumr, t.params->lumg, t.params->lumb), img, v.luminance_map, v.sizex,
                    t.yfrom, t.yto);
        return;
    }
    // Each pixel's own weights, in units of 1/32768; 64 bits, as a blurred map may sum above 32767.
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex); i < size_t(t.yto) * size_t(v.sizex); ++i) {
        const uint16_t* c = img + 3 * i;
        const uint16_t* m = v.colour_map + 3 * i;
        const int64_t L = (int64_t(c[0]) * m[0] + int64_t(c[1]) * m[1] + int64_t(c[2]) * m[2]) >> 15;
        v.luminance_map[i] = uint16_t(std::min<int64_t>(L, 65535));
    }
}

void MP_TaskPre3_calcPixelKernelSharpen(TaskFuncParams t)
{
    const Values& v = kv(t);
    const int W = v.sizex, H = v.sizey;
    for (int y = t.yfrom; y < t.yto; ++y) {
        const uint16_t* rows[3] = {v.luminance_map + size_t(std::max(y - 1, 0)) * size_t(W),
                                   v.luminance_map + size_t(y) * size_t(W),
                                   v.luminance_map + size_t(std::min(y + 1, H - 1)) * size_t(W)};
        for (int x = 0; x < W; ++x) {
            const int cols[3] = {std::max(x - 1, 0), x, std::min(x + 1, W - 1)};
            const int L = rows[1][x];
            int sum = 0;
            for (const uint16_t* r : rows)
                for (int c : cols)
                    sum += std::abs(L - int(r[c]));
            v.structure_map[size_t(y) * size_t(W) + size_t(x)] = uint16_t(sum >> 3);
        }
    }
}

void MP_Task_calcPixelCreatePSF(TaskFuncParams t)
{
    const Values& v = kv(t);
    const int W = v.sizex, R = v.radius, g = v.sample_step;
    const int hx = W / 2 - R - 1, hy = v.sizey / 2 - R - 1;
    const int nx = hx >= 0 ? 2 * hx / g + 1 : 0, ny = hy >= 0 ? 2 * hy / g + 1 : 0;
    const float mix = v.psf_source_mix;
    const bool lumOnly = mix < 0.001f, structureOnly = mix > 0.999f;
    for (int ky = t.yfrom; ky <= t.yto; ++ky)
        for (int kx = -R; kx <= R; ++kx) {
            float sum = 0.f;
            const ptrdiff_t shift = ptrdiff_t(ky) * W + kx;
            for (int j = 0; j < ny; ++j) {
                const size_t base = size_t(R + 1 + j * g) * size_t(W) + size_t(R + 1);
                for (int i = 0; i < nx; ++i) {
                    const size_t at = base + size_t(i * g);
                    const float dl = float(int(v.luminance_map[at + shift]) - int(v.luminance_map[at])) / 65535.f;
                    const float ds = float(int(v.structure_map[at + shift]) - int(v.structure_map[at])) / 65535.f;
                    const float d = lumOnly ? dl : (structureOnly ? ds : (1.f - mix) * dl + mix * ds);
                    sum += d * d;
                }
            }
            // Without a sample point nothing tells the shifts apart: every cell is 1.
            v.psf_accumulator[psfIndex(ky, kx)] = nx * ny > 0 ? 1.f - std::sqrt(sum / float(nx * ny)) : 1.f;
        }
}

void MP_Task_calcPixelKernelSharpen(TaskFuncParams t) { correctionRows<true>(t); }
void MP_Task_calcPixelKernelSharpen_reduced(TaskFuncParams t) { correctionRows<false>(t); }
void MP_TaskLayer_calcPixelKernelSharpen(TaskFuncParams t) { MP_Task_fullRows<MP_EffectImageOp>(t); }

int32_t MP_calcPixelKernelSharpen(int32_t W, int32_t H, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params)
{
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    const float shake = MP_sliderUnit(MP_value(params, KernelSharpenRows::Shake));
    const float type = MP_sliderUnit(MP_value(params, KernelSharpenRows::Type));
    const float quality = MP_sliderUnit(MP_value(params, KernelSharpenRows::Quality));
    const std::vector<int32_t> levels = MP_kernelSharpenLevels(
        1.f + 49.f * shake * params->previewscalingfactor,
        0.6f * MP_sliderUnit(MP_value(params, KernelSharpenRows::Fineness)) + 0.2f);
    const int L = int(levels.size());
    const size_t npix = size_t(W) * size_t(H);
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    auto maps = std::make_unique<Maps>(npix, adaptive);
    MP_HostBuffer work(L > 1 ? npix * 6 : 1);
    MP_HostBuffer record(sizeof(MP_Params));
    void* result = maps->ok() && work.ok() && record.ok() ? MP_UpdateBuffer(npix * 6) : nullptr;
    if (!result)
        return MP_OUTOFMEMORY;
    // The geometry preparation rewrites its slot: every level starts from the caller's record.
    MP_Params& saved = *record.as<MP_Params>();
    std::memcpy(&saved, params, sizeof(MP_Params));

    Values v;
    v.sizex = W;
    v.sizey = H;
    v.geometryrow = KernelSharpenRows::Geometry;
    maps->attach(v, adaptive);
    v.psf_source_mix = type;
    v.correction_strength = 15.f * MP_sliderUnit(MP_value(params, KernelSharpenRows::Strength)) / float(L);
    v.artefact_damping = MP_sliderUnit(MP_value(params, KernelSharpenRows::Artefacts));
    v.noise_reduction = MP_sliderUnit(MP_value(params, KernelSharpenRows::NoiseReduction));
    const TaskFuncParams tpl = MP_taskTemplate(params, &v);
    bool cancelled = MP_runTablePass(MP_TaskPre4_calcPixelKernelSharpen, tpl);
    void* in = source;
    void* buffers[2] = {result, work.as<void>()};
    for (int k = 0; k < L; ++k) {
        std::memcpy(params, &saved, sizeof(MP_Params));
        if (MP_calcPrepareGeometry(W, H, KernelSharpenRows::Geometry, params) != 0)
            return MP_OUTOFMEMORY;
        v.source = in;
        cancelled |= estimatePSF(v, tpl, levelRadius(levels[size_t(k)], W, H), srcPixelSize, dstPixelSize, shake);
        MP_kernelSharpenShapePSF(v, exponentOf(type), 0.2f * quality * quality + 0.05f, maps->table, maps->rowFirst,
                                 maps->rowLast);
        v.dest = buffers[k & 1];
        const MP_BandPolicy bands{32, MP_ProgressPolicy{1, false, float(k) / float(L), 1.f / float(L)}};
        cancelled |= MP_runRowBands(params->geometry_needed != 0 ? MP_Task_calcPixelKernelSharpen
                                                                 : MP_Task_calcPixelKernelSharpen_reduced,
                                    tpl, H, bands);
        in = v.dest;
    }
    // A cancelled run leaves level results unwritten: the destination keeps what it held.
    if (cancelled)
        return MP_SUCCESS;
    MP_finishEffectImage(MP_TaskLayer_calcPixelKernelSharpen, params, W, H, source, dest, in,
                         KernelSharpenRows::Layer, KernelSharpenRows::Geometry);
    return MP_SUCCESS;
}

float MP_calcPixelKernelSharpenPSFtobuffer(int32_t W, int32_t H, float* source, int32_t* picture, MP_Params* params)
{
    const double t0 = MP_UI_GetActualTime();
    if (W <= 0 || H <= 0)
        return -1.f;
    const float shake = MP_sliderUnit(MP_value(params, KernelSharpenRows::Shake));
    const float type = MP_sliderUnit(MP_value(params, KernelSharpenRows::Type));
    const float quality = MP_sliderUnit(MP_value(params, KernelSharpenRows::Quality));
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    auto maps = std::make_unique<Maps>(size_t(W) * size_t(H), adaptive);
    if (!maps->ok())
        return -1.f;
    Values v;
    v.sizex = W;
    v.sizey = H;
    maps->attach(v, adaptive);
    v.psf_source_mix = type;
    v.source = source;
    const int R = levelRadius(int(1.f + 49.f * shake * std::min(params->previewscalingfactor, 1.f)), W, H);
    estimatePSF(v, MP_taskTemplate(params, &v), R, 6, 6, shake);
    const float mean = MP_kernelSharpenShapePSF(v, exponentOf(type), 0.2f * quality * quality + 0.2f, maps->table,
                                                maps->rowFirst, maps->rowLast);
    if (picture) {
        std::fill(picture, picture + MP_PSF_SIDE * MP_PSF_SIDE, int32_t(0xFF000000u));
        for (int ky = -R; ky <= R; ++ky)
            for (int kx = -R; kx <= R; ++kx)
                picture[psfIndex(ky, kx)] = int32_t(0xFF000000u + 0x010101u * uint32_t(maps->table[psfIndex(ky, kx)]));
    }
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::printf("%11.4f ms Create PSF Kernel - %f \r\n", MP_UI_CalcTimeDifference(t0), double(mean));
    return mean;
}
