// Which series a newly loaded photo joins in the batch dialog. The rules work
// on a plain view of the series list (photo count and full size of each, in
// creation order), so the dialog, its widgets and the tests share one copy.
#pragma once

#include <QVector>
#include <functional>

namespace BatchGrouping {

// Most photos a series holds.
constexpr int MAX_PHOTOS = 3;
// Grouping value of the automatic grouping; 1 is single photos, 2..9 fixed sizes.
constexpr int AUTOMATIC = 0;

struct SSeriesView {
    int photos = 0;
    unsigned width = 0, height = 0;
};

// Whether a photo of average preview luminance L takes part in automatic grouping.
bool LuminanceAdmitted(float L);

// The starting match threshold for a photo of luminance L: 0.5, lowered for
// very bright and very dark photos.
float Threshold(float L);

// The series a photo of luminance L joins under automatic grouping, -1 for a
// new one. `score(i)` is how well the photo matches series i (0..1). Series
// are tried from the last to the first; only those of at most 2 photos.
int AutomaticTarget(const QVector<SSeriesView>& series, float L, const std::function<float(int)>& score);

// The series a width x height photo joins with the fixed group size N (1..9),
// -1 for a new one: the last series with fewer than N photos and that size.
// A series found full (N above 3) refuses the photo: see Refuses.
int FixedTarget(const QVector<SSeriesView>& series, unsigned width, unsigned height, int N);

// Whether series `target` refuses another photo because it is full.
bool Refuses(const QVector<SSeriesView>& series, int target);

} // namespace BatchGrouping
