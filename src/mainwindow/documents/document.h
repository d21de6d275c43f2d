// The open document object the main window owns and hands to its features and
// adapters (Documents::IDocument): the series and preset in hand, the merged and
// processed buffers, the image readers, the document file dialogs and the
// remembered dialog folders. It also writes and reads the kit's raw data buffers.
//
// It holds no window: the series, the processing controller (which keeps the
// buffers) and the documents controller (which shows the dialogs) are handed in
// as accessors, because the window makes those on first use.
#pragma once

#include "app/document.h"
#include "app/foldersettings.h"
#include "widgets/kithost.h"

#include <functional>

namespace Processing {
class CProcessingController;
}

namespace Documents {

class CDocumentController;

class CDocument : public IDocument, public Kit::IDataBuffers {
public:
    // What the document reads its parts from.
    struct SParts {
        QString userFolder;
        std::function<CExposureSeries*()> series;
        std::function<Processing::CProcessingController&()> processing;
        std::function<CDocumentController&()> controller;
    };
    explicit CDocument(SParts parts);

    CExposureSeries* CurrentSeries() const override;
    CPostProcessing* CurrentPreset() const override;
    unsigned short* WorkingBuffer(int* width, int* height) const override;
    unsigned short* SeriesBuffer(bool preview, int* width, int* height) const override;
    unsigned short* GetActualHDRBuffer(int* width, int* height) override;
    unsigned short* GetActualPPBuffer(int* width, int* height) override;
    unsigned short* GetActualResultBuffer(int* width, int* height) override;
    unsigned short* GetActualMasterBuffer(int* width, int* height) override;

    int LoadImageToRGB48Buffer(const QString& path, int width, int height, unsigned short* buffer,
                               int* fileWidth = nullptr, int* fileHeight = nullptr) override;
    int LoadImageToGrey16Buffer(const QString& path, int width, int height, unsigned short* buffer) override;
    void GetImageResolution(const QString& path, int* width, int* height) override;
    FIBITMAP* LoadImageToFiBitmap(const QString& path, float* rawPreviewLuminance) override;
    FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap) override;

    QString ImageFileDialog() override;
    QStringList ImageFilesDialog() override;
    QStringList ImageFilesDialogSRTrainImages() override;
    QString SplineSaveFileDialog() override;
    QString SplineLoadFileDialog() override;

    void pathToFolderSettings(const QString& path, const QString& key, bool folder) override;
    QString pathfromFolderSettings(const QString& key) override;
    void fileFilterToSettings(const QString& filter) override;
    QString fileFilterFromSettings() override;

    int MT_SaveDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                          int* bytesPerPixel) override;
    int MT_LoadDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                          int* bytesPerPixel) override;

private:
    SParts m_Parts;
    CFolderSettings m_Folders;
};

} // namespace Documents
