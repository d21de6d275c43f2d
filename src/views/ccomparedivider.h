// The compare picture's divider: the straight line that splits the before and
// after images, its geometry inside the scaled image's frame, its mouse state
// and its drawing. A plain class the compare label owns; with no image frame it
// is unavailable and every query answers zero and every event is ignored.
#pragma once

#include "widgets/GUI_HelperTypes.h"

#include <QLine>
#include <QLineF>
#include <QPoint>
#include <QPointF>

class QEvent;
class QMouseEvent;
class QPainter;

class CCompareDivider {
public:
    // 3 runs from top right to bottom left, 4 from top left to bottom right.
    enum EOrientation { eNone = 0, eVertical = 1, eHorizontal = 2, eDiagonal1 = 3, eDiagonal2 = 4 };
    // A press within this distance of the line grabs it.
    static constexpr int kHitDistance = 12;

    CCompareDivider();

    // Sets the orientation and puts the divider at the middle.
    void SetOrientation(EOrientation orientation);
    void Reset();
    bool IsAvailable() const { return !m_ImageFrame.IsEmpty(); }
    // A frame of 9 pixels or less in either direction leaves the divider unavailable.
    void SetImageFrame(const Helper::SRangedRect<int>& frame);

    QLineF GetDividerBase() const;
    float GetDividerRailLen() const;
    QLine GetDividerPoints() const;
    // The end points as fractions of the frame, (0, 0) twice while unavailable.
    void GetDividerPointsRel(QPointF& p1, QPointF& p2) const;
    QPoint GetDividerCenterPos() const;
    static QLine ClipToRect(const QLine& line, const Helper::SRangedRect<int>& rect);
    // Signed distance from the line; the largest float when its ends coincide.
    float GetDistance(const QPoint& q) const;

    bool IsHittingDivider(const QPoint& q) const;
    bool IsHittingFrame(const QPoint& q) const;
    bool Activate(const QPoint& q);
    void OnMouseMove(const QPoint& q, bool bUpdate);
    void OnMousePressEvent(const QMouseEvent* e);
    void OnMouseMoveEvent(const QMouseEvent* e);
    void OnMouseReleaseEvent(const QMouseEvent* e);
    void OnLeaveEvent(const QEvent* e);

    void OnPaint(QPainter& painter);
    void DrawDivider(QPainter& painter);

    bool m_bMouseOver = false;
    bool m_bDragging = false;
    EOrientation m_eOrientation = eNone;
    QPoint m_DragOffset;
    Helper::SRangedValueRel m_Position;
    Helper::SRangedRect<int> m_ImageFrame;

private:
    // Moves the divider across the line through q: position - distance / rail.
    void ShiftTowards(const QPoint& q);
};
