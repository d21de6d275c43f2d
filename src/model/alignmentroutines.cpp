// Job routines of the alignment searches. The job fields follow the series'
// alignment: master image in m_pSource, the exposure aligned in place in
// m_pTarget, the master's threshold bitmap in m_pReferenceMap, the work buffer in
// m_pWork, congruence before and after into m_fOut1 and m_fOut2, the crop sides
// into m_iLeft .. m_iBottom.
#include "model/alignmentroutines.h"

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/analysis/MP_align.h"
#include "model/alignmentroutines_mesh.h"
#include "model/alignmentthreads.h"
#include "model/mergerecord.h"

namespace {

const uint16_t* Master(const CAlignmentThread& job) { return static_cast<const uint16_t*>(job.m_pSource); }
uint16_t* Target(const CAlignmentThread& job) { return static_cast<uint16_t*>(job.m_pTarget); }
uint8_t* Work(const CAlignmentThread& job) { return static_cast<uint8_t*>(job.m_pWork); }
const uint8_t* Reference(const CAlignmentThread& job) { return static_cast<const uint8_t*>(job.m_pReferenceMap); }

// Shift: the accuracy (m_fArg1) is not used by the search; the search radius
// (m_fArg2) is its range factor.
int ShiftJob(CAlignmentThread& job)
{
    return MP_UI_buildAlignmentScroll(Work(job), Master(job), Target(job), job.m_iWidth, job.m_iHeight, job.m_fArg1,
                                      job.m_fArg2, &job.m_fOut1, &job.m_fOut2, &job.m_iLeft, &job.m_iTop,
                                      &job.m_iRight, &job.m_iBottom, Reference(job));
}

int RotationJob(CAlignmentThread& job, int level)
{
    return MP_UI_buildAlignmentRotate(level, Work(job), Master(job), Target(job), job.m_iWidth, job.m_iHeight,
                                      job.m_fArg1, 0.1f, job.m_fArg3, job.m_iArg4, &job.m_fOut1, &job.m_fOut2,
                                      &job.m_iLeft, &job.m_iTop, &job.m_iRight, &job.m_iBottom, Reference(job));
}

int ZoomJob(CAlignmentThread& job, int level)
{
    return MP_UI_buildAlignmentZoom(level, Work(job), Master(job), Target(job), job.m_iWidth, job.m_iHeight,
                                    job.m_fArg1, 0.1f, job.m_fArg3, job.m_iArg4, &job.m_fOut1, &job.m_fOut2,
                                    &job.m_iLeft, &job.m_iTop, &job.m_iRight, &job.m_iBottom, Reference(job));
}

// Weight-map blur: m_pSource into m_pTarget (they may be one map), the radius and
// pass count in the parameter record m_pTemp.
int BlurWeightmapJob(CAlignmentThread& job)
{
    if (!job.m_pSource || !job.m_pTarget || !job.m_pTemp)
        return MP_ZEROPOINTER;
    return MP_calcPixelHDRlinBlurHorVer(job.m_iWidth, job.m_iHeight, static_cast<float*>(job.m_pSource),
                                        static_cast<float*>(job.m_pTarget), 2, 2, static_cast<MP_Params*>(job.m_pTemp));
}

} // namespace

void FillAlignmentRoutines(SAlignmentRoutines& routines)
{
    routines.blurWeightmap = BlurWeightmapJob;
    routines.shift = ShiftJob;
    routines.rotation = RotationJob;
    routines.zoom = ZoomJob;
    FillFusionRoutines(routines);
}

void RegisterAlignmentRoutines()
{
    SAlignmentRoutines routines = AlignmentRoutines();
    FillAlignmentRoutines(routines);
    FillMeshAlignmentRoutines(routines);
    SetAlignmentRoutines(routines);
}
