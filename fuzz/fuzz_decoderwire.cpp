// The program's side of the decoder process: the answer a decoder writes back (its
// messages, the bitmap's description and pixels, the end record) read from bytes
// as they might come from a decoder that a hostile file has subverted. Whatever the
// bytes, the reader gives a consistent bitmap or none; a bitmap it gives is
// described again and must rebuild into the same description.
#include "fuzz_support.h"

#include <FreeImage.h>

#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

#include "pipeline/bitmapwire.h"
#include "pipeline/decoderprocess.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int fd = memfd_create("answer", MFD_CLOEXEC);
    if (fd < 0 || write(fd, data, size) != ssize_t(size) || lseek(fd, 0, SEEK_SET) != 0) {
        if (fd >= 0)
            close(fd);
        return 0;
    }
    bool consistent = false;
    // Well below libFuzzer's malloc limit: a description promising more is refused.
    FIBITMAP* bitmap = DecoderProcess::ReadAnswer(fd, 64u << 20, &consistent);
    close(fd);
    if (!bitmap)
        return 0;
    uint64_t pixelBytes = 0;
    const QByteArray description = BitmapWire::Describe(bitmap, &pixelBytes);
    uint8_t* pixels = nullptr;
    uint64_t again = 0;
    FIBITMAP* rebuilt = BitmapWire::Rebuild(description, 64u << 20, &pixels, &again);
    if (!rebuilt || again != pixelBytes) {
        std::fprintf(stderr, "a bitmap the reader gave does not rebuild from its description\n");
        std::abort();
    }
    if (pixels)
        std::copy(BitmapWire::PixelData(bitmap, &again), BitmapWire::PixelData(bitmap, &again) + again, pixels);
    if (BitmapWire::Describe(rebuilt, &again) != description) {
        std::fprintf(stderr, "a rebuilt bitmap describes itself otherwise\n");
        std::abort();
    }
    FreeImage_Unload(rebuilt);
    FreeImage_Unload(bitmap);
    return 0;
}
