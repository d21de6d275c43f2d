// The compare view: state, placing and moving the picture, the three pictures
// the engine and the painter make, painting and the mouse.
#include "tools/srcompare/srcompareview.h"

#include "engine/MP_calc.h"
#include "engine/MP_display.h"
#include "engine/MP_preview.h"
#include "widgets/GUI_HelperMath.h"
#include "widgets/GUI_Painting.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

const QPointF CSuRe_Image::fINITIAL_PIC_CENTER_POS(0.5, 0.5);

namespace {

// Keeps the low 24 bits as the colour and forces full alpha, so a value with an empty top byte is
// not transparent.
QColor EngineColor(int rgb) { return QColor(QRgb(0xFF000000u | (unsigned(rgb) & 0xFFFFFFu))); }
QColor DarkBackground() { return EngineColor(MP_UI_GetBackgroundColor()).darker(300); }

// The image only wraps the buffer's memory and copies nothing, so the buffer must outlive it and
// must not be reallocated under it.
QImage ImageOver(Helper::CARGB32Buffer& buf)
{
    return QImage(reinterpret_cast<uchar*>(buf.data), buf.width, buf.height, 4 * buf.width, QImage::Format_ARGB32);
}

// Grows the buffer to w x h; an image still over the old memory keeps its own copy.
void MakeBuffer(Helper::CARGB32Buffer& buf, QImage& img, int w, int h)
{
    // The copy has to come before Create, while the old memory can still be read. It matters when
    // rendering fails afterwards, as it can in UpdateImage: the previous picture stays in place
    // and is still painted.
    if (!buf.data || buf.count < unsigned(w) * unsigned(h))
        img = img.copy();
    buf.Create(Helper::CSize(w, h));
}

} // namespace

// The dark lines go first, so the top right and bottom left corners, which both pairs of lines
// share, end up in the lighter grey.
void CSuRe_Image::DrawFrame(QPainter& p, const QRect& r)
{
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.setPen(QPen(Qt::gray, 1));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
}

// The display is borrowed and may be null, so it has to outlive this widget. Mouse tracking
// delivers moves without a pressed button too; Move ignores them while the mouse mode is 0.
CSuRe_Image::CSuRe_Image(QWidget* parent, const ISRCompareDisplay* display)
    : CToolLabel(parent), m_pDisplay(display)
{
    SetBorderSize(0.0f);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    Reset();
}

CSuRe_Image::~CSuRe_Image() { Exit(); }

// Nothing is rendered here; the pictures follow with the next Update. Reset puts the centre at
// 0.5, 0.5, so the record's own start centre counts only once an update carries both placing
// flags.
void CSuRe_Image::Init(const MP_SRCOMPARE_DATA& data)
{
    m_Data = data;
    Reset();
}

void CSuRe_Image::Reset()
{
    m_rectWidget = m_rectFrame = m_rectRadarFrame = m_rectRadarImage = QRect();
    m_ptPicCenterPos = fINITIAL_PIC_CENTER_POS;
    ResetPicTranslation();
}

// Leaves the centre position, the frame and the radar picture's rectangle alone, so Update can
// place the picture anew at the centre it had. A drag in progress ends, because the mouse mode
// returns to 0.
void CSuRe_Image::ResetPicTranslation()
{
    m_rectPicture = m_rectPicturePlaced = m_rectView = m_rectVisible = m_rectRadarView = QRect();
    m_ViewRange = SRCompare::SViewRange();
    m_ptLastMouse = m_ptPicTranslation = QPoint(0, 0);
    m_iMouseMode = 0;
    m_bRadarNeeded = false;
}

// The images go first because they point into the buffers' memory; destroying a buffer earlier
// would leave its image over freed pixels.
void CSuRe_Image::Exit()
{
    m_imgCheckerboard = m_imgView = m_imgRadar = QImage();
    m_bufCheckerboard.Destroy();
    m_bufView.Destroy();
    m_bufRadar.Destroy();
}

int CSuRe_Image::DisplayMode() const { return m_pDisplay ? m_pDisplay->DisplayMode() : 0; }

