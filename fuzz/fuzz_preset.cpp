// A preset file of the preset library, read the way a library tile reads it:
// header keys, then the operators and their parameter sets.
#include "fuzz_support.h"

#include "pipeline/postprocessing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::WriteFile(fuzz::Fresh("preset.ini"), data, size);
    CPostProcessing preset;
    preset.SetSettingsPath(path);
    preset.FromSettings();
    (void)preset.GetDisplayNameWithCategory();
    for (int row = 0; row < preset.m_vecOperators.size(); ++row)
        (void)preset.GetLayerIconIndex(row);
    // The path form appends a second file's chain to the one read.
    preset.FromSettings(path);
    return 0;
}
