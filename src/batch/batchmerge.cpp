// The batch's merged series: the document's own series code, on a detached series.
#include "batch/batchmerge.h"

#include <new>

#include "model/exposurebatch.h"
#include "model/exposureseries.h"
#include "model/mergerecord.h"

namespace BatchMerge {

bool MergedPreview(const QVector<CExposureBatch*>& photos, SImage& out)
{
    out = SImage();
    if (photos.isEmpty() || !photos.first()->m_pusPreviewBuffer)
        return false;
    CExposureSeries series{CExposureSeries::SDetached{}};
    const CExposureBatch* first = photos.first();
    for (CExposureBatch* photo : photos)
        if (photo->m_pusPreviewBuffer && photo->m_uiPreviewWidth == first->m_uiPreviewWidth &&
            photo->m_uiPreviewHeight == first->m_uiPreviewHeight)
            series.AddExposure(photo);
    series.UpdateMaster();
    series.HDR(true, true);
    bool merged = false;
    if (series.m_pusPreviewBuffer) {
        out.width = int(series.m_uiPreviewWidth);
        out.height = int(series.m_uiPreviewHeight);
        try {
            out.rgb.assign(series.m_pusPreviewBuffer, series.m_pusPreviewBuffer + size_t(out.width) * out.height * 3);
            merged = true;
        } catch (const std::bad_alloc&) {
            out = SImage();
        }
    }
    // The photos stay the batch's: the series lets them go before it ends.
    series.m_pMaster = nullptr;
    series.m_vecExposures.clear();
    return merged;
}

CMergedSeries::CMergedSeries(const QStringList& paths) : m_pSeries(new CExposureSeries(CExposureSeries::SDetached{}))
{
    QVector<CExposureSeries::SExposure> files;
    for (const QString& path : paths) {
        CExposureSeries::SExposure file;
        file.path = path;
        files.append(file);
    }
    // Loading, fitting to the first photo's size, the master's election, the
    // preparation and the merge, all as the main window opens a series.
    m_pSeries->AddSeries(files);
}

CMergedSeries::~CMergedSeries() = default;

const unsigned short* CMergedSeries::Result() const
{
    // At full size the merge's result is its source's own buffer, which it
    // borrows; with the preview option on it computes the preview only (and its
    // full-size buffer stays empty), so the source is asked directly.
    const CExposure* source = ChooseMergeSource(*m_pSeries);
    return source && source->m_uiWidth == m_pSeries->m_uiWidth && source->m_uiHeight == m_pSeries->m_uiHeight
               ? source->m_pusBuffer
               : nullptr;
}

int CMergedSeries::Width() const { return int(m_pSeries->m_uiWidth); }
int CMergedSeries::Height() const { return int(m_pSeries->m_uiHeight); }
int CMergedSeries::Photos() const { return m_pSeries->m_vecExposures.size(); }

MP_SensorSigma CMergedSeries::SensorNoise() const
{
    // A merge of several photos holds noise none of their sensors left alone.
    const CExposure* source = ChooseMergeSource(*m_pSeries);
    return Photos() == 1 && source && Result() == source->m_pusBuffer ? source->m_SensorNoise : MP_SensorSigma{};
}

QString CMergedSeries::MasterPath() const
{
    if (m_pSeries->m_pMaster)
        return m_pSeries->m_pMaster->m_strFilePath;
    return m_pSeries->m_vecExposures.isEmpty() ? QString() : m_pSeries->m_vecExposures.first()->m_strFilePath;
}

int CMergedSeries::MasterDpi() const
{
    return m_pSeries->m_pMaster ? m_pSeries->m_pMaster->m_iDestDPIValue : 0;
}

} // namespace BatchMerge
