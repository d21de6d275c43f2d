// The selective painter's settings file ("SelectivePainter.ini") as a project
// load reads it: the mask and composite image sizes, every slot's parameter and
// occupancy records, and the slot files those records name, with every slot of
// every type enabled. The document is at most 64 x 64, so a stored size beyond it
// must be refused. The input is the settings text; it is also written as the
// first standard mask's and composite image's file, so the pixel reader meets
// missing, short, long and well-sized files.
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include "tools/selectivepainter/sepa_imagecontainer.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_testsupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The composite images' checkerboard is painted with QPainter.
    fuzz::Start(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    sepatest::Slots config(&sepatest::allSlots);
    sepatest::RealBufferHost host;
    const QString ini = fuzz::WriteFile(fuzz::Fresh("SelectivePainter.ini"), data, size);
    const QString folder = fuzz::Folder();
    fuzz::WriteFile("StandardMask00.dat", data, size);
    fuzz::WriteFile("CompositeImage00.dat", data, size);
    const Helper::CSize document(64, 64);
    QSettings settings(ini, QSettings::IniFormat);
    CSePa_MaskContainer masks(nullptr);
    CSePa_ImageContainer images(nullptr);
    try {
        masks.tLoad(settings, folder, document);
        masks.tInit();
    } catch (const std::exception&) {
    }
    try {
        images.tLoad(settings, folder, document);
    } catch (const std::exception&) {
    }
    if (masks.bCreated && (masks.size.width > 64 || masks.size.height > 64))
        __builtin_trap();
    if (images.bCreated && (images.size.width > 64 || images.size.height > 64))
        __builtin_trap();
    // Every mask that claims data must have memory at the common size.
    for (TSePa_MaskBuffer* m : masks.apStandardMask)
        if (m->IsOccupied() && (m->width != masks.size.width || m->height != masks.size.height || !m->HasMemory()))
            __builtin_trap();
    QFile::remove(ini);
    return 0;
}
