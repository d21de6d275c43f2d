// The contrast photo styles: Low-Key, High-Key, Infrarot, Lith-Print and Dragan.
#pragma once
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"
#include "engine/style/MP_stylesframe.h"

#define MP_STYLES_TONE(X) X(LowKey) X(HighKey) X(Infrared) X(LithPrint) X(Dragan)

#define MP_STYLE_TONE_DECLARE(word)                                                                                    \
    int32_t MP_calcPixelStyle##word(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize, \
                                    uint32_t dstPixelSize, MP_Params* params);                                        \
    void MP_Task_calcPixelStyle##word(TaskFuncParams t);                                                               \
    /* The chain, for tests that run it through a recording block table. */                                           \
    const MP_StyleChain& MP_style##word##Chain();
MP_STYLES_TONE(MP_STYLE_TONE_DECLARE)
#undef MP_STYLE_TONE_DECLARE
