/*
 * Loads the photos that denoising is measured on, adds repeatable noise to them and scores a
 * result against the clean photo. Images are interleaved 16-bit RGB from the top row down, so a
 * sample sits at (y * width + x) * 3 + c. PathOf and Load turn a list entry into pixels, and
 * AddNoise makes the noisy input. The measures on flat areas first ask Comparable, then
 * ForFlatWindows picks window centres from the clean photo alone, so different results for one
 * photo are judged over the same pixels. Integral and BoxSum make a window's sum cost the same at
 * any size.
 */
#include "validationset.h"

#include <FreeImage.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <random>
#include <unistd.h>
#include <utility>

namespace validationset {

// The name doubles as the file name: PathOf turns "Dune" into validation/Dune.ppm under Folder().
// The order here is the order in which ForEachPhoto visits the photos.
const std::vector<PhotoInfo>& Photos()
{
    static const std::vector<PhotoInfo> photos = {
        {"Dune", "dune grass against a smooth sky", Half::Tune, false},
        {"Path", "dark forest path: foliage, low light", Half::Tune, true},
        {"OneStandsOut", "moss covering the frame", Half::Tune, true},
        {"DarkestHour", "lake at night: low light, smooth", Half::Tune, false},
        {"Grey", "building facade: fine lines", Half::Tune, true},
        {"Astronaut", "portrait: skin, fabric", Half::Tune, false},
        {"Storm", "storm clouds over a road: smooth sky", Half::Check, false},
        {"EveningGlow", "dusk shore with boats and pebbles", Half::Check, true},
        {"FallenLeaf", "leaf litter", Half::Check, true},
        {"Kite", "clear sky with a kite", Half::Check, false},
        {"BytheWater", "planks at a lake", Half::Check, true},
        {"Chelsea", "cat: fur", Half::Check, true},
        {"Raw5952", "camera RAW: sky over a forest", Half::Check, false},
    };
    return photos;
}

const std::vector<PhotoInfo>& CameraPhotos()
{
    static const std::vector<PhotoInfo> photos = {
        {"Beam", "sun beams through clouds: blown sky", Half::Tune, false},
        {"AfterTheRain", "sunset clouds over black land: crushed shadows", Half::Tune, false},
        {"Fog", "fog over a field: smooth, low contrast", Half::Tune, false},
        {"Flowers", "meadow flowers: fine detail, blurred background", Half::Tune, true},
        {"Lakeside", "lake under a cloudy sky: blown clouds, dark shore", Half::Check, false},
        {"Valendas", "mountains under storm clouds: crushed valley", Half::Check, false},
        {"Butterfly", "butterfly on a dark background: low light", Half::Check, false},
        {"Maldives", "beach and jetty under a bright sky", Half::Check, false},
    };
    return photos;
}

const PhotoInfo& LargePhoto()
{
    static const PhotoInfo large{"Lakeside20", "lake under a cloudy sky, 20.6 megapixels", Half::Check, false};
    return large;
}

const std::vector<PhotoInfo>& SoftLargePhotos()
{
    static const std::vector<PhotoInfo> photos = {
        {"Lakeside24", "lake under a cloudy sky, 12 megapixels enlarged to 24: soft to the pixel", Half::Check, false},
        {"Raw24Blur", "camera RAW of sky over a forest, enlarged to 24 megapixels, out of focus", Half::Check, false},
    };
    return photos;
}

// An empty variable counts as unset. The fallback takes the home folder from the password
// database, not from HOME, and without an entry there the path starts at /.cache.
std::string Folder()
{
    if (const char* root = std::getenv("NOCTARO_TESTDATA"); root && *root)
        return root;
    const passwd* pw = getpwuid(getuid());
    return std::string(pw ? pw->pw_dir : "") + "/.cache/noctaro-testdata";
}

std::string PathOf(const PhotoInfo& photo) { return Folder() + "/validation/" + photo.name + ".ppm"; }

// Photos that cannot be read are skipped without a message, so the returned count is how a caller
// tells a full run from one without test data. One photo is held here at a time.
int ForEachPhoto(const std::function<void(const PhotoInfo&, const Image&)>& each)
{
    int read = 0;
    for (const PhotoInfo& info : Photos()) {
        const Image photo = Load(PathOf(info));
        if (photo.empty())
            continue;
        ++read;
        each(info, photo);
    }
    return read;
}

namespace {
// The next header number of a PPM, skipping white space and comments; -1 on a fault.
long HeaderNumber(std::istream& in)
{
    // Reads one character past the number and drops it. After the third number that is the single
    // white space before the samples, so the stream then stands on the first sample byte.
    int c = in.get();
    while (in && (std::isspace(c) || c == '#')) {
        if (c == '#')
            while (in && c != '\n')
                c = in.get();
        c = in.get();
    }
    long v = 0;
    int digits = 0;
    // Nine digits at most keep the value within a 32-bit long.
    for (; in && std::isdigit(c) && digits < 9; ++digits, c = in.get())
        v = v * 10 + (c - '0');
    return digits > 0 && in ? v : -1;
}
} // namespace

Image Load(const std::string& path)
{
    Image image;
    std::ifstream in(path, std::ios::binary);
    char magic[2] = {};
    if (!in.read(magic, 2) || magic[0] != 'P' || magic[1] != '6')
        return image;
    // Declarators are initialised from left to right, so the three reads follow the header's
    // order.
    const long w = HeaderNumber(in), h = HeaderNumber(in), maxval = HeaderNumber(in);
    // A failed read gives -1 and is refused here as well. The size limit holds the buffer below to
    // 8000 x 8000 x 6 = 384 million bytes.
    if (w < 1 || h < 1 || w > 8000 || h > 8000 || maxval != 65535)
        return image;
    std::vector<unsigned char> bytes(size_t(w) * size_t(h) * 6);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size())))
        return image;
    // Set only after all samples were read, so a truncated file yields an empty image, not a
    // half-filled one.
    image.width = int(w);
    image.height = int(h);
    image.rgb.resize(bytes.size() / 2);
    for (size_t i = 0; i < image.rgb.size(); ++i)
        image.rgb[i] = uint16_t((bytes[2 * i] << 8) | bytes[2 * i + 1]); // PPM is big-endian
    return image;
}

