// The bitmap's description, written and read field by field with bounds checks.
// Both ends are the same build on the same machine, so integers go in native order.
#include "pipeline/bitmapwire.h"

#include <algorithm>
#include <cstring>
#include <string>

// FreeImage's plug-in interface: a bitmap with or without its pixel block.
extern "C" FIBITMAP* DLL_CALLCONV FreeImage_AllocateHeaderT(BOOL header_only, FREE_IMAGE_TYPE type, int width,
                                                            int height, int bpp, unsigned red_mask,
                                                            unsigned green_mask, unsigned blue_mask);

namespace BitmapWire {
namespace {

constexpr uint32_t MAGIC = 0x4e445731; // "NDW1"
// Every metadata model FreeImage 3.18 knows, from comments to the raw EXIF block.
constexpr int FIRST_MODEL = FIMD_COMMENTS;
constexpr int LAST_MODEL = FIMD_EXIF_RAW;

// Fields go out back to back with no tags between them, so CReader must ask for the same types in
// the same order.
class CWriter {
public:
    template <typename T> void Put(T value) { m_bytes.append(reinterpret_cast<const char*>(&value), sizeof(T)); }
    // A run is a 4-byte length and then the bytes; "abc" takes 7. The length goes out even when it
    // is zero, and `data` may be null then, since it is not touched.
    void PutBytes(const void* data, uint32_t size)
    {
        Put(size);
        if (size)
            m_bytes.append(static_cast<const char*>(data), qsizetype(size));
    }
    // A null text goes out as an empty one, so the reader cannot tell the two apart. The closing
    // NUL is not sent.
    void PutText(const char* text) { PutBytes(text, text ? uint32_t(std::strlen(text)) : 0u); }
    QByteArray m_bytes;
};

class CReader {
public:
    // Keeps a reference, so the bytes must outlive the reader.
    explicit CReader(const QByteArray& bytes) : m_bytes(bytes) {}
    template <typename T> bool Get(T* value)
    {
        // Comparing with what is left avoids a sum that could overflow: with 10 bytes and m_at at
        // 8, a uint32_t is refused because 2 < 4. A refused read leaves m_at where it was.
        if (m_bytes.size() - m_at < qsizetype(sizeof(T)))
            return false;
        // One-byte fields leave later ones at odd offsets, so the value is copied out rather than
        // read through a cast pointer.
        std::memcpy(value, m_bytes.constData() + m_at, sizeof(T));
        m_at += qsizetype(sizeof(T));
        return true;
    }
    // A run of bytes inside the description; its pointer lives as long as the description.
    bool GetBytes(const char** data, uint32_t* size)
    {
        // When the run is too short its length has already been consumed, so a caller must give up
        // and not try again.
        if (!Get(size) || m_bytes.size() - m_at < qsizetype(*size))
            return false;
        *data = m_bytes.constData() + m_at;
        m_at += qsizetype(*size);
        return true;
    }
    // A text holds no NUL: FreeImage keeps it as a C string, so a NUL inside would
    // cut it short there and the bitmap would no longer say what the bytes said.
    bool GetText(std::string* text)
    {
        const char* data = nullptr;
        uint32_t size = 0;
        if (!GetBytes(&data, &size) || std::memchr(data, 0, size))
            return false;
        text->assign(data, size);
        return true;
    }
    // Lets Rebuild refuse a description with bytes left over after the last field.
    bool AtEnd() const { return m_at == m_bytes.size(); }

private:
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

void DescribeMetadata(FIBITMAP* bitmap, CWriter& w)
{
    uint32_t count = 0;
    // The tags are gathered apart because their count goes before them and is known only once
    // every model has been walked.
    CWriter tags;
    for (int model = FIRST_MODEL; model <= LAST_MODEL; ++model) {
        // FreeImage's walk over a model it holds an empty map for reads past that map.
        const unsigned inModel = FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), bitmap);
        if (inModel == 0)
            continue;
        FITAG* tag = nullptr;
        FIMETADATA* walk = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), bitmap, &tag);
        unsigned seen = 0;
        // The count is checked before FreeImage is asked for the next tag. With inModel at 2, the
        // first pass raises `seen` to 1 and fetches another tag; the second raises it to 2 and
        // stops without a further call.
        for (bool more = walk && tag; more && seen < inModel;
             more = ++seen < inModel && FreeImage_FindNextMetadata(walk, &tag) && tag) {
            const void* value = FreeImage_GetTagValue(tag);
            tags.Put(int32_t(model));
            tags.PutText(FreeImage_GetTagKey(tag));
            tags.PutText(FreeImage_GetTagDescription(tag));
            tags.Put(uint16_t(FreeImage_GetTagID(tag)));
            tags.Put(uint16_t(FreeImage_GetTagType(tag)));
            tags.Put(uint32_t(FreeImage_GetTagCount(tag)));
            tags.PutBytes(value, value ? FreeImage_GetTagLength(tag) : 0u);
            ++count;
        }
        if (walk)
            FreeImage_FindCloseMetadata(walk);
    }
    w.Put(count);
    w.m_bytes.append(tags.m_bytes);
}

