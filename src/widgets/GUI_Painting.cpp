// Shadowed drawing primitives, sizing rules and text helpers of the widget kit.
#include "widgets/GUI_Painting.h"

#include "widgets/GUI_HelperMath.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPolygon>
#include <QVBoxLayout>

namespace GUI {

namespace {
const float kSizeFactor = 1.3f;

// Saves the painter, draws the shape shifted by (1, 1) in the shadow colour
// (optionally with its own width), then in place with the painter's pen.
template <typename Draw>
void Shadowed(QPainter& p, int width, Draw draw)
{
    p.save();
    const QPen own = p.pen();
    QPen shadow = own;
    shadow.setColor(ShadowColor());
    if (width > 0)
        shadow.setWidth(width);
    p.setPen(shadow);
    draw(1);
    p.setPen(own);
    draw(0);
    p.restore();
}
} // namespace

int AdjustWidth(int w) { return Helper::MathRound(float(w) * kSizeFactor) + 6; }
int AdjustHeight(int h) { return Helper::MathRound(float(h) * kSizeFactor); }
void AdjustLayout(QGridLayout* layout) { if (layout) layout->setSpacing(20); }
void AdjustLayout(QHBoxLayout* layout) { if (layout) layout->setSpacing(20); }
void AdjustLayout(QVBoxLayout* layout) { if (layout) layout->setSpacing(4); }

void DrawEllipse(QPainter& p, const QPoint& c, int r)
{
    if (r < 1)
        return;
    p.drawEllipse(QRect(QPoint(c.x() - r, c.y() - r), QPoint(c.x() + r, c.y() + r)));
}

void DrawArc(QPainter& p, const QPoint& c, int r, int startDeg, int spanDeg)
{
    if (r < 1)
        return;
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r + 1, 2 * r + 1), startDeg * 16, spanDeg * 16);
}

void DrawCross(QPainter& p, const QPointF& centre, float size)
{
    const float x = float(Helper::MathRound(float(centre.x())));
    const float y = float(Helper::MathRound(float(centre.y())));
    const float h = size / 2.0f;
    p.drawLine(QPointF(x - h, y - h), QPointF(x + h, y + h));
    p.drawLine(QPointF(x + h, y - h), QPointF(x - h, y + h));
}

void DrawRectange(QPainter& p, const QRect& rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    p.drawRect(rect.adjusted(0, 0, -1, -1));
}

void DrawPolygon(QPainter& p, const QPoint* points, unsigned int n)
{
    if (!points || n == 0)
        return;
    p.save();
    QPolygon outline;
    for (unsigned int i = 0; i < n; ++i)
        outline << points[i];
    // The fill moves inward by one pixel where it can, so the outline covers its edge.
    QPolygon fill = outline.translated(1, 1);
    for (int i = 0; i < fill.size(); ++i) {
        if (!outline.containsPoint(fill[i], Qt::OddEvenFill))
            fill[i] = outline[i];
    }
    const QPen pen = p.pen();
    p.setPen(Qt::NoPen);
    p.drawPolygon(fill);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(outline);
    p.restore();
}

void DrawShadowedEllipse(QPainter& p, const QPoint& c, int r, int width)
{
    Shadowed(p, width, [&](int d) { DrawEllipse(p, c + QPoint(d, d), r); });
}

void DrawShadowedArc(QPainter& p, const QPoint& c, int r, int startDeg, int spanDeg, int width)
{
    Shadowed(p, width, [&](int d) { DrawArc(p, c + QPoint(d, d), r, startDeg, spanDeg); });
}

void DrawShadowedArc(QPainter& p, const QRect& rect, int startDeg, int spanDeg, int width)
{
    const QRectF f(rect.left(), rect.top(), rect.right() - rect.left() + 1, rect.bottom() - rect.top() + 1);
    Shadowed(p, width, [&](int d) { p.drawArc(f.translated(d, d), startDeg * 16, spanDeg * 16); });
}

void DrawShadowedLine(QPainter& p, const QLine& line, int width)
{
    Shadowed(p, width, [&](int d) { p.drawLine(line.translated(d, d)); });
}

void DrawShadowedCross(QPainter& p, const QPointF& centre, float size, int width)
{
    Shadowed(p, width, [&](int d) { DrawCross(p, centre + QPointF(d, d), size); });
}

void DrawShadowedText(QPainter& p, int x, int y, const QString& text)
{
    Shadowed(p, 0, [&](int d) { p.drawText(x + d, y + d, text); });
}

QString SplitString(const QString& text, const QString& separator, int n)
{
    if (n >= text.size())
        return text;
    if (n <= 1)
        return QString();
    return text.left(n / 2) + separator + text.right(n - n / 2);
}

QString TruncateString(const QString& text, const QString& separator, const QFont& font, int width)
{
    const QFontMetrics fm(font);
    const int available = width - 2 * fm.averageCharWidth();
    if (available <= 0)
        return QString();
    for (int n = int(text.size()); n >= 0; --n) {
        const QString candidate = SplitString(text, separator, n);
        if (fm.horizontalAdvance(candidate) <= available)
            return candidate;
    }
    return QString();
}

QString CreateMemorySizeString(unsigned long bytes)
{
    float value = float(bytes) / 1048576.0f;
    QString unit = "MB";
    if (value >= 1000.0f) {
        value /= 1024.0f;
        unit = "GB";
    }
    value = Helper::MathRound(value, 1);
    return QString("%1 %2").arg(double(value), 0, 'g').arg(unit);
}

} // namespace GUI
