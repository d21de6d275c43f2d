// The least series result and post-load preparation the document needs until
// the full result computation (sharpened preview, synthetic exposures) and the
// alignment and optimisation steps take their place: the result is an exact
// copy of the master (preview size, and full size when the preview option is
// off), and previews that were left for the alignment to rebuild are rebuilt.
#include <cstring>

#include "engine/MP_calc.h"
#include "model/alignmentthreads.h"
#include "model/exposureseries.h"
#include "model/rawdevelopmentoptions.h"
#include "pipeline/services.h"

bool CExposureSeries::HDR(bool force, bool)
{
    if (!force && !HasStateChanged(true))
        return false;
    if (!m_pMaster || !m_pMaster->m_pusPreviewBuffer)
        return false;
    const bool preview = Services::Options()->IsPreviewBuffer();
    if (!m_pusPreviewBuffer || (!preview && !m_pusBuffer)) {
        if (!IExposure::CreateBuffer())
            return false;
    }
    std::memcpy(m_pusPreviewBuffer, m_pMaster->m_pusPreviewBuffer, size_t(m_uiPreviewWidth) * m_uiPreviewHeight * 6);
    if (!preview && m_pusBuffer && m_pMaster->m_pusBuffer)
        std::memcpy(m_pusBuffer, m_pMaster->m_pusBuffer, size_t(m_uiWidth) * m_uiHeight * 6);
    return true;
}

void CExposureSeries::AlignAndOptimizeFromDialog(CExposure* only, bool)
{
    if (!Model::RawDevelopmentOptions().AlignmentRebuildsPreview())
        return;
    CAlignmentScheduler pool;
    for (CExposure* e : m_vecExposures)
        if (!only || e == only)
            pool.Enqueue(eREBUILD_PREVIEW)->m_pExposure = e;
    pool.Process();
}
