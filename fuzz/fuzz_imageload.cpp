// The whole road of an image file a user opens: written to a temporary file,
// added to a series as the document controller adds it (type detection, the safe
// TIFF road, decoding, size checks, rescaling, conversion to the working buffers
// and previews), then its metadata read as the EXIF dock reads it.
//
// Every read goes through the decoder process, as in the program, so a decoder's
// crash is the refusal it is there; "--in-process" decodes in the fuzzer's own
// process instead (faster, and a crash behind the gate stops the run).
//
// Input: one byte choosing the file's extension (FreeImage goes by content first,
// by name where the content says nothing, as for camera RAW), then the file.
#include "fuzz_support.h"

#include <QVector>

#include <cstring>

#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/decoderprocess.h"
#include "pipeline/imagegate.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::Start(false);
    for (int i = 1; i < *argc; ++i)
        if (std::strcmp((*argv)[i], "--in-process") == 0)
            DecoderProcess::SetInProcess(true);
    // The series' 168 MB reserve would cost a sanitizer build about a second per input.
    CExposureSeries::SetReserveEnabled(false);
    // Well below libFuzzer's 2 GB malloc limit, whatever the machine has: a header
    // declaring more is refused by the gate, as the user's machine would refuse it.
    ImageGate::SetMemoryLimit(256ull << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const extensions[] = {"jpg", "tif", "png", "cr2", "exr", "hdr", "psd", "dng", "ppm", "jp2"};
    constexpr size_t kExtensions = sizeof(extensions) / sizeof(extensions[0]);
    if (size == 0)
        return 0;
    const QString path =
        fuzz::WriteFile(QStringLiteral("image.") + QLatin1String(extensions[data[0] % kExtensions]), data + 1, size - 1);
    CExposureSeries series;
    QVector<CExposureSeries::SExposure> files{{path, nullptr, -1.0f}};
    series.AddSeries(files);
    for (CExposure* exposure : series.m_vecExposures)
        exposure->LoadExif();
    return 0;
}
