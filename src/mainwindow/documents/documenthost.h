// What the document operations need of the world around them, as two small
// interfaces, so that loading, received messages and project files can run (and
// be tested) without the whole main window:
//
// - IDocumentPrompter: every question, message box and file dialog the document
//   operations show. The main window passes one that builds the real boxes and
//   Qt file dialogs (CWidgetPrompter); tests pass a scripted one.
// - IDocumentHost: the main window's document state (current series, project
//   path, the example mark, the save actions) and the view steps of other
//   subsystems that loading, closing and reading run (docks, tool bars, the
//   image-preparation window, the timeline). CDocumentHostBase keeps the state
//   in plain members and does nothing for the view steps, which is all a
//   headless test needs; the main window overrides what it owns.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "mainwindow/documents/undothumbnail.h"

class CExposureSeries;
class QWidget;

namespace Documents {

class IDocumentPrompter {
public:
    enum EIcon { eInformation = 0, eWarning = 1, eQuestion = 2 };
    virtual ~IDocumentPrompter() = default;

    // A modal box with one button; an empty button text gives the standard Cancel button.
    virtual void Inform(EIcon icon, const QString& title, const QString& text, const QString& button,
                        const QString& styleSheet) = 0;
    // The save question: 1 "Ja", 0 "Nein" (or closed otherwise), -1 "Abbrechen".
    virtual int AskToSave(const QString& text, const QString& informativeText) = 0;
    // File dialogs; empty results when cancelled. selectedFilter is in and out (may be null).
    virtual QString OpenFileName(const QString& title, const QString& folder, const QString& filter,
                                 QString* selectedFilter) = 0;
    virtual QStringList OpenFileNames(const QString& title, const QString& folder, const QString& filter,
                                      QString* selectedFilter) = 0;
    virtual QString SaveFileName(const QString& title, const QString& proposed, const QString& filter,
                                 QString* selectedFilter) = 0;
    // A question box without parent whose action buttons are `buttons`, then the
    // reject button: the index of the action button pressed, -1 otherwise.
    virtual int Choose(const QString& text, const QString& informativeText, const QStringList& buttons,
                       const QString& rejectButton, const QString& styleSheet) = 0;
    // A yes/no question ("Ja" the default): true for "Ja".
    virtual bool AskYesNo(const QString& title, const QString& text, const QString& styleSheet) = 0;
    // Whether files that are there may be replaced ("Nein" the default). SaveFileName's dialog
    // asks only about the name as typed; this asks about what completing it added.
    virtual bool AskToReplace(const QString& title, const QString& text) { return AskYesNo(title, text, QString()); }
};

// The real boxes and dialogs, modal over `parent`.
class CWidgetPrompter : public IDocumentPrompter {
public:
    // styleFilter fills the STYLE_ placeholders of the save question's sheet.
    CWidgetPrompter(QWidget* parent, std::function<QString(const QString&)> styleFilter);
    void Inform(EIcon icon, const QString& title, const QString& text, const QString& button,
                const QString& styleSheet) override;
    int AskToSave(const QString& text, const QString& informativeText) override;
    QString OpenFileName(const QString& title, const QString& folder, const QString& filter,
                         QString* selectedFilter) override;
    QStringList OpenFileNames(const QString& title, const QString& folder, const QString& filter,
                              QString* selectedFilter) override;
    QString SaveFileName(const QString& title, const QString& proposed, const QString& filter,
                         QString* selectedFilter) override;
    int Choose(const QString& text, const QString& informativeText, const QStringList& buttons,
               const QString& rejectButton, const QString& styleSheet) override;
    bool AskYesNo(const QString& title, const QString& text, const QString& styleSheet) override;
    bool AskToReplace(const QString& title, const QString& text) override;

private:
    QWidget* m_pParent;
    std::function<QString(const QString&)> m_StyleFilter;
};

// Standard folders of the options dialog, by index.
enum EStandardFolder { eFolderProjects = 0, eFolderSeries = 1, eFolderSingleImages = 2, eFolderResults = 3,
                       eFolderPresets = 4 };

// The image-preparation dialog's alignment settings that stacking reads.
struct SStackAlignment {
    float radiusFraction = 0.5f; // "Suchradius" as (value - minimum) / (maximum - minimum)
    int quality = 1;             // 0 fast .. 3 ultra
    int interpolation = 0;       // index of the interpolation combo
};

class IDocumentHost {
public:
    virtual ~IDocumentHost() = default;

