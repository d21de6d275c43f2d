// The gallery and the variant browser of the library, run directly (no control
// reaches them): the gallery's files and page from a shown library with the date
// injected, and the variant browser driven through a scripted browser.
#include "postprocessing/presettest_support.h"

#include "engine/MP_calc.h"
#include "pipeline/pipeline_fakes.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/variantrun.h"
#include "support/engine_start.h"
#include "support/testpaths.h"
#include "widgets/GUI_Controls.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

using presettest::WritePreset;

namespace {

// Writes a marker for every picture the library asks to store; buffers of 4 x 2 pixels.
class GalleryHost : public presettest::ScriptedHost {
public:
    // Hands out a pointer into the host's own vector, so the picture must not be resized during a
    // run. Its 24 values are all 0x1234, which makes the high byte 0x12 easy to find in the
    // browser's 8-bit buffers.
    unsigned short* ResultBuffer(int* w, int* h) override
    {
        *w = 4;
        *h = 2;
        return result.data();
    }
    // The source image and the computed result share one buffer; these tests tell pictures apart
    // by file name and not by content.
    unsigned short* MasterBuffer(int* w, int* h) override { return ResultBuffer(w, h); }
    // Ignores the pixels but does create the file, because the tests list the folder afterwards.
    // It reports failure when the file cannot be opened or its one byte is not written, for
    // instance when the folder is missing.
    bool SaveImage(const QString& path, unsigned short*, int, int) override
    {
        saved << path;
        // The list already holds the current path, so escapeAt counts from 1 and 3 means the third
        // picture. The default -1 never equals a size, which leaves Escape unpressed.
        if (saved.size() == escapeAt)
            MP_UI_SetKeyPressedMode(1);  // Escape pressed while this picture was computed
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
    }
    void CameraInfo(QString& m, int& i) const override
    {
        m = model;
        i = iso;
    }
    // Fixed, because the gallery puts date and time into its folder name and the date into its
    // page.
    QDateTime Now() const override { return QDateTime(QDate(2026, 12, 12), QTime(9, 5, 7)); }
    QString AskFolder(QWidget*, const QString& caption, const QString&) override
    {
        asked << caption;
        return folderAnswer;
    }
    IVariantBrowser* VariantBrowser() override { return browser; }

    std::vector<unsigned short> result = std::vector<unsigned short>(4 * 2 * 3, 0x1234);
    QStringList saved;
    QString folderAnswer;
    QString model = "EOS 30D";
    int iso = 800;
    IVariantBrowser* browser = nullptr;
    int escapeAt = -1;
};

// The preview-mode button as the runs toggle it, with the confirmations.
class PreviewMode : public presettest::ScriptedConfirmations {
public:
    bool IsPreviewBufferMode() const override { return preview; }
    // Counts the switches as well as flipping the state. Two toggles with preview false mean
    // "switched on and back", which the state alone could not tell from "never touched".
    void TogglePreviewModeButton() override
    {
        preview = !preview;
        ++toggles;
    }
    bool preview = false;
    int toggles = 0;
};

// Stands in for the variant dialog: it notes what the library passes in and returns a prepared
// answer at once. A count of -1 means that Exec() was never called.
class ScriptedBrowser : public IVariantBrowser {
public:
    // Copies the first byte while the buffer is at hand and does not keep the pointer. Calls with
    // a null buffer are not recorded, so the size of firstBytes is the number of real pictures.
    void SetImageBufferPointer(unsigned char* b, int index, int w, int h) override
    {
        if (b)
            firstBytes.push_back({index, b[0], w, h});
    }
    void SetReferenceVariant(int index) override { reference = index; }
    int Exec(int n, const QStringList& c) override
    {
        count = n;
        captions = c;
        return answer;
    }
    struct SBuffer {
        int index;
        unsigned char first;
        int w, h;
    };
    std::vector<SBuffer> firstBytes;
    int reference = -1, count = -1, answer = -1;
    QStringList captions;
};

// Catches what the library hands the desktop browser.
class Opened : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name "open", so it has to remain a slot of a Q_OBJECT
    // class. That is also why the .moc file is included at the end.
    void open(const QUrl& url) { urls.append(url); }
};

