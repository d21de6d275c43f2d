// The empty border estimate: after alignment, shifted or rotated exposures
// carry featureless borders. For each side, a band along the edge grows one
// percent at a time while its mean edge strength stays below a threshold and
// keeps falling; the percentage reached is the border's estimate. The image
// is measured at most a megapixel large, with its edge strength normalised
// by a gain for very dark or very bright pictures.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "engine/MP_preview.h"
#include "engine/MP_stats.h"
#include "model/exposureseries.h"

namespace {

// Edge strength of every inner pixel; column 0 of each row holds the row's sum.
void EdgeMap(const uint16_t* rgb, int W, int H, float v, float* E)
{
    const auto sum = [rgb, W](int x, int y) {
        // The size_t cast makes the index arithmetic wide before the multiplication, so a large
        // image does not overflow int.
        const uint16_t* p = rgb + (size_t(y) * W + x) * 3;
        return float(p[0]) + float(p[1]) + float(p[2]);
    };
    // The outermost rows and columns are skipped because each pixel needs all four neighbours.
    for (int y = 1; y < H - 1; ++y) {
        float* row = E + size_t(y) * W;
        float total = 0.0f;
        for (int x = 1; x < W - 1; ++x) {
            const float s = sum(x, y);
            row[x] = v * (std::abs(s - sum(x - 1, y)) + std::abs(s - sum(x, y - 1)) + std::abs(s - sum(x, y + 1)) +
                          std::abs(s - sum(x + 1, y)));
            total += row[x];
        }
        // Column 0 is never a measured pixel, so its slot is free for the row sum. BandSum reads
        // one value per row for the top and bottom bands, and has to start the left band at column
        // 1 to keep this sum out.
        row[0] = total;
    }
}

enum class ESide { Top, Bottom, Left, Right };

// Sum of the edge map over the side's band of `count` rows or columns.
double BandSum(const float* E, int W, int H, ESide side, int count)
{
    double s = 0.0;
    if (side == ESide::Top || side == ESide::Bottom) {
        // Bands count from the first inner row. With H = 100 and count = 3 the top band is rows 1
        // to 3 and the bottom band rows 96 to 98; columns work the same way below.
        const int first = side == ESide::Top ? 1 : std::max(1, H - 1 - count);
        const int last = side == ESide::Top ? std::min(count, H - 2) : H - 2;
        for (int y = first; y <= last; ++y)
            s += E[size_t(y) * W];
        return s;
    }
    const int first = side == ESide::Left ? 1 : std::max(1, W - 1 - count);
    const int last = side == ESide::Left ? std::min(count, W - 2) : W - 2;
    for (int y = 1; y < H - 1; ++y)
        for (int x = first; x <= last; ++x)
            s += E[size_t(y) * W + x];
    return s;
}

// Grows the side's band one percent at a time; the percentage where it stopped.
int SearchSide(const float* E, int W, int H, ESide side, int limit, float thr, float ratio)
{
    // The limit is the smallest estimate found so far for this side, so at 1 or less there is
    // nothing left to search.
    if (limit <= 1)
        return 1;
    const bool rows = side == ESide::Top || side == ESide::Bottom;
    const int size = rows ? H : W, length = rows ? W : H;
    int p = 1;
    double previous = 0.0;
    for (bool first = true;; first = false) {
        const int count = std::max(1, int(float(p) * float(size) / 100.0f));
        // Mean per single difference: each of the length - 2 inner pixels of a line sums four
        // differences, hence 4 * length - 8. The lower bound of 1 keeps very small images from
        // dividing by zero or a negative number.
        const double m = BandSum(E, W, H, side, count) / double(std::max(1, count * (4 * length - 8)));
        // Advanced before the test, so the result is one above the last percentage measured. A
        // side whose first band already fails returns 2, and with a limit of 50 the last band
        // measured is 49 percent.
        ++p;
        // The first band has no predecessor to compare with. Later ones may exceed the previous
        // mean slightly, since ratio is above 1 whenever a search runs.
        const bool goOn = m < thr && p < limit && (first || m < ratio * previous);
        previous = m;
        if (!goOn)
            return p;
    }
}

} // namespace

void CExposureSeries::UnusedSidesWorkingSize(int width, int height, int* workWidth, int* workHeight)
{
    float w = float(width), h = float(height);
    // Both sides shrink by the same one percent, which keeps the aspect ratio. 6000 x 4000 needs
    // 159 steps and ends at 1213 x 809; an image of a million pixels or fewer keeps its size.
    for (int i = 0; i < 1000 && w * h > 1000000.0f; ++i) {
        w *= 0.99f;
        h *= 0.99f;
    }
    *workWidth = std::max(1, int(w));
    *workHeight = std::max(1, int(h));
}

