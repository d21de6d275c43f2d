// What the export operations of the main window (masks, depth maps, exposure
// series) need of the world around them, as one narrow interface, so that they
// run and are tested without the whole window: the current series and result,
// the remembered folders, the writer's door, the preview mode, the statistics,
// the launcher of the external editor and every dialog (which tests answer).
#pragma once

#include "mainwindow/output/resultwriter.h"
#include "tools/crop/cropdata.h"

#include <QString>
#include <QStringList>
#include <vector>

class CExposureSeries;
class QUrl;

namespace Output {

class IOutputHost {
public:
    virtual ~IOutputHost() = default;

    // ---- Document and result ------------------------------------------------------
    virtual CExposureSeries* Series() const = 0;
    // The current result buffer and its size; null when there is none.
    virtual unsigned short* ResultBuffer(int* width, int* height) = 0;
    // The merged series image before post-processing, at the working size; null when there is none.
    virtual unsigned short* UnprocessedBuffer(int* width, int* height) = 0;

    // ---- Folders -----------------------------------------------------------------
    // The hand-over's source folder (empty when the images were opened directly).
    virtual QString HandOverSourcePath() const = 0;
    // The options' results folder; empty when not set.
    virtual QString ResultsFolder() const = 0;
    virtual QString PathFromFolderSettings(const QString& key) = 0;
    virtual void PathToFolderSettings(const QString& path, const QString& key, bool folderOnly) = 0;
    // The program's per-user folder, with its trailing separator.
    virtual QString UserFolder() const = 0;
    // The publisher's home-page address as the link settings give it.
    virtual QString HomePage() const = 0;

    // ---- Writing -----------------------------------------------------------------
    // cropData, when given, crops the image and burns in its caption.
    virtual ResultWriter::EStatus SaveImageFile(const QString& path, unsigned short* buffer, int quality, int width,
                                                int height, const QString& masterPath,
                                                SCropData* cropData = nullptr) = 0;
    // The destination resolution of the series' master, 300 without one.
    virtual int MasterDpi() const = 0;

    // ---- Preview mode --------------------------------------------------------------
    // Whether the preview buffers are in use at a scaling factor below 1.
    virtual bool InReducedPreview() const = 0;
    // Toggles the preview's preview-mode button (the window recomputes).
    virtual void TogglePreviewMode() = 0;

    // ---- Statistics and launcher ---------------------------------------------------
    virtual void Statistic(const QString& key, int amount) = 0;
    // The selected external editor's identifier, empty when none is chosen.
    virtual QString ExternalEditor() const = 0;
    virtual void StartExternalProgram(const QString& application, const QStringList& files) = 0;

    // ---- Dialogs ----------------------------------------------------------------------
    // A save-file dialog; empty when cancelled. selectedFilter is preselected and comes back as
    // the one chosen. The dialog asks before the name exactly as typed is replaced, nothing else.
    virtual QString SaveFileName(const QString& title, const QString& proposed, const QString& filter,
                                 QString* selectedFilter) = 0;
    virtual void Warn(const QString& title, const QString& text) = 0;
    // A folder dialog (folders only); empty when cancelled.
    virtual QString ExistingDirectory(const QString& title, const QString& start) = 0;
    // Opens a written file with the desktop's default application.
    virtual void OpenUrl(const QUrl& url) = 0;
    // A question with buttons in order; the index of the pressed one, -1 when closed.
    virtual int Choose(const QString& text, const QString& informativeText, const QStringList& buttons) = 0;
    // A yes/no question; true for "Ja" ("Nein" is the default).
    virtual bool AskYesNo(const QString& title, const QString& text) = 0;
    // The result's crop and caption dialog; cancelled when it is closed.
    virtual SCropResult CropDialog() = 0;
};

// ---- Shared by the exports (output_common.cpp) -----------------------------------------
// Where export dialogs start: the options' results folder, else the remembered "lastDialogPath",
// else the photo's folder, the pictures folder or home (never an empty folder).
QString StartFolder(IOutputHost& host);
// The program's version name, tag, the date as "yyyyMMdd", "_" and the time without ":";
// empty when the version name would leave its folder (a separator or "..").
QString StampedName(const QString& tag);
// "<version name> <edition> - <version>", the title written into pages and scenes.
QString ProgramTitle();

// ---- Mask and depth-map export (output_masks.cpp) --------------------------------------
// Saves a single-channel 16-bit map (width x height, top row first) as a grey image.
void SaveGrey16BufferToImage(IOutputHost& host, int width, int height, const unsigned short* mask);
// Saves the current series' depth map (the second sample of each pixel) as a grey image.
void SaveDepthMap(IOutputHost& host);
// Expands a map to grey RGB48; stride is the map's samples per pixel, offset the sample saved.
bool ExpandGrey(const unsigned short* map, int width, int height, int stride, int offset,
                std::vector<unsigned short>& rgb48);

// ---- Exposure series (output_series.cpp) ---------------------------------------------------
// File i (1-based) of a series path: base "_" two-digit index "." extension.
QString SeriesFileName(const QString& path, int index);
// The exponent table of the created series: 3, 5 or 9 images.
std::vector<float> SeriesExponents(int count);
// The power curve's 65536 entries for one exponent.
void FillPowerTable(float exponent, int* table);
void exportExposureSeries(IOutputHost& host, QString path);
void createExposureSeries(IOutputHost& host, QString path);
// Writes one exposure as RGBA TIFF (".tif" 8-bit, ".tiff" 16-bit); the weights
// go into alpha when withWeights. False when nothing was written.
bool ExportExposureFile(IOutputHost& host, const QString& path, const unsigned short* rgb,
                        const unsigned short* autoWeight, const short* manualWeight, int width, int height,
                        int withWeights, const QString& masterPath);

} // namespace Output
