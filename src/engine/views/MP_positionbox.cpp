// Picker pictures and the brush cursor.
#include "engine/views/MP_positionbox.h"

#include "engine/MP_calc.h"
#include "engine/MP_preview.h"
#include "engine/MP_spline.h"
#include "engine/MP_tables.h"
#include "engine/views/MP_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

// Paints the pictures of the parameter pickers and the cursor picture of the brush. A picker call
// starts from a zeroed 16-bit RGB buffer of its own, lays down background and thumbnail, lets one
// mode function draw over them through a Box, and reduces the result to opaque 8-bit pixels. The
// drawing order inside a mode matters, since later strokes go over earlier ones. The brush part
// shares no data with the pickers: it turns shape and strength into alpha and keeps the picture in
// MP_Brush_buffer until one of the keys below changes.
int MP_Brush_type = -1, MP_Brush_sx = 0, MP_Brush_sy = 0, MP_Brush_red = 0, MP_Brush_grn = 0, MP_Brush_blu = 0;
float MP_Brush_opacity = 0.0f;

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kGrey = 52000, kWhite = 0xFFFF;

struct Box {
    unsigned short* buf;
    int W, H;
    float X(const float* v, int i) const { return float(W) * v[2 * i]; }
    float Y(const float* v, int i) const { return float(H) * v[2 * i + 1]; }
    void Marker(const float* v, int i) const { MP_paintPoint(int(X(v, i)), int(Y(v, i)), W, H, W, 4, buf); }
    // The white cross through a point and its marker.
    void Cross(const float* v) const
    {
        const float x = X(v, 0), y = Y(v, 0);
        MP_lineToBuffer(buf, W, H, kWhite, kWhite, kWhite, x, y - 8.0f, x, y + 8.0f);
        MP_lineToBuffer(buf, W, H, kWhite, kWhite, kWhite, x - 8.0f, y, x + 8.0f, y);
        Marker(v, 0);
    }
    void Resample(const unsigned short* picture, int w, int h) const
    {
        MP_UI_zoomPreviewPicture(picture, buf, float(W), float(H), float(W), float(w), float(h), 0.0f, 0.0f, float(w),
                                 float(h));
    }
};

// Uses one point, v[0] and v[1]. Styles other than 1, 2 and 3 show just the grid and the cross.
void Position(const Box& box, const float* v, int style)
{
    MP_UI_paintGrid(box.buf, box.W, box.H, box.W, 4);
    const float x = box.X(v, 0), y = box.Y(v, 0);
    if (style == 1) {
        // The sun: a black disc of rays, then yellow rays out of it; no cross.
        for (int k = 0; k < 64; ++k) {
            // 64 steps of pi / 32 make a full turn. The circle of radius 9 is about 57 pixels
            // round, so the rays lie close enough to fill the disc.
            const float a = float(k) * kPi / 32.0f;
            MP_lineToBuffer(box.buf, box.W, box.H, 0, 0, 0, x + float(int(9.0f * std::sin(a))),
                            y + float(int(9.0f * std::cos(a))), x, y);
        }
        for (int k = 0; k < 16; ++k) {
            // These 16 rays stand 22.5 degrees apart and run from radius 9, the rim of the disc,
            // to radius 18, which leaves the black centre free.
            const float a = float(k) * kPi / 8.0f, s = std::sin(a), c = std::cos(a);
            MP_lineToBuffer(box.buf, box.W, box.H, kWhite, kWhite, 0, x + 9.0f * s, y + 9.0f * c, x + 18.0f * s,
                            y + 18.0f * c);
        }
        return;
    }
    if (style == 2)
        box.Resample(MP_pic_mandelbrot, MP_MANDELBROT_SIZE, MP_MANDELBROT_SIZE);
    else if (style == 3)
        MP_lineToBuffer3x3(box.buf, box.W, box.H, kGrey, kGrey, kGrey, 0.0f, y, float(box.W), y);
    // The cross comes last so that neither the picture nor the grey line runs over it.
    box.Cross(v);
}

