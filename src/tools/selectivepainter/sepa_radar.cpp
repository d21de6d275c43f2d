// The radar: its picture, where the picture lies in the frame, the mapping
// between view points and image fractions, the drawing and the mouse.
#include "tools/selectivepainter/sepa_radar.h"

#include "tools/selectivepainter/sepa_thumbnail.h"
#include "tools/common/toollog.h"
#include "widgets/GUI_HelperMath.h"
#include "widgets/GUI_Painting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <exception>

// Mouse positions leave here as fractions of the image through SigSetZoomCenter, and the visible
// part comes back as fractions through OnSetZoomAera; the outline itself follows only that slot,
// not the mouse. Each paint works out rectImage anew from the label's geometry and the pixmap, and
// the mouse mapping uses the rectangle the last paint left. The picture is rebuilt only on an
// update with the radar flag.
CSePa_Radar::CSePa_Radar(const ISePa_ImageSource* source, QWidget* parent) : GUI::iCBaseLabel(parent), pSource(source)
{
    // With tracking on, moves arrive without a pressed button too, so mouseMoveEvent has to test
    // bDragging.
    setMouseTracking(true);
    iSetBorderSize(iBORDER);
    Reset();
}

void CSePa_Radar::Init()
{
    Exit();
    Reset();
}

void CSePa_Radar::Exit() { setPixmap(QPixmap()); }

void CSePa_Radar::Reset()
{
    bDragging = false;
    rectImage = Helper::CRect();
    // The full range 0..1 stands for the whole image, so the outline runs round the whole picture
    // until a zoom part is set.
    fRectZoomAeraRel = QRectF(0.0, 0.0, 1.0, 1.0);
}

void CSePa_Radar::Update(quint32 flags)
{
    if (flags & uiUPDATE_RADAR)
        UpdateImage();
    update();
}

void CSePa_Radar::UpdateImage()
{
    const Helper::SImageMetric source = pSource ? pSource->GetSourceImage() : Helper::SImageMetric();
    const QRect contents = iContentsRect();
    // An early return here keeps the previous pixmap; only a failed rebuild below removes it.
    if (!source.IsValid() || contents.isEmpty())
        return;
    // This runs inside the dialog's show and update handling: nothing may escape it.
    try {
        setPixmap(SePa_FitPixmap(source, contents.size()));
    } catch (const std::exception& e) {
        ToolLog::Write(QString("CSePa_Radar::UpdateImage() -> %1").arg(e.what()));
        setPixmap(QPixmap());
    }
}

void CSePa_Radar::CalcParam()
{
    // Cleared first, so that every early return leaves an empty rectangle, which paintEvent and
    // GetImagePosRel test for.
    rectImage = Helper::CRect();
    const QRect safe = iSafeContentsRect();
    const QRect pixmapRect = iPixmapRect();
    if (safe.isEmpty() || pixmapRect.isEmpty())
        return;
    const QSize fit = Helper::MathAdjustAspect(safe.size(), pixmapRect.size());
    if (fit.isEmpty())
        return;
    QRect r(safe.topLeft(), fit);
    // Centres the fitted picture in the spare room: a 3:2 picture in a 200 x 100 area becomes 150
    // x 100 and moves 25 right and 0 down.
    r.translate(Helper::MathRound(float(Helper::MathMax(safe.width() - fit.width(), 0)) * 0.5f),
                Helper::MathRound(float(Helper::MathMax(safe.height() - fit.height(), 0)) * 0.5f));
    rectImage = r;
}

QPoint CSePa_Radar::iMapToImageAera(const QPointF& rel) const
{
    // A picture under two pixels on a side has no span to map, so each fraction gives 0,0.
    // Otherwise, with left 10 and width 101, right() is 110 and fraction 0.5 gives column 60.
    const QRect& r = rectImage;
    if (r.width() < 2 || r.height() < 2)
        return QPoint(0, 0);
    // Fraction 1 lands on the last column or row.
    return QPoint(r.left() + Helper::MathRound(float(r.right() - r.left()) * float(rel.x())),
                  r.top() + Helper::MathRound(float(r.bottom() - r.top()) * float(rel.y())));
}

QRect CSePa_Radar::iMapToImageAera(const QRectF& rel) const
{
    // Both corners are inclusive, so the full range 0..1 gives exactly rectImage.
    return QRect(iMapToImageAera(rel.topLeft()), iMapToImageAera(QPointF(rel.x() + rel.width(), rel.y() + rel.height())));
}

QPointF CSePa_Radar::GetImagePosRel(const Helper::CPoint& pos) const
{
    const QRect contents = iContentsRect();
    const QRect& r = rectImage;
    if (r.isEmpty() || contents.isEmpty())
        return QPointF(-1.0, -1.0);
    const QPointF rel = iMousePosToRel(pos);
    // Shifts the position so that 0 is the picture's left edge. With contents 200 wide, left 25
    // and width 150, x runs from -25 to 174, and the fractions from about -0.17 to 1.16.
    const int x = Helper::MathLerp<int>(-r.left(), -r.left() + contents.width() - 1, float(rel.x()));
    const int y = Helper::MathLerp<int>(-r.top(), -r.top() + contents.height() - 1, float(rel.y()));
    return QPointF(double(x) / r.width(), double(y) / r.height());
}

void CSePa_Radar::OnSetZoomAera(const QRectF& rel) { fRectZoomAeraRel = rel; }

void CSePa_Radar::paintEvent(QPaintEvent*)
{
    CalcParam();
    const QRect contents = iContentsRect();
    if (rectImage.isEmpty() || contents.isEmpty())
        return;
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.fillRect(contents, iBackgroundColor());
    const QPixmap picture = pixmap();
    if (!picture.isNull())
        p.drawPixmap(rectImage, picture);
    p.setPen(QPen(QColor(255, 255, 255, 255), 1, Qt::SolidLine));
    // The outline drawn from this is one pixel short at the right and bottom, because a 1 px pen
    // covers one pixel more than the rectangle's size; the line so stays inside z.
    const QRect z = iMapToImageAera(fRectZoomAeraRel);
    // Deep zoom shrinks the outline to a spot: a cross keeps it visible.
    if (z.width() >= iZOOM_RECT_MIN && z.height() >= iZOOM_RECT_MIN)
        p.drawRect(QRect(z.topLeft(), z.bottomRight() - QPoint(1, 1)));
    else
        GUI::DrawCross(p, QPointF((z.left() + z.right()) / 2, (z.top() + z.bottom()) / 2), fCROSS_SIZE);
}

void CSePa_Radar::mousePressEvent(QMouseEvent* e)
{
    // The button is not checked: whichever is pressed starts a drag, and the first release ends
    // it.
    bDragging = true;
    emit SigSetZoomCenter(GetImagePosRel(e->position().toPoint()));
    GUI::iCBaseLabel::mousePressEvent(e);
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent* e)
{
    if (bDragging)
        emit SigSetZoomCenter(GetImagePosRel(e->position().toPoint()));
    GUI::iCBaseLabel::mouseMoveEvent(e);
}

void CSePa_Radar::mouseReleaseEvent(QMouseEvent* e)
{
    bDragging = false;
    GUI::iCBaseLabel::mouseReleaseEvent(e);
}

void CSePa_Radar::wheelEvent(QWheelEvent* e)
{
    emit SigWheel(e->angleDelta().y());
    GUI::iCBaseLabel::wheelEvent(e);
}
