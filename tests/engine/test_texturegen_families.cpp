// The generated texture families carry what the operators read: tileable height
// maps with slopes around flat, light pictures black where there is no light,
// frames black at the edge and white over the photo, dust tiles with one
// particle each on clean paper, the snow atlas's flakes and masks, vignettes and
// camera-obscura rooms with their depth in green.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "support/generated_textures.h"
#include "texturegen.h"

namespace {

struct Texture {
    explicit Texture(const char* name) : e(*texgen::Find(name)), t(texgen::Texels(e)) {}
    uint16_t at(int x, int y, int c) const { return t[(size_t(y) * size_t(e.width) + size_t(x)) * 3 + size_t(c)]; }
    // Brightest channel at a point given in fractions of the size.
    uint16_t peak(double u, double v) const
    {
        const int x = std::min(e.width - 1, int(u * e.width)), y = std::min(e.height - 1, int(v * e.height));
        return std::max({at(x, y, 0), at(x, y, 1), at(x, y, 2)});
    }
    const texgen::TextureEntry& e;
    std::vector<uint16_t> t;
};

TEST(TextureFamilies, HeightMapsTileWithSlopesAroundFlat)
{
    for (const char* name : {"2d_Fabric01.dat", "2d_crack03.dat", "2d_paper01.dat", "2d_metal02.dat", "2d_linen01.dat",
                             "2d_wave01.dat", "2d_chalk01.dat", "an_stone05.dat", "an_paper01.dat"}) {
        SCOPED_TRACE(name);
        const Texture tex(name);
        const int w = tex.e.width, h = tex.e.height;
        double red = 0, blue = 0, lo = 65535, hi = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                red += tex.at(x, y, 0);
                blue += tex.at(x, y, 2);
                lo = std::min(lo, double(tex.at(x, y, 1)));
                hi = std::max(hi, double(tex.at(x, y, 1)));
            }
        EXPECT_NEAR(red / (double(w) * h), 32768, 600);
        EXPECT_NEAR(blue / (double(w) * h), 32768, 600);
        EXPECT_GT(hi - lo, 60000); // heights fill the range
        // Across the seams the heights change no more than between neighbours
        // inside, on average over every column and every row.
        double seam = 0, inner = 0;
        for (int i = 0; i < std::min(w, h); ++i) {
            seam += std::abs(tex.at(w - 1, i, 1) - tex.at(0, i, 1)) + std::abs(tex.at(i, h - 1, 1) - tex.at(i, 0, 1));
            for (int k = 0; k + 1 < std::min(w, h); ++k)
                inner += std::abs(tex.at(k, i, 1) - tex.at(k + 1, i, 1)) + std::abs(tex.at(i, k, 1) - tex.at(i, k + 1, 1));
        }
        EXPECT_LT(seam, inner / (std::min(w, h) - 1) * 1.5 + 1000);
    }
}

// Each picture is black at the first point and lit somewhere.
TEST(TextureFamilies, LightPicturesAreBlackWhereThereIsNoLight)
{
    const struct {
        const char* name;
        double u, v;
    } cases[] = {{"li_glow01.dat", 0.0, 0.0},     {"li_glow12.dat", 1.0, 1.0},    {"li_spot03.dat", 0.0, 1.0},
                 {"li_firework05.dat", 1.0, 0.0}, {"li_border02.dat", 0.5, 0.5},  {"li_lierr01.dat", 0.5, 0.5},
                 {"an_lierr04.dat", 0.5, 0.5},    {"nat_moon.dat", 0.0, 0.0},     {"2d_bubble2.dat", 1.0, 1.0},
                 {"an_frame07.dat", 0.0, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Texture tex(c.name);
        EXPECT_EQ(tex.peak(c.u, c.v), 0);
        EXPECT_GT(*std::max_element(tex.t.begin(), tex.t.end()), 30000);
    }
}

TEST(TextureFamilies, FramesAreWhiteOverThePhoto)
{
    for (const char* name : {"an_frame01.dat", "an_frame30.dat"}) {
        SCOPED_TRACE(name);
        const Texture tex(name);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(tex.at(tex.e.width / 2, tex.e.height / 2, c), 65535);
        EXPECT_EQ(tex.peak(0.0, 0.0), 0);
    }
}

// 4 x 4 tiles of 128 x 128: in each a particle below 60000 in green, and
// almost all of the tile clean paper above 64999.
TEST(TextureFamilies, DustTilesHoldOneParticleEachOnCleanPaper)
{
    for (const char* name : {"an_Staub01.dat", "an_Staub07.dat"}) {
        SCOPED_TRACE(name);
        const Texture tex(name);
        for (int tile = 0; tile < 16; ++tile) {
            int dark = 0, clean = 0;
            for (int y = 128 * (tile / 4); y < 128 * (tile / 4 + 1); ++y)
                for (int x = 128 * (tile % 4); x < 128 * (tile % 4 + 1); ++x) {
                    dark += tex.at(x, y, 1) < 60000;
                    clean += tex.at(x, y, 1) > 64999;
                }
            EXPECT_GT(dark, 0) << tile;
            EXPECT_GT(clean, 128 * 128 * 9 / 10) << tile;
        }
    }
}

// 8 x 10 distinct flakes of 64 x 64, black in their cells' corners, and a
// column of round masks beside them.
TEST(TextureFamilies, SnowAtlasHoldsEightyFlakesAndTheirMasks)
{
    const Texture tex("nat_snow.dat");
    std::set<std::vector<uint16_t>> flakes;
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 9; ++col) {
            std::vector<uint16_t> cell;
            for (int y = 64 * row; y < 64 * row + 64; ++y)
                for (int x = 64 * col; x < 64 * col + 64; ++x)
                    cell.push_back(tex.at(x, y, 1));
            EXPECT_EQ(cell.front(), 0) << row << "," << col;
            EXPECT_GT(*std::max_element(cell.begin(), cell.end()), 50000) << row << "," << col;
            if (col < 8)
                flakes.insert(cell);
            else
                EXPECT_EQ(tex.at(64 * col + 32, 64 * row + 32, 1), 65535) << "mask of row " << row;
        }
    EXPECT_EQ(flakes.size(), 80u);
}

TEST(TextureFamilies, VignettesAreWhiteInTheMiddleAndDarkAtTheCorners)
{
    for (const char* name : {"an_vignette01.dat", "an_vignette02.dat", "an_vignette03.dat"}) {
        SCOPED_TRACE(name);
        const Texture tex(name);
        EXPECT_EQ(tex.peak(0.5, 0.5), 65535);
        EXPECT_LT(tex.peak(0.0, 0.0), 65535 / 4);
    }
}

// Red the light on the walls, green the depth: the far wall (centre) at 1, the
// room's front edges near 0.
TEST(TextureFamilies, ObscuraRoomsHoldBrightnessInRedAndDepthInGreen)
{
    const Texture tex("an_obscura02.dat");
    const int w = tex.e.width, h = tex.e.height;
    EXPECT_EQ(tex.at(w / 2, h / 2, 1), 65535);
    EXPECT_LT(tex.at(0, h / 2, 1), 1000);
    EXPECT_GT(tex.at(w / 2, h / 2, 0), tex.at(0, 0, 0));
}

} // namespace
