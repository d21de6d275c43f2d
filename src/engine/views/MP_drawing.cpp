// Markers, grids, lines, dashed circles and the curve pictures of the interface.
#include "engine/views/MP_drawing.h"

#include "engine/MP_math.h"
#include "engine/MP_spline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Rasterises markers, grids, lines, circles and curve pictures into buffers the caller owns.
// Marker and WalkLine only produce positions and pass them to a callable, so the plain, blended, 3
// x 3 and ARGB variants share one geometry; LatitudeTop and SuperquadricShape do the same for the
// picture pairs. Clipping happens in SetPixel or in the callable itself, since PixelAt does not
// check. Pictures with layers depend on paint order: background or grid first, then curve, then
// node markers. The only state kept between calls is the EV range read by MP_UI_calcHDRDynamik.
constexpr float kTwoPi = 6.2831855f;

inline unsigned short* PixelAt(unsigned short* buf, int stride, int x, int y)
{
    // The stride counts pixels, not samples: with stride 100, pixel (2, 1) starts at sample (100 +
    // 2) x 3 = 306. Widening to size_t before multiplying keeps big pictures from overflowing int.
    // The caller must have clipped x and y.
    return buf + (size_t(y) * size_t(stride) + size_t(x)) * 3;
}

inline void SetPixel(unsigned short* buf, int W, int H, int stride, int x, int y, int r, int g, int b)
{
    if (x < 0 || y < 0 || x >= W || y >= H)
        return;
    unsigned short* p = PixelAt(buf, stride, x, y);
    // The casts keep the low 16 bits and do not saturate, so components have to arrive within
    // 0..65535.
    p[0] = (unsigned short)r;
    p[1] = (unsigned short)g;
    p[2] = (unsigned short)b;
}

// The marker square; `put` receives the pixel and the marker's value.
template <class Put>
void Marker(int x, int y, int W, int H, int radius, Put put)
{
    // std::clamp needs its lower bound not above its upper one; for W = 2 the plain W - 2 would be
    // 0, below 1, hence the max.
    x = std::clamp(x, 1, std::max(1, W - 2));
    y = std::clamp(y, 1, std::max(1, H - 2));
    for (int py = y - radius; py <= y + radius; ++py)
        for (int px = x - radius; px <= x + radius; ++px) {
            // Still needed after the clamp above: radius 4 around x = 1 reaches column -3. The
            // blending callable of MP_paintPointOpacity addresses its pixel unchecked and relies
            // on this test.
            if (px < 0 || py < 0 || px >= W || py >= H)
                continue;
            const bool edge = px == x - radius || px == x + radius || py == y - radius || py == y + radius;
            put(px, py, edge ? 0x3FFF : 0xFFFF);
        }
}

// The points a line visits: floor(length) steps from the start, each at the
// middle of its step, truncated; a zero-length line visits its start once.
template <class Visit>
void WalkLine(float x0, float y0, float x1, float y1, int maxSteps, Visit visit)
{
    const float dx = x1 - x0, dy = y1 - y0;
    const float length = std::sqrt(dx * dx + dy * dy);
    int n = 1;
    float ux = 0.0f, uy = 0.0f;
    if (length > 0.0f) {
        // Keeps the conversion to int below in range; an infinite length ends here too.
        if (!(length < 2.0e9f))
            return;  // no picture has that many pixels; also catches NaN
        n = int(length);
        // A length between 0 and 1, say 0.6, truncates to no steps and draws nothing, whereas a
        // length of exactly 0 keeps n = 1 and paints the start.
        if (n < 1)
            return;
        ux = dx / length;
        uy = dy / length;
    }
    n = std::min(n, maxSteps);
    for (int i = 0; i < n; ++i) {
        // From (0, 0) to (4, 0) t runs 0.5, 1.5, 2.5, 3.5, which truncates to columns 0 to 3;
        // column 4 belongs to whatever line continues from there.
        const float t = float(i) + 0.5f;
        visit(int(x0 + t * ux), int(y0 + t * uy));
    }
}

} // namespace

void MP_paintPoint(int x, int y, int W, int H, int stride, int radius, unsigned short* buf)
{
    if (!buf)
        return;
    Marker(x, y, W, H, radius, [&](int px, int py, int v) { SetPixel(buf, W, H, stride, px, py, v, v, v); });
}

void MP_paintPointOpacity(int x, int y, int W, int H, int stride, int radius, float opacity, unsigned short* buf)
{
    if (!buf)
        return;
    // The weight is in 256ths: opacity 0.5 gives 128, so 0xFFFF over a black sample becomes 128 x
    // 65535 >> 8 = 32767. With opacity within 0..1 the products fit an int.
    const int a = int(opacity * 256.0f);
    Marker(x, y, W, H, radius, [&](int px, int py, int v) {
        unsigned short* p = PixelAt(buf, stride, px, py);
        for (int c = 0; c < 3; ++c)
            p[c] = (unsigned short)((a * v + int(p[c]) * (256 - a)) >> 8);
    });
}

