// Painting of the RAW adjust image view: border and background into a back
// buffer of the contents size, the zoomed picture clipped to the safe area, the
// help grid (lines midway around the centre, a shadow under each), and the
// base label's busy indicator on top.
#include "raw/rawmoduleimage.h"

#include "widgets/GUI_HelperMath.h"
#include "widgets/GUI_Painting.h"

#include <QPainter>
#include <algorithm>

// Squaring t gives finer control over narrow grids. For d = 600 the limits are 10 and 120: size 0
// gives about 12, 0.5 about 46 and 1 gives 120. The floor of 3 keeps the step positive, without
// which the loops in DrawGrid would not end.
int CRawModuleImage::GridStep(int d, float fGridSize)
{
    const float t = Helper::MathLerp(0.15f, 1.0f, fGridSize);
    return Helper::MathLerp(std::max(d / 60, 3), std::max(d / 5, 3), t * t);
}

void CRawModuleImage::paintEvent(QPaintEvent* event)
{
    // Runs before any drawing, because size, pixmap, zoom or centre may have changed since the
    // last paint; it also refreshes the rectangle the mouse handlers use.
    CalcParam();
    const QRect contents = contentsRect();
    // Rebuilt only when the size changes. An empty contents rectangle yields a null image, and the
    // drawing below is skipped.
    if (m_BackBuffer.isNull() || m_BackBuffer.size() != contents.size()) {
        m_BackBuffer = QImage(contents.size(), QImage::Format_RGB32);
        m_BackBuffer.fill(BackgroundColor());
    }
    if (!m_BackBuffer.isNull()) {
        QPainter back(&m_BackBuffer);
        back.setCompositionMode(QPainter::CompositionMode_Source);
        // Maps widget coordinates onto the buffer, whose origin is the top left corner of the
        // contents rectangle.
        back.translate(-contents.topLeft());
        DrawBorder(back);
        m_bGridDrawn = false;
        const QRectF S = fSafeContentsRect();
        const QPixmap pm = pixmap();
        // While a calculation is pending, neither picture nor grid is drawn, and this block's
        // background fill is left out too.
        if (!NeedsCalc() && S.width() > 0 && S.height() > 0 && !pm.isNull()) {
            back.fillRect(S, BackgroundColor());
            back.setRenderHint(QPainter::SmoothPixmapTransform, m_Host.SmoothTransform());
            // A zoomed target reaches beyond the safe area and would cover the border. Clipping
            // ends before the grid, whose lines span the whole contents rectangle.
            back.setClipRect(S);
            back.drawPixmap(m_rectTarget, pm, QRectF(0, 0, pm.width(), pm.height()));
            back.setClipping(false);
            DrawGrid(back);
        }
    }
    {
        QPainter painter(this);
        painter.drawImage(contents.topLeft(), m_BackBuffer);
    }
    CRawModuleLabel::paintEvent(event);
}

void CRawModuleImage::DrawGrid(QPainter& painter)
{
    const QRect r = contentsRect();
    const RawModule::SGrid grid = m_Host.Grid();
    if (r.width() <= 0 || r.height() <= 0 || !grid.bEnabled)
        return;
    const int step = GridStep(std::min(r.width(), r.height()), grid.fSize);
    painter.save();
    // The caller paints in Source mode, which replaces pixels; SourceOver is needed to blend the
    // lines over the picture.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(grid.fOpacity);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    // Lines start half a step either side of the centre: with x from 0 to 799 and a step of 46, cx
    // is 399 and the first two lie at 376 and 422.
    const int cx = (r.left() + r.right()) / 2, cy = (r.top() + r.bottom()) / 2;
    for (int x = cx - step / 2; x >= r.left(); x -= step)
        GUI::DrawShadowedLine(painter, QLine(x, r.top(), x, r.bottom()), -1);
    for (int x = cx + step / 2; x <= r.right(); x += step)
        GUI::DrawShadowedLine(painter, QLine(x, r.top(), x, r.bottom()), -1);
    for (int y = cy - step / 2; y >= r.top(); y -= step)
        GUI::DrawShadowedLine(painter, QLine(r.left(), y, r.right(), y), -1);
    for (int y = cy + step / 2; y <= r.bottom(); y += step)
        GUI::DrawShadowedLine(painter, QLine(r.left(), y, r.right(), y), -1);
    painter.restore();
    m_bGridDrawn = true;
}
