// How a crop window's caption is drawn: one rule for the crop view's preview
// and for the result writer, which burns the caption into saved images (also on
// the batch thread, where no window may be touched).
//
// The caption is white and opaque, horizontally centred over its rectangle, at
// the top or the bottom with a margin of a twentieth of the height; its point
// size is the shorter side divided by 40, 30 or 20 for size class 0, 1 or 2.
#pragma once

#include "tools/crop/cropdata.h"

#include <QRect>

class QPainter;

namespace CropCaption {

// Point size of size class 0, 1 or 2 on a width x height rectangle (at least 0.01);
// 0 for another class or a rectangle without area (then nothing is drawn).
double PointSize(int width, int height, int sizeClass);
// The preview's point size on a device of the given logical DPI: saved images
// are drawn at 96 DPI, so the preview scales by 96 / dpi to keep the proportions.
double PreviewPointSize(double pointSize, int logicalDpiY);
// Distance of the text from the top or bottom edge: max(height / 20, 1) pixels.
int Margin(int height);

struct SLayout {
    bool bValid = false;
    double fPointSize = 0.0;
    int iMargin = 0;
    QRect TextRect;
    int iAlignment = 0;
};
// Where the caption of data goes inside rect (Left, Top)-(Right, Bottom) on a
// device of deviceWidth x deviceHeight.
SLayout Layout(const Helper::SRangedRect<int>& rect, int deviceWidth, int deviceHeight, const SCropData& data);
// The background box around the text's bounding box, widened by the point size
// and limited to rect.
QRect BackgroundBox(const QRect& textBounds, double pointSize, const Helper::SRangedRect<int>& rect);

// Draws data.strText in data.strFont (the shipped drawing font for "Arial", see
// DrawFont::ForFamily) into rect; with preview set, on the background box when
// data.bTextBackground asks for it. The painter's own state is left as it was.
void Draw(QPainter& painter, const Helper::SRangedRect<int>& rect, const SCropData& data, bool preview);
// The saved image's caption: over the painter's whole device, never a box.
void Draw(QPainter& painter, const SCropData& data);

} // namespace CropCaption
