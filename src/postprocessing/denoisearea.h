// HDRDenoiseArea: the denoise area "Rauschverhalten" of the post-processing dock:
// the shot's ISO, the measured noise of source and result as percentages and ISO
// icons, the measuring-area and preset buttons, the three levels of the automatic
// choice, the colour space whose luminance weights the engine denoises in, and the
// display modes that turn the result into a channel view.
//
// The area measures and chooses nothing. The document writes the source values
// after a load (the area is the program's Model::INoiseDisplay) and the processing
// controller the result values after each run; both may do so from the batch
// thread, so every write is carried out on the area's thread and the noise values
// are atomics that any thread may read. The preset buttons ask for a choice by
// signal; HDRAutoDenoise (autodenoise.h) makes it.
#pragma once

#include "app/noisedisplay.h"
#include "postprocessing/toolarea.h"

#include <atomic>
#include <mutex>

class HDRSlider;
class QLabel;
class QPushButton;

// What the denoise area shows and the pipeline reads of it.
struct SDenoiseValues {
    int channelShowMode = 0;          // 0 RGB, 1 luminance, 2 colour map, 3 red, 4 green, 5 blue, 6 difference
    bool luminanceFromImage = false;  // colour-space button Auto checked
    float difference = 0.0f;          // the difference slider: 0 at 100 %, 1 at 200 %
    float sourceNoise = 0.0f;
    float resultNoise = 0.0f;
    float beforeIso = 0.0f;           // the ISO of the source's step, or of the last automatic choice
    int autoLevel = 2;                // the checked level 1 weich, 2 homogen, 3 körnig; 0 for none
};

class HDRDenoiseArea : public HDRToolArea, public Model::INoiseDisplay {
    Q_OBJECT
public:
    explicit HDRDenoiseArea(QWidget* parent);
    ~HDRDenoiseArea() override;

    SDenoiseValues Values() const;
    // Display mode 0 RGB .. 6 difference (the last checked button wins).
    int GetDeNoiseChannelShowMode() const;
    // True while colour-space button 0 (Auto) is checked.
    bool IsDenoiseRGBBFromImage() const;
    // The difference slider as a fraction: 0 at 100 %, 1 at 200 %.
    float DifferenceSliderValue() const;
    // The checked level of the automatic choice (the last checked wins), 0 for none.
    int AutoLevel() const;

    // The noise values; written on the area's thread, readable from any.
    float GetDeNoiseSourceValue() const;
    // What the automatic walk reads of the source, its noise the source value; the
    // noisiest band's value 0 when not measured.
    AutomaticDenoise::SSourceReading SourceReading() const;
    // The result's noise as the panel shows it, and as the automatic choice measures it.
    float GetDeNoiseResultValue() const { return m_fResultValue.load(); }
    float GetDeNoiseResultMeasured() const { return m_fResultMeasured.load(); }
    float GetDeNoiseBeforeIso() const { return m_fBeforeIso.load(); }
    void SetDeNoiseBeforeIso(float iso);
    // Armed: the next automatic choice searches the ladder.
    bool IsDeNoiseAutoPending() const { return m_bAutoPending; }
    void SetDeNoiseAutoPending(bool pending) { m_bAutoPending = pending; }

    // Model::INoiseDisplay, and the result rows the processing controller writes.
    void SetSourceNoiseValue(float value) override;
    void SetSourceReading(const AutomaticDenoise::SSourceReading& reading) override;
    void SetSourceNoiseLabel(const QString& text) override;
    void SetSourceColorNoiseLabel(const QString& text) override;
    // "ISO n", "ISO > 60000" for 65535, "unbekannt" for a negative value, each with two trailing blanks.
    void SetDeNoiseExifToLabel(int iso) override;
    // Sets the shown and the measured value; SetResultNoiseMeasured the measured one.
    void SetResultNoiseValue(float value);
    void SetResultNoiseMeasured(float value);
    void SetResultNoiseLabel(const QString& text);
    void ClearDeNoiseIcon(bool source);
    // Shows the ISO icon of a noise value's step; for the source also stores its ISO.
    void SetDeNoiseIconByValue(bool source, float value);
    void SetDeNoiseIconByIso(bool source, float iso);

    // Hands the checked colour space's luminance weights to the options dialog.
    void SetDenoiseRGBBByButtonState();
    void ResetDenoiseRGBButtons();
    void ResetDeNoiseShowMode();
    void ResetDeNoiseChannelMode();
    void ResetDeNoiseAutoLevel();
    void SetDeNoiseAutoLevelVisibility();
    void EnableDeNoiseShowAreaByButtonStates();
    // The resets of a new project, in their order; the next automatic choice searches again.
    void ResetDeNoiseForNewProject();
    // Clicks the optimal-preset button as the user would.
    void DeNoiseAutoButtonClick();
    // Without effect in this edition.
    int GetDeNoiseAreaMode() const { return 0; }
    bool IsDeNoiseDarkFrameActive() const { return false; }
    bool IsDeNoiseFlatFrameActive() const { return false; }
    void ResetDeNoiseAreaMode() {}
    void ResetDeNoiseDarkFlatButtons() {}
    void SetDeNoiseDarkFlatButtonsEnabled() {}
    void SetDeNoiseDarkFlatLoadButtonEnabled() {}
    void SetDeNoiseDarkFlatSliderVisible() {}

