// The document object without a window: its dialogs are the documents
// controller's, its remembered folders are the ones the controller's host
// writes (one file, one format), and its series and readers are the open
// document's.
#include "test_documents_fixture.h"

#include "mainwindow/documents/document.h"
#include "mainwindow/documents/documentreaders.h"

#include <vector>

using namespace DocTest;

namespace {

class DocumentObject : public DocumentsTest {
protected:
    // The processing part is left empty: these cases read no buffer. The host keeps the
    // series apart from this document, so the document shows the series made last.
    Documents::CDocument document{{PerUser(), {}, [this]() -> Documents::CDocumentController& { return controller; }}};
};

TEST_F(DocumentObject, DialogsAndFoldersAreTheControllersAndOneFile)
{
    prompter.files = {{"/a/x.png"}, {"/b/y.png", "/c/z.png"}, {"/f/s.ini"}};
    EXPECT_EQ(document.ImageFileDialog(), "/a/x.png");
    EXPECT_EQ(document.pathfromFolderSettings("lastDialogPath"), "/a") << "the controller's record, read back";
    EXPECT_EQ(document.ImageFilesDialog(), (QStringList{"/b/y.png", "/c/z.png"}));
    EXPECT_EQ(document.SplineSaveFileDialog(), "/f/s.ini");
    EXPECT_EQ(prompter.dialogs, (QStringList{"Bild einladen", "Bilder auswählen", "Kurvendatei speichern"}));

    struct SCase {
        const char* path;
        bool folder;
        const char* stored;
    };
    const SCase cases[] = {
        {"C:\\Bilder\\bild.jpg", true, "C:/Bilder"},
        {"/home/u/bild.tif", false, "/home/u/bild.tif"},
        {"bild.jpg", true, "bild.jpg"},
    };
    for (const SCase& c : cases) {
        document.pathToFolderSettings(c.path, "lastDialogPath", c.folder);
        EXPECT_EQ(host.PathFromFolderSettings("lastDialogPath").toStdString(), c.stored) << c.path;
    }
    host.FileFilterToSettings("TIFF (*.tif *.tiff *.tif32)");
    EXPECT_EQ(document.fileFilterFromSettings(), "TIFF (*.tif *.tiff *.tif32)");
    document.fileFilterToSettings("PNG (*.png)");
    EXPECT_EQ(host.FileFilterFromSettings(), "PNG (*.png)");
}

TEST_F(DocumentObject, SeriesAndReadersAreTheOpenDocuments)
{
    EXPECT_EQ(document.CurrentSeries(), nullptr);
    const QStringList paths = Images(2);
    OpenDocument(paths);
    EXPECT_EQ(document.CurrentSeries(), host.Series());

    int width = 0, height = 0;
    document.GetImageResolution(paths[0], &width, &height);
    EXPECT_EQ(QSize(width, height), QSize(260, 260));
    std::vector<unsigned short> grey(size_t(13) * 13, 0), rgb(size_t(13) * 13 * 3, 0);
    EXPECT_EQ(document.LoadImageToGrey16Buffer(paths[1], 13, 13, grey.data()), Documents::READ_OK);
    EXPECT_EQ(document.LoadImageToRGB48Buffer(paths[1], 13, 13, rgb.data()), Documents::READ_OK);
    // Grey is the mean of the three channels, as the reader promises.
    const int mean = (int(rgb[0]) + rgb[1] + rgb[2]) / 3;
    EXPECT_NEAR(grey[0], mean, 1);
    EXPECT_EQ(document.LoadImageToRGB48Buffer(Work("missing.png"), 13, 13, rgb.data()), Documents::READ_FAILED);
}

} // namespace
