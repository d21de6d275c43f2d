// Editing the batch dialog's series list: a photo moved into a series of its
// own or into another series, removed, whole series taken out, and the check
// marks set in bulk; and the run's job list taken from it. A series emptied by
// an edit is disabled, never erased, so list positions stay valid. A photo is
// never lost by an edit: a move into a full series is refused and the photo
// stays where it was.
#pragma once

#include "batch/batchjob.h"
#include "batch/batchscanner.h"

namespace BatchSeriesEdit {

// Deletes the series' photos and disables it.
void Disable(BatchSeriesList& list, int series);
// Moves photo `photo` of series `from` into a new series at the end; returns
// its index, or -1 when there is no such photo.
int MoveToNewSeries(BatchSeriesList& list, int from, int photo);
// Moves photo `photo` of series `from` into series `to`; false (nothing
// changed) when either does not exist, `to` is disabled, full or the same.
bool Move(BatchSeriesList& list, int from, int photo, int to);
// Deletes photo `photo` of series `series`.
bool Remove(BatchSeriesList& list, int series, int photo);
// Checks or unchecks every enabled series.
void SetAllChecked(BatchSeriesList& list, bool checked);
// Disables every enabled series of exactly one photo.
void DisableSinglePhotoSeries(BatchSeriesList& list);

// The run's job list: every enabled series with its check mark, title, files
// and master (the first photo), in list order.
SBatchJob TakeJob(const BatchSeriesList& list, const QString& ending, const QString& target, int hdrMode,
                  const QVector<CBatchLoader::SDropped>& dropped);

} // namespace BatchSeriesEdit
