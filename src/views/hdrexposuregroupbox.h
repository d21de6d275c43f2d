// One exposure of the current series in the exposure dock: its file name as
// title, a check mark for "active", the colour and weight-map thumbnails, a
// delete button and the global-weight and exposure-value sliders. The box
// changes nothing itself: every control becomes a signal carrying the exposure,
// and the main window acts on the series. What the box asks of the main window
// and the dock directly goes through a narrow host they register.
#pragma once

#include <QGroupBox>

class CExposure;
class HDRExposureGroupBox;
class HDRExposureLabel;
class HDRSlider;
class QCheckBox;
class QLabel;
class QPushButton;

// The program's float type in signal signatures: the dock connects by signature string.
using f32 = float;

// The main window's and the exposure dock's services the box calls.
class IExposureGroupBoxHost {
public:
    virtual ~IExposureGroupBoxHost() = default;
    // Clears the selected mark of every box of the exposure dock.
    virtual void ClearAllSelectedExposureDockStates() = 0;
    // 0, 1 or 2 for the dock's own boxes, -1 for any other.
    virtual int GetGroupboxIndexByPointer(HDRExposureGroupBox* box) = 0;
    // Recomputes the series result (and shows it when `updateDisplay`).
    virtual void UpdateHDRForced(bool updateDisplay) = 0;
};

class HDRExposureGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit HDRExposureGroupBox(QWidget* parent);

    // Shows the exposure, or empties and hides the box for null. With `refresh`
    // only the thumbnails of a non-null exposure are redrawn.
    void SetExposure(CExposure* exposure, bool refresh);
    void SetLabelHighlights(bool colour, bool weightmap);
    // No weight colour (-1) in this edition.
    int GetWeightColor() const { return -1; }
    // Shows the filler; a box already showing it is emptied first.
    void MakeSyntheticClickable();

    // Null until the main window registers; without it clearing the selected
    // marks and moving an exposure do nothing.
    static IExposureGroupBoxHost* s_pHost;

    CExposure* m_pExposure = nullptr;
    QLabel* m_pMasterLabel = nullptr;
    QCheckBox* m_pSyntheticCheckBox = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    HDRExposureLabel* m_pColourLabel = nullptr;
    HDRExposureLabel* m_pWeightmapLabel = nullptr;
    HDRSlider* m_pGlobalWeightSlider = nullptr;
    HDRSlider* m_pExposureValueSlider = nullptr;
    QWidget* m_pSpacer = nullptr;
    bool m_bSelected = false;
    bool m_bStyled = false;

signals:
    void activateExposure(CExposure*, bool);
    void syntheticExposure(CExposure*);
    void deleteExposure(CExposure*);
    void displayExposureColour(CExposure*);
    void displayExposureWeightmap(CExposure*);
    void selectWeightColor();
    void globalWeightChanged(CExposure*, f32);
    void synExposureValueChanged(CExposure*, f32);

public slots:
    void activateClicked(bool checked);
    void syntheticClicked();
    void deleteClicked();
    void labelClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();
    void upButtonClicked();
    void downButtonClicked();
    void setMasterClicked() {}

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CreateThumbnailRow();
    void CreateFlagRow();
    void CreateSliders();
    void RedrawThumbnails(CExposure* exposure);
    void ShowExposure(CExposure* exposure);
    void ShowNone();
    void ClearSelectedStates();
    // Swaps this box's exposure with the one `step` places away in the series.
    void MoveBy(int step);
};
