// The stencil view's zoom and pan: which part of the image the view shows and
// where the image lies on screen. The zoom factor 1 fits the whole image into
// the view; editing is allowed only once the smallest stencil is at least
// fRADIUS_MIN pixels on screen. It reads the view's rectangle and the image's
// size from the frame it is handed, so it never holds a stale size.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// What the viewport is laid into.
class IStencilFrame {
public:
    virtual ~IStencilFrame() = default;
    // The view's usable rectangle; empty while it is too small.
    virtual QRectF ViewRect() const = 0;
    // The image's size in pixels; empty without an image.
    virtual QSizeF ImageSize() const = 0;
};

class CStencilViewport {
public:
    static constexpr float fZOOM_DELTA = 1.1f;
    static constexpr float fZOOM_MAX = 10.0f;
    static constexpr float fRADIUS_MIN = 6.0f;

    explicit CStencilViewport(const IStencilFrame* frame) : m_pFrame(frame) {}

    void Reset();
    // The screen position of an image-relative point; (0, 0) before the first layout.
    QPointF GetImagePos(const QPointF& rel) const;
    // A relative radius in screen pixels; 0 before the first layout.
    float RadiusRelToRadius(float r) const;
    bool IsStencilEditEnabled() const;
    // The part of the image the view shows, relative (for the radar).
    QRectF GetZoomRect() const;
    float GetZoomFactor() const { return m_fZoomFactor; }
    float GetZoomFactorMax() const;
    void SetZoomFactor(float z);
    // Zooms by a factor and lays the image out again; nothing without an image.
    void Zoom(float f);
    // The zoom at which editing starts, at least 1.
    float CalcEnableZoomFactor() const;
    // Just past the editing threshold, or 1 when the fitted image allows editing.
    void SetInitialZoom();
    // The zoom as the slider's fraction 0..1 on a logarithmic scale, and back.
    float GetZoomStrengthRel() const;
    void SetZoomStrengthRel(float s);
    // Lays the image out for the zoom and centre, clamping the centre to the image.
    void CalcParam();

    QPointF CenterRel() const { return m_CenterRel; }
    void SetCenterRel(const QPointF& c) { m_CenterRel = c; }
    QRectF ImageAera() const { return m_RectImageAera; }
    QRectF SourceRect() const { return m_RectSource; }
    QSizeF AspectTransform() const { return m_AspectTransform; }
    // The centre's range per axis: start and width.
    const double* XLimit() const { return m_XLimit; }
    const double* YLimit() const { return m_YLimit; }

    // Panning follows the mouse's relative position in the view.
    void StartPan(const QPointF& mouseRel);
    void PanTo(const QPointF& mouseRel);
    void EndPan();
    bool IsPanning() const { return m_bPanning; }
    QPointF LastMousePosRel() const { return m_LastMousePosRel; }

private:
    bool HasImage() const { return !m_pFrame->ImageSize().isEmpty(); }
    QSizeF FittedSize() const;

    const IStencilFrame* m_pFrame;
    float m_fZoomFactor = 1.0f;
    bool m_bPanning = false;
    QPointF m_CenterRel{0.5, 0.5};
    QSizeF m_AspectTransform{1, 1};
    QPointF m_LastMousePosRel{0, 0};
    QRectF m_RectSource;
    QRectF m_RectImageAera;
    double m_XLimit[2] = {0, 0}; // left, width
    double m_YLimit[2] = {0, 0}; // top, height
};
