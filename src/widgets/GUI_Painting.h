// The kit's shared vocabulary for drawing and sizing: shadowed primitives for
// overlays on images (the shape over a #2E2E2E copy one pixel right and down),
// the uniform widget scale, the mouse-button convention, and text shorteners.
#pragma once

#include <QFont>
#include <QLine>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QString>

class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace GUI {

// Fixed widget sizes scale by 1.3 (single precision): width + 6, height as is.
int AdjustWidth(int w);
int AdjustHeight(int h);
void AdjustLayout(QGridLayout* layout);
void AdjustLayout(QHBoxLayout* layout);
void AdjustLayout(QVBoxLayout* layout);

// Left button acts, right button opens context menus.
inline bool IsActionButton(Qt::MouseButton b) { return b == Qt::LeftButton; }
inline bool IsContextButton(Qt::MouseButton b) { return b == Qt::RightButton; }
inline bool IsActionButtonPressed(Qt::MouseButtons b) { return b.testFlag(Qt::LeftButton); }
inline bool IsContextButtonPressed(Qt::MouseButtons b) { return b.testFlag(Qt::RightButton); }
inline bool IsPixmapValid(const QPixmap* p) { return p && !p->isNull(); }

// The shadow colour of every overlay.
inline QColor ShadowColor() { return QColor(46, 46, 46); }

void DrawEllipse(QPainter& p, const QPoint& centre, int r);
void DrawArc(QPainter& p, const QPoint& centre, int r, int startDeg, int spanDeg);
// A diagonal cross around the rounded centre.
void DrawCross(QPainter& p, const QPointF& centre, float size);
// The outline shrunk by one pixel on the right and bottom, so a 1-px pen stays inside.
void DrawRectange(QPainter& p, const QRect& rect);
// Filled with the painter's brush (kept inside the outline), outlined with its pen.
void DrawPolygon(QPainter& p, const QPoint* points, unsigned int n);

// The shadowed forms; `width` > 0 applies to the shadow only.
void DrawShadowedEllipse(QPainter& p, const QPoint& centre, int r, int width);
void DrawShadowedArc(QPainter& p, const QPoint& centre, int r, int startDeg, int spanDeg, int width);
void DrawShadowedArc(QPainter& p, const QRect& rect, int startDeg, int spanDeg, int width);
void DrawShadowedLine(QPainter& p, const QLine& line, int width);
void DrawShadowedCross(QPainter& p, const QPointF& centre, float size, int width);
void DrawShadowedText(QPainter& p, int x, int y, const QString& text);

// The first n/2 and the last n - n/2 characters joined by the separator.
QString SplitString(const QString& text, const QString& separator, int n);
// The longest middle-cut form of text that fits the width in the font.
QString TruncateString(const QString& text, const QString& separator, const QFont& font, int width);
// "512 MB", "1.5 GB": megabytes below 1000 MiB, else gigabytes, one decimal.
QString CreateMemorySizeString(unsigned long bytes);

} // namespace GUI
