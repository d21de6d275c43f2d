// The stencil view's zoom, pan, mouse routing and drawing. The zoom factor 1
// fits the whole image into the view; editing is allowed only once the
// smallest stencil is at least fRADIUS_MIN pixels on screen, below that the
// view only shows, pans and zooms.
#include "tools/retouch/stencillabel.h"

#include "engine/views/MP_stencil.h"
#include "widgets/GUI_HelperMath.h"
#include "widgets/GUI_Painting.h"

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

#include <cmath>

using Helper::MathClamp;
using Helper::MathMax;
using Helper::MathMin;

CStencilLabel::CStencilLabel(QWidget* parent, IStencilHost* host)
    : GUI::CBaseLabel(parent), m_pPainter(host), m_Search(MP_MT_StencilFindBestMatch)
{
    setAttribute(Qt::WA_MouseTracking, true);
    setMouseTracking(true);
    SetBorderSize(fBORDER_SIZE);
    for (CStencil*& s : m_apStencils)
        s = new CStencil(this);
    Reset();
}

CStencilLabel::~CStencilLabel()
{
    for (CStencil* s : m_apStencils)
        delete s;
}

void CStencilLabel::Reset()
{
    m_fZoomFactor = 1.0f;
    m_bPanning = false;
    m_bMouseInside = false;
    m_CenterRel = QPointF(0.5, 0.5);
    m_AspectTransform = QSizeF(1, 1);
    m_MousePosRel = QPointF(0, 0);
    m_LastMousePosRel = QPointF(0, 0);
    m_RectSource = QRectF();
    m_RectImageAera = QRectF();
    m_XLimit[0] = m_XLimit[1] = 0.0;
    m_YLimit[0] = m_YLimit[1] = 0.0;
    m_ImagePosRel.Reset();
    m_RawData.Reset();
}

bool CStencilLabel::HasImage() const { return m_pPainter->StencilImage().IsValid(); }
double CStencilLabel::ImageWidth() const { return m_pPainter->StencilImage().width; }
double CStencilLabel::ImageHeight() const { return m_pPainter->StencilImage().height; }

QSizeF CStencilLabel::FittedSize() const
{
    const QRectF c = fSafeContentsRect();
    if (!HasImage() || c.isEmpty())
        return QSizeF();
    return Helper::MathAdjustAspect(c.size(), QSizeF(ImageWidth(), ImageHeight()));
}

// ---- geometry

QPointF CStencilLabel::GetImagePos(const QPointF& rel) const
{
    const QRectF& a = m_RectImageAera;
    if (a.isEmpty())
        return QPointF(0, 0);
    return QPointF(float(a.width()) * float(rel.x()) + float(a.x()), float(a.height()) * float(rel.y()) + float(a.y()));
}

CImagePosRel CStencilLabel::GetImagePosRel(const QPoint& pos) const
{
    CImagePosRel out;
    const QRectF c = fSafeContentsRect();
    const QRectF& a = m_RectImageAera;
    if (c.isEmpty() || a.isEmpty()) {
        out = QPointF(-1, -1);
        return out;
    }
    // The fraction covers the whole contents rectangle, border included.
    const QPointF f = MousePosToRel(pos);
    const double fullW = c.width() + 2.0 * fBORDER_SIZE;
    const double fullH = c.height() + 2.0 * fBORDER_SIZE;
    const double x = MathClamp(f.x() * fullW - a.x(), -a.x(), fullW - a.x()) / a.width();
    const double y = MathClamp(f.y() * fullH - a.y(), -a.y(), fullH - a.y()) / a.height();
    out = QPointF(x, y);
    return out;
}

float CStencilLabel::RadiusRelToRadius(float r) const
{
    if (m_RectImageAera.isEmpty())
        return 0.0f;
    return r * float(MathMin(m_RectImageAera.width(), m_RectImageAera.height()));
}

bool CStencilLabel::IsStencilEditEnabled() const
{
    return RadiusRelToRadius(SStencilData::fRADIUS_REL_MIN) >= fRADIUS_MIN;
}

