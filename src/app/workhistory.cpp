/*
 * Turns the numbered INI files of one folder into lists of entries and deletes the ones no longer
 * wanted. Listing goes through Collect, which takes the existing numbers from EntryNumbers in
 * ascending order, checks each file and appends its path to the project or image list.
 * CleanupHistoryEntries depends on that order, because it removes from the front of the lists. The
 * number in index.ini is the upper bound for listing, pruning and the search for duplicates, so
 * entries above it are not seen there. The folder string is the only state an object holds; entry
 * data is looked up through QSettings on each call.
 */
#include "app/workhistory.h"

#include "app/hdrprogresswindow.h"
#include "app/platform.h"
#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "pipeline/userfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <iostream>
#include <memory>

namespace {

// The number is padded to five digits, so k = 2 gives "ImagePath_00002".
QString ImageKey(int k) { return QString::asprintf("ImagePath_%05d", k); }

// The image paths of an open entry for a count, up to the first missing key.
QStringList ImagePaths(const QSettings& s, int count)
{
    QStringList paths;
    // The count comes from a file, so it is capped at three, and zero or a negative count gives an
    // empty list. With a count of 3 and only keys 0 and 2 present, the gap ends the loop and one
    // path is returned.
    for (int k = 0; k < std::min(count, CWorkHistory::kMaxImages); ++k) {
        if (!s.contains(ImageKey(k)))
            break;
        paths << s.value(ImageKey(k)).toString();
    }
    return paths;
}

// Prints the milliseconds since t0 with diagnostics on.
void PrintTiming(const char* what, double t0)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << what << MP_UI_CalcTimeDifference(t0) << " ms" << std::endl;
}

} // namespace

