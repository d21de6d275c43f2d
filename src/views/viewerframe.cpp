/*
 * Provides the common frame of the viewer windows: a fixed view on the screen, mouse input turned
 * into signals, and a timed drawing loop. The dialog's constructor puts a label into a scroll area
 * whose kind decides which mouse events become which signals. Each frame passes through
 * RenderFrame, which wraps an engine buffer as an image, lets DrawFrame fill it and hands it to
 * the label as a pixmap. MeasureFramePeriod times such frames and stores the period that
 * StartFrameTimer then uses, so it has to run first; done() stops the timer.
 */
#include "views/viewerframe.h"

#include "app/ShortcutHelper.h"
#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "pipeline/services.h"
#include "widgets/hdrcursor.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdlib>
#include <iostream>

namespace ViewerFrame {

Clock EngineClock()
{
    return [] { return MP_UI_GetActualTime(); };
}

// Rounds up to a step of 60, 30, 20, 15 or 10 frames per second: 20 ms becomes 33.33. The
// comparisons are strict, so exactly 16 also gives 33.33, and 65 or more ends at 100.
float QuantisePeriod(float period)
{
    if (period < 16.0f)
        return 16.66f;
    if (period < 32.0f)
        return 33.33f;
    if (period < 49.0f)
        return 50.0f;
    if (period < 65.0f)
        return 66.66f;
    return 100.0f;
}

// Tries widths from 90 % of the screen down to 10 %, with half the width as height, until the
// height fits. A 1920 x 1080 screen gives 1728 x 864 at once; 3000 x 1000 is reached at 65 % with
// 1950 x 975. If none fits, the 10 % size is returned.
QSize ViewSize(const QSize& screen, bool multipleOf32)
{
    // Integer division rounds down to a multiple of 32, for width and height separately.
    const auto round = [multipleOf32](int v) { return multipleOf32 ? v / 32 * 32 : v; };
    QSize size;
    for (int i = 0; i < 17; ++i) {
        // Each factor from whole hundredths, so 0.80 x 1000 is 800 and not 799.
        const double f = double(90 - 5 * i) / 100.0;
        size = QSize(round(int(f * screen.width())), round(int(f * screen.width() * 0.5)));
        if (size.height() < screen.height())
            break;
    }
    return size;
}

// The tags make Qt show the tooltip as rich text.
QString Tooltip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

} // namespace ViewerFrame

void HDRViewerLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap pm = pixmap();
    // Before the first frame there is no pixmap, and nothing is painted.
    if (!pm.isNull())
        painter.drawPixmap(QRect(0, 0, width(), height()), pm, pm.rect());
}

HDRViewerScrollArea::HDRViewerScrollArea(Kind kind, QWidget* parent) : QScrollArea(parent), m_Kind(kind) {}

void HDRViewerScrollArea::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    switch (m_Kind) {
    case Kind::History:
        m_Previous = pos;
        m_bDragging = true;
        emit mousePressed(pos.x(), pos.y());
        break;
    case Kind::Algorithm:
        if (e->button() == Qt::LeftButton) {
            m_Previous = pos;
            // The first press point is kept until the release, which compares against it to tell a
            // click from a drag.
            if (!m_bDragging) {
                m_Press = pos;
                m_bDragging = true;
            }
            emit mousePressed(pos.x(), pos.y());
        }
        break;
    case Kind::Panorama:
        m_Press = pos;
        m_bDragging = true;
        break;
    }
    QAbstractScrollArea::mousePressEvent(e);
}

void HDRViewerScrollArea::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (m_Kind == Kind::Panorama) {
        // The offset from the fixed press point grows with the distance, unlike the step since the
        // last move sent below.
        emit cursorDrag(m_Press.x() - pos.x(), m_Press.y() - pos.y());
    } else {
        m_Current = pos;
        if (m_bDragging) {
            // Previous minus current: a move from x 100 to 90 sends 10. m_bDragging is needed here
            // because these kinds also get moves without a button.
            emit cursorDrag(m_Previous.x() - pos.x(), m_Previous.y() - pos.y());
            emit mousePressed(pos.x(), pos.y());
        }
        m_Previous = m_Current;
    }
    QAbstractScrollArea::mouseMoveEvent(e);
}

void HDRViewerScrollArea::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_Kind != Kind::Algorithm) {
        m_bDragging = false;
    } else if (e->button() == Qt::LeftButton) {
        m_bDragging = false;
        const QPoint pos = e->position().toPoint();
        // Up to 4 pixels on each axis still count as a click. Only the end point is compared, so a
        // drag that returns to its start counts too.
        if (std::abs(pos.x() - m_Press.x()) <= 4 && std::abs(pos.y() - m_Press.y()) <= 4)
            emit mouseReferenceReleased(pos.x(), pos.y());
    }
    QAbstractScrollArea::mouseReleaseEvent(e);
}

void HDRViewerScrollArea::wheelEvent(QWheelEvent* e)
{
    // Zooming is blocked while the left button is held, so it cannot interfere with a drag.
    if (!(e->buttons() & Qt::LeftButton))
        emit wheelZoom(e->angleDelta().y());
    QAbstractScrollArea::wheelEvent(e);
}

void HDRViewerScrollArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (m_Kind != Kind::Panorama)
        emit doubleClick();
    QAbstractScrollArea::mouseDoubleClickEvent(e);
}

HDRViewerDialog::HDRViewerDialog(HDRViewerScrollArea::Kind kind, const QString& title, QWidget* parent)
    : HDRInfoDialog(parent), m_Clock(ViewerFrame::EngineClock())
{
    // The program's cursors, loaded once (a window made before the main window needs them too).
    static const bool cursorsReady = (HDRCursor::Init(), true);
    (void)cursorsReady;
    const bool panorama = kind == HDRViewerScrollArea::Kind::Panorama;
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 1024 x 768 is assumed. The panorama's sides are multiples of 32.
    const QSize view = ViewerFrame::ViewSize(screen ? screen->geometry().size() : QSize(1024, 768), panorama);
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();
    setWindowTitle(title);

    m_pViewLayout = new QVBoxLayout;
    m_pMainLayout->addLayout(m_pViewLayout);
    m_pViewLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_pScrollArea = new HDRViewerScrollArea(kind, this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(panorama ? HDRCursor::DragDirection : HDRCursor::OpenHand);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setFixedSize(view);
    m_pScrollArea->setMouseTracking(true);
    m_pViewLayout->addWidget(m_pScrollArea);

    m_pLabel = new HDRViewerLabel(m_pScrollArea);
    m_pLabel->setMouseTracking(false);
    m_pScrollArea->setWidget(m_pLabel);
    m_pLabel->setScaledContents(true);
    m_pLabel->setFixedSize(view);
    // With tracking off, the panorama label passes on moves only while a button is held. The
    // scroll area does not check for a press in that kind, so tracking here would turn the view by
    // mere hovering.
    m_pLabel->setMouseTracking(!panorama);
}

void HDRViewerDialog::RenderFrame()
{
    const double t0 = Now();
    const size_t bytes = size_t(m_iViewWidth) * size_t(m_iViewHeight) * 4;
    // Four bytes per pixel. With an empty view or no buffer, drawing is skipped and the label
    // keeps its last picture.
    if (void* buffer = bytes ? MP_UpdateBuffer(bytes) : nullptr) {
        // The image uses the engine's buffer directly, without a copy, so DrawFrame writes
        // straight into it.
        QImage frame(static_cast<uchar*>(buffer), m_iViewWidth, m_iViewHeight, m_iViewWidth * 4, QImage::Format_RGB32);
        if (DrawFrame(frame))
            SetPixmap(Services::MakePixmap(frame));
    }
    // Covers drawing and pixmap creation, and is also set when no picture was made.
    m_pLabel->m_fFrameDuration = float(Now() - t0);
}

void HDRViewerDialog::calcView() { RenderFrame(); }

float HDRViewerDialog::MeasureFramePeriod()
{
    // This first frame is left out of the sum, so one-time start costs do not distort the mean.
    calcView();
    double sum = 0.0;
    for (int i = 0; i < 5; ++i) {
        calcView();
        sum += m_pLabel->m_fFrameDuration;
    }
    // The mean of five frames plus half as reserve: 20 ms per frame gives 30, which becomes a
    // period of 33.33. An overriding calcView must reach RenderFrame, or the duration added is
    // stale.
    const float measured = float(sum / 5.0 * 1.5);
    m_fFramePeriod = ViewerFrame::QuantisePeriod(measured);
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "Synctime " << measured << " to " << m_fFramePeriod << std::endl;
    return m_fFramePeriod;
}

void HDRViewerDialog::StartFrameTimer()
{
    // Removing the old timer first keeps a second call from running two at once.
    delete m_pFrameTimer;
    m_pFrameTimer = new QTimer(this);
    connect(m_pFrameTimer, &QTimer::timeout, this, &HDRViewerDialog::calcView);
    // The timer takes whole milliseconds, so 16.66 becomes 16.
    m_pFrameTimer->start(int(m_fFramePeriod));
}

void HDRViewerDialog::done(int r)
{
    delete m_pFrameTimer;
    // Reset because StartFrameTimer and a repeated done() delete this pointer again.
    m_pFrameTimer = nullptr;
    HDRInfoDialog::done(r);
}

void HDRViewerDialog::CloseControlled() { reject(); }

void HDRViewerDialog::exitClicked() { close(); }

void HDRViewerDialog::SetPixmap(const QPixmap& pixmap) { m_pLabel->setPixmap(pixmap); }

bool HDRViewerDialog::BeginShortcuts(CShortcutHelper* helper, const QString& category)
{
    if (helper)
        helper->SetCategory(category);
    // False tells the caller to create no shortcuts; CreateShortcut uses the helper without a null
    // check.
    return helper != nullptr;
}

QShortcut* HDRViewerDialog::CreateShortcut(CShortcutHelper* helper, const char* name)
{
    return helper->CreateShortcut(this, name, CShortcutHelper::eNone);
}
