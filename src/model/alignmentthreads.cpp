// The job pool: waves of threads and the routine each job type selects.
#include "model/alignmentthreads.h"

#include <FreeImage.h>

#include <mutex>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "model/cexposure.h"
#include "pipeline/imageloader.h"

namespace {
std::mutex g_routinesLock;
SAlignmentRoutines g_routines;

int Call(SAlignmentRoutines::Job routine, CAlignmentThread& job)
{
    return routine ? routine(job) : ALIGNMENT_NOT_AVAILABLE;
}
int Call(SAlignmentRoutines::Leveled routine, CAlignmentThread& job, int level)
{
    return routine ? routine(job, level) : ALIGNMENT_NOT_AVAILABLE;
}
} // namespace

void SetAlignmentRoutines(const SAlignmentRoutines& routines)
{
    std::lock_guard<std::mutex> lock(g_routinesLock);
    g_routines = routines;
}

SAlignmentRoutines AlignmentRoutines()
{
    std::lock_guard<std::mutex> lock(g_routinesLock);
    return g_routines;
}

CAlignmentThread::CAlignmentThread() = default;

CAlignmentThread::~CAlignmentThread() { wait(); }

void CAlignmentThread::ResetCrop()
{
    m_iLeft = 0;
    m_iTop = 0;
    m_iRight = m_iWidth;
    m_iBottom = m_iHeight;
}

void CAlignmentThread::run()
{
    const SAlignmentRoutines r = AlignmentRoutines();
    CExposure* e = m_pExposure;
    switch (m_eType) {
    case eALIGN_SHIFT:
        ResetCrop();
        m_iResult = Call(r.shift, *this);
        break;
    case eALIGN_DETAIL: m_iResult = Call(r.detail, *this); break;
    case eALIGN_MICRODETAIL: m_iResult = Call(r.microDetail, *this); break;
    case eCROP_EXPOSURE:
    case eCROP_EXPOSURE_RESCALE:
        if (e)
            e->Resize(m_iLeft, m_iTop, m_iRight, m_iBottom, m_eType == eCROP_EXPOSURE_RESCALE);
        break;
    case eREBUILD_PREVIEW:
    case eREBUILD_PREVIEW_LOADED:
        if (e)
            e->RebuildPreview();
        break;
    case eWEIGHTMAP_PREVIEW:
        if (e)
            e->RebuildPreviewWeightmap();
        break;
    case eBLUR_WEIGHTMAP: m_iResult = Call(r.blurWeightmap, *this); break;
    case eFUSION_BAND: m_iResult = Call(r.fusionBand, *this); break;
    case eNORMALIZE_BAND: m_iResult = Call(r.normalizeBand, *this); break;
    case eBLUR_MAP: {
        const auto* params = static_cast<const MP_Params*>(m_pTemp);
        if (MP_UI_GetPainterPanoramaMode() == 1)
            MP_BlurSignedShortBufferNoClip(m_iWidth, m_iHeight, m_psMap, m_psMap, 2, 2, params);
        else
            MP_BlurSignedShortBuffer(m_iWidth, m_iHeight, m_psMap, m_psMap, 2, 2, params);
        break;
    }
    case eDEGHOST: m_iResult = Call(r.deghost, *this); break;
    case eOPTIMIZE_EXPOSE: m_iResult = Call(r.optimizeExpose, *this); break;
    case eBRUSH_SMOOTH: m_iResult = Call(r.brushSmooth, *this); break;
    case eBRUSH_PAINT: m_iResult = Call(r.brushPaint, *this); break;
    case eSAVE_EXPOSURE_FILES: m_iResult |= Call(r.saveExposureFiles, *this); break;
    case eLOAD_EXPOSURE_FILES: m_iResult = Call(r.loadExposureFiles, *this); break;
    case eROTATE_LEFT:
        if (e)
            e->RotateLeft();
        break;
    case eROTATE_RIGHT:
        if (e)
            e->RotateRight();
        break;
    case eMIRROR:
        if (e)
            e->Mirror();
        break;
    case eFLIP:
        if (e)
            e->Flip();
        break;
    case eLUMINANCE_MAP_BAND: m_iResult = Call(r.luminanceMapBand, *this); break;
    case eALIGN_ROTATION:
        ResetCrop();
        m_iResult = Call(r.rotation, *this, m_iLevel);
        break;
    case eALIGN_ZOOM:
        ResetCrop();
        m_iResult = Call(r.zoom, *this, m_iLevel);
        break;
    case eDEPTHMAP_BAND: m_iResult = Call(r.depthMapBand, *this); break;
    case eLOAD_IMAGE_FILE:
        m_pBitmap = ImageLoading::LoadImageFile(m_strFile, &m_fLuminance, nullptr);
        break;
    case eROTATION_CHAIN:
        ResetCrop();
        m_iResult = Call(r.rotation, *this, m_iLevel);
        for (int step = 1; step <= 2 && m_iResult != ALIGNMENT_NO_IMPROVEMENT; ++step)
            m_iResult = Call(r.rotation, *this, m_iLevel + step);
        m_iResult = Call(r.shift, *this);
        if (m_iResult != ALIGNMENT_NO_IMPROVEMENT)
            m_iResult = Call(r.shift, *this);
        m_iResult = Call(r.zoom, *this, m_iLevel);
        break;
    case eSHIFT_CHAIN:
        ResetCrop();
        m_iResult = Call(r.shift, *this);
        for (int step = 1; step <= 2 && m_iResult != ALIGNMENT_NO_IMPROVEMENT; ++step)
            m_iResult = Call(r.shift, *this);
        m_iResult = Call(r.rotation, *this, m_iLevel);
        m_iResult = Call(r.zoom, *this, m_iLevel);
        break;
    case eSAVE_DATA_BUFFER: m_iResult |= Call(r.saveDataBuffer, *this); break;
    case eLOAD_DATA_BUFFER: m_iResult = Call(r.loadDataBuffer, *this); break;
    case eSAVE_JPEG: m_iResult = Call(r.saveJpeg, *this); break;
    default:
        break; // 0 and types above 32 do nothing
    }
}

CAlignmentScheduler::CAlignmentScheduler(int) : m_iMaxThreads(MP_UI_GetUseMultithreadingMode() != 0 ? 32 : 1) {}

CAlignmentScheduler::~CAlignmentScheduler() { DestroyThreads(); }

CAlignmentThread* CAlignmentScheduler::Enqueue(EAlignmentType type)
{
    auto* job = new CAlignmentThread();
    job->m_eType = type;
    m_vecThreads.append(job);
    return job;
}

bool CAlignmentScheduler::AllFinished() const
{
    for (CAlignmentThread* job : m_vecThreads)
        if (job && !job->isFinished())
            return false;
    return true;
}

void CAlignmentScheduler::Process()
{
    m_vecWaves.clear();
    while (!AllFinished()) {
        int count = 0;
        for (CAlignmentThread* job : m_vecThreads) {
            if (!job || job->isRunning() || job->isFinished())
                continue;
            job->start(QThread::InheritPriority);
            ++count;
            if (m_iMaxThreads > 0 && count >= m_iMaxThreads)
                break;
        }
        m_vecWaves.append(count);
        for (CAlignmentThread* job : m_vecThreads)
            if (job && job->isRunning())
                job->wait();
    }
}

void CAlignmentScheduler::DestroyThreads()
{
    for (CAlignmentThread* job : m_vecThreads)
        delete job;
    m_vecThreads.clear();
}
