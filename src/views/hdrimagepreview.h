// HDRImagePreview: the main window's central widget. It owns the scroll area
// and the picture label, fills the preview tool bar with the mode, refresh,
// zoom and geometry controls, shows a status bar under the picture (size,
// camera, cursor position, colour) and keeps the zoom as an integer percentage.
// Every picture shown in the centre goes through SetPixmap. The preview knows
// neither the window nor the docks: what they must hear leaves it as signals.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QWidget>

class HDRSlider;
class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class QVBoxLayout;
class _QPreviewLabel;
class _QScrollArea;

// The zoom and scroll rules, free of widgets (zoom z in percent, 5..1000).
namespace PreviewZoom {
constexpr int kMin = 5;
constexpr int kMax = 1000;
int Clamp(int z);
int ZoomIn(int z);
int ZoomOut(int z);
// One wheel step; only the sign of the delta counts.
int Wheel(int z, int delta);
// Fit a w x h picture into a W x H view at 99 % of the limiting side.
int Fit(int W, int H, int w, int h);
// Scroll value that puts the fraction x of the picture in the middle of a view of
// `viewSize` on a bar of `maximum`.
int MoveValue(float x, int viewSize, int maximum);
// The picture fraction at the middle of the view.
float PositionOf(int value, int viewSize, int maximum);
} // namespace PreviewZoom

// What the status bar shows of the open document.
struct SPreviewDocument {
    QString strMasterPath;
    int iFullWidth = 0, iFullHeight = 0;       // the series' full size
    int iWorkingWidth = 0, iWorkingHeight = 0; // preview size in preview mode, else full
    int iISO = -1;
    QString strCameraModel;
};

class HDRImagePreview : public QWidget {
    Q_OBJECT
public:
    HDRImagePreview(QWidget* parent, QToolBar* toolBar, QToolBar* secondToolBar);
    ~HDRImagePreview() override;

    void SetPixmap(const QPixmap& pixmap);
    void Clear();
    void FitToScreen();
    // Shows the picture at zoom z percent (clamped), fit to screen off.
    void ShowAtZoom(int z);
    void CenterImageToScreen();
    void MoveToPosition(float x, float y);
    void GetPosition(float* x, float* y);
    void SetIsHistogram(bool on);
    bool IsHistogram() const { return m_bIsHistogram; }
    void SetRefreshButtonEnabled(bool enabled);
    void SetNextRefreshButtonEnabledIgnore(bool ignore) { m_bIgnoreNextRefreshEnable = ignore; }
    bool GetRefreshButtonEnabled() const;
    void SetInitialButtonState();
    void SetPreviewButtonVisible(bool visible);
    void SetRadiusText(QString text) { m_strRadiusText = text; }
    void SetDisplayText(QString text) { m_strDisplayText = text; }
    void EnableShowLimits() {}
    void DisableShowLimits() {}
    void EnableShowHeatmap() {}
    void DisableShowHeatmap() {}
    int Zoom() const;
    QSize PixmapSize() const { return m_PixmapSize; }

    // The document the status bar describes; false without one. Replaceable (tests).
    static bool (*s_pDocumentInfo)(SPreviewDocument* info);

    QPushButton* m_pPreviewModeButton = nullptr;
    QAction* m_pPreviewModeAction = nullptr;
    QPushButton* m_pRealTimeButton = nullptr;
    QPushButton* m_pRefreshButton = nullptr;
    bool m_bIgnoreNextRefreshEnable = false;
    unsigned char m_FrameColor[3] = {46, 46, 46};
    HDRSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pActualSizeButton = nullptr;
    QPushButton* m_pFitToScreenButton = nullptr;
    QPushButton* m_pAdditionalButton = nullptr;
    QWidget* m_pAdditionalSpacer = nullptr;
    QAction* m_pAdditionalSpacerAction = nullptr;
    QPushButton* m_pMirrorButton = nullptr;
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pRotateLeftButton = nullptr;
    QPushButton* m_pRotateRightButton = nullptr;
    _QScrollArea* m_pScrollArea = nullptr;
    _QPreviewLabel* m_pPreviewLabel = nullptr;
    QSize m_PixmapSize{-1, -1};
    bool m_bIsHistogram = false;
    bool m_bAmbientFrame = false;
    QLabel* m_pSizeLabel = nullptr;
    QLabel* m_pCameraLabel = nullptr;
    QLabel* m_pPositionCaption = nullptr;
    QLabel* m_pPositionLabel = nullptr;
    QLabel* m_pRedLabel = nullptr;
    QLabel* m_pGreenLabel = nullptr;
    QLabel* m_pBlueLabel = nullptr;
    QLabel* m_pColorSwatch = nullptr;
    QString m_strDisplayText;
    QString m_strRadiusText;

    // Names the main window used before this widget existed.
    QPushButton*& m_pFitButton = m_pFitToScreenButton;
    bool& m_bFrameColor = m_bAmbientFrame;
    int m_iZoomSteps = 0;         // zoom-ins minus zoom-outs, for the shortcut wiring
    int m_iActualSizeClicks = 0;  // actual-size requests

public slots:
    void zoomOutClicked();
    void zoomInClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void wheelZoom(qint32 iDelta, QPoint iPos);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void doubleClick();
    void previewModeToggled(bool bEnabled);
    void realTimeModeToggled(bool bEnabled);
    void sliderValueUpdated();
    void resizeLabel(bool bKeepScrollBarPos);
    void updateFrameColor(bool bAmbient);
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();
    void updateStatusBar(QPoint pos, QRgb rgb);
    void clearStatusBar();
    void additionalButtonToggled(bool bChecked);
    void OnSwapImage(bool bSource);

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void weightSliderUpdated();
    void brushOpacitySliderUpdated();
    void brushSliderUpdated();
    void drawQuit();
    // The mode buttons, before the preview's own handling.
    void previewModeSwitched(bool bEnabled);
    void realTimeModeSwitched(bool bEnabled);
    void refreshRequested();
    // The geometry buttons.
    void mirrorRequested();
    void flipRequested();
    void rotateLeftRequested();
    void rotateRightRequested();
    // The right mouse button: show the source (true) or the result; the receiver
    // hands the picture back through SetPixmap.
    void swapImageRequested(bool bSource);
    // The picture fraction (0..1) under the cursor, for the magnifier of the dock.
    void radarPositionChanged(float x, float y);

private:
    // Construction steps, in this order.
    void BuildControls();
    void ConnectControls();
    void PlaceControls(QToolBar* toolBar);
    void BuildImageArea(QVBoxLayout* layout);
    void BuildStatusRow(QVBoxLayout* layout);

    void SetZoom(int z);
    void SetButtonIconsByState();
};

extern HDRImagePreview* g_pHDRImagePreview;
