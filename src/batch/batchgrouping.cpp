// Grouping rules of the batch dialog.
#include "batch/batchgrouping.h"

#include <cmath>

namespace BatchGrouping {

// The lower bound is inclusive and the upper exclusive: 0.01 is admitted, 0.95 is not.
bool LuminanceAdmitted(float L) { return !std::isnan(L) && L >= 0.01f && L < 0.95f; }

float Threshold(float L)
{
    float t = 0.5f;
    // L = 0.9 gives 0.5 - 0.1 = 0.4, and so does L = 0.1 below; from 0.2 to 0.8 the threshold
    // stays 0.5.
    if (L >= 0.8f)
        t = 0.5f - std::fabs(L - 0.8f);
    if (L <= 0.2f)
        t = t - std::fabs(L - 0.2f);
    return t;
}

int AutomaticTarget(const QVector<SSeriesView>& series, float L, const std::function<float(int)>& score)
{
    float t = Threshold(L);
    int best = -1;
    for (int i = int(series.size()) - 1; i >= 0; --i) {
        if (series[i].photos > 2)
            continue;
        const float s = score(i);
        // A near-perfect match ends the search, so series created earlier are not scored.
        if (s >= 0.99f)
            return i;
        // Ties keep the series met first, the one created later.
        if (s > t) {
            best = i;
            t = s;
        }
    }
    return best;
}

int FixedTarget(const QVector<SSeriesView>& series, unsigned width, unsigned height, int N)
{
    for (int i = int(series.size()) - 1; i >= 0; --i)
        if (series[i].photos < N && series[i].width == width && series[i].height == height)
            return i;
    return -1;
}

// With N = 5, FixedTarget can return a series of 3 photos, which is refused here; -1 asks for a
// new series and passes.
bool Refuses(const QVector<SSeriesView>& series, int target)
{
    return target >= 0 && target < series.size() && series[target].photos >= MAX_PHOTOS;
}

} // namespace BatchGrouping
