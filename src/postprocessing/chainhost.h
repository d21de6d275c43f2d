// What the chain editor of the post-processing dock needs of windows that are
// built elsewhere: the options dialog's confirmation switch and the question box,
// the tool areas' grey-conversion and film-type settings that a newly bound
// preset takes over, the post-processing view action and the web-animation
// writer, the image preview's preview-mode button and caption, and three modal
// tool windows, the geometry-mask editor, the texture selector and the retouch
// window with its undo point.
//
// Every operation has a default used when no window provides it (the defaults
// for the two tool windows are the only forms of those editors, here and nowhere
// else). The main window, or a test, registers an object that overrides what it
// provides; it stays owned by whoever registered it.
#pragma once

#include <QString>

class HDRPositionPicker;
class HDRSlider;
class QWidget;

namespace PPChain {

class IHost {
public:
    virtual ~IHost() = default;

    // The options' check box "Sicherheitsabfragen immer anzeigen". Default: checked.
    virtual bool ConfirmationsEnabled() const;
    // A modal yes/no question (HDRMessageBox, question icon, "Ja"/"Nein"); true for yes.
    virtual bool Ask(QWidget* parent, const QString& title, const QString& text);

    // The tool areas' settings a bound preset takes over: grey-conversion hue and
    // intensity as slider fractions (defaults: the dock's sliders, else 0.5 and 0),
    // and the film-type combo's current number (default: the registered dock
    // service's choice, else 0).
    virtual float GreyScaleHue() const;
    virtual float GreyScaleIntensity() const;
    virtual int FilmType() const;

    // The preview-buffer mode of the options, and toggling the image preview's
    // preview-mode button (which switches that mode). Default: no preview to toggle.
    virtual bool IsPreviewBufferMode() const;
    virtual void TogglePreviewModeButton();
    // The image preview's zoom in percent, 0 for fit to screen, -1 without a
    // preview (the default); setting it shows the picture so again (-1: nothing).
    virtual int PreviewZoom() const;
    virtual void SetPreviewZoom(int zoom);
    // The image preview's caption line. Default: nothing shows it.
    virtual void SetPreviewDisplayText(const QString& text);

    // The geometry-mask editor: edits the picker's 32 shapes modally;
    // false for a null picker or when the editor was closed from program code.
    // Default: the editor is not available, the shapes stay as they are (as if
    // the user cancelled), and the result is true.
    virtual bool ShowGeometryPainter(HDRPositionPicker* picker, const QString& caption);
    // The texture selector: the chosen slider value, or the slider's
    // current value when nothing is chosen. Default: nothing is chosen.
    virtual int ShowTextureSelector(const HDRSlider* slider);

    // The retouch window: the options' check box "automatischen Undo-Punkt vor der
    // Sensorfehlerkorrektur" (default: unchecked), an undo point of the document
    // (default: none), and the window run modally on the post-processed buffer,
    // true when accepted (default: no window, false).
    virtual bool AutoUndoBeforeRetouch() const;
    virtual void SetUndo();
    virtual bool ShowRetouchWindow(unsigned short* buffer, int width, int height);

    // The main window's post-processing view action ("Tonemapping/Post-Processing").
    // Default: off, there is no view.
    virtual bool IsPostProcessingViewOn() const;
    // Writes the current result as a web animation, or with `video` as a video, through
    // the main window (which asks for the target and reports every failure).
    // Default: nothing is written.
    virtual void CalcWebAnim(bool video, int quality, const QString& author, const QString& title);
};

// The registered host, else an object with the defaults above.
IHost& Host();
// Registers a host (null restores the defaults); not owned.
void SetHost(IHost* host);

} // namespace PPChain
