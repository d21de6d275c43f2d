// The crop view's composition guides as pure geometry: the help lines, the
// centre mark's visibility and the golden spiral's segments. The painter loops
// in CCropSelection only draw what these return.
#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

namespace CropGuides {

constexpr float fSPIRAL_FLIP_MARGIN = 0.05f;
constexpr float fSPIRAL_SEGMENT_MIN = 5.0f;
constexpr unsigned int uiSPIRAL_DEPTH_MAX = 32;
constexpr int iCENTER_RADIUS = 6;

// Two vertical (x1, x2) and two horizontal (y1, y2) lines at the share ratio
// of the rectangle (Left, Top)-(Right, Bottom); valid false when ratio <= 0.
struct SHelpLines {
    bool bValid = false;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};
SHelpLines HelpLines(int left, int top, int right, int bottom, float ratio);

// Centre of the rectangle, each coordinate rounded half up.
QPoint Center(int left, int top, int right, int bottom);
// The centre mark shows without guides, or when the smaller side exceeds 95 pixels.
bool CenterMarkShown(int helpLineMode, int left, int top, int right, int bottom);

// Orientation after `previous` (-1 undecided, 0 landscape, 1 portrait) for a
// width-to-height ratio q, with hysteresis around the square.
int NextSpiralOrientation(int previous, float q);

// [x1, split] (first) or [split, x2] of r, split at the share v of its width.
QRect VerticalPortion(const QRect& r, float v, bool first);
// The same on y; first is the upper band.
QRect HorizontalPortion(const QRect& r, float v, bool first);

struct SSpiralSegment {
    int iType = 0;    // 0..3: split vertical (0, 2) or horizontal (1, 3)
    int iArcType = 0; // 0..3: the corner of the arc part the ellipse is centred on
    QRect Arc;        // the part the quarter arc fills
    QRect Rest;       // the part the spiral continues in
};
// The spiral's segments inside r (inclusive edges), starting with type
// `orientation`; ends on an invalid or too small rest or after 32 segments.
std::vector<SSpiralSegment> Spiral(const QRect& r, float ratio, bool flipX, bool flipY, int orientation);

// The ellipse rectangle and start angle (degrees) of the 90-degree arc of type k in a.
struct SArc {
    QRect Box;
    int iStartAngle = 0;
};
SArc SpiralArc(const QRect& a, int k);

} // namespace CropGuides
