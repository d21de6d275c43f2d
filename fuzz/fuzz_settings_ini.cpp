// The settings INI files of the per-user folder, each reader given the same text:
// the usage counters ("statistic.ini") and the keyboard shortcuts ("shortcuts.ini",
// every category and name the file holds looked up as the main window looks them up),
// the kernel speed flags ("kernel.ini"), the downloaded version file
// ("versiondownload.ini", as stored and as read for every kind of locale), and every
// key through the value readers of the options and image-preparation files
// ("options.ini", "rawdev.ini").
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QSettings>

#include "app/ShortcutHelper.h"
#include "app/hdrstatistic.h"
#include "app/settingsvalues.h"
#include "mainwindow/shell/webtexts.h"
#include "pipeline/openclmanager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Key sequences ask the platform theme for the standard keys.
    fuzz::Start(true);
    return 0;
}

namespace {

void ReadStatistic(const uint8_t* data, size_t size)
{
    const QString name = fuzz::Fresh("statistic.ini");
    fuzz::WriteFile(name, data, size);
    // The counters' folder is a prefix of the file name: "<folder>/<n>-" + "statistic.ini".
    HDRStatistic statistic(fuzz::Folder() + "/" + name.chopped(int(qstrlen("statistic.ini"))));
    (void)statistic.Value(QStringLiteral("m_iProgramStarted"));
}

void ReadShortcuts(const uint8_t* data, size_t size)
{
    const QString path = fuzz::WriteFile(fuzz::Fresh("shortcuts.ini"), data, size);
    CShortcutHelper helper(path);
    QSettings listing(path, QSettings::IniFormat);
    const QStringList groups = listing.childGroups();
    for (const QString& group : groups) {
        listing.beginGroup(group);
        const QStringList keys = listing.childKeys();
        listing.endGroup();
        helper.SetCategory(group);
        for (const QString& key : keys) {
            (void)helper.GetShortcut(key, CShortcutHelper::eNone);
            (void)helper.GetShortcut(key, CShortcutHelper::eShift | CShortcutHelper::eControl);
            for (int i = 0; i < helper.GetNumberOfShortcuts(group, key); ++i)
                (void)helper.GetShortcut(group, key, i);
        }
    }
}

void ReadKernelIni(const uint8_t* data, size_t size)
{
    // kernel.ini has a fixed name: each input gets a folder of its own.
    const QString folder = fuzz::Folder() + "/" + fuzz::Fresh("kernel");
    QDir().mkpath(folder);
    QFile file(folder + "/kernel.ini");
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    OpenCLManager::SetUserFolder(folder);
    (void)OpenCLManager::getInstance()->kernelSpeedFromSettings();
    QFile::remove(folder + "/kernel.ini");
    QDir().rmdir(folder);
}

void ReadVersionFile(const uint8_t* data, size_t size)
{
    const QString path = fuzz::Folder() + "/" + fuzz::Fresh("versiondownload.ini");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!WebTexts::WriteVersionFile(path, WebTexts::TextOf(bytes)))
        return;
    for (const char* locale : {"de_DE", "fr_FR", "it_IT"}) {
        const WebTexts::SPublished v = WebTexts::ReadVersionFile(path, WebTexts::KeyPrefix(), locale);
        if (v.Number() > WebTexts::kOwnVersion)
            (void)WebTexts::UpdateMessage(WebTexts::KeyPrefix(), v);
    }
    QFile::remove(path);
}

void ReadValues(const uint8_t* data, size_t size)
{
    const QString path = fuzz::WriteFile(fuzz::Fresh("options.ini"), data, size);
    const QSettings ini(path, QSettings::IniFormat);
    for (const QString& key : ini.allKeys()) {
        bool b = false;
        double d = 0.0;
        int i = 0;
        QString text;
        (void)SettingsValues::ReadBool(ini, key, SettingsValues::EBoolRule::Lenient, &b);
        (void)SettingsValues::ReadBool(ini, key, SettingsValues::EBoolRule::Strict, &b);
        (void)SettingsValues::ReadFinite(ini, key, &d);
        (void)SettingsValues::ReadFiniteIn(ini, key, 10.0, 400.0, &d);
        (void)SettingsValues::ReadIntIn(ini, key, 0, 15, &i);
        (void)SettingsValues::ReadText(ini, key, &text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ReadStatistic(data, size);
    ReadShortcuts(data, size);
    ReadKernelIni(data, size);
    ReadVersionFile(data, size);
    ReadValues(data, size);
    return 0;
}
