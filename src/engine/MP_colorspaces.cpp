// Loading colour conversions and the working-space matrix tables.
//
// The fixed-point conversion keeps everything in 32-bit-sized integers: the
// coefficients are scaled by 1024, the intermediate XYZ carries a factor 4
// (1024 / 256) that the second step removes (1024 / 4096), so identity
// matrices return every sample exactly. The combined pre-pass works in single
// precision per pixel; its neighbourhood wraps horizontally in panorama mode.
//
// The tables were computed from the primaries and reference whites published
// for each space (whites D65 (0.95047, 1, 1.08883), D50 (0.96422, 1, 0.82521),
// C (0.98074, 1, 1.18232), E (1, 1, 1)); rows 0-15 are adapted to D50 with the
// Bradford transform, rows 16-23 are at their own whites. Values are rounded to
// seven decimals; the inverses were taken before rounding.
#include "engine/MP_colorspaces.h"

#include <cmath>
#include <cstring>

#include "engine/MP_Params.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"

const float ColorSpacesRGBXYZ[MP_COLORSPACE_COUNT][9] = {
    //  0 sRGB: R (0.64, 0.33) G (0.3, 0.6) B (0.15, 0.06), white D65, Bradford to D50
    {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f, 0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f},
    //  1 Adobe RGB (1998): R (0.64, 0.33) G (0.21, 0.71) B (0.15, 0.06), white D65, Bradford to D50
    {0.6097559f, 0.2052401f, 0.1492240f, 0.3111242f, 0.6256560f, 0.0632197f, 0.0194811f, 0.0608902f, 0.7448387f},
    //  2 ProPhoto RGB: R (0.7347, 0.2653) G (0.1596, 0.8404) B (0.0366, 0.0001), white D50
    {0.7976749f, 0.1351917f, 0.0313534f, 0.2880402f, 0.7118741f, 0.0000857f, 0.0000000f, 0.0000000f, 0.8252100f},
    //  3 Apple RGB: R (0.625, 0.34) G (0.28, 0.595) B (0.155, 0.07), white D65, Bradford to D50
    {0.4755678f, 0.3396722f, 0.1489800f, 0.2551812f, 0.6725693f, 0.0722496f, 0.0184697f, 0.1133771f, 0.6933632f},
    //  4 Best RGB: R (0.7347, 0.2653) G (0.215, 0.775) B (0.13, 0.035), white D50
    {0.6326696f, 0.2045558f, 0.1269946f, 0.2284569f, 0.7373523f, 0.0341908f, 0.0000000f, 0.0095142f, 0.8156958f},
    //  5 Beta RGB: R (0.6888, 0.3112) G (0.1986, 0.7551) B (0.1265, 0.0352), white D50
    {0.6712537f, 0.1745834f, 0.1183829f, 0.3032726f, 0.6637861f, 0.0329413f, 0.0000000f, 0.0407010f, 0.7845090f},
    //  6 Bruce RGB: R (0.64, 0.33) G (0.28, 0.65) B (0.15, 0.06), white D65, Bradford to D50
    {0.4941816f, 0.3204834f, 0.1495550f, 0.2521531f, 0.6844869f, 0.0633600f, 0.0157886f, 0.0629304f, 0.7464909f},
    //  7 CIE RGB: R (0.735, 0.265) G (0.274, 0.717) B (0.167, 0.009), white E, Bradford to D50
    {0.4868870f, 0.3062984f, 0.1710347f, 0.1746583f, 0.8247541f, 0.0005877f, -0.0012563f, 0.0169832f, 0.8094831f},
    //  8 ColorMatch RGB: R (0.63, 0.34) G (0.295, 0.605) B (0.15, 0.075), white D50
    {0.5093439f, 0.3209071f, 0.1339691f, 0.2748840f, 0.6581315f, 0.0669845f, 0.0242545f, 0.1087821f, 0.6921735f},
    //  9 Don RGB 4: R (0.696, 0.3) G (0.215, 0.765) B (0.13, 0.035), white D50
    {0.6457711f, 0.1933511f, 0.1250978f, 0.2783496f, 0.6879702f, 0.0336802f, 0.0037113f, 0.0179861f, 0.8035125f},
    // 10 ECI RGB: R (0.67, 0.33) G (0.21, 0.71) B (0.14, 0.08), white D50
    {0.6502043f, 0.1780774f, 0.1359384f, 0.3202499f, 0.6020711f, 0.0776791f, -0.0000000f, 0.0678390f, 0.7573710f},
    // 11 Ekta Space PS5: R (0.695, 0.305) G (0.26, 0.7) B (0.11, 0.005), white D50
    {0.5938914f, 0.2729801f, 0.0973485f, 0.2606286f, 0.7349465f, 0.0044249f, 0.0000000f, 0.0419969f, 0.7832131f},
    // 12 NTSC RGB: R (0.67, 0.33) G (0.21, 0.71) B (0.14, 0.08), white C, Bradford to D50
    {0.6343706f, 0.1852204f, 0.1446290f, 0.3109496f, 0.5915984f, 0.0974520f, -0.0011817f, 0.0555518f, 0.7708399f},
    // 13 PAL/SECAM RGB: R (0.64, 0.33) G (0.29, 0.6) B (0.15, 0.06), white D65, Bradford to D50
    {0.4552773f, 0.3675500f, 0.1413926f, 0.2323025f, 0.7077956f, 0.0599019f, 0.0145457f, 0.1049154f, 0.7057489f},
    // 14 SMPTE-C RGB: R (0.63, 0.34) G (0.31, 0.595) B (0.155, 0.07), white D65, Bradford to D50
    {0.4163290f, 0.3931464f, 0.1547446f, 0.2216999f, 0.7032549f, 0.0750452f, 0.0136576f, 0.0913604f, 0.7201920f},
    // 15 Wide Gamut RGB: R (0.735, 0.265) G (0.115, 0.826) B (0.157, 0.018), white D50
    {0.7161046f, 0.1009296f, 0.1471858f, 0.2581874f, 0.7249378f, 0.0168748f, 0.0000000f, 0.0517813f, 0.7734287f},
    // 16 sRGB: R (0.64, 0.33) G (0.3, 0.6) B (0.15, 0.06), white D65
    {0.4124564f, 0.3575761f, 0.1804375f, 0.2126729f, 0.7151522f, 0.0721750f, 0.0193339f, 0.1191920f, 0.9503041f},
    // 17 Adobe RGB (1998): R (0.64, 0.33) G (0.21, 0.71) B (0.15, 0.06), white D65
    {0.5767309f, 0.1855540f, 0.1881852f, 0.2973769f, 0.6273491f, 0.0752741f, 0.0270343f, 0.0706872f, 0.9911085f},
    // 18 Apple RGB: R (0.625, 0.34) G (0.28, 0.595) B (0.155, 0.07), white D65
    {0.4497288f, 0.3162486f, 0.1844926f, 0.2446525f, 0.6720283f, 0.0833192f, 0.0251848f, 0.1411824f, 0.9224628f},
    // 19 Bruce RGB: R (0.64, 0.33) G (0.28, 0.65) B (0.15, 0.06), white D65
    {0.4674162f, 0.2944512f, 0.1886026f, 0.2410115f, 0.6835475f, 0.0754410f, 0.0219101f, 0.0736128f, 0.9933071f},
    // 20 PAL/SECAM RGB: R (0.64, 0.33) G (0.29, 0.6) B (0.15, 0.06), white D65
    {0.4306190f, 0.3415419f, 0.1783091f, 0.2220379f, 0.7066384f, 0.0713236f, 0.0201853f, 0.1295504f, 0.9390944f},
    // 21 SMPTE-C RGB: R (0.63, 0.34) G (0.31, 0.595) B (0.155, 0.07), white D65
    {0.3935891f, 0.3652497f, 0.1916313f, 0.2124132f, 0.7010437f, 0.0865432f, 0.0187423f, 0.1119313f, 0.9581563f},
    // 22 NTSC RGB: R (0.67, 0.33) G (0.21, 0.71) B (0.14, 0.08), white C
    {0.6068909f, 0.1735011f, 0.2003480f, 0.2989164f, 0.5865990f, 0.1144845f, -0.0000000f, 0.0660957f, 1.1162243f},
    // 23 CIE RGB: R (0.735, 0.265) G (0.274, 0.717) B (0.167, 0.009), white E
    {0.4887180f, 0.3106803f, 0.2006017f, 0.1762044f, 0.8129847f, 0.0108109f, 0.0000000f, 0.0102048f, 0.9897952f},
};

