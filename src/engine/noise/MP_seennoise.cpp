// The seen noise. The panel tells the user how much noise the result still
// shows, so it reads what a viewer sees: noise on the flat and gently textured
// areas, at every scale (the coarse blotches a strong denoise leaves are seen as
// much as fine grain), not texture.
//
// Flat is judged on the source, window by window, on two readings: the variance
// about a plane (all scales up to the window) and its shape, that variance over
// the fine-scale variance of the 3x3 mask. Noise has one shape over the whole
// photo (white noise 1, a camera's demosaiced noise more), texture adds to the
// coarse scales and raises it. Noise from a camera grows or shrinks with the
// brightness, so the windows fall into brightness bands (on a root scale: the
// sRGB curve changes the noise fastest in the shadows) and a window is flat when
// its variance stays within kFlatFactor of its band's floor and its shape within
// kShapeFactor of the band's shape floor, that never above kShapeSpread times the
// photo's: a band of textured windows alone would take its texture for noise.
// On the result a flat window is read unless its variance lies far above its
// band's floor there (texture the denoise kept stands out once the noise is
// gone), nor where it kept far more of its variance than the result's other
// flat windows: the source's pixels of the flat windows are kept, and a window
// whose noise the denoise took while it kept the rest holds texture (the moss, the
// forest path: whole bands of their flattest windows are faint texture). Every
// band's flat windows count, so dark and bright flat areas weigh by
// their share of the photo, as the eye sees them; a plane per window and channel
// takes out the gradients and the tone a denoise shifts an area by.
// A shadow crushed until up to half its values are black is read too: its noise
// shows above black, and where a photo is texture throughout (the moss) its
// shadows are its only flat areas, the windows whose kept share tells what the
// texture kept. Where the result leaves such a shadow black, it is left out there.
//
// Tuned with noctaro_paneltune on the tune half of the validation set (old set
// and camera set, every other step of the percent ladder) against
// validationset::SeenRemainingNoise.
#include "engine/noise/MP_seennoise.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/noise/MP_noiselevel.h"

