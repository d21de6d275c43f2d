// Colour pickers and colour scales. The circle's colours come from MP_UI_PostoRGB
// and the black-body colours from MP_UI_GetRGBFromTemperatur (MP_display); this
// file draws them into pictures and searches positions for given colours.
#include "engine/MP_colorpicker.h"

#include <cmath>
#include <cstdlib>

#include "engine/MP_calc.h"

namespace {

// Truncates rather than rounds, so 0.5 gives 127. Nothing is clamped or masked: channels must lie
// in 0..1, since a value of 256 or more would run into the neighbouring channel's bits.
uint32_t packRGB(float r, float g, float b)
{
    return 0xFF000000u | (uint32_t(int(255.f * r)) << 16) | (uint32_t(int(255.f * g)) << 8) |
           uint32_t(int(255.f * b));
}

float sq(float v) { return v * v; }

// Candidate search of MP_UI_RGBtoPos: the first strictly nearer grid position wins.
struct CircleSearch {
    float r, g, b;
    // Larger than the distance between two colours in 0..1, which is at most 3, so the first visit
    // replaces the default centre position.
    float best = 1e8f;
    float bx = 0.5f, by = 0.5f;
    void visit(int gx, int gy)
    {
        // Dividing by 256 is exact in float, so the caller gets the grid index back from bx and by
        // without rounding error.
        const float x = float(gx) / 256.f;
        const float y = float(gy) / 256.f;
        float R, G, B;
        MP_UI_PostoRGB(&R, &G, &B, x, y);
        const float d = sq(r - R) + sq(g - G) + sq(b - B);
        if (d < best) {
            best = d;
            bx = x;
            by = y;
        }
    }
};

// Muted hues across the style field: red, yellow, green, cyan, blue, magenta, red.
constexpr float kStyleR[7] = {100, 100, 54, 54, 54, 100, 100};
constexpr float kStyleG[7] = {54, 100, 100, 100, 54, 54, 54};
constexpr float kStyleB[7] = {54, 54, 54, 100, 100, 100, 54};

// Colour of column l, row j of a W x H style field, fading down to the grey 0.4.
void styleColour(int l, int j, int W, int H, int bright, float out[3])
{
    // Six blends between seven hues. With W = 600, column 150 gives u = 1.5, k = 1, f = 0.5, so
    // red in the top row is (100 + 54) / 2 / 256 = 0.30. The clamp on k keeps t[k + 1] inside the
    // tables.
    const float u = float(l) / float(W) * 6.f;
    int k = int(u);
    k = k < 0 ? 0 : (k > 5 ? 5 : k);
    const float f = u - float(k);
    const float down = float(j) / float(H);
    const float* tables[3] = {kStyleR, kStyleG, kStyleB};
    for (int c = 0; c < 3; ++c) {
        const float* t = tables[c];
        float v = (t[k] * (1.f - f) + t[k + 1] * f) / 256.f * (1.f - down) + 0.4f * float(j) / float(H);
        // The largest channel before this is below 0.4, so the brightened one stays under 0.76 and
        // can be packed without clamping.
        if (bright != 0)
            v *= 1.9f;
        out[c] = v;
    }
}

} // namespace

// Coarse to fine: 64 x 64 positions four apart, then at most 9 x 9 neighbours of the winner,
// instead of all 65536. The result is the nearest of the visited positions, not necessarily of the
// whole grid.
void MP_UI_RGBtoPos(float* x, float* y, float r, float g, float b)
{
    CircleSearch s{r, g, b};
    for (int ky = 0; ky <= 252; ky += 4)
        for (int kx = 0; kx <= 252; kx += 4)
            s.visit(kx, ky);
    // The centre is fixed before the second pass, because visit moves bx and by while it runs. The
    // best distance carries over, so a neighbour must be strictly nearer to win.
    const int X = int(256.f * s.bx);
    const int Y = int(256.f * s.by);
    const int y0 = Y - 4 < 0 ? 0 : Y - 4, y1 = Y + 4 > 255 ? 255 : Y + 4;
    const int x0 = X - 4 < 0 ? 0 : X - 4, x1 = X + 4 > 255 ? 255 : X + 4;
    for (int gy = y0; gy <= y1; ++gy)
        for (int gx = x0; gx <= x1; ++gx)
            s.visit(gx, gy);
    if (x != nullptr)
        *x = s.bx;
    if (y != nullptr)
        *y = s.by;
}

namespace {

// Paints the colour circle: pixel (j, i) gets pack(r, g, b) of position (j / W, i / H).
template <class Pack> int paintCircle(uint32_t* dst, int W, int H, int stride, Pack pack)
{
    if (dst == nullptr)
        return MP_ZEROPOINTER;
    for (int i = 0; i < H; ++i)
        for (int j = 0; j < W; ++j) {
            float r, g, b;
            MP_UI_PostoRGB(&r, &g, &b, float(j) / float(W), float(i) / float(H));
            // The stride counts pixels, not bytes; pixels between W and the stride are left
            // untouched.
            dst[size_t(i) * size_t(stride) + size_t(j)] = pack(r, g, b);
        }
    return MP_SUCCESS;
}

} // namespace

