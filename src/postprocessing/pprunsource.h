// HDRPPRunSource: what a preset run reads of the post-processing dock's areas
// (film type, denoise display, optimizer, colour tones) and the values it shows
// there afterwards, as the program's Services::IPostProcessingDock. The dock
// builds the areas and registers this; the run never sees a widget.
#pragma once

#include "app/services_ui.h"

class QObject;
class HDRColorTonesArea;
class HDRDenoiseArea;
class HDRFilmTypeArea;
class HDROptimizerArea;

class HDRPPRunSource : public Services::IPostProcessingDock {
public:
    struct SAreas {
        QObject* owner = nullptr; // the widget whose thread the writes run on
        HDRFilmTypeArea* filmTypes = nullptr;
        HDRDenoiseArea* denoise = nullptr;
        HDROptimizerArea* optimizer = nullptr;
        HDRColorTonesArea* colorTones = nullptr;
    };
    explicit HDRPPRunSource(const SAreas& areas) : m_Areas(areas) {}

    int CurrentFilmType() const override;
    float FilmTypeIntensity() const override;
    float FilmTypeGrain() const override;
    bool FilmTypeRecord(int index, float record[Services::FILMTYPE_VALUES]) const override;

    bool IsDenoiseRGBBFromImage() const override;
    int GetDeNoiseChannelShowMode() const override;
    float DifferenceSliderValue() const override;
    float SourceNoiseValue() const override;
    void SetResultNoiseValue(float value) override;
    void SetResultNoiseMeasured(float value) override;
    void SetResultNoiseLabel(const QString& text) override;
    void ClearDeNoiseIcon(bool source) override;
    void SetDeNoiseIconByValue(bool source, float value) override;

    int OptimizerType() const override;
    float OptimizerOpacity() const override;
    bool IsOptimizeButtonOn(int which) const override;
    float OptimizeOffset(int which) const override;
    void SetOptimizeDenoiseSliderValueF(float optimum) override;
    void SetOptimizeGammaSliderValueF(float optimum) override;
    void SetOptimizeContrastSliderValueF(float optimum) override;
    void SetOptimizeColorSliderValueF(float optimum) override;
    void SetOptimizeSharpenSliderValueF(float optimum) override;

    bool GetColorTonesColors(float a[3], float b[3]) const override;

private:
    void SetOptimum(int row, float optimum);

    SAreas m_Areas;
};
