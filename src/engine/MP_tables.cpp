// The engine's shared lookup tables and the two pictures drawn at start-up.
// The constant tables are built once by MP_UI_Init; the work tables belong to
// whichever kernel runs and are rebuilt by it before use.
#include "engine/MP_calc.h"

float MP_exp_table[MP_TABLE_SIZE];
float MP_sqrt_table[MP_TABLE_SIZE];
float MP_qurt_table[MP_TABLE_SIZE];
float MP_log2_table[MP_TABLE_SIZE];
int16_t MP_brtemp_table[MP_TABLE2_SIZE];
uint32_t MP_stencil_rgb[32 * 32 * 32];

float MP_temp_table[MP_TABLE2_SIZE];
float MP_temp2_table[MP_TABLE_SIZE];
float MP_temp3_table[MP_TABLE_SIZE];
float MP_temp4_table[MP_TABLE2_SIZE];
float MP_temp5_table[MP_TABLE_SIZE];
int32_t MP_itemp_table[MP_TABLE2_SIZE];
int32_t MP_itemp2_table[MP_TABLE_SIZE];
int16_t MP_mwtemp_table[MP_TABLE_SIZE];
float MP_litemp_table[MP_TABLE_SIZE];
float MP_eptemp_table[MP_TABLE_SIZE];
float localexp[MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE];

uint16_t MP_pic_colorcicle[MP_COLORCIRCLE_SIZE * MP_COLORCIRCLE_SIZE * 3];
uint16_t MP_pic_mandelbrot[MP_MANDELBROT_SIZE * MP_MANDELBROT_SIZE * 3];

void MP_buildConstantTables()
{
    for (int i = 0; i < MP_TABLE_SIZE; ++i) {
        const float x = static_cast<float>(i) / 65535.0f;
        MP_exp_table[i] = MP_exp(-x);
        MP_sqrt_table[i] = MP_sqrt(x);
        MP_qurt_table[i] = MP_sqrt(MP_sqrt(x));
        const float l = MP_log2(1.0f + x);
        // Entry 0 would be log2(1) = 0; readers get a small positive value instead.
        MP_log2_table[i] = l > 0.0f ? l : 0.001f;
    }
    for (int v = -65536; v < 65536; ++v)
        MP_brtemp_table[v + 65536] = static_cast<int16_t>(MP_iclamp(v, -32767, 32767));
}

void MP_StencilSetupTables()
{
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j)
            for (int k = 0; k < 32; ++k) {
                const float3 dir{static_cast<float>(i) / 32.0f, static_cast<float>(j) / 32.0f,
                                 static_cast<float>(k) / 32.0f};
                // The 0.001 keeps the black corner (0, 0, 0) from dividing by zero.
                const float len = MP_length(dir) + 0.001f;
                const uint32_t r = static_cast<uint32_t>(dir.x / len * 255.0f);
                const uint32_t g = static_cast<uint32_t>(dir.y / len * 255.0f);
                const uint32_t b = static_cast<uint32_t>(dir.z / len * 255.0f);
                MP_stencil_rgb[i * 1024 + j * 32 + k] = (r << 16) | (g << 8) | b;
            }
}
