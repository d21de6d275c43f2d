// The image view: zoom limits and geometry, the mapping between view and image,
// the brush, partial repaints, cursors, drawing and the mouse.
#include "tools/selectivepainter/sepa_image.h"

#include "app/ShortcutHelper.h"
#include "engine/MP_display.h"
#include "tools/selectivepainter/sepa_dialogstate.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_painter.h"
#include "tools/common/toollog.h"
#include "widgets/GUI_HelperMath.h"
#include "widgets/GUI_Painting.h"
#include "widgets/hdrcursor.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>
#include <cmath>

using Helper::MathClamp;
using Helper::MathRound;

namespace {

using E = SePa::EUpdate;

// Per-axis placement of the zoomed image: the offset range a..b and the free space d.
struct SAxis {
    // Offsets are in view pixels, measured from the view's start. With extent 100 and zoomed 200,
    // a is -150, b is 50 and d is -100. Centre 0.5 then gives offset -50, and the clamp range is
    // 0.25 to 0.75, whose ends give offsets 0 and -100, with the picture's edges flush with the
    // view.
    int a = 0;
    int b = 0;
    int d = 0;
    SAxis(int extent, int zoomed)
        : a(extent - zoomed + MathRound(-float(extent) / 2.0f)), b(MathRound(float(extent) / 2.0f)), d(extent - zoomed)
    {
    }
    float Pos(int v) const { return Helper::MathPos(a, b, v); }
    // A centre that keeps the view inside the zoomed image; 0.5 when the image fits.
    float ClampCenter(float c) const { return d >= 0 ? 0.5f : MathClamp(c, Pos(d), Pos(0)); }
    // The fraction is reversed because a centre further right in the picture needs the picture
    // moved further left.
    int Offset(float c) const { return Helper::MathLerp<int>(a, b, 1.0f - c); }
};

// The visible start and extent along one axis, as fractions of the zoomed image.
void ZoomAeraAxis(int offset, int extent, int zoomed, double& start, double& visible)
{
    // A negative offset means the picture starts before the view: offset -50, extent 100 and
    // zoomed 200 give start 0.25 and visible 0.5.
    if (offset < 0) {
        start = double(-offset) / zoomed;
        visible = double(extent) / zoomed;
    } else {
        start = 0.0;
        // A positive offset is the margin of a centred picture, equal on both sides: offset 20,
        // extent 100 and zoomed 60 give (100 - 40) / 60 = 1, the whole axis.
        visible = double(extent - 2 * offset) / zoomed;
    }
}

bool SameCursor(const QCursor& a, const QCursor& b)
{
    if (a.shape() != b.shape())
        return false;
    // Every bitmap cursor has the same shape: tell them apart by their picture.
    return a.shape() != Qt::BitmapCursor || a.pixmap().cacheKey() == b.pixmap().cacheKey();
}

} // namespace

CSePa_Image::CSePa_Image(const ISePa_DialogState* state, CSePa_Painter* painter, CSePa_MaskContainer* masks,
                         QWidget* parent)
    : GUI::iCBaseLabel(parent), pState(state), pPainter(painter), pMasks(masks)
{
    // Without tracking, Qt sends move events only while a button is held, and the brush and the
    // hover pick could not follow the mouse.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    iSetBorderSize(0);
    Reset();
}

CSePa_Painter* CSePa_Image::Painter() const { return pPainter; }

void CSePa_Image::Init()
{
    Exit();
    Reset();
}

void CSePa_Image::Exit()
{
    // imgDisplay only wraps the pixels of bufDisplay, so the two must go together. A null image
    // also makes the geometry and drawing code return early.
    bufDisplay.Destroy();
    imgDisplay = QImage();
}

// Returns view and mouse state to the fitted, centred picture with no drag. It leaves the display
// image alone; rectPainting stays empty until CalcParam runs, and an empty rectangle means that
// nothing is drawn or hit. The point (-1, -1) stands for no brush position.
void CSePa_Image::Reset()
{
    bDragImage = false;
    bDragMoved = false;
    bShowSourceImage = false;
    fZoomFactor = 1.0f;
    fDisplayScale = 1.0f;
    ptBrush = Helper::CPoint(-1, -1);
    ptDragStart = Helper::CPoint(0, 0);
    fPntDragLastRel = QPointF(0.0, 0.0);
    fPntZoomCenterRel = QPointF(0.5, 0.5);
    fPntFitRatio = QPointF(1.0, 1.0);
    rectPainting = Helper::CRect();
    fRectZoomAeraRel = QRectF(0.0, 0.0, 0.0, 0.0);
    ClearPartialRepaint();
}

