// Job routines of the mesh searches, the re-exposure and the brushes.
#include "model/alignmentroutines_mesh.h"

#include <cstdint>

#include "engine/MP_calc.h"
#include "engine/analysis/MP_brush.h"
#include "engine/analysis/MP_mesh.h"
#include "engine/analysis/MP_reexpose.h"
#include "model/alignmentthreads.h"

namespace {

uint16_t* Image(void* p) { return static_cast<uint16_t*>(p); }
const uint8_t* Bitmap(const void* p) { return static_cast<const uint8_t*>(p); }

int DetailJob(CAlignmentThread& job)
{
    return MP_UI_buildAlignmentDetail(job.m_pWork, Image(job.m_pSource), Image(job.m_pTarget), job.m_iWidth,
                                      job.m_iHeight, job.m_iArg4, job.m_fArg1, job.m_fArg2, job.m_fArg3,
                                      job.m_iArg3, &job.m_fOut1, &job.m_fOut2, Bitmap(job.m_pReferenceMap));
}

int MicroDetailJob(CAlignmentThread& job)
{
    return MP_UI_buildAlignmentMicroDetail(job.m_pWork, Image(job.m_pSource), Image(job.m_pTarget), job.m_iWidth,
                                           job.m_iHeight, job.m_iArg4, &job.m_fOut1, &job.m_fOut2,
                                           Bitmap(job.m_pReferenceMap));
}

// The full-size buffer comes as source and target, the preview as both
// auxiliary pointers; the engine takes each once.
int OptimizeExposeJob(CAlignmentThread& job)
{
    return MP_UI_OptimizeSingleExpose(job.m_iWidth, job.m_iHeight, job.m_iArg1, job.m_iArg2, Image(job.m_pSource),
                                      job.m_pTarget, job.m_fArg5, job.m_fArg6, Image(job.m_pAux1));
}

// A brush stroke near a side of a panorama continues across it: the brush is
// applied again one width to the left and one to the right.
template <class Stroke> void Panorama(const CAlignmentThread& job, Stroke stroke)
{
    stroke(job.m_fBrushX);
    if (MP_UI_GetPainterPanoramaMode() == 1) {
        stroke(job.m_fBrushX - float(job.m_iWidth));
        stroke(job.m_fBrushX + float(job.m_iWidth));
    }
}

int BrushSmoothJob(CAlignmentThread& job)
{
    Panorama(job, [&job](float x) {
        MP_UI_BrushSmooth(job.m_iWidth, job.m_iHeight, job.m_psMap, x, job.m_fBrushY, job.m_fBrushRadius);
    });
    return 0;
}

int BrushPaintJob(CAlignmentThread& job)
{
    Panorama(job, [&job](float x) {
        MP_UI_BrushPaint(job.m_iWidth, job.m_iHeight, job.m_psMap, x, job.m_fBrushY, job.m_fBrushRadius,
                         job.m_fBrushOpacity);
    });
    return 0;
}

} // namespace

void FillMeshAlignmentRoutines(SAlignmentRoutines& routines)
{
    routines.detail = DetailJob;
    routines.microDetail = MicroDetailJob;
    routines.optimizeExpose = OptimizeExposeJob;
    routines.brushSmooth = BrushSmoothJob;
    routines.brushPaint = BrushPaintJob;
}