// Reads two points, v[0] to v[3], and draws the line through them well past both, not just the
// stretch between them.
void Direction(const Box& box, const float* v)
{
    MP_UI_paintGrid(box.buf, box.W, box.H, box.W, 4);
    const float ax = box.X(v, 0), ay = box.Y(v, 0), bx = box.X(v, 1), by = box.Y(v, 1);
    const float dx = bx - ax, dy = by - ay, length = std::sqrt(dx * dx + dy * dy);
    // Two equal points have no direction: only their markers are drawn.
    if (length > 0.0f) {
        // The unit direction times 1000 pixels. Points (50, 50) and (80, 90) are 50 apart, so ex =
        // 600 and ey = 800, and the line runs from (-550, -750) to (680, 890).
        const float ex = dx / length * 1000.0f, ey = dy / length * 1000.0f;
        MP_lineToBuffer3x3(box.buf, box.W, box.H, kGrey, kGrey, kGrey, ax - ex, ay - ey, bx + ex, by + ey);
    }
    box.Marker(v, 0);
    box.Marker(v, 1);
}

void Triangle(const Box& box, const float* v)
{
    for (int i = 0; i < 3; ++i) {
        // The remainder closes the outline: side 2 leads from point 2 back to point 0.
        const int j = (i + 1) % 3;
        MP_lineToBuffer(box.buf, box.W, box.H, kGrey, kGrey, kGrey, box.X(v, i), box.Y(v, i), box.X(v, j),
                        box.Y(v, j));
    }
    // A loop of its own, so that no side is drawn over a marker set before it.
    for (int i = 0; i < 3; ++i)
        box.Marker(v, i);
}

// Kinds 1 to 3 and 5 to 7 tint the bar mainly red, green or blue; other kinds are neutral. Kinds
// up to 3 rise evenly and carry ticks, higher ones rise with the square of the position and have
// none.
void GradientBar(const Box& box, int kind)
{
    int mul[3] = {255, 255, 255};
    if (kind == 1 || kind == 5)
        mul[0] = 255, mul[1] = 96, mul[2] = 64;
    else if (kind == 2 || kind == 6)
        mul[0] = 96, mul[1] = 255, mul[2] = 96;
    else if (kind == 3 || kind == 7)
        mul[0] = 96, mul[1] = 96, mul[2] = 255;
    const bool linear = kind <= 3;
    // The bar takes the bottom 12 rows, or the whole box when it is lower than that.
    const int first = std::max(0, box.H - 12);
    for (int col = 0; col < box.W; ++col) {
        const float t = float(col) / float(box.W);
        const int v = int((linear ? t : t * t) * 65535.0f);
        // Runs against the bar to stay visible: 38911 where the bar is black, down to about 6144
        // at its bright end.
        const unsigned short separator = (unsigned short)((77823 - v) >> 1);
        bool tick = false;
        // Ten ticks cut the width into eleven parts; a box 220 wide has them at columns 20, 40 and
        // so on to 200.
        for (int k = 1; linear && k <= 10; ++k)
            tick = tick || col == int(float(k) * float(box.W) / 11.0f);
        for (int row = first; row < box.H; ++row) {
            unsigned short* p = box.buf + (size_t(row) * size_t(box.W) + size_t(col)) * 3;
            if (row == first || tick)
                p[0] = p[1] = p[2] = separator;
            else
                for (int c = 0; c < 3; ++c)
                    p[c] = (unsigned short)((mul[c] * v) >> 8);
        }
    }
}

// Turns whatever the box already shows into a dimmed grey picture seen through the curve, then
// draws the bar and the curve over it. Needs twelve values, six x, y pairs; the spline call takes
// the six x first, then the six y.
void Curve(const Box& box, const float* v, int kind, int diagonal)
{
    float table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = MP_cubicSpline(1, float(i) / 255.0f, v[0], v[2], v[4], v[6], v[8], v[10], v[1], v[3], v[5], v[7],
                                  v[9], v[11]);
    float lr, lg, lb;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    // Fixed point with 16384 for 1.0. Weights that sum to about 1 keep the total below near 2^30,
    // inside an int.
    const int LR = int(lr * 16384.0f), LG = int(lg * 16384.0f), LB = int(lb * 16384.0f);
    const size_t pixels = size_t(box.W) * size_t(box.H);
    for (size_t i = 0; i < pixels; ++i) {
        unsigned short* p = box.buf + i * 3;
        // Weights summing a little above 1 must not index past the table.
        const int lum = std::min(65535, (LR * p[0] + LG * p[1] + LB * p[2]) >> 14);
        // One tenth of the plain luminance and nine tenths of the curve, at half brightness. White
        // with a curve value of 0.5 gives 0.55 x 32767 = 18021. The clamp catches a spline that
        // swings below 0.
        const int grey = int((float(lum) / 65535.0f * 0.1f + table[lum >> 8] * 0.9f) * 32767.0f);
        p[0] = p[1] = p[2] = (unsigned short)std::clamp(grey, 0, 65535);
    }
    // Must follow the grey conversion, which would take the tint out of the bar.
    GradientBar(box, kind);
    if (diagonal)
        MP_lineToBufferOpacity(box.buf, box.W, box.H, kWhite, kWhite, kWhite, 0.0f, float(box.H), float(box.W), 0.0f,
                               0.4f);
    MP_UI_paintGradationsSpline(box.buf, box.W, box.H, box.W, v, kind);
}

