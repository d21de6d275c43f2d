// What a batch run works on, taken from the dialog on the GUI thread when the
// run starts. The worker reads nothing else, so the dialog's controls may be
// touched (or destroyed) while it runs without a data race.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

struct SBatchSeriesJob {
    int index = -1;       // position of the series in the dialog's list
    bool checked = false; // unchecked series are passed over
    QString title;        // output name without ending
    QStringList paths;    // the series' files
    QString masterPath;   // the file whose metadata the output carries
    int dpiX = 0, dpiY = 0;
};

struct SBatchJob {
    QVector<SBatchSeriesJob> series; // in list order
    QString ending;                  // of the output format, e.g. ".tif" or ".tif32"
    QString target;                  // existing, absolute folder
    int hdrMode = 0;
    // Files the scan dropped, with the reason, reported before the run.
    QStringList droppedLines;
};

// The per-series work of a run: rebuilds the series at full size, computes
// its result and writes it. Supplied by the window that owns the processing
// road; called on the worker thread, one series at a time.
class IBatchSeriesRunner {
public:
    enum class EOutcome { Saved, NotLoaded, NoMemory, SaveFailed };
    virtual ~IBatchSeriesRunner() = default;
    virtual EOutcome Run(const SBatchSeriesJob& series, const QString& outputPath, int hdrMode) = 0;
};