// Reads the tags in the order DescribeMetadata wrote them. On false, the tags already set stay on
// the bitmap, which Rebuild then unloads.
bool RebuildMetadata(CReader& r, FIBITMAP* bitmap)
{
    uint32_t count = 0;
    if (!r.Get(&count))
        return false;
    // Nothing is reserved by `count`, so a number larger than the tags present just fails at the
    // first read that runs out.
    for (uint32_t i = 0; i < count; ++i) {
        int32_t model = 0;
        std::string key, description;
        uint16_t id = 0, type = 0;
        uint32_t values = 0, length = 0;
        const char* value = nullptr;
        if (!r.Get(&model) || !r.GetText(&key) || !r.GetText(&description) || !r.Get(&id) || !r.Get(&type) ||
            !r.Get(&values) || !r.GetBytes(&value, &length))
            return false;
        // The model is checked here because it is cast to FreeImage's enum below.
        if (model < FIRST_MODEL || model > LAST_MODEL || key.empty())
            return false;
        FITAG* tag = FreeImage_CreateTag();
        if (!tag)
            return false;
        // Type, count and length are set before the value, because FreeImage uses them to decide
        // how many bytes to copy from `value`.
        const bool ok = FreeImage_SetTagKey(tag, key.c_str()) &&
                        (description.empty() || FreeImage_SetTagDescription(tag, description.c_str())) &&
                        FreeImage_SetTagID(tag, id) && FreeImage_SetTagType(tag, FREE_IMAGE_MDTYPE(type)) &&
                        FreeImage_SetTagCount(tag, values) && FreeImage_SetTagLength(tag, length) &&
                        (length == 0 || FreeImage_SetTagValue(tag, value)) &&
                        FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(model), bitmap, key.c_str(), tag);
        // The bitmap holds its own copy of the tag, so this one is deleted whether or not it was
        // accepted.
        FreeImage_DeleteTag(tag);
        if (!ok)
            return false;
    }
    return true;
}

// The bits per pixel FreeImage gives a bitmap of `type`.
bool BppFitsType(int32_t type, uint32_t bpp)
{
    // The type comes straight from the bytes; an unknown one yields false, so Rebuild casts only
    // listed values to FREE_IMAGE_TYPE.
    switch (type) {
    case FIT_BITMAP: return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
    case FIT_UINT16: case FIT_INT16: return bpp == 16;
    case FIT_UINT32: case FIT_INT32: case FIT_FLOAT: return bpp == 32;
    case FIT_DOUBLE: case FIT_RGBA16: return bpp == 64;
    case FIT_RGB16: return bpp == 48;
    case FIT_RGBF: return bpp == 96;
    case FIT_COMPLEX: case FIT_RGBAF: return bpp == 128;
    default: return false;
    }
}

} // namespace

// A null or header-only bitmap gives null and 0 bytes. The product is taken in 64 bits: a pitch of
// 120000 over 40000 rows is 4.8 billion, too much for 32.
const uint8_t* PixelData(FIBITMAP* bitmap, uint64_t* bytes)
{
    *bytes = 0;
    if (!bitmap || !FreeImage_HasPixels(bitmap))
        return nullptr;
    *bytes = uint64_t(FreeImage_GetPitch(bitmap)) * FreeImage_GetHeight(bitmap);
    return FreeImage_GetBits(bitmap);
}

