// The tag extender behind TiffStrips (see the header). libtiff calls the
// extender for every new directory; it wraps the directory's tag-setting method
// so that the writer's "rows per strip" passes through RowsPerStrip first.
#include "pipeline/tiffstrips.h"

#include <tiffio.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <fcntl.h>
#include <mutex>

namespace TiffStrips {
namespace {

TIFFExtendProc g_previousExtender = nullptr;
// The library's own method, the same for every directory it sets up (saves run on several threads).
std::atomic<TIFFVSetMethod> g_parentSetField{nullptr};

int ParentSetField(TIFF* tif, uint32_t tag, ...)
{
    va_list arguments;
    va_start(arguments, tag);
    const int result = g_parentSetField.load()(tif, tag, arguments);
    va_end(arguments);
    return result;
}

int SetField(TIFF* tif, uint32_t tag, va_list arguments)
{
    if (tag != TIFFTAG_ROWSPERSTRIP || TIFFGetMode(tif) == O_RDONLY)
        return g_parentSetField.load()(tif, tag, arguments);
    const uint32_t asked = va_arg(arguments, uint32_t);
    uint32_t height = 0;
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    const uint64_t rowBytes = TIFFScanlineSize64(tif);
    return ParentSetField(tif, tag, RowsPerStrip(rowBytes, height, asked));
}

void Extend(TIFF* tif)
{
    TIFFTagMethods* methods = TIFFAccessTagMethods(tif);
    if (methods && methods->vsetfield != SetField) {
        g_parentSetField.store(methods->vsetfield);
        methods->vsetfield = SetField;
    }
    if (g_previousExtender)
        g_previousExtender(tif);
}

} // namespace

std::uint32_t RowsPerStrip(std::uint64_t rowBytes, std::uint32_t height, std::uint32_t asked)
{
    if (rowBytes == 0 || height == 0)
        return asked;
    const std::uint64_t rows = std::clamp<std::uint64_t>(STRIP_BYTES / rowBytes, 1, height);
    return std::max(asked, std::uint32_t(rows));
}

void Install()
{
    static std::once_flag once;
    std::call_once(once, [] { g_previousExtender = TIFFSetTagExtender(Extend); });
}

} // namespace TiffStrips