bool CSuRe_Image::HasPictures() const
{
    // A picture with no pixels is nothing to show, not a size to divide by.
    return m_Data.imageA && m_Data.imageB && m_Data.widthA > 0 && m_Data.heightA > 0 && m_Data.widthB > 0 &&
           m_Data.heightB > 0;
}

// Worked out on each call from the current frame, record and mode, and sized by the second
// picture. m_rectPicture and m_rectView, in contrast, keep their sizes until the picture is placed
// anew, which is why a change of mode type has to ask for placing.
SRCompare::SGeometry CSuRe_Image::Geometry() const
{
    if (!HasPictures())
        return SRCompare::SGeometry();
    return SRCompare::Geometry(m_rectFrame.size(), m_Data.widthB, m_Data.heightB,
                               SRCompare::DisplayModeType(DisplayMode()));
}

bool CSuRe_Image::ShowRadar() const
{
    return m_bRadarNeeded && m_pDisplay && m_pDisplay->IsRadarEnabled();
}

// The visible rectangle is in view coordinates and the mouse in widget coordinates, hence the
// shift. The edge pixels do not count as a hit.
bool CSuRe_Image::IsHittingImage(const QPoint& pos) const
{
    return m_rectVisible.translated(ImageDrawTranslation()).contains(pos, true);
}

// Measures against the current picture and the current visible size, so both must be set before
// the call; Update does that before it renders.
SRCompare::SViewRange CSuRe_Image::ViewRange(const QRect& r, bool inclusive) const
{
    return SRCompare::ViewRange(r, m_rectPicture, m_rectVisible.size(), inclusive);
}

// Two zero points pin the translation to 0 while nothing is placed, so the clamp in
// CommitPicTranslation still has ordered bounds.
QPair<QPoint, QPoint> CSuRe_Image::PicTranslationLimit() const
{
    const SRCompare::SGeometry g = Geometry();
    if (m_rectPicture.isEmpty() || m_rectView.isEmpty() || !g.IsValid())
        return {QPoint(0, 0), QPoint(0, 0)};
    return {g.TransMin, g.TransMax};
}

QPoint CSuRe_Image::ImageDrawTranslation() const
{
    const SRCompare::SGeometry g = Geometry();
    if (m_rectFrame.isEmpty() || m_rectView.isEmpty() || !g.IsValid())
        return QPoint(0, 0);
    return g.DrawOffset;
}

// The two rectangles must be set before the centre, because SetPicCenterPos returns without effect
// while either is empty.
void CSuRe_Image::InitPicTranslation(const QPointF& center)
{
    ResetPicTranslation();
    const SRCompare::SGeometry g = Geometry();
    if (!g.IsValid())
        return;
    m_rectPicture = QRect(0, 0, g.iPicWidth, g.iPicHeight);
    m_rectView = QRect(0, 0, g.iViewWidth, g.iViewHeight);
    SetPicCenterPos(center);
}

// The centre is a fraction of one picture, also side by side, where the whole is two pictures
// wide. It names the picture point that should lie at the reference point.
void CSuRe_Image::SetPicCenterPos(const QPointF& c)
{
    const SRCompare::SGeometry g = Geometry();
    if (m_rectPicture.isEmpty() || m_rectView.isEmpty() || !g.IsValid() || g.Reference == QPoint(0, 0))
        return;
    const int pw = g.iSingleWidth, ph = g.iPicHeight;
    auto inPicture = [&](QPoint p) {
        return QPoint(std::clamp(p.x(), 0, pw - 1), std::clamp(p.y(), 0, ph - 1));
    };
    const QPoint p = inPicture(QPoint(Helper::MathRound(float(pw) * float(c.x())),
                                      Helper::MathRound(float(ph) * float(c.y()))));
    // Side by side with pictures 1000 wide and a view of 800, the reference is x = 200. A centre
    // of 0.9 asks for 200 - 900 = -700, the limit holds it at -600, and the centre is stored as
    // 0.8.
    CommitPicTranslation(g.Reference - p);
    // After clamping, the centre names the point really at the reference.
    const QPoint shown = inPicture(g.Reference - m_ptPicTranslation);
    m_ptPicCenterPos = QPointF(float(shown.x()) / float(pw), float(shown.y()) / float(ph));
}

