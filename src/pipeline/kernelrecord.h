// The kernel record a run of the post-processing hands to every kernel, cleared
// and filled with the fields all kernels read: the preview scaling of the
// picture against the photo's full size, the luminance weights, the kernel
// exponent and the loop step. The rows stay cleared for the run to fill.
#pragma once

#include <cstring>

#include "engine/MP_Params.h"
#include "engine/MP_calc.h"
#include "engine/MP_math.h"

inline void PrepareKernelRecord(MP_Params& P, unsigned fullWidth, unsigned fullHeight, int width, int height)
{
    std::memset(&P, 0, sizeof(MP_Params));
    P.previewscalingfactor =
        MP_UI_GetPreviewScalingFactorFromResolution(int(fullWidth), int(fullHeight), width, height);
    MP_UI_GetLuminanzConvRGB(&P.lumr, &P.lumg, &P.lumb);
    P.kernel_exponent = MP_UI_GetKernelExponent();
    P.loopstep = MP_UI_GetLoopstep();
}