QRectF CStencilLabel::GetZoomRect() const
{
    const QRectF c = fSafeContentsRect();
    const QRectF& a = m_RectImageAera;
    if (c.isEmpty() || a.isEmpty())
        return QRectF();
    QRectF out;
    const double dx = a.x() - c.x();
    if (dx >= 0) {
        out.setX(0);
        out.setWidth((c.width() - 2 * dx) / a.width());
    } else {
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

float CStencilLabel::GetZoomFactorMax() const
{
    const QRectF c = fSafeContentsRect();
    if (!HasImage() || c.isEmpty())
        return 1.0f;
    // Ten times the zoom at which one image pixel covers one screen pixel.
    const float z = fZOOM_MAX * MathMax(float(ImageWidth() / c.width()), float(ImageHeight() / c.height()));
    return MathMax(1.0f, z);
}

void CStencilLabel::SetZoomFactor(float z) { m_fZoomFactor = MathClamp(z, 1.0f, GetZoomFactorMax()); }

void CStencilLabel::Zoom(float f)
{
    if (fSafeContentsRect().isEmpty() || !HasImage())
        return;
    SetZoomFactor(f * m_fZoomFactor);
    CalcParam();
}

float CStencilLabel::CalcEnableZoomFactor() const
{
    const QSizeF f = FittedSize();
    if (f.isEmpty())
        return 1.0f;
    return MathMax(1.0f, (fRADIUS_MIN / SStencilData::fRADIUS_REL_MIN) / float(MathMin(f.width(), f.height())));
}

void CStencilLabel::SetInitialZoom()
{
    const float e = CalcEnableZoomFactor();
    SetZoomFactor(e > 1.0f ? e * fZOOM_DELTA : 1.0f);
}

float CStencilLabel::GetZoomStrengthRel() const
{
    return Helper::MathPos(0.0f, Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax()),
                           Helper::MathLogB(fZOOM_DELTA, m_fZoomFactor));
}

void CStencilLabel::SetZoomStrengthRel(float s)
{
    SetZoomFactor(std::pow(fZOOM_DELTA, Helper::MathLerp(0.0f, Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax()), s)));
}

void CStencilLabel::CalcParam()
{
    m_RectSource = QRectF();
    m_RectImageAera = QRectF();
    const QRectF c = fSafeContentsRect();
    if (c.isEmpty() || !HasImage() || !(m_fZoomFactor > 0))
        return;
    m_RectSource = QRectF(0, 0, ImageWidth(), ImageHeight());
    QSizeF f = FittedSize();
    m_AspectTransform = QSizeF(c.width() / f.width(), c.height() / f.height());
    f *= m_fZoomFactor;

    // The centre's range: the view never shows beyond the image edge once the image is larger.
    auto limit = [](double view, double fitted, double* lim) {
        const double d = view - fitted;
        if (d < 0) {
            lim[0] = 0.5 * view / fitted;
            lim[1] = (1.0 - 0.5 * view / fitted) - lim[0];
        } else {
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
        return MathClamp(view / 2 - fitted * centre, a, view / 2);
    };
    m_RectImageAera = QRectF(c.x() + origin(c.width(), f.width(), m_CenterRel.x()),
                             c.y() + origin(c.height(), f.height(), m_CenterRel.y()), f.width(), f.height());
}

void CStencilLabel::Update()
{
    CalcParam();
    for (CStencil* s : m_apStencils)
        s->Update();
    update();
}

// ---- slots

void CStencilLabel::OnSetZoomCenter(const QPointF& rfPosRel)
{
    m_CenterRel = rfPosRel;
    emit SigUpdate();
}

void CStencilLabel::OnWheel(int iDelta, const QPoint& rPos)
{
    Zoom(iDelta < 0 ? 1.0f / fZOOM_DELTA : fZOOM_DELTA);
    StoreMouse(rPos);
    if (!IsStencilEditEnabled())
        emit SigSetNewStencil(false);
    emit SigUpdate();
}

void CStencilLabel::OnZoomIn() { OnWheel(+1, mapFromGlobal(QCursor::pos())); }
void CStencilLabel::OnZoomOut() { OnWheel(-1, mapFromGlobal(QCursor::pos())); }

// ---- mouse

void CStencilLabel::StoreMouse(const QPoint& pos)
{
    m_MousePosRel = MousePosToRel(pos);
    m_ImagePosRel = GetImagePosRel(pos);
}

void CStencilLabel::MoveOverList(const QPoint& pos, const CImagePosRel& rel, bool action)
{
    for (CStencil* s : m_apStencils)
        s->ClrMouseOver();
    const unsigned int sel = SelectedIdx();
    if (sel < kMAX_STENCILS)
        m_apStencils[sel]->OnMouseMove(pos, rel, action);
    // The selected stencil keeps the mouse; otherwise the highest slot wins.
    for (int i = int(kMAX_STENCILS) - 1; i >= 0 && !IsMouseOver(); --i)
        m_apStencils[i]->OnMouseMove(pos, rel, action);
}

void CStencilLabel::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    StoreMouse(pos);
    const bool action = GUI::IsActionButton(e->button());
    Deselect();
    if (m_ImagePosRel.IsHittingImage()) {
        if (m_pPainter->IsNewStencilMode()) {
            // The mode ends with this click whatever follows.
            emit SigSetNewStencil(false);
            if (IsStencilEditEnabled() && action) {
                const unsigned int slot = AddStencil(m_ImagePosRel);
                if (slot < kMAX_STENCILS) {
                    MoveOverList(pos, m_ImagePosRel, true);
                    m_apStencils[slot]->OnMousePress(m_ImagePosRel, true);
                }
            }
        } else if (IsMouseOver()) {
            if (IsStencilEditEnabled())
                m_apStencils[MouseOverIdx()]->OnMousePress(m_ImagePosRel, action);
        } else if (!IsSelected() && action) {
            m_LastMousePosRel = m_MousePosRel;
            m_bPanning = true;
        }
    }
    emit SigUpdate();
    QLabel::mousePressEvent(e);
}

