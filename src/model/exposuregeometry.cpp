// Geometry of one photo: quarter turns, flip, mirror, crop and preview rebuild,
// and the weight-map picture.
//
// The full and preview RGB48 buffers and both manual weight maps follow every
// change; the automatic maps are recomputed by the series afterwards. One
// scratch block of the full image size serves all four transformed buffers.
#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_preview.h"
#include "engine/MP_stats.h"
#include "engine/analysis/MP_align.h"
#include "engine/hdr/MP_fusionpreview.h"
#include "model/cexposure.h"
#include "pipeline/services.h"

namespace {

enum class Turn { Right, Left, Flip, Mirror };

// Moves every pixel of a w x h buffer (c samples of T each) from scratch to
// buffer as the turn says.
template <typename T>
void Transform(T* buffer, unsigned w, unsigned h, unsigned c, void* scratch, Turn turn)
{
    // A buffer that is not allocated is skipped, so the caller can pass all four without checking.
    if (!buffer || w == 0 || h == 0)
        return;
    auto* src = static_cast<T*>(scratch);
    // The copy is needed because the pixels are written back into the same buffer, where they
    // would overwrite ones not yet read.
    std::memcpy(src, buffer, size_t(w) * h * c * sizeof(T));
    for (unsigned y = 0; y < h; ++y) {
        for (unsigned x = 0; x < w; ++x) {
            // Target column, target row and target row width. A quarter turn makes the old height
            // the new row width.
            size_t dx, dy, dw;
            switch (turn) {
            // In a 3 x 2 picture the top left pixel (0,0) goes to column 1, row 0 of a 2-wide
            // picture: the top right corner, a clockwise turn.
            case Turn::Right: dx = h - 1 - y; dy = x; dw = h; break;
            // In the same 3 x 2 picture (0,0) goes to column 0, row 2, the bottom left corner.
            case Turn::Left: dx = y; dy = w - 1 - x; dw = h; break;
            case Turn::Flip: dx = x; dy = h - 1 - y; dw = w; break;
            default: dx = w - 1 - x; dy = y; dw = w; break;
            }
            std::memcpy(buffer + (dy * dw + dx) * c, src + (size_t(y) * w + x) * c, c * sizeof(T));
        }
    }
}

void TurnExposure(CExposure& e, Turn turn)
{
    // Six bytes per pixel hold three 16-bit samples, the largest of the four transforms. Without
    // the block the function returns before anything is changed, so pixels and sizes still match.
    void* scratch = std::malloc(size_t(e.m_uiWidth) * e.m_uiHeight * 6);
    if (!scratch)
        return;
    Transform(e.m_pusBuffer, e.m_uiWidth, e.m_uiHeight, 3, scratch, turn);
    Transform(e.m_psMWeightmap, e.m_uiWidth, e.m_uiHeight, 1, scratch, turn);
    Transform(e.m_pusPreviewBuffer, e.m_uiPreviewWidth, e.m_uiPreviewHeight, 3, scratch, turn);
    Transform(e.m_psMWeightmapPreview, e.m_uiPreviewWidth, e.m_uiPreviewHeight, 1, scratch, turn);
    std::free(scratch);
    // The sizes are swapped only after all four transforms, which need the old ones. Flip and
    // mirror keep them.
    if (turn == Turn::Right || turn == Turn::Left) {
        std::swap(e.m_uiWidth, e.m_uiHeight);
        std::swap(e.m_uiPreviewWidth, e.m_uiPreviewHeight);
    }
}

// The preview manual weight map: box averages of the whole full-size map.
void ShrinkWeightmap(const short* full, unsigned w, unsigned h, short* preview, unsigned pw, unsigned ph)
{
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(full, preview, float(pw), float(ph), float(pw), float(w),
                                                     float(h), 0.f, 0.f, float(w), float(h));
}

// Drops the old contents and leaves the new block uninitialised, so callers must fill it. On
// failure p is null, which makes the && chains of the callers stop.
template <typename T>
T* Realloc(T*& p, unsigned w, unsigned h, unsigned c)
{
    std::free(p);
    p = static_cast<T*>(std::malloc(size_t(w) * h * c * sizeof(T)));
    return p;
}

} // namespace

void CExposure::RotateRight() { TurnExposure(*this, Turn::Right); }
void CExposure::RotateLeft() { TurnExposure(*this, Turn::Left); }
void CExposure::Flip() { TurnExposure(*this, Turn::Flip); }
void CExposure::Mirror() { TurnExposure(*this, Turn::Mirror); }

