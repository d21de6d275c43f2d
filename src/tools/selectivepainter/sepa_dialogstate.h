// What the selective painter's parts ask of the dialog that holds them, beyond
// the containers and the painter they are handed when they are built: the two
// pictures, whether the image area is shown, the paint bar's brush, the mask
// overlay's look and the image view. Those belong to panels built after the
// asking part, so the dialog answers for them; a part never sees the dialog.
#pragma once

#include "tools/selectivepainter/sepa_records.h"
#include "widgets/GUI_HelperTypes.h"

#include <QColor>

class CSePa_Image;

namespace SePa {
// What a part changed, carried by every part's SigUpdate.
enum EUpdate : quint32 {
    eUPDATE_REFRESH = 0x00, // nothing changed that needs more than a refresh
    eUPDATE_IMAGE = 0x01,
    eUPDATE_RADAR = 0x02,
    eUPDATE_BRUSH = 0x04,
    eUPDATE_PICK = 0x08,
    eUPDATE_PARTIAL = 0x10,
};
} // namespace SePa

// The source picture, which the radar gives an overview of.
class ISePa_ImageSource {
public:
    virtual ~ISePa_ImageSource() = default;
    // The main window's post-processing result; empty when there is none.
    virtual Helper::SImageMetric GetSourceImage() const = 0;
};

class ISePa_DialogState : public ISePa_ImageSource {
public:
    // The main window's merged HDR image; empty when there is none.
    virtual Helper::SImageMetric GetHDRImage() const = 0;
    // False while the texture selector covers the image area; true before the central panel exists.
    virtual bool IsImageActive() const = 0;
    // The paint bar's brush settings; the defaults before the bar exists.
    virtual CSePa_PaintParam::SParam BrushParam() const = 0;
    // The overlay colour and opacity of the mask display panel; white and opaque before it exists.
    virtual QColor MaskColor() const = 0;
    virtual float MaskOpacity() const = 0;
    // The central panel's image view; null before it exists.
    virtual CSePa_Image* ImageView() const = 0;
    // The dialog's fixed width, which spaces the paint bar.
    virtual int WindowWidth() const = 0;
    // Recomputes the painter's result over the whole picture.
    virtual void RecalculateResult() = 0;
};