const float ColorSpacesXYZRGB[MP_COLORSPACE_COUNT][9] = {
    //  0
    {3.1338561f, -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f, 0.0334540f, 0.0719453f, -0.2289914f, 1.4052427f},
    //  1
    {1.9624274f, -0.6105343f, -0.3413404f, -0.9787684f, 1.9161415f, 0.0334540f, 0.0286869f, -0.1406752f, 1.3487655f},
    //  2
    {1.3459433f, -0.2556075f, -0.0511118f, -0.5445989f, 1.5081673f, 0.0205351f, 0.0000000f, -0.0000000f, 1.2118128f},
    //  3
    {2.8510695f, -1.3605261f, -0.4708281f, -1.0927680f, 2.0348871f, 0.0227598f, 0.1027403f, -0.2964984f, 1.4510659f},
    //  4
    {1.7552599f, -0.4836786f, -0.2530000f, -0.5441336f, 1.5068789f, 0.0215528f, 0.0063467f, -0.0175761f, 1.2256959f},
    //  5
    {1.6832270f, -0.4282363f, -0.2360185f, -0.7710229f, 1.7065571f, 0.0446900f, 0.0400013f, -0.0885376f, 1.2723640f},
    //  6
    {2.6502856f, -1.2014485f, -0.4289936f, -0.9787684f, 1.9161415f, 0.0334540f, 0.0264570f, -0.1361227f, 1.3458542f},
    //  7
    {2.3638081f, -0.8676030f, -0.4988161f, -0.5005940f, 1.3962369f, 0.1047562f, 0.0141712f, -0.0306400f, 1.2323842f},
    //  8
    {2.6422874f, -1.2234270f, -0.3930143f, -1.1119763f, 2.0590183f, 0.0159614f, 0.0821699f, -0.2807254f, 1.4559877f},
    //  9
    {1.7603902f, -0.4881198f, -0.2536126f, -0.7126288f, 1.6527432f, 0.0416715f, 0.0078207f, -0.0347411f, 1.2447743f},
    // 10
    {1.7827618f, -0.4969847f, -0.2690101f, -0.9593623f, 1.9477962f, -0.0275807f, 0.0859317f, -0.1744674f, 1.3228273f},
    // 11
    {2.0043819f, -0.7304844f, -0.2450052f, -0.7110285f, 1.6202126f, 0.0792227f, 0.0381263f, -0.0868780f, 1.2725438f},
    // 12
    {1.8464881f, -0.5521299f, -0.2766458f, -0.9826630f, 2.0044755f, -0.0690396f, 0.0736477f, -0.1453020f, 1.3018376f},
    // 13
    {2.9603944f, -1.4678519f, -0.4685105f, -0.9787684f, 1.9161415f, 0.0334540f, 0.0844874f, -0.2545973f, 1.4216174f},
    // 14
    {3.3921940f, -1.8264027f, -0.5385522f, -1.0770996f, 2.0213975f, 0.0207989f, 0.0723073f, -0.2217902f, 1.3960932f},
    // 15
    {1.4628067f, -0.1840623f, -0.2743606f, -0.5217933f, 1.4472381f, 0.0677227f, 0.0349342f, -0.0968930f, 1.2884099f},
    // 16
    {3.2404542f, -1.5371385f, -0.4985314f, -0.9692660f, 1.8760108f, 0.0415560f, 0.0556434f, -0.2040259f, 1.0572252f},
    // 17
    {2.0413690f, -0.5649464f, -0.3446944f, -0.9692660f, 1.8760108f, 0.0415560f, 0.0134474f, -0.1183897f, 1.0154096f},
    // 18
    {2.9515373f, -1.2894116f, -0.4738445f, -1.0851093f, 1.9908566f, 0.0372026f, 0.0854934f, -0.2694964f, 1.0912975f},
    // 19
    {2.7454669f, -1.1358136f, -0.4350269f, -0.9692660f, 1.8760108f, 0.0415560f, 0.0112723f, -0.1139754f, 1.0132541f},
    // 20
    {3.0628971f, -1.3931791f, -0.4757517f, -0.9692660f, 1.8760108f, 0.0415560f, 0.0678775f, -0.2288548f, 1.0693490f},
    // 21
    {3.5053960f, -1.7394894f, -0.5439640f, -1.0690722f, 1.9778245f, 0.0351722f, 0.0563200f, -0.1970226f, 1.0502026f},
    // 22
    {1.9099961f, -0.5324542f, -0.2882091f, -0.9846663f, 1.9991710f, -0.0283082f, 0.0583056f, -0.1183781f, 0.8975535f},
    // 23
    {2.3706743f, -0.9000405f, -0.4706338f, -0.5138850f, 1.4253036f, 0.0885814f, 0.0052982f, -0.0146949f, 1.0093968f},
};

