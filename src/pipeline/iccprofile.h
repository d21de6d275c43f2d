// ICC profiles of the working spaces the image-preparation options list, made
// in code from each space's published primaries, white point and transfer curve
// (Qt writes the profile bytes), and the rule that picks the profile a result
// file carries.
#pragma once
#include <QByteArray>
#include <QString>

namespace ImageLoading {

struct SRawDevelopmentOptions;

// The profile of a row of the engine's working-space table (0..15, the rows the
// list maps to); empty for another row.
QByteArray IccProfileOfTableRow(int row);
// The description the profile of that row carries ("sRGB IEC61966-2.1",
// "Adobe RGB (1998)", ...); empty for another row.
QString IccDescriptionOfTableRow(int row);

// The profile a result carries. The preparation's colour-space step converts a
// photo from the chosen space into sRGB; without it the pixels stay in the
// master's space, which its own profile describes when it has one. A master
// without a profile (a camera RAW, which LibRaw develops in sRGB, or an untagged
// file) is sRGB.
QByteArray ResultIccProfile(const QByteArray& masterProfile, const SRawDevelopmentOptions& options);

} // namespace ImageLoading
