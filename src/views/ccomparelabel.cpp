/*
 * Renders the before and after images into one pixel buffer at the label's size and paints it with
 * the divider on top. Update places the image inside the view, gives that frame to the divider and
 * passes the divider's end points on to the engine. A mouse event goes to the divider first and is
 * then announced through SigUpdate, which the dock answers with another Update. The picture is
 * painted at (0, 0), so mouse positions and the divider's frame share one coordinate system.
 */
#include "views/ccomparelabel.h"

#include "engine/views/MP_compareview.h"
#include "pipeline/services.h"
#include "views/cluminancelabel.h"
#include "widgets/GUI_LabelPicture.h"
#include "widgets/GUI_Painting.h"

#include <QMouseEvent>
#include <QPainter>

CCompareLabel::CCompareLabel(QWidget* parent) : GUI::CBaseLabel(parent), m_pDivider(new CCompareDivider)
{
    // Qt then reports moves without a pressed button, which the hover test needs.
    setMouseTracking(true);
    setMinimumSize(100, 100);
    // Keeps the pixmap's own size from steering the layout.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Reset();
}

CCompareLabel::~CCompareLabel()
{
    delete m_pDivider;
    m_PictureBuffer.Destroy();
}

// An empty std::function throws when called, so it is tested first; no source counts as off.
bool CCompareLabel::PostProcessingView() const { return m_Source.postProcessingView && m_Source.postProcessingView(); }

unsigned short* CCompareLabel::Fetch(const SCompareImageSource::Buffer& buffer, int& width, int& height)
{
    width = height = 0;
    return buffer ? buffer(&width, &height) : nullptr;
}

unsigned short* CCompareLabel::GetLeftBuffer(int& width, int& height) const
{
    return Fetch(PostProcessingView() ? m_Source.hdr : m_Source.master, width, height);
}

unsigned short* CCompareLabel::GetRightBuffer(int& width, int& height) const
{
    return Fetch(PostProcessingView() ? m_Source.postProcessed : m_Source.hdr, width, height);
}

bool CCompareLabel::GetLeftShowGamma() const
{
    return Services::Options()->IsHDRGammaInView();
}

// The post-processed result goes to the engine with its gamma flag off; the option applies to the
// other images only.
bool CCompareLabel::GetRightShowGamma() const { return !PostProcessingView() && GetLeftShowGamma(); }

void CCompareLabel::Update(unsigned int mode, bool flip, bool grey, const CLuminanceLabel* bar)
{
    int lw = 0, lh = 0, rw = 0, rh = 0;
    const unsigned short* left = GetLeftBuffer(lw, lh);
    const unsigned short* right = GetRightBuffer(rw, rh);
    if (!left || !right || lw != rw || lh != rh || lw < 1 || lh < 1)
        return;
    const QRect view = contentsRect();
    const int vw = view.width(), vh = view.height();
    float fl = 0, ft = 0, fr = 0, fb = 0;
    if (MP_UI_previewCompareViewCalcValues(vw, vh, lw, lh, &fl, &ft, &fr, &fb) == 0)
        return;
    Helper::SRangedRect<int> viewRect;
    viewRect.SetRange(Helper::SRange<int>(0, vw), Helper::SRange<int>(0, vh));
    viewRect.Set(0, 0, vw, vh);
    Helper::SRangedRectRel rel;
    rel.Set(fl, ft, fr, fb);
    // Must come before GetDividerPointsRel, whose fractions refer to this new frame.
    m_pDivider->SetImageFrame(Helper::CombineRects(viewRect, rel));

    m_PictureBuffer.Create(unsigned(vw) * unsigned(vh));
    QPointF p1, p2;
    m_pDivider->GetDividerPointsRel(p1, p2);
    const float lo = bar ? bar->GetPosRel(0).Get() : 0.0f;
    const float hi = bar ? bar->GetPosRel(1).Get() : 1.0f;
    MP_UI_previewCompareViewLumMode(vw, vh, m_PictureBuffer.data, lw, lh, left, float(p1.x()), float(p1.y()),
                                    float(p2.x()), float(p2.y()), lo, hi, right, GetLeftShowGamma(),
                                    GetRightShowGamma(), flip, int(mode), !grey);
    // The QImage wraps m_PictureBuffer without copying, at 4 bytes per pixel and so vw * 4 per
    // row. The buffer has to stay alive and unchanged while the image is in use.
    const QImage image(reinterpret_cast<const uchar*>(m_PictureBuffer.data), vw, vh, vw * 4, QImage::Format_ARGB32);
    setPixmap(Services::MakePixmap(image));
}

void CCompareLabel::mousePressEvent(QMouseEvent* e)
{
    if (GUI::HasPicture(*this)) {
        m_pDivider->OnMousePressEvent(e);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(e);
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (GUI::HasPicture(*this)) {
        m_pDivider->OnMouseReleaseEvent(e);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(e);
}

void CCompareLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (GUI::HasPicture(*this)) {
        m_pDivider->OnMouseMoveEvent(e);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(e);
}

void CCompareLabel::leaveEvent(QEvent* e)
{
    if (GUI::HasPicture(*this)) {
        m_pDivider->OnLeaveEvent(e);
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(e);
}

void CCompareLabel::paintEvent(QPaintEvent*)
{
    if (!GUI::HasPicture(*this))
        return;
    const QPixmap p = pixmap();
    QPainter painter(this);
    // Source copies the pixels with their alpha instead of blending them; SourceOver is needed
    // again for the divider's antialiased edges.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRect(QPoint(0, 0), p.size()), p);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_pDivider->OnPaint(painter);
}
