// What the post-processing dock and the position picker need of windows that are
// built elsewhere: the main window (per-user folder, add-on catalogues, curve file
// dialogs), the image preview's picture label and the current document's
// preview image, and the engine's picker display renderer.
//
// All of it sits behind this one narrow interface, so the dock builds and is
// tested before those windows exist. The main window registers an implementation
// when it is constructed; until then the defaults below answer.
#pragma once

#include <QString>
#include <cstdint>

class QLabel;

namespace PPDock {

// The current document as the position picker sees it.
struct SDocumentView {
    unsigned width = 0;          // full image size
    unsigned height = 0;
    unsigned previewWidth = 0;   // the preview buffer: interleaved 16-bit RGB, rows without padding
    unsigned previewHeight = 0;
    const unsigned short* preview = nullptr;
};

class IHost {
public:
    virtual ~IHost() = default;
    // The per-user folder, ending in "/".
    virtual QString PerUserFolder() const = 0;
    // Add-on slots 0..127: the catalogue file name (empty for none) and validity.
    virtual QString AddonGetXmlName(int slot) const = 0;
    virtual bool AddonIsValid(int slot) const = 0;
    // The curve file dialogs: the chosen path, empty when cancelled.
    virtual QString SplineSaveFileDialog() = 0;
    virtual QString SplineLoadFileDialog() = 0;
    // The preview's picture label, null while there is none.
    virtual QLabel* PreviewImageLabel() const = 0;
    // False while no document is open.
    virtual bool CurrentDocument(SDocumentView& view) const = 0;
};

// Null until a host registers; the functions below then use the defaults.
IHost* Host();
void SetHost(IHost* host);

// The host's answer, or: the kit's per-user folder, else "~/Noctaro standard/".
QString PerUserFolder();
// No add-ons, cancelled dialogs, no preview label and no document without a host.
QString AddonGetXmlName(int slot);
bool AddonIsValid(int slot);
QString SplineSaveFileDialog();
QString SplineLoadFileDialog();
QLabel* PreviewImageLabel();
bool CurrentDocument(SDocumentView& view);

// The picker display renderer (the engine's position box): draws the display of a
// picker into a W x H buffer of 0xAARRGGBB words. Returns 0, or -2 without a buffer.
using PositionBoxRenderer = int (*)(int srcW, int srcH, const unsigned short* src, int W, int H, uint32_t* dst,
                                    const float* values, int bgR, int bgG, int bgB, int fill, int drawImage,
                                    int isPosition, int isLine, int isTriangle, int isSpline, int isColor,
                                    int positionType, int displayColorMode, int isGradation);
// Installs a renderer; null restores the engine's. Returns the previous one.
PositionBoxRenderer SetPositionBoxRenderer(PositionBoxRenderer renderer);
int PositionBox(int srcW, int srcH, const unsigned short* src, int W, int H, uint32_t* dst, const float* values,
                int bgR, int bgG, int bgB, int fill, int drawImage, int isPosition, int isLine, int isTriangle,
                int isSpline, int isColor, int positionType, int displayColorMode, int isGradation);

} // namespace PPDock
