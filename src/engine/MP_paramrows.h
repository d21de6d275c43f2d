// Named parameter rows: one namespace <Word>Rows per kernel with a host, made
// from MP_paramrows.def, and the table of all declarations for the tests.
//
//   const float q = MP_value(params, DeNoiseLumHDRows::Quality);   // a slider
//   const float* knots = MP_row(params, DeNoiseLumHDRows::Mask);   // a whole row
//
// A control's value is element 0 of its row; splines, colours, combos and
// geometry sets use further elements of the row (MP_row(...)[k]).
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/MP_Params.h"

enum class MP_RowKind { Slider, Position, Color, Spline, Combo, Geometry, Line, Value };
enum class MP_RowCheck { Catalogue, CatalogueTail, Internal };

#define MP_ROWS_BEGIN(word, check) namespace word##Rows { enum : int32_t {
#define MP_ROW(name, kind, label) name,
#define MP_ROWS_END(word) Count }; static_assert(Count <= MP_MAX_PARAMETER, #word " has too many rows"); }
#define MP_RECORD_BEGIN(word) MP_ROWS_BEGIN(word, Internal)
#define MP_RECORD_ROW(name, label) name,
#define MP_RECORD_END(word) MP_ROWS_END(word)
#include "engine/MP_paramrows.def"
#undef MP_ROWS_BEGIN
#undef MP_ROW
#undef MP_ROWS_END
#undef MP_RECORD_BEGIN
#undef MP_RECORD_ROW
#undef MP_RECORD_END

// Whether two kernels' names stand for the same row: each kernel's rows are an
// enumeration of its own, which a plain == would compare across types.
constexpr bool MP_sameRow(int32_t a, int32_t b) { return a == b; }

// Row `row` of the record (MP_MAX_PARAMETERSETS values).
inline float* MP_row(MP_Params* params, int32_t row) { return params->p[row]; }
inline const float* MP_row(const MP_Params* params, int32_t row) { return params->p[row]; }
inline float* MP_row(MP_Params& params, int32_t row) { return params.p[row]; }
inline const float* MP_row(const MP_Params& params, int32_t row) { return params.p[row]; }
// Element 0 of row `row`: the value of a slider.
inline float& MP_value(MP_Params* params, int32_t row) { return params->p[row][0]; }
inline float MP_value(const MP_Params* params, int32_t row) { return params->p[row][0]; }
inline float& MP_value(MP_Params& params, int32_t row) { return params.p[row][0]; }
inline float MP_value(const MP_Params& params, int32_t row) { return params.p[row][0]; }

// Bytes of one row (for copying or clearing a whole row).
constexpr size_t MP_ROW_BYTES = sizeof(float) * MP_MAX_PARAMETERSETS;

// One row of a declaration.
struct MP_RowDecl {
    const char* name;  // code name
    MP_RowKind kind;
    const char* label; // catalogue name, "combo", "geometry", or a description
};

// One kernel's declaration: its word (the name without "MP_calcPixel") and rows.
struct MP_RowsDecl {
    const char* word;
    MP_RowCheck check;
    int32_t count;
    MP_RowDecl rows[MP_MAX_PARAMETER];
};

// Every declaration of MP_paramrows.def, in file order.
int32_t MP_rowsDeclCount();
const MP_RowsDecl& MP_rowsDecl(int32_t index);
