// The main window's side of the export operations and the program launcher.
#include "mainwindow/output/mainwindowoutputhost.h"

#include "app/document.h"
#include "app/options.h"
#include "app/platform.h"
#include "engine/MP_calc.h"
#include "tools/crop/hdrcropwindow.h"
#include "mainwindow/output/savetarget.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "views/hdrimagepreview.h"
#include "widgets/hdrdialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace Output {

// Tries the sources in order, and the first that applies decides: a registered identifier, an
// absolute path, then a bare command. An empty result is the one sign of failure, which callers
// test with isEmpty().
QString ResolveProgram(const QString& application)
{
    // A string of blanks counts as no program. Trimming serves this test only; the lookups below
    // get the text unchanged.
    if (application.trimmed().isEmpty())
        return QString();
    const QString registered = Platform::FindProgramByIdentifier(application);
    if (!registered.isEmpty())
        return registered;
    const QFileInfo file(application);
    // isFile() is needed besides isExecutable(), since directories can carry the execute
    // permission too. An absolute path that fails the test ends here and is not searched for on
    // PATH.
    if (file.isAbsolute())
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    // Only a bare command is looked up on PATH; a relative path would depend on the working folder.
    if (application.contains(QLatin1Char('/')) || application.contains(QLatin1Char('\\')))
        return QString();
    // findExecutable returns an empty string when nothing matches, which fits the convention of
    // this function.
    return QStandardPaths::findExecutable(application);
}

// False covers two cases, a program that cannot be resolved and a start that fails; the caller
// cannot tell them apart.
bool StartProgram(const QString& application, const QStringList& files, const FLauncher& launcher)
{
    const QString program = ResolveProgram(application);
    if (program.isEmpty())
        return false;
    // The launcher gets the resolved path, not the identifier, so a replacement sees what QProcess
    // would have been given. Each file is an argument of its own, so a name with spaces needs no
    // quoting. The detached program goes on running after this application ends.
    return launcher ? launcher(program, files) : QProcess::startDetached(program, files);
}

// The document is asked anew on each call, so an operation sees the series that is current at that
// moment. The result can be null when there is none.
CExposureSeries* CMainWindowOutputHost::Series() const { return m_Controller.Parts().document.CurrentSeries(); }

unsigned short* CMainWindowOutputHost::ResultBuffer(int* width, int* height)
{
    return m_Controller.Parts().document.GetActualResultBuffer(width, height);
}

// Reads the HDR buffer of the document, where ResultBuffer reads the result buffer; both report
// the dimensions through the two pointers.
unsigned short* CMainWindowOutputHost::UnprocessedBuffer(int* width, int* height)
{
    return m_Controller.Parts().document.GetActualHDRBuffer(width, height);
}

QString CMainWindowOutputHost::HandOverSourcePath() const { return m_Controller.HandOverSourcePath(); }

// The results folder of the options dialog; "" when none is set or it no longer exists.
QString CMainWindowOutputHost::ResultsFolder() const
{
    const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
    return settings ? settings->Path(SProgramSettings::ePATH_RESULTS) : QString();
}

QString CMainWindowOutputHost::PathFromFolderSettings(const QString& key)
{
    return m_Controller.Parts().document.pathfromFolderSettings(key);
}

void CMainWindowOutputHost::PathToFolderSettings(const QString& path, const QString& key, bool folderOnly)
{
    m_Controller.Parts().document.pathToFolderSettings(path, key, folderOnly);
}

QString CMainWindowOutputHost::UserFolder() const { return m_Controller.Parts().userFolder; }

QString CMainWindowOutputHost::HomePage() const
{
    const SOutputParts& parts = m_Controller.Parts();
    // homePage is an optional callback; calling an empty std::function would throw, so it is
    // tested first.
    return parts.homePage ? parts.homePage() : QString();
}