void CStencilLabel::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    StoreMouse(pos);
    if (m_bPanning && m_fZoomFactor > 0) {
        // The image follows the pointer; the next layout clamps the centre.
        m_CenterRel.rx() -= (m_MousePosRel.x() - m_LastMousePosRel.x()) * m_AspectTransform.width() / m_fZoomFactor;
        m_CenterRel.ry() -= (m_MousePosRel.y() - m_LastMousePosRel.y()) * m_AspectTransform.height() / m_fZoomFactor;
        m_LastMousePosRel = m_MousePosRel;
    } else if (IsStencilEditEnabled()) {
        MoveOverList(pos, m_ImagePosRel, GUI::IsActionButtonPressed(e->buttons()));
    }
    emit SigUpdate();
    QLabel::mouseMoveEvent(e);
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_bPanning) {
        const unsigned int sel = SelectedIdx();
        if (sel < kMAX_STENCILS)
            UpdateStencilData(sel, false);
        emit SigCreatePixmap();
    }
    m_bPanning = false;
    m_LastMousePosRel = QPointF(0, 0);
    emit SigUpdate();
    QLabel::mouseReleaseEvent(e);
}

void CStencilLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (IsStencilEditEnabled() && IsMouseOver()) {
        if (m_apStencils[MouseOverIdx()]->MouseOverElement() == 2)
            emit SigToggleBestMatch();
    } else {
        SetZoomFactor(1.0f);
        emit SigUpdate();
    }
    QWidget::mouseDoubleClickEvent(e);
}

void CStencilLabel::wheelEvent(QWheelEvent* e)
{
    OnWheel(e->angleDelta().y(), e->position().toPoint());
    e->accept();
}

void CStencilLabel::enterEvent(QEnterEvent* e)
{
    m_bMouseInside = true;
    emit SigUpdate();
    QLabel::enterEvent(e);
}

void CStencilLabel::leaveEvent(QEvent* e)
{
    m_bMouseInside = false;
    emit SigUpdate();
    QLabel::leaveEvent(e);
}

// ---- painting