void CSuRe_Image::CommitPicTranslation(const QPoint& t)
{
    const auto [lo, hi] = PicTranslationLimit();
    m_ptPicTranslation = QPoint(std::clamp(t.x(), lo.x(), hi.x()), std::clamp(t.y(), lo.y(), hi.y()));
}

void CSuRe_Image::SetDragPicTranslation(const QPoint& pos)
{
    const QPoint d = m_ptLastMouse - pos;
    // Stored before the early return, so each move is measured from the previous mouse position
    // and not from the press.
    m_ptLastMouse = pos;
    const SRCompare::SGeometry g = Geometry();
    if (d == QPoint(0, 0) || m_rectPicture.isEmpty() || !g.IsValid())
        return;
    // Dragging right makes d negative, so the centre falls and the picture follows the mouse: 50
    // px on a picture 1000 wide takes 0.5 to 0.45.
    SetPicCenterPos(QPointF(float(m_ptPicCenterPos.x()) + float(d.x()) / float(g.iSingleWidth),
                            float(m_ptPicCenterPos.y()) + float(d.y()) / float(g.iPicHeight)));
}

// The radar shows one whole picture, so a position inside it is directly the centre's fraction:
// 150 px into a radar 200 wide gives 0.75.
void CSuRe_Image::SetRadarPicTranslation(const QPoint& pos)
{
    if (m_rectRadarImage.isEmpty())
        return;
    SetPicCenterPos(QPointF(float(pos.x() - m_rectRadarImage.left()) / float(m_rectRadarImage.width()),
                            float(pos.y() - m_rectRadarImage.top()) / float(m_rectRadarImage.height())));
}

bool CSuRe_Image::UpdateImage()
{
    if (m_rectView.isEmpty() || m_rectVisible.isEmpty() || m_rectPicture.isEmpty())
        return false;
    const int mode = DisplayMode();
    const int f = SRCompare::DisplayModeType(mode) == 1 ? 2 : 1;
    const int split = SRCompare::SplitColumn(m_rectView, m_rectVisible, m_rectPicture.width());
    // Two ranges from the same placement: the engine's leaves the last pixel out, the radar
    // marker's counts it in.
    m_ViewRange = ViewRange(m_rectPicturePlaced, false);
    m_rectRadarView = SRCompare::RadarMarker(m_rectRadarImage, ViewRange(m_rectPicturePlaced, true), f);

    const int sw = m_rectVisible.width(), sh = m_rectVisible.height();
    MakeBuffer(m_bufView, m_imgView, sw, sh);
    m_Data.output = m_bufView.data;
    m_Data.outWidth = sw;
    m_Data.outHeight = sh;
    m_Data.split = split;
    m_Data.top = float(m_ViewRange.y);
    // The engine gets left and right in widths of one picture, so right can pass 1 side by side:
    // columns 300 to 1099 of a doubled width of 2000 become 0.3 and 1.099.
    m_Data.left = float(f) * float(m_ViewRange.x);
    m_Data.bottom = float(m_ViewRange.y + m_ViewRange.height);
    m_Data.right = float(f) * float(m_ViewRange.x + m_ViewRange.width);
    // An unknown mode falls back to 0, which matches the type 0 that DisplayModeType gives it.
    m_Data.mode = (mode >= 0 && mode <= 3) ? unsigned(mode) : 0u;
    m_Data.qualityA = m_pDisplay && m_pDisplay->QualityMode() == 1 ? 1u : 0u;
    // A result other than 0 counts as failure: the image is not replaced and this call asks for no
    // repaint.
    if (MP_UI_CalcSRCompareViewBitmap(&m_Data) != 0)
        return false;
    m_imgView = ImageOver(m_bufView);
    return true;
}