void CSePa_Image::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    const struct {
        const char* name;
        void (CSePa_Image::*slot)();
    } keys[] = {{"zoomIn", &CSePa_Image::OnZoomIn},
                {"zoomOut", &CSePa_Image::OnZoomOut},
                {"zoom1To1", &CSePa_Image::OnZoom1To1}};
    for (const auto& k : keys)
        if (QShortcut* s = helper->CreateShortcut(this, QString::fromLatin1(k.name), CShortcutHelper::eNone))
            connect(s, &QShortcut::activated, this, k.slot);
}

float CSePa_Image::GetZoomFactorMax() const
{
    const QRect c = iSafeContentsRect();
    if (c.isEmpty() || imgDisplay.isNull())
        return 0.0f;
    // Zoom factor 1 is the picture fitted to the view, so the limit depends on both sizes. The
    // larger ratio belongs to the axis that limits the fit, and the floor of 1 keeps the fitted
    // view reachable for small pictures.
    return Helper::MathMax(float(imgDisplay.width()) / float(c.width()) * fZOOM_SIZE_MAX,
                           float(imgDisplay.height()) / float(c.height()) * fZOOM_SIZE_MAX, 1.0f);
}

// Turns a scale in view pixels per image pixel into a zoom factor relative to the fitted view. A
// 4000 x 3000 picture in a 1000 x 750 view with size 1 gives factor 4; a 500 x 375 picture would
// give 0.5 and is held at 1.
float CSePa_Image::SizeToZoomFactor(float size) const
{
    const QRect c = iSafeContentsRect();
    if (c.isEmpty() || imgDisplay.isNull())
        return 1.0f;
    return Helper::MathMax(float(imgDisplay.width()) / float(c.width()) * size,
                           float(imgDisplay.height()) / float(c.height()) * size, 1.0f);
}

// Where SizeToZoomFactor is held at its floor of 1, the fitted view itself counts as 1:1.
bool CSePa_Image::Is1To1Zoom() const { return Helper::MathIsEqualFlt(fZoomFactor, SizeToZoomFactor(fZOOM_SIZE_1TO1)); }

// Maps the zoom to 0..1 on a logarithmic scale, so equal steps multiply the zoom by equal amounts.
// With a maximum of 16, zoom 4 gives 0.5. A maximum of 1 has logarithm 0 and returns early, which
// avoids a division by zero.
float CSePa_Image::GetZoomStrengthRel() const
{
    const float maxLog = Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax());
    if (maxLog <= 0.0f)
        return 0.0f;
    return MathClamp(Helper::MathLogB(fZOOM_DELTA, fZoomFactor) / maxLog, 0.0f, 1.0f);
}

// The inverse of GetZoomStrengthRel, with the centre kept: strength 0 gives factor 1, and 0.5 with
// a maximum of 16 gives 4.
void CSePa_Image::SetZoomStrengthRel(float strength)
{
    const float maxLog = Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax());
    SetZoomParam(fPntZoomCenterRel, std::pow(fZOOM_DELTA, maxLog * MathClamp(strength, 0.0f, 1.0f)));
}

