// The texture generator: the program writes every catalogue file at its size with
// the same bytes on every run, only the files named when names are given, and
// refuses unknown names; the apertures are distinct shapes that fit the bokeh's
// mask, the glass relief is a tileable slope map around flat, the brush dabs are
// distinct soft shapes and the cube sprites fit their lattice cells.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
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

// The arguments go through the shell unescaped, so callers put their own quotes around paths. The
// result is the raw status from std::system, not the exit code (an exit code of 1 reads as 256 on
// Linux), so compare it only with 0.
int runGenerator(const std::string& args)
{
    const std::string cmd = std::string("\"") + NOCTARO_TEXTURES_EXE + "\" " + args + " 2>/dev/null";
    return std::system(cmd.c_str());
}

// A file that is missing or cannot be opened gives an empty vector instead of an error, so check
// the size before indexing the result.
std::vector<uint8_t> readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Both slot ranges are inclusive: 32 slots from 68 to 99 and 18 from 660 to 677, which together
// make the 50 apertures that two tests below count.
bool isAperture(const texgen::TextureEntry& e)
{
    return (e.slot >= 68 && e.slot <= 99) || (e.slot >= 660 && e.slot <= 677);
}

// The process id in the folder name keeps test processes running at the same time apart. Tests
// within one process share the path, so it is cleared before each test as well as after. SetUp
// does not create the folder: the tests rely on the generator to make it, including the subfolders
// a and b.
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

// The two runs are separate processes, so anything that varies from run to run, such as a seed
// taken from the clock, would show as differing bytes. Comparing with FileBytes as well ties the
// program's output to the library code that the other tests call directly.
TEST_F(TextureFolder, WritesEveryFileAtItsSizeWithTheSameBytesOnTwoRuns)
{
    ASSERT_EQ(runGenerator("\"" + (dir / "a").string() + "\""), 0);
    ASSERT_EQ(runGenerator("\"" + (dir / "b").string() + "\""), 0);
    const std::vector<texgen::TextureEntry>& all = texgen::Catalogue();
    ASSERT_EQ(all.size(), 92u);
    int apertures = 0;
    for (const texgen::TextureEntry& e : all) {
        SCOPED_TRACE(e.name);
        const std::vector<uint8_t> a = readFile(dir / "a" / e.name), b = readFile(dir / "b" / e.name);
        // Three channels of two bytes make 6 bytes per texel, so a 64 x 64 texture is 24576 bytes.
        // This has to be an ASSERT because a[0] and a[1] are read below.
        ASSERT_EQ(a.size(), size_t(e.width) * size_t(e.height) * 6);
        EXPECT_EQ(a, b);
        EXPECT_EQ(a, texgen::FileBytes(e));
        // Little-endian samples: the file's first texel is the texels' first.
        const std::vector<uint16_t>& t = testsupport::GeneratedTexels(e);
        // The shift binds tighter than the or, and the bytes are promoted to int first: bytes
        // 0x34, 0x12 give 0x1234.
        EXPECT_EQ(a[0] | a[1] << 8, t[0]);
        apertures += isAperture(e);
    }
    EXPECT_EQ(apertures, 50);
    // The size checks above cannot notice surplus files, so the folder entries are counted too.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "a"), fs::directory_iterator{}), 92);
}

TEST_F(TextureFolder, WritesOnlyTheNamedFilesAndRefusesUnknownNames)
{
    ASSERT_EQ(runGenerator("\"" + dir.string() + "\" an_Bokeh07.dat li_bokeh18.dat"), 0);
    EXPECT_TRUE(fs::exists(dir / "an_Bokeh07.dat"));
    EXPECT_TRUE(fs::exists(dir / "li_bokeh18.dat"));
    // Exactly two entries: naming files must suppress the rest of the catalogue.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 2);
    EXPECT_NE(runGenerator("\"" + dir.string() + "\" an_Bokeh33.dat"), 0);
    EXPECT_FALSE(fs::exists(dir / "an_Bokeh33.dat"));
    // Without even a folder argument the program must report failure.
    EXPECT_NE(runGenerator(""), 0);
}

