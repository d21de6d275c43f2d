// The main window as the export operations' host: it reads the window's series,
// result and remembered folders, writes through the window's door to the writer
// and shows the real dialogs.
#pragma once

#include "mainwindow/output/outputhost.h"

#include <QRect>
#include <functional>

class HDRMainWindow;

namespace Output {

// Resolves an application identifier to a program: a family registration, an
// absolute path to an executable, or a command on PATH; empty when none.
QString ResolveProgram(const QString& application);
// Starts the resolved program detached with the files as its arguments (never
// through a shell); false when nothing could be started.
// launcher, when set, starts instead of QProcess::startDetached (tests record with it).
using FLauncher = std::function<bool(const QString& program, const QStringList& arguments)>;
bool StartProgram(const QString& application, const QStringList& files, const FLauncher& launcher = {});

// Where the result lands on a printable area of that size: fitted inside a
// 15-pixel inset, aspect kept, centred; empty when nothing fits.
QRect PrintTarget(const QSize& printable, const QSize& image);

class CMainWindowOutputHost : public IOutputHost {
public:
    explicit CMainWindowOutputHost(HDRMainWindow& window) : w(window) {}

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
    HDRMainWindow& w;
};

} // namespace Output
