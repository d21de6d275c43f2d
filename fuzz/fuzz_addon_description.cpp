// An add-on package's two files, each given the input: the description read into a
// slot, and the installed-file list of an otherwise fitting package checked by the
// start-up scan (listed files named by the input are only looked at, never opened
// blocking).
#include "fuzz_support.h"

#include "addons/addonregistry.h"

#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    sAddon slot;
    CAddonRegistry::AddonLoadToStructure(fuzz::WriteFile(fuzz::Fresh("addon.lmaddon"), data, size), &slot);
    (void)CAddonRegistry::VersionNumber(slot);
    (void)CAddonRegistry::IsPlainName(slot.strPPXml);

    // Each input gets a per-user folder of its own: QSettings caches files by path.
    const QString user = fuzz::Folder() + "/" + fuzz::Fresh("user") + "/";
    QDir().mkpath(user + "Addons");
    fuzz::WriteFile(user.mid(fuzz::Folder().size() + 1) + "Addons/pkg.lmaddon",
                    QByteArray("[Addon]\nname=fuzz\nfamily=5\n"));
    fuzz::WriteFile(user.mid(fuzz::Folder().size() + 1) + "Addons/pkg.ini", data, size);
    CAddonRegistry registry(user, [](const QString&) {});
    registry.AddonLoadAllInformation();
    (void)registry.AddonIsValid(0);
    QDir(user).removeRecursively();
    return 0;
}
