// The stencil view's mouse routing and drawing. Below the editing zoom the
// view only shows, pans and zooms; above it the mouse goes to the stencils.
#include "tools/retouch/stencillabel.h"

#include "widgets/GUI_HelperMath.h"
#include "widgets/GUI_Painting.h"

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

using Helper::MathClamp;

// The list gets functions instead of references, so it asks the host anew each time and follows a
// change of image or of the new stencil's data. The host pointer is kept by the label and by both
// lambdas, so the host has to outlive the label.
CStencilLabel::CStencilLabel(QWidget* parent, IStencilHost* host)
    : CToolLabel(parent), m_pPainter(host), m_View(this),
      m_List(
          this, [host]() -> const Helper::SImageMetric& { return host->StencilImage(); },
          [host]() -> const SStencilData& { return host->NewStencilData(); })
{
    // Without tracking, Qt sends moves only while a button is held, and neither the hover over
    // stencils nor the new stencil circle would follow the mouse.
    setAttribute(Qt::WA_MouseTracking, true);
    setMouseTracking(true);
    SetBorderSize(fBORDER_SIZE);
    m_List.SetPixelsChanged([this] { emit SigCreatePixmap(); });
    Reset();
}

// Clears the viewport and the mouse state; the stencils in m_List are left as they are.
void CStencilLabel::Reset()
{
    m_View.Reset();
    m_bMouseInside = false;
    m_MousePosRel = QPointF(0, 0);
    m_ImagePosRel.Reset();
}

// Without a valid image the size is empty, which makes CanPaint() refuse.
QSizeF CStencilLabel::ImageSize() const
{
    const Helper::SImageMetric& image = m_pPainter->StencilImage();
    return image.IsValid() ? QSizeF(image.width, image.height) : QSizeF();
}

double CStencilLabel::ImageWidth() const { return m_pPainter->StencilImage().width; }
double CStencilLabel::ImageHeight() const { return m_pPainter->StencilImage().height; }
bool CStencilLabel::ShowSources() const { return m_pPainter->IsShowSources(); }

// Maps a widget position to a fraction of the displayed image: 0 to 1 lies on it, anything else
// beside it. With no area to map to, the result is -1/-1, a point off the image.
CImagePosRel CStencilLabel::GetImagePosRel(const QPoint& pos) const
{
    CImagePosRel out;
    const QRectF c = fSafeContentsRect();
    const QRectF a = m_View.ImageAera();
    if (c.isEmpty() || a.isEmpty()) {
        out = QPointF(-1, -1);
        return out;
    }
    // The fraction covers the whole contents rectangle, border included.
    const QPointF f = MousePosToRel(pos);
    const double fullW = c.width() + 2.0 * fBORDER_SIZE;
    const double fullH = c.height() + 2.0 * fBORDER_SIZE;
    // The clamp stops at the edges of the contents, not of the image, so a position beside the
    // image stays recognisable. With fullW 500, a.x() 50 and a.width() 400, f.x() 0.5 gives (250 -
    // 50) / 400 = 0.5, while f.x() 0 gives -50 / 400 = -0.125.
    const double x = MathClamp(f.x() * fullW - a.x(), -a.x(), fullW - a.x()) / a.width();
    const double y = MathClamp(f.y() * fullH - a.y(), -a.y(), fullH - a.y()) / a.height();
    out = QPointF(x, y);
    return out;
}

// The viewport is calculated first so that the list doesn't update against the old one. The
// lower-case update() is Qt's and merely schedules the repaint.
void CStencilLabel::Update()
{
    m_View.CalcParam();
    m_List.Update();
    update();
}

// ---- slots

void CStencilLabel::OnSetZoomCenter(const QPointF& rfPosRel)
{
    m_View.SetCenterRel(rfPosRel);
    emit SigUpdate();
}