// Crops in place to the half-open rectangle from x1,y1 up to but not including x2,y2. The
// full-size blocks keep their allocation and only their front part stays in use. An empty
// rectangle returns false before anything is changed.
bool CExposure::Resize(int x1, int y1, int x2, int y2, bool rescalePreview)
{
    // Callers crop; a rectangle reaching outside the image is clamped to it.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    // Both values are compared as int64_t because the coordinate is signed and the width unsigned.
    // With a width of 1000, x1 = -5 and x2 = 1200 become 0 and 1000.
    x2 = std::min<int64_t>(x2, m_uiWidth);
    y2 = std::min<int64_t>(y2, m_uiHeight);
    if (x2 <= x1 || y2 <= y1)
        return false;
    const unsigned nw = unsigned(x2 - x1), nh = unsigned(y2 - y1);
    // Rows must be moved from top to bottom: each target lies at or before its source, so no
    // unread row is overwritten. Cropping columns 10 to 90 of a 100-wide picture moves row 1 from
    // pixel 110 to pixel 80. The ranges can overlap, hence memmove.
    for (unsigned y = 0; y < nh; ++y) {
        const size_t from = size_t(y + y1) * m_uiWidth + unsigned(x1);
        const size_t to = size_t(y) * nw;
        if (m_pusBuffer)
            std::memmove(m_pusBuffer + to * 3, m_pusBuffer + from * 3, size_t(nw) * 6);
        if (m_psMWeightmap)
            std::memmove(m_psMWeightmap + to, m_psMWeightmap + from, size_t(nw) * 2);
    }
    // Taken before the sizes change, to tell below whether the existing preview blocks are large
    // enough. They are reallocated only when the new preview has more pixels.
    const unsigned oldPreviewPixels = m_uiPreviewWidth * m_uiPreviewHeight;
    m_uiWidth = nw;
    m_uiHeight = nh;
    unsigned pw = 0, ph = 0;
    CalcPreviewSize(nw, nh, MP_UI_GetPreviewSize(), pw, ph);
    m_uiPreviewWidth = pw;
    m_uiPreviewHeight = ph;
    bool ok = true;
    if (size_t(pw) * ph > oldPreviewPixels) {
        ok = Realloc(m_pusPreviewBuffer, pw, ph, 3) && Realloc(m_pusAWeightmapPreview, pw, ph, 1) &&
             Realloc(m_psMWeightmapPreview, pw, ph, 1);
        if (!ok)
            SendOutOfMemMessage();
    }
    // The old preview map belongs to the uncropped picture, and a new block holds arbitrary
    // values. Zero means no stale weights remain if the map is not rebuilt below.
    if (m_psMWeightmapPreview)
        std::memset(m_psMWeightmapPreview, 0, size_t(pw) * ph * 2);
    // Without this flag the RGB preview does not yet show the crop; RebuildPreview can fill it
    // later from the full-size buffers.
    if (rescalePreview) {
        if (m_pusBuffer && m_pusPreviewBuffer)
            BuildPreviewFromFull();
        if (m_psMWeightmap && m_psMWeightmapPreview)
            ShrinkWeightmap(m_psMWeightmap, nw, nh, m_psMWeightmapPreview, pw, ph);
    }
    return ok;
}

// Both manual maps must be allocated, since the pointers are passed on without a check.
void CExposure::RebuildPreviewWeightmap()
{
    ShrinkWeightmap(m_psMWeightmap, m_uiWidth, m_uiHeight, m_psMWeightmapPreview, m_uiPreviewWidth, m_uiPreviewHeight);
}

void CExposure::RebuildPreview()
{
    BuildPreviewFromFull();
    RebuildPreviewWeightmap();
}

// Reallocates the preview buffers for the current full size, whatever their old size. Only the
// manual map is cleared; the RGB preview and the automatic map hold arbitrary values until they
// are filled, the first of them by RebuildPreview.
bool CExposure::RecalcPreview()
{
    unsigned pw = 0, ph = 0;
    CalcPreviewSize(m_uiWidth, m_uiHeight, MP_UI_GetPreviewSize(), pw, ph);
    m_uiPreviewWidth = pw;
    m_uiPreviewHeight = ph;
    const bool ok = Realloc(m_pusPreviewBuffer, pw, ph, 3) && Realloc(m_pusAWeightmapPreview, pw, ph, 1) &&
                    Realloc(m_psMWeightmapPreview, pw, ph, 1);
    if (!ok) {
        SendOutOfMemMessage();
        return false;
    }
    std::memset(m_psMWeightmapPreview, 0, size_t(pw) * ph * 2);
    return true;
}

QImage CExposure::CreateImageFromWeightmap(int width, int height)
{
    const bool preview = Services::Options()->IsPreviewBuffer();
    const unsigned sw = preview ? m_uiPreviewWidth : m_uiWidth;
    const unsigned sh = preview ? m_uiPreviewHeight : m_uiHeight;
    const unsigned short* automatic = preview ? m_pusAWeightmapPreview : m_pusAWeightmap;
    const short* manual = preview ? m_psMWeightmapPreview : m_psMWeightmap;
    // The result decides further down whether the border colour is measured: that happens only
    // when no size was requested.
    const bool requested = GetScaledSize(width, height);
    int tw = 0, th = 0;
    MP_UI_CalcImageSizeSigned(width, height, &tw, &th);
    if (tw <= 0 || th <= 0 || sw == 0 || sh == 0 || !automatic || !manual)
        return QImage();
    // The display buffer is used under this lock from its allocation until the finished picture
    // has been copied out of it.
    std::lock_guard<std::recursive_mutex> lock(DisplayLock());
    if (!EnsureDisplayBuffer(size_t(tw) * size_t(th) * 4))
        return QImage();
    auto* argb = reinterpret_cast<uint32_t*>(sm_pbRGBA);
    MP_UI_previewWeightmap(automatic, manual, argb, float(tw), float(th), float(tw), float(sw), 0.0f, 0.0f, 0.0f,
                           float(sw), float(sh));
    if (!requested)
        MP_UI_GetBorderColorFromBuffer(tw, th, argb, &sm_pbBackgroundColor[0], &sm_pbBackgroundColor[1],
                                       &sm_pbBackgroundColor[2]);
    // This QImage constructor only wraps the memory it is given. The deep copy is made while the
    // lock is still held, so later drawing into the display buffer cannot change the returned
    // picture.
    return QImage(sm_pbRGBA, tw, th, tw * 4, QImage::Format_ARGB32).copy();
}

QPixmap CExposure::CreatePixmapFromWeightmap(int width, int height)
{
    return Services::MakePixmap(CreateImageFromWeightmap(width, height));
}
