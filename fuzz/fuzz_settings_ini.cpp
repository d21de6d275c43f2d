// The settings INI files of the per-user folder, each reader given the same text:
// the usage counters ("statistic.ini") and the keyboard shortcuts ("shortcuts.ini",
// every category and name the file holds looked up as the main window looks them up).
#include "fuzz_support.h"

#include <QKeySequence>
#include <QSettings>

#include "app/ShortcutHelper.h"
#include "app/hdrstatistic.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ReadStatistic(data, size);
    ReadShortcuts(data, size);
    return 0;
}
