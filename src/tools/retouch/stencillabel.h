// The retouch window's image area: it shows the retouched image zoomed and
// panned, draws the 200 stencil slots over it and turns mouse actions into
// stencil edits. The list rules (add, delete, sort, best-match search and the
// collision cascade) are CStencilList's, the zoom and pan CStencilViewport's;
// the label holds both and routes the mouse to them.
#pragma once

#include "tools/common/toollabel.h"
#include "tools/retouch/stencillist.h"
#include "tools/retouch/stencilviewport.h"
#include "widgets/GUI_HelperTypes.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QPixmap;

// What the view reads of the window that owns it.
class IStencilHost {
public:
    virtual ~IStencilHost() = default;
    // The unretouched RGB48 image being retouched.
    virtual const Helper::SImageMetric& StencilImage() const = 0;
    virtual const SStencilData& NewStencilData() const = 0;
    virtual bool IsNewStencilMode() const = 0;
    virtual bool IsShowSources() const = 0;
    virtual bool IsMouseInsideWindow() const = 0;
    // 0 the image to show, 1 the unretouched image; null while there is none.
    virtual QPixmap* GetPixmap(unsigned int index) = 0;
    // The part of the image the stencil view shows, relative (for the radar).
    virtual QRectF GetZoomRect() const = 0;
};

class CStencilLabel : public CToolLabel, public IStencilView, private IStencilFrame {
    Q_OBJECT
public:
    static constexpr unsigned int kMAX_STENCILS = CStencilList::kMAX_STENCILS;
    static constexpr float fBORDER_SIZE = 3.0f;

    CStencilLabel(QWidget* parent, IStencilHost* host);

    // The corrections, and the zoom and pan of the view over the image.
    CStencilList& Stencils() { return m_List; }
    const CStencilList& Stencils() const { return m_List; }
    CStencilViewport& Viewport() { return m_View; }
    const CStencilViewport& Viewport() const { return m_View; }

    // IStencilView
    QPointF GetImagePos(const QPointF& rel) const override { return m_View.GetImagePos(rel); }
    float RadiusRelToRadius(float r) const override { return m_View.RadiusRelToRadius(r); }
    bool IsStencilEditEnabled() const override { return m_View.IsStencilEditEnabled(); }
    bool ShowSources() const override;
    bool IsSelected() const override { return m_List.IsSelected(); }
    double ImageWidth() const override;
    double ImageHeight() const override;

    // The image-relative position under a view point, clamped to the view's border.
    CImagePosRel GetImagePosRel(const QPoint& pos) const;
    // Lays the image out again, clamps the stencils and repaints.
    void Update();
    // The view's zoom and mouse state back to the start; the stencils stay.
    void Reset();
    bool IsMouseInside() const { return m_bMouseInside; }
    const CImagePosRel& ImagePosRel() const { return m_ImagePosRel; }

    void DrawNewStencilCursor(QPainter& p) const;
    void DBG_Print(QPainter& p) const;

signals:
    void SigUpdate();
    void SigSetNewStencil(bool);
    void SigToggleBestMatch();
    void SigCreatePixmap();

public slots:
    void OnSetZoomCenter(const QPointF& rfPosRel);
    void OnWheel(int iDelta, const QPoint& rPos);
    void OnZoomIn();
    void OnZoomOut();

protected:
    bool Press(QMouseEvent* e) override;
    bool Release(QMouseEvent* e) override;
    bool DoubleClick(QMouseEvent* e) override;
    bool Move(QMouseEvent* e) override;
    bool Wheel(int delta, const QPoint& pos) override;
    bool Enter(QEnterEvent* e) override;
    bool Leave(QEvent* e) override;
    void Changed(EInput) override { emit SigUpdate(); }
    bool CanPaint() const override;
    void Paint(QPainter& p) override;

private:
    // IStencilFrame
    QRectF ViewRect() const override { return fSafeContentsRect(); }
    QSizeF ImageSize() const override;

    void StoreMouse(const QPoint& pos);

    IStencilHost* m_pPainter;
    CStencilViewport m_View;
    CStencilList m_List;
    bool m_bMouseInside = false;
    QPointF m_MousePosRel{0, 0};
    CImagePosRel m_ImagePosRel;
};
