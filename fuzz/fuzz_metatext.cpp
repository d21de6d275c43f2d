// EXIF values to text: a photo's metadata read as the EXIF dock and the exposure
// figures read it (every tag turned into text, exposure time, resolution, ISO,
// dates and GPS position). The input chooses the tags and their values; the
// target writes them into a well-formed EXIF structure, inside a JPEG or a TIFF,
// so the fuzzing reaches the value conversions rather than the directory walk
// (that is the image-loading target's part).
//
// Input: one flag byte (bit 0: TIFF rather than JPEG, bit 1: big-endian), then
// entries of directory byte (modulo 3: main, EXIF, GPS), tag (2 bytes), type byte
// (modulo 12, plus 1), value count byte (modulo 16) and four bytes per value word.
#include "fuzz_support.h"

#include <FreeImage.h>

#include "model/cexposure.h"
#include "model/exposuremetadata.h"
#include "support/exiftiffbuilder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start(false);
    return 0;
}

namespace {

// The entries that give the structure itself (image layout and directory pointers)
// stay the builder's.
bool IsStructural(uint16_t tag)
{
    return (tag >= 254 && tag <= 284) || tag == 34665 || tag == 34853 || tag == 40965 || tag == 330 || tag == 513 ||
           tag == 514;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    const uint8_t flags = in.Byte();
    const bool tiff = flags & 1;
    testsupport::ExifTiffBuilder builder((flags & 2) != 0, false);
    // The first directory is never empty, so the structure stays whole (an empty one
    // gives an EXIF block without a first directory: the loading target's part).
    builder.AddAscii(testsupport::ExifTiffBuilder::Main, 305, "fuzz");
    for (int entries = 0; entries < 40 && !in.AtEnd(); ++entries) {
        const auto dir = static_cast<testsupport::ExifTiffBuilder::Dir>(in.Byte() % 3);
        const uint16_t tag = in.Word();
        const uint16_t type = uint16_t(in.Byte() % 12 + 1);
        const int words = in.Byte() % 16 + 1;
        std::vector<uint64_t> values;
        for (int i = 0; i < words; ++i)
            values.push_back(in.Long());
        if ((type == 5 || type == 10) && values.size() % 2)
            values.push_back(1);
        if (!IsStructural(tag))
            builder.Add(dir, tag, type, std::move(values));
    }
    QString path;
    if (tiff) {
        const std::vector<uint8_t> file = builder.Build();
        path = fuzz::WriteFile("metadata.tif", file.data(), file.size());
    } else {
        path = fuzz::Folder() + "/metadata.jpg";
        if (!testsupport::SaveJpegWithExif(&builder, path.toUtf8().constData()))
            return 0;
    }
    CExposure exposure;
    exposure.m_strFilePath = path;
    exposure.LoadExif();
    (void)exposure.GetGPSNSvalue();
    (void)exposure.GetGPSWEvalue();
    (void)Model::ExifDateToSeconds(exposure.m_strDateTime);
    (void)Model::ExifDateToSeconds(exposure.m_strDateTimeOriginal);
    return 0;
}
