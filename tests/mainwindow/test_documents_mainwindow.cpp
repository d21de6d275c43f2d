// The document operations through the real main window: a start path given as
// the command line would give it, loading, the emergency save, reopening and
// drops. The boxes and dialogs are covered through the controller with a
// scripted prompter; here a box is only answered.
#include "mainwindow_fixture.h"
#include "autodenoise_fixture.h"

#include "engine/MP_calc.h"
#include "mainwindow/documents/documentcommandline.h"
#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/documents/documentreaders.h"
#include "model/exposureseries.h"
#include "model/seriesops.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "tools/srcompare/srcomparewindow.h"
#include "views/hdrimagepreview.h"
#include "widgets/GUI_Buffers.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrapplicationevents.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstdlib>

#include <QDropEvent>
#include <QMimeData>
#include <QSettings>
#include <QTest>
#include <QUrl>

namespace {

class DocumentsMainWindow : public MainWindowTest {
protected:
    QString Image(const QString& name, int seed)
    {
        const QString path = Home() + "/" + name;
        FIBITMAP* b = FreeImage_Allocate(260, 260, 24);
        for (int y = 0; y < 260; ++y) {
            BYTE* row = FreeImage_GetScanLine(b, y);
            for (int x = 0; x < 260 * 3; ++x)
                row[x] = BYTE((x + y * seed) & 255);
        }
        EXPECT_TRUE(FreeImage_Save(FIF_PNG, b, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(b);
        return path;
    }
};

TEST_F(DocumentsMainWindow, StartPathLoadsSavesAndReopens)
{
    const QString img = Image("start.png", 1);
    auto w = Make("-rawdevelopment " + img);
    ASSERT_NE(w->Document().Series(), nullptr);
    EXPECT_EQ(w->Document().Series()->m_vecExposures.size(), 1);
    EXPECT_TRUE(w->saveProjectAsAct->isEnabled());
    EXPECT_TRUE(w->setUndoAct->isEnabled());
    EXPECT_NE(log_.find("Command Line Load:" + img.toStdString()), std::string::npos);
    // The photo is on screen, through the library's system preset, which the chain editor now edits.
    EXPECT_EQ(w->m_pImagePreview->PixmapSize(), QSize(260, 260));
    ASSERT_FALSE(w->m_pPresetsDockWidget->PresetGroupBoxes().isEmpty());
    CPostProcessing* system = w->m_pPresetsDockWidget->PresetGroupBoxes().first()->PostProcessing();
    EXPECT_EQ(w->Document().CurrentPostProcessing(), system);
    EXPECT_EQ(w->m_pPostProcessingDockWidget->CurrentPostProcessing(), system);

    const QString project = Home() + "/saved.noctaro";
    EXPECT_TRUE(w->SaveProjectFromFilePath(project));
    EXPECT_TRUE(QFileInfo(project).isFile());
    unsigned generation = 0;
    {
        QSettings saved(project, QSettings::IniFormat);
        EXPECT_TRUE(SeriesOps::StoredGeneration(saved, generation));
    }
    EXPECT_TRUE(QFileInfo(SeriesOps::ImageFilePath(Home() + "/saved.noctarodata", 0, generation)).isFile());
    EXPECT_FALSE(w->saveProjectAct->isEnabled());
    EXPECT_TRUE(w->windowTitle().contains(project));

    // Unchanged document: closed without a question (the log tells: the new series
    // may well lie at the old one's address), then read from the file.
    std::ostringstream reopened;
    std::streambuf* old = std::cout.rdbuf(reopened.rdbuf());
    const int output = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(1);
    w->DocumentController().OpenProject(project);
    MP_UI_SetShowExecuteKernelOutput(output);
    std::cout.rdbuf(old);
    ASSERT_NE(w->Document().Series(), nullptr);
    EXPECT_NE(reopened.str().find("newProject()"), std::string::npos);
    EXPECT_EQ(w->Document().ProjectPath(), project);
    EXPECT_EQ(g_pExposureSeries, w->Document().Series());

    EXPECT_TRUE(w->newProject());
    EXPECT_EQ(w->Document().Series(), nullptr);
    EXPECT_FALSE(w->saveProjectAsAct->isEnabled());
    EXPECT_TRUE(w->Document().ProjectPath().isEmpty());
}

// The window's document object serves the open photo's series, buffers and readers,
// and stands registered for the docks and the kit's buffer files only while the window lives.
TEST_F(DocumentsMainWindow, TheDocumentServesTheOpenPhotoWhileTheWindowLives)
{
    const QString img = Image("document.png", 3);
    {
        auto w = Make("-rawdevelopment " + img);
        Documents::CDocument& document = w->Document();
        ASSERT_NE(w->Document().Series(), nullptr);
        EXPECT_EQ(document.CurrentSeries(), w->Document().Series());
        int width = 0, height = 0;
        EXPECT_NE(document.GetActualResultBuffer(&width, &height), nullptr);
        EXPECT_EQ(QSize(width, height), QSize(260, 260));
        EXPECT_EQ(Services::DocumentImages(), &document);
        EXPECT_EQ(Kit::DataBuffers(), &document);

        std::vector<unsigned short> rgb(size_t(26) * 26 * 3, 0);
        int fileWidth = 0, fileHeight = 0;
        EXPECT_EQ(document.LoadImageToRGB48Buffer(img, 26, 26, rgb.data(), &fileWidth, &fileHeight),
                  Documents::READ_OK);
        EXPECT_EQ(QSize(fileWidth, fileHeight), QSize(260, 260));
        EXPECT_TRUE(std::any_of(rgb.begin(), rgb.end(), [](unsigned short v) { return v != 0; }));

        // The kit's buffer batch writes and reads through the document.
        Helper::CRGB48Buffer written, read;
        written.Create(Helper::CSize(3, 2));
        read.Create(Helper::CSize(3, 2));
        for (unsigned i = 0; i < written.count; ++i)
            written.data[i] = static_cast<unsigned short>(i * 1000 + 7);
        Helper::CImageBufferIO<Helper::CRGB48Buffer> io;
        io.SetIOBuffers({{Home() + "/buffer.dat", &written}});
        EXPECT_EQ(io.tSaveIOBuffer(), 0);
        io.ClrIOBuffer();
        io.SetIOBuffers({{Home() + "/buffer.dat", &read}});
        EXPECT_EQ(io.tLoadIOBuffer(), 0);
        EXPECT_TRUE(std::equal(written.data, written.data + written.count, read.data));
    }
    EXPECT_EQ(Services::DocumentImages(), nullptr) << "no dangling document after the window";
    EXPECT_EQ(Kit::DataBuffers(), nullptr);
}

// The compare window the main window made at start-up is closed by a new
// project from code: its Show tells the caller so.
TEST_F(DocumentsMainWindow, NewProjectClosesTheOpenCompareWindow)
{
    auto w = Make();
    auto* compare = w->findChild<CSRCompareWindow*>("super_resolution_compare_window");
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare, w->m_pSRCompareWindow);
    EXPECT_EQ(compare->parentWidget(), w.get());
    std::vector<unsigned short> source(size_t(40) * 30 * 3, 20000), zoomed(size_t(80) * 60 * 3, 40000);
    MP_SRCOMPARE_DATA d{};
    d.imageA = source.data();
    d.widthA = 40;
    d.heightA = 30;
    d.imageB = zoomed.data();
    d.widthB = 80;
    d.heightB = 60;
    d.initCenterX = d.initCenterY = 0.5f;
    WhenModal([&] {
        if (!compare->isVisible())
            return false;
        w->newProjectAct->trigger();
        return true;
    });
    EXPECT_EQ(compare->Show(d), GUI::CDialog::eCONTROLLED_CLOSED);
    EXPECT_FALSE(compare->isVisible());
}

// A new project clears the library's search, marks and highlights and starts it
// from the top (the saved document closes without a question).
TEST_F(DocumentsMainWindow, NewProjectResetsTheLibrary)
{
    auto w = Make(Image("library.png", 4));
    ASSERT_NE(w->Document().Series(), nullptr);
    ASSERT_TRUE(w->SaveProjectFromFilePath(Home() + "/library.noctaro"));
    HDRPresetsDockWidget* dock = w->m_pPresetsDockWidget;
    ASSERT_FALSE(dock->PresetGroupBoxes().isEmpty());
    HDRPresetGroupBox* tile = dock->PresetGroupBoxes().first();
    dock->Filter()->SearchField()->setText("ISO");
    tile->m_bCalculated = true;
    tile->SetLabelHighlight(true);

    w->newProjectAct->trigger();
    EXPECT_EQ(w->Document().Series(), nullptr);
    EXPECT_TRUE(dock->Filter()->SearchField()->text().isEmpty());
    EXPECT_FALSE(tile->m_bCalculated);
    EXPECT_FALSE(tile->IsLabelHighlighted());
}

TEST_F(DocumentsMainWindow, DropsAndMessagesReachTheController)
{
    auto w = Make();
    const QString a = Image("a.png", 2), b = Image("b.png", 3);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
    // A drop reaches the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.get(), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.get(), &drop);
    ASSERT_NE(w->Document().Series(), nullptr);
    EXPECT_EQ(w->Document().Series()->m_vecExposures.size(), 2);

    // Nothing that is no image replaces the open document.
    CExposureSeries* doc = w->Document().Series();
    w->saveProjectAct->setEnabled(true);
    AnswerNextMessageBox(false); // each is named in a message
    w->InterpretReceivedMessage(Home() + "/nothing.txt", false);
    AnswerNextMessageBox(false);
    w->DocumentController().LoadImage(Home() + "/missing.jpg", true);
    EXPECT_EQ(w->Document().Series(), doc);
    EXPECT_FALSE(w->DocumentController().FilterPluginMode());
}

TEST_F(DocumentsMainWindow, CommandLineArgumentsOpenAsNamed)
{
    // JPEG pictures under names a joined message would cut at an inner extension,
    // and one whose name is no UTF-8 (Latin-1 "é"), with a space in it.
    QDir().mkpath(Home() + "/trip.jpg.d");
    const QByteArray holiday = "holiday.jpg.jpg", trip = "trip.jpg.d/photo.jpg", latin1 = "caf\xe9 photo.jpg";
    for (const QByteArray& name : {holiday, trip, latin1}) {
        FIBITMAP* b = FreeImage_Allocate(200, 150, 24);
        for (int y = 0; y < 150; ++y) {
            BYTE* row = FreeImage_GetScanLine(b, y);
            for (int x = 0; x < 200 * 3; ++x)
                row[x] = BYTE((x + 2 * y) & 255);
        }
        ASSERT_TRUE(FreeImage_Save(FIF_JPEG, b, (QFile::encodeName(Home()) + "/" + name).constData(), 0));
        FreeImage_Unload(b);
    }
    const struct {
        QList<QByteArray> arguments;
        int exposures;
    } cases[] = {{{holiday}, 1}, {{trip}, 1}, {{latin1}, 1}, {{holiday, trip, latin1}, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QByteArray(c.arguments.join(' ')).toStdString());
        // As the program is started: argv relative to the start folder, through the
        // application object's file-open road into the new main window.
        QByteArray program("noctaro");
        QList<QByteArray> arguments = c.arguments;
        std::vector<char*> argv{program.data()};
        for (QByteArray& a : arguments)
            argv.push_back(a.data());
        const QString before = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(Home()));
        HDRApplicationEvents events;
        Documents::SendCommandLineAsFileOpen(&events, int(argv.size()), argv.data());
        QDir::setCurrent(before);
        auto w = Make(events.PendingFilePath());
        ASSERT_NE(w->Document().Series(), nullptr) << log_;
        EXPECT_EQ(w->Document().Series()->m_vecExposures.size(), c.exposures);
    }
}

TEST_F(DocumentsMainWindow, StartPageExampleButtonsOpenTheGeneratedProjects)
{
    // The example projects the build writes beside bin/, opened as a user does:
    // a click on the start page's button, and back to the start page for the next.
    auto w = Make();
    w->show();
    auto click = [&w](QAction* action) {
        QWidget* button = w->toolBar->widgetForAction(action);
        ASSERT_NE(button, nullptr) << action->objectName().toStdString();
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    };
    const struct {
        QAction* action;
        int number, exposures;
    } cases[] = {{w->exampleProject1Act, 1, 1}, {w->exampleProject2Act, 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        click(c.action);
        ASSERT_NE(w->Document().Series(), nullptr);
        EXPECT_EQ(w->Document().Series()->m_vecExposures.size(), c.exposures);
        EXPECT_TRUE(w->Document().IsExampleProject());
        EXPECT_TRUE(w->Document().ProjectPath().endsWith(QString("/examples/noctaro/%1.noctaro").arg(c.number)))
            << w->Document().ProjectPath().toStdString();
        click(w->newProjectAct);
        EXPECT_EQ(w->Document().Series(), nullptr);
        EXPECT_FALSE(w->Document().IsExampleProject());
    }
}

// An example opens as a finished example: denoised in the post-processing view
// with the library showing and choosing as after opening the example's photo
// itself, and the same result on screen.
// The library needs the system presets and the automatic denoise its services, as at start-up.
class ExampleProjectWindow : public autodenoisetest::AutoDenoiseWindow {};

TEST_F(ExampleProjectWindow, AnExampleOpensDenoisedWithTheLibraryAsItsPhotoDoes)
{
    struct SSeen {
        bool postProcessing = false;
        QStringList shownTiles;
        QString chosen;
        QByteArray result;
    };
    auto seen = [](HDRMainWindow& w) {
        SSeen s;
        s.postProcessing = w.postProcessingAct->isChecked() && !w.m_pPresetsDockWidget->isHidden();
        for (HDRPresetGroupBox* tile : w.m_pPresetsDockWidget->PresetGroupBoxes())
            if (!tile->isHidden())
                s.shownTiles << tile->title();
        if (HDRPresetGroupBox* tile = w.m_pPresetsDockWidget->GetSelectedPresetGroupBox())
            s.chosen = tile->title();
        const QSize size = CPostProcessing::GetBufferSize();
        if (CPostProcessing::GetBuffer() && size.isValid())
            s.result = QByteArray(reinterpret_cast<const char*>(CPostProcessing::GetBuffer()),
                                  size.width() * size.height() * 3 * 2);
        return s;
    };
    auto w = Make();
    const QString example = w->DocumentController().ExamplePath(1);
    const QString photo = QFileInfo(example).absolutePath() + "/pictures/night.png";
    ASSERT_TRUE(QFileInfo(photo).isFile()) << photo.toStdString();
    w.reset();

    w = Make("-rawdevelopment " + photo);
    ASSERT_NE(w->Document().Series(), nullptr);
    const SSeen asPhoto = seen(*w);
    ASSERT_TRUE(asPhoto.postProcessing);
    ASSERT_FALSE(asPhoto.shownTiles.isEmpty());
    ASSERT_FALSE(asPhoto.chosen.isEmpty());
    ASSERT_FALSE(asPhoto.result.isEmpty());

    w->saveProjectAct->setEnabled(false);
    ASSERT_TRUE(w->newProject());
    w->exampleProject1Act->trigger();
    ASSERT_NE(w->Document().Series(), nullptr);
    ASSERT_TRUE(w->Document().IsExampleProject());
    const SSeen asExample = seen(*w);
    EXPECT_TRUE(asExample.postProcessing);
    EXPECT_EQ(asExample.shownTiles, asPhoto.shownTiles);
    EXPECT_EQ(asExample.chosen, asPhoto.chosen);
    // The project keeps the photo as it was first read (its source reads 0.2354 against 0.2353), so the
    // denoised results may part by a few 16-bit steps: on screen, less than one 8-bit level.
    ASSERT_EQ(asExample.result.size(), asPhoto.result.size());
    const auto* a = reinterpret_cast<const unsigned short*>(asExample.result.constData());
    const auto* b = reinterpret_cast<const unsigned short*>(asPhoto.result.constData());
    int most = 0;
    for (qsizetype i = 0; i < asExample.result.size() / 2; ++i)
        most = std::max(most, std::abs(int(a[i]) - int(b[i])));
    EXPECT_LT(most, 257) << "the example shows its photo's denoised result";
}

} // namespace
