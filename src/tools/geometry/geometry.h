// An interactive selective-area shape on the geometry canvas, with its eight
// resize handles. All coordinates are canvas pixels; the canvas supplies the
// image frame (where the image is shown) and the frame around it.
#pragma once

#include "tools/geometry/geometrydata.h"
#include "widgets/GUI_HelperTypes.h"

#include <QColor>
#include <QObject>
#include <QPainter>
#include <QPoint>

class CGeometry;
class HDRPositionPicker;
class QEvent;
class QMouseEvent;

// Which shapes' masks the canvas overlays on the result.
enum EDisplayGeometries : int {
    eDISPLAY_NONE = 0,   // no mask
    eDISPLAY_SINGLE = 1, // the hovered, selected or edited shapes'
    eDISPLAY_ALL = 2,    // every shape's
};

// What a shape needs of its canvas.
class IGeometryCanvas {
public:
    virtual ~IGeometryCanvas() = default;
    // Both frame getters return references that the shape passes on to its own callers, so an
    // implementation must return a stored rectangle, not a temporary.
    virtual const Helper::SRangedRect<int>& GetImageFrame() const = 0;
    virtual const Helper::SRangedRect<int>& GetFrame() const = 0;
    virtual bool IsHittingFrame(const QPoint& p) const = 0;
    // The canvas answers by deselecting each of its shapes, the caller included, so a shape that
    // is about to select itself has to call this before it changes its own state.
    virtual void DeselectGeometries() = 0;
    virtual bool ShowGeometries() const = 0;
    // An EDisplayGeometries value.
    virtual int DisplayGeometriesMode() const = 0;
    // Milliseconds within the flash period, [0, 2000).
    virtual float FlashTime() const = 0;
};

// Declared ahead because handle and control refer to each other: the handle points back to its
// control, which holds the array of handles.
class CSizeControl;

// One square of the resize frame. Every inline getter is masked by m_bVisible, so a hidden handle
// reports inactive, not hovered, alignment 0 and position (0, 0), whatever its fields still hold.
class CSizeHandle {
public:
    // Alignment bits.
    enum : unsigned int { eLEFT = 1, eTOP = 2, eRIGHT = 4, eBOTTOM = 8 };

    // Alignment bits combine for corners: eLEFT | eTOP gives 3, eRIGHT | eBOTTOM gives 12. A side
    // handle carries a single bit.
    CSizeHandle(CSizeControl* control, unsigned int alignment);
    void Reset();
    void Update();
    void Draw(QPainter& p);
    void DrawCorner(QPainter& p, int sx, int sy);
    void DrawSide(QPainter& p, bool horizontal);
    void OnMousePressEvent(const QMouseEvent* e);
    void OnMouseMoveEvent(const QMouseEvent* e);
    void OnMouseReleaseEvent(const QMouseEvent* e);
    void OnLeaveEvent(const QEvent* e);

    bool IsActive() const { return m_bVisible && m_bActive; }
    bool IsMouseOver() const { return m_bVisible && m_bMouseOver; }
    bool IsVisible() const { return m_bVisible; }
    // Zero is also the value that stands for the centre in GetMinHandleDistance, so test
    // IsVisible() first where the two must be told apart.
    unsigned int GetAlignment() const { return m_bVisible ? m_uiAlignment : 0; }
    // (0, 0) is a real canvas position too; only IsVisible() tells whether the result means
    // anything.
    QPoint GetPos() const { return m_bVisible ? m_Pos : QPoint(0, 0); }
    int GetHitDistance() const;
    bool IsHitting(const QPoint& p) const;

private:
    // Back pointer only; the handle has no destructor that would free it.
    CSizeControl* m_pSizeControl;
    unsigned int m_uiAlignment;
    bool m_bVisible = false;
    bool m_bMouseOver = false;
    bool m_bActive = false;
    QPoint m_Pos;
    QPoint m_PressOffset;
};

// Groups the eight handles of one shape and gives the shape a single place to send resets,
// updates, painting and mouse events.
class CSizeControl {
public:
    static constexpr unsigned int kHANDLES = 8;

    explicit CSizeControl(CGeometry* geometry);
    ~CSizeControl();
    // Not copyable: a copy would share the raw handle pointers, and those handles would still
    // point back to the first control.
    CSizeControl(const CSizeControl&) = delete;
    CSizeControl& operator=(const CSizeControl&) = delete;

    void Reset();
    void Update();
    void Draw(QPainter& p) const;
    void OnMousePressEvent(const QMouseEvent* e);
    void OnMouseMoveEvent(const QMouseEvent* e);
    void OnMouseReleaseEvent(const QMouseEvent* e);
    void OnLeaveEvent(const QEvent* e);

