// The rotation search: angles spaced quadratically (dense near 0) in both
// directions about a grid of centres, a coarse stride with an early end on
// falling scores, then the skipped neighbours of the best coarse angle.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/MP_interpol.h"
#include "engine/analysis/MP_align.h"

namespace {

struct Point {
    float x, y;
};

// The image corners (0,0), (w,0), (0,h), (w,h) turned by `angle` about (cx, cy).
// Output pixel (i, j) reads the source at fraction j/h between the left corners
// and fraction i/w along the row direction.
struct Corners {
    Point tl, tr, bl, br;

    // Maps output corners to source positions. For 100 x 100 turned by 90 degrees about (50, 50),
    // the corner (0, 0) lands on (100, 0), so output pixel (0, 0) looks there.
    Corners(int w, int h, float angle, float cx, float cy)
    {
        const float c = std::cos(angle), s = std::sin(angle);
        auto turn = [&](float x, float y) {
            return Point{cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c};
        };
        tl = turn(0.f, 0.f);
        tr = turn(float(w), 0.f);
        bl = turn(0.f, float(h));
        br = turn(float(w), float(h));
    }
    // A rotation keeps straight lines and proportions, so interpolating between the two left
    // corners gives the turned row start without further sine or cosine calls.
    Point rowStart(int j, int h) const
    {
        const float t = float(j) / float(h);
        return {tl.x + t * (bl.x - tl.x), tl.y + t * (bl.y - tl.y)};
    }
    // Opposite sides of the turned image are parallel, so one step serves all rows. At angle 0 it
    // is (1, 0).
    Point rowStep(int w) const { return {(tr.x - tl.x) / float(w), (tr.y - tl.y) / float(w)}; }
};

// The upper bounds are exclusive, matching the pixel indexes. Callers test this before nearest,
// which clamps only at the upper end.
bool inside(const Point& p, int w, int h) { return p.x >= 0.f && p.x < float(w) && p.y >= 0.f && p.y < float(h); }

// Index of the pixel nearest to an inside position. Rounding rather than
// truncating keeps the search free of a half-pixel bias, which it would
// otherwise buy back with a wrong centre.
size_t nearest(const Point& p, int w, int h)
{
    // At width 100, x = 99.6 rounds to 100 and is pulled back to 99.
    return size_t(std::min(h - 1, int(p.y + 0.5f))) * size_t(w) + size_t(std::min(w - 1, int(p.x + 0.5f)));
}

// Share of sampled positions whose turned source pixel equals the reference. Positions that turn
// out of the image add nothing to equal but remain in the divisor.
float rotateScore(const uint8_t* reference, const uint8_t* candidate, int w, int h, float angle, float cx, float cy,
                  float best, const MP_AlignSettings& s)
{
    // A turn about the image centre has its own sampling rate. The tolerance absorbs float
    // rounding in the centre coordinates.
    const bool centred = std::fabs(cx - float(w) * 0.5f) < 0.001f && std::fabs(cy - float(h) * 0.5f) < 0.001f;
    const int rate = std::max(1, centred ? s.MP_align_rotate_abtastrateC : s.MP_align_rotate_abtastrate);
    const int sx = std::max(1, w / rate), sy = std::max(1, h / rate);
    const Corners k(w, h, angle, cx, cy);
    const Point step = k.rowStep(w);
    // Every sampled position counts, so turns that move picture out score lower.
    const int64_t n = int64_t(h) * (w / sx) / sy;
    const int64_t cols = (w + sx - 1) / sx;
    // A best of 0 switches the early exit off, which the first score of the search uses to get a
    // full count.
    const auto need = best > 0.f ? int64_t(double(n) * double(best)) : 0;
    int64_t equal = 0, row = 0;
    for (int j = 0; j < h; j += sy, ++row) {
        const Point start = k.rowStart(j, h);
        const uint8_t* ref = reference + size_t(j) * w;
        for (int i = 0; i < w; i += sx) {
            const Point p{start.x + float(i) * step.x, start.y + float(i) * step.y};
            if (inside(p, w, h))
                equal += ref[i] == candidate[nearest(p, w, h)];
        }
        // The rows still to come plus two rows' worth.
        if (best > 0.f && equal + n - (row - 1) * cols < need)
            break;
    }
    return float(equal) / float(std::max<int64_t>(1, n));
}

// Coarse stride of the angle index for `steps` angles per direction.
int coarseStride(int steps)
{
    if (steps <= 3)
        return 1;
    if (steps <= 15)
        return 2;
    if (steps <= 48)
        return 3;
    return steps <= 120 ? 4 : 5;
}

// Keeps the best angle and centre between Search, Resample and Crop, which must run in that order.
// Before Search, and when nothing beats the identity, angle_ is 0.
class RotateSearch : public MP_AlignSearch {
public:
    explicit RotateSearch(int interpolation) : interpolation_(interpolation) {}

