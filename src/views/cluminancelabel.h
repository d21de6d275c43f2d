// The compare dock's threshold bar: a grey ramp from black to white with ten
// ticks and two handles, the lower (0) and upper (1) luminance threshold, each
// a relative position along the ramp. The handles keep at least 0.05 apart:
// moving one pushes the other. While the luminance view is on, the ramp hatches
// the levels the mode marks; the compare picture reads the thresholds from here.
#pragma once

#include "widgets/GUI_Buffers.h"
#include "widgets/GUI_Dialog.h"

class CLuminanceLabel;
class QPainter;

class CLuminanceHandle {
public:
    // A press closer than this many pixels grabs the handle.
    static constexpr int kHitDistance = 9;

    explicit CLuminanceHandle(CLuminanceLabel* owner);
    void Reset();
    int GetPos() const;
    void SetPosRel(const Helper::SRangedValueRel& pos) { m_Position = pos; }
    bool IsHitting(int x) const;
    void OnMouseMove(int x, bool bUpdate);
    void OnMousePressEvent(const QMouseEvent* e);
    void OnMouseMoveEvent(const QMouseEvent* e);
    void OnMouseReleaseEvent(const QMouseEvent* e);
    void OnLeaveEvent(const QEvent* e);
    void OnPaint(QPainter& painter);
    void DrawGrip(QPainter& painter, const QPoint& tip);

    CLuminanceLabel* m_pOwner;
    Helper::SRangedValueRel m_Position;
    bool m_bMouseOver = false;
    bool m_bDragging = false;
    int m_iDragOffset = 0;
};

class CLuminanceLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    static constexpr float fHANDLE_OFFSET = 1.0f / 22.0f;
    static constexpr float fHANDLE_MIN_DIST_REL = 0.05f;
    static constexpr float pfHANDLE_DEFAULT_POS[2] = {1.0f / 22.0f, 21.0f / 22.0f};
    static constexpr unsigned kNoHandle = ~0u;

    explicit CLuminanceLabel(QWidget* parent);
    ~CLuminanceLabel() override;

    // Renders the ramp for the effective luminance mode 0-3; a failed render keeps the old picture.
    void Update(unsigned int mode);
    void Reset();
    Helper::SRangedValueRel GetPosRel(unsigned int index) const;
    void SetHandlePos(unsigned int index, float value);
    int GetPos(const Helper::SRangedValueRel& rel) const;
    Helper::SRangedValueRel GetXPosRel(int x) const;
    unsigned int GetMouseOverHandle() const;
    unsigned int GetActiveHandle() const;
    QColor AdjustColor(const QColor& colour) const;
    // The ramp's rectangle, corners inclusive: (4, 1) to (width - 5, height - 12).
    QRect GetGradientRect() const;

    CLuminanceHandle* m_pHandles[2];
    Helper::CGrowingBuffer<unsigned int> m_RampBuffer;

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
};