// Fixture for whole gallery and browser runs. Library() builds a shown dock, and the host, the
// confirmations and the URL handler record what the run does.
class LibraryRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        // Sends file URLs to opened_, so no desktop browser starts. The handler is registered for
        // the whole process and points at a member of this fixture, so TearDown() has to remove
        // it.
        QDesktopServices::setUrlHandler("file", &opened_, "open");
        host_.folderAnswer = host_.root.path() + "/out";
        QDir().mkpath(host_.folderAnswer);
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler("file");
        CPostProcessing::DeleteBuffer();
    }
    std::unique_ptr<HDRPresetsDockWidget> Library(int presets)
    {
        // Two digits keep file order and number order the same up to 100 presets. The second
        // preset's name carries a slash, a colon, angle brackets, an ampersand and quotes, to test
        // both the file names and the HTML escaping.
        for (int i = 0; i < presets; ++i)
            WritePreset(host_.system + QString::asprintf("noctaropp_v2_%02d.ini", i),
                        i == 1 ? QString("Nacht/Tag: <hell> & \"klar\"") : QString("ISO %1").arg(100 * (i + 1)),
                        "percent");
        // A library without system presets would call the fatal hook, so "no presets shown" is
        // made from one preset that the search text further down hides.
        if (presets == 0)
            WritePreset(host_.system + "noctaropp_v2_zz.ini", "Hidden", "sharpen");
        auto dock = presettest::MakeDock();
        // As the main window does: the applied preset is the calculated one.
        HDRPresetsDockWidget* d = dock.get();
        QObject::connect(d,
                         static_cast<void (HDRPresetsDockWidget::*)(CPostProcessing*, HDRPresetGroupBox*)>(
                             &HDRPresetsDockWidget::updatePostProcessing),
                         [d](CPostProcessing*, HDRPresetGroupBox* tile) {
                             // Cleared first, so that one tile at a time counts as calculated.
                             d->Tiles()->resetCalculatedStates();
                             tile->m_bCalculated = true;
                         });
        dock->show();
        if (presets == 0)
            dock->Filter()->SearchField()->setText("matches nothing");
        return dock;
    }
    QString Gallery() const { return host_.folderAnswer + "/Noctaro Gallery 20261212_090507/"; }
    // Gives an empty string for a file that cannot be opened, so a missing page shows up as a
    // failed comparison.
    static QString Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    GalleryHost host_;
    PreviewMode preview_;
    pipelinetest::ServiceScope services_;
    Opened opened_;
};

TEST_F(LibraryRuns, GalleryWritesImagesAndThePageMatchesTheGoldenFile)
{
    auto dock = Library(5);
    dock->LabelClicked(dock->GetPresetGroupBox(3));
    preview_.yes = true;  // "Vorschaumodus?" answered with yes
    dock->Gallery()->galleryButtonClicked();

    // The confirmations record "title|text". value(0) gives an empty string if nothing was asked,
    // so the check fails cleanly and does not index into an empty list.
    EXPECT_EQ(preview_.asked.value(0), "Vorschaumodus?|Soll die Gallerie in der Vorschaugröße erzeugt werden?");
    EXPECT_FALSE(preview_.preview) << "full size is back";
    EXPECT_EQ(preview_.toggles, 2);
    const QString images = Gallery() + "images/Alle/";
    // The number keeps the files in gallery order, with 000 for the source image. Slash and colon
    // become underscores in the file name, while the other special characters stay.
    const QStringList files = {"000_Originalbild.jpg", "001_Prozentual ISO 100.jpg",
                            "002_Prozentual Nacht_Tag_ <hell> & \"klar\".jpg", "003_Prozentual ISO 300.jpg",
                            "004_Prozentual ISO 400.jpg", "005_Prozentual ISO 500.jpg"};
    EXPECT_EQ(QDir(images).entryList(QDir::Files, QDir::Name), files);
    for (const QString& saved : host_.saved)
        EXPECT_TRUE(saved.startsWith(images)) << saved.toStdString();
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), dock->GetPresetGroupBox(3)) << "the selection comes back";
    ASSERT_EQ(opened_.urls.size(), 1);
    EXPECT_EQ(opened_.urls[0], QUrl::fromLocalFile(Gallery() + "Alle.html"));

    const QString page = Read(Gallery() + "Alle.html");
    const QString golden = Read(QString::fromStdString(testsupport::sourceDir())
                                + "/tests/postprocessing/golden/gallery_Alle.html");
    // Without this check a missing golden file and a missing page would both read as empty and
    // compare equal.
    ASSERT_FALSE(golden.isEmpty());
    QString want = golden;
    want.replace("@DATE@", QDate(2026, 12, 12).toString(Qt::TextDate));
    EXPECT_EQ(page.toStdString(), want.toStdString());
    EXPECT_EQ(page.count("<table"), 2);
    // One cell per picture: the source image and five presets.
    EXPECT_EQ(page.count("<td"), 6);
}