// Derives the whole geometry from the view size, the picture size, the zoom and the centre. It
// must run again whenever the picture, the zoom or the centre changes, since drawing, hit tests
// and brush scale read only its results.
void CSePa_Image::CalcParam()
{
    // The results are cleared first, so each early return leaves an empty rectangle instead of
    // stale geometry.
    rectPainting = Helper::CRect();
    fPntFitRatio = QPointF(1.0, 1.0);
    fDisplayScale = 1.0f;
    fRectZoomAeraRel = QRectF(0.0, 0.0, 0.0, 0.0);
    const QRect c = iSafeContentsRect();
    if (c.isEmpty() || fZoomFactor <= 0.0f || imgDisplay.isNull())
        return;
    QRect r(c.topLeft(), Helper::MathAdjustAspect(c.size(), imgDisplay.size()));
    if (r.isEmpty())
        return;
    const int W = c.width(), H = c.height();
    // How much larger the view is than the fitted picture on each axis: a 2:1 picture in a 1000 x
    // 1000 view fits as 1000 x 500 and gives (1, 2). Dragging needs this to turn view fractions
    // into picture fractions.
    fPntFitRatio = QPointF(double(W) / r.width(), double(H) / r.height());
    r.setSize(QSize(MathRound(fZoomFactor * float(r.width())), MathRound(fZoomFactor * float(r.height()))));
    const SAxis ax(W, r.width()), ay(H, r.height());
    // The clamped centre is stored back, so dragging past an edge does not build up an excess that
    // must be dragged back first.
    fPntZoomCenterRel = QPointF(ax.ClampCenter(float(fPntZoomCenterRel.x())), ay.ClampCenter(float(fPntZoomCenterRel.y())));
    const int offX = ax.Offset(float(fPntZoomCenterRel.x()));
    const int offY = ay.Offset(float(fPntZoomCenterRel.y()));
    r.translate(offX, offY);
    if (r.isEmpty())
        return;
    rectPainting = r;
    // Rounding can make the two axis scales differ slightly; their mean is the single scale used
    // for the round brush.
    fDisplayScale = (float(r.width()) / float(imgDisplay.width()) + float(r.height()) / float(imgDisplay.height())) * 0.5f;
    double x = 0, w = 0, y = 0, h = 0;
    ZoomAeraAxis(offX, W, r.width(), x, w);
    ZoomAeraAxis(offY, H, r.height(), y, h);
    fRectZoomAeraRel = QRectF(x, y, w, h);
}

// The common path of wheel, drag, shortcuts, double click and outside requests. The zoom is
// limited before CalcParam limits the centre, as the allowed centre range depends on the zoom, and
// the signals go out last with the final values.
void CSePa_Image::SetZoomParam(const QPointF& center, float zoom)
{
    fPntZoomCenterRel = center;
    fZoomFactor = MathClamp(zoom, fZOOM_FACTOR_MIN, GetZoomFactorMax());
    CalcParam();
    emit SigSetZoomAera(fRectZoomAeraRel);
    const CSePa_Painter* painter = Painter();
    // The picture moves under a mouse that may stand still, so the brush or the pick has to be
    // worked out again for the pixel now beneath it.
    quint32 flags = 0;
    if (painter && painter->IsDrawMode())
        flags = E::eUPDATE_BRUSH;
    else if (painter && painter->IsPickMode())
        flags = E::eUPDATE_PICK;
    emit SigUpdate(flags);
}

void CSePa_Image::SetZoom(const QPointF& center, float size) { SetZoomParam(center, SizeToZoomFactor(size)); }

void CSePa_Image::OnWheel(int iDelta)
{
    if (!isVisible())
        return;
    // Only the sign of the delta counts, so a large turn in one event is still one step. The
    // limits are applied in SetZoomParam.
    const float step = iDelta < 0 ? float(1.0 / 1.1) : 1.1f;
    SetZoomParam(fPntZoomCenterRel, fZoomFactor * step);
}

void CSePa_Image::OnZoomIn() { OnWheel(1); }

void CSePa_Image::OnZoomOut() { OnWheel(-1); }

void CSePa_Image::OnZoom1To1()
{
    if (!isVisible())
        return;
    SetZoom(IsOnImage(fPntZoomCenterRel) ? fPntZoomCenterRel : QPointF(0.5, 0.5), fZOOM_SIZE_1TO1);
}

void CSePa_Image::OnSetZoomCenter(const QPointF& rfPntCenterRel)
{
    if (!isVisible())
        return;
    SetZoomParam(rfPntCenterRel, fZoomFactor);
}

// Toggles the zoom: any other factor goes back to the fitted view, and from the fitted view it
// goes to 1:1 around the clicked point. A click beside the picture can only zoom out.
void CSePa_Image::OnDoubleClick(const QPointF& rfPntImageRel)
{
    if (!isVisible())
        return;
    if (!Helper::MathIsEqualFlt(fZoomFactor, 1.0f))
        SetZoomParam(fPntZoomCenterRel, 1.0f);
    else if (IsOnImage(rfPntImageRel))
        SetZoom(rfPntImageRel, fZOOM_SIZE_1TO1);
}

// The upper bound is excluded, so a fraction of 1.0 is already off the picture, as is the (-1, -1)
// that GetImagePosRel returns for no position.
bool CSePa_Image::IsOnImage(const QPointF& p) { return p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0; }

