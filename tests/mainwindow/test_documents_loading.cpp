// Loading images and series through the document controller, headless: real
// FreeImage files, the real series and loader, a scripted prompter.
#include "test_documents_fixture.h"

using namespace DocTest;
using Documents::CDocumentController;

namespace {

class DocumentsLoading : public DocumentsTest {};

TEST_F(DocumentsLoading, OneImageBecomesADocumentWithAutomaticDenoise)
{
    const QStringList img = Images(1);
    controller.LoadImage(img[0], true);
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 1);
    // One string is recorded per load, with one digit per flag. The last digit is the automatic
    // denoise, which is 1 here because the image replaces the document instead of being added.
    EXPECT_EQ(host.postLoads, QStringList{"001"}); // not from a project, post-processing view, denoise
    EXPECT_EQ(host.counters.value("m_iSingleImagesLoaded"), 1);
    EXPECT_EQ(host.counters.value("m_iRawDevMotiv0"), 1);
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(DocumentsLoading, ATextFileInASeriesIsReportedAndTheImagesLoadInOrder)
{
    const QStringList img = Images(2);
    // The name ends in .png, so the extension gives no hint and only the content can show that
    // this is no picture.
    const QString text = Work("notes.png");
    ASSERT_TRUE(WriteText(text, "this is not a picture"));
    // The text file stands between the two images, so the second one arrives only if the load goes
    // on after a failure.
    controller.LoadExposureLatitude({img[0], text, img[1]}, true);
    ASSERT_NE(host.Series(), nullptr);
    ASSERT_EQ(host.Series()->m_vecExposures.size(), 2);
    EXPECT_TRUE(progress.Errors().join("\n").contains("notes.png: Datei ist kein Bild"))
        << progress.Texts().join("\n").toStdString();
}

TEST_F(DocumentsLoading, FourFilesWarnOnceAndLoadTheFirstThree)
{
    const QStringList img = Images(4);
    controller.LoadExposureLatitude(img, true);
    // One file too many gives one box, and the load still goes on with the first three of the
    // four.
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Hinweis");
    EXPECT_EQ(prompter.boxes[0].text, "Es können maximal 3 Bilder geladen werden.");
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 3);
}

TEST_F(DocumentsLoading, UnreadableFilesNeverCloseTheOpenDocument)
{
    const QStringList img = Images(1);
    OpenDocument(img);
    CExposureSeries* before = host.Series();
    // With changes pending, a load that went ahead would have to ask first, so the question count
    // at the end shows how early the files are turned down.
    host.SetSaveEnabled(true); // unsaved work
    const QString text = Work("a.jpg");
    ASSERT_TRUE(WriteText(text, "no jpeg"));
    const QString folder = Work("sub");
    QDir().mkpath(folder);
    // The list mixes a text file named .jpg, an existing folder and a path with no file. Both
    // replacing (true) and adding (false) must leave the same series with its one exposure.
    for (bool force : {true, false}) {
        controller.LoadExposureLatitude({text, folder, Work("missing.tif")}, force);
        EXPECT_EQ(host.Series(), before);
        EXPECT_EQ(host.Series()->m_vecExposures.size(), 1);
    }
    EXPECT_EQ(prompter.questions, 0); // not even asked to save
}

TEST_F(DocumentsLoading, CancelledDialogKeepsTheDocumentAndStoresTheFilter)
{
    const QStringList img = Images(1);
    OpenDocument(img);
    CExposureSeries* before = host.Series();
    host.SetSaveEnabled(true);
    // An empty list in the prompter's queue stands for a cancelled dialog. The filter is still
    // handed back, and it is stored although no file was chosen.
    prompter.files.push_back({});
    prompter.chosenFilter = "TIFF (*.tif *.tiff *.tif32)";
    // An empty path makes LoadImage ask for the file itself. The save question would come only
    // after a choice, so none is counted here.
    controller.LoadImage(QString(), true);
    EXPECT_EQ(host.Series(), before);
    EXPECT_EQ(prompter.dialogs, QStringList{"noctaro Einzelbild laden"});
    EXPECT_EQ(prompter.questions, 0);
    EXPECT_EQ(host.FileFilterFromSettings(), "TIFF (*.tif *.tiff *.tif32)");
}

TEST_F(DocumentsLoading, ANewImageReplacesTheDocumentAfterTheSaveQuestion)
{
    OpenDocument(Images(1));
    host.SetSaveEnabled(true);
    prompter.saveAnswers.push_back(0); // "Nein"
    const QStringList next = Images(1, 5);
    controller.LoadImage(next[0], true);
    EXPECT_EQ(prompter.questions, 1);
    ASSERT_NE(host.Series(), nullptr);
    // One exposure, not two, shows that the new image replaced the old one. The series pointer is
    // not compared, as a new series may lie at the address of the old.
    ASSERT_EQ(host.Series()->m_vecExposures.size(), 1);
    EXPECT_FALSE(host.SaveEnabled());
}

