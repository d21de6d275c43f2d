// The work history: earlier documents recorded across program runs, one small
// INI file per entry ("hist_%09d.ini") with a PNG thumbnail beside it
// ("image_%09d.png") and "index.ini" holding the highest entry number, all in
// the folder "History/" of the per-user folder. This edition only reads,
// lists, prunes and clears entries; it never writes one. Only entries of
// product family 5 are accepted, and an entry names at most three images (a
// series), so a hostile "Images" count never makes a reader loop.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CWorkHistory {
public:
    static constexpr int kProductFamily = 5;
    static constexpr int kNoDay = 134217727; // an entry without a day is never too old
    static constexpr int kMaxImages = 3;
    static constexpr int kProjectLimit = 100;
    static constexpr int kImageLimit = 250;

    // `folder` ends in "/"; by default the per-user folder's "History/".
    explicit CWorkHistory(QString folder = DefaultFolder());
    static QString DefaultFolder();

    const QString& GetHistoryPath() const { return m_strFolder; }
    QString EntryPath(int n) const;
    int GetHistoryIndex() const;
    void SetHistoryIndex(int index) const;

    // Entry readers: a missing file reads as a file without keys.
    static bool IsHistoryEntryValid(const QString& path);
    static bool IsHistoryEntryProject(const QString& path);
    static int GetHistoryEntryJulianDay(const QString& path);
    static int GetHistoryEntryImages(const QString& path);
    static int GetHistoryEntryWidth(const QString& path);
    static int GetHistoryEntryHeight(const QString& path);
    static QString GetHistoryEntryCameraData(const QString& path);
    static QString GetHistoryEntryProjectPath(const QString& path);
    static int GetHistoryEntryProductFamily(const QString& path);
    // "Date, Time"; ", " for an entry without either.
    static QString GetHistoryEntryTimeDate(const QString& path);
    // The recorded image paths, stopping at the first missing one and at three.
    static QStringList GetHistoryEntryFilePaths(const QString& path);
    // The thumbnail beside an entry: "hist_" → "image_" and ".ini" → ".png" in
    // the file name only, so folder names are never touched.
    static QString ThumbnailPath(const QString& entryPath);

    // One list of the valid project and/or image entries, lowest number first.
    void CreateHistoryList(QStringList* list, bool projects, bool images) const;
    // Appends the valid entries to the two lists, optionally with a progress window.
    void CreateHistoryLists(QStringList* projectList, QStringList* imageList, bool projects, bool images,
                            bool progress) const;
    // Deletes the INI files of the entries that repeat entry n (never n itself).
    void HistoryRemoveDoubleEntriesByIndex(int n) const;
    // Keeps the 100 highest-numbered valid project and 250 image entries.
    void CleanupHistoryEntries() const;
    // Deletes every file with a dot in its name; subfolders stay.
    void HistoryClearAll() const;

private:
    QList<int> EntryNumbers(int first, int last) const;
    void Collect(QStringList* projectList, QStringList* imageList, bool projects, bool images, bool progress) const;

    QString m_strFolder;
};
