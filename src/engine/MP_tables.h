// The engine's shared lookup tables. The constant tables are built once by
// MP_UI_Init; the work tables are single instances that each kernel run
// overwrites (one engine operation at a time).
#pragma once
#include <cstdint>

constexpr int MP_TABLE_SIZE = 65536;
constexpr int MP_TABLE2_SIZE = 131072;
constexpr int MP_LOCALEXP_SIZE = 1001;

// Built once by MP_UI_Init, read-only afterwards.
extern float MP_exp_table[MP_TABLE_SIZE];      // exp(-i / 65535)
extern float MP_sqrt_table[MP_TABLE_SIZE];     // sqrt(i / 65535)
extern float MP_qurt_table[MP_TABLE_SIZE];     // (i / 65535)^(1/4)
extern float MP_log2_table[MP_TABLE_SIZE];     // log2(1 + i / 65535), entry 0 stored as 0.001
extern int16_t MP_brtemp_table[MP_TABLE2_SIZE]; // v + 65536 -> v clamped to -32767..32767
extern uint32_t MP_stencil_rgb[32 * 32 * 32];  // clone-stamp colour directions 0xRRGGBB

// Work tables, overwritten by each kernel run.
extern float MP_temp_table[MP_TABLE2_SIZE];    // indexed by a value or a signed difference + 65536
extern float MP_temp2_table[MP_TABLE_SIZE];
extern float MP_temp3_table[MP_TABLE_SIZE];
extern float MP_temp4_table[MP_TABLE2_SIZE];
extern float MP_temp5_table[MP_TABLE_SIZE];
extern int32_t MP_itemp_table[MP_TABLE2_SIZE];  // a value, or a signed difference + 65536
extern int32_t MP_itemp2_table[MP_TABLE_SIZE];
extern int16_t MP_mwtemp_table[MP_TABLE_SIZE];
extern float MP_litemp_table[MP_TABLE_SIZE];
extern float MP_eptemp_table[MP_TABLE_SIZE];
// Spatial weights: entry (dy + 500) x 1001 + (dx + 500) for offsets -500..500.
extern float localexp[MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE];

// Pictures drawn by MP_UI_Init (interleaved RGB48).
constexpr int MP_COLORCIRCLE_SIZE = 80;
constexpr int MP_MANDELBROT_SIZE = 250;
extern uint16_t MP_pic_colorcicle[MP_COLORCIRCLE_SIZE * MP_COLORCIRCLE_SIZE * 3];
extern uint16_t MP_pic_mandelbrot[MP_MANDELBROT_SIZE * MP_MANDELBROT_SIZE * 3];

// Fills the constant tables (called by MP_UI_Init).
void MP_buildConstantTables();
// Fills MP_stencil_rgb.
void MP_StencilSetupTables();
