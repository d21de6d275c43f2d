// HDRMainWindow, send-to part: the family's siblings in the send-to combo box and
// its remembered choice, the import application, and the commands that save the
// result and start a sibling, an external editor or the handing-over editor on it.
// A send launches nothing after a failed save; in filter plug-in mode the window
// closes only after the result was written where the plug-in expects it.
#include "mainwindow/shell/hdrmainwindow.h"

#include "app/options.h"
#include "app/platform.h"
#include "engine/MP_calc.h"
#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/shell/addoncontroller.h"
#include "mainwindow/output/mainwindowoutputhost.h"
#include "mainwindow/output/output_sendto.h"
#include "hdroperators/hdroperatordockwidget.h"
#include "options/hdroptionswindow.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "postprocessing/editorexportarea.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "views/hdrimagepreview.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrdialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <cstdio>

namespace {

// The context and the source text together are the lookup key of a translation, so rewording a
// German text here also needs the translation files updated.
QString Tr(const char* text) { return QCoreApplication::translate("OutputExport", text); }

} // namespace

// Both values are kept for later sends: the application picks the command in
// SendToImportApplication, the plug-in type goes into the send request. A dock that does not exist
// yet is skipped and is not told later by this method.
void HDRMainWindow::SetImportApplication(const QString& application, const QString& pluginType)
{
    m_strImportApplication = application;
    m_strPluginType = pluginType;
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetExportAreaByImportApplication(m_strImportApplication, pluginType);
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->ExportArea()->SetExportAreaByImportApplication(m_strImportApplication, pluginType);
    std::printf("Set ImportApplication: %s\n", qPrintable(application));
}

// Without program settings the result is empty. saveResultImageAndSendTo then finds no program for
// it and, outside plug-in mode, warns with "-" in place of the name.
QString HDRMainWindow::SelectedExternalEditor() const
{
    const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
    return settings ? settings->SelectedExternal() : QString();
}

// ---- The send commands ----------------------------------------------------------------

