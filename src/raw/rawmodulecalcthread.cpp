/*
 * Copies the parameter record at construction and runs its one calculation on the thread; the
 * borrowed buffers and the series must outlive the run.
 */
#include "raw/rawmodulecalcthread.h"

#include "model/exposureseries.h"
#include "pipeline/openclmanager.h"

#include <mutex>

CRawModuleCalcThread::CRawModuleCalcThread(QObject* parent, const SRawModuleCalcThreadParam& param)
    : QThread(parent), m_Param(param)
{
}

void CRawModuleCalcThread::run()
{
    if (!m_Param.pSeries || !m_Param.IsValid())
        return;
    const QSize size = m_Param.SourceParam.Size;
    // The chain gets one width and height for both buffers, so a smaller result would be written
    // past its end.
    if (size != m_Param.CalcParam.Size)
        return;
    // The chain's kernels share the engine's file-scope state with every other dispatch.
    std::lock_guard<std::recursive_mutex> engine(OpenCLManager::EngineLock());
    m_Param.pSeries->CalcRAWAdjustOnBuffer(m_Param.Data.Block(), unsigned(size.width()), unsigned(size.height()),
                                           m_Param.SourceParam.pusBuffer, m_Param.CalcParam.pusBuffer, -1, 0.0f,
                                           1.0f, 1.0f);
}