// Passes the arguments on and adds a fixed false after quality, a switch that operations behind
// this interface cannot set.
ResultWriter::EStatus CMainWindowOutputHost::SaveImageFile(const QString& path, unsigned short* buffer, int quality,
                                                           int width, int height, const QString& masterPath,
                                                           SCropData* cropData)
{
    return m_Controller.SaveImageFile(path, buffer, quality, false, width, height, masterPath, cropData);
}

int CMainWindowOutputHost::MasterDpi() const { return m_Controller.ResultDpi(); }

// All three conditions must hold: preview mode on, a scaling factor below 1 and an existing
// preview view. A factor of 0.5 gives true, while 1.0 gives false because the preview is then not
// reduced. The view is required since TogglePreviewMode can do nothing without it.
bool CMainWindowOutputHost::InReducedPreview() const
{
    const COptions* options = COptions::getInstancePtr();
    return options && options->m_bPreviewBuffer && MP_UI_GetPreviewScalingFactor() < 1.f &&
           m_Controller.Views().preview;
}

void CMainWindowOutputHost::TogglePreviewMode()
{
    if (HDRImagePreview* preview = m_Controller.Views().preview)
        preview->m_pPreviewModeButton->toggle();
}

void CMainWindowOutputHost::Statistic(const QString& key, int amount)
{
    const SOutputParts& parts = m_Controller.Parts();
    // Counting is optional; with no callback set, the amount is dropped silently.
    if (parts.count)
        parts.count(key, amount);
}

QString CMainWindowOutputHost::ExternalEditor() const { return COutputController::SelectedExternalEditor(); }

void CMainWindowOutputHost::StartExternalProgram(const QString& application, const QStringList& files)
{
    m_Controller.startExternalProgram(application, files);
}

QString CMainWindowOutputHost::SaveFileName(const QString& title, const QString& proposed, const QString& filter,
                                            QString* selectedFilter)
{
    // Cancelling gives a null string, so callers have to test for an empty path before writing.
    return QFileDialog::getSaveFileName(m_Controller.Parts().window, title, proposed, filter, selectedFilter);
}

void CMainWindowOutputHost::Warn(const QString& title, const QString& text)
{
    QMessageBox::warning(m_Controller.Parts().window, title, text);
}

QString CMainWindowOutputHost::ExistingDirectory(const QString& title, const QString& start)
{
    // As with the save dialog, a cancelled choice comes back as a null string.
    return QFileDialog::getExistingDirectory(m_Controller.Parts().window, title, start, QFileDialog::ShowDirsOnly);
}

void CMainWindowOutputHost::OpenUrl(const QUrl& url) { Platform::OpenUrl(url); }

// Returns the position of the pressed button in the given list, or -1 when the user cancels.
int CMainWindowOutputHost::Choose(const QString& text, const QString& informativeText, const QStringList& buttons)
{
    QMessageBox box(m_Controller.Parts().window);
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    box.setInformativeText(informativeText);
    // Keeps the buttons in the order of the texts, because the position in this list becomes the
    // return value.
    QList<QPushButton*> pushed;
    for (const QString& b : buttons)
        pushed.append(box.addButton(b, QMessageBox::ActionRole));
    // The reject role also makes Escape and closing the box count as this button. It is
    // deliberately not added to the list.
    box.addButton(QCoreApplication::translate("OutputExport", "Abbrechen"), QMessageBox::RejectRole);
    box.exec();
    // With three choices, pressing the second returns 1. The cancel button is not in the list, so
    // indexOf yields -1 for it.
    return int(pushed.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}

bool CMainWindowOutputHost::AskYesNo(const QString& title, const QString& text)
{
    return SaveTarget::AskInBox(m_Controller.Parts().window, title, text);
}

SCropResult CMainWindowOutputHost::CropDialog()
{
    // The crop window may be absent; the operation then gets a default-constructed result instead
    // of a dialog.
    CCropWindow* crop = m_Controller.Views().cropWindow;
    return crop ? crop->Show() : SCropResult();
}

} // namespace Output
