// Processing control of the main window: re-running the current preset after an
// edit, choosing a preset tile, the thumbnail and main-view runs of a preset,
// the refresh, real-time and preview-resolution switches, the switch to the
// post-processing view, the highlighting of the two post-processing docks, and
// the getters that hand the current image buffers and pictures to other parts
// of the program. The controller keeps no state of its own; it reads and
// changes the window's state and view through the host, so it runs (and is
// tested) without the whole main window.
//
// The working resolution is the series' preview size while the preview flag is
// on, else its full size. With real-time mode off an edit only lights the
// refresh button; the refresh runs the preset with the recompute request set.
// A result buffer is handed out only with the size it really has: after a new
// document or a resolution switch the shared buffer may still hold an earlier
// picture, which must never be read at the new size.
//
// Split by concern: processingcontroller.cpp (getters, re-running, switches,
// the post-processing view) and processingcontroller_presets.cpp (preset tiles,
// the runs of a preset and what the user sees of their results).
#pragma once

#include "model/exposureseries.h"
#include "model/noisemeasure.h"
#include "pipeline/isoladder.h"
#include "pipeline/postprocessing.h"

#include <QPixmap>
#include <functional>

class CExposure;
class HDRPresetGroupBox;

namespace Processing {

// What processing control needs of the main window: its document and view
// state, and the steps it runs on the preview, the docks and tool windows.
// Every view step does nothing when its window does not exist.
class IProcessingHost {
public:
    enum ELayout { eLayoutPresets, eLayoutPostProcessing };
    virtual ~IProcessingHost() = default;

    // ---- Document and view state ---------------------------------------------------
    // The window's series, else the program's current one.
    virtual CExposureSeries* Series() const = 0;
    // The preset shown in the main view (m_pCurrentPostProcessing).
    virtual CPostProcessing* CurrentPreset() const = 0;
    virtual void SetCurrentPreset(CPostProcessing* preset) = 0;
    // The preset the post-processing dock edits.
    virtual CPostProcessing* DockPreset() const = 0;
    virtual void SetDockPreset(CPostProcessing* preset) = 0;
    // The merge view is shown while the exposure dock is visible.
    virtual bool MergeViewActive() const = 0;
    virtual bool PostProcessingActionChecked() const = 0;
    virtual void SetPostProcessingActionChecked(bool checked) = 0;
    virtual bool PostProcessingDockVisible() const = 0;
    // The exposure chosen in the exposure dock, and whether it shows its colours
    // (else its weight map).
    virtual CExposure* SelectedExposure() const = 0;
    virtual bool ShowExposureColour() const = 0;
    // Delay before a progress window shows.
    virtual unsigned ProgressDelay() const = 0;

    // ---- The central preview ---------------------------------------------------------
    virtual bool HasPreview() const = 0;
    virtual bool RefreshEnabled() const = 0;
    virtual void SetRefreshEnabled(bool enabled) = 0;
    virtual void SetNextRefreshIgnore(bool ignore) = 0;
    virtual void ShowPixmap(const QPixmap& pixmap) = 0;
    virtual bool PreviewShowsHistogram() const = 0;
    virtual void PreviewActualSize() = 0;

    // ---- Docks and tool windows ------------------------------------------------------
    virtual void ShowLayout(ELayout layout) = 0;
    virtual HDRPresetGroupBox* SelectedTile() const = 0;
    virtual void ResetCalculatedStates() = 0;
    // The presets dock makes the selected tile's thumbnail now and the others on its timer.
    virtual void CreateAllPreviews() = 0;
    // The histogram dock redrawn from the shared result buffer.
    virtual void RedrawResultHistogram() = 0;
    virtual void RedrawRadar() = 0;
    virtual void RefreshGeometryPainter() = 0;
    virtual void UpdateCompareWindow() = 0;
    virtual void ResetExposureLabelHighlights() = 0;
    virtual void UpdateHDRContrastLabel() = 0;
    virtual void UpdateExif(CExposure* master) = 0;
    virtual void RunPresetCombineWindow() = 0;
    // Shows the merged image or the selected exposure (HDRMainWindow::updateExposureDisplay).
    virtual void UpdateExposureDisplay(bool keepSelection, bool updatePreview, bool refreshOnly) = 0;
};

class CProcessingController {
public:
    explicit CProcessingController(IProcessingHost& host) : m_Host(host) {}