// The numbers from `first` up to `last` that have an entry file, ascending. The
// index in "index.ini" is a number from a file: walking every number up to it
// would open billions of names for an index of 2^31 - 1, so only the entries
// on disk are visited (a missing entry reads as a file without keys anyway).
QList<int> CWorkHistory::EntryNumbers(int first, int last) const
{
    // EntryPath pads to nine digits, and numbers from 1000000000 up need ten, so both lengths are
    // accepted. Ten digits can exceed an int, in which case toInt clears ok and the file is
    // skipped.
    static const QRegularExpression name(QStringLiteral("^hist_(\\d{9,10})\\.ini$"));
    QList<int> numbers;
    for (const QString& file : QDir(m_strFolder).entryList({"hist_*.ini"}, QDir::Files)) {
        const QRegularExpressionMatch m = name.match(file);
        bool ok = false;
        const int n = m.hasMatch() ? m.captured(1).toInt(&ok) : -1;
        // The number must lead back to the same file name. "hist_0000000012.ini" also reads as 12,
        // but EntryPath(12) is "hist_000000012.ini"; without this test 12 could appear twice.
        if (ok && n >= first && n <= last && EntryPath(n) == m_strFolder + file)
            numbers << n;
    }
    // The directory listing is ordered by name, which puts 1000000000 before 200000000, so the
    // numbers are sorted by value.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

CWorkHistory::CWorkHistory(QString folder) : m_strFolder(std::move(folder)) {}

QString CWorkHistory::DefaultFolder() { return Platform::PerUserFolder() + "History/"; }

QString CWorkHistory::EntryPath(int n) const { return m_strFolder + QString::asprintf("hist_%09d.ini", n); }

int CWorkHistory::GetHistoryIndex() const
{
    // A missing index file reads as 0, which leaves the listing range from 1 empty.
    return QSettings(m_strFolder + "index.ini", QSettings::IniFormat).value("Index", 0).toInt();
}

void CWorkHistory::SetHistoryIndex(int index) const
{
    UserFile::WriteIni(m_strFolder + "index.ini", [index](QSettings& ini) { ini.setValue("Index", index); });
}

// An entry is valid when its family matches and everything it refers to still exists on disk.
// Collect leaves out any entry that fails here.
bool CWorkHistory::IsHistoryEntryValid(const QString& path)
{
    const QSettings s(path, QSettings::IniFormat);
    if (!s.contains("IsProject") || !s.contains("ProductFamily") || s.value("ProductFamily").toInt() != kProductFamily)
        return false;
    if (s.value("IsProject").toBool())
        return s.contains("ProjectPath") && QFileInfo::exists(s.value("ProjectPath").toString());
    if (!s.contains("Images"))
        return false;
    const int n = s.value("Images").toInt();
    // An image entry with a count of zero or less names no files, so there is nothing to look for
    // and it passes.
    if (n <= 0)
        return true;
    const QStringList paths = ImagePaths(s, n);
    // ImagePaths returns at most three paths, so the count is capped the same way. A count of 5
    // needs three paths, while a count of 3 with a missing key gives fewer and fails.
    if (paths.size() < std::min(n, kMaxImages))
        return false;
    return std::all_of(paths.begin(), paths.end(), [](const QString& p) { return QFileInfo::exists(p); });
}

bool CWorkHistory::IsHistoryEntryProject(const QString& path)
{
    return QSettings(path, QSettings::IniFormat).value("IsProject", false).toBool();
}

int CWorkHistory::GetHistoryEntryJulianDay(const QString& path)
{
    return QSettings(path, QSettings::IniFormat).value("NumberOfDay", kNoDay).toInt();
}

int CWorkHistory::GetHistoryEntryImages(const QString& path)
{
    // An entry without a count reads as one image here, while GetHistoryEntryFilePaths takes a
    // missing count as 0.
    return QSettings(path, QSettings::IniFormat).value("Images", 1).toInt();
}

int CWorkHistory::GetHistoryEntryWidth(const QString& path)
{
    return QSettings(path, QSettings::IniFormat).value("Width", -1).toInt();
}

int CWorkHistory::GetHistoryEntryHeight(const QString& path)
{
    return QSettings(path, QSettings::IniFormat).value("Height", -1).toInt();
}

QString CWorkHistory::GetHistoryEntryCameraData(const QString& path)
{
    return QSettings(path, QSettings::IniFormat).value("CameraData").toString();
}

QString CWorkHistory::GetHistoryEntryProjectPath(const QString& path)
{
    return QSettings(path, QSettings::IniFormat).value("ProjectPath").toString();
}

int CWorkHistory::GetHistoryEntryProductFamily(const QString& path)
{
    return QSettings(path, QSettings::IniFormat).value("ProductFamily", -1).toInt();
}

QString CWorkHistory::GetHistoryEntryTimeDate(const QString& path)
{
    const QSettings s(path, QSettings::IniFormat);
    return s.value("Date").toString() + ", " + s.value("Time").toString();
}

QStringList CWorkHistory::GetHistoryEntryFilePaths(const QString& path)
{
    const QSettings s(path, QSettings::IniFormat);
    return ImagePaths(s, s.value("Images", 0).toInt());
}

QString CWorkHistory::ThumbnailPath(const QString& entryPath)
{
    const QFileInfo info(entryPath);
    QString name = info.fileName();
    // "hist_000000012.ini" becomes "image_000000012.png". Each end is replaced only if it matches,
    // so a name of another form keeps that part.
    if (name.startsWith("hist_", Qt::CaseInsensitive))
        name.replace(0, 5, "image_");
    if (name.endsWith(".ini", Qt::CaseInsensitive))
        name.replace(name.size() - 4, 4, ".png");
    // This is the length of the folder part with its slash. For "History/hist_000000012.ini" it is
    // 26 - 18 = 8.
    const int cut = int(entryPath.size() - info.fileName().size());
    return entryPath.left(cut) + name;
}

void CWorkHistory::CreateHistoryList(QStringList* list, bool projects, bool images) const
{
    const double t0 = MP_UI_GetActualTime();
    if (list == nullptr)
        return;
    list->clear();
    // The same list is passed for both kinds, so projects and images come out mixed in number
    // order.
    Collect(list, list, projects, images, false);
    PrintTiming("CreateHistoryList: ", t0);
}

void CWorkHistory::CreateHistoryLists(QStringList* projectList, QStringList* imageList, bool projects, bool images,
                                      bool progress) const
{
    const double t0 = MP_UI_GetActualTime();
    Collect(projectList, imageList, projects, images, progress);
    PrintTiming("CreateHistoryLists: ", t0);
}

void CWorkHistory::Collect(QStringList* projectList, QStringList* imageList, bool projects, bool images,
                           bool progress) const
{
    // The progress object lives until the function returns, so it covers the whole loop. Without
    // progress it stays null, and the null also switches off the messages below.
    std::unique_ptr<HDRProgressThread> scope;
    if (progress) {
        scope = std::make_unique<HDRProgressThread>(1, 0);
        HDRProgressThread::OpenCategory(27, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Verlauf aktualisieren"));
    }
    // Listing starts at 1, so an entry numbered 0 is never listed, although the search for
    // duplicates does include it.
    const QList<int> numbers = EntryNumbers(1, GetHistoryIndex());
    for (int k = 0; k < numbers.size(); ++k) {
        const QString path = EntryPath(numbers[k]);
        if (IsHistoryEntryValid(path)) {
            const bool project = IsHistoryEntryProject(path);
            if (project && projects && projectList)
                projectList->append(path);
            else if (!project && images && imageList)
                imageList->append(path);
        }
        // Progress is sent after every 64th entry and after the last. With 150 entries that is
        // after 64, 128 and 150.
        if (scope && (k + 1 == numbers.size() || (k + 1) % 64 == 0))
            HDRProgressThread::AddMessage(27, float(k + 1) / float(numbers.size()));
    }
}

void CWorkHistory::HistoryRemoveDoubleEntriesByIndex(int n) const
{
    const QSettings original(EntryPath(n), QSettings::IniFormat);
    const int m = original.value("Images", 0).toInt();
    const bool project = original.value("IsProject", false).toBool();
    const QString projectPath = original.value("ProjectPath").toString();
    // The numbers are collected before the loop, so deleting files inside it does not disturb the
    // iteration.
    for (const int i : EntryNumbers(0, GetHistoryIndex())) {
        if (i == n)
            continue;
        const QString path = EntryPath(i);
        const QSettings other(path, QSettings::IniFormat);
        // Kind, image count and project path must agree before the image paths are compared.
        if (other.value("IsProject", false).toBool() != project || other.value("Images", 0).toInt() != m ||
            other.value("ProjectPath").toString() != projectPath)
            continue;
        bool same = true;
        for (int k = 0; k < std::min(m, kMaxImages); ++k)
            same = same && other.value(ImageKey(k)).toString() == original.value(ImageKey(k)).toString();
        if (m < 1 || same)
            QFile::remove(path);
    }
}

void CWorkHistory::CleanupHistoryEntries() const
{
    const std::string rule(63, '-');
    const bool diagnostics = MP_UI_GetShowExecuteKernelOutput() != 0;
    if (diagnostics)
        std::cout << rule << "\nCleanupHistoryEntries" << std::endl;
    QStringList projects, images;
    // Only valid entries are listed, so invalid ones neither count towards the limits nor get
    // removed.
    CreateHistoryLists(&projects, &images, true, true, false);
    std::cout << "Project entries found: " << projects.size() << " - " << kProjectLimit << " allowed" << std::endl;
    std::cout << "Image entries found: " << images.size() << " - " << kImageLimit << " allowed" << std::endl;
    const auto prune = [](const QStringList& list, int limit) {
        // The lists ascend by number, so the lowest-numbered entries go first. With 103 projects
        // and a limit of 100, indices 0 to 2 are removed; below the limit the bound is negative
        // and the loop does not run.
        for (int i = 0; i < int(list.size()) - limit; ++i) {
            const QString thumbnail = ThumbnailPath(list[i]);
            std::cout << "Remove: " << list[i].toStdString() << "\nRemove: " << thumbnail.toStdString() << std::endl;
            QFile::remove(list[i]);
            QFile::remove(thumbnail);
        }
    };
    prune(projects, kProjectLimit);
    prune(images, kImageLimit);
    if (diagnostics)
        std::cout << rule << std::endl;
}

void CWorkHistory::HistoryClearAll() const
{
    const QDir dir(m_strFolder);
    // The pattern also matches index.ini, so the history index reads as 0 afterwards.
    for (const QString& name : dir.entryList({"*.*"}, QDir::Files, QDir::Name))
        QFile::remove(dir.filePath(name));
}
