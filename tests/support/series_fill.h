// A series of exposures made in memory for the model and window tests: sizes,
// buffers and samples by rule, without files or the loader.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/MP_calc.h"
#include "model/exposureseries.h"

namespace testsupport {

// Sample c of pixel (x, y) of exposure i.
using ExposureSample = std::function<uint16_t(int i, unsigned x, unsigned y, unsigned c)>;

struct SeriesFill {
    ExposureSample sample = {};
    bool preview = false; // fill the preview buffer by the same rule (over its own size)
    bool master = true;   // the first exposure is the master
    std::function<void(CExposure&, int i)> finish = {}; // further fields of exposure i
};

// Sizes the series w x h with the preview the engine's preview limit gives, and
// appends `count` exposures of those sizes whose buffers `fill` fills. False when
// an exposure's buffers cannot be made (the exposures made so far stay).
inline bool FillSeries(CExposureSeries& s, unsigned w, unsigned h, int count, const SeriesFill& fill)
{
    unsigned pw = 0, ph = 0;
    IExposure::CalcPreviewSize(w, h, MP_UI_GetPreviewSize(), pw, ph);
    s.m_uiWidth = w;
    s.m_uiHeight = h;
    s.m_uiPreviewWidth = pw;
    s.m_uiPreviewHeight = ph;
    const auto paint = [&fill](int i, unsigned short* b, unsigned bw, unsigned bh) {
        for (unsigned y = 0; y < bh; ++y)
            for (unsigned x = 0; x < bw; ++x)
                for (unsigned c = 0; c < 3; ++c)
                    b[(size_t(y) * bw + x) * 3 + c] = fill.sample(i, x, y, c);
    };
    for (int i = 0; i < count; ++i) {
        auto* e = new CExposure();
        e->m_uiWidth = w;
        e->m_uiHeight = h;
        e->m_uiPreviewWidth = pw;
        e->m_uiPreviewHeight = ph;
        if (!e->CreateBuffer()) {
            delete e;
            return false;
        }
        paint(i, e->m_pusBuffer, w, h);
        if (fill.preview)
            paint(i, e->m_pusPreviewBuffer, pw, ph);
        if (fill.finish)
            fill.finish(*e, i);
        s.m_vecExposures.append(e);
    }
    if (fill.master && !s.m_vecExposures.isEmpty()) {
        s.m_vecExposures.first()->m_bMaster = true;
        s.m_pMaster = s.m_vecExposures.first();
    }
    return true;
}

} // namespace testsupport
