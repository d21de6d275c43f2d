// What the RAW adjust dialog's panels need of the dialog that holds them, and
// nothing more: the loaded series, the current and default settings, the value container, the
// options' view switches, the input lock, the histogram, the controls panel's
// group marks and grid, and the one calculation slot the preview labels share.
// The dialog implements it and hands it to each panel it builds, so no panel
// includes the dialog. Panels ask the dialog for a refresh through their
// SigUpdate signal with the flags below.
#pragma once

#include "raw/rawmoduledata.h"

#include <QString>
#include <QtGlobal>

class CExposureSeries;
class CRawModuleCalcThread;
class CRawModuleValueContainer;
class QObject;
struct SRawModuleImageParam;

namespace RawModule {

// What a refresh of the dialog does besides repainting the panels; a pending
// calculation starts at any refresh.
enum EUpdate : quint32 {
    eUPDATE_REPAINT = 0x00,
    eUPDATE_IMAGE = 0x01,      // the image view recalculates its preview
    eUPDATE_THUMBNAILS = 0x02, // the strip's thumbnails recalculate
    eUPDATE_CONTROLS = 0x04,   // the controls are set from the current record
    eUPDATE_IMAGE_CONTROLS = eUPDATE_IMAGE | eUPDATE_CONTROLS,
    eUPDATE_ALL = eUPDATE_IMAGE | eUPDATE_THUMBNAILS | eUPDATE_CONTROLS,
};

// The preview grid of the distortion group as the controls panel holds it.
struct SGrid {
    bool bEnabled = false; // on, and the distortion group in view
    float fSize = 0.5f;
    float fOpacity = 0.5f;
};

// The one running preview calculation of the dialog; null when none. Taken by
// a label on the GUI thread and freed when its thread has finished.
struct SCalcSlot {
    CRawModuleCalcThread* pThread = nullptr;
};

class IPanelHost {
public:
    virtual ~IPanelHost() = default;
    // The series the dialog works on; null when none.
    virtual CExposureSeries* CurrentSeries() const = 0;
    // The file-name-safe camera profile name of that series; empty without one.
    virtual QString CurrentProfileName() const = 0;
    // The dialog's current settings: the controls write them, every panel reads them.
    virtual SRawModuleData& CurrentData() = 0;
    // The record of table defaults.
    virtual const SRawModuleData& DefaultData() const = 0;
    // The value container with the three description tables; null until built.
    virtual const CRawModuleValueContainer* Values() const = 0;
    // Whether the image view works on the preview buffers.
    virtual bool PreviewMode() const = 0;
    // Whether the image view smooths its zoomed picture.
    virtual bool SmoothTransform() const = 0;
    // Takes the input lock; false, changing nothing, when it is already held.
    virtual bool DisableControls(QObject* pAbortReceiver) = 0;
    // Releases the input lock (harmless when none is held).
    virtual void EnableControls() = 0;
    // Draws the histogram of the picture the image view shows.
    virtual void UpdateHistogramm(const SRawModuleImageParam& param) = 0;
    // Whether the values of a group differ from their neutral values.
    virtual bool IsGroupModified(int iGroup) const = 0;
    virtual SGrid Grid() const = 0;
    virtual SCalcSlot& CalcSlot() = 0;
};

} // namespace RawModule
