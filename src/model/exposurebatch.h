// The photo variant of batch processing: a small preview (at most 0.0625
// megapixels), weight maps only at the size the preview option selects, no
// image-preparation pre-pass, and in preview mode no full-size pixels kept.
#pragma once
#include "model/cexposure.h"

class CExposureBatch : public CExposure {
public:
    CExposureBatch() = default;
    ~CExposureBatch() override = default;

    bool CreateBuffer() override;
    void ClearBuffer() override;
    bool Load(const QString& path, FIBITMAP* bitmap) override;
    // The bitmap stays with the caller.
    bool Prepare(FIBITMAP* bitmap, float luminanceEstimate) override;
    bool ConvertToExposure(FIBITMAP*& bitmap, float luminanceEstimate) override;

    static constexpr float PREVIEW_MEGAPIXELS = 0.0625f;
};