// Goes from the mouse position to a fraction of the view, then to a pixel of the zoomed picture,
// then to a fraction of that picture. The result is not clamped: a point beside the picture gives
// a value outside 0..1, which IsOnImage rejects.
QPointF CSePa_Image::GetImagePosRel(const Helper::CPoint& q) const
{
    const QRect c = iContentsRect();
    if (q.x() < 0 || q.y() < 0 || rectPainting.isEmpty() || c.isEmpty())
        return QPointF(-1.0, -1.0);
    const QPointF rel = iMousePosToRel(q);
    const QRect& r = rectPainting;
    const int x = Helper::MathLerp<int>(-r.left(), -r.left() + c.width() - 1, float(rel.x()));
    const int y = Helper::MathLerp<int>(-r.top(), -r.top() + c.height() - 1, float(rel.y()));
    return QPointF(double(x) / r.width(), double(y) / r.height());
}

// Clamps to the picture, so a point past an edge maps to the nearest edge pixel: with width 4000,
// fraction 1.0 rounds to 4000 and becomes 3999. A negative view position stays (-1, -1).
Helper::CPoint CSePa_Image::GetImagePos(const Helper::CPoint& q) const
{
    if (q.x() < 0 || q.y() < 0 || imgDisplay.isNull())
        return Helper::CPoint(-1, -1);
    const QPointF rel = GetImagePosRel(q);
    const int w = imgDisplay.width(), h = imgDisplay.height();
    return Helper::CPoint(MathClamp(MathRound(float(w * rel.x())), 0, w - 1),
                          MathClamp(MathRound(float(h * rel.y())), 0, h - 1));
}

QRect CSePa_Image::iPaintingRect() const
{
    const QRect c = iSafeContentsRect();
    if (c.isEmpty() || rectPainting.isEmpty())
        return QRect();
    return c.intersected(rectPainting);
}

void CSePa_Image::SetBrushPosition(const Helper::CPoint& q)
{
    ptBrush = Helper::CPoint(-1, -1);
    const QRect r = iPaintingRect();
    if (r.isEmpty())
        return;
    const CSePa_Painter* painter = Painter();
    // Block 1 is an open brush stroke. The brush then sticks to the edge of the visible picture
    // when the mouse goes beyond it; outside a stroke it simply vanishes there.
    if (painter && painter->iBlock == 1)
        ptBrush = MathClamp<QPoint>(q, r.topLeft(), r.bottomRight());
    else if (r.contains(q))
        ptBrush = q;
}

// Brush and pick work comes before UpdateImage, so a rebuilt picture already holds their effect,
// and the repaint comes last. The brush and pick flags count only in their own mode.
void CSePa_Image::Update(quint32 flags)
{
    if (CSePa_Painter* painter = Painter()) {
        if (painter->IsDrawMode() && (flags & E::eUPDATE_BRUSH)) {
            painter->GenerateBrush(ptBrush, GetImagePos(ptBrush));
            painter->CommitBrush();
        }
        if (painter->IsPickMode() && (flags & E::eUPDATE_PICK))
            painter->Pick(GetImagePos(ptBrush), true);
    }
    if (flags & E::eUPDATE_IMAGE)
        UpdateImage();
    UpdateCursor();
    // Runs on full repaints too, so that the remembered brush rectangles always match the last two
    // updates.
    UpdatePartialRepaint();
    QRegion region;
    // A new picture may differ anywhere, so the image flag overrides the partial one. An empty
    // region falls back to a full repaint.
    if ((flags & E::eUPDATE_PARTIAL) && !(flags & E::eUPDATE_IMAGE))
        region = GetPartialRepaintRegion();
    if (region.isEmpty())
        repaint();
    else
        repaint(region);
}

void CSePa_Image::UpdateImage()
{
    const CSePa_Painter* painter = Painter();
    Helper::SImageMetric m;
    if (bShowSourceImage)
        m = pState ? pState->GetSourceImage() : Helper::SImageMetric();
    else if (painter)
        m = painter->GetDestImage();
    // Without a valid picture the previous one stays on display, along with its geometry.
    if (!m.IsValid())
        return;
    bufDisplay.Create(Helper::CSize(m.width, m.height));
    MP_UI_ConvertRGB48toARGB8888(m.width, m.height, m.data, reinterpret_cast<uint8_t*>(bufDisplay.data));
    // QImage does not copy these pixels. Whenever the buffer is created anew or destroyed, the
    // image must be rebuilt or cleared before anything draws it.
    imgDisplay = QImage(reinterpret_cast<const uchar*>(bufDisplay.data), m.width, m.height, m.width * 4,
                        QImage::Format_RGB32);
    CalcParam();
}