// Just the sign of the delta counts: 120 and 15 zoom by the same step, and 0 counts as zooming in.
// The two factors are reciprocal, so a step out undoes a step in unless the viewport limits it.
void CStencilLabel::OnWheel(int iDelta, const QPoint& rPos)
{
    m_View.Zoom(iDelta < 0 ? 1.0f / CStencilViewport::fZOOM_DELTA : CStencilViewport::fZOOM_DELTA);
    StoreMouse(rPos);
    // Zooming out past the editing limit also ends new stencil mode, since no stencil could be
    // placed there.
    if (!IsStencilEditEnabled())
        emit SigSetNewStencil(false);
    emit SigUpdate();
}

// A zoom that doesn't come from the wheel has no position of its own, so the cursor's is used; it
// may lie outside the label.
void CStencilLabel::OnZoomIn() { OnWheel(+1, mapFromGlobal(QCursor::pos())); }
void CStencilLabel::OnZoomOut() { OnWheel(-1, mapFromGlobal(QCursor::pos())); }

// ---- mouse

void CStencilLabel::StoreMouse(const QPoint& pos)
{
    // The label fraction drives panning and the image fraction drives the stencils; both must come
    // from the same event.
    m_MousePosRel = MousePosToRel(pos);
    m_ImagePosRel = GetImagePosRel(pos);
}

// Any press first drops the selection, even beside the image. On the image, new stencil mode comes
// before a stencil under the mouse, and that before panning, so in this mode a click on an
// existing stencil adds another one.
bool CStencilLabel::Press(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    StoreMouse(pos);
    const bool action = GUI::IsActionButton(e->button());
    m_List.Deselect();
    if (m_ImagePosRel.IsHittingImage()) {
        if (m_pPainter->IsNewStencilMode()) {
            // The mode ends with this click whatever follows.
            emit SigSetNewStencil(false);
            if (IsStencilEditEnabled() && action) {
                const unsigned int slot = m_List.AddStencil(m_ImagePosRel);
                // A slot of kMAX_STENCILS or more means that none was added.
                if (slot < kMAX_STENCILS) {
                    // The hover state is refreshed before the press, so that it takes in the new
                    // stencil without waiting for the next mouse move.
                    m_List.MoveOver(pos, m_ImagePosRel, true);
                    m_List.Stencil(slot)->OnMousePress(m_ImagePosRel, true);
                }
            }
        } else if (m_List.IsMouseOver()) {
            // Below the editing zoom, a press on a stencil does nothing and doesn't start a pan
            // either.
            if (IsStencilEditEnabled())
                m_List.Stencil(m_List.MouseOverIdx())->OnMousePress(m_ImagePosRel, action);
        } else if (!m_List.IsSelected() && action) {
            m_View.StartPan(m_MousePosRel);
        }
    }
    return true;
}

bool CStencilLabel::Move(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    StoreMouse(pos);
    // A running pan takes the move, so stencils passing under the mouse aren't hovered or dragged
    // meanwhile.
    if (m_View.IsPanning() && m_View.GetZoomFactor() > 0)
        m_View.PanTo(m_MousePosRel);
    else if (IsStencilEditEnabled())
        m_List.MoveOver(pos, m_ImagePosRel, GUI::IsActionButtonPressed(e->buttons()));
    return true;
}

bool CStencilLabel::Release(QMouseEvent*)
{
    // A pan changes no pixels, so the image is rebuilt only after other releases. This test needs
    // the pan still running; with EndPan() ahead of it, every pan would cause a rebuild.
    if (!m_View.IsPanning()) {
        const unsigned int sel = m_List.SelectedIdx();
        if (sel < kMAX_STENCILS)
            m_List.UpdateStencilData(sel, false);
        emit SigCreatePixmap();
    }
    m_View.EndPan();
    return true;
}

bool CStencilLabel::DoubleClick(QMouseEvent*)
{
    // Over an editable stencil the zoom stays untouched, whether or not the element hit toggles
    // best match. Elsewhere a double click sets the zoom factor back to 1.
    if (IsStencilEditEnabled() && m_List.IsMouseOver()) {
        if (m_List.Stencil(m_List.MouseOverIdx())->MouseOverElement() == 2)
            emit SigToggleBestMatch();
        return false;
    }
    m_View.SetZoomFactor(1.0f);
    return true;
}

