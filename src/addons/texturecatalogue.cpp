// The texture catalogue's 36 groups and their expansion into rows.
#include "addons/texturecatalogue.h"

#include <cstdio>

namespace TextureCatalogue {
namespace {

struct SSize {
    int width;
    int height;
};

// Groups whose files differ in size list one size per file.
constexpr SSize kPuzzleSizes[] = {{1024, 768}, {768, 1024}, {512, 512}, {1024, 1024},
                                  {1024, 768}, {768, 1024}, {512, 512}};
// Expand indexes these lists by file without a bounds check, so each needs as many entries as its
// group's count: 12 for "li_glow", 7 for "2d_puzzle".
constexpr SSize kGlowSizes[] = {{1400, 1400}, {1200, 1200}, {1000, 1000}, {1200, 1200}, {1200, 1200}, {900, 900},
                                {1100, 1100}, {900, 900},   {1200, 1200}, {1100, 1100}, {1300, 1300}, {600, 600}};

// A run of files with consecutive numbers and consecutive slots. The group {"2d_Fabric", 2, 7, 4,
// ...} stands for "2d_Fabric01.dat" in slot 4 up to "2d_Fabric07.dat" in slot 10.
struct SGroup {
    EFamily family;
    const char* stem; // file name before the number
    int digits;       // width of the number; 0: a single file without one
    int count;
    int slot;         // slot of the first file
    int width;
    int height;
    int type;
    int convert;
    const SSize* sizes = nullptr; // per file, overriding width and height
};

constexpr int k8 = 1;  // stored as 8-bit
constexpr int k16 = 0; // kept at 16 bits

// The order here is the load order. Families can share slots: "2d_paper" and "an_paper" both start
// at 18, "an_lierr" and "li_lierr" both at 680. With both families enabled, the later one loads
// into the same slots again.
const SGroup kGroups[] = {
    {e2d, "2d_structure", 0, 1, 2, 993, 993, 0, k16},
    {e2d, "2d_cubes", 0, 1, 3, 512, 512, 0, k16},
    {e2d, "2d_Fabric", 2, 7, 4, 512, 512, 0, k8},
    {e2d, "2d_crack", 2, 7, 11, 512, 512, 0, k8},
    {e2d, "2d_paper", 2, 7, 18, 512, 512, 0, k8},
    {e2d, "2d_metal", 2, 7, 25, 512, 512, 0, k8},
    {e2d, "2d_puzzle", 1, 7, 33, 0, 0, 0, k8, kPuzzleSizes},
    {e2d, "2d_bubble", 1, 6, 40, 128, 128, 0, k16},
    {e2d, "2d_linen", 2, 7, 46, 512, 512, 0, k8},
    {e2d, "2d_wave", 2, 4, 400, 1024, 1024, 0, k8},
    {e2d, "2d_pbrush", 2, 32, 440, 64, 64, 0, k16},
    {e2d, "2d_chalk", 2, 4, 510, 512, 512, 1, k8},
    {e2d, "2d_theme", 2, 4, 540, 384, 384, 1, k16},
    {eCd0, "cd0_flag", 2, 32, 360, 1024, 768, 1, k8},
    {eCd0, "cd0_motiv_", 2, 10, 420, 1024, 768, 1, k8},
    {eCd2, "cd2_hwmotiv", 2, 18, 480, 1024, 1024, 1, k8},
    {eAn, "an_paper", 2, 7, 18, 512, 512, 0, k8},
    {eAn, "an_lierr", 2, 10, 680, 1024, 1024, 1, k8},
    {eAn, "an_stone", 2, 28, 200, 512, 512, 0, k8},
    {eAn, "an_Staub", 2, 7, 61, 512, 512, 0, k16},
    {eAn, "an_Bokeh", 2, 32, 68, 64, 64, 0, k16},
    {eAn, "an_light", 2, 30, 110, 512, 512, 1, k16},
    {eAn, "an_tone", 2, 32, 140, 128, 128, 1, k16},
    {eAn, "an_vignette", 2, 21, 240, 320, 320, 1, k8},
    {eAn, "an_double", 2, 12, 280, 768, 768, 2, k8},
    {eAn, "an_frame", 2, 30, 300, 1024, 1024, 1, k8},
    {eAn, "an_obscura", 2, 6, 340, 1024, 1024, 3, k8},
    {eNat, "nat_snow", 0, 1, 32, 576, 640, 1, k16},
    {eNat, "nat_moon", 0, 1, 1, 1000, 1000, 0, k8},
    {eNat, "nat_fog", 2, 8, 520, 512, 512, 1, k8},
    {eLi, "li_glow", 2, 12, 600, 0, 0, 1, k8, kGlowSizes},
    {eLi, "li_border", 2, 10, 630, 1000, 1000, 1, k8},
    {eLi, "li_bokeh", 2, 18, 660, 64, 64, 0, k16},
    {eLi, "li_lierr", 2, 10, 680, 1024, 1024, 1, k8},
    {eLi, "li_firework", 2, 18, 720, 512, 512, 1, k8},
    {eLi, "li_spot", 2, 8, 760, 600, 600, 1, k8},
};

std::vector<SRow> Expand()
{
    std::vector<SRow> rows;
    for (const SGroup& g : kGroups) {
        for (int i = 0; i < g.count; ++i) {
            char number[16] = "";
            // The star takes the width from digits, so the first file is "01" with two digits and
            // "1" with one. File numbers start at 1, while slots count up from g.slot with i = 0.
            // With no digits the number stays empty and the name is the stem plus ".dat".
            if (g.digits > 0)
                std::snprintf(number, sizeof number, "%0*d", g.digits, i + 1);
            // Groups with a size list carry 0 x 0 in the table, so the list must win:
            // "2d_puzzle3.dat" gets 512 x 512.
            const SSize size = g.sizes ? g.sizes[i] : SSize{g.width, g.height};
            rows.push_back({std::string(g.stem) + number + ".dat", g.slot + i, size.width, size.height, g.type,
                            g.convert, g.family});
        }
    }
    return rows;
}

} // namespace

const std::vector<SRow>& Rows()
{
    // Built once, on the first call; callers may keep the reference, since the vector is not
    // changed afterwards.
    static const std::vector<SRow> rows = Expand();
    return rows;
}

uint64_t MostBytesRead(const std::string& name)
{
    // The running maximum is used only when no row matches. An unlisted name gets 1400 x 1400 x 6
    // = 11760000 bytes, the size of "li_glow01.dat", while "cd0_flag01.dat" returns its own
    // 4718592.
    uint64_t most = 0;
    for (const SRow& row : Rows()) {
        const uint64_t bytes = uint64_t(row.width) * uint64_t(row.height) * kBytesPerTexel;
        if (row.name == name)
            return bytes;
        most = bytes > most ? bytes : most;
    }
    return most;
}

// The lists are static because a reference is returned. They name the slots of "2d_structure",
// "2d_cubes" and the six "2d_bubble" files, and of "nat_snow" and "nat_moon". Other families share
// the empty list, so a caller's loop simply does nothing.
const std::vector<int>& FixedSlots(EFamily family)
{
    static const std::vector<int> none;
    static const std::vector<int> twoD = {2, 3, 40, 41, 42, 43, 44, 45};
    static const std::vector<int> nat = {32, 1};
    return family == e2d ? twoD : family == eNat ? nat : none;
}

} // namespace TextureCatalogue