void CExposureSeries::CalcSingleUnusedSideValues(float threshold, int width, int height, unsigned short* image,
                                                 int leftLimit, int rightLimit, int topLimit, int bottomLimit,
                                                 int* left, int* right, int* top, int* bottom)
{
    MP_UI_SetTime();
    int W = 1, H = 1;
    UnusedSidesWorkingSize(width, height, &W, &H);
    // These zeros are what the caller gets when there is no image or a buffer cannot be had; a
    // completed measurement gives at least 1.
    int t = 0, b = 0, l = 0, r = 0;
    auto* copy = static_cast<uint16_t*>(image ? MP_UpdateBuffer(size_t(W) * size_t(H) * 6) : nullptr);
    // Zero-filled because EdgeMap leaves the first and last row and the last column unwritten. The
    // nothrow form turns a failed allocation into a null pointer, which the test below handles.
    std::unique_ptr<float[]> E(copy ? new (std::nothrow) float[size_t(W) * size_t(H)]() : nullptr);
    if (E) {
        MP_MT_zoomPreviewPicture(image, copy, float(W), float(H), float(W), float(width), float(height), 0.0f, 0.0f,
                                 float(width), float(height));
        const float lum = MP_UI_GetAverageLuminanceFull(copy, float(W), float(H));
        std::printf("AvgLum: %f", lum);
        // No gain between 0.25 and 0.75; outside, it rises linearly to 2 at full black or white. A
        // luminance of 0.10 gives 0.15 * 4 + 1 = 1.6, and so does 0.90.
        const float gain = lum < 0.25f ? (0.25f - lum) * 4.0f + 1.0f : (lum > 0.75f ? (lum - 0.75f) * 4.0f + 1.0f : 1.0f);
        std::printf(" - Mul: %f\n", gain);
        // The factor turns a sum of three 16-bit channels into their mean on a 0..1 scale, the
        // scale thr is compared on.
        EdgeMap(copy, W, H, gain * 0.33333f / 65535.0f, E.get());
        const float thr = threshold * 0.0045f, ratio = threshold * 1.015f;
        t = b = l = r = 1;
        // A threshold of about 0.985 or less makes ratio 1 or smaller; no side is searched then
        // and all four stay at 1.
        if (ratio > 1.0f) {
            t = SearchSide(E.get(), W, H, ESide::Top, topLimit, thr, ratio);
            b = SearchSide(E.get(), W, H, ESide::Bottom, bottomLimit, thr, ratio);
            l = SearchSide(E.get(), W, H, ESide::Left, leftLimit, thr, ratio);
            r = SearchSide(E.get(), W, H, ESide::Right, rightLimit, thr, ratio);
        }
    }
    std::printf("T: %d B: %d L: %d R: %d\n", t, b, l, r);
    if (left)
        *left = l;
    if (right)
        *right = r;
    if (top)
        *top = t;
    if (bottom)
        *bottom = b;
}

float CExposureSeries::CalcUnusedSidesValues(float threshold, float leftScale, float rightScale, float topScale,
                                             float bottomScale, int* left, int* right, int* top, int* bottom)
{
    int l = 50, r = 50, t = 50, b = 50;
    const int n = int(m_vecExposures.size());
    for (int i = 0; i < n; ++i) {
        CExposure* e = m_vecExposures[i];
        // Measures the master and the exposures a quarter and three quarters through the list,
        // positions 1 and 5 of 7. An exposure that meets several conditions is still measured
        // once.
        const bool measured = e->m_bMaster || i == int(0.25f * float(n)) || i == int(0.75f * float(n));
        if (!measured || !e->m_pusBuffer)
            continue;
        int il = l, ir = r, it = t, ib = b;
        // The minima so far go in as limits: growing a band past them could not lower the result,
        // so later exposures finish sooner. A failed measurement returns 0 and holds the minimum
        // there.
        CalcSingleUnusedSideValues(threshold, int(m_uiWidth), int(m_uiHeight), e->m_pusBuffer, l, r, t, b, &il, &ir,
                                   &it, &ib);
        l = std::min(l, il);
        r = std::min(r, ir);
        t = std::min(t, it);
        b = std::min(b, ib);
    }
    // Five is taken off after scaling and the result is cut at 0: at scale 1 an estimate of 12
    // becomes 7, and 5 or less becomes 0.
    const auto scaled = [](int value, float scale) { return std::max(0, int(float(value) * scale) - 5); };
    if (left)
        *left = scaled(l, leftScale);
    if (right)
        *right = scaled(r, rightScale);
    if (top)
        *top = scaled(t, topScale);
    if (bottom)
        *bottom = scaled(b, bottomScale);
    // Unlike the value stored through left, this one keeps its fraction and has no 5 taken off.
    return float(l) * leftScale;
}
