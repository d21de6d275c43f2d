// The pictures of the gradient picker's presets, drawn by the build into the
// icon theme's 16x16 folder: linear and radial gradients of two or three
// colours. Colours, angles and centres follow from the preset's index alone,
// and every pixel is computed directly, so the same index always gives the
// same PNG bytes.
#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

namespace GradientIcons {

inline constexpr int kCount = 56;
inline constexpr int kSize = 16;

// "Gradient01".."Gradient56" for index 0..55; empty outside.
QString IconName(int index);
// The picture of preset `index`; a null image outside 0..55.
QImage GradientPlate(int index);
// Writes <folder>/<name>.png for every preset.
bool WriteGradientIcons(const QString& folder, QStringList& written, QString& error);

} // namespace GradientIcons
