// The undo points (see historycontroller.h): saving a point as a project into
// its undo folder with a letter-boxed thumbnail ("undo.png"), a raw 160 x 120
// RGB48 thumbnail ("undo.dat") and its time stamp ("datetime.ini"), restoring
// one as the document, the clean-up by entry limit and free space, and the
// removal of every point.
#include "mainwindow/documents/historycontroller.h"

#include "app/hdrprogresswindow.h"
#include "app/options.h"
#include "engine/MP_calc.h"
#include "engine/MP_preview.h"
#include "mainwindow/documents/document.h"
#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/documents/projectfile.h"
#include "mainwindow/documents/undothumbnail.h"
#include "model/resultnames.h"
#include "tools/timeline/hdrtimelinedockwidget.h"
#include "widgets/hdrdialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QRegularExpression>
#include <QSettings>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <new>

namespace {

// The same number must be used to open the category and to send messages to it, as CleanupProgress
// and ClearUndo do.
constexpr quint32 kUndoCleanupCategory = 17;
constexpr int kThumbWidth = Documents::UNDO_THUMB_WIDTH;
constexpr int kThumbHeight = Documents::UNDO_THUMB_HEIGHT;

// Saving and restoring both build the path here, so a point is looked up under the name it was
// written with.
QString UndoProjectFile(const QString& folder)
{
    QString path = folder + "/undo";
    if (!path.endsWith(Documents::PROJECT_EXTENSION))
        path += Documents::PROJECT_EXTENSION;
    return path;
}

QString DateTimeText()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.date().toString(Qt::TextDate) + " - " + now.time().toString(Qt::TextDate);
}

// Three samples per pixel, uninitialised. A failed allocation gives null instead of an exception,
// so callers must test the result. The factors are widened to size_t first, which keeps large
// sizes from overflowing int.
std::unique_ptr<unsigned short[]> Allocate(int w, int h)
{
    return std::unique_ptr<unsigned short[]>(new (std::nothrow) unsigned short[size_t(w) * size_t(h) * 3]);
}

// The progress scope of the clean-ups, titled "Undo-Daten bereinigen".
std::unique_ptr<HDRProgressThread> CleanupProgress()
{
    // The caller has to hold the returned object for as long as the clean-up runs; dropping it
    // ends the progress scope.
    auto progress = std::make_unique<HDRProgressThread>(1, 0);
    HDRProgressThread::OpenCategory(kUndoCleanupCategory);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    return progress;
}

} // namespace

// Fits a picture into the target without enlarging it. For 6000 x 4000 into 320 x 240 the factors
// are 0.0533 and 0.06; the smaller one gives 320 x 213. A 100 x 50 picture keeps its size, and an
// empty one yields the whole target.
QSize Documents::FitThumbnail(int w, int h, int tw, int th)
{
    if (w <= 0 || h <= 0)
        return QSize(std::max(1, tw), std::max(1, th));
    // The scale is computed at once; a loop of small steps would never end for a side of 0.
    const double scale = std::min({1.0, double(tw) / double(w), double(th) / double(h)});
    // Clamping keeps very narrow pictures visible: 10000 x 10 into 320 x 240 would round to a
    // height of 0 and becomes 320 x 1. The upper bound guarantees that the centred copy stays
    // inside the canvas.
    return QSize(std::clamp(int(std::floor(w * scale + 0.5)), 1, std::max(1, tw)),
                 std::clamp(int(std::floor(h * scale + 0.5)), 1, std::max(1, th)));
}