TEST_F(LibraryRuns, GalleryWithoutShownPresetsHoldsTheSourceImageAlone)
{
    auto dock = Library(0);
    // An empty model and an ISO of -1 stand for a picture without camera data; the page then
    // leaves out the camera line.
    host_.model.clear();
    host_.iso = -1;
    preview_.enabled = false;
    dock->Gallery()->galleryButtonClicked();
    const QString page = Read(Gallery() + "Alle.html");
    EXPECT_EQ(page.count("<table"), 1);
    EXPECT_EQ(page.count("<td"), 1);
    EXPECT_FALSE(page.contains("Kamera"));
    EXPECT_EQ(QDir(Gallery() + "images/Alle/").entryList(QDir::Files), QStringList{"000_Originalbild.jpg"});
}

TEST_F(LibraryRuns, EscapeAsksAndNoContinuesWhileYesKeepsTheImagesMadeSoFar)
{
    auto dock = Library(5);
    // Already on, so the question about the preview size is not asked and the first recorded
    // question is the one about cancelling.
    preview_.preview = true;
    host_.escapeAt = 3;  // the source image and two presets
    preview_.yes = false;
    dock->Gallery()->galleryButtonClicked();
    EXPECT_EQ(preview_.asked.value(0), "Berechnung abbrechen?|Soll die Berechnung der Galerie wirklich abgebrochen werden?");
    // The source image and all five presets, although Escape came at the third picture.
    EXPECT_EQ(host_.saved.size(), 6) << "answered no: the gallery goes on";
    EXPECT_EQ(MP_UI_GetShowPreviewGenerationMode(), 0);

    // The injected time gives the second run the same folder, so the files of the first run have
    // to go. Clearing the saved list also lets escapeAt fire again at the third picture.
    QDir(Gallery()).removeRecursively();
    host_.saved.clear();
    preview_.yes = true;
    dock->Gallery()->galleryButtonClicked();
    EXPECT_EQ(host_.saved.size(), 3);
    const QString page = Read(Gallery() + "Alle.html");
    EXPECT_EQ(page.count("<td"), 3) << "the page lists the images made";
    EXPECT_EQ(MP_UI_GetKeyPressedMode(), 1);
    // The key state is global and stays set after a confirmed cancel, so it is reset here for the
    // tests that follow.
    MP_UI_SetKeyPressedMode(0);
}

TEST_F(LibraryRuns, CancelledFolderDialogRestoresThePreviewModeAndWritesNothing)
{
    auto dock = Library(2);
    preview_.yes = true;
    // An empty folder name is the answer of a cancelled dialog. The two toggles show that the
    // preview mode was already switched on by then and had to be restored.
    host_.folderAnswer.clear();
    dock->Gallery()->galleryButtonClicked();
    EXPECT_FALSE(preview_.preview);
    EXPECT_EQ(preview_.toggles, 2);
    EXPECT_TRUE(host_.saved.isEmpty());
    EXPECT_TRUE(opened_.urls.isEmpty());
}