// Climbs from `from` downwards and then upwards, and gives up a direction after two steps worse
// than the best so far. A single dip is therefore passed: with 30.0 dB at 3, 29.9 at 4 and 30.2 at
// 5, a start at 3 can reach 5. Equal values neither move the best nor count as worse. psnrAt is
// called repeatedly for the same step, so its cost repeats unless it keeps its results.
int BestStep(int from, int steps, const std::function<double(int)>& psnrAt)
{
    int best = from;
    for (int dir : {-1, 1})
        for (int s = from + dir, worse = 0; s >= 0 && s < steps && worse < 2; s += dir) {
            if (psnrAt(s) > psnrAt(best)) {
                best = s;
                worse = 0;
            } else if (psnrAt(s) < psnrAt(best)) {
                ++worse;
            }
        }
    return best;
}

Image Filled(int w, int h, const std::function<double(int x, int y, int c)>& value)
{
    Image img;
    img.width = w;
    img.height = h;
    img.rgb.resize(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img.rgb[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                    uint16_t(std::clamp(std::lround(value(x, y, c)), 0L, 65535L));
    return img;
}

Image Crop(const Image& image, int x, int y, int w, int h)
{
    Image out;
    out.width = w;
    out.height = h;
    out.rgb.resize(size_t(w) * size_t(h) * 3);
    for (int row = 0; row < h; ++row) {
        const auto from = image.rgb.begin() + std::ptrdiff_t((size_t(y + row) * size_t(image.width) + size_t(x)) * 3);
        std::copy(from, from + std::ptrdiff_t(w) * 3, out.rgb.begin() + std::ptrdiff_t(size_t(row) * size_t(w) * 3));
    }
    return out;
}

Clipping ClippedShares(const Image& image)
{
    Clipping c;
    const size_t pixels = image.rgb.size() / 3;
    if (pixels == 0)
        return c;
    for (size_t i = 0; i < pixels; ++i) {
        const uint16_t* p = &image.rgb[3 * i];
        const uint16_t high = std::max({p[0], p[1], p[2]}), low = std::min({p[0], p[1], p[2]});
        // One channel is enough, so a saturated red (65535, 0, 0) counts as both blown and
        // crushed. Blown starts above 65278.
        c.blown += high > 65535 - 257 ? 1.0 : 0.0;
        c.crushed += low < 257 ? 1.0 : 0.0;
    }
    c.blown /= double(pixels);
    c.crushed /= double(pixels);
    return c;
}

namespace {
// The floor keeps identical images finite, at about 186.3 dB; a root mean square error of 257, one
// 8-bit level, gives about 48.1 dB.
double PsnrOfMeanSquare(double meanSquare) { return 10.0 * std::log10(65535.0 * 65535.0 / std::max(meanSquare, 1e-9)); }
} // namespace

Image WithBlownPatch(const Image& photo, double share, Rect* patch)
{
    Image out = photo;
    // Three wide by two high, a tenth of the frame in from the upper left corner.
    const double side = std::sqrt(share * double(photo.width) * double(photo.height) / 6.0);
    // Width 3s and height 2s cover 6s^2 pixels, hence the division by 6. For 600 x 400 and a share
    // of 0.1, s is 63.2 and the patch is 189 x 126 at (60, 40): 23814 pixels, a little under the
    // 24000 asked for because both sides are cut to whole numbers. The minimum keeps a large share
    // inside the frame.
    const Rect r{photo.width / 10, photo.height / 10, std::min(int(3.0 * side), photo.width - photo.width / 10),
                 std::min(int(2.0 * side), photo.height - photo.height / 10)};
    for (int y = r.y; y < r.y + r.h; ++y)
        std::fill_n(out.rgb.begin() + std::ptrdiff_t((size_t(y) * size_t(photo.width) + size_t(r.x)) * 3),
                    size_t(r.w) * 3, uint16_t(65535));
    if (patch)
        *patch = r;
    return out;
}

double PsnrOutside(const Image& a, const Image& b, const Rect& outside)
{
    if (a.rgb.size() != b.rgb.size() || a.width != b.width || a.empty())
        return 0.0;
    double sum = 0.0;
    size_t count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (outside.Holds(x, y))
                continue;
            for (size_t c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * size_t(a.width) + size_t(x)) * 3 + c;
                const double d = double(a.rgb[i]) - double(b.rgb[i]);
                sum += d * d;
            }
            count += 3;
        }
    return count ? PsnrOfMeanSquare(sum / double(count)) : 0.0;
}

