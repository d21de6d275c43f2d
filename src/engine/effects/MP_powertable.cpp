/*
 * Fills the shared MP_temp_table in one table split; the exponent reaches the tasks through a
 * record on the caller's stack, which has to stay alive until the pass returns.
 */
#include "engine/effects/MP_powertable.h"

#include <cmath>

#include "engine/MP_host.h"
#include "engine/MP_tables.h"

namespace {
struct PowerTableValues : TaskValues {
    float power = 1.f;
};
} // namespace

void MP_TaskPre_powerTable(TaskFuncParams t)
{
    const float e = static_cast<const PowerTableValues*>(t.values)->power;
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        MP_temp_table[i] = powf(float(i) * MP_SAMPLE_SCALE, e);
}

bool MP_runPowerTablePass(MP_TaskFunc named, float e, MP_Params* params)
{
    PowerTableValues v;
    v.power = e;
    return MP_runTablePass(named, params, &v);
}
