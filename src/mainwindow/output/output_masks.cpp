// Mask and depth-map export: a single-channel 16-bit map is expanded to grey
// RGB48 and handed to the result writer, which picks the format by the chosen
// extension. The series' default name (a bare name, not a photo) goes in as the
// master, so these files carry no metadata of the photo.
#include "mainwindow/output/outputhost.h"

#include "app/hdrprogresswindow.h"
#include "mainwindow/output/savetarget.h"
#include "model/exposureseries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <new>

namespace Output {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("OutputExport", text); }

struct SGreyDialog {
    const char* title;
    const char* suffix;
    const char* message;
    bool useSourcePath;
};
const SGreyDialog kMaskDialog = {"Maske speichern", "_mask", "Maske wird gespeichert", true};
const SGreyDialog kDepthDialog = {"Tiefenkarte speichern", "_depthmap", "Tiefenkarte wird gespeichert", false};

QString DefaultName(IOutputHost& host)
{
    const CExposureSeries* series = host.Series();
    const QString name = series ? series->GetMergedFilename(30, false) : QString();
    return name.isEmpty() ? Tr("MyImage") : name;
}

// Start folder, default name, dialog, the completed name and the replace question; empty when cancelled.
QString AskGreyFile(IOutputHost& host, const SGreyDialog& dialog, const QString& name)
{
    QString start = dialog.useSourcePath ? host.HandOverSourcePath() : QString();
    if (start.isEmpty())
        start = StartFolder(host);
    const QString filter = QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;"
                                          "PNG 16-Bit (*.png)");
    QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
    const QString typed = host.SaveFileName(Tr(dialog.title), QDir(start).filePath(name + QLatin1String(dialog.suffix)),
                                            filter, &selected);
    const QString answer = SaveTarget::ConfirmImageName(
        typed, selected, [&](const QString& title, const QString& text) { return host.AskYesNo(title, text); });
    if (!answer.isEmpty() && host.ResultsFolder().isEmpty())
        host.PathToFolderSettings(answer, QStringLiteral("lastDialogPath"), true);
    return answer;
}

void SaveGrey(IOutputHost& host, const SGreyDialog& dialog, const QString& answer, const QString& name,
              const unsigned short* map, int width, int height, int stride, int offset)
{
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(4, false);
    HDRProgressThread::AddMessage(4, Tr(dialog.message), 0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", dialog.title));
    HDRProgressThread::AddMessage(4, 0.f);
    std::vector<unsigned short> rgb;
    if (!ExpandGrey(map, width, height, stride, offset, rgb))
        HDRProgressThread::AddMessage(4, Tr("Nicht genug RAM zum Speichern verfügbar."), 0);
    else
        host.SaveImageFile(answer, rgb.data(), 100, width, height, name);
    HDRProgressThread::AddMessage(4, 1.f);
    progress.Quit();
}

} // namespace

bool ExpandGrey(const unsigned short* map, int width, int height, int stride, int offset,
                std::vector<unsigned short>& rgb48)
{
    if (!map || width <= 0 || height <= 0)
        return false;
    const size_t pixels = size_t(width) * size_t(height);
    try {
        rgb48.resize(pixels * 3);
    } catch (const std::bad_alloc&) {
        rgb48.clear();
        return false;
    }
    for (size_t i = 0; i < pixels; ++i)
        rgb48[3 * i] = rgb48[3 * i + 1] = rgb48[3 * i + 2] = map[i * size_t(stride) + size_t(offset)];
    return true;
}

void SaveGrey16BufferToImage(IOutputHost& host, int width, int height, const unsigned short* mask)
{
    if (!mask || width <= 0 || height <= 0) {
        host.Warn(Tr(kMaskDialog.title), Tr("Keine Maske vorhanden."));
        return;
    }
    const QString name = DefaultName(host);
    const QString answer = AskGreyFile(host, kMaskDialog, name);
    if (!answer.isEmpty())
        SaveGrey(host, kMaskDialog, answer, name, mask, width, height, 1, 0);
}

void SaveDepthMap(IOutputHost& host)
{
    // A series without a depth map is told so before any dialog: there is nothing to save.
    const CExposureSeries* series = host.Series();
    if (!series || !series->m_pusDepthMap || series->m_iDepthMapWidth <= 0 || series->m_iDepthMapHeight <= 0) {
        host.Warn(Tr(kDepthDialog.title), Tr("Keine Tiefenkarte vorhanden."));
        return;
    }
    const QString name = DefaultName(host);
    const QString answer = AskGreyFile(host, kDepthDialog, name);
    if (answer.isEmpty())
        return;
    SaveGrey(host, kDepthDialog, answer, name, series->m_pusDepthMap, series->m_iDepthMapWidth,
             series->m_iDepthMapHeight, 3, 1);
}

} // namespace Output
