// The selective painter's effects: one call computes the painted result from the
// painter's record. It restores the working area of the result from the source
// image and applies, in a fixed order, every standard mask that is set, switched
// on and has a positive intensity; each mask drives one local effect bound to its
// slot. Masks have their own resolution; an image pixel takes the value of the
// mask pixel it falls on.
//
// The per-call maps and the auxiliary buffer are the call's own; the engine
// tables it fills are shared statics: one call at a time, no other engine run beside it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/MP_tasks.h"

constexpr int MP_SP_STANDARD_MASKS = 12;
constexpr int MP_SP_COMPOSITE_MASKS = 4;
constexpr int MP_SP_TEXTURE_MASKS = 16;

// Slots of the standard masks.
enum MP_SPSlot : int {
    MP_SP_SLOT_ORIGINAL_BLEND = 0,
    MP_SP_SLOT_EXPOSE_NEG = 1,
    MP_SP_SLOT_EXPOSE = 2,
    MP_SP_SLOT_COLOR_INTENSITY = 3,
    MP_SP_SLOT_COLOR_INTENSITY_NEG = 4,
    MP_SP_SLOT_ORIGINAL_COLOR = 5,
    MP_SP_SLOT_SHARPEN = 6,
    MP_SP_SLOT_BLUR = 7,
    MP_SP_SLOT_DETAILS = 8,
    MP_SP_SLOT_DETAILS_NEG = 9,
    MP_SP_SLOT_CONTRAST = 10,
    MP_SP_SLOT_CONTRAST_NEG = 11,
};

class SSePa_Brush;
namespace Helper {
struct CSize;
}

// The painter's record, read by the engine in this fixed layout. The member
// initialisers equal Reset(); Reset and the setters take the widget kit's types
// and are defined beside the painter, so the engine needs no kit header.
struct SSePa_Data {
    int32_t iBrushX = -1, iBrushY = -1;  // centre of the working area in mask pixels; negative: whole image
    float fBrushSizeNorm = 0.f;          // half side = trunc(512 x size) mask pixels
    int32_t iImageWidth = 0, iImageHeight = 0;  // of the three images
    const unsigned short* pusHDRImage = nullptr;
    const unsigned short* pusSourceImage = nullptr;
    unsigned short* pusDestImage = nullptr;  // may be the source itself
    int32_t iMaskWidth = 0, iMaskHeight = 0;
    const unsigned short* apusSTD_Mask[MP_SP_STANDARD_MASKS] = {};
    int32_t aiSTD_Active[MP_SP_STANDARD_MASKS] = {};
    float afSTD_Intensity[MP_SP_STANDARD_MASKS] = {};
    const unsigned short* apusCOM_Mask[MP_SP_COMPOSITE_MASKS] = {};
    const unsigned short* apusCOM_Image[MP_SP_COMPOSITE_MASKS] = {};
    int32_t aiCOM_Active[MP_SP_COMPOSITE_MASKS] = {};
    float afCOM_Intensity[MP_SP_COMPOSITE_MASKS] = {};
    float afCOM_Zoom[MP_SP_COMPOSITE_MASKS] = {};
    float afCOM_ScrollH[MP_SP_COMPOSITE_MASKS] = {};
    float afCOM_ScrollV[MP_SP_COMPOSITE_MASKS] = {};
    int32_t aiCOM_Tiling[MP_SP_COMPOSITE_MASKS] = {};
    float afCOM_Luminance[MP_SP_COMPOSITE_MASKS] = {};
    int32_t aiCOM_AutoAspect[MP_SP_COMPOSITE_MASKS] = {};
    float afCOM_Aspect[MP_SP_COMPOSITE_MASKS] = {};
    int32_t aiCOM_OriginalWidth[MP_SP_COMPOSITE_MASKS] = {};
    int32_t aiCOM_OriginalHeight[MP_SP_COMPOSITE_MASKS] = {};
    const unsigned short* apusTXT_Mask[MP_SP_TEXTURE_MASKS] = {};
    int32_t aiTXT_Active[MP_SP_TEXTURE_MASKS] = {};
    float afTXT_Intensity[MP_SP_TEXTURE_MASKS] = {};
    // Engine texture slot 0..1023; any other value (-1: none chosen) skips the mask.
    int32_t aiTXT_TextureIdx[MP_SP_TEXTURE_MASKS] = {-1, -1, -1, -1, -1, -1, -1, -1,
                                                     -1, -1, -1, -1, -1, -1, -1, -1};
    float afTXT_Scale[MP_SP_TEXTURE_MASKS] = {};
    float afTXT_Specularity[MP_SP_TEXTURE_MASKS] = {};
    float afTXT_Luminance[MP_SP_TEXTURE_MASKS] = {};
    float afTXT_ImageStructure[MP_SP_TEXTURE_MASKS] = {};
    float afTXT_DistortH[MP_SP_TEXTURE_MASKS] = {};
    float afTXT_DistortV[MP_SP_TEXTURE_MASKS] = {};
    float afTXT_ColorSource[MP_SP_TEXTURE_MASKS] = {};