void MP_paintPixel(int x, int y, int W, int H, int stride, unsigned short* buf, int r, int g, int b)
{
    if (buf)
        SetPixel(buf, W, H, stride, x, y, r, g, b);
}

void MP_UI_paintGrid(unsigned short* buf, int W, int H, int stride, int divisions)
{
    // No division has no line position (0 / 0).
    if (!buf || divisions < 1 || W < 1 || H < 1)
        return;
    // Averages the sample with 0xBFFF (49151): 0 becomes 24575 and 65535 becomes 57343. The small
    // excess over half of 49151 makes a sample already at 49151 stay there despite truncation.
    auto halfway = [](unsigned short* p) {
        for (int c = 0; c < 3; ++c)
            p[c] = (unsigned short)int(float(p[c]) * 0.5f + 24575.625f);
    };
    // Runs to divisions inclusive so that both borders get a line. Rows count up from the bottom:
    // H = 101 and 5 divisions give rows 100, 80, 60, 40, 20, 0. An inner crossing on even
    // coordinates is blended by both the row and the column pass.
    for (int i = 0; i <= divisions; ++i) {
        const int row = int(float(H - 1) - float(i) * float(H - 1) / float(divisions));
        const int col = int(float(i) * float(W - 1) / float(divisions));
        if (row >= 0 && row < H)
            for (int x = 0; x < W; x += 2) {
                unsigned short* p = PixelAt(buf, stride, x, row);
                if (row == 0 || row == H - 1)
                    p[0] = p[1] = p[2] = 0xBFFF;
                else
                    halfway(p);
            }
        if (col >= 0 && col < W)
            for (int y = 0; y < H; y += 2) {
                unsigned short* p = PixelAt(buf, stride, col, y);
                if (col == 0 || col == W - 1)
                    p[0] = p[1] = p[2] = 0xBFFF;
                else
                    halfway(p);
            }
    }
}

int MP_lineToBuffer(unsigned short* buf, int W, int H, int r, int g, int b, float x0, float y0, float x1, float y1)
{
    if (!buf)
        return -2;
    // Without a step cap, points outside the picture are walked and dropped, so a line that starts
    // outside still shows the part that lies inside.
    WalkLine(x0, y0, x1, y1, INT32_MAX, [&](int x, int y) { SetPixel(buf, W, H, W, x, y, r, g, b); });
    return 0;
}

int MP_lineToBufferOpacity(unsigned short* buf, int W, int H, int r, int g, int b, float x0, float y0, float x1,
                           float y1, float opacity)
{
    if (!buf)
        return -2;
    const int v[3] = {r, g, b};
    WalkLine(x0, y0, x1, y1, INT32_MAX, [&](int x, int y) {
        if (x < 0 || y < 0 || x >= W || y >= H)
            return;
        unsigned short* p = PixelAt(buf, W, x, y);
        // The weights add up to 1, so an opacity within 0..1 keeps the result inside the 16-bit
        // range.
        for (int c = 0; c < 3; ++c)
            p[c] = (unsigned short)int(float(p[c]) * (1.0f - opacity) + float(v[c]) * opacity);
    });
    return 0;
}

int MP_lineToBuffer3x3(unsigned short* buf, int W, int H, int r, int g, int b, float x0, float y0, float x1,
                       float y1)
{
    if (!buf)
        return -2;
    WalkLine(x0, y0, x1, y1, INT32_MAX, [&](int x, int y) {
        // Neighbouring steps stamp overlapping blocks. That is harmless while the colour is set
        // outright; a blend here would build up along the line.
        for (int oy = -1; oy <= 1; ++oy)
            for (int ox = -1; ox <= 1; ++ox)
                SetPixel(buf, W, H, W, x + ox, y + oy, r, g, b);
    });
    return 0;
}

int MP_lineToArgbPitchBuffer(uint32_t* buf, int pitch, int W, int H, int r, int g, float x0, float y0, float x1,
                             float y1, int b)
{
    if (!buf)
        return -2;
    const uint32_t colour = 0xFF000000u | (uint32_t(r & 0xFF) << 16) | (uint32_t(g & 0xFF) << 8) | uint32_t(b & 0xFF);
    WalkLine(x0, y0, x1, y1, std::max(0, H), [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < W && y < H)
            buf[size_t(x) + size_t(pitch) * size_t(y)] = colour;
    });
    return 0;
}

