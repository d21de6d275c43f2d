// A textured synthetic scene for the alignment searches: smooth value noise of
// two octaves from a seeded grid, defined at every real position, so a shifted,
// zoomed or turned exposure is rendered exactly instead of resampled.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace aligntest {

using Image = std::vector<uint16_t>;
// Maps an output position to the scene position it shows.
using Warp = std::function<void(float x, float y, float& sx, float& sy)>;

class Scene {
public:
    // `size` scales the texture (cells of 23 x size and 9 x size pixels).
    explicit Scene(float size = 1.f, uint32_t seed = 7) : size_(size)
    {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> u(0.f, 1.f);
        for (float& v : grid_)
            v = u(rng);
    }
    // Luminance 0..1 at a real position.
    float at(float x, float y) const
    {
        x /= size_;
        y /= size_;
        return 0.65f * octave(x / 23.f, y / 23.f, 0) + 0.35f * octave(x / 9.f, y / 9.f, 1);
    }

    // RGB48 image of w x h whose pixel (x, y) shows the scene at warp(x, y).
    Image render(int w, int h, const Warp& warp) const
    {
        Image img(size_t(w) * size_t(h) * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float sx = float(x), sy = float(y);
                if (warp)
                    warp(float(x), float(y), sx, sy);
                const float v = 0.1f + 0.8f * at(sx, sy);
                for (int c = 0; c < 3; ++c)
                    img[(size_t(y) * w + x) * 3 + c] = uint16_t(65535.f * v * (0.9f + 0.05f * float(c)));
            }
        return img;
    }

private:
    static constexpr int kGrid = 64;
    float node(int x, int y, int layer) const
    {
        const int i = ((x % kGrid) + kGrid) % kGrid, j = ((y % kGrid) + kGrid) % kGrid;
        return grid_[size_t(layer) * kGrid * kGrid + size_t(j) * kGrid + size_t(i)];
    }
    float octave(float x, float y, int layer) const
    {
        const float fx = std::floor(x), fy = std::floor(y);
        const int ix = int(fx), iy = int(fy);
        float tx = x - fx, ty = y - fy;
        tx = tx * tx * (3.f - 2.f * tx);
        ty = ty * ty * (3.f - 2.f * ty);
        const float a = node(ix, iy, layer) + tx * (node(ix + 1, iy, layer) - node(ix, iy, layer));
        const float b = node(ix, iy + 1, layer) + tx * (node(ix + 1, iy + 1, layer) - node(ix, iy + 1, layer));
        return a + ty * (b - a);
    }
    float size_;
    float grid_[2 * kGrid * kGrid];
};

} // namespace aligntest
