// The real work of a batch series on the worker thread: the series rebuilt from
// its files and merged as the document merges it, denoised with the chosen
// preset or by the automatic denoise's walk over the ISO ladder, and written by
// the program's writer with the elected master's metadata. Everything it
// uses is taken on the GUI thread before the run starts (copies of the presets,
// the writer's settings, the luminance weights), so the dialog and the docks may
// change while it works.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "batch/batchhost.h"
#include "batch/batchjob.h"
#include "engine/noise/MP_developednoise.h"
#include "pipeline/isoladder.h"

class CPostProcessing;
struct FIBITMAP;

class CBatchSeriesProcessor : public IBatchSeriesRunner {
public:
    struct SSettings {
        bool automatic = true;
        IsoLadder::ELevel level = IsoLadder::eLevelEven;
        std::shared_ptr<CPostProcessing> preset;                         // without the automatic
        std::map<int, std::shared_ptr<CPostProcessing>> isoPresets;     // with it, by ISO
        std::optional<std::array<float, 3>> luminanceWeights;
        BatchSaver saver;
        BatchFloatSaver floatSaver; // the 32-bit modes
    };
    explicit CBatchSeriesProcessor(SSettings settings);

    EOutcome Run(const SBatchSeriesJob& series, const QString& outputPath, int hdrMode) override;

    // Denoises an RGB48 image into the shared working buffer with this run's choice
    // (the dialog's previews use it on a photo's small buffer); hold BufferLock.
    // A camera RAW's sensor noise (`sensor`, AutomaticDenoise::ReadSource) holds the source's reading near it.
    bool DenoiseBuffer(const unsigned short* source, int width, int height, const MP_SensorSigma& sensor = {});

    // The series' photos at full size fused in float (the 32-bit modes): a new
    // FIT_RGBF bitmap owned by the caller, or null with the reason in `failure`.
    FIBITMAP* Calculate32BitHDR(const SBatchSeriesJob& series, EOutcome* failure) const;

    // The ISO step the automatic denoise kept for the last series; 0 when none.
    int LastIso() const { return m_iLastIso; }
    // The saver's answer for the last failed save.
    QString LastError() const { return m_strLastError; }

private:
    EOutcome RunResult(const SBatchSeriesJob& series, const QString& outputPath);
    EOutcome Run32Bit(const SBatchSeriesJob& series, const QString& outputPath);
    bool Compute(CPostProcessing& preset, const unsigned short* source, int width, int height, float* noise);

    SSettings m_Settings;
    int m_iLastIso = 0;
    QString m_strLastError;
};
