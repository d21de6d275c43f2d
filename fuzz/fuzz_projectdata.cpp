// A project's pixel file in the compressed form, the program's default storage:
// a 4-byte big-endian length and a zlib stream, read as the loading job reads it
// (LoadDataBuffer in compressed mode) and, for an image file, turned back from the
// encoding the writer applied (MP_UI_ConvertFromCompress with the save mode).
//
// Input: one byte of flags (low four bits the save mode, bit 4 an image file of
// three samples a pixel rather than a weight map of one), one byte each for the
// width and the height (1 to 64), then the file itself.
#include "fuzz_support.h"

#include <QFile>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_compress.h"
#include "model/seriesops.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    const int flags = in.Byte();
    const int width = in.Byte() % 64 + 1, height = in.Byte() % 64 + 1;
    const bool image = (flags & 0x10) != 0;
    const unsigned bytes = unsigned(width * height * (image ? 6 : 2));
    const QString path = fuzz::WriteFile(fuzz::Fresh("pixels.dat"), in.Rest());

    MP_UI_SetBufferCompressionMode(1);
    // A guard word past the end shows any write beyond the asked length.
    std::vector<uint16_t> buffer(bytes / 2 + 1, 0xA5A5);
    if (SeriesOps::LoadDataBuffer(reinterpret_cast<char*>(buffer.data()), bytes, path) && image)
        MP_UI_ConvertFromCompress(buffer.data(), width, height, flags & 15);
    if (buffer.back() != 0xA5A5)
        __builtin_trap();
    QFile::remove(path);
    return 0;
}
