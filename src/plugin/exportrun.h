// The export run: the body of the start selector. It picks the converter for
// the host's image, writes the header, then fetches the image one row at a time
// in chunks of at most 10000 pixels, converts and appends each chunk, reports
// progress after every row and honours the host's cancel after every chunk.
#pragma once

#include "plugin/convertbuffer.h"
#include "plugin/piglobals.h"
#include "plugin/pihost.h"

#include <cstdint>

namespace _exp {

// One chunk's request: one row piece and the planes to fetch.
struct SExportRegion {
    VRect rect{0, 0, 0, 0};
    int16_t loPlane = 0;
    int16_t hiPlane = 0;
    // Pixels of the row piece; 0 for an empty or inverted one.
    unsigned GetNumPixel() const
    {
        return rect.left >= 0 && rect.right >= 0 && rect.right > rect.left ? unsigned(rect.right - rect.left) : 0;
    }
};

// A new converter for the image's depth (the caller owns it); null for none.
IConvertBuffer* CreateBuffer(const ExportRecord* record);
void DestroyBuffer(IConvertBuffer*& buffer);
int16_t FetchData(SGlobals* globals, const SExportRegion* region, void** dataOut, unsigned* sizeOut);
// Converts `count` pixels of the host's chunk; `data` and `size` become the converted chunk.
int16_t ConvertData(SGlobals* globals, void** data, unsigned* size, unsigned count);
// -128 when the host asks to cancel.
int16_t CheckAbort(const ExportRecord* record);
int16_t ExportImage(SGlobals* globals);

} // namespace _exp
