// The merge and exposure control of the main window: creating the series and
// handing it the HDR operator's settings, merging again after an operator,
// de-ghosting, geometry or exposure edit, and showing the merged image, one
// exposure's colour image or its weight map with the document actions.
//
// The controller holds the decisions (when to merge, what to show, which
// selection survives); everything it shows or switches goes through IMergeHost,
// which the main window implements on its docks and preview, so the controller
// runs with a plain recording host in tests.
//
// Everything runs on the GUI thread. Each merge runs inside a progress scope
// that ends with the merge, so no path leaves a progress window open.
//
// Split by concern: mergecontroller.cpp (series, operator, preview buttons,
// display), mergecontroller_exposures.cpp (the exposure dock's edits).
#pragma once

#include <QtGlobal>

class CExposure;
class CExposureSeries;
class IExposure;
class QPixmap;

namespace Merge {

class IMergeHost {
public:
    // The dock layouts a merge edit ends in.
    enum ELayout { eExposureEditing = 1, eHDROperator = 2 };
    virtual ~IMergeHost() = default;

    // ---- Document and selection ------------------------------------------------------
    virtual CExposureSeries* Series() const = 0;
    virtual void SetSeries(CExposureSeries* series) = 0;
    // The exposure shown alone instead of the merged image (null: the merged image).
    virtual CExposure* SelectedExposure() const = 0;
    virtual void SetSelectedExposure(CExposure* exposure) = 0;
    // The selected exposure is shown as its colour image (true) or its weight map.
    virtual bool ShowExposureColour() const = 0;
    virtual void SetShowExposureColour(bool colour) = 0;
    virtual void ForgetCurrentPreset() = 0;

    // ---- Modes --------------------------------------------------------------------
    virtual bool RealTime() const = 0;
    virtual unsigned ProgressDelay() const = 0;
    // The merge view is shown while the exposure dock is visible.
    virtual bool MergeViewActive() const = 0;
    virtual bool FullscreenOn() const = 0;

    // ---- A new series ---------------------------------------------------------------
    // Whether the RAW development window asks to be shown before every new series.
    virtual bool RawDevelopmentAlwaysShown() const = 0;
    // Runs it modally; whether the user confirmed it.
    virtual bool RunRawDevelopment() = 0;
    virtual void TakeDeGhostValuesFromRawDevelopment() = 0;
    // The HDR operator's kernel name and parameter values into the series.
    virtual void CopyOperatorInto(CExposureSeries& series) = 0;
    // The de-ghosting sharpness of the RAW development window (0..1).
    virtual float DeGhostSharpness() const = 0;
    // Progress categories of turning a synthetic exposure back into its photo.
    virtual quint32 ReturnToPhotoCategories() const = 0;

    // ---- View steps ------------------------------------------------------------------
    // A null pixmap leaves the preview as it was.
    virtual void ShowPixmap(const QPixmap& pixmap) = 0;
    virtual void ClearPreview() = 0;
    // The histogram dock's picture for the merged image or one exposure.
    virtual void RedrawHistogramFor(IExposure* image) = 0;
    // Both histograms of whatever is shown.
    virtual void UpdateHistograms() = 0;
    virtual void ShowExif(CExposure* exposure) = 0;
    virtual void SetRefreshEnabled(bool on) = 0;
    virtual void SwitchLayout(ELayout layout) = 0;
    // The exposure dock lists the series (null: none).
    virtual void ShowSeriesInDock(CExposureSeries* series, bool refreshOnly) = 0;
    virtual void ResetExposureHighlights() = 0;
    // The presets dock's tile highlights, while that dock is visible.
    virtual void ResetPresetHighlights() = 0;
    // The exposure dock's weight-preset choice back to its first entry, silently.
    virtual void ResetWeightPreset() = 0;
    // The save, send, print, post-processing, EXIF, histogram and full-screen actions.
    virtual void SetDocumentActionsEnabled(bool loaded) = 0;
    // The histogram action's plain theme icon (it is a live histogram while an image is shown).
    virtual void ResetHistogramIcon() = 0;
    virtual void ResetCropWindows() = 0;
    // After a merge in the post-processing view: the preset and all thumbnails again.
    virtual void ContinueInPostProcessingView() = 0;
    virtual void UpdateCompareWindow() = 0;
};

class CMergeController {
public:
    explicit CMergeController(IMergeHost& host) : m_Host(host) {}

    // ---- Series and operator (mergecontroller.cpp) ------------------------------------
    // Creates the series when there is none (after the RAW development window when
    // asked for) and hands it the HDR operator's settings; false when that window
    // was not confirmed (the series exists anyway).
    bool PrepareExposureSeries();
    // Forces a merge; with updateDisplay shows it and switches to exposure editing.
    void UpdateHDRForced(bool updateDisplay);
    void OperatorUpdated();
    void OperatorUpdatedForced();
    void DeGhostHDROnly();
    void DeGhostErase(bool update);
    void DeGhostFull(bool update);

    // ---- The preview's buttons -----------------------------------------------------------
    void ShowHeatmap();
    void ShowLimits();
    // After a turn, flip, mirror, crop or RAW adjustment: a forced merge and new noise values.
    void GeometryChanged();

    // ---- Display --------------------------------------------------------------------------
    // Shows the merged image and drops the exposure selection and highlights.
    void ShowResultImage();
    // Shows the merged image or the selected exposure, lists the series and sets the
    // document actions (or clears everything when nothing is loaded).
    void UpdateExposureDisplay(bool keepSelection, bool updatePreview, bool refreshOnly);
    void EditExposureLatitude();
    void EditWeightMaps();

    // ---- The exposure dock's edits (mergecontroller_exposures.cpp) ----------------------
    // Each ends in the exposure-editing layout, also without an exposure.
    void ActivateExposure(CExposure* exposure, bool active);
    void GlobalWeightChanged(CExposure* exposure, float weight);
    void SynExposureValueChanged(CExposure* exposure, float value);
    void SyntheticExposure(CExposure* exposure);
    void DeleteExposure(CExposure* exposure);
    void DisplayExposureColour(CExposure* exposure);
    void DisplayExposureWeightmap(CExposure* exposure);

private:
    // Merges the series under a one-category progress scope; whether it computed.
    bool MergeUnderProgress(bool force);
    // In real-time mode merges and says whether it computed; otherwise lights the
    // refresh button (the picture is out of date) and says false.
    bool MergeInRealTime(bool force);
    // Copies the operator's settings and merges when they changed (always when forced).
    void ApplyOperator(bool forced);
    // The display after a forced merge of a preview button: the merge view or the preset.
    void RedisplayAfterButton(bool mergeView, bool refreshOnly);
    // Shows one exposure's colour image or weight map, or the merge on a second click.
    void DisplayExposure(CExposure* exposure, bool colour);

    IMergeHost& m_Host;
};

} // namespace Merge
