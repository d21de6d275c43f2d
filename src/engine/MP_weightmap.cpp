// Per-pixel luminance-weight map: one wave of row tasks computes the weights,
// then the RGB48 box blur smooths them in place. The 0.001 offset keeps every
// channel's weight above 0, so a black pixel gets equal weights.
#include "engine/MP_weightmap.h"

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"

namespace {

constexpr float kScale = 1.52590219e-05f; // 1/65535

// The power of the highest set power bit, 0 when none is set.
int32_t powerFromMode(int mode)
{
    // Tested from the highest power down, so when several bits are set the largest one wins.
    if (mode & MP_COLMAP_POWER4)
        return 4;
    if (mode & MP_COLMAP_POWER3)
        return 3;
    if (mode & MP_COLMAP_POWER2)
        return 2;
    return (mode & MP_COLMAP_POWER1) ? 1 : 0;
}

// Multiplies c by itself k - 1 times; the host starts the pass only for k of at least 1.
inline float power(float c, int32_t k)
{
    float p = c;
    for (int32_t i = 1; i < k; ++i)
        p = p * c;
    return p;
}

} // namespace

void MP_task_calcTMcalcColmap(TaskFuncParams t)
{
    const auto& v = *t.values;
    const int32_t k = v.ival[0];
    const auto* src = static_cast<const uint16_t*>(v.source);
    auto* map = static_cast<uint16_t*>(v.dest);
    const size_t end = size_t(t.yto) * size_t(v.sizex) * 3;
    for (size_t i = size_t(t.yfrom) * size_t(v.sizex) * 3; i < end; i += 3) {
        const float cr = power(float(src[i]) * kScale + 0.001f, k);
        const float cg = power(float(src[i + 1]) * kScale + 0.001f, k);
        const float cb = power(float(src[i + 2]) * kScale + 0.001f, k);
        // Scales the three powers so that they add up to 32767, before truncation. A black pixel
        // has three equal terms and stores 10922 in each channel; pure red (65535, 0, 0) with k =
        // 1 stores 32701, 32, 32. The 0.001 offset also keeps this divisor above 0.
        const float m = 32767.f / (cr + cg + cb);
        map[i] = uint16_t(int32_t(cr * m));
        map[i + 1] = uint16_t(int32_t(cg * m));
        map[i + 2] = uint16_t(int32_t(cb * m));
    }
}

int MP_calcTMcalcColmap(const uint16_t* source, uint16_t* map, int width, int height, int inputBytesPerPixel,
                        int bytesPerPixel, float scale)
{
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (source == nullptr || map == nullptr)
        return MP_ZEROPOINTER;
    const int mode = MP_UI_GetAdaptiveLumPerPixelMode();
    const int32_t k = powerFromMode(mode);
    // With no power bit set the map is not computed, and the blur below works on what the caller
    // left in it.
    if (k > 0) {
        TaskValues v;
        v.sizex = width;
        v.sizey = height;
        v.source = const_cast<uint16_t*>(source);
        v.dest = map;
        v.ival[0] = k;
        // The tasks read v through a pointer and v dies with this block, so the pass has to be
        // finished here; the blur needs the complete map as well.
        MP_runRowPass(MP_task_calcTMcalcColmap, nullptr, &v, height, true);
    }
    // Among several set bits the larger pass count wins; for the radius factor, 0.1 wins over
    // 0.05, and 0.2 applies when neither bit is set.
    const int passes = (mode & MP_COLMAP_PASSES4) ? 4 : (mode & MP_COLMAP_PASSES3) ? 3 : (mode & MP_COLMAP_PASSES2) ? 2 : 1;
    const float factor = (mode & MP_COLMAP_RADIUS01) ? 0.1f : (mode & MP_COLMAP_RADIUS005) ? 0.05f : 0.2f;
    const int shorter = width < height ? width : height;
    const float r = float(shorter) * (factor * scale);
    // A NaN, negative or too large r becomes 0 instead of reaching the int cast. A 1000 x 600
    // image with factor 0.2 and scale 1 gets radius 120.
    int radius = (r > 0.f && r < 2147483520.f) ? int(r) : 0;
    // The radius is at least the number of passes: a 40 x 30 image with factor 0.05 and scale 1
    // gives 1, raised to 4 for four passes.
    if (radius < passes)
        radius = passes;
    return MP_MT_BlurUnsignedShort3BufferKernelSize(radius, passes, width, height, map, map, inputBytesPerPixel,
                                                    bytesPerPixel);
}
