// HDRWebAnimArea: the web animation "Web-Animationen", a title, an author and a JPEG
// quality for the main window's web animation of the result. The save button asks
// for the animation with the area's values; the dock hands them to its host, which
// renders the frames and writes the page. The area is built hidden and keeps
// nothing between runs.
#pragma once

#include "postprocessing/toolarea.h"

class HDRSlider;
class QPushButton;
namespace GUI {
class QLineEditExt;
}

// What the web animation shows: title, author and the JPEG quality 10..100.
struct SWebAnimValues {
    QString title;
    QString author;
    int quality = 80;
};

class HDRWebAnimArea : public HDRToolArea {
    Q_OBJECT
public:
    explicit HDRWebAnimArea(QWidget* parent);

    SWebAnimValues Values() const;
    // The slider's fraction back on 10..100.
    int WebAnimQuality() const;

    GUI::QLineEditExt* WebAnimTitleLineEdit = nullptr;
    GUI::QLineEditExt* WebAnimAutorLineEdit = nullptr;
    HDRSlider* WebAnimQualitySlider = nullptr;
    QPushButton* WebAnimSaveButton = nullptr;

    // Without effect in this edition.
    void SetWebAnimDetailsByButtonsState() {}
    void InitializeVRMLExportArea() {}

public slots:
    // Ask for the animation, as pictures or as a video.
    void webAnimSaveButtonClicked() { emit saveRequested(Values(), false); }
    void webAnimVideoSaveButtonClicked() { emit saveRequested(Values(), true); }
    // Buttons without content in this edition.
    void webAnimResetButtonClicked() {}
    void webAnimDetailsButtonClicked() {}
    void webAnimAnaglyphButtonClicked() {}
    void webAnim3DButtonClicked() {}
    void webAnimLightButtonClicked() {}
    void webAnimFocusButtonClicked() {}
    void vrmlResetButtonClicked() {}
    void vrmlExportButtonClicked() {}

signals:
    // The animation is to be written, as a video with `video`.
    void saveRequested(const SWebAnimValues& values, bool video);
};
