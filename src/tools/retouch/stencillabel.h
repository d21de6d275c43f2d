// The retouch window's image area: it shows the retouched image zoomed and
// panned, draws the 200 stencil slots over it and turns mouse actions into
// stencil edits. The list rules (add, delete, sort, best-match search and the
// collision cascade) live in stencillist.cpp, the view in stencillabel.cpp.
#pragma once

#include "tools/retouch/stencil.h"
#include "widgets/GUI_Dialog.h"
#include "widgets/GUI_HelperTypes.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>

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

class CStencilLabel : public GUI::CBaseLabel, public IStencilView {
    Q_OBJECT
public:
    static constexpr unsigned int kMAX_STENCILS = 200;
    static constexpr unsigned int kNO_SLOT = 0xFFFFFFFFu;
    static constexpr float fBORDER_SIZE = 3.0f;
    static constexpr float fZOOM_DELTA = 1.1f;
    static constexpr float fZOOM_MAX = 10.0f;
    static constexpr float fRADIUS_MIN = 6.0f;

    // The best-match search as the engine offers it: 0 and the source centre, or non-zero.
    using Search = std::function<int(int count, int index, const float* dx, const float* dy, const float* radius,
                                     int width, float scale, int height, const unsigned short* image, float* outx,
                                     float* outy)>;

    CStencilLabel(QWidget* parent, IStencilHost* host);
    ~CStencilLabel() override;

    // Replaces the engine search (a test's scripted answer); an empty function restores it.
    void SetSearch(Search search);

    // ---- list
    void Clear();
    unsigned int GetNumStencils() const;
    bool IsStencilValid(unsigned int i) const;
    const SStencilData& GetStencilData(unsigned int i) const;
    void SetStencilData(unsigned int i, const SStencilData& d);
    unsigned int MouseOverIdx() const;
    bool IsMouseOver() const { return MouseOverIdx() < kMAX_STENCILS; }
    unsigned int SelectedIdx() const;
    bool IsSelected() const override { return SelectedIdx() < kMAX_STENCILS; }
    void Deselect();
    bool Select(unsigned int i);
    void SelectOther(unsigned int from, bool forward);
    // The slot of the new stencil after sorting; >= 200 when the list is full.
    unsigned int AddStencil(const QPointF& destination);
    void DeleteSelected();
    void MoveSelected(const QPoint& delta);
    bool UpdateStencilData(unsigned int i, bool sort);
    void FindBestMatch(unsigned int i);
    void DetectCollisions(unsigned int i);
    void SortStencils();
    const SStencilRawData& GetStencilRawData() const;
    bool ShowSources() const override;
    CStencil* Stencil(unsigned int i) const { return i < kMAX_STENCILS ? m_apStencils[i] : nullptr; }

    // ---- geometry
    QPointF GetImagePos(const QPointF& rel) const override;
    CImagePosRel GetImagePosRel(const QPoint& pos) const;
    float RadiusRelToRadius(float r) const override;
    bool IsStencilEditEnabled() const override;
    double ImageWidth() const override;
    double ImageHeight() const override;
    QRectF GetZoomRect() const;
    float GetZoomFactor() const { return m_fZoomFactor; }
    float GetZoomFactorMax() const;
    void SetZoomFactor(float z);
    void Zoom(float f);
    float CalcEnableZoomFactor() const;
    void SetInitialZoom();
    float GetZoomStrengthRel() const;
    void SetZoomStrengthRel(float s);
    void CalcParam();
    void Update();
    void Reset();
    QPointF CenterRel() const { return m_CenterRel; }
    QRectF ImageAera() const { return m_RectImageAera; }
    bool IsPanning() const { return m_bPanning; }
    bool IsMouseInside() const { return m_bMouseInside; }
    const CImagePosRel& ImagePosRel() const { return m_ImagePosRel; }

    void DrawStencils(QPainter& p) const;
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
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool HasImage() const;
    QSizeF FittedSize() const;
    void StoreMouse(const QPoint& pos);
    // Mouse-over for every stencil: the selected one first, then from the top slot down.
    void MoveOverList(const QPoint& pos, const CImagePosRel& rel, bool action);

    IStencilHost* m_pPainter;
    Search m_Search;
    CStencil* m_apStencils[kMAX_STENCILS];
    mutable SStencilData m_ScratchData;
    mutable SStencilRawData m_RawData;

    float m_fZoomFactor = 1.0f;
    bool m_bPanning = false;
    bool m_bMouseInside = false;
    QPointF m_CenterRel{0.5, 0.5};
    QSizeF m_AspectTransform{1, 1};
    QPointF m_MousePosRel{0, 0};
    QPointF m_LastMousePosRel{0, 0};
    QRectF m_RectSource;
    QRectF m_RectImageAera;
    double m_XLimit[2] = {0, 0}; // left, width
    double m_YLimit[2] = {0, 0}; // top, height
    CImagePosRel m_ImagePosRel;
};