TEST_F(DocumentsLoading, KeepingTheDocumentAtTheSaveQuestionStopsTheLoad)
{
    OpenDocument(Images(1));
    CExposureSeries* before = host.Series();
    host.SetSaveEnabled(true);
    // The answer -1 stops the load before the open series is touched, while 0 in the test above
    // drops the changes and goes on.
    prompter.saveAnswers.push_back(-1); // "Abbrechen"
    controller.LoadImage(Images(1, 7)[0], true);
    EXPECT_EQ(host.Series(), before);
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 1);
}

TEST_F(DocumentsLoading, AddingToTheOpenDocumentStopsAtThree)
{
    OpenDocument(Images(2));
    CExposureSeries* before = host.Series();
    // Passing false adds to the open series: 2 + 1 gives 3 exposures in the same object. The next
    // image would be the fourth, so the count stays at 3.
    controller.LoadImage(Images(1, 2)[0], false);
    EXPECT_EQ(host.Series(), before);
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 3);
    controller.LoadImage(Images(1, 3)[0], false);
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 3);
    EXPECT_EQ(host.postLoads.last(), "000"); // no automatic denoise when adding
}

TEST_F(DocumentsLoading, SeriesDialogCountsAndRemembersTheFolder)
{
    const QStringList img = Images(2);
    prompter.files.push_back(img);
    // An empty list opens the series dialog. The counters tell one series from its two images, and
    // the folder of the chosen files is remembered, which ImageFilesDialog alone does not do.
    controller.LoadExposureLatitude(QStringList(), true);
    EXPECT_EQ(prompter.dialogs, QStringList{"Bildsequenz laden"});
    EXPECT_EQ(host.counters.value("m_iExposureSeriesLoaded"), 1);
    EXPECT_EQ(host.counters.value("m_iExposureSeriesImagesLoaded"), 2);
    EXPECT_EQ(host.PathFromFolderSettings("lastDialogPath"), Work());
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 2);
}

TEST_F(DocumentsLoading, NonAsciiPathsLoad)
{
    const QString dir = Work("Blüten Ärger");
    QDir().mkpath(dir);
    // Both the folder and the file name hold characters outside ASCII, so each part of the path
    // has to survive the way to the image reader.
    const QString path = dir + "/Straße.png";
    ASSERT_TRUE(WriteImage(path, 260, 260, 1));
    controller.LoadImage(path, true);
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 1);
}

TEST_F(DocumentsLoading, ImageFilterListsThirtyEntries)
{
    // Qt separates the filters of a file dialog with ";;", so the split gives one entry per line
    // of the dialog's filter list.
    const QStringList entries = CDocumentController::ImageFilter().split(";;");
    ASSERT_EQ(entries.size(), 30);
    EXPECT_EQ(entries.first(), "Alle Dateien (*.*)");
    EXPECT_EQ(entries[1], "JPEG (*.jpeg *.jpg *.jp2 *.jif)");
    EXPECT_EQ(entries.last(), "others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)");
}

// ---- Document file dialogs -----------------------------------------------------------------

class DocumentDialogs : public DocumentsTest {};

TEST_F(DocumentDialogs, StartFolderRules)
{
    struct Case {
        const char* remembered;
        const char* option;
        bool curve;
        const char* expected; // "pictures" / "user" stand for those folders
    };
    // The option wins over the remembered folder, which wins over the default: "/r" with "/o"
    // gives "/o", and "/r" alone gives "/r". Only the default depends on the dialog, pictures for
    // images and the user folder for curves.
    const Case cases[] = {
        {"", "", false, "pictures"}, {"", "", true, "user"},       {"/r", "", false, "/r"},
        {"/r", "/o", false, "/o"},   {"", "/o", true, "/o"},        {"/r", "", true, "/r"},
    };
    for (const Case& c : cases) {
        // Each row starts with nothing remembered, so a folder stored by an earlier row cannot
        // decide a later one.
        QFile::remove(PerUser() + "lastsaveformat.ini");
        // The setting takes a file path and keeps its folder: "/r/x.png" is remembered as "/r".
        if (*c.remembered)
            host.PathToFolderSettings(QString(c.remembered) + "/x.png", "lastDialogPath", true);
        for (QString& o : host.m_strOptionsPaths)
            o = c.option;
        const QString got = c.curve ? controller.CurveStartFolder()
                                    : controller.ImageStartFolder(Documents::eFolderSingleImages);
        const QString want = QString(c.expected) == "pictures" ? host.PicturesFolder()
                             : QString(c.expected) == "user"   ? host.PerUserFolder()
                                                               : QString(c.expected);
        EXPECT_EQ(got, want) << c.remembered << " / " << c.option << " / " << c.curve;
    }
}

