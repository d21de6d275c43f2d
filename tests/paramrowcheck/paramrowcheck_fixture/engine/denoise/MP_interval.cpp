// Sums the whole rows [y0, y1) as one run; the bare read below stands after
// that half-open interval, which must not hide the rest of the file.
#include "MP_paramrows.h"
float Interval(MP_Params* p)
{
    return p->p[3][0];
}
