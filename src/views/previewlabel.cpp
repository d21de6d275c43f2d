// Scroll area and picture label of the central preview (see previewlabel.h).
#include "views/previewlabel.h"

#include "engine/MP_calc.h"
#include "model/exposure.h"
#include "pipeline/drawfont.h"
#include "pipeline/services.h"
#include "widgets/hdrcursor.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <memory>
#include <new>

// Can be null. The destructor of the label it points to resets it, so it does not dangle.
_QPreviewLabel* g_pPreviewImage = nullptr;
bool (*_QPreviewLabel::s_pColourPicking)() = nullptr;

// ---- Scroll area -----------------------------------------------------------------

_QScrollArea::_QScrollArea(QWidget* parent) : QScrollArea(parent) {}

// The press point and both scroll positions are stored here, and mouseMoveEvent measures from
// them. The widget is repainted because the overview inset depends on m_bPressed.
void _QScrollArea::mousePressEvent(QMouseEvent* e)
{
    setCursor(HDRCursor::ClosedHand);
    m_PressPos = e->position().toPoint();
    // Otherwise the length of an earlier drag would still count in OverviewShows at this press.
    m_iDragDistance2 = 0;
    m_bLeftButton = e->button() == Qt::LeftButton;
    m_iScrollStartX = horizontalScrollBar()->value();
    m_iScrollStartY = verticalScrollBar()->value();
    if (!m_bPressed) {
        m_bPressed = true;
        if (widget())
            widget()->update();
    }
    if (e->button() == Qt::RightButton)
        emit SigSwapImage(true);
    QScrollArea::mousePressEvent(e);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* e)
{
    // An override cursor, which PickingColour also requires, suspends panning.
    if (!QApplication::overrideCursor()) {
        const QPoint p = e->position().toPoint();
        const int dx = m_PressPos.x() - p.x(), dy = m_PressPos.y() - p.y();
        m_iDragDistance2 = dx * dx + dy * dy;
        // The offset is measured from the press point, not from the last move. Press at x 100,
        // pointer at 80 and a scroll start of 300 send 20 and 300, so a skipped move adds no
        // error.
        emit cursorDrag(dx, dy, quint32(m_iScrollStartX), quint32(m_iScrollStartY));
    }
    QScrollArea::mouseMoveEvent(e);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent* e)
{
    setCursor(HDRCursor::OpenHand);
    // Clearing m_bPressed and repainting is what ends the overview: OverviewShows then returns
    // false, which also resets its latch.
    if (m_bPressed) {
        m_bPressed = false;
        if (widget())
            widget()->update();
    }
    if (e->button() == Qt::RightButton)
        emit SigSwapImage(false);
    QScrollArea::mouseReleaseEvent(e);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(e);
}

void _QScrollArea::resizeEvent(QResizeEvent* e)
{
    // Sent before the base class handles the resize, so a directly connected receiver runs ahead
    // of it.
    emit sizeUpdated();
    QScrollArea::resizeEvent(e);
}

// ---- Label: pure rules --------------------------------------------------------------

QString _QPreviewLabel::RemainingTimeText(float progress, float elapsedMs)
{
    // Padded by 10 % and never 0.
    const int S = int(elapsedMs * 1.1f / 1000.f * (1.f - progress) / progress) + 1;
    // At 60000 ms and progress 0.25 the estimate is 66 x 0.75 / 0.25 + 1 = 199 seconds, shown as 3
    // minutes and 19 seconds. Progress is the divisor and must be above 0.
    const int M = S / 60, R = S % 60;
    const QString sec = tr("Sekunden");
    if (M >= 2)
        return QStringLiteral("%1 %2 %3 %4").arg(M).arg(tr("Minuten")).arg(R).arg(sec);
    if (M == 1)
        return QStringLiteral("%1 %2 %3 %4").arg(1).arg(tr("Minute")).arg(R).arg(sec);
    return QStringLiteral("%1 %2").arg(R).arg(sec);
}

bool _QPreviewLabel::OverviewShows(bool alreadyShown, bool pressed, bool leftButton, int dragDistance2, QSize label,
                                   QSize area)
{
    // The left button shows the inset at once, another button only beyond 24 squared pixels: 5
    // pixels sideways give 25 and are enough, 4 give 16 and are not. Once shown, it stays even if
    // the pointer returns to the press point.
    const bool flag = alreadyShown || leftButton || dragDistance2 > 24;
    const bool larger = label.width() > area.width() || label.height() > area.height();
    return pressed && larger && flag;
}