    bool Search(const MP_AlignContext& c) override
    {
        const MP_AlignSettings& s = c.settings;
        const int w = c.width, h = c.height;
        // At least 1, because angleOf divides by it.
        const int steps = std::max(1, s.MP_align_rotate_anglesteps), d = s.MP_align_rotate_centersteps;
        const int stride = coarseStride(steps);
        const float cx = float(w) * 0.5f, cy = float(h) * 0.5f;
        const float radians = s.MP_align_rotate_maxangle / 180.f * float(M_PI);
        // With 10 steps and a maximum of 5 degrees, k = 1 gives 0.05, k = 2 gives 0.2 and k = 10
        // gives the full 5 degrees.
        auto angleOf = [&](int k, float sign) {
            const float f = float(k) / float(steps);
            return sign * f * f * radians;
        };
        // Angle 0 is the same transform about any centre, so this one score is the baseline for
        // all of them. It bypasses tryAngle and is therefore not counted in candidates.
        const float zero = rotateScore(c.reference, c.candidate, w, h, 0.f, cx, cy, 0.f, s);
        best_ = zero;
        cx_ = cx;
        cy_ = cy;
        // best_ is shared by all centres and directions, so the early exit in rotateScore gets
        // tighter as the search goes on. The score is returned even when it is no improvement,
        // because the coarse loop follows its trend.
        auto tryAngle = [&](float angle, float x, float y) {
            ++candidates;
            const float v = rotateScore(c.reference, c.candidate, w, h, angle, x, y, best_, s);
            if (v > best_) {
                best_ = v;
                angle_ = angle;
                cx_ = x;
                cy_ = y;
            }
            return v;
        };
        // Visits 2d + 1 centres per axis, the image centre first. With d = 1 and height 100, y
        // takes 50, 25 and 75; with d = 0 only the image centre is tried.
        for (int i = 0; i <= 2 * d; ++i) {
            const float y = cy + (float(MP_alignOrder(i)) / float(d + 1)) * float(h) * 0.5f;
            for (int j = 0; j <= 2 * d; ++j) {
                const float x = cx + (float(MP_alignOrder(j)) / float(d + 1)) * float(w) * 0.5f;
                for (const float sign : {-1.f, 1.f}) {
                    float mark = zero, previous = zero;
                    int e = 0, falling = 0;
                    for (int k = stride; k <= steps; k += stride) {
                        const float v = tryAngle(angleOf(k, sign), x, y);
                        if (v > mark) {
                            e = k;
                            mark = best_;
                        }
                        falling = v < previous ? falling + 1 : 0;
                        previous = v;
                        // Needs three drops in a row and a score under 95% of the baseline, so a
                        // shallow dip does not end the direction. With a baseline of 0.80 the
                        // limit is 0.76; an equal score resets the count.
                        if (falling > 2 && v < 0.95f * zero)
                            break;
                    }
                    // With e = 6 and stride 3 this scores 4, 5, 7 and 8; multiples of the stride
                    // were done above. If no coarse angle was marked, e is 0 and the angles from 1
                    // to stride - 1 are still tried, so a very small turn is not missed.
                    for (int k = std::max(1, e - (stride - 1)); k <= std::min(steps, e + (stride - 1)); ++k)
                        if (k % stride != 0)
                            tryAngle(angleOf(k, sign), x, y);
                }
            }
        }
        // Compared in degrees. An angle this close to 0 counts as the identity, and the frame then
        // skips the resampling.
        return std::fabs(angle_ * 180.f / float(M_PI)) > 1e-4f;
    }