namespace {

constexpr float kScale = 1.52590219e-05f; // 1/65535

struct PrePassValues : TaskValues {
    int32_t radius = 1;    // neighbourhood radius
    float smoothing = -1.f; // s; negative: no smoothing
    float damping = 0.f;    // g
    float wr = 1.f, wg = 1.f, wb = 1.f;
};

inline uint16_t storeSample(float v)
{
    if (v < 0.f)
        return 0;
    if (v > 65535.f)
        return 65535;
    return v >= 0.f ? uint16_t(int32_t(v)) : 0; // NaN gives 0
}
inline uint16_t storeSample(int64_t v) { return uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v)); }

} // namespace

// ---- Fixed-point working-space conversion ---------------------------------------------------

void MP_Task_calcPixelColorSpaceConversion(TaskFuncParams t)
{
    const auto& v = *t.values;
    const MP_Params& p = *t.params;
    // Products with 64-bit intermediates: matrices far from the loader's cannot overflow.
    int64_t a[9], b[9];
    for (int i = 0; i < 9; ++i) {
        a[i] = int32_t(1024.f * MP_row(p, ColorSpaceConversionRows::ToXYZ)[i]);
        b[i] = int32_t(1024.f * MP_row(p, ColorSpaceConversionRows::FromXYZ)[i]);
    }
    const auto* src = static_cast<const uint16_t*>(v.source);
    auto* dst = static_cast<uint16_t*>(v.dest);
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex); i < size_t(t.yto) * size_t(v.sizex); ++i) {
        const int64_t R = src[i * 3], G = src[i * 3 + 1], B = src[i * 3 + 2];
        int64_t X[3];
        for (int k = 0; k < 3; ++k)
            X[k] = (a[k * 3] * R + a[k * 3 + 1] * G + a[k * 3 + 2] * B) >> 8;
        for (int k = 0; k < 3; ++k)
            dst[i * 3 + k] = storeSample((b[k * 3] * X[0] + b[k * 3 + 1] * X[1] + b[k * 3 + 2] * X[2]) >> 12);
    }
}

