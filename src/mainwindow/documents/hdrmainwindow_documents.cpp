// The main window's document operations: loading images and series, received
// messages and drops and the project commands. Each forwards to the documents
// controller, which holds the logic; this file only connects the window to it.
#include "mainwindow/shell/hdrmainwindow.h"

#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/documents/mainwindowdocumenthost.h"
#include "mainwindow/shell/controllerowner.h"

#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

Documents::CDocumentController& HDRMainWindow::DocumentController()
{
    using Owner = Shell::TControllerOwner<Documents::CMainWindowDocumentHost, Documents::CDocumentController,
                                          Documents::CWidgetPrompter>;
    return Owner::Of(this, "documents", this,
                     [this](const QString& sheet) { return ReplaceStyleSheetCodes(sheet, 0x7FFFFFFF); });
}

// ---- Loading ----------------------------------------------------------------------------
void HDRMainWindow::postLoad(bool fromProject, bool inPostProcessing, bool autoDenoise)
{
    Documents::CMainWindowDocumentHost(*this).PostLoad(fromProject, inPostProcessing, autoDenoise);
}

// ---- Received messages --------------------------------------------------------------------
void HDRMainWindow::InterpretReceivedMessage(QString path, bool flag) { DocumentController().InterpretReceivedMessage(path, flag); }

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
void HDRMainWindow::exampleProject()
{
    const QObject* action = sender();
    const int number = action == exampleProject2Act ? 2 : action == exampleProject3Act ? 3 : 1;
    DocumentController().ExampleProject(number);
}
bool HDRMainWindow::SaveProjectFromFilePath(QString path) { return DocumentController().SaveProjectFromFilePath(path); }

void HDRMainWindow::EnableSaveProjectAction() { saveProjectAct->setEnabled(true); }
