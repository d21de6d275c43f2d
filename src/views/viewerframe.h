// The frame the full-window viewers share: a fixed-size scroll area that turns
// raw mouse events into drag, press, wheel and double-click signals, a label that
// stretches the current frame over itself, and a dialog base that renders one
// frame at a time into the engine's scratch buffer at a measured timer period.
// Every animation step of a viewer is defined per 30 ms and scaled by the period,
// so the motion does not depend on the rate. The clock is injectable so that
// tests drive frames and periods without waiting.
#pragma once

#include "widgets/hdrdialogs.h"

#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QShortcut>
#include <QSize>

#include <functional>
#include <utility>

class CShortcutHelper;
class QImage;
class QTimer;

namespace ViewerFrame {
// Milliseconds on some fixed origin.
using Clock = std::function<double()>;
// The engine clock.
Clock EngineClock();
// Snaps a measured period to one of the five rates: <16 → 16.66, <32 → 33.33,
// <49 → 50, <65 → 66.66, else 100 ms.
float QuantisePeriod(float period);
// The view for a screen: twice as wide as high, the largest factor from 0.90 down
// in steps of 0.05 (at most 17 tries) whose height stays below the screen's;
// `multipleOf32` rounds both sides down to multiples of 32 first.
QSize ViewSize(const QSize& screen, bool multipleOf32);
// Wraps a tooltip text the way every viewer button shows it.
QString Tooltip(const QString& text);
} // namespace ViewerFrame

// Shows the current frame; remembers how long the last frame took to render.
class HDRViewerLabel : public QLabel {
    Q_OBJECT
public:
    explicit HDRViewerLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    float m_fFrameDuration = 1000.0f;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Mouse handling of the three viewers; `Kind` picks the rules of each.
class HDRViewerScrollArea : public QScrollArea {
    Q_OBJECT
public:
    enum class Kind { History, Algorithm, Panorama };
    explicit HDRViewerScrollArea(Kind kind, QWidget* parent = nullptr);
    Kind GetKind() const { return m_Kind; }
    bool IsDragging() const { return m_bDragging; }
    // The pointer as the last move left it (history view and variants browser).
    QPoint CurrentPosition() const { return m_Current; }

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    Kind m_Kind;
    QPoint m_Current;
    QPoint m_Previous;
    QPoint m_Press;
    bool m_bDragging = false;
};

// The dialog every viewer derives from. A viewer draws into the image handed to
// DrawFrame; the base owns the buffer, the label, the timer and the timing.
class HDRViewerDialog : public HDRInfoDialog {
    Q_OBJECT
public:
    HDRViewerDialog(HDRViewerScrollArea::Kind kind, const QString& title, QWidget* parent);

    void SetClock(ViewerFrame::Clock clock) { m_Clock = std::move(clock); }
    HDRViewerScrollArea* ScrollArea() const { return m_pScrollArea; }
    HDRViewerLabel* Label() const { return m_pLabel; }
    QTimer* FrameTimer() const { return m_pFrameTimer; }
    int ViewWidth() const { return m_iViewWidth; }
    int ViewHeight() const { return m_iViewHeight; }
    float FramePeriod() const { return m_fFramePeriod; }
    void SetFramePeriod(float period) { m_fFramePeriod = period; }
    // The layout below the view, for the button row.
    QVBoxLayout* ViewLayout() const { return m_pViewLayout; }

    // One unmeasured and five measured frames; the quantised mean × 1.5.
    float MeasureFramePeriod();

public slots:
    virtual void calcView();
    void done(int r) override;
    void CloseControlled();
    void exitClicked();
    void SetPixmap(const QPixmap& pixmap);

protected:
    // Draws one frame of the view size into `frame` (RGB32 over the scratch buffer);
    // false when there was nothing to draw, so the label keeps its picture.
    virtual bool DrawFrame(QImage& frame) = 0;
    // Renders one frame through DrawFrame and stores its duration in the label.
    void RenderFrame();
    // A new frame timer at the current period, calling calcView().
    void StartFrameTimer();
    double Now() const { return m_Clock(); }
    // The viewer's shortcuts of `category` from the helper, each calling its slot
    // (nothing without a helper).
    template <class Viewer, size_t N>
    void ConnectShortcuts(CShortcutHelper* helper, const QString& category,
                          const std::pair<const char*, void (Viewer::*)()> (&table)[N])
    {
        if (!BeginShortcuts(helper, category))
            return;
        for (const auto& [name, slot] : table)
            if (QShortcut* s = CreateShortcut(helper, name))
                connect(s, &QShortcut::activated, static_cast<Viewer*>(this), slot);
    }

    HDRViewerScrollArea* m_pScrollArea = nullptr;
    HDRViewerLabel* m_pLabel = nullptr;
    QTimer* m_pFrameTimer = nullptr;
    QVBoxLayout* m_pViewLayout = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    float m_fFramePeriod = 1.0f;
    ViewerFrame::Clock m_Clock;

private:
    bool BeginShortcuts(CShortcutHelper* helper, const QString& category);
    QShortcut* CreateShortcut(CShortcutHelper* helper, const char* name);
};
