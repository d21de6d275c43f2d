// Series list edits of the batch dialog.
#include "batch/batchseriesedit.h"

#include "model/exposurebatch.h"

namespace BatchSeriesEdit {

namespace {

// Edits the series list in place by index: At resolves an index to an enabled series or null, Take
// pulls a photo out, and DisableWhenEmpty closes a series that has lost its last one. Photos are
// raw pointers owned by the series holding them, so each edit must hand a taken photo on or delete
// it. TakeJob copies the list into plain paths and titles that no longer depend on the photos.
SBatchSeries* At(BatchSeriesList& list, int i)
{
    return i >= 0 && i < int(list.size()) && list[size_t(i)]->enabled ? list[size_t(i)].get() : nullptr;
}

CExposureBatch* Take(SBatchSeries& s, int photo)
{
    if (photo < 0 || photo >= s.photos.size())
        return nullptr;
    return s.photos.takeAt(photo);
}

void DisableWhenEmpty(BatchSeriesList& list, int i)
{
    if (list[size_t(i)]->photos.isEmpty())
        Disable(list, i);
}

} // namespace

void Disable(BatchSeriesList& list, int series)
{
    // At gives null for a disabled series, so disabling twice does nothing.
    if (SBatchSeries* s = At(list, series)) {
        qDeleteAll(s->photos);
        s->photos.clear();
        s->enabled = false;
        s->checked = false;
    }
}

int MoveToNewSeries(BatchSeriesList& list, int from, int photo)
{
    SBatchSeries* s = At(list, from);
    CExposureBatch* p = s ? Take(*s, photo) : nullptr;
    if (!p)
        return -1;
    auto series = std::make_unique<SBatchSeries>();
    // The size comes from the moved photo, not from the series it leaves.
    series->width = p->m_uiWidth;
    series->height = p->m_uiHeight;
    series->photos.append(p);
    list.push_back(std::move(series));
    // Moving the only photo of series 0 in a list of three returns 3 and leaves entry 0 disabled.
    DisableWhenEmpty(list, from);
    return int(list.size()) - 1;
}

bool Move(BatchSeriesList& list, int from, int photo, int to)
{
    SBatchSeries* source = At(list, from);
    SBatchSeries* target = At(list, to);
    // Everything is checked before Take, because a photo once taken has no owner until it is
    // appended.
    if (!source || !target || source == target || photo < 0 || photo >= source->photos.size() ||
        target->photos.size() >= BatchGrouping::MAX_PHOTOS)
        return false;
    target->photos.append(Take(*source, photo));
    DisableWhenEmpty(list, from);
    return true;
}

bool Remove(BatchSeriesList& list, int series, int photo)
{
    SBatchSeries* s = At(list, series);
    CExposureBatch* p = s ? Take(*s, photo) : nullptr;
    if (!p)
        return false;
    delete p;
    DisableWhenEmpty(list, series);
    return true;
}

void SetAllChecked(BatchSeriesList& list, bool checked)
{
    for (auto& s : list)
        if (s->enabled)
            s->checked = checked;
}

void DisableSinglePhotoSeries(BatchSeriesList& list)
{
    for (int i = 0; i < int(list.size()); ++i)
        if (list[size_t(i)]->enabled && list[size_t(i)]->photos.size() == 1)
            Disable(list, i);
}

SBatchJob TakeJob(const BatchSeriesList& list, const QString& ending, const QString& target, int hdrMode,
                  const QVector<CBatchLoader::SDropped>& dropped)
{
    SBatchJob job;
    job.ending = ending;
    job.target = target;
    job.hdrMode = hdrMode;
    for (const auto& d : dropped)
        job.droppedLines += d.path + ": " + d.reason;
    for (int i = 0; i < int(list.size()); ++i) {
        const SBatchSeries& s = *list[size_t(i)];
        // Skipping empty series keeps paths.first() below valid. The index stays the list
        // position: with series 1 disabled, the jobs carry 0 and 2.
        if (!s.enabled || s.photos.isEmpty())
            continue;
        SBatchSeriesJob j;
        j.index = i;
        j.checked = s.checked;
        j.title = s.Title();
        for (const CExposureBatch* p : s.photos)
            j.paths += p->m_strFilePath;
        j.masterPath = j.paths.first();
        job.series.append(j);
    }
    return job;
}

} // namespace BatchSeriesEdit
