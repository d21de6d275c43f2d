#include "support/cameradevelopment.h"

#include "support/gaussianblur.h"
#include "support/syntheticraw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace cameradevelopment {

const std::vector<Development>& Developments()
{
    // The first is the camera of support/cameranoise.h at the set's ISO settings.
    static const std::vector<Development> developments = {
        {"bilinear-rggb", Use::Tune, Cfa::RGGB, Demosaic::Bilinear,
         {1.78, -0.63, -0.15, -0.22, 1.52, -0.30, 0.04, -0.52, 1.48}, {2.0, 1.0, 1.6}, Light::Daylight,
         0.0, 30000.0, 3.0, 0.0, 0.0, 0.0, 0.0, 92, 1u},
        {"adams-bggr-sharp", Use::Tune, Cfa::BGGR, Demosaic::HamiltonAdams,
         {1.62, -0.48, -0.14, -0.18, 1.41, -0.23, 0.02, -0.39, 1.37}, {2.1, 1.0, 1.5}, Light::Tungsten,
         512.0, 45000.0, 2.0, 0.0, 0.0, 0.5, 1.0, 0, 2u},
        {"malvar-grbg-nr", Use::Check, Cfa::GRBG, Demosaic::MalvarHeCutler,
         {1.93, -0.80, -0.13, -0.27, 1.66, -0.39, 0.06, -0.61, 1.55}, {1.9, 1.0, 1.75}, Light::Daylight,
         256.0, 60000.0, 4.5, 0.3, 0.6, 0.8, 0.8, 88, 3u},
        {"adams-gbrg-strong", Use::Check, Cfa::GBRG, Demosaic::HamiltonAdams,
         {1.51, -0.37, -0.14, -0.12, 1.33, -0.21, 0.03, -0.29, 1.26}, {2.3, 1.0, 1.4}, Light::Tungsten,
         1024.0, 24000.0, 1.8, 0.0, 0.5, 1.2, 1.4, 0, 4u},
        {"malvar-rggb-q97", Use::Check, Cfa::RGGB, Demosaic::MalvarHeCutler,
         {1.70, -0.55, -0.15, -0.20, 1.48, -0.28, 0.04, -0.47, 1.43}, {2.2, 1.0, 1.55}, Light::Daylight,
         2048.0, 36000.0, 2.6, 0.15, 0.3, 0.4, 1.2, 97, 5u},
        // Added later, so that in-camera noise reduction is tuned on as well as checked,
        // through a JPEG and on a 16-bit file.
        {"adams-rggb-nr", Use::Tune, Cfa::RGGB, Demosaic::HamiltonAdams,
         {1.66, -0.52, -0.14, -0.21, 1.49, -0.28, 0.05, -0.45, 1.40}, {2.05, 1.0, 1.62}, Light::Daylight,
         128.0, 50000.0, 3.8, 0.4, 0.7, 0.6, 0.9, 90, 6u},
        {"malvar-gbrg-nr16", Use::Check, Cfa::GBRG, Demosaic::MalvarHeCutler,
         {1.75, -0.60, -0.15, -0.19, 1.45, -0.26, 0.03, -0.50, 1.47}, {2.0, 1.0, 1.7}, Light::Daylight,
         400.0, 42000.0, 2.9, 0.35, 0.65, 0.7, 1.1, 0, 8u},
    };
    return developments;
}

const Development* DevelopmentNamed(const char* name)
{
    for (const Development& d : Developments())
        if (std::strcmp(d.name, name) == 0)
            return &d;
    return nullptr;
}

std::array<double, 3> Gains(const Development& development)
{
    std::array<double, 3> g = development.daylightGains;
    if (development.light == Light::Tungsten) {
        // About 3200 K: red is half again as strong against green, blue barely half.
        g[0] *= 0.68;
        g[2] *= 2.1;
    }
    return g;
}

int SiteColour(Cfa cfa, int x, int y)
{
    static constexpr int kLayouts[4][4] = {{0, 1, 1, 2}, {2, 1, 1, 0}, {1, 0, 2, 1}, {1, 2, 0, 1}};
    return kLayouts[int(cfa)][(y & 1) * 2 + (x & 1)];
}

const char* CfaName(Cfa cfa)
{
    static const char* const names[] = {"RGGB", "BGGR", "GRBG", "GBRG"};
    return names[int(cfa)];
}

const char* DemosaicName(Demosaic demosaic)
{
    static const char* const names[] = {"bilinear", "Hamilton-Adams", "Malvar-He-Cutler"};
    return names[int(demosaic)];
}

