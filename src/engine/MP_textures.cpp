// Texture slots: six parallel arrays of 1024 entries. The loader fills the slots
// that some operator declared as needed; kernels and previews read them by
// number. Out-of-range indices never touch memory. Byte counts are formed in
// size_t so that large textures neither wrap nor get a too-small block.
#include <cstdlib>

#include "engine/MP_calc.h"

// The pointer array decides whether a slot is in use: a null entry means empty, whatever the other
// five arrays still hold at that index. The needed flag is independent of this and outlives the
// release of a block.
static void* MP_texturePointer[MP_MAX_TEXTURES] = {};
static int MP_textureSizeX[MP_MAX_TEXTURES] = {};
static int MP_textureSizeY[MP_MAX_TEXTURES] = {};
static int MP_textureItemsize[MP_MAX_TEXTURES] = {};
static int MP_textureTyp[MP_MAX_TEXTURES] = {};
static int MP_textureNeeded[MP_MAX_TEXTURES] = {};

namespace {
// Each public function that takes an index tests it here before touching an array;
// MP_textureSlot's -1 for a refused slider value is turned away by the same test.
bool valid(int idx) { return idx >= 0 && idx < MP_MAX_TEXTURES; }
}

void MP_UI_InitTexturesData()
{
    for (int i = 0; i < MP_MAX_TEXTURES; ++i) {
        MP_texturePointer[i] = nullptr;
        MP_textureSizeX[i] = -1;
        MP_textureSizeY[i] = -1;
        MP_textureNeeded[i] = 0;
    }
}

void MP_UI_SetTextureNeeded(int idx, int needed)
{
    if (valid(idx))
        MP_textureNeeded[idx] = needed;
}

int MP_UI_GetTextureNeeded(int idx) { return valid(idx) ? MP_textureNeeded[idx] : 0; }

// The new block is uninitialised; its bytes are written later through the slot's pointer.
void MP_UI_AllocTextureData(int idx, int sizeX, int sizeY, int itemsize, int typ)
{
    if (!valid(idx))
        return;
    // The old block goes before the new size is checked, so a refused size or a failed malloc
    // leaves the slot empty, not with its former texture.
    MP_UI_FreeTextureData(idx);
    if (sizeX <= 0 || sizeY <= 0 || itemsize <= 0)
        return;
    // The sizes are known to be positive here, so the casts cannot turn a negative int into a huge
    // count. With a 64-bit size_t, 40000 x 40000 x 6 gives 9600000000 bytes, which an int could
    // not hold.
    size_t bytes = 0;
    if (__builtin_mul_overflow(static_cast<size_t>(sizeX), static_cast<size_t>(sizeY), &bytes) ||
        __builtin_mul_overflow(bytes, static_cast<size_t>(itemsize), &bytes))
        return; // no block can be that large: the slot stays empty as on a failed malloc
    void* block = std::malloc(bytes);
    if (block == nullptr)
        return;
    MP_texturePointer[idx] = block;
    MP_textureSizeX[idx] = sizeX;
    MP_textureSizeY[idx] = sizeY;
    MP_textureItemsize[idx] = itemsize;
    MP_textureTyp[idx] = typ;
}

// The slot takes over the block: MP_UI_FreeTextureData later passes it to std::free, so it must
// come from malloc and the caller must not free it too. The slot's typ is left as it was.
void MP_UI_SetTextureData(int idx, int sizeX, int sizeY, void* block, int itemsize)
{
    if (!valid(idx))
        return;
    MP_texturePointer[idx] = block;
    MP_textureSizeX[idx] = sizeX;
    MP_textureSizeY[idx] = sizeY;
    MP_textureItemsize[idx] = itemsize;
}

void MP_UI_FreeTextureData(int idx)
{
    if (!valid(idx) || MP_texturePointer[idx] == nullptr)
        return;
    std::free(MP_texturePointer[idx]);
    MP_texturePointer[idx] = nullptr;
    MP_textureSizeX[idx] = -1;
    MP_textureSizeY[idx] = -1;
    MP_textureTyp[idx] = -1;
    MP_textureItemsize[idx] = 0;
}

void MP_UI_FreeTexturesData()
{
    for (int i = 0; i < MP_MAX_TEXTURES; ++i) {
        // Empty slots need no test because free(nullptr) does nothing.
        std::free(MP_texturePointer[i]);
        MP_texturePointer[i] = nullptr;
        MP_textureSizeX[i] = -1;
        MP_textureSizeY[i] = -1;
    }
}

void* MP_UI_GetTexturePointer(int idx) { return valid(idx) ? MP_texturePointer[idx] : nullptr; }
int MP_UI_GetTextureSizeX(int idx) { return valid(idx) ? MP_textureSizeX[idx] : -1; }
int MP_UI_GetTextureSizeY(int idx) { return valid(idx) ? MP_textureSizeY[idx] : -1; }
int MP_UI_GetTextureTyp(int idx) { return valid(idx) ? MP_textureTyp[idx] : -1; }
int MP_UI_GetTextureItemsize(int idx) { return valid(idx) ? MP_textureItemsize[idx] : -1; }

double MP_UI_GetTextureMemory()
{
    double total = 0.0;
    for (int i = 0; i < MP_MAX_TEXTURES; ++i) {
        if (MP_texturePointer[i] == nullptr || MP_textureSizeX[i] <= 0 || MP_textureSizeY[i] <= 0 ||
            MP_textureItemsize[i] <= 0)
            continue;
        // Each product is formed in size_t and only the sum is a double; a 1000 x 500 RGB48
        // texture adds 3000000.
        total += static_cast<double>(static_cast<size_t>(MP_textureSizeY[i]) * static_cast<size_t>(MP_textureSizeX[i]) *
                                     static_cast<size_t>(MP_textureItemsize[i]));
    }
    return total;
}

bool MP_textureLookup(int idx, int itemsize, int minWidth, int minHeight, MP_TextureView& t)
{
    t = MP_TextureView{};
    if (!valid(idx) || MP_texturePointer[idx] == nullptr || MP_textureItemsize[idx] != itemsize ||
        (itemsize != 3 && itemsize != 6))
        return false;
    const int w = MP_textureSizeX[idx], h = MP_textureSizeY[idx];
    if (w <= 0 || h <= 0 || w < minWidth || h < minHeight)
        return false;
    // The view borrows the slot's block without a copy, so it is valid only until that slot is
    // freed or refilled.
    t.texels = MP_texturePointer[idx];
    t.width = w;
    t.height = h;
    t.itemsize = itemsize;
    return true;
}

int MP_textureSlot(int base, int n, float typ)
{
    // The 0.05 absorbs rounding just below a whole step: with n = 10, typ = 0.29999 gives 3.0499
    // and picks base + 3, where plain truncation would pick base + 2. The range test comes before
    // the int cast, which is undefined for NaN or huge values. typ = 1 gives 10.05 and is accepted
    // as the last slot; typ = 1.1 gives 11.05 and is refused.
    const float k = float(n) * typ + 0.05f;
    // Also refuses NaN: no comparison with it holds.
    if (!(k >= 0.f && k < float(n) + 1.f))
        return -1;
    return base + int(k);
}

bool MP_textureRGB48(int idx, MP_TextureRGB48& t)
{
    t = MP_TextureRGB48{};
    MP_TextureView view;
    if (!MP_textureLookup(idx, 6, 1, 1, view))
        return false;
    t.texels = view.rgb48();
    t.width = view.width;
    t.height = view.height;
    return true;
}
