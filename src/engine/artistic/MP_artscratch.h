// The engine scratch as an RGB48 picture of the run's size, for the graphic
// hosts that draw or work into it before the destination.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/MP_calc.h"

// sizex x sizey x 6 bytes of MP_UpdateBuffer, or nullptr when it cannot be had or
// the pixels are not of 6 bytes (the workers write RGB48).
inline void* MP_rgb48Scratch(int32_t sizex, int32_t sizey, uint32_t outbytes)
{
    return outbytes == 6 ? MP_UpdateBuffer(size_t(sizex) * size_t(sizey) * 6) : nullptr;
}
