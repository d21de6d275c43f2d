// The selective painter's brush and its application to masks. The brush lives on
// a fixed 1024 x 1024 canvas whose pixel (512, 512) lies on the cursor, so its
// cost depends only on the radius. An edge map of the lightly smoothed image
// window (the largest channel difference to 12 near neighbours) stops the fill
// brush, which grows breadth-first from the centre, and weakens the rays of the
// ray-cast brush, which lose energy with every step and more at every edge.
// Rays of different tasks overlap; each canvas pixel keeps the largest value
// written, whichever task comes first.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/views/MP_selectivepaint.h"

namespace {

// Computes a brush in static canvas arrays and then uses it as a weight for changing masks.
// MP_UI_CalcSPBrush copies the image window to MP_SP_BrushPic, smooths it, derives the edge map
// MP_SP_BrushLumBase, shapes MP_SP_Brush from that and softens it. The mask functions read
// MP_SP_Brush as it stands, so a brush has to be calculated before they have an effect, and one
// brush can serve many calls. Work is split into bands of rows, rays or table entries; the order
// of the passes matters, because each reads what an earlier one has finished.
constexpr int32_t kSide = MP_SP_BRUSH_SIDE;
constexpr int32_t kCentre = MP_SP_BRUSH_CENTRE;
constexpr size_t kCanvas = size_t(kSide) * kSide;
// A backstop for the growth loop. A pixel joins a front once, and a disc of radius 510 holds about
// 817000 pixels, so the front runs empty before this limit.
constexpr int32_t kMaxFillSteps = 1048575;

uint16_t MP_SP_Brush[kCanvas];
uint16_t MP_SP_BrushPic[kCanvas * 3];
uint16_t MP_SP_BrushLumBase[kCanvas];
// Energy a ray loses at an edge, indexed by how far the edge strength exceeds the threshold.
uint16_t MP_SP_BrushEdgeTable[65536];
// The shaped edge value the table was built for. It starts outside 0..1, so the first call always
// builds the table.
float MP_SP_BrushEdgeDetect = -1.f;
// State of the fill: 0 free, 1 outside the disc, 2 already reached.
uint8_t MP_SP_BrushDone[kCanvas];
int32_t MP_SP_Brush1am = 0, MP_SP_Brush2am = 0;

float unit(float v) { return v > 0.f ? std::min(v, 1.f) : 0.f; } // NaN gives 0

// Parameters the bands share and only read. Tasks receive a base pointer and cast it back, so a
// brush task must be run with this type and a mask task with MaskValues.
struct BrushValues : TaskValues {
    const uint16_t* image = nullptr;
    int32_t x = 0, y = 0;     // brush position in the image
    float edge = 0.f;         // shaped edge value
    int32_t radius = 1;       // brush radius on the canvas
    int32_t edgeRadius = 1;   // radius of the edge map's disc
    int32_t threshold = 0;    // edge strength that starts to stop the brush
    int32_t strength = 0;     // trunc(16384 x a)
    int32_t rays = 1;
};

// Largest absolute channel difference of canvas pixel (c, r) to its 12 neighbours.
uint16_t edgeStrength(int32_t c, int32_t r)
{
    static constexpr int32_t kOff[12][2] = {{0, -1}, {0, -2}, {-1, 0}, {-2, 0}, {1, 0}, {2, 0},
                                            {0, 1},  {0, 2},  {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const uint16_t* p = MP_SP_BrushPic + (size_t(r) * kSide + size_t(c)) * 3;
    int32_t best = 0;
    for (const auto& o : kOff) {
        // Neighbours beyond the canvas repeat its border pixel, so the border itself adds no edge.
        const int32_t rr = std::clamp(r + o[1], 0, kSide - 1), cc = std::clamp(c + o[0], 0, kSide - 1);
        const uint16_t* q = MP_SP_BrushPic + (size_t(rr) * kSide + size_t(cc)) * 3;
        for (int ch = 0; ch < 3; ++ch)
            best = std::max(best, std::abs(int32_t(p[ch]) - int32_t(q[ch])));
    }
    return uint16_t(best);
}

// Canvas pixel value = max(value, v), also against a concurrent writer.
void raiseTo(uint16_t& cell, uint16_t v)
{
    // A failed exchange reloads old, and the loop ends once the cell holds v or more. Writers with
    // 200 and 300 leave 300 in either order. Relaxed order is enough, as no other data depends on
    // the cell.
    std::atomic_ref<uint16_t> a(cell);
    uint16_t old = a.load(std::memory_order_relaxed);
    while (old < v && !a.compare_exchange_weak(old, v, std::memory_order_relaxed)) {
    }
}

// Breadth-first growth from the centre; the fronts grow as the region needs.
void fillBrush(const BrushValues& v, float a)
{
    const int32_t R = v.radius;
    const float R2 = float(std::max(1, R * R));
    std::memset(MP_SP_Brush, 0, sizeof MP_SP_Brush);
    // Everything starts closed and only the disc is opened. With a radius of at most 510 the disc
    // spans 2 to 1022, so a neighbour of a reached pixel stays on the canvas and needs no bounds
    // check below.
    std::memset(MP_SP_BrushDone, 1, sizeof MP_SP_BrushDone);
    for (int32_t r = 0; r < kSide; ++r)
        for (int32_t c = 0; c < kSide; ++c) {
            const int32_t dx = c - kCentre, dy = r - kCentre;
            if (dx * dx + dy * dy <= int32_t(R2))
                MP_SP_BrushDone[size_t(r) * kSide + size_t(c)] = 0;
        }
    const float full = a * 65535.f;
    const size_t centre = size_t(kCentre) * kSide + kCentre;
    // The centre is painted whatever its edge strength, so the growth has a start even on an edge.
    MP_SP_Brush[centre] = uint16_t(int32_t(full));
    MP_SP_BrushDone[centre] = 2;
    std::vector<int16_t> front{int16_t(kCentre), int16_t(kCentre)}, next;
    static constexpr int32_t kNeighbours[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}}; // up, left, right, down
    int32_t steps = 0;
    while (!front.empty() && steps < kMaxFillSteps) {
        next.clear();
        for (size_t i = 0; i < front.size(); i += 2)
            for (const auto& n : kNeighbours) {
                const int32_t c = front[i] + n[0], r = front[i + 1] + n[1];
                const size_t k = size_t(r) * kSide + size_t(c);
                // An edge pixel is neither painted nor passed through, but the region may still
                // grow around its end. A threshold of 65536 is above any 16-bit strength, so then
                // the whole disc fills.
                if (MP_SP_BrushDone[k] != 0 || int32_t(MP_SP_BrushLumBase[k]) >= v.threshold)
                    continue;
                const int32_t dx = c - kCentre, dy = r - kCentre;
                // A parabola over the straight distance, not over the path taken: at full strength
                // with R = 100, a pixel 50 away gets 0.75 x 65535 = 49151. At the rim it is 0.
                MP_SP_Brush[k] = uint16_t(int32_t((R2 - float(dy * dy) - float(dx * dx)) * full / R2));
                MP_SP_BrushDone[k] = 2;
                next.push_back(int16_t(c));
                next.push_back(int16_t(r));
            }
        front.swap(next);
        ++steps;
    }
    // Fronts hold c, r pairs, hence half the size.
    MP_SP_Brush1am = MP_SP_Brush2am = int32_t(front.size() / 2);
}

} // namespace

// The factor is 1 / 65535. An exponent below 1 lifts small excesses: with edge 1 it is 0.75, and
// an excess of 4096, a sixteenth of the range, costs about an eighth of the energy. Edge 0 makes
// the whole table 0.
void MP_TaskPre_CalcSPBrush(TaskFuncParams t)
{
    const auto& v = *static_cast<const BrushValues*>(t.values);
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_SP_BrushEdgeTable[i] = uint16_t(
            std::min(65535, int32_t(std::pow(float(i) * 0.000015259022f, 1.f - 0.25f * v.edge) * v.edge * 65535.f)));
}

void MP_TaskCopy_CalcSPBrush(TaskFuncParams t)
{
    const auto& v = *static_cast<const BrushValues*>(t.values);
    for (int32_t r = t.yfrom; r < t.yto; ++r) {
        // Positions beyond the image repeat its border, so later passes can treat the canvas as
        // full. With the brush at x = 100, canvas columns 0 to 412 all show image column 0.
        const int32_t iy = std::clamp(v.y + r - kCentre, 0, v.sizey - 1);
        for (int32_t c = 0; c < kSide; ++c) {
            const int32_t ix = std::clamp(v.x + c - kCentre, 0, v.sizex - 1);
            const uint16_t* s = v.image + (size_t(iy) * size_t(v.sizex) + size_t(ix)) * 3;
            std::memcpy(MP_SP_BrushPic + (size_t(r) * kSide + size_t(c)) * 3, s, 6);
        }
    }
}

// Edge strengths are computed just inside the disc; the rest is set to 65535, which acts as a
// wall. It reads rows outside its own band, so copying and smoothing must be complete before it
// starts.
void MP_TaskGradient_CalcSPBrush(TaskFuncParams t)
{
    const auto& v = *static_cast<const BrushValues*>(t.values);
    const int32_t Rg = v.edgeRadius;
    for (int32_t r = t.yfrom; r < t.yto; ++r) {
        uint16_t* row = MP_SP_BrushLumBase + size_t(r) * kSide;
        const int32_t m = std::abs(r - kCentre);
        if (m > Rg) {
            std::fill(row, row + kSide, uint16_t(65535));
            continue;
        }
        // Half the chord of the disc at this row. With radius 5, a row 3 away from the centre has
        // o = 4 and covers columns 508 to 515.
        const int32_t o = int32_t(std::sqrt(float(Rg * Rg - m * m)));
        for (int32_t c = 0; c < kSide; ++c)
            row[c] = (c >= kCentre - o && c <= kCentre - 1 + o) ? edgeStrength(c, r) : uint16_t(65535);
    }
}

void MP_TaskRayCast_CalcSPBrush(TaskFuncParams t)
{
    const auto& v = *static_cast<const BrushValues*>(t.values);
    const float R = float(v.radius);
    for (int32_t i = t.yfrom; i < t.yto; ++i) {
        const float phi = 6.2831855f * float(i) / float(v.rays);
        float dx = -float(int32_t(std::sin(phi) * R)), dy = -float(int32_t(std::cos(phi) * R));
        const float length = std::sqrt(dx * dx + dy * dy);
        // A ray too short to have a direction writes only the centre.
        const int32_t step = length > 0.f ? int32_t(65536.f / length) : 65536;
        if (length > 0.f) {
            dx /= length;
            dy /= length;
        }
        // Position and direction are 16.16 fixed point, and one step moves the ray by one pixel
        // length.
        const int32_t sx = int32_t(dx * 65536.f), sy = int32_t(dy * 65536.f);
        int32_t px = kCentre << 16, py = kCentre << 16;
        int32_t E = 65535;
        while (E > 0) {
            const int32_t c = px >> 16, r = py >> 16;
            // Keeps one pixel of margin, because the four neighbours are written too.
            if (c < 1 || c > kSide - 2 || r < 1 || r > kSide - 2)
                break;
            const uint16_t val = uint16_t((int64_t(E) * v.strength) >> 14);
            const size_t k = size_t(r) * kSide + size_t(c);
            // The plus shape closes the gaps between neighbouring rays.
            for (size_t n : {k, k - kSide, k - 1, k + 1, k + kSide})
                raiseTo(MP_SP_Brush[n], val);
            // The edge cost is taken after writing, so the edge pixel itself keeps the ray's value
            // and the pixels behind it get less.
            const int32_t s = MP_SP_BrushLumBase[k];
            if (s > v.threshold)
                E -= MP_SP_BrushEdgeTable[s - v.threshold];
            // Without edges a ray fades to 0 over its own length: at length 100 a step costs 655,
            // which uses up 65535 after about 100 steps.
            E -= step;
            px += sx;
            py += sy;
        }
    }
}

// The shape is rebuilt from the image in modes 1 and 2. Any other mode skips to the softening,
// which then works on the brush as the last call left it, on top of earlier softening.
void MP_UI_CalcSPBrush(int mode, int x, int y, int width, int height, const unsigned short* image, float size,
                       float strength, float edge, float softness)
{
    size = unit(size);
    strength = unit(strength);
    edge = unit(edge);
    softness = unit(softness);
    BrushValues v;
    v.sizex = width;
    v.sizey = height;
    v.image = image;
    v.x = x;
    v.y = y;
    v.radius = std::max(1, int32_t(510.f * size));
    v.edgeRadius = std::max(1, int32_t(509.f * size));
    v.strength = int32_t(16384.f * strength);
    const float e = edge < 0.001f ? 0.f : edge;
    // The small exponent makes low settings count: an edge of 0.5 becomes about 0.89.
    v.edge = std::pow(e, 0.166f);
    // Falls as the edge value rises: about 2020 for a setting of 0.5 and 20 for 1. Near zero it is
    // 65536, which no edge strength reaches, so edges are ignored.
    v.threshold = v.edge < 0.001f ? 65536 : int32_t((1.f - v.edge) * 16384.f + (1.f - 0.99f * v.edge) * 2048.f);
    // The template points at v rather than copying it, so v.rays, set further down, still reaches
    // the ray pass.
    const TaskFuncParams tpl = MP_taskTemplate(nullptr, &v);
    if (v.edge != MP_SP_BrushEdgeDetect) {
        MP_SP_BrushEdgeDetect = v.edge;
        MP_runTablePass(MP_TaskPre_CalcSPBrush, tpl, 65536);
    }
    const bool shaped = (mode == 1 || mode == 2) && image != nullptr && width > 0 && height > 0;
    if (shaped) {
        MP_runRowPass(MP_TaskCopy_CalcSPBrush, tpl, kSide);
        // Smooths only the rows around the brush: radius 100 gives k = 414 and rows 414 to 609.
        // Radii 1 and 2 give k = 512, no rows, and the blur is left out.
        const int32_t k = std::min(kCentre, kCentre + 2 - v.radius);
        if (kSide - 2 * k > 0)
            MP_MT_BlurUnsignedShort3BufferKernelSize(4, 1, kSide, kSide - 2 * k, MP_SP_BrushPic + size_t(k) * kSide * 3,
                                                     MP_SP_BrushPic + size_t(k) * kSide * 3, 6, 6);
        MP_runRowPass(MP_TaskGradient_CalcSPBrush, tpl, kSide);
        if (mode == 2) {
            fillBrush(v, strength);
        } else {
            // Rays only ever raise a value, so the old brush has to be cleared first.
            std::memset(MP_SP_Brush, 0, sizeof MP_SP_Brush);
            // One ray per pixel of circumference, 628 for radius 100, so the rays end about one
            // pixel apart.
            v.rays = std::max(1, int32_t(float(v.radius) * 6.2831855f));
            MP_runRowPass(MP_TaskRayCast_CalcSPBrush, tpl, v.rays);
        }
    }
    // Softness 0.25 with radius 200 gives 0.125 x 200 x 0.1 = 2.5, so n = 2. Below radius 10 n is
    // 0 and softness has no effect.
    const int32_t n = int32_t(std::pow(softness, 1.5f) * float(v.radius) * 0.1f);
    if (n == 1)
        MP_MT_BlurUnsignedShortBufferKernelSize(1, 1, kSide, kSide, MP_SP_Brush, MP_SP_Brush, 2, 2);
    else if (n >= 2)
        MP_MT_BlurUnsignedShortBufferKernelSize(n, 2, kSide, kSide, MP_SP_Brush, MP_SP_Brush, 2, 2);
}

void MP_UI_ClearSPBrush() { std::memset(MP_SP_Brush, 0, sizeof MP_SP_Brush); }
// Points at the static canvas: the caller must not free it, and the next calculation changes its
// content.
unsigned short* MP_UI_GetSPBrushPointer() { return MP_SP_Brush; }
unsigned short* MP_UI_GetSPLumBaseBrushPointer() { return MP_SP_BrushLumBase; }
int MP_UI_GetSPBrushFrontLeft() { return MP_SP_Brush1am; }

float MP_UI_MatchSPBrushSizeToReferenceSize(int width, int height, float size)
{
    // The reference is 24 million pixels: 3000 x 2000 halves the size, 6000 x 4000 and larger
    // leave it as it is. Multiplying as float avoids an int overflow.
    const float f = std::sqrt(float(width) * float(height) / 24000000.f);
    return size * std::clamp(f, 0.f, 1.f);
}

// ---- Brush into a mask ---------------------------------------------------------------------

namespace {

struct MaskValues : TaskValues {
    uint16_t* mask = nullptr;
    int32_t x = 0, y = 0;
    int32_t c0 = 0, c1 = 0, r0 = 0; // canvas columns [c0, c1), first canvas row
    int32_t level = 0, direction = 0;
    int32_t blur = 4;
    const uint16_t* copy = nullptr; // scratch copy of the mask (smoothing)
};

// The canvas rectangle over the image: false when it is empty.
bool canvasWindow(MaskValues& v, int32_t x, int32_t y, int32_t width, int32_t height, int32_t& rows)
{
    v.x = x;
    v.y = y;
    v.sizex = width;
    v.sizey = height;
    // Canvas column c lies over image column x + c - 512. With x = 100 and width 300, columns 412
    // to 711 cover the image. A brush wholly off the image gives an empty range and the result
    // false.
    v.c0 = std::max(0, kCentre - x);
    v.c1 = std::min(kSide, width - x + kCentre);
    v.r0 = std::max(0, kCentre - y);
    rows = std::min(kSide, height - y + kCentre) - v.r0;
    return width > 0 && height > 0 && v.c1 > v.c0 && rows > 0;
}

} // namespace

void MP_Task_ClrSPBrushToMask(TaskFuncParams t)
{
    const auto& v = *static_cast<const MaskValues*>(t.values);
    const int32_t L = v.level;
    for (int32_t r = v.r0 + t.yfrom; r < v.r0 + t.yto; ++r) {
        const uint16_t* brush = MP_SP_Brush + size_t(r) * kSide;
        // Shifted so that a canvas column indexes the mask directly; only columns c0 to c1 - 1 lie
        // inside the image row.
        uint16_t* row = v.mask + size_t(v.y + r - kCentre) * size_t(v.sizex) + (v.x - kCentre);
        for (int32_t c = v.c0; c < v.c1; ++c) {
            const int32_t m = row[c];
            if ((v.direction == 1 && m < L) || (v.direction == -1 && m > L)) {
                // The weight is at most 8191 of 16384, so one pass goes just under half way. At
                // full brush and level 65535, a 0 becomes 32763 and after the second pass 49146.
                // The sum stays within 16384 x 65535 and fits an int.
                const int32_t w = brush[c] >> 3;
                row[c] = uint16_t(((16384 - w) * m + L * w) >> 14);
            }
        }
    }
}

void MP_UI_ClrSPBrushToMask(int x, int y, int width, int height, unsigned short* mask, unsigned short level,
                            int direction)
{
    MaskValues v;
    int32_t rows = 0;
    if (mask == nullptr || (direction != 1 && direction != -1) || !canvasWindow(v, x, y, width, height, rows))
        return;
    v.mask = mask;
    v.level = level;
    v.direction = direction;
    // The second pass starts from the result of the first. Bands touch only their own rows, so
    // their order within a pass does not matter.
    for (int pass = 0; pass < 2; ++pass)
        MP_runRowPass(MP_Task_ClrSPBrushToMask, MP_taskTemplate(nullptr, &v), rows);
}

void MP_UI_AddSPBrushToMask(int x, int y, int width, int height, unsigned short* mask)
{
    MP_UI_ClrSPBrushToMask(x, y, width, height, mask, 65535, 1);
}
void MP_UI_SubSPBrushToMask(int x, int y, int width, int height, unsigned short* mask)
{
    MP_UI_ClrSPBrushToMask(x, y, width, height, mask, 0, -1);
}
// Mask values already at or above the level stay as they are.
void MP_UI_AddSPBrushToMaskClip(int x, int y, int width, int height, unsigned short* mask, unsigned short level)
{
    MP_UI_ClrSPBrushToMask(x, y, width, height, mask, level, 1);
}
void MP_UI_SubSPBrushToMaskClip(int x, int y, int width, int height, unsigned short* mask, unsigned short level)
{
    MP_UI_ClrSPBrushToMask(x, y, width, height, mask, level, -1);
}

int MP_CalcBlurBrushSizeFromImageSize(int width, int height)
{
    const float P = float(width) * float(height) / 1000000.f;
    // Half-widths for below 8, below 33 and from 33 million pixels, so the squares are 9, 11 or 13
    // pixels wide; 4000 x 3000 takes 5.
    return P < 8.f ? 4 : (P < 33.f ? 5 : 6);
}

// Means are read from the copy and written to the mask, so a smoothed pixel never feeds into its
// neighbours and the bands stay independent.
void MP_Task_BlurSPBrushToMask(TaskFuncParams t)
{
    const auto& v = *static_cast<const MaskValues*>(t.values);
    const int32_t b = v.blur;
    for (int32_t r = v.r0 + t.yfrom; r < v.r0 + t.yto; ++r) {
        const uint16_t* brush = MP_SP_Brush + size_t(r) * kSide;
        const int32_t my = v.y + r - kCentre;
        // The square is cut at the image border and the divisor counts only what is left: with b =
        // 4 the corner pixel averages 5 x 5 = 25 values.
        const int32_t ylo = std::max(0, my - b), yhi = std::min(v.sizey - 1, my + b);
        uint16_t* row = v.mask + size_t(my) * size_t(v.sizex);
        for (int32_t c = v.c0; c < v.c1; ++c) {
            const int32_t B = brush[c];
            // Such values have weight 0 after the division by 8, so the costly sum is skipped.
            if (B <= 7)
                continue;
            const int32_t mx = v.x + c - kCentre;
            const int32_t xlo = std::max(0, mx - b), xhi = std::min(v.sizex - 1, mx + b);
            int64_t sum = 0;
            for (int32_t yy = ylo; yy <= yhi; ++yy) {
                const uint16_t* s = v.copy + size_t(yy) * size_t(v.sizex);
                for (int32_t xx = xlo; xx <= xhi; ++xx)
                    sum += s[xx];
            }
            const int64_t M = sum / (int64_t(yhi - ylo + 1) * (xhi - xlo + 1));
            const int64_t w = B / 8;
            row[mx] = uint16_t((M * w + (16384 - w) * int64_t(row[mx])) >> 14);
        }
    }
}

void MP_UI_BlurSPBrushToMask(int x, int y, int width, int height, unsigned short* mask)
{
    MaskValues v;
    int32_t rows = 0;
    if (mask == nullptr || !canvasWindow(v, x, y, width, height, rows))
        return;
    // Without this buffer the mask is left unchanged and the caller is not told.
    auto* copy = static_cast<uint16_t*>(MP_UpdateBuffer(size_t(width) * size_t(height) * 2));
    if (copy == nullptr)
        return;
    v.mask = mask;
    v.blur = MP_CalcBlurBrushSizeFromImageSize(width, height);
    v.copy = copy;
    const int32_t b = v.blur;
    // Copies only what the task can read, the canvas window widened by b: with x = 2000, b = 5 and
    // a width of 6000, columns 1483 to 2516. The rest of the buffer is not filled, so a larger
    // reach in the task needs a larger rectangle here. The copy keeps the mask's stride, so the
    // same index fits both.
    const int32_t xa = std::clamp(x - b - kCentre, 0, width), xb = std::clamp(x + b + kCentre, 0, width);
    const int32_t ya = std::clamp(y - b - kCentre, 0, height), yb = std::clamp(y + b + kCentre, 0, height);
    for (int32_t yy = ya; yy < yb; ++yy)
        std::memcpy(copy + size_t(yy) * size_t(width) + xa, mask + size_t(yy) * size_t(width) + xa,
                    size_t(xb - xa) * 2);
    MP_runRowPass(MP_Task_BlurSPBrushToMask, MP_taskTemplate(nullptr, &v), rows);
}
