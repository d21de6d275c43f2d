// The crop caption rule (see cropcaption.h).
#include "tools/cropcaption.h"

#include "pipeline/drawfont.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace CropCaption {

double PointSize(int width, int height, int sizeClass)
{
    if (width < 1 || height < 1)
        return 0.0;
    static const double kDivisors[] = {40.0, 30.0, 20.0};
    if (sizeClass < 0 || sizeClass > 2)
        return 0.0;
    // The division runs in double, so fractions survive: a 1920 x 1080 image in class 1 gives 1080
    // / 30 = 36 points, and a shorter side of 100 gives 3.33.
    return std::max(0.01, double(std::min(width, height)) / kDivisors[sizeClass]);
}

int Margin(int height) { return std::max(height / 20, 1); }

void Draw(QPainter& painter, const SCropData& data)
{
    const QPaintDevice* device = painter.device();
    if (!device)
        return;
    const int w = device->width(), h = device->height();
    const double points = PointSize(w, h, data.iTextSize);
    if (points <= 0.0)
        return;
    const QFont font = DrawFont::ForFamily(data.strFont, points);
    const int margin = Margin(h);
    painter.save();
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 255));
    // One rectangle serves both alignments, since the margin is cut off at top and bottom: height
    // 1080 gives 54 and leaves 972. At height 1 the margin is 1, and max turns the resulting -1
    // into 0.
    const QRect area(0, margin, w, std::max(0, h - 2 * margin));
    painter.drawText(area, Qt::AlignHCenter | (data.bTextBottom ? Qt::AlignBottom : Qt::AlignTop), data.strText);
    painter.restore();
}

} // namespace CropCaption