// Reads five values: the position in v[0] and v[1], then red, green and blue, where 1.0 is full.
void Colour(const Box& box, const float* v)
{
    box.Resample(MP_pic_colorcicle, MP_COLORCIRCLE_SIZE, MP_COLORCIRCLE_SIZE);
    const int colour[3] = {int(v[2] * 65535.0f), int(v[3] * 65535.0f), int(v[4] * 65535.0f)};
    // The right and bottom corners lie one past the last pixel. Each corner gets a triangle of the
    // chosen colour: in a box 200 wide, row 0 is coloured at columns 0 to 30 and 170 to 199.
    const int corners[4][2] = {{0, 0}, {box.W, 0}, {0, box.H}, {box.W, box.H}};
    for (const auto& corner : corners)
        for (int y = std::max(0, corner[1] - 30); y <= std::min(box.H - 1, corner[1] + 30); ++y)
            for (int x = std::max(0, corner[0] - 30); x <= std::min(box.W - 1, corner[0] + 30); ++x)
                if (std::abs(x - corner[0]) + std::abs(y - corner[1]) <= 30)
                    MP_paintPixel(x, y, box.W, box.H, box.W, box.buf, colour[0], colour[1], colour[2]);
    box.Cross(v);
}

} // namespace

// The modes are tested in the order of the parameters and the first one set wins. Without values
// the result is just background and thumbnail.
int MP_UI_positionBox(int imgW, int imgH, const unsigned short* image, int W, int H, uint32_t* dst,
                      const float* values, int bgR, int bgG, int bgB, int fillBackground, int showImage,
                      int modePosition, int modeDirection, int modeTriangle, int modeCurve, int modeColour,
                      int positionStyle, int curveKind, int diagonal)
{
    if (!dst || W < 1 || H < 1)
        return -2;
    const size_t pixels = size_t(W) * size_t(H);
    // Its own working buffer: a picker may repaint while a computation holds the
    // engine's shared scratch buffer.
    std::unique_ptr<unsigned short, decltype(&std::free)> owned(
        static_cast<unsigned short*>(std::calloc(pixels, 6)), &std::free);
    unsigned short* buf = owned.get();
    if (!buf)
        return -2;
    const Box box{buf, W, H};
    // Without the fill the zeroed buffer leaves the background black.
    if (fillBackground)
        for (size_t i = 0; i < pixels; ++i) {
            buf[i * 3] = (unsigned short)bgR;
            buf[i * 3 + 1] = (unsigned short)bgG;
            buf[i * 3 + 2] = (unsigned short)bgB;
        }
    if (showImage && image && imgW > 0 && imgH > 0)
        box.Resample(image, imgW, imgH);
    if (values) {
        if (modePosition)
            Position(box, values, positionStyle);
        else if (modeDirection)
            Direction(box, values);
        else if (modeTriangle)
            Triangle(box, values);
        else if (modeCurve)
            Curve(box, values, curveKind, diagonal);
        else if (modeColour)
            Colour(box, values);
    }
    // Keeps the high byte of each channel, so the line grey 52000 becomes 203, and sets the alpha
    // to opaque.
    for (size_t i = 0; i < pixels; ++i)
        dst[i] = 0xFF000000u | (uint32_t(buf[i * 3] >> 8) << 16) | (uint32_t(buf[i * 3 + 1] >> 8) << 8) |
                 uint32_t(buf[i * 3 + 2] >> 8);
    return 0;
}

// ---- Brush cursor ------------------------------------------------------------------------------

