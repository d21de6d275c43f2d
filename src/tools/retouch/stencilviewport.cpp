// The stencil view's layout: the fitted size, the zoom range and the centre's
// limits, so that once the image is larger than the view it never shows past
// the image's edge.
#include "tools/retouch/stencilviewport.h"

#include "tools/retouch/stencil.h"
#include "widgets/GUI_HelperMath.h"

#include <cmath>

using Helper::MathClamp;
using Helper::MathMax;
using Helper::MathMin;

// Turns a zoom factor and a relative centre into the rectangle the image occupies, which the
// position, radius and visible-part queries then read. Zoom lays out again by itself; after the
// other zoom setters, a reset or a pan step, CalcParam must be called before those queries reflect
// the change. View size and image size are read from the frame each time, and empty rectangles
// stand for no layout.
void CStencilViewport::Reset()
{
    m_fZoomFactor = 1.0f;
    m_bPanning = false;
    m_CenterRel = QPointF(0.5, 0.5);
    m_AspectTransform = QSizeF(1, 1);
    m_LastMousePosRel = QPointF(0, 0);
    m_RectSource = QRectF();
    m_RectImageAera = QRectF();
    m_XLimit[0] = m_XLimit[1] = 0.0;
    m_YLimit[0] = m_YLimit[1] = 0.0;
}

QSizeF CStencilViewport::FittedSize() const
{
    const QRectF c = m_pFrame->ViewRect();
    if (!HasImage() || c.isEmpty())
        return QSizeF();
    return Helper::MathAdjustAspect(c.size(), m_pFrame->ImageSize());
}

QPointF CStencilViewport::GetImagePos(const QPointF& rel) const
{
    const QRectF& a = m_RectImageAera;
    if (a.isEmpty())
        return QPointF(0, 0);
    return QPointF(float(a.width()) * float(rel.x()) + float(a.x()), float(a.height()) * float(rel.y()) + float(a.y()));
}

float CStencilViewport::RadiusRelToRadius(float r) const
{
    if (m_RectImageAera.isEmpty())
        return 0.0f;
    // The shorter side is the scale: 0.1 in an area of 800 x 600 gives 60 pixels.
    return r * float(MathMin(m_RectImageAera.width(), m_RectImageAera.height()));
}

bool CStencilViewport::IsStencilEditEnabled() const
{
    return RadiusRelToRadius(SStencilData::fRADIUS_REL_MIN) >= fRADIUS_MIN;
}

QRectF CStencilViewport::GetZoomRect() const
{
    const QRectF c = m_pFrame->ViewRect();
    const QRectF& a = m_RectImageAera;
    if (c.isEmpty() || a.isEmpty())
        return QRectF();
    QRectF out;
    const double dx = a.x() - c.x();
    if (dx >= 0) {
        // QRectF::setX keeps the right edge and so alters the width; the width must be set
        // afterwards. An area of 600 at offset 100 in a view of 800 gives (800 - 200) / 600 = 1.
        out.setX(0);
        out.setWidth((c.width() - 2 * dx) / a.width());
    } else {
        // The image starts left of the view: an area of 1600 at offset -400 in a view of 800 shows
        // from 0.25 with a width of 0.5.
        out.setX(-dx / a.width());
        out.setWidth(c.width() / a.width());
    }
    const double dy = a.y() - c.y();
    if (dy >= 0) {
        out.setY(0);
        out.setHeight((c.height() - 2 * dy) / a.height());
    } else {
        out.setY(-dy / a.height());
        out.setHeight(c.height() / a.height());
    }
    return out;
}

float CStencilViewport::GetZoomFactorMax() const
{
    const QRectF c = m_pFrame->ViewRect();
    if (!HasImage() || c.isEmpty())
        return 1.0f;
    const QSizeF image = m_pFrame->ImageSize();
    // Ten times the zoom at which one image pixel covers one screen pixel.
    const float z = fZOOM_MAX * MathMax(float(image.width() / c.width()), float(image.height() / c.height()));
    // A tiny image could give a maximum below 1, which would turn the range in SetZoomFactor
    // upside down.
    return MathMax(1.0f, z);
}

void CStencilViewport::SetZoomFactor(float z) { m_fZoomFactor = MathClamp(z, 1.0f, GetZoomFactorMax()); }

void CStencilViewport::Zoom(float f)
{
    // Without a view or image the maximum is 1, so going on would throw away the current zoom.
    if (m_pFrame->ViewRect().isEmpty() || !HasImage())
        return;
    SetZoomFactor(f * m_fZoomFactor);
    CalcParam();
}