int MP_UI_argb_paintColorCircle(uint32_t* dst, int W, int H, int stride)
{
    return paintCircle(dst, W, H, stride, [](float r, float g, float b) { return packRGB(r, g, b); });
}

int MP_UI_argb_paintColorCircleGreyscale(uint32_t* dst, int W, int H, int stride, float wr, float wg, float wb)
{
    return paintCircle(dst, W, H, stride, [=](float r, float g, float b) {
        // The mask confines the grey to one byte, and the multiplication copies it into all three
        // channels: 0x80 becomes 0x808080.
        const uint32_t grey = uint32_t(int((wr * r + wg * g + wb * b) * 255.f)) & 0xFFu;
        return 0xFF000000u | grey * 0x010101u;
    });
}

float MP_UI_paintColorTemperatur(uint32_t* dst, int W, int H, int stride, float tMin, float tMax, float rel)
{
    // Computed before the buffer check, so a null dst still yields the temperature: 2000 to 10000
    // at rel 0.25 gives 4000.
    const float result = tMin + (tMax - tMin) * rel;
    if (dst == nullptr || W <= 0)
        return result;
    // Marker column; a product beyond the int range does not mark any column.
    const float mf = float(W) * rel;
    int m;
    // Converting an out-of-range float to int is undefined, hence the tests before the cast. The
    // negated form also catches NaN.
    if (!(mf < 2147483647.f))
        m = 0;
    else if (mf < -2147483647.f)
        m = -16;
    else
        m = int(mf);
    // At rel = 1 the product equals W, one past the end; the marker then sits on the last column.
    if (m > W - 1)
        m = W - 1;
    for (int i = 0; i < W; ++i) {
        const float T = float(i) / float(W) * (tMax - tMin) + tMin;
        float c[3];
        MP_UI_GetRGBFromTemperatur(&c[0], &c[1], &c[2], T);
        for (float& v : c) {
            // Inverted centre, two lighter columns to its left and two darker to its right.
            if (i == m)
                v = 1.f - v;
            else if (i == m - 2 || i == m - 1)
                v = (0.7f + v) * 0.5f;
            else if (i == m + 1 || i == m + 2)
                v = (0.3f + v) * 0.5f;
        }
        const uint32_t px = packRGB(c[0], c[1], c[2]);
        for (int row = 0; row < H; ++row)
            dst[size_t(row) * size_t(stride) + size_t(i)] = px;
    }
    return result;
}

int MP_UI_paintStyleColorSelect(uint32_t* dst, int W, int H, int stride, int bright, float relX, float relY)
{
    int picked = 0x5F5F5F;
    if (dst == nullptr || W <= 0 || H <= 0)
        return picked;
    const int mx = int(relX * float(W));
    const int my = int(relY * float(H));
    for (int j = 0; j < H; ++j)
        for (int l = 0; l < W; ++l) {
            float c[3];
            styleColour(l, j, W, H, bright, c);
            const uint32_t px = 0xFF000000u | (uint32_t(int(c[0] * 255.f)) << 16) |
                                (uint32_t(int(c[1] * 255.f)) << 8) | uint32_t(int(c[2] * 255.f));
            dst[size_t(j) * size_t(stride) + size_t(l)] = px;
            // Taken from the field before the marker is drawn over this pixel. A position outside
            // the field, such as relX = 1, matches no pixel and leaves the default grey.
            if (l == mx && j == my)
                picked = int(px & 0x00FFFFFFu);
        }
    // The marker: a 7 x 7 square, dark outline, light inside, cut at the field's edge.
    for (int y = my - 3; y <= my + 3; ++y)
        for (int x = mx - 3; x <= mx + 3; ++x) {
            if (x < 0 || y < 0 || x >= W || y >= H)
                continue;
            const bool outline = x == mx - 3 || x == mx + 3 || y == my - 3 || y == my + 3;
            dst[size_t(y) * size_t(stride) + size_t(x)] = outline ? 0xFF191919u : 0xFFE5E5E5u;
        }
    return picked;
}

// Inverse of the painted field by exhaustive search, so bright must be the value the field was
// painted with. On equal distances the first pixel in row order wins.
void MP_UI_getStyleColorSelectPos(int W, int H, int colour, int bright, float* relX, float* relY)
{
    if (relX == nullptr || relY == nullptr)
        return;
    *relX = 0.5f;
    *relY = 0.5f;
    if (H <= 0 || W <= 0)
        return;
    const float want[3] = {float((colour >> 16) & 0xFF) / 256.f, float((colour >> 8) & 0xFF) / 256.f,
                           float(colour & 0xFF) / 256.f};
    float best = 100.f;
    for (int j = 0; j < H; ++j)
        for (int l = 0; l < W; ++l) {
            float c[3];
            styleColour(l, j, W, H, bright, c);
            const float d = std::fabs(c[0] - want[0]) + std::fabs(c[1] - want[1]) + std::fabs(c[2] - want[2]);
            if (d < best) {
                best = d;
                *relX = float(l) / float(W);
                *relY = float(j) / float(H);
            }
        }
}