const std::vector<Exposure>& Exposures()
{
    static const std::vector<Exposure> exposures = {
        {"normal", 1600, 0, 0.0, 1601u},
        {"pushed", 1600, 2, 0.0, 1602u},
        {"night", 6400, 0, 50.0, 6401u},
    };
    return exposures;
}

const Exposure* ExposureNamed(const char* label)
{
    for (const Exposure& e : Exposures())
        if (std::strcmp(e.label, label) == 0)
            return &e;
    return nullptr;
}

// Two stops above the raw's white: a blown area stays blown when pushed.
constexpr double kBeyondWhite = 4.0;

Capture CaptureOf(const Development& development, const Exposure& exposure)
{
    return {development.fullWell100 * 100.0 / double(exposure.iso), development.readNoise, exposure.stopsUnder,
            exposure.mean8, development.jpegQuality, exposure.seed * 7919u + development.seed, kBeyondWhite};
}

namespace {

// Planes of a whole picture in single precision: a 24-megapixel development holds several.
using Plane = std::vector<float>;
constexpr double kRawWhite = 16383.0; // 14 bits

std::array<double, 9> Inverse(const std::array<double, 9>& m)
{
    const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                       m[2] * (m[3] * m[7] - m[4] * m[6]);
    return {(m[4] * m[8] - m[5] * m[7]) / det, (m[2] * m[7] - m[1] * m[8]) / det, (m[1] * m[5] - m[2] * m[4]) / det,
            (m[5] * m[6] - m[3] * m[8]) / det, (m[0] * m[8] - m[2] * m[6]) / det, (m[2] * m[3] - m[0] * m[5]) / det,
            (m[3] * m[7] - m[4] * m[6]) / det, (m[1] * m[6] - m[0] * m[7]) / det, (m[0] * m[4] - m[1] * m[3]) / det};
}

uint16_t Encode(double linear) { return uint16_t(std::lround(syntheticraw::EncodedOf(linear) * 65535.0)); }

// The darkening that brings the photo's mean, encoded, to mean8 of 255; 1 where it is darker already.
double LightScaleFor(const validationset::Image& photo, double mean8, const std::vector<double>& linear)
{
    if (mean8 <= 0.0)
        return 1.0;
    // A histogram of the linear values makes each trial one pass over 65536 bins.
    std::vector<double> count(65536, 0.0);
    for (uint16_t v : photo.rgb)
        count[v] += 1.0;
    const auto meanAt = [&](double scale) {
        double sum = 0.0;
        for (size_t v = 0; v < count.size(); ++v)
            if (count[v] > 0.0)
                sum += count[v] * double(Encode(scale * linear[v]));
        return sum / double(photo.rgb.size()) / 257.0;
    };
    if (meanAt(1.0) <= mean8)
        return 1.0;
    double lo = 0.0, hi = 1.0;
    for (int i = 0; i < 40; ++i)
        (meanAt(0.5 * (lo + hi)) > mean8 ? hi : lo) = 0.5 * (lo + hi);
    return 0.5 * (lo + hi);
}

// The mosaic read mirrored at the border without repeating the edge, so a site's
// neighbours keep their colours.
struct Mosaic {
    const std::vector<double>& v;
    int w, h;
    Cfa cfa;
    double operator()(int x, int y) const
    {
        x = x < 0 ? -x : x >= w ? 2 * w - 2 - x : x;
        y = y < 0 ? -y : y >= h ? 2 * h - 2 - y : y;
        x = std::clamp(x, 0, w - 1); // a picture 2 pixels wide mirrors -2 to 2
        y = std::clamp(y, 0, h - 1);
        return v[size_t(y) * size_t(w) + size_t(x)];
    }
    int colour(int x, int y) const { return SiteColour(cfa, x, y); }
};

using Rgb = std::array<double, 3>;

Rgb BilinearAt(const Mosaic& at, int x, int y)
{
    const double cross = 0.25 * (at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1));
    const double diagonal = 0.25 * (at(x - 1, y - 1) + at(x + 1, y - 1) + at(x - 1, y + 1) + at(x + 1, y + 1));
    const double across = 0.5 * (at(x - 1, y) + at(x + 1, y)), upDown = 0.5 * (at(x, y - 1) + at(x, y + 1));
    Rgb c{};
    const int s = at.colour(x, y);
    if (s == 1) {
        c[1] = at(x, y);
        c[size_t(at.colour(x + 1, y))] = across;
        c[size_t(at.colour(x, y + 1))] = upDown;
    } else {
        c[size_t(s)] = at(x, y);
        c[1] = cross;
        c[size_t(2 - s)] = diagonal;
    }
    return c;
}

