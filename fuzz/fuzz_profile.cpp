// A camera profile of the RAW adjust module, read the way the profile row reads
// every file of its folder: the header and each active value against the table
// defaults, then the validity test against the hash of the file's own name.
#include "fuzz_support.h"

#include "raw/rawmoduleprofile.h"
#include "raw/rawmodulevalues.h"

#include <QSize>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CRawModuleValueContainer* values = [] {
        auto* v = new CRawModuleValueContainer(nullptr);
        CRawModuleValueContainer::SetSizeProvider([] { return QSize(6000, 4000); });
        v->SetValuesActive();
        return v;
    }();
    const QString name = fuzz::Fresh("Camera - ISO 100.prf");
    const QString path = fuzz::WriteFile(name, data, size);
    SRawModuleData defaults;
    SRawModuleData profile;
    QString reason;
    if (CRawModuleProfile::Read(path, defaults, values, &profile, &reason)) {
        (void)profile.IsValid(CRawModuleProfile::HashFilename(name));
        for (int id = 0; id < SRawModuleData::eVALUE_FLOAT_COUNT; ++id) {
            const float v = profile.GetValue(SRawModuleData::EValueFloat(id));
            if (!(v >= 0.0f && v <= 1.0f))
                __builtin_trap();
        }
    }
    return 0;
}