bool CSuRe_Image::UpdateRadarImage()
{
    if (m_rectRadarImage.isEmpty() || !HasPictures())
        return false;
    const int rw = m_rectRadarImage.width(), rh = m_rectRadarImage.height();
    // Three 16-bit values per pixel, needed only until the conversion to the 32-bit buffer below.
    std::vector<uint16_t> scaled(size_t(rw) * size_t(rh) * 3);
    MP_MT_zoomPreviewPicture(m_Data.imageB, scaled.data(), float(rw), float(rh), float(rw), float(m_Data.widthB),
                             float(m_Data.heightB), 0.0f, 0.0f, float(m_Data.widthB), float(m_Data.heightB));
    MakeBuffer(m_bufRadar, m_imgRadar, rw, rh);
    MP_UI_ConvertRGB48toARGB8888(rw, rh, scaled.data(), reinterpret_cast<uint8_t*>(m_bufRadar.data));
    m_imgRadar = ImageOver(m_bufRadar);
    return true;
}

bool CSuRe_Image::UpdateCheckerboard()
{
    if (m_rectFrame.isEmpty())
        return false;
    const int fw = m_rectFrame.width(), fh = m_rectFrame.height();
    MakeBuffer(m_bufCheckerboard, m_imgCheckerboard, fw, fh);
    std::fill_n(m_bufCheckerboard.data, size_t(fw) * size_t(fh), 0u);
    m_imgCheckerboard = ImageOver(m_bufCheckerboard);
    QPainter p(&m_imgCheckerboard);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(0, 0, fw, fh), EngineColor(MP_UI_GetCheckerBoardColor(50)));
    const QColor b = EngineColor(MP_UI_GetCheckerBoardColor(60));
    // A square is an eightieth of the shorter side, 7.5 px for a frame of 800 x 600. The frame is
    // not empty here, so s is above 0 and both loops end.
    const float s = float(std::min(fw, fh)) / 80.0f;
    for (int v = 0; float(v) * s < float(fh); ++v)
        for (int k = 0;; ++k) {
            // Even rows start one square in and odd rows at the left edge, with every second
            // square left in the base colour.
            const float x = float(2 * k + (v % 2 == 0 ? 1 : 0)) * s;
            if (x >= float(fw))
                break;
            p.fillRect(QRectF(x, float(v) * s, s, s), b);
        }
    return true;
}

// The order matters. The frame comes first because Geometry reads it, then the placement, then the
// radar's rectangle, which UpdateImage needs for the marker, and last the visible part that
// UpdateImage renders.
void CSuRe_Image::Update(quint32 flags)
{
    m_rectWidget = QRect(0, 0, width(), height());
    m_rectFrame = m_rectWidget.adjusted(6, 6, -6, -6);
    if (flags & SRCompare::eUPDATE_CHECKERBOARD)
        UpdateCheckerboard();
    // The start flag has no effect without eUPDATE_PLACE. With eUPDATE_PLACE alone the present
    // centre is kept, though the limits may shift it.
    if (flags & SRCompare::eUPDATE_PLACE)
        InitPicTranslation((flags & SRCompare::eUPDATE_PLACE_AT_START) ? QPointF(m_Data.initCenterX, m_Data.initCenterY) : m_ptPicCenterPos);
    bool repaintNow = false;
    if (!m_rectFrame.isEmpty()) {
        // The radar's size does not depend on the mode, only its side does, so a mode change moves
        // it without a new radar picture.
        m_rectRadarImage = HasPictures() ? SRCompare::RadarImageRect(size(), m_rectFrame.size(), m_Data.widthB,
                                                                      m_Data.heightB, DisplayMode())
                                         : QRect();
        m_rectRadarFrame = m_rectRadarImage.isEmpty() ? QRect() : m_rectRadarImage.adjusted(-6, -6, 6, 6);
        if (flags & SRCompare::eUPDATE_RADAR)
            repaintNow = UpdateRadarImage() || repaintNow;
    }
    if (!m_rectPicture.isEmpty() && !m_rectView.isEmpty()) {
        m_rectPicturePlaced = m_rectPicture.translated(m_ptPicTranslation);
        m_rectVisible = m_rectPicturePlaced.intersected(m_rectView);
        if (flags & SRCompare::eUPDATE_IMAGE)
            repaintNow = UpdateImage() || repaintNow;
        // Tests both ends of the permitted travel, using the size of the part visible now. It must
        // precede the repaint, because Paint asks ShowRadar.
        const auto [lo, hi] = PicTranslationLimit();
        m_bRadarNeeded = SRCompare::RadarNeeded(ViewRange(m_rectPicture.translated(lo), false),
                                                ViewRange(m_rectPicture.translated(hi), false));
    }
    // repaint() paints at once, so it waits until every rectangle is up to date. A new
    // checkerboard alone does not trigger it.
    if (repaintNow)
        repaint();
}

