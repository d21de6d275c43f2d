// The panorama viewer: the current result taken as a 360-degree equirectangular
// panorama, shown as the perspective a viewer in its centre would see. Dragging
// turns the view (the further from the press point, the faster), the wheel zooms,
// a tour swings it automatically, and both mouse axes can be inverted; the two
// inversion choices live in "panorama.ini" in the per-user folder.
#pragma once

#include "views/viewerframe.h"

#include <functional>

class QPushButton;

class HDRPanoramaView : public HDRViewerDialog {
    Q_OBJECT
public:
    // The 16-bit RGB result with its size, or null without a document.
    using ResultSource = std::function<unsigned short*(int* width, int* height)>;

    explicit HDRPanoramaView(QWidget* parent);
    void SetResultSource(ResultSource source) { m_Source = std::move(source); }
    // The settings file of the inversion choices.
    static QString SettingsFile();

    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* VertikalInvertButton() const { return m_pVertikalInvertButton; }
    QPushButton* HorizontalInvertButton() const { return m_pHorizontalInvertButton; }
    QPushButton* AutomaticButton() const { return m_pAutomaticButton; }
    QPushButton* ExitButton() const { return m_pExitButton; }

    float m_fYaw = 0.0f;
    float m_fPitch = 0.0f;
    float m_fYawSpeed = 0.0f;
    float m_fPitchSpeed = 0.0f;
    float m_fZoom = 1.0f;
    float m_fZoomTarget = 1.0f;
    bool m_bRedraw = true;
    bool m_bAutomatic = false;
    int m_iTourCounter = 0;
    bool m_bVertikalInvert = false;
    bool m_bHorizontalInvert = false;

public slots:
    void calcView() override;
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void wheelZoom(qint32 iDelta);
    void resetClicked();
    void autoClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void MouseInvertFromSettings();
    void MouseInvertToSettings();

protected:
    void showEvent(QShowEvent* e) override;
    bool DrawFrame(QImage& frame) override;

private:
    void StopTour();

    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pVertikalInvertButton = nullptr;
    QPushButton* m_pHorizontalInvertButton = nullptr;
    QPushButton* m_pAutomaticButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    ResultSource m_Source;
};
