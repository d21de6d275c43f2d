// One clone correction of the retouch window: its value record, the flat form
// handed to the engine, and the two on-screen handles (destination circle and
// source circle). Everything stored is relative to the image (positions 0..1,
// radius a fraction of the shorter side); screen pixels come from the view only
// while drawing and hit-testing.
#pragma once

#include <QPen>
#include <QPoint>
#include <QPointF>

class QEvent;
class QPainter;

struct SStencilData {
    static constexpr float fRADIUS_REL_MIN = 0.009f;
    static constexpr float fRADIUS_REL_MAX = 0.05f;
    static constexpr float fRADIUS_REL_SPAN = fRADIUS_REL_MAX - fRADIUS_REL_MIN;
    static constexpr float fRADIUS_REL_DEFAULT = 0.025f;

    bool bBestMatch = true;
    float fRadiusRel = fRADIUS_REL_DEFAULT;
    QPointF DstPosRel{0.5, 0.5};
    QPointF SrcPosRel{0.5, 0.5};

    SStencilData() { Reset(); }
    void Reset();

    // The radius slider's fraction 0..1 for a relative radius, and back.
    static float RadiusRelToPercent(float r);
    static float PercentToRadiusRel(float p);
};

// All valid stencils as separate float arrays, in slot order, as the engine takes them.
struct SStencilRawData {
    static constexpr unsigned int kMAX = 200;
    unsigned int uiCount = 0;
    float fDstX[kMAX];
    float fDstY[kMAX];
    float fSrcX[kMAX];
    float fSrcY[kMAX];
    float fRadius[kMAX];

    SStencilRawData() { Reset(); }
    void Reset();
    void Append(const SStencilData& d);
};

// A position relative to the image; outside 0..1 while the mouse is over the margin.
class CImagePosRel : public QPointF {
public:
    CImagePosRel() : QPointF(0, 0) {}
    CImagePosRel& operator=(const QPointF& p)
    {
        setX(p.x());
        setY(p.y());
        return *this;
    }
    void Reset() { *this = QPointF(0, 0); }
    // 0 <= x < 1 and 0 <= y < 1; NaN fails.
    bool IsHittingImage() const { return x() >= 0.0 && x() < 1.0 && y() >= 0.0 && y() < 1.0; }
};

// What a stencil asks of the view that shows it.
class IStencilView {
public:
    virtual ~IStencilView() = default;
    virtual QPointF GetImagePos(const QPointF& rel) const = 0;
    virtual float RadiusRelToRadius(float r) const = 0;
    virtual bool IsStencilEditEnabled() const = 0;
    virtual bool ShowSources() const = 0;
    // Whether any stencil of the view is selected.
    virtual bool IsSelected() const = 0;
    virtual double ImageWidth() const = 0;
    virtual double ImageHeight() const = 0;
};

class CStencil;

class CStencilElement {
public:
    enum EType { eDEST = 1, eSOURCE = 2 };
    static constexpr float fCROSS_SIZE = 6.0f;

    CStencilElement(CStencil* stencil, EType type) : m_pStencil(stencil), m_eType(type) {}
    void Reset();
    QPointF PosRel() const;
    QPointF Pos() const;
    float Radius() const;
    void SetPosRel(const QPointF& p);
    void OnMousePress(const CImagePosRel& pos, bool action);
    void OnMouseMove(const QPoint& pos, const CImagePosRel& rel, bool action);
    void OnLeaveEvent(const QEvent* e);
    QPen Pen() const;
    void OnPaint(QPainter& p) const;

    EType Type() const { return m_eType; }
    bool IsMouseOver() const { return m_bMouseOver; }
    void SetMouseOver(bool b) { m_bMouseOver = b; }
    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool b) { m_bSelected = b; }
    QPointF GrabOffsetRel() const { return m_GrabOffsetRel; }

private:
    bool IsKnownType() const { return m_eType == eDEST || m_eType == eSOURCE; }

    CStencil* m_pStencil;
    EType m_eType;
    bool m_bMouseOver = false;
    bool m_bSelected = false;
    QPointF m_GrabOffsetRel{0, 0};
};

class CStencil {
public:
    static constexpr unsigned int RGB_IDLE = 0xA0A0A0;
    static constexpr unsigned int RGB_MOUSE_OVER = 0xE0E064;
    static constexpr unsigned int RGB_SELECTED = 0xFFFFFF;
    static constexpr unsigned int RGB_NEW = 0xFFFFFF;

    explicit CStencil(IStencilView* view);
    ~CStencil();
    CStencil(const CStencil&) = delete;
    CStencil& operator=(const CStencil&) = delete;

    void Reset();
    void SetData(const SStencilData& d);
    const SStencilData& GetData() const { return m_Data; }
    // Takes the other's record and valid flag; the handles' states stay reset.
    void CopyData(const CStencil& other);
    bool IsValid() const { return m_bValid; }

    void ClrMouseOver();
    // 2 source under the mouse, 1 destination, 0 none (the source wins).
    int MouseOverElement() const;
    bool IsMouseOver() const { return m_bValid && MouseOverElement() != 0; }
    // Selects the destination handle; false for an invalid stencil.
    bool Select(bool b);
    bool IsSelected() const;

    void SetDstPosRel(const QPointF& p);
    // A source placed by hand is never replaced by a search.
    void SetSrcPosRel(const QPointF& p);
    // Keyboard nudge of the destination by a pixel delta.
    void Move(const QPoint& delta);
    QPointF DstPos() const;
    QPointF SrcPos() const;
    float Radius() const;
    // Clamps radius, destination and source so the source circle stays inside the image.
    void Update();
    // Whether this stencil's source circle overlaps the other's destination circle.
    bool DetectCollision(const CStencil& other) const;

    void OnMousePress(const CImagePosRel& pos, bool action);
    void OnMouseMove(const QPoint& pos, const CImagePosRel& rel, bool action);
    void OnLeaveEvent(const QEvent* e);
    QPen LinePen() const { return Pen(); }
    QPen Pen() const;
    void OnPaint(QPainter& p) const;

    IStencilView* View() const { return m_pLabel; }
    CStencilElement* Element(int i) const { return m_apElements[i]; }

private:
    IStencilView* m_pLabel;
    bool m_bValid = false;
    SStencilData m_Data;
    CStencilElement* m_apElements[2];
};