TEST(TextureCatalogue, SlotsAndNamesFollowTheCatalogue)
{
    // Mostly the first and last file of a numbered series, which pins both ends of its slot range:
    // an_Bokeh01 at 68 and an_Bokeh32 at 68 + 31 = 99.
    const struct {
        const char* name;
        int slot, width, height;
    } cases[] = {{"an_Bokeh01.dat", 68, 64, 64},
                 {"an_Bokeh32.dat", 99, 64, 64},
                 {"li_bokeh01.dat", 660, 64, 64},
                 {"li_bokeh18.dat", 677, 64, 64},
                 {"2d_structure.dat", 2, 993, 993},
                 {"2d_cubes.dat", 3, 512, 512},
                 {"2d_pbrush01.dat", 440, 64, 64},
                 {"2d_pbrush32.dat", 471, 64, 64},
                 {"2d_theme01.dat", 540, 384, 384},
                 {"2d_theme04.dat", 543, 384, 384},
                 {"2d_chalk01.dat", 510, 512, 512},
                 {"2d_chalk04.dat", 513, 512, 512}};
    for (const auto& c : cases) {
        const texgen::TextureEntry* e = texgen::Find(c.name);
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(e->slot, c.slot);
        EXPECT_EQ(e->width, c.width);
        EXPECT_EQ(e->height, c.height);
    }
    // The numbering starts at 01, so 00 must not resolve to the slot before the series.
    EXPECT_EQ(texgen::Find("an_Bokeh00.dat"), nullptr);
}

TEST(TextureCatalogue, AperturesAreDistinctShapesInsideTheTexture)
{
    // Distinctness is judged on the prepared masks, not the texels: two apertures that differ only
    // in detail the mask does not keep would count as one.
    std::set<std::vector<uint8_t>> masks;
    for (const texgen::TextureEntry& e : texgen::Catalogue()) {
        if (!isAperture(e))
            continue;
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(MP_bokehApertureFits(e.width, e.height));
        const std::vector<uint16_t>& t = testsupport::GeneratedTexels(e);
        // The mask buffer is two rows taller than the texture, 64 x 66 = 4224 bytes for a 64 x 64
        // aperture. It starts zeroed, so bytes the preparation leaves alone cannot make equal
        // masks look different.
        std::vector<uint8_t> mask(size_t(e.width) * size_t(e.height + 2));
        MP_prepare_calcPixelBokehBlur(t.data(), e.width, e.height, mask.data());
        masks.insert(mask);
        // Open at the centre ring, closed at the corners and the border.
        int inside = 0;
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x) {
                // Only the high byte of green is looked at, so a border texel with green up to 255
                // of 65535 still counts as closed.
                const uint8_t g = uint8_t(t[(size_t(y) * e.width + x) * 3 + 1] >> 8);
                if (x == 0 || y == 0 || x == e.width - 1 || y == e.height - 1) {
                    EXPECT_EQ(g, 0) << x << "," << y;
                }
                inside += g >= 9;
            }
        // 4096 / 10 is 409 in integers, so at least 410 texels must be open.
        EXPECT_GT(inside, 64 * 64 / 10);
    }
    EXPECT_EQ(masks.size(), 50u);
}

// Every brush is its own shape, paints (mask byte above 3) a good part of its
// square and nothing at the corners, with soft steps between.
TEST(TextureCatalogue, BrushDabsAreDistinctSoftShapes)
{
    std::set<std::vector<uint16_t>> shapes;
    for (int n = 1; n <= 32; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "2d_pbrush%02d.dat", n);
        SCOPED_TRACE(name);
        const texgen::TextureEntry* e = texgen::Find(name);
        ASSERT_NE(e, nullptr);
        const std::vector<uint16_t>& t = testsupport::GeneratedTexels(*e);
        shapes.insert(t);
        int painted = 0;
        // Counts the distinct high bytes of green. A hard-edged stamp would give only two, while a
        // soft one must show at least 17.
        std::set<int> levels;
        for (int y = 0; y < e->height; ++y)
            for (int x = 0; x < e->width; ++x) {
                const int g = t[(size_t(y) * e->width + x) * 3 + 1] >> 8;
                painted += g > 3;
                levels.insert(g);
            }
        // Texel indices of the four corners: 0, 63, 4032 and 4095 at 64 x 64.
        for (int corner : {0, e->width - 1, (e->height - 1) * e->width, e->height * e->width - 1})
            EXPECT_EQ(t[size_t(corner) * 3 + 1] >> 8, 0);
        EXPECT_GT(painted, 64 * 64 / 8);
        EXPECT_GT(levels.size(), 16u);
    }
    EXPECT_EQ(shapes.size(), 32u);
}