// Qt keeps override cursors as a stack for the whole application. SetCursor replaces its entry
// instead of adding a second, so one restore here is enough.
void CSePa_Image::RestoreCursor()
{
    if (!QGuiApplication::overrideCursor())
        return;
    QGuiApplication::restoreOverrideCursor();
    ToolLog::Write("CSePa_Image::UpdateCursor() -> Cursor restored.");
}

void CSePa_Image::UpdateCursor()
{
    const CSePa_Painter* painter = Painter();
    const bool tool = painter && (painter->IsPickMode() || painter->IsFillMode());
    // The real mouse position is asked for, because updates also arrive without a mouse event, for
    // instance after a zoom by shortcut.
    if (tool && iPaintingRect().contains(mapFromGlobal(QCursor::pos())))
        SetCursor(painter->IsPickMode() ? HDRCursor::Pipette : HDRCursor::Fill);
    else
        RestoreCursor();
}

void CSePa_Image::SetCursor(const QCursor& cursor)
{
    if (const QCursor* current = QGuiApplication::overrideCursor()) {
        if (SameCursor(*current, cursor))
            return;
        QGuiApplication::changeOverrideCursor(cursor);
        ToolLog::Write("CSePa_Image::UpdateCursor() -> Cursor changed.");
        return;
    }
    QGuiApplication::setOverrideCursor(cursor);
    ToolLog::Write("CSePa_Image::UpdateCursor() -> Cursor set.");
}

void CSePa_Image::ClearPartialRepaint()
{
    arectPartialRepaint[0] = Helper::CRect();
    arectPartialRepaint[1] = Helper::CRect();
}

// Keeps the brush's previous and current view rectangles: the first must be repainted to erase the
// old brush, the second to show the new one.
void CSePa_Image::UpdatePartialRepaint()
{
    const CSePa_Painter* painter = Painter();
    if (!painter || !painter->IsDrawMode() || !painter->GetBrush().IsValid()) {
        ClearPartialRepaint();
        return;
    }
    const SSePa_Brush& brush = painter->GetBrush();
    arectPartialRepaint[0] = arectPartialRepaint[1];
    // The size is in image pixels and is scaled to the view: brush size 60 at scale 0.5 gives (60
    // + 40) * 0.5 = 50, so a square of side 50 placed 25 up and left of the brush point.
    const float span = float(brush.iSize + 40) * fDisplayScale;
    const int side = MathRound(span);
    const int half = MathRound(span * 0.5f);
    arectPartialRepaint[1] = QRect(brush.ptView - QPoint(half, half), QSize(side, side));
}

QRegion CSePa_Image::GetPartialRepaintRegion() const
{
    QRegion region;
    for (const Helper::CRect& r : arectPartialRepaint)
        if (!r.isEmpty())
            region += r.adjusted(-2, -2, 2, 2);
    return region;
}

void CSePa_Image::paintEvent(QPaintEvent*)
{
    if (iSafeContentsRect().isEmpty())
        return;
    QPainter p(this);
    DrawImage(p);
    const CSePa_Painter* painter = Painter();
    // The brush is drawn over the picture, but is hidden once a drag in draw mode has really
    // moved.
    if (painter && painter->IsDrawMode() && !bDragMoved)
        DrawBrush(p);
}

void CSePa_Image::DrawImage(QPainter& p)
{
    const QRect c = iSafeContentsRect();
    if (rectPainting.isEmpty() || c.isEmpty() || imgDisplay.isNull())
        return;
    p.save();
    // Source mode replaces what lies beneath instead of blending with it; the mask and the overlay
    // switch to blending below.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setOpacity(1.0);
    p.setClipRect(c);
    const QRectF target(rectPainting);
    p.drawImage(target, imgDisplay, QRectF(imgDisplay.rect()));
    if (const CSePa_MaskContainer* masks = pMasks) {
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QImage& mask = masks->GetSelectedMaskImage();
        // A mask of another size than the picture is left out, since stretching it to the same
        // target would put it over the wrong pixels.
        if (!mask.isNull() && mask.rect() == imgDisplay.rect()) {
            p.setOpacity(pState ? pState->MaskOpacity() : 1.0);
            p.drawImage(target, mask, QRectF(mask.rect()));
        }
        const CSePa_Painter* painter = Painter();
        const QImage& overlay = masks->GetOverlayMaskImage();
        // The overlay is drawn only in pick mode, above the selected mask and without the user's
        // opacity setting.
        if (painter && painter->IsPickMode() && !overlay.isNull() && overlay.rect() == imgDisplay.rect()) {
            p.setOpacity(1.0);
            p.drawImage(target, overlay, QRectF(overlay.rect()));
        }
    }
    p.restore();
}