    void Resample(const MP_AlignContext& c, uint16_t* out) override
    {
        const int w = c.width, h = c.height;
        // Fills the output with the unturned exposure first, so positions skipped below for lack
        // of a source keep a defined pixel.
        std::memcpy(out, c.exposure, size_t(w) * size_t(h) * 6);
        // Built from the same corners as the score, so the image written is the transform that was
        // rated.
        const Corners k(w, h, angle_, cx_, cy_);
        const Point step = k.rowStep(w);
        for (int j = 0; j < h; ++j) {
            const Point start = k.rowStart(j, h);
            uint16_t* row = out + size_t(j) * w * 3;
            for (int i = 0; i < w; ++i) {
                const Point p{start.x + float(i) * step.x, start.y + float(i) * step.y};
                if (!inside(p, w, h))
                    continue;
                // The sampler gets the fractional position; the other branch copies the three
                // 16-bit channels of the pixel the search compared.
                if (interpolation_ >= 1)
                    MP_tex2D16intAlignToUShort(w, h, c.exposure, row + size_t(i) * 3, p.x, p.y);
                else
                    std::memcpy(row + size_t(i) * 3, c.exposure + nearest(p, w, h) * 3, 6);
            }
        }
    }

    // The picture area from the source positions of the turned corners.
    void Crop(const MP_AlignContext& c, int* left, int* top, int* right, int* bottom) override
    {
        const Corners k(c.width, c.height, angle_, cx_, cy_);
        // Takes the inner of the two corners on each side. For 100 x 100 turned by 0.1 radians
        // about its centre, the left corners lie at x = 5.24 and -4.74 and the right ones at
        // 104.74 and 94.76, which gives left 5 and right 94. The sides are overwritten, not
        // adjusted as in the shift search.
        const float l = std::max(k.tl.x, k.bl.x), r = std::min(k.tr.x, k.br.x);
        const float t = std::max(k.tl.y, k.tr.y), b = std::min(k.bl.y, k.br.y);
        *left = l > 0.f ? int(l) : 0;
        *right = r < float(c.width) ? int(r) : c.width;
        *top = t > 0.f ? int(t) : 0;
        *bottom = b < float(c.height) ? int(b) : c.height;
    }

private:
    int interpolation_;
    float best_ = 0.f, angle_ = 0.f, cx_ = 0.f, cy_ = 0.f;
};

} // namespace

float MP_buildAlignmentRotateSingle(const void*, const uint8_t* reference, const uint8_t* candidate, int width,
                                    int height, float angle, float centreX, float centreY, float best)
{
    // A missing bitmap or an empty size scores 0, the same as no match at all.
    if (!reference || !candidate || width <= 0 || height <= 0)
        return 0.f;
    return rotateScore(reference, candidate, width, height, angle, centreX, centreY, best, MP_GetAlignSettings());
}

int MP_alignRotate(const MP_AlignIO& io, int interpolation, int64_t* candidates)
{
    RotateSearch search(interpolation);
    // The crop sides are required but not reset, so they keep the caller's values unless the turn
    // is accepted. The check for an exposure of one luminance is off.
    return MP_alignFrame(io, {"AlignRotate %f -> %f | Time:%9.2f ms \r\n", true, false, false}, search, candidates);
}

int MP_UI_buildAlignmentRotate(int, uint8_t* scratch, const uint16_t* master, uint16_t* exposure, int width,
                               int height, float, float, float, int interpolation, float* before, float* after,
                               int* left, int* top, int* right, int* bottom, const uint8_t* reference)
{
    // The pass number and the three floats are dropped here. The order of the values must follow
    // MP_AlignIO.
    return MP_alignRotate({scratch, master, exposure, width, height, before, after, left, top, right, bottom, reference},
                      interpolation, nullptr);
}