namespace {

// The brush value of type `type` at column c, row r (before the strength and the alpha limit).
float BrushValue(int type, int c, int r, int W, int H, float strength)
{
    const int F = W / 2;
    const float K = float(F);
    const int dx = c - F, dy = std::abs(r - H / 2), adx = std::abs(dx);
    // Falls from 32 at the centre to 0 at half the width, cut to a whole number before the
    // strength applies: for W = 64, distance 8 gives 24. Farther out it turns negative, which the
    // caller clamps to alpha 0.
    auto slope = [&](int d) { return float(int((1.0f - float(d) / K) * 32.0f)) * strength; };
    switch (type) {
    case 0: {
        const float R = float(std::max(W, H) / 2);
        const float d2 = float(W / 2 - c) * float(W / 2 - c) + float(H / 2 - r) * float(H / 2 - r);
        if (d2 >= R * R)
            return -1.0f;  // outside the circle: no colour either
        // The centre gives 31 and half the radius 192 >> 3 = 24. The floor of 1 keeps the rim from
        // dropping to 0 inside the circle.
        return float(std::max(1, (255 - int(d2 / (R * R) * 255.0f)) >> 3)) * strength;
    }
    case 1: return slope(std::max(adx, dy));
    case 2: return strength * 16.0f;
    case 3: return adx + dy < F ? slope(adx + dy) : 0.0f;
    // Doubling dy brings the slope to 0 just at the quarter rows: for W = H = 64, row 16 has 2 *
    // 16 = 32. The narrow bars of types 8 and 9 use the factor 8 in the same way.
    case 4: return r >= H / 4 && r <= 3 * H / 4 ? slope(std::max(adx, 2 * dy)) : 0.0f;
    case 5: return c >= W / 4 && c <= 3 * W / 4 ? slope(std::max(2 * adx, dy)) : 0.0f;
    // A flat triangle with its tip at row H / 4, one column wider on both sides with each row;
    // type 7 narrows downwards instead.
    case 6: return r >= H / 4 && r < 3 * H / 4 && adx <= r - H / 4 ? 16.0f * strength : 0.0f;
    case 7: return r >= H / 4 && r < 3 * H / 4 && adx <= 3 * H / 4 - r ? 16.0f * strength : 0.0f;
    case 8: return r >= 7 * H / 16 && r <= 9 * H / 16 ? slope(std::max(adx, 8 * dy)) : 0.0f;
    case 9: return c >= 7 * W / 16 && c <= 9 * W / 16 ? slope(std::max(8 * adx, dy)) : 0.0f;
    default: return 0.0f;
    }
}

} // namespace

void MP_UI_BrushGenerateToBuffer(int W, int H, int r, int g, int b, float strength)
{
    const int type = MP_UI_GetBrushTypeMode();
    if (MP_Brush_buffer && W == MP_Brush_sx && H == MP_Brush_sy && type == MP_Brush_type && r == MP_Brush_red &&
        g == MP_Brush_grn && b == MP_Brush_blu && strength == MP_Brush_opacity)
        return;
    // With the buffer null after a failed allocation the test above cannot match, so the next call
    // tries again although the keys are still the old ones.
    std::free(MP_Brush_buffer);
    MP_Brush_buffer = nullptr;
    if (W < 1 || H < 1)
        return;
    auto* picture = static_cast<uint32_t*>(std::calloc(size_t(W) * size_t(H), sizeof(uint32_t)));
    if (!picture)
        return;
    MP_Brush_buffer = reinterpret_cast<uint8_t*>(picture);
    MP_Brush_type = type, MP_Brush_sx = W, MP_Brush_sy = H;
    MP_Brush_red = r, MP_Brush_grn = g, MP_Brush_blu = b, MP_Brush_opacity = strength;
    // An unknown type leaves a fully transparent picture, which is cached like the others.
    if (type < 0 || type > 9)
        return;
    const uint32_t colour = (uint32_t(r & 0xFF) << 16) | (uint32_t(g & 0xFF) << 8) | uint32_t(b & 0xFF);
    for (int row = 0; row < H; ++row)
        for (int col = 0; col < W; ++col) {
            const float value = BrushValue(type, col, row, W, H, strength);
            // Pixels outside the circle stay entirely 0, while other pixels with alpha 0 still
            // carry the colour.
            if (value < 0.0f && type == 0)
                continue;
            // The limit comes before the conversion to int, which a huge strength could overflow.
            // Type 2 with strength 8 gives alpha 128, with strength 20 it stops at 255.
            const int a = std::clamp(int(std::min(255.0f, value)), 0, 255);
            picture[size_t(row) * size_t(W) + size_t(col)] = colour | (uint32_t(a) << 24);
        }
}
