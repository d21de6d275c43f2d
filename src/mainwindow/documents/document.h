// The open document object the main window owns and hands to its features and
// adapters (Documents::IDocument): the series and preset in hand, the merged and
// processed buffers, the image readers, the document file dialogs and the
// remembered dialog folders. It also writes and reads the kit's raw data buffers.
//
// It keeps the document's state (its series, the preset and exposure shown, the
// project path, the example mark, the change counter, the undo-write mark) and
// holds no window: the processing controller (which keeps the buffers) and the
// documents controller (which shows the dialogs) are handed in as accessors,
// because the window makes those on first use.
#pragma once

#include "app/document.h"
#include "app/foldersettings.h"
#include "widgets/kithost.h"

#include <functional>

class CExposure;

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
        std::function<Processing::CProcessingController&()> processing;
        std::function<CDocumentController&()> controller;
    };
    explicit CDocument(SParts parts);

    // ---- Document state --------------------------------------------------------------
    // The document's own series (null without one); CurrentSeries() falls back to the series made last.
    CExposureSeries* Series() const { return m_pExposureSeries; }
    void SetSeries(CExposureSeries* series) { m_pExposureSeries = series; }
    // The preset the main view shows (null: the post-processing dock's counts).
    CPostProcessing* CurrentPostProcessing() const { return m_pCurrentPostProcessing; }
    void SetCurrentPostProcessing(CPostProcessing* preset) { m_pCurrentPostProcessing = preset; }
    // The exposure the merge view shows on its own (null: the merge).
    CExposure* SelectedExposure() const { return m_pSelectedExposure; }
    void SetSelectedExposure(CExposure* exposure) { m_pSelectedExposure = exposure; }
    // The project file of the document; empty while it has none.
    const QString& ProjectPath() const { return m_strProjectPath; }
    void SetProjectPath(const QString& path) { m_strProjectPath = path; }
    // An example project is open (it cannot be sent on).
    bool IsExampleProject() const { return m_bExampleProject; }
    void SetExampleProject(bool on) { m_bExampleProject = on; }
    // Changes since the document was opened or its last undo point.
    int ChangeCounter() const { return m_iChangeCounter; }
    void SetChangeCounter(int count) { m_iChangeCounter = count; }
    int IncrementChangeCounter() { return ++m_iChangeCounter; }
    // True only while an undo point is being written.
    bool IsWritingUndo() const { return m_bCurrentProjectIsUndo; }
    void SetWritingUndo(bool on) { m_bCurrentProjectIsUndo = on; }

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
    CExposureSeries* m_pExposureSeries = nullptr;
    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    CExposure* m_pSelectedExposure = nullptr;
    QString m_strProjectPath;
    bool m_bExampleProject = false;
    int m_iChangeCounter = 0;
    bool m_bCurrentProjectIsUndo = false;
};

} // namespace Documents