void CSePa_Image::DrawBrush(QPainter& p)
{
    const CSePa_Painter* painter = Painter();
    const QRect visible = iPaintingRect();
    if (!painter || rectPainting.isEmpty() || visible.isEmpty() || imgDisplay.isNull() || !painter->GetBrush().IsValid())
        return;
    const SSePa_Brush& brush = painter->GetBrush();
    const float s = fDisplayScale;
    // The brush picture always spans 1024 image pixels, whatever the brush size; only the circle
    // follows iSize. At scale 0.5 the picture is 512 view pixels wide, and a brush of size 60 gets
    // a circle of radius 15.
    const int full = MathRound(1024.0f * s);
    const int half = MathRound(0.5f * 1024.0f * s);
    const int r = MathRound(float(brush.iSize) * 0.5f * s);
    const int x = brush.ptView.x(), y = brush.ptView.y();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Clipping to the visible picture keeps the brush off the empty margins around it.
    p.setClipRect(visible);
    p.setPen(QPen(QColor(210, 210, 210, 255)));
    p.setBrush(QBrush(QColor(0x2E2E2E)));
    p.setOpacity(0.25);
    p.drawEllipse(QRect(x - r, y - r, 2 * r, 2 * r));
    p.setOpacity(1.0);
    p.drawImage(QRect(x - half, y - half, full, full), brush.imgBrush);
    p.restore();
}

void CSePa_Image::StartDrag(const QPoint& pos)
{
    // The start point in pixels serves the movement threshold, and the relative point serves the
    // step from one move event to the next.
    ptDragStart = pos;
    fPntDragLastRel = iMousePosToRel(pos);
    bDragImage = true;
}

void CSePa_Image::mousePressEvent(QMouseEvent* e)
{
    // While a drag runs, a further button press must not open a paint block or restart the drag.
    if (bDragImage) {
        GUI::iCBaseLabel::mousePressEvent(e);
        return;
    }
    const QPoint pos = e->position().toPoint();
    CSePa_Painter* painter = Painter();
    const bool left = GUI::IsActionButton(e->button());
    quint32 flags = 0;
    if (!iPaintingRect().contains(pos)) {
    } else if (left && painter && painter->IsDrawMode()) {
        // The block is opened before the first commit, pick or fill. The brush committed here is
        // the one generated by the last brush update, so a plain click needs no mouse move.
        painter->BeginDrawBlock();
        painter->CommitBrush();
    } else if (left && painter && painter->IsPickMode()) {
        painter->BeginPickBlock();
        painter->Pick(GetImagePos(pos), false);
    } else if (left && painter && painter->IsFillMode()) {
        painter->BeginFillBlock();
        painter->Fill(GetImagePos(pos));
    } else if (left) {
        StartDrag(pos);
    } else if (GUI::IsContextButton(e->button())) {
        // In every mode the context button shows the source picture for as long as it is held, and
        // drags it too. The image flag is needed to swap the displayed pixels.
        bShowSourceImage = true;
        StartDrag(pos);
        flags = E::eUPDATE_IMAGE;
    }
    emit SigUpdate(flags);
    GUI::iCBaseLabel::mousePressEvent(e);
}

