/*
 * Turns mouse, wheel and shortcut input into a zoom factor and a relative picture centre, from
 * which CalcParam derives the target rectangle at each paint. Mouse positions are mapped back
 * through that rectangle, so they refer to the picture as last laid out. m_iMode decides what
 * input does: panning and picking both start from idle, and the wheel works only there. Most
 * handlers change state and then emit SigUpdate instead of repainting themselves.
 */
#include "raw/rawmoduleimage.h"

#include "app/ShortcutHelper.h"
#include "widgets/GUI_HelperMath.h"
#include "widgets/GUI_Painting.h"
#include "widgets/hdrcursor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

// One result buffer serves every instance of the class, so a calculation's result must be used
// before the next one overwrites it.
Helper::CGrowingBuffer<unsigned short> CRawModuleImage::g_usImageBuffer;

namespace {

// ln x / ln b; 0 when b <= 1 or x < 1.
float LogB(float b, float x)
{
    if (b <= 1.0f || x < 1.0f)
        return 0.0f;
    return std::log(x) / std::log(b);
}

} // namespace

CRawModuleImage::CRawModuleImage(QWidget* parent, RawModule::IPanelHost& host) : CRawModuleLabel(parent, false, host)
{
    // Without tracking, moves would arrive only while a button is held, and m_bMouseOnImage could
    // not steer the pipette cursor.
    setAttribute(Qt::WA_MouseTracking);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetBorderSize(fBORDER_SIZE);
    Init();
}

void CRawModuleImage::Exit()
{
    m_BackBuffer = QImage();
    setPixmap(QPixmap());
}

void CRawModuleImage::Init()
{
    Exit();
    CRawModuleLabel::Init();
    m_iMode = 0;
    m_bMouseOnImage = false;
    m_bResetZoom = false;
    m_bGridDrawn = false;
    m_fZoomFactor = 1.0f;
    m_ptCenterRel = QPointF(0.5, 0.5);
    m_szFitScale = QSizeF(1.0, 1.0);
    m_ptDragRel = QPointF(0, 0);
    m_rectTarget = QRectF(0, 0, 0, 0);
}

// S and P are filled even when the result is false; P is then possibly empty, so callers must test
// the result before dividing by either size.
bool CRawModuleImage::Valid(QRectF& S, QRectF& P) const
{
    S = fSafeContentsRect();
    const QPixmap pm = pixmap();
    P = pm.isNull() ? QRectF() : QRectF(0, 0, pm.width(), pm.height());
    return S.width() > 0 && S.height() > 0 && P.width() > 0 && P.height() > 0;
}

void CRawModuleImage::CalcParam()
{
    // Cleared first, so that after an early return GetImagePosRel answers (-1, -1) instead of
    // using an outdated rectangle.
    m_rectTarget = QRectF(0, 0, 0, 0);
    QRectF S, P;
    if (!Valid(S, P) || !(m_fZoomFactor > 0.0f))
        return;
    // The largest size of the picture's aspect inside the safe area.
    const float scale = std::min(float(S.width()) / float(P.width()), float(S.height()) / float(P.height()));
    const QSizeF F(float(P.width()) * scale, float(P.height()) * scale);
    // Safe area divided by fitted picture: 1 on the limiting axis, larger on the other. A 6000 x
    // 3000 picture in 800 x 600 fits as 800 x 400, giving (1, 1.5). mouseMoveEvent needs this to
    // convert a drag.
    m_szFitScale = QSizeF(S.width() / F.width(), S.height() / F.height());
    QRectF T(S.x(), S.y(), F.width() * m_fZoomFactor, F.height() * m_fZoomFactor);

    // Limits the centre on one axis. With W 800 and extent 1600, d is -800 and the range is 0.25
    // to 0.75: at 0.25 the picture's left edge meets the view's, at 0.75 the right edges meet. A
    // picture no larger than the view gets 0.5, so it stays centred.
    const auto axis = [](double W, double extent, double centre) {
        const double d = W - extent;
        float lo = 0.5f, hi = 0.5f;
        if (d < 0) {
            lo = Helper::MathPos(float(d - W / 2), float(W / 2), float(d));
            hi = Helper::MathPos(float(d - W / 2), float(W / 2), 0.0f);
        }
        return double(std::clamp(float(centre), lo, hi));
    };
    m_ptCenterRel.setX(axis(S.width(), T.width(), m_ptCenterRel.x()));
    m_ptCenterRel.setY(axis(S.height(), T.height(), m_ptCenterRel.y()));
    // The relative centre lies at the middle of the safe area.
    T.moveLeft(T.x() + S.width() / 2 - T.width() * m_ptCenterRel.x());
    T.moveTop(T.y() + S.height() / 2 - T.height() * m_ptCenterRel.y());
    m_rectTarget = T;
}