TEST_F(LibraryRuns, BrowserWithNothingShownSaysSoAndComputesNothing)
{
    ScriptedBrowser browser;
    host_.browser = &browser;
    auto dock = Library(0);
    dock->Gallery()->presetBrowserButtonClicked();
    ASSERT_EQ(host_.informed.size(), 1);
    EXPECT_EQ(host_.informed[0].title, "Leere Auswahl");
    EXPECT_EQ(browser.count, -1);
    EXPECT_EQ(preview_.toggles, 0);
}

TEST_F(LibraryRuns, ManyPresetsAskFirstWithSafetyPromptsOn)
{
    struct Case {
        int presets;
        bool prompts;
        bool asked;
    };
    // The limit lies between 100 and 101 presets, and with the prompts off there is no question
    // even above it. As the scripted answer is no, the asked case never reaches Exec() and count
    // stays -1.
    for (const Case c : {Case{100, true, false}, Case{101, true, true}, Case{101, false, false}}) {
        ScriptedBrowser browser;
        host_.browser = &browser;
        // All cases share one host folder, so the files of the previous case are removed to get
        // the exact preset count.
        for (const QString& f : QDir(host_.system).entryList(QDir::Files))
            QFile::remove(host_.system + f);
        auto dock = Library(c.presets);
        preview_.asked.clear();
        preview_.enabled = c.prompts;
        preview_.yes = false;
        dock->Gallery()->presetBrowserButtonClicked();
        EXPECT_EQ(!preview_.asked.isEmpty(), c.asked) << c.presets << c.prompts;
        EXPECT_EQ(browser.count, c.asked ? -1 : c.presets) << c.presets << c.prompts;
    }
}

TEST_F(LibraryRuns, BrowserResultsApplyTheChoiceTheFormerPresetOrNothing)
{
    struct Case {
        int answer;
        int selectedBefore;  // -1: none
        int selectedAfter;   // -1: none highlighted
    };
    // Answer 2 selects tile 2. Answer -1 goes back to the former tile 1. Answer -2 leaves the
    // selection on tile 3, the last of the four to be computed. With -1 and no former selection
    // there is nothing to go back to, so tile 3 stays as well.
    const Case cases[] = {{2, 0, 2}, {-1, 1, 1}, {-2, 1, 3}, {-1, -1, 3}};
    for (const Case& c : cases) {
        for (const QString& f : QDir(host_.system).entryList(QDir::Files))
            QFile::remove(host_.system + f);
        ScriptedBrowser browser;
        browser.answer = c.answer;
        host_.browser = &browser;
        auto dock = Library(4);
        // Drops any selection the dock made while it was built, so the last case really starts
        // without one.
        dock->Tiles()->resetLabelHighlights();
        if (c.selectedBefore >= 0)
            dock->LabelClicked(dock->GetPresetGroupBox(c.selectedBefore));
        preview_.preview = false;
        preview_.toggles = 0;
        dock->Gallery()->presetBrowserButtonClicked();
        EXPECT_EQ(browser.count, 4);
        EXPECT_EQ(browser.reference, c.selectedBefore);
        EXPECT_EQ(browser.captions.value(3), "Prozentual ISO 400");
        // One buffer for each preset. The test stops here on a mismatch because the next lines
        // index into the list.
        ASSERT_EQ(browser.firstBytes.size(), 4u);
        EXPECT_EQ(browser.firstBytes[0].first, 0x12) << "the high byte";
        EXPECT_EQ(browser.firstBytes[0].w, 4);
        EXPECT_FALSE(preview_.preview) << "full size restored after " << c.answer;
        EXPECT_EQ(preview_.toggles, 2);
        EXPECT_EQ(dock->GetSelectedPresetGroupBox(), dock->GetPresetGroupBox(c.selectedAfter)) << c.answer;
    }
}

} // namespace

#include "test_presetsdock_gallery.moc"
