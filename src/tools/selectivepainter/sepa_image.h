// The selective painter's central image view: the painter's result zoomed and
// panned inside the image area (the untouched source while the right button is
// held), with the selected mask, the pick overlay and the brush drawn over it.
// Mouse input becomes painter blocks (draw, pick, fill) or navigation (pan,
// wheel zoom, double-click toggle between the fitted view and 1:1). Every
// change is reported to the dialog as update flags; the visible part of the
// image goes to the radar.
#pragma once

#include "widgets/GUI_Buffers.h"
#include "widgets/GUI_Dialog.h"
#include "widgets/GUI_HelperPoint.h"
#include "widgets/GUI_HelperTypes.h"

#include <QCursor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QRegion>

class CSePa_MaskContainer;
class CSePa_Painter;
class ISePa_DialogState;
class CShortcutHelper;

class CSePa_Image : public GUI::iCBaseLabel {
    Q_OBJECT

public:
    static constexpr float fZOOM_DELTA = 1.1f;
    static constexpr float fZOOM_FACTOR_MIN = 1.0f;
    static constexpr float fZOOM_SIZE_MAX = 10.0f;
    static constexpr float fZOOM_SIZE_1TO1 = 1.0f;

    bool bDragImage = false;
    bool bDragMoved = false;
    bool bShowSourceImage = false;
    float fZoomFactor = 1.0f;
    float fDisplayScale = 1.0f;
    Helper::CPoint ptBrush{-1, -1};
    Helper::CPoint ptDragStart{0, 0};
    QPointF fPntDragLastRel{0.0, 0.0};
    QPointF fPntZoomCenterRel{0.5, 0.5};
    QPointF fPntFitRatio{1.0, 1.0};
    Helper::CRect rectPainting;
    QRectF fRectZoomAeraRel{0.0, 0.0, 0.0, 0.0};
    Helper::CRect arectPartialRepaint[2];
    QImage imgDisplay;
    Helper::CARGB32Buffer bufDisplay;

    // Shows the painter's result with the masks' selected mask over it, in the
    // state's overlay colour and opacity; the source picture while the right button is held.
    CSePa_Image(const ISePa_DialogState* state, CSePa_Painter* painter, CSePa_MaskContainer* masks, QWidget* parent);

    void Init();
    // Frees the display picture.
    void Exit();
    void Reset();
    // Runs the brush, the pick preview and the picture refresh that the flags ask for, then repaints.
    void Update(quint32 flags);
    // "zoomIn", "zoomOut" and "zoom1To1"; nothing without a helper.
    void CreateShortcuts(CShortcutHelper* helper);

    // The zoom factor at which one image pixel covers ten view pixels along the tighter side.
    float GetZoomFactorMax() const;
    // The zoom factor at which one image pixel covers `size` view pixels; at least 1.
    float SizeToZoomFactor(float size) const;
    bool Is1To1Zoom() const;
    // The zoom factor on a logarithmic 0..1 scale between the fitted view and the largest zoom.
    float GetZoomStrengthRel() const;
    void SetZoomStrengthRel(float strength);

    // View position -> fraction of the image; outside 0..1 beside it, (-1,-1) without geometry.
    QPointF GetImagePosRel(const Helper::CPoint& pos) const;
    // View position -> image pixel, clamped into the image; (-1,-1) without an image.
    Helper::CPoint GetImagePos(const Helper::CPoint& pos) const;
    static bool IsOnImage(const QPointF& rel);
    // The visible part of the image in view coordinates; null when there is none.
    QRect iPaintingRect() const;
    // Inside a draw block the brush is held on the image; otherwise it shows only over the image.
    void SetBrushPosition(const Helper::CPoint& pos);

signals:
    void SigUpdate(quint32 flags);
    void SigSetZoomAera(const QRectF& fRectZoomAeraRel);

public slots:
    void OnSetZoomCenter(const QPointF& rfPntCenterRel);
    // Fitted view <-> 1:1 around the clicked point.
    void OnDoubleClick(const QPointF& rfPntImageRel);
    // A negative delta zooms out one step, any other value in.
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void CalcParam();
    void SetZoomParam(const QPointF& center, float zoom);
    void SetZoom(const QPointF& center, float size);
    void UpdateImage();
    void UpdateCursor();
    void SetCursor(const QCursor& cursor);
    void RestoreCursor();
    void UpdatePartialRepaint();
    void ClearPartialRepaint();
    QRegion GetPartialRepaintRegion() const;
    void DrawImage(QPainter& p);
    void DrawBrush(QPainter& p);
    void StartDrag(const QPoint& pos);
    CSePa_Painter* Painter() const;

    const ISePa_DialogState* pState;
    CSePa_Painter* pPainter;
    CSePa_MaskContainer* pMasks;
};