// The centre keeps 3 pixels to each edge, so columns cx - 3 to cx + 3 exist: with pw 100 and px
// 99, cx becomes 96 and the block covers 93 to 99. On false, cx and cy are not written.
bool _QPreviewLabel::MagnifierBlock(int px, int py, int pw, int ph, int* cx, int* cy)
{
    // A picture narrower or lower than the block has no 7 x 7 neighbourhood.
    if (pw < 7 || ph < 7)
        return false;
    *cx = std::clamp(px, 3, pw - 4);
    *cy = std::clamp(py, 3, ph - 4);
    return true;
}

void _QPreviewLabel::PreviewGenerationTexts(int m, float progress, float elapsedMs, QString* first, QString* second,
                                            QString* third)
{
    // Emptied first, since a mode other than 1 or 2 fills neither the first nor the second text.
    // The third depends on progress and time alone.
    first->clear();
    second->clear();
    third->clear();
    if (m == 1 || m == 2) {
        *first = (m == 1 ? tr("Vorschaubilder werden erzeugt") : tr("Galerie wird erstellt")) +
                 QString::asprintf(" ... %3.0f%%", double(progress * 100.f));
        const QString base = m == 1 ? tr("Bitte einen Moment Geduld") : tr("ESC zum abbrechen");
        QString s = base;
        // A progress of 0.35 puts three dots on each side; equal sides keep the centred text in
        // place while it grows.
        for (int i = 0; i < int(progress * 10.f); ++i)
            s = QStringLiteral(". ") + s + QStringLiteral(" .");
        *second = s;
    }
    if (progress > 0.f && elapsedMs > 0.f)
        *third = tr("verbleibende Berechnungszeit") + QStringLiteral(": ") + RemainingTimeText(progress, elapsedMs);
}

void _QPreviewLabel::PixelGrid(const QRgb* values, QRgb* out)
{
    // Integer division finds the cell: x 37, y 16 lies in column 2, row 1 and takes values[9]. The
    // alpha byte is forced to opaque.
    for (int y = 0; y < 105; ++y)
        for (int x = 0; x < 105; ++x)
            out[y * 105 + x] = values[(y / 15) * 7 + x / 15] | 0xFF000000u;
}

// ---- Label ----------------------------------------------------------------------------

_QPreviewLabel::_QPreviewLabel(_QScrollArea* scrollArea, QWidget* parent) : QLabel(parent), m_pScrollArea(scrollArea)
{
    // A top-level window without a parent, so no Qt parent deletes it and the destructor has to.
    m_pMagnifier = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_pMagnifier->setFixedSize(105, 105);
    m_pMagnifier->hide();
    // Without tracking, moves would arrive only with a button held, and neither the pixel readout
    // nor the magnifier would follow a free cursor.
    setMouseTracking(true);
}

_QPreviewLabel::~_QPreviewLabel()
{
    delete m_pMagnifier;
    if (g_pPreviewImage == this)
        g_pPreviewImage = nullptr;
}

bool _QPreviewLabel::HasPicture() const
{
    // PicturePixel divides by the label's width, so callers test this first.
    const QPixmap p = pixmap();
    return !p.isNull() && width() > 0 && height() > 0;
}

QPoint _QPreviewLabel::PicturePixel(QPointF pos) const
{
    // One scale taken from the widths serves both axes, which relies on the label keeping the
    // picture's proportions. A 2000 pixel picture in a 500 pixel label gives 4, so (100, 50)
    // becomes (400, 200).
    const float s = float(pixmap().width()) / float(width());
    return QPoint(int(float(pos.x()) * s), int(float(pos.y()) * s));
}

bool _QPreviewLabel::PickingColour() const
{
    return QApplication::overrideCursor() && s_pColourPicking && s_pColourPicking();
}

// QLabel leaves a press on a plain picture unaccepted, so it travels on to the parent, where
// panning starts.
void _QPreviewLabel::mousePressEvent(QMouseEvent* e) { QLabel::mousePressEvent(e); }
void _QPreviewLabel::mouseReleaseEvent(QMouseEvent* e) { QLabel::mouseReleaseEvent(e); }

