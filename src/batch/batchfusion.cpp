// The float fusion of a batch series.
#include "batch/batchfusion.h"

#include <FreeImage.h>

#include <cstring>

#include "engine/hdr/MP_fusion.h"

namespace BatchFusion {

// Inactive photos are ignored even when marked. Among several marked ones the last wins; without a
// mark the last active photo is taken, and -1 means that none is active.
int MasterIndex(const QVector<SPhoto>& photos)
{
    int marked = -1, last = -1;
    for (int i = 0; i < photos.size(); ++i) {
        if (!photos[i].active)
            continue;
        last = i;
        if (photos[i].master)
            marked = i;
    }
    return marked >= 0 ? marked : last;
}

void FillRecord(const QVector<SPhoto>& photos, int width, int height, FIBITMAP* bitmap, MP_HDR_DATA& record)
{
    // Clearing the record first leaves null pointers in the slots that fewer than three photos do
    // not fill.
    std::memset(&record, 0, sizeof(record));
    record.width = width;
    record.height = height;
    int n = 0;
    for (const SPhoto& p : photos) {
        // The record has room for three images, so active photos after the third are skipped.
        if (!p.active || n == 3)
            continue;
        // The engine's record is not const-correct; the fusion only reads these.
        record.image[n] = const_cast<uint16_t*>(p.image);
        record.weightmap[n] = const_cast<uint16_t*>(p.weight);
        record.manualweightmap[n] = const_cast<int16_t*>(p.manual);
        record.avgluminance[n] = p.avgLuminance;
        ++n;
    }
    if (const int master = MasterIndex(photos); master >= 0)
        record.master = const_cast<uint16_t*>(photos[master].image);
    record.sigmoid = 0.5f;
    record.fibitmap = bitmap;
}

// The caller owns the returned bitmap and frees it with FreeImage_Unload. The record only borrows
// the photos' buffers, so they must stay alive during the call.
FIBITMAP* Fuse(const QVector<SPhoto>& photos, int width, int height)
{
    if (width < 1 || height < 1 || MasterIndex(photos) < 0)
        return nullptr;
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, width, height);
    if (!bitmap)
        return nullptr;
    MP_HDR_DATA record;
    FillRecord(photos, width, height, bitmap, record);
    // The engine reports the fusion's progress in category 4.
    if (MP_UI_calcHDRfusionIntegralf32toFiBitmap(&record, 0, height, 4) != 0) {
        // A nonzero result counts as failure, and the bitmap is freed here because the caller
        // receives only null.
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    return bitmap;
}

} // namespace BatchFusion
