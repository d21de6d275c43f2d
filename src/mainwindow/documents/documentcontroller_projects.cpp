// Project commands and the project writer and reader.
//
// The writer never leaves a broken project behind. The participants write their
// files beside the old ones (the series under a new generation number), the INI
// is written under a temporary name and synced, and renaming it over the old INI
// is the one step that makes the new version the project; only then are the old
// generation's files removed. The undo folders and "timeline.ini" go the same
// way: into a folder named after the new generation, which only the new INI
// names; so do the copies of changed presets, into a folder of their own. A
// failure of any part keeps the old project whole
// and the document unsaved; what a cut-off save left is removed at the next save
// of the same project. Opening checks the chosen project before the open document
// is closed, and the save question counts "Ja" as answered only when the save
// really happened.
#include "mainwindow/documents/documentcontroller.h"
#include "pipeline/userfile.h"

#include "app/hdrprogresswindow.h"
#include "app/project.h"
#include "engine/MP_calc.h"
#include "mainwindow/documents/projectfile.h"
#include "mainwindow/documents/undothumbnail.h"
#include "mainwindow/output/savetarget.h"
#include "model/resultnames.h"
#include "mainwindow/shell/processingcontroller.h"
#include "model/seriesops.h"
#include "pipeline/filecommit.h"
#include "pipeline/loadingservices.h"
#include "pipeline/startfolder.h"
#include "postprocessing/presetfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace Documents {

namespace {
QString TrTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }
const char* const kBoxStyle = "QPushButton{min-width:50px; min-height: 20px}";
constexpr unsigned kSaveCategory = 9;
constexpr unsigned kLoadCategory = 10;
constexpr unsigned kUndoCategory = 16;

QString SavingPath(const QString& path) { return path + ".saving"; }

// The names a save writes under before its commit (QSettings adds ".lock" to the
// files it writes) and those older saves used; whatever sits there is a leftover.
QStringList SaveTemporaries(const QString& path, const QString& dataFolder)
{
    return {SavingPath(path), SavingPath(path) + ".lock", path + ".lock", path + ".tmp", path + ".part",
            dataFolder + "/timeline.ini.lock"};
}

// Whether the entry at `path` is a device, which no save may open (opening one can act) nor
// remove. Never opened. A folder there only makes the save fail at its commit.
bool IsDevice(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode));
}

// Unlinks a file, link, FIFO or socket under a temporary name without opening it:
// QSettings opens what it finds there (a link's target too), and a FIFO would block
// the program.
void RemoveUnopened(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 &&
        !(S_ISDIR(st.st_mode) || S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)))
        ::unlink(QFile::encodeName(path).constData());
}

// Removes what a cut-off save of the project at `path` left: the temporary INI
// (and its check copies), the lock files QSettings keeps beside the files it writes, and the pixel files,
// timeline folders and preset copy folders the project on disk does not name.
// When that project cannot be read, its files are all kept: the next successful
// save sorts them out. A data folder that is a link is not looked into.
void RemoveSaveLeftovers(const QString& path, const QString& dataFolder)
{
    const bool realData = IsRealFolder(dataFolder);
    for (const QString& file : SaveTemporaries(path, dataFolder))
        if (realData || !file.startsWith(dataFolder + "/"))
            RemoveUnopened(file);
    // The copies read back to check the temporary INI (see UserFile::IniOnDiskMatches).
    const QFileInfo ini(path);
    for (const QString& check : ini.dir().entryList({SavingPath(ini.fileName()) + ".*.check"},
                                                    QDir::Files | QDir::System | QDir::Hidden))
        RemoveUnopened(ini.dir().filePath(check));
    unsigned committed = 0;
    if (!realData)
        return;
    if (!QFileInfo::exists(path)) {
        RemoveUnnamedProjectData(nullptr, dataFolder, committed);
        return;
    }
    if (!UserFile::IsReadable(path, UserFile::MAX_PROJECT_BYTES, nullptr))
        return;
    QSettings current(path, QSettings::IniFormat);
    if (current.status() == QSettings::NoError && SeriesOps::StoredGeneration(current, committed))
        RemoveUnnamedProjectData(&current, dataFolder, committed);
}