namespace {

// Example projects are not handed out.
bool RefuseExample(HDRMainWindow& w, bool example)
{
    // True tells the caller to stop, after the user has been informed; for a normal project
    // nothing is shown.
    if (!example)
        return false;
    HDRMessageBox box(&w, QMessageBox::Information, Tr("Export nicht möglich"),
                      Tr("Beispielprojekte können nicht exportiert werden."), QString(), Tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
    box.exec();
    return true;
}

void Warn(HDRMainWindow& w, const QString& text)
{
    HDRMessageBox box(&w, QMessageBox::Warning, Tr("Warnung"), text, QString(), Tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

} // namespace

void HDRMainWindow::sendResultImageToLumetra()
{
    if (RefuseExample(*this, Document().IsExampleProject()))
        return;
    // With no sibling installed there is nothing to send to.
    const int index = sendToComboBox ? sendToComboBox->currentIndex() : -1;
    // The combo box row is used directly as index into the identifiers, so both must keep the same
    // order. A missing box gives -1, and with two siblings a row of 2 is refused as well.
    const QStringList& siblings = AddonController().SiblingIdentifiers();
    if (index < 0 || index >= siblings.size())
        return;
    // The settings are optional: without them the original path is not used and the format falls
    // back to the one SendFormat gives for 2.
    const std::optional<SProgramSettings> o = COptions::getInstance()->ProgramSettings();
    saveResultImageAndSendTo(siblings[index], o && o->useOriginalPath,
                             Output::SendFormat(o ? o->saveFormat : 2));
}

void HDRMainWindow::sendResultImageTo()
{
    if (RefuseExample(*this, Document().IsExampleProject()))
        return;
    // Same fallbacks as for a sibling; only the receiver differs, here the editor currently
    // selected in the options.
    const std::optional<SProgramSettings> o = COptions::getInstance()->ProgramSettings();
    saveResultImageAndSendTo(SelectedExternalEditor(), o && o->useOriginalPath,
                             Output::SendFormat(o ? o->saveFormat : 2));
}

namespace {

// The menu's editor entries select their editor in the options, and it stays selected.
void SelectEditor(int index)
{
    // Indexes start at 0 while the commands count from 1, so No1 selects index 0. Without an
    // options window the selection stays as it was, and the send goes to the editor selected
    // before.
    if (g_pOptionsWindow)
        g_pOptionsWindow->SetExternalCheckboxByIndex(index);
}

} // namespace

void HDRMainWindow::sendResultImageToNo1() {
    SelectEditor(0);
    sendResultImageTo();
}
void HDRMainWindow::sendResultImageToNo2() {
    SelectEditor(1);
    sendResultImageTo();
}
void HDRMainWindow::sendResultImageToNo3() {
    SelectEditor(2);
    sendResultImageTo();
}
void HDRMainWindow::sendResultImageToNo4() {
    SelectEditor(3);
    sendResultImageTo();
}

void HDRMainWindow::SendToImportApplication()
{
    // The comparison is exact, including case; a name that matches none of the three gives 0 and
    // the command does nothing. The number is that of the command, not the option index: 2 leads
    // to sendResultImageToNo2, which selects index 1.
    const QString& app = m_strImportApplication;
    const int editor = app == QLatin1String("Photoshop") ? 2 : app == QLatin1String("Lightroom") ? 3
        : app == QLatin1String("Photoshop Elements")                                            ? 4 : 0;
    if (editor == 0)
        return;
    const COptions* options = COptions::getInstancePtr();
    // The state is remembered before the button is pressed, because the option is read again after
    // the send to decide whether to press it once more.
    const bool preview = options && options->m_bPreviewBuffer;
    if (preview && m_pImagePreview)
        m_pImagePreview->m_pPreviewModeButton->toggle();
    if (editor == 2)
        sendResultImageToNo2();
    else if (editor == 3)
        sendResultImageToNo3();
    else
        sendResultImageToNo4();
    // Toggling only when the state differs from the remembered one restores the preview. An
    // unconditional second press would switch the preview on for a user who had it off.
    if (options && options->m_bPreviewBuffer != preview && m_pImagePreview)
        m_pImagePreview->m_pPreviewModeButton->toggle();
}

// Runs in a fixed order: find the program, collect the request, let Output::SendTarget choose the
// file, save, verify, then close the window or start the program. Each failure before the launch
// warns and returns, so a later step can rely on the earlier ones.
void HDRMainWindow::saveResultImageAndSendTo(QString ExternalEditor, bool useOriginalPath, QString format)
{
    const CExposureSeries* series = Document().CurrentSeries();
    const Documents::SHandOverState& handOver = DocumentController().HandOver();
    // A missing editor is found before anything is written, so no file is left behind for it.
    if (!IsFilterPluginMode() && Output::ResolveProgram(ExternalEditor).isEmpty()) {
        Warn(*this, Tr("Das externe Programm wurde nicht gefunden:") + QStringLiteral(" ") +
                        (ExternalEditor.trimmed().isEmpty() ? QStringLiteral("-") : ExternalEditor) +
                        QStringLiteral("\n") + Tr("Es wurde keine Datei geschrieben."));
        return;
    }
    Output::SSendRequest r;
    // With no series, or a series that yields no name, the translated "MyImage" is used, so the
    // request has a file name either way.
    r.name = series ? series->GetMergedFilename(30, false) : QString();
    if (r.name.isEmpty())
        r.name = Tr("MyImage");
    r.masterPath = series && series->m_pMaster ? series->m_pMaster->m_strFilePath : QString();
    r.useOriginalPath = useOriginalPath;
    // Without settings, prefix and suffix stay empty. Both pass through CleanExportName because
    // they become part of a file name.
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
    // The temporary folder is prepared only when it is needed. With the original path or in
    // plug-in mode, tempFolder stays empty and no folder is created.
    if (!useOriginalPath && !IsFilterPluginMode()) {
        r.tempFolder = Output::PrepareSendFolder();
        if (r.tempFolder.isEmpty()) {
            Warn(*this, Tr("Der temporäre Exportordner kann nicht angelegt werden."));
            return;
        }
    }
    // An error text means that no usable target was found; the return comes before the save, so
    // nothing is written.
    const Output::SSendTarget t = Output::SendTarget(r);
    if (!t.error.isEmpty()) {
        Warn(*this, t.error);
        return;
    }
    // Only a confirmed write is handed on: the status is set by the save itself.
    m_LastSaveStatus = ResultWriter::EStatus::NoBuffer;
    // A save that returns early without setting the status leaves NoBuffer in place, so the test
    // below cannot mistake the success of an earlier save for this one.
    saveResultImage(t.target, true);
    // The path that is checked, shown and handed on is the one WrittenTarget returns, which need
    // not equal the requested target.
    const QString written = Output::WrittenTarget(t.target);
    // Both conditions are needed: the status reports this save, and the existence test makes sure
    // the program gets a path that is really there.
    if (m_LastSaveStatus != ResultWriter::EStatus::Ok || !QFileInfo::exists(written)) {
        Warn(*this, Tr("Das Ergebnisbild konnte nicht gespeichert werden:") + QStringLiteral(" ") +
                        QDir::toNativeSeparators(written));
        return;
    }
    // Counted once the file is confirmed, so an export whose program then fails to start still
    // counts.
    if (HasStatistic())
        HandleStatisticValue(QStringLiteral("m_iImagesExported"), 1);
    // In plug-in mode no program is started. The ask-for-save mode has to be set before exit(),
    // since it is meant for that closing.
    if (t.filterMode) {
        MP_UI_SetAskForSaveProjectMode(0);
        exit();
        return;
    }
    // The program is resolved again inside StartProgram; if it has vanished since the first check,
    // the warning there names the saved file.
    startExternalProgram(QDir::toNativeSeparators(ExternalEditor), {written});
}
