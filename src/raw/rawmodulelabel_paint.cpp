// The busy indicator of a preview label: sixteen dots on a ring whose white dot
// travels clockwise every 100 ms, and in the image view an inner ring filled
// clockwise from twelve o'clock by the engine's calculation progress.
#include "raw/rawmodulelabel.h"

#include "engine/MP_calc.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

void CRawModuleLabel::paintEvent(QPaintEvent*)
{
    if (!m_bShowProgress)
        return;
    const double R = m_bThumbnail ? 24.0 : 40.0;
    const double r = m_bThumbnail ? 3.0 : 5.0;
    const QRectF rect = fContentsRect();
    // The whole ring must fit or nothing is drawn: a thumbnail needs at least 54 pixels each way,
    // 2 * (24 + 3), and the image view 90.
    if (std::min(rect.width(), rect.height()) * 0.5 < R + r)
        return;
    const QPointF centre(rect.x() + rect.width() / 2.0, rect.y() + rect.height() / 2.0);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x505050));
    for (int i = 0; i < 16; ++i) {
        const double theta = 22.5 * i * M_PI / 180.0;
        // The sine is negated because y grows downwards, so the numbers run counter-clockwise from
        // three o'clock: dot 4, at 90 degrees, is at the top.
        const QPointF dot = centre + QPointF(R * std::cos(theta), -R * std::sin(theta));
        painter.setBrush(i == m_iProgressStep ? Qt::white : Qt::black);
        painter.drawEllipse(dot, r, r);
    }
    if (m_bCalculating && !m_bThumbnail && R > 10.0)
        DrawInnerProgress(painter, int(R) - 10);
}

void CRawModuleLabel::DrawInnerProgress(QPainter& painter, int a)
{
    painter.save();
    const int angle = int(MP_UI_GetGlobalCalculationProgress() * 360.0f);
    const QRect contents = contentsRect();
    const int cx = (contents.left() + contents.right()) / 2;
    const int cy = (contents.top() + contents.bottom()) / 2;
    const QRect outer(cx - a, cy - a, 2 * a + 2, 2 * a + 2);
    const int b = a - 6;
    const QRect inner(cx - b, cy - b, 2 * b + 2, 2 * b + 2);

    QPainterPath clip;
    clip.addRect(outer);
    QPainterPath hole;
    hole.addEllipse(inner);
    // Only the band between the two circles gets painted. With a = 30 the outer one is 62 pixels
    // wide and the inner one 50, which leaves a band of 6.
    painter.setClipPath(clip.subtracted(hole));
    painter.setPen(Qt::black);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    painter.drawEllipse(outer);
    if (angle > 1) {
        painter.setPen(Qt::white);
        painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
        // drawPie counts in sixteenths of a degree, counter-clockwise from three o'clock, so 90 *
        // 16 is the top and a negative span runs clockwise. A progress of 0.25 gives 90 degrees, a
        // span of -1440.
        painter.drawPie(outer, 90 * 16, -16 * angle);
    }
    // The clip must go first, or it would cut off the part of the inner outline that lies within
    // the hole.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(0x505050), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(outer);
    painter.drawEllipse(inner);
    painter.restore();
}