// The timeline key of the project on disk, carried into a save that writes no
// timeline of its own; invalid when there is none (or an older layout).
QVariant CommittedTimelineKey(const QString& path)
{
    if (!UserFile::IsReadable(path, UserFile::MAX_PROJECT_BYTES, nullptr))
        return {};
    return QSettings(path, QSettings::IniFormat).value(TIMELINE_KEY);
}

// Every file and folder below `folder` (and the folder itself) flushed to disk.
bool SyncTree(const QString& folder)
{
    bool ok = FileCommit::SyncFolder(folder);
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo entry(it.next());
        if (!entry.isSymLink())
            ok = (entry.isDir() ? FileCommit::SyncFolder(entry.filePath()) : FileCommit::SyncFile(entry.filePath())) && ok;
    }
    return ok;
}

bool SameContent(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        const QByteArray x = fa.read(1 << 20), y = fb.read(1 << 20);
        if (x.isEmpty() || x != y)
            return false;
    }
    return fb.atEnd();
}

// The undo points copied into the data folder hold the series' pixel files and
// preset copies too, mostly unchanged since: a copy equal to one of the project's
// own files (those of `generation` and in `presetCopies`) becomes a second name
// of that file (a hard link), so the project stores it once. Nothing writes into
// these files after they are made, so the names never part. Where links are not
// supported the copy stays.
void ShareEqualFiles(const QString& dataFolder, unsigned generation, const QString& presetCopies,
                     const QString& timeline, int level)
{
    QStringList own;
    for (int i = 0; i < CExposureSeries::MAX_EXPOSURES; ++i)
        for (const QString& path : {SeriesOps::ImageFilePath(dataFolder, i, generation),
                                    SeriesOps::WeightFilePath(dataFolder, i, generation)})
            if (QFileInfo(path).isFile())
                own << path;
    if (!presetCopies.isEmpty() && presetCopies != dataFolder)
        for (const QFileInfo& copy : QDir(presetCopies).entryInfoList(QDir::Files | QDir::NoSymLinks))
            own << copy.filePath();
    for (int i = 0; i <= level; ++i) {
        QStringList copies;
        for (QDirIterator it(UndoFolder(timeline, i) + "/undo" + DATA_EXTENSION, QDir::Files | QDir::NoSymLinks,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            copies << it.next();
        for (const QString& copy : copies) {
            for (const QString& original : own) {
                if (QFileInfo(original).size() != QFileInfo(copy).size() || !SameContent(original, copy))
                    continue;
                const QString link = copy + ".link";
                QFile::remove(link);
                if (::link(QFile::encodeName(original).constData(), QFile::encodeName(link).constData()) == 0 &&
                    !FileCommit::Replace(link, copy))
                    QFile::remove(link);
                break;
            }
        }
    }
}

// Copies the per-user undo folders 0..level and "timeline.ini" into `timeline`, a
// folder no project on disk names yet, and flushes them; false when any part failed.
bool StageTimeline(const QString& perUser, const QString& dataFolder, const QString& timeline, unsigned generation,
                   const QString& presetCopies, int level)
{
    RemoveDir(timeline);
    if (!QDir().mkpath(timeline))
        return false;
    const int failed = TransferUndoFolders(perUser, timeline, level, kSaveCategory, 0.75f, 0.25f);
    ShareEqualFiles(dataFolder, generation, presetCopies, timeline, level);
    bool written = false;
    {
        QSettings file(timeline + "/timeline.ini", QSettings::IniFormat);
        file.setValue("undolevel", level);
        file.sync();
        written = file.status() == QSettings::NoError && UserFile::IniOnDiskMatches(file, UserFile::MAX_SETTINGS_BYTES);
    }
    FileCommit::CrashPoint();
    return failed == 0 && written && SyncTree(timeline) && FileCommit::SyncFolder(dataFolder);
}
} // namespace

// What keeps a project from being saved at `path`, in words, or empty: a folder
// (or another entry that is no file) under the project's name, an entry that is
// no folder, or a link, under its data folder's name, or a device under a
// temporary name of the save. Checked before anything is written or opened.
QString CDocumentController::SaveObstacle(const QString& path, const QString& dataFolder)
{
    const QFileInfo project(path);
    if (project.isDir())
        return path + " " + tr("ist ein Ordner, keine Projektdatei.");
    if (project.exists() && !project.isFile())
        return path + " " + tr("ist keine gewöhnliche Datei.");
    const QFileInfo data(dataFolder);
    if (data.isSymLink() && data.isDir())
        return LinkedDataFolderReason(dataFolder);
    if ((data.exists() || data.isSymLink()) && !data.isDir())
        return dataFolder + " " + (data.isFile() && !data.isSymLink() ? tr("ist eine Datei.") : tr("ist kein Ordner.")) +
               " " + tr("Der Datenordner des Projekts kann dort nicht angelegt werden.");
    for (const QString& temporary : SaveTemporaries(path, dataFolder))
        if (IsDevice(temporary))
            return temporary + " " + tr("ist keine gewöhnliche Datei.") + " " +
                   tr("Das Speichern braucht diesen Namen für eine vorläufige Datei.");
    return QString();
}

void CDocumentController::ReportProjectError(const QString& text)
{
    m_strLastError = text;
    ImageLoading::AddMessage(kSaveCategory, text, ImageLoading::MSG_ERROR);
}

QString CDocumentController::ProjectStartFolder()
{
    const QString option = m_Host.OptionsPath(eFolderProjects);
    const QString start = option.isEmpty() ? m_Host.PathFromFolderSettings("lastDialogPath") : option;
    if (!start.isEmpty())
        return start;
    return PhotoPath().isEmpty() ? m_Host.PicturesFolder() : StartFolder::Choose(QString(), PhotoPath());
}

// ---- New project and the save question ----------------------------------------------------

bool CDocumentController::NewProjectFromAction()
{
    if (FilterPluginMode()) {
        m_Host.ShowFilterPluginModeInformation(1);
        return false;
    }
    return NewProject();
}

bool CDocumentController::NewProject()
{
    QElapsedTimer clock;
    clock.start();
    m_Host.CloseToolWindows();
    CExposureSeries* series = m_Host.Series();
    if (!series)
        return true;
    m_Host.BeforeAskToSave();
    if (!MayCloseDocument())
        return false;
    m_Host.ResetViewsBeforeDelete();
    m_Host.SetExampleProject(false);
    m_HandOver = SHandOverState();
    m_Host.SetImportApplication("none", QString());
    m_Host.SetSeries(nullptr);
    delete series;
    m_Host.ResetViewsAfterDelete();
    m_Host.SetSaveEnabled(false);
    m_Host.SetSaveAsEnabled(false);
    m_Host.SetProjectPath(QString());
    m_Host.SetUndoLevel(-1);
    m_Host.UpdateWindowTitle();
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::cout << "newProject() - " << clock.elapsed() << " ms" << std::endl;
    return true;
}

bool CDocumentController::MayCloseDocument()
{
    if (!m_Host.Series() || MP_UI_GetAskForSaveProjectMode() == 0 || !m_Host.SaveEnabled())
        return true;
    return AskToSaveProject(true) != -1;
}

int CDocumentController::AskToSaveProject(bool)
{
    if (m_Host.ExampleProject())
        return 0;
    const int answer = m_Prompter.AskToSave(tr("Warnung"), tr("Projekt nicht gespeichert. Speichern?"));
    if (answer != 1)
        return answer < 0 ? -1 : 0;
    SaveProject();
    // A cancelled save dialog or a failed write leaves the changes unsaved: keep the document.
    return m_Host.SaveEnabled() ? -1 : 1;
}

// ---- Save --------------------------------------------------------------------------------

void CDocumentController::SaveProject()
{
    if (m_Host.ProjectPath().isEmpty()) {
        SaveProjectAs();
        return;
    }
    if (m_Host.ExampleProject()) {
        m_Prompter.Inform(IDocumentPrompter::eInformation, tr("Projekt überschreiben nicht nöglich"),
                          tr("Beispielprojekte können nicht überschrieben werden."), tr("Ok"),
                          "QPushButton {min-width:60px; min-height: 25px}");
        return;
    }
    SaveProjectFile();
}

void CDocumentController::SaveProjectAs()
{
    CExposureSeries* series = m_Host.Series();
    if (!series)
        return;
    const QString start = ProjectStartFolder();
    QString name = Model::MergedFilename(series->m_vecExposures, 30, Model::ImportApplication());
    if (name.isEmpty())
        name = tr("MyProject");
    QString path = m_Prompter.SaveFileName(tr("Projekt speichern"), QDir(start).filePath(name), ProjectFilter(), nullptr);
    if (path.isEmpty())
        return;
    if (!ConfirmProjectTarget(path))
        return;
    if (m_Host.OptionsPath(eFolderProjects).isEmpty())
        m_Host.PathToFolderSettings(path, "lastDialogPath", true);
    m_Host.SetProjectPath(path);
    m_Host.Statistic("m_iProjectsSaved", 1);
    SaveProjectFile();
}

bool CDocumentController::ConfirmProjectTarget(QString& path)
{
    const QString typed = path;
    if (!path.endsWith(QLatin1String(PROJECT_EXTENSION)))
        path += PROJECT_EXTENSION;
    // A project the dialog asked about goes with its data folder; otherwise both are asked about here.
    const bool confirmed = path == typed && QFileInfo(path).isFile();
    QStringList targets;
    if (!confirmed)
        targets << path << DeriveProjectNames(path).dataFolder;
    return SaveTarget::MayReplace(targets, typed, [this](const QString& title, const QString& text) {
        return m_Prompter.AskToReplace(title, text);
    });
}

bool CDocumentController::SaveProjectFromFilePath(const QString& path)
{
    if (!m_Host.SaveAsEnabled())
        return false;
    m_Host.SetProjectPath(path);
    m_strLastError.clear();
    SaveProject();
    // Saved: the changes are no longer marked and nothing failed.
    return m_strLastError.isEmpty() && !m_Host.SaveEnabled();
}

void CDocumentController::SaveProjectUndo()
{
    if (!m_Host.ProjectPath().isEmpty())
        SaveProjectFile();
    else
        SaveProjectAs();
}

void CDocumentController::RestoreHandOver(const SHandOverState& state, const QString& importApplication)
{
    m_HandOver = state;
    m_Host.SetImportApplication(importApplication.isEmpty() ? QStringLiteral("none") : importApplication,
                                state.pluginType);
}

bool CDocumentController::SaveProjectFile()
{
    const QString path = m_Host.ProjectPath();
    CExposureSeries* series = m_Host.Series();
    if (path.isEmpty() || !series)
        return false;
    m_strLastError.clear();
    SeriesOps::SetProjectSaveMode(8);
    auto progress = Progress(1, 0);
    HDRProgressThread::OpenCategory(kSaveCategory);
    HDRProgressThread::SetTitle(TrTitle("Projekt speichern"));
    HDRProgressThread::AddMessage(kSaveCategory, 0.001f);

    const SProjectNames names = DeriveProjectNames(path);
    const QString obstacle = SaveObstacle(path, names.dataFolder);
    if (!obstacle.isEmpty()) {
        ReportProjectError(tr("Dateifehler:") + " " + obstacle + " " +
                           tr("Das Projekt wurde nicht gespeichert, die gespeicherte Fassung bleibt unverändert."));
        return false;
    }
    // The data folder first: a project file must never point at a folder that is not there.
    const bool madeDataFolder = !QFileInfo(names.dataFolder).isDir();
    if (madeDataFolder && !QDir(names.folder).mkdir(names.baseName + DATA_EXTENSION)) {
        ReportProjectError(tr("Dateifehler:") + " " + names.dataFolder + " " + tr("konnte nicht erstellt werden") +
                           " (" + QString::fromLocal8Bit(std::strerror(errno)) + ")");
        return false;
    }
    RemoveSaveLeftovers(path, names.dataFolder);
    const QString temporary = SavingPath(path);
    const bool withTimeline = MP_UI_GetSaveTimeLineMode() != 0;
    const QVariant keptTimeline = withTimeline ? QVariant() : CommittedTimelineKey(path);
    bool written = false;
    unsigned generation = 0;
    QString stagedCopies;
    {
        QSettings settings(temporary, QSettings::IniFormat);
        settings.clear();
        settings.setValue("Version", PROJECT_VERSION);
        settings.setValue("PostProcessing", m_Host.PostProcessingView());
        settings.setValue("SaveMode", 8);
        settings.setValue("IsActualProjectUndo", m_Host.UndoSaveFlag());
        written = IProject::Save(settings, names.dataFolder) && SeriesOps::StoredGeneration(settings, generation);
        stagedCopies = PresetFiles::ProjectCopyFolder(settings, names.dataFolder);
        if (withTimeline)
            settings.setValue(TIMELINE_KEY, TimelineFolderName(generation));
        else if (keptTimeline.isValid())
            settings.setValue(TIMELINE_KEY, keptTimeline);
        settings.sync();
        written = written && settings.status() == QSettings::NoError && QFileInfo(temporary).isFile() &&
                  UserFile::IniOnDiskMatches(settings, UserFile::MAX_PROJECT_BYTES);
    }
    FileCommit::CrashPoint();
    const QString timeline = names.dataFolder + "/" + TimelineFolderName(generation);
    if (written && withTimeline &&
        !StageTimeline(m_Host.PerUserFolder(), names.dataFolder, timeline, generation, stagedCopies,
                       m_Host.UndoLevel())) {
        ReportProjectError(tr("Dateifehler:") + " " + names.dataFolder + " " +
                           tr("Undo-Stufen konnten nicht kopiert werden"));
        written = false;
    }
    // The commit point: rename() puts the new INI in place in one step, so a reader
    // sees the old project or the new one; it keeps the old one's mode and owner.
    if (!written || !FileCommit::KeepModeOf(path, temporary) || !FileCommit::SyncFile(temporary) ||
        !FileCommit::Replace(temporary, path)) {
        if (withTimeline)
            RemoveDir(timeline);
        if (stagedCopies != names.dataFolder && !stagedCopies.isEmpty())
            RemoveDir(stagedCopies);
        // Nothing names the new files yet: removing them leaves the old project as it was,
        // and a data folder this save made goes with them.
        RemoveSaveLeftovers(path, names.dataFolder);
        if (madeDataFolder)
            RemoveDir(names.dataFolder);
        ReportProjectError(tr("Dateifehler:") + " " + path + " " + tr("konnte nicht erstellt werden") + " " +
                           tr("Das Projekt wurde nicht gespeichert, die gespeicherte Fassung bleibt unverändert."));
        return false;
    }
    FileCommit::SyncFolder(names.folder);
    RemoveSaveLeftovers(path, names.dataFolder); // now the old generation's files
    ImageLoading::AddMessage(kSaveCategory, tr("Projekt gespeichert"), ImageLoading::MSG_INFO);
    HDRProgressThread::AddMessage(kSaveCategory, 1.0f);
    progress.reset();
    m_Host.SetSaveEnabled(false);
    m_Host.UpdateWindowTitle();
    return m_strLastError.isEmpty();
}

// ---- Open --------------------------------------------------------------------------------

void CDocumentController::OpenProjectFromAction(const QString& path)
{
    if (FilterPluginMode()) {
        m_Host.ShowFilterPluginModeInformation(1);
        return;
    }
    OpenProject(path);
}

void CDocumentController::OpenProject(const QString& givenPath)
{
    QString path = givenPath;
    if (path.isEmpty()) {
        path = m_Prompter.OpenFileName(tr("Projekt laden"), ProjectStartFolder(), ProjectFilter(), nullptr);
        if (!path.isEmpty() && m_Host.OptionsPath(eFolderProjects).isEmpty())
            m_Host.PathToFolderSettings(path, "lastDialogPath", true);
        m_Host.Statistic("m_iProjectsLoaded", 1);
        if (path.isEmpty())
            return; // cancelled: the open document stays
    }
    QString reason;
    switch (CheckProject(path, &reason)) {
    case EProjectCheck::Incomplete:
        m_strLastError = tr("Projektdateien unvollständig.") + " " + reason;
        m_Prompter.Inform(IDocumentPrompter::eWarning, tr("Warnung"), tr("Projektdateien unvollständig.") + "\n" + reason,
                          QString(), QString());
        return;
    case EProjectCheck::Incompatible:
        m_strLastError = tr("Projektdateien sind nicht kompatibel.");
        m_Prompter.Inform(IDocumentPrompter::eWarning, tr("Warnung"), tr("Projektdateien sind nicht kompatibel."),
                          tr("Ok"), kBoxStyle);
        return;
    case EProjectCheck::Ok:
        break;
    }
    if (m_Host.Series() && !NewProject())
        return;
    m_Host.SetProjectPath(path);
    OpenProjectFile();
}

QString CDocumentController::ExamplePath(int number) const
{
    return m_Host.ApplicationFolder() + "/../examples/noctaro/" + QString::number(number) + PROJECT_EXTENSION;
}

void CDocumentController::ExampleProject(int number)
{
    if (FilterPluginMode()) {
        m_Host.ShowFilterPluginModeInformation(1);
        return;
    }
    const QString path = ExamplePath(number);
    m_bOpeningExample = true;
    OpenProject(path);
    m_bOpeningExample = false;
    if (m_Host.Series() && m_Host.ProjectPath() == path)
        m_Host.SetExampleProject(true);
}

void CDocumentController::OpenProjectFile()
{
    const QString path = m_Host.ProjectPath();
    const SProjectNames names = DeriveProjectNames(path);
    if (!UserFile::IsReadable(path, UserFile::MAX_PROJECT_BYTES, nullptr) || !IsRealFolder(names.dataFolder)) {
        const bool linked = QFileInfo(names.dataFolder).isSymLink();
        m_Prompter.Inform(IDocumentPrompter::eWarning, tr("Warnung"),
                          tr("Projektdateien unvollständig.") +
                              (linked ? "\n" + LinkedDataFolderReason(names.dataFolder) : QString()),
                          QString(), QString());
        m_Host.SetProjectPath(QString());
        m_Host.UpdateWindowTitle();
        return;
    }
    QSettings settings(path, QSettings::IniFormat);
    const int mode = settings.value("SaveMode", 3).toInt();
    SeriesOps::SetProjectSaveMode(mode);
    std::cout << "Loading with Mode: " << mode << std::endl;
    if (settings.value("Version", 0).toInt() > PROJECT_VERSION) {
        m_Prompter.Inform(IDocumentPrompter::eWarning, tr("Warnung"), tr("Projektdateien sind nicht kompatibel."),
                          tr("Ok"), kBoxStyle);
        m_Host.SetProjectPath(QString());
        return;
    }
    const bool postProcessing = settings.value("PostProcessing", false).toBool();
    auto* series = new CExposureSeries();
    series->m_Events = Processing::CProcessingController::SeriesEvents();
    m_Host.SetSeries(series);
    {
        auto progress = Progress(1, 0);
        HDRProgressThread::OpenCategory(kLoadCategory);
        HDRProgressThread::SetTitle(TrTitle("Projekt laden"));
        HDRProgressThread::AddMessage(kLoadCategory, 0.001f);
        IProject::Load(settings, names.dataFolder);
    }
    m_Host.CopyOperatorInto(*series);
    if (series->m_vecExposures.isEmpty()) {
        m_strLastError = tr("Projektdateien unvollständig.");
        NewProject();
        return;
    }
    {
        auto progress = Progress(1, 0);
        series->HasStateChanged(true);
        series->HDR(false, false);
    }
    m_Host.PostLoad(true, postProcessing || m_bOpeningExample, m_bOpeningExample);
    m_Host.SetSaveEnabled(false);
    const QString timeline = TimelineParent(settings, names.dataFolder);
    if (!timeline.isEmpty() && QFileInfo(timeline + "/timeline.ini").isFile()) {
        const int level = ReadBoundedUndoLevel(timeline);
        m_Host.SetUndoLevel(level);
        if (level >= 0) {
            std::vector<STimelineEntry> entries;
            {
                auto progress = Progress(1, 0);
                HDRProgressThread::OpenCategory(kUndoCategory);
                HDRProgressThread::SetTitle(tr("Undo recovery"));
                HDRProgressThread::AddMessage(kUndoCategory, 0.0f);
                TransferUndoFolders(timeline, m_Host.PerUserFolder(), level, kUndoCategory, 0.0f, 0.8f);
                // The tiles come from the project's own undo points, read as they were saved.
                for (int i = 0; i <= level; ++i) {
                    entries.push_back(ReadTimelineEntry(UndoFolder(timeline, i)));
                    HDRProgressThread::AddMessage(kUndoCategory, 0.8f + 0.2f * float(i + 1) / float(level + 1));
                }
                HDRProgressThread::AddMessage(kUndoCategory, 1.0f);
            }
            m_Host.RestoreTimeline(entries, level);
        }
    }
    m_Host.UpdateWindowTitle();
}

} // namespace Documents