    bool IsActive() const;
    bool IsMouseOver() const;
    // The distance from the handle of that alignment to its nearest neighbour in
    // its row or column (the centre counting as alignment 0); INT_MAX when hidden.
    int GetMinHandleDistance(unsigned int alignment) const;
    static int DetermineMinDistane(int current, unsigned int a, unsigned int b, const QPoint& pa, const QPoint& pb);

    CGeometry* Geometry() const { return m_pGeometry; }
    // Returns null for an index of 8 or more. A negative int converts to a large unsigned value
    // and gets null as well.
    const CSizeHandle* Handle(unsigned int i) const { return i < kHANDLES ? m_apHandles[i] : nullptr; }

private:
    // Every handle in construction order.
    template <typename F>
    void ForEach(F f) const;

    CGeometry* m_pGeometry;
    CSizeHandle* m_apHandles[kHANDLES];
};

class CGeometry : public QObject {
    Q_OBJECT
public:
    // The numeric order matters: IsSelected() tests for eSELECTED or above, so dragging and
    // resizing count as selected. A new state must be placed on the right side of that limit.
    enum EState : int32_t { eIDLE = 0, eMOUSE_OVER = 1, eSELECTED = 2, eDRAGGING = 3, eRESIZING = 4 };
    static constexpr int kCENTER_HIT = 30;

    CGeometry(IGeometryCanvas* canvas, unsigned int index);
    ~CGeometry() override;

    void Reset();
    void SetDefaults(bool positive);
    void SetDefaultPosition();
    const SGeometryData& GetData() const { return m_Data; }
    // Takes the start of the whole kGEOMETRY_FLOATS array, not of one record: the canvas passes
    // the same pointer to all its shapes.
    void GetData(float* records) const;
    void GetData(HDRPositionPicker* picker) const;
    void SetData(const HDRPositionPicker* picker);
    void SetData(const SGeometryData& data);
    void CopyData(const CGeometry& other);

    QPoint GetCenter() const;
    QPoint GetRadius() const;
    Helper::SRangedRect<int> GetDimension() const;
    void SetPos(const QPoint& p);
    void SetRadius(const QPoint& r);
    void Move(const QPoint& offset);
    void Drag(bool start, const QPoint& p);
    void Resizing(bool start);
    void Select(bool select);
    void Select();
    void Deselect();

    bool IsInUse() const { return m_Data.IsInUse(); }
    bool IsSelected() const { return m_eState >= eSELECTED; }
    // Hovering is enough here, so a highlighted shape need not be selected.
    bool IsHighlighted() const { return m_eState != eIDLE; }
    // True just in the two states below eSELECTED, which makes it the opposite of IsSelected().
    bool IsCenterHitEnabled() const { return m_eState == eIDLE || m_eState == eMOUSE_OVER; }
    EState State() const { return m_eState; }
    unsigned int Index() const { return m_uiIndex; }

    bool IsHittingCenter(const QPoint& p) const;
    bool IsHittingDimension(const QPoint& p) const;
    bool IsHitting(const QPoint& p) const;
    int GetMinHandleDistance(unsigned int alignment) const;
    void Update();

    void OnMousePressEvent(const QMouseEvent* e, bool force);
    void OnMouseMoveEvent(const QMouseEvent* e);
    void OnMouseReleaseEvent(const QMouseEvent* e);
    void OnLeaveEvent(const QEvent* e);
    void OnPaint(QPainter& p) const;

    QColor GetColor() const;
    QColor GetLineColor() const;
    QPainter::CompositionMode GetLineCompositionMode(const QPainter& p) const;

    // Forwarded without a null check, so the shape needs a valid canvas for as long as its frames
    // are asked for.
    const Helper::SRangedRect<int>& GetImageFrame() const { return m_pLabel->GetImageFrame(); }
    const Helper::SRangedRect<int>& GetFrame() const { return m_pLabel->GetFrame(); }
    IGeometryCanvas* Canvas() const { return m_pLabel; }
    const CSizeControl& SizeControl() const { return *m_pSizeControl; }

signals:
    void SigUpdateGeometry();
    void SigSelectionChanged();

private:
    void HandleMove(const QMouseEvent* e);
    void DrawBoundery(QPainter& p) const;
    void DrawDimension(QPainter& p) const;
    void DrawCenter(QPainter& p) const;
    void DrawSizeControls(QPainter& p) const;

    unsigned int m_uiIndex;
    // Typed as the interface, so the shape depends on no widget class.
    IGeometryCanvas* m_pLabel;
    EState m_eState = eIDLE;
    QPoint m_DragOffset;
    CSizeControl* m_pSizeControl;
    // Sizes and centre are kept as fractions, not pixels, so they stay valid when the canvas
    // changes size.
    SGeometryData m_Data;
};
