// The main window's side of the export operations: the output controller's
// document (series, result, remembered folders), its door to the writer, its
// launcher and the parts it is handed (preview, crop window, statistics), with
// the real dialogs over the window.
#pragma once

#include "mainwindow/output/outputcontroller.h"
#include "mainwindow/output/outputhost.h"

namespace Output {

// Resolves an application identifier to a program: a family registration, an
// absolute path to an executable, or a command on PATH; empty when none.
QString ResolveProgram(const QString& application);
// Starts the resolved program detached with the files as its arguments (never
// through a shell); false when nothing could be started.
// launcher, when set, starts instead of QProcess::startDetached (tests record with it).
bool StartProgram(const QString& application, const QStringList& files, const FLauncher& launcher = {});

class CMainWindowOutputHost : public IOutputHost {
public:
    explicit CMainWindowOutputHost(COutputController& controller) : m_Controller(controller) {}

    CExposureSeries* Series() const override;
    unsigned short* ResultBuffer(int* width, int* height) override;
    unsigned short* UnprocessedBuffer(int* width, int* height) override;
    QString HandOverSourcePath() const override;
    QString ResultsFolder() const override;
    QString PathFromFolderSettings(const QString& key) override;
    void PathToFolderSettings(const QString& path, const QString& key, bool folderOnly) override;
    QString UserFolder() const override;
    QString HomePage() const override;
    ResultWriter::EStatus SaveImageFile(const QString& path, unsigned short* buffer, int quality, int width, int height,
                                        const QString& masterPath, SCropData* cropData = nullptr) override;
    int MasterDpi() const override;
    bool InReducedPreview() const override;
    void TogglePreviewMode() override;
    void Statistic(const QString& key, int amount) override;
    QString ExternalEditor() const override;
    void StartExternalProgram(const QString& application, const QStringList& files) override;
    QString SaveFileName(const QString& title, const QString& proposed, const QString& filter,
                         QString* selectedFilter) override;
    void Warn(const QString& title, const QString& text) override;
    QString ExistingDirectory(const QString& title, const QString& start) override;
    void OpenUrl(const QUrl& url) override;
    int Choose(const QString& text, const QString& informativeText, const QStringList& buttons) override;
    bool AskYesNo(const QString& title, const QString& text) override;
    SCropResult CropDialog() override;

private:
    COutputController& m_Controller;
};

} // namespace Output
