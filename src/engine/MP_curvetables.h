// Shared 65536-entry curve tables that operators of other families read per
// pixel instead of evaluating a power function:
//
//   * MP_mwtemp_table (signed 16-bit, index w + 32768 for a manual weight w):
//     the manual-weight curve of the HDR fusion and the de-ghosting;
//   * MP_litemp_table (float, index = 16-bit value): tone compression;
//   * MP_eptemp_table (float, index = 16-bit value): edge protection.
//
// The tone-compression and edge-protection builders remember the arguments of
// their last call and skip the rebuild when nothing changed and the table has
// been built; their readers call them with their own parameters before reading.
#pragma once

#include "engine/MP_tasks.h"

// Always rebuilds MP_mwtemp_table for the given strength.
void MP_Pre_calcPixelMWtable(float strength);
// Rebuilds MP_litemp_table (entry i = (i / 65535)^(compression x 0.999 + 1.001))
// unless the table was built and compression equals the last call's value.
void MP_Pre_calcPixelLItable(float compression);
// Rebuilds MP_eptemp_table (entry i = 1 - (i / 65535)^exponent x multiplier)
// unless the pair equals the last call's pair and the table was built; a
// multiplier below 0.001 leaves the table as it is (its readers skip it then).
void MP_Pre_calcPixelEPtable(float exponent, float multiplier);

// Forgets what the two caching builders hold, as at program start.
void MP_ResetCurveTableCache();

// Table tasks (entries yfrom..yto).
void MP_TaskPre_calcPixelMWtable(TaskFuncParams t);
void MP_TaskPre_calcPixelLItable(TaskFuncParams t);
void MP_TaskPre_calcPixelEPtable(TaskFuncParams t);
