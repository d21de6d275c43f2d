// A declaration file may hold numbers: the check passes over it.
inline float* MP_row(MP_Params* params, int32_t row) { return params->p[row]; }
constexpr int kFirstRow = 0;
inline float first(MP_Params* params) { return params->p[0][0]; }