// Paints from back to front: background, checkerboard, picture, centre line, frame and then the
// radar, which covers whatever lies under it.
void CSuRe_Image::Paint(QPainter& p)
{
    p.fillRect(m_rectWidget, DarkBackground());
    if (!m_imgCheckerboard.isNull() && !m_rectFrame.isEmpty())
        p.drawImage(m_rectFrame, m_imgCheckerboard);
    if (!m_imgView.isNull() && !m_rectVisible.isEmpty() && !m_rectWidget.isEmpty()) {
        p.drawImage(m_rectVisible.translated(ImageDrawTranslation()), m_imgView);
        const int cx = m_rectWidget.width() / 2;
        // A 3 px line with a 1 px line over it leaves the first colour as an edge on both sides.
        p.setPen(QPen(EngineColor(MP_UI_GetLineColor(1)), 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(cx, 0, cx, m_rectWidget.height());
        p.setPen(QPen(EngineColor(MP_UI_GetLineColor(2)), 1, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(cx, 0, cx, m_rectWidget.height());
    }
    if (!m_rectWidget.isEmpty())
        DrawFrame(p, m_rectWidget);
    if (!m_rectRadarImage.isEmpty() && !m_imgRadar.isNull() && !m_rectRadarView.isEmpty() && ShowRadar()) {
        p.fillRect(m_rectRadarFrame, DarkBackground());
        DrawFrame(p, m_rectRadarFrame);
        p.drawImage(m_rectRadarImage, m_imgRadar);
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::NoBrush);
        GUI::DrawRectange(p, m_rectRadarView);
    }
}

// Sets the mouse mode that Move follows: 1 drags the picture, 2 places it through the radar, 0
// does nothing.
bool CSuRe_Image::Press(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (IsHittingMainFrame(pos)) {
        // The radar is tested first because it lies over the picture. A press on its border,
        // outside the radar picture, starts nothing, not even a drag of the picture below.
        if (ShowRadar() && IsHittingRadar(pos)) {
            if (IsHittingRadarImage(pos)) {
                SetRadarPicTranslation(pos);
                Update(SRCompare::eUPDATE_IMAGE);
                m_iMouseMode = 2;
            }
        } else if (IsHittingImage(pos)) {
            m_ptLastMouse = pos;
            m_iMouseMode = 1;
        }
    }
    return false;
}

bool CSuRe_Image::Move(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (m_iMouseMode == 1) {
        SetDragPicTranslation(pos);
        Update(SRCompare::eUPDATE_IMAGE);
    } else if (m_iMouseMode == 2) {
        SetRadarPicTranslation(pos);
        Update(SRCompare::eUPDATE_IMAGE);
    }
    return false;
}

bool CSuRe_Image::Release(QMouseEvent*)
{
    m_iMouseMode = 0;
    return false;
}

bool CSuRe_Image::DoubleClick(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    // Over a shown radar a double click does not centre, so quick clicks there keep the position
    // they chose.
    if (IsHittingMainFrame(pos) && !(ShowRadar() && IsHittingRadar(pos))) {
        SetPicCenterPos(fINITIAL_PIC_CENTER_POS);
        Update(SRCompare::eUPDATE_IMAGE);
    }
    return false;
}
