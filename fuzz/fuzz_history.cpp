// The work history's files: the input is an entry file ("hist_%09d.ini") and,
// after a line "[index]", the index file ("index.ini"; without that line the index
// is 3). The entry is written as entries 1 and 2 of a fresh history folder; every
// entry reader, the lists, the duplicate removal, the clean-up and clearing then
// run over it, so a hostile image count or index must not make them loop.
#include "fuzz_support.h"

#include "app/workhistory.h"

#include <QDir>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf("\n[index]");
    const QByteArray entry = split < 0 ? bytes : bytes.left(split + 1);
    const QByteArray index = split < 0 ? QByteArray("Index=3\n") : "[General]" + bytes.mid(split + 8);

    // A fresh folder each run: QSettings caches files by path, size and time.
    const QString sub = fuzz::Fresh("History") + "/";
    const QString folder = fuzz::Folder() + "/" + sub;
    QDir().mkpath(folder);
    fuzz::WriteFile(sub + "index.ini", index);
    for (int n : {1, 2})
        fuzz::WriteFile(sub + QString::asprintf("hist_%09d.ini", n), entry);
    const CWorkHistory history(folder);

    const QString path = history.EntryPath(1);
    (void)CWorkHistory::IsHistoryEntryValid(path);
    (void)CWorkHistory::IsHistoryEntryProject(path);
    (void)CWorkHistory::GetHistoryEntryJulianDay(path);
    (void)CWorkHistory::GetHistoryEntryImages(path);
    (void)CWorkHistory::GetHistoryEntryWidth(path);
    (void)CWorkHistory::GetHistoryEntryHeight(path);
    (void)CWorkHistory::GetHistoryEntryCameraData(path);
    (void)CWorkHistory::GetHistoryEntryProjectPath(path);
    (void)CWorkHistory::GetHistoryEntryProductFamily(path);
    (void)CWorkHistory::GetHistoryEntryTimeDate(path);
    (void)CWorkHistory::GetHistoryEntryFilePaths(path);
    (void)CWorkHistory::ThumbnailPath(path);
    (void)history.GetHistoryIndex();
    QStringList projects, images;
    history.CreateHistoryLists(&projects, &images, true, true, false);
    history.CreateHistoryList(&projects, true, false);
    history.HistoryRemoveDoubleEntriesByIndex(1);
    history.CleanupHistoryEntries();
    history.HistoryClearAll();
    QDir(folder).removeRecursively();
    return 0;
}
