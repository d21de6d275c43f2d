// The crop caption rule (see cropcaption.h).
#include "tools/crop/cropcaption.h"

#include "pipeline/drawfont.h"
#include "widgets/GUI_HelperMath.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace CropCaption {

// Zero doubles as the signal for nothing to draw: Layout leaves bValid false on it, and Draw then
// returns.
double PointSize(int width, int height, int sizeClass)
{
    if (width < 1 || height < 1)
        return 0.0;
    static const double kDivisors[] = {40.0, 30.0, 20.0};
    // The class is the index into kDivisors, so it has to be checked before the table is read.
    if (sizeClass < 0 || sizeClass > 2)
        return 0.0;
    // A 600 x 400 rectangle in class 1 gives 400 / 30, about 13.3 points.
    return std::max(0.01, double(std::min(width, height)) / kDivisors[sizeClass]);
}

double PreviewPointSize(double pointSize, int logicalDpiY)
{
    // At 120 DPI 20 points become 16; a DPI of 0 or less keeps the size and avoids a division by
    // zero.
    return logicalDpiY > 0 ? pointSize * 96.0 / double(logicalDpiY) : pointSize;
}

// Whole-number division gives 0 below a height of 20, hence the lower limit.
int Margin(int height) { return std::max(height / 20, 1); }

SLayout Layout(const Helper::SRangedRect<int>& rect, int deviceWidth, int deviceHeight, const SCropData& data)
{
    SLayout out;
    const int w = rect.Width(), h = rect.Height();
    out.fPointSize = PointSize(w, h, data.iTextSize);
    if (out.fPointSize <= 0.0)
        return out;
    out.bValid = true;
    out.iMargin = Margin(h);
    // The margin comes off both ends: a height of 200 leaves 180 for the text. On a height of 1
    // the difference is negative and becomes 0.
    out.TextRect = QRect(rect.Left(), rect.Top() + out.iMargin, std::min(w, deviceWidth),
                         std::max(0, std::min(h - 2 * out.iMargin, deviceHeight)));
    out.iAlignment = Qt::AlignHCenter | (data.bTextBottom ? Qt::AlignBottom : Qt::AlignTop);
    return out;
}

QRect BackgroundBox(const QRect& b, double pointSize, const Helper::SRangedRect<int>& rect)
{
    const float pt = float(pointSize);
    // The padding differs by side: at 20 points it is 7 left, 5 right, 4 above and 3 below, each
    // edge then stopped at rect.
    const int left = std::max(b.left() - Helper::MathRound(0.35f * pt), rect.Left());
    const int right = std::min(b.right() + Helper::MathRound(0.25f * pt), rect.Right());
    const int top = std::max(b.top() - Helper::MathRound(0.2f * pt), rect.Top());
    const int bottom = std::min(b.bottom() + Helper::MathRound(0.15f * pt), rect.Bottom());
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void Draw(QPainter& painter, const Helper::SRangedRect<int>& rect, const SCropData& data, bool preview)
{
    const QPaintDevice* device = painter.device();
    if (!device)
        return;
    SLayout layout = Layout(rect, device->width(), device->height(), data);
    if (!layout.bValid)
        return;
    // Scaled after Layout, so the text rectangle and margin stay as computed, while the font and
    // the box padding below both use the new size.
    if (preview)
        layout.fPointSize = PreviewPointSize(layout.fPointSize, device->logicalDpiY());
    const QFont font = DrawFont::ForFamily(data.strFont, layout.fPointSize);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font);
    if (preview && data.bTextBackground && !data.strText.isEmpty()) {
        // Measured with the same font, device, rectangle and alignment as drawText below;
        // otherwise the box would not fit the text.
        const QRect bounds = QFontMetrics(font, painter.device())
                                 .boundingRect(layout.TextRect, layout.iAlignment, data.strText);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(64, 64, 64, 128));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawRect(BackgroundBox(bounds, layout.fPointSize, rect));
    }
    painter.setPen(QColor(255, 255, 255, 255));
    // Source replaces the pixels, alpha included, where the half-transparent box had to blend with
    // SourceOver.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawText(layout.TextRect, layout.iAlignment, data.strText);
    painter.restore();
}

void Draw(QPainter& painter, const SCropData& data)
{
    const QPaintDevice* device = painter.device();
    if (!device || device->width() < 1 || device->height() < 1)
        return;
    Helper::SRangedRect<int> whole;
    whole.SetRange(Helper::SRange<int>(0, device->width()), Helper::SRange<int>(0, device->height()));
    whole.Set(0, 0, device->width(), device->height());
    // Without preview the size is not scaled, and bTextBackground has no effect.
    Draw(painter, whole, data, false);
}

} // namespace CropCaption
