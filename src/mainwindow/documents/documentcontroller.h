// The document operations of the main window: loading images and series,
// interpreting received messages and drops, the document file dialogs, and the
// project commands with the project writer and reader. The controller keeps
// the hand-over state; everything else it reads and writes through the host
// (the main window's state and view steps) and asks the user through the
// prompter, so it runs headless in tests.
//
// Split by concern: documentcontroller_loading.cpp (images, series, dialogs),
// documentcontroller_messages.cpp (received messages, drops, hand-over files),
// documentcontroller_projects.cpp (new, open, save, examples, writer, reader).
#pragma once

#include "mainwindow/documents/documenthost.h"
#include "mainwindow/documents/handoverfile.h"
#include "model/exposureseries.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

class HDRProgressThread;

namespace Documents {

using VecSExp = QVector<CExposureSeries::SExposure>;

// Recorded from a hand-over document, emptied by the new-project step.
struct SHandOverState {
    QString pluginType;
    QString sourcePath;
    QString exportImage;
    QString importPath;
    QString exportPath;
};

class CDocumentController {
    Q_DECLARE_TR_FUNCTIONS(QMainWindow)
public:
    CDocumentController(IDocumentHost& host, IDocumentPrompter& prompter);

    // The 30-entry filter of the image open dialogs.
    static QString ImageFilter();
    static QString ProjectFilter();
    // The 45 image extensions of received messages, in test order.
    static const QStringList& MessageExtensions();
    // Splits a message holding `extension` several times into paths (case-insensitive).
    static QStringList SplitMessage(const QString& message, const QString& extension);

    // ---- Loading (documentcontroller_loading.cpp) ----------------------------------
    void LoadImage(const QString& path = QString(), bool forceNewProject = true);
    void LoadImageFromAction(const QString& path = QString(), bool forceNewProject = true);
    void LoadExposureLatitude(QStringList paths = QStringList(), bool forceNewProject = true);
    void LoadExposureLatitudeFromAction(const QStringList& paths = QStringList(), bool forceNewProject = true);
    void LoadExposureLatitudeVecSExp(VecSExp files, bool forceNewProject = true);
    // The checked, readable paths among `paths` (in order), the rest reported to the
    // progress window and, when `refused` is given, listed there as "path: reason";
    // `decode` also decodes each file, so that a damaged one is refused before it replaces anything.
    QStringList CheckImageFiles(const QStringList& paths, QStringList* refused = nullptr, bool decode = true);
    // One message naming each file that could not be opened and why (none for an empty list).
    void ReportUnopened(const QStringList& lines);
    // One message naming each file that opened with damaged picture data and why (none for an empty list).
    void ReportDamaged(const QStringList& lines);
    // The image browser and the two batch commands (the batch window as browser).
    void ExposureSeriesBrowse();
    void BatchProcessing(bool hdr32);
    // The host's view steps after a load (postLoad), also for a series filled in by hand.
    void PostLoad(bool fromProject, bool inPostProcessing, bool autoDenoise)
    {
        m_Host.PostLoad(fromProject, inPostProcessing, autoDenoise);
    }

    // ---- Document file dialogs --------------------------------------------------------
    // Rule A (image dialogs) and rule B (curve dialogs) start folders.
    QString ImageStartFolder(EStandardFolder folder);
    QString CurveStartFolder();
    // The file of the photo in hand (the series' master), empty without one.
    QString PhotoPath() const;
    QString ImageFileDialog();
    QStringList ImageFilesDialog();
    QStringList ImageFilesDialogSRTrainImages();
    QString SplineSaveFileDialog();
    QString SplineLoadFileDialog();

    // ---- Received messages (documentcontroller_messages.cpp) --------------------------
    void InterpretReceivedMessage(QString message, bool atStart);
    // A drop of local paths (an empty list is ignored).
    void Drop(const QStringList& paths);
    const SHandOverState& HandOver() const { return m_HandOver; }
    // Puts a remembered hand-over back after a new-project step, so that its export buttons stay.
    void RestoreHandOver(const SHandOverState& state, const QString& importApplication);
    bool FilterPluginMode() const { return m_HandOver.pluginType == QLatin1String("FILTER"); }

    // ---- Project commands (documentcontroller_projects.cpp) ----------------------------
    bool NewProject();
    bool NewProjectFromAction();
    void OpenProject(const QString& path = QString());
    void OpenProjectFromAction(const QString& path = QString());
    // Example 1..3.
    void ExampleProject(int number);
    QString ExamplePath(int number) const;
    void SaveProject();
    void SaveProjectAs();
    // 1 yes (and saved), 0 no, -1 cancel (also when the save did not happen).
    int AskToSaveProject(bool withCancel = true);
    // Whether the open document may go: asks the save question only while it has
    // unsaved changes; false when the user keeps it (cancel, or a save that did not happen).
    bool MayCloseDocument();
    bool SaveProjectFromFilePath(const QString& path);
    void SaveProjectUndo();
    // Writer and reader; the writer returns whether the project was written.
    bool SaveProjectFile();
    void OpenProjectFile();
    // The last error of a project write or open (empty after a clean run), also
    // logged to the progress window.
    const QString& LastError() const { return m_strLastError; }

    // ---- Work history (documentcontroller_history.cpp) ------------------------------
    // Opens the document a history entry records (a project, or its images as a new
    // document) with the engine's history mode off meanwhile. An invalid entry opens
    // nothing and asks nothing; returns whether the entry was valid.
    bool LoadFromHistoryEntry(const QString& entryPath);

    // ---- Image stacking (documentcontroller_stacking.cpp) ---------------------------
    // Asks for the kind of frames and the files, stacks them into a master frame,
    // saves it and offers to open it. A document open is closed first.
    void LoadAndStackImages();
    void CalcLoadAndStackImages();

private:
    // Completes a save-as name with the project extension; false unless nothing would be
    // replaced that the dialog did not ask about, or the user agreed.
    bool ConfirmProjectTarget(QString& path);
    // 0 dark, 1 flat, 2 light frames; -1 cancelled.
    int AskStackKind();
    // The chosen frames, sorted and cut to the stacking limit (empty: cancelled).
    QStringList StackFilesDialog(int kind);
    std::unique_ptr<HDRProgressThread> Progress(unsigned categories, unsigned delayMs);
    void StoreDialogFolder(EStandardFolder folder, const QString& chosen);
    QString ProjectStartFolder();
    void HandOverDocument(QString& message, bool atStart);
    // Received paths kept apart: one project, hand-over or image, or a series.
    void OpenReceivedPaths(QStringList paths, bool atStart, bool option);
    void ReportProjectError(const QString& text);
    static QString SaveObstacle(const QString& path, const QString& dataFolder);

    IDocumentHost& m_Host;
    IDocumentPrompter& m_Prompter;
    SHandOverState m_HandOver;
    QString m_strLastError;
    // Set while an example project opens: it opens as a photo does, denoised in
    // the post-processing view, not in the view it was written in.
    bool m_bOpeningExample = false;
};

} // namespace Documents
