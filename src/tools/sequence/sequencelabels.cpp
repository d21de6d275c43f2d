// The sequence player's two views: the cross-fade of the current pair of
// exposures, and the film strip with its position marker. Both draw through the
// engine into a pixel buffer that only grows and show the result as a pixmap;
// with no valid pair, a missing buffer or a failing engine call they keep the
// picture they had.
#include "tools/sequence/sequencelabels.h"

#include "engine/views/MP_sequenceview.h"
#include "model/exposureseries.h"
#include "pipeline/services.h"
#include "widgets/GUI_HelperMath.h"
#include "widgets/GUI_Painting.h"

#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

// Turns the player's current position into two pictures: the cross-faded pair and the film strip.
// Each view's Update lays out its rectangle from the label's contents, lets the engine draw into
// the view's own buffer and keeps the result as a pixmap. Paint then only scales that pixmap into
// the rectangle and adds the overlay, a file name or the marker. Series, pair and position are
// read from the host on each call. Mouse input on the strip leaves as signals, so the strip itself
// does not change the position.
const float CSequenceImageLabel::fBORDER_SIZE = 3.0f;
const float CSequenceTimelineLabel::fBORDER_SIZE = 3.0f;

namespace {

// The series' image size at the size the preview option selects; false when the
// series holds no exposure or its size is not set.
bool SeriesSize(const CExposureSeries* series, int* w, int* h)
{
    if (!series || series->m_vecExposures.isEmpty())
        return false;
    // The option is read once so that width and height come from the same pair of fields. On a
    // false return *w and *h are left as they were.
    const bool preview = Services::Options()->IsPreviewBuffer();
    const unsigned sw = preview ? series->m_uiPreviewWidth : series->m_uiWidth;
    const unsigned sh = preview ? series->m_uiPreviewHeight : series->m_uiHeight;
    // An unset size is all ones; no photo comes near 2^20 pixels a side.
    if (sw == 0 || sh == 0 || sw >= (1u << 20) || sh >= (1u << 20))
        return false;
    *w = int(sw);
    *h = int(sh);
    return true;
}

// The drawn pixels as a pixmap made on the interface thread.
QPixmap PixmapOf(const unsigned int* pixels, int w, int h)
{
    // The QImage borrows the pixels without copying or freeing them, so the buffer must stay alive
    // and unchanged while it is in use. Rows are packed, 4 bytes a pixel.
    const QImage image(reinterpret_cast<const uchar*>(pixels), w, h, 4 * w, QImage::Format_ARGB32);
    return Services::MakePixmap(image);
}

// A rectangle with its corners rounded to whole pixels.
QRect Rounded(const QRectF& r)
{
    // Rounds the edges, not the size: left 10.4 and width 20.4 end at 30.8, so the result runs
    // from 10 to 31 and is 21 wide. The size is passed because a QRect built from two corners
    // counts the second as inside and would be a pixel larger.
    const QPoint topLeft(Helper::MathRound(float(r.left())), Helper::MathRound(float(r.top())));
    const QPoint bottomRight(Helper::MathRound(float(r.right())), Helper::MathRound(float(r.bottom())));
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

bool HasArea(const QRectF& r) { return r.width() > 0.0 && r.height() > 0.0; }

// The border, then the label's picture scaled into `place` when that has an area.
void DrawPicture(const GUI::CBaseLabel& label, QPainter& p, const QRectF& place)
{
    const QPixmap shown = label.pixmap();
    label.DrawBorder(p);
    // An empty place is how a view says it has nothing to show: an older pixmap may still be held,
    // but only the border appears.
    if (HasArea(place))
        p.drawPixmap(Rounded(place), shown);
}

} // namespace

// ---- Image view ---------------------------------------------------------------------------

CSequenceImageLabel::CSequenceImageLabel(QWidget* parent, const ISequenceViewHost* host)
    : CToolLabel(parent, ePICTURE_FOR_PAINT), m_pHost(host)
{
    // The host is only stored, not called, in this body; it has to outlive the label, which does
    // not own it.
    SetBorderSize(fBORDER_SIZE);
    setMouseTracking(true);
    Reset();
}

void CSequenceImageLabel::Reset()
{
    m_bShowFileName = false;
    m_rectImage = QRectF();
}

void CSequenceImageLabel::Update()
{
    // Cleared first, so that a return before the new layout leaves no stale rectangle for Paint.
    m_rectImage = QRectF();
    const QRectF r = fSafeContentsRect();
    CExposureSeries* series = m_pHost->Series();
    int w = 0, h = 0;
    if (!HasArea(r) || !SeriesSize(series, &w, &h))
        return;
    const QSizeF fitted = Helper::MathAdjustAspect(r.size(), QSizeF(w, h));
    // Centres the fitted picture: 800 by 533 in an area of 800 by 600 moves down by 33.5.
    m_rectImage = QRectF(r.topLeft(), fitted)
                      .translated(std::max(r.width() - fitted.width(), 0.0) / 2,
                                  std::max(r.height() - fitted.height(), 0.0) / 2);
    const int dw = Helper::MathRound(float(m_rectImage.width()));
    const int dh = Helper::MathRound(float(m_rectImage.height()));
    // A very thin area can have a size above 0 and still round to 0 pixels.
    if (dw < 1 || dh < 1)
        return;
    m_Buffer.Create(unsigned(dw) * unsigned(dh));
    const SSequenceMetric& metric = m_pHost->SequenceMetric();
    // The metric may stem from a series with more exposures, so the pair is checked against the
    // present count before its indices are used to fetch buffers.
    if (!metric.IsValid(m_pHost->ExposureCount()))
        return;
    const int a = int(metric.m_uiImageIdx), b = int(metric.m_uiImageIdxNext);
    const unsigned short* frameA = series->GetExposureBuffer(a);
    const unsigned short* autoA = series->GetAWeightBuffer(a);
    const short* manualA = series->GetMWeightBuffer(a);
    const unsigned short* frameB = series->GetExposureBuffer(b);
    const unsigned short* autoB = series->GetAWeightBuffer(b);
    const short* manualB = series->GetMWeightBuffer(b);
    if (!frameA || !autoA || !manualA || !frameB || !autoB || !manualB)
        return;
    const SPlayParam& play = m_pHost->PlayParam();
    // Mode 1: the cross-faded picture over the whole width.
    if (MP_UI_previewSequenceBlend(w, h, frameA, autoA, manualA, frameB, metric.m_fTransition, play.m_fWeightBlendRel,
                                   autoB, manualB, dw, dh, m_Buffer.data, 1, play.m_bImageBlend ? 1 : 0) != 0)
        return;
    // Reached only when the engine reports 0, so a failed drawing does not replace the last good
    // picture.
    setPixmap(PixmapOf(m_Buffer.data, dw, dh));
}

QString CSequenceImageLabel::FileName() const
{
    const SSequenceMetric& metric = m_pHost->SequenceMetric();
    const CExposureSeries* series = m_pHost->Series();
    if (!series)
        return QString();
    return series->GetFileName(int(metric.m_fTransition < 0.5f ? metric.m_uiImageIdx : metric.m_uiImageIdxNext));
}

void CSequenceImageLabel::OnShowFileName(bool bState)
{
    // Repeated calls with the same state cost no repaint.
    if (bState == m_bShowFileName)
        return;
    m_bShowFileName = bState;
    repaint();
}

bool CSequenceImageLabel::Enter(QEnterEvent*)
{
    OnShowFileName(true);
    return false;
}

bool CSequenceImageLabel::Leave(QEvent*)
{
    OnShowFileName(false);
    return false;
}

void CSequenceImageLabel::Paint(QPainter& p)
{
    DrawPicture(*this, p, m_rectImage);
    if (m_bShowFileName)
        DrawFileName(p);
}

void CSequenceImageLabel::DrawFileName(QPainter& p) const
{
    const QRect r = contentsRect();
    // FileName() does not check the pair itself, so an invalid one has to be stopped here.
    if (!r.isValid() || !m_pHost->SequenceMetric().IsValid(m_pHost->ExposureCount()))
        return;
    p.save();
    QFont font("Arial");
    font.setPointSize(16);
    p.setFont(font);
    const QRect text = r.adjusted(16, 16, -16, -16);
    const QString name = FileName();
    // The name is drawn twice, first in the shadow colour one pixel right and down, then in white
    // on top, to stay readable on bright pictures.
    p.setPen(GUI::ShadowColor());
    p.drawText(text.translated(1, 1), Qt::AlignHCenter | Qt::AlignBottom, name);
    p.setPen(Qt::white);
    p.drawText(text, Qt::AlignHCenter | Qt::AlignBottom, name);
    p.restore();
}

// ---- Film strip ---------------------------------------------------------------------------

CSequenceTimelineLabel::CSequenceTimelineLabel(QWidget* parent, const ISequenceViewHost* host)
    : CToolLabel(parent, ePICTURE_FOR_PAINT), m_pHost(host)
{
    SetBorderSize(fBORDER_SIZE);
    Reset();
}

void CSequenceTimelineLabel::Reset()
{
    // With the flag down, Update draws no strip until OnUpdateTimeline raises it again.
    m_bUpdateTimeline = false;
    m_bDragging = false;
    m_rectTimeline = QRectF();
}

void CSequenceTimelineLabel::Update()
{
    m_rectTimeline = QRectF();
    const QRectF r = fSafeContentsRect();
    if (!HasArea(r))
        return;
    m_rectTimeline = r;
    const int dw = Helper::MathRound(float(r.width()));
    const int dh = Helper::MathRound(float(r.height()));
    if (dw >= 1 && dh >= 1)
        m_Buffer.Create(unsigned(dw) * unsigned(dh));
    // Drawing the strip takes all exposures, so it happens only on request; a mere change of
    // position goes straight to the repaint below.
    if (m_bUpdateTimeline) {
        const CExposureSeries* series = m_pHost->Series();
        // The cap matches the size of the frames array, which the loop below fills by index.
        const int n = std::min(m_pHost->ExposureCount(), CExposureSeries::MAX_EXPOSURES);
        int w = 0, h = 0;
        if (n > 1 && dw >= 1 && dh >= 1 && SeriesSize(series, &w, &h)) {
            const unsigned short* frames[CExposureSeries::MAX_EXPOSURES] = {};
            for (int i = 0; i < n; ++i)
                frames[i] = series->GetExposureBuffer(i);
            if (MP_UI_previewSequenceTimeline(w, h, dw, dh, n, frames, m_Buffer.data,
                                              m_pHost->PlayParam().m_bImageBlend ? 1 : 0) == 0)
                setPixmap(PixmapOf(m_Buffer.data, dw, dh));
        }
        // Lowered whether or not a strip was drawn, so another try needs a new OnUpdateTimeline.
        // The return for an empty area comes earlier and leaves the request pending.
        m_bUpdateTimeline = false;
    }
    repaint();
}

float CSequenceTimelineLabel::GetTimelinePos() const
{
    if (!HasArea(m_rectTimeline))
        return -1.0f;
    const float left = float(m_rectTimeline.left()), width = float(m_rectTimeline.width());
    // With left 3 and width 200, position 0.25 puts the marker at x = 53.
    return std::clamp(left + m_pHost->PlayParam().m_fPosRel * width, left, left + width);
}

float CSequenceTimelineLabel::GetTimelinePosRel(const QPoint& pt) const
{
    if (!HasArea(m_rectTimeline))
        return 0.0f;
    // The clamp lets a drag run past the strip: with left 3 and width 200, x = 103 gives 0.5 and x
    // = 300 gives 1.
    return std::clamp(float((pt.x() - m_rectTimeline.left()) / m_rectTimeline.width()), 0.0f, 1.0f);
}

bool CSequenceTimelineLabel::IsHitting(const QPoint& pt) const
{
    if (!HasArea(m_rectTimeline))
        return false;
    const int l = Helper::MathRound(float(m_rectTimeline.left()));
    const int t = Helper::MathRound(float(m_rectTimeline.top()));
    const int w = Helper::MathRound(float(m_rectTimeline.width()));
    const int h = Helper::MathRound(float(m_rectTimeline.height()));
    // With l = 3 and w = 200, x from 3 to 201 hits.
    return pt.x() >= l && pt.x() < l + w - 1 && pt.y() >= t && pt.y() < t + h - 1;
}

bool CSequenceTimelineLabel::Press(QMouseEvent* e)
{
    if (IsHitting(e->pos())) {
        // Set before the signal, so that a directly connected slot already sees IsDragging() as
        // true.
        m_bDragging = true;
        emit SigSequencePosRel(GetTimelinePosRel(e->pos()));
    }
    return false;
}

bool CSequenceTimelineLabel::Move(QMouseEvent* e)
{
    // No hit test here: once a press has landed on the strip, the drag goes on outside it.
    if (m_bDragging)
        emit SigSequencePosRel(GetTimelinePosRel(e->pos()));
    return false;
}

bool CSequenceTimelineLabel::Release(QMouseEvent*)
{
    // No position is sent on release; the last press or move stands.
    m_bDragging = false;
    return false;
}

bool CSequenceTimelineLabel::Enter(QEnterEvent*)
{
    // The name is drawn by the image view, so hovering here is only announced.
    emit SigShowFileName(true);
    return false;
}

bool CSequenceTimelineLabel::Leave(QEvent*)
{
    emit SigShowFileName(false);
    return false;
}

void CSequenceTimelineLabel::Paint(QPainter& p)
{
    // The marker is painted over the pixmap, not into it, so it can move without a new engine
    // drawing.
    DrawPicture(*this, p, m_rectTimeline);
    // The marker at the play position.
    const float x = GetTimelinePos();
    // GetTimelinePos returns -1 when there is no strip to mark.
    if (x < 0.0f)
        return;
    p.save();
    p.setPen(QColor(255, 255, 255, 255));
    p.drawLine(QPointF(x, m_rectTimeline.top()), QPointF(x, m_rectTimeline.top() + m_rectTimeline.height()));
    p.restore();
}
