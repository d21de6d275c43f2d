// Brush painting, erasing and smoothing on manual weight maps. The three
// operations share one walk (BrushStroke): the brush box clipped to the map and
// the run of columns each shape covers in a row; each adds only its per-pixel rule.
#include "engine/analysis/MP_brush.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/MP_Params.h"
#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"

namespace {

// Coordinates beyond this are treated as no stroke (their truncation would overflow).
constexpr float kMaxCoordinate = 1.0e9f;
constexpr int kShapes = 10;

struct BrushStroke {
    int64_t xi = 0, yi = 0, ri = 0; // truncated centre and radius
    int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0; // the box clipped to the map, inclusive
    float radius = 0.f;
    int type = 0;
};

// The stroke of a brush on a width x height map; false when nothing can be touched.
bool makeStroke(int type, int width, int height, float x, float y, float radius, BrushStroke& s)
{
    if (width <= 0 || height <= 0 || !(std::fabs(x) < kMaxCoordinate) || !(std::fabs(y) < kMaxCoordinate) ||
        !(std::fabs(radius) < kMaxCoordinate))
        return false;
    s.type = type;
    if (s.type < 0 || s.type >= kShapes)
        return false;
    s.xi = int64_t(x);
    s.yi = int64_t(y);
    s.ri = int64_t(radius);
    s.radius = radius;
    if (s.ri < 0 || s.xi + s.ri < 0 || s.yi + s.ri < 0 || s.xi - s.ri >= width || s.yi - s.ri >= height)
        return false;
    s.x0 = std::max<int64_t>(0, s.xi - s.ri);
    s.x1 = std::min<int64_t>(width - 1, s.xi + s.ri);
    s.y0 = std::max<int64_t>(0, s.yi - s.ri);
    s.y1 = std::min<int64_t>(height - 1, s.yi + s.ri);
    return true;
}

// Every shape covers one run of columns per row: |dx| <= the half width returned
// for the row offset dy, or no column at all (-1).
int64_t rowHalfWidth(const BrushStroke& s, int64_t dy)
{
    const int64_t ay = dy < 0 ? -dy : dy, r = s.ri, h = s.ri >> 1;
    switch (s.type) {
    case 0: return ay <= r ? int64_t(std::sqrt(double(r * r - ay * ay))) : -1;
    case 1:
    case 2: return r;
    case 3: return r - ay - 1; // |dx| + |dy| < r
    case 4: return ay <= r / 2 ? r : -1;
    case 5: return r / 2;
    case 6: return dy >= -h && dy < h ? dy + h : -1;
    case 7: return dy >= -h && dy < h ? h - dy : -1;
    case 8: return ay <= r / 8 ? r : -1;
    case 9: return r / 8;
    default: return -1;
    }
}

// The distance that sets the linear falloff of types 1, 3, 4, 5, 8 and 9.
int64_t shapeDistance(int type, int64_t dx, int64_t dy)
{
    const int64_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    switch (type) {
    case 3: return ax + ay;
    case 4: return std::max(ax, 2 * ay);
    case 5: return std::max(2 * ax, ay);
    case 8: return std::max(ax, 8 * ay);
    case 9: return std::max(8 * ax, ay);
    default: return std::max(ax, ay);
    }
}

// (r^2 - dy^2 - dx^2) of the circle.
float circleHeight(const BrushStroke& s, int64_t dx, int64_t dy)
{
    return float(s.ri * s.ri - dy * dy - dx * dx);
}

// Calls pixel(value, dx, dy) for every covered pixel of the clipped box.
template <class Pixel> void walk(const BrushStroke& s, int width, int16_t* map, Pixel pixel)
{
    for (int64_t y = s.y0; y <= s.y1; ++y) {
        const int64_t half = rowHalfWidth(s, y - s.yi);
        if (half < 0)
            continue;
        int16_t* row = map + size_t(y) * size_t(width);
        const int64_t from = std::max(s.x0, s.xi - half), to = std::min(s.x1, s.xi + half);
        for (int64_t x = from; x <= to; ++x)
            pixel(row[x], x - s.xi, y - s.yi);
    }
}

// The painted amount before the factor 32767 (o is the clamped opacity). A
// radius that is not positive paints the opacity alone.
float paintAmount(const BrushStroke& s, int64_t dx, int64_t dy, float o)
{
    const float R = s.radius;
    switch (s.type) {
    case 0: return R > 0.f ? circleHeight(s, dx, dy) * o / (R * R) : o;
    case 2:
    case 6:
    case 7: return o * 0.25f;
    case 3: return (1.f - float(shapeDistance(3, dx, dy)) / float(s.ri)) * o * 0.5f;
    default: return R > 0.f ? (1.f - float(shapeDistance(s.type, dx, dy)) / R) * o : o;
    }
}

// The share H of the blurred value in the smoothing blend.
float smoothShare(const BrushStroke& s, int64_t dx, int64_t dy)
{
    const float R = s.radius;
    switch (s.type) {
    case 0: return circleHeight(s, dx, dy) / (R * R);
    case 2:
    case 6:
    case 7: return 0.5f;
    default: return (1.f - float(shapeDistance(s.type, dx, dy)) / R) * 0.5f;
    }
}

} // namespace

