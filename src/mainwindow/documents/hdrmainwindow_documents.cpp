// The main window's document operations: loading images and series, received
// messages and drops and the project commands. Each forwards to the documents
// controller, which holds the logic; this file only connects the window to it.
#include "mainwindow/shell/hdrmainwindow.h"

#include "app/workhistory.h"
#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/documents/mainwindowdocumenthost.h"
#include "mainwindow/documents/projectfile.h"
#include "mainwindow/shell/controllerowner.h"

#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <iostream>

Documents::CDocumentController& HDRMainWindow::DocumentController()
{
    using Owner = Shell::TControllerOwner<Documents::CMainWindowDocumentHost, Documents::CDocumentController,
                                          Documents::CWidgetPrompter>;
    return Owner::Of(this, "documents", this,
                     [this](const QString& sheet) { return ReplaceStyleSheetCodes(sheet, 0x7FFFFFFF); });
}

// ---- Loading ----------------------------------------------------------------------------
void HDRMainWindow::loadImage(QString path, bool force) { DocumentController().LoadImage(path, force); }
void HDRMainWindow::loadImageFromAction() { DocumentController().LoadImageFromAction(); }
void HDRMainWindow::loadExposureLatitude(QStringList paths, bool force) { DocumentController().LoadExposureLatitude(paths, force); }
void HDRMainWindow::loadExposureLatitudeFromAction() { DocumentController().LoadExposureLatitudeFromAction(); }
void HDRMainWindow::exposureSeriesBrowse() { DocumentController().ExposureSeriesBrowse(); }
void HDRMainWindow::batchProcessing() { DocumentController().BatchProcessing(false); }
void HDRMainWindow::batchProcessingHDR32() { DocumentController().BatchProcessing(true); }
void HDRMainWindow::loadAndStackImages() { DocumentController().LoadAndStackImages(); }
void HDRMainWindow::CalcLoadAndStackImages() { DocumentController().CalcLoadAndStackImages(); }
void HDRMainWindow::postLoad(bool fromProject, bool inPostProcessing, bool autoDenoise)
{
    Documents::CMainWindowDocumentHost(*this).PostLoad(fromProject, inPostProcessing, autoDenoise);
}

// ---- Received messages --------------------------------------------------------------------
void HDRMainWindow::InterpretReceivedMessage(QString path, bool flag) { DocumentController().InterpretReceivedMessage(path, flag); }

void HDRMainWindow::receiveMessage(QString message)
{
    std::cout << "Message received: " << message.toStdString() << std::endl;
    InterpretReceivedMessage(message, false);
}

void HDRMainWindow::dropEvent(QDropEvent* event)
{
    if (DocumentController().FilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    if (!event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        paths << url.toLocalFile();
    DocumentController().Drop(paths);
}

// ---- Project commands ----------------------------------------------------------------------
bool HDRMainWindow::newProject() { return DocumentController().NewProject(); }
bool HDRMainWindow::newProjectFromAction() { return DocumentController().NewProjectFromAction(); }
void HDRMainWindow::openProject(QString path) { DocumentController().OpenProject(path); }
bool HDRMainWindow::LoadFromHistoryEntry(const QString& entryPath)
{
    return DocumentController().LoadFromHistoryEntry(entryPath);
}
bool HDRMainWindow::LoadFromHistoryEntry(int n) { return LoadFromHistoryEntry(CWorkHistory().EntryPath(n)); }
void HDRMainWindow::openProjectFromAction() { DocumentController().OpenProjectFromAction(); }
void HDRMainWindow::exampleProject()
{
    const QObject* action = sender();
    const int number = action == exampleProject2Act ? 2 : action == exampleProject3Act ? 3 : 1;
    DocumentController().ExampleProject(number);
}
void HDRMainWindow::saveProject() { DocumentController().SaveProject(); }
void HDRMainWindow::saveProjectAs() { DocumentController().SaveProjectAs(); }
signed char HDRMainWindow::askToSaveProject(bool withCancel)
{
    return static_cast<signed char>(DocumentController().AskToSaveProject(withCancel));
}
bool HDRMainWindow::SaveProjectFromFilePath(QString path) { return DocumentController().SaveProjectFromFilePath(path); }
void HDRMainWindow::saveProjectUndo() { DocumentController().SaveProjectUndo(); }
void HDRMainWindow::saveProjectFile() { DocumentController().SaveProjectFile(); }
void HDRMainWindow::openProjectFile() { DocumentController().OpenProjectFile(); }
bool HDRMainWindow::copyDir(QString source, QString destination, bool override)
{
    return Documents::CopyDir(source, destination, override);
}
bool HDRMainWindow::removeDir(QString path) { return Documents::RemoveDir(path); }

void HDRMainWindow::EnableSaveProjectAction() { saveProjectAct->setEnabled(true); }
