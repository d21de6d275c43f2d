// HDRRadarArea: the magnifier "Lupe", a 262 x 196 picture of the image before
// post-processing beside the same place after it, at the spot the central preview
// reports under the mouse. It can be locked in place, and a click on the picture
// switches between the split and the side-by-side layout.
#pragma once

#include "widgets/hdrcollapsible.h"

#include <cstdint>

class _QRadarLabel;

// What the magnifier shows: its position, the coordinates last passed to its
// update, its view mode and lock.
struct SRadarValues {
    float x = 0.5f, y = 0.5f;
    float lastX = 0.5f, lastY = 0.5f;
    int mode = 0;
    bool locked = false;
};

class HDRRadarArea : public HDRCollapsible {
    Q_OBJECT
public:
    explicit HDRRadarArea(QWidget* parent);

    SRadarValues Values() const;
    // Moves the magnifier to (x, y) times the image size mode unless it is locked or
    // the call is (-1, -1), then repaints it from the master and processed buffers.
    void UpdateRadarLabel(float x, float y);
    void SetRadarPosition(float x, float y);
    // Centre, unlocked, mode 0; no repaint.
    void ResetRadarLabel();
    // Shows the empty picture.
    void ClearRadarLabel();
    void ShowRadarPicture(const uint32_t* picture);
    // Toggles the lock while the mouse is over the preview.
    void ToggleLock();

    float m_fRadarX = 0.5f, m_fRadarY = 0.5f;
    bool m_bRadarLocked = false;
    int m_iRadarMode = 0;
    float m_fRadarLastX = -1.0f, m_fRadarLastY = -1.0f;
    int m_iRadarRedraws = 0;
    int m_iRadarPaints = 0; // pictures painted from the two buffers
    _QRadarLabel* m_pRadarLabel = nullptr;

public slots:
    // Switches between the split and the side-by-side layout.
    void RadarLabelClicked();
};