void CSePa_Image::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    // The position is set before any signal goes out, because Update reads ptBrush for the brush
    // and the pick.
    SetBrushPosition(pos);
    const CSePa_Painter* painter = Painter();
    const bool draw = painter && painter->IsDrawMode();
    if (bDragImage) {
        if (fZoomFactor > 0.0f) {
            const QPoint d = pos - ptDragStart;
            // The squared distance must exceed 8: a move of (2, 2) still counts as a click, while
            // (3, 0) gives 9 and hides the brush until release.
            if (draw && d.x() * d.x() + d.y() * d.y() > 8)
                bDragMoved = true;
            const QPointF rel = iMousePosToRel(pos);
            // The image follows the mouse: a move across the whole view shifts by one fitted view.
            const QPointF center(fPntZoomCenterRel.x() - (rel.x() - fPntDragLastRel.x()) * fPntFitRatio.x() / fZoomFactor,
                                 fPntZoomCenterRel.y() - (rel.y() - fPntDragLastRel.y()) * fPntFitRatio.y() / fZoomFactor);
            // Each event applies only the movement since the last one. A move of 0.1 of the view
            // at fit ratio 1 and zoom 4 shifts the centre by 0.025.
            fPntDragLastRel = rel;
            SetZoomParam(center, fZoomFactor);
        }
    } else if (draw) {
        emit SigUpdate(E::eUPDATE_BRUSH | E::eUPDATE_PARTIAL);
    } else if (painter && painter->IsPickMode()) {
        emit SigUpdate(E::eUPDATE_PICK);
    } else if (painter && painter->IsFillMode()) {
        emit SigUpdate(SePa::eUPDATE_REFRESH);
    }
    GUI::iCBaseLabel::mouseMoveEvent(e);
}

void CSePa_Image::mouseReleaseEvent(QMouseEvent* e)
{
    CSePa_Painter* painter = Painter();
    quint32 flags = 0;
    if (bDragImage) {
        bDragImage = false;
        bDragMoved = false;
        // Brings back the brush that was hidden during the drag, at its current position.
        flags = E::eUPDATE_BRUSH;
    } else if (painter) {
        bool changed = false;
        // Each mode closes only its own kind of block: 1 for draw, 2 for pick, 3 for fill. The
        // picture is rebuilt only if the painter reports a change.
        if (painter->IsDrawMode() && painter->iBlock == 1)
            changed = painter->EndDrawBlock();
        else if (painter->IsPickMode() && painter->iBlock == 2)
            changed = painter->EndPickBlock();
        else if (painter->IsFillMode() && painter->iBlock == 3)
            changed = painter->EndFillBlock();
        if (changed)
            flags = E::eUPDATE_IMAGE;
    }
    if (bShowSourceImage) {
        // Cleared before the signal goes out, since UpdateImage reads it to choose between the
        // source and the painted result.
        bShowSourceImage = false;
        flags |= E::eUPDATE_IMAGE;
    }
    emit SigUpdate(flags);
    GUI::iCBaseLabel::mouseReleaseEvent(e);
}

void CSePa_Image::mouseDoubleClickEvent(QMouseEvent* e)
{
    const CSePa_Painter* painter = Painter();
    const bool right = GUI::IsContextButton(e->button());
    const bool left = GUI::IsActionButton(e->button());
    // In draw mode a left double click belongs to painting, so only the context button toggles the
    // zoom there.
    if (painter && painter->IsDrawMode() ? right : (left || right))
        OnDoubleClick(GetImagePosRel(e->position().toPoint()));
    GUI::iCBaseLabel::mouseDoubleClickEvent(e);
}

void CSePa_Image::wheelEvent(QWheelEvent* e)
{
    // Placed first, so that the brush or pick update caused by the zoom uses the wheel event's
    // mouse position.
    SetBrushPosition(e->position().toPoint());
    OnWheel(e->angleDelta().y());
    GUI::iCBaseLabel::wheelEvent(e);
}

void CSePa_Image::leaveEvent(QEvent* e)
{
    const CSePa_Painter* painter = Painter();
    if (painter && painter->IsPickMode() && pMasks)
        pMasks->ClearOverlayMask();
    // An open stroke keeps its brush when the mouse leaves, so it can go on along the edge;
    // otherwise the brush is taken away.
    if (!painter || painter->iBlock != 1) {
        SetBrushPosition(Helper::CPoint(-1, -1));
        emit SigUpdate(E::eUPDATE_BRUSH);
    }
    // The override cursor applies to the whole application and would otherwise stay on over other
    // widgets.
    RestoreCursor();
    GUI::iCBaseLabel::leaveEvent(e);
}

void CSePa_Image::hideEvent(QHideEvent* e)
{
    // The view can be hidden without the mouse moving, as when the selector takes its place, so
    // the cursor is given back here as well.
    RestoreCursor();
    GUI::iCBaseLabel::hideEvent(e);
}
