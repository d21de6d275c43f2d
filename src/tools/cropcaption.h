// How a crop window's caption is drawn: one rule for the crop window itself and
// for the result writer, which burns the caption into saved images (also on the
// batch thread, where no window may be touched).
//
// The caption is white and opaque, horizontally centred over the whole painter
// device, at the top or the bottom with a margin of a twentieth of the height;
// its point size is the shorter side divided by 40, 30 or 20 for size class 0,
// 1 or 2.
#pragma once

#include "tools/cropdata.h"

class QPainter;

namespace CropCaption {

// Point size of size class 0, 1 or 2 on a width x height device (at least 0.01);
// 0 for another class or a device without area (then nothing is drawn).
double PointSize(int width, int height, int sizeClass);
// Distance of the text from the top or bottom edge: max(height / 20, 1) pixels.
int Margin(int height);
// Draws data.strText in data.strFont (the shipped drawing font for "Arial",
// see DrawFont::ForFamily) over the painter's whole device. The painter's own
// state is left as it was.
void Draw(QPainter& painter, const SCropData& data);

} // namespace CropCaption
