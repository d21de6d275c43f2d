// HDRPositionPicker: the parameter widget for every operator parameter that is
// not a slider or a blend-mode box: a position, a line of two points, a curve of
// six points, a colour of the colour circle, and the 32 geometry shapes of an
// operator. It holds the parameter's 256 floats exactly as a chain entry stores
// them, shows them in a square display drawn over a small copy of the preview,
// lets the user drag the points, type numbers, or pick a point or a colour on
// the image preview, and emits valueUpdated() when a value is final.
//
// The curve presets, the curve clipboard and curve files live in
// hdrpositionpicker_spline.cpp; the preset table in splinepresets.cpp.
#pragma once

#include "widgets/globalstate.h"

#include <QLabel>
#include <QWidget>

class CPostProcessing;
class QPushButton;
class QSpinBox;
class QStackedWidget;
namespace GUI {
class CComboBox;
}

using f32 = float;

// The square display: reports the mouse in coordinates relative to its size.
class HDRPositionPickerLabel : public QLabel {
    Q_OBJECT
public:
    explicit HDRPositionPickerLabel(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void Relative(const QPointF& p, f32& fx, f32& fy) const;
};

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver {
    Q_OBJECT
public:
    enum EMode : int { eModePosition = 0, eModeLine = 1, eModeTriangle = 2, eModeSpline = 3, eModeColor = 4,
                 eModeGeometry = 5, eModeNone = -1 };
    enum ESplineMode : int { eSplGradation = 0, eSplEffect = 1 };

    static constexpr int VALUES = 256;
    static constexpr int PRESETS = 11;

    HDRPositionPicker(EMode mode, const QString& title, QWidget* parent, ESplineMode splineMode = eSplGradation);

    // Points: SetPos stores unchanged, setPos constrains, stores and redraws.
    void SetPos(float x, float y, unsigned int index);
    void setPos(float x, float y, unsigned int index);
    void GetPos(float* x, float* y, unsigned int index) const;
    // Colour (mode 4 only): 0..255 or 0..1 per channel.
    void SetColor(int r, int g, int b);
    void SetColor(float r, float g, float b);
    void setColor(int r, int g, int b);
    // Geometry shape k: floats 8k..8k+7.
    void SetGeometry(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, unsigned int index);
    void GetGeometry(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2, float* x3, float* y3,
                     unsigned int index) const;
    void GetValues(float* values) const;
    void GetDefaultValues(float* values) const;
    void SetDefaultValue(float x, float y, unsigned int index);
    void SetDefaultValue(int r, int g, int b);
    void SetDefaultValue(float r, float g, float b);
    void ResetToDefaultValues(bool redraw);
    void UpdateDisplay();
    void UpdateExposureSeries();
    void ForceValueUpdate();
    void SetPostProcessing(CPostProcessing* pp) { m_pPostProcessing = pp; }
    CPostProcessing* GetPostProcessing() const { return m_pPostProcessing; }
    void SetDisplayColorMode(unsigned int mode) { m_uiDisplayColorMode = mode; }
    void SetPositionType(unsigned int type) { m_uiPositionType = type; }
    unsigned int GetDisplayColorMode() const { return m_uiDisplayColorMode; }
    unsigned int GetPositionType() const { return m_uiPositionType; }
    void PosToColor(float x, float y, int& r, int& g, int& b) const;
    void ColorToPos(int r, int g, int b, float& x, float& y) const;
    void ClampMinDist(float& x, float& y, unsigned int index) const;

    // Curves (hdrpositionpicker_spline.cpp).
    void SetSplineMode(ESplineMode mode, unsigned int preset);
    void RefreshComboBox();
    void SplineToSettings(const QString& path);
    // False when the file could not be written.
    bool SplineToSettingsChecked(const QString& path);
    void SplineFromSettings(const QString& path);
    // The path of the curve clipboard in the per-user folder.
    static QString ClipboardPath();

    EMode GetMode() const { return m_eMode; }
    ESplineMode GetSplineMode() const { return m_eSplineMode; }
    unsigned int GetSplinePreset() const { return m_uiSplinePreset; }
    int GetActivePoint() const { return m_iActivePoint; }
    const float* Values() const { return m_pfValues; }

    // Children, for the dock and for tests.
    QLabel* TitleLabel() const { return m_pTitleLabel; }
    QStackedWidget* StackedWidget() const { return m_pStackedWidget; }
    QPushButton* PipetteButton() const { return m_pPipetteButton; }
    QPushButton* PositionButton() const { return m_pPositionButton; }
    QSpinBox* SpinBox(int i) const { return m_ppSpinBoxes[i]; }
    QLabel* SpinBoxLabel(int i) const { return m_ppSpinBoxLabels[i]; }
    GUI::CComboBox* GradationComboBox() const { return m_pGradationComboBox; }
    GUI::CComboBox* EffectComboBox() const { return m_pEffectComboBox; }
    QPushButton* ToClipboardButton() const { return m_pToClipboardButton; }
    QPushButton* FromClipboardButton() const { return m_pFromClipboardButton; }
    QPushButton* SaveButton() const { return m_pSaveButton; }
    QPushButton* LoadButton() const { return m_pLoadButton; }
    HDRPositionPickerLabel* Display() const { return m_pDisplay; }

    // The kind of picking in progress: 4 colour, 0 position, -1 none.
    static EMode s_ePickingMode;
    // Curve presets [curve kind][preset][point][x, y]; points 6..127 are (0, 0).
    static const float s_ppppfSplineDefaults[2][PRESETS][128][2];

    // IGlobalStateReceiver (also QObject's event filter slot).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void eventActivate() override;
    void eventDeactivate() override;

signals:
    void valueUpdated();

public slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    void toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // A colour as the picker keeps it: its place in the colour field, then r, g and b as 0..1.
    void StoreColor(int r, int g, int b, float* into) const;
    void SetMode(EMode mode);
    void BuildSplineControls(QWidget* comboParent);
    void BuildSplineButtons(class QVBoxLayout* mainLayout);
    int PointCount() const;
    void PickButtonClicked(QPushButton* button, bool& underMouse);

    bool m_bShownOnce = false;
    EMode m_eMode = eModeNone;
    float m_pfValues[VALUES] = {};
    float m_pfDefaultValues[VALUES] = {};
    ESplineMode m_eSplineMode = eSplGradation;
    unsigned int m_uiSplinePreset = 1;
    unsigned int m_uiDisplayColorMode = 0;
    unsigned int m_uiPositionType = 0;
    int m_iActivePoint = -1;
    CPostProcessing* m_pPostProcessing = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QStackedWidget* m_pStackedWidget = nullptr;
    QPushButton* m_pPipetteButton = nullptr;
    QPushButton* m_pPositionButton = nullptr;
    QLabel* m_ppSpinBoxLabels[3] = {};
    QSpinBox* m_ppSpinBoxes[3] = {};
    GUI::CComboBox* m_pGradationComboBox = nullptr;
    GUI::CComboBox* m_pEffectComboBox = nullptr;
    QPushButton* m_pToClipboardButton = nullptr;
    QPushButton* m_pFromClipboardButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pLoadButton = nullptr;
    HDRPositionPickerLabel* m_pDisplay = nullptr;
    QWidget* m_pButtonPage = nullptr;
    bool m_bPressedOnPreview = false;
    bool m_bPipetteUnderMouse = false;
    bool m_bPositionUnderMouse = false;
};
