// The retouch window's overview: the whole unretouched image with a white
// rectangle marking what the stencil view shows. A click or drag moves the
// view's centre there; the wheel zooms the view.
#pragma once

#include "tools/common/toollabel.h"

#include <QPointF>
#include <QRectF>

class IStencilHost;

class CStencilPainterRadarLabel : public CToolLabel {
    Q_OBJECT
public:
    static constexpr float fCROSS_SIZE = 6.0f;
    static constexpr float fBORDER = 3.0f;
    static constexpr float fZOOM_RECT_MIN_SIZE = 5.0f;

    CStencilPainterRadarLabel(QWidget* parent, IStencilHost* host);

    void Reset();
    void CalcParam();
    void Update();
    QPointF MapToImageAera(const QPointF& rel) const;
    QRectF MapToImageAera(const QRectF& rel) const;
    QPointF GetImagePosRel(const QPoint& pos) const;
    QRectF ImageAera() const { return m_RectImageAera; }
    bool IsDragging() const { return m_bDragging; }
    // The zoom rectangle as drawn: a rectangle, or a cross at its centre when narrower
    // than fZOOM_RECT_MIN_SIZE; true for the rectangle.
    bool ZoomMark(QRectF* rect) const;

signals:
    void SigSetZoomCenter(const QPointF&);
    void SigWheel(int, const QPoint&);
    void SigUpdate();

protected:
    bool Press(QMouseEvent* e) override;
    bool Release(QMouseEvent* e) override;
    bool Move(QMouseEvent* e) override;
    bool Wheel(int delta, const QPoint& pos) override;
    bool CanPaint() const override;
    void Paint(QPainter& p) override;

private:
    IStencilHost* m_pPainter;
    bool m_bDragging = false;
    QRectF m_RectContents;
    QRectF m_RectSource;
    QRectF m_RectImageAera;
};
