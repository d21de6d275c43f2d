// Received messages: one interpreter for paths from the command line (kept by
// the application object until the window takes them), drops and hand-over
// files. A message names a project, a ".lif" hand-over document or image paths,
// optionally behind the prefix "-rawdevelopment ".
#include "mainwindow/documents/documentcontroller.h"

#include "engine/MP_calc.h"
#include "mainwindow/documents/documentcommandline.h"
#include "pipeline/imageloader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <iostream>

namespace Documents {

namespace {
const QString kDashes(63, QLatin1Char('-'));
// The trailing space belongs to the prefix, so removing it leaves a message that begins directly
// with the path.
const QLatin1String kRawPrefix("-rawdevelopment ");

// A message for the log, its paths apart by spaces.
std::string Printable(const QString& message)
{
    // Works on a copy, because replace() changes the string it is called on and the caller still
    // needs its separators.
    return QString(message).replace(ARGUMENT_SEPARATOR, QLatin1Char(' ')).toStdString();
}

// Restores the two engine modes a message changes, on every way out.
struct ModeGuard {
    // Both values are read when the guard is constructed, so it has to exist before the first mode
    // is set; created later, it would restore the message's own settings.
    int rawDev = MP_UI_GetRawDevOnLoadMode();
    int askSave = MP_UI_GetAskForSaveProjectMode();
    ~ModeGuard()
    {
        MP_UI_SetAskForSaveProjectMode(askSave);
        MP_UI_SetRawDevOnLoadMode(rawDev);
    }
};
} // namespace

// Lower case with the dot, as the matching in InterpretReceivedMessage lowers the message but not
// these entries. The positions matter too: the callers count a match on the first two entries as
// an image from the plug-in, so new extensions go behind them.
const QStringList& CDocumentController::MessageExtensions()
{
    static const QStringList list = {
        ".ppm", ".pfm", ".jpg", ".jpe", ".jpeg", ".jif", ".tiff", ".tif", ".tif32", ".bmp", ".png", ".psd",
        ".pcx", ".tga", ".exr", ".hdr", ".cr2", ".crw", ".raf", ".fff", ".3fr", ".dng", ".kdc", ".dcr",
        ".mrw", ".nef", ".nrw", ".nrf", ".orf", ".rw2", ".raw", ".rwl", ".pef", ".srw", ".sr2", ".srf",
        ".srw", ".pcd", ".koa", ".iff", ".lbm", ".pict", ".pct", ".pic", ".sgi"};
    return list;
}

// Cuts a message of several paths joined by one character, using the extension as the end mark,
// since the paths may hold spaces themselves. With ".jpg", "/a/x.jpg /a/y.jpg" gives a hit at 4
// and the path from 0 to 8; the search goes on at 9 and yields "/a/y.jpg". Text behind the last
// hit is dropped, and without a hit the list is empty.
QStringList CDocumentController::SplitMessage(const QString& message, const QString& extension)
{
    QStringList paths;
    int pos = 0;
    while (pos < message.size()) {
        const int hit = message.indexOf(extension, pos, Qt::CaseInsensitive);
        if (hit < 0)
            break;
        const int end = hit + int(extension.size());
        paths << message.mid(pos, end - pos);
        pos = end + 1; // the separator after the extension
    }
    return paths;
}

// Runs the message through a chain of stages: project, separate paths, hand-over document,
// extension search. A stage that takes the message empties it, which makes the later ones pass it
// by; whatever is left at the end is reported as unopened.
void CDocumentController::InterpretReceivedMessage(QString message, bool atStart)
{
    QElapsedTimer clock;
    clock.start();
    if (m_Host.CalculationRunning()) {
        m_Prompter.Inform(IDocumentPrompter::eInformation, tr("Ladevorgang abgelehnt"),
                          tr("Während einer Berechnung können keine neue Bilddaten geladen werden."), tr("Ok"),
                          "QPushButton {min-width:60px; min-height: 25px}");
        return;
    }
    if (FilterPluginMode()) {
        m_Host.ShowFilterPluginModeInformation(1);
        return;
    }
    // Placed after the refusals above, which change no mode, and before the first setter below.
    // Later returns and the normal end both restore the modes through it.
    ModeGuard modes;
    // With 0, MayCloseDocument agrees without a question, so received images replace an unsaved
    // document silently. The project branches set it back to 1 and do ask.
    MP_UI_SetAskForSaveProjectMode(0);
    if (!message.isEmpty()) {
        const bool option = m_Host.ImportPreparationOption();
        if (!option)
            m_Host.RememberGroupboxStates();
        bool restoreAtEnd = false;
        // The prefix asks for raw development whatever the option says, and leaves the groupbox
        // states enabled. Without it the option decides, and the states disabled here are
        // recovered at the end.
        if (message.contains(kRawPrefix)) {
            MP_UI_SetRawDevOnLoadMode(1);
            message.remove(kRawPrefix);
        } else {
            if (option) {
                MP_UI_SetRawDevOnLoadMode(1);
            } else {
                MP_UI_SetRawDevOnLoadMode(0);
                m_Host.DisableAllGroupboxStates();
            }
            restoreAtEnd = true;
        }
        std::cout << Printable(message) << std::endl;

        // A message with separators is left to the split below, even when its last path is a
        // project.
        if (message.endsWith(QLatin1String(".noctaro")) && !message.contains(ARGUMENT_SEPARATOR)) {
            MP_UI_SetAskForSaveProjectMode(1);
            message.replace('\\', '/');
            std::cout << "OpenProject: " << message.toStdString() << std::endl;
            m_Host.PushToFront();
            m_Host.MarkWelcomeShown();
            OpenProject(message);
            message.clear();
        }
        std::cout << "Command Line Load:" << Printable(message) << std::endl;
        std::cout << "Command Line Lower:" << Printable(message.toLower()) << std::endl;

        // Paths kept apart (the command line's arguments), or one file that is there,
        // are taken as they are; other messages are split at their extensions.
        const QStringList paths = message.split(ARGUMENT_SEPARATOR, Qt::SkipEmptyParts);
        // A single path that is no existing file stays in the message: it may be several paths
        // joined by spaces, which the extension search below can still take apart.
        if (paths.size() > 1 || (paths.size() == 1 && QFileInfo(paths.first()).isFile())) {
            OpenReceivedPaths(paths, atStart, option);
            message.clear();
        }

        if (message.endsWith(QLatin1String(".lif")))
            HandOverDocument(message, atStart);

        const QStringList& extensions = MessageExtensions();
        for (int i = 0; i < extensions.size() && !message.isEmpty(); ++i) {
            const QString lower = message.toLower();
            const QString& ext = extensions[i];
            const int count = int(lower.count(ext));
            // Both conditions are needed. "a.jpeg" contains ".jpe" once but does not end with it,
            // so the search goes on to ".jpeg" and matches there.
            if (lower.endsWith(ext) && count == 1) {
                message.replace('\\', '/');
                m_Host.PushToFront();
                m_Host.MarkWelcomeShown();
                if (i < 2)
                    m_Host.Statistic("m_iImagesFromPlugin", 1);
                LoadImage(message, true);
                message.clear();
            } else if (count > 1) {
                message.replace('\\', '/');
                // The states come back before the series loads, unlike the single image above,
                // which loads while they are still disabled.
                if (!option)
                    m_Host.RecoverGroupboxStates();
                const QStringList paths = SplitMessage(message, ext);
                m_Host.PushToFront();
                m_Host.MarkWelcomeShown();
                LoadExposureLatitude(paths, true);
                message.clear();
            }
        }
        // A path no reader took (a folder, an unknown type, a missing file) is named, not ignored.
        if (!message.trimmed().isEmpty()) {
            // An empty answer means the file itself gives no cause for refusal, so its type is the
            // reason left to name.
            QString reason = ImageLoading::FileRefusal(message);
            if (reason.isEmpty())
                reason = tr("Dateityp wird nicht unterstützt");
            ReportUnopened({QDir::toNativeSeparators(message) + ": " + reason});
        }
        if (!option && restoreAtEnd)
            m_Host.RecoverGroupboxStates();
    }
    std::cout << "InterpretReceivedMessage: " << clock.elapsed() << " ms" << std::endl;
}

// Needs at least one path, because first() is called unchecked. Several paths are loaded as one
// series without looking at their extensions; a single one is sorted by its ending. The caller
// empties its message afterwards, whatever happens here.
void CDocumentController::OpenReceivedPaths(QStringList paths, bool atStart, bool option)
{
    if (paths.size() > 1) {
        if (!option)
            m_Host.RecoverGroupboxStates();
        m_Host.PushToFront();
        m_Host.MarkWelcomeShown();
        LoadExposureLatitude(paths, true);
        return;
    }
    QString path = paths.first();
    if (path.endsWith(QLatin1String(".noctaro"))) {
        MP_UI_SetAskForSaveProjectMode(1);
        std::cout << "OpenProject: " << path.toStdString() << std::endl;
        m_Host.PushToFront();
        m_Host.MarkWelcomeShown();
        OpenProject(path);
        return;
    }
    // HandOverDocument empties the string it is given, here the local copy.
    if (path.endsWith(QLatin1String(".lif"))) {
        HandOverDocument(path, atStart);
        return;
    }
    const QStringList& extensions = MessageExtensions();
    for (int i = 0; i < extensions.size(); ++i) {
        // Only the ending counts, so a folder name containing an extension does not disturb the
        // match.
        if (!path.endsWith(extensions[i], Qt::CaseInsensitive))
            continue;
        m_Host.PushToFront();
        m_Host.MarkWelcomeShown();
        if (i < 2)
            m_Host.Statistic("m_iImagesFromPlugin", 1);
        LoadImage(path, true);
        return;
    }
    ReportUnopened({QDir::toNativeSeparators(path) + ": " + tr("Dateityp wird nicht unterstützt")});
}

// Empties `message` on each way out, refused or loaded, so that the caller's later stages do not
// take the document's path for an image.
void CDocumentController::HandOverDocument(QString& message, bool atStart)
{
    std::cout << kDashes.toStdString() << std::endl;
    std::cout << "Open .lif File: " << message.toStdString() << std::endl;
    if (!m_Host.ImportPreparationOption())
        m_Host.RecoverGroupboxStates();
    SHandOver doc;
    const EHandOverRead read = ReadHandOverFile(message, doc);
    std::cout << "SourceApplication: " << doc.sourceApplication.toStdString() << std::endl
              << "ImageCount: " << doc.imageCount << std::endl
              << "ImportPath: " << doc.importPath.toStdString() << std::endl
              << "ExportPath: " << doc.exportPath.toStdString() << std::endl
              << "SourcePath: " << doc.sourcePath.toStdString() << std::endl
              << "PluginType: " << doc.pluginType.toStdString() << std::endl
              << "ExportFile: " << doc.exportImage.toStdString() << std::endl;
    for (int i = 0; i < doc.imagePaths.size(); ++i)
        std::cout << "Path of Image " << i << ": " << doc.imagePaths[i].toStdString() << std::endl;
    std::cout << kDashes.toStdString() << std::endl;
    m_Host.PushToFront();

    // A document that cannot be read, or names no usable image, is reported rather
    // than answered with a file dialog the plug-in's user did not ask for.
    if (read != EHandOverRead::Ok || !doc.refusedNames.isEmpty()) {
        // One refused name rejects the whole document, even if its other images could be read. A
        // document without images gets the names text when names were refused, as that tells the
        // user more than "no images".
        QString text;
        if (read == EHandOverRead::Unreadable || read == EHandOverRead::TooLarge)
            text = tr("Die Übergabedatei konnte nicht gelesen werden.");
        else if (read == EHandOverRead::NoImages && doc.refusedNames.isEmpty())
            text = tr("Die Übergabedatei enthält keine Bilder.");
        else
            text = tr("Die Übergabedatei enthält ungültige Dateinamen:") + "\n" + doc.refusedNames.join("\n");
        m_Prompter.Inform(IDocumentPrompter::eWarning, tr("Ladevorgang abgelehnt"), text + "\n" + message, tr("Ok"),
                          "QPushButton {min-width:60px; min-height: 25px}");
        message.clear();
        return;
    }
    // A filter document is accepted only when the program was started with it; a running window
    // shows the information and keeps its document.
    if (doc.pluginType == QLatin1String("FILTER") && !atStart) {
        m_Host.ShowFilterPluginModeInformation(4);
        message.clear();
        return;
    }
    m_Host.MarkWelcomeShown();
    m_Host.Statistic("m_iLIFImports", 1);
    m_Host.Statistic("m_iLIFImagesLoaded", int(doc.imagePaths.size()));
    LoadExposureLatitude(doc.imagePaths, true);
    message.clear();
    // After the load, whose new-project step empties the hand-over state.
    if (!m_Host.Series())
        return; // nothing was loaded: no hand-over to answer
    // ImageFileDialog starts at this sourcePath while it is set; NewProject resets the whole
    // state.
    m_HandOver.pluginType = doc.pluginType;
    m_HandOver.sourcePath = doc.sourcePath;
    m_HandOver.exportImage = doc.exportImage;
    m_HandOver.importPath = doc.importPath;
    m_HandOver.exportPath = doc.exportPath;
    m_Host.SetImportApplication(doc.sourceApplication, doc.pluginType);
    m_Host.UpdateWindowTitle();
}

// Apart from ".lif" files, drops skip InterpretReceivedMessage, so the save question keeps its
// current mode and the user may be asked before the open document closes.
void CDocumentController::Drop(const QStringList& paths)
{
    if (FilterPluginMode()) {
        m_Host.ShowFilterPluginModeInformation(1);
        return;
    }
    if (paths.isEmpty())
        return;
    m_Host.PushToFront();
    if (paths.size() == 1) {
        const QString& path = paths.first();
        std::cout << path.toStdString() << std::endl;
        if (path.endsWith(QLatin1String(".noctaro"))) {
            m_Host.Statistic("m_iDragDropLoadProject", 1);
            OpenProject(path);
        } else if (path.endsWith(QLatin1String(".lif"))) {
            // Passing false marks a running window, so a filter document dropped here is turned
            // down.
            InterpretReceivedMessage(path, false);
        } else if (QFileInfo(path).isDir()) {
            m_Host.Statistic("m_iDragDropLoadFolder", 1);
            m_Host.BrowseFolderLater(path);
        } else {
            m_Host.Statistic("m_iDragDropLoadImage", 1);
            LoadImage(path, true);
        }
        return;
    }
    // Counted here because LoadExposureLatitude counts a series only when its own dialog chose the
    // files.
    m_Host.Statistic("m_iDragDropLoadSeries", 1);
    m_Host.Statistic("m_iExposureSeriesImagesLoaded", int(paths.size()));
    m_Host.Statistic("m_iSeriesHighestImageAmount", int(paths.size()));
    LoadExposureLatitude(paths, true);
}

} // namespace Documents
