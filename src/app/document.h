// The open document as the features see it: its series and preset, the image
// buffers of the merge and of the processing, the image readers, the document
// file dialogs and the remembered dialog folders and filter. The main window owns
// one (Documents::CDocument) and hands it to the features and adapters that need
// these, so that none of them has to reach into the window for them.
#pragma once

#include "app/services_ui.h"

#include <QString>
#include <QStringList>

class CExposureSeries;
class CPostProcessing;
struct FIBITMAP;

namespace Documents {

class IDocument : public Services::IDocumentImages {
public:
    ~IDocument() override = default;

    // ---- The open document ----------------------------------------------------------
    // The open series (null without one).
    virtual CExposureSeries* CurrentSeries() const = 0;
    // The preset being edited: the window's, else the post-processing dock's.
    virtual CPostProcessing* CurrentPreset() const = 0;
    // The merged image at the working resolution (preview or full size).
    virtual unsigned short* WorkingBuffer(int* width, int* height) const = 0;
    // The merged image at preview (true) or full size, whatever the preview flag says.
    virtual unsigned short* SeriesBuffer(bool preview, int* width, int* height) const = 0;
    virtual unsigned short* GetActualHDRBuffer(int* width, int* height) = 0;
    // The post-processing result, else the merged image.
    virtual unsigned short* GetActualResultBuffer(int* width, int* height) = 0;

    // ---- Image readers ------------------------------------------------------------------
    // The file scaled into a W x H RGB48 buffer; the file's own size through fileWidth/fileHeight.
    virtual int LoadImageToRGB48Buffer(const QString& path, int width, int height, unsigned short* buffer,
                                       int* fileWidth = nullptr, int* fileHeight = nullptr) = 0;
    virtual int LoadImageToGrey16Buffer(const QString& path, int width, int height, unsigned short* buffer) = 0;
    virtual void GetImageResolution(const QString& path, int* width, int* height) = 0;
    // The bitmap of a file (caller frees it), turned upright by its EXIF orientation.
    virtual FIBITMAP* LoadImageToFiBitmap(const QString& path, float* rawPreviewLuminance) = 0;
    virtual FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap) = 0;

    // ---- Document file dialogs (empty when cancelled) ------------------------------------
    virtual QString ImageFileDialog() = 0;
    virtual QStringList ImageFilesDialog() = 0;
    virtual QStringList ImageFilesDialogSRTrainImages() = 0;
    virtual QString SplineSaveFileDialog() = 0;
    virtual QString SplineLoadFileDialog() = 0;

    // ---- Remembered dialog folders and filter ----------------------------------------------
    // Stores `path` (only its folder with `folder`) under `key` in "lastsaveformat.ini".
    virtual void pathToFolderSettings(const QString& path, const QString& key, bool folder) = 0;
    // The path stored under `key`; empty when none is.
    virtual QString pathfromFolderSettings(const QString& key) = 0;
    // The last image filter chosen ("lastfilefilter.ini").
    virtual void fileFilterToSettings(const QString& filter) = 0;
    virtual QString fileFilterFromSettings() = 0;
};

} // namespace Documents
