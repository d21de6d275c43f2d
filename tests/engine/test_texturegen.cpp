// The texture generator: the program writes every catalogue file at its size with
// the same bytes on every run, only the files named when names are given, and
// refuses unknown names; the apertures are distinct shapes that fit the bokeh's
// mask, and the glass relief is a tileable slope map around flat.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/blur/MP_bokeh.h"
#include "support/generated_textures.h"
#include "texturegen.h"

namespace {

namespace fs = std::filesystem;

int runGenerator(const std::string& args)
{
    const std::string cmd = std::string("\"") + NOCTARO_TEXTURES_EXE + "\" " + args + " 2>/dev/null";
    return std::system(cmd.c_str());
}

std::vector<uint8_t> readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class TextureFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::path(NOCTARO_TEST_OUTPUT_DIR) / ("texturegen-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(TextureFolder, WritesEveryFileAtItsSizeWithTheSameBytesOnTwoRuns)
{
    ASSERT_EQ(runGenerator("\"" + (dir / "a").string() + "\""), 0);
    ASSERT_EQ(runGenerator("\"" + (dir / "b").string() + "\""), 0);
    const std::vector<texgen::TextureEntry>& all = texgen::Catalogue();
    ASSERT_EQ(all.size(), 51u);
    int apertures = 0;
    for (const texgen::TextureEntry& e : all) {
        SCOPED_TRACE(e.name);
        const std::vector<uint8_t> a = readFile(dir / "a" / e.name), b = readFile(dir / "b" / e.name);
        ASSERT_EQ(a.size(), size_t(e.width) * size_t(e.height) * 6);
        EXPECT_EQ(a, b);
        EXPECT_EQ(a, texgen::FileBytes(e));
        // Little-endian samples: the file's first texel is the texels' first.
        const std::vector<uint16_t>& t = testsupport::GeneratedTexels(e);
        EXPECT_EQ(a[0] | a[1] << 8, t[0]);
        apertures += e.width == 64 && e.height == 64;
    }
    EXPECT_EQ(apertures, 50);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "a"), fs::directory_iterator{}), 51);
}

TEST_F(TextureFolder, WritesOnlyTheNamedFilesAndRefusesUnknownNames)
{
    ASSERT_EQ(runGenerator("\"" + dir.string() + "\" an_Bokeh07.dat li_bokeh18.dat"), 0);
    EXPECT_TRUE(fs::exists(dir / "an_Bokeh07.dat"));
    EXPECT_TRUE(fs::exists(dir / "li_bokeh18.dat"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 2);
    EXPECT_NE(runGenerator("\"" + dir.string() + "\" an_Bokeh33.dat"), 0);
    EXPECT_FALSE(fs::exists(dir / "an_Bokeh33.dat"));
    EXPECT_NE(runGenerator(""), 0);
}

TEST(TextureCatalogue, SlotsAndNamesFollowTheCatalogue)
{
    const struct {
        const char* name;
        int slot, width, height;
    } cases[] = {{"an_Bokeh01.dat", 68, 64, 64},
                 {"an_Bokeh32.dat", 99, 64, 64},
                 {"li_bokeh01.dat", 660, 64, 64},
                 {"li_bokeh18.dat", 677, 64, 64},
                 {"2d_structure.dat", 2, 993, 993}};
    for (const auto& c : cases) {
        const texgen::TextureEntry* e = texgen::Find(c.name);
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(e->slot, c.slot);
        EXPECT_EQ(e->width, c.width);
        EXPECT_EQ(e->height, c.height);
    }
    EXPECT_EQ(texgen::Find("an_Bokeh00.dat"), nullptr);
}

TEST(TextureCatalogue, AperturesAreDistinctShapesInsideTheTexture)
{
    std::set<std::vector<uint8_t>> masks;
    for (const texgen::TextureEntry& e : texgen::Catalogue()) {
        if (e.slot == 2)
            continue;
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(MP_bokehApertureFits(e.width, e.height));
        const std::vector<uint16_t>& t = testsupport::GeneratedTexels(e);
        std::vector<uint8_t> mask(size_t(e.width) * size_t(e.height + 2));
        MP_prepare_calcPixelBokehBlur(t.data(), e.width, e.height, mask.data());
        masks.insert(mask);
        // Open at the centre ring, closed at the corners and the border.
        int inside = 0;
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x) {
                const uint8_t g = uint8_t(t[(size_t(y) * e.width + x) * 3 + 1] >> 8);
                if (x == 0 || y == 0 || x == e.width - 1 || y == e.height - 1) {
                    EXPECT_EQ(g, 0) << x << "," << y;
                }
                inside += g >= 9;
            }
        EXPECT_GT(inside, 64 * 64 / 10);
    }
    EXPECT_EQ(masks.size(), 50u);
}

TEST(TextureCatalogue, GlassReliefIsATileableSlopeMapAroundFlat)
{
    const texgen::TextureEntry& e = *texgen::Find("2d_structure.dat");
    const std::vector<uint16_t>& t = testsupport::GeneratedTexels(e);
    const int w = e.width, h = e.height;
    auto at = [&](int x, int y, int c) { return double(t[(size_t(y) * w + x) * 3 + c]); };
    double red = 0, blue = 0, lo = 65535, hi = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            red += at(x, y, 0);
            blue += at(x, y, 2);
            lo = std::min(lo, at(x, y, 0));
            hi = std::max(hi, at(x, y, 0));
        }
    EXPECT_NEAR(red / (double(w) * h), 32768, 500);
    EXPECT_NEAR(blue / (double(w) * h), 32768, 500);
    EXPECT_GT(hi - lo, 20000); // a real relief
    // Across the seam the map changes no more than between inner neighbours.
    double seam = 0, inner = 0;
    for (int y = 0; y < h; ++y) {
        seam += std::fabs(at(w - 1, y, 0) - at(0, y, 0)) + std::fabs(at(y, h - 1, 2) - at(y, 0, 2));
        inner += std::fabs(at(w / 2, y, 0) - at(w / 2 + 1, y, 0)) + std::fabs(at(y, h / 2, 2) - at(y, h / 2 + 1, 2));
    }
    EXPECT_LT(seam, inner * 1.5);
}

} // namespace
