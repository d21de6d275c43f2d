// The selective painter's radar: the whole source image fitted into a small
// frame, with a white outline around the part the image view shows (a cross
// when that part is tiny). A click or drag moves the view's centre there, and
// the wheel zooms the view.
#pragma once

#include "tools/selectivepainter/sepa_dialogstate.h"
#include "widgets/GUI_Dialog.h"
#include "widgets/GUI_HelperPoint.h"
#include "widgets/GUI_HelperTypes.h"

#include <QPointF>
#include <QRectF>

class CSePa_Radar : public GUI::iCBaseLabel {
    Q_OBJECT
public:
    // The update flag that reloads the picture (the dialog's radar bit).
    static constexpr quint32 uiUPDATE_RADAR = 0x02;
    static constexpr int iBORDER = 3;
    static constexpr int iZOOM_RECT_MIN = 5;
    static constexpr float fCROSS_SIZE = 6.0f;

    CSePa_Radar(const ISePa_ImageSource* source, QWidget* parent = nullptr);

    void Init();
    void Exit();
    void Reset();
    // With the radar flag the picture is rebuilt from the source; every call repaints.
    void Update(quint32 flags);

    // Where the fitted picture lies in the view; null when there is none.
    const Helper::CRect& ImageRect() const { return rectImage; }
    const QRectF& ZoomAeraRel() const { return fRectZoomAeraRel; }
    bool IsDragging() const { return bDragging; }

    // View position -> fraction of the image; outside 0..1 beside the picture.
    QPointF GetImagePosRel(const Helper::CPoint& pos) const;
    QPoint iMapToImageAera(const QPointF& rel) const;
    QRect iMapToImageAera(const QRectF& rel) const;
    void CalcParam();

signals:
    void SigUpdate(quint32 flags);
    void SigSetZoomCenter(const QPointF& centerRel);
    void SigWheel(int delta);

public slots:
    // Stores the visible part; the update that follows each zoom change repaints.
    void OnSetZoomAera(const QRectF& fRectZoomAeraRel);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void UpdateImage();

    const ISePa_ImageSource* pSource;
    bool bDragging = false;
    Helper::CRect rectImage;
    QRectF fRectZoomAeraRel{0.0, 0.0, 1.0, 1.0};
};
