// The two bare row numbers of this tree.
#include "MP_paramrows.h"
float Numbered(MP_Params* params)
{
    const float compression = params->p[2][0];
    return compression + MP_value(params, TMfattalRows::Strength) * MP_needsFullWorker(params, 6);
}
