// The automatic clean-up of undo points: by an entry limit and by a minimum of
// free disk space, always the oldest point first and never the newest. Both
// operations measure the folders and the volume afresh on every call.
#include "tools/timeline/hdrtimelinedockwidget.h"

#include "app/hdrprogresswindow.h"

#include <algorithm>

namespace {
constexpr unsigned int kUndoCleanupCategory = 17;
} // namespace

int HDRTimelineDockWidget::AutoDeleteAmount(double used, double free, int n, int limit, double minFreeGB)
{
    if (used <= 0 || free <= 0)
        return -1;
    if (free < minFreeGB) {
        // Fewer than two points are never thinned out.
        if (n <= 0)
            return -1;
        const int byCount = n >= limit ? n - limit + 1 : 0;
        // The shortfall over the average size of one point.
        const int bySpace = int((minFreeGB - free) / (used / double(n + 1)));
        return std::max(byCount, bySpace);
    }
    if (n < limit || n <= 0)
        return -1;
    return n - limit + 1;
}

int HDRTimelineDockWidget::GetAutoDeleteAmount(int limit, double minFreeGB) const
{
    return AutoDeleteAmount(GetUsedHDDMemoryInGB(), FreeSpaceInGB(), m_iLastIndex, limit, minFreeGB);
}

void HDRTimelineDockWidget::AutoDeleteCheck(int limit, double minFreeGB, int amount)
{
    if (amount <= 0)
        return;
    emit SigAutoDeleteChecked(limit, minFreeGB, amount);
    int deleted = 0;
    for (;;) {
        const double used = GetUsedHDDMemoryInGB();
        const double free = FreeSpaceInGB();
        if (used <= 0 || free <= 0)
            break;
        const bool shortOfSpace = free < minFreeGB;
        if (m_iLastIndex <= 0 || (!shortOfSpace && m_iLastIndex < limit))
            break;
        DeleteItem(0);
        ++deleted;
        HDRProgressThread::AddMessage(kUndoCleanupCategory, float(deleted) / float(amount));
        // A deletion that freed nothing (or failed) would repeat for ever.
        if (GetUsedHDDMemoryInGB() >= used)
            break;
    }
    HDRProgressThread::AddMessage(kUndoCleanupCategory, 1.0f);
}
