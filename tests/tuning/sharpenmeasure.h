// Figures of a sharpened photo against its clean original, for choosing the
// strengths of the sharpen presets and for checking them:
// - gain: mean gradient magnitude of the luminance on the original's edges (its
//   strongest tenth of gradients), sharpened over unsharpened; above 1 is sharper;
// - sharpness: the same mean, sharpened over the original: above 1 is sharper
//   than the photo was before the noise;
// - overshoot: how far the luminance leaves the original's own range of a 5 x 5
//   window, summed over the pixels within two of an edge and divided by the summed
//   range there (per cent of edge contrast): the halo a sharpener draws beside an
//   edge, plus what residual noise adds there;
// - flat noise: the RMS luminance error on the original's smoothest third, on the
//   8-bit scale: what residual noise the sharpener lifts, to be compared with the
//   unsharpened result's and the noisy input's.
// The photo is a photograph scaled to a given size, 16-bit RGB, top row first.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace SharpenMeasure {

struct SImage {
    int width = 0, height = 0;
    std::vector<uint16_t> rgb;  // RGB48, top row first
};

// The photo scaled (bicubic) to about `pixels` pixels; empty when it does not load.
SImage LoadScaled(const QString& path, double pixels);
// Gaussian noise of sigma8 (on the 8-bit scale, x 257) in every channel, seeded.
SImage WithNoise(const SImage& clean, double sigma8, unsigned seed);
// Peak signal to noise of `image` against `reference` in dB (0 for a size mismatch).
double Psnr(const SImage& image, const SImage& reference);

struct SFigures {
    double gain = 0;       // ratio, 1 = as sharp as the unsharpened result
    double sharpness = 0;  // ratio, 1 = as sharp as the original
    double overshoot = 0;  // per cent of edge contrast
    double flatNoise = 0;  // RMS of 255
};

// What the figures need of the original: its luminance, edges, their zone with
// the local range, and its flat pixels. Built once per photo.
class CReference {
public:
    explicit CReference(const SImage& clean);
    // The figures of `sharpened` over `unsharpened` (same size as the original).
    SFigures Measure(const SImage& unsharpened, const SImage& sharpened) const;
    // Overshoot alone (per cent of edge contrast).
    double Overshoot(const SImage& image) const;
    // Flat noise alone (RMS of 255).
    double FlatNoise(const SImage& image) const;

private:
    double EdgeGradient(const std::vector<double>& luminance) const;
    double FlatError(const std::vector<double>& luminance) const;

    int m_width = 0, m_height = 0;
    std::vector<double> m_luminance;
    std::vector<int> m_edges;                       // pixel indices
    std::vector<int> m_zone;                        // pixels within two of an edge
    std::vector<double> m_low, m_high;              // the original's 5 x 5 range, per zone pixel
    std::vector<int> m_flat;                        // pixel indices
};

} // namespace SharpenMeasure
