// What the channel, tint, temperature and C64 tests share beyond the tone fixture.
#pragma once
#include "engine/tone_fixture.h"

namespace colourtest {

// The same record with a geometry set over the whole image: the full task runs
// (mask 1 everywhere), so its result can be set beside the Reduced task's.
inline MP_Params fullTask(MP_Params p, int geometryRow)
{
    enginetest::setGeometrySet(p, geometryRow, 0, 1, 0.5f, 0.5f, 2.f, 2.f);
    return p;
}

} // namespace colourtest
