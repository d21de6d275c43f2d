// The safe TIFF road: the split of a TIFF's ICC profile from a copy that
// FreeImage may read, the load of that copy with the profile attached again, and
// the repair of the EXIF rationals from the file's own bytes.
#include "fuzz_support.h"

#include <FreeImage.h>

#include "pipeline/tiffexifrepair.h"
#include "pipeline/tiffsafety.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray neutralised, icc;
    if (TiffSafety::SplitIccFromExifTiff(file, &neutralised, &icc)) {
        // Header only: the pixels are the image-loading target's part.
        if (FIBITMAP* bitmap = TiffSafety::LoadWithDetachedIcc(neutralised, icc, FIF_LOAD_NOPIXELS))
            FreeImage_Unload(bitmap);
    }
    // The file road, as the loader's header check takes it.
    const QByteArray path = fuzz::WriteFile("input.tif", file).toUtf8();
    {
        const TiffSafety::SafeTiff tiff(path.constData());
        if (FIBITMAP* header = tiff.Load(FIF_LOAD_NOPIXELS))
            FreeImage_Unload(header);
    }
    // The repair on its own, on a bitmap without metadata: it adds what the file holds.
    FIBITMAP* bitmap = FreeImage_Allocate(1, 1, 24);
    if (bitmap) {
        TiffSafety::RepairExifRationals(bitmap, file);
        FreeImage_Unload(bitmap);
    }
    return 0;
}
