// The batch's automatic denoise on one photo, for the tuning tools: the step it
// keeps and its result, as the batch computes them.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "batch/batchseriesprocessor.h"
#include "pipeline/isoladder.h"
#include "pipeline/postprocessing.h"
#include "support/validationset.h"

namespace tuning {

struct BatchRoad {
    int iso = 0; // the kept step's ISO; 0 when the road gave no result
    validationset::Image result;
};

inline BatchRoad RunBatchRoad(const std::map<int, std::shared_ptr<CPostProcessing>>& presets,
                              const validationset::Image& noisy, IsoLadder::ELevel level = IsoLadder::eLevelEven,
                              const MP_SensorSigma& sensor = {})
{
    CBatchSeriesProcessor::SSettings settings;
    settings.level = level;
    settings.isoPresets = presets;
    CBatchSeriesProcessor batch(settings);
    BatchRoad road{0, {noisy.width, noisy.height, {}}};
    std::lock_guard<std::recursive_mutex> lock(CPostProcessing::BufferLock());
    if (presets.empty() || !batch.DenoiseBuffer(noisy.rgb.data(), noisy.width, noisy.height, sensor) ||
        !CPostProcessing::GetBuffer())
        return road;
    road.result.rgb.assign(CPostProcessing::GetBuffer(), CPostProcessing::GetBuffer() + noisy.rgb.size());
    CPostProcessing::DeleteBuffer();
    road.iso = batch.LastIso();
    return road;
}

} // namespace tuning