const std::vector<NoiseCase>& NoiseCases()
{
    static const std::vector<NoiseCase> cases = {
        {"5", 5.0, false}, {"10", 10.0, false}, {"20", 20.0, false}, {"30", 30.0, false}, {"signal", 15.0, true}};
    return cases;
}

const std::vector<NoiseCase>& CorrelatedNoiseCases()
{
    static const std::vector<NoiseCase> cases = {
        {"c5", 5.0, false, true}, {"c10", 10.0, false, true}, {"c20", 20.0, false, true}};
    return cases;
}

namespace {
// sigma(v) = k sqrt(v) with sigma = sigma8 x 257 at mid grey (32768).
double SignalFactor(const NoiseCase& noise) { return noise.sigma8 * 257.0 / std::sqrt(32768.0); }

// Each channel's plane of noise (RGB interleaved) blurred by [1 2 1] / 4 along rows,
// then along columns, edges repeated, and multiplied by 8 / 3: the kernel keeps
// (6 / 16)^2 of white noise's variance.
void Correlate(std::vector<double>& noise, int width, int height)
{
    // The row pass writes to its own buffer so that neighbours are read before they change; the
    // column pass reads that buffer and can write back in place.
    std::vector<double> rows(noise.size());
    const auto at = [&](int x, int y, int c) {
        return (size_t(std::clamp(y, 0, height - 1)) * size_t(width) + size_t(std::clamp(x, 0, width - 1))) * 3 +
               size_t(c);
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                rows[at(x, y, c)] = (noise[at(x - 1, y, c)] + 2.0 * noise[at(x, y, c)] + noise[at(x + 1, y, c)]) / 4.0;
    // The factor 8 / 3 is exact away from the borders. On a border row or column the repeated edge
    // leaves weights 3/4 and 1/4, whose squares sum to 10/16 and not 6/16, so noise there is about
    // 1.29 times as strong.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                noise[at(x, y, c)] =
                    (rows[at(x, y - 1, c)] + 2.0 * rows[at(x, y, c)] + rows[at(x, y + 1, c)]) / 4.0 * (8.0 / 3.0);
}
} // namespace

Image AddNoise(const Image& clean, const NoiseCase& noise)
{
    Image out = clean;
    // The seed comes from the case, not from the photo: 33 for sigma 10, 1038 for the signal case
    // and 2033 for c10. Runs repeat exactly, and photos of one size get the same draws. Fractions
    // are dropped, so 5.0 and 5.5 share a seed.
    std::mt19937 rng(23u + unsigned(noise.sigma8) + (noise.signalDependent ? 1000u : 0u) +
                     (noise.correlated ? 2000u : 0u));
    std::normal_distribution<double> unit(0.0, 1.0);
    std::vector<double> drawn(out.rgb.size());
    for (double& z : drawn)
        z = unit(rng);
    if (noise.correlated)
        Correlate(drawn, out.width, out.height);
    const double k = SignalFactor(noise);
    for (size_t i = 0; i < out.rgb.size(); ++i) {
        const double v = double(clean.rgb[i]);
        // For the signal case k is about 21.3: the deviation is 3855 at mid grey (32768) and half
        // of that at 8192.
        const double sigma = noise.signalDependent ? k * std::sqrt(v) : noise.sigma8 * 257.0;
        out.rgb[i] = uint16_t(std::clamp(std::lround(v + sigma * drawn[i]), 0L, 65535L));
    }
    return out;
}

Image JpegRoundTrip(const Image& image, int quality)
{
    if (image.empty())
        return {};
    FIBITMAP* eight = FreeImage_Allocate(image.width, image.height, 24);
    if (!eight)
        return {};
    // FreeImage's rows run bottom-up.
    for (int y = 0; y < image.height; ++y) {
        BYTE* row = FreeImage_GetScanLine(eight, image.height - 1 - y);
        const uint16_t* p = image.rgb.data() + size_t(y) * size_t(image.width) * 3;
        for (int x = 0; x < image.width; ++x, p += 3, row += 3) {
            // Rounds to the nearest 8-bit level: 300 becomes 1 and, without JPEG loss, returns as
            // 257; 65535 becomes 255 and returns as 65535.
            row[FI_RGBA_RED] = BYTE((p[0] + 128) / 257);
            row[FI_RGBA_GREEN] = BYTE((p[1] + 128) / 257);
            row[FI_RGBA_BLUE] = BYTE((p[2] + 128) / 257);
        }
    }
    FIMEMORY* memory = FreeImage_OpenMemory();
    FIBITMAP* read = nullptr;
    if (FreeImage_SaveToMemory(FIF_JPEG, eight, memory, quality) && FreeImage_SeekMemory(memory, 0, SEEK_SET))
        read = FreeImage_LoadFromMemory(FIF_JPEG, memory, JPEG_ACCURATE); // as the program reads a JPEG
    FreeImage_CloseMemory(memory);
    FreeImage_Unload(eight);
    // The copy loop below relies on three bytes per pixel and the same size, so anything else is
    // given up as empty.
    if (!read || FreeImage_GetBPP(read) != 24 || int(FreeImage_GetWidth(read)) != image.width ||
        int(FreeImage_GetHeight(read)) != image.height) {
        if (read)
            FreeImage_Unload(read);
        return {};
    }
    Image out = image;
    for (int y = 0; y < image.height; ++y) {
        const BYTE* row = FreeImage_GetScanLine(read, image.height - 1 - y);
        uint16_t* p = out.rgb.data() + size_t(y) * size_t(image.width) * 3;
        for (int x = 0; x < image.width; ++x, p += 3, row += 3) {
            p[0] = uint16_t(row[FI_RGBA_RED] * 257);
            p[1] = uint16_t(row[FI_RGBA_GREEN] * 257);
            p[2] = uint16_t(row[FI_RGBA_BLUE] * 257);
        }
    }
    FreeImage_Unload(read);
    return out;
}

double TrueSigma16(const Image& clean, const NoiseCase& noise)
{
    // With variance k^2 v the mean variance is k^2 times the mean value, so the root of the mean
    // gives the overall deviation; clipping at the range's ends is not counted.
    if (!noise.signalDependent || clean.empty())
        return noise.sigma8 * 257.0;
    double mean = 0.0;
    for (uint16_t v : clean.rgb)
        mean += double(v);
    mean /= double(clean.rgb.size());
    return SignalFactor(noise) * std::sqrt(mean);
}

// Walks from the kept step towards the best one and returns the distance to the first step within
// TIED_DB of it, so near ties are not held against the choice. Kept 7 and best 4 with step 5 tied
// give 2; a kept step below the best gives a negative number; a kept step that is tied or the best
// itself gives 0.
int StepsOffBest(int kept, int best, const std::function<double(int)>& psnrAt)
{
    const double floor = psnrAt(best) - TIED_DB;
    const int dir = kept < best ? 1 : -1;
    for (int s = kept; s != best; s += dir)
        if (psnrAt(s) >= floor)
            return kept - s;
    return kept - best;
}

double Psnr(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    if (a.size() != b.size() || a.empty())
        return 0.0;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = double(a[i]) - double(b[i]);
        sum += d * d;
    }
    return PsnrOfMeanSquare(sum / double(a.size()));
}