// Green at every site, along the direction of the smaller gradient (Hamilton and Adams).
Plane AdamsGreen(const Mosaic& at)
{
    Plane g(size_t(at.w) * size_t(at.h));
    for (int y = 0; y < at.h; ++y)
        for (int x = 0; x < at.w; ++x) {
            const double c = at(x, y);
            float& out = g[size_t(y) * size_t(at.w) + size_t(x)];
            if (at.colour(x, y) == 1) {
                out = float(c);
                continue;
            }
            const double lh = 2.0 * c - at(x - 2, y) - at(x + 2, y), lv = 2.0 * c - at(x, y - 2) - at(x, y + 2);
            const double gh = 0.5 * (at(x - 1, y) + at(x + 1, y)) + 0.25 * lh;
            const double gv = 0.5 * (at(x, y - 1) + at(x, y + 1)) + 0.25 * lv;
            const double dh = std::abs(at(x - 1, y) - at(x + 1, y)) + std::abs(lh);
            const double dv = std::abs(at(x, y - 1) - at(x, y + 1)) + std::abs(lv);
            out = float(dh < dv ? gh : dv < dh ? gv : 0.5 * (gh + gv));
        }
    return g;
}

// Red and blue from the green plane by their differences to green, bilinear.
void ColoursByDifference(const Mosaic& at, const Plane& green, Plane (&out)[3])
{
    const auto g = [&](int x, int y) {
        x = x < 0 ? -x : x >= at.w ? 2 * at.w - 2 - x : x;
        y = y < 0 ? -y : y >= at.h ? 2 * at.h - 2 - y : y;
        return double(green[size_t(std::clamp(y, 0, at.h - 1)) * size_t(at.w) + size_t(std::clamp(x, 0, at.w - 1))]);
    };
    const auto diff = [&](int x, int y) { return at(x, y) - g(x, y); };
    for (int y = 0; y < at.h; ++y)
        for (int x = 0; x < at.w; ++x) {
            const size_t i = size_t(y) * size_t(at.w) + size_t(x);
            const int s = at.colour(x, y);
            const double gc = green[i];
            out[1][i] = float(gc);
            if (s == 1) {
                out[at.colour(x + 1, y)][i] = float(gc + 0.5 * (diff(x - 1, y) + diff(x + 1, y)));
                out[at.colour(x, y + 1)][i] = float(gc + 0.5 * (diff(x, y - 1) + diff(x, y + 1)));
            } else {
                out[s][i] = float(at(x, y));
                out[2 - s][i] = float(
                    gc + 0.25 * (diff(x - 1, y - 1) + diff(x + 1, y - 1) + diff(x - 1, y + 1) + diff(x + 1, y + 1)));
            }
        }
}

// Malvar, He and Cutler's gradient-corrected bilinear filters (2004), in eighths.
Rgb MalvarAt(const Mosaic& at, int x, int y)
{
    const double c = at(x, y);
    const double cross1 = at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1);
    const double cross2 = at(x - 2, y) + at(x + 2, y) + at(x, y - 2) + at(x, y + 2);
    const double diag1 = at(x - 1, y - 1) + at(x + 1, y - 1) + at(x - 1, y + 1) + at(x + 1, y + 1);
    const double row1 = at(x - 1, y) + at(x + 1, y), row2 = at(x - 2, y) + at(x + 2, y);
    const double col1 = at(x, y - 1) + at(x, y + 1), col2 = at(x, y - 2) + at(x, y + 2);
    Rgb out{};
    const int s = at.colour(x, y);
    if (s == 1) {
        // The colour beside it along the row, and the one above and below.
        const double alongRow = (5.0 * c + 4.0 * row1 - row2 - diag1 + 0.5 * col2) / 8.0;
        const double alongCol = (5.0 * c + 4.0 * col1 - col2 - diag1 + 0.5 * row2) / 8.0;
        out[1] = c;
        out[size_t(at.colour(x + 1, y))] = alongRow;
        out[size_t(at.colour(x, y + 1))] = alongCol;
    } else {
        out[size_t(s)] = c;
        out[1] = (4.0 * c + 2.0 * cross1 - cross2) / 8.0;
        out[size_t(2 - s)] = (6.0 * c + 2.0 * diag1 - 1.5 * cross2) / 8.0;
    }
    return out;
}