void MP_paintCircle(int dash, int W, int H, unsigned short* buf, int r, int g, float cx, float cy, float radius, int b)
{
    if (!buf || W < 1 || H < 1)
        return;
    const float side = float(std::min(W, H));
    // About one step per pixel of circumference, plus one: for a 100 x 100 buffer and radius 0.5
    // the circle is 25 pixels in radius, m is about 158.1 and 158 steps are taken.
    const float m = kTwoPi * radius * side * 0.5f + 1.0f;
    // Written as a negated range so that NaN fails it too; it also turns away negative radii and
    // bounds the loop.
    if (!(m >= 1.0f && m < 1.0e8f))
        return;
    const int count = int(m), period = std::max(1, dash);
    const float radiusPx = side * 0.5f * radius, mx = float(W) * cx, my = float(H) * cy;
    for (int i = 0; i < count; ++i) {
        // The first period / 2 + 1 steps of each period are drawn: dash 10 paints steps 0 to 5 and
        // leaves 6 to 9 open. Dash 1 or 2 never skips, which gives a solid circle.
        if (i % period > period / 2)
            continue;
        // Angle 0 lies straight below the centre, because sine drives x, cosine drives y and y
        // grows downwards.
        const float a = float(i) / m * kTwoPi;
        SetPixel(buf, W, H, W, int(std::sin(a) * radiusPx + mx), int(std::cos(a) * radiusPx + my), r * 256, g * 256,
                 b * 256);
    }
}

int MP_UI_paintGradationsSpline(unsigned short* buf, int W, int H, int stride, const float nodes[12], int kind)
{
    if (!buf || !nodes)
        return -2;
    if (W < 1 || H < 1)
        return 0;
    MP_UI_paintGrid(buf, W, H, stride, 5);
    const float* n = nodes;
    for (int i = 0; i < W; ++i) {
        // The nodes are stored as x, y pairs, but the call takes the six x values first and then
        // the six y values.
        const float y = MP_cubicSpline(0, float(i) / float(W), n[0], n[2], n[4], n[6], n[8], n[10], n[1], n[3], n[5],
                                       n[7], n[9], n[11]);
        int c[3] = {52000, 52000, 52000};
        if (y < 0.0f)
            c[0] = 16000, c[1] = 16000, c[2] = 52000;
        else if (y > 1.0f)
            c[0] = 52000, c[1] = 22000, c[2] = 16000;
        // Index of the channel left at full strength while the other two are halved: kind 1 turns
        // the neutral 52000 triple into 52000, 26000, 26000. Other kinds give -1 and keep the
        // colour.
        const int keep = (kind == 1 || kind == 5) ? 0 : (kind == 2 || kind == 6) ? 1 : (kind == 3 || kind == 7) ? 2 : -1;
        if (keep >= 0)
            for (int k = 0; k < 3; ++k)
                if (k != keep)
                    c[k] /= 2;
        // Far outside the range the curve sits on the border row anyway.
        const float yc = std::isnan(y) ? 0.0f : std::clamp(y, -2.0f, 3.0f);
        // Turns the curve upside down, as row 0 is the top: with H = 100, y = 0.25 lands on row
        // 75. y = 0 would give row 100, hence the clamp to 99.
        const int o = std::clamp(H - int(yc * float(H)), 0, H - 1);
        for (int row = o - 1; row <= o + 1; ++row)
            SetPixel(buf, W, H, stride, i, std::clamp(row, 0, H - 1), c[0], c[1], c[2]);
    }
    // Painted last so the nodes lie over the curve. A node at y = 0 or y = 1 is moved one row
    // inwards by the clamp in Marker.
    for (int k = 0; k < 6; ++k)
        MP_paintPointOpacity(int(float(W) * n[2 * k]), H - int(float(H) * n[2 * k + 1]), W, H, stride, 4, 0.5f, buf);
    return 0;
}

