// Texture slots: 1024 numbered pixel blocks that the application's loader fills
// and kernels and previews look up by slot number. Blocks come from malloc and
// are released with free by the slot.
#pragma once
#include <cstdint>

constexpr int MP_MAX_TEXTURES = 1024;

void MP_UI_InitTexturesData();                      // all slots empty, frees nothing
void MP_UI_SetTextureNeeded(int idx, int needed);
int MP_UI_GetTextureNeeded(int idx);
void MP_UI_AllocTextureData(int idx, int sizeX, int sizeY, int itemsize, int typ);
void MP_UI_SetTextureData(int idx, int sizeX, int sizeY, void* block, int itemsize);
void MP_UI_FreeTextureData(int idx);
void MP_UI_FreeTexturesData();
void* MP_UI_GetTexturePointer(int idx);
int MP_UI_GetTextureSizeX(int idx);
int MP_UI_GetTextureSizeY(int idx);
int MP_UI_GetTextureTyp(int idx);
int MP_UI_GetTextureItemsize(int idx);
double MP_UI_GetTextureMemory();                    // bytes held by all slots

// A loaded texture as a kernel reads it: 8-bit RGB (itemsize 3) or RGB48 (itemsize 6).
struct MP_TextureView {
    const void* texels = nullptr; // width x height x 3 samples of itemsize / 3 bytes
    int width = 0;
    int height = 0;
    int itemsize = 0;
    const uint8_t* rgb8() const { return static_cast<const uint8_t*>(texels); }
    const uint16_t* rgb48() const { return static_cast<const uint16_t*>(texels); }
};
// The one checked lookup of the texture operators: false (and t left empty) when
// the slot is out of range or empty, holds texels of another item size than
// itemsize (3 or 6), or is narrower than minWidth or lower than minHeight. A
// kernel then returns -1 with its destination untouched.
bool MP_textureLookup(int idx, int itemsize, int minWidth, int minHeight, MP_TextureView& t);
// The slot a texture operator's "Typ" slider picks: base + trunc(n x typ + 0.05),
// or -1 when that lies outside base .. base + n (a value from a preset file that
// would reach another operator's slots).
int MP_textureSlot(int base, int n, float typ);
// The 8-bit texture the "Typ" slider picks, into a values record's tex8, texw and
// texh (at least 2 x 2); false as MP_textureLookup.
template <class Values> bool MP_lookUpTypRgb8(Values& v, int base, int n, float typ)
{
    MP_TextureView tex;
    if (!MP_textureLookup(MP_textureSlot(base, n, typ), 3, 2, 2, tex))
        return false;
    v.tex8 = tex.rgb8();
    v.texw = tex.width;
    v.texh = tex.height;
    return true;
}

// A loaded RGB48 texture as a kernel reads it.
struct MP_TextureRGB48 {
    const uint16_t* texels = nullptr; // width x height x 3 samples
    int width = 0;
    int height = 0;
};
// The one checked lookup for kernels: false (and t left empty) when the slot is
// out of range, empty, has no size or does not hold 6-byte RGB48 texels, so the
// kernel returns -1 with its destination untouched.
bool MP_textureRGB48(int idx, MP_TextureRGB48& t);