namespace {
constexpr int kBlotchRadius = 4;           // a 9 x 9 window
constexpr double kFlatDeviation = 3.0 * 257.0;
// Within two 8-bit levels of an end of the range: clipped, as the noise readings take it.
constexpr uint16_t kNearEnd = 2 * 257;
// A difference that varies more slowly than over a 1/kToneScale of the picture's
// larger side is a shift of tone, not noise.
constexpr int kToneScale = 64;

// Summed-area table of one plane (w x h) with a zero first row and column.
std::vector<double> Integral(const std::vector<double>& plane, int w, int h)
{
    std::vector<double> s(size_t(w + 1) * size_t(h + 1), 0.0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s[size_t(y + 1) * size_t(w + 1) + size_t(x + 1)] = plane[size_t(y) * size_t(w) + size_t(x)] +
                                                               s[size_t(y) * size_t(w + 1) + size_t(x + 1)] +
                                                               s[size_t(y + 1) * size_t(w + 1) + size_t(x)] -
                                                               s[size_t(y) * size_t(w + 1) + size_t(x)];
    return s;
}

// Sum over the window [x - r, x + r] x [y - r, y + r], clamped to the picture, of
// a summed-area table of a w x h plane, and the window's pixel count.
double BoxSum(const std::vector<double>& s, int w, int h, int x, int y, int r, double* n = nullptr)
{
    // The ends are exclusive and cut at the picture: at the corner (0, 0) with r = 4 the window
    // has 5 x 5 = 25 pixels, well inside it has 81.
    const size_t x0 = size_t(std::max(0, x - r)), x1 = size_t(std::min(w, x + r + 1));
    const size_t y0 = size_t(std::max(0, y - r)), y1 = size_t(std::min(h, y + r + 1));
    const size_t row = size_t(w + 1);
    if (n)
        *n = double(x1 - x0) * double(y1 - y0);
    return s[y1 * row + x1] - s[y0 * row + x1] - s[y1 * row + x0] + s[y0 * row + x0];
}

// The mean over the 9 x 9 window at (x, y) from a summed-area table; the caller keeps it inside.
double WindowMean(const std::vector<double>& s, int w, int h, int x, int y)
{
    double n = 0.0;
    const double sum = BoxSum(s, w, h, x, y, kBlotchRadius, &n);
    return sum / n;
}

// Whether result and clean can be compared.
bool Comparable(const Image& result, const Image& clean)
{
    return result.width == clean.width && result.height == clean.height && result.rgb.size() == clean.rgb.size() &&
           !clean.empty();
}

// at(x, y) for the centre of every flat 9 x 9 window of the clean photo (its
// luminance standard deviation below kFlatDeviation), row by row.
template <typename F>
void ForFlatWindows(const Image& clean, const F& at)
{
    const int w = clean.width, h = clean.height;
    const size_t n = size_t(w) * size_t(h);
    std::vector<double> lum(n), lum2(n);
    for (size_t i = 0; i < n; ++i) {
        const uint16_t* c = &clean.rgb[3 * i];
        lum[i] = (double(c[0]) + double(c[1]) + double(c[2])) / 3.0;
        lum2[i] = lum[i] * lum[i];
    }
    const auto sl = Integral(lum, w, h), sl2 = Integral(lum2, w, h);
    // Centres stay four pixels off the border so that WindowMean sees full windows; a photo
    // narrower or lower than 9 pixels yields none.
    for (int y = kBlotchRadius; y < h - kBlotchRadius; ++y)
        for (int x = kBlotchRadius; x < w - kBlotchRadius; ++x) {
            // Variance is the mean square less the squared mean, compared with 771^2 = 594441, so
            // no root is taken of a difference that rounding may push below zero.
            const double m = WindowMean(sl, w, h, x, y);
            if (WindowMean(sl2, w, h, x, y) - m * m < kFlatDeviation * kFlatDeviation)
                at(x, y);
        }
}

// CIELAB a* and b* of an sRGB colour given as 16-bit values (D65 white).
std::pair<double, double> LabAB(double r16, double g16, double b16)
{
    const auto linear = [](double v) {
        const double c = std::clamp(v / 65535.0, 0.0, 1.0);
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(r16), g = linear(g16), b = linear(b16);
    // The rows sum to the white's X, Y and Z, so a grey reads a* = b* = 0.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}
} // namespace

// A 9 x 9 mean reduces independent pixel noise to a ninth of its deviation, so what is left is
// mostly colour patches about as wide as the window or wider. Returns 8-bit levels, or -1 when the
// images differ in size or the photo has no flat window.
double ChromaBlotch(const Image& result, const Image& clean)
{
    if (!Comparable(result, clean))
        return -1.0;
    const int w = clean.width, h = clean.height;
    const size_t n = size_t(w) * size_t(h);
    std::vector<double> u(n), v(n);
    for (size_t i = 0; i < n; ++i) {
        const uint16_t* c = &clean.rgb[3 * i];
        const uint16_t* r = &result.rgb[3 * i];
        const double dr = double(r[0]) - c[0], dg = double(r[1]) - c[1], db = double(r[2]) - c[2];
        // Two orthogonal axes of unit length across the grey axis: an equal shift of all channels
        // gives 0 on both. Red raised by 300 everywhere gives u = 212.1 and v = 122.5, and in the
        // end 173.2 / 257, or 0.67 levels.
        u[i] = (dr - dg) / std::sqrt(2.0);
        v[i] = (dr + dg - 2.0 * db) / std::sqrt(6.0);
    }
    const auto su = Integral(u, w, h), sv = Integral(v, w, h);
    double sum = 0.0;
    size_t count = 0;
    ForFlatWindows(clean, [&](int x, int y) {
        const double a = WindowMean(su, w, h, x, y), b = WindowMean(sv, w, h, x, y);
        sum += (a * a + b * b) / 2.0;
        ++count;
    });
    return count ? std::sqrt(sum / double(count)) / 257.0 : -1.0;
}

// Uses window means as ChromaBlotch does, but compares them as a distance in a* and b*, and
// returns its root mean square with its 99th percentile, so that a few strong patches show beside
// a low average.
SeenBlotch SeenChromaBlotch(const Image& result, const Image& clean)
{
    if (!Comparable(result, clean))
        return {};
    const int w = clean.width, h = clean.height;
    const size_t n = size_t(w) * size_t(h);
    // The window means of each channel of the clean photo (0 to 2) and of the result (3 to 5).
    std::vector<double> sums[6];
    for (int k = 0; k < 6; ++k) {
        const std::vector<uint16_t>& rgb = k < 3 ? clean.rgb : result.rgb;
        std::vector<double> plane(n);
        for (size_t i = 0; i < n; ++i)
            plane[i] = rgb[3 * i + size_t(k % 3)];
        sums[k] = Integral(plane, w, h);
    }
    std::vector<double> seen;
    double sum = 0.0;
    ForFlatWindows(clean, [&](int x, int y) {
        const auto mean = [&](int k) { return WindowMean(sums[k], w, h, x, y); };
        const auto [a0, b0] = LabAB(mean(0), mean(1), mean(2));
        const auto [a1, b1] = LabAB(mean(3), mean(4), mean(5));
        const double d = std::hypot(a1 - a0, b1 - b0);
        seen.push_back(d);
        sum += d * d;
    });
    if (seen.empty())
        return {};
    // With 200 windows this is index 198; with one window it is 0. nth_element reorders the list,
    // which does not affect the sum taken before.
    const size_t at = std::min(seen.size() - 1, size_t(0.99 * double(seen.size())));
    std::nth_element(seen.begin(), seen.begin() + std::ptrdiff_t(at), seen.end());
    return {std::sqrt(sum / double(seen.size())), seen[at]};
}

// Compares only the centre pixel of each flat window and removes no mean, so a shift of tone
// counts as noise here, unlike in SeenRemainingNoise. The result is in 16-bit units, where
// ChromaBlotch returns 8-bit levels.
double RemainingNoise(const Image& result, const Image& clean)
{
    if (!Comparable(result, clean))
        return -1.0;
    double sum = 0.0;
    size_t count = 0;
    ForFlatWindows(clean, [&](int x, int y) {
        const size_t i = (size_t(y) * size_t(clean.width) + size_t(x)) * 3;
        for (size_t c = 0; c < 3; ++c) {
            const double d = double(result.rgb[i + c]) - double(clean.rgb[i + c]);
            sum += d * d;
        }
        count += 3;
    });
    return count ? std::sqrt(sum / double(count)) : -1.0;
}

FlatNoise NoiseOnFlat(const Image& noisy, const Image& clean)
{
    FlatNoise f;
    if (!Comparable(noisy, clean))
        return f;
    double all = 0.0, luma = 0.0, chroma = 0.0;
    const auto clipped = [](uint16_t v) { return v <= kNearEnd || v >= 65535 - kNearEnd; };
    ForFlatWindows(clean, [&](int x, int y) {
        const size_t i = (size_t(y) * size_t(clean.width) + size_t(x)) * 3;
        // A pixel blown or crushed in every channel is flat but holds no noise:
        // counted, a lamp blown over a fifth of the flat areas would read the photo's
        // noise a tenth lower. One clipped channel leaves the others' noise.
        if (std::all_of(&clean.rgb[i], &clean.rgb[i] + 3, clipped))
            return;
        double d[3];
        for (size_t c = 0; c < 3; ++c) {
            d[c] = double(noisy.rgb[i + c]) - double(clean.rgb[i + c]);
            all += d[c] * d[c];
        }
        // Independent noise of equal deviation s in the three channels reads rms s, luma 0.67 s
        // and chroma s; a difference equal in all channels adds nothing to chroma.
        const double l = 0.299 * d[0] + 0.587 * d[1] + 0.114 * d[2];
        const double u = (d[0] - d[1]) / std::sqrt(2.0), v = (d[0] + d[1] - 2.0 * d[2]) / std::sqrt(6.0);
        luma += l * l;
        chroma += 0.5 * (u * u + v * v);
        ++f.pixels;
    });
    if (f.pixels == 0)
        return f;
    const double n = double(f.pixels);
    f.rms = std::sqrt(all / (3.0 * n));
    f.luma = std::sqrt(luma / n);
    f.chroma = std::sqrt(chroma / n);
    return f;
}

// Takes two parts off the difference in each channel before squaring it: the local shift of tone,
// and the part that follows the photo's own texture. The flat map is built in full first, because
// the tone shift at a centre is averaged over flat pixels on all sides of it, later ones included.
double SeenRemainingNoise(const Image& result, const Image& clean)
{
    if (!Comparable(result, clean))
        return -1.0;
    const int w = clean.width, h = clean.height;
    const size_t n = size_t(w) * size_t(h);
    std::vector<double> flat(n, 0.0);
    size_t flats = 0;
    ForFlatWindows(clean, [&](int x, int y) {
        flat[size_t(y) * size_t(w) + size_t(x)] = 1.0;
        ++flats;
    });
    if (flats == 0)
        return -1.0;
    const int reach = std::max(8, std::max(w, h) / kToneScale);
    // A window's own texture counts as lost only up to a difference of half a level
    // per pixel: a window without texture has none to lose.
    constexpr double kRidge = 0.25 * 257.0 * 257.0;
    const auto sf = Integral(flat, w, h);
    double sum = 0.0;
    for (int c = 0; c < 3; ++c) {
        std::vector<double> d(n), dm(n), v(n), v2(n), dv(n);
        for (size_t i = 0; i < n; ++i) {
            const double a = double(result.rgb[3 * i + size_t(c)]), b = double(clean.rgb[3 * i + size_t(c)]);
            d[i] = a - b;
            // Masked by the flat map, so that errors at edges nearby do not enter the tone shift.
            dm[i] = d[i] * flat[i];
            v[i] = b;
            v2[i] = b * b;
            dv[i] = d[i] * b;
        }
        const auto sd = Integral(d, w, h), sdm = Integral(dm, w, h), sv = Integral(v, w, h),
                   sv2 = Integral(v2, w, h), sdv = Integral(dv, w, h);
        for (int y = kBlotchRadius; y < h - kBlotchRadius; ++y)
            for (int x = kBlotchRadius; x < w - kBlotchRadius; ++x) {
                const size_t i = size_t(y) * size_t(w) + size_t(x);
                // Past this check the centre itself is flat, so the flat count that the bias
                // divides by is at least 1.
                if (flat[i] == 0.0)
                    continue;
                // The tone the result shifts the flat areas around it by.
                const double bias = BoxSum(sdm, w, h, x, y, reach) / BoxSum(sf, w, h, x, y, reach);
                // The share of the window's texture the result lost or gained.
                double count = 0.0;
                const double sumV = BoxSum(sv, w, h, x, y, kBlotchRadius, &count);
                const double mean = sumV / count;
                const double texture = BoxSum(sv2, w, h, x, y, kBlotchRadius) - mean * sumV;
                const double shared = BoxSum(sdv, w, h, x, y, kBlotchRadius) - mean * BoxSum(sd, w, h, x, y, kBlotchRadius);
                // Slope of the difference over the clean texture, held towards 0 where there is
                // little of it. Texture halved by the result at a deviation of two levels gives
                // -0.5 x 4 / 4.25 = -0.47, and that share is taken off the residual.
                const double gain = shared / (texture + count * kRidge);
                const double r = d[i] - bias - gain * (v[i] - mean);
                sum += r * r;
            }
    }
    return std::sqrt(sum / double(3 * flats));
}

} // namespace validationset