// Nothing remembered and a photo in hand: the image and project dialogs start
// in the photo's folder, and the project save proposes its name there (never
// "/" + name, where a bare typed name would land in the root folder).
TEST_F(DocumentDialogs, WithNothingRememberedTheDialogsStartBesideThePhoto)
{
    OpenDocument(Images(1));
    // A remembered folder would win over the photo's own, so it is cleared after the document is
    // open and checked to be empty.
    QFile::remove(PerUser() + "lastsaveformat.ini");
    ASSERT_TRUE(host.PathFromFolderSettings("lastDialogPath").isEmpty());
    EXPECT_EQ(controller.ImageStartFolder(Documents::eFolderSingleImages), Work());
    // Both dialogs are cancelled; only the start paths they were given matter. The save dialog
    // gets the folder plus the photo's name without its extension.
    prompter.files = {{}, {}};
    controller.OpenProject();
    controller.SaveProjectAs();
    ASSERT_EQ(prompter.folders.size(), 2);
    EXPECT_EQ(prompter.folders[0], Work());
    EXPECT_EQ(prompter.folders[1], Work("img0"));
    // Without a document they start in the pictures folder (or home), never in the working folder.
    controller.NewProject();
    EXPECT_EQ(controller.ImageStartFolder(Documents::eFolderSingleImages), host.PicturesFolder());
    EXPECT_TRUE(QFileInfo(host.PicturesFolder()).isDir());
}

TEST_F(DocumentDialogs, OptionsFolderPinsAndIsNotRecorded)
{
    // A folder set in the options is where the dialog starts, and the choice made elsewhere leaves
    // lastDialogPath empty.
    host.m_strOptionsPaths[Documents::eFolderSingleImages] = "/pinned";
    prompter.files.push_back({"/elsewhere/a.png"});
    EXPECT_EQ(controller.ImageFileDialog(), "/elsewhere/a.png");
    EXPECT_EQ(prompter.folders.last(), "/pinned");
    EXPECT_TRUE(host.PathFromFolderSettings("lastDialogPath").isEmpty());
}

TEST_F(DocumentDialogs, WhatEachDialogRemembers)
{
    // The five dialogs below take these lists in order, so adding or moving a call shifts the
    // answers of those after it. When files from two folders are chosen and recorded, the first
    // file decides: "/d/t.png" and "/e/u.png" store "/d".
    prompter.files = {{"/a/x.png"}, {"/b/y.png", "/c/z.png"}, {"/d/t.png", "/e/u.png"}, {}, {"/f/s.ini"}};
    EXPECT_EQ(controller.ImageFileDialog(), "/a/x.png");
    EXPECT_EQ(host.PathFromFolderSettings("lastDialogPath"), "/a");
    EXPECT_EQ(controller.ImageFilesDialog().size(), 2);
    EXPECT_EQ(host.PathFromFolderSettings("lastDialogPath"), "/a"); // never recorded
    EXPECT_EQ(controller.ImageFilesDialogSRTrainImages().size(), 2);
    EXPECT_EQ(host.PathFromFolderSettings("lastDialogPath"), "/d");
    EXPECT_TRUE(controller.SplineLoadFileDialog().isEmpty()); // cancelled: nothing stored
    EXPECT_EQ(host.PathFromFolderSettings("lastDialogPath"), "/d");
    EXPECT_EQ(controller.SplineSaveFileDialog(), "/f/s.ini");
    EXPECT_EQ(host.PathFromFolderSettings("lastDialogPath"), "/f");
    EXPECT_EQ(prompter.dialogs, (QStringList{"Bild einladen", "Bilder auswählen", "Bilder auswählen",
                                             "Kurvendatei einladen", "Kurvendatei speichern"}));
}

} // namespace

namespace {

class DocumentsBrowser : public DocumentsTest {};

TEST_F(DocumentsBrowser, WhatTheBrowserHandsBackDecides)
{
    OpenDocument(Images(1));
    CExposureSeries* doc = host.Series();
    host.SetSaveEnabled(true);
    controller.ExposureSeriesBrowse(); // nothing chosen: the document stays
    EXPECT_EQ(host.Series(), doc);
    EXPECT_EQ(prompter.questions, 0);

    host.m_BrowserPaths = Images(2, 4);
    // The single answer 0 is for this second browse, since the first one returned nothing and
    // asked nothing.
    prompter.saveAnswers = {0};
    controller.ExposureSeriesBrowse();
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 2);
    // The count is 2 because the first browse, which brought nothing back, counts as opened too.
    EXPECT_EQ(host.counters.value("m_iImageBrowserOpened"), 2);

    // The paths are emptied so that only the series list can supply the three images. Nothing is
    // left to save, so no further answer is queued.
    host.m_BrowserPaths.clear();
    host.m_BrowserSeries = Images(3, 7);
    host.SetSaveEnabled(false);
    controller.BatchProcessing(true);
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 3);
    EXPECT_EQ(host.counters.value("m_iBatchProcessingOpened"), 1);
}

} // namespace
