/*
 * Builds test pairs of a clean and a noisy photo whose detail is soft at the pixel. Soft calls
 * Enlarged for both images and validationset::AddNoise once, and the order of those two calls
 * decides how wide the noise grains are.
 */
#include "softphoto.h"

#include <algorithm>
#include <cmath>

namespace softphoto {

validationset::Image Enlarged(const validationset::Image& photo, int factor)
{
    validationset::Image out;
    if (photo.empty() || factor < 1)
        return out;
    out.width = photo.width * factor;
    out.height = photo.height * factor;
    out.rgb.resize(size_t(out.width) * size_t(out.height) * 3);
    const auto at = [&](int x, int y, int c) {
        x = std::clamp(x, 0, photo.width - 1);
        y = std::clamp(y, 0, photo.height - 1);
        return double(photo.rgb[(size_t(y) * size_t(photo.width) + size_t(x)) * 3 + size_t(c)]);
    };
    for (int y = 0; y < out.height; ++y) {
        // At factor 2, row 0 maps to -0.25, so y0 is -1 and ty is 0.75; at() clamps both rows to 0
        // and the edge value comes out unchanged.
        const double sy = (y + 0.5) / factor - 0.5;
        const int y0 = int(std::floor(sy));
        const double ty = sy - y0;
        for (int x = 0; x < out.width; ++x) {
            const double sx = (x + 0.5) / factor - 0.5;
            const int x0 = int(std::floor(sx));
            const double tx = sx - x0;
            for (int c = 0; c < 3; ++c) {
                const double top = (1.0 - tx) * at(x0, y0, c) + tx * at(x0 + 1, y0, c);
                const double bottom = (1.0 - tx) * at(x0, y0 + 1, c) + tx * at(x0 + 1, y0 + 1, c);
                out.rgb[(size_t(y) * size_t(out.width) + size_t(x)) * 3 + size_t(c)] =
                    uint16_t(std::lround((1.0 - ty) * top + ty * bottom));
            }
        }
    }
    return out;
}

Case Soft(const validationset::Image& photo, double sigma8, bool white)
{
    const validationset::NoiseCase noise{"soft", sigma8, false};
    Case c;
    c.clean = Enlarged(photo, 2);
    // Noise added before enlarging is spread over neighbouring pixels; added after, it stays
    // independent from pixel to pixel.
    c.noisy = white ? validationset::AddNoise(c.clean, noise) : Enlarged(validationset::AddNoise(photo, noise), 2);
    return c;
}

} // namespace softphoto
