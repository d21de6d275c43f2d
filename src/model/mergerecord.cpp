// The merge record filler and the fusion band routines of the job pool.
#include "model/mergerecord.h"

#include <cstring>

#include "engine/hdr/MP_fusion.h"
#include "model/alignmentthreads.h"
#include "model/exposureseries.h"

const CExposure* ChooseMergeSource(const CExposureSeries& s)
{
    QVector<const CExposure*> active;
    for (const CExposure* e : s.m_vecExposures)
        if (e && e->m_bActive)
            active.append(e);
    if (active.isEmpty())
        return nullptr;
    const CExposure* pick = nullptr;
    // There is no break here or in the loop below, which is what makes the last match in series
    // order win.
    for (const CExposure* e : active)
        if (e->m_bMaster)
            pick = e;
    if (!pick)
        for (const CExposure* e : active)
            if (e->m_fAvgLuminance < 0.5f)
                pick = e;
    // With three active exposures this takes index 1, with four index 2. The early return above
    // guarantees that the list is not empty.
    return pick ? pick : active[active.size() / 2];
}

bool FillMergeRecord(const CExposureSeries& s, bool preview, MP_HDR_DATA& record)
{
    // Slots that no exposure fills keep null pointers and zero weights, so nothing is left over
    // from an earlier use of the record.
    std::memset(&record, 0, sizeof(record));
    record.width = int(preview ? s.m_uiPreviewWidth : s.m_uiWidth);
    record.height = int(preview ? s.m_uiPreviewHeight : s.m_uiHeight);
    record.previewscalingfactor = 1.0f;
    record.sigmoid = 0.5f;
    int n = 0;
    for (const CExposure* e : s.m_vecExposures) {
        // `n` counts filled slots, not series positions: inactive or mismatched exposures leave no
        // gap, and those after the third are passed over.
        if (!e || !e->m_bActive || n == 3)
            continue;
        const unsigned w = preview ? e->m_uiPreviewWidth : e->m_uiWidth;
        const unsigned h = preview ? e->m_uiPreviewHeight : e->m_uiHeight;
        // An exposure of another size would be read out of bounds: it does not take part.
        if (int(w) != record.width || int(h) != record.height)
            continue;
        // The record borrows the exposures' buffers, so it is valid only while the series keeps
        // them.
        record.image[n] = preview ? e->m_pusPreviewBuffer : e->m_pusBuffer;
        record.weightmap[n] = preview ? e->m_pusAWeightmapPreview : e->m_pusAWeightmap;
        record.manualweightmap[n] = preview ? e->m_psMWeightmapPreview : e->m_psMWeightmap;
        record.synthetic[n] = e->m_bSynthetic ? 1 : 0;
        record.globalweight[n] = e->m_fGlobalWeight;
        record.avgluminance[n] = e->m_fAvgLuminance;
        ++n;
    }
    // The choice runs over all active exposures, so the master need not be one of the three in the
    // slots.
    if (const CExposure* master = ChooseMergeSource(s))
        record.master = preview ? master->m_pusPreviewBuffer : master->m_pusBuffer;
    // Only the first slot's image is tested for being present.
    return n > 0 && record.width > 0 && record.height > 0 && record.image[0];
}

namespace {

// This and the next three functions give the engine routines the one signature the job pool calls.
// They return a constant 0, as no engine result is passed on.
int FusionBand(CAlignmentThread& job)
{
    MP_UI_calcHDRfusion(job.m_pHDRData, job.m_iRowStart, job.m_iRowEnd);
    return 0;
}

int NormalizeBand(CAlignmentThread& job)
{
    // m_iMode is read only here and in DepthMapBand, so jobs for the other two bands need not set
    // it.
    MP_UI_normalizeWeightmaps(job.m_pHDRData, job.m_iRowStart, job.m_iRowEnd, job.m_iMode);
    return 0;
}

int LuminanceMapBand(CAlignmentThread& job)
{
    MP_UI_calcHDRLuminanceMap(job.m_pHDRData, job.m_iRowStart, job.m_iRowEnd);
    return 0;
}

int DepthMapBand(CAlignmentThread& job)
{
    MP_UI_calcDepthMapFusion(job.m_pHDRData, job.m_iRowStart, job.m_iRowEnd, job.m_iMode);
    return 0;
}

} // namespace

// Sets just these four entries; the others in the table stay as the caller left them.
void FillFusionRoutines(SAlignmentRoutines& routines)
{
    routines.fusionBand = FusionBand;
    routines.normalizeBand = NormalizeBand;
    routines.luminanceMapBand = LuminanceMapBand;
    routines.depthMapBand = DepthMapBand;
}