void CStencilLabel::paintEvent(QPaintEvent*)
{
    QPixmap* pm = m_pPainter->GetPixmap(0);
    const QRectF c = fSafeContentsRect();
    if (!GUI::IsPixmapValid(pm) || c.isEmpty() || m_RectImageAera.isEmpty() || !HasImage())
        return;
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(fContentsRect(), BackgroundColor());
    DrawBorder(p);
    p.setClipRect(c);
    p.drawPixmap(m_RectImageAera, *pm, m_RectSource);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Moving the mouse out of the window shows the plain result.
    if (m_pPainter->IsMouseInsideWindow()) {
        p.setClipRect(c.intersected(m_RectImageAera));
        DrawStencils(p);
        DrawNewStencilCursor(p);
    }
}

void CStencilLabel::DrawStencils(QPainter& p) const
{
    for (const CStencil* s : m_apStencils)
        if (s->IsValid() && !s->IsMouseOver() && !s->IsSelected())
            s->OnPaint(p);
    for (const CStencil* s : m_apStencils)
        if (s->IsMouseOver() && !s->IsSelected())
            s->OnPaint(p);
    for (const CStencil* s : m_apStencils)
        if (s->IsSelected())
            s->OnPaint(p);
}

void CStencilLabel::DrawNewStencilCursor(QPainter& p) const
{
    if (!m_pPainter->IsNewStencilMode() || !m_bMouseInside || !m_ImagePosRel.IsHittingImage())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(QRgb(CStencil::RGB_NEW)), 1, Qt::SolidLine));
    GUI::DrawShadowedEllipse(p, GetImagePos(m_ImagePosRel).toPoint(),
                             int(RadiusRelToRadius(m_pPainter->NewStencilData().fRadiusRel)), 2);
    p.restore();
}

void CStencilLabel::DBG_Print(QPainter& p) const
{
    p.save();
    p.setClipping(false);
    p.setPen(Qt::white);
    const QRectF c = fSafeContentsRect();
    const QRectF& a = m_RectImageAera;
    auto line = [&p](int y, const QString& s) { GUI::DrawShadowedText(p, 20, y, s); };
    line(20, QString::asprintf("ImageSize: w=%6.1f  h=%6.1f", ImageWidth(), ImageHeight()));
    line(30, QString::asprintf("RectContent: x=%6.1f  y=%6.1f  w=%6.1f  h=%6.1f", c.x(), c.y(), c.width(), c.height()));
    line(40, QString::asprintf("RectImageAera: x=%6.1f  y=%6.1f  w=%6.1f  h=%6.1f", a.x(), a.y(), a.width(), a.height()));
    line(50, QString::asprintf("AspectTransform: w=%4.3f  h=%4.3f", m_AspectTransform.width(), m_AspectTransform.height()));
    line(70, QString::asprintf("Center: x=%4.3f  y=%4.3f", m_CenterRel.x(), m_CenterRel.y()));
    line(80, QString::asprintf("XLimit: l=%4.3f  r=%4.3f", m_XLimit[0], m_XLimit[0] + m_XLimit[1]));
    line(90, QString::asprintf("YLimit: t=%4.3f  b=%4.3f", m_YLimit[0], m_YLimit[0] + m_YLimit[1]));
    line(110, QString::asprintf("MousePosRel: x=%4.3f  y=%4.3f", m_MousePosRel.x(), m_MousePosRel.y()));
    line(120, QString::asprintf("LastMousePosRel: x=%4.3f  y=%4.3f", m_LastMousePosRel.x(), m_LastMousePosRel.y()));
    line(130, QString::asprintf("ImagePosRel: x=%4.3f  y=%4.3f", m_ImagePosRel.x(), m_ImagePosRel.y()));
    int y = 140;
    for (unsigned int i = 0; i < kMAX_STENCILS; ++i) {
        const CStencil* s = m_apStencils[i];
        if (!s->IsValid())
            continue;
        const SStencilData& d = s->GetData();
        line(y, QString::asprintf("Stencil%i -> Dest: %4.3f/%4.3f - Source: %4.3f/%4.3f - Radius: %4.3f - Flags: %s%s",
                                  int(i), d.DstPosRel.x(), d.DstPosRel.y(), d.SrcPosRel.x(), d.SrcPosRel.y(),
                                  double(d.fRadiusRel), s->IsMouseOver() ? "*" : "-", s->IsSelected() ? "*" : "-"));
        y += 10;
    }
    p.restore();
}