// The zoom at which one picture pixel covers 10 screen pixels. For 6000 x 3000 in 800 x 600 this
// is max(75, 50) = 75. The floor of fZOOM_FACTOR_MIN keeps the bounds of the clamp in
// SetZoomFactor in order for small pictures; 0 means there is no valid picture.
float CRawModuleImage::GetZoomFactorMax() const
{
    QRectF S, P;
    if (!Valid(S, P))
        return 0.0f;
    return std::max({float(fZOOM_SIZE_MAX * P.width() / S.width()), float(fZOOM_SIZE_MAX * P.height() / S.height()),
                     fZOOM_FACTOR_MIN});
}

// Without a valid picture the old factor is kept, so a zoom request made too early is lost.
void CRawModuleImage::SetZoomFactor(float fZoom)
{
    QRectF S, P;
    if (Valid(S, P))
        m_fZoomFactor = std::clamp(fZoom, fZOOM_FACTOR_MIN, GetZoomFactorMax());
}

void CRawModuleImage::Zoom(float fFactor)
{
    QRectF S, P;
    if (Valid(S, P))
        SetZoomFactor(fFactor * m_fZoomFactor);
}

void CRawModuleImage::SetZoom(const QPointF& ptRel, float fSize)
{
    QRectF S, P;
    if (!Valid(S, P))
        return;
    // The larger ratio is the reciprocal of the fit scale: for 6000 x 3000 in 800 x 600 and fSize
    // 1 it is 7.5, one screen pixel per picture pixel. The centre is stored unclamped; CalcParam
    // limits it at the next paint.
    SetZoomFactor(std::max(float(P.width() / S.width()) * fSize, float(P.height() / S.height()) * fSize));
    m_ptCenterRel = ptRel;
}

bool CRawModuleImage::IsZoomEnabled() const
{
    QRectF S, P;
    if (!Valid(S, P))
        return false;
    // Zooming is refused once the fitted picture already shows each pixel at 7.5 screen pixels or
    // more, as with 80 x 80 in 800 x 600.
    return std::min(S.width() / P.width(), S.height() / P.height()) < 7.5;
}

float CRawModuleImage::GetZoomStrengthRel() const
{
    // The scale is logarithmic, so equal control steps multiply the zoom by equal factors. With a
    // maximum of 75, strength 0.5 means a zoom of about 8.7, the square root of 75.
    // SetZoomStrengthRel is the inverse.
    return Helper::MathPos(0.0f, LogB(fZOOM_DELTA, GetZoomFactorMax()), LogB(fZOOM_DELTA, m_fZoomFactor));
}

void CRawModuleImage::SetZoomStrengthRel(float fRel)
{
    SetZoomFactor(std::pow(fZOOM_DELTA, Helper::MathLerp(0.0f, LogB(fZOOM_DELTA, GetZoomFactorMax()), fRel)));
}

void CRawModuleImage::OnWheel(int iDelta)
{
    if (m_iMode != 0)
        return;
    // Only the sign of the delta counts; a large one still gives a single step of 1.1.
    Zoom(iDelta < 0 ? 1.0f / fZOOM_DELTA : fZOOM_DELTA);
    emit SigUpdate(RawModule::eUPDATE_CONTROLS);
}

QPointF CRawModuleImage::GetImagePosRel(const QPoint& pos) const
{
    const QRectF S = fSafeContentsRect();
    const QRectF& T = m_rectTarget;
    if (S.isEmpty() || !(T.width() > 0) || !(T.height() > 0))
        return QPointF(-1, -1);
    const QPointF rel = MousePosToRel(pos);
    const double border2 = 2.0 * BorderSize();
    return QPointF((rel.x() * (S.width() + border2) - T.x()) / T.width(),
                   (rel.y() * (S.height() + border2) - T.y()) / T.height());
}

bool CRawModuleImage::PickColor(QColor& colour, const QPointF& ptRel) const
{
    colour = QColor(0, 0, 0);
    const QPixmap pm = pixmap();
    if (pm.isNull() || pm.width() <= 0 || pm.height() <= 0)
        return false;
    const int w = pm.width(), h = pm.height();
    // Rounding can reach w itself, for example 0.9999 * 6000 gives 5999 but 0.99995 * 6000 gives
    // 6000, hence the clamp to the last pixel.
    const int px = std::clamp(int(std::lround(w * ptRel.x())), 0, w - 1);
    const int py = std::clamp(int(std::lround(h * ptRel.y())), 0, h - 1);
    // Copying one pixel first avoids converting the whole pixmap to an image for each pick.
    const QImage one = pm.copy(px, py, 1, 1).toImage();
    if (one.size() != QSize(1, 1))
        return false;
    colour = one.pixelColor(0, 0);
    return true;
}

// Switching on works only from idle, so a running pan is not interrupted and the controls are not
// locked twice. Switching off unlocks them and returns to idle from whatever mode is active.
void CRawModuleImage::OnPipette(bool bState)
{
    if (bState) {
        if (m_iMode != 0)
            return;
        m_Host.DisableControls(this);
        m_iMode = 2;
        return;
    }
    m_Host.EnableControls();
    if (QWidget* under = QApplication::widgetAt(QCursor::pos()))
        under->repaint();
    m_iMode = 0;
}

