// The large picture of the RAW adjust dialog: the adjusted preview of the
// selected exposure, zoomed with the wheel, the zoom shortcuts or a double
// click, panned with the left button, compared with the unadjusted source
// while the right button is held, overlaid with a help grid, and used as a
// pipette for the white-balance colour. Zoom 1 shows the whole picture; the
// centre is clamped so that a picture larger than the view never shows
// background at its edges.
#pragma once

#include "raw/rawmodulelabel.h"

#include <QImage>
#include <QPointF>
#include <QSizeF>

class CShortcutHelper;

class CRawModuleImage : public CRawModuleLabel {
    Q_OBJECT
public:
    static constexpr float fBORDER_SIZE = 3.0f;
    static constexpr float fZOOM_DELTA = 1.1f;
    static constexpr float fZOOM_FACTOR_MIN = 1.0f;
    static constexpr float fZOOM_SIZE_MAX = 10.0f;
    static constexpr float fDOUBLE_CLICK_ZOOM_SIZE = 1.0f;

    CRawModuleImage(QWidget* parent, RawModule::IPanelHost& host);

    void Init();
    // Drops the back buffer and the picture.
    void Exit();
    // With bCalc a new calculation of the exposure; else a pending one starts or the view repaints.
    void Update(bool bCalc, unsigned int uiExposureIdx, const SRawModuleData& data);
    void CreateShortcuts(CShortcutHelper* pShortcuts);

    bool IsZoomEnabled() const;
    float GetZoomStrengthRel() const;
    void SetZoomStrengthRel(float fRel);
    float GetZoomFactorMax() const;
    void SetZoomFactor(float fZoom);
    void Zoom(float fFactor);
    // fSize screen pixels per picture pixel around a relative picture point.
    void SetZoom(const QPointF& ptRel, float fSize);
    // The picture point under a widget position, relative 0..1; (-1, -1) without a picture.
    QPointF GetImagePosRel(const QPoint& pos) const;
    static bool IsOnImage(const QPointF& ptRel) { return ptRel.x() >= 0 && ptRel.x() < 1 && ptRel.y() >= 0 && ptRel.y() < 1; }
    // The shown pixmap's colour at a relative point; false (black) without a pixmap.
    bool PickColor(QColor& colour, const QPointF& ptRel) const;
    // The help grid's line spacing for a contents rectangle whose smaller side is d.
    static int GridStep(int d, float fGridSize);
    // Places the zoomed picture (m_rectTarget) and clamps the centre.
    void CalcParam();

    Helper::CGrowingBuffer<unsigned short>* GetCalcBuffer() override { return &g_usImageBuffer; }
    void SpecialUpdate(const SRawModuleImageParam& param) override;

    static Helper::CGrowingBuffer<unsigned short> g_usImageBuffer;

    int m_iMode = 0; // 0 idle, 1 panning, 2 colour picking
    bool m_bMouseOnImage = false;
    bool m_bResetZoom = false;
    bool m_bGridDrawn = false;
    float m_fZoomFactor = 1.0f;
    QPointF m_ptCenterRel{0.5, 0.5};
    QSizeF m_szFitScale{1.0, 1.0};
    QPointF m_ptDragRel{0, 0};
    QRectF m_rectTarget;
    QImage m_BackBuffer;

signals:
    void SigSetColor(QColor colour);
    void SigPipette(bool bState);

public slots:
    void OnWheel(int iDelta);
    void OnZoomIn() { OnWheel(1); }
    void OnZoomOut() { OnWheel(-1); }
    void OnPipette(bool bState);
    void OnResetZoom() { m_bResetZoom = true; }
    void OnAbort() { emit SigPipette(false); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool Valid(QRectF& S, QRectF& P) const;
    void DrawGrid(QPainter& painter);
};
