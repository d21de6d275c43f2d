// Edge, zone and flat pixels of the original, and the three figures.
#include "sharpenmeasure.h"

#include <FreeImage.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <random>

namespace SharpenMeasure {

namespace {

constexpr int kMargin = 3;  // no figure reads the border, where the windows would leave the image
// Must not exceed kMargin: the 5 x 5 windows built from it index the image without a bounds check.
constexpr int kRange = 2;   // the 5 x 5 window of the local range, and the zone's reach beyond an edge

// The weights add up to 1, so a grey pixel of value v keeps the luminance v and the result stays
// on the 16-bit scale.
std::vector<double> Luminance(const SImage& image)
{
    std::vector<double> y(size_t(image.width) * size_t(image.height));
    for (size_t i = 0; i < y.size(); ++i) {
        const uint16_t* p = &image.rgb[i * 3];
        y[i] = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    }
    return y;
}

// Central differences, per pixel: 1000 on the left and 3000 on the right with equal rows above and
// below give 1000. Pixel i needs a neighbour on all four sides, as nothing is checked here.
double GradientAt(const std::vector<double>& y, int width, int i)
{
    const double gx = 0.5 * (y[size_t(i) + 1] - y[size_t(i) - 1]);
    const double gy = 0.5 * (y[size_t(i) + size_t(width)] - y[size_t(i) - size_t(width)]);
    return std::sqrt(gx * gx + gy * gy);
}

// The value below which the given share of `values` lies.
double Quantile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    // Ten values at a share of 0.9 give k = 9, the largest; the cap keeps a share of 1 inside the
    // vector.
    const size_t k = std::min(values.size() - 1, size_t(share * double(values.size())));
    // Reorders the values, which is why they are taken by copy: the constructor asks for two
    // quantiles of the same vector.
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(k), values.end());
    return values[k];
}

} // namespace

SImage LoadScaled(const QString& path, double pixels)
{
    SImage out;
    if (!QFileInfo(path).isFile())
        return out;
    const QByteArray name = QFile::encodeName(path);
    FIBITMAP* loaded = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
    if (!loaded)
        return out;
    FIBITMAP* wide = FreeImage_ConvertToRGB16(loaded);
    FreeImage_Unload(loaded);
    if (!wide)
        return out;
    // One factor for both sides keeps the proportions: 6000 x 4000 at 1.0e6 pixels gives about
    // 0.204, hence 1225 x 816.
    const double factor = std::sqrt(pixels / (double(FreeImage_GetWidth(wide)) * double(FreeImage_GetHeight(wide))));
    const int w = std::max(1, int(std::lround(FreeImage_GetWidth(wide) * factor)));
    const int h = std::max(1, int(std::lround(FreeImage_GetHeight(wide) * factor)));
    FIBITMAP* scaled = FreeImage_Rescale(wide, w, h, FILTER_BICUBIC);
    FreeImage_Unload(wide);
    if (!scaled)
        return out;
    out.width = w;
    out.height = h;
    out.rgb.resize(size_t(w) * size_t(h) * 3);
    // FreeImage keeps the bottom row first.
    for (int y = 0; y < h; ++y) {
        // Row y of the output comes from scan line h - 1 - y, which turns the image top row first.
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(scaled, h - 1 - y));
        uint16_t* dst = &out.rgb[size_t(y) * size_t(w) * 3];
        for (int x = 0; x < w; ++x, dst += 3) {
            dst[0] = row[x].red;
            dst[1] = row[x].green;
            dst[2] = row[x].blue;
        }
    }
    FreeImage_Unload(scaled);
    return out;
}

SImage WithNoise(const SImage& clean, double sigma8, unsigned seed)
{
    SImage noisy = clean;
    std::mt19937 random(seed);
    // 257 is 65535 / 255, so a sigma8 of 5 becomes 1285 on the 16-bit scale.
    std::normal_distribution<double> gauss(0.0, sigma8 * 257.0);
    // Clamping comes before the cast, so noise is clipped at black and white instead of wrapping
    // round; the added 0.5 rounds, and 65535.5 still truncates to 65535.
    for (uint16_t& v : noisy.rgb)
        v = uint16_t(std::clamp(double(v) + gauss(random), 0.0, 65535.0) + 0.5);
    return noisy;
}

double Psnr(const SImage& image, const SImage& reference)
{
    if (image.rgb.size() != reference.rgb.size() || image.rgb.empty())
        return 0;
    long double squares = 0;
    for (size_t i = 0; i < image.rgb.size(); ++i) {
        const double d = double(image.rgb[i]) - double(reference.rgb[i]);
        squares += d * d;
    }
    // The floor keeps identical images finite, at about 216 dB, instead of dividing by zero.
    const double mse = std::max(double(squares / (long double)image.rgb.size()), 1e-12);
    return 10.0 * std::log10(65535.0 * 65535.0 / mse);
}