void CRawModuleImage::Update(bool bCalc, unsigned int uiExposureIdx, const SRawModuleData& data)
{
    if (bCalc) {
        // The pending mark is set before the start, so a later call without bCalc tries StartCalc
        // again while the calculation is still needed.
        SetNeedsCalc(true);
        StartCalc(uiExposureIdx, data);
        return;
    }
    if (NeedsCalc()) {
        StartCalc(uiExposureIdx, data);
        return;
    }
    repaint();
    // Qt ignores this call unless an override cursor is already set, so it only swaps the pipette
    // and forbidden shapes.
    if (m_iMode == 2)
        QApplication::changeOverrideCursor(m_bMouseOnImage ? HDRCursor::Pipette : QCursor(Qt::ForbiddenCursor));
}

void CRawModuleImage::SpecialUpdate(const SRawModuleImageParam& param)
{
    m_Host.UpdateHistogramm(param);
    // OnResetZoom only raises the flag; the zoom is reset here, once, when a calculated picture is
    // reported. Preview mode shows the whole picture, otherwise one screen pixel per picture pixel
    // around the middle.
    if (!m_bResetZoom)
        return;
    if (m_Host.PreviewMode())
        SetZoomFactor(1.0f);
    else
        SetZoom(QPointF(0.5, 0.5), 1.0f);
    m_bResetZoom = false;
}

void CRawModuleImage::CreateShortcuts(CShortcutHelper* pShortcuts)
{
    if (!pShortcuts)
        return;
    if (QShortcut* in = pShortcuts->CreateShortcut(this, "zoomIn", 0))
        connect(in, &QShortcut::activated, this, &CRawModuleImage::OnZoomIn);
    if (QShortcut* out = pShortcuts->CreateShortcut(this, "zoomOut", 0))
        connect(out, &QShortcut::activated, this, &CRawModuleImage::OnZoomOut);
}

void CRawModuleImage::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QPointF rel = GetImagePosRel(pos);
    if (GUI::IsActionButton(event->button()) && IsOnImage(rel)) {
        if (m_iMode == 0) {
            m_ptDragRel = MousePosToRel(pos);
            m_iMode = 1;
        } else if (m_iMode == 2) {
            QColor colour;
            // A failed pick emits nothing and leaves mode 2, which mouseReleaseEvent then ends.
            if (PickColor(colour, rel)) {
                emit SigPipette(false);
                emit SigSetColor(colour);
            }
        }
    } else if (GUI::IsContextButton(event->button()) && m_iMode == 0) {
        ShowSourceImage();
    }
    emit SigUpdate(RawModule::eUPDATE_CONTROLS);
    CRawModuleLabel::mousePressEvent(event);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QPointF rel = MousePosToRel(pos);
    m_bMouseOnImage = IsOnImage(GetImagePosRel(pos));
    if (m_iMode == 1 && m_fZoomFactor > 0.0f) {
        // The picture follows the mouse one to one.
        m_ptCenterRel -= QPointF((rel.x() - m_ptDragRel.x()) * m_szFitScale.width() / m_fZoomFactor,
                                 (rel.y() - m_ptDragRel.y()) * m_szFitScale.height() / m_fZoomFactor);
        // The anchor moves along, so each event adds only the distance since the previous one.
        m_ptDragRel = rel;
    }
    emit SigUpdate(RawModule::eUPDATE_REPAINT);
    CRawModuleLabel::mouseMoveEvent(event);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (GUI::IsContextButton(event->button()) && m_iShownImage != 2)
        ShowCalcImage();
    // A pick that missed the picture still ends the pipette, so mode, lock and button agree.
    const bool picking = m_iMode == 2;
    m_iMode = 0;
    m_ptDragRel = QPointF(0, 0);
    if (picking) {
        OnPipette(false);
        emit SigPipette(false);
    }
    emit SigUpdate(RawModule::eUPDATE_CONTROLS);
    CRawModuleLabel::mouseReleaseEvent(event);
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (GUI::IsActionButton(event->button())) {
        const QPointF rel = GetImagePosRel(event->position().toPoint());
        // Toggles between the whole picture and one screen pixel per picture pixel at the clicked
        // point. A picture smaller than the view stays at 1, because SetZoomFactor does not go
        // below that.
        if (Helper::MathIsEqualFlt(m_fZoomFactor, 1.0f)) {
            if (IsOnImage(rel))
                SetZoom(rel, fDOUBLE_CLICK_ZOOM_SIZE);
        } else {
            SetZoomFactor(1.0f);
        }
    }
    emit SigUpdate(RawModule::eUPDATE_CONTROLS);
    CRawModuleLabel::mouseDoubleClickEvent(event);
}

void CRawModuleImage::wheelEvent(QWheelEvent* event)
{
    OnWheel(event->angleDelta().y());
    CRawModuleLabel::wheelEvent(event);
}

void CRawModuleImage::leaveEvent(QEvent* event)
{
    // No move event follows once the mouse has left, so the flag would otherwise keep its last
    // value.
    m_bMouseOnImage = false;
    emit SigUpdate(RawModule::eUPDATE_REPAINT);
    CRawModuleLabel::leaveEvent(event);
}
