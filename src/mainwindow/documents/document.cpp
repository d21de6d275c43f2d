// The open document object (see document.h): each member reads the state it
// keeps or the part that keeps it; the readers and the folder settings need no
// document state.
#include "mainwindow/documents/document.h"

#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/documents/documentreaders.h"
#include "mainwindow/shell/processingcontroller.h"
#include "model/exposureseries.h"

namespace Documents {

// Answers for the open document mostly by forwarding: buffer requests go to the processing
// controller, dialogs to the documents controller, image and raw data readers to free functions of
// the same names, and folder settings to m_Folders. The two controllers are fetched through their
// accessors at each call, never here, so constructing a document does not create them. m_Folders
// reads the user folder from m_Parts, because `parts` has been moved from by then; m_Parts must
// therefore stay declared before m_Folders.
CDocument::CDocument(SParts parts) : m_Parts(std::move(parts)), m_Folders(m_Parts.userFolder) {}

// ---- The open document ------------------------------------------------------------------
CExposureSeries* CDocument::CurrentSeries() const
{
    // The document's own series wins over the global one. After SetSeries(nullptr) this can still
    // return a series, so use Series() to find out whether the document has one itself.
    return m_pExposureSeries ? m_pExposureSeries : g_pExposureSeries;
}
// Asks the processing controller and does not read m_pCurrentPostProcessing; that member is
// reached through CurrentPostProcessing().
CPostProcessing* CDocument::CurrentPreset() const { return m_Parts.processing().CurrentPreset(); }
unsigned short* CDocument::WorkingBuffer(int* width, int* height) const
{
    // Although const, this may create the processing controller, since the accessor makes it on
    // first use.
    return m_Parts.processing().WorkingBuffer(width, height);
}
unsigned short* CDocument::SeriesBuffer(bool preview, int* width, int* height) const
{
    return m_Parts.processing().SeriesBuffer(preview, width, height);
}
unsigned short* CDocument::GetActualHDRBuffer(int* width, int* height)
{
    return m_Parts.processing().GetActualHDRBuffer(width, height);
}
unsigned short* CDocument::GetActualPPBuffer(int* width, int* height)
{
    return m_Parts.processing().GetActualPPBuffer(width, height);
}
unsigned short* CDocument::GetActualResultBuffer(int* width, int* height)
{
    return m_Parts.processing().GetActualResultBuffer(width, height);
}
unsigned short* CDocument::GetActualMasterBuffer(int* width, int* height)
{
    return m_Parts.processing().GetActualMasterBuffer(width, height);
}

// ---- Image readers ------------------------------------------------------------------------
int CDocument::LoadImageToRGB48Buffer(const QString& path, int width, int height, unsigned short* buffer,
                                      int* fileWidth, int* fileHeight)
{
    // The namespace qualifier is needed: the bare name would find this member first and call
    // itself without end. The same holds for the other readers below. Both size pointers default
    // to null and are passed on as they are.
    return Documents::LoadImageToRGB48Buffer(path, width, height, buffer, fileWidth, fileHeight);
}
int CDocument::LoadImageToGrey16Buffer(const QString& path, int width, int height, unsigned short* buffer)
{
    return Documents::LoadImageToGrey16Buffer(path, width, height, buffer);
}
void CDocument::GetImageResolution(const QString& path, int* width, int* height)
{
    Documents::GetImageResolution(path, width, height);
}
FIBITMAP* CDocument::LoadImageToFiBitmap(const QString& path, float* rawPreviewLuminance)
{
    return Documents::LoadImageToFiBitmap(path, rawPreviewLuminance);
}
FIBITMAP* CDocument::RotateFreeImageByExifOrientation(FIBITMAP* bitmap)
{
    // The document neither keeps nor frees the bitmap; callers go on with the returned pointer.
    return Documents::RotateFreeImageByExifOrientation(bitmap);
}
int CDocument::MT_SaveDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                                 int* bytesPerPixel)
{
    return Documents::MT_SaveDataBuffer(count, names, buffers, widths, heights, bytesPerPixel);
}
int CDocument::MT_LoadDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                                 int* bytesPerPixel)
{
    return Documents::MT_LoadDataBuffer(count, names, buffers, widths, heights, bytesPerPixel);
}

// ---- Document file dialogs --------------------------------------------------------------------
QString CDocument::ImageFileDialog() { return m_Parts.controller().ImageFileDialog(); }
// As with the buffers, the first dialog request may be what creates the controller.
QStringList CDocument::ImageFilesDialog() { return m_Parts.controller().ImageFilesDialog(); }
QStringList CDocument::ImageFilesDialogSRTrainImages() { return m_Parts.controller().ImageFilesDialogSRTrainImages(); }
QString CDocument::SplineSaveFileDialog() { return m_Parts.controller().SplineSaveFileDialog(); }
QString CDocument::SplineLoadFileDialog() { return m_Parts.controller().SplineLoadFileDialog(); }

// ---- Remembered dialog folders and filter ---------------------------------------------------------
void CDocument::pathToFolderSettings(const QString& path, const QString& key, bool folder)
{
    // The folder and filter calls use only m_Folders, so they work before either controller
    // exists.
    m_Folders.PathTo(path, key, folder);
}
QString CDocument::pathfromFolderSettings(const QString& key) { return m_Folders.PathFrom(key); }
void CDocument::fileFilterToSettings(const QString& filter) { m_Folders.FileFilterTo(filter); }
QString CDocument::fileFilterFromSettings() { return m_Folders.FileFilterFrom(); }

} // namespace Documents
