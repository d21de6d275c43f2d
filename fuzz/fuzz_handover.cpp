// The hand-over document of an image-editor plug-in (".lif"), read from a file
// as a received message reads it, and its names checked as the loader checks them.
#include "fuzz_support.h"

#include "mainwindow/documents/handoverfile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The element texts are HTML, which Qt's text document turns into plain text.
    fuzz::Start(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::WriteFile("handover.lif", data, size);
    Documents::SHandOver doc;
    Documents::ReadHandOverFile(path, doc);
    for (const QString& image : doc.imagePaths)
        (void)Documents::IsSafeFileName(image.section('/', -1));
    (void)Documents::IsSafeFileName(doc.exportImage);
    return 0;
}
