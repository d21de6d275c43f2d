// The services through which the processing pipeline and the document model
// reach the parts of the application that live above them for work that is not
// the interface's: progress and messages, the application's settings values,
// image analysis and the GUI-thread pixmap maker.
//
// The same locator also holds the interface objects (main window, image
// preview, post-processing dock, undo timeline, options dialog) through which
// the windows reach each other. Those are declared here for the upper floors
// only: no file of the pipeline or the model names them (a CTest check keeps it
// so); what a run needs of them arrives in its run context, and what it produces
// goes back in its result record.
//
// The core library must build and run without any widget. Each service is an
// abstract class that its subsystem implements and registers at start-up; until
// then (and in tests that register nothing) the accessor returns null, which the
// callers treat exactly like the missing window or dock they stand for. The
// registered objects are not owned here.
#pragma once
#include <QImage>
#include <QPixmap>
#include <QString>

namespace Services {

// Progress and message window (categories and message types 0 info, 1 warning, 2 error).
class IProgress {
public:
    virtual ~IProgress() = default;
    // Appends a log line to the category without changing its progress.
    virtual void AddMessage(unsigned category, const QString& text, unsigned type) = 0;
    // Appends a log line and sets the category's progress (0..1).
    virtual void AddMessage(unsigned category, const QString& text, unsigned type, float progress) = 0;
    // Reports the category's progress without text.
    virtual void AddProgress(unsigned category, float progress) = 0;
};

// The process-wide application options.
class IOptions {
public:
    virtual ~IOptions() = default;
    // true: display and calculate on preview-size buffers.
    virtual bool IsPreviewBuffer() const = 0;
    // The user-interface locale name, such as "de_DE".
    virtual QString LocaleName() const = 0;
    // true: recompute the result after every change (the real-time option).
    virtual bool IsRealTime() const { return true; }
    // The options dialog's luminance weights (calculation tab); false while no
    // dialog has published them, and the engine keeps its own.
    virtual bool LuminanceWeights(float rgb[3]) const
    {
        (void)rgb;
        return false;
    }
    // The check box "HDR-Gamma in der Bildanzeige" (gamma/view).
    virtual bool IsHDRGammaInView() const { return false; }
};

// Hands the published luminance weights (IOptions::LuminanceWeights) to the engine;
// without them the engine's weights stay.
void ApplyLuminanceWeights();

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
    // The master exposure's buffer at the current preview or full size; null without one.
    virtual unsigned short* GetActualMasterBuffer(int* width, int* height) = 0;
    // The post-processed buffer the preview shows; null without one.
    virtual unsigned short* GetActualPPBuffer(int* width, int* height) = 0;
    // Whether the usage-statistics object exists, and handing a value to it.
    virtual bool HasStatistic() const = 0;
    virtual void HandleStatisticValue(const QString& name, int value) = 0;
};

// The central image preview.
class IImagePreview {
public:
    virtual ~IImagePreview() = default;
    virtual void SetRefreshButtonEnabled(bool enable) = 0;
    virtual void SetNextRefreshButtonEnabledIgnore(bool ignore) = 0;
};

// Number of values of one film-type record, in the catalogue's attribute order
// gradation, brightness, contrast, denoisesharp, saturation, temperature,
// grainstrength, grainsize, pal_red .. pal_mag, infrared, colorize_i, colorize_r,
// colorize_g, colorize_b, aura, vignette, blackpoint, whitepoint.
constexpr int FILMTYPE_VALUES = 25;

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
    virtual void SetResultNoiseValue(float value) = 0;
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

// The ISO level a noise value stands for: the ISO of its step on the ladder of
// pipeline/isoladder.h; 0 (no level) for a value that is not finite.
int IsoLevelOfNoise(float value);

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

// Critical user messages (a modal message box in the GUI).
class IUserMessages {
public:
    virtual ~IUserMessages() = default;
    virtual void Critical(const QString& title, const QString& text) = 0;
};

// Image analysis of the series-estimate subsystem the run uses on 16-bit RGB buffers.
class IImageAnalysis {
public:
    virtual ~IImageAnalysis() = default;
    // Derives the engine's luminance weights from the image.
    virtual void SetLuminanceRGBFromBuffer(const unsigned short* rgb48, int width, int height) = 0;
    // The luminance-noise estimate 0..1.999 (0 = clean), pixel step `step`.
    virtual float GetOptimizeDeNoiseValue(int width, int height, const unsigned short* rgb48, int step) = 0;
    // Draws the noise measuring cells into the image.
    virtual void ShowDeNoiseRectangles(int width, int height, unsigned short* rgb48) = 0;
    // Display conversions in place: 1 luminance, 2 colour map, 3 red, 4 green, 5 blue.
    virtual void ChannelConvert(int mode, unsigned short* rgb48, int width, int height) = 0;
    // Replaces the image by its per-channel difference to `other`, centred on 32767.
    virtual void ChannelConvertDifference(unsigned short* rgb48, const unsigned short* other, int width, int height,
                                          float strength) = 0;
    // Whole-image estimates: the luminance-noise measure at pixel step `step`, edge
    // energy at sample spacing `spacing`, mean brightness 0..1, mean colourfulness and
    // fine structure (0.01 when the image is too small to measure).
    virtual float CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* rgb48, int step) = 0;
    virtual float CalcOptimizeSharpenValue(int width, int height, int spacing, const unsigned short* rgb48) = 0;
    virtual float CalcOptimizeGammaValue(int width, int height, const unsigned short* rgb48) = 0;
    virtual float CalcOptimizeColorValue(int width, int height, const unsigned short* rgb48) = 0;
    virtual float CalcOptimizeContrastValue(int width, int height, const unsigned short* rgb48) = 0;
};

// Makes a QPixmap of an image on the GUI thread (HDRPixmapCreator in the GUI).
using PixmapMaker = QPixmap (*)(const QImage& image);

IProgress* Progress();
IOptions* Options();             // never null: defaults (preview on, "de_DE") until one is set
IMainWindow* MainWindow();
IImagePreview* ImagePreview();
IPostProcessingDock* PostProcessingDock();
ITimeline* Timeline();
IOptionsWindow* OptionsWindow();
IUserMessages* UserMessages();   // never null: standard error until one is set
IImageAnalysis* ImageAnalysis();

void SetProgress(IProgress* service);
void SetOptions(IOptions* service);
void SetMainWindow(IMainWindow* service);
void SetImagePreview(IImagePreview* service);
void SetPostProcessingDock(IPostProcessingDock* service);
void SetTimeline(ITimeline* service);
void SetOptionsWindow(IOptionsWindow* service);
void SetUserMessages(IUserMessages* service);
void SetImageAnalysis(IImageAnalysis* service);

// Installs the pixmap maker; returns the previous one. Without one, MakePixmap
// converts directly on the GUI thread of a QGuiApplication and returns a null
// pixmap anywhere else (a core-only process has no pixmaps).
PixmapMaker SetPixmapMaker(PixmapMaker maker);
QPixmap MakePixmap(const QImage& image);

} // namespace Services
