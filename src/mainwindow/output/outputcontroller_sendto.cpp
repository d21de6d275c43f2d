// The output controller's send-to part: the import application and the filter
// plug-in mode it may start, and the commands that save the result and start a
// sibling, an external editor or the handing-over editor on it. A send launches
// nothing after a failed save; in filter plug-in mode the window closes only
// after the result was written where the plug-in expects it.
#include "mainwindow/output/outputcontroller.h"

#include "app/document.h"
#include "app/options.h"
#include "engine/MP_calc.h"
#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/output/mainwindowoutputhost.h"
#include "mainwindow/output/output_sendto.h"
#include "hdroperators/hdroperatordockwidget.h"
#include "options/hdroptionswindow.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "postprocessing/editorexportarea.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "views/hdrimagepreview.h"
#include "widgets/hdrdialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <cstdio>

namespace {

// Looks texts up in the "OutputExport" context, which the free helpers and the methods of this
// part share.
QString Tr(const char* text) { return QCoreApplication::translate("OutputExport", text); }

} // namespace

namespace Output {

// Remembers both values for later sends: SendToImportApplication chooses the editor by the
// application's name, and saveResultImageAndSendTo puts the plug-in type into its request. Docks
// that exist are told at once, and a missing one is skipped.
void COutputController::SetImportApplication(const QString& application, const QString& pluginType)
{
    m_strImportApplication = application;
    m_strPluginType = pluginType;
    const SOutputViews v = Views();
    if (v.operatorDock)
        v.operatorDock->SetExportAreaByImportApplication(m_strImportApplication, pluginType);
    if (v.postProcessingDock)
        v.postProcessingDock->ExportArea()->SetExportAreaByImportApplication(m_strImportApplication, pluginType);
    std::printf("Set ImportApplication: %s\n", qPrintable(application));
}

// Without program settings the result is an empty string, which saveResultImageAndSendTo displays
// as "-" when it warns about a program it cannot find.
QString COutputController::SelectedExternalEditor()
{
    const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
    return settings ? settings->SelectedExternal() : QString();
}

// The reason is an index into the table below, so the order of the texts is a contract with the
// callers: 0 speaks of changing the image size, 1 of loading new image data, and 5 of sending data
// only to the plug-in. New texts belong at the end.
void COutputController::ShowFilterPluginModeInformation(int reason)
{
    // QT_TRANSLATE_NOOP only marks the texts for extraction; the translation is looked up when the
    // box is built.
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("HDRMainWindow",
                          "Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."),
        QT_TRANSLATE_NOOP("HDRMainWindow", "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
        QT_TRANSLATE_NOOP("HDRMainWindow", "Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."),
        QT_TRANSLATE_NOOP("HDRMainWindow", "Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."),
        QT_TRANSLATE_NOOP("HDRMainWindow",
                          "Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte "
                          "schließen Sie den Stand-Alone-Modus."),
        QT_TRANSLATE_NOOP("HDRMainWindow",
                          "Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin "
                          "versandt werden.")};
    // Six texts allow the reasons 0 to 5; other numbers show no box.
    if (reason < 0 || reason >= int(std::size(texts)))
        return;
    HDRMessageBox box(m_Parts.window, QMessageBox::Information, tr("Info"), tr(texts[reason]), QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:50px; min-height: 20px}"));
    // The flag is set before exec() because Qt hides a widget that is already visible when its
    // window flags change.
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}

// ---- The send commands ----------------------------------------------------------------

bool COutputController::RefuseExample()
{
    // Returns true after telling the user that example projects are not exported, and the send
    // commands then stop. Without the callable the project does not count as an example.
    if (!m_Parts.exampleProject || !m_Parts.exampleProject())
        return false;
    HDRMessageBox box(m_Parts.window, QMessageBox::Information, Tr("Export nicht möglich"),
                      Tr("Beispielprojekte können nicht exportiert werden."), QString(), Tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
    box.exec();
    return true;
}

void COutputController::Warn(const QString& text)
{
    HDRMessageBox box(m_Parts.window, QMessageBox::Warning, Tr("Warnung"), text, QString(), Tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

// Sends the result to the sibling program chosen in the send-to box, using the same save path as
// the external editors.
void COutputController::sendResultImageToLumetra()
{
    if (RefuseExample())
        return;
    // With no sibling installed there is nothing to send to.
    const QComboBox* box = Views().sendToBox;
    // The box's row number is used directly as an index into the sibling list, so both must have
    // the same order. A missing box gives -1, as does a box with nothing selected, and the range
    // check below ends the command.
    const int index = box ? box->currentIndex() : -1;
    const QStringList siblings = m_Parts.siblings ? m_Parts.siblings() : QStringList();
    if (index < 0 || index >= siblings.size())
        return;
    // When the settings cannot be had, the original path is not used and the format number falls
    // back to 2.
    const std::optional<SProgramSettings> o = COptions::getInstance()->ProgramSettings();
    saveResultImageAndSendTo(siblings[index], o && o->useOriginalPath,
                             Output::SendFormat(o ? o->saveFormat : 2));
}

void COutputController::sendResultImageTo()
{
    if (RefuseExample())
        return;
    const std::optional<SProgramSettings> o = COptions::getInstance()->ProgramSettings();
    saveResultImageAndSendTo(SelectedExternalEditor(), o && o->useOriginalPath,
                             Output::SendFormat(o ? o->saveFormat : 2));
}

namespace {

// The menu's editor entries select their editor in the options, and it stays selected.
void SelectEditor(int index)
{
    // Without an options window the selection stays as it is, and the send that follows uses the
    // editor selected before.
    if (g_pOptionsWindow)
        g_pOptionsWindow->SetExternalCheckboxByIndex(index);
}

} // namespace

void COutputController::sendResultImageToNo1()
{
    // The selection must come first, because sendResultImageTo asks the options for the current
    // editor. The index counts from 0, so entry No1 selects 0 and No4 selects 3.
    SelectEditor(0);
    sendResultImageTo();
}
void COutputController::sendResultImageToNo2()
{
    SelectEditor(1);
    sendResultImageTo();
}
void COutputController::sendResultImageToNo3()
{
    SelectEditor(2);
    sendResultImageTo();
}
void COutputController::sendResultImageToNo4()
{
    SelectEditor(3);
    sendResultImageTo();
}

void COutputController::SendToImportApplication()
{
    const QString& app = m_strImportApplication;
    // The number names the sendResultImageToNo command to run: "Photoshop" gives 2 and so selects
    // index 1. An application that is not listed gives 0 and nothing is sent.
    const int editor = app == QLatin1String("Photoshop") ? 2 : app == QLatin1String("Lightroom") ? 3
        : app == QLatin1String("Photoshop Elements")                                            ? 4 : 0;
    if (editor == 0)
        return;
    const COptions* options = COptions::getInstancePtr();
    // The state is kept from before the toggle so that it can be compared and restored after the
    // send.
    const bool preview = options && options->m_bPreviewBuffer;
    HDRImagePreview* view = Views().preview;
    if (preview && view)
        view->m_pPreviewModeButton->toggle();
    if (editor == 2)
        sendResultImageToNo2();
    else if (editor == 3)
        sendResultImageToNo3();
    else
        sendResultImageToNo4();
    // Toggles back only when the flag really differs from the remembered state. Starting at true,
    // the first toggle makes it false and this one restores it; starting at false, neither toggle
    // happens.
    if (options && options->m_bPreviewBuffer != preview && view)
        view->m_pPreviewModeButton->toggle();
}

// Runs in a fixed order: find the program, build the request, work out the target, save, confirm
// the file, and only then close the window or start the program. Each failure before the last step
// warns the user and returns.
void COutputController::saveResultImageAndSendTo(QString ExternalEditor, bool useOriginalPath, QString format)
{
    const CExposureSeries* series = m_Parts.document.CurrentSeries();
    const Documents::SHandOverState handOver = m_Parts.handOver ? m_Parts.handOver() : Documents::SHandOverState();
    // A missing editor is found before anything is written, so no file is left behind for it.
    if (!IsFilterPluginMode() && Output::ResolveProgram(ExternalEditor).isEmpty()) {
        // Filter plug-in mode skips this check because it starts no program. A blank name is shown
        // as "-" so that the message does not end in nothing.
        Warn(Tr("Das externe Programm wurde nicht gefunden:") + QStringLiteral(" ") +
                        (ExternalEditor.trimmed().isEmpty() ? QStringLiteral("-") : ExternalEditor) +
                        QStringLiteral("\n") + Tr("Es wurde keine Datei geschrieben."));
        return;
    }
    Output::SSendRequest r;
    r.name = series ? series->GetMergedFilename(30, false) : QString();
    // Covers both a missing series and a series that yields no name.
    if (r.name.isEmpty())
        r.name = Tr("MyImage");
    r.masterPath = series && series->m_pMaster ? series->m_pMaster->m_strFilePath : QString();
    r.useOriginalPath = useOriginalPath;
    if (const std::optional<SProgramSettings> o = COptions::getInstance()->ProgramSettings()) {
        r.prefix = HDROptionsWindow::CleanExportName(o->exportPrefix);
        r.suffix = HDROptionsWindow::CleanExportName(o->exportSuffix);
    }
    r.format = format;
    r.sourcePath = handOver.sourcePath;
    r.pluginType = m_strPluginType;
    r.exportImage = handOver.exportImage;
    r.exportPath = handOver.exportPath;
    r.now = QDateTime::currentDateTime();
    // A temporary folder is prepared only when the file goes neither to the original's path nor to
    // the plug-in.
    if (!useOriginalPath && !IsFilterPluginMode()) {
        r.tempFolder = Output::PrepareSendFolder();
        if (r.tempFolder.isEmpty()) {
            Warn(Tr("Der temporäre Exportordner kann nicht angelegt werden."));
            return;
        }
    }
    const Output::SSendTarget t = Output::SendTarget(r);
    if (!t.error.isEmpty()) {
        Warn(t.error);
        return;
    }
    // Only a confirmed write is handed on: the status is set by the save itself.
    m_LastSaveStatus = ResultWriter::EStatus::NoBuffer;
    // The status was preset to a failure value, so a save that returns early without setting it is
    // still caught by the check below.
    saveResultImage(t.target, true);
    // The name on disk can differ from the requested one, since the writer replaces some
    // extensions; ".pn8", for example, becomes ".png". The check and the launch therefore both use
    // this name.
    const QString written = Output::WrittenTarget(t.target);
    // Both conditions must hold: the save reported success, and the file is found under its final
    // name.
    if (m_LastSaveStatus != ResultWriter::EStatus::Ok || !QFileInfo::exists(written)) {
        Warn(Tr("Das Ergebnisbild konnte nicht gespeichert werden:") + QStringLiteral(" ") +
                        QDir::toNativeSeparators(written));
        return;
    }
    Count(QStringLiteral("m_iImagesExported"), 1);
    if (t.filterMode) {
        // The mode is set before the window is asked to close, as it could not influence that
        // close afterwards.
        MP_UI_SetAskForSaveProjectMode(0);
        if (m_Parts.close)
            m_Parts.close();
        return;
    }
    startExternalProgram(QDir::toNativeSeparators(ExternalEditor), {written});
}

} // namespace Output
