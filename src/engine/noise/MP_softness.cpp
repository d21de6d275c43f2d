// How soft a photo is at its pixels (see MP_softness.h).
#include "engine/noise/MP_softness.h"

#include "engine/MP_host.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr int kWindow = 16; // in values of the 2 x 2 binned plane: 32 source pixels
// The source pixels a window reads along each axis: one more coarse row and column.
constexpr int kReach = 2 * kWindow + 4;
constexpr int kLeastWindows = 20; // fewer cannot give a tenth of each kind
constexpr double kNoiseWeight = 2.0;
// The detailed tenth's fine energy must stand this many times above the noise's:
// below, the photo is read as noise, whose chance spread lifts the coarse scale.
// Noise alone, white or shared, reads 0.20 to 0.24 here; a blurred photo under
// heavy noise keeps its detail below the noise's own fine energy and still reads.
constexpr double kLeastDetail = 0.5;
// R + G + B at white, and how near black or white a binned value lies clipped.
constexpr float kWhite = 3.0f * 65535.0f;
constexpr float kClipped = 0.01f * kWhite;

struct Window {
    double fine = -1.0, coarse = -1.0; // -1: a value blown or crushed
    double level = 0.0;                // the window's mean binned value
};

// Whether a binned value of R + G + B lies blown or crushed, where it holds no noise.
bool Clipped(float v) { return v <= kClipped || v >= kWhite - kClipped; }

// The mean squared difference of neighbours along rows and columns over the first
// side x side values of a plane n values wide (which holds one more row and
// column); -1 where one of them is clipped.
template <int n>
double Energy(const float (&plane)[n][n], int side)
{
    double sum = 0.0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            if (Clipped(plane[y][x]))
                return -1.0;
            const double dx = double(plane[y][x + 1]) - plane[y][x], dy = double(plane[y + 1][x]) - plane[y][x];
            sum += dx * dx + dy * dy;
        }
    return sum / double(side * side);
}

// The window whose top left pixel is (x0, y0): its luminance binned 2 x 2 over
// kReach pixels and that binned again, each window on its own so that the
// readings do not depend on the thread count.
Window MeasureWindow(const uint16_t* rgb, int width, int x0, int y0)
{
    float fine[kReach / 2][kReach / 2], coarse[kReach / 4][kReach / 4];
    for (int y = 0; y < kReach / 2; ++y)
        for (int x = 0; x < kReach / 2; ++x) {
            const uint16_t* p = rgb + (size_t(y0 + 2 * y) * size_t(width) + size_t(x0 + 2 * x)) * 3;
            const uint16_t* q = p + size_t(width) * 3;
            const double sum = double(p[0]) + p[1] + p[2] + double(p[3]) + p[4] + p[5] + double(q[0]) + q[1] + q[2] +
                               double(q[3]) + q[4] + q[5];
            fine[y][x] = float(0.25 * sum);
        }
    for (int y = 0; y < kReach / 4; ++y)
        for (int x = 0; x < kReach / 4; ++x)
            coarse[y][x] = float(0.25 * (double(fine[2 * y][2 * x]) + fine[2 * y][2 * x + 1] + fine[2 * y + 1][2 * x] +
                                         fine[2 * y + 1][2 * x + 1]));
    double level = 0.0;
    for (int y = 0; y < kWindow; ++y)
        for (int x = 0; x < kWindow; ++x)
            level += fine[y][x];
    return {Energy(fine, kWindow), Energy(coarse, kWindow / 2), level / double(kWindow * kWindow)};
}

double Median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The noise's energy at both scales: the medians over the tenth (at least one) of
// windows with the least energy at both scales (fine stripes have none coarse, a
// gentle slope little fine); windows sorted so.
struct Noise {
    double fine = 0.0, coarse = 0.0;
};
Noise LeastTenth(const std::vector<const Window*>& sorted)
{
    std::vector<double> fine, coarse;
    for (size_t k = 0; k < std::max<size_t>(1, sorted.size() / 10) && k < sorted.size(); ++k) {
        fine.push_back(sorted[k]->fine);
        coarse.push_back(sorted[k]->coarse);
    }
    return fine.empty() ? Noise{} : Noise{Median(fine), Median(coarse)};
}

// The noise by brightness: bands of equal window counts, each with its own
// least tenth. Noise grows with brightness (photon noise, a tone curve's lift of
// the shadows changes it again), so a detailed window's noise is its band's.
class BandNoise {
public:
    explicit BandNoise(const std::vector<const Window*>& sorted)
    {
        std::vector<double> levels;
        for (const Window* w : sorted)
            levels.push_back(w->level);
        std::sort(levels.begin(), levels.end());
        for (int b = 1; b < kBands; ++b)
            m_Edges.push_back(levels[size_t(double(b) / kBands * double(levels.size()))]);
        std::vector<const Window*> in[kBands];
        for (const Window* w : sorted)
            in[Band(w->level)].push_back(w); // in the order of their energy
        for (int b = 0; b < kBands; ++b)
            m_Noise[b] = LeastTenth(in[b]);
    }
    const Noise& At(double level) const { return m_Noise[Band(level)]; }

private:
    static constexpr int kBands = 8;
    int Band(double level) const
    {
        return int(std::upper_bound(m_Edges.begin(), m_Edges.end(), level) - m_Edges.begin());
    }
    std::vector<double> m_Edges;
    Noise m_Noise[kBands];
};

} // namespace

double MP_PhotoSoftness(int width, int height, const uint16_t* rgb)
{
    if (!rgb || width < 4 || height < 4)
        return 0.0;
    // Windows every 2 kWindow pixels that hold kReach pixels.
    const int columns = width >= kReach ? (width - kReach) / (2 * kWindow) + 1 : 0;
    const int rows = height >= kReach ? (height - kReach) / (2 * kWindow) + 1 : 0;
    std::vector<Window> all(size_t(columns) * size_t(rows));
    MP_readEveryRow(rows, [&](int from, int to) {
        for (int row = from; row < to; ++row)
            for (int c = 0; c < columns; ++c)
                all[size_t(row) * size_t(columns) + size_t(c)] = MeasureWindow(rgb, width, 2 * kWindow * c, 2 * kWindow * row);
    });
    std::vector<Window> windows;
    for (const Window& w : all)
        if (w.fine >= 0.0 && w.coarse >= 0.0)
            windows.push_back(w);
    if (int(windows.size()) < kLeastWindows)
        return 0.0;
    const size_t n = windows.size(), tenth = n / 10;
    std::sort(windows.begin(), windows.end(),
              [](const Window& a, const Window& b) { return a.fine + a.coarse < b.fine + b.coarse; });
    std::vector<const Window*> byEnergy;
    for (const Window& w : windows)
        byEnergy.push_back(&w);
    const Noise noise = LeastTenth(byEnergy);
    const double nf = noise.fine, nc = noise.coarse;
    const BandNoise bands(byEnergy);
    // The photo: the tenth with the most coarse energy, each window's noise taken off.
    std::vector<const Window*> byCoarse = byEnergy;
    std::sort(byCoarse.begin(), byCoarse.end(), [](const Window* a, const Window* b) { return a->coarse < b->coarse; });
    double df = 0.0, dc = 0.0;
    for (size_t k = n - tenth; k < n; ++k) {
        const Noise& own = bands.At(byCoarse[k]->level);
        df += byCoarse[k]->fine - own.fine;
        dc += byCoarse[k]->coarse - own.coarse;
    }
    if (!(nf > 0.0) || !(df > kLeastDetail * nf * double(tenth)))
        return 0.0;
    return dc / df / (1.0 + kNoiseWeight * nc / nf);
}