    // ---- Document state --------------------------------------------------------
    virtual CExposureSeries* Series() const = 0;
    virtual void SetSeries(CExposureSeries* series) = 0;
    virtual QString ProjectPath() const = 0;
    virtual void SetProjectPath(const QString& path) = 0;
    virtual bool ExampleProject() const = 0;
    virtual void SetExampleProject(bool on) = 0;
    // saveProjectAct enabled marks unsaved changes; saveProjectAsAct a loaded document.
    virtual bool SaveEnabled() const = 0;
    virtual void SetSaveEnabled(bool on) = 0;
    virtual bool SaveAsEnabled() const = 0;
    virtual void SetSaveAsEnabled(bool on) = 0;
    virtual int UndoLevel() const = 0;
    virtual void SetUndoLevel(int level) = 0;
    // True only while an undo point is being written.
    virtual bool UndoSaveFlag() const = 0;
    // The exposure-series dock is hidden, as in the post-processing view.
    virtual bool PostProcessingView() const = 0;
    virtual QString PerUserFolder() const = 0;
    // The folder of the executable (the examples lie in "../examples/noctaro/").
    virtual QString ApplicationFolder() const = 0;

    // ---- Remembered dialog state and options -------------------------------------
    virtual QString PathFromFolderSettings(const QString& key) = 0;
    virtual void PathToFolderSettings(const QString& path, const QString& key, bool folderOnly) = 0;
    virtual QString FileFilterFromSettings() = 0;
    virtual void FileFilterToSettings(const QString& filter) = 0;
    // SProgramSettings::Path: empty when not set.
    virtual QString OptionsPath(EStandardFolder folder) = 0;
    // "Bildvorbereitung bei Import anzeigen".
    virtual bool ImportPreparationOption() = 0;
    virtual QString PicturesFolder() = 0;
    virtual void Statistic(const QString& key, int amount) = 0;

    // ---- Steps of other subsystems -------------------------------------------------
    // New project, steps 2 to 4: close tool windows, leave full screen.
    virtual void CloseToolWindows() = 0;
    // Step 6: luminance weights, display gamma, de-ghosting values.
    virtual void BeforeAskToSave() = 0;
    // Steps 8, 11, 12 and 14 to 18, 20 to 23 around the deletion of the series.
    virtual void ResetViewsBeforeDelete() = 0;
    virtual void ResetViewsAfterDelete() = 0;
    // prepareExposureSeries (may show the image-preparation window): false when not confirmed.
    virtual bool PrepareExposureSeries() = 0;
    // Categories the load's progress window needs (3 to 6) and the image-type index 0..9.
    virtual int LoadProgressCategories() = 0;
    virtual int ImageTypeIndex() = 0;
    // postLoad's view steps.
    virtual void PostLoad(bool fromProject, bool projectInPostProcessing, bool autoDenoise) = 0;
    // The HDR operator dock's kernel name and parameters into the series.
    virtual void CopyOperatorInto(CExposureSeries& series) = 0;
    // Reader, undo recovery after the undo folders were copied back: the timeline
    // dock shows these entries (tile i = undo folder i), the last one selected.
    virtual void RestoreTimeline(const std::vector<STimelineEntry>& entries, int undoLevel) = 0;
    virtual void PushToFront() = 0;
    virtual void MarkWelcomeShown() = 0;
    virtual void UpdateWindowTitle() = 0;
    virtual void ShowFilterPluginModeInformation(int code) = 0;
    virtual void SetImportApplication(const QString& application, const QString& pluginType) = 0;
    virtual void RememberGroupboxStates() = 0;
    virtual void DisableAllGroupboxStates() = 0;
    virtual void RecoverGroupboxStates() = 0;
    // A dropped folder: the image browser opens with it shortly after.
    virtual void BrowseFolderLater(const QString& folder) = 0;
    // Runs the batch window modally (mode 0 batch processing, 1 image browser;
    // hdr 1 for 32-bit batches) and returns what it handed back: a series to
    // open, or chosen image paths (both empty when nothing was chosen).
    virtual void RunBatchWindow(int mode, int hdr, QStringList& seriesPaths, QStringList& chosenPaths) = 0;
    // rawDevelopment: shows the image-preparation window; whether it was confirmed.
    virtual bool RawDevelopment() = 0;
    // True while a progress window exists (a calculation runs).
    virtual bool CalculationRunning() = 0;
    // Whether operations open progress windows (headless tests may do without).
    virtual bool UseProgressWindows() = 0;

