// A batch series merged as the document merges a series: the photos put into a
// series of their own (detached: no document, no project participant), its
// master elected and its result computed by the series' own merge. The preview
// merges the batch photos' small buffers on the GUI thread; the run rebuilds
// the series from its files at full size on the worker thread, as opening them
// in the main window does.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <vector>

#include "engine/noise/MP_developednoise.h"

class CExposureBatch;
class CExposureSeries;

namespace BatchMerge {

// An RGB48 picture.
struct SImage {
    std::vector<unsigned short> rgb;
    int width = 0, height = 0;
};

// The merged preview of a series' photos (borrowed; only those of the first
// photo's preview size take part). False without a photo or a preview buffer.
bool MergedPreview(const QVector<CExposureBatch*>& photos, SImage& out);

// A series rebuilt from its files at full size and merged; the result stays in it.
class CMergedSeries {
public:
    explicit CMergedSeries(const QStringList& paths);
    ~CMergedSeries();
    CMergedSeries(const CMergedSeries&) = delete;
    CMergedSeries& operator=(const CMergedSeries&) = delete;

    // The merged full-size RGB48 result; null when no photo could be loaded.
    const unsigned short* Result() const;
    int Width() const;
    int Height() const;
    // The file of the elected master (its metadata goes into the output).
    QString MasterPath() const;
    int MasterDpi() const;
    int Photos() const;
    // A single camera RAW's sensor noise as developed (CExposure::m_SensorNoise); zero otherwise.
    MP_SensorSigma SensorNoise() const;

private:
    std::unique_ptr<CExposureSeries> m_pSeries;
};

} // namespace BatchMerge