    // ---- Buffers and pictures (processingcontroller.cpp) -------------------------------
    CExposureSeries* CurrentSeries() const { return m_Host.Series(); }
    // The preset being edited: the window's, else the post-processing dock's.
    CPostProcessing* CurrentPreset() const;
    // The merged image at preview (true) or full size, whatever the preview flag says.
    unsigned short* SeriesBuffer(bool preview, int* width, int* height) const;
    // The merged image at the working resolution.
    unsigned short* WorkingBuffer(int* width, int* height) const;
    unsigned short* GetActualHDRBuffer(int* width, int* height) const { return WorkingBuffer(width, height); }
    unsigned short* GetActualMasterBuffer(int* width, int* height) const;
    // The post-processing result, only while it has the working size.
    unsigned short* GetActualPPBuffer(int* width, int* height) const;
    unsigned short* GetActualResultBuffer(int* width, int* height) const;
    QPixmap GetSourceImage() const;
    QPixmap GetResultImage() const;
    // Renders an RGB48 buffer for display; a null buffer or empty size leaves the pixmap as it was.
    static void CreatePixmap(QPixmap& pixmap, const unsigned short* buffer, int width, int height);

    // ---- Re-running the current preset (processingcontroller_presets.cpp) ---------------
    void UpdateCurrentPostProcessing();
    // Recomputes the current preset as a refresh does (the recompute request set for the call).
    void RecomputeCurrentPreset();
    // ---- The preview's switches (processingcontroller.cpp) -------------------------------
    void RefreshClicked();
    void RealTimeModeToggled(bool enabled);
    void PreviewModeToggled(bool enabled);
    // The switch to the post-processing view; `fromAction` when the view action sent it.
    void PostProcessing(bool fromAction);

    // ---- Preset tiles and dock highlighting (processingcontroller_presets.cpp) ----------
    void UpdatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile);
    void UpdatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile, bool preview);
    void HighlightPostProcessingDockWidget();
    void HighlightPresetsDockWidget();
    void PresetCombineClicked();
    // Opens category 5 of the current progress scope with the preset message and title.
    static void OpenPresetProgress();
    // The thumbnail pass of a preset: the image (width x height) scaled into the tile's label.
    void RunPresetThumbnail(CPostProcessing* preset, HDRPresetGroupBox* tile, unsigned short* buffer, int width,
                            int height);
    // Lets the user reset (and save) the selected tile after an edit of its preset.
    static void EnablePresetTileButtons(HDRPresetGroupBox* tile);
    // Shows a pixmap of a shared preset buffer and redraws the histogram dock from it.
    void ShowPresetResult(bool preview);
    void RedrawRadar() { m_Host.RedrawRadar(); }

    // ---- One run of a preset and what the user sees of it -------------------------------
    // The run context of a preset processing the series' image: its depth map and
    // master image, the post-processing dock's areas and the luminance weights.
    static CPostProcessing::SRunContext RunContextOf(const CExposureSeries* series);
    // The series' master image at the working resolution; null (and 0 x 0) without one.
    static unsigned short* MasterBufferOf(const CExposureSeries* series, int* width, int* height);
    // Fills the shared buffer (preview or working) from `buffer` (width x height)
    // fitted to `target`, runs the preset on it for the series and applies the
    // run's result; the picture itself is left to the caller.
    static void RunPreset(CPostProcessing& preset, const CExposureSeries& series, const unsigned short* buffer,
                          int width, int height, const QSize& target, bool preview);
    // The remaining noise a full run of the preset would leave, as the denoise area
    // would show it (at most the source's), measured on tiles of the working image
    // without running or showing the whole image; NaN for images below
    // TileMeasureFrom() pixels, in preview-size mode, or when nothing could run.
    float MeasurePreset(CPostProcessing& preset) const;
    // Reads ladder steps on tiles of the working image for the automatic denoise's
    // climb (pipeline/tilereading.h), from one drawing of the photo's tiles; empty
    // without a photo, in preview-size mode or when no tile fits.
    std::function<bool(CPostProcessing&, IsoLadder::SStepReading&)> StepReader() const;
    // From how many pixels the automatic denoise measures on tiles (about 2 MP);
    // below, a tile set would be most of the image.
    static qint64 TileMeasureFrom();
    static void SetTileMeasureFrom(qint64 pixels);
    // Applies a run's result to the main window, the post-processing dock, the
    // undo timeline, the preview's refresh button and the usage statistics.
    static void ApplyRunResult(const CPostProcessing::SRunResult& result);
    // An edit of the document: the save action, the change counter (the timeline's
    // selection cleared from the third change on) and the window title.
    static void DocumentEdited();
    // The hooks through which a series tells the main window about its edits,
    // its computations and its loaded images.
    static CExposureSeries::SEvents SeriesEvents();
    // The master's noise measure in the denoise area (source and result rows,
    // icons, colour noise unless it was not measured, the camera's ISO).
    static void ShowSourceNoise(const Model::SSourceNoise& noise);
    // Measures the series' master and shows what was found.
    static void MeasureSourceNoise(CExposureSeries& series);

private:
    // The option "real-time": every edit recomputes at once (true without options).
    static bool RealTimeFlag();

    IProcessingHost& m_Host;
};

} // namespace Processing
