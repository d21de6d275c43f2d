// The inside of the central preview: the scroll area that pans by dragging and
// reports double clicks, resizes and the right button (source/result swap), and
// the label that paints the picture scaled to its own size with an overview
// inset while panning, the engine's progress texts, the pixel under the cursor
// and a magnifier of the 7 x 7 pixels around it while a colour is picked.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QScrollArea>
#include <QSize>
#include <QString>

class _QScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit _QScrollArea(QWidget* parent);

    QPoint m_PressPos;
    qint32 m_iScrollStartX = 0;
    qint32 m_iScrollStartY = 0;
    bool m_bPressed = false;
    qint32 m_iDragDistance2 = 0;
    bool m_bLeftButton = false;

signals:
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void sizeUpdated();
    void doubleClick();
    void SigSwapImage(bool bOriginal);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

class _QPreviewLabel : public QLabel {
    Q_OBJECT
public:
    _QPreviewLabel(_QScrollArea* scrollArea, QWidget* parent);
    ~_QPreviewLabel() override;

    _QScrollArea* m_pScrollArea = nullptr;
    QLabel* m_pMagnifier = nullptr;
    bool m_bMouseInside = false;
    bool m_bOverviewShown = false;

    // Whether a position picker is picking a colour (the magnifier then follows the
    // cursor); null means never. The main window installs the picker's answer.
    static bool (*s_pColourPicking)();

    // ---- Pure rules, public for the tests ------------------------------------
    // The remaining-time text for a progress 0..1 after `elapsedMs`.
    static QString RemainingTimeText(float progress, float elapsedMs);
    // Whether the overview shows during a drag (and latches).
    static bool OverviewShows(bool alreadyShown, bool pressed, bool leftButton, int dragDistance2, QSize label,
                              QSize area);
    // The 7 x 7 block of a picture around (px, py), clamped inside; false when
    // the picture is smaller than 7 pixels in either direction.
    static bool MagnifierBlock(int px, int py, int pw, int ph, int* cx, int* cy);
    // The three progress texts of the preview-generation mode (empty when none).
    static void PreviewGenerationTexts(int mode, float progress, float elapsedMs, QString* first, QString* second,
                                       QString* third);
    // Draws 7 x 7 ARGB values as 15 x 15 cells into a 105 x 105 ARGB picture.
    static void PixelGrid(const QRgb* values, QRgb* out);

signals:
    void moveSignal(QPoint pos, QRgb rgb);
    void leaveSignal();
    void wheelZoom(qint32 iDelta, QPoint iPos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool HasPicture() const;
    // Label coordinates -> picture pixel (s = Pw / Lw).
    QPoint PicturePixel(QPointF pos) const;
    void PaintOverview(class QPainter& painter);
    void PaintTexts(class QPainter& painter);
    void UpdateMagnifier(QPoint pixel, QPoint globalPos);
    bool PickingColour() const;
};

extern _QPreviewLabel* g_pPreviewImage;