namespace {

void FillArgb(uint32_t* dst, int W, int H, int stride, uint32_t colour)
{
    // Writes W pixels per row and leaves the padding up to the stride alone.
    for (int y = 0; y < H; ++y)
        std::fill_n(dst + size_t(y) * size_t(stride), W, colour);
}

// The first row under y = x^exponent in column i.
int LatitudeTop(int i, int W, int H, float exponent)
{
    // For W = 100, H = 80, exponent 2 and column 25 the power is 0.0625, so top is 75 and rows 75
    // to 79 are filled. A result of H means an empty column, which is also what NaN turns into.
    const float top = (1.0f - MP_pow(float(i) / float(W), exponent)) * float(H);
    return std::isnan(top) ? H : int(std::clamp(top, 0.0f, float(H)));
}

// Half the width of the superquadric shape in row i.
int SuperquadricHalfWidth(int i, int W, int H, float exponent)
{
    // The floor keeps 2 / e finite when the exponent is zero or negative.
    const double e = std::max(double(exponent), 1.0e-3);
    const double half = double(H) * 0.5;
    const double t = half > 0.0 ? std::min(1.0, std::fabs(double(i) - half) / half) : 0.0;
    const float inner = float(std::pow(t, 2.0 / e));
    // Solves |x|^(2/e) + |y|^(2/e) = 1 for x. Exponent 1 gives an ellipse: with W = 200, H = 100
    // and row 25, t is 0.5, inner 0.25 and the half width 86. Exponent 2 gives a diamond.
    const double c = 0.5 * double(W) * std::pow(std::max(0.0, 1.0 - double(inner)), e / 2.0);
    return int(std::min(c, double(W)));
}

// The superquadric shape in white: `put` sets one pixel.
template <class Put>
void SuperquadricShape(int W, int H, float exponent, Put put)
{
    for (int i = 0; i < H; ++i) {
        const int c = SuperquadricHalfWidth(i, W, H, exponent);
        // Covers 2c columns: half width 86 in a picture 200 wide fills columns 14 to 185, and c =
        // 0 leaves the row empty.
        for (int x = std::max(0, W / 2 - c); x <= std::min(W - 1, W / 2 + c - 1); ++x)
            put(x, i);
    }
    // The axes are drawn in full because the shape thins out to nothing towards its tips; row 0,
    // for one, has half width 0.
    for (int i = 0; i < H && W / 2 < W; ++i)
        put(W / 2, i);
    if (W >= 2)
        for (int x = 0; x <= W - 2; ++x)
            put(x, H / 2);
}

} // namespace

int MP_UI_argb_paintOptimizeLatitudeExponent(uint32_t* dst, int W, int H, int stride, float exponent)
{
    if (!dst)
        return -2;
    FillArgb(dst, W, H, stride, 0xFF2E2E2Eu);
    for (int i = 0; i < W; ++i) {
        const uint32_t g = uint32_t(int(float(i) / float(W) * 255.0f));
        for (int y = LatitudeTop(i, W, H, exponent); y < H; ++y)
            dst[size_t(y) * size_t(stride) + size_t(i)] = 0xFF000000u | g * 0x010101u;
    }
    return 0;
}

int MP_UI_paintOptimizeLatitudeExponent(unsigned short* buf, int W, int H, int stride, float exponent)
{
    if (!buf)
        return -2;
    // Nothing is cleared first, unlike in the ARGB version: pixels above the curve keep what the
    // buffer held, so the caller prepares the background.
    for (int i = 0; i < W; ++i) {
        const int g = int(float(i) / float(W) * 65535.0f);
        for (int y = LatitudeTop(i, W, H, exponent); y < H; ++y)
            SetPixel(buf, W, H, stride, i, y, g, g, g);
    }
    return 0;
}

int MP_UI_argb_paintSuperquadricKernel(uint32_t* dst, int W, int H, int stride, float exponent)
{
    if (!dst)
        return -2;
    FillArgb(dst, W, H, stride, 0xFF2E2E2Eu);
    if (W > 0 && H > 0)
        SuperquadricShape(W, H, exponent, [&](int x, int y) { dst[size_t(y) * size_t(stride) + size_t(x)] = 0xFFFFFFFFu; });
    return 0;
}

int MP_UI_paintSuperquadricKernel(unsigned short* buf, int W, int H, int stride, float exponent)
{
    if (!buf)
        return -2;
    if (W > 0 && H > 0)
        SuperquadricShape(W, H, exponent, [&](int x, int y) { SetPixel(buf, W, H, stride, x, y, 0xFFFF, 0xFFFF, 0xFFFF); });
    return 0;
}

namespace {
// The exposure range the dynamics ratio reads; nothing sets it.
float g_EVmin = 0.0f, g_EVmax = 0.0f, g_EVmin2 = 0.0f;
} // namespace

double MP_UI_calcHDRDynamik(const void* /*unused*/, float* low, float* high)
{
    // An empty range has no dynamics: 0 / 0 would hand NaN to the caller.
    const float range = g_EVmax - g_EVmin;
    // With an empty range both outputs stay 0 and the function returns 1.0, because the last line
    // divides only by a positive l.
    float l = 0.0f, h = 0.0f;
    if (range > 0.0f) {
        l = std::pow((g_EVmin2 - g_EVmin) / range, 1.39f);
        h = std::pow(range * (1.0f / range), 1.39f);
    }
    if (low)
        *low = l;
    if (high)
        *high = h;
    return l > 0.0f ? double(h) / double(l) : 1.0;
}
