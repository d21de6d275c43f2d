// The classification of the host's image. Family and depth are judged apart:
// an RGB-family mode with depth 16 is 16-bit RGB whatever its mode number.
#include "plugin/exportmode.h"

#include "plugin/pierror.h"

namespace _exp {

// Turns the record's mode, depth and planes into the enums that select converter, file form and
// header. GetInputMode combines family and depth, and the other classifications are derived from
// its answer, so an unsupported image comes out as the NONE value in each of them. The family
// tests also require enough planes, because the converter reads three samples per RGB pixel and
// one per gray pixel; further planes are accepted.
bool IsRGBMode(const ExportRecord* record)
{
    Guard(record != nullptr);
    const int16_t m = record->imageMode;
    return (m == plugInModeRGBColor || m == plugInModeRGB48 || m == plugInModeRGB96) && record->planes >= 3;
}

bool IsGrayMode(const ExportRecord* record)
{
    Guard(record != nullptr);
    const int16_t m = record->imageMode;
    return (m == plugInModeGrayScale || m == plugInModeGray16 || m == plugInModeGray32) && record->planes >= 1;
}

EInputMode GetInputMode(const ExportRecord* record)
{
    Guard(record != nullptr);
    const int d = record->depth;
    const int step = d == 8 ? 0 : d == 16 ? 1 : d == 32 ? 2 : -1;
    if (step < 0)
        return IM_NONE;
    // Adding the step relies on each family's enumerators following one another as 8, 16, 32.
    // Depth 16 in a gray mode gives step 1, so IM_GRAY_8 (4) becomes IM_GRAY_16 (5).
    if (IsRGBMode(record))
        return EInputMode(IM_RGB_8 + step);
    if (IsGrayMode(record))
        return EInputMode(IM_GRAY_8 + step);
    return IM_NONE;
}

EInputDepth GetInputDepth(const ExportRecord* record)
{
    switch (GetInputMode(record)) {
    case IM_RGB_8:
    case IM_GRAY_8:
        return ID_8;
    case IM_RGB_16:
    case IM_GRAY_16:
        return ID_16;
    case IM_RGB_32:
    case IM_GRAY_32:
        return ID_32;
    default:
        return ID_NONE;
    }
}

EExportMode GetExportMode(const ExportRecord* record)
{
    const EInputDepth d = GetInputDepth(record);
    return d == ID_8 || d == ID_16 ? EM_PPM : d == ID_32 ? EM_PFM : EM_NONE;
}

EInputFormat GetInputFormat(const ExportRecord* record)
{
    const EInputMode m = GetInputMode(record);
    // The ranges depend on the enum's order: 1 to 3 are RGB, 4 to 6 gray, and IM_NONE (0) fails
    // both tests.
    return m >= IM_RGB_8 && m <= IM_RGB_32 ? IF_RGB : m >= IM_GRAY_8 ? IF_GRAY : IF_NONE;
}

} // namespace _exp