    // The values above; the brush part comes from an empty brush.
    void Reset();
    void SetImageResolution(const Helper::CSize& size);
    void SetMaskResolution(const Helper::CSize& size);
    // The brush's image position and normalised size, unchecked.
    void SetBrush(const SSePa_Brush& brush);
};

// The layout is shared with the painter: pin order and widths.
static_assert(sizeof(int32_t) == 4 && sizeof(float) == 4, "32-bit fields");
static_assert(offsetof(SSePa_Data, iBrushX) == 0 && offsetof(SSePa_Data, iBrushY) == 4);
static_assert(offsetof(SSePa_Data, fBrushSizeNorm) == 8 && offsetof(SSePa_Data, iImageWidth) == 12);
static_assert(offsetof(SSePa_Data, iImageHeight) == 16 && offsetof(SSePa_Data, pusHDRImage) == (20 + alignof(void*) - 1) / alignof(void*) * alignof(void*));
static_assert(offsetof(SSePa_Data, pusSourceImage) == offsetof(SSePa_Data, pusHDRImage) + sizeof(void*));
static_assert(offsetof(SSePa_Data, pusDestImage) == offsetof(SSePa_Data, pusSourceImage) + sizeof(void*));
static_assert(offsetof(SSePa_Data, iMaskWidth) == offsetof(SSePa_Data, pusDestImage) + sizeof(void*));
static_assert(offsetof(SSePa_Data, iMaskHeight) == offsetof(SSePa_Data, iMaskWidth) + 4);
static_assert(offsetof(SSePa_Data, apusSTD_Mask) == offsetof(SSePa_Data, iMaskHeight) + 4);
static_assert(offsetof(SSePa_Data, aiSTD_Active) == offsetof(SSePa_Data, apusSTD_Mask) + 12 * sizeof(void*));
static_assert(offsetof(SSePa_Data, afSTD_Intensity) == offsetof(SSePa_Data, aiSTD_Active) + 12 * 4);
static_assert(offsetof(SSePa_Data, apusCOM_Mask) == offsetof(SSePa_Data, afSTD_Intensity) + 12 * 4);
static_assert(offsetof(SSePa_Data, apusCOM_Image) == offsetof(SSePa_Data, apusCOM_Mask) + 4 * sizeof(void*));
static_assert(offsetof(SSePa_Data, aiCOM_Active) == offsetof(SSePa_Data, apusCOM_Image) + 4 * sizeof(void*));
static_assert(offsetof(SSePa_Data, aiCOM_OriginalHeight) == offsetof(SSePa_Data, aiCOM_Active) + 10 * 4 * 4);
static_assert(offsetof(SSePa_Data, apusTXT_Mask) == offsetof(SSePa_Data, aiCOM_OriginalHeight) + 4 * 4);
static_assert(offsetof(SSePa_Data, aiTXT_Active) == offsetof(SSePa_Data, apusTXT_Mask) + 16 * sizeof(void*));
static_assert(offsetof(SSePa_Data, afTXT_ColorSource) == offsetof(SSePa_Data, aiTXT_Active) + 9 * 16 * 4);
static_assert(sizeof(SSePa_Data) == offsetof(SSePa_Data, afTXT_ColorSource) + 16 * 4);

// 0; -2 for a null record or image; -1 when the maps or the auxiliary buffer
// cannot be allocated (nothing changed).
int MP_UI_CalcSPEffects(const SSePa_Data* data);

// The working area of the record in image pixels [x0, x1) x [y0, y1).
struct MP_SPArea {
    int x0, y0, x1, y1;
};
MP_SPArea MP_CalcSPEffectsArea(const SSePa_Data& data);