    // ---- Image stacking ------------------------------------------------------------
    virtual SStackAlignment StackAlignment() = 0;
    // Writes a stacked RGB48 master (quality 100, metadata from `metadataFrom`); whether it was written.
    virtual bool SaveStackResult(const QString& path, unsigned short* rgb48, int width, int height,
                                 const QString& metadataFrom) = 0;
};

// The state in plain members; every view step does nothing.
class CDocumentHostBase : public IDocumentHost {
public:
    CExposureSeries* Series() const override { return m_pSeries; }
    void SetSeries(CExposureSeries* series) override { m_pSeries = series; }
    QString ProjectPath() const override { return m_strProjectPath; }
    void SetProjectPath(const QString& path) override { m_strProjectPath = path; }
    bool ExampleProject() const override { return m_bExample; }
    void SetExampleProject(bool on) override { m_bExample = on; }
    bool SaveEnabled() const override { return m_bSaveEnabled; }
    void SetSaveEnabled(bool on) override { m_bSaveEnabled = on; }
    bool SaveAsEnabled() const override { return m_bSaveAsEnabled; }
    void SetSaveAsEnabled(bool on) override { m_bSaveAsEnabled = on; }
    int UndoLevel() const override { return m_iUndoLevel; }
    void SetUndoLevel(int level) override { m_iUndoLevel = level; }
    bool UndoSaveFlag() const override { return m_bUndoSave; }
    bool PostProcessingView() const override { return m_bPostProcessingView; }
    QString PerUserFolder() const override { return m_strUserFolder; }
    QString ApplicationFolder() const override { return m_strApplicationFolder; }
    QString PathFromFolderSettings(const QString& key) override;
    void PathToFolderSettings(const QString& path, const QString& key, bool folderOnly) override;
    QString FileFilterFromSettings() override;
    void FileFilterToSettings(const QString& filter) override;
    QString OptionsPath(EStandardFolder folder) override { return m_strOptionsPaths[folder]; }
    bool ImportPreparationOption() override { return m_bImportPreparation; }
    QString PicturesFolder() override;
    void Statistic(const QString&, int) override {}
    void CloseToolWindows() override {}
    void BeforeAskToSave() override {}
    void ResetViewsBeforeDelete() override {}
    void ResetViewsAfterDelete() override {}
    bool PrepareExposureSeries() override;
    int LoadProgressCategories() override { return 3; }
    int ImageTypeIndex() override { return 0; }
    void PostLoad(bool, bool, bool) override { m_bSaveAsEnabled = true; }
    void CopyOperatorInto(CExposureSeries&) override {}
    void RestoreTimeline(const std::vector<STimelineEntry>&, int) override {}
    void PushToFront() override {}
    void MarkWelcomeShown() override {}
    void UpdateWindowTitle() override {}
    void ShowFilterPluginModeInformation(int) override {}
    void SetImportApplication(const QString&, const QString&) override {}
    void RememberGroupboxStates() override {}
    void DisableAllGroupboxStates() override {}
    void RecoverGroupboxStates() override {}
    void BrowseFolderLater(const QString&) override {}
    void RunBatchWindow(int, int, QStringList& seriesPaths, QStringList& chosenPaths) override
    {
        seriesPaths = m_BrowserSeries;
        chosenPaths = m_BrowserPaths;
    }
    bool RawDevelopment() override { return true; }
    bool CalculationRunning() override;
    bool UseProgressWindows() override { return m_bProgressWindows; }
    SStackAlignment StackAlignment() override { return m_StackAlignment; }
    bool SaveStackResult(const QString& path, unsigned short* rgb48, int width, int height,
                         const QString& metadataFrom) override;

    CExposureSeries* m_pSeries = nullptr;
    QString m_strProjectPath;
    bool m_bExample = false;
    bool m_bSaveEnabled = false;
    bool m_bSaveAsEnabled = false;
    int m_iUndoLevel = -1;
    bool m_bUndoSave = false;
    bool m_bPostProcessingView = true;
    bool m_bImportPreparation = false;
    bool m_bProgressWindows = true;
    QString m_strUserFolder;
    QString m_strApplicationFolder;
    QString m_strOptionsPaths[5];
    SStackAlignment m_StackAlignment;
    // What RunBatchWindow hands back.
    QStringList m_BrowserSeries, m_BrowserPaths;
};

} // namespace Documents
