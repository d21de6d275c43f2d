// The congruence score with which a candidate photo is judged to belong to the
// series: 0 for another size or file type, otherwise the mean bitmap
// congruence of its preview against (up to 20 of) the series' previews,
// weakened when its ISO lies outside the series' range.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

#include "engine/analysis/MP_mtb.h"
#include "model/exposureseries.h"
#include "model/seriescongruence.h"

// Passes the series' sizes and a read-only list of its photos to SeriesCongruence; a null
// candidate scores 0.
float CExposureSeries::CalcCongruence(CExposure* candidate)
{
    if (!candidate)
        return 0.0f;
    const QVector<const CExposure*> photos(m_vecExposures.begin(), m_vecExposures.end());
    return SeriesCongruence(photos, m_uiWidth, m_uiHeight, m_uiPreviewWidth, m_uiPreviewHeight, *candidate);
}

float SeriesCongruence(const QVector<const CExposure*>& photos, unsigned width, unsigned height,
                       unsigned previewWidth, unsigned previewHeight, const CExposure& c)
{
    const CExposure* candidate = &c;
    if (candidate->m_uiWidth != width || candidate->m_uiHeight != height || photos.isEmpty() ||
        !candidate->m_pusPreviewBuffer)
        return 0.0f;
    // The extensions are compared with regard to case. A name without a dot is compared whole,
    // since lastIndexOf then gives -1 and the cut starts at 0.
    const QString& first = photos.first()->m_strFileName;
    const QString& name = candidate->m_strFileName;
    if (name.mid(name.lastIndexOf('.') + 1) != first.mid(first.lastIndexOf('.') + 1))
        return 0.0f;
    const int count = int(photos.size());
    float F = 1.0f;
    const int iso = candidate->m_iISOSpeedRatings;
    // A negative ISO counts as not known, and a range is only taken from three photos upwards.
    if (iso >= 0 && count > 2) {
        int lo = -1, hi = -1;
        for (const CExposure* e : photos)
            if (e->m_iISOSpeedRatings >= 0) {
                lo = lo < 0 ? e->m_iISOSpeedRatings : std::min(lo, e->m_iISOSpeedRatings);
                hi = std::max(hi, e->m_iISOSpeedRatings);
            }
        // For a range of 100 to 400, an ISO of 1000 lies 600 outside and gives F = 0.5. From 1200
        // outside, F and with it the score are 0.
        if (lo >= 0 && (iso < lo || iso > hi))
            F = std::max(0.0f, 1.0f - float(iso < lo ? lo - iso : iso - hi) / 1200.0f);
    }
    const int w = int(previewWidth), h = int(previewHeight);
    const size_t bytes = size_t(w) * size_t(h);
    std::unique_ptr<uint8_t[]> bitmap(new (std::nothrow) uint8_t[bytes]);
    std::unique_ptr<uint8_t[]> scratch(new (std::nothrow) uint8_t[bytes]);
    std::unique_ptr<uint8_t[]> scratch2(new (std::nothrow) uint8_t[bytes]);
    if (!bitmap || !scratch || !scratch2)
        return 0.0f;
    // The candidate's bitmap is built once and compared with each sampled preview.
    MP_convertToMTB(candidate->m_pusPreviewBuffer, bitmap.get(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, bitmap.get(), scratch.get());
    // The step between sampled photos: 60 photos give 3 and thus 20 comparisons, while fewer than
    // 40 give 1.
    const int g = std::max(1, count / 20);
    float sum = 0.0f;
    for (int i = 0; i < count; i += g)
        if (const unsigned short* preview = photos[i]->m_pusPreviewBuffer)
            sum += MP_UI_CalcImageCongruenceConstantSrc(bitmap.get(), scratch.get(), scratch2.get(), preview, w, h);
    // The root softens the ISO penalty: F = 0.25 halves the mean instead of quartering it.
    return std::sqrt(F) * (sum / float(count / g));
}