int32_t MP_calcPixelColorSpaceConversion(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t,
                                         uint32_t, MP_Params* params)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    if (source == nullptr || dest == nullptr || params == nullptr)
        return MP_ZEROPOINTER;
    TaskValues v;
    v.sizex = sizex;
    v.sizey = sizey;
    v.source = source;
    v.dest = dest;
    MP_runRowBands(MP_Task_calcPixelColorSpaceConversion, params, &v, sizey, 0);
    return MP_SUCCESS;
}

// ---- Combined pre-pass --------------------------------------------------------------------------

void MP_Task_calcPixelCombinedPrePass(TaskFuncParams t)
{
    const auto& v = *static_cast<const PrePassValues*>(t.values);
    const MP_Params& p = *t.params;
    const float s = v.smoothing, g = v.damping;
    const float Y = std::pow(s, 4.f);
    const float u = std::pow(s, 0.25f);
    const float k = 1.f + (1.f - Y) * 10.f;
    const float O = (v.wr + v.wg + v.wb) * 0.33333f + 1.f;
    const float fr = O - v.wr, fg = O - v.wg, fb = O - v.wb;
    const int32_t lr = int32_t(p.lumr * 16383.f), lg = int32_t(p.lumg * 16383.f), lb = int32_t(p.lumb * 16383.f);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float* M1 = MP_row(p, CombinedPrePassRows::ToXYZ);
    const float* M2 = MP_row(p, CombinedPrePassRows::FromXYZ);
    const int32_t w = v.sizex, h = v.sizey, rad = v.radius;
    const auto* src = static_cast<const uint16_t*>(v.source);
    auto* dst = static_cast<uint16_t*>(v.dest);

    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3;
            float R = src[i], G = src[i + 1], B = src[i + 2];
            float N = (p.lumr * R + p.lumg * G + p.lumb * B) * kScale;
            if (s >= 0.f) {
                int32_t lo = 65535, hi = 0, sum = 0, count = 0;
                for (int32_t ny = y - rad; ny <= y + rad; ++ny) {
                    if (ny < 0 || ny >= h)
                        continue;
                    for (int32_t nx = x - rad; nx <= x + rad; ++nx) {
                        int32_t cx = nx;
                        if (panorama)
                            cx = ((nx % w) + w) % w;
                        else if (nx < 0 || nx >= w)
                            continue;
                        const uint16_t* q = src + (size_t(ny) * size_t(w) + size_t(cx)) * 3;
                        const int32_t L = (lg * q[1] + lr * q[0] + lb * q[2]) >> 14;
                        lo = L < lo ? L : lo;
                        hi = L > hi ? L : hi;
                        sum += L;
                        ++count;
                    }
                }
                if (hi - lo > 0) {
                    const float tt = MP_min(float(hi - lo) * kScale * k, 1.f);
                    const float wt = 1.f - tt;
                    const float S = (float(sum) / float(count)) * kScale /
                                    (float(int32_t(N * 65535.f)) * kScale + 0.001f);
                    R = (R * (1.f - wt) + R * S * wt) * u + (1.f - u) * R;
                    G = (G * (1.f - wt) + G * S * wt) * u + (1.f - u) * G;
                    B = (B * (1.f - wt) + B * S * wt) * u + (1.f - u) * B;
                    N = (p.lumr * R + p.lumg * G + p.lumb * B) * kScale;
                }
            }
            if (N < 0.5f) {
                // Pulls a dark pixel towards the grey of its own luminance (on the
                // channels' 0..65535 scale), which calms colour noise in shadows.
                const float P = ((0.5f - N) * 2.f) * ((0.5f - N) * 2.f);
                const float grey = P * (N * 65535.f);
                R = (R * (1.f - P) + grey) * g + (1.f - g) * R;
                G = (G * (1.f - P) + grey) * g + (1.f - g) * G;
                B = (B * (1.f - P) + grey) * g + (1.f - g) * B;
            }
            R = R * fr;
            G = G * fg;
            B = B * fb;
            const float X0 = M1[0] * R + M1[1] * G + M1[2] * B;
            const float X1 = M1[3] * R + M1[4] * G + M1[5] * B;
            const float X2 = M1[6] * R + M1[7] * G + M1[8] * B;
            dst[i] = storeSample(M2[0] * X0 + M2[1] * X1 + M2[2] * X2);
            dst[i + 1] = storeSample(M2[3] * X0 + M2[4] * X1 + M2[5] * X2);
            dst[i + 2] = storeSample(M2[6] * X0 + M2[7] * X1 + M2[8] * X2);
        }
    }
}