void _QPreviewLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (HasPicture()) {
        const QPoint px = PicturePixel(e->position());
        const QPixmap pm = pixmap();
        // Cutting out one pixel before toImage avoids converting the whole picture at every mouse
        // move.
        const QRgb rgb = pm.copy(px.x(), px.y(), 1, 1).toImage().pixel(0, 0);
        emit moveSignal(px, rgb);
        if (!PickingColour())
            m_pMagnifier->hide();
        else
            UpdateMagnifier(px, e->globalPosition().toPoint());
    }
    QLabel::mouseMoveEvent(e);
}

void _QPreviewLabel::UpdateMagnifier(QPoint pixel, QPoint globalPos)
{
    const QPixmap pm = pixmap();
    int cx = 0, cy = 0;
    if (MagnifierBlock(pixel.x(), pixel.y(), pm.width(), pm.height(), &cx, &cy)) {
        // If either allocation fails, the magnifier keeps its last content and is still moved.
        std::unique_ptr<QRgb[]> values(new (std::nothrow) QRgb[49]);
        std::unique_ptr<QRgb[]> grid(new (std::nothrow) QRgb[105 * 105]);
        if (values && grid) {
            const QImage block = pm.copy(cx - 3, cy - 3, 7, 7).toImage().convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 7; ++x)
                    values[y * 7 + x] = block.pixel(x, y);
            PixelGrid(values.get(), grid.get());
            // QImage wraps the grid without copying it, so grid must outlive picture. A row has
            // 105 x 4 = 420 bytes.
            QImage picture(reinterpret_cast<const uchar*>(grid.get()), 105, 105, 420, QImage::Format_ARGB32);
            m_pMagnifier->setPixmap(Services::MakePixmap(picture));
        }
    }
    m_pMagnifier->move(globalPos + QPoint(10, 10));
}

void _QPreviewLabel::wheelEvent(QWheelEvent* e)
{
    if (!HasPicture())
        return;
    // The base handler is not called, so the event stays accepted and the scroll area does not
    // scroll as well.
    emit wheelZoom(e->angleDelta().y(), PicturePixel(e->position()));
}

void _QPreviewLabel::enterEvent(QEnterEvent* e)
{
    m_bMouseInside = true;
    // Entering is the one place that shows the magnifier; mouseMoveEvent only hides, fills or
    // moves it.
    m_pMagnifier->setVisible(PickingColour());
    QLabel::enterEvent(e);
}

void _QPreviewLabel::leaveEvent(QEvent* e)
{
    m_bMouseInside = false;
    emit leaveSignal();
    m_pMagnifier->hide();
    QLabel::leaveEvent(e);
}

void _QPreviewLabel::paintEvent(QPaintEvent*)
{
    if (!HasPicture())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetDisplayQualityMode() == 1);
    // The picture is stretched to the label, so zooming means resizing the label. Inset and texts
    // follow, as they lie on top.
    painter.drawPixmap(QRect(0, 0, width(), height()), pixmap());
    PaintOverview(painter);
    PaintTexts(painter);
}