bool CStencilLabel::Wheel(int delta, const QPoint& pos)
{
    OnWheel(delta, pos);
    return true;
}

bool CStencilLabel::Enter(QEnterEvent*)
{
    // Governs the new stencil circle alone; the stencils themselves are drawn according to the
    // host's IsMouseInsideWindow().
    m_bMouseInside = true;
    return true;
}

bool CStencilLabel::Leave(QEvent*)
{
    m_bMouseInside = false;
    return true;
}

// ---- painting

bool CStencilLabel::CanPaint() const
{
    // Paint() uses the pixmap pointer and the rectangles without checking them, so it relies on
    // these conditions having been met.
    return GUI::IsPixmapValid(m_pPainter->GetPixmap(0)) && !fSafeContentsRect().isEmpty() &&
           !m_View.ImageAera().isEmpty() && !ImageSize().isEmpty();
}

void CStencilLabel::Paint(QPainter& p)
{
    QPixmap* pm = m_pPainter->GetPixmap(0);
    const QRectF c = fSafeContentsRect();
    // Background and border come before the clip, which would otherwise cut off the border outside
    // the safe rectangle.
    p.fillRect(fContentsRect(), BackgroundColor());
    DrawBorder(p);
    p.setClipRect(c);
    p.drawPixmap(m_View.ImageAera(), *pm, m_View.SourceRect());
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Moving the mouse out of the window shows the plain result.
    if (m_pPainter->IsMouseInsideWindow()) {
        // Narrowed to the image, so that a stencil near its edge doesn't draw into the empty
        // margin.
        p.setClipRect(c.intersected(m_View.ImageAera()));
        m_List.Draw(p);
        DrawNewStencilCursor(p);
    }
}

// Previews the size and place of the stencil a click would add, and is hidden off the image, where
// Press() adds none.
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
    const QRectF a = m_View.ImageAera();
    const QSizeF t = m_View.AspectTransform();
    const QPointF centre = m_View.CenterRel();
    const double* xl = m_View.XLimit();
    const double* yl = m_View.YLimit();
    const QPointF last = m_View.LastMousePosRel();
    auto line = [&p](int y, const QString& s) { GUI::DrawShadowedText(p, 20, y, s); };
    line(20, QString::asprintf("ImageSize: w=%6.1f  h=%6.1f", ImageWidth(), ImageHeight()));
    line(30, QString::asprintf("RectContent: x=%6.1f  y=%6.1f  w=%6.1f  h=%6.1f", c.x(), c.y(), c.width(), c.height()));
    line(40, QString::asprintf("RectImageAera: x=%6.1f  y=%6.1f  w=%6.1f  h=%6.1f", a.x(), a.y(), a.width(), a.height()));
    line(50, QString::asprintf("AspectTransform: w=%4.3f  h=%4.3f", t.width(), t.height()));
    line(70, QString::asprintf("Center: x=%4.3f  y=%4.3f", centre.x(), centre.y()));
    // The limits are stored as start and length, so 0.2 and 0.6 print as l=0.200 and r=0.800.
    line(80, QString::asprintf("XLimit: l=%4.3f  r=%4.3f", xl[0], xl[0] + xl[1]));
    line(90, QString::asprintf("YLimit: t=%4.3f  b=%4.3f", yl[0], yl[0] + yl[1]));
    line(110, QString::asprintf("MousePosRel: x=%4.3f  y=%4.3f", m_MousePosRel.x(), m_MousePosRel.y()));
    line(120, QString::asprintf("LastMousePosRel: x=%4.3f  y=%4.3f", last.x(), last.y()));
    line(130, QString::asprintf("ImagePosRel: x=%4.3f  y=%4.3f", m_ImagePosRel.x(), m_ImagePosRel.y()));
    int y = 140;
    for (unsigned int i = 0; i < kMAX_STENCILS; ++i) {
        // All slots are visited because the used ones needn't be adjacent. Empty ones take no
        // line: with slots 0 and 3 in use, the text stands at y 140 and 150.
        const CStencil* s = m_List.Stencil(i);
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
