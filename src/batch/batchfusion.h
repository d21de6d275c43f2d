// The 32-bit result of a batch series: its photos, at full size, fused in float
// by the engine into a FreeImage RGBF bitmap. The batch computes no weighting of
// its own, so every photo counts with a full automatic weight and no manual
// change; the engine's metric then favours each photo's well-exposed pixels.
#pragma once

#include <QVector>
#include <cstdint>

struct FIBITMAP;
struct MP_HDR_DATA;

namespace BatchFusion {

// One photo of the series as the fusion reads it; the buffers stay the caller's.
struct SPhoto {
    const uint16_t* image = nullptr;  // RGB48, the series' size
    const uint16_t* weight = nullptr; // automatic weight map
    const int16_t* manual = nullptr;  // manual weight map
    float avgLuminance = 0.0f;        // 0..1
    bool active = true;
    bool master = false;
};

// The photo whose buffer is the fusion's master: the active one marked master,
// else the last active one; -1 without an active photo.
int MasterIndex(const QVector<SPhoto>& photos);

// Clears the record and fills it: the size, the first three active photos in
// series order (image, weight maps, average luminance), the master, the
// compression 0.5 and the bitmap.
void FillRecord(const QVector<SPhoto>& photos, int width, int height, FIBITMAP* bitmap, MP_HDR_DATA& record);

// A new FIT_RGBF bitmap of width x height holding the fusion, owned by the
// caller; null when the bitmap or the engine's scratch cannot be had.
FIBITMAP* Fuse(const QVector<SPhoto>& photos, int width, int height);

} // namespace BatchFusion
