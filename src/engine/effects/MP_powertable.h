// The power table of the glow and frame kernels: MP_temp_table[i] = powf(i / 65535, e)
// over the 65536 entries, filled by a table split before the band loop. It maps a
// 16-bit sample to its darkened (e > 1) or lifted (e < 1) float value.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

// Fills MP_temp_table for the entries [yfrom, yto) of the task with the exponent
// of its values record (an MP_PowerTableValues).
void MP_TaskPre_powerTable(TaskFuncParams t);

// One table split of `named` (a kernel's own name for MP_TaskPre_powerTable) with
// exponent e; returns the cancel flag.
bool MP_runPowerTablePass(MP_TaskFunc named, float e, MP_Params* params);