// Sprite s (rows 64 (s - 1) ..) is a cube 2 (2s + 1) pixels wide and high, red 0
// around it, three face shades inside.
TEST(TextureCatalogue, CubeSpritesFitTheirCells)
{
    const texgen::TextureEntry& e = *texgen::Find("2d_cubes.dat");
    const std::vector<uint16_t>& t = testsupport::GeneratedTexels(e);
    for (int s = 1; s <= 8; ++s) {
        SCOPED_TRACE(s);
        // Half the sprite's side: s = 1 gives a = 3 and columns 0 to 5, s = 8 gives a = 17 and
        // columns 0 to 33, which still fits the 64-row band.
        const int a = 2 * s + 1;
        std::set<uint16_t> shades;
        // The start values lie outside the 512-wide sheet, so an empty band leaves maxx at -1 and
        // fails. The scan covers the band's full width, so a stray texel to the right of the cube
        // would push maxx past its limit.
        int minx = 999, maxx = -1, miny = 999, maxy = -1;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < e.width; ++x) {
                const uint16_t r = t[(size_t(64 * (s - 1) + y) * e.width + x) * 3];
                if (r == 0)
                    continue;
                shades.insert(r);
                minx = std::min(minx, x);
                maxx = std::max(maxx, x);
                miny = std::min(miny, y);
                maxy = std::max(maxy, y);
            }
        // Exactly three values also rules out blended edge pixels between the faces or against the
        // surroundings.
        EXPECT_EQ(shades.size(), 3u);
        EXPECT_EQ(minx, 0);
        EXPECT_EQ(maxx, 2 * a - 1);
        EXPECT_EQ(miny, 0);
        EXPECT_EQ(maxy, 2 * a - 1);
    }
}

// A theme sheet holds 6 x 6 pictures of 36 different mean colours.
TEST(TextureCatalogue, ThemeSheetsHoldThirtySixColours)
{
    for (const char* name : {"2d_theme01.dat", "2d_theme04.dat"}) {
        SCOPED_TRACE(name);
        const texgen::TextureEntry& e = *texgen::Find(name);
        const std::vector<uint16_t>& t = testsupport::GeneratedTexels(e);
        const int pw = e.width / 6, ph = e.height / 6;
        std::set<std::vector<int>> means;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c) {
                std::vector<long long> sum(3, 0);
                for (int y = r * ph; y < (r + 1) * ph; ++y)
                    for (int x = c * pw; x < (c + 1) * pw; ++x)
                        for (int k = 0; k < 3; ++k)
                            sum[size_t(k)] += t[(size_t(y) * e.width + x) * 3 + k];
                std::vector<int> m(3);
                // The mean is cut down to 8 bits, so two pictures count as different only if some
                // channel differs at that precision: means of 33000 and 33020 both become 128.
                for (int k = 0; k < 3; ++k)
                    m[size_t(k)] = int(sum[size_t(k)] / (pw * ph) / 256);
                means.insert(m);
            }
        EXPECT_EQ(means.size(), 36u);
    }
}

