// The process-wide image-preparation options and the colour-space list.
#include "pipeline/rawdevelopmentoptions.h"

namespace ImageLoading {

// Window order; the table rows follow the engine's matrix tables (rows 0-15,
// adapted to D50).
const SColorspaceEntry g_ColorspaceEntries[COLORSPACE_ENTRIES] = {
    {"Colorspace sRGB", 0},           {"Colorspace Adobe RGB", 1},   {"Colorspace ProPhoto RGB", 2},
    {"Colorspace Apple RGB", 3},      {"Colorspace Best RGB", 4},    {"Colorspace Wide Gamut RGB", 15},
    {"Colorspace Colormatch RGB", 8}, {"Colorspace NTSC RGB", 12},   {"Colorspace PAL/SECAM RGB", 13},
    {"Colorspace Beta RGB", 5},       {"Colorspace Bruce RGB", 6},   {"Colorspace CIE RGB", 7},
    {"Colorspace Don RGB 4", 9},      {"Colorspace ECI RGB", 10},    {"Colorspace Ekta Space PS5", 11},
    {"Colorspace SMPTE-C RGB", 14},
};

int ColorspaceTableRow(int index)
{
    if (index < 0 || index >= COLORSPACE_ENTRIES)
        return 0;
    return g_ColorspaceEntries[index].tableRow;
}

SRawDevelopmentOptions& RawDevelopmentOptions()
{
    static SRawDevelopmentOptions options;
    return options;
}

} // namespace ImageLoading