namespace {

constexpr int kSide = 16;            // the windows' side, pixels (smaller photos: a quarter of their smaller side)
constexpr int kMostWindows = 1600;   // windows read at most: a large photo's lattice is thinned
constexpr int kBands = 12;           // brightness bands, on the root of the 16-bit scale
constexpr int kBandWindows = 8;      // a band with fewer windows borrows its neighbours'
constexpr double kFloorShare = 0.05; // a band's variance floor: this quantile of its windows'
constexpr double kFlatFactor = 1.5;  // a flat window's variance lies within this many floors
constexpr double kShapeShare = 0.02; // the shape floor: this quantile of the band's shapes (of the photo's)
constexpr double kShapeFactor = 1.15; // a flat window's shape lies within this many shape floors
constexpr double kShapeSpread = 2.0;  // a band's shape floor lies within this many of the photo's
constexpr double kSourceClipShare = 0.5; // a source window is read while at most this share of its values touch an end
constexpr double kResultShare = 0.1;  // on the result: the band's floor, this quantile of its flat windows
constexpr double kResultFactor = 4.0; // a flat window is read while within this many result floors
constexpr double kKeptShare = 0.1;    // on the result: the floor of the share of the noise kept, this quantile of the windows'
constexpr double kKeptFactor = 6.0;   // a window is read while its share kept lies within this many of that floor

// The variance about its least-squares plane of a side x side window whose
// values value(x, y) gives.
template <typename Value> double PlaneVarianceOf(int side, const Value& value)
{
    const double n = double(side) * double(side), m = 0.5 * double(side - 1);
    double sum = 0.0, sq = 0.0, sx = 0.0, sy = 0.0, xx = 0.0;
    for (int y = 0; y < side; ++y) {
        double row = 0.0, rowx = 0.0;
        for (int x = 0; x < side; ++x) {
            const double v = value(x, y);
            row += v;
            rowx += (double(x) - m) * v;
            sq += v * v;
        }
        sum += row;
        sx += rowx;
        sy += (double(y) - m) * row;
    }
    for (int x = 0; x < side; ++x)
        xx += (double(x) - m) * (double(x) - m);
    xx *= double(side); // the same sum for x and for y
    const double mean = sum / n;
    return std::max(0.0, (sq - n * mean * mean - sx * sx / xx - sy * sy / xx) / (n - 3.0));
}

// The variance of one channel of a window about its least-squares plane; counts
// the values that touch an end of the range.
double PlaneVariance(const uint16_t* rgb, int width, int x0, int y0, int side, int c, int& touching)
{
    return PlaneVarianceOf(side, [&](int x, int y) {
        const uint16_t v = rgb[(size_t(y0 + y) * size_t(width) + size_t(x0 + x)) * 3 + size_t(c)];
        touching += MP_NoiseTouchesEnd(v) ? 1 : 0;
        return double(v);
    });
}

// The plane variance (mean over the channels) of what an image changed in a
// window against the source's pixels of it (side x side RGB).
double ChangeVariance(const uint16_t* rgb, int width, int x0, int y0, int side, const uint16_t* source)
{
    double variance = 0.0;
    for (int c = 0; c < 3; ++c)
        variance += PlaneVarianceOf(side, [&](int x, int y) {
            const size_t at = (size_t(y) * size_t(side) + size_t(x)) * 3 + size_t(c);
            return double(rgb[(size_t(y0 + y) * size_t(width) + size_t(x0 + x)) * 3 + size_t(c)]) - double(source[at]);
        });
    return variance / 3.0;
}

// A window's plane variance (mean over the channels) and brightness; false when
// more than clipShare of its values touch an end of the range.
bool ReadWindow(const uint16_t* rgb, int width, int x0, int y0, int side, double clipShare, double& variance,
                double& brightness)
{
    int touching = 0;
    variance = 0.0;
    for (int c = 0; c < 3; ++c)
        variance += PlaneVariance(rgb, width, x0, y0, side, c, touching);
    variance /= 3.0;
    brightness = 0.0;
    int samples = 0;
    for (int y = 0; y < side; y += 4)
        for (int x = 0; x < side; x += 4, ++samples) {
            const uint16_t* p = rgb + (size_t(y0 + y) * size_t(width) + size_t(x0 + x)) * 3;
            brightness += (double(p[0]) + double(p[1]) + double(p[2])) / 3.0;
        }
    brightness /= double(samples);
    return double(touching) <= clipShare * 3.0 * double(side) * double(side);
}

// The mean square of the 3x3 mask 1 -2 1 / -2 4 -2 / 1 -2 1 inside a window over
// 36 (mean over the channels): the variance of white noise, less of noise that
// neighbours share and of coarse texture.
double FineVariance(const uint16_t* rgb, int width, int x0, int y0, int side)
{
    double sum = 0.0;
    const std::ptrdiff_t stride = std::ptrdiff_t(width) * 3;
    for (int y = y0 + 1; y < y0 + side - 1; ++y)
        for (int x = x0 + 1; x < x0 + side - 1; ++x)
            for (int c = 0; c < 3; ++c) {
                const uint16_t* q = rgb + std::ptrdiff_t(y) * stride + std::ptrdiff_t(x) * 3 + c;
                const double m = double(MP_ImmerkaerResponse(q, stride));
                sum += m * m;
            }
    return sum / (MP_IMMERKAER_ENERGY * 3.0 * double(side - 2) * double(side - 2));
}

int BandOf(float brightness)
{
    const float share = std::max(0.0f, brightness) / 65536.0f;
    return std::clamp(int(std::sqrt(share) * float(kBands)), 0, kBands - 1);
}

// The share-quantile of a list (which it reorders); 0 for an empty one.
float Quantile(std::vector<float>& values, double share)
{
    if (values.empty())
        return 0.0f;
    const size_t at = std::min(values.size() - 1, size_t(share * double(values.size())));
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(at), values.end());
    return values[at];
}

// Each band's floor, the share-quantile of its values; a thin band takes its
// neighbours' values in until it holds kBandWindows.
std::vector<float> Floors(const std::vector<std::vector<float>>& bands, double share)
{
    std::vector<float> floors(bands.size(), 0.0f);
    const int n = int(bands.size());
    for (int b = 0; b < n; ++b) {
        if (bands[size_t(b)].empty())
            continue;
        std::vector<float> pool;
        for (int reach = 0; reach < n && int(pool.size()) < kBandWindows; ++reach) {
            pool.clear();
            for (int k = std::max(0, b - reach); k <= std::min(n - 1, b + reach); ++k)
                pool.insert(pool.end(), bands[size_t(k)].begin(), bands[size_t(k)].end());
        }
        floors[size_t(b)] = Quantile(pool, share);
    }
    return floors;
}

} // namespace