    QLabel* DeNoiseIsoCaptionLabel = nullptr;
    QLabel* DeNoiseExifIsoLabel = nullptr;
    QLabel* DeNoiseAnalysisLabel = nullptr;
    QLabel* DeNoiseSourceCaptionLabel = nullptr;
    QLabel* DeNoiseSourceValueLabel = nullptr;
    QLabel* DeNoiseSourceIsoIcon = nullptr;
    QLabel* DeNoiseResultCaptionLabel = nullptr;
    QLabel* DeNoiseResultValueLabel = nullptr;
    QLabel* DeNoiseResultIsoIcon = nullptr;
    QPushButton* DeNoiseShowButton = nullptr;
    QPushButton* DeNoiseAutoButton = nullptr;
    QPushButton* DeNoiseSharpenAutoButton = nullptr;
    QPushButton* DeNoiseOriginalButton = nullptr;
    QPushButton* DeNoiseAutoLevel1Button = nullptr;
    QPushButton* DeNoiseAutoLevel2Button = nullptr;
    QPushButton* DeNoiseAutoLevel3Button = nullptr;
    QLabel* DeNoiseColorNoiseCaptionLabel = nullptr;
    QLabel* DeNoiseColorNoiseValueLabel = nullptr;
    QLabel* DeNoiseColorSpaceLabel = nullptr;
    // Colour-space buttons by index: 0 Auto, 1 weiss, 2 rot ... 8 violett, 9 Eye.
    QPushButton* DeNoiseRGBButton[10] = {};
    QLabel* DeNoiseDisplayLabel = nullptr;
    QPushButton* DeNoiseShowRGBButton = nullptr;
    QPushButton* DeNoiseShowLumButton = nullptr;
    QPushButton* DeNoiseShowColormapButton = nullptr;
    QPushButton* DeNoiseShowRedButton = nullptr;
    QPushButton* DeNoiseShowGreenButton = nullptr;
    QPushButton* DeNoiseShowBlueButton = nullptr;
    QPushButton* DeNoiseShowDifferenceButton = nullptr;
    HDRSlider* DeNoiseChannelDifferenceSlider = nullptr;

signals:
    // The series result is to be merged again before the re-run (a colour-space change).
    void seriesRecomputeRequested();
    // The optimal-preset button (or a new level) asks for the automatic choice.
    void autoChoiceRequested();
    // The sharpen-preset button asks for the sharpen preset of the source's step.
    void sharpenChoiceRequested();
    // The customize button asks for the user's own presets.
    void ownPresetRequested();
    // The main window's open dialog for a dark or flat frame.
    void calibrationLoadRequested();
    // The series' dark (true) or flat frames are to be removed after the safety question.
    void calibrationRemovalRequested(bool dark);

public slots:
    void deNoiseShowButtonClicked();
    void denoiseChannelModeButtonClicked();
    void deNoiseChannelDifferenceSliderChanged() { emit recomputeRequested(false); }
    void denoiseRGBButtonClicked();
    void deNoiseOriginalButtonClicked();
    void deNoiseAutoButtonClicked();
    void deNoiseSharpenAutoButtonClicked();
    void deNoiseAutoLevelButtonClicked();
    void denoiseAreaButtonClicked() {}
    void deNoiseAreaSliderChanged() {}
    // Dark- and flat-frame slots: reachable by name only, no control is connected to them.
    void denoiseDarkFlatLoadButtonClicked() { emit calibrationLoadRequested(); }
    void denoiseDarkDeleteButtonClicked() { emit calibrationRemovalRequested(true); }
    void denoiseFlatDeleteButtonClicked() { emit calibrationRemovalRequested(false); }
    void denoiseDarkButtonClicked() { emit seriesRecomputeRequested(); }
    void denoiseFlatButtonClicked() { emit seriesRecomputeRequested(); }
    void deNoiseDarkFlatIntensitySliderChanged() { emit seriesRecomputeRequested(); }
    void deNoiseDarkFlatMatrixSliderChanged() { emit seriesRecomputeRequested(); }
    void deNoiseDarkFlatCloudSliderChanged() { emit seriesRecomputeRequested(); }
    void deNoiseDarkFlatSigmaSliderChanged() { emit seriesRecomputeRequested(); }
    void deNoiseDarkFlatIterationSliderChanged() { emit seriesRecomputeRequested(); }
    void denoiseDarkShowButtonClicked();
    void denoiseFlatShowButtonClicked() { denoiseDarkShowButtonClicked(); }
    void denoiseShowAreaButtonClicked() { emit recomputeRequested(false); }

private:
    void BuildAnalysisRows();
    void BuildButtonRows();
    void BuildColorSpaceRow();
    void BuildDisplayRows();
    // Checks one of the three preset buttons and unchecks the others.
    void CheckPresetButton(QPushButton* button);

    // Kept whole, so that every part the walk reads comes back (its noise is the
    // source value, written apart).
    mutable std::mutex m_SourceLock;
    AutomaticDenoise::SSourceReading m_SourceReading;
    std::atomic<float> m_fResultValue{0.0f};
    std::atomic<float> m_fResultMeasured{0.0f};
    std::atomic<float> m_fBeforeIso{0.0f};
    bool m_bAutoPending = true;
};
