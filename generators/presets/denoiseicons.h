// The icons of the denoise area that the build draws into the icon theme: one
// ISO plate per step of the ladder (the ISO number, light on a dark 64 x 20
// plate, in a built-in pixel font so that no system font changes the bytes)
// and one plain colour swatch per colour-space button. The same table and
// code always give the same PNG bytes.
#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

namespace DenoiseIcons {

inline constexpr int kPlateWidth = 64;
inline constexpr int kPlateHeight = 20;
inline constexpr int kSwatchSize = 16;
// Theme folders below the generated theme folder, one per icon size.
inline constexpr const char* kPlateFolder = "64x20";
inline constexpr const char* kSwatchFolder = "16x16";

struct Swatch {
    QString name;  // theme icon name, e.g. "DeNoiseRGB_rot"
    QRgb colour = 0;
};

// A swatch table: one "<icon name> <#rrggbb>" line per swatch, '#' at the
// start of a line begins a comment. False with a message naming the line.
bool ParseSwatchTable(const QString& text, QVector<Swatch>& swatches, QString& error);
bool ReadSwatchTable(const QString& path, QVector<Swatch>& swatches, QString& error);

// The theme icon name of a ladder step: "iso" and the ISO in six digits, from a
// million on "iso<millions>million"; the ladder's first step is "iso000000".
// Empty for a value no name can carry.
QString IsoIconName(int iso, bool firstStep);

// The rows of a glyph of the pixel font ('#' is ink, every row as wide as the
// glyph); empty for a character the font lacks. The font has the digits, the
// letters of "ISO" and the blank.
QStringList Glyph(QChar c);

// "ISO <iso>" centred on the plate; a null image when the text is wider than
// the plate.
QImage IsoPlate(int iso);
QImage SwatchPlate(QRgb colour);

// Writes <folder>/64x20/<name>.png for every ISO (the first one is the
// ladder's first step) and <folder>/16x16/<name>.png for every swatch, and
// removes other PNG files from those two folders. Nothing is written when a
// name or a plate cannot be made.
bool WriteDenoiseIcons(const QVector<int>& isos, const QVector<Swatch>& swatches, const QString& folder,
                       QStringList& written, QString& error);

} // namespace DenoiseIcons
