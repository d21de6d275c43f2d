// The retouch window's radar: layout, mouse and drawing of the overview.
#include "tools/retouch/stencilradarlabel.h"

#include "tools/retouch/stencillabel.h"
#include "widgets/GUI_HelperMath.h"
#include "widgets/GUI_Painting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

// Fits the whole image into the label and translates between label pixels and image-relative
// positions in both directions. CalcParam derives the rectangles that the mapping, the mouse
// handling and the painting share, so it has to run after a change of size or image; empty
// rectangles mean there is no layout. Pressing and dragging emit the wanted view centre, and
// painting reads the visible part back from the host.
CStencilPainterRadarLabel::CStencilPainterRadarLabel(QWidget* parent, IStencilHost* host)
    : CToolLabel(parent), m_pPainter(host)
{
    // With tracking on, moves arrive without a button held, which is why Move checks m_bDragging.
    setMouseTracking(true);
    Reset();
}

void CStencilPainterRadarLabel::Reset()
{
    m_bDragging = false;
    m_RectContents = QRectF();
    m_RectSource = QRectF();
    m_RectImageAera = QRectF();
}

void CStencilPainterRadarLabel::CalcParam()
{
    // Cleared first, so that each early return leaves a state the other methods recognise as no
    // layout.
    m_RectContents = QRectF();
    m_RectSource = QRectF();
    m_RectImageAera = QRectF();
    const QRect r = contentsRect();
    const Helper::SImageMetric& image = m_pPainter->StencilImage();
    if (r.right() < r.left() || r.bottom() < r.top() || !image.IsValid())
        return;
    // QRect::right() is left + width - 1, hence the added 1.
    const double w = r.right() - r.left() + 1;
    const double h = r.bottom() - r.top() + 1;
    m_RectContents = QRectF(r.x(), r.y(), w, h);
    m_RectSource = QRectF(0, 0, image.width, image.height);
    const QSizeF area = Helper::MathAdjustAspect(QSizeF(w - 2 * fBORDER, h - 2 * fBORDER),
                                                 QSizeF(image.width, image.height));
    // Written as a negated comparison so that NaN is rejected along with zero and negative sizes.
    if (!(area.width() > 0) || !(area.height() > 0))
        return;
    // Centres the area: contents of 206 x 106 with an area of 150 x 100 leave margins of 28 and 3.
    m_RectImageAera = QRectF(Helper::MathMax(0.0, w - area.width()) / 2, Helper::MathMax(0.0, h - area.height()) / 2,
                             area.width(), area.height());
}

void CStencilPainterRadarLabel::Update()
{
    CalcParam();
    update();
}

QPointF CStencilPainterRadarLabel::MapToImageAera(const QPointF& rel) const
{
    const QRectF& a = m_RectImageAera;
    if (a.isEmpty())
        return QPointF(0, 0);
    return QPointF(a.width() * rel.x() + a.x(), a.height() * rel.y() + a.y());
}

QRectF CStencilPainterRadarLabel::MapToImageAera(const QRectF& rel) const
{
    return QRectF(MapToImageAera(rel.topLeft()), MapToImageAera(QPointF(rel.x() + rel.width(), rel.y() + rel.height())));
}

QPointF CStencilPainterRadarLabel::GetImagePosRel(const QPoint& pos) const
{
    const QRectF& a = m_RectImageAera;
    if (a.isEmpty())
        return QPointF(-1, -1);
    const QPointF f = MousePosToRel(pos);
    // Undoes the centring. With a margin of 28 and an area width of 150, a relative mouse position
    // of 0.5 gives (-28 + 103) / 150 = 0.5. The margins count too, so the result can run from
    // about -0.19 to 1.19 and is not limited to 0..1.
    const double x = Helper::MathClamp(-a.x() + f.x() * (a.width() + 2 * a.x()), -a.x(), a.width() + a.x()) / a.width();
    const double y =
        Helper::MathClamp(-a.y() + f.y() * (a.height() + 2 * a.y()), -a.y(), a.height() + a.y()) / a.height();
    return QPointF(x, y);
}

bool CStencilPainterRadarLabel::ZoomMark(QRectF* rect) const
{
    QRectF r = MapToImageAera(m_pPainter->GetZoomRect());
    // A one pixel wide outline covers one pixel more than the rectangle's size, so the size is
    // reduced to stay within the marked part.
    r.setWidth(r.width() - 1);
    r.setHeight(r.height() - 1);
    *rect = r;
    // One short side is enough to choose the cross. The rectangle is filled in either way, because
    // Paint takes the cross's centre from it.
    return r.width() >= fZOOM_RECT_MIN_SIZE && r.height() >= fZOOM_RECT_MIN_SIZE;
}

bool CStencilPainterRadarLabel::Press(QMouseEvent* e)
{
    m_bDragging = true;
    emit SigSetZoomCenter(GetImagePosRel(e->position().toPoint()));
    return false;
}

bool CStencilPainterRadarLabel::Move(QMouseEvent* e)
{
    if (m_bDragging)
        emit SigSetZoomCenter(GetImagePosRel(e->position().toPoint()));
    return false;
}

bool CStencilPainterRadarLabel::Release(QMouseEvent*)
{
    m_bDragging = false;
    return false;
}

bool CStencilPainterRadarLabel::Wheel(int delta, const QPoint& pos)
{
    emit SigWheel(delta, pos);
    return true;
}

bool CStencilPainterRadarLabel::CanPaint() const
{
    // Paint dereferences the pixmap without a test of its own, so it needs this condition to hold.
    return GUI::IsPixmapValid(m_pPainter->GetPixmap(1)) && !m_RectSource.isEmpty() && !m_RectImageAera.isEmpty();
}

void CStencilPainterRadarLabel::Paint(QPainter& p)
{
    QPixmap* pm = m_pPainter->GetPixmap(1);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.fillRect(m_RectContents, BackgroundColor());
    p.drawPixmap(m_RectImageAera, *pm, m_RectSource);
    p.setPen(QPen(QColor(255, 255, 255, 255), 1, Qt::SolidLine));
    QRectF r;
    // Deep zoom shrinks the rectangle to a spot: a cross keeps it visible.
    if (ZoomMark(&r))
        p.drawRect(r);
    else
        GUI::DrawCross(p, r.center(), fCROSS_SIZE);
}