float CStencilViewport::CalcEnableZoomFactor() const
{
    const QSizeF f = FittedSize();
    if (f.isEmpty())
        return 1.0f;
    // The quotient in brackets is the shorter side, in pixels, at which the smallest stencil
    // becomes editable. If that is 1000 and the fitted shorter side 600, the zoom needed is about
    // 1.67.
    return MathMax(1.0f, (fRADIUS_MIN / SStencilData::fRADIUS_REL_MIN) / float(MathMin(f.width(), f.height())));
}

void CStencilViewport::SetInitialZoom()
{
    const float e = CalcEnableZoomFactor();
    // Goes one zoom step past the threshold, still subject to the maximum.
    SetZoomFactor(e > 1.0f ? e * fZOOM_DELTA : 1.0f);
}

float CStencilViewport::GetZoomStrengthRel() const
{
    return Helper::MathPos(0.0f, Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax()),
                           Helper::MathLogB(fZOOM_DELTA, m_fZoomFactor));
}

void CStencilViewport::SetZoomStrengthRel(float s)
{
    // The scale is logarithmic, so equal steps of s multiply the zoom by equal factors: with a
    // maximum of 16, s = 0.5 gives a zoom of 4.
    SetZoomFactor(std::pow(fZOOM_DELTA, Helper::MathLerp(0.0f, Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax()), s)));
}

void CStencilViewport::CalcParam()
{
    m_RectSource = QRectF();
    m_RectImageAera = QRectF();
    const QRectF c = m_pFrame->ViewRect();
    if (c.isEmpty() || !HasImage() || !(m_fZoomFactor > 0))
        return;
    const QSizeF image = m_pFrame->ImageSize();
    m_RectSource = QRectF(0, 0, image.width(), image.height());
    QSizeF f = FittedSize();
    // Must be taken before f is multiplied by the zoom, because PanTo divides by the zoom itself.
    m_AspectTransform = QSizeF(c.width() / f.width(), c.height() / f.height());
    f *= m_fZoomFactor;

    // The centre's range: the view never shows beyond the image edge once the image is larger.
    auto limit = [](double view, double fitted, double* lim) {
        const double d = view - fitted;
        if (d < 0) {
            lim[0] = 0.5 * view / fitted;
            // The second entry is the length of the range, not its upper end: a view of 800 over
            // 1600 gives 0.25 and 0.5, so the centre may lie from 0.25 to 0.75.
            lim[1] = (1.0 - 0.5 * view / fitted) - lim[0];
        } else {
            // An image that fits has no room to pan and stays centred.
            lim[0] = 0.5;
            lim[1] = 0.0;
        }
    };
    limit(c.width(), f.width(), m_XLimit);
    limit(c.height(), f.height(), m_YLimit);
    m_CenterRel.setX(MathClamp(float(m_CenterRel.x()), float(m_XLimit[0]), float(m_XLimit[0] + m_XLimit[1])));
    m_CenterRel.setY(MathClamp(float(m_CenterRel.y()), float(m_YLimit[0]), float(m_YLimit[0] + m_YLimit[1])));

    auto origin = [](double view, double fitted, double centre) {
        const double a = (view - fitted) - view / 2;
        // Places the centre point in the middle of the view: for 800 over 1600, centre 0.25 gives
        // origin 0 and 0.75 gives -800, each flush with an image edge.
        return MathClamp(view / 2 - fitted * centre, a, view / 2);
    };
    m_RectImageAera = QRectF(c.x() + origin(c.width(), f.width(), m_CenterRel.x()),
                             c.y() + origin(c.height(), f.height(), m_CenterRel.y()), f.width(), f.height());
}

void CStencilViewport::StartPan(const QPointF& mouseRel)
{
    m_LastMousePosRel = mouseRel;
    m_bPanning = true;
}

// Converts a move measured in view widths to image widths. With a view of 800, a fitted width of
// 600 and zoom 2, a move of 0.1 is 80 pixels of 1200, or 0.1 * 1.333 / 2 = 0.067. StartPan must
// have set the first reference position.
void CStencilViewport::PanTo(const QPointF& mouseRel)
{
    // The image follows the pointer; the next layout clamps the centre.
    m_CenterRel.rx() -= (mouseRel.x() - m_LastMousePosRel.x()) * m_AspectTransform.width() / m_fZoomFactor;
    m_CenterRel.ry() -= (mouseRel.y() - m_LastMousePosRel.y()) * m_AspectTransform.height() / m_fZoomFactor;
    // Each step is measured from the previous one, so the reference moves along with the pointer.
    m_LastMousePosRel = mouseRel;
}

void CStencilViewport::EndPan()
{
    m_bPanning = false;
    m_LastMousePosRel = QPointF(0, 0);
}
