// The frame of an artistic host whose workers read other source pixels than the
// one they write: they paint an RGB48 result scratch, and the destination is
// written only once they have all ended, so source and destination may be one
// buffer. The frame takes the scratch and the run's one panorama wrap table
// before anything is written, prepares the geometry, lets work(scratch, wrap) run
// the passes (it returns the cancel flag) and copies outbytes per pixel (never
// more than the scratch holds) unless a cancel left stale rows.
#pragma once
#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/denoise/MP_rangeweighted.h"

// MP_OUTOFMEMORY when the scratch, the wrap table or the geometry cannot be had
// (the destination untouched), else MP_SUCCESS.
template <class Work>
int32_t MP_runIntoResultScratch(int32_t W, int32_t H, int32_t geometryRow, float* dest, uint32_t outbytes,
                                MP_Params* params, Work&& work)
{
    const size_t pixels = size_t(W) * size_t(H);
    uint16_t* scratch = static_cast<uint16_t*>(MP_UpdateBuffer(pixels * 6));
    if (scratch == nullptr)
        return MP_OUTOFMEMORY;
    std::unique_ptr<MP_WrapTable> wrap;
    if (!rw::makeWrapTable(W, wrap))
        return MP_OUTOFMEMORY;
    if (MP_calcPrepareGeometry(W, H, geometryRow, params) != 0)
        return MP_OUTOFMEMORY;
    if (!work(scratch, static_cast<const MP_WrapTable*>(wrap.get())))
        std::memcpy(dest, scratch, pixels * std::min<size_t>(outbytes, 6));
    return MP_SUCCESS;
}
