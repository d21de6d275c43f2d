// Fills its record by name, and copies whole rows by a variable through MP_row.
#include "engine/MP_paramrows.h"
void Fill(MP_Params& p, const MP_Params& values, int from)
{
    MP_value(p, HistogramEqualizeRows::Strength) = 0.5f;
    MP_row(p, HistogramEqualizeRows::Layer)[1] = 100.0f;
    std::memcpy(MP_row(p, HistogramEqualizeRows::Geometry), MP_row(values, from), MP_ROW_BYTES);
}