// The camera's own processing on the encoded picture (0 ... 1 per channel,
// planar): noise reduction and sharpening in luma and chroma (BT.601).
void CameraProcessing(Plane (&rgb)[3], int w, int h, const Development& d)
{
    const size_t n = rgb[0].size();
    Plane y(n), cb(n), cr(n);
    for (size_t i = 0; i < n; ++i) {
        y[i] = 0.299f * rgb[0][i] + 0.587f * rgb[1][i] + 0.114f * rgb[2][i];
        cb[i] = rgb[2][i] - y[i];
        cr[i] = rgb[0][i] - y[i];
    }
    const auto smooth = [&](Plane& p, double strength, double sigma) {
        if (strength <= 0.0)
            return;
        const Plane b = gaussianblur::Blur(p, w, h, sigma);
        for (size_t i = 0; i < n; ++i)
            p[i] += float(strength) * (b[i] - p[i]);
    };
    smooth(y, d.lumaSmoothing, 0.7);
    smooth(cb, d.chromaSmoothing, 1.5);
    smooth(cr, d.chromaSmoothing, 1.5);
    if (d.sharpenAmount > 0.0) {
        const Plane b = gaussianblur::Blur(y, w, h, d.sharpenRadius);
        for (size_t i = 0; i < n; ++i)
            y[i] += float(d.sharpenAmount) * (y[i] - b[i]);
    }
    for (size_t i = 0; i < n; ++i) {
        rgb[0][i] = y[i] + cr[i];
        rgb[2][i] = y[i] + cb[i];
        rgb[1][i] = (y[i] - 0.299f * rgb[0][i] - 0.114f * rgb[2][i]) / 0.587f;
    }
}

} // namespace

validationset::Image Develop(const std::vector<double>& mosaic, int width, int height, const Development& d,
                             double push)
{
    validationset::Image out;
    if (width < 2 || height < 2 || mosaic.size() != size_t(width) * size_t(height))
        return out;
    out.width = width;
    out.height = height;
    out.rgb.resize(size_t(width) * size_t(height) * 3);
    const Mosaic at{mosaic, width, height, d.cfa};
    const size_t n = mosaic.size();
    Plane adams[3];
    if (d.demosaic == Demosaic::HamiltonAdams) {
        for (Plane& p : adams)
            p.resize(n);
        ColoursByDifference(at, AdamsGreen(at), adams);
    }
    std::array<double, 3> gain = Gains(d);
    for (double& g : gain)
        g *= push;
    const bool processed = d.lumaSmoothing > 0.0 || d.chromaSmoothing > 0.0 || d.sharpenAmount > 0.0;
    Plane encoded[3];
    if (processed)
        for (Plane& p : encoded)
            p.resize(n);
    const auto& m = d.cameraToSrgb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            Rgb c = d.demosaic == Demosaic::Bilinear         ? BilinearAt(at, x, y)
                    : d.demosaic == Demosaic::MalvarHeCutler ? MalvarAt(at, x, y)
                                                             : Rgb{adams[0][i], adams[1][i], adams[2][i]};
            // A channel that reached the raw's white stays white after its gain, as a camera clips it.
            for (size_t k = 0; k < 3; ++k)
                c[k] = std::min(c[k] * gain[k], 1.0);
            for (size_t r = 0; r < 3; ++r) {
                const double linear = m[3 * r] * c[0] + m[3 * r + 1] * c[1] + m[3 * r + 2] * c[2];
                if (processed)
                    encoded[r][i] = float(syntheticraw::EncodedOf(linear));
                else
                    out.rgb[3 * i + r] = Encode(linear);
            }
        }
    if (processed) {
        CameraProcessing(encoded, width, height, d);
        for (size_t i = 0; i < n; ++i)
            for (size_t r = 0; r < 3; ++r)
                out.rgb[3 * i + r] = uint16_t(std::lround(std::clamp(double(encoded[r][i]), 0.0, 1.0) * 65535.0));
    }
    return out;
}