QByteArray Describe(FIBITMAP* bitmap, uint64_t* pixelBytes)
{
    CWriter w;
    // Only the byte count is wanted here, so the returned pointer is dropped.
    PixelData(bitmap, pixelBytes);
    w.Put(MAGIC);
    w.Put(int32_t(FreeImage_GetImageType(bitmap)));
    w.Put(uint32_t(FreeImage_GetWidth(bitmap)));
    w.Put(uint32_t(FreeImage_GetHeight(bitmap)));
    w.Put(uint32_t(FreeImage_GetBPP(bitmap)));
    // Rebuild works out the pitch again from width and depth and refuses a description that
    // differs.
    w.Put(uint32_t(FreeImage_GetPitch(bitmap)));
    w.Put(uint32_t(FreeImage_GetRedMask(bitmap)));
    w.Put(uint32_t(FreeImage_GetGreenMask(bitmap)));
    w.Put(uint32_t(FreeImage_GetBlueMask(bitmap)));
    w.Put(uint8_t(FreeImage_HasPixels(bitmap) ? 1 : 0));
    w.Put(*pixelBytes);
    w.Put(uint32_t(FreeImage_GetDotsPerMeterX(bitmap)));
    w.Put(uint32_t(FreeImage_GetDotsPerMeterY(bitmap)));
    const RGBQUAD* palette = FreeImage_GetPalette(bitmap);
    // Without a palette an empty run is written; 256 colours make a run of 1024 bytes.
    const uint32_t colours = palette ? FreeImage_GetColorsUsed(bitmap) : 0u;
    w.PutBytes(palette, uint32_t(colours * sizeof(RGBQUAD)));
    w.Put(uint8_t(FreeImage_IsTransparent(bitmap) ? 1 : 0));
    const int transparent = FreeImage_GetTransparencyCount(bitmap);
    w.PutBytes(FreeImage_GetTransparencyTable(bitmap), transparent > 0 ? uint32_t(transparent) : 0u);
    RGBQUAD background{};
    const bool hasBackground = FreeImage_HasBackgroundColor(bitmap) && FreeImage_GetBackgroundColor(bitmap, &background);
    w.Put(uint8_t(hasBackground ? 1 : 0));
    // Written even when there is no background, as zeros, so that the fields after it keep their
    // place.
    w.Put(background);
    const FIICCPROFILE* icc = FreeImage_GetICCProfile(bitmap);
    const bool hasIcc = icc && icc->data && icc->size > 0;
    // The flags travel even without profile data; Rebuild sets them in that case too.
    w.Put(uint32_t(icc ? icc->flags : 0));
    w.PutBytes(hasIcc ? icc->data : nullptr, hasIcc ? uint32_t(icc->size) : 0u);
    DescribeMetadata(bitmap, w);
    return w.m_bytes;
}

