// Batch photos: small previews and only the buffers batch processing reads.
#include "model/exposurebatch.h"

#include <FreeImage.h>

#include <cstdlib>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_stats.h"
#include "pipeline/services.h"

namespace {
// Frees the old block first and returns a zeroed one. After a failure p is null, so a stale
// pointer never stays in the member. The size_t cast keeps the pixel count from wrapping in 32
// bits.
template <typename T>
bool Alloc(T*& p, unsigned w, unsigned h)
{
    std::free(p);
    p = static_cast<T*>(std::calloc(size_t(w) * h, sizeof(T)));
    return p != nullptr;
}
} // namespace

bool CExposureBatch::CreateBuffer()
{
    const bool preview = Services::Options()->IsPreviewBuffer();
    const unsigned w = preview ? m_uiPreviewWidth : m_uiWidth;
    const unsigned h = preview ? m_uiPreviewHeight : m_uiHeight;
    // References to the member pointers, so that Alloc stores its new block in the exposure
    // itself.
    unsigned short*& automatic = preview ? m_pusAWeightmapPreview : m_pusAWeightmap;
    short*& manual = preview ? m_psMWeightmapPreview : m_psMWeightmap;
    // Has to be read before Alloc runs: afterwards a fresh map could not be told from a kept one.
    const bool manualExisted = manual != nullptr;
    // The automatic map is replaced on every call, a manual map is allocated only where there is
    // none.
    if (!Alloc(automatic, w, h) || (!manual && !Alloc(manual, w, h))) {
        SendOutOfMemMessage();
        return false;
    }
    if (!IExposure::CreateBuffer())
        return false;
    // New maps come zeroed; a manual map from before is cleared like the buffers.
    if (manualExisted)
        std::memset(manual, 0, size_t(w) * h * 2);
    return true;
}

void CExposureBatch::ClearBuffer()
{
    const bool preview = Services::Options()->IsPreviewBuffer();
    const size_t pixels = preview ? size_t(m_uiPreviewWidth) * m_uiPreviewHeight : size_t(m_uiWidth) * m_uiHeight;
    if (unsigned short* automatic = preview ? m_pusAWeightmapPreview : m_pusAWeightmap)
        std::memset(automatic, 0, pixels * 2);
    if (short* manual = preview ? m_psMWeightmapPreview : m_psMWeightmap)
        std::memset(manual, 0, pixels * 2);
    IExposure::ClearBuffer();
}

bool CExposureBatch::Load(const QString& path, FIBITMAP* bitmap)
{
    if (!bitmap)
        return false;
    SetFilePath(path);
    m_uiWidth = FreeImage_GetWidth(bitmap);
    m_uiHeight = FreeImage_GetHeight(bitmap);
    // Only the sizes are taken here, no pixels. ConvertToExposure later rejects a bitmap whose
    // size differs from them.
    CalcPreviewSize(m_uiWidth, m_uiHeight, PREVIEW_MEGAPIXELS, m_uiPreviewWidth, m_uiPreviewHeight);
    return true;
}

bool CExposureBatch::ConvertToExposure(FIBITMAP*& bitmap, float luminanceEstimate)
{
    FreeConvertedBuffers();
    // CreateBuffer stands last in the chain, so nothing is allocated for a bitmap that fails a
    // size check.
    if (!bitmap || !FreeImage_HasPixels(bitmap) || FreeImage_GetWidth(bitmap) < 250 ||
        FreeImage_GetHeight(bitmap) < 250 || FreeImage_GetWidth(bitmap) != m_uiWidth ||
        FreeImage_GetHeight(bitmap) != m_uiHeight || !CreateBuffer())
        return false;
    if (!own_FreeImage_ConvertToRGB16(bitmap, m_pusBuffer, true))
        return false;
    ReExposeRAWPrv(luminanceEstimate);
    if (!Services::Options()->IsPreviewBuffer())
        return true;
    // The preview is built after the re-exposure, so it carries the new brightness, and before its
    // full-size source is freed.
    BuildPreviewFromFull();
    FreeFullBuffer();
    return true;
}

// The pointer is passed by value: if ConvertToExposure changes its reference argument, only this
// local copy changes.
bool CExposureBatch::Prepare(FIBITMAP* bitmap, float luminanceEstimate)
{
    if (!ConvertToExposure(bitmap, luminanceEstimate))
        return false;
    m_fAvgLuminance =
        MP_UI_GetAverageLuminance(m_pusPreviewBuffer, float(m_uiPreviewWidth), float(m_uiPreviewHeight));
    return true;
}