int32_t MP_calcPixelCombinedPrePass(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t,
                                    uint32_t, MP_Params* params)
{
    if (sizex <= 0 || sizey <= 0)
        return MP_SUCCESS;
    if (source == nullptr || dest == nullptr || params == nullptr)
        return MP_ZEROPOINTER;
    const size_t bytes = size_t(sizex) * size_t(sizey) * 6;
    void* scratch = MP_UpdateBuffer(bytes);
    if (scratch == nullptr)
        return MP_OUTOFMEMORY;
    PrePassValues v;
    v.sizex = sizex;
    v.sizey = sizey;
    v.radius = 1;
    v.smoothing = MP_value(params, CombinedPrePassRows::Smoothing);
    v.damping = MP_value(params, CombinedPrePassRows::Damping);
    v.wr = MP_value(params, CombinedPrePassRows::White);
    v.wg = MP_row(params, CombinedPrePassRows::White)[1];
    v.wb = MP_row(params, CombinedPrePassRows::White)[2];
    v.source = source;
    v.dest = scratch;
    v.scratch = scratch;
    const bool cancelled = MP_runRowBands(MP_Task_calcPixelCombinedPrePass, params, &v, sizey, 0);
    // Rows of dropped tasks hold stale scratch: a cancelled run leaves dest as it was.
    if (!cancelled)
        std::memcpy(dest, scratch, bytes);
    return MP_SUCCESS;
}
