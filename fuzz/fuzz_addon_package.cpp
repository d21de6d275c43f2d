// The add-on commands over a package file given the input: as an installed-file
// list, read by the start-up clean-up, the removal and the report; and as a package
// description, read by the import. Whatever the input names, nothing outside the
// per-user add-on folder may be written or deleted: a folder beside it, which the
// inputs can name as "@OUT@", is compared after every input.
#include "fuzz_support.h"

#include "addons/addoninstaller.h"
#include "addons/addonprompter.h"

#include <QDir>
#include <QFile>

namespace {

// Chooses `file` in every dialog and answers every question with yes.
class YesPrompter : public IAddonPrompter {
public:
    explicit YesPrompter(QString file) : m_file(std::move(file)) {}
    QString OpenFileName(const QString&, const QString&, const QString&) override { return m_file; }
    void Inform(EIcon, const QString&, const QString&, bool) override {}
    bool AskYesNo(const QString&, const QString&) override { return true; }

private:
    QString m_file;
};

void Put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(path.left(path.lastIndexOf('/')));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

} // namespace

namespace {
const fuzz::COutside* g_outside = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start(false);
    g_outside = new fuzz::COutside(fuzz::Folder() + "/outside");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    input.replace("@OUT@", g_outside->Path().toUtf8());
    // Fresh folders per input: QSettings caches files by path.
    const QString user = fuzz::Folder() + "/" + fuzz::Fresh("user") + "/";
    const QString addons = user + "Addons/";
    Put(addons + "pkg.lmaddon", "[Addon]\nname=fuzz\nfamily=5\nhash=538214\n");
    Put(addons + "textures/t.dat", QByteArray(6, '\0'));
    Put(addons + "settings/p.ini", "[General]\n");
    Put(addons + "pkg.ini", input);

    (void)CAddonRegistry::ReadInstalledList(addons + "pkg.ini");
    CAddonRegistry registry(user, [](const QString&) {});
    registry.AddonLoadAllInformation();
    YesPrompter prompter(addons + "pkg.lmaddon");
    CAddonInstaller installer(user, prompter, [](const QString&) {});
    installer.AddonCleanupFiles();
    QStringList imported, removed;
    installer.RemoveCommand(registry, removed);

    const QString package = fuzz::Folder() + "/" + fuzz::Fresh("package") + "/";
    Put(package + "in.lmaddon", input);
    Put(package + "t.dat", QByteArray(6, '\1'));
    Put(package + "p.ini", "[General]\n");
    installer.AddonImport(package + "in.lmaddon", imported);
    (void)CAddonInstaller::InformationReport(registry, imported, removed);

    QDir(user).removeRecursively();
    QDir(package).removeRecursively();
    g_outside->Check("fuzz_addon_package");
    return 0;
}
