// The services through which the processing pipeline and the document model
// reach the parts of the application that live above them for work that is not
// the interface's: progress and messages, the application's settings values,
// image analysis and the GUI-thread pixmap maker.
//
// The interface objects through which the windows reach each other (main window,
// image preview, post-processing dock, undo timeline, options dialog) are not
// served here but in app/services_ui.h, out of the pipeline's and the model's
// reach: what a run needs of them arrives in its run context, and what it
// produces goes back in its result record.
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
// Called from any thread, several at once: the loaders report from their own.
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

// The luminance weights of the eye (red 0.3, green 0.5, blue 0.2): the options
// dialog and the denoise area's colour space start with them, so every run the
// user does not change computes with them; tools that run presets as the program
// does set them too (the engine's own are equal weights).
inline constexpr float EYE_LUMINANCE_WEIGHTS[3] = {0.3f, 0.5f, 0.2f};

// Hands the published luminance weights (IOptions::LuminanceWeights) to the engine;
// without them the engine's weights stay.
void ApplyLuminanceWeights();

// Number of values of one film-type record (of the run context's film-type
// table), in the catalogue's attribute order gradation, brightness, contrast, denoisesharp, saturation, temperature,
// grainstrength, grainsize, pal_red .. pal_mag, infrared, colorize_i, colorize_r,
// colorize_g, colorize_b, aura, vignette, blackpoint, whitepoint.
constexpr int FILMTYPE_VALUES = 25;

// The ISO level a noise value stands for: the ISO of its step on the ladder of
// pipeline/isoladder.h; 0 (no level) for a value that is not finite.
int IsoLevelOfNoise(float value);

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
IUserMessages* UserMessages();   // never null: standard error until one is set
IImageAnalysis* ImageAnalysis();

void SetProgress(IProgress* service);
void SetOptions(IOptions* service);
void SetUserMessages(IUserMessages* service);
void SetImageAnalysis(IImageAnalysis* service);

// Installs the pixmap maker; returns the previous one. Without one, MakePixmap
// converts directly on the GUI thread of a QGuiApplication and returns a null
// pixmap anywhere else (a core-only process has no pixmaps).
PixmapMaker SetPixmapMaker(PixmapMaker maker);
QPixmap MakePixmap(const QImage& image);

} // namespace Services