// Band tasks of the standard effects and the luminance map.
void MP_Task_CalcSPEffects_OriginalBlend(TaskFuncParams t);
void MP_Task_CalcSPEffects_Expose_Neg(TaskFuncParams t);
void MP_Task_CalcSPEffects_Expose(TaskFuncParams t);
void MP_Task_CalcSPEffects_ColorIntensity(TaskFuncParams t);
void MP_Task_CalcSPEffects_ColorIntensity_Neg(TaskFuncParams t);
void MP_Task_CalcSPEffects_OriginalColor(TaskFuncParams t);
void MP_Task_CalcSPEffects_Sharpen(TaskFuncParams t);
void MP_Task_CalcSPEffects_Blur(TaskFuncParams t);
void MP_Task_CalcSPEffects_Details(TaskFuncParams t);
void MP_Task_CalcSPEffects_Details_Neg(TaskFuncParams t);
void MP_Task_CalcSPEffects_Contrast(TaskFuncParams t);
void MP_Task_CalcSPEffects_Contrast_Neg(TaskFuncParams t);
void MP_Task_CalcSPLuminanceMap(TaskFuncParams t);
void MP_Task_CalcSPEffects_ColorShift(TaskFuncParams t);
void MP_Task_CalcSPSignedLuminanceMap(TaskFuncParams t);
void MP_Task_CalcSPBlurLuminanceMap(TaskFuncParams t);

// The hue shift under the mask of `slot`: the hue turns by c x 360 degrees. No
// standard slot applies it; the painter may bind it. The maps give each image
// column and row its mask column and row.
void MP_CalcSPEffects_ColorShift(const SSePa_Data& data, int slot, const MP_SPArea& area, const int32_t* cols,
                                 const int32_t* rows);

// ---- Composite masks ----------------------------------------------------------------------------
// The luminance curve of composite slot i into MP_itemp_table (identity at luminance 1).
void MP_Pre_CalcSPEffects_Composite(const SSePa_Data* data, int slot);
// Blends the slot's layer into the result over [x0, x1) x [y0, y1); a zoom that is
// not positive counts as MP_SP_MIN_COMPOSITE_ZOOM.
constexpr float MP_SP_MIN_COMPOSITE_ZOOM = 0.01f;
void MP_CalcSPEffects_Composite(const SSePa_Data* data, int slot, int x0, int y0, int x1, int y1, const int* cols,
                                const int* rows);
void MP_TaskPre_CalcSPEffects_Composite(TaskFuncParams t);
void MP_Task_CalcSPEffects_Composite(TaskFuncParams t);

// ---- Luminance map and texture masks ------------------------------------------------------------
// ((R + G + B) x 5461) >> 14 of the result into map over the area widened by e.
void MP_CalcSPLuminanceMap(const SSePa_Data& data, uint16_t* map, const MP_SPArea& area, int e);
// (R + G + B) / 6 of the unedited image into a signed map over the widened area.
void MP_CalcSPSignedLuminanceMap(const SSePa_Data& data, int16_t* map, const MP_SPArea& area, int e);
// Smooths a 16-bit map over the widened area `passes` times with an edge-preserving
// 3 x 3 filter (neighbour weight 1 - |n - e| / 65535, the pixel 1). Every pass
// reads the previous pass's map, so the result is the same on any thread count;
// without memory for that copy the map stays as it is.
void MP_CalcSPBlurLuminanceMap(const SSePa_Data& data, uint16_t* map, const MP_SPArea& area, int e, int passes);
// The texture gradient in aux: the smoothed luminance map (first plane), then per
// pixel the horizontal and vertical gradient as (g >> 4) + 32768.
void MP_CalcGradientFromLuminanceMap(const SSePa_Data* data, uint16_t* aux, const MP_SPArea& area, int margin);
// The lighting table of texture slot i into MP_temp_table (0.5..1.5).
void MP_Pre_CalcSPEffects_Texture(const SSePa_Data* data, int slot);
// The relief map of the slot's texture in the scratch buffer: byte 0 horizontal
// slope, byte 1 luminance, byte 2 vertical slope; null without a texture or memory.
const uint8_t* MPPreUV_CalcSPEffects_Texture(const SSePa_Data* data, int slot);
void MP_CalcSPEffects_Texture(const SSePa_Data* data, int slot, const MP_SPArea& area, const int* cols,
                              const int* rows, const uint16_t* aux, const uint8_t* relief);
void MP_Task_CalcGradientFromLuminanceMap(TaskFuncParams t);
void MP_TaskPre_CalcSPEffects_Texture(TaskFuncParams t);
void MP_TaskPreUVLum_CalcSPEffects_Texture(TaskFuncParams t);
void MP_TaskPreUV_CalcSPEffects_Texture(TaskFuncParams t);
void MP_Task_CalcSPEffects_Texture(TaskFuncParams t);