void MP_UI_BrushPaint(int width, int height, int16_t* map, float x, float y, float radius, float opacity)
{
    MP_brushPaintShape(MP_UI_GetBrushTypeMode(), width, height, map, x, y, radius, opacity);
}

void MP_brushPaintShape(int type, int width, int height, int16_t* map, float x, float y, float radius, float opacity)
{
    BrushStroke s;
    if (map == nullptr || !makeStroke(type, width, height, x, y, radius, s))
        return;
    const float o = std::isnan(opacity) ? 0.f : std::clamp(opacity, -1.f, 1.f);
    walk(s, width, map, [&](int16_t& v, int64_t dx, int64_t dy) {
        const int32_t add = int32_t(paintAmount(s, dx, dy, o) * 32767.f);
        v = int16_t(std::clamp(int32_t(v) + add, -32767, 32767));
    });
}

void MP_UI_BrushFlat(int width, int height, int16_t* map, float x, float y, float radius)
{
    BrushStroke s;
    if (map == nullptr || !makeStroke(MP_UI_GetBrushTypeMode(), width, height, x, y, radius, s))
        return;
    walk(s, width, map, [](int16_t& v, int64_t, int64_t) { v = 0; });
}

void MP_UI_BrushSmooth(int width, int height, int16_t* map, float x, float y, float radius)
{
    BrushStroke s;
    // Without a positive radius the smoothing share has no defined value.
    if (map == nullptr || !makeStroke(MP_UI_GetBrushTypeMode(), width, height, x, y, radius, s) || !(radius > 0.f))
        return;
    // The copy reaches 35 pixels beyond the brush so the blur sees the surroundings.
    const int64_t margin = s.ri + 35, side = 2 * margin;
    if (side > 65535) // treated like a copy that cannot be had
        return;
    auto* copy = static_cast<int16_t*>(std::malloc(size_t(side) * size_t(side) * sizeof(int16_t)));
    if (copy == nullptr)
        return;
    const bool wrap = MP_UI_GetPainterPanoramaMode() == 1;
    const int64_t left = s.xi - margin, top = s.yi - margin;
    for (int64_t j = 0; j < side; ++j) {
        const int64_t my = std::clamp<int64_t>(top + j, 0, height - 1);
        const int16_t* src = map + size_t(my) * size_t(width);
        int16_t* dst = copy + size_t(j) * size_t(side);
        for (int64_t i = 0; i < side; ++i) {
            int64_t mx = left + i;
            mx = wrap ? ((mx % width) + width) % width : std::clamp<int64_t>(mx, 0, width - 1);
            dst[i] = src[mx];
        }
    }
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    MP_value(p, BlurRecordRows::Radius) = 35.f;
    MP_value(p, BlurRecordRows::Passes) = 1.f;
    MP_BlurSignedShortBuffer(int(side), int(side), copy, copy, 0, 2, &p);
    walk(s, width, map, [&](int16_t& v, int64_t dx, int64_t dy) {
        const float H = smoothShare(s, dx, dy);
        const float blurred = copy[size_t(s.yi + dy - top) * size_t(side) + size_t(s.xi + dx - left)];
        v = int16_t(int32_t(float(v) * (1.f - H) + blurred * H));
    });
    std::free(copy);
}