FIBITMAP* Rebuild(const QByteArray& description, uint64_t maxPixelBytes, uint8_t** pixels, uint64_t* pixelBytes)
{
    *pixels = nullptr;
    *pixelBytes = 0;
    CReader r(description);
    uint32_t magic = 0, width = 0, height = 0, bpp = 0, pitch = 0, red = 0, green = 0, blue = 0;
    int32_t type = 0;
    uint8_t hasPixels = 0;
    uint64_t bytes = 0;
    // The reads run left to right in Describe's order and stop at the first failure. No bitmap
    // exists yet, so there is nothing to unload.
    if (!r.Get(&magic) || magic != MAGIC || !r.Get(&type) || !r.Get(&width) || !r.Get(&height) || !r.Get(&bpp) ||
        !r.Get(&pitch) || !r.Get(&red) || !r.Get(&green) || !r.Get(&blue) || !r.Get(&hasPixels) || !r.Get(&bytes))
        return nullptr;
    // FreeImage takes width and height as int, hence the upper bound.
    if (!BppFitsType(type, bpp) || width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX)
        return nullptr;
    // With pixels, the byte count must equal pitch times height; without them it must be 0.
    if ((hasPixels ? bytes != uint64_t(pitch) * height : bytes != 0) || bytes > maxPixelBytes)
        return nullptr;
    // FreeImage allocates by the width, not by the pitch the description claims; a
    // header-only bitmap may be no larger than one with pixels either.
    const uint64_t rowBytes = ((uint64_t(width) * uint64_t(bpp) + 7) / 8 + 3) & ~uint64_t(3);
    uint64_t blockBytes = 0;
    // A row of 5 pixels at 24 bits is 15 bytes, padded to 16, so only a pitch of 16 passes. The
    // multiplication is checked because the largest width at 128 bits gives rows of about 2^35
    // bytes, and 2^31 of those exceed 64 bits.
    if (rowBytes != pitch || __builtin_mul_overflow(rowBytes, uint64_t(height), &blockBytes) ||
        blockBytes > maxPixelBytes)
        return nullptr;
    FIBITMAP* bitmap = FreeImage_AllocateHeaderT(!hasPixels, FREE_IMAGE_TYPE(type), int(width), int(height), int(bpp),
                                                 red, green, blue);
    if (!bitmap)
        return nullptr;
    // From here on the bitmap is owned by this function, so each refusal must go through `fail` to
    // release it.
    const auto fail = [bitmap] {
        FreeImage_Unload(bitmap);
        return nullptr;
    };
    // FreeImage lays out the block itself; it must be the one the decoder filled.
    if (FreeImage_GetBPP(bitmap) != bpp || FreeImage_GetPitch(bitmap) != pitch ||
        FreeImage_GetWidth(bitmap) != width || FreeImage_GetHeight(bitmap) != height)
        return fail();
    uint32_t dpmX = 0, dpmY = 0;
    const char* data = nullptr;
    uint32_t size = 0;
    if (!r.Get(&dpmX) || !r.Get(&dpmY) || !r.GetBytes(&data, &size))
        return fail();
    FreeImage_SetDotsPerMeterX(bitmap, dpmX);
    FreeImage_SetDotsPerMeterY(bitmap, dpmY);
    RGBQUAD* palette = FreeImage_GetPalette(bitmap);
    // The expected size comes from the palette FreeImage allocated, not from the description, so
    // the copy below cannot run past it.
    const uint64_t paletteBytes = palette ? uint64_t(FreeImage_GetColorsUsed(bitmap)) * sizeof(RGBQUAD) : 0u;
    if (size != paletteBytes)
        return fail();
    if (size)
        std::memcpy(palette, data, size);
    uint8_t transparent = 0;
    // A table has one alpha byte per palette entry, and a palette has at most 256.
    if (!r.Get(&transparent) || !r.GetBytes(&data, &size) || size > 256)
        return fail();
    if (size)
        FreeImage_SetTransparencyTable(bitmap, reinterpret_cast<BYTE*>(const_cast<char*>(data)), int(size));
    // Set after the table, because setting a table changes this flag as well.
    if (bpp == 8 || bpp == 32)
        FreeImage_SetTransparent(bitmap, transparent != 0);
    uint8_t hasBackground = 0;
    RGBQUAD background{};
    if (!r.Get(&hasBackground) || !r.Get(&background))
        return fail();
    if (hasBackground)
        FreeImage_SetBackgroundColor(bitmap, &background);
    uint32_t iccFlags = 0;
    if (!r.Get(&iccFlags) || !r.GetBytes(&data, &size) || size > uint32_t(INT32_MAX))
        return fail();
    if (size) {
        // FreeImage copies the profile into the bitmap.
        if (FIICCPROFILE* icc = FreeImage_CreateICCProfile(bitmap, const_cast<char*>(data), long(size)))
            icc->flags = WORD(iccFlags);
        else
            return fail();
    } else if (iccFlags) {
        FreeImage_GetICCProfile(bitmap)->flags = WORD(iccFlags);
    }
    // The tags come last, so the description must be used up to its final byte.
    if (!RebuildMetadata(r, bitmap) || !r.AtEnd())
        return fail();
    *pixels = hasPixels ? FreeImage_GetBits(bitmap) : nullptr;
    *pixelBytes = bytes;
    // The caller owns the bitmap and must unload it; `*pixels` points into it and is valid no
    // longer than that.
    return bitmap;
}

} // namespace BitmapWire