namespace Documents {

// The timeline keeps a pointer back to this controller until the destructor clears it, so the
// timeline must outlive the controller.
CHistoryController::CHistoryController(SParts parts) : m_Parts(std::move(parts))
{
    m_Parts.timeline->SetHost(this);
}

CHistoryController::~CHistoryController() { m_Parts.timeline->SetHost(nullptr); }

int CHistoryController::ChangeCounter() const { return m_Parts.document->ChangeCounter(); }

// The qualification is needed: a bare RemoveDir would find this member again and recurse without
// end.
bool CHistoryController::RemoveDir(const QString& path) { return Documents::RemoveDir(path); }

// The new point is saved first, so the clean-up check already sees the space and the entry it
// takes.
void CHistoryController::SetUndo()
{
    SaveUndo();
    AutoDeleteTimeline(true);
}

// The result is scaled into a centred picture on a background canvas, and the small thumbnail is
// then made from that canvas. False means no picture size or no memory, before any file is
// written; SaveUndo ignores it and keeps the point without thumbnails.
bool CHistoryController::WriteUndoThumbnails(const QString& folder, int level)
{
    int w = 0, h = 0;
    const unsigned short* result = m_Parts.document->GetActualResultBuffer(&w, &h);
    const QSize picture = m_Parts.pictureSize();
    const int tw = picture.width(), th = picture.height();
    if (tw < 1 || th < 1)
        return false;
    // Without a result the sizes are passed as 0, so the fit returns the full target and the
    // scratch buffer still has a valid size.
    const QSize fit = Documents::FitThumbnail(result ? w : 0, result ? h : 0, tw, th);
    const int sw = fit.width(), sh = fit.height();
    auto canvas = Allocate(tw, th);
    auto small = Allocate(kThumbWidth, kThumbHeight);
    auto scaled = Allocate(sw, sh);
    if (!canvas || !small || !scaled)
        return false;
    const int background = MP_UI_GetBackgroundColor();
    // Each 8-bit channel is moved to the upper byte of a 16-bit sample: 0x80 becomes 128 * 256 =
    // 32768, and 255 becomes 65280.
    const unsigned short rgb[3] = {static_cast<unsigned short>(((background >> 16) & 0xFF) * 256),
                                   static_cast<unsigned short>(((background >> 8) & 0xFF) * 256),
                                   static_cast<unsigned short>((background & 0xFF) * 256)};
    for (size_t i = 0; i < size_t(tw) * size_t(th); ++i)
        std::copy(rgb, rgb + 3, canvas.get() + i * 3);
    // Without a result the background stands alone on the thumbnail.
    if (result != nullptr && w > 0 && h > 0) {
        MP_MT_zoomPreviewPicture(result, scaled.get(), float(sw), float(sh), float(sw), float(w), float(h), 0.0f,
                                 0.0f, float(w), float(h));
        // The integer halves leave an odd remainder at the right or bottom: 213 rows in 240 start
        // at row 13, with 14 background rows below.
        const int x0 = (tw - sw) / 2, y0 = (th - sh) / 2;
        for (int y = 0; y < sh; ++y)
            std::copy(scaled.get() + size_t(y) * sw * 3, scaled.get() + size_t(y + 1) * sw * 3,
                      canvas.get() + (size_t(y0 + y) * tw + x0) * 3);
        // A failed picture is only logged; the raw thumbnail, the timeline entry and the time
        // stamp still follow.
        if (!m_Parts.savePicture(folder + "/undo.pn8", canvas.get(), tw, th))
            std::cout << "Undo picture not written: " << folder.toStdString() << std::endl;
    }
    // Taking the canvas as source carries the background bars into the small thumbnail and also
    // works when there is no result.
    MP_MT_zoomPreviewPicture(canvas.get(), small.get(), float(kThumbWidth), float(kThumbHeight), float(kThumbWidth),
                             float(tw), float(th), 0.0f, 0.0f, float(tw), float(th));
    QFile dat(folder + "/undo.dat");
    if (dat.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Little-endian samples, as the timeline of an opened project reads them back.
        dat.write(Documents::EncodeUndoThumbnail(small.get()));
        dat.close();
    }
    m_Parts.timeline->AddItem(small.get(), kThumbWidth, kThumbHeight, level, DateTimeText(), true);
    // The settings object writes its file when it is destroyed at the end of the function.
    QSettings stamp(folder + "/datetime.ini", QSettings::IniFormat);
    stamp.setValue("datetime", DateTimeText());
    return true;
}

// The point is written by the ordinary project save, with the document and the global options
// temporarily redirected. What is changed for that is remembered first and put back on both the
// success and the failure path; a new early return would leave the user's project pointing into
// the undo folder.
void CHistoryController::SaveUndo()
{
    CDocument& document = *m_Parts.document;
    const QString projectPath = document.ProjectPath();
    const bool saveEnabled = m_Parts.saveProject->isEnabled();
    const int saveTimeline = MP_UI_GetSaveTimeLineMode();
    MP_UI_SetSaveTimeLineMode(0);

    // The level has to rise before the folder is chosen, because the folder is derived from it.
    // The first point takes level 0, coming from -1.
    SetUndoLevel(m_iUndoLevel + 1);
    const int level = m_iUndoLevel;
    document.SetChangeCounter(2);
    document.SetWritingUndo(true);
    const QString folder = Documents::UndoFolder(m_Parts.userFolder, level);
    // SaveProjectFile takes no path, so the document's own path is pointed at the undo file for
    // the duration of the save.
    document.SetProjectPath(UndoProjectFile(folder));

    const int compression = MP_UI_GetBufferCompressionMode();
    const int multithreading = MP_UI_GetUseMultithreadingMode();
    MP_UI_SetBufferCompressionMode(1);
    MP_UI_SetUseMultithreadingMode(1);
    // A stale folder of an earlier run must not lend its files to the new point.
    Documents::RemoveDir(folder);
    // If the folder cannot be created, the save is not attempted and the point counts as failed.
    const bool written = QDir().mkpath(folder) && m_Parts.documents().SaveProjectFile();
    MP_UI_SetBufferCompressionMode(compression);
    MP_UI_SetUseMultithreadingMode(multithreading);

    if (written) {
        m_Parts.getUndo->setEnabled(true);
        // Writing an undo copy does not save the user's project, so the save action returns to the
        // state it had before.
        m_Parts.saveProject->setEnabled(saveEnabled);
        WriteUndoThumbnails(folder, level);
        m_Parts.count("m_iUndoSaved", 1);
    }
    else {
        // A point that could not be written is no point: its folder and level go again.
        Documents::RemoveDir(folder);
        // A failure at level 4 goes back to 3; at level 0 it goes back to -1, which disables the
        // undo action again.
        SetUndoLevel(level - 1);
        m_Parts.saveProject->setEnabled(saveEnabled);
    }

    document.SetWritingUndo(false);
    MP_UI_SetSaveTimeLineMode(saveTimeline);
    document.SetProjectPath(projectPath);
    m_Parts.updateWindowTitle();
    m_Parts.showTimelineByEntries();
}

// Loads the undo project as if it were opened afresh, then puts back what belongs to the running
// session: project path, undo level, last timeline index, options and hand-over state. These are
// read before NewProject, which resets the document.
void CHistoryController::RestoreTimeline(int index)
{
    const QString projectPath = m_Parts.document->ProjectPath();
    const bool saveEnabled = m_Parts.saveProject->isEnabled();
    const QString undoFile = UndoProjectFile(Documents::UndoFolder(m_Parts.userFolder, index));
    const int ask = MP_UI_GetAskForSaveProjectMode();
    // With the question switched off, starting the new project does not ask about saving in the
    // middle of a restore.
    MP_UI_SetAskForSaveProjectMode(0);
    const int compression = MP_UI_GetBufferCompressionMode();
    MP_UI_SetBufferCompressionMode(1);
    const int level = m_iUndoLevel;
    const int lastIndex = m_Parts.timeline->m_iLastIndex;
    CDocumentController& documents = m_Parts.documents();
    const Documents::SHandOverState handOver = documents.HandOver();
    const QString importApplication = Model::ImportApplication();

    documents.NewProject();
    // The hand-over state goes back between the two steps: after NewProject, which would otherwise
    // have the last word on it, and before the undo project is opened.
    documents.RestoreHandOver(handOver, importApplication);
    documents.OpenProject(undoFile);

    m_Parts.timeline->m_iLastIndex = lastIndex;
    // Straight into the state: the action's icon keeps what the new-project step set.
    m_iUndoLevel = level;
    MP_UI_SetBufferCompressionMode(compression);
    MP_UI_SetAskForSaveProjectMode(ask);
    m_Parts.getUndo->setEnabled(true);
    m_Parts.saveProject->setEnabled(saveEnabled);
    m_Parts.count("m_iUndoLoaded", 1);
    // Without this the document would keep the undo file as its path and a later save would go
    // there.
    m_Parts.document->SetProjectPath(projectPath);
    m_Parts.updateWindowTitle();
    m_Parts.timeline->SetTitle();
}

void CHistoryController::GetUndo()
{
    // The flag must be set before the restore, since the restore runs through NewProject. The
    // entry is deleted last, when its files have been read; RestoreTimeline puts the level back,
    // so both calls mean the same point.
    m_Parts.timeline->m_bKeepEntriesOnReset = true;
    RestoreTimeline(m_iUndoLevel);
    m_Parts.timeline->DeleteItem(m_iUndoLevel);
}

void CHistoryController::SetUndoLevel(int level)
{
    // Any negative level is stored as -1, meaning there is no point to go back to.
    m_iUndoLevel = level < 0 ? -1 : level;
    m_Parts.getUndo->setEnabled(m_iUndoLevel >= 0);
    QString icon = "UndoLaden";
    if (m_iUndoLevel >= 10)
        icon = "UndoLaden10p";
    else if (m_iUndoLevel >= 0)
        icon = QString::asprintf("UndoLaden%02d", m_iUndoLevel + 1);
    m_Parts.getUndo->setIcon(QIcon::fromTheme(icon));
    m_Parts.getUndo->setProperty("iconName", icon);
}

void CHistoryController::AutoDeleteTimeline(bool ask)
{
    const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
    if (!settings)
        return;
    // The timeline works out how many points have to go from the entry limit and the free-space
    // reserve; the same limits are passed again to the deletion below.
    const int n = m_Parts.timeline->GetAutoDeleteAmount(settings->UndoLimit(), settings->undoSafetyGB);
    if (n <= 0)
        return;
    // The question appears only if the caller wants it and safety prompts are on; otherwise the
    // points are removed without asking. Answering no leaves all of them in place.
    if (ask && settings->safetyPrompts) {
        const QString text = tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?");
        HDRMessageBox box(m_Parts.dialogParent, QMessageBox::Question, tr("Undo-Speicherplatz"), text, tr("Ja"),
                          tr("Nein"));
        box.SetYesIsStandardButton();
        box.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
        box.exec();
        if (!box.YesClicked())
            return;
    }
    auto progress = CleanupProgress();
    m_Parts.timeline->AutoDeleteCheck(settings->UndoLimit(), settings->undoSafetyGB, n);
}

void CHistoryController::ClearUndo()
{
    // The whole name must match: "temp0" and "temp12" do, "temp", "temp1a" and "mytemp3" do not.
    static const QRegularExpression undoName(QStringLiteral("^temp\\d+$"));
    const QFileInfoList folders =
        QDir(m_Parts.userFolder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    {
        auto progress = CleanupProgress();
        for (int i = 0; i < folders.size(); ++i) {
            // Only the program's own undo folders: "templates" or "my temp" stay.
            if (undoName.match(folders[i].fileName()).hasMatch() && !folders[i].isSymLink()) {
                Documents::RemoveDir(folders[i].absoluteFilePath());
                std::cout << "removeDir: " << folders[i].absoluteFilePath().toStdString() << std::endl;
            }
            // Skipped folders count as well, so the value rises evenly to 1: with four folders it
            // runs 0.25, 0.5, 0.75, 1.
            HDRProgressThread::AddMessage(kUndoCleanupCategory, float(i + 1) / float(folders.size()));
        }
    }
    // The timeline is reset after the folders are gone and the progress scope has closed.
    m_Parts.timeline->Reset();
}

} // namespace Documents
