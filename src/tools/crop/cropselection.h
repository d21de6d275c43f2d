// The crop view's rectangle model: the image frame in label pixels, the default
// and the current selection, the nine handles that drag its edges or move it,
// and aspect keeping. Free of widgets: events arrive as a position and buttons,
// and the handle size, the aspect and the crop data come through a small host.
#pragma once

#include "tools/crop/cropratio.h"
#include "tools/crop/cropdata.h"
#include "widgets/GUI_HelperTypes.h"

#include <QPoint>
#include <QRect>
#include <QVector>

namespace Crop {
// What a refresh of the crop window brings in line besides the view's preview,
// frame and handles, which every refresh renders anew.
enum EUpdate : quint32 {
    eUPDATE_VIEW = 0x00,     // the view only: mouse moves and keyboard steps
    eUPDATE_CONTROLS = 0x01, // also the top and bottom controls
    eUPDATE_FOCUS = 0x02,    // with the controls: the focus may leave an aspect input for the list
    eUPDATE_ALL = eUPDATE_CONTROLS | eUPDATE_FOCUS,
};
} // namespace Crop

// What the selection and its view read of the dialog that holds them.
class ICropSelectionHost {
public:
    virtual ~ICropSelectionHost() = default;
    virtual int HandleSize() const = 0;
    virtual const CAspectRatio& AspectRatio() const = 0;
    virtual const SCropData& GetCropData() const = 0;
};

// A mouse event as the model needs it.
struct SCropMouse {
    QPoint pos;
    Qt::MouseButton button = Qt::NoButton; // the button that changed
    Qt::MouseButtons buttons = Qt::NoButton; // the buttons held after the event
};

class CCropSelection;

class CCropHandle {
public:
    enum EAlignment : unsigned int { eLEFT = 1, eTOP = 2, eRIGHT = 4, eBOTTOM = 8, eCENTER = 16 };

    explicit CCropHandle(CCropSelection* pSelection);
    void Reset();
    void SetEnable(bool bEnable) { m_bEnable = bEnable; }
    bool IsEnabled() const { return m_bEnable; }
    void SetAlignment(unsigned int uiAlignment) { m_uiAlignment = uiAlignment; }
    unsigned int GetAlignment() const { return m_uiAlignment; }
    void SetPos(const QPoint& pos) { m_Pos = pos; }
    QPoint GetPos() const { return m_Pos; }
    QPoint GetOffset() const { return m_Offset; }
    bool IsActive() const { return m_bEnable && m_bActive; }
    bool IsHover() const { return m_bEnable && m_bHover; }
    bool IsCorner() const;
    int HitDistance() const;
    bool IsHitting(const QPoint& pos) const;
    void OnMousePressEvent(const SCropMouse& e);
    void OnMouseMoveEvent(const SCropMouse& e);
    void OnMouseReleaseEvent(const SCropMouse& e);
    void OnLeaveEvent();

private:
    void UpdateHover(const SCropMouse& e);
    void Release();

    CCropSelection* m_pSelection;
    bool m_bEnable = false;
    bool m_bHover = false;
    bool m_bActive = false;
    unsigned int m_uiAlignment = 0;
    QPoint m_Pos;
    QPoint m_Offset;
};

class CCropSelection {
public:
    static constexpr unsigned int uiHANDLE_COUNT = 9;
    static constexpr unsigned int uiNO_HANDLE = ~0u;
    using Rect = Helper::SRangedRect<int>;

    explicit CCropSelection(const ICropSelectionHost* pHost);
    ~CCropSelection();
    CCropSelection(const CCropSelection&) = delete;
    CCropSelection& operator=(const CCropSelection&) = delete;

    void Reset();
    void SetFrame(const Rect& frame);
    Rect GetDefaultSelection(const Rect& frame) const;
    void Update();
    bool HasSelection() const;
    bool HasDefaultSelection() const;
    bool IsHitting(const QPoint& pos) const;
    Helper::SRangedRectRel GetRel() const;
    void OnMoveSelection(const QPoint& delta);
    // The step of keyboard move code 0..11 (left, right, up, down by 1, 5, 10); (0, 0) otherwise.
    static QPoint MoveDelta(int iCode);
    void OnMousePressEvent(const SCropMouse& e);
    void OnMouseMoveEvent(const SCropMouse& e);
    void OnMouseReleaseEvent(const SCropMouse& e);
    void OnLeaveEvent();
    bool KeepAspect() const { return AspectValue() > 0.f; }
    unsigned int GetActiveHandle() const;
    bool IsHandleActive() const { return GetActiveHandle() < uiHANDLE_COUNT; }
    bool AdjustAspectOnEdge(CCropHandle::EAlignment eEdge, QRect& r) const;

    int HandleSize() const { return m_pHost->HandleSize(); }
    int HandleSizeLarge() const { return 3 * HandleSize(); }
    int SizeMin() const { return 4 * HandleSizeLarge() + 4; }

    const Rect& Frame() const { return m_Frame; }
    const Rect& Selection() const { return m_Selection; }
    const Rect& DefaultSelection() const { return m_DefaultSelection; }
    const CCropHandle& Handle(unsigned int i) const { return *m_apHandles[i]; }

    bool m_bCropAllowed = false;
    float m_fRatioMin = 1.f;
    float m_fRatioMax = 1.f;
    int m_iSpiralOrientation = -1;
    QVector<int> m_vecDrawnColumns;
    QVector<int> m_vecDrawnRows;

private:
    float AspectValue() const { return m_pHost->GetCropData().fAspectRatio; }
    void Drag(unsigned int uiHandle, const QPoint& mousePos);

    const ICropSelectionHost* m_pHost;
    Rect m_Frame;
    Rect m_DefaultSelection;
    Rect m_Selection;
    CCropHandle* m_apHandles[uiHANDLE_COUNT] = {};
};

class QPainter;

// Painting of the selection, its handles and guides (cropselection_paint.cpp).
namespace CropPaint {
// The outline, the guides and, unless a handle is grabbed, the handles.
void PaintSelection(QPainter& painter, CCropSelection& selection, const SCropData& data);
// The handle's corner bracket or side bar outline, in label pixels.
QVector<QPoint> HandleOutline(const CCropHandle& handle, int handleSize);
} // namespace CropPaint
