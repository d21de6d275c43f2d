// Geometry control of the main window: turning, flipping, mirroring and cropping
// the loaded series, and applying a RAW adjust block to it, each under a progress
// scope and followed by a forced merge with new noise values. The filter plug-in
// mode refuses every change of the image's size (a filter hand-over must go back
// at the size it came in); the preset tiles pause while a tool window is open.
//
// The controller holds the order of the steps; what it shows or asks goes through
// IGeometryHost, which the main window implements on its docks, crop window and
// RAW module, so the controller runs with a plain recording host in tests.
#pragma once

#include "model/rawadjustdata.h"

#include <QString>
#include <QtGlobal>

class CExposureSeries;
struct SCropData;

namespace Geometry {

class IGeometryHost {
public:
    virtual ~IGeometryHost() = default;

    virtual CExposureSeries* Series() const = 0;
    // The filter plug-in mode, and its refusal of a size change.
    virtual bool FilterPluginMode() const = 0;
    virtual void RefuseSizeChange() = 0;
    // Counts one use of a command in the usage statistics (nothing without them).
    virtual void Statistic(const QString& name) = 0;
    // Stops the preset tiles' previews when the post-processing view shows them;
    // whether it did (and ResumePresetTiles is due).
    virtual bool PausePresetTiles() = 0;
    virtual void ResumePresetTiles() = 0;
    // Runs the series crop window; false when it was cancelled, else its selection in `crop`.
    virtual bool RunCropWindow(SCropData& crop) = 0;
    // The crop rectangle of `crop` on the series (0 done, -9 enlarged to the minimum, -2 no data).
    virtual qint32 CropRect(SCropData& crop, qint32* x1, qint32* x2, qint32* y1, qint32* y2) = 0;
    // The warning that the selection was enlarged to the minimum size.
    virtual void WarnCropEnlarged(int minimum) = 0;
    // The preview's resolution button is shown while the preview is scaled down.
    virtual void SetPreviewButtonVisible(bool visible) = 0;
    // An undo point when the options ask for one before the RAW adjust dialog.
    virtual bool AutoUndoBeforeRaw() const = 0;
    virtual void SetUndo() = 0;
    // Runs the RAW adjust dialog modally.
    virtual void RunRawModule() = 0;
    // After the series changed: a forced merge and new noise values.
    virtual void GeometryChanged() = 0;
};

class CGeometryController {
public:
    // The four turns of the preview's buttons, in the order of their usage counters.
    enum ETurn { eRotateRight = 0, eRotateLeft = 1, eFlip = 2, eMirror = 3 };
    // Below this many pixels a side a crop is enlarged.
    static constexpr int kMinimumCrop = 250;

    explicit CGeometryController(IGeometryHost& host) : m_Host(host) {}

    // Turn (right, left), flip or mirror the series, then recompute.
    void RunGeometryCommand(ETurn kind);
    void RotateRight() { RunGeometryCommand(eRotateRight); }
    void RotateLeft() { RunGeometryCommand(eRotateLeft); }
    void Flip() { RunGeometryCommand(eFlip); }
    void Mirror() { RunGeometryCommand(eMirror); }
    // Runs the series crop window and crops the series to its selection.
    void OnImageCrop();
    // Crops the current series to the crop data's rectangle (warning first when it grew to the minimum).
    void CropExposureSeriesFromCropData(SCropData* cropData);
    // Opens the RAW adjust dialog over the series.
    void RawModule();
    // Applies an accepted RAW adjust block to every exposure and rebuilds the result.
    void UpdateRAWAdjust(const MP_RAWADJUST_DATA& data);

private:
    IGeometryHost& m_Host;
};

} // namespace Geometry
