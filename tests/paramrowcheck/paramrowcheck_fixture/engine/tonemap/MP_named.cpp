// Reads every row by name; a number in a comment such as p[2][0] is no read.
#include "MP_paramrows.h"
float Named(MP_Params* params)
{
    const int32_t row = 0; // the cleared default of a row variable
    uint16_t* p = nullptr; // a pixel's channels are no parameter rows
    return MP_value(params, TMfattalRows::Strength) + MP_row(params, TMfattalRows::Radius)[1] + p[2] + row;
}
