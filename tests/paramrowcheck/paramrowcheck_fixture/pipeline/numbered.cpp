// A caller outside the engine that fills a record by number.
#include "engine/MP_paramrows.h"
void Fill(MP_Params& p)
{
    MP_value(p, SharpenRows::Strength) = 0.4f;
    p.p[1][0] = 0.0f;
}