CReference::CReference(const SImage& clean)
    : m_width(clean.width), m_height(clean.height), m_luminance(Luminance(clean))
{
    const int w = m_width, h = m_height;
    // Leaves every pixel list empty, so the figures of such a small image come out as 0.
    if (w <= 2 * kMargin || h <= 2 * kMargin)
        return;
    std::vector<double> gradient(m_luminance.size(), -1.0);
    std::vector<double> inner;
    for (int y = kMargin; y < h - kMargin; ++y)
        for (int x = kMargin; x < w - kMargin; ++x) {
            const int i = y * w + x;
            gradient[size_t(i)] = GradientAt(m_luminance, w, i);
            inner.push_back(gradient[size_t(i)]);
        }
    // The floor matters on a uniform image: with a threshold of 0 every pixel would count as an
    // edge, whereas now they all fall to the flat list.
    const double edge = std::max(Quantile(inner, 0.9), 1e-9);
    const double flat = Quantile(inner, 1.0 / 3.0);
    // A mark per pixel rather than a list, because the windows of neighbouring edges overlap and a
    // zone pixel must count once.
    std::vector<char> nearEdge(m_luminance.size(), 0);
    for (int y = kMargin; y < h - kMargin; ++y)
        for (int x = kMargin; x < w - kMargin; ++x) {
            const int i = y * w + x;
            if (gradient[size_t(i)] >= edge) {
                m_edges.push_back(i);
                for (int dy = -kRange; dy <= kRange; ++dy)
                    for (int dx = -kRange; dx <= kRange; ++dx)
                        nearEdge[size_t(i + dy * w + dx)] = 1;
            } else if (gradient[size_t(i)] <= flat) {
                m_flat.push_back(i);
            }
        }
    // Needs its own pass: an edge further down or to the right can still mark a pixel already
    // passed. Marks that fell on the border are left out here.
    for (int y = kMargin; y < h - kMargin; ++y)
        for (int x = kMargin; x < w - kMargin; ++x) {
            const int i = y * w + x;
            if (!nearEdge[size_t(i)])
                continue;
            double low = m_luminance[size_t(i)], high = low;
            for (int dy = -kRange; dy <= kRange; ++dy)
                for (int dx = -kRange; dx <= kRange; ++dx) {
                    const double v = m_luminance[size_t(i + dy * w + dx)];
                    low = std::min(low, v);
                    high = std::max(high, v);
                }
            // m_zone, m_low and m_high grow together; Overshoot reads all three at the same index.
            m_zone.push_back(i);
            m_low.push_back(low);
            m_high.push_back(high);
        }
}

double CReference::EdgeGradient(const std::vector<double>& luminance) const
{
    double sum = 0;
    for (int i : m_edges)
        sum += GradientAt(luminance, m_width, i);
    return m_edges.empty() ? 0 : sum / double(m_edges.size());
}

double CReference::FlatError(const std::vector<double>& luminance) const
{
    double squares = 0;
    for (int i : m_flat) {
        // Measured against the clean luminance, not the area's own mean, so a shift in brightness
        // counts as well as noise.
        const double d = luminance[size_t(i)] - m_luminance[size_t(i)];
        squares += d * d;
    }
    return m_flat.empty() ? 0 : std::sqrt(squares / double(m_flat.size()));
}

double CReference::Overshoot(const SImage& image) const
{
    if (image.width != m_width || image.height != m_height)
        return 0;
    const std::vector<double> y = Luminance(image);
    double excess = 0, range = 0;
    for (size_t k = 0; k < m_zone.size(); ++k) {
        const double v = y[size_t(m_zone[k])];
        // At most one of the two differences is positive, as low never exceeds high. With a range
        // of 1000 to 3000, a value of 3100 adds 100 to the excess and 2000 to the range, 5 per
        // cent if it were alone.
        excess += std::max({0.0, v - m_high[k], m_low[k] - v});
        range += m_high[k] - m_low[k];
    }
    return range > 0 ? 100.0 * excess / range : 0;
}

double CReference::FlatNoise(const SImage& image) const
{
    if (image.width != m_width || image.height != m_height)
        return 0;
    return FlatError(Luminance(image)) / 257.0;
}

SFigures CReference::Measure(const SImage& unsharpened, const SImage& sharpened) const
{
    SFigures f;
    if (unsharpened.width != m_width || unsharpened.height != m_height || sharpened.width != m_width
        || sharpened.height != m_height)
        return f;
    // All three means use the original's edge pixels, so noise or halos in the other images cannot
    // change which pixels are compared.
    const double before = EdgeGradient(Luminance(unsharpened)), original = EdgeGradient(m_luminance);
    const double after = EdgeGradient(Luminance(sharpened));
    f.gain = before > 0 ? after / before : 0;
    f.sharpness = original > 0 ? after / original : 0;
    // The whole overshoot, including what the unsharpened image already had; Tune and Check
    // subtract that share themselves.
    f.overshoot = Overshoot(sharpened);
    f.flatNoise = FlatNoise(sharpened);
    return f;
}

} // namespace SharpenMeasure