void _QPreviewLabel::PaintOverview(QPainter& painter)
{
    if (!m_pScrollArea)
        return;
    const QSize area = m_pScrollArea->size();
    // The last result is fed back in as the latch.
    m_bOverviewShown = OverviewShows(m_bOverviewShown, m_pScrollArea->m_bPressed, m_pScrollArea->m_bLeftButton,
                                     m_pScrollArea->m_iDragDistance2, size(), area);
    if (!m_bOverviewShown)
        return;
    const QPixmap pm = pixmap();
    const int Pw = pm.width(), Ph = pm.height(), Lw = width(), Lh = height();
    // At most 35 % of the area and never more than the picture: an area of 1000 x 800 gives 350 x
    // 280 before GetScaledSize.
    int ow = std::clamp(int(float(area.width()) * 0.35f), 0, Pw);
    int oh = std::clamp(int(float(area.height()) * 0.35f), 0, Ph);
    IExposure::GetScaledSize(ow, oh, unsigned(Pw), unsigned(Ph));
    if (ow < 1 || oh < 1)
        return;
    QWidget* viewport = m_pScrollArea->viewport();
    // Mapping from the viewport keeps the inset 20 pixels from its lower left corner however far
    // the label is scrolled. mapFrom needs the viewport to be an ancestor of the label.
    const QPoint p = mapFrom(viewport, QPoint(20, area.height() - oh - 20));
    // A label narrower or lower than the area starts inside the viewport, and the mapped point can
    // fall outside it; the inset is then placed 20 pixels from the label's own edge.
    const int ox = p.x() >= 0 ? p.x() : 20;
    const int oy = p.y() <= Lh - oh - 17 ? p.y() : Lh - oh - 20;
    // The fast step down to double size leaves the smooth step few pixels to read, which matters
    // because this runs at every repaint of a drag.
    const QPixmap thumb = pm.scaled(2 * ow, 2 * oh, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .scaled(ow, oh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(ox, oy, ow, oh, thumb);
    painter.setPen(QPen(QColor(31, 31, 31), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Darkening needs SourceOver; in Source mode the half-transparent black would replace the
    // thumbnail instead of dimming it.
    painter.fillRect(ox, oy, ow, oh, QColor(0, 0, 0, 128));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawRect(QRect(QPoint(ox - 1, oy - 1), QPoint(ox + ow - 1, oy + oh - 1)));
    // The viewport's corners in label coordinates, cut to the label, give the visible part.
    QPoint a = mapFrom(viewport, QPoint(0, 0)), b = mapFrom(viewport, QPoint(area.width(), area.height()));
    a = QPoint(std::max(a.x(), 0), std::max(a.y(), 0));
    b = QPoint(std::min(b.x(), Lw), std::min(b.y(), Lh));
    // With Lw 2000 and ow 350, a visible range of 500 to 1500 becomes 87 to 262 in the inset.
    const int rx0 = int(float(a.x()) / float(Lw) * float(ow)), ry0 = int(float(a.y()) / float(Lh) * float(oh));
    const int rx1 = int(float(ow) * float(b.x()) / float(Lw)), ry1 = int(float(oh) * float(b.y()) / float(Lh));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The visible part is copied again from the undimmed thumbnail, so it stands out bright.
    painter.drawPixmap(QRect(ox + rx0, oy + ry0, rx1 - rx0, ry1 - ry0), thumb, QRect(rx0, ry0, rx1 - rx0, ry1 - ry0));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetDisplayQualityMode() == 1);
    painter.setPen(QPen(QColor(224, 224, 255), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(QRect(QPoint(ox + rx0, oy + ry0), QPoint(ox + rx1 - 1, oy + ry1 - 1)));
}

void _QPreviewLabel::PaintTexts(QPainter& painter)
{
    struct SLine {
        QString text;
        int size;
        // Height of the rectangle the text is centred in, which sets its vertical place: 30, 72
        // and 114 put the centres 45, 66 and 87 pixels below the viewport's top.
        int h0;
        QColor colour;
    };
    std::vector<SLine> lines;
    if (const int n = MP_UI_GetShowSmartNoiseTextMode(); n > 0) {
        QString t = tr("Optimale Entrauschung wird ermittelt");
        for (int i = 0; i < n; ++i)
            t = QStringLiteral(".") + t + QStringLiteral(".");
        lines.push_back({t, 18, 72, Qt::white});
    }
    if (const int b = MP_UI_GetBlockUserMode(); b > 0)
        lines.push_back({b == 1 ? tr("Geisterbild Optimierung wird durchgeführt") : QString(), 18, 30, Qt::white});
    if (const int m = MP_UI_GetShowPreviewGenerationMode(); m > 0) {
        QString first, second, third;
        PreviewGenerationTexts(m, MP_UI_GetPreviewGenerationProgress(), MP_UI_GetPreviewGenerationProgressTime(),
                               &first, &second, &third);
        lines.push_back({first, 18, 30, Qt::white});
        lines.push_back({second, 12, 72, QColor(255, 255, 192)});
        if (!third.isEmpty())
            lines.push_back({third, 11, 114, Qt::white});
    }
    if (lines.empty() || !m_pScrollArea)
        return;
    const QSize area = m_pScrollArea->size();
    // For a label lower than the area, the taller rectangle moves the text down by half of d: area
    // 800 and label 600 give 100 pixels, the strip above a centred label.
    const int d = std::max(0, area.height() - height());
    QWidget* viewport = m_pScrollArea->viewport();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const SLine& l : lines) {
        painter.setFont(DrawFont::Font(l.size));
        // The black copy lies 2 pixels right and down and is drawn first, so the coloured text
        // covers it.
        const QPoint shadow = mapFrom(viewport, QPoint(2, 32)), pos = mapFrom(viewport, QPoint(0, 30));
        painter.setPen(Qt::black);
        painter.drawText(QRect(shadow, QSize(area.width(), l.h0 + d)), Qt::AlignCenter, l.text);
        painter.setPen(l.colour);
        painter.drawText(QRect(pos, QSize(area.width(), l.h0 + d)), Qt::AlignCenter, l.text);
    }
}
