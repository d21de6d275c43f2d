// The interface objects through which the windows reach each other: the main
// window, the image preview, the post-processing dock, the undo timeline and the
// options dialog. They sit here, above the pipeline and the model, which never
// call them (cmake/LayerCheck.cmake and cmake/InterfaceCallCheck.cmake keep it
// so); the processing controller hands a run what it needs of them and shows
// what the run returns.
//
// As with the services of pipeline/services.h, each window registers itself at
// start-up; until then (and in tests that register nothing) the accessor
// returns null, which the callers treat like the missing window. The registered
// objects are not owned here.
#pragma once
#include <QString>

#include "pipeline/services.h"

namespace Services {

// The main window.
class IMainWindow {
public:
    virtual ~IMainWindow() = default;
    // Fits the preview once after the first computation of a newly loaded image.
    virtual void FitToScreenOnFirstCalculation() = 0;
    // Enables the "Projekt speichern" action.
    virtual void EnableSaveProjectAction() = 0;
    // Adds one to the change counter and returns its new value.
    virtual int IncrementChangeCounter() = 0;
    virtual void UpdateWindowTitle() = 0;
    // Whether the usage-statistics object exists, and handing a value to it.
    virtual bool HasStatistic() const = 0;
    virtual void HandleStatisticValue(const QString& name, int value) = 0;
};

// The open document's pictures the docks read (the document object serves them).
class IDocumentImages {
public:
    virtual ~IDocumentImages() = default;
    // The master exposure's buffer at the current preview or full size; null without one.
    virtual unsigned short* GetActualMasterBuffer(int* width, int* height) = 0;
    // The post-processed buffer the preview shows; null without one.
    virtual unsigned short* GetActualPPBuffer(int* width, int* height) = 0;
};

// The central image preview.
class IImagePreview {
public:
    virtual ~IImagePreview() = default;
    virtual void SetRefreshButtonEnabled(bool enable) = 0;
    virtual void SetNextRefreshButtonEnabledIgnore(bool ignore) = 0;
};

// The post-processing dock's tool areas.
class IPostProcessingDock {
public:
    virtual ~IPostProcessingDock() = default;
    // Film-type area: the current choice (Qt::UserRole data), intensity and grain sliders.
    virtual int CurrentFilmType() const = 0;
    virtual float FilmTypeIntensity() const = 0;
    virtual float FilmTypeGrain() const = 0;
    // Copies record `index` of the film-type table; false when the table has no such record.
    virtual bool FilmTypeRecord(int index, float record[FILMTYPE_VALUES]) const = 0;
    // Denoise area.
    virtual bool IsDenoiseRGBBFromImage() const = 0;
    // 0 RGB, 1 luminance, 2 colour map, 3 red, 4 green, 5 blue, 6 difference.
    virtual int GetDeNoiseChannelShowMode() const = 0;
    virtual float DifferenceSliderValue() const = 0;
    virtual float SourceNoiseValue() const = 0;
    // The result's noise as the panel shows it (as seen, coarse noise included)...
    virtual void SetResultNoiseValue(float value) = 0;
    // ... and as the automatic choice's fine measure reads it, which its targets are
    // set in; SetResultNoiseValue sets both.
    virtual void SetResultNoiseMeasured(float /*value*/) {}
    virtual void SetResultNoiseLabel(const QString& text) = 0;
    virtual void ClearDeNoiseIcon(bool source) = 0;
    // Stores the ISO level of the noise value and shows its icon (see IsoLevelOfNoise).
    virtual void SetDeNoiseIconByValue(bool source, float value) = 0;
    // Optimizer area: the type (0 "natürlich" .. 7 "Low Key"), the opacity slider
    // (0..1), each optimization's button and user offset (`which` in the order of
    // CPostProcessing::EOptimize), and the setters that show a newly measured
    // automatic value on its slider.
    virtual int OptimizerType() const { return 0; }
    virtual float OptimizerOpacity() const { return 1.0f; }
    virtual bool IsOptimizeButtonOn(int which) const
    {
        (void)which;
        return false;
    }
    virtual float OptimizeOffset(int which) const
    {
        (void)which;
        return 0.0f;
    }
    virtual void SetOptimizeDenoiseSliderValueF(float) {}
    virtual void SetOptimizeGammaSliderValueF(float) {}
    virtual void SetOptimizeContrastSliderValueF(float) {}
    virtual void SetOptimizeColorSliderValueF(float) {}
    virtual void SetOptimizeSharpenSliderValueF(float) {}
    // Colour-tone area: colour A (the hue at the area's angle) and colour B (the
    // opposite hue) as r, g, b in 0..1; false without a colour-tone area.
    virtual bool GetColorTonesColors(float a[3], float b[3]) const
    {
        (void)a;
        (void)b;
        return false;
    }
};

// The undo-point timeline.
class ITimeline {
public:
    virtual ~ITimeline() = default;
    virtual void SetAllUnselected() = 0;
};

// The options dialog.
class IOptionsWindow {
public:
    virtual ~IOptionsWindow() = default;
    // Sets the calculation tab's three luminance weights (the denoise colour space).
    virtual void SetLuminanceRGBSliderValues(float r, float g, float b) = 0;
};

IMainWindow* MainWindow();
IDocumentImages* DocumentImages();
IImagePreview* ImagePreview();
IPostProcessingDock* PostProcessingDock();
ITimeline* Timeline();
IOptionsWindow* OptionsWindow();

void SetMainWindow(IMainWindow* service);
void SetDocumentImages(IDocumentImages* service);
void SetImagePreview(IImagePreview* service);
void SetPostProcessingDock(IPostProcessingDock* service);
void SetTimeline(ITimeline* service);
void SetOptionsWindow(IOptionsWindow* service);

} // namespace Services