MP_SeenNoiseWindows MP_FindSeenNoiseWindows(int width, int height, const uint16_t* rgb)
{
    MP_SeenNoiseWindows found;
    if (!rgb || width < 16 || height < 16)
        return found;
    const int side = std::clamp(std::min(width, height) / 4, 4, kSide);
    const int cols = width / side, rows = height / side;
    const int every = std::max(1, int(std::ceil(std::sqrt(double(cols) * double(rows) / double(kMostWindows)))));
    found.width = width;
    found.height = height;
    found.side = side;
    const int mx = (width - cols * side) / 2, my = (height - rows * side) / 2;
    std::vector<std::vector<float>> variances(kBands), shapes(kBands);
    std::vector<float> allShapes;
    for (int row = every / 2; row < rows; row += every)
        for (int col = every / 2; col < cols; col += every) {
            MP_SeenNoiseWindow w;
            w.x = mx + col * side;
            w.y = my + row * side;
            double variance = 0.0, brightness = 0.0;
            if (!ReadWindow(rgb, width, w.x, w.y, side, kSourceClipShare, variance, brightness))
                continue;
            w.variance = float(variance);
            w.brightness = float(brightness);
            w.shape = float(variance / std::max(1.0, FineVariance(rgb, width, w.x, w.y, side)));
            found.windows.push_back(w);
            variances[size_t(BandOf(w.brightness))].push_back(w.variance);
            shapes[size_t(BandOf(w.brightness))].push_back(w.shape);
            allShapes.push_back(w.shape);
        }
    const std::vector<float> floors = Floors(variances, kFloorShare);
    std::vector<float> shapeFloors = Floors(shapes, kShapeShare);
    const float photoShape = float(kShapeSpread) * Quantile(allShapes, kShapeShare);
    for (float& f : shapeFloors)
        f = std::min(f, photoShape);
    for (MP_SeenNoiseWindow& w : found.windows) {
        const size_t b = size_t(BandOf(w.brightness));
        w.flat = w.variance <= float(kFlatFactor) * floors[b] && w.shape <= float(kShapeFactor) * shapeFloors[b];
        found.flats += w.flat ? 1 : 0;
    }
    const float own = MP_SeenNoiseSigma(found, width, height, rgb);
    found.sourceSigma = std::isfinite(own) ? own : 0.0f;
    found.pixels.reserve(size_t(found.flats) * size_t(side) * size_t(side) * 3);
    for (const MP_SeenNoiseWindow& w : found.windows)
        if (w.flat)
            for (int y = 0; y < side; ++y) {
                const uint16_t* row = rgb + (size_t(w.y + y) * size_t(width) + size_t(w.x)) * 3;
                found.pixels.insert(found.pixels.end(), row, row + size_t(side) * 3);
            }
    return found;
}

float MP_SeenNoiseSigma(const MP_SeenNoiseWindows& windows, int width, int height, const uint16_t* rgb)
{
    if (!rgb || windows.flats <= 0 || width != windows.width || height != windows.height)
        return std::nanf("");
    struct Read {
        float variance;
        float changed; // the plane variance of what the image changed against the source (0: unknown)
        size_t band;
    };
    const size_t windowValues = size_t(windows.side) * size_t(windows.side) * 3;
    const bool sourceKept = windows.pixels.size() == size_t(windows.flats) * windowValues;
    std::vector<Read> read;
    std::vector<std::vector<float>> bands(kBands);
    size_t flat = 0;
    for (const MP_SeenNoiseWindow& w : windows.windows) {
        if (!w.flat)
            continue;
        const uint16_t* source = sourceKept ? windows.pixels.data() + flat * windowValues : nullptr;
        ++flat;
        double variance = 0.0, brightness = 0.0;
        if (!ReadWindow(rgb, width, w.x, w.y, windows.side, MP_NOISE_CLIP_SHARE, variance, brightness))
            continue;
        const double changed = source ? ChangeVariance(rgb, width, w.x, w.y, windows.side, source) : 0.0;
        read.push_back({float(variance), float(changed), size_t(BandOf(w.brightness))});
        bands[read.back().band].push_back(float(variance));
    }
    const std::vector<float> floors = Floors(bands, kResultShare);
    std::vector<const Read*> counted;
    std::vector<float> kept;
    for (const Read& r : read)
        if (r.variance <= float(kResultFactor) * floors[r.band]) {
            counted.push_back(&r);
            if (r.changed > 0.0f)
                kept.push_back(r.variance / std::max(1.0f, r.changed));
        }
    // Where the denoise took the noise and kept the texture, what is left is the
    // texture: such a window keeps far more of its variance than one that held
    // noise alone.
    const float keptFloor = Quantile(kept, kKeptShare);
    double sum = 0.0;
    int n = 0;
    for (const Read* r : counted)
        if (r->changed <= 0.0f || r->variance / std::max(1.0f, r->changed) <= float(kKeptFactor) * keptFloor) {
            sum += double(r->variance);
            ++n;
        }
    return n > 0 ? float(std::sqrt(sum / double(n))) : std::nanf("");
}
