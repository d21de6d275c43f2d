// The main window as the host of the document operations: its document state
// (current series, project path, example mark, the save actions, the undo
// level) and the view steps that loading, closing and reading a document run on
// its docks, tool bars and tool windows.
#pragma once

#include "app/document.h"
#include "mainwindow/documents/documenthost.h"

class HDRMainWindow;
namespace Shell {
class CDockController;
}

namespace Documents {

class CMainWindowDocumentHost : public IDocumentHost {
public:
    explicit CMainWindowDocumentHost(HDRMainWindow& window);

    CExposureSeries* Series() const override;
    void SetSeries(CExposureSeries* series) override;
    QString ProjectPath() const override;
    void SetProjectPath(const QString& path) override;
    bool ExampleProject() const override;
    void SetExampleProject(bool on) override;
    bool SaveEnabled() const override;
    void SetSaveEnabled(bool on) override;
    bool SaveAsEnabled() const override;
    void SetSaveAsEnabled(bool on) override;
    int UndoLevel() const override;
    void SetUndoLevel(int level) override;
    bool UndoSaveFlag() const override;
    bool PostProcessingView() const override;
    QString PerUserFolder() const override;
    QString ApplicationFolder() const override;
    QString PathFromFolderSettings(const QString& key) override;
    void PathToFolderSettings(const QString& path, const QString& key, bool folderOnly) override;
    QString FileFilterFromSettings() override;
    void FileFilterToSettings(const QString& filter) override;
    QString OptionsPath(EStandardFolder folder) override;
    bool ImportPreparationOption() override;
    QString PicturesFolder() override;
    void Statistic(const QString& key, int amount) override;
    void CloseToolWindows() override;
    void BeforeAskToSave() override;
    void ResetViewsBeforeDelete() override;
    void ResetViewsAfterDelete() override;
    bool PrepareExposureSeries() override;
    int LoadProgressCategories() override;
    int ImageTypeIndex() override;
    void PostLoad(bool fromProject, bool projectInPostProcessing, bool autoDenoise) override;
    void CopyOperatorInto(CExposureSeries& series) override;
    void RestoreTimeline(const std::vector<STimelineEntry>& entries, int undoLevel) override;
    void PushToFront() override;
    void MarkWelcomeShown() override;
    void UpdateWindowTitle() override;
    void ShowFilterPluginModeInformation(int code) override;
    void SetImportApplication(const QString& application, const QString& pluginType) override;
    void RememberGroupboxStates() override;
    void DisableAllGroupboxStates() override;
    void RecoverGroupboxStates() override;
    void BrowseFolderLater(const QString& folder) override;
    void RunBatchWindow(int mode, int hdr, QStringList& seriesPaths, QStringList& chosenPaths) override;
    bool RawDevelopment() override;
    bool CalculationRunning() override;
    bool UseProgressWindows() override { return true; }
    SStackAlignment StackAlignment() override;
    bool SaveStackResult(const QString& path, unsigned short* rgb48, int width, int height,
                         const QString& metadataFrom) override;

private:
    HDRMainWindow& w;
    // The window's document: the remembered folders and filter.
    IDocument& m_Document;
    // The window's docks: layout modes, the timeline and the first fit.
    Shell::CDockController& m_Docks;
};

} // namespace Documents
