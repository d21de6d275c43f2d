#include "engine/artistic/MP_tonelight.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_stats.h"
#include "engine/MP_tasks.h"
#include "engine/MP_textures.h"
#include "engine/MP_transform.h"
#include "engine/artistic/MP_structure.h"
#include "engine/effects/MP_effecthost.h"
#include "engine/tone/MP_bwpoint.h"

namespace {

// The structure tasks' values; their workers are named in the setup.
struct ToneLightOp {
    using Values = StructureValues;
};

// The structure workers read the mask curve filled by the operator's table pass.
template <class Values> auto tablePass(MP_TaskFunc pre, MP_Params* params)
{
    return [pre, params](Values& v) {
        MP_runTablePass(pre, params, &v);
        return true;
    };
}

} // namespace

float MP_toneTextureWindow(float a)
{
    return 0.95f - 0.85f * (0.5f - std::fabs(0.5f - 4.f * std::fmod(std::fabs(0.5f - a), 0.25f)));
}

int32_t MP_calcPixelStructureTone(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                  uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = StructureToneRows;
    MP_TextureView tex;
    if (!MP_textureLookup(MP_textureSlot(140, 31, MP_value(params, R::Type)), 6, 2, 2, tex))
        return MP_OUTOFMEMORY;
    MP_HostBuffer turned(size_t(tex.width) * size_t(tex.height) * 6);
    if (!turned.ok())
        return MP_OUTOFMEMORY;
    const float angle = MP_value(params, R::Angle);
    // A failed turn would leave the copy unwritten: refuse rather than tone with garbage.
    if (MP_UI_RotateBuffer(tex.width, tex.height, tex.rgb48(), turned.as<uint16_t>(), 0, 1.f - angle, 0.5f, 0.f,
                           0.5f, 0.5f) != 0)
        return MP_OUTOFMEMORY;
    StructureValues v;
    v.texture = turned.as<uint16_t>();
    v.texw = tex.width;
    v.texh = tex.height;
    v.strength = MP_value(params, R::Intensity);
    v.hueshift = MP_value(params, R::Hue) - 0.5f;
    v.satshift = 2.f * MP_value(params, R::Saturation) - 1.f;
    v.shadows = MP_value(params, R::Shadows);
    v.highlights = MP_value(params, R::Highlights);
    v.px = v.py = 0.5f;
    v.zoom = MP_toneTextureWindow(angle);
    return MP_runEffectHost<ToneLightOp>(width, height, source, dest, dstPixelSize, params, v,
                                         {R::Layer, R::Geometry, /*progressEvery*/ 4, /*copyBack*/ false,
                                          MP_Task_calcPixelStructureTone, MP_Task_calcPixelStructureToneReduced,
                                          srcPixelSize},
                                         tablePass<StructureValues>(MP_TaskPre1_calcPixelStructureTone, params));
}

int32_t MP_calcPixelStructureLight(int32_t width, int32_t height, float* source, float* dest, uint32_t srcPixelSize,
                                   uint32_t dstPixelSize, MP_Params* params)
{
    namespace R = StructureLightRows;
    MP_TextureView tex;
    if (!MP_textureLookup(MP_textureSlot(110, 29, MP_value(params, R::Type)), 6, 2, 2, tex))
        return MP_OUTOFMEMORY;
    // The black and white point runs on a record of its own (the geometry as the
    // user set it, before the preparation converts it), so the caller's stays as it was.
    auto bw = std::make_unique<MP_Params>(*params);
    StructureValues v;
    v.texture = tex.rgb48();
    v.texw = tex.width;
    v.texh = tex.height;
    v.strength = MP_value(params, R::Intensity);
    v.hueshift = MP_value(params, R::Hue) - 0.5f;
    v.satshift = 2.f * MP_value(params, R::Saturation) - 1.f;
    v.px = MP_row(params, R::Position)[0];
    v.py = MP_row(params, R::Position)[1];
    v.zoom = 0.5f;
    const int32_t r = MP_runEffectHost<ToneLightOp>(
        width, height, source, dest, dstPixelSize, params, v,
        {R::Layer, R::Geometry, /*progressEvery*/ 4, /*copyBack*/ true, MP_Task_calcPixelStructureLight,
         MP_Task_calcPixelStructureLightReduced, srcPixelSize},
        tablePass<StructureValues>(MP_TaskPre1_calcPixelStructureLight, params));
    if (r != MP_SUCCESS || width <= 0 || height <= 0 || MP_UI_GetIsCalculatingCancelRequest() != 0)
        return r;
    // The black and white point gets this operator's combo and geometry in its own
    // rows; the caller's geometry row gets back the values the preparation converted.
    namespace B = automaticbwpointRows;
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, MP_row(*bw, R::Geometry), sizeof(geometry));
    std::memcpy(MP_row(params, R::Geometry), geometry, sizeof(geometry));
    std::memset(bw->p, 0, sizeof(bw->p));
    MP_row(*bw, B::Layer)[0] = MP_row(params, R::Layer)[0];
    MP_row(*bw, B::Layer)[1] = MP_row(params, R::Layer)[1];
    std::memcpy(MP_row(*bw, B::Geometry), geometry, sizeof(geometry));
    MP_UI_GetMinMaxLuminance(static_cast<const uint16_t*>(static_cast<void*>(dest)), float(width), float(height),
                             &bw->lummin, &bw->lummax);
    // A failed stretch leaves the light added but unstretched: still a valid picture.
    MP_calcPixelautomaticbwpoint(width, height, dest, dest, srcPixelSize, dstPixelSize, bw.get());
    return MP_SUCCESS;
}
