// What the selective painter needs of the main window, as one narrow interface:
// the two shared images it paints over, and the modal file dialog, image loaders
// and mask writer of the mask and composite-picture commands. The main window
// registers an implementation; without one the painter sees no images and the
// file commands do nothing.
#pragma once

#include "widgets/GUI_HelperTypes.h"

#include <QString>

class ISePa_Host {
public:
    virtual ~ISePa_Host() = default;
    // The post-processing result (interleaved RGB48) and its size; empty when there is none.
    virtual Helper::SImageMetric GetActualPPBuffer() = 0;
    // The merged HDR image (interleaved RGB48) and its size; empty when there is none.
    virtual Helper::SImageMetric GetActualHDRBuffer() = 0;
    // One image file chosen in a modal dialog; empty when the user cancels.
    virtual QString ImageFileDialog() = 0;
    // Loads the file as grey samples at width x height: 0, or -1/-2/-7/-8 with the
    // samples untouched.
    virtual int LoadImageToGrey16Buffer(const QString& path, int width, int height, unsigned short* samples) = 0;
    // Loads the file as RGB48 scaled to width x height and reports the file's own
    // size: 0, or -1/-2/-7/-8 with the samples untouched.
    virtual int LoadImageToRGB48Buffer(const QString& path, int width, int height, unsigned short* samples,
                                       int* fileWidth, int* fileHeight) = 0;
    // Asks for a file name and writes the samples as a grey image; a cancel writes nothing.
    virtual void SaveGrey16BufferToImage(int width, int height, const unsigned short* samples) = 0;
    // A modal critical box without parent and with one OK button; texts as given.
    virtual void ShowCriticalError(const QString& title, const QString& text);
};

// Null until an implementation registers itself.
ISePa_Host* SePaHost();
void SetSePaHost(ISePa_Host* host);

// The registered host's critical box, or the plain box without a host.
void SePaShowCriticalError(const QString& title, const QString& text);

// The engine result code's name as the painter logs it.
QString SePaResultName(int code);
