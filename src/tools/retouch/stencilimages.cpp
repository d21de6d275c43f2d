// The retouch window's display images, drawn through the engine: the stencil
// copy and the variation view over a working copy, then RGB48 to ARGB32.
#include "tools/retouch/stencilimages.h"

#include "engine/MP_display.h"
#include "engine/views/MP_stencil.h"
#include "tools/retouch/stencil.h"

#include <QImage>

#include <cstdint>
#include <cstring>
#include <new>

bool CStencilImages::Create(unsigned int w, unsigned int h)
{
    Free();
    if (w == 0 || h == 0)
        return false;
    const uint64_t n = uint64_t(w) * uint64_t(h);
    if (n * 3 > uint64_t(UINT32_MAX))
        return false;
    try {
        m_WorkBuffer.Create(unsigned(n * 3));
        m_ARGBBuffer.Create(unsigned(n));
    } catch (const std::bad_alloc&) {
        Free();
        return false;
    }
    m_bReady = true;
    return true;
}

void CStencilImages::Free()
{
    m_aPixmaps[0] = QPixmap();
    m_aPixmaps[1] = QPixmap();
    m_bReady = false;
    m_WorkBuffer.Destroy();
    m_ARGBBuffer.Destroy();
}

bool CStencilImages::IsValid() const { return m_WorkBuffer.HasMemory() && m_ARGBBuffer.HasMemory() && m_bReady; }

QPixmap* CStencilImages::Get(unsigned int index, const Helper::SImageMetric& image, const SStencilRawData& stencils,
                             const SLook& look)
{
    const int w = image.width;
    const int h = image.height;
    if (index >= 2 || !IsValid() || !image.IsValid() || uint64_t(w) * uint64_t(h) > uint64_t(m_ARGBBuffer.count))
        return nullptr;
    for (unsigned int i = 0; i < 2; ++i) {
        if (!m_bRecreate && !m_aPixmaps[i].isNull())
            continue;
        unsigned short* work = m_WorkBuffer.data;
        std::memcpy(work, image.data, size_t(w) * size_t(h) * 6);
        if (i == 0) {
            if (look.bStencilsActive) {
                // Every patch comes from the unretouched image, smaller ones laid over larger ones.
                MP_UI_StencilCopyAll(int(stencils.uiCount), stencils.fDstX, stencils.fDstY, stencils.fRadius,
                                     stencils.fSrcX, stencils.fSrcY, w, h, work, image.data);
            }
            if (look.bVariation)
                MP_UI_StencilCalcVariationToBuffer(w, h, work, work, look.fVariationIntensity);
        }
        MP_UI_ConvertRGB48toARGB8888(w, h, work, reinterpret_cast<uint8_t*>(m_ARGBBuffer.data));
        const QImage shown(reinterpret_cast<const uchar*>(m_ARGBBuffer.data), w, h, 4 * w, QImage::Format_ARGB32);
        // fromImage copies, so the display buffer can be reused for the next image.
        m_aPixmaps[i] = QPixmap::fromImage(shown);
    }
    m_bRecreate = false;
    return &m_aPixmaps[index];
}