Shot Shoot(const validationset::Image& photo, const Development& d, const Capture& capture)
{
    Shot shot;
    const int w = photo.width, h = photo.height;
    if (photo.empty() || w < 2 || h < 2)
        return shot;
    std::vector<double> linear(65536);
    for (size_t v = 0; v < linear.size(); ++v)
        linear[v] = syntheticraw::LinearOf(double(v));
    shot.lightScale = LightScaleFor(photo, capture.mean8, linear);
    const double under = std::ldexp(1.0, -capture.stopsUnder);
    const double scale = shot.lightScale * under;
    const std::array<double, 9> toCamera = Inverse(d.cameraToSrgb);
    const std::array<double, 3> gains = Gains(d);
    // The scene in the camera's colours as fractions of the raw's range above black,
    // before the white balance gains: what each site would collect without noise.
    std::vector<double> ideal(size_t(w) * size_t(h)), noisy(ideal.size());
    std::mt19937_64 rng(capture.seed);
    std::normal_distribution<double> unit(0.0, 1.0);
    const double range = kRawWhite - d.blackLevel;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* p = &photo.rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
            const int c = SiteColour(d.cfa, x, y);
            // A light source beyond the photo's white stays beyond the raw's at any
            // exposure: it is not darkened with the scene.
            const bool beyond = capture.beyondWhite > 0.0 && p[0] == 65535 && p[1] == 65535 && p[2] == 65535;
            const double light = beyond ? capture.beyondWhite : scale;
            double v = 0.0;
            for (int k = 0; k < 3; ++k)
                v += toCamera[size_t(3 * c + k)] * light * linear[p[k]];
            v = std::clamp(v / gains[size_t(c)], 0.0, 1.0);
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            ideal[i] = v;
            // Photon noise counts electrons; above a thousand the Poisson draw is
            // indistinguishable from a Gaussian of the same variance and far cheaper.
            const double electrons = v * capture.fullWell;
            const double caught = electrons <= 0.0      ? 0.0
                                  : electrons < 1000.0 ? double(std::poisson_distribution<long>(electrons)(rng))
                                                       : electrons + std::sqrt(electrons) * unit(rng);
            const double read = caught + capture.readNoise * unit(rng);
            // The sensor saturates at its white; the raw keeps the read noise below
            // black down to zero, which the development then subtracts.
            const double raw = beyond && v >= 1.0
                                   ? kRawWhite
                                   : std::clamp(std::round(read / capture.fullWell * range + d.blackLevel), 0.0, kRawWhite);
            noisy[i] = (raw - d.blackLevel) / range;
        }
    const double push = std::ldexp(1.0, capture.stopsUnder);
    shot.clean = Develop(ideal, w, h, d, push);
    std::vector<double>().swap(ideal);
    shot.noisy = Develop(noisy, w, h, d, push);
    // The reference goes through the same JPEG: what its chroma subsampling takes
    // from saturated edges is no noise to remove.
    if (capture.jpegQuality > 0) {
        shot.clean = validationset::JpegRoundTrip(shot.clean, capture.jpegQuality);
        shot.noisy = validationset::JpegRoundTrip(shot.noisy, capture.jpegQuality);
    }
    return shot;
}

Shot Take(const validationset::Image& photo, const Development& development, const Exposure& exposure)
{
    return Shoot(photo, development, CaptureOf(development, exposure));
}

std::vector<Case> CasesOf(const Development& development)
{
    std::vector<Case> cases;
    for (const validationset::PhotoInfo& photo : validationset::CameraPhotos())
        for (const Exposure& e : Exposures())
            cases.push_back({&development, &photo, &e, 0.0});
    // A lamp or a window blown over 6 % of a smooth, low-contrast frame.
    for (const validationset::PhotoInfo& photo : validationset::CameraPhotos())
        if (std::strcmp(photo.name, "Fog") == 0)
            cases.push_back({&development, &photo, ExposureNamed("normal"), 0.06});
    // The soft 24-megapixel photos at one exposure each, to keep the time in bounds.
    const std::vector<validationset::PhotoInfo>& soft = validationset::SoftLargePhotos();
    for (size_t i = 0; i < soft.size(); ++i)
        cases.push_back({&development, &soft[i], &Exposures()[i % 2], 0.0});
    return cases;
}

std::vector<Case> Cases(Selection selection)
{
    std::vector<Case> cases;
    for (const Development& d : Developments()) {
        if ((selection == Selection::Tune && d.use != Use::Tune) || (selection == Selection::Check && d.use != Use::Check))
            continue;
        const std::vector<Case> own = CasesOf(d);
        cases.insert(cases.end(), own.begin(), own.end());
    }
    return cases;
}

validationset::Image PhotoOf(const Case& c)
{
    const validationset::Image photo = validationset::Load(validationset::PathOf(*c.photo));
    if (photo.empty() || c.blownShare <= 0.0)
        return photo;
    return validationset::WithBlownPatch(photo, c.blownShare);
}

std::string CaseName(const Case& c)
{
    return std::string(c.development->name) + " " + c.photo->name + " " + c.exposure->label +
           (c.blownShare > 0.0 ? " blown" : "");
}

} // namespace cameradevelopment
