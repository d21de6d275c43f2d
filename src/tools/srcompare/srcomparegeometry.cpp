/*
 * Turns a frame size, a zoomed picture size and a display mode into rectangles, limits and
 * fractions, with no state kept between calls. Geometry comes first: its sizes and translation
 * limits decide where the picture may be placed, and ViewRange turns such a placement into
 * fractions that RadarNeeded and RadarMarker read. Empty sizes are caught before the divisions and
 * give zero or empty results.
 */
#include "tools/srcompare/srcomparegeometry.h"

#include "widgets/GUI_HelperMath.h"

#include <algorithm>

namespace SRCompare {

int DisplayModeType(int mode) { return (mode == 2 || mode == 3) ? 1 : 0; }

SGeometry Geometry(const QSize& frame, int w2, int h2, int type)
{
    SGeometry g;
    if (frame.isEmpty() || w2 <= 0 || h2 <= 0)
        return g;
    g.iPicWidth = type == 1 ? 2 * w2 : w2;
    g.iPicHeight = h2;
    g.iSingleWidth = type == 1 ? g.iPicWidth / 2 : g.iPicWidth;
    // Up to twice w2 even when split, so a small picture can lie wholly on either side of the
    // centre line: w2 = 300 in a frame of 800 gives a view of 600 and x limits of 0 and 300.
    g.iViewWidth = std::min(2 * w2, frame.width());
    g.iViewHeight = std::min(h2, frame.height());
    const int vw = g.iViewWidth, vh = g.iViewHeight;
    g.Reference = type == 1 ? QPoint(vw / 4, vh / 2) : QPoint(vw / 2, vh / 2);
    // Split at a line the centre line may cross the whole picture; side by side
    // the left half of the view never leaves the picture.
    if (type == 1) {
        // With w2 = 1000 and a view of 800 this is 400 - 1000 = -600, where the left picture ends
        // exactly at the view's centre.
        g.TransMin.setX(vw / 2 - g.iPicWidth / 2);
        g.TransMax.setX(0);
    } else {
        g.TransMin.setX(vw / 2 - g.iPicWidth);
        g.TransMax.setX(vw / 2);
    }
    g.TransMin.setY(vh - g.iPicHeight);
    g.TransMax.setY(0);
    g.DrawOffset = QPoint(std::max(0, (frame.width() - vw) / 2 + 6), std::max(0, (frame.height() - vh) / 2 + 6));
    return g;
}

SViewRange ViewRange(const QRect& placed, const QRect& picture, const QSize& visible, bool inclusive)
{
    SViewRange r;
    if (placed.isEmpty() || picture.isEmpty())
        return r;
    // Picture 1000 wide, 400 visible, placed at -100: left is 100 and right is 500 inclusive, or
    // 499 without the last pixel.
    const int a = inclusive ? 0 : -1;
    const int pw = picture.width(), ph = picture.height();
    const int top = std::clamp(-std::min(placed.top(), 0), 0, ph + a);
    const int left = std::clamp(-std::min(placed.left(), 0), 0, pw + a);
    const int bottom = std::clamp(top + visible.height() + a, 0, ph + a);
    const int right = std::clamp(left + visible.width() + a, 0, pw + a);
    auto frac = [](int v, int size) { return std::clamp(float(v) / float(size), 0.0f, 1.0f); };
    const float t = frac(top, ph), l = frac(left, pw), b = frac(bottom, ph), rt = frac(right, pw);
    r.x = l;
    r.y = t;
    r.width = double(rt) - double(l);
    r.height = double(b) - double(t);
    return r;
}

int SplitColumn(const QRect& view, const QRect& visible, int picWidth)
{
    return std::clamp((view.left() + view.right()) / 2 - visible.left(), 0, std::max(0, picWidth - 1));
}

bool RadarNeeded(const SViewRange& atMin, const SViewRange& atMax)
{
    const float smallest = float(std::min({atMin.width, atMin.height, atMax.width, atMax.height}));
    return smallest < 0.95f;
}

QRect RadarImageRect(const QSize& widget, const QSize& frame, int w2, int h2, int mode)
{
    if (frame.isEmpty() || w2 <= 0 || h2 <= 0)
        return QRect();
    const QSize box(Helper::MathRound(float(frame.width()) / 4.0f), Helper::MathRound(float(frame.height()) / 4.0f));
    const QSize size = Helper::MathAdjustAspect(box, QSize(w2, h2));
    if (size.isEmpty())
        return QRect();
    QPoint topLeft(0, 0);
    if (mode == 0 || mode == 2)
        topLeft = QPoint(widget.width() - 42 - size.width(), 42);
    else if (mode == 1 || mode == 3)
        topLeft = QPoint(42, 42);
    return QRect(topLeft, size);
}

QRect RadarMarker(const QRect& radarImage, const SViewRange& r, int f)
{
    if (radarImage.isEmpty())
        return QRect();
    const float rw = float(radarImage.width()), rh = float(radarImage.height());
    QRect m = radarImage;
    m.setWidth(std::min(Helper::MathRound(rw * float(r.width)), radarImage.width()));
    m.setHeight(std::min(Helper::MathRound(rh * float(r.height)), radarImage.height()));
    // Side by side, x is a fraction of the doubled width, so f = 2 brings it back to one picture.
    // The marker's width needs no factor, as half the view covers one picture.
    const int dx = std::clamp(Helper::MathRound(rw * float(r.x) * float(f)), 0, radarImage.width() - m.width());
    const int dy = std::clamp(Helper::MathRound(rh * float(r.y)), 0, radarImage.height() - m.height());
    return m.translated(dx, dy);
}

} // namespace SRCompare
