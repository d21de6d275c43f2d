// The compare view's geometry as pure functions: how large the compared picture
// and the view are, where the reference point sits, how far the picture may be
// moved, which fractions of it are visible, where the split column falls, where
// the radar goes and whether it is needed. The view keeps only the state.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace SRCompare {

// The view's sizes for a frame and a zoomed picture of w2 x h2 in a display-mode
// type (0 split at a line, 1 side by side). All zero when there is nothing to show.
struct SGeometry {
    int iPicWidth = 0;    // Pw: w2, or 2 x w2 side by side
    int iPicHeight = 0;   // Ph
    int iSingleWidth = 0; // Pw': the width of one of the two pictures
    int iViewWidth = 0;   // Vw
    int iViewHeight = 0;  // Vh
    QPoint Reference;     // R: the view point the centre position refers to
    QPoint TransMin;      // the translation limits
    QPoint TransMax;
    QPoint DrawOffset;    // D: where the view area sits in the widget

    bool IsValid() const { return iPicWidth > 0 && iPicHeight > 0 && iViewWidth > 0 && iViewHeight > 0; }
};

// 1 for the side-by-side modes 2 and 3, 0 for every other value.
int DisplayModeType(int mode);
// A picture of width or height 0 or less, or an empty frame, gives nothing to show.
SGeometry Geometry(const QSize& frame, int w2, int h2, int type);

// The visible part as fractions of the picture (x, y, width, height).
struct SViewRange {
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
};
// The part of `picture` that a visible area of `visible` covers when the picture
// is placed at `placed`; `inclusive` counts the last pixel in. Zero for empty rectangles.
SViewRange ViewRange(const QRect& placed, const QRect& picture, const QSize& visible, bool inclusive);
// The view's centre line in the columns of the visible part.
int SplitColumn(const QRect& view, const QRect& visible, int picWidth);
// A radar is worth showing when either limit leaves less than 95 % of a side visible.
bool RadarNeeded(const SViewRange& atMin, const SViewRange& atMax);
// The radar picture's rectangle in a widget: a quarter of the frame shrunk to the
// picture's aspect, 42 px from the right edge (modes 0, 2) or the left edge (1, 3).
QRect RadarImageRect(const QSize& widget, const QSize& frame, int w2, int h2, int mode);
// The marker of the visible part inside the radar picture (f = 2 side by side).
QRect RadarMarker(const QRect& radarImage, const SViewRange& inclusiveRange, int f);

} // namespace SRCompare
