/*
 * Computes guide positions from plain numbers and rectangles, keeping no state between calls.
 * Spiral cuts a rectangle again and again into an arc part and a rest, and goes on in the rest
 * with the next segment type. NextSpiralOrientation yields a value that can serve as its starting
 * type, and SpiralArc turns a segment's part and arc type into an ellipse box and start angle.
 */
#include "tools/crop/cropguides.h"

#include "widgets/GUI_HelperMath.h"

#include <QtMath>
#include <algorithm>
#include <cstdlib>

using Helper::MathClamp;
using Helper::MathRound;

namespace CropGuides {

namespace {
// The limits keep both shares off the edges: a ratio of 0.05 gives 0.1 and 0.9.
float FirstShare(float ratio) { return MathClamp(ratio, 0.1f, 0.9f); }
float SecondShare(float ratio) { return MathClamp(1.f - ratio, 0.1f, 0.9f); }
bool IsValid(const QRect& r) { return r.left() <= r.right() && r.top() <= r.bottom(); }

// Arc-type offsets by segment type and flips, columns: none, flip Y, flip X, both.
int ArcType(int type, bool flipX, bool flipY)
{
    static const int kEven[4] = {0, -1, +1, +2};
    static const int kOdd[4] = {0, +1, -1, +2};
    // Flip X counts 2 and flip Y 1. Type 0 with flip X becomes 1, with both flips 2.
    const int column = (flipX ? 2 : 0) + (flipY ? 1 : 0);
    const int offset = (type % 2 == 0) ? kEven[column] : kOdd[column];
    return Helper::MathLoop(type + offset, 0, 3);
}
} // namespace

SHelpLines HelpLines(int left, int top, int right, int bottom, float ratio)
{
    SHelpLines out;
    if (ratio <= 0.f)
        return out;
    const float r1 = FirstShare(ratio), r2 = SecondShare(ratio);
    const float w = float(std::max(right - left, 0)), h = float(std::max(bottom - top, 0));
    out.bValid = true;
    out.x1 = left + MathRound(r1 * w);
    out.x2 = left + MathRound(r2 * w);
    out.y1 = top + MathRound(r1 * h);
    out.y2 = top + MathRound(r2 * h);
    return out;
}

QPoint Center(int left, int top, int right, int bottom)
{
    // Dividing by 2.0 keeps the half for qRound: edges 0 and 5 give 3.
    return QPoint(qRound((left + right) / 2.0), qRound((top + bottom) / 2.0));
}

bool CenterMarkShown(int helpLineMode, int left, int top, int right, int bottom)
{
    const int m = std::min(std::abs(right - left), std::abs(bottom - top));
    return helpLineMode == 0 || m > 95;
}

// At q = 0.97 both 0 and 1 stay as they are, while an undecided value becomes 1, so small changes
// near the square do not turn the spiral.
int NextSpiralOrientation(int previous, float q)
{
    if (previous == 0)
        return q < 1.f - fSPIRAL_FLIP_MARGIN ? 1 : 0;
    if (previous == 1)
        return q <= 1.f + fSPIRAL_FLIP_MARGIN ? 1 : 0;
    return q < 1.f ? 1 : 0;
}

QRect VerticalPortion(const QRect& r, float v, bool first)
{
    const int split = MathClamp(r.left() + MathRound(v * float(std::max(r.right() - r.left(), 0))), r.left(), r.right());
    return first ? QRect(QPoint(r.left(), r.top()), QPoint(split, r.bottom()))
                 : QRect(QPoint(split, r.top()), QPoint(r.right(), r.bottom()));
}

QRect HorizontalPortion(const QRect& r, float v, bool first)
{
    const int split = MathClamp(r.top() + MathRound(v * float(std::max(r.bottom() - r.top(), 0))), r.top(), r.bottom());
    return first ? QRect(QPoint(r.left(), r.top()), QPoint(r.right(), split))
                 : QRect(QPoint(r.left(), split), QPoint(r.right(), r.bottom()));
}

std::vector<SSpiralSegment> Spiral(const QRect& start, float ratio, bool flipX, bool flipY, int orientation)
{
    std::vector<SSpiralSegment> out;
    if (ratio <= 0.f)
        return out;
    const float r1 = FirstShare(ratio), r2 = SecondShare(ratio);
    QRect r = start;
    int type = orientation;
    for (unsigned int depth = 0; depth < uiSPIRAL_DEPTH_MAX && IsValid(r); ++depth) {
        // Edges are inclusive, hence the + 1 for the true side length.
        if (float(std::min(r.right() - r.left() + 1, r.bottom() - r.top() + 1)) < fSPIRAL_SEGMENT_MIN)
            break;
        const bool vertical = type % 2 == 0;
        const bool flip = vertical ? flipX : flipY;
        // Types 0 and 1 take the first band unflipped, 2 and 3 the second.
        const bool firstPart = (type < 2) != flip;
        // The arc part gets the same share on either side: at ratio 0.4 over a span of 100, type 0
        // splits at 60 and type 2 at 40, and the arc spans 60 both times.
        const float share = firstPart ? r2 : r1;
        auto portion = vertical ? VerticalPortion : HorizontalPortion;
        SSpiralSegment s;
        s.iType = type;
        s.Arc = portion(r, share, firstPart);
        // Same share, other side: both parts contain the split line.
        s.Rest = portion(r, share, !firstPart);
        if (!IsValid(s.Arc))
            break;
        s.iArcType = ArcType(type, flipX, flipY);
        out.push_back(s);
        r = s.Rest;
        type = Helper::MathLoop(type + 1, 0, 3);
    }
    return out;
}

SArc SpiralArc(const QRect& a, int k)
{
    static const int kStart[4] = {90, 0, 270, 180};
    const int w = a.right() - a.left() + 1, h = a.bottom() - a.top() + 1;
    const int dx = (k == 1 || k == 2) ? -w : 0;
    const int dy = (k == 2 || k == 3) ? -h : 0;
    const int left = a.left() + dx, top = a.top() + dy;
    SArc arc;
    // The box is twice the part's size, so the part holds one quarter of the ellipse. For a 10 x 6
    // part at (0, 0) and k = 0 it runs to (18, 10), centred on (9, 5), the part's bottom right
    // corner.
    arc.Box = QRect(QPoint(left, top), QPoint(left + 2 * w - 2, top + 2 * h - 2));
    arc.iStartAngle = kStart[Helper::MathLoop(k, 0, 3)];
    return arc;
}

} // namespace CropGuides