// The chalk grains: grey, held at 8 bits, four different grains that are mostly
// chalk with darker pits, and seamless: the step across the wrap is no larger
// than the steps inside.
TEST(TextureCatalogue, ChalkGrainsAreSeamlessGreyGrains)
{
    std::set<std::vector<uint16_t>> grains;
    for (int n = 1; n <= 4; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "2d_chalk%02d.dat", n);
        SCOPED_TRACE(name);
        const texgen::TextureEntry* e = texgen::Find(name);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->reduced);
        const std::vector<uint16_t>& t = testsupport::GeneratedTexels(*e);
        grains.insert(t);
        const int w = e->width, h = e->height;
        auto g = [&](int x, int y) { return int(t[(size_t(y) * w + x) * 3 + 1]); };
        double sum = 0;
        int lo = 65535, hi = 0, inner = 0, seam = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* q = &t[(size_t(y) * w + x) * 3];
                // With the three channels proven equal, the green value that g reads stands for
                // the whole texel in the measurements below.
                ASSERT_TRUE(q[0] == q[1] && q[1] == q[2]) << x << "," << y;
                sum += q[1];
                lo = std::min(lo, g(x, y));
                hi = std::max(hi, g(x, y));
                // The bounds keep inner to neighbours within the tile. Pairs across the wrap
                // belong to seam alone, otherwise the comparison would prove nothing.
                if (x + 1 < w)
                    inner = std::max(inner, std::abs(g(x + 1, y) - g(x, y)));
                if (y + 1 < h)
                    inner = std::max(inner, std::abs(g(x, y + 1) - g(x, y)));
            }
        // One index walks both the columns and the rows, which works because the grain is square
        // (512 x 512).
        for (int i = 0; i < w; ++i) {
            seam = std::max(seam, std::abs(g(i, 0) - g(i, h - 1)));
            seam = std::max(seam, std::abs(g(0, i) - g(w - 1, i)));
        }
        // Both sides are the largest single step, not an average, so one bad texel on the seam is
        // enough to fail.
        EXPECT_LE(seam, inner);
        EXPECT_GT(sum / (double(w) * h), 0.5 * 65535);
        EXPECT_LT(lo, 0.4 * 65535);
        EXPECT_GT(hi, 0.95 * 65535);
    }
    EXPECT_EQ(grains.size(), 4u);
}

TEST(TextureCatalogue, GlassReliefIsATileableSlopeMapAroundFlat)
{
    const texgen::TextureEntry& e = *texgen::Find("2d_structure.dat");
    const std::vector<uint16_t>& t = testsupport::GeneratedTexels(e);
    const int w = e.width, h = e.height;
    // Returns double so that the sums over nearly a million texels and the signed differences need
    // no further casts.
    auto at = [&](int x, int y, int c) { return double(t[(size_t(y) * w + x) * 3 + c]); };
    double red = 0, blue = 0, lo = 65535, hi = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            red += at(x, y, 0);
            blue += at(x, y, 2);
            lo = std::min(lo, at(x, y, 0));
            hi = std::max(hi, at(x, y, 0));
        }
    // Slopes that tile must cancel out over the whole map, so red and blue each have to average to
    // the flat value 32768, within about 1.5 percent.
    EXPECT_NEAR(red / (double(w) * h), 32768, 500);
    EXPECT_NEAR(blue / (double(w) * h), 32768, 500);
    EXPECT_GT(hi - lo, 20000); // a real relief
    // Across the seam the map changes no more than between inner neighbours.
    double seam = 0, inner = 0;
    for (int y = 0; y < h; ++y) {
        // Red is compared across the left and right edges, blue across the top and bottom. The
        // second term uses y as a column, which relies on the map being square (993 x 993).
        seam += std::fabs(at(w - 1, y, 0) - at(0, y, 0)) + std::fabs(at(y, h - 1, 2) - at(y, 0, 2));
        inner += std::fabs(at(w / 2, y, 0) - at(w / 2 + 1, y, 0)) + std::fabs(at(y, h / 2, 2) - at(y, h / 2 + 1, 2));
    }
    // Each sum covers one line of neighbour pairs per direction, so they compare directly. The
    // factor 1.5 leaves room for the single inner line, at the middle, happening to be smoother
    // than the seam.
    EXPECT_LT(seam, inner * 1.5);
}

} // namespace
